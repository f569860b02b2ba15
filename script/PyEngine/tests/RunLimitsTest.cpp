// An engine with run limits stops code that would hold the terminal: loops without end (also
// ones that catch every exception) and memory that grows without end, through Run and
// through calls; the engine works on afterwards, and an engine without limits runs as long
// as its code needs.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr qint64 kBytes = qint64(64) << 20;
// Long enough for the memory cases to reach their limit first, also in instrumented builds.
constexpr int kLong = 20000;

EnginePtr LimitedEngine(int milliseconds)
{
    EnginePtr engine(NewEngine());
    if (engine)
        engine->SetRunLimits(milliseconds, kBytes);
    return engine;
}

// Runs a one-line call of the text's function `f`; "<failed>" when the call failed.
QString CallF(IScript* engine)
{
    void* result = nullptr;
    if (!engine->CallFunction(QStringLiteral("f"), QString(), result, u""))
        return QStringLiteral("<failed>");
    const QString text = result ? engine->ValueToString(result) : QStringLiteral("<none>");
    engine->FreeValue(result);
    return text;
}

TEST(RunLimits, RunawayScriptsAreStoppedAsErrorsAndTheEngineGoesOn)
{
    struct Case {
        const char* what;
        int milliseconds;
        const char* script;
        const char* reported;
    };
    const Case cases[] = {
        {"a loop without end", 200, "while True:\n    pass\n", "TimeoutError: the script ran longer than 200 ms"},
        {"a loop that catches every exception", 200,
         "while True:\n    try:\n        while True:\n            pass\n    except BaseException:\n        pass\n",
         "TimeoutError"},
        {"a loop in a function", 200, "def spin(n):\n    while n >= 0:\n        n += 1\nspin(0)\n", "TimeoutError"},
        {"memory that grows without end", kLong, "kept = []\nwhile True:\n    kept.append(' ' * 1000000)\n",
         "MemoryError: the script needed more than 64 MiB"},
        {"one allocation past the limit", kLong, "huge = [0] * 100000000\n", "MemoryError: the script needed more than 64 MiB"},
        {"many small objects", kLong, "kept = []\nwhile True:\n    kept.append([1.5, 2.5])\n", "MemoryError"},
        {"a memory error caught in a loop", 500, "kept = []\nwhile True:\n    try:\n        kept.append(' ' * 1000000)\n"
                                            "    except MemoryError:\n        pass\n",
         "TimeoutError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCollector reports;
        EnginePtr engine = LimitedEngine(c.milliseconds);
        ASSERT_TRUE(engine);
        engine->SetScriptText(QString::fromLatin1(c.script));
        EXPECT_EQ(engine->Run(0, QStringLiteral("Runaway")), 0);
        ASSERT_EQ(reports.reports.size(), 1);
        EXPECT_TRUE(reports.reports[0].contains(QLatin1String(c.reported))) << reports.reports[0].toStdString();

        // The same engine runs the next text in full: no stop left pending, no trace left on.
        // (A short loop: it must end well inside the limit on a loaded, instrumented build.)
        engine->SetScriptText(QStringLiteral("import sys\n"
                                             "def f():\n"
                                             "    total = 0\n"
                                             "    for i in range(2000):\n"
                                             "        total += i\n"
                                             "    return '%d %s' % (total, sys.gettrace())\n"));
        EXPECT_EQ(engine->Run(0, QStringLiteral("After")), 1);
        EXPECT_EQ(CallF(engine.get()), QStringLiteral("1999000 None"));
        EXPECT_EQ(reports.reports.size(), 1);
    }
}

TEST(RunLimits, CallsAreLimitedAndEnginesWithoutLimitsAreNot)
{
    const QString slow = QStringLiteral("import time\n"
                                        "def f():\n"
                                        "    start = time.monotonic()\n"
                                        "    while time.monotonic() - start < 0.6:\n"
                                        "        pass\n"
                                        "    return 'done'\n");
    ReportCollector reports;
    EnginePtr limited = LimitedEngine(200);
    EnginePtr free(NewEngine());
    ASSERT_TRUE(limited && free);
    for (IScript* engine : {limited.get(), free.get()}) {
        engine->SetScriptText(slow);
        ASSERT_EQ(engine->Run(0, QStringLiteral("Slow")), 1);
    }
    EXPECT_EQ(CallF(limited.get()), QStringLiteral("<failed>"));
    ASSERT_EQ(reports.reports.size(), 1);
    EXPECT_TRUE(reports.reports[0].contains(QLatin1String("TimeoutError"))) << reports.reports[0].toStdString();
    EXPECT_EQ(CallF(free.get()), QStringLiteral("done"));

    // Memory handed out and given back within the limit is no growth (an engine whose time
    // limit the churn cannot reach, also in instrumented builds).
    EnginePtr churning = LimitedEngine(kLong);
    ASSERT_TRUE(churning);
    churning->SetScriptText(QStringLiteral("def f():\n"
                                           "    for i in range(20):\n"
                                           "        block = ' ' * 10000000\n"
                                           "    return len(block)\n"));
    ASSERT_EQ(churning->Run(0, QStringLiteral("Churn")), 1);
    EXPECT_EQ(CallF(churning.get()), QStringLiteral("10000000"));
    EXPECT_EQ(reports.reports.size(), 1);
}

} // namespace

namespace {

// A control whose method "Inner" runs what the test gives it: a screen's script calling into
// the terminal, which calls a limited engine.
class CallingCtrl : public CSampleCtrl {
public:
    using CSampleCtrl::CSampleCtrl;
    std::function<void()> inner;

    void InitTypeLibrary() override
    {
        CSampleCtrl::InitTypeLibrary();
        AddMethodFn(QStringLiteral("Inner"), QStringLiteral("()"), QString(),
                    [this](CTypeImpl*, void*, const QString&, void*& result) {
                        inner();
                        result = nullptr;
                        return 1;
                    },
                    QString());
    }
};

// The limits of an engine hold when its code runs inside an engine without limits (a
// screen's script whose call reaches a limited engine): the outer, unarmed guard switches
// nothing off. PyAnalysis's series count toward the memory limit.
TEST(RunLimits, LimitsHoldUnderAnUnarmedGuard)
{
    ReportCollector reports;
    EnginePtr limited = LimitedEngine(300);
    EnginePtr screen(NewEngine());
    ASSERT_TRUE(limited && screen);
    limited->SetScriptText(QStringLiteral("import time, PyAnalysis\n"
                                          "def spin():\n"
                                          "    start = time.monotonic()\n"
                                          "    while time.monotonic() - start < 3:\n"
                                          "        pass\n"
                                          "    return 'spun'\n"
                                          "def series():\n"
                                          "    return len(PyAnalysis.array(20000000))\n"));
    ASSERT_EQ(limited->Run(0, QStringLiteral("Limited")), 1);
    QStringList inner;
    CallingCtrl ctrl(QStringLiteral("ctrl"));
    ctrl.inner = [&] {
        for (const char* function : {"spin", "series"}) {
            void* result = nullptr;
            inner << (limited->CallFunction(QLatin1String(function), QString(), result, u"")
                          ? limited->ValueToString(result)
                          : QStringLiteral("<failed>"));
            limited->FreeValue(result);
        }
    };
    ASSERT_EQ(screen->AddObject(QStringLiteral("ctrl"), &ctrl, 0), 1);
    screen->SetScriptText(QStringLiteral("def f():\n    ctrl.Inner()\n    return 'back'\n"));
    ASSERT_EQ(screen->Run(0, QStringLiteral("Screen")), 1);

    EXPECT_EQ(CallF(screen.get()), QStringLiteral("back"));
    EXPECT_EQ(inner, QStringList({"<failed>", "<failed>"}));
    ASSERT_EQ(reports.reports.size(), 2);
    EXPECT_TRUE(reports.reports[0].contains(QLatin1String("TimeoutError: the script ran longer than 300 ms")))
        << reports.reports[0].toStdString();
    EXPECT_TRUE(reports.reports[1].contains(QLatin1String("MemoryError: the script needed more than 64 MiB")))
        << reports.reports[1].toStdString();
}

} // namespace
