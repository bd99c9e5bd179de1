#pragma once

// The colour-choice dialog lives in a library of its own, loaded when the
// dialog first opens, so that a start that never opens it does not map or
// relocate its code. This is the one entry the program takes from it.

#include "customcolors.h"

class QColor;
class QWidget;

// Shows the dialog modally over owner, preset to color and customColors
// (fullOpen shows the second form at once; preventFullOpen keeps it closed).
// On OK it returns true and leaves the choice in color and customColors; on
// Cancel, or when owner goes while the dialog runs, it returns false and
// changes neither.
using RunColorChoiceFunction = bool (*)(QWidget *owner, QColor &color,
                                        CustomColorSlots &customColors, bool fullOpen,
                                        bool preventFullOpen);

// The library's file, and the name of its entry.
inline constexpr char ColorChoiceLibrary[] = "libovalora-colordialog.so";
inline constexpr char RunColorChoiceSymbol[] = "OvaloraRunColorChoice";
