/*
 * Runs FcInit on a worker thread that the destructor joins; the family query is static and uses
 * nothing of that thread.
 */
#include "fontconfigloader.h"

#include <QByteArray>
#include <QString>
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
    // The thread is not joinable if it could not be started; destroying a joinable one would end
    // the program.
    if (FThread.joinable())
        FThread.join();
}

bool FontConfigLoader::FamilyInstalled(const QString &family)
{
    const QByteArray name = family.toUtf8();
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // A null configuration means fontconfig's current one.
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    const bool installed = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}
