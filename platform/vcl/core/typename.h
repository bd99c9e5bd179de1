#pragma once

// Names of C++ types, for the user's eyes.

#include "vcl/vcltypes.h"

#include <typeinfo>

// The name of a type as the source spells it ("std::runtime_error", "int").
String TypeName(const std::type_info &type);
