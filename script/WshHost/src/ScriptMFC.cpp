#include "WshHost/ScriptMFC.h"

#include "ScriptErrorText.h"

#include "LogService/Log.h"
#include "ScriptErrorRecord/ScriptErrorRecord.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QThread>

namespace {

const char* const kScriptHostLogSource = "ScriptMFC";

// Calls a function and tells a thrown value from a returned one: QJSValue::call cannot,
// as a script may throw any value, not only Error objects.
const char* const kInvokeTrampoline =
    "(function (f, args) {\n"
    "    try { return { ok: true, value: f.apply(undefined, args) }; }\n"
    "    catch (e) { return { ok: false, error: e }; }\n"
    "})";

// Publishes every member of an object as a global accessor, for the global-members flag.
const char* const kGlobalMembers =
    "(function (object, global) {\n"
    "    for (const key of Reflect.ownKeys(object)) {\n"
    "        if (typeof key !== 'string') continue;\n"
    "        Object.defineProperty(global, key, { configurable: true, enumerable: false,\n"
    "            get() { return object[key]; }, set(value) { object[key] = value; } });\n"
    "    }\n"
    "})";

// Texts checked by one syntax checker before a new one is made: what the checks declare
// stays in it (nothing of a text runs, and no declaration changes what a later text parses
// to), so it is renewed to keep it small.
constexpr int kChecksPerChecker = 64;

// The engine that parses loaded texts, kept for the application's thread (the screens'; the
// first thread that loads a text when there is no application): a new engine for every text
// was most of a load's time. Another thread gets none and checks in an engine of its own.
// It goes with the application, or at the end of the process.
// The post routine lives in this library: when the library is unloaded before the
// application ends, its checker goes then and takes the routine off the application's list.
void DropSyntaxChecker();

struct SyntaxChecker {
    std::unique_ptr<QJSEngine> engine;
    int checks = 0;
    QThread* owner = nullptr;
    bool dropsWithApplication = false;
    ~SyntaxChecker()
    {
        if (dropsWithApplication)
            qRemovePostRoutine(DropSyntaxChecker);
    }
};

SyntaxChecker& TheSyntaxChecker()
{
    static SyntaxChecker checker;
    return checker;
}

void DropSyntaxChecker()
{
    SyntaxChecker& checker = TheSyntaxChecker();
    checker.dropsWithApplication = false;
    checker.engine.reset();
}

QJSEngine* SharedSyntaxChecker()
{
    SyntaxChecker& checker = TheSyntaxChecker();
    if (!checker.owner)
        checker.owner = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : QThread::currentThread();
    if (QThread::currentThread() != checker.owner)
        return nullptr;
    if (!checker.engine || ++checker.checks > kChecksPerChecker) {
        checker.engine = std::make_unique<QJSEngine>();
        checker.checks = 1;
        if (!checker.dropsWithApplication && QCoreApplication::instance()) {
            qAddPostRoutine(DropSyntaxChecker);
            checker.dropsWithApplication = true;
        }
    }
    return checker.engine.get();
}

} // namespace

CScriptMFC::CScriptMFC() = default;

CScriptMFC::~CScriptMFC()
{
    m_namedItems.clear();
    Uninitialize();
}

QJSEngine* CScriptMFC::GetEngine() const
{
    return m_engine.get();
}

HRESULT CScriptMFC::Initialize(void*, const QString& progId, void*)
{
    if (progId.compare(QLatin1String("JScript"), Qt::CaseInsensitive) != 0) {
        CLog::SetInfo(__LINE__, kScriptHostLogSource, CLog::LOG_ERROR);
        CLog::Log("No script engine for the program id '%s'", progId);
        return CO_E_CLASSSTRING;
    }
    Uninitialize();
    m_engine = std::make_unique<QJSEngine>();
    m_engine->installExtensions(QJSEngine::ConsoleExtension);
    m_trampoline = m_engine->evaluate(QString::fromLatin1(kInvokeTrampoline));
    m_state = Initialized;
    return S_OK;
}

HRESULT CScriptMFC::LoadScript(const QString& code, const QString& name, const QString& fileName)
{
    if (!m_engine)
        return E_UNEXPECTED;
    m_documentName = name;
    m_fileName = fileName;
    // Parsed in an engine apart from the host's behind a statement that throws at once: a
    // syntax error shows with its line, and no statement of the text runs (declarations
    // made there stay in that engine).
    std::unique_ptr<QJSEngine> ownChecker;
    QJSEngine* checker = SharedSyntaxChecker();
    if (!checker) {
        ownChecker = std::make_unique<QJSEngine>();
        checker = ownChecker.get();
    }
    QStringList trace;
    const QJSValue parsed = checker->evaluate(QStringLiteral("throw null;") + code, name, 1, &trace);
    if (parsed.isError() && parsed.errorType() == QJSValue::SyntaxError) {
        OnScriptError(parsed, true, trace);
        return JSCRIPT_E_SYNTAX;
    }
    m_code = code;
    m_state = Started;
    return S_OK;
}

HRESULT CScriptMFC::AddObject(const QString& name, const QJSValue& object, short global)
{
    if (name.isEmpty())
        return E_INVALIDARG;
    if (!m_engine)
        return E_UNEXPECTED;
    m_namedItems.insert(name, object);
    m_engine->globalObject().setProperty(name, object);
    if (global) {
        const QJSValue publish = m_engine->evaluate(QString::fromLatin1(kGlobalMembers));
        const QJSValue done = publish.call({object, m_engine->globalObject()});
        if (done.isError())
            return E_FAIL;
    }
    return S_OK;
}

HRESULT CScriptMFC::Run(long window)
{
    if (!m_engine)
        return E_UNEXPECTED;
    m_siteWindow = HWND(window);
    const bool runText = m_state == Started;
    m_state = Connected;
    if (!runText)
        return S_OK;
    QStringList trace;
    const QJSValue done = m_engine->evaluate(m_code, m_documentName, 1, &trace);
    if (!trace.isEmpty()) {
        OnScriptError(done, false, trace);
        return DISP_E_EXCEPTION;
    }
    return S_OK;
}

HRESULT CScriptMFC::Stop()
{
    if (!m_engine)
        return E_UNEXPECTED;
    m_state = Disconnected;
    return S_OK;
}

HRESULT CScriptMFC::Pause(short pause)
{
    if (!m_engine)
        return E_UNEXPECTED;
    m_state = pause ? Disconnected : Connected;
    return S_OK;
}

HRESULT CScriptMFC::Close(short force)
{
    if (!m_engine)
        return 1;
    return m_state != Connected && force == 0 ? 0 : 1;
}

HRESULT CScriptMFC::InvokeFunctionN(const QString& name, const QJSValueList& args, QJSValue* result)
{
    if (!m_engine)
        return E_UNEXPECTED;
    const QJSValue function = m_engine->globalObject().property(name);
    if (!function.isCallable())
        return S_FALSE;
    QJSValue list = m_engine->newArray(uint(args.size()));
    for (qsizetype i = 0; i < args.size(); ++i)
        list.setProperty(quint32(i), args.at(i));
    const QJSValue outcome = m_trampoline.call({function, list});
    if (!outcome.property(QStringLiteral("ok")).toBool()) {
        OnScriptError(outcome.isError() ? outcome : outcome.property(QStringLiteral("error")), false);
        return DISP_E_EXCEPTION;
    }
    if (result)
        *result = outcome.property(QStringLiteral("value"));
    return S_OK;
}

QJSValue CScriptMFC::GetScript()
{
    return m_engine ? m_engine->globalObject() : QJSValue();
}

HRESULT CScriptMFC::Uninitialize()
{
    m_trampoline = QJSValue();
    m_engine.reset();
    m_code.clear();
    m_state = Uninitialized;
    return S_OK;
}

HRESULT CScriptMFC::GetItemInfo(const QString& name, QJSValue* object)
{
    if (!object)
        return E_POINTER;
    const auto found = m_namedItems.constFind(name);
    if (found == m_namedItems.constEnd())
        return TYPE_E_ELEMENTNOTFOUND;
    *object = found.value();
    return S_OK;
}

HRESULT CScriptMFC::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = m_siteWindow;
    return S_OK;
}

HRESULT CScriptMFC::GetApplication(void**)
{
    return E_NOTIMPL;
}

HRESULT CScriptMFC::GetRootApplicationNode(void**)
{
    return E_NOTIMPL;
}

HRESULT CScriptMFC::GetDocumentContextFromPosition(DWORD, ULONG, ULONG, void**)
{
    return E_NOTIMPL;
}

HRESULT CScriptMFC::OnScriptError(const QJSValue& error, bool compilation, const QStringList& stackTrace)
{
    const wshhost::ScriptError report = wshhost::ScriptErrorOf(error, compilation, stackTrace);
    const QString text = wshhost::FormatScriptError(report);
    const int line = report.line;
    CLog::SetInfo(__LINE__, kScriptHostLogSource, CLog::LOG_ERROR);
    CLog::Log("%s", text);
    if (!m_mainWindow || !IsWindow(m_mainWindow))
        m_mainWindow = scripterror::FindMainWindow();
    if (m_mainWindow) {
        scripterror::SendScriptErrorRecord(
            m_mainWindow,
            scripterror::BuildScriptErrorRecord(QDateTime::currentDateTime(), QStringLiteral("WScript"), text, line));
    }
    return S_OK;
}
