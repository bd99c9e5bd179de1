#include "dialogs.h"

#include "forms.h"
#include "frameextents.h"
#include "placement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <memory>

namespace {

// Placed once, before its native window exists: Qt fixes a window's
// gravity when it creates it, and a later move would be off by the frame.
void placeDialog(QDialog &dialog, const QWidget *owner)
{
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        return; // there the compositor places windows
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    dialog.adjustSize();
    const QSize outer = dialog.size().grownBy(ExpectedFrameExtents(true));
    dialog.move(DialogPosition(screen->geometry(), outer));
}

// toUInt would also take a sign or blanks inside; a colour is digits only.
bool isHexDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
}

} // namespace

TCommonDialog::TCommonDialog(TComponent *AOwner) : TComponent(AOwner)
{}

TColorDialog::TColorDialog(TComponent *AOwner) : TCommonDialog(AOwner)
{}

bool TColorDialog::Execute()
{
    // Without a widget application there is no dialog to show: that counts
    // as a Cancel.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QWidget *owner =
        Application && Application->MainForm() ? Application->MainForm()->Widget() : nullptr;
    QPointer<ColorChoiceDialog> dialog = new ColorChoiceDialog(
        owner, ColorToQColor(ColorToRGB(FColor)), ReadCustomColors(FCustomColors),
        FOptions.testFlag(cdFullOpen), FOptions.testFlag(cdPreventFullOpen));
    placeDialog(*dialog, owner);
    const int result = dialog->exec();
    // The owner may have gone, and the dialog with it, while the dialog ran.
    if (!dialog)
        return false;
    const std::unique_ptr<ColorChoiceDialog> done(dialog.data());
    if (result != QDialog::Accepted)
        return false;
    const QColor chosen = done->color();
    FColor = static_cast<TColor>(chosen.red() | chosen.green() << 8 | chosen.blue() << 16);
    FCustomColors = WriteCustomColors(done->customColors());
    return true;
}

CustomColorSlots ReadCustomColors(const QStringList &entries)
{
    CustomColorSlots colors;
    colors.fill(UnsetCustomColor);
    for (const QString &entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        const QString name = entry.left(equals).trimmed();
        if (equals < 0 || name.size() != 6 ||
            !name.startsWith(QLatin1String("Color"), Qt::CaseInsensitive))
            continue;
        const int slot = name.at(5).toUpper().unicode() - u'A';
        if (slot < 0 || slot >= CustomColorCount)
            continue;
        QString digits = entry.mid(equals + 1).trimmed();
        if (digits.startsWith(u'#') || digits.startsWith(u'$'))
            digits.remove(0, 1);
        else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            digits.remove(0, 2);
        if (digits.isEmpty() || digits.size() > 8 || !isHexDigits(digits))
            continue;
        const uint value = digits.toUInt(nullptr, 16);
        if (value <= 0xFFFFFF || value == UnsetCustomColor)
            colors[std::size_t(slot)] = value;
    }
    return colors;
}

QStringList WriteCustomColors(const CustomColorSlots &colors)
{
    QStringList entries;
    for (int i = 0; i < CustomColorCount; ++i) {
        const QString digits = QString::number(colors[std::size_t(i)], 16).toUpper();
        entries.append(
            QStringLiteral("Color%1=%2").arg(QChar(u'A' + i), digits.rightJustified(6, u'0')));
    }
    return entries;
}
