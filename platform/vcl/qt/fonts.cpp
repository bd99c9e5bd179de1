#include "vcl/qt/fonts.h"

#include "vcl/core/fontsubstitutes.h"
#include "vcl/graphics.h"
#include "vcl/qt/convert.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace {

// The faces of Windows that Linux lacks, with their substitutes.
void SubstituteWindowsFamilies()
{
    static const bool installed = [] {
        for (const TFontSubstitution &entry : FontSubstitutions()) {
            QStringList substitutes;
            for (std::u16string_view substitute : entry.Substitutes)
                substitutes.append(
                    QString::fromUtf16(substitute.data(), qsizetype(substitute.size())));
            for (std::u16string_view face : entry.Faces)
                QFont::insertSubstitutions(QString::fromUtf16(face.data(), qsizetype(face.size())),
                                           substitutes);
        }
        return true;
    }();
    Q_UNUSED(installed);
}

// The family that draws: the first of candidates (a family, then its
// substitutes) that is installed, spelt as installed; the first if none is.
// Families are compared by name: an alias of the font configuration would
// cost a search in it.
QString InstalledFamily(const QStringList &candidates)
{
    static QHash<QString, QString> resolved;
    const QString &family = candidates.first();
    const auto known = resolved.constFind(family);
    if (known != resolved.cend())
        return *known;
    const QStringList installed = QFontDatabase::families();
    QString result = family;
    for (const QString &candidate : std::as_const(candidates)) {
        const auto found =
            std::find_if(installed.cbegin(), installed.cend(), [&candidate](const QString &name) {
                return name.compare(candidate, Qt::CaseInsensitive) == 0;
            });
        if (found != installed.cend()) {
            result = *found;
            break;
        }
    }
    resolved.insert(family, result);
    return result;
}

} // namespace

QFont FontToQFont(const TFont &source)
{
    SubstituteWindowsFamilies();
    const QString family = ToQString(source.Name());
    QFont font;
    font.setFamilies(QStringList(family) + QFont::substitutes(family));
    const TFontStyles style = source.Style();
    font.setBold(style.Contains(fsBold));
    font.setItalic(style.Contains(fsItalic));
    font.setUnderline(style.Contains(fsUnderline));
    font.setStrikeOut(style.Contains(fsStrikeOut));
    const int height = source.Height();
    if (height < 0) {
        // Qt's pixel size is the em height: the character height without
        // internal leading.
        font.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height: scale the em so that ascent and descent fill it.
        font.setPixelSize(height);
        NameInstalledFamily(font);
        const QFontMetricsF metrics(font);
        const qreal cell = metrics.ascent() + metrics.descent();
        if (cell > 0)
            font.setPixelSize(qMax(1, qRound(height * height / cell)));
    }
    return font;
}

void NameInstalledFamily(QFont &font)
{
    const QStringList families = font.families();
    if (!families.isEmpty())
        font.setFamily(InstalledFamily(families));
}

void LoadFonts(QWidget &window)
{
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        NameInstalledFamily(font);
        widget->setFont(font);
    }
    for (QWidget *widget : widgets)
        QFontMetricsF(widget->font()).height();
}
