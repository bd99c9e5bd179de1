#include "vcl/core/backend.h"
#include "vcl/qt/convert.h"
#include "vcl/sysutils.h"

#include <QFile>

// Designs are compiled in as Qt resources, :/forms/<class name>.dfm.
bool LoadDesignResource(const String &name, String &text)
{
    QFile file(QStringLiteral(":/forms/%1.dfm").arg(ToQString(name)));
    // Read once, whole: no read-ahead buffer.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = file.readAll();
    text = Utf8ToString(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return true;
}
