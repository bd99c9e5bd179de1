// The Qt back end's widgets go with their controls: owners destroy what they
// own, parents the controls they hold, whichever goes first.

#include "extctrls.h"
#include "filledform.h"
#include "forms.h"
#include "stdctrls.h"
#include "vcl/qt/peer.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

// Builds small trees of controls, deletes one object and checks which widgets went with it. Each
// test takes QPointers to the widgets while the controls still exist, because a QPointer turns
// null when its widget is destroyed and can be read afterwards. The tests differ in what goes
// first: the form, a single control, or an owner that is not the parent.
class tst_Ownership : public QObject
{
    Q_OBJECT

private slots:
    void formTakesEverythingWithIt();
    void controlDestroyedFirstLeavesItsParent();
    void ownerElsewhereGoesFirst();
};

void tst_Ownership::formTakesEverythingWithIt()
{
    const auto [form, button, panel, nested, held] = FilledForm();

    const QList<QPointer<QWidget>> widgets{WidgetOf(form), WidgetOf(button), WidgetOf(panel),
                                           WidgetOf(nested), WidgetOf(held)};
    QCOMPARE(WidgetOf(nested)->parentWidget(), WidgetOf(panel));
    QCOMPARE(WidgetOf(held)->parentWidget(), WidgetOf(form));

    delete form;
    for (const QPointer<QWidget> &widget : widgets)
        QVERIFY(widget.isNull());
}

void tst_Ownership::controlDestroyedFirstLeavesItsParent()
{
    TForm form(nullptr);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    QPointer<QWidget> buttonWidget = WidgetOf(button);

    delete button;
    QVERIFY(buttonWidget.isNull());
    // findChildren searches the whole subtree, so an exact match shows that the button's widget is
    // gone and the panel's is untouched.
    QCOMPARE(WidgetOf(&form)->findChildren<QWidget *>(), QList<QWidget *>{WidgetOf(panel)});
}

void tst_Ownership::ownerElsewhereGoesFirst()
{
    // The panel is owned by one form and shown in another, so deleting the owner must also take
    // its widget out of the surviving holder.
    TForm holder(nullptr);
    auto *owner = new TForm(nullptr);
    auto *panel = new TPanel(owner);
    panel->SetParent(&holder);
    QPointer<QWidget> panelWidget = WidgetOf(panel);
    QCOMPARE(panelWidget->parentWidget(), WidgetOf(&holder));

    delete owner;
    QVERIFY(panelWidget.isNull());
    QVERIFY(WidgetOf(&holder)->findChildren<QWidget *>().isEmpty());
}

QTEST_MAIN(tst_Ownership)
#include "tst_ownership.moc"
