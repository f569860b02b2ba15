// Script engines by language through the real Python engine: the libraries named by the
// configuration, the application script, the shared objects "Application" and "memory",
// their member tables, and the query-result text.
#include "ApplicationFixture.h"

#include "AppImpl.h"
#include "BuildPaths.h"
#include "QueryResultText.h"

#include "CommonKit/TypeImpl.h"
#include "LogCapture.h"
#include "MemberTable.h"
#include "Memory/MemoryImpl.h"
#include "platform/CodePage.h"
#include "platform/Modules.h"

#include <QFile>

namespace {

// The Python engine stays loaded for the whole program, so that the interpreter starts
// once however many application objects come and go.
class PythonEngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override { module = LoadLibrary(QStringLiteral("PyEngine.dll"), LOAD_WITH_GLOBAL_SYMBOLS); }
    void TearDown() override
    {
        if (module)
            FreeLibrary(module);
    }
    HMODULE module = nullptr;
};

PythonEngineEnvironment* const g_python =
    static_cast<PythonEngineEnvironment*>(::testing::AddGlobalTestEnvironment(new PythonEngineEnvironment));

const QByteArray kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <Script_Python><ScriptDLL>PyEngine.dll</ScriptDLL><ScriptLanguage>Python</ScriptLanguage></Script_Python>
  <Script_Py2><ScriptDLL>PyEngine.dll</ScriptDLL><ScriptLanguage>Python2</ScriptLanguage></Script_Py2>
  <Script_Missing><ScriptDLL>NoSuchEngine.dll</ScriptDLL><ScriptLanguage>Missing</ScriptLanguage></Script_Missing>
  <Script_NoEntry><ScriptDLL>LocalStore.dll</ScriptDLL><ScriptLanguage>NoEntry</ScriptLanguage></Script_NoEntry>
</config>)";

// The application script counts its runs and stores a text written in the ANSI page.
const QString kApplicationScript = QStringLiteral("n = int(memory.GetValue('Test::runs', '0')) + 1\n"
                                                  "memory.SetValue('Test::runs', str(n))\n"
                                                  "memory.SetValue('Test::text', '\uD55C\uAE00')\n");

class ScriptEngines : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        ASSERT_TRUE(g_python->module);
        writeConfig(kConfig);
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Python.script"), ToAnsi(kApplicationScript)));
        fake = installFakeLinkManager();
        app = static_cast<CAppImpl*>(CreateApplication(u"config.xml"));
    }
    void TearDown() override
    {
        DestroyApplication(app);
        ApplicationFixture::TearDown();
    }

    // Runs the text in the engine and calls its function f(); the result as text, or the
    // object behind it when `object` is given.
    QString CallF(IScript* engine, const QString& text, ITypeImpl** object = nullptr)
    {
        engine->SetScriptText(text);
        engine->Run(0, QString());
        void* result = nullptr;
        if (!engine->CallFunction(QStringLiteral("f"), QString(), result, u""))
            return QStringLiteral("(failed)");
        if (object)
            *object = engine->ValueToObject(result);
        const QString answer = object ? QString() : engine->ValueToString(result);
        engine->FreeValue(result);
        return answer;
    }

    CAppImpl* app = nullptr;
    QString fake;
};

TEST_F(ScriptEngines, OneLibraryAndOneApplicationScriptPerLanguage)
{
    EXPECT_EQ(app->GetGlobalObject(QStringLiteral("Application"), QStringLiteral("Python")), nullptr);
    EXPECT_EQ(app->GetGlobalObject(QStringLiteral("memory"), QStringLiteral("Python")), nullptr);

    IScript* first = app->CreateScriptEngine(QStringLiteral("Python"));
    IScript* second = app->CreateScriptEngine(QStringLiteral("Python"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(app->ScriptLanguages().size(), 1);
    EXPECT_EQ(CMemoryImpl::GetValue(QStringLiteral("Test::runs")), QStringLiteral("1"));
    // The script file is read in the ANSI code page.
    EXPECT_EQ(CMemoryImpl::GetValue(QStringLiteral("Test::text")), QStringLiteral("\uD55C\uAE00"));

    ITypeImpl* memory = app->GetGlobalObject(QStringLiteral("MEMORY"), QStringLiteral("Python"));
    ITypeImpl* application = app->GetGlobalObject(QStringLiteral("application"), QStringLiteral("Python"));
    ASSERT_TRUE(memory && application);
    EXPECT_EQ(memory->GetClassNameW(), QStringLiteral("Global.Memory.1"));
    EXPECT_EQ(application->GetClassNameW(), QStringLiteral("Global.Application.1"));
    EXPECT_EQ(app->GetGlobalObject(QStringLiteral("Other"), QStringLiteral("Python")), nullptr);
    EXPECT_EQ(app->GetGlobalObject(QStringLiteral("memory"), QStringLiteral("python")), nullptr);

    for (IScript* engine : {first, second}) {
        ITypeImpl* seen = nullptr;
        CallF(engine, QStringLiteral("def f():\n    return memory\n"), &seen);
        EXPECT_EQ(seen, memory);
        CallF(engine, QStringLiteral("def f():\n    return Application\n"), &seen);
        EXPECT_EQ(seen, application);
    }
    EXPECT_EQ(app->DestroyScriptEngine(first, QStringLiteral("Python")), 1);
    EXPECT_EQ(app->DestroyScriptEngine(second, QStringLiteral("Python")), 1);
}

TEST_F(ScriptEngines, MissingLibrariesAndEntryPointsAreCriticalAndGiveNoEngine)
{
    LogCapture log;
    EXPECT_EQ(app->CreateScriptEngine(QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(app->CreateScriptEngine(QStringLiteral("NoEntry")), nullptr);
    EXPECT_EQ(app->CreateScriptEngine(QStringLiteral("Unconfigured")), nullptr);
    EXPECT_EQ(app->DestroyScriptEngine(nullptr, QStringLiteral("Missing")), 0);
    EXPECT_EQ(app->RunScriptText(QStringLiteral("Missing"), QStringLiteral("x = 1")), 0);
    QStringList critical;
    for (const LogCapture::Record& record : log.RecordsAt(QStringLiteral("CRIT"))) {
        if (record.source == QLatin1String("Applmpl"))
            critical << record.text;
    }
    EXPECT_EQ(critical, (QStringList{QStringLiteral("Critical Error : Can't find script dll"),
                                     QStringLiteral("Critical Error : Can't find script entry/exit point"),
                                     QStringLiteral("Critical Error : Can't find script dll"),
                                     QStringLiteral("Critical Error : Can't find script dll"),
                                     QStringLiteral("Critical Error : Can't find script dll")}));
    EXPECT_TRUE(app->ScriptLanguages().isEmpty());
}

TEST_F(ScriptEngines, ALanguageNamedOtherwiseIsLoadedOnEveryRequest)
{
    LogCapture log;
    IScript* first = app->CreateScriptEngine(QStringLiteral("Py2"));
    IScript* second = app->CreateScriptEngine(QStringLiteral("Py2"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(app->ScriptLanguages().size(), 2);
    EXPECT_EQ(app->ScriptLanguages().at(0)->name, QStringLiteral("Python2"));
    // Its application script file does not exist: logged as a warning, the engines work.
    const QString missing =
        QStringLiteral("No application script file : ") + CMemoryImpl::GetDataDir() + QStringLiteral("/Python2.script");
    int warnings = 0;
    for (const LogCapture::Record& record : log.RecordsAt(QStringLiteral("WARN")))
        warnings += record.text == missing ? 1 : 0;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(CallF(first, QStringLiteral("def f():\n    return memory.GetValue('Nothing::x', 'dflt')\n")),
              QStringLiteral("dflt"));
    app->DestroyScriptEngine(first, QStringLiteral("Py2"));
    app->DestroyScriptEngine(second, QStringLiteral("Py2"));
}

TEST_F(ScriptEngines, ScriptTextRunsOnceInAnEngineOfItsOwn)
{
    EXPECT_EQ(app->RunScriptText(QStringLiteral("Python"), QStringLiteral("memory.SetValue('Test::ran', 'yes')")), 1);
    EXPECT_EQ(CMemoryImpl::GetValue(QStringLiteral("Test::ran")), QStringLiteral("yes"));
}

TEST_F(ScriptEngines, MemoryMembersForwardToTheConfigurationMemory)
{
    IScript* engine = app->CreateScriptEngine(QStringLiteral("Python"));
    ASSERT_TRUE(engine);
    LogCapture log;
    const QString results = CallF(engine, QStringLiteral(R"(def f():
    r = []
    memory.SetValue('T::a', 'one')
    r.append(memory.GetValue('T::a'))
    r.append(memory.GetValue('T::b', 'dflt'))
    r.append(memory.GetValue('T::b'))
    r.append(memory.GetConfig('C'))
    r.append(memory.GetConfig('C', 'S::k'))
    r.append(memory.GetConfig('C', 'S::k', '  x  '))
    r.append(memory.GetConfig('C', 'S::k', '   '))
    memory.SetConfig('C', 'S::k', 'v')
    memory.SetConfig('C', 'S::gone', 'w')
    memory.RmConfig('C', 'S::gone')
    r.append(memory.GetConfig('C', 'S::k', 'x'))
    r.append(memory.GetAllMemoryDataToArray('C', '', ''))
    memory.NewMemory('NS1', 'True')
    memory.NewMemory('NS2', '$ROOT')
    memory.NewMemory('NS3', 'Cfg3')
    r.append(memory.SetValue('only one argument'))
    return repr(r)
)"));
    EXPECT_EQ(results, QStringLiteral("['one', 'dflt', '', None, None, 'x', '', 'v', 'C\\tS\\tk\\tv\\n', None]"));
    EXPECT_EQ(CMemoryImpl::GetConfigMemory(QStringLiteral("True")), nullptr);
    EXPECT_EQ(CMemoryImpl::GetConfigMemory(QStringLiteral("$ROOT")), nullptr);
    ASSERT_TRUE(CMemoryImpl::GetConfigMemory(QStringLiteral("Cfg3")));
    EXPECT_TRUE(CMemoryImpl::GetConfigMemory(QStringLiteral("Cfg3"))->contains(QStringLiteral("NS3")));
    // Arguments that do not fit fail without a log line.
    for (const LogCapture::Record& record : log.Records())
        EXPECT_NE(record.text, QStringLiteral("Argument Parsing Error"));
    app->DestroyScriptEngine(engine, QStringLiteral("Python"));
}

TEST_F(ScriptEngines, ApplicationMethodsWithMissingArgumentsFailWithALogLine)
{
    IScript* engine = app->CreateScriptEngine(QStringLiteral("Python"));
    ASSERT_TRUE(engine);
    LogCapture log;
    EXPECT_EQ(CallF(engine, QStringLiteral("def f():\n    return repr(Application.AddForm())\n")),
              QStringLiteral("None"));
    EXPECT_TRUE(log.Texts(QStringLiteral("ApplicationType")).contains(QStringLiteral("Argument Parsing Error")));
    app->DestroyScriptEngine(engine, QStringLiteral("Python"));
}

TEST_F(ScriptEngines, ScriptTypesMatchTheGoldenTables)
{
    IScript* engine = app->CreateScriptEngine(QStringLiteral("Python"));
    ASSERT_TRUE(engine);
    CTypeImpl base;
    ITypeImpl* application = app->GetGlobalObject(QStringLiteral("Application"), QStringLiteral("Python"));
    ASSERT_TRUE(application);
    EXPECT_EQ(MemberTableRows(*application, base.GetTypeCount()),
              ReadMemberTable(SourceFile(QStringLiteral("golden/ApplicationMembers.tsv"))));
    EXPECT_EQ(application->GetTypeCount() - base.GetTypeCount(), 81u);
    EXPECT_EQ(application->GetName(), QStringLiteral("Application"));
    EXPECT_EQ(application->GetClassID(), QStringLiteral("4C673BA7-C51F-47f8-BAD1-8BED5C77F32B"));

    ITypeImpl* memory = app->GetGlobalObject(QStringLiteral("Memory"), QStringLiteral("Python"));
    ASSERT_TRUE(memory);
    EXPECT_EQ(MemberTableRows(*memory, base.GetTypeCount()),
              ReadMemberTable(SourceFile(QStringLiteral("golden/MemoryMembers.tsv"))));
    EXPECT_EQ(memory->GetName(), QStringLiteral("Memory"));
    EXPECT_EQ(memory->GetClassID(), QStringLiteral("5B781715-CB67-4e93-A19A-7B6AB6FEE006"));
    app->DestroyScriptEngine(engine, QStringLiteral("Python"));
}

// The cipher and connection methods as a login screen calls them.
TEST_F(ScriptEngines, CipherAndConnectionMethods)
{
    IScript* engine = app->CreateScriptEngine(QStringLiteral("Python"));
    ASSERT_TRUE(engine);
    ASSERT_NE(waitForWindow(CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"))),
              0u);
    const struct {
        const char* body;
        const char* answer;
    } cases[] = {
        // The text cipher: Base64 out, the same ANSI text back under the same key.
        {"Application.SetCipherKey('0123456789abcdef')\n    c = Application.Encrypt('\ud55c\uae00 text')\n"
         "    return str(c != '\ud55c\uae00 text' and c.isascii()) + ' ' + Application.Decrypt(c)",
         "True \uD55C\uAE00 text"},
        {"return Application.GetEncryptedPass(' password ', 'ab')", "abJnggxhB/yWI"},
        {"return repr(Application.GetEncryptedPass('   ', 'ab'))", "''"},
        {"return repr(Application.GetKeyToRSAEncrypt('  '))", "None"},
        {"return repr(Application.EncryptFile2(''))", "None"},
        // A zero port asks nothing of the LinkManager.
        {"return repr(Application.SetServerPort(0, 8002))", "False"},
        {"return repr(Application.SetServerPort(8001, 8002))", "True"},
        {"return repr((Application.PreConnectLogin(), Application.ReConnectLogin()))", "(True, True)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(CallF(engine, QStringLiteral("def f():\n    ") + QString::fromUtf8(c.body) + QLatin1Char('\n')),
                  QString::fromUtf8(c.answer));
    }
    EXPECT_EQ(received(fake).mid(1), (QStringList{"COPYDATA 122 411f0000421f0000", "COPYDATA 123 ", "COPYDATA 124 "}));

    // Without a LinkManager to reach the commands answer false.
    app->CloseLinkManager();
    ASSERT_TRUE(QFile::remove(fake));
    EXPECT_EQ(CallF(engine, QStringLiteral("def f():\n    return repr(Application.DisConnectLogin())\n")),
              QStringLiteral("False"));
    app->DestroyScriptEngine(engine, QStringLiteral("Python"));
}

TEST(QueryResult, ZeroAndRowsOrOneAndTheError)
{
    const struct {
        bool failed;
        const char* error;
        MASTER_RESULT rows;
        const char* text;
    } cases[] = {
        {false, "", {}, "0"},
        {false, "", {{"a", "b"}}, "0a\tb"},
        {false, "", {{"a", "b"}, {}, {"c", "NULL"}}, "0a\tb\nc\tNULL"},
        {false, "", {QStringList()}, "0"},
        {true, "no such table: X", {{"a"}}, "1no such table: X"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(application::QueryResultText(row.failed, QString::fromUtf8(row.error), row.rows),
                  QString::fromUtf8(row.text))
            << row.text;
}

} // namespace
