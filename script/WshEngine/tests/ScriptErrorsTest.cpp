#include "ScriptErrorCatcher.h"
#include "WshTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each script error reaches the main window as one 8765 record, checked byte for byte.
TEST(ScriptErrors, EachErrorIsOneRecordWithItsLine)
{
    ScriptErrorCatcher main;
    struct Case {
        const char* name;
        const char* script;
        int loaded;
        const char* call; // a function called after Run, or null
        int called;
        const char* text;
        int line;
    };
    // The Error number is the low 16 bits of the Scode: 800a03ea ends in 03ea, which is 1002.
    const Case cases[] = {
        {"syntax", "function ok() {}\nvar b = ;\n", 0, nullptr, 0,
         "Expected token `numeric literal'\nSrc: JScript compilation error\nLine:2 Error:1002 Scode:800a03ea", 2},
        {"run time", "var n = 1;\nvar a = new Array(-1);\n", 1, nullptr, 0,
         "-1 out of range\nSrc: JScript runtime error\nLine:2 Error:5031 Scode:800a13a7", 2},
        {"undefined function", "function run() {\n\n  return notDefined(1);\n}\n", 1, "run", 0,
         "notDefined is not defined\nSrc: JScript runtime error\nLine:3 Error:5009 Scode:800a1391", 3},
        {"undefined member", "function run(self) {\n  return self.Nope();\n}\n", 1, "run", 0,
         "Property 'Nope' of object [object ProxyObject] is not a function\nSrc: JScript runtime error\nLine:2 "
         "Error:438 Scode:800a01b6",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.records.clear();
        main.codes.clear();
        EnginePtr engine = NewJScript();
        CItemCtrl quote(QStringLiteral("quote"));
        quote.SetScript(engine.get());
        ASSERT_EQ(engine->AddObject(QStringLiteral("quote"), &quote, 0), 1);
        EXPECT_EQ(engine->SetScriptText(QString::fromLatin1(c.script)), c.loaded);
        // Run answers 1 even after a failed load or a throwing text. After a failed load the host
        // has no text to run, so the syntax error is not reported a second time.
        EXPECT_EQ(engine->Run(0, QStringLiteral("Form0906")), 1);
        if (c.call) {
            void* result = nullptr;
            EXPECT_EQ(engine->CallFunction(QString::fromLatin1(c.call), QStringLiteral("quote"), result, u""),
                      c.called);
            // A call that threw leaves the result as it was.
            EXPECT_EQ(result, nullptr);
        }
        ASSERT_EQ(main.records.size(), 1);
        EXPECT_EQ(main.codes[0], ULONG_PTR(8765));
        const QByteArray& record = main.records[0];
        EXPECT_EQ(RecordText(record, 120, 1028).toStdString(), std::string(c.text));
        // The field read at 4 is taken from the record itself, so the byte comparison does not
        // depend on its value.
        EXPECT_EQ(record, ExpectedScriptRecord(RecordText(record, 4, 50), QStringLiteral("WScript"), c.line, QString::fromLatin1(c.text)));
    }
}

} // namespace
