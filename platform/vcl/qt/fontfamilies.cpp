/*
 * Asks fontconfig to list the fonts that match a family name and reports whether there are any.
 */
#include "fontfamilies.h"

#include <QByteArray>
#include <QString>
#include <fontconfig/fontconfig.h>

bool FontFamilyInstalled(const QString &family)
{
    const QByteArray name = family.toUtf8();
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // Listing gives only fonts that match, whereas FcFontMatch would offer the nearest font for an
    // unknown name too.
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    const bool installed = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}
