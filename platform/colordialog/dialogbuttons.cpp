#include "colordialog/dialogbuttons.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace colorchoice {

namespace {

QHash<int, QIcon> &SharedIcons()
{
    static QHash<int, QIcon> icons;
    return icons;
}

void ClearSharedIcons()
{
    SharedIcons().clear();
}

// The style of the button box and its buttons. It makes each standard icon
// once per application: the style looks it up in the icon theme again for
// every box, which takes milliseconds where the theme's cache is stale.
// Right to left, the common style sets the text of an icon button's label
// beside the icon with an alignment the painter then mirrors once more, so
// the text lands at the button's far edge; kept absolute, it stays by the icon.
class IconButtonStyle : public QProxyStyle
{
public:
    explicit IconButtonStyle(QObject *parent) : QProxyStyle(QApplication::style()->name())
    {
        setParent(parent);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        return SharedIcon(icon, [&] { return QProxyStyle::standardIcon(icon, option, widget); });
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        FKeepAlignment = element == CE_PushButtonLabel && button && !button->icon.isNull() &&
                         button->direction == Qt::RightToLeft;
        QProxyStyle::drawControl(element, option, painter, widget);
        FKeepAlignment = false;
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole) const override
    {
        if (FKeepAlignment)
            flags |= Qt::AlignAbsolute;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

private:
    mutable bool FKeepAlignment = false;
};

} // namespace

QIcon SharedIcon(int kind, const std::function<QIcon()> &make)
{
    QHash<int, QIcon> &icons = SharedIcons();
    // Gone with the application, before the pixmaps they hold would outlive it.
    if (icons.isEmpty())
        qAddPostRoutine(ClearSharedIcons);
    const auto found = icons.constFind(kind);
    if (found != icons.cend())
        return *found;
    return *icons.insert(kind, make());
}

QDialogButtonBox *CreateButtonBox(QDialogButtonBox::StandardButtons standardButtons,
                                  QWidget *parent)
{
    auto *buttons = new QDialogButtonBox(parent);
    // Set before the buttons are made: the box asks its own style for their
    // icons as it makes them, and they take its style.
    buttons->setStyle(new IconButtonStyle(buttons));
    buttons->setStandardButtons(standardButtons);
    return buttons;
}

} // namespace colorchoice
