#include "EngineTestSupport.h"

#include "CommonKit/MiniDumper.h"
#include "TestInstall.h"
#include "platform/Modules.h"

#include <gtest/gtest.h>

#include <cstdarg>

namespace {

// Loads the engine for the whole test program, inside an installation of its own (the
// configuration memory that MsgBox reads lives there).
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        install = std::make_unique<TestInstall>();
        QString error;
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
    if (runResult)
        *runResult = ran;
    return engine;
}

int CallMember(IScript* engine, const QString& member, const QString& object, void*& result, LPCWSTR format, ...)
{
    va_list values;
    va_start(values, format);
    const int ok = engine->CallMemberV(member, object, result, format, values);
    va_end(values);
    return ok;
}

// ---- reports

ReportCollector::ReportCollector()
{
    CMiniDumper::SetScriptErrorHandler([this](const QString& report) { reports << report; });
}

ReportCollector::~ReportCollector()
{
    CMiniDumper::SetScriptErrorHandler({});
}

// ---- sample control

CSampleCtrl::CSampleCtrl(const QString& name, bool* deleted) : m_deleted(deleted)
{
    SetName(name);
    DefineClass(QStringLiteral("{5A3B0001}"), QStringLiteral("Test.Sample.1"));
}

CSampleCtrl::~CSampleCtrl()
{
    if (m_deleted)
        *m_deleted = true;
}

void CSampleCtrl::InitTypeLibrary()
{
    CTypeImpl::InitTypeLibrary();
    AddProperty("Caption", "Appearance", "s", 1, &CSampleCtrl::getCaption, &CSampleCtrl::setCaption);
    AddProperty("Count", "Data", "i", 4, &CSampleCtrl::getCount, nullptr);
    AddProperty("Note", "Misc", "s", 1, nullptr, nullptr);
    AddProperty("Secret", "Misc", "s", 1, nullptr, nullptr)->SetHidden(true);
    AddMethod("Add", "(a, b|text)", "ii|s", &CSampleCtrl::fnAdd, "Adds two numbers");
    AddMethod("Reset", "()", "", nullptr);
    AddEvent("OnClick", "(self, x, y)", "Clicked");
}

int CSampleCtrl::setCaption(const QString& text)
{
    caption = text;
    return 1;
}

int CSampleCtrl::ArrGetItem(int index, QString& text)
{
    if (index < 0 || index >= items.size())
        return 0;
    text = items.at(index);
    return 1;
}

int CSampleCtrl::ArrSetItem(int index, const QString& text)
{
    if (index < 0 || index >= items.size())
        return 0;
    items[index] = text;
    return 1;
}

int CSampleCtrl::fnAdd(void* args, const QString& format, void*& result)
{
    ++addCalls;
    QVariantList v;
    if (!ParseArgs(args, format, v, "SampleCtrl"))
        return 0;
    const int sum = v.at(0).toInt() + v.at(1).toInt();
    if (v.size() > 2)
        return SetResultText(QStringLiteral("%1=%2").arg(v.at(2).toString()).arg(sum), result);
    return GetScript()->SetInt(sum, result);
}
