/*
 * Checks how application objects, message boxes, traces and events behave when a Python script
 * uses them. The fixture puts three objects into an engine, runs a small script that can evaluate
 * or execute any text, and the tests send it snippets and compare the answers with the state of
 * the C++ objects. Snippets run in the script's own globals, so names made by one are there for
 * the next and their order within a test matters. Events go the other way: an object's EventCall
 * looks for a script function named after the object and the event.
 */
#include "EngineTestSupport.h"
#include "LogCapture.h"
#include "LogService/Log.h"

#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// ev answers with repr, so a string comes back in quotes ('5') and a number without (5), which
// lets the tests tell them apart. ex and err pass globals() to exec, so that assignments outlast
// the call; err turns an exception into "Type: message" instead of letting the call fail.
const char* const kModuleScript = R"(from Kavra import MsgBox as Msgbox, Trace
def ev(expr):
    return repr(eval(expr))
def ex(code):
    exec(code, globals())
def err(code):
    try:
        exec(code, globals())
    except Exception as e:
        return type(e).__name__ + ': ' + str(e)
    return 'no error'
def btnOk_OnClick(self, x, y):
    return '%s:%d,%d' % (self, x, y)
def ax_OnClick(self, x, y):
    raise RuntimeError('handler failed')
)";

class KavraModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ax is of the same class as btnOk; this type alone makes the script treat its method
        // calls differently.
        ax.SetControlType(CTL_TYPE_ACTIVEX);
        memory.SetName(QStringLiteral("memory"));
        engine.reset(NewEngine());
        ASSERT_TRUE(engine);
        // The casts give the braced list one element type, which the loop needs; &memory already
        // is a CTypeImpl*.
        for (CTypeImpl* object : {static_cast<CTypeImpl*>(&btnOk), static_cast<CTypeImpl*>(&ax), &memory}) {
            object->SetScript(engine.get());
            ASSERT_EQ(engine->AddObject(object->GetName(), object, 0), 1);
        }
        engine->SetScriptText(QString::fromLatin1(kModuleScript));
        ASSERT_EQ(engine->Run(0, QStringLiteral("Kavra")), 1);
    }
    // The engine was given plain pointers to the members above, so it ends while they still live.
    void TearDown() override { engine.reset(); }

    QString Call(const char* function, const QString& argument)
    {
        void* result = nullptr;
        if (!engine->CallFunction(QString::fromLatin1(function), QString(), result, u"s", &argument))
            return QStringLiteral("<failed>");
        const QString text = result ? engine->ValueToString(result) : QStringLiteral("<none>");
        // The text is taken first, because the value must not be used once it is freed.
        engine->FreeValue(result);
        return text;
    }
    QString Eval(const QString& expression) { return Call("ev", expression); }
    QString Exec(const QString& code) { return Call("ex", code); }
    QString Error(const QString& code) { return Call("err", code); }

    CSampleCtrl btnOk{QStringLiteral("btnOk")};
    CSampleCtrl ax{QStringLiteral("ax")};
    CTypeImpl memory;
    EnginePtr engine;
};

} // namespace

TEST_F(KavraModuleTest, PropertiesCrossAsText)
{
    EXPECT_EQ(Exec(QStringLiteral("btnOk.Caption = 5")), QStringLiteral("<none>"));
    EXPECT_EQ(btnOk.caption, QStringLiteral("5"));
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Caption")), QStringLiteral("'5'"));
    // The quotes in the expected text are the point: a number would have come back as a bare 3.
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Count")), QStringLiteral("'3'")) << "numbers reach the script as text";
    Exec(QStringLiteral("btnOk.caption = '매수 주문'"));
    EXPECT_EQ(btnOk.caption, QStringLiteral("매수 주문")) << "names match without regard to case";
    Exec(QStringLiteral("btnOk.Note = 1.5"));
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Note")), QStringLiteral("'1.5'"));
    EXPECT_EQ(Eval(QStringLiteral("str(btnOk)")), QStringLiteral("'btnOk'"));
    // Here ev applies repr to the object itself, which gives the bare name; above, str made a
    // Python string first and repr quoted it.
    EXPECT_EQ(Eval(QStringLiteral("btnOk")), QStringLiteral("btnOk"));
    EXPECT_EQ(Eval(QStringLiteral("type(btnOk).__name__")), QStringLiteral("'ImplPyOject'"));
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Name")), QStringLiteral("'btnOk'"));
}

TEST_F(KavraModuleTest, WrongUseRaisesTheDocumentedErrors)
{
    // Messages are compared whole, including the space that ends the "attribute not found" texts.
    // Secret and OnClick must give the same error as a name that does not exist, so a script
    // cannot tell them from one.
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"btnOk.Add = 1", "AttributeError: mehod cannot change"},
        {"btnOk.Nothing", "AttributeError: attribute not found : Nothing "},
        {"btnOk.Nothing = 1", "AttributeError: attribute not found : Nothing "},
        {"btnOk.Secret", "AttributeError: attribute not found : Secret "},
        {"btnOk.Secret = 'x'", "AttributeError: attribute not found : Secret "},
        {"btnOk.OnClick", "AttributeError: attribute not found : OnClick "},
        {"btnOk[0:2]", "TypeError: bad argument type for built-in operation"},
        {"btnOk['a']", "TypeError: bad argument type for built-in operation"},
        {"btnOk['a'] = 1", "TypeError: bad argument type for built-in operation"},
        {"btnOk[7]", "IndexError: index out of range"},
        {"ax.Add(1, 2)", "AttributeError: ActiveX controls' Method Call is not implemented yet"},
        {"type(btnOk)()", "TypeError: cannot create 'ImplPyOject' instances"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Error(QString::fromUtf8(c.code)), QString::fromUtf8(c.error)) << c.code;
    // Just the exception type is checked here, as the rest of the message is left open.
    EXPECT_TRUE(Error(QStringLiteral("Msgbox()")).startsWith(QStringLiteral("TypeError: ")));
    EXPECT_TRUE(Error(QStringLiteral("Msgbox('a', 'b', 'c')")).startsWith(QStringLiteral("TypeError: ")));
    EXPECT_TRUE(Error(QStringLiteral("Trace(1)")).startsWith(QStringLiteral("TypeError: ")));
}

TEST_F(KavraModuleTest, LengthAndItems)
{
    EXPECT_EQ(Eval(QStringLiteral("len(btnOk)")), QStringLiteral("3"));
    EXPECT_EQ(Eval(QStringLiteral("len(memory)")), QStringLiteral("0")) << "no Count";
    // Python takes an object of length 0 as false unless its type defines truth itself, so this
    // keeps `if memory:` true for an object without Count.
    EXPECT_EQ(Eval(QStringLiteral("bool(memory)")), QStringLiteral("True"));
    EXPECT_EQ(Eval(QStringLiteral("btnOk[1]")), QStringLiteral("'one'"));
    Exec(QStringLiteral("btnOk[0] = 42"));
    EXPECT_EQ(btnOk.items.value(0), QStringLiteral("42"));
    EXPECT_EQ(Eval(QStringLiteral("btnOk == btnOk and btnOk != memory")), QStringLiteral("True"));
}

TEST_F(KavraModuleTest, BoundMethodsRunTheirMember)
{
    Exec(QStringLiteral("f = btnOk.Add\na = f(1, 2)\nb = f(3, 4)"));
    EXPECT_EQ(btnOk.addCalls, 2) << "the same bound object runs the member each time";
    // Unlike properties, method results keep their type: 1 + 2 and 3 + 4 come back as the numbers
    // 3 and 7, without quotes.
    EXPECT_EQ(Eval(QStringLiteral("(a, b)")), QStringLiteral("(3, 7)"));
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Add(1, 2, '합')")), QStringLiteral("'합=3'"));
    EXPECT_EQ(Eval(QStringLiteral("f.__name__")), QStringLiteral("'Add'"));
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Reset()")), QStringLiteral("None"));
    // Arguments that do not fit the member's format: the member refuses, the log says so.
    LogCapture log;
    // The refused call gives None and raises nothing, so the script goes on and the log is the one
    // trace of the mistake.
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Add('x', 2)")), QStringLiteral("None"));
    ASSERT_FALSE(log.RecordsAt(QStringLiteral("ERROR")).isEmpty());
    EXPECT_EQ(log.RecordsAt(QStringLiteral("ERROR")).last().text, QStringLiteral("Argument Parsing Error"));
    // The bound object keeps its wrapper alive after the name is gone.
    Exec(QStringLiteral("g = btnOk.Add\ndel globals()['btnOk']"));
    EXPECT_EQ(Eval(QStringLiteral("g(20, 22)")), QStringLiteral("42"));
}

TEST_F(KavraModuleTest, AddingANameAgainReplacesTheObject)
{
    CSampleCtrl other(QStringLiteral("other"));
    other.caption = QStringLiteral("second");
    ASSERT_EQ(engine->AddObject(QStringLiteral("btnOk"), &other, 0), 1);
    EXPECT_EQ(Eval(QStringLiteral("btnOk.Caption")), QStringLiteral("'second'"));
    // The name in the script and the object's own name are separate: btnOk now leads to the new
    // object, which still calls itself other.
    EXPECT_EQ(Eval(QStringLiteral("str(btnOk)")), QStringLiteral("'other'"));
}

TEST_F(KavraModuleTest, MessageBoxes)
{
    struct Shown {
        QWidget* parent;
        QString text, caption;
        UINT type;
    };
    QList<Shown> shown;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    edit->setFocus();
    // Activation and focus take effect through the event loop; without this the focus check below
    // could fail.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // The hook stands in for the real box, which would wait for a user. It refers to locals of
    // this test, so it must be put back before they go; the checks up to that point are EXPECTs,
    // since a failing ASSERT would return with the hook still set.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget* parent, const QString& text,
                                                          const QString& caption, UINT type) {
        shown.append({parent, text, caption, type});
        other->setFocus(); // the box takes the focus
        return MessageBoxDefaultAnswer(type);
    });
    EXPECT_EQ(Eval(QStringLiteral("Msgbox('hello')")), QStringLiteral("1"));
    // The answer follows from the type: 0 and 1 give 1, and 4 gives 6.
    EXPECT_EQ(Eval(QStringLiteral("Msgbox('주문을 보낼까요?', '확인', 4)")), QStringLiteral("6"));
    EXPECT_EQ(Eval(QStringLiteral("Msgbox('empty title', '')")), QStringLiteral("1"));
    // Set after the third box, so that one still shows the built-in title for an empty caption and
    // the fourth shows the configured one.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("MsgBoxTitle"), QStringLiteral("Terminal"));
    EXPECT_EQ(Eval(QStringLiteral("Msgbox('configured', '', 1)")), QStringLiteral("1"));
    SetMessageBoxHook(previous);

    // Fatal, because the checks below index up to shown[3].
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].text, QStringLiteral("hello"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Kavra"));
    EXPECT_EQ(shown[0].type, 0u);
    EXPECT_EQ(shown[1].text, QStringLiteral("주문을 보낼까요?"));
    EXPECT_EQ(shown[1].caption, QStringLiteral("확인"));
    EXPECT_EQ(shown[1].type, 4u);
    EXPECT_EQ(shown[2].caption, QStringLiteral("Kavra"));
    EXPECT_EQ(shown[3].caption, QStringLiteral("Terminal"));
    EXPECT_EQ(shown[3].type, 1u);
    // The parent was recorded before the hook moved the focus to the other field, and the next
    // check shows that it was moved back.
    EXPECT_EQ(shown[0].parent, edit) << "the box belongs to the focused window";
    EXPECT_EQ(QApplication::focusWidget(), edit) << "which gets the focus back";
}

TEST_F(KavraModuleTest, TraceWritesATraceRecordAtTheCallingLine)
{
    // The mask names LOG_TRACE besides the low eight bits, so that trace records are captured too.
    LogCapture log(0xFF | CLog::LOG_TRACE);
    Exec(QStringLiteral("def traced():\n    x = 1\n    Trace('hello %s 한')\ntraced()"));
    const QList<LogCapture::Record> traces = log.RecordsAt(QStringLiteral("TRACE"));
    ASSERT_EQ(traces.size(), 1);
    EXPECT_EQ(traces[0].source, QStringLiteral("traced"));
    // Lines count within the executed text: def is 1, x = 1 is 2, Trace is 3. The source is the
    // name of the calling function.
    EXPECT_EQ(traces[0].line, 3);
    EXPECT_EQ(traces[0].text, QStringLiteral("hello %s 한")) << "the text is data, not a format";
}

TEST_F(KavraModuleTest, EventsOfCommonKitObjectsRunTheirHandlers)
{
    ReportCollector reports;
    QString answer;
    EXPECT_EQ(btnOk.EventCall(QStringLiteral("OnClick"), &answer, QStringLiteral("ii"), 3, 4), 1);
    // The handler gets the object as self, and %s turns it into its name; 3 and 4 arrive as
    // integers through the "ii" format.
    EXPECT_EQ(answer, QStringLiteral("btnOk:3,4"));
    EXPECT_EQ(memory.EventCall(QStringLiteral("OnClick"), &answer, QStringLiteral("ii"), 3, 4), 0);
    EXPECT_TRUE(reports.reports.isEmpty()) << "an event without a handler is no error";
    // A missing handler and a failing one both return 0; the report is what tells them apart.
    EXPECT_EQ(ax.EventCall(QStringLiteral("OnClick"), &answer, QStringLiteral("ii"), 3, 4), 0);
    ASSERT_EQ(reports.reports.size(), 1);
    EXPECT_TRUE(reports.reports[0].contains(QStringLiteral("RuntimeError: handler failed")));
}

TEST_F(KavraModuleTest, WrappedObjects)
{
    bool deleted = false;
    auto* owned = new CSampleCtrl(QStringLiteral("temp"), &deleted);
    owned->caption = QStringLiteral("made by a member");
    void* wrapper = nullptr;
    ASSERT_EQ(engine->WrapObject(owned, 1, wrapper), 1);
    // Nothing called SetScript on this object, so wrapping it must have set the engine.
    EXPECT_EQ(owned->GetScript(), engine.get());
    EXPECT_EQ(engine->ValueToObject(wrapper), owned);
    EXPECT_EQ(engine->ValueToString(wrapper), QStringLiteral("temp"));
    engine->FreeValue(wrapper);
    EXPECT_TRUE(deleted) << "an owning wrapper deletes its object";

    CSampleCtrl kept(QStringLiteral("kept"), &deleted);
    // The first object left the flag true; it has to be cleared before it can show anything about
    // the second.
    deleted = false;
    ASSERT_EQ(engine->WrapObject(&kept, 0, wrapper), 1);
    engine->FreeValue(wrapper);
    // Read while kept is still in scope, so its own end cannot have set the flag.
    EXPECT_FALSE(deleted);

    void* module = engine->GetModule();
    EXPECT_TRUE(engine->ValueToString(module).startsWith(QStringLiteral("<module 'Module")));
    engine->FreeValue(module);
}

TEST_F(KavraModuleTest, ObjectsKeptPastTheirFormGiveErrors)
{
    {
        // Declared before the form, so at the end of the block the form goes first and the control
        // after it, while the wrappers stored in builtins live on.
        CSampleCtrl gone(QStringLiteral("btnGone"));
        EnginePtr form(NewEngine());
        ASSERT_EQ(form->AddObject(QStringLiteral("btnGone"), &gone, 0), 1);
        form->SetScriptText(QStringLiteral("import builtins\ndef keep():\n    builtins.kept = btnGone\n"
                                           "    builtins.keptMethod = btnGone.Add\n"));
        ASSERT_EQ(form->Run(0, QString()), 1);
        void* result = nullptr;
        ASSERT_EQ(form->CallFunction(QStringLiteral("keep"), QString(), result, nullptr), 1);
    }
    // The fixture's engine finds kept because builtins is shared between the engines. The wrapper
    // is still a valid Python object but no longer leads to a control, so lookups fail as for an
    // unknown name and str gives an empty text.
    EXPECT_EQ(Error(QStringLiteral("kept.Caption")), QStringLiteral("AttributeError: attribute not found : Caption "));
    EXPECT_EQ(Error(QStringLiteral("keptMethod(1, 2)")), QStringLiteral("AttributeError: attribute not found : Add "));
    EXPECT_EQ(Eval(QStringLiteral("str(kept)")), QStringLiteral("''"));
    // Names in builtins would otherwise stay visible to scripts of later tests.
    Exec(QStringLiteral("import builtins\ndel builtins.kept, builtins.keptMethod"));
}
