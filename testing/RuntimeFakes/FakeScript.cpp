/*
 * Takes script calls without running any script: each accepted call is recorded with its
 * arguments, and its outcome comes from callResult and callAnswer. Values travel as void pointers
 * to QVariant objects held in m_values, and argument lists as void pointers to a QVariantList.
 * MakeArgsV packs C arguments into such a list by format letters, and ParseArgs unpacks one into C
 * variables. Forget drops the values, so no value pointer may be used after it.
 */
#include "FakeScript.h"

#include <QMetaType>

void* FakeScript::NewOwnedValue(const QVariant& value)
{
    // The address of the stored element is what callers get, so m_values must be a container whose
    // push_back never moves earlier elements; otherwise older pointers and the keys of m_wrapped
    // would dangle.
    m_values.push_back(value);
    return &m_values.back();
}

void FakeScript::Forget()
{
    calls.clear();
    m_values.clear();
    // The keys are addresses inside m_values and have to go with it, or a new value at a reused
    // address would be taken for an old object. Registered and owned objects stay.
    m_wrapped.clear();
}

QVariant FakeScript::ValueOf(void* value)
{
    return value ? *static_cast<const QVariant*>(value) : QVariant();
}

int FakeScript::Store(const QVariant& value, void*& result)
{
    result = NewOwnedValue(value);
    return 1;
}

int FakeScript::AddObject(const QString& name, ITypeImpl* object, int)
{
    if (!enabled)
        return 0;
    objects.insert(name, object);
    return 1;
}

int FakeScript::SetScriptText(const QString& source)
{
    text = source;
    return 1;
}

int FakeScript::ParseArgs(void* args, LPCWSTR format, ...)
{
    const QVariantList empty;
    const QVariantList& list = args ? *static_cast<const QVariantList*>(args) : empty;
    va_list out;
    va_start(out, format);
    int used = 0;
    int required = -1;
    bool stoppedOnBar = false;
    const char16_t* f = format ? format : u"";
    for (; *f && used < list.size(); ++f) {
        const QVariant& arg = list.at(used);
        switch (*f) {
        case '|':
            required = used;
            continue;
        case 'b':
        case 'i':
            // QVariant can convert text to int, so strings are refused by type; otherwise "12"
            // would pass for a number.
            if (!arg.canConvert<int>() || arg.typeId() == QMetaType::QString) {
                va_end(out);
                return 0;
            }
            *va_arg(out, int*) = arg.toInt();
            break;
        case 'h':
            if (!arg.canConvert<int>() || arg.typeId() == QMetaType::QString) {
                va_end(out);
                return 0;
            }
            *va_arg(out, short*) = short(arg.toInt());
            break;
        case 'd':
        case 'f':
            if (arg.typeId() != QMetaType::Double && arg.typeId() != QMetaType::Float) {
                va_end(out);
                return 0;
            }
            if (*f == 'd')
                *va_arg(out, double*) = arg.toDouble();
            else
                *va_arg(out, float*) = arg.toFloat();
            break;
        case 's':
            *va_arg(out, QString*) = arg.toString();
            break;
        // The pointer is fetched but not written to, which keeps the letters after it in step with
        // their own pointers.
        case 'o':
            (void)va_arg(out, void*);
            break;
        default:
            continue;
        }
        ++used;
    }
    va_end(out);
    // The loop ends as soon as the arguments run out. With "i|s" and one argument, f rests on the
    // bar and required is still -1, yet every letter before the bar has been used, so the parse
    // succeeds.
    if (*f == '|')
        stoppedOnBar = true;
    if (stoppedOnBar)
        return 1;
    if (required < 0) {
        // Without a bar every letter must have been used.
        for (; *f; ++f) {
            if (QStringView(u"bdfhios").contains(QChar(*f)))
                return 0;
        }
        return 1;
    }
    return used >= required ? 1 : 0;
}

int FakeScript::MakeArgsV(void* args, const QString& selfName, LPCWSTR format, va_list values)
{
    if (!args)
        return 0;
    auto& list = *static_cast<QVariantList*>(args);
    list.clear();
    // A null selfName adds nothing, and a name that is not registered is passed over without
    // failing the call.
    if (!selfName.isNull() && objects.contains(selfName))
        list.append(QVariant::fromValue(static_cast<void*>(objects.value(selfName))));
    for (const char16_t* f = format ? format : u""; *f; ++f) {
        switch (*f) {
        case 'b':
        case 'h':
        case 'i':
            // Variadic calls promote bool and short to int, and float to double, so the promoted
            // type has to be read; asking va_arg for the smaller type would be undefined.
            list.append(va_arg(values, int));
            break;
        case 'd':
        case 'f':
            list.append(va_arg(values, double));
            break;
        case 's': {
            const QString* text = va_arg(values, const QString*);
            list.append(text ? *text : QString());
            break;
        }
        case 'O':
            list.append(ValueOf(va_arg(values, void*)));
            break;
        default:
            return 0;
        }
    }
    return 1;
}

int FakeScript::MakeArgs(void* args, const QString& selfName, LPCWSTR format, ...)
{
    va_list values;
    va_start(values, format);
    const int answer = MakeArgsV(args, selfName, format, values);
    va_end(values);
    return answer;
}

int FakeScript::Call(const QString& function, const QString& self, void*& result, LPCWSTR format,
                     va_list values)
{
    if (!enabled)
        return 0;
    QVariantList args;
    // The self name is not passed on, so the recorded arguments hold just the caller's values and
    // self is recorded beside them.
    if (!MakeArgsV(&args, QString(), format, values))
        return 0;
    calls.append({function, self, QString::fromUtf16(format ? format : u""), args});
    // Without a valid callResult, result stays as the caller had it, whatever callAnswer is.
    if (callResult.isValid())
        result = NewOwnedValue(callResult);
    return callAnswer;
}

int FakeScript::CallFunctionV(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                              va_list values)
{
    return Call(function, selfName, result, format, values);
}

int FakeScript::CallFunction(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                             ...)
{
    va_list values;
    va_start(values, format);
    const int answer = Call(function, selfName, result, format, values);
    va_end(values);
    return answer;
}

int FakeScript::CallMemberV(const QString& member, const QString& objectName, void*& result, LPCWSTR format,
                            va_list values)
{
    if (!objects.contains(objectName))
        return 0;
    return Call(member, objectName, result, format, values);
}

int FakeScript::CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result)
{
    if (!enabled)
        return 0;
    calls.append({function, selfName, QString(), args ? *static_cast<const QVariantList*>(args) : QVariantList()});
    if (result && callResult.isValid())
        *result = NewOwnedValue(callResult);
    return callAnswer;
}

int FakeScript::WrapObject(ITypeImpl* object, int owns, void*& result)
{
    if (owns)
        m_owned.emplace_back(object);
    result = NewOwnedValue(QVariant::fromValue(static_cast<void*>(object)));
    m_wrapped.insert(static_cast<const QVariant*>(result), object);
    return 1;
}

ITypeImpl* FakeScript::ValueToObject(void* value)
{
    // The search by address comes first and finds wrapped objects that were never registered. A
    // value that holds a plain copy of the pointer, such as the self that MakeArgsV puts first, is
    // matched against the registered objects below.
    if (auto it = m_wrapped.constFind(static_cast<const QVariant*>(value)); it != m_wrapped.constEnd())
        return *it;
    const QVariant v = ValueOf(value);
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (v.value<void*>() == static_cast<void*>(it.value()))
            return it.value();
    }
    return nullptr;
}

void FakeScript::GetFunctionTemplate(QStringList& lines, const QString& function, const QString& arguments)
{
    lines << QStringLiteral("def %1(%2):").arg(function, arguments) << QStringLiteral("    pass");
}

QString FakeScript::GetFunctionPattern(const QString& function)
{
    // For OnClick this matches "def OnClick(" and "def OnClick (", but neither "def OnClickAll("
    // nor an indented definition.
    return QStringLiteral("^def\\s+%1\\s*\\(").arg(function);
}

void* FakeScript::NewValue(WCHAR type)
{
    // The literal decides the stored type: 0.0 makes a double, which ParseArgs demands for d and
    // f, while 0 makes an int, which it accepts for i and h.
    switch (type) {
    case 'd':
    case 'f':
        return NewOwnedValue(0.0);
    case 'h':
    case 'i':
        return NewOwnedValue(0);
    case 's':
    case 'o':
        return NewOwnedValue(QString());
    case 'p':
        return NewOwnedValue(QByteArray());
    default:
        return NewOwnedValue(QVariant());
    }
}
