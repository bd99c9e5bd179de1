/*
 * Rewrites all-digit input in place before QSpinBox judges it, so that too large a number or
 * another script's digits arrive as text it accepts.
 */
#include "colordialog/clampingspinbox.h"

#include <QLocale>
#include <algorithm>

namespace colorchoice {

ClampingSpinBox::ClampingSpinBox(int maximum, const QString &name, QWidget *parent)
    : QSpinBox(parent)
{
    setRange(0, maximum);
    setAccessibleName(name);
    setAccelerated(true);
}

QValidator::State ClampingSpinBox::validate(QString &input, int &pos) const
{
    const QString digits = input.trimmed();
    const bool allDigits =
        !digits.isEmpty() &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.digitValue() >= 0; });
    if (!allDigits)
        return QSpinBox::validate(input, pos);
    // Saturates instead of overflowing: twenty nines are past any maximum.
    qint64 value = 0;
    // Stops at maximum + 1: with a maximum of 255, "999" goes 9, 99, 256, still recognisably too
    // large.
    for (QChar c : digits)
        value = std::min<qint64>(value * 10 + c.digitValue(), qint64(maximum()) + 1);
    bool localeReads = false;
    locale().toInt(digits, &localeReads);
    if (value > maximum() || !localeReads) {
        // Digits the locale cannot read keep their value here; only a larger one becomes the
        // maximum.
        input = textFromValue(int(std::min<qint64>(value, maximum())));
        pos = int(input.size());
    }
    return QSpinBox::validate(input, pos);
}

} // namespace colorchoice
