// Qt's own colour dialog, as another program on the desktop that exchanges
// colours with ours: it prints each colour it comes to hold, one #rrggbb a
// line, and "ready" once it is shown.

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QColorDialog dialog(argc > 1 ? QColor::fromString(argv[1]) : QColor(Qt::white));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("Peer colour dialog"));
    QObject::connect(&dialog, &QColorDialog::currentColorChanged, [](const QColor &color) {
        std::printf("%s\n", qPrintable(color.name()));
        std::fflush(stdout);
    });
    dialog.show();
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
