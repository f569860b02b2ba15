// The form's script host: its type's members, the form events and the answers the form
// takes from them, calls of script members for controls, the global message, broadcasts
// and the script properties.
#include "FormTestSupport.h"

#include "BuildPaths.h"
#include "FakeApplication.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"
#include "MemberTable.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/FormMessages.h"

#include <QWidget>

namespace {

// The events the engine was asked to run, as "<object>.<event> <arguments>".
QStringList EventsOf(const FakeScript& engine)
{
    // Gives one text per recorded call, in call order, so a test can compare a whole run of events
    // with a single list.
    QStringList events;
    for (const auto& call : engine.calls) {
        QStringList args;
        for (const QVariant& arg : call.args)
            args.append(arg.toString());
        // The three-text form of arg() fills all its places in one pass, so a percent sign inside
        // an argument stays as it is. trimmed() drops the blank left behind when a call had no
        // arguments: "main.OnClose " becomes "main.OnClose". An empty argument and no argument
        // therefore give the same text, and white space at the end of the last argument is cut as
        // well.
        events.append(QStringLiteral("%1.%2 %3").arg(call.self, call.function, args.join(QLatin1Char('|'))).trimmed());
    }
    return events;
}

// Each test starts with a form built from kScriptedForm and bound to the recording engine, with
// both records empty: engine.calls for what the script was asked, Journal() for what the child
// controls heard.
class ScriptHost : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Run mode from the start, as a form file is read; every object is registered
        // under its name once the form is built.
        Form()->SetScript(&engine);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a form that did not load.
        ASSERT_TRUE(Load(kScriptedForm));
        Form()->SetScript(nullptr);
        Form()->SetScript(&engine);
        // Loading and binding may already have left entries in both records. They are dropped
        // here, after the last SetScript, so that exact list comparisons see just what the test
        // itself sets off.
        engine.calls.clear();
        Journal().clear();
    }

    FakeScriptBridge bridge;
};

TEST(FormScriptType, MembersMatchTheGoldenTable)
{
    // The golden file writes the image directory as $ImageDir. The directory is pinned before the
    // form is created, and the same text is put in place of the mark below, so the comparison does
    // not depend on the machine's own setting.
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Image"), QStringLiteral("/images"));
    CCtrlContainerBase base;
    IFormCtrl* made = CreateMainForm();
    // An empty name finds the form's own control part, the object that carries the type table.
    CCtrlBase* form = made->FindControl(QString());
    // The rows start after the container base's members, so the golden table lists what the form
    // adds. The inherited part is compared with the base itself at the end of the test.
    const QStringList rows = MemberTableRows(*form, base.GetTypeCount());
    QStringList golden = ReadMemberTable(SourceFile(QStringLiteral("golden/FormContainerMembers.tsv")));
    golden.replaceInStrings(QStringLiteral("$ImageDir"), QStringLiteral("/images"));
    // The fixed count stops the test when the golden file is missing or cut short; two empty lists
    // would otherwise compare equal. A member added to the form needs a new golden row and a
    // higher number here.
    ASSERT_EQ(golden.size(), 96);
    EXPECT_EQ(rows, golden);
    // The container base's members come first.
    EXPECT_EQ(MemberTableRows(*form).mid(0, int(base.GetTypeCount())), MemberTableRows(base));
    DestroyMainForm(made);
}

TEST_F(ScriptHost, LoadEventsCarryThePlainArgumentOrNoneForLinkInformation)
{
    // A tab alone leaves the argument plain text, which both events receive unchanged. The row
    // with line breaks is the one taken as link information, and there both events come without an
    // argument.
    const struct {
        const char* argument;
        const char* before;
        const char* load;
    } cases[] = {
        {"", "main.OnLoadBefore", "main.OnLoad"},
        {"0101", "main.OnLoadBefore 0101", "main.OnLoad 0101"},
        {"code\t005930", "main.OnLoadBefore code\t005930", "main.OnLoad code\t005930"},
        {"code\t005930\nname\tX\n", "main.OnLoadBefore", "main.OnLoad"},
    };
    for (const auto& row : cases) {
        engine.calls.clear();
        form->SetArgument(QString::fromUtf8(row.argument));
        // The flag picks the event: 1 raises OnLoadBefore and 0 raises OnLoad. Both calls read the
        // argument set just before, so it has to be set again for each row.
        form->CallOnLoad(1);
        form->CallOnLoad(0);
        QStringList events = EventsOf(engine);
        // Link information reaches the form's link event before the load event.
        events.removeIf([](const QString& line) { return line.startsWith(QLatin1String("main.OnApplyLinkInfo")); });
        EXPECT_EQ(events, (QStringList{row.before, row.load})) << row.argument;
    }
}

TEST_F(ScriptHost, LoadEventOfTheFormReachesEveryChildAndShowsTheWindow)
{
    QWidget* window = CCtrlBase::WidgetOf(form->GetFormHwnd());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isHidden());
    // The form counts as loading from the time it is built until its load event has run; the check
    // after InvokeOnLoadEvent sees the flag fall back to 0.
    ASSERT_EQ(form->IsLoading(), 1);

    Form()->InvokeOnLoadEvent();
    EXPECT_EQ(form->IsLoading(), 0);
    EXPECT_EQ(EventsOf(engine), QStringList{QStringLiteral("main.OnLoad")});
    // The blank at the end of the search text keeps "OnLoadAfter" entries out. The nested control
    // "inner" is listed too, so the event passes through the panel.
    EXPECT_EQ(JournalOf(QStringLiteral("OnLoad ")), (QStringList{QStringLiteral("OnLoad a"), QStringLiteral("OnLoad inner")}));
    EXPECT_FALSE(window->isHidden());

    engine.calls.clear();
    Journal().clear();
    Form()->InvokeOnLoadAfterEvent();
    EXPECT_EQ(EventsOf(engine), QStringList{QStringLiteral("main.OnLoadAfter")});
    // Every child of the form; below, the panel passes it to containers only.
    EXPECT_EQ(JournalOf(QStringLiteral("OnLoadAfter")),
              (QStringList{QStringLiteral("OnLoadAfter a"), QStringLiteral("OnLoadAfter panel1")}));

    // With "Show" off the window stays hidden.
    window->hide();
    // The first load event has shown the window, so it was hidden by hand. A second load event
    // that ignored the property would bring it back and fail the check.
    Form()->GetTypeInfo(QStringLiteral("Show"))->setProperty(Form(), QStringLiteral("0"));
    Form()->InvokeOnLoadEvent();
    EXPECT_TRUE(window->isHidden());
}

TEST_F(ScriptHost, OkAndCancelFollowTheExactAnswerTexts)
{
    // OK needs a handled call that answers exactly "1" or "True"; everything else in the table
    // gives 0. Cancel works the other way round: it gives 1 unless a handled call answers exactly
    // "0" or "False". Case matters, so "true" and "false" both fall back to the defaults, 0 for OK
    // and 1 for Cancel. In the last row the answer "1" is ignored because the call was not
    // handled.
    const struct {
        QVariant answer; // invalid: the handler returns nothing
        int handled;
        int ok;
        int cancel;
    } cases[] = {
        {QStringLiteral("1"), 1, 1, 1},       {QStringLiteral("True"), 1, 1, 1}, {QStringLiteral("true"), 1, 0, 1},
        {QStringLiteral("0"), 1, 0, 0},       {QStringLiteral("False"), 1, 0, 0}, {QStringLiteral("false"), 1, 0, 1},
        {QVariant(), 1, 0, 1},                {QStringLiteral("1"), 0, 0, 1},
    };
    for (const auto& row : cases) {
        engine.callResult = row.answer;
        // callAnswer says whether the engine handled the call, callResult what the handler gave
        // back. The form has to look at both, so the table varies them separately.
        engine.callAnswer = row.handled;
        EXPECT_EQ(form->CallOnOK(), row.ok) << row.answer.toString().toStdString() << row.handled;
        EXPECT_EQ(form->CallOnCancel(), row.cancel) << row.answer.toString().toStdString() << row.handled;
    }

    engine.callAnswer = 1;
    engine.callResult = QStringLiteral("done");
    engine.calls.clear();
    // Unlike OK and Cancel, a user event hands the script's text back as it is.
    EXPECT_EQ(form->CallOnUserEvent(7, QStringLiteral("x")), QStringLiteral("done"));
    EXPECT_EQ(EventsOf(engine), QStringList{QStringLiteral("main.OnUserEvent 7|x")});
    engine.callAnswer = 0;
    // The engine still holds "done" as its result, so the empty text shows that the form drops the
    // result of a call that was not handled.
    EXPECT_EQ(form->CallOnUserEvent(7, QStringLiteral("x")), QString());
}

TEST_F(ScriptHost, QueryEventsFireWhenTheCountPassesOneAndZero)
{
    // The count runs 1, 2, 1, 0. The step up to 1 starts the query and the step down to 0 ends it;
    // the overlapping second query in between raises nothing.
    form->QueryNotify(1);
    form->QueryNotify(1);
    form->QueryNotify(0);
    form->QueryNotify(0);
    EXPECT_EQ(EventsOf(engine), (QStringList{QStringLiteral("main.OnStartQuery"), QStringLiteral("main.OnEndQuery")}));

    // An end too many drives the count below zero: silence until it passes 1 or 0 again.
    engine.calls.clear();
    // The count goes from 0 to -1 and back up to 0. Reaching 0 from below is no end of a query, so
    // no event fires; the next start brings it to 1 and raises OnStartQuery.
    form->QueryNotify(0);
    form->QueryNotify(1);
    EXPECT_TRUE(engine.calls.isEmpty());
    form->QueryNotify(1);
    EXPECT_EQ(EventsOf(engine), QStringList{QStringLiteral("main.OnStartQuery")});
}

TEST_F(ScriptHost, ControlFunctionCallsAMemberOfANamedObject)
{
    engine.callResult = QStringLiteral("42");
    QString result;
    const QString text = QStringLiteral("t");
    // The format names the arguments that follow: "s" takes the address of a QString, "i" a plain
    // int. They reach the engine as the values "t" and 5, so format and arguments must be kept in
    // step.
    EXPECT_EQ(form->ControlFunction(QStringLiteral("main"), QStringLiteral("Member"), &result, "si", &text, 5), 1);
    EXPECT_EQ(result, QStringLiteral("42"));
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].function, QStringLiteral("Member"));
    EXPECT_EQ(engine.calls[0].self, QStringLiteral("main"));
    EXPECT_EQ(engine.calls[0].format, QStringLiteral("si"));
    EXPECT_EQ(engine.calls[0].args, (QVariantList{QStringLiteral("t"), 5}));

    // An unknown object still answers 1; an inactive engine answers 0 and calls nothing.
    EXPECT_EQ(form->ControlFunction(QStringLiteral("nobody"), QStringLiteral("Member"), nullptr, ""), 1);
    // Cleared so that the empty list below speaks for the inactive engine alone, whatever the call
    // for the unknown object recorded.
    engine.calls.clear();
    engine.enabled = 0;
    EXPECT_EQ(form->ControlFunction(QStringLiteral("main"), QStringLiteral("Member"), nullptr, ""), 0);
    EXPECT_TRUE(engine.calls.isEmpty());
}

TEST(FormScriptHost, WithoutEngineOrWindowTheFormAnswersItsDefaults)
{
    FakeScript engine;
    IFormCtrl* made = CreateMainForm();
    // These defaults equal the answers for a call the script does not handle: 0 for OK, 1 for
    // Cancel and an empty text for a user event.
    EXPECT_EQ(made->ControlFunction(QStringLiteral("a"), QStringLiteral("b"), nullptr, ""), 0);
    EXPECT_EQ(made->CallOnOK(), 0);
    EXPECT_EQ(made->CallOnCancel(), 1);
    EXPECT_EQ(made->CallOnUserEvent(1, QStringLiteral("t")), QString());
    // Before Create the control part has no owner form.
    made->FindControl(QString())->SetScript(&engine);
    EXPECT_EQ(made->ControlFunction(QStringLiteral("a"), QStringLiteral("b"), nullptr, ""), 0);
    EXPECT_TRUE(engine.calls.isEmpty());
    DestroyMainForm(made);
}

TEST_F(ScriptHost, GlobalMessageGoesToTheScriptThenToWindowedControlsOfTheTag)
{
    const HWND window = form->GetFormHwnd();
    const std::u16string tag = u"Test.Windowed.1";
    const std::u16string text = u"hello";
    // The message carries bare pointers to UTF-16 texts. SendMessage returns after the message has
    // been handled, so the local strings live long enough; a posted message would need texts that
    // outlive the test.
    auto send = [&] { return SendMessage(window, WM_FORM_GLOBAL_MESSAGE, WPARAM(tag.c_str()), LPARAM(text.c_str())); };

    // Handled by the script: the controls hear nothing.
    EXPECT_EQ(send(), 0);
    // The answer is 0 whether or not the script handles the message, so the two records have to
    // tell the cases apart.
    EXPECT_EQ(EventsOf(engine), QStringList{QStringLiteral("main.OnGlobalMessage Test.Windowed.1|hello")});
    EXPECT_TRUE(JournalOf(QStringLiteral("Global")).isEmpty());

    // Not handled: every control of the tag in the flattened list, nested ones included.
    engine.callAnswer = 0;
    EXPECT_EQ(send(), 0);
    EXPECT_EQ(JournalOf(QStringLiteral("Global")),
              (QStringList{QStringLiteral("Global a hello"), QStringLiteral("Global inner hello")}));

    // A control without a window is passed over.
    const std::u16string windowless = u"Test.Windowless.1";
    Journal().clear();
    // callAnswer is still 0, so the script does not stop the message here; the silence comes from
    // the controls of this tag.
    EXPECT_EQ(SendMessage(window, WM_FORM_GLOBAL_MESSAGE, WPARAM(windowless.c_str()), LPARAM(text.c_str())), 0);
    EXPECT_TRUE(JournalOf(QStringLiteral("Global")).isEmpty());

    // With an inactive engine only the script is asked.
    Journal().clear();
    engine.enabled = 0;
    // This is the same message, tag and text that reached "a" and "inner" above. The one
    // difference is the inactive engine.
    EXPECT_EQ(send(), 0);
    EXPECT_TRUE(JournalOf(QStringLiteral("Global")).isEmpty());
}

TEST_F(ScriptHost, BroadcastSkipsItsSenderAndReachesChildrenOnlyForAll)
{
    // The form itself is the sender and the last argument asks for all, yet neither script nor
    // children hear anything: the sender test comes before both.
    form->OnBroadMessage(Form(), QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("v"), 1);
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_TRUE(JournalOf(QStringLiteral("Broad")).isEmpty());

    // A bare control that does not belong to the form plays the foreign sender.
    CCtrlBase other;
    form->OnBroadMessage(&other, QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("v"), 0);
    EXPECT_EQ(EventsOf(engine), QStringList{QStringLiteral("main.OnBroadMessage m|d|v")});
    EXPECT_TRUE(JournalOf(QStringLiteral("Broad")).isEmpty());

    // The last argument widens the broadcast to the child controls, nested ones included; with 0
    // it stopped at the form's own script.
    form->OnBroadMessage(&other, QStringLiteral("m"), QStringLiteral("d"), QStringLiteral("v"), 1);
    EXPECT_EQ(JournalOf(QStringLiteral("Broad")), (QStringList{QStringLiteral("Broad a m"), QStringLiteral("Broad inner m")}));
}

TEST_F(ScriptHost, CloseFiresOnCloseBeforeTheKeptValues)
{
    form->SaveKeepValue();
    EXPECT_EQ(EventsOf(engine), QStringList{QStringLiteral("main.OnClose")});
}

TEST_F(ScriptHost, PropertiesStoreAndConvertTheirTexts)
{
    // Both helpers go through the type table with texts, so the checks cover the conversion and
    // not just the stored field. The name must exist, since the entry found is used at once.
    auto set = [this](const char* name, const QString& text) {
        return Form()->GetTypeInfo(QString::fromLatin1(name))->setProperty(Form(), text);
    };
    auto get = [this](const char* name) { return Form()->GetTypeInfo(QString::fromLatin1(name))->getPropAsString(Form()); };

    EXPECT_EQ(get("ResizeType"), QStringLiteral("0"));
    set("ResizeType", QStringLiteral("3"));
    EXPECT_EQ(form->GetResizeType(), RESIZE_HORIZONTAL);
    set("ResizeType", QStringLiteral("wide"));
    // A text that is no number replaces the earlier "3" with the unspecified type instead of
    // leaving the old value.
    EXPECT_EQ(form->GetResizeType(), RESIZE_NOT_SPECIFIED);

    set("UserMenu", QStringLiteral("Buy,,Sell=*,"));
    // Empty entries and the comma at the end survive, so the property keeps the raw text instead
    // of rebuilding it from parsed entries.
    EXPECT_EQ(get("UserMenu"), QStringLiteral("Buy,,Sell=*,"));

    EXPECT_EQ(get("ShowStatusBar"), QStringLiteral("1"));
    set("ShowStatusBar", QStringLiteral("0"));
    EXPECT_EQ(form->GetShowStatusBar(), 0);
    EXPECT_EQ(get("ScreenBlock"), QStringLiteral("1"));

    // Print properties keep their texts until printing reads them.
    set("PrintOrientation", QStringLiteral("2"));
    EXPECT_EQ(get("PrintOrientation"), QStringLiteral("2"));

    set("FirstFocusCtrl", QStringLiteral("a"));
    EXPECT_EQ(form->GetFirstFocusCtrl(), QStringLiteral("a"));
    set("Title", QStringLiteral("Stock price"));
    EXPECT_EQ(get("Title"), QStringLiteral("Stock price"));
}

// An application that hands out one recording engine per request.
class EngineApplication : public FakeApplication {
public:
    QStringList requests;
    QStringList returned;
    std::vector<std::unique_ptr<FakeScript>> engines;

    IScript* CreateScriptEngine(const QString& language) override
    {
        requests.append(language);
        // Engines stay in the list until the application goes, even after being given back, so
        // tests can still compare their addresses. The unique_ptr keeps each address steady while
        // the vector grows.
        engines.push_back(std::make_unique<FakeScript>());
        return engines.back().get();
    }
    int DestroyScriptEngine(IScript*, const QString& language) override
    {
        // Records the language and deletes nothing; the list of engines remains the owner.
        returned.append(language);
        return 1;
    }
};

TEST(FormScriptLanguage, ChangingTheLanguageRestartsTheScript)
{
    HostWindow host;
    EngineApplication app;
    IFormCtrl* made = CreateMainForm();
    auto* form = dynamic_cast<CStdFormContainer*>(made);
    made->SetApplication(&app);
    CTypeInfo* language = form->GetTypeInfo(QStringLiteral("ScriptLanguage"));

    // Read from the form element before the window exists: the engine of that language.
    language->setProperty(form, QStringLiteral("0"));
    EXPECT_EQ(app.requests, QStringList{QStringLiteral("Python")});
    ASSERT_TRUE(made->GetScript());

    // The same index on a form with an engine changes nothing.
    language->setProperty(form, QStringLiteral("0"));
    EXPECT_EQ(app.requests.size(), 1);

    language->setProperty(form, QStringLiteral("2"));
    // The old engine goes back under the language it was requested with, Python, although the
    // property already asks for index 2.
    EXPECT_EQ(app.returned, QStringList{QStringLiteral("Python")});
    EXPECT_EQ(made->GetScriptLanguage(), QStringLiteral("JScript"));
    EXPECT_EQ(language->getPropAsString(form), QStringLiteral("2"));

    // An index without a language keeps the name and still restarts.
    language->setProperty(form, QStringLiteral("5"));
    EXPECT_EQ(app.requests,
              (QStringList{QStringLiteral("Python"), QStringLiteral("JScript"), QStringLiteral("JScript")}));
    EXPECT_EQ(language->getPropAsString(form), QStringLiteral("5"));
    // The restart with index 5 really took a new engine, although the language name is the same as
    // before.
    EXPECT_EQ(made->GetScript(), app.engines.back().get());

    DestroyMainForm(made);
    // Three engines were handed out: one for Python and two for JScript. The third comes back when
    // the form is destroyed.
    EXPECT_EQ(app.returned.size(), 3);
}

TEST(FormScriptLanguage, ControlsForgetTheEngineTheFormGivesBack)
{
    // An application whose second language has no engine.
    class OneEngine : public EngineApplication {
    public:
        IScript* CreateScriptEngine(const QString& language) override
        {
            return language == QLatin1String("Python") ? EngineApplication::CreateScriptEngine(language) : nullptr;
        }
    } app;
    HostWindow host;
    IFormCtrl* made = CreateMainForm();
    auto* form = dynamic_cast<CStdFormContainer*>(made);
    made->SetApplication(&app);
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(kScriptedForm));
    ASSERT_EQ(made->OpenFromXML(host.hwnd(), parser.GetRoot(), 0), 1);
    // The nested control must hold the form's engine first; otherwise the null checks below would
    // pass without proving anything.
    ASSERT_EQ(form->GetControlByName(QStringLiteral("inner"))->GetScript(), app.engines.back().get());

    // Index 1 gets no engine from this application, so the form gives the Python engine back and
    // has nothing to replace it. A control that kept its old pointer would go on calling an engine
    // the application has taken back.
    form->GetTypeInfo(QStringLiteral("ScriptLanguage"))->setProperty(form, QStringLiteral("1"));
    EXPECT_EQ(made->GetScript(), nullptr);
    for (const char* name : {"a", "panel1", "inner", "label1"})
        EXPECT_EQ(form->GetControlByName(QString::fromLatin1(name))->GetScript(), nullptr) << name;
    DestroyMainForm(made);
}

} // namespace
