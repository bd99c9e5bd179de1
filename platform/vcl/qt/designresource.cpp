#include "designloader.h"
#include "qtconvert.h"

#include <QFile>

// Designs are compiled in as Qt resources, :/forms/<class name>.dfm.
bool LoadDesignResource(const String &name, std::string &text)
{
    QFile file(QStringLiteral(":/forms/%1.dfm").arg(ToQString(name)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = file.readAll().toStdString();
    return true;
}
