/*
 * Registers component classes under the names stored designs use, so it must run before a design
 * that names one is loaded.
 */
#include "vcl/core/standardclasses.h"

#include "vcl/classes.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

void RegisterStandardClasses()
{
    RegisterClass<TButton>(u"TButton");
    RegisterClass<TPanel>(u"TPanel");
    RegisterClass<TColorDialog>(u"TColorDialog");
}
