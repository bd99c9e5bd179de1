// Owners destroy what they own, parents the controls they hold, whichever
// goes first.

#include "dialogs.h"
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

#include <QPointer>
#include <QTest>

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
    auto *form = new TForm(nullptr);
    auto *button = new TButton(form);
    button->SetParent(form);
    auto *panel = new TPanel(form);
    panel->SetParent(form);
    auto *nested = new TButton(form);
    nested->SetParent(panel);
    auto *dialog = new TColorDialog(form);
    // Held but not owned: goes with its parent.
    auto *held = new TPanel(nullptr);
    held->SetParent(form);

    const QList<QPointer<QObject>> objects{
        form,           button,           panel,           nested,           dialog,        held,
        form->Widget(), button->Widget(), panel->Widget(), nested->Widget(), held->Widget()};
    QCOMPARE(form->Components().size(), 4);
    QCOMPARE(form->Controls().size(), 3);

    delete form;
    for (const QPointer<QObject> &object : objects)
        QVERIFY(object.isNull());
}

void tst_Ownership::controlDestroyedFirstLeavesItsParent()
{
    TForm form(nullptr);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    QPointer<QWidget> buttonWidget = button->Widget();

    delete button;
    QVERIFY(buttonWidget.isNull());
    QCOMPARE(form.Controls(), QList<TControl *>{panel});
    QCOMPARE(form.Components(), QList<TComponent *>{panel});
}

void tst_Ownership::ownerElsewhereGoesFirst()
{
    TForm holder(nullptr);
    auto *owner = new TForm(nullptr);
    auto *panel = new TPanel(owner);
    panel->SetParent(&holder);
    QPointer<QWidget> panelWidget = panel->Widget();
    QCOMPARE(panelWidget->parentWidget(), holder.Widget());

    delete owner;
    QVERIFY(panelWidget.isNull());
    QVERIFY(holder.Controls().isEmpty());
}

QTEST_MAIN(tst_Ownership)
#include "tst_ownership.moc"
