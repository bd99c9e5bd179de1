#include "colorchoicedialog.h"
#include "colorchoicemodule.h"

#include <QPointer>
#include <memory>

extern "C" Q_DECL_EXPORT bool OvaloraRunColorChoice(QWidget *owner, QColor &color,
                                                    CustomColorSlots &customColors,
                                                    bool fullOpen, bool preventFullOpen)
{
    // Checked against the entry's type, so the two cannot drift apart.
    [[maybe_unused]] constexpr RunColorChoiceFunction checked = &OvaloraRunColorChoice;
    QPointer<ColorChoiceDialog> dialog =
        new ColorChoiceDialog(owner, color, customColors, fullOpen, preventFullOpen);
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
    color = done->color();
    customColors = done->customColors();
    return true;
}
