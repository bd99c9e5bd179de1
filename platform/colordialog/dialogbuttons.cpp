#include "colordialog/dialogbuttons.h"

#include <QAbstractButton>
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

void ShareButtonIcons(QDialogButtonBox *buttons)
{
    for (QAbstractButton *button : buttons->buttons()) {
        if (button->icon().isNull())
            continue;
        const QIcon own = button->icon();
        button->setIcon(SharedIcon(buttons->standardButton(button), [&] { return own; }));
    }
}

void ShareButtonStyle(QDialogButtonBox *buttons)
{
    // Made after the buttons, so deleted after them.
    auto *style = new IconButtonStyle(buttons);
    for (QAbstractButton *button : buttons->buttons())
        button->setStyle(style);
}

} // namespace colorchoice
