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
TStartForm *StartForm = nullptr;

class TStartForm : public TForm
{
public:
    using TForm::TForm;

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
        P.Method(u"FormCreate", this, &TStartForm::FormCreate);
    }
};

namespace {

struct Designs
{
    Designs()
    {
        FakeDesignResources[u"TStartForm"] = "object StartForm: TStartForm\n"
                                             "  Caption = 'Designed'\n"
                                             "  Position = poMainFormCenter\n"
                                             "  OnCreate = FormCreate\n"
                                             "end\n";
        FakeHandledExceptions.clear();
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
    CHECK(PeerOf(second).PlacedOver == &PeerOf(first));
    first->Show();
    CHECK(PeerOf(first).PlacedOver == nullptr);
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
    CHECK(FakeHandledExceptions == std::vector<String>{u"The disk is on fire"});
    CHECK_FALSE(form->createCompleted);
    CHECK(Application->MainForm() == form);
}

TEST_CASE("the application's handler goes with it")
{
    {
        ApplicationScope framework("test", u"org.ovalora.Test", u"Test");
    }
    TComponent sender(nullptr);
    CHECK_THROWS_AS(Dispatch(&sender, [] { throw 42; }), int);
}
