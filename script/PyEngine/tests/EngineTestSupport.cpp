/*
 * Gives the tests their engines by loading the engine library once for the whole program and
 * calling its two exported functions. A global test environment loads it before the tests run and
 * unloads it after them, so engines must be created and deleted between those points. RunScript
 * joins the usual steps of creating, setting the text and running, and ReportCollector gathers
 * script-error reports while it lives.
 */
#include "EngineTestSupport.h"

#include "CommonKit/MiniDumper.h"
#include "TestInstall.h"
#include "platform/Modules.h"

#include <gtest/gtest.h>


namespace {

// Loads the engine for the whole test program, inside an installation of its own (the
// configuration memory that MsgBox reads lives there).
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The installation must exist before the library is loaded, and it is removed after the
        // library is freed.
        install = std::make_unique<TestInstall>();
        QString error;
        // Global symbols let libraries loaded later, such as the interpreter's extension modules,
        // find the symbols they need.
        module = LoadLibrary(QStringLiteral("PyEngine.dll"), LOAD_WITH_GLOBAL_SYMBOLS, &error);
        ASSERT_NE(module, nullptr) << error.toStdString();
        create = reinterpret_cast<PFN_CreateScript>(GetProcAddress(module, "CreateScript"));
        destroy = reinterpret_cast<PFN_DestroyScript>(GetProcAddress(module, "DestroyScript"));
        ASSERT_NE(create, nullptr);
        ASSERT_NE(destroy, nullptr);
    }
    void TearDown() override
    {
        if (module)
            FreeLibrary(module);
        module = nullptr;
        create = nullptr;
        destroy = nullptr;
        install.reset();
    }

    std::unique_ptr<TestInstall> install;
    HMODULE module = nullptr;
    PFN_CreateScript create = nullptr;
    PFN_DestroyScript destroy = nullptr;
};

// The test framework owns and deletes the environment, so this pointer must not be deleted here.
EngineEnvironment* const g_environment =
    static_cast<EngineEnvironment*>(::testing::AddGlobalTestEnvironment(new EngineEnvironment));

} // namespace

IScript* NewEngine()
{
    return g_environment->create ? g_environment->create(u"Python") : nullptr;
}

void DeleteEngine(IScript* engine)
{
    if (g_environment->destroy)
        g_environment->destroy(engine);
}

EnginePtr RunScript(const QString& script, const QString& sourceName, int* runResult)
{
    EnginePtr engine(NewEngine());
    if (!engine)
        return engine;
    engine->SetScriptText(script);
    const int ran = engine->Run(0, sourceName);
    // A failed run still returns the engine, so the caller learns of the failure through
    // runResult.
    if (runResult)
        *runResult = ran;
    return engine;
}

// ---- reports

ReportCollector::ReportCollector()
{
    // The handler keeps a pointer to this object, so the destructor has to remove it.
    CMiniDumper::SetScriptErrorHandler([this](const QString& report) { reports << report; });
}

ReportCollector::~ReportCollector()
{
    CMiniDumper::SetScriptErrorHandler({});
}
