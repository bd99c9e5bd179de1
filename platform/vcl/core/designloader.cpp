#include "designloader.h"

#include "classes.h"
#include "controls.h"
#include "dialogs.h"
#include "extctrls.h"
#include "forms.h"
#include "graphics.h"
#include "stdctrls.h"

#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <variant>

namespace {

struct Ident
{
    QString name;
};
using Set = QStringList;
using Value = std::variant<int, Ident, QString, Set>;

struct Property
{
    QString name;
    Value value;
    int line;
};

struct Object
{
    QString name;
    QString className;
    int line;
    QList<Property> properties;
    QList<Object> children;
};

[[noreturn]] void fail(int line, const QString &what)
{
    throw EReadError(
        QStringLiteral("Error reading the stored design, line %1: %2").arg(line).arg(what));
}

// Reads the notation into a tree of objects.
class Parser
{
public:
    explicit Parser(const QString &text) : text(text) {}

    Object parseRoot()
    {
        Object root = parseObject();
        skipSpace();
        if (pos < text.size())
            fail(line, QStringLiteral("text after the last 'end'"));
        return root;
    }

private:
    Object parseObject()
    {
        expectWord(QStringLiteral("object"));
        Object object;
        object.line = line;
        object.name = word();
        expect(u':');
        object.className = word();
        for (;;) {
            const QString next = word();
            if (next == QLatin1String("end"))
                return object;
            if (next == QLatin1String("object")) {
                pos -= next.size();
                object.children.append(parseObject());
                continue;
            }
            const int at = line;
            expect(u'=');
            object.properties.append(Property{next, value(), at});
        }
    }

    Value value()
    {
        skipSpace();
        const QChar c = peek();
        if (c == u'[') {
            ++pos;
            Set set;
            skipSpace();
            if (peek() == u']') {
                ++pos;
                return set;
            }
            for (;;) {
                set.append(word());
                skipSpace();
                if (peek() == u']') {
                    ++pos;
                    return set;
                }
                expect(u',');
            }
        }
        if (c == u'\'' || c == u'#')
            return string();
        if (c == u'-' || c.isDigit())
            return number();
        return Ident{word()};
    }

    // Quoted pieces ('' stands for a quote) and #code characters, joined.
    QString string()
    {
        QString result;
        for (;;) {
            const QChar c = peek();
            if (c == u'\'') {
                ++pos;
                for (;;) {
                    if (pos >= text.size() || text[pos] == u'\n')
                        fail(line, QStringLiteral("unterminated string"));
                    if (text[pos] == u'\'') {
                        if (pos + 1 < text.size() && text[pos + 1] == u'\'') {
                            result += u'\'';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    result += text[pos++];
                }
            } else if (c == u'#') {
                ++pos;
                const qsizetype start = pos;
                while (pos < text.size() && text[pos].isDigit())
                    ++pos;
                bool ok = false;
                const uint code = QStringView(text).mid(start, pos - start).toUInt(&ok);
                if (!ok || code > 0xFFFF)
                    fail(line, QStringLiteral("bad character code"));
                result += QChar(char16_t(code));
            } else {
                return result;
            }
        }
    }

    int number()
    {
        const qsizetype start = pos;
        if (peek() == u'-')
            ++pos;
        while (pos < text.size() && text[pos].isDigit())
            ++pos;
        bool ok = false;
        const int n = QStringView(text).mid(start, pos - start).toInt(&ok);
        if (!ok)
            fail(line, QStringLiteral("bad number"));
        return n;
    }

    // A name, dotted for the property of a property.
    QString word()
    {
        skipSpace();
        const qsizetype start = pos;
        while (pos < text.size() &&
               (text[pos].isLetterOrNumber() || text[pos] == u'_' || text[pos] == u'.'))
            ++pos;
        if (pos == start)
            fail(line, QStringLiteral("a name was expected"));
        return text.mid(start, pos - start);
    }

    void expectWord(const QString &expected)
    {
        if (word() != expected)
            fail(line, QStringLiteral("'%1' was expected").arg(expected));
    }

    void expect(QChar c)
    {
        skipSpace();
        if (peek() != c)
            fail(line, QStringLiteral("'%1' was expected").arg(c));
        ++pos;
    }

    QChar peek() const { return pos < text.size() ? text[pos] : QChar(); }

    void skipSpace()
    {
        while (pos < text.size() && text[pos].isSpace()) {
            if (text[pos] == u'\n')
                ++line;
            ++pos;
        }
    }

    const QString &text;
    qsizetype pos = 0;
    int line = 1;
};

const QHash<QString, int> &integerConstants()
{
    static const QHash<QString, int> constants{
        {QStringLiteral("clBlack"), clBlack},
        {QStringLiteral("clWhite"), clWhite},
        {QStringLiteral("clWindowText"), clWindowText},
        {QStringLiteral("clBtnFace"), clBtnFace},
        {QStringLiteral("clBtnShadow"), clBtnShadow},
        {QStringLiteral("clBtnHighlight"), clBtnHighlight},
        {QStringLiteral("DEFAULT_CHARSET"), DEFAULT_CHARSET},
        {QStringLiteral("SHIFTJIS_CHARSET"), SHIFTJIS_CHARSET},
    };
    return constants;
}

QHash<QString, const QMetaObject *> &registeredClasses()
{
    static QHash<QString, const QMetaObject *> classes{
        {QStringLiteral("TButton"), &TButton::staticMetaObject},
        {QStringLiteral("TPanel"), &TPanel::staticMetaObject},
        {QStringLiteral("TColorDialog"), &TColorDialog::staticMetaObject},
    };
    return classes;
}

// Applies a design's objects and values to the components they describe.
class Writer
{
public:
    explicit Writer(TComponent *root) : root(root) {}

    void apply(const Object &design)
    {
        if (design.className != QLatin1String(root->metaObject()->className()))
            fail(design.line,
                 QStringLiteral("the design is of class %1, not %2")
                     .arg(design.className, QLatin1String(root->metaObject()->className())));
        applyTo(design, root);
        for (TComponent *component : created)
            component->Loaded();
        root->Loaded();
    }

private:
    void applyTo(const Object &design, TComponent *component)
    {
        component->SetName(design.name);
        const bool control = qobject_cast<TControl *>(component);
        for (const Property &property : design.properties) {
            // A component without a window has a place only in the designer.
            if (!control &&
                (property.name == QLatin1String("Left") || property.name == QLatin1String("Top")))
                continue;
            write(component, design.name, property);
        }
        for (const Object &child : design.children)
            applyTo(child, create(child, component));
    }

    TComponent *create(const Object &design, TComponent *container)
    {
        const QMetaObject *meta = registeredClasses().value(design.className);
        if (!meta)
            fail(design.line, QStringLiteral("class %1 not found").arg(design.className));
        auto *component = qobject_cast<TComponent *>(meta->newInstance(Q_ARG(TComponent *, root)));
        if (!component)
            fail(design.line, QStringLiteral("class %1 cannot be created").arg(design.className));
        created.append(component);
        if (auto *control = qobject_cast<TControl *>(component)) {
            if (auto *parent = qobject_cast<TWinControl *>(container))
                control->SetParent(parent);
        }
        const int field = root->metaObject()->indexOfProperty(design.name.toLatin1().constData());
        if (field >= 0 && !root->metaObject()->property(field).write(
                              root, QVariant::fromValue<QObject *>(component)))
            fail(design.line,
                 QStringLiteral("field %1 cannot hold a %2").arg(design.name, design.className));
        return component;
    }

    void write(QObject *target, const QString &owner, const Property &property)
    {
        const QStringList path = property.name.split(u'.');
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            target = read(target, owner, path[i], property.line).value<QObject *>();
            if (!target)
                fail(property.line, QStringLiteral("%1.%2 has no properties").arg(owner, path[i]));
        }
        const QMetaProperty meta = find(target, owner, path.last(), property.line);
        const QVariant value = convert(meta, property);
        if (!meta.write(target, value))
            fail(property.line,
                 QStringLiteral("invalid value for %1.%2").arg(owner, property.name));
    }

    QVariant read(QObject *target, const QString &owner, const QString &name, int line)
    {
        return find(target, owner, name, line).read(target);
    }

    QMetaProperty find(QObject *target, const QString &owner, const QString &name, int line)
    {
        const int index = target->metaObject()->indexOfProperty(name.toLatin1().constData());
        if (index < 0)
            fail(line, QStringLiteral("%1 has no property %2").arg(owner, name));
        return target->metaObject()->property(index);
    }

    QVariant convert(const QMetaProperty &meta, const Property &property)
    {
        const int line = property.line;
        if (const int *n = std::get_if<int>(&property.value))
            return *n;
        if (const QString *s = std::get_if<QString>(&property.value))
            return *s;
        if (const Set *set = std::get_if<Set>(&property.value)) {
            if (!meta.isFlagType())
                fail(line, QStringLiteral("%1 is not a set").arg(property.name));
            bool ok = set->isEmpty();
            const int bits =
                ok ? 0 : meta.enumerator().keysToValue(set->join(u'|').toLatin1(), &ok);
            if (!ok)
                fail(line, QStringLiteral("bad value in set %1").arg(property.name));
            return QVariant(meta.metaType(), &bits);
        }
        const QString &name = std::get<Ident>(property.value).name;
        if (meta.metaType() == QMetaType::fromType<TNotifyEvent>())
            return QVariant::fromValue(handler(name, line));
        if (meta.metaType() == QMetaType::fromType<bool>()) {
            if (name == QLatin1String("True"))
                return true;
            if (name == QLatin1String("False"))
                return false;
            fail(line, QStringLiteral("%1 is neither True nor False").arg(name));
        }
        if (meta.isEnumType()) {
            bool ok = false;
            const int v = meta.enumerator().keyToValue(name.toLatin1(), &ok);
            if (!ok)
                fail(line, QStringLiteral("%1 is not a value of %2").arg(name, property.name));
            return QVariant(meta.metaType(), &v);
        }
        const auto constant = integerConstants().constFind(name);
        if (constant == integerConstants().cend())
            fail(line, QStringLiteral("unknown name %1").arg(name));
        return *constant;
    }

    // The root's method of that name that takes the sender.
    TNotifyEvent handler(const QString &name, int line)
    {
        const QMetaObject *meta = root->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() == name.toLatin1() && method.parameterCount() == 1 &&
                method.parameterMetaType(0) == QMetaType::fromType<TObject *>()) {
                TComponent *target = root;
                return [target, method](TObject *Sender) {
                    method.invoke(target, Qt::DirectConnection, Q_ARG(TObject *, Sender));
                };
            }
        }
        fail(line, QStringLiteral("method %1 not found").arg(name));
    }

    TComponent *root;
    QList<TComponent *> created;
};

} // namespace

void RegisterClass(const QMetaObject &componentClass)
{
    registeredClasses().insert(QLatin1String(componentClass.className()), &componentClass);
}

void ReadComponentText(const QString &text, TComponent *root)
{
    Writer(root).apply(Parser(text).parseRoot());
}

void ReadComponentRes(const QString &name, TComponent *root)
{
    QFile file(QStringLiteral(":/forms/%1.dfm").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(name));
    ReadComponentText(QString::fromUtf8(file.readAll()), root);
}
