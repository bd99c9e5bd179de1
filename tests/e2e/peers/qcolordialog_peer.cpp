// Qt's own colour dialog, as another program on the desktop that exchanges
// colours with ours. It prints each colour it comes to hold ("color
// #rrggbb"), and once shown the places of its parts on the screen: the
// current colour ("preview x y w h") and its colour grids ("grid ..."),
// in its client area's pixels.

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <cstdio>

namespace {

void printPlace(const char *what, const QWidget *widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    std::printf("%s %d %d %d %d\n", what, at.x(), at.y(), widget->width(), widget->height());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QColorDialog dialog(argc > 1 ? QColor::fromString(argv[1]) : QColor(Qt::white));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("Peer colour dialog"));
    QObject::connect(&dialog, &QColorDialog::currentColorChanged, [](const QColor &color) {
        std::printf("color %s\n", qPrintable(color.name()));
        std::fflush(stdout);
    });
    dialog.show();
    // Its private parts, found by their class names.
    QTimer::singleShot(500, [&dialog] {
        for (const QWidget *w : dialog.findChildren<QWidget *>()) {
            const QByteArray name = w->metaObject()->className();
            if (name.endsWith("QColorShowLabel"))
                printPlace("preview", w);
            else if (name.endsWith("QWellArray") || name.endsWith("QColorWell"))
                printPlace("grid", w);
        }
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
