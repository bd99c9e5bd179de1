// Following the desktop's light or dark preference through a settings
// portal of the test's own, on a private bus: what ReadOne answers at the
// start, what SettingChanged says later, and what either may send that is
// not a preference.

#include "vcl/core/hslcolor.h"
#include "vcl/qt/colorscheme.h"
#include "vcl/qt/convert.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Checks ColorSchemeFollower by what it does to the application palette, with a portal object of
// the test's own on a private dbus-daemon. initTestCase starts the daemon and keeps its address
// and the light starting palette. A test then usually starts the portal with a chosen Answer,
// builds a follower on a second connection, and waits for Handled before it looks at the palette.
// cleanup undoes portal, connections and palette, so the next test starts light again. The
// metatype declaration lets an Answer travel through a test data column.
Q_DECLARE_METATYPE(std::function<QDBusMessage(const QDBusMessage &)>)

namespace {

using Answer = std::function<QDBusMessage(const QDBusMessage &)>;

const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
// Has to stay equal to the D-Bus Interface class info of StandInPortal, which is written out there
// because the macro takes a literal.
const QString Settings = QStringLiteral("org.freedesktop.portal.Settings");

// QtDBus sends a plain QVariant as the type it holds, so a real D-Bus variant needs QDBusVariant
// around it. For uint(1) the signature is "v" with this wrapper and "u" without.
QVariant Wrapped(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

// ReadOne's answers: the value in a variant, as the portal sends it, or
// another reply.
Answer Value(const QVariant &value)
{
    // The value is captured by copy because the lambda runs later, when the call arrives.
    return [value](const QDBusMessage &call) { return call.createReply(Wrapped(value)); };
}

Answer Bare(const QVariant &value)
{
    return [value](const QDBusMessage &call) { return call.createReply(value); };
}

// The portal's side: it answers ReadOne as it is told.
class StandInPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    StandInPortal(QDBusConnection bus, Answer answer) : FBus(bus), FAnswer(std::move(answer)) {}

public slots:
    // QtDBus fills in the trailing QDBusMessage itself and leaves it out of the exported
    // signature, so callers see two strings in and one variant out.
    QDBusVariant ReadOne(const QString &, const QString &, const QDBusMessage &call)
    {
        // Lets firstAnswer tell a portal that was asked and gave an unusable answer from one that
        // was never asked.
        setProperty("asked", true);
        // Stops QtDBus from sending the return value as the reply. The message built by FAnswer is
        // sent instead, which is how an error, two values or a bare number can go out from a slot
        // declared to return one variant.
        call.setDelayedReply(true);
        FBus.send(FAnswer(call));
        return {};
    }

private:
    QDBusConnection FBus;
    Answer FAnswer;
};

// Judges the palette in force by its window background alone, so it tells light from dark without
// knowing which palette was set.
bool Dark()
{
    return QApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace

class tst_ColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void firstAnswer_data();
    void firstAnswer();
    void changes_data();
    void changes();
    void noPortalChangesNothing();
    void noBusChangesNothing();
    void darkPaletteReadsWell();

private:
    QDBusConnection Connect(const QString &name);
    // Sends a signal and returns once the bus has passed it on.
    static void Emit(QDBusConnection &from, const QString &nameSpace, const QString &key,
                     const QVariant &value, bool inVariant = true);
    void StartPortal(const Answer &answer);

    // Holds the bus configuration and the socket. It is declared before FDaemon and so destroyed
    // after it.
    QTemporaryDir FDir;
    QPalette FLight;
    QProcess FDaemon;
    QString FAddress;
    // Names of the connections opened in the current test, in order. changes relies on the first
    // being the portal's.
    QStringList FConnections;
    std::unique_ptr<StandInPortal> FPortal;
};

void tst_ColorScheme::initTestCase()
{
    QVERIFY(FDir.isValid());
    FLight = QApplication::palette();
    // Rows that expect no change rely on a light start, so a dark desktop palette has to stop the
    // suite here.
    QVERIFY(!Dark());
    // A bus that knows no services to start: only the stand-in answers.
    QFile config(FDir.filePath("bus.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // With unix:dir the daemon picks the socket's name inside FDir itself, so the address can only
    // be learned from what it prints.
    config.write("<busconfig><type>session</type><listen>unix:dir=" + FDir.path().toUtf8() +
                 "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
                 "<allow own=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>");
    // Closing flushes the text to disk before the daemon reads it.
    config.close();
    FDaemon.start("dbus-daemon",
                  {"--nofork", "--print-address=1", "--config-file=" + config.fileName()});
    QVERIFY2(FDaemon.waitForStarted(), "dbus-daemon is needed (dbus)");
    // Waits for a complete line, so that readLine below cannot return half an address.
    QTRY_VERIFY(FDaemon.canReadLine());
    FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
    QVERIFY(FAddress.startsWith("unix:"));
}

void tst_ColorScheme::cleanupTestCase()
{
    FDaemon.terminate();
    FDaemon.waitForFinished();
}

void tst_ColorScheme::cleanup()
{
    // The portal goes before the connection it is registered on is closed.
    FPortal.reset();
    for (const QString &name : std::as_const(FConnections))
        QDBusConnection::disconnectFromBus(name);
    // Numbering in Connect starts from zero again after this, so the old names must have been
    // disconnected above, or the next test would be handed a connection from this one.
    FConnections.clear();
    QApplication::setPalette(FLight);
}

QDBusConnection tst_ColorScheme::Connect(const QString &name)
{
    // connectToBus returns the existing connection when a name is already taken. The running
    // number keeps them apart: changes can open portal0, program1 and other2.
    const QString unique = name + QString::number(FConnections.size());
    FConnections << unique;
    return QDBusConnection::connectToBus(FAddress, unique);
}

void tst_ColorScheme::Emit(QDBusConnection &from, const QString &nameSpace, const QString &key,
                           const QVariant &value, bool inVariant)
{
    QDBusMessage signal = QDBusMessage::createSignal(PortalPath, Settings, "SettingChanged");
    signal << nameSpace << key << (inVariant ? Wrapped(value) : value);
    QVERIFY(from.send(signal));
    // A round trip to the bus after the signal: the bus has passed it on.
    QVERIFY(from.interface()->isServiceRegistered(PortalName).isValid());
}

void tst_ColorScheme::StartPortal(const Answer &answer)
{
    QDBusConnection bus = Connect("portal");
    QVERIFY(bus.isConnected());
    FPortal = std::make_unique<StandInPortal>(bus, answer);
    // The object is registered before the service name, so whoever sees the name on the bus also
    // finds ReadOne behind it.
    QVERIFY(bus.registerObject(PortalPath, FPortal.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(PortalName));
}

void tst_ColorScheme::firstAnswer_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("dark");
    // The only row that turns the palette dark: an unsigned 32-bit 1 inside exactly one variant.
    // The rows below vary the number, the type or the wrapping, and each must leave the palette
    // light.
    QTest::newRow("prefers dark") << Value(uint(1)) << true;
    QTest::newRow("prefers light") << Value(uint(2)) << false;
    QTest::newRow("no preference") << Value(uint(0)) << false;
    QTest::newRow("a value it does not define") << Value(uint(3)) << false;
    QTest::newRow("the largest number") << Value(uint(0xFFFFFFFF)) << false;
    QTest::newRow("a signed number") << Value(int(1)) << false;
    QTest::newRow("a 64-bit number") << Value(quint64(1)) << false;
    QTest::newRow("a word") << Value(QStringLiteral("prefer-dark")) << false;
    QTest::newRow("a variant in the variant, as Read gives it") << Value(Wrapped(uint(1))) << false;
    QTest::newRow("a true") << Value(true) << false;
    QTest::newRow("not in a variant") << Bare(uint(1)) << false;
    QTest::newRow("two values") << Answer([](const QDBusMessage &call) {
        // The list overload of createReply makes each element an argument of its own, so this
        // reply carries two variants and not one array.
        return call.createReply(QVariantList{Wrapped(uint(1)), Wrapped(uint(1))});
    }) << false;
    QTest::newRow("an error") << Answer([](const QDBusMessage &call) {
        return call.createErrorReply("org.freedesktop.portal.Error.NotFound", "no such setting");
    }) << false;
}

void tst_ColorScheme::firstAnswer()
{
    QFETCH(Answer, answer);
    QFETCH(bool, dark);
    StartPortal(answer);
    ColorSchemeFollower follower(Connect("program"));
    // The spy is attached after the follower is built and still counts the first answer, so
    // Handled has to come from the event loop and not from the constructor.
    QSignalSpy handled(&follower, &ColorSchemeFollower::Handled);
    QTRY_COMPARE(handled.count(), 1);
    // Handled is also emitted when there is no portal, so the count alone would not show that
    // ReadOne was called.
    QVERIFY(FPortal->property("asked").toBool());
    QCOMPARE(Dark(), dark);
}

void tst_ColorScheme::changes_data()
{
    // Each starts dark; a change that is taken makes it light.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("inVariant");
    QTest::addColumn<bool>("light");
    const QString appearance = "org.freedesktop.appearance";
    const QString scheme = "color-scheme";
    QTest::newRow("to light") << "portal" << appearance << scheme << QVariant(uint(2)) << true
                              << true;
    QTest::newRow("to no preference")
        << "portal" << appearance << scheme << QVariant(uint(0)) << true << true;
    QTest::newRow("dark again") << "portal" << appearance << scheme << QVariant(uint(1)) << true
                                << false;
    QTest::newRow("a value it does not define")
        << "portal" << appearance << scheme << QVariant(uint(9)) << true << false;
    QTest::newRow("a signed number")
        << "portal" << appearance << scheme << QVariant(int(2)) << true << false;
    QTest::newRow("a word") << "portal" << appearance << scheme << QVariant("prefer-light") << true
                            << false;
    QTest::newRow("not in a variant")
        << "portal" << appearance << scheme << QVariant(uint(2)) << false << false;
    QTest::newRow("another setting")
        << "portal" << appearance << "contrast" << QVariant(uint(2)) << true << false;
    QTest::newRow("another namespace")
        << "portal"
        << "org.gnome.desktop.interface" << scheme << QVariant(uint(2)) << true << false;
    // Same path, interface and content as the first row, but sent over a connection that does not
    // own the portal's name.
    QTest::newRow("from another program")
        << "other" << appearance << scheme << QVariant(uint(2)) << true << false;
}

void tst_ColorScheme::changes()
{
    QFETCH(QString, from);
    QFETCH(QString, nameSpace);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, inVariant);
    QFETCH(bool, light);
    StartPortal(Value(uint(1)));
    ColorSchemeFollower follower(Connect("program"));
    QSignalSpy handled(&follower, &ColorSchemeFollower::Handled);
    QTRY_COMPARE(handled.count(), 1);
    QVERIFY(Dark());

    // This constructor looks up an open connection by name. StartPortal ran before the follower
    // connected, so the first name is the portal's.
    QDBusConnection portal = QDBusConnection(FConnections.first());
    QDBusConnection sender = from == "portal" ? portal : Connect("other");
    Emit(sender, nameSpace, key, value, inVariant);
    // Then one that is always heard and never taken: once it is handled,
    // so is the one before, or it never reached the program.
    Emit(portal, "org.freedesktop.appearance", "accent-color", Wrapped(uint(1)));
    // The first answer accounts for one and the accent color for another. The signal under test
    // may add a third or, if it was never delivered, nothing, hence two or more.
    QTRY_VERIFY(handled.count() >= 2);
    QCOMPARE(Dark(), !light);
}

void tst_ColorScheme::noPortalChangesNothing()
{
    ColorSchemeFollower follower(Connect("program"));
    QSignalSpy handled(&follower, &ColorSchemeFollower::Handled);
    // The bus answers at once that nobody owns the name.
    QTRY_COMPARE(handled.count(), 1);
    QVERIFY(!Dark());
}

void tst_ColorScheme::noBusChangesNothing()
{
    const QPalette before = QApplication::palette();
    // The address cannot be connected to, so the follower gets a connection that is not open.
    // Handled then stays at zero, unlike on a bus without a portal, where it comes once.
    ColorSchemeFollower follower(QDBusConnection::connectToBus("disabled:", "none"));
    QSignalSpy handled(&follower, &ColorSchemeFollower::Handled);
    QCoreApplication::processEvents();
    QCOMPARE(handled.count(), 0);
    QCOMPARE(QApplication::palette(), before);
    // This connection was opened without Connect, so cleanup does not know its name.
    QDBusConnection::disconnectFromBus("none");
}

void tst_ColorScheme::darkPaletteReadsWell()
{
    // Text on every background it is drawn on, at 4.5:1 or better.
    const auto contrast = [](const QColor &a, const QColor &b) {
        // ContrastRatio works on TRgb parts, so each QColor goes through a TColor on the way.
        return ContrastRatio(UnpackRgb(QColorToColor(a)), UnpackRgb(QColorToColor(b)));
    };
    const QPalette dark = ColorSchemeFollower::DarkPalette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::PlaceholderText, QPalette::Base},
    };
    for (const auto &[text, background] : pairs)
        QVERIFY2(contrast(dark.color(text), dark.color(background)) >= 4.5,
                 qPrintable(QString("role %1 on %2").arg(text).arg(background)));
    // A light palette could pass the contrast checks as well, so darkness is checked separately.
    QVERIFY(dark.color(QPalette::Window).lightnessF() < 0.5);
}

QTEST_MAIN(tst_ColorScheme)
#include "tst_colorscheme.moc"
