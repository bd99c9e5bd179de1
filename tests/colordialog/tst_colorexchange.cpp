// Colours in and out of the colour dialog: drops, the clipboard, a double
// click, and the screen picker's button where it cannot pick.

#include "colordialog/colorchoicedialog.h"
#include "colordialog/colormime.h"
#include "colordialog/colorportal.h"
#include "colorliterals.h"
#include "dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using ColorLiterals::ColorRefValue;

// Drives a real ColorChoiceDialog with synthesised drops, key presses and clicks, then reads back
// its colour, hex field, custom slots and result. Tests that need a dialog get a fresh one from
// Open, so no dialog state passes from one to the next, and the functions ending in _data supply
// rows for the test of the same name. The clipboard and the session bus variable are shared by the
// whole process: a test that pastes or copies fills the clipboard first, and the one that changes
// the variable puts it back. The last tests need no dialog and ask ColorPortal directly which bus
// it would use and why it is unavailable.
struct Opened
{
    std::unique_ptr<ColorChoiceDialog> dialog;
    // Const, yet it hands out a mutable dialog, so tests can keep a const Opened and still act on
    // what it holds.
    ColorChoiceDialog *operator->() const { return dialog.get(); }
    QWidget *get() const { return dialog.get(); }
};

Opened Open(QColor initial, const CustomColorSlots &custom = UnsetSlots())
{
    // No parent, so the unique_ptr is the sole owner and the dialog goes when the test's Opened
    // does. The first false opens the short form, which is why some tests click Define Custom
    // Colors first.
    Opened o{std::make_unique<ColorChoiceDialog>(nullptr, initial, custom, false, false)};
    o->show();
    // Keyboard focus depends on an active window. A failure here only warns, and the test carries
    // on to its own checks.
    if (!QTest::qWaitForWindowActive(o.dialog.get()))
        qWarning("the dialog did not become active");
    return o;
}

QLineEdit *HexField(const Opened &d)
{
    return Named<QLineEdit>(d.get(), "Hex color");
}

// What a drop carries: a colour as application/x-color, or text.
QMimeData *Carrying(const QVariant &payload)
{
    // The caller becomes the owner: Drop wraps the data in a unique_ptr, while
    // QClipboard::setMimeData takes it over.
    auto *data = new QMimeData;
    // The variant's stored type decides: QVariant(Brick) travels as colour data, but
    // QVariant("#00FF00") holds a string and travels as text that the dialog has to parse.
    if (payload.typeId() == QMetaType::QColor)
        data->setColorData(payload);
    else
        data->setText(payload.toString());
    return data;
}

// A drag that enters the widget's middle and is dropped there; whether
// the widget took it.
bool Drop(QWidget *target, const QVariant &payload)
{
    // The events keep only a pointer to the data, so it has to outlive both of them.
    const std::unique_ptr<QMimeData> data(Carrying(payload));
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A widget that refuses the enter gets no drop, as in a real drag, so false can come from
    // either stage.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

// A listening Unix socket at path, closed with the object.
struct UnixSocket
{
    explicit UnixSocket(const QString &path) : FDescriptor(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // Zeroed first, and at most one byte less than sun_path is copied, so the path stays
        // null-terminated even when a long one is cut.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(),
                    std::min(std::size_t(name.size()), sizeof address.sun_path - 1));
        // Binding is what creates the socket file at path. False if either the socket or the bind
        // failed, which the test checks before relying on the file.
        FBound = FDescriptor >= 0 &&
                 ::bind(FDescriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~UnixSocket()
    {
        // Closing the descriptor leaves the socket file in place; the temporary folder that holds
        // it removes it later.
        if (FDescriptor >= 0)
            ::close(FDescriptor);
    }
    int FDescriptor;
    bool FBound = false;
};

// #123456 in the hex field, and different from Brick, so a change of colour is told from no
// change.
const QColor Initial(0x12, 0x34, 0x56);
// The same colour as #C81020 and rgb(200, 16, 32), the spellings used in the rows below.
const QColor Brick(0xC8, 0x10, 0x20);

} // namespace

// Qt Test runs each private slot as a test, once per row where a _data slot exists, and needs that
// exact suffix to pair them.
class tst_ColorExchange : public QObject
{
    Q_OBJECT

private slots:
    void drops_data();
    void drops();
    void dropOnACustomSlotStoresItThereAlone();
    void pasteAnywhere_data();
    void pasteAnywhere();
    void refusedPasteIsShownAndSaid();
    void pasteInTheHexField_data();
    void pasteInTheHexField();
    void copy_data();
    void copy();
    void doubleClickConfirms();
    void anEmptySlotIsNeverChecked();
    void tooManyDigitsAreMarkedAsTheyAreTyped();
    void altWithALetterIsNoTyping();
    void pickButtonSaysWhyItCannotPick();
    void sessionBusAddress_data();
    void sessionBusAddress();
    void noBusNoPortal();
};

void tst_ColorExchange::drops_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QVariant>("payload");
    QTest::addColumn<QColor>("expected"); // invalid: refused, nothing changes
    QTest::newRow("x-color on the preview") << "New" << QVariant(Brick) << Brick;
    QTest::newRow("x-color on the hex field") << "Hex color" << QVariant(Brick) << Brick;
    QTest::newRow("rgb() text on the preview") << "New" << QVariant("rgb(200, 16, 32)") << Brick;
    QTest::newRow("a name on the hex field")
        << "Hex color" << QVariant("rebeccapurple") << QColor(0x66, 0x33, 0x99);
    QTest::newRow("text that is no colour on the preview")
        << "New" << QVariant("hello") << QColor();
    QTest::newRow("text that is no colour on the hex field")
        << "Hex color" << QVariant("hello") << QColor();
    QTest::newRow("on a basic swatch, which takes none") << "Red" << QVariant(Brick) << QColor();
}

void tst_ColorExchange::drops()
{
    QFETCH(QString, target);
    QFETCH(QVariant, payload);
    QFETCH(QColor, expected);
    const Opened d = Open(Initial);
    QWidget *widget = Named(d.get(), target);
    QVERIFY(widget);
    // An invalid expected colour doubles as the flag for a refusal: the drop must then report
    // false and the dialog must keep Initial.
    QCOMPARE(Drop(widget, payload), expected.isValid());
    QCOMPARE(d->Color(), expected.isValid() ? expected : Initial);
    QCOMPARE(HexField(d)->text(), d->Color().name().toUpper());
    // A refused drop leaves no message on the hex field, unlike a refused paste.
    QCOMPARE(HexField(d)->accessibleDescription(), QString());
}

void tst_ColorExchange::dropOnACustomSlotStoresItThereAlone()
{
    // Names count from 1 and the array from 0: custom[0] is "Custom color 1", so the unset slot 2
    // is custom[1].
    CustomColorSlots custom = UnsetSlots();
    custom[0] = ColorRefValue(0xFF, 0x00, 0x00);
    const Opened d = Open(Initial, custom);
    // Slot 2 is where Add goes, the first unset one; a set slot is replaced.
    QVERIFY(Drop(Named(d.get(), "Custom color 2, unset"), QVariant(Brick)));
    QVERIFY(Drop(Named(d.get(), "Custom color 1, #FF0000"), QVariant("#00FF00")));
    // Storing into slots must not touch the colour being edited, which Add puts into a slot
    // further down.
    QCOMPARE(d->Color(), Initial);
    CustomColorSlots expected = UnsetSlots();
    expected[0] = ColorRefValue(0x00, 0xFF, 0x00);
    expected[1] = ColorRefValue(0xC8, 0x10, 0x20);
    QCOMPARE(d->CustomColors(), expected);
    // A slot's name carries its content, so the slot found as "unset" before the drop now has to
    // be looked up by its colour.
    QVERIFY(Named(d.get(), "Custom color 2, #C81020"));
    // As after Add there, Add moves on to the next unset slot.
    QTest::mouseClick(Button(d.get(), "Define Custom Colors >>"), Qt::LeftButton);
    QTest::mouseClick(Button(d.get(), "Add to Custom Colors"), Qt::LeftButton);
    // Slots 1 and 2 are taken, so Add writes the current colour, still Initial, to index 2.
    expected[2] = ColorRefValue(0x12, 0x34, 0x56);
    QCOMPARE(d->CustomColors(), expected);
}

void tst_ColorExchange::pasteAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QVariant>("payload");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("x-color, on a swatch") << "Red" << QVariant(Brick) << Brick;
    // The space before and the newline after must not stop the text from being read as a colour.
    QTest::newRow("hex text, on a custom slot")
        << "Custom color 1, unset" << QVariant(" #c81020\n") << Brick;
    // Per cents are of 255, rounded: 78% is 198.9, so 199 or C7; 6% is 15.3, so 0F; 13% is 33.15,
    // so 21.
    QTest::newRow("rgb() in per cent, on OK")
        << "OK" << QVariant("rgb(78%, 6%, 13%)") << QColor(0xC7, 0x0F, 0x21);
    // Lightness 42% and saturation 85% give a largest channel of 0.777 and a smallest of 0.063, so
    // 198 (C6) and 16 (10). Hue 355 lies just short of red, which leaves blue at about 0.1225, so
    // 31 (1F).
    QTest::newRow("hsl(), on the initial colour")
        << "Initial" << QVariant("hsl(355, 85%, 42%)") << QColor(0xC6, 0x10, 0x1F);
    QTest::newRow("a basic colour's name chooses its swatch")
        << "OK" << QVariant("blue") << QColor(0, 0, 255);
}

void tst_ColorExchange::pasteAnywhere()
{
    QFETCH(QString, focus);
    QFETCH(QVariant, payload);
    QFETCH(QColor, expected);
    const Opened d = Open(Initial);
    QWidget *widget = Named(d.get(), focus);
    // Lets one column name both kinds of target: what Named does not find, such as OK, is looked
    // up as a button.
    if (!widget)
        widget = Button(d.get(), focus);
    QVERIFY(widget);
    widget->setFocus();
    QApplication::clipboard()->setMimeData(Carrying(payload));
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->Color(), expected);
    QCOMPARE(HexField(d)->text(), expected.name().toUpper());
    // Only the "blue" row equals a basic colour's swatch here; in the other rows Blue must stay
    // unchecked.
    const bool basic = expected == QColor(0, 0, 255);
    QCOMPARE(Named<QAbstractButton>(d.get(), "Blue")->isChecked(), basic);
}

void tst_ColorExchange::refusedPasteIsShownAndSaid()
{
    const Opened d = Open(Initial);
    QWidget *red = Named(d.get(), "Red");
    red->setFocus();
    QApplication::clipboard()->setText("not a colour");
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->Color(), Initial);
    QLineEdit *hex = HexField(d);
    // The refused text does not replace the colour in the field.
    QCOMPARE(hex->text(), QString("#123456"));
    // Said where the colour is written, with the focus there so that a
    // screen reader reads it out.
    QCOMPARE(QApplication::focusWidget(), hex);
    QCOMPARE(hex->accessibleDescription(), QString("The clipboard holds no color"));
    QCOMPARE(hex->toolTip(), hex->accessibleDescription());
    // The refusal adds one action to the line edit, and the next valid colour has to take it away
    // again.
    QCOMPARE(hex->actions().size(), 1);
    // The colour shown is still one: OK takes it, after the refusal is gone
    // with the next colour.
    QTest::mouseClick(Named<QAbstractButton>(d.get(), "Blue"), Qt::LeftButton);
    QCOMPARE(hex->accessibleDescription(), QString());
    QCOMPARE(hex->actions().size(), 0);
    QTest::mouseClick(Button(d.get(), "OK"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
}

void tst_ColorExchange::pasteInTheHexField_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    // A whole colour replaces the text, wherever the cursor is.
    QTest::newRow("a colour with the cursor inside")
        << "rgb(200, 16, 32)" << 3 << "#C81020" << Brick;
    // Digits are text: they go in where the cursor is.
    QTest::newRow("digits at the cursor") << "AB" << 7 << "#123456AB" << Initial;
}

void tst_ColorExchange::pasteInTheHexField()
{
    QFETCH(QString, clipboard);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const Opened d = Open(Initial);
    QLineEdit *hex = HexField(d);
    hex->setFocus();
    // Set after the focus, because it also clears any selection; otherwise the paste could replace
    // selected text instead of inserting. Position 7 is the end of "#123456", so "AB" gives
    // "#123456AB", which leaves the colour at Initial.
    hex->setCursorPosition(cursor);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(hex, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(hex->text(), text);
    QCOMPARE(d->Color(), expected);
}

void tst_ColorExchange::copy_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a basic swatch") << "Dark cyan"
                                    << "#00B2B2";
    QTest::newRow("a custom slot") << "Custom color 2, #C81020"
                                   << "#C81020";
    QTest::newRow("the preview") << "New"
                                 << "#123456";
    QTest::newRow("the hex field") << "Hex color"
                                   << "#123456";
    QTest::newRow("an unset slot gives nothing") << "Custom color 1, unset"
                                                 << "";
}

void tst_ColorExchange::copy()
{
    QFETCH(QString, focus);
    QFETCH(QString, expected);
    CustomColorSlots custom = UnsetSlots();
    custom[1] = ColorRefValue(0xC8, 0x10, 0x20);
    const Opened d = Open(Initial, custom);
    // A marker: if it is still there after Ctrl+C, the copy wrote nothing. The unset slot's row,
    // with its empty expected text, checks just that.
    QApplication::clipboard()->setText("before");
    QWidget *widget = Named(d.get(), focus);
    QVERIFY(widget);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (expected.isEmpty()) {
        QCOMPARE(data->text(), QString("before"));
        return;
    }
    QCOMPARE(data->text(), expected);
    // A copy offers both forms at once, text for editors and colour data for programs that take
    // colours, and the two must agree.
    QVERIFY(data->hasColor());
    QCOMPARE(data->colorData().value<QColor>(), QColor::fromString(expected));
    // Copying changes nothing in the dialog.
    QCOMPARE(d->Color(), Initial);
}

void tst_ColorExchange::doubleClickConfirms()
{
    for (const bool set : {true, false}) {
        CustomColorSlots custom = UnsetSlots();
        if (set)
            custom[0] = ColorRefValue(0xC8, 0x10, 0x20);
        const Opened d = Open(Initial, custom);
        QWidget *swatch = Named(d.get(), set ? "Custom color 1, #C81020" : "Custom color 1, unset");
        QTest::mouseDClick(swatch, Qt::LeftButton);
        // An empty slot has nothing to confirm.
        QCOMPARE(d->isVisible(), !set);
        // Zero is also QDialog::Rejected, so the result alone cannot tell an untouched dialog from
        // a cancelled one; the visibility check before it does.
        QCOMPARE(d->result(), set ? int(QDialog::Accepted) : 0);
        QCOMPARE(d->Color(), set ? Brick : Initial);
    }
    const Opened d = Open(Initial);
    QTest::mouseDClick(Named(d.get(), "Dark cyan"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->Color(), QColor(0x00, 0xB2, 0xB2));
}

void tst_ColorExchange::anEmptySlotIsNeverChecked()
{
    const Opened d = Open(Initial);
    auto *empty = Named<QAbstractButton>(d.get(), "Custom color 1, unset");
    auto *red = Named<QAbstractButton>(d.get(), "Red");
    // The spies are attached before the first click so that even a brief toggle would be counted.
    QSignalSpy emptyToggled(empty, &QAbstractButton::toggled);
    QSignalSpy redToggled(red, &QAbstractButton::toggled);
    QTest::mouseClick(empty, Qt::LeftButton);
    QTest::mouseClick(red, Qt::LeftButton);
    QTest::mouseClick(empty, Qt::LeftButton);
    // The empty slot is where Add goes now, and never shown as chosen.
    QCOMPARE(emptyToggled.count(), 0);
    QCOMPARE(redToggled.count(), 2); // chosen, then given up for the slot
    // Red loses its check to the slot, but choosing an empty slot does not change the colour.
    QCOMPARE(d->Color(), QColor(255, 0, 0));
}

void tst_ColorExchange::tooManyDigitsAreMarkedAsTheyAreTyped()
{
    const Opened d = Open(Initial);
    QLineEdit *hex = HexField(d);
    hex->setFocus();
    // With everything selected, the first key typed replaces the old text rather than adding to
    // it.
    hex->selectAll();
    QTest::keyClicks(hex, "#C81020");
    QCOMPARE(d->Color(), Brick);
    QCOMPARE(hex->accessibleDescription(), QString());
    // Makes "#C810200", seven digits. The mark has to appear on this keystroke, without waiting
    // for Return, and go with the Backspace.
    QTest::keyClicks(hex, "0");
    QCOMPARE(hex->accessibleDescription(), QString("Not a color"));
    QTest::keyClick(hex, Qt::Key_Backspace);
    QCOMPARE(hex->accessibleDescription(), QString());
}

void tst_ColorExchange::altWithALetterIsNoTyping()
{
    // Every slot set: Add is disabled, and Alt+A is no mnemonic.
    CustomColorSlots custom;
    // With no unset slot left, Add has nowhere to store a colour and is disabled.
    custom.fill(ColorRefValue(0x12, 0x34, 0x56));
    const Opened d = Open(Initial, custom);
    QTest::mouseClick(Button(d.get(), "Define Custom Colors >>"), Qt::LeftButton);
    QVERIFY(!Button(d.get(), "Add to Custom Colors")->isEnabled());
    QLineEdit *hex = HexField(d);
    hex->setFocus();
    // Cursor at the end with nothing selected, so a letter let through would show up as "#123456a"
    // or the like.
    hex->end(false);
    QTest::keyClick(hex, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(hex, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(hex->text(), QString("#123456"));
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(d->result(), int(QDialog::Accepted));
}

void tst_ColorExchange::pickButtonSaysWhyItCannotPick()
{
    // Here on the offscreen platform, which has no screen to read.
    const Opened d = Open(Initial);
    QPushButton *pick = Button(d.get(), "Pick Screen Color");
    QVERIFY(pick);
    QVERIFY(!pick->isEnabled());
    QCOMPARE(pick->toolTip(), QString("This display offers no way to read the screen"));
    // The reason is given twice so that it reaches screen readers as well as the mouse pointer.
    QCOMPARE(pick->accessibleDescription(), pick->toolTip());
    // The text keeps its mnemonic's ampersand, although Button was asked for the name without it.
    QCOMPARE(pick->text(), QString("&Pick Screen Color"));
}

void tst_ColorExchange::sessionBusAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("socket");      // a socket "bus" in the runtime folder
    QTest::addColumn<QString>("expected"); // "SOCKET": that socket's address
    QTest::newRow("the variable") << "unix:path=/run/user/1000/bus" << false
                                  << "unix:path=/run/user/1000/bus";
    QTest::newRow("the variable before the socket")
        << "unix:abstract=x" << true << "unix:abstract=x";
    QTest::newRow("the runtime folder's socket") << "" << true << "SOCKET";
    QTest::newRow("neither") << "" << false << "";
    // An address is given, so the socket in the runtime folder is no fallback: the result is empty
    // even though that socket exists. The "disabled:" row works the same way.
    QTest::newRow("an address that launches a bus") << "autolaunch:" << true << "";
    QTest::newRow("the program's start found none") << "disabled:" << true << "";
    // One launching entry spoils the whole semicolon-separated list, including the plain path
    // before it.
    QTest::newRow("one among others that launches a bus")
        << "unix:path=/nowhere;autolaunch:" << false << "";
}

void tst_ColorExchange::sessionBusAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, socket);
    QFETCH(QString, expected);
    // Declared before server, so it is destroyed after it: the socket closes first, then the
    // folder is removed.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = runtime.filePath("bus");
    std::unique_ptr<UnixSocket> server;
    if (socket) {
        server = std::make_unique<UnixSocket>(path);
        QVERIFY(server->FBound);
    } else // a file of that name is no bus
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    // The folder's name is known only at run time, so the row holds a placeholder that is filled
    // in here.
    if (expected == "SOCKET")
        expected = "unix:path=" + path;
    QCOMPARE(ColorPortal::SessionBusAddress(address, runtime.path()), expected);
    // Without a runtime folder only the variable can supply an address. An expected value that
    // starts with the temporary folder's path came from the socket and must turn empty;
    // "unix:path=/run/user/1000/bus" must stay as it is.
    QCOMPARE(ColorPortal::SessionBusAddress(address, QString()),
             expected.startsWith("unix:path=" + runtime.path()) ? QString() : expected);
}

void tst_ColorExchange::noBusNoPortal()
{
    // The suite runs with DBUS_SESSION_BUS_ADDRESS=disabled:, as the
    // program's start sets it where it finds no bus, and an empty runtime
    // folder.
    ColorPortal portal;
    QVERIFY(!portal.Available());
    QCOMPARE(portal.Reason(), QString("Picking a color needs the desktop portal, and there is no "
                                      "session bus to reach it"));
    // A bus Named that cannot be reached.
    QTemporaryDir runtime;
    // Nothing creates "x", so the address is well formed but no bus answers there. It is set
    // before the second portal is built, which must give a different reason from the first.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(runtime.filePath("x")));
    // Runs on every way out, including the early return of a failed QVERIFY, so "disabled:" is
    // back for whatever follows.
    const auto restore = qScopeGuard([] { qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:"); });
    ColorPortal unreachable;
    QVERIFY(!unreachable.Available());
    QCOMPARE(unreachable.Reason(), QString("Picking a color needs the desktop portal, and the "
                                           "session bus cannot be reached"));
}

// Supplies main with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_ColorExchange)
#include "tst_colorexchange.moc"
