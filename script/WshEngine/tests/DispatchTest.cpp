/*
 * Runs a control and a JScript engine against each other in both directions: script expressions
 * read, write and call the control's members, and C++ calls reach script functions. The fixture
 * creates the engine first, gives the control its pointer and then publishes the control as
 * "quote". Expression tests wrap their text in a script function, run it and compare the text that
 * comes back. Values the engine hands out are raw pointers, which the tests return with FreeValue.
 */
#include "WshTestSupport.h"

#include "LogCapture.h"
#include "ScriptCalls.h"

#include <gtest/gtest.h>

namespace {

// A control as a form's script sees it: added by name, then the script runs.
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = NewJScript();
        ASSERT_TRUE(engine);
        quote.SetScript(engine.get());
        quote.caption = QStringLiteral("VNM");
        ASSERT_EQ(engine->AddObject(QStringLiteral("quote"), &quote, 0), 1);
    }
    // The text of a script expression, evaluated by a function of the script.
    QString Eval(const QString& expression)
    {
        // Each call loads a new text that defines probe afresh. The published objects stay between
        // loads, so one test can evaluate several expressions against the same control.
        EXPECT_EQ(engine->SetScriptText(QStringLiteral("function probe() { return String(") + expression +
                                        QStringLiteral("); }\n")),
                  1);
        EXPECT_EQ(engine->Run(0, QStringLiteral("Form")), 1);
        void* result = nullptr;
        EXPECT_EQ(Call(engine.get(), QStringLiteral("probe"), result, u""), 1);
        // The text is copied out before FreeValue gives the value back.
        const QString text = JsValue(result).toString();
        engine->FreeValue(result);
        return text;
    }

    // Declared before the engine and so destroyed after it: the engine is gone before the control
    // it refers to.
    CItemCtrl quote{QStringLiteral("quote")};
    EnginePtr engine;
};

TEST_F(DispatchTest, MembersReadAsTheirTextsAndMethodsRunTheirHandlers)
{
    struct Case {
        const char* expression;
        const char* text;
    };
    // Refusals show up as undefined, not as exceptions: Add with '2' where a number is wanted, the
    // hidden member Secret and the unknown name Nothing. Secret is also absent from "in" and
    // Object.keys. An index past the three items, such as 7, reads as empty text, and length
    // arrives as the string "3".
    const Case cases[] = {
        {"quote.Caption", "VNM"},
        {"quote.length", "3"},
        {"typeof quote.length", "string"},
        {"quote[2]", "two"},
        {"quote[7]", ""},
        {"quote.Item(1)", "one"},
        {"quote.Add(2, 3)", "5"},
        {"quote.Add(2, 3, 'sum')", "sum=5"},
        {"quote.Add('2', 3)", "undefined"},
        {"typeof quote.Secret", "undefined"},
        {"'Secret' in quote", "false"},
        {"'Caption' in quote", "true"},
        {"typeof quote.OnClick", "undefined"},
        {"typeof quote.Nothing", "undefined"},
        {"Object.keys(quote).indexOf('Caption') >= 0 && Object.keys(quote).indexOf('Secret') < 0", "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Eval(QString::fromLatin1(c.expression)).toStdString(), std::string(c.text));
    }
}

TEST_F(DispatchTest, WritesGoThroughSetPropertyAndTheItems)
{
    // One comma expression makes all four writes and yields its last operand, the caption read
    // back. Item with two arguments takes the setting branch of CItemCtrl::fnItem, so items 0 and
    // 1 change and item 2 stays "two".
    EXPECT_EQ(Eval(QStringLiteral("(quote.Caption = 12, quote[0] = 'first', quote.Item(1, 'second'), "
                                  "quote.Note = 'kept', quote.Caption)")),
              QStringLiteral("12"));
    EXPECT_EQ(quote.caption, QStringLiteral("12")) << "a number goes to the setter as text";
    EXPECT_EQ(quote.items, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("two")}));
    EXPECT_EQ(quote.GetTypeInfo(QStringLiteral("Note"))->getPropAsString(&quote), QStringLiteral("kept"));
    // An unknown name cannot be set: the script meets a TypeError.
    EXPECT_EQ(Eval(QStringLiteral("(function () { try { quote.Secret = 'x'; return 'set'; } "
                                  "catch (e) { return e.name; } })()")),
              QStringLiteral("TypeError"));
}

TEST_F(DispatchTest, AnObjectAddedAgainUnderItsNameReplacesTheFirst)
{
    CItemCtrl second(QStringLiteral("quote"));
    second.caption = QStringLiteral("FPT");
    ASSERT_EQ(engine->AddObject(QStringLiteral("quote"), &second, 0), 1);
    EXPECT_EQ(Eval(QStringLiteral("quote.Caption")), QStringLiteral("FPT"));
    engine->SetEnabled(0);
    // The refused call must also leave the earlier binding alone, which the read after enabling
    // confirms with "FPT".
    EXPECT_EQ(engine->AddObject(QStringLiteral("quote"), &quote, 0), 0) << "a disabled engine adds nothing";
    engine->SetEnabled(1);
    EXPECT_EQ(Eval(QStringLiteral("quote.Caption")), QStringLiteral("FPT"));
}

TEST_F(DispatchTest, ActiveXMembersSayThatActiveXIsMissing)
{
    LogCapture log;
    // The type changes after the control was published, so the member lookup has to consult it at
    // the time of the read. A typeof is enough to cause the log line.
    quote.SetControlType(CTL_TYPE_ACTIVEX);
    EXPECT_EQ(Eval(QStringLiteral("typeof quote.Navigate")), QStringLiteral("undefined"));
    EXPECT_TRUE(log.Texts(QStringLiteral("ImpIDispatch"))
                    .contains(QStringLiteral("quote.Navigate: ActiveX is not available in this version")))
        << log.Texts(QStringLiteral("ImpIDispatch")).join(QLatin1Char('|')).toStdString();
}

TEST_F(DispatchTest, CallsReachScriptFunctionsAndControlsReachTheirHandlers)
{
    ASSERT_EQ(engine->SetScriptText(QStringLiteral(
                  "var clicks = [];\n"
                  "function quote_OnClick(self, x, y) { clicks.push(self.Caption + '@' + x + ',' + y); return 'done'; }\n"
                  "function greet(self, who) { return self.Caption + ' ' + who; }\n")),
              1);
    ASSERT_EQ(engine->Run(0, QStringLiteral("Form")), 1);

    void* result = nullptr;
    const QString who = QStringLiteral("Hanoi");
    // The second argument names the published object passed to the function as self. The letter
    // "s" takes a pointer to a QString, since the values travel through a variadic call.
    ASSERT_EQ(engine->CallFunction(QStringLiteral("greet"), QStringLiteral("quote"), result, u"s", &who), 1);
    EXPECT_EQ(engine->ValueToString(result), QStringLiteral("VNM Hanoi"));

    // A function the script does not define: 1, the result untouched.
    EXPECT_EQ(engine->CallFunction(QStringLiteral("missing"), QStringLiteral("quote"), result, u""), 1);
    EXPECT_EQ(engine->ValueToString(result), QStringLiteral("VNM Hanoi"));
    engine->FreeValue(result);

    QString answer;
    // The control's name and the event's name form the script function's name, quote_OnClick. The
    // control itself comes first as self, then 3 and 4 as x and y.
    EXPECT_EQ(quote.EventCall(QStringLiteral("OnClick"), &answer, QStringLiteral("ii"), 3, 4), 1);
    EXPECT_EQ(answer, QStringLiteral("done"));
    void* member = nullptr;
    EXPECT_EQ(CallMember(engine.get(), QStringLiteral("Add"), QStringLiteral("quote"), member, u"ii", 2, 3), 1);
    EXPECT_EQ(engine->ValueToInt(member), 5);
    engine->FreeValue(member);
    // An unknown object or member answers 0, unlike a script function that is not defined, which
    // answers 1.
    EXPECT_EQ(CallMember(engine.get(), QStringLiteral("Add"), QStringLiteral("nobody"), member, u"ii", 2, 3), 0);
    EXPECT_EQ(CallMember(engine.get(), QStringLiteral("Nothing"), QStringLiteral("quote"), member, u""), 0);

    QJSValueList args{QJSValue(QStringLiteral("Saigon"))};
    void* packed = nullptr;
    // Here the arguments are a ready list instead of a format with values; self is still put in
    // front of them.
    ASSERT_EQ(engine->CallFunctionArgs(QStringLiteral("greet"), QStringLiteral("quote"), &args, &packed), 1);
    EXPECT_EQ(engine->ValueToString(packed), QStringLiteral("VNM Saigon"));
    engine->FreeValue(packed);

    void* module = engine->GetModule();
    EXPECT_TRUE(JsValue(module).property(QStringLiteral("greet")).isCallable());
    engine->FreeValue(module);
}

} // namespace
