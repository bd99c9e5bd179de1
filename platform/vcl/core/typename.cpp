/*
 * Turns a type's runtime name into readable text. Where the C++ ABI offers demangling it is tried
 * first, and the raw name serves when that fails.
 */
#include "vcl/core/typename.h"

#include "vcl/sysutils.h"

#if defined(__GNUC__)
#include <cstdlib>
#include <cxxabi.h>
#endif

String TypeName(const std::type_info &type)
{
    const char *name = type.name();
#if defined(__GNUC__)
    int status = 0;
    char *demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        const String result = Utf8ToString(demangled);
        // The demangler allocates its result with malloc, so it is freed once it has been copied
        // into the String.
        std::free(demangled);
        return result;
    }
    std::free(demangled);
#endif
    return Utf8ToString(name);
}
