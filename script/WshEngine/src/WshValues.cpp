// Script values of the JScript engine: new values by type letter, conversions and the
// setters that answer a call.
#include "WshEngineImpl.h"

#include <QJSEngine>

#include <cmath>

namespace {

const QJSValue& ValueOf(void* value)
{
    static const QJSValue undefined;
    return value ? *static_cast<const QJSValue*>(value) : undefined;
}

// Empty and null convert as zero and the empty text, as an empty variant does.
bool IsEmpty(const QJSValue& value)
{
    return value.isUndefined() || value.isNull();
}

double NumberOf(void* value)
{
    const QJSValue& v = ValueOf(value);
    if (IsEmpty(v))
        return 0.0;
    const double number = v.toNumber();
    return std::isnan(number) ? 0.0 : number;
}

} // namespace

void* CWshEngineImpl::NewValue(WCHAR type)
{
    switch (type) {
    case u'd':
    case u'f':
        return new QJSValue(0.0);
    case u'h':
    case u'i':
        return new QJSValue(0);
    case u's':
        return new QJSValue(QString());
    case u'o':
        return new QJSValue(QJSValue::NullValue);
    case u'p':
        // An empty byte array: an ArrayBuffer of no bytes.
        return JsEngine() ? new QJSValue(JsEngine()->toScriptValue(QByteArray())) : nullptr;
    default:
        return new QJSValue();
    }
}

void CWshEngineImpl::FreeValue(void* value)
{
    delete static_cast<QJSValue*>(value);
}

int CWshEngineImpl::ValueToInt(void* value)
{
    return IsEmpty(ValueOf(value)) ? 0 : ValueOf(value).toInt();
}

int CWshEngineImpl::ValueToLong(void* value)
{
    return ValueToInt(value);
}

QString CWshEngineImpl::ValueToString(void* value)
{
    const QJSValue& v = ValueOf(value);
    // An object without a text of its own converts to nothing.
    if (IsEmpty(v) || (v.isObject() && ObjectOf(v)))
        return QString();
    return v.toString();
}

float CWshEngineImpl::ValueToFloat(void* value)
{
    return float(NumberOf(value));
}

double CWshEngineImpl::ValueToDouble(void* value)
{
    return NumberOf(value);
}

int CWshEngineImpl::ValueToBool(void* value)
{
    return ValueOf(value).toBool() ? 1 : 0;
}

ITypeImpl* CWshEngineImpl::ValueToObject(void* value)
{
    return ObjectOf(ValueOf(value));
}

int CWshEngineImpl::SetInt(int value, void*& result)
{
    StoreResult(result, QJSValue(value));
    return 1;
}

int CWshEngineImpl::SetLong(int value, void*& result)
{
    return SetInt(value, result);
}

int CWshEngineImpl::SetString(const QString& value, void*& result)
{
    StoreResult(result, QJSValue(value));
    return 1;
}

int CWshEngineImpl::SetFloat(float value, void*& result)
{
    StoreResult(result, QJSValue(double(value)));
    return 1;
}

int CWshEngineImpl::SetDouble(double value, void*& result)
{
    StoreResult(result, QJSValue(value));
    return 1;
}

int CWshEngineImpl::SetBool(int value, void*& result)
{
    StoreResult(result, QJSValue(value != 0));
    return 1;
}

int CWshEngineImpl::SetDispatch(void*, void*&)
{
    // There are no dispatch objects on this system.
    return 1;
}

int CWshEngineImpl::SetValue(void*& result, void* value)
{
    StoreResult(result, ValueOf(value));
    return 1;
}
