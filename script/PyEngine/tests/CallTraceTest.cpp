/*
 * Checks the call trace of an engine: while it is on, a call of a function from the form's script
 * leaves a TRACE record with the function's name, its arguments and its line. The script calls
 * into json and from one function into another, to show which calls are recorded.
 */
#include "EngineTestSupport.h"
#include "LogCapture.h"
#include "LogService/Log.h"

#include <gtest/gtest.h>

TEST(CallTraceTest, CallsOfFormFunctionsAreLoggedWithTheirArguments)
{
    EnginePtr engine = RunScript(QStringLiteral("import json\n"
                                                "def f(a, b):\n"
                                                "    return json.dumps([a, b])\n"
                                                "def g():\n"
                                                "    return f(2, 'b')\n"));
    ASSERT_TRUE(engine);
    // The trace bit is added to the low eight bits so that the capture takes in trace records too.
    LogCapture log(0xFF | CLog::LOG_TRACE);
    EXPECT_EQ(engine->IsTraceOn(), 0);
    engine->SetTrace(1);
    EXPECT_EQ(engine->IsTraceOn(), 1);

    void* result = nullptr;
    const QString text = QStringLiteral("a");
    ASSERT_EQ(engine->CallFunction(QStringLiteral("f"), QString(), result, u"is", 1, &text), 1);
    engine->FreeValue(result);
    ASSERT_EQ(engine->CallFunction(QStringLiteral("g"), QString(), result, nullptr), 1);
    engine->FreeValue(result);

    engine->SetTrace(0);
    EXPECT_EQ(engine->IsTraceOn(), 0);
    ASSERT_EQ(engine->CallFunction(QStringLiteral("f"), QString(), result, u"is", 3, &text), 1);
    engine->FreeValue(result);

    // Only code of form modules: json's own functions are not logged.
    const QList<LogCapture::Record> traces = log.RecordsAt(QStringLiteral("TRACE"));
    // One record for the direct call of f, one for g and one for the f that g calls. The call with
    // 3 came after the trace was switched off.
    ASSERT_EQ(traces.size(), 3);
    EXPECT_EQ(traces[0].source, QStringLiteral("f"));
    EXPECT_EQ(traces[0].text, QStringLiteral("(1,'a')"));
    // The def of f stands on the script's second line, after the import.
    EXPECT_EQ(traces[0].line, 2);
    EXPECT_EQ(traces[1].source, QStringLiteral("g"));
    EXPECT_EQ(traces[1].text, QStringLiteral("()"));
    EXPECT_EQ(traces[2].source, QStringLiteral("f"));
    EXPECT_EQ(traces[2].text, QStringLiteral("(2,'b')"));
}
