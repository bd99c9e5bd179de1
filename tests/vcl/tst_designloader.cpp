// Stored designs: what a design sets and binds, and the errors that a design
// which cannot be read or applied raises.

#include "designloader.h"
#include "dialogs.h"
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

#include <QPushButton>
#include <QTest>

// Feeds design text to ReadComponentText and checks either the form that results or the line
// number in the EReadError raised; a last test asks for a stored design that does not exist.
// TProbeForm is the root being read into: its button member is a Qt property and its click handler
// is invokable, so both can be found by name through the meta-object. errors_data supplies a
// broken text and the expected line for each run of errors, which reads it into a fresh form.
class TProbeForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;

    // Null until a design holding an object of this name has been read.
    TButton *Button1 = nullptr;
    QList<TObject *> clicks;

    Q_INVOKABLE void Button1Click(TObject *Sender) { clicks.append(Sender); }
};

class tst_DesignLoader : public QObject
{
    Q_OBJECT

private slots:
    void designSetsValuesAndBindsByName();
    void errors_data();
    void errors();
    void missingResource();
};

void tst_DesignLoader::designSetsValuesAndBindsByName()
{
    TProbeForm form(nullptr);
    ReadComponentText(QStringLiteral(R"(object Probe: TProbeForm
  Caption = 'It''s '#26085#26412
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poScreenCenter
  Font.Height = -12
  Font.Style = [fsBold]
  object Button1: TButton
    Left = 10
    Top = 4
    Width = 75
    Height = 25
    Caption = 'Button1'
    OnClick = Button1Click
  end
  object Panel1: TPanel
    BevelOuter = bvLowered
    object Inner: TButton
    end
  end
end
)"),
                      &form);

    QCOMPARE(form.Name(), QStringLiteral("Probe"));
    // The doubled quote stands for one apostrophe; #26085 and #26412 are decimal character codes,
    // U+65E5 and U+672C.
    QCOMPARE(form.Caption(), QStringLiteral("It's 日本"));
    QCOMPARE(form.BorderIcons(), (TBorderIcons{biSystemMenu, biMinimize}));
    QCOMPARE(form.Position(), poScreenCenter);
    QCOMPARE(form.Font()->Height(), -12);
    QCOMPARE(form.Font()->Style(), TFontStyles{fsBold});

    QVERIFY(form.Button1);
    QCOMPARE(form.Button1, form.FindComponent(QStringLiteral("Button1")));
    QCOMPARE(form.Button1->Owner(), &form);
    QCOMPARE(form.Button1->Parent(), &form);
    QCOMPARE(QRect(form.Button1->Left(), form.Button1->Top(), form.Button1->Width(),
                   form.Button1->Height()),
             QRect(10, 4, 75, 25));
    QCOMPARE(form.Button1->Caption(), QStringLiteral("Button1"));
    // click() runs the handler before it returns, so the sender is already recorded on the next
    // line.
    static_cast<QPushButton *>(form.Button1->Widget())->click();
    QCOMPARE(form.clicks, QList<TObject *>{form.Button1});

    // Every component belongs to the root; a nested one has its container
    // as parent.
    auto *panel = qobject_cast<TPanel *>(form.FindComponent(QStringLiteral("Panel1")));
    QVERIFY(panel);
    QCOMPARE(panel->BevelOuter(), bvLowered);
    auto *inner = qobject_cast<TButton *>(form.FindComponent(QStringLiteral("Inner")));
    QVERIFY(inner);
    QCOMPARE(inner->Owner(), &form);
    QCOMPARE(inner->Parent(), panel);
}

void tst_DesignLoader::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");

    const auto design = [](const char *body) {
        return QStringLiteral("object Probe: TProbeForm\n%1\nend\n").arg(QLatin1String(body));
    };
    QTest::newRow("unknown class") << design("  object X: TNoSuchControl\n  end") << 2;
    QTest::newRow("unknown class of a nested object")
        << design("  object P: TPanel\n    object X: TNoSuchControl\n    end\n  end") << 3;
    // TProbeForm declares Button1 as a TButton, which cannot hold a TPanel.
    QTest::newRow("field of another class") << design("  object Button1: TPanel\n  end") << 2;
    QTest::newRow("unknown property") << design("  NoSuchProperty = 1") << 2;
    QTest::newRow("unknown property of a property") << design("  Font.NoSuch = 1") << 2;
    QTest::newRow("property of a plain value") << design("  Caption.Text = 'x'") << 2;
    QTest::newRow("text for a number") << design("  Left = 'ten'") << 2;
    // Above 2147483647, the largest 32-bit int.
    QTest::newRow("number out of range") << design("  Left = 99999999999") << 2;
    QTest::newRow("unknown enumeration value") << design("  Position = poNowhere") << 2;
    QTest::newRow("unknown set member") << design("  BorderIcons = [biSystemMenu, biNoSuch]") << 2;
    QTest::newRow("set for a plain value") << design("  Left = [biSystemMenu]") << 2;
    QTest::newRow("neither True nor False") << design("  OldCreateOrder = Maybe") << 2;
    QTest::newRow("unknown constant") << design("  Color = clNoSuchColour") << 2;
    QTest::newRow("unknown handler") << design("  OnCreate = NoSuchMethod") << 2;
    QTest::newRow("unterminated string") << design("  Caption = 'Form1") << 2;
    // Does not fit a 16-bit code unit, whose largest value is 65535.
    QTest::newRow("bad character code") << design("  Caption = #70000") << 2;
    QTest::newRow("no end") << QStringLiteral("object Probe: TProbeForm\n  Left = 1\n") << 3;
    QTest::newRow("text after the last end")
        << QStringLiteral("object Probe: TProbeForm\nend\nobject") << 3;
    QTest::newRow("wrong root class") << QStringLiteral("object Probe: TForm\nend\n") << 1;
    QTest::newRow("not a design") << QStringLiteral("\n\nTPF0") << 3;
}

void tst_DesignLoader::errors()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    TProbeForm form(nullptr);
    try {
        ReadComponentText(text, &form);
        QFAIL("no error raised");
    } catch (const EReadError &e) {
        // The message points at the line to fix.
        QVERIFY2(e.Message().contains(QStringLiteral("line %1:").arg(line)),
                 qPrintable(e.Message()));
    }
}

void tst_DesignLoader::missingResource()
{
    TProbeForm form(nullptr);
    QVERIFY_THROWS_EXCEPTION(EResNotFound, ReadComponentRes(QStringLiteral("TNoSuchForm"), &form));
}

QTEST_MAIN(tst_DesignLoader)
#include "tst_designloader.moc"
