#include "vcl/dialogs.h"

#include "vcl/controls.h"
#include "vcl/core/customcolors.h"
#include "vcl/qt/colorchoicedialog.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/peer.h"

#include <QApplication>
#include <QPointer>
#include <memory>

bool TColorDialog::Execute()
{
    // Without a widget application there is no dialog to show: that counts
    // as a Cancel.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QWidget *owner = WidgetOf(dynamic_cast<const TControl *>(Owner()));
    QPointer<ColorChoiceDialog> dialog = new ColorChoiceDialog(
        owner, ColorToQColor(ColorToRGB(FColor)), ReadCustomColors(FCustomColors),
        FOptions.Contains(cdFullOpen), FOptions.Contains(cdPreventFullOpen));
    // Placed before its native window exists: Qt fixes a window's gravity
    // when it creates it, and a later move would be off by the frame.
    dialog->place();
    const int result = dialog->exec();
    // The owner may have gone, and the dialog with it, while the dialog ran.
    if (!dialog)
        return false;
    const std::unique_ptr<ColorChoiceDialog> done(dialog.data());
    if (result != QDialog::Accepted)
        return false;
    FColor = QColorToColor(done->color());
    FCustomColors = WriteCustomColors(done->customColors());
    return true;
}
