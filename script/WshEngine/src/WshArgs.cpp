/*
 * Converts between script argument packs and C++ values, guided by a format string of type
 * letters. Unpacking runs through UnpackArgs, which hands letter and argument to a callback; the
 * callback asks FitsLetter first, then writes to an output pointer (ParseArgs) or appends to a
 * list (ParseArgsToList). Packing goes the other way: MakeArgs wraps its variadic values for
 * MakeArgsV, which puts the self object first. What was converted before a failure stays where it
 * was written.
 */
#include "WshArgs.h"

#include "WshEngineImpl.h"

#include "RuntimeInterfaces/ScriptArgs.h"

#include <QVariant>

#include <limits>

namespace wshengine {

// Adapts scriptargs::UnpackArgs, which works with a count and indexes, to a pack: the index it
// reports is turned into the argument at that place.
int UnpackArgs(const QJSValueList& pack, const char16_t* format,
               const std::function<bool(char16_t letter, const QJSValue& arg)>& take)
{
    return scriptargs::UnpackArgs(pack.size(), format,
                                  [&](char16_t letter, std::ptrdiff_t index) { return take(letter, pack.at(index)); });
}

bool IsIntegral(const QJSValue& value, double low, double high)
{
    if (!value.isNumber())
        return false;
    const double number = value.toNumber();
    // Infinity and NaN fail isfinite; 2.5 fails because trunc gives 2; 70000 is whole but fails
    // the range of a short, which ends at 32767.
    return std::isfinite(number) && std::trunc(number) == number && number >= low && number <= high;
}

bool FitsLetter(char16_t letter, const QJSValue& value)
{
    switch (letter) {
    case u'b':
        return value.isBool();
    case u's':
        return value.isString();
    case u'h':
        return IsIntegral(value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max());
    case u'i':
        return IsIntegral(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    case u'd':
    case u'f':
        return value.isNumber();
    default: // 'o': any value
        return true;
    }
}

} // namespace wshengine

using wshengine::FitsLetter;

int CWshEngineImpl::ParseArgs(void* args, LPCWSTR format, ...)
{
    const auto* pack = static_cast<const QJSValueList*>(args);
    if (!pack)
        return 0;
    va_list outputs;
    va_start(outputs, format);
    const int ok = wshengine::UnpackArgs(*pack, format, [&outputs](char16_t letter, const QJSValue& arg) {
        // The output pointer is taken before the type test and for "o" too, so the caller must
        // pass one pointer for each consuming letter. The list is captured by reference so that it
        // moves on from one letter to the next.
        void* out = va_arg(outputs, void*);
        if (!FitsLetter(letter, arg))
            return false;
        switch (letter) {
        case u'b':
            *static_cast<int*>(out) = arg.toBool() ? 1 : 0;
            break;
        case u'i':
            *static_cast<int*>(out) = arg.toInt();
            break;
        case u'h':
            *static_cast<short*>(out) = short(arg.toInt());
            break;
        case u'd':
            *static_cast<double*>(out) = arg.toNumber();
            break;
        case u'f':
            *static_cast<float*>(out) = float(arg.toNumber());
            break;
        case u's':
            *static_cast<QString*>(out) = arg.toString();
            break;
        default: // 'o': the argument and its output pointer are passed over
            break;
        }
        return true;
    });
    va_end(outputs);
    return ok;
}

int CWshEngineImpl::ParseArgsToList(void* args, const QString& format, QVariantList& values)
{
    const auto* pack = static_cast<const QJSValueList*>(args);
    if (!pack)
        return 0;
    const std::u16string letters = format.toStdU16String();
    // Nothing clears values: results go behind what the list already holds, and absent optional
    // arguments add no entry.
    return wshengine::UnpackArgs(*pack, letters.c_str(), [&values](char16_t letter, const QJSValue& arg) {
        if (!FitsLetter(letter, arg))
            return false;
        switch (letter) {
        case u'b':
            values.append(arg.toBool() ? 1 : 0);
            break;
        case u'h':
        case u'i':
            values.append(arg.toInt());
            break;
        case u'd':
        case u'f':
            values.append(arg.toNumber());
            break;
        case u's':
            values.append(arg.toString());
            break;
        default:
            // The placeholder keeps positions aligned: for "os" the text is the second value
            // added, not the first.
            values.append(QVariant());
            break;
        }
        return true;
    });
}

int CWshEngineImpl::MakeArgsV(void* args, const QString& selfName, LPCWSTR format, va_list values)
{
    auto* pack = static_cast<QJSValueList*>(args);
    if (!m_host || !pack)
        return 0;
    pack->clear();
    // A self name always takes the first place; one never added passes null.
    if (!selfName.isEmpty())
        pack->append(m_objects.value(selfName, QJSValue(QJSValue::NullValue)));
    va_list list;
    // Reading through a copy leaves the caller's va_list where it was. The copy needs its own
    // va_end, so an unknown letter ends the loop through ok instead of returning at once.
    va_copy(list, values);
    bool ok = true;
    for (const char16_t* letter = format ? format : u""; *letter && ok; ++letter) {
        switch (*letter) {
        case u'b':
            pack->append(QJSValue(va_arg(list, int) != 0));
            break;
        case u'h':
            // A short arrives promoted to int; the cast keeps the low 16 bits, so 70000 is packed
            // as 70000 - 65536 = 4464.
            pack->append(QJSValue(int(short(va_arg(list, int)))));
            break;
        case u'i':
            pack->append(QJSValue(va_arg(list, int)));
            break;
        case u'd':
        case u'f': // a float arrives promoted to double
            pack->append(QJSValue(va_arg(list, double)));
            break;
        case u's': {
            const QString* text = va_arg(list, const QString*);
            pack->append(QJSValue(text ? *text : QString()));
            break;
        }
        case u'O': {
            // The variadic value is a pointer to a script value; a null pointer packs undefined.
            const auto* value = static_cast<const QJSValue*>(va_arg(list, void*));
            pack->append(value ? *value : QJSValue());
            break;
        }
        default:
            ok = false;
            break;
        }
    }
    va_end(list);
    return ok ? 1 : 0;
}

int CWshEngineImpl::MakeArgs(void* args, const QString& selfName, LPCWSTR format, ...)
{
    va_list values;
    va_start(values, format);
    const int ok = MakeArgsV(args, selfName, format, values);
    va_end(values);
    return ok;
}
