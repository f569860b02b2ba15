/*
 * Answers a script's access to a runtime object by sorting each key into a kind and then acting on
 * it. The kind comes from the object's member records, looked up afresh on every access, so no
 * answer is cached here. Reads, writes and calls all start from that sorting, and methods run
 * through one shared path that turns the script's argument array into a list for the member's
 * handler. Values cross as text, except what a handler itself puts in its result and the true or
 * false of setting an item.
 */
#include "ImpIDispatch.h"

#include "WshEngineImpl.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/TypeInfo.h"
#include "LogService/Log.h"

namespace {

const char* const kDispatchLogSource = "ImpIDispatch";

// A key that reads as a decimal number of at least 0.
bool ElementIndex(const QString& key, int& index)
{
    // Nine digits at most, so the largest key, 999999999, still fits an int and toInt cannot
    // overflow.
    if (key.isEmpty() || key.size() > 9)
        return false;
    for (const QChar c : key) {
        // isDigit also accepts digits of other scripts; the comparison with '9' leaves only 0 to
        // 9. "007" passes and gives 7, "-1" and "1.5" do not.
        if (!c.isDigit() || c.unicode() > u'9')
            return false;
    }
    index = key.toInt();
    return true;
}

// The member record a script may reach under the name: none for a hidden member.
CTypeInfo* VisibleMember(ITypeImpl* object, const QString& name)
{
    if (!object || object->GetIdxOfName(name) < 0)
        return nullptr;
    CTypeInfo* info = object->GetTypeInfo(name);
    return info && !info->IsHidden() ? info : nullptr;
}

QJSValueList PackOf(const QJSValue& args)
{
    QJSValueList pack;
    const int count = args.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i)
        pack << args.property(quint32(i));
    return pack;
}

} // namespace

CImpIDispatch::CImpIDispatch(CWshEngineImpl* engine, ITypeImpl* object, bool owns)
    : m_engine(engine), m_object(object), m_owns(owns)
{
}

CImpIDispatch::~CImpIDispatch()
{
    // A bridge released by ForgetEngine has a null engine here and skips this call.
    if (m_engine)
        m_engine->ForgetDispatch(this);
    if (m_owns)
        delete m_object;
}

int CImpIDispatch::kindOf(const QString& key)
{
    if (!m_object)
        return Unknown;
    if (CTypeInfo* info = VisibleMember(m_object, key)) {
        // Tested before IsMethod, so "Item" is never reported as Method and call() answers
        // undefined for it; item() serves it instead.
        if (key == QLatin1String("Item"))
            return ItemMember;
        if (info->IsMethod())
            return Method;
        return info->IsProperty() ? Property : Unknown;
    }
    // Stops here so that a hidden member named "length" is not answered from Count.
    if (m_object->GetIdxOfName(key) >= 0)
        return Unknown; // hidden
    if (key == QLatin1String("length") && VisibleMember(m_object, QStringLiteral("Count")))
        return Length;
    int index = 0;
    if (ElementIndex(key, index) && VisibleMember(m_object, QStringLiteral("Item")))
        return Element;
    if (m_object->GetControlType() & CTL_TYPE_ACTIVEX) {
        CLog::SetInfo(__LINE__, kDispatchLogSource, CLog::LOG_WARNING);
        CLog::Log("%s.%s: ActiveX is not available in this version", m_object->GetName(), key);
    }
    return Unknown;
}

QJSValue CImpIDispatch::read(const QString& key)
{
    switch (kindOf(key)) {
    case Property:
        return QJSValue(VisibleMember(m_object, key)->getPropAsString(m_object));
    case Element: {
        QString text;
        m_object->ArrGetItem(key.toInt(), text);
        return QJSValue(text);
    }
    case Length: {
        CTypeInfo* count = VisibleMember(m_object, QStringLiteral("Count"));
        // Count may be a method or a property. An undefined argument value has no length, so
        // PackOf gives the handler an empty list.
        if (count->IsMethod())
            return RunMethod(QStringLiteral("Count"), QJSValue());
        return QJSValue(count->getPropAsString(m_object));
    }
    default:
        return QJSValue();
    }
}

bool CImpIDispatch::write(const QString& key, const QJSValue& value)
{
    switch (kindOf(key)) {
    case Unknown:
        return false;
    case Element:
        m_object->ArrSetItem(key.toInt(), value.toString());
        return true;
    // The length cannot be set: the key counts as known, but the value is dropped.
    case Length:
        return true;
    default:
        // A refused value, or a method, is passed over as the object answers it.
        if (CTypeInfo* info = VisibleMember(m_object, key))
            info->setProperty(m_object, value.toString());
        return true;
    }
}

QJSValue CImpIDispatch::call(const QString& key, const QJSValue& args)
{
    return kindOf(key) == Method ? RunMethod(key, args) : QJSValue();
}

QJSValue CImpIDispatch::RunMethod(const QString& name, const QJSValue& args)
{
    CTypeInfo* info = VisibleMember(m_object, name);
    if (!info || !info->HasHandler())
        return QJSValue();
    QJSValueList pack = PackOf(args);
    QJSValue answer;
    // The handler writes its result through this pointer; if it writes nothing, the script gets
    // undefined.
    void* result = &answer;
    info->doFunction(m_object, &pack, info->GetFormat(), result);
    return answer;
}

QJSValue CImpIDispatch::item(const QJSValue& args)
{
    const QJSValueList pack = PackOf(args);
    // The index must be a JavaScript number: item("3") gives undefined, although the key "3" reads
    // as an element.
    if (!m_object || pack.isEmpty() || !pack.at(0).isNumber())
        return QJSValue();
    const int index = pack.at(0).toInt();
    if (pack.size() >= 2)
        return QJSValue(m_object->ArrSetItem(index, pack.at(1).toString()) != 0);
    QString text;
    m_object->ArrGetItem(index, text);
    return QJSValue(text);
}

// Lists the object's own records only: "length" and numeric keys can be read but do not appear
// here.
QStringList CImpIDispatch::names()
{
    QStringList names;
    if (!m_object)
        return names;
    const unsigned count = m_object->GetTypeCount();
    for (unsigned i = 0; i < count; ++i) {
        CTypeInfo* info = m_object->GetTypeInfo(i);
        if (info && !info->IsHidden() && !info->IsEvent())
            names << info->GetName();
    }
    return names;
}
