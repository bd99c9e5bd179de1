// Stored designs on Windows: RCDATA resources named after the form's class.

#include "vcl/core/backend.h"
#include "vcl/msw/peer.h"
#include "vcl/sysutils.h"

bool LoadDesignResource(const String &name, String &text)
{
    // Resource names are looked up without regard to case.
    HRSRC resource =
        FindResourceW(ProgramInstance(), WideText(name), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!resource)
        return false;
    HGLOBAL loaded = LoadResource(ProgramInstance(), resource);
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return false;
    text = Utf8ToString(std::string_view(static_cast<const char *>(data),
                                         SizeofResource(ProgramInstance(), resource)));
    return true;
}
