// The application object: forms created, loaded and started in order, the
// main form, and the errors that handlers leave.

#include "application.h"
#include "fakebackend.h"
#include "forms.h"
#include "printing.h"
#include "published.h"

#include <doctest/doctest.h>
#include <stdexcept>

class TStartForm;
// CreateForm fills it in by reference, and FormCreate compares it with this to see whether that
// happened before OnCreate ran. Forms created into a local variable do not set it.
TStartForm *StartForm = nullptr;

class TStartForm : public TForm
{
public:
    using TForm::TForm;

    // Static because OnCreate runs inside CreateForm, before a test has a form to set it on. The
    // test that sets it must clear it again, or the forms of later tests would throw too.
    static inline bool throwInCreate = false;
    bool referenceSetAtCreate = false;
    String captionAtCreate;
    bool createCompleted = false;

    void FormCreate(TObject *)
    {
        referenceSetAtCreate = StartForm == this;
        captionAtCreate = Caption();
        if (throwInCreate)
            throw std::runtime_error("The disk is on fire");
        createCompleted = true;
    }

private:
    void Publish(TPublisher &P) override
    {
        TForm::Publish(P);
        // The design's line "OnCreate = FormCreate" finds the method by this string, so the two
        // must agree.
        P.Method(u"FormCreate", this, &TStartForm::FormCreate);
    }
};

namespace {

// Keeps the design of TStartForm registered for one test. It is declared before the
// ApplicationScope, so the design is there when CreateForm looks for it and goes only after the
// application has ended.
struct Designs
{
    Designs()
    {
        FakeDesignResources[u"TStartForm"] = "object StartForm: TStartForm\n"
                                             "  Caption = 'Designed'\n"
                                             "  Position = poMainFormCenter\n"
                                             "  OnCreate = FormCreate\n"
                                             "end\n";
        FakeErrorBoxes.clear();
    }
    ~Designs() { FakeDesignResources.clear(); }
};

} // namespace

TEST_CASE("CreateForm: the reference first, then the design, then OnCreate")
{
    Designs designs;
    ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
    TStartForm *first = nullptr;
    Application->CreateForm<TStartForm>(StartForm);
    first = StartForm;
    CHECK(first->referenceSetAtCreate);
    CHECK(first->captionAtCreate == u"Designed");
    CHECK(first->createCompleted);
    CHECK(first->Owner() == Application);
    CHECK(Application->MainForm() == first);

    // The second form is no main form; it centres over the first.
    TStartForm *second = nullptr;
    Application->CreateForm<TStartForm>(second);
    CHECK(Application->MainForm() == first);
    second->Show();
    CHECK(PeerOf(second).PlacedFor == poMainFormCenter);
    // Both forms have the same designed position, but only the second is given a form to centre
    // over; the main form cannot be centred over itself.
    CHECK(PeerOf(second).PlacedOver == &PeerOf(first));
    first->Show();
    CHECK(PeerOf(first).PlacedOver == nullptr);
    // The application owns the form and takes it along, so the global must not keep its address.
    StartForm = nullptr;
}

TEST_CASE("a main form destroyed by anyone is the main form no more")
{
    Designs designs;
    ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
    TStartForm *first = nullptr;
    TStartForm *second = nullptr;
    Application->CreateForm<TStartForm>(first);
    Application->CreateForm<TStartForm>(second);
    // Deleted directly, without a word to the application. The second form does not move up to be
    // the main form, and with nothing to centre over it is still placed, with a null main form.
    delete first;
    CHECK(Application->MainForm() == nullptr);
    second->Show();
    CHECK(PeerOf(second).Placed);
    CHECK(PeerOf(second).PlacedOver == nullptr);
}

TEST_CASE("Run shows the main form, then destroys the forms")
{
    Designs designs;
    ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
    TStartForm *form = nullptr;
    Application->CreateForm<TStartForm>(form);
    // Taken while the form's peer is alive, so one less after Run shows that the window went as
    // well as the component.
    const int peersBefore = FakePeer::Live;
    Application->Run();
    CHECK(Application->MainForm() == nullptr);
    CHECK(Application->ComponentCount() == 0);
    CHECK(FakePeer::Live == peersBefore - 1);
}

TEST_CASE("an exception in OnCreate goes to the application, and the form stays")
{
    Designs designs;
    ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
    TStartForm::throwInCreate = true;
    TStartForm *form = nullptr;
    Application->CreateForm<TStartForm>(form);
    TStartForm::throwInCreate = false;
    // The box waits for the event loop.
    CHECK(FakeErrorBoxes.empty());
    CHECK_FALSE(form->createCompleted);
    CHECK(Application->MainForm() == form);
    RunFakeEvents();
    // The caption is the title given to the scope, and the box adds the full stop that the thrown
    // message lacks.
    CHECK(FakeErrorBoxes == std::vector<FakeErrorBox>{{u"Test", u"The disk is on fire."}});
}

TEST_CASE("the application's handler goes with it")
{
    {
        // Made only to be destroyed: the handler it installed must go too, so that the int below
        // reaches the caller and is not handed to an application that has ended.
        ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
    }
    TComponent sender(nullptr);
    CHECK_THROWS_AS(Dispatch(&sender, [] { throw 42; }), int);
}

namespace {

// A handler's failure, as the event that runs the handler reports it.
void Fail(const char *message)
{
    // With an ApplicationScope alive its handler takes the exception and Fail returns normally;
    // without one the exception would come out of Fail.
    TComponent sender(nullptr);
    Dispatch(&sender, [message] { throw std::runtime_error(message); });
}

// Clears the global records before a test, as earlier ones may have left entries. The hook is
// dropped at the end because it refers to a local variable of the test.
struct ErrorBoxes
{
    ErrorBoxes()
    {
        FakeErrorBoxes.clear();
        FakeWhileBoxShows = nullptr;
        FakeMostBoxesAtOnce = 0;
    }
    ~ErrorBoxes() { FakeWhileBoxShows = nullptr; }

    static std::vector<String> Texts()
    {
        std::vector<String> texts;
        for (const FakeErrorBox &box : FakeErrorBoxes)
            texts.push_back(box.Text);
        return texts;
    }
};

} // namespace

TEST_CASE("error boxes come one at a time, each message once while it waits or shows")
{
    ErrorBoxes boxes;
    ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
    Fail("First");
    Fail("Second");
    // The first "First" is still waiting, so this one is dropped and the queue holds First,
    // Second.
    Fail("First");
    CHECK(FakeErrorBoxes.empty());
    // A failure while a box is up waits for it; the one showing is not
    // repeated, and a message shown before may show again.
    int round = 0;
    FakeWhileBoxShows = [&round] {
        // Round 1 is the box for First: its repeat is dropped, and Third queues behind Second,
        // which makes three boxes. Failing in later rounds as well would keep queueing boxes, and
        // the loop might not end.
        if (++round == 1) {
            Fail("First");
            Fail("Third");
        }
    };
    RunFakeEvents();
    CHECK(boxes.Texts() == std::vector<String>{u"First.", u"Second.", u"Third."});
    CHECK(FakeMostBoxesAtOnce == 1);
    Fail("First");
    RunFakeEvents();
    // Three boxes from before and one more. The hook is still set, but round has passed 1, so it
    // adds nothing.
    CHECK(boxes.Texts().size() == 4);
    CHECK(FakeErrorBoxes.back() == FakeErrorBox{u"Test", u"First."});
}

TEST_CASE("boxes still waiting when the application ends are not shown")
{
    ErrorBoxes boxes;
    {
        ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
        Fail("Late");
    }
    // The application is gone by now; a call that had stayed in the queue would show its box here.
    RunFakeEvents();
    CHECK(FakeErrorBoxes.empty());
}
