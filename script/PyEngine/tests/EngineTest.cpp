/*
 * Checks the life of an engine as a form sees it: loading a script, calling its functions,
 * failing, being disabled and being deleted. Most tests set up a ReportCollector first and then
 * look at both the return value and the reports, because a script error must produce a report
 * while a refused call must produce none. Engines share one interpreter, so some tests run two at
 * once to see what is kept apart and what can be passed across. The last test covers the script
 * templates.
 */
#include "EngineTestSupport.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

// Calls a script function with one text argument and gives its result as text ("<none>"
// for no result, "<failed>" when the call failed).
QString CallText(IScript* engine, const QString& function, const QString& argument)
{
    void* result = nullptr;
    if (!engine->CallFunction(function, QString(), result, u"s", &argument))
        return QStringLiteral("<failed>");
    if (!result)
        return QStringLiteral("<none>");
    // The text is taken before the value is freed, since the value may be gone afterwards.
    const QString text = engine->ValueToString(result);
    engine->FreeValue(result);
    return text;
}

} // namespace

TEST(EngineTest, EachEngineHasAModuleOfItsOwn)
{
    ReportCollector reports;
    EnginePtr first = RunScript(QStringLiteral("def who(x):\n    return __name__ + ':' + x\n"));
    EnginePtr second = RunScript(QStringLiteral("import sys\n"
                                                "def has(name):\n    return str(name in sys.modules)\n"));
    ASSERT_TRUE(first && second);

    // The function returns its module's name, a colon and the argument, such as "Module1a:a", so
    // the part before the first colon is the module name.
    const QString name = CallText(first.get(), QStringLiteral("who"), QStringLiteral("a")).section(':', 0, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Module[0-9a-f]+$")).match(name).hasMatch()) << name.toStdString();
    EXPECT_EQ(CallText(second.get(), QStringLiteral("has"), name), QStringLiteral("True"));

    void* firstModule = first->GetModule();
    void* secondModule = second->GetModule();
    ASSERT_TRUE(firstModule && secondModule);
    // The quotes are part of the search. Without them, Module1 would also be found inside
    // 'Module1f'.
    const QString quoted = QLatin1Char('\'') + name + QLatin1Char('\'');
    EXPECT_TRUE(first->ValueToString(firstModule).contains(quoted));
    EXPECT_FALSE(second->ValueToString(secondModule).contains(quoted));
    // GetModule hands out a value that the caller frees, like a call result.
    first->FreeValue(firstModule);
    second->FreeValue(secondModule);

    // A function of the first form is not visible to the second.
    EXPECT_EQ(CallText(second.get(), QStringLiteral("who"), QStringLiteral("a")), QStringLiteral("<failed>"));
    // Exactly one report also shows that the earlier calls went through without an error.
    ASSERT_EQ(reports.reports.size(), 1);
    EXPECT_TRUE(reports.reports[0].contains(QStringLiteral("has no attribute 'who'")));

    // Deleting the first engine takes its module out of sys.modules. The second engine looks it up
    // by name and now gets False, while it keeps working itself.
    first.reset();
    EXPECT_EQ(CallText(second.get(), QStringLiteral("has"), name), QStringLiteral("False"))
        << "the module goes with its engine";
    // Deleting a null engine is allowed and does nothing.
    DeleteEngine(nullptr);
}

TEST(EngineTest, ACompileErrorIsReportedAndLeavesAnEmptyModule)
{
    ReportCollector reports;
    LogCapture log;
    int ran = -1;
    // A screen script written for Python 2.
    EnginePtr engine = RunScript(QStringLiteral("def OnLoad(self):\n    print \"loaded\"\n"),
                                 QStringLiteral("Screen0101"), &ran);
    ASSERT_TRUE(engine);
    EXPECT_EQ(ran, 1) << "the form goes on with an empty module";
    ASSERT_EQ(reports.reports.size(), 1);
    const QString report = reports.reports[0];
    EXPECT_TRUE(report.startsWith(QStringLiteral("File: Screen0101\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("SyntaxError"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral(".py\", line 2"))) << report.toStdString();

    bool logged = false;
    // The captured record is compared with the first line of the report alone, not with its whole
    // text.
    for (const LogCapture::Record& r : log.RecordsAt(QStringLiteral("ERROR")))
        logged = logged || (r.source == QLatin1String("StdErrorObject") && r.text == QLatin1String("File: Screen0101"));
    EXPECT_TRUE(logged);

    void* result = nullptr;
    // Run succeeded, so the call is let through and fails at the lookup: OnLoad was never defined
    // in the empty module. This adds a second report.
    EXPECT_EQ(engine->CallFunction(QStringLiteral("OnLoad"), QString(), result, nullptr), 0);
    ASSERT_EQ(reports.reports.size(), 2);
    EXPECT_TRUE(reports.reports[1].contains(QStringLiteral("AttributeError"))) << reports.reports[1].toStdString();
}

TEST(EngineTest, ARaiseAtTopLevelLeavesTheEngineUnloaded)
{
    ReportCollector reports;
    int ran = -1;
    // The script compiles and defines f before it raises. Run still gives 0, and f cannot be
    // called, unlike after a compile error, where the engine counts as loaded.
    EnginePtr engine = RunScript(QStringLiteral("def f():\n    return 1\n"
                                                "raise ValueError('boom')\n"),
                                 QStringLiteral("Screen0102"), &ran);
    ASSERT_TRUE(engine);
    EXPECT_EQ(ran, 0);
    ASSERT_EQ(reports.reports.size(), 1);
    EXPECT_TRUE(reports.reports[0].contains(QStringLiteral("ValueError: boom")));

    void* result = nullptr;
    EXPECT_EQ(engine->CallFunction(QStringLiteral("f"), QString(), result, nullptr), 0);
    EXPECT_EQ(reports.reports.size(), 1) << "refused calls report nothing";
}

TEST(EngineTest, CallsNeedAnEnabledLoadedEngine)
{
    ReportCollector reports;
    EnginePtr engine(NewEngine());
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->IsEnabled(), 1);
    CSampleCtrl ctrl(QStringLiteral("btnOk"));
    void* result = nullptr;
    EXPECT_EQ(engine->CallFunction(QStringLiteral("f"), QString(), result, nullptr), 0) << "nothing loaded yet";
    EXPECT_EQ(CallMember(engine.get(), QStringLiteral("Add"), QStringLiteral("btnOk"), result, u"ii", 1, 2), 0);

    // The text is set while the engine is enabled and stays through the disabled phase, so the
    // later Run needs no second SetScriptText.
    engine->SetScriptText(QStringLiteral("def f():\n    return 7\n"));
    engine->SetEnabled(0);
    EXPECT_EQ(engine->IsEnabled(), 0);
    // A disabled engine refuses to add objects, to run and to call, with 0 each time.
    EXPECT_EQ(engine->AddObject(QStringLiteral("btnOk"), &ctrl, 0), 0);
    EXPECT_EQ(engine->Run(0, QString()), 0);
    EXPECT_EQ(engine->CallFunction(QStringLiteral("f"), QString(), result, nullptr), 0);

    engine->SetEnabled(1);
    EXPECT_EQ(engine->Run(0, QString()), 1);
    EXPECT_EQ(engine->CallFunction(QStringLiteral("f"), QString(), result, nullptr), 1);
    EXPECT_EQ(engine->ValueToInt(result), 7);
    engine->FreeValue(result);
    // Disabling also blocks an engine that is already loaded: the f that just gave 7 is refused.
    engine->SetEnabled(0);
    result = nullptr;
    EXPECT_EQ(engine->CallFunction(QStringLiteral("f"), QString(), result, nullptr), 0);
    // None of the refusals above counts as a script error.
    EXPECT_TRUE(reports.reports.isEmpty());
}

TEST(EngineTest, FunctionResultsAndTheSelfObject)
{
    ReportCollector reports;
    CSampleCtrl ctrl(QStringLiteral("btnOk"));
    EnginePtr engine(NewEngine());
    ASSERT_TRUE(engine);
    ASSERT_EQ(engine->AddObject(QStringLiteral("btnOk"), &ctrl, 0), 1);
    // One function for each case below: no result, a number, self with arguments, a rebound global
    // name and an exit request.
    engine->SetScriptText(QStringLiteral("def nothing(self):\n    pass\n"
                                         "def five():\n    return 5\n"
                                         "def describe(self, n, text):\n    return '%s %d %s' % (self, n, text)\n"
                                         "def rebind():\n    global btnOk\n    btnOk = 5\n"
                                         "def fail(self):\n    import sys\n    sys.exit(3)\n"));
    ASSERT_EQ(engine->Run(0, QStringLiteral("Screen0103")), 1);

    // Starts as a marker that is not null, so the check below proves that the call itself wrote
    // null for None.
    void* result = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(engine->CallFunction(QStringLiteral("nothing"), QStringLiteral("btnOk"), result, nullptr), 1);
    EXPECT_EQ(result, nullptr) << "None comes back as no value";

    EXPECT_EQ(engine->CallFunction(QStringLiteral("five"), QString(), result, nullptr), 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(engine->ValueToInt(result), 5);
    engine->FreeValue(result);

    const QString text = QStringLiteral("매수");
    // The engine puts the object named btnOk before the values, so describe gets three arguments
    // from two letters. Formatting the object with %s gives its name.
    EXPECT_EQ(engine->CallFunction(QStringLiteral("describe"), QStringLiteral("btnOk"), result, u"is", 3, &text), 1);
    EXPECT_EQ(engine->ValueToString(result), QStringLiteral("btnOk 3 매수"));
    engine->FreeValue(result);

    // The script rebinding the name does not pull the object from under the engine.
    EXPECT_EQ(engine->CallFunction(QStringLiteral("rebind"), QString(), result, nullptr), 1);
    // The global btnOk is now the number 5 in the script, yet the engine still passes the control
    // as self, so the text starts with btnOk and not with 5.
    EXPECT_EQ(engine->CallFunction(QStringLiteral("describe"), QStringLiteral("btnOk"), result, u"is", 4, &text), 1);
    EXPECT_EQ(engine->ValueToString(result), QStringLiteral("btnOk 4 매수"));
    engine->FreeValue(result);

    // A script that asks to end the interpreter gets an error report, not the end of the
    // terminal.
    EXPECT_EQ(engine->CallFunction(QStringLiteral("fail"), QStringLiteral("btnOk"), result, nullptr), 0);
    ASSERT_EQ(reports.reports.size(), 1);
    EXPECT_TRUE(reports.reports[0].contains(QStringLiteral("SystemExit"))) << reports.reports[0].toStdString();

    // An existing pack, the self object put first.
    void* pack = nullptr;
    // The pack comes from another engine's script. The interpreter is shared, so a value made
    // through one engine can be passed to the other.
    EnginePtr helper = RunScript(QStringLiteral("def pack():\n    return (9, 'x')\n"));
    ASSERT_EQ(helper->CallFunction(QStringLiteral("pack"), QString(), pack, nullptr), 1);
    void* answer = nullptr;
    // The pack (9, 'x') holds no self. The call puts the object in front, so describe receives
    // btnOk, 9 and 'x'.
    EXPECT_EQ(engine->CallFunctionArgs(QStringLiteral("describe"), QStringLiteral("btnOk"), pack, &answer), 1);
    EXPECT_EQ(engine->ValueToString(answer), QStringLiteral("btnOk 9 x"));
    engine->FreeValue(answer);
    // The call does not take over the pack, so the caller still frees it.
    engine->FreeValue(pack);
}

TEST(EngineTest, ExtensionModulesImport)
{
    ReportCollector reports;
    EnginePtr engine = RunScript(QStringLiteral("import math, json\n"
                                                "def root(text):\n    return json.dumps(math.sqrt(float(text)))\n"));
    ASSERT_TRUE(engine);
    // The text 16 becomes a float, its root is 4.0, and json writes it with the decimal part. Both
    // imported modules must work for this result.
    EXPECT_EQ(CallText(engine.get(), QStringLiteral("root"), QStringLiteral("16")), QStringLiteral("4.0"));
    EXPECT_TRUE(reports.reports.isEmpty()) << reports.reports.value(0).toStdString();
}

TEST(EngineTest, Templates)
{
    EnginePtr engine(NewEngine());
    ASSERT_TRUE(engine);
    // The list starts with a line of its own to show that the template is appended and does not
    // replace what is there.
    QStringList lines{QStringLiteral("# before")};
    engine->GetFunctionTemplate(lines, QStringLiteral("btnOk_OnClick"), QStringLiteral("(self)"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("# before"), QStringLiteral("def btnOk_OnClick(self):"),
                                  QStringLiteral("\t#TODO : Add your script code here")}));

    const QString header = engine->GetHeaderTemplate();
    // The first group catches the author, which must be the machine's host name, and the second
    // the date and time. The anchors make the whole header match, down to the import line and its
    // line break.
    const auto m = QRegularExpression(QStringLiteral("^# author \t: (.*) \n# brief \t: \n# date \t\t: "
                                                     "(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\n\nimport Kavra\n$"))
                       .match(header);
    ASSERT_TRUE(m.hasMatch()) << header.toStdString();
    EXPECT_EQ(m.captured(1), QSysInfo::machineHostName());
    // The header was stamped a moment earlier, so the times may differ; up to 60 seconds are
    // accepted.
    EXPECT_LE(qAbs(QDateTime::fromString(m.captured(2), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                       .secsTo(QDateTime::currentDateTime())),
              60);

    const QString pattern = engine->GetFunctionPattern(QStringLiteral("btnOk_OnClick"));
    // The pattern asks for an opening bracket after the name, with blanks allowed between. That is
    // what keeps btnOk_OnClick2 from matching, as a 2 follows the name there.
    EXPECT_EQ(pattern, QStringLiteral("def\\s+btnOk_OnClick\\s*[(]"));
    const QRegularExpression re(pattern);
    EXPECT_TRUE(re.match(QStringLiteral("x = 1\ndef  btnOk_OnClick (self):")).hasMatch());
    EXPECT_FALSE(re.match(QStringLiteral("def btnOk_OnClick2(self):")).hasMatch());

    // A header made by the engine runs as a script.
    EnginePtr fromHeader = RunScript(header + QStringLiteral("def f():\n    return Kavra.__name__\n"));
    void* result = nullptr;
    ASSERT_EQ(fromHeader->CallFunction(QStringLiteral("f"), QString(), result, nullptr), 1);
    // The script added to the header does not import Kavra itself, so this result depends on the
    // header's own import.
    EXPECT_EQ(fromHeader->ValueToString(result), QStringLiteral("Kavra"));
    fromHeader->FreeValue(result);
}
