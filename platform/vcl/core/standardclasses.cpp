#include "standardclasses.h"

#include "classes.h"
#include "dialogs.h"
#include "extctrls.h"
#include "stdctrls.h"

void RegisterStandardClasses()
{
    RegisterClass<TButton>(u"TButton");
    RegisterClass<TPanel>(u"TPanel");
    RegisterClass<TColorDialog>(u"TColorDialog");
}
