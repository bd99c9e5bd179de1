// The same window written straight on Qt, as the yardstick for start-up,
// memory and resizing: a 334x262 client area in the button-face colour, the
// button, and a white panel with a raised one-pixel bevel on which the
// shape is drawn with QPainter. No placement, no stored design, no icon:
// OVALORA_BARE_ICON=1 adds the program icon from the same resource, the way
// a plain program would, to tell what an icon costs.

#include "bareshape.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

class ShapePanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        PaintBareShape(p, rect(), palette());
    }
};

class Window : public QWidget
{
public:
    Window()
    {
        setWindowTitle(QStringLiteral("GDI+ Ovalora"));
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(12);
        setFont(font);
        resize(334, 262);
        FButton.setGeometry(10, 4, 75, 25);
        FPanel.setGeometry(5, 35, width() - 10, height() - 40);
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        FPanel.setGeometry(5, 35, width() - 10, height() - 40);
    }

private:
    QPushButton FButton{QStringLiteral("Button1"), this};
    ShapePanel FPanel{this};
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("OVALORA_BARE_ICON")) {
        QIcon icon;
        for (int size : {256, 48, 32, 24, 16})
            icon.addFile(QStringLiteral(":/MAINICON/ovalora-%1.png").arg(size));
        QApplication::setWindowIcon(icon);
    }
    Window window;
    window.show();
    return app.exec();
}
