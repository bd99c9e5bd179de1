#include "fontconfigloader.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontConfigLoader::FontConfigLoader()
{
    try {
        FThread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt reads the configuration when it needs it.
    }
}

FontConfigLoader::~FontConfigLoader()
{
    if (FThread.joinable())
        FThread.join();
}
