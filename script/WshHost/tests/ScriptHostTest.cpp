/*
 * Drives CScriptMFC through its whole life: Initialize picks an engine, LoadScript checks a text,
 * Run executes it, InvokeFunctionN calls into it, and Uninitialize drops the engine. That order
 * matters, because a loaded text declares nothing until Run, and calls by name look for what Run
 * declared. Results are read back as HRESULTs, as the state, and as values taken from GetScript.
 * Tests of script errors also keep a ScriptErrorCatcher alive during the calls and compare the
 * records it collects, clearing them before each case so that counts start from zero.
 */
#include "ScriptErrorCatcher.h"

#include "WshHost/ScriptMFC.h"

#include <gtest/gtest.h>

#include <QJSEngine>

namespace {

class ScriptHostTest : public ::testing::Test {
protected:
    // ASSERT rather than EXPECT: after a fatal failure in SetUp googletest skips the test body, so
    // no test runs on a host without an engine.
    void SetUp() override { ASSERT_EQ(host.Initialize(nullptr, QStringLiteral("JScript"), nullptr), S_OK); }
    // An undeclared name gives undefined, not an error. In JavaScript var and function
    // declarations become properties of the global object while let, const and class do not, so
    // texts read through this helper must use the former.
    QJSValue Global(const char* name) { return host.GetScript().property(QString::fromLatin1(name)); }

    // googletest builds a new fixture for each test, so state, named items and declarations never
    // carry over from one test to the next.
    CScriptMFC host;
};

TEST(ScriptHostStart, OnlyJScriptHasAnEngineAndNoDebuggerIsOffered)
{
    struct Case {
        const char* progId;
        HRESULT initialize;
    };
    const Case cases[] = {{"JScript", S_OK}, {"jscript", S_OK}, {"VBScript", CO_E_CLASSSTRING}, {"", CO_E_CLASSSTRING}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progId);
        CScriptMFC host;
        EXPECT_EQ(host.Initialize(nullptr, QString::fromLatin1(c.progId), nullptr), c.initialize);
        // Comparing two booleans covers both outcomes: the script object exists exactly when
        // Initialize succeeded.
        EXPECT_EQ(host.GetScript().isObject(), c.initialize == S_OK);
        EXPECT_EQ(host.GetApplication(nullptr), E_NOTIMPL);
        EXPECT_EQ(host.GetRootApplicationNode(nullptr), E_NOTIMPL);
        EXPECT_EQ(host.GetDocumentContextFromPosition(0, 0, 0, nullptr), E_NOTIMPL);
        // Without an engine Close answers 1 whatever the force.
        if (c.initialize != S_OK) {
            EXPECT_EQ(host.Close(0), 1);
        }
    }
}

TEST_F(ScriptHostTest, LoadKeepsTheTextWithoutRunningItAndRunConnects)
{
    // The function declaration matters as much as the variable: it is hoisted, so evaluating the
    // text in any way would already make "twice" visible.
    ASSERT_EQ(host.LoadScript(QStringLiteral("var ran = 1;\nfunction twice(x) { return 2 * x; }\n"),
                              QStringLiteral("Form0906"), QString()),
              S_OK);
    EXPECT_TRUE(Global("ran").isUndefined()) << "loading runs nothing";
    EXPECT_TRUE(Global("twice").isUndefined()) << "nor declares anything";
    EXPECT_EQ(host.GetState(), CScriptMFC::Started);
    EXPECT_EQ(host.Close(0), 0) << "started, not connected";
    // With -1 the same unconnected host answers 1. Close only answers here and tears nothing down,
    // since Run succeeds on this host right after.
    EXPECT_EQ(host.Close(-1), 1);

    // Run takes the window handle that GetWindow hands back, and moves the host from Started to
    // connected, which turns the answer of Close(0) from 0 to 1.
    ASSERT_EQ(host.Run(0x1234), S_OK);
    EXPECT_EQ(Global("ran").toInt(), 1);
    HWND window = 0;
    EXPECT_EQ(host.GetWindow(&window), S_OK);
    EXPECT_EQ(window, HWND(0x1234));
    EXPECT_EQ(host.Close(0), 1);

    struct Step {
        const char* name;
        HRESULT (*apply)(CScriptMFC&);
        CScriptMFC::State state;
        HRESULT close0;
    };
    // The steps share one host, so their order counts: Stop disconnects the running host, Pause(0)
    // connects it again, and Pause(1) disconnects it once more. Close(0) answers 1 only in the
    // Connected row.
    const Step steps[] = {
        {"Stop", [](CScriptMFC& h) { return h.Stop(); }, CScriptMFC::Disconnected, 0},
        {"Pause(0)", [](CScriptMFC& h) { return h.Pause(0); }, CScriptMFC::Connected, 1},
        {"Pause(1)", [](CScriptMFC& h) { return h.Pause(1); }, CScriptMFC::Disconnected, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.apply(host), S_OK);
        EXPECT_EQ(host.GetState(), step.state);
        EXPECT_EQ(host.Close(0), step.close0);
    }
    EXPECT_EQ(host.Uninitialize(), S_OK);
    EXPECT_EQ(host.GetState(), CScriptMFC::Uninitialized);
    EXPECT_FALSE(host.GetScript().isObject());
}

// Texts are checked one after another by one parser: a text declaring the names an earlier
// one declared is kept as often as it comes, a syntax error is refused with its line whatever
// came before, and no text's names reach a host's engine before it runs.
TEST(ScriptHostLoads, EveryTextIsCheckedAloneWhateverWasLoadedBefore)
{
    // Lives across all rounds, so the records must be cleared before each load for the count of 0
    // or 1 to hold.
    ScriptErrorCatcher main;
    struct Case {
        const char* script;
        HRESULT load;
    };
    // The third text repeats the first, and the second declares "shown" and "Quote" in another
    // way; in one shared global scope these would be redeclaration errors. The last text is valid
    // only inside a function body, so it must be refused as a top-level program.
    const Case cases[] = {
        {"let shown = 1;\nclass Quote {}\nconst rows = [];\nfunction paint() {}\n", S_OK},
        {"var shown = 2;\nfunction Quote() {}\n", S_OK},
        {"let shown = 1;\nclass Quote {}\nconst rows = [];\nfunction paint() {}\n", S_OK},
        {"var a = 1;\nvar b = ;\n", JSCRIPT_E_SYNTAX},
        {"return 1;\n", JSCRIPT_E_SYNTAX},
    };
    // More loads than one parser takes before it is made again.
    for (int round = 0; round < 30; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.script);
            CScriptMFC host;
            ASSERT_EQ(host.Initialize(nullptr, QStringLiteral("JScript"), nullptr), S_OK);
            main.records.clear();
            ASSERT_EQ(host.LoadScript(QString::fromLatin1(c.script), QStringLiteral("Form"), QString()), c.load);
            EXPECT_EQ(main.records.size(), c.load == S_OK ? 0 : 1);
            EXPECT_TRUE(host.GetScript().property(QStringLiteral("shown")).isUndefined());
            EXPECT_TRUE(host.GetScript().property(QStringLiteral("paint")).isUndefined());
            if (c.load == S_OK) {
                // The check after this looks for "function" anywhere in the joined typeof results,
                // because the second text declares Quote but no paint.
                ASSERT_EQ(host.Run(0), S_OK);
                // Run, its function declarations are the engine's globals.
                EXPECT_TRUE(host.GetEngine()->evaluate(QStringLiteral("typeof paint + typeof Quote")).toString()
                                .contains(QStringLiteral("function")));
            }
        }
    }
    // The syntax error's record names its line, as for a first load.
    CScriptMFC host;
    ASSERT_EQ(host.Initialize(nullptr, QStringLiteral("JScript"), nullptr), S_OK);
    main.records.clear();
    ASSERT_EQ(host.LoadScript(QStringLiteral("var a = 1;\nvar b = ;\n"), QStringLiteral("Form"), QString()),
              JSCRIPT_E_SYNTAX);
    ASSERT_EQ(main.records.size(), 1);
    // The space after the 2 keeps the search from matching a line such as 20.
    EXPECT_TRUE(RecordText(main.records[0], 120, 1028).contains(QStringLiteral("Line:2 ")));
}

TEST_F(ScriptHostTest, NamedItemsAreGlobalsAndTheGlobalFlagLiftsTheirMembers)
{
    QJSEngine* engine = host.GetEngine();
    QJSValue quote = engine->newObject();
    quote.setProperty(QStringLiteral("Price"), 995);
    EXPECT_EQ(host.AddObject(QString(), quote, 0), E_INVALIDARG);
    QJSValue item;
    EXPECT_EQ(host.GetItemInfo(QString(), &item), TYPE_E_ELEMENTNOTFOUND) << "the empty name registered nothing";

    // Flag 0 makes only the item's own name global; the -1 used for "memory" below also makes its
    // members reachable without a prefix.
    ASSERT_EQ(host.AddObject(QStringLiteral("quote"), quote, 0), S_OK);
    QJSValue memory = engine->newObject();
    memory.setProperty(QStringLiteral("Theme"), QStringLiteral("dark"));
    ASSERT_EQ(host.AddObject(QStringLiteral("memory"), memory, -1), S_OK);
    EXPECT_EQ(host.GetItemInfo(QStringLiteral("quote"), &item), S_OK);
    EXPECT_TRUE(item.strictlyEquals(quote));
    EXPECT_EQ(host.GetItemInfo(QStringLiteral("quote"), nullptr), E_POINTER);

    // "seen" is computed before Theme is assigned, hence 995 + ':' + 'dark' gives "995:dark".
    // typeof is used for Price because it yields "undefined" for an unknown name, where a plain
    // read would throw and fail Run.
    ASSERT_EQ(host.LoadScript(QStringLiteral("var seen = quote.Price + ':' + Theme;\n"
                                             "var hidden = typeof Price;\n"
                                             "Theme = 'light';\n"),
                              QStringLiteral("Form"), QString()),
              S_OK);
    ASSERT_EQ(host.Run(0), S_OK);
    EXPECT_EQ(Global("seen").toString(), QStringLiteral("995:dark"));
    EXPECT_EQ(Global("hidden").toString(), QStringLiteral("undefined")) << "members of an item without the flag";
    // The QJSValue refers to the same object the host was given, so the script's assignment shows
    // up here.
    EXPECT_EQ(memory.property(QStringLiteral("Theme")).toString(), QStringLiteral("light"))
        << "a global member writes through to its object";
}

TEST_F(ScriptHostTest, InvokeCallsByNameAndLeavesTheResultOfAMissingFunction)
{
    ASSERT_EQ(host.LoadScript(QStringLiteral("function join(a, b) { return a + '-' + b; }\n"
                                             "var notAFunction = 3;\n"),
                              QStringLiteral("Form"), QString()),
              S_OK);
    ASSERT_EQ(host.Run(0), S_OK);
    QJSValue result(QStringLiteral("untouched"));
    EXPECT_EQ(host.InvokeFunctionN(QStringLiteral("join"), {QJSValue(1), QJSValue(QStringLiteral("b"))}, &result),
              S_OK);
    EXPECT_EQ(result.toString(), QStringLiteral("1-b"));
    // One name was never declared and the other holds the number 3; both count as missing, which
    // is S_FALSE and not a script error, and the caller's result keeps its value.
    for (const char* missing : {"nothing", "notAFunction"}) {
        SCOPED_TRACE(missing);
        QJSValue kept(QStringLiteral("untouched"));
        EXPECT_EQ(host.InvokeFunctionN(QString::fromLatin1(missing), {}, &kept), S_FALSE);
        EXPECT_EQ(kept.toString(), QStringLiteral("untouched"));
    }
    EXPECT_TRUE(host.GetScript().property(QStringLiteral("join")).isCallable());
}

// Every script error reaches the main window as one 8765 record, "WScript", the line.
TEST_F(ScriptHostTest, ScriptErrorsReachTheMainWindowAsOneRecordEach)
{
    ScriptErrorCatcher main;
    struct Case {
        const char* name;
        const char* script;
        const char* call; // null: the error comes with loading or running
        // run is compared only when load is S_OK, and invoke only when call is set; in other rows
        // the S_OK there is never looked at.
        HRESULT load, run, invoke;
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"syntax", "var a = 1;\nvar b = ;\n", nullptr, JSCRIPT_E_SYNTAX, S_OK, S_OK,
         "Expected token `numeric literal'\nSrc: JScript compilation error\nLine:2 Error:1002 Scode:800a03ea", 2},
        {"run time", "var a = 1;\n\nmissing(a);\n", nullptr, S_OK, DISP_E_EXCEPTION, S_OK,
         "missing is not defined\nSrc: JScript runtime error\nLine:3 Error:5009 Scode:800a1391", 3},
        {"in a call", "function f(o) {\n  return o.x.y;\n}\n", "f", S_OK, S_OK, DISP_E_EXCEPTION,
         "Cannot read property 'x' of undefined\nSrc: JScript runtime error\nLine:2 Error:438 Scode:800a01b6", 2},
        {"thrown text", "function g() {\n  throw 'no quote';\n}\n", "g", S_OK, S_OK, DISP_E_EXCEPTION,
         "no quote\nSrc: JScript runtime error\nLine:0 Error:5022 Scode:800a139e", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.records.clear();
        main.codes.clear();
        CScriptMFC host;
        ASSERT_EQ(host.Initialize(nullptr, QStringLiteral("JScript"), nullptr), S_OK);
        EXPECT_EQ(host.LoadScript(QString::fromLatin1(c.script), QStringLiteral("Form"), QString()), c.load);
        if (c.load == S_OK) {
            EXPECT_EQ(host.Run(0), c.run);
        }
        if (c.call) {
            QJSValue result(QStringLiteral("untouched"));
            EXPECT_EQ(host.InvokeFunctionN(QString::fromLatin1(c.call), {}, &result), c.invoke);
            EXPECT_EQ(result.toString(), QStringLiteral("untouched"));
        }
        // Counts the records of load, run and call together, so an error reported twice fails too.
        // It is an ASSERT because the first record and code are indexed next.
        ASSERT_EQ(main.records.size(), 1);
        EXPECT_EQ(main.codes[0], ULONG_PTR(8765));
        const QByteArray& record = main.records[0];
        // Checked before any field is read: the text read at 120 with length 1028 ends exactly at
        // 1148.
        ASSERT_EQ(record.size(), 1148);
        EXPECT_EQ(RecordText(record, 120, 1028), QString::fromUtf8(c.text));
        // The field at 4 is copied from the record into the expected one, so its content is not
        // pinned here, while the name, line and text are.
        EXPECT_EQ(record, ExpectedScriptRecord(RecordText(record, 4, 50), QStringLiteral("WScript"), c.line, QString::fromUtf8(c.text)));
    }
}

} // namespace
