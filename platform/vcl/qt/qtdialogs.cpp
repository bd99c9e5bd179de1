#include "colorchoicemodule.h"
#include "controls.h"
#include "customcolors.h"
#include "dialogs.h"
#include "qtconvert.h"
#include "qtpeer.h"
#include "sysutils.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace {

[[noreturn]] void cannotLoad(const char *reason)
{
    throw Exception(FromQString(
        QCoreApplication::translate("TColorDialog", "The color dialog could not be loaded: %1")
            .arg(QString::fromLocal8Bit(reason))));
}

void *openLibrary()
{
    // Linked in already (as the tests link it): taken as it is.
    if (void *linked = dlopen(ColorChoiceLibrary, RTLD_NOW | RTLD_NOLOAD))
        return linked;
    // Otherwise by its path from the program's own folder, where it is
    // installed: no search path, so no folder that the environment or the
    // working folder names can hold a stand-in.
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                                         QLatin1StringView(OVALORA_LIBRARY_FROM_PROGRAM) + u'/' +
                                         QLatin1StringView(ColorChoiceLibrary));
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

// The dialog's library, loaded on first use and kept for the rest of the
// run.
RunColorChoiceFunction runColorChoice()
{
    static RunColorChoiceFunction run = nullptr;
    if (!run) {
        void *library = openLibrary();
        if (!library)
            cannotLoad(dlerror());
        run = reinterpret_cast<RunColorChoiceFunction>(dlsym(library, RunColorChoiceSymbol));
        if (!run)
            cannotLoad(dlerror());
    }
    return run;
}

} // namespace

bool TColorDialog::Execute()
{
    // Without a widget application there is no dialog to show: that counts
    // as a Cancel.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const RunColorChoiceFunction run = runColorChoice();
    QWidget *owner = WidgetOf(dynamic_cast<const TControl *>(Owner()));
    QColor color = ColorToQColor(ColorToRGB(FColor));
    CustomColorSlots custom = ReadCustomColors(FCustomColors);
    if (!run(owner, color, custom, FOptions.Contains(cdFullOpen),
             FOptions.Contains(cdPreventFullOpen)))
        return false;
    FColor = QColorToColor(color);
    FCustomColors = WriteCustomColors(custom);
    return true;
}
