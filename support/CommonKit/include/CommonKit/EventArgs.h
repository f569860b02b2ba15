#pragma once

#include <QString>
#include <QVariant>

#include <type_traits>

// Event arguments travel to the script layer as variants: texts as QString, integers
// and booleans as int, floating values as double.
namespace commonkit {

inline QVariant ToEventArg(const QString& v)
{
    return v;
}
inline QVariant ToEventArg(const char* v)
{
    return QString::fromUtf8(v);
}
inline QVariant ToEventArg(const char16_t* v)
{
    return QString::fromUtf16(v);
}
template <class T>
    requires std::is_arithmetic_v<T>
QVariant ToEventArg(T v)
{
    if constexpr (std::is_floating_point_v<T>)
        return double(v);
    else
        return int(v);
}

} // namespace commonkit
