// Stored designs: what a design sets and binds, and the errors that a design
// which cannot be read or applied raises.

#include "dialogs.h"
#include "extctrls.h"
#include "fakebackend.h"
#include "forms.h"
#include "printing.h"
#include "published.h"
#include "stdctrls.h"
#include "vcl/core/designloader.h"
#include "vcl/core/standardclasses.h"

#include <doctest/doctest.h>
#include <vector>

// The form that the designs here are read into. It publishes two component fields and one handler,
// and records what the loader and the clicks do to it, so that the cases can check bindings from
// outside.
class TProbeForm : public TForm
{
public:
    using TForm::TForm;

    // Null until a design names an object Button1; the loader then stores the created button here.
    // The class of the object must suit the field's type.
    TButton *Button1 = nullptr;
    TColorDialog *ColorDialog1 = nullptr;
    // The Sender of each click, in order, so a test sees both that the handler ran and for which
    // component.
    std::vector<TObject *> clicks;
    // Counts calls, so that a second notification would be seen as well.
    int loaded = 0;

    void Button1Click(TObject *Sender) { clicks.push_back(Sender); }
    void Loaded() override { ++loaded; }

private:
    void Publish(TPublisher &P) override
    {
        // The inherited call keeps what TForm itself publishes; the lines below just add to it.
        TForm::Publish(P);
        // The name is what a design is matched against, and the member is what receives the
        // component. A field left out here would stay null after loading.
        P.Field(u"Button1", Button1);
        P.Field(u"ColorDialog1", ColorDialog1);
        // Binds the handler to this form, so a design's OnClick = Button1Click can be resolved by
        // name. The names of fields do not count as handlers, as the row "a field named as a
        // handler" shows.
        P.Method(u"Button1Click", this, &TProbeForm::Button1Click);
    }
};

TEST_CASE("a design sets values and binds by name")
{
    // Classes such as TButton are looked up by name while a design is read, so they have to be
    // registered first. The cases that load a design repeat the call, so each can run alone, and
    // in a full run it has to stand being repeated.
    RegisterStandardClasses();
    TProbeForm form(nullptr);
    // In a quoted string a doubled quote stands for one, and #26085#26412 are decimal character
    // codes, 65E5 and 672C, the two characters of 日本. Font.Height reaches through the form into
    // its font object. The raw literal keeps quotes and line ends as they are.
    ReadComponentText(uR"(object Probe: TProbeForm
  Caption = 'It''s '#26085#26412
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poScreenCenter
  ClientWidth = 334
  ClientHeight = 262
  Color = clWhite
  OldCreateOrder = False
  Font.Height = -12
  Font.Style = [fsBold]
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Charset = SHIFTJIS_CHARSET
  object Button1: TButton
    Left = 10
    Top = 4
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 0
    Anchors = [akLeft, akBottom]
    OnClick = Button1Click
  end
  object ColorDialog1: TColorDialog
    Left = 40
    Top = 64
    Color = 255
    Options = [cdFullOpen]
  end
  object Panel1: TPanel
    BevelOuter = bvLowered
    ParentBackground = False
    object Inner: TButton
    end
  end
end
)",
                      &form);

    CHECK(form.Name() == u"Probe");
    CHECK(form.Caption() == u"It's 日本");
    CHECK(form.BorderIcons() == TBorderIcons{biSystemMenu, biMinimize});
    CHECK(form.Position() == poScreenCenter);
    CHECK(form.ClientWidth() == 334);
    CHECK(form.ClientHeight() == 262);
    CHECK(form.Color() == clWhite);
    CHECK(form.Font()->Height() == -12);
    CHECK(form.Font()->Style() == TFontStyles{fsBold});
    CHECK(form.Font()->Name() == u"ＭＳ Ｐゴシック");
    CHECK(form.Font()->Charset() == SHIFTJIS_CHARSET);
    // Once for the form, although it has nested components that are loaded as well.
    CHECK(form.loaded == 1);

    // A field that was not bound ends the case here, before the checks that dereference it.
    REQUIRE(form.Button1);
    CHECK(form.Button1 == form.FindComponent(u"Button1"));
    CHECK(form.Button1->Owner() == &form);
    CHECK(form.Button1->Parent() == &form);
    // Bounds takes left, top, width and height, as the design gives them, and not right and
    // bottom.
    CHECK(form.Button1->BoundsRect() == Bounds(10, 4, 75, 25));
    CHECK(form.Button1->Caption() == u"Button1");
    CHECK(form.Button1->Anchors() == TAnchors{akLeft, akBottom});
    // The click enters through the button's fake peer, as one from the user would, so the whole
    // way to the handler bound by name is exercised.
    PeerOf(form.Button1).UserClicks();
    CHECK(form.clicks == std::vector<TObject *>{form.Button1});

    // A component without a window ignores its place in the designer.
    REQUIRE(form.ColorDialog1);
    // Decimal 255 is 0x0000FF, which is red, as TColor has red in its low byte.
    CHECK(form.ColorDialog1->Color() == 255);
    CHECK(form.ColorDialog1->Options() == TColorDialogOptions{cdFullOpen});

    // Every component belongs to the root; a nested one has its container
    // as parent.
    auto *panel = dynamic_cast<TPanel *>(form.FindComponent(u"Panel1"));
    REQUIRE(panel);
    CHECK(panel->BevelOuter() == bvLowered);
    CHECK_FALSE(panel->ParentBackground());
    auto *inner = dynamic_cast<TButton *>(form.FindComponent(u"Inner"));
    REQUIRE(inner);
    CHECK(inner->Owner() == &form);
    CHECK(inner->Parent() == panel);
}

// A design of panels nested to depth levels, the form being the first.
String Nested(int depth)
{
    // Nested(2) is the form, one panel and two end lines. The panels share the name P, so the
    // reader has to accept repeated names.
    String text = u"object Probe: TProbeForm\n";
    // Starts at 2 because the form is level 1. An object of level n therefore opens on line n,
    // which the line numbers expected below rely on.
    for (int level = 2; level <= depth; ++level)
        text += u"object P: TPanel\n";
    for (int level = 1; level <= depth; ++level)
        text += u"end\n";
    return text;
}

TEST_CASE("a design that cannot be read or applied names the line to fix")
{
    RegisterStandardClasses();
    struct Row
    {
        const char *name;
        String text;
        // Counted from 1 within the whole text, the object line of the form included.
        int line;
    };
    const auto design = [](const String &body) {
        return u"object Probe: TProbeForm\n" + body + u"\nend\n";
    };
    const Row rows[] = {
        {"unknown class", design(u"  object X: TNoSuchControl\n  end"), 2},
        {"unknown class of a nested object",
         design(u"  object P: TPanel\n    object X: TNoSuchControl\n    end\n  end"), 3},
        {"field of another class", design(u"  object Button1: TPanel\n  end"), 2},
        {"unknown property", design(u"  NoSuchProperty = 1"), 2},
        {"unknown property of a property", design(u"  Font.NoSuch = 1"), 2},
        {"property of a plain value", design(u"  Caption.Text = 'x'"), 2},
        {"text for a number", design(u"  Left = 'ten'"), 2},
        {"number out of range", design(u"  Left = 99999999999"), 2},
        {"negative number out of range", design(u"  Left = -2147483649"), 2},
        {"number for a text", design(u"  Caption = 12"), 2},
        {"unknown enumeration value", design(u"  Position = poNowhere"), 2},
        {"unknown set member", design(u"  BorderIcons = [biSystemMenu, biNoSuch]"), 2},
        {"a member of another set", design(u"  BorderIcons = [akLeft]"), 2},
        {"set for a plain value", design(u"  Left = [biSystemMenu]"), 2},
        {"plain value for a set", design(u"  BorderIcons = biSystemMenu"), 2},
        {"neither True nor False", design(u"  OldCreateOrder = Maybe"), 2},
        {"unknown constant", design(u"  Color = clNoSuchColour"), 2},
        {"unknown handler", design(u"  OnCreate = NoSuchMethod"), 2},
        {"a field named as a handler", design(u"  OnCreate = Button1"), 2},
        {"a value for an object", design(u"  Font = 1"), 2},
        {"unterminated string", design(u"  Caption = 'Form1"), 2},
        {"bad character code", design(u"  Caption = #70000"), 2},
        {"no end", u"object Probe: TProbeForm\n  Left = 1\n", 3},
        {"text after the last end", u"object Probe: TProbeForm\nend\nobject", 3},
        {"wrong root class", u"object Probe: TForm\nend\n", 1},
        {"not a design", u"\n\nTPF0", 3},
        {"nested far too deep", Nested(10000), 65},
        {"nested one level too deep", Nested(65), 65},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        // A new form for each row, so that whatever a failed design had already set or created
        // cannot affect the next one.
        TProbeForm form(nullptr);
        bool raised = false;
        try {
            ReadComponentText(row.text, &form);
        } catch (const EReadError &e) {
            raised = true;
            CAPTURE(e.Message());
            const String where = u"line " + Utf8ToString(std::to_string(row.line)) + u":";
            CHECK(e.Message().find(where) != String::npos);
        }
        // Without this a design that is wrongly accepted would pass, as the check in the handler
        // would never run.
        CHECK(raised);
    }
}

TEST_CASE("True and False are read in any case")
{
    RegisterStandardClasses();
    struct Row
    {
        String value;
        bool expected;
    };
    // The spellings come in pairs of true and false, so a reader that took an unknown spelling for
    // False would still fail on TRUE.
    const Row rows[] = {{u"true", true}, {u"false", false}, {u"TRUE", true}, {u"fAlSe", false}};
    for (const Row &row : rows) {
        CAPTURE(row.value);
        TProbeForm form(nullptr);
        // The panel's defaults differ, so each value changes one of them.
        ReadComponentText(u"object Probe: TProbeForm\n"
                          u"  object Panel1: TPanel\n"
                          u"    ParentBackground = " +
                              row.value + u"\n    DoubleBuffered = " + row.value +
                              u"\n  end\nend\n",
                          &form);
        auto *panel = dynamic_cast<TPanel *>(form.FindComponent(u"Panel1"));
        REQUIRE(panel);
        CHECK(panel->ParentBackground() == row.expected);
        CHECK(panel->DoubleBuffered() == row.expected);
    }
}

TEST_CASE("a design missing from the program")
{
    TProbeForm form(nullptr);
    // No resource of this name is set up, and the error is of its own type, apart from the
    // EReadError of a design that is found but cannot be read.
    CHECK_THROWS_AS(ReadComponentRes(u"TNoSuchForm", &form), EResNotFound);
}

TEST_CASE("a design from the program's resources, in UTF-8")
{
    RegisterStandardClasses();
    // The fake resources are shared by the whole program and looked up by the design's name. They
    // hold UTF-8 bytes, which the loader has to convert, unlike the String given to
    // ReadComponentText.
    FakeDesignResources[u"TProbeForm"] = "object Probe: TProbeForm\n"
                                         "  Caption = 'Ｐゴシック'\n"
                                         "end\n";
    TProbeForm form(nullptr);
    ReadComponentRes(u"TProbeForm", &form);
    // Emptied so that a later case does not find this design.
    FakeDesignResources.clear();
    CHECK(form.Caption() == u"Ｐゴシック");
}

TEST_CASE("names in a design are read in any case")
{
    RegisterStandardClasses();
    TProbeForm form(nullptr);
    // Covers property names, a dotted path, an enumeration value, the object's name and class, and
    // the handler. The field and the click below show that the last ones are really bound and not
    // just accepted.
    ReadComponentText(u"object Probe: TProbeForm\n"
                      u"  caption = 'x'\n"
                      u"  FONT.HEIGHT = -12\n"
                      u"  position = POSCREENCENTER\n"
                      u"  object button1: tbutton\n"
                      u"    onclick = BUTTON1CLICK\n"
                      u"  end\n"
                      u"end\n",
                      &form);
    CHECK(form.Caption() == u"x");
    CHECK(form.Font()->Height() == -12);
    CHECK(form.Position() == poScreenCenter);
    REQUIRE(form.Button1);
    PeerOf(form.Button1).UserClicks();
    CHECK(form.clicks.size() == 1);
}

TEST_CASE("controls nested as deep as the reader goes")
{
    RegisterStandardClasses();
    TProbeForm form(nullptr);
    // 64 levels is the deepest design accepted; the row with 65 above is the first to fail.
    ReadComponentText(Nested(64), &form);
    int depth = 1;
    // Every panel holds the next one as its sole child, so following the first child visits each
    // level. The form counts as 1, and 63 steps down bring the count to 64.
    for (const TWinControl *parent = &form; !parent->Controls().empty(); ++depth)
        parent = dynamic_cast<const TWinControl *>(parent->Controls().front());
    CHECK(depth == 64);
}

TEST_CASE("a design's tab order is chained once, as its orders say")
{
    RegisterStandardClasses();
    // The design's order runs against the order of adding.
    String text = u"object Probe: TProbeForm\n  object P: TPanel\n";
    constexpr int count = 50;
    // Button i asks for the order 49 - i, so the first one added comes last and the last one added
    // comes first.
    for (int i = 0; i < count; ++i)
        text += u"    object B: TButton\n      TabOrder = " +
                Utf8ToString(std::to_string(count - 1 - i)) + u"\n    end\n";
    text += u"  end\n  object Button1: TButton\n  end\nend\n";
    TProbeForm form(nullptr);
    ReadComponentText(text, &form);

    // The panel is the form's first control because the design lists it before Button1.
    const auto &buttons = dynamic_cast<TWinControl *>(form.Controls().front())->Controls();
    REQUIRE(buttons.size() == std::size_t(count));
    for (int i = 0; i < count; ++i) {
        CAPTURE(i);
        auto *button = dynamic_cast<TWinControl *>(buttons[std::size_t(i)]);
        CHECK(button->TabOrder() == count - 1 - i);
        // Each window is chained after the one before it in the order, and
        // once: adding stays linear in the number of controls.
        const FakePeer &peer = PeerOf(button);
        // The last button added has the order 0 and so no predecessor to be chained after; its
        // count stays 0.
        CHECK(peer.TabChainings == (i == count - 1 ? 0 : 1));
        // The button before i in the tab order was added right after it: button 3 has the order
        // 46, and button 4 has 45.
        if (i < count - 1)
            CHECK(peer.TabPrevious == &PeerOf(buttons[std::size_t(i) + 1]));
    }
    // Orders are counted within one parent: Button1 gives none and comes after the panel, which
    // has 0, whatever number of buttons the panel holds.
    CHECK(form.Button1->TabOrder() == 1);
    CHECK(PeerOf(form.Button1).TabChainings == 1);
}
