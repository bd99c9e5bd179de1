// The colour dialog on Linux: our own, shown modally over its owner.

#include "colordialog/colorchoicedialog.h"
#include "vcl/controls.h"
#include "vcl/core/backend.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/peer.h"
#include "vcl/qt/placement.h"

#include <QApplication>
#include <QPointer>
#include <memory>

bool ExecuteColorDialog(TComponent *owner, TColorChoice &choice)
{
    // Without a widget application there is no dialog to show: that counts
    // as a Cancel.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QWidget *ownerWidget = WidgetOf(dynamic_cast<const TControl *>(owner));
    QPointer<ColorChoiceDialog> dialog =
        new ColorChoiceDialog(ownerWidget, ColorToQColor(choice.Color), choice.CustomColors,
                              choice.FullOpen, choice.PreventFullOpen);
    // Placed before its native window exists: Qt fixes a window's gravity
    // when it creates it, and a later move would be off by the frame.
    dialog->Place({[](const QWidget &window) { return ExpectedFrameMargins(window, true); },
                   CompositorPlacesWindows()});
    const int result = dialog->exec();
    // The owner may have gone, and the dialog with it, while the dialog ran.
    if (!dialog)
        return false;
    const std::unique_ptr<ColorChoiceDialog> done(dialog.data());
    if (result != QDialog::Accepted)
        return false;
    choice.Color = QColorToColor(done->Color());
    choice.CustomColors = done->CustomColors();
    return true;
}
