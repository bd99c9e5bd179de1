// The Qt back end's peers put what the framework asks on their widgets.

#include "forms.h"
#include "stdctrls.h"
#include "vcl/qt/peer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Sets tab order and font names through the framework's controls, then reads the effect from the
// Qt widgets behind them. Both tests show a real window and wait for it, since focus needs an
// active window and the font is checked on a button that is on screen. The font test runs once for
// each row of its data function.
class tst_Peers : public QObject
{
    Q_OBJECT

private slots:
    void tabFollowsTabOrder();
    void fontNamesTheFamilyThatDraws_data();
    void fontNamesTheFamilyThatDraws();
};

void tst_Peers::tabFollowsTabOrder()
{
    TForm form(nullptr);
    form.SetClientWidth(300);
    form.SetClientHeight(100);
    auto *first = new TButton(&form);
    auto *second = new TButton(&form);
    auto *third = new TButton(&form);
    for (TButton *button : {first, second, third})
        button->SetParent(&form);
    // Made first, reached last.
    first->SetTabOrder(2);
    second->SetTabOrder(0);
    third->SetTabOrder(1);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(WidgetOf(&form)));

    // Starts at tab position 0, so three Tabs go to third (1), then first (2), then wrap round to
    // second.
    WidgetOf(second)->setFocus();
    QList<QWidget *> reached;
    for (int i = 0; i < 3; ++i) {
        // The key goes to whichever widget has focus now, so each press continues from where the
        // last one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    QCOMPARE(reached, (QList<QWidget *>{WidgetOf(third), WidgetOf(first), WidgetOf(second)}));
}

void tst_Peers::fontNamesTheFamilyThatDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("substitutes");
    QTest::addColumn<QString>("drawn");

    const QString missing = QStringLiteral("Ovalora Missing Face");
    // The substitute is installed too, so this row shows that the requested family wins over it.
    QTest::newRow("installed") << QStringLiteral("IPAPGothic")
                               << QStringList{QStringLiteral("WenQuanYi Micro Hei")}
                               << QStringLiteral("IPAPGothic");
    QTest::newRow("spelt otherwise")
        << QStringLiteral("ipapgothic") << QStringList() << QStringLiteral("IPAPGothic");
    // Neither A nor B is installed, so the search passes both and stops at the third name, before
    // reaching IPAPGothic.
    QTest::newRow("first installed substitute")
        << missing + QStringLiteral(" A")
        << QStringList{missing + QStringLiteral(" B"), QStringLiteral("WenQuanYi Micro Hei"),
                       QStringLiteral("IPAPGothic")}
        << QStringLiteral("WenQuanYi Micro Hei");
    // With nothing to fall back on, the requested name stays as it was.
    QTest::newRow("nothing installed")
        << missing + QStringLiteral(" C") << QStringList{missing + QStringLiteral(" D")}
        << missing + QStringLiteral(" C");
}

void tst_Peers::fontNamesTheFamilyThatDraws()
{
    QFETCH(QString, family);
    QFETCH(QStringList, substitutes);
    QFETCH(QString, drawn);
    for (const char *face : {"IPAPGothic", "WenQuanYi Micro Hei"})
        QVERIFY2(QFontDatabase::families().contains(QString::fromUtf8(face)),
                 "a face this test needs is missing");
    // Qt keeps substitutions for the whole process, so they are registered before the name is set
    // and removed at the end to keep them out of later rows.
    QFont::insertSubstitutions(family, substitutes);

    TForm form(nullptr);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    button->Font()->SetName(family.toStdU16String());
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(&form)));
    // Named outright before the first frame, as installed.
    QCOMPARE(WidgetOf(button)->font().family(), drawn);
    QFont::removeSubstitutions(family);
}

QTEST_MAIN(tst_Peers)
#include "tst_peers.moc"
