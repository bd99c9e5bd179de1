// The colour dialog's library missing from an installation. This suite
// links the back end without the library and has no run path to it, as a
// program whose library was left out.

#include "dialogs.h"
#include "qtconvert.h"
#include "sysutils.h"

#include <QApplication>
#include <QTest>

class tst_DialogLibrary : public QObject
{
    Q_OBJECT

private slots:
    void missingLibraryIsReportedAndChangesNothing();
};

void tst_DialogLibrary::missingLibraryIsReportedAndChangesNothing()
{
    TColorDialog component(nullptr);
    component.SetColor(0x00563412);
    const std::vector<String> custom{u"ColorA=0000FF"};
    component.SetCustomColors(custom);
    // Twice: a second click must not take the first failure for success.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString message;
        try {
            component.Execute();
        } catch (const Exception &e) {
            message = ToQString(e.Message());
        }
        QVERIFY2(message.contains(QLatin1String("could not be loaded")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("libovalora-colordialog.so")), qPrintable(message));
    }
    QCOMPARE(component.Color(), TColor(0x00563412));
    QCOMPARE(component.CustomColors().size(), std::size_t(1));
}

QTEST_MAIN(tst_DialogLibrary)
#include "tst_dialoglibrary.moc"
