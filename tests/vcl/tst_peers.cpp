// The Qt back end's peers put what the framework asks on their widgets.

#include "forms.h"
#include "qtpeer.h"
#include "stdctrls.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

class tst_Peers : public QObject
{
    Q_OBJECT

private slots:
    void tabFollowsTabOrder();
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

    WidgetOf(second)->setFocus();
    QList<QWidget *> reached;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    QCOMPARE(reached, (QList<QWidget *>{WidgetOf(third), WidgetOf(first), WidgetOf(second)}));
}

QTEST_MAIN(tst_Peers)
#include "tst_peers.moc"
