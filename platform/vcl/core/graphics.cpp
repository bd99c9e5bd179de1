#include "graphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

namespace {

// Families of the original platform and the families on a Linux desktop
// that take their place with the same metrics, best first.
void substituteWindowsFamilies()
{
    static const bool installed = [] {
        const QStringList gothic{
            QStringLiteral("IPAPGothic"),         QStringLiteral("IPA Pゴシック"),
            QStringLiteral("VL PGothic"),         QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Source Han Sans JP"), QStringLiteral("Droid Sans Japanese")};
        QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
        QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
        return true;
    }();
    Q_UNUSED(installed);
}

// The family that draws: the one named if it is installed, else its first
// installed substitute. Naming that one outright spares the font database
// a search, at every start, for a family that is not there.
QString installedFamily(const QString &family)
{
    substituteWindowsFamilies();
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.cend())
        return *known;
    QString result = family;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        for (const QString &substitute : QFont::substitutes(family)) {
            if (installed.contains(substitute, Qt::CaseInsensitive)) {
                result = substitute;
                break;
            }
        }
    }
    resolved.insert(family, result);
    return result;
}

} // namespace

QPalette::ColorRole SystemColorRole(TColor color)
{
    switch (color) {
    case clWindowText:
        return QPalette::WindowText;
    case clBtnFace:
        return QPalette::Button;
    case clBtnShadow:
        return QPalette::Dark;
    case clBtnHighlight:
        return QPalette::Light;
    default:
        return QPalette::NoRole;
    }
}

QColor ColorToQColor(TColor color)
{
    if (color < 0) {
        const QPalette::ColorRole role = SystemColorRole(color);
        return role == QPalette::NoRole ? QColor(Qt::black)
                                        : QGuiApplication::palette().color(role);
    }
    const auto c = static_cast<std::uint32_t>(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor ColorToRGB(TColor color)
{
    if (color >= 0)
        return color;
    const QColor c = ColorToQColor(color);
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

TFont::TFont(QObject *parent) : QObject(parent)
{}

void TFont::SetCharset(int charset)
{
    FCharset = static_cast<TFontCharset>(charset);
    emit Changed();
}

void TFont::SetColor(TColor color)
{
    FColor = color;
    emit Changed();
}

void TFont::SetHeight(int height)
{
    FHeight = height;
    emit Changed();
}

void TFont::SetName(const QString &name)
{
    FName = name;
    emit Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    FStyle = style;
    emit Changed();
}

QFont TFont::ToQFont() const
{
    QFont font(installedFamily(FName));
    font.setBold(FStyle.testFlag(fsBold));
    font.setItalic(FStyle.testFlag(fsItalic));
    font.setUnderline(FStyle.testFlag(fsUnderline));
    font.setStrikeOut(FStyle.testFlag(fsStrikeOut));
    if (FHeight < 0) {
        // Qt's pixel size is the em height: the character height without
        // internal leading.
        font.setPixelSize(-FHeight);
    } else if (FHeight > 0) {
        // A cell height: scale the em so that ascent and descent fill it.
        font.setPixelSize(FHeight);
        const QFontMetricsF metrics(font);
        const qreal cell = metrics.ascent() + metrics.descent();
        if (cell > 0)
            font.setPixelSize(qMax(1, qRound(FHeight * FHeight / cell)));
    }
    return font;
}
