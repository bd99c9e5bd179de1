#pragma once

// The colour dialog's OK and Cancel.

#include <QIcon>
#include <functional>

class QDialogButtonBox;

namespace colorchoice {

// The icon of a kind (a standard button's, or any other number), made once
// per application by make. The style makes a new icon for every standard
// button, and each icon leaves its pixmaps in Qt's pixmap cache under keys
// of its own: without sharing one icon per kind, every opening would add
// to that cache.
QIcon SharedIcon(int kind, const std::function<QIcon()> &make);

// Gives each button of buttons the shared icon of its kind.
void ShareButtonIcons(QDialogButtonBox *buttons);

// Gives the buttons a style under which, right to left, a label stays by
// its icon.
void ShareButtonStyle(QDialogButtonBox *buttons);

} // namespace colorchoice
