// The error box of the back end at hand, Qt's on Linux and the system's on
// Windows: from one table, the same caption and text on both, whatever a
// handler throws; and one box at a time, after the event.

#include "application.h"
#include "classes.h"
#include "errorboxes.h"
#include "sysutils.h"

#include <doctest/doctest.h>
#include <functional>
#include <stdexcept>
#include <string>

// Thrown as it is: a type the framework knows nothing of.
struct CustomFailure
{
    // The value plays no part in the expected text, which names just the type of what was thrown.
    int code = 7;
};

namespace {

// Handed to ApplicationScope in both cases and then expected as the caption of every box, so the
// two uses must stay the same string.
constexpr char16_t Title[] = u"Ovalora test";

// One thing thrown and the whole text its box must show: raise runs inside Fail, and text already
// includes the full stop or type name the box is expected to add.
struct Row
{
    const char *name;
    std::function<void()> raise;
    String text;
};

// What one failing handler shows.
void Fail(const std::function<void()> &raise)
{
    // The sender dies when Fail returns, before the events run that bring up the box, so what the
    // box shows cannot depend on it.
    TComponent sender(nullptr);
    // Dispatch has to stop whatever raise throws: an exception that got past it would end the test
    // case here.
    Dispatch(&sender, raise);
}

} // namespace

TEST_CASE("the error box's caption and text for what a handler throws")
{
    // The rows fix an order of steps: blanks are cut first, and only then is the last character
    // looked at. " The disk is on fire \n" becomes "The disk is on fire" and then gets its full
    // stop, while " \t" is cut to nothing and falls back to the type's name. The ideograph beyond
    // the basic plane takes two UTF-16 units, so its last unit alone does not tell that the text
    // ends in an ideograph.
    const Row rows[] = {
        {"a message gets a full stop", [] { throw Exception(u"The disk is on fire"); },
         u"The disk is on fire."},
        {"a full stop stays one", [] { throw std::runtime_error("The disk is on fire."); },
         u"The disk is on fire."},
        {"an exclamation mark ends it", [] { throw Exception(u"Stop!"); }, u"Stop!"},
        {"a question mark ends it", [] { throw Exception(u"Is the disk on fire?"); },
         u"Is the disk on fire?"},
        {"an ellipsis ends it", [] { throw Exception(u"Still burning\u2026"); },
         u"Still burning\u2026"},
        {"blanks round it go", [] { throw std::runtime_error(" The disk is on fire \n"); },
         u"The disk is on fire."},
        {"an ideographic space at the end goes",
         [] { throw Exception(u"ディスクが燃えています\u3000"); }, u"ディスクが燃えています。"},
        {"std::exception's text is UTF-8",
         [] { throw std::runtime_error("Die Farbe ist ungültig"); }, u"Die Farbe ist ungültig."},
        {"Japanese gets its own full stop", [] { throw Exception(u"ディスクが燃えています"); },
         u"ディスクが燃えています。"},
        {"kana at the end", [] { throw std::runtime_error("ディスクが燃えてる"); },
         u"ディスクが燃えてる。"},
        {"an ideograph beyond the basic plane", [] { throw Exception(u"磁盘𠀋"); }, u"磁盘𠀋。"},
        {"a full-width exclamation mark ends it", [] { throw Exception(u"燃えています！"); },
         u"燃えています！"},
        {"an ideographic full stop stays one", [] { throw Exception(u"磁盘着火了。"); },
         u"磁盘着火了。"},
        {"a half-width ideographic full stop stays one", [] { throw Exception(u"ﾃﾞｨｽｸ｡"); },
         u"ﾃﾞｨｽｸ｡"},
        {"Korean takes the Latin full stop", [] { throw Exception(u"디스크가 탑니다"); },
         u"디스크가 탑니다."},
        {"an Arabic question mark ends it", [] { throw Exception(u"هل القرص يحترق؟"); },
         u"هل القرص يحترق؟"},
        {"Arabic takes the Latin full stop", [] { throw Exception(u"القرص يحترق"); },
         u"القرص يحترق."},
        {"an int names its type", [] { throw 42; }, u"Exception of type int."},
        {"a struct names its type", [] { throw CustomFailure{}; },
         u"Exception of type CustomFailure."},
        {"an empty message names the type", [] { throw Exception(u""); },
         u"Exception of type Exception."},
        {"a message of blanks names the type", [] { throw std::runtime_error(" \t"); },
         u"Exception of type std::runtime_error."},
    };

    // One application and one reader serve all rows, so the reader's list grows by one box a row.
    // The reader is declared second and therefore goes first.
    ApplicationScope framework("tst_errorbox", u"org.ovalora.Test", Title);
    ErrorBoxReader reader;
    // How many boxes earlier rows have brought; the box of the current row is the one after them.
    std::size_t shown = 0;
    for (const Row &row : rows) {
        CAPTURE(row.name);
        Fail(row.raise);
        // Each row waits for its own box before the next one throws. The first two rows expect the
        // same text, and a message equal to one still waiting is not shown again, so throwing them
        // back to back would give one box for two rows.
        RunEventsUntil([&] { return reader.Boxes().size() > shown; });
        const std::vector<ShownBox> boxes = reader.Boxes();
        // Stops the case before back() is called on an empty list, and also catches a handler that
        // brings two boxes for one exception.
        REQUIRE(boxes.size() == shown + 1);
        CHECK(StringToUtf8(boxes.back().Caption) == StringToUtf8(Title));
        CHECK(StringToUtf8(boxes.back().Text) == StringToUtf8(row.text));
        ++shown;
    }
    // Taken over all the rows together, once the last box has been read.
    CHECK(reader.MostAtOnce() == 1);
}

TEST_CASE("boxes come after the event, one at a time, and a message waiting comes once")
{
    ApplicationScope framework("tst_errorbox", u"org.ovalora.Test", Title);
    ErrorBoxReader reader;
    // The second "First" is thrown while the first is still waiting, so three failures leave two
    // boxes to show.
    for (const char *message : {"First", "Second", "First"})
        Fail([message] { throw std::runtime_error(message); });
    // No events have run since the throws, so a box here would have come up inside the handler's
    // own event.
    CHECK(reader.Boxes().empty());
    // Reaching two does not prove that no third is on its way; the "Last" message below settles
    // that.
    RunEventsUntil([&] { return reader.Boxes().size() >= 2; });
    // Whatever else was coming has come.
    Fail([] { throw std::runtime_error("Last"); });
    // Had the repeated "First" been queued, it would take the third place ahead of "Last", and the
    // comparison below would fail.
    RunEventsUntil([&] { return reader.Boxes().size() >= 3; });
    // Compared as a whole list, so order, captions and the number of boxes all count.
    const std::vector<ShownBox> expected{
        {Title, u"First."}, {Title, u"Second."}, {Title, u"Last."}};
    CHECK(reader.Boxes() == expected);
    CHECK(reader.MostAtOnce() == 1);
}
