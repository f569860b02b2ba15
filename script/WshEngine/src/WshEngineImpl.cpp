/*
 * Runs scripts for runtime objects through a CScriptMFC host and its JavaScript engine. Objects
 * reach a script as Proxies: NewDispatch wraps the object in a bridge and the bridge in a Proxy,
 * and ObjectOf goes the way back. AddObject files such a Proxy under a name, where later calls
 * look up their self argument. Function calls build a pack, go through the host's InvokeFunctionN
 * and hand back the answer. When the host failed to start, the methods that need it answer 0 or
 * null, or do nothing.
 */
#include "WshEngineImpl.h"

#include "ImpIDispatch.h"
#include "WshScriptBridge.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/TypeInfo.h"
#include "LogService/Log.h"
#include "WshHost/ScriptMFC.h"

#include <QDateTime>
#include <QJSEngine>

namespace {

const char* const kEngineLogSource = "WshEngine";

// The engines between the end of their constructor and the start of their destructor; FromScript
// decides by this set.
QSet<IScript*>& LiveEngines()
{
    static QSet<IScript*> engines;
    return engines;
}

// The Proxy a script sees for a runtime object, and the way back from a Proxy to its
// bridge through a symbol no script can name.
const char* const kProxyFactory = R"((function () {
    const token = Symbol('bridge');
    const unknown = "Object doesn't support this property or method";
    function make(bridge) {
        const traps = {
            get(target, key) {
                if (key === token) return bridge;
                if (typeof key !== 'string') return Reflect.get(target, key);
                switch (bridge.kindOf(key)) {
                case 1: return function (...args) { return bridge.call(key, args); };
                case 4: return function (...args) { return bridge.item(args); };
                case 2: case 3: case 5: return bridge.read(key);
                default: return Reflect.get(target, key); // toString, valueOf and the like
                }
            },
            set(target, key, value) {
                if (typeof key !== 'string' || !bridge.write(key, value)) throw new TypeError(unknown);
                return true;
            },
            has(target, key) { return typeof key === 'string' && bridge.kindOf(key) !== 0; },
            ownKeys(target) { return Array.from(bridge.names()); },
            getOwnPropertyDescriptor(target, key) {
                if (typeof key !== 'string' || bridge.kindOf(key) === 0) return undefined;
                // Mirrored on the target: the engine checks a reported property there.
                const described = { value: traps.get(target, key), writable: true, enumerable: true,
                                    configurable: true };
                Object.defineProperty(target, key, described);
                return described;
            },
            deleteProperty(target, key) { return false; },
            defineProperty(target, key) { return false; }
        };
        return new Proxy({}, traps);
    }
    function bridgeOf(value) {
        return value !== null && typeof value === 'object' ? value[token] : undefined;
    }
    return { make: make, bridgeOf: bridgeOf };
})())";

} // namespace

CWshEngineImpl* CWshEngineImpl::FromScript(IScript* script)
{
    // The pointer is only compared until it is found in the set, so a foreign or already destroyed
    // engine is never dereferenced. The cast is right because nothing but this class's constructor
    // inserts.
    return script && LiveEngines().contains(script) ? static_cast<CWshEngineImpl*>(script) : nullptr;
}

CWshEngineImpl::CWshEngineImpl(const QString& language) : m_language(language)
{
    wshengine::InstallScriptBridge();
    m_host = std::make_unique<CScriptMFC>();
    if (FAILED(m_host->Initialize(nullptr, language, nullptr))) {
        CLog::SetInfo(__LINE__, kEngineLogSource, CLog::LOG_ERROR);
        CLog::Log("No script engine for '%s': the scripts of this language do not run", language);
        // The engine object lives on without a host; the null m_host is what the other methods
        // test.
        m_host.reset();
    } else {
        m_proxyFactory = m_host->GetEngine()->evaluate(QString::fromLatin1(kProxyFactory));
    }
    // Registered even without a host, so the script bridge still picks this engine, and its calls
    // answer 0 instead of going to an earlier bridge.
    LiveEngines().insert(this);
}

CWshEngineImpl::~CWshEngineImpl()
{
    // Comes first, so that anything the teardown below sets off can no longer find this engine
    // through FromScript.
    LiveEngines().remove(this);
    if (m_host && m_loaded) {
        m_host->Stop();
        m_host->Close(-1);
    }
    // Script values belong to the JavaScript engine, so the stored ones are dropped while it still
    // exists; the host that holds it goes last.
    m_objects.clear();
    m_proxyFactory = QJSValue();
    // The bridges still alive go before the JavaScript engine, each deleting an object it
    // owns; one the collector already queued is deleted here and never again.
    const QSet<CImpIDispatch*> dispatches = m_dispatches;
    m_dispatches.clear();
    for (CImpIDispatch* dispatch : dispatches) {
        dispatch->ForgetEngine();
        delete dispatch;
    }
    m_host.reset();
}

QJSEngine* CWshEngineImpl::JsEngine() const
{
    return m_host ? m_host->GetEngine() : nullptr;
}

// Needs a host, as JsEngine() is used unchecked; the callers in this class test m_host first. Two
// calls for one object give two distinct Proxies, but ObjectOf leads from both to the same object.
QJSValue CWshEngineImpl::NewDispatch(ITypeImpl* object, bool owns)
{
    auto* dispatch = new CImpIDispatch(this, object, owns);
    m_dispatches.insert(dispatch);
    const QJSValue bridge = JsEngine()->newQObject(dispatch);
    return m_proxyFactory.property(QStringLiteral("make")).call({bridge});
}

ITypeImpl* CWshEngineImpl::ObjectOf(const QJSValue& value)
{
    if (!m_host || !value.isObject())
        return nullptr;
    // For an object that is no Proxy of this engine the symbol lookup yields undefined, the cast
    // then yields null, and so does this method.
    const QJSValue bridge = m_proxyFactory.property(QStringLiteral("bridgeOf")).call({value});
    auto* dispatch = qobject_cast<CImpIDispatch*>(bridge.toQObject());
    return dispatch ? dispatch->GetObject() : nullptr;
}

void CWshEngineImpl::StoreResult(void*& result, const QJSValue& value)
{
    // A held value is overwritten even by undefined, while an empty reference stays null for
    // undefined. A newly allocated value belongs to the caller, who releases it with FreeValue.
    if (result)
        *static_cast<QJSValue*>(result) = value;
    else if (!value.isUndefined())
        result = new QJSValue(value);
}

// ---- objects and text

int CWshEngineImpl::AddObject(const QString& name, ITypeImpl* object, int flag)
{
    if (!m_host || !m_enabled)
        return 0;
    // The old entry goes before the host is asked: if it refuses the object, the name is unknown
    // afterwards and passes null as self.
    m_objects.remove(name);
    const QJSValue dispatch = NewDispatch(object, false);
    if (FAILED(m_host->AddObject(name, dispatch, flag ? -1 : 0)))
        return 0;
    m_objects.insert(name, dispatch);
    return 1;
}

int CWshEngineImpl::SetScriptText(const QString& source)
{
    if (!m_host || !m_enabled)
        return 0;
    if (FAILED(m_host->LoadScript(source, m_sourceName, QString())))
        return 0;
    // Never reset, so a later text that fails to load leaves it at 1. CallEvent and the
    // destructor's Stop and Close depend on it.
    m_loaded = 1;
    return 1;
}

int CWshEngineImpl::Run(HWND owner, const QString& sourceName)
{
    // The name is kept even when the engine is disabled; SetScriptText hands it to the host with
    // texts loaded later. A null name keeps the previous one, an empty one replaces it.
    if (!sourceName.isNull())
        m_sourceName = sourceName;
    if (!m_host || !m_enabled)
        return 0;
    m_host->Run(long(owner));
    return 1;
}

int CWshEngineImpl::WrapObject(ITypeImpl* object, int owns, void*& result)
{
    if (!m_host || !m_enabled)
        return 0;
    const QJSValue dispatch = NewDispatch(object, owns != 0);
    if (object)
        object->SetScript(this);
    StoreResult(result, dispatch);
    return 1;
}

// ---- calls

int CWshEngineImpl::InvokeFunction(const QString& function, const QJSValueList& pack, void** result)
{
    if (!m_host)
        return 0;
    QJSValue answer;
    const HRESULT called = m_host->InvokeFunctionN(function, pack, &answer);
    if (FAILED(called))
        return 0;
    // A success code other than S_OK stands for a function the script lacks: the result stays as
    // it was and the answer is still 1.
    if (called == S_OK && result)
        StoreResult(*result, answer);
    return 1;
}

int CWshEngineImpl::CallFunctionV(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                                  va_list values)
{
    if (!m_host)
        return 0;
    QJSValueList pack;
    if (!MakeArgsV(&pack, selfName, format, values))
        return 0;
    return InvokeFunction(function, pack, &result);
}

int CWshEngineImpl::CallFunction(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                                 ...)
{
    if (!m_host || !m_enabled)
        return 0;
    va_list values;
    va_start(values, format);
    const int ok = CallFunctionV(function, selfName, result, format, values);
    va_end(values);
    return ok;
}

// Calls a member of the C++ object itself, not a script function: the name leads to the Proxy, the
// Proxy to the object, and its type info to the handler. The object is passed separately, so the
// pack has no self.
int CWshEngineImpl::CallMemberV(const QString& member, const QString& objectName, void*& result, LPCWSTR format,
                                va_list values)
{
    const auto found = m_objects.constFind(objectName);
    ITypeImpl* object = found == m_objects.constEnd() ? nullptr : ObjectOf(found.value());
    if (!object)
        return 0;
    QJSValueList pack;
    if (!MakeArgsV(&pack, QString(), format, values))
        return 0;
    CTypeInfo* info = object->GetTypeInfo(member);
    if (!info)
        return 0;
    // The member unpacks by its own format, the one its handler was written for.
    return info->doFunction(object, &pack, info->GetFormat(), result);
}

int CWshEngineImpl::CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result)
{
    if (!m_host || !m_enabled)
        return 0;
    QJSValueList pack;
    // Self takes the first place even when the name is empty, unlike in MakeArgsV: with an unknown
    // name, the arguments 1 and 2 become null, 1, 2.
    pack << m_objects.value(selfName, QJSValue(QJSValue::NullValue));
    if (const auto* given = static_cast<const QJSValueList*>(args))
        pack << *given;
    return InvokeFunction(function, pack, result);
}

int CWshEngineImpl::CallEvent(ITypeImpl* object, const QString& event, const QString& format,
                              const QVariantList& args, QString* result)
{
    if (!m_host || !m_enabled || !m_loaded || !object)
        return 0;
    const QString name = object->GetName();
    QJSValue self = m_objects.value(name);
    // The name may be unknown or belong to another object; then the event gets a fresh Proxy that
    // does not own the object.
    if (ObjectOf(self) != object)
        self = NewDispatch(object, false);
    QJSValueList pack{self};
    qsizetype next = 0;
    for (const QChar letter : format) {
        // Letters left over once the values run out add nothing: "s|i" with one text packs self
        // and that text.
        if (letter == QLatin1Char('|') || next >= args.size())
            continue;
        const QVariant& value = args.at(next++);
        switch (letter.unicode()) {
        case u's':
            pack << QJSValue(value.toString());
            break;
        case u'b':
            pack << QJSValue(value.toInt() != 0);
            break;
        case u'h':
        case u'i':
            pack << QJSValue(value.toInt());
            break;
        // Letters not listed above also use up a value here and pass it as a number.
        default:
            pack << QJSValue(value.toDouble());
            break;
        }
    }
    QJSValue answer;
    const HRESULT called = m_host->InvokeFunctionN(name + QLatin1Char('_') + event, pack, &answer);
    // Stricter than InvokeFunction: a missing handler counts as 0, so the caller can tell that
    // nothing ran.
    if (called != S_OK)
        return 0;
    // An answer of undefined or null leaves the caller's text as it was.
    if (result && !answer.isUndefined() && !answer.isNull())
        *result = answer.toString();
    return 1;
}

// ---- templates

void CWshEngineImpl::GetFunctionTemplate(QStringList& lines, const QString& function, const QString& arguments)
{
    if (!m_host)
        return;
    // The arguments bring their own parentheses: "Add" and "(a, b)" give "function Add(a, b)".
    lines << QStringLiteral("function ") + function + arguments;
    lines << QStringLiteral("{");
    lines << QStringLiteral("\t//TODO : Add your script code here");
    lines << QStringLiteral("}");
}

QString CWshEngineImpl::GetHeaderTemplate()
{
    return QStringLiteral("// author \t: \n// brief \t: \n// date \t\t: ") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("\n\n");
}

QString CWshEngineImpl::GetFunctionPattern(const QString& function)
{
    // The closing parenthesis class ends the name: for "Add" it matches "function Add (" but not
    // "function AddAll(".
    return QStringLiteral("function\\s+") + function + QStringLiteral("\\s*[(]");
}

void* CWshEngineImpl::GetModule()
{
    if (!m_host)
        return nullptr;
    // A new heap value that the caller owns and releases with FreeValue.
    return new QJSValue(m_host->GetScript());
}
