// An exception of any type that escapes a handler is shown in the error
// box, once the event that raised it is over; the rest of the handler is
// skipped and the loop goes on.

#include "application.h"
#include "classes.h"
#include "extctrls.h"
#include "forms.h"
#include "published.h"
#include "stdctrls.h"
#include "vcl/core/designloader.h"
#include "vcl/qt/peer.h"
#include "vcl/qt/translations.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

// Thrown as it is: a type the framework knows nothing of.
struct CustomFailure
{
    int code = 7;
};

namespace {

enum class Where
{
    FormCreate,
    OnClick,
    Paint
};
enum class Kind
{
    StdException,
    FrameworkException,
    Int,
    CustomStruct,
    JapaneseMessage
};

// What the next handler at `where` throws, and how often.
struct Plan
{
    Where where = Where::OnClick;
    Kind kind = Kind::StdException;
    int throwsLeft = 0;
} plan;

// Set around a synchronous trigger, so a box shown inside the handler
// (instead of after it) is caught.
bool insideTrigger = false;

void MaybeThrow(Where where)
{
    if (plan.where != where || plan.throwsLeft <= 0)
        return;
    --plan.throwsLeft;
    switch (plan.kind) {
    case Kind::StdException:
        throw std::runtime_error("The disk is on fire");
    case Kind::FrameworkException:
        throw Exception(u"Die Farbe ist ungültig");
    case Kind::Int:
        throw 42;
    case Kind::CustomStruct:
        throw CustomFailure{};
    case Kind::JapaneseMessage:
        throw std::runtime_error("ディスクが燃えています");
    }
}

class ThrowingPanel : public TPanel
{
public:
    using TPanel::TPanel;
    int paintsCompleted = 0;

protected:
    void Paint() override
    {
        TPanel::Paint();
        MaybeThrow(Where::Paint);
        ++paintsCompleted;
    }
};

} // namespace

class TThrowingForm : public TForm
{
public:
    using TForm::TForm;

    TButton *Button1 = nullptr;
    ThrowingPanel *Panel = nullptr;
    bool createCompleted = false;
    int clicksCompleted = 0;

    void FormCreate(TObject *)
    {
        Panel = new ThrowingPanel(this);
        Panel->SetParent(this);
        Panel->SetBounds(5, 35, 324, 222);
        MaybeThrow(Where::FormCreate);
        createCompleted = true;
    }

    void Button1Click(TObject *)
    {
        MaybeThrow(Where::OnClick);
        ++clicksCompleted;
    }

private:
    void Publish(TPublisher &P) override
    {
        TForm::Publish(P);
        P.Field(u"Button1", Button1);
        P.Method(u"FormCreate", this, &TThrowingForm::FormCreate);
        P.Method(u"Button1Click", this, &TThrowingForm::Button1Click);
    }
};

namespace {

// Watches for error boxes while the loop runs: records each one's text,
// checks that only one is up at a time and none inside the event that
// threw, and closes it.
class BoxWatcher : public QObject
{
public:
    QStringList texts;
    QStringList okTexts;
    int mostAtOnce = 0;
    bool shownInsideEvent = false;
    std::function<void()> afterEachBox;

    BoxWatcher(TThrowingForm *form) : form(form)
    {
        connect(&timer, &QTimer::timeout, this, &BoxWatcher::poll);
        timer.start(5);
    }

private:
    void poll()
    {
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                ++visible;
        }
        mostAtOnce = std::max(mostAtOnce, visible);
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (insideTrigger || (form->Panel && WidgetOf(form->Panel)->paintingActive()))
            shownInsideEvent = true;
        texts.append(box->text());
        okTexts.append(box->button(QMessageBox::Ok)->text());
        box->button(QMessageBox::Ok)->click();
        if (afterEachBox)
            afterEachBox();
    }

    TThrowingForm *form;
    QTimer timer;
};

void Click(TThrowingForm *form)
{
    insideTrigger = true;
    qobject_cast<QPushButton *>(WidgetOf(form->Button1))->click();
    insideTrigger = false;
}

} // namespace

class tst_Exceptions : public QObject
{
    Q_OBJECT

private slots:
    void escapingExceptionIsShownAndLoopGoesOn_data();
    void escapingExceptionIsShownAndLoopGoesOn();
    void boxesComeOneAtATime();
    void boxSpeaksTheUsersLanguage_data();
    void boxSpeaksTheUsersLanguage();
    void missingDesignIsNotFound();
};

void tst_Exceptions::escapingExceptionIsShownAndLoopGoesOn_data()
{
    QTest::addColumn<Where>("where");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");

    const struct
    {
        const char *name;
        Where where;
    } places[] = {
        {"FormCreate", Where::FormCreate}, {"OnClick", Where::OnClick}, {"Paint", Where::Paint}};
    const struct
    {
        const char *name;
        Kind kind;
        const char *message;
    } kinds[] = {
        {"std::runtime_error", Kind::StdException, "The disk is on fire."},
        {"Exception", Kind::FrameworkException, "Die Farbe ist ungültig."},
        {"int", Kind::Int, "Exception of type int."},
        {"custom struct", Kind::CustomStruct, "Exception of type CustomFailure."},
    };
    for (const auto &place : places) {
        for (const auto &kind : kinds) {
            QTest::addRow("%s in %s", kind.name, place.name)
                << place.where << kind.kind << QString::fromUtf8(kind.message);
        }
    }
}

void tst_Exceptions::escapingExceptionIsShownAndLoopGoesOn()
{
    QFETCH(Where, where);
    QFETCH(Kind, kind);
    QFETCH(QString, message);

    ApplicationScope framework("tst_exceptions", u"org.ovalora.Test", u"Ovalora");
    plan = Plan{where, kind, 1};

    TThrowingForm *form = nullptr;
    insideTrigger = true;
    Application->CreateForm<TThrowingForm>(form);
    insideTrigger = false;
    QVERIFY(form);
    QCOMPARE(Application->MainForm(), form);
    // The rest of FormCreate is skipped, and only that.
    QCOMPARE(form->createCompleted, where != Where::FormCreate);

    BoxWatcher watcher(form);
    bool loopWentOn = false;
    watcher.afterEachBox = [&] {
        // The loop goes on: the next click runs its handler to the end.
        QTimer::singleShot(0, WidgetOf(form), [&] {
            const int before = form->clicksCompleted;
            Click(form);
            loopWentOn = form->clicksCompleted == before + 1;
            form->Close();
        });
    };
    if (where == Where::OnClick)
        QTimer::singleShot(0, WidgetOf(form), [&] { Click(form); });
    // Should no box come, the test ends instead of hanging.
    QTimer::singleShot(5000, WidgetOf(form), [&] { form->Close(); });

    Application->Run();

    QCOMPARE(watcher.texts, QStringList{message});
    QVERIFY(!watcher.shownInsideEvent);
    QCOMPARE(watcher.mostAtOnce, 1);
    QCOMPARE(plan.throwsLeft, 0);
    QVERIFY(loopWentOn);
}

void tst_Exceptions::boxesComeOneAtATime()
{
    ApplicationScope framework("tst_exceptions", u"org.ovalora.Test", u"Ovalora");
    plan = Plan{};

    TThrowingForm *form = nullptr;
    Application->CreateForm<TThrowingForm>(form);
    QStringList thrown{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("First")};
    form->Button1->OnClick = [&](TObject *) {
        throw std::runtime_error(thrown.takeFirst().toStdString());
    };

    BoxWatcher watcher(form);
    watcher.afterEachBox = [&] {
        if (watcher.texts.size() == 2)
            QTimer::singleShot(0, WidgetOf(form), [&] { form->Close(); });
    };
    // Three failing clicks before any box can show: the repeat of a message
    // still waiting adds no box of its own.
    QTimer::singleShot(0, WidgetOf(form), [&] {
        Click(form);
        Click(form);
        Click(form);
    });
    QTimer::singleShot(5000, WidgetOf(form), [&] { form->Close(); });

    Application->Run();

    QCOMPARE(watcher.texts, (QStringList{QStringLiteral("First."), QStringLiteral("Second.")}));
    QCOMPARE(watcher.mostAtOnce, 1);
    QVERIFY(!watcher.shownInsideEvent);
}

void tst_Exceptions::boxSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("ok");
    QTest::newRow("Japanese") << "ja_JP" << Kind::Int << "int 型の例外が発生しました。"
                              << "OK";
    QTest::newRow("German") << "de_DE" << Kind::CustomStruct << "Ausnahme vom Typ CustomFailure."
                            << "OK";
    QTest::newRow("Simplified Chinese") << "zh_CN" << Kind::Int << "类型为 int 的异常。"
                                        << "确定";
    QTest::newRow("Arabic") << "ar_EG" << Kind::Int << "استثناء من النوع int."
                            << "موافق";
    QTest::newRow("Hebrew") << "he_IL" << Kind::Int << "חריגה מסוג int."
                            << "אישור";
    QTest::newRow("Korean") << "ko_KR" << Kind::Int << "int 유형의 예외입니다."
                            << "확인";
    // The type's name first, as Turkish puts it.
    QTest::newRow("Turkish") << "tr_TR" << Kind::CustomStruct << "CustomFailure türünde özel durum."
                             << "Tamam";
    // The program's own messages keep their language, and end in its full stop.
    QTest::newRow("English message, Japanese user")
        << "ja_JP" << Kind::StdException << "The disk is on fire."
        << "OK";
    QTest::newRow("Japanese message")
        << "ja_JP" << Kind::JapaneseMessage << "ディスクが燃えています。"
        << "OK";
}

void tst_Exceptions::boxSpeaksTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(QString, ok);

    ApplicationScope framework("tst_exceptions", u"org.ovalora.Test", u"Ovalora");
    InstallTranslations(QLocale(language));
    plan = Plan{Where::OnClick, kind, 1};
    TThrowingForm *form = nullptr;
    Application->CreateForm<TThrowingForm>(form);
    BoxWatcher watcher(form);
    watcher.afterEachBox = [&] { QTimer::singleShot(0, WidgetOf(form), [&] { form->Close(); }); };
    QTimer::singleShot(0, WidgetOf(form), [&] { Click(form); });
    QTimer::singleShot(5000, WidgetOf(form), [&] { form->Close(); });

    Application->Run();

    QCOMPARE(watcher.texts, QStringList{message});
    QCOMPARE(watcher.okTexts, QStringList{ok});
}

// A class without a stored design is told apart from a design that cannot
// be read.
void tst_Exceptions::missingDesignIsNotFound()
{
    TComponent root(nullptr);
    QVERIFY_THROWS_EXCEPTION(EResNotFound, ReadComponentRes(u"TNoSuchForm", &root));
}

QTEST_APPLESS_MAIN(tst_Exceptions)
#include "tst_exceptions.moc"
