#pragma once

// Stored designs: a text that names the components of a form, their classes
// and their property values, in the framework's own notation:
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Style = []
//     OnCreate = FormCreate
//     object Button1: TButton
//       Left = 10
//     end
//   end
//
// Components are created by class name (see RegisterClass) and owned by the
// root; a control gets the object it is nested in as its parent; a field
// that the root publishes under a component's name receives the component;
// an event names a method that the root publishes.

#include "vcl/vcltypes.h"

#include <string>
#include <string_view>

class TComponent;

// Applies a design to root, whose class must be the design's root class.
// Throws EReadError when the text cannot be read or applied.
void ReadComponentText(std::u16string_view text, TComponent *root);

// Applies the design compiled into the program for the class of that name.
// Throws EResNotFound when there is none.
void ReadComponentRes(const String &name, TComponent *root);
