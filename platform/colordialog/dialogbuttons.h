#pragma once

// The colour dialog's OK and Cancel.

#include <QDialogButtonBox>
#include <QIcon>
#include <functional>

namespace colorchoice {

// The icon of a kind (a QStyle::StandardPixmap, or any other number), made
// once per application by make. The style makes a new icon for every standard
// button, and each icon leaves its pixmaps in Qt's pixmap cache under keys
// of its own: without sharing one icon per kind, every opening would add
// to that cache.
QIcon SharedIcon(int kind, const std::function<QIcon()> &make);

// A button box with standardButtons, whose icons are shared, and under
// whose style, right to left, a label stays by its icon.
QDialogButtonBox *CreateButtonBox(QDialogButtonBox::StandardButtons standardButtons,
                                  QWidget *parent);

} // namespace colorchoice
