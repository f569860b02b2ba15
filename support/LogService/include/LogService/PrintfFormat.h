#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

// printf-style formatting with typed arguments. Callers keep the C format texts of the
// design ("%s", "%d", "%08X", "%.2f", "%S" ...) but pass QString and numbers as they are:
// every argument carries its type, so a wrong or missing argument never reads foreign
// memory and the result grows as needed instead of filling a fixed buffer.
class KAVRA_EXPORT CFormatArg {
public:
    enum class Kind { Int, UInt, Double, Text, Pointer };

    CFormatArg(bool v) : m_kind(Kind::Int), m_int(v ? 1 : 0) {}
    CFormatArg(char v) : m_kind(Kind::Int), m_int(v) {}
    CFormatArg(char16_t v) : m_kind(Kind::UInt), m_uint(v) {}
    CFormatArg(wchar_t v) : m_kind(Kind::UInt), m_uint(std::uint64_t(v)) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    CFormatArg(T v) : m_kind(Kind::Int), m_int(v) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T>, int> = 0>
    CFormatArg(T v) : m_kind(Kind::UInt), m_uint(v) {}
    template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    CFormatArg(T v) : m_kind(Kind::Int), m_int(static_cast<std::int64_t>(v)) {}
    CFormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
    CFormatArg(float v) : m_kind(Kind::Double), m_double(v) {}
    CFormatArg(const QString& v) : m_kind(Kind::Text), m_text(v) {}
    CFormatArg(const char* v) : m_kind(Kind::Text), m_text(v ? QString::fromUtf8(v) : QStringLiteral("(null)")) {}
    CFormatArg(const char16_t* v) : m_kind(Kind::Text), m_text(v ? QString::fromUtf16(v) : QStringLiteral("(null)")) {}
    CFormatArg(const wchar_t* v) : m_kind(Kind::Text), m_text(v ? QString::fromWCharArray(v) : QStringLiteral("(null)")) {}
    CFormatArg(const QByteArray& v) : m_kind(Kind::Text), m_text(QString::fromUtf8(v)) {}
    CFormatArg(const std::string& v) : m_kind(Kind::Text), m_text(QString::fromStdString(v)) {}
    CFormatArg(const void* v) : m_kind(Kind::Pointer), m_uint(reinterpret_cast<std::uintptr_t>(v)) {}
    CFormatArg(std::nullptr_t) : m_kind(Kind::Pointer), m_uint(0) {}

    Kind kind() const { return m_kind; }
    std::int64_t toInt() const;
    std::uint64_t toUInt() const;
    double toDouble() const;
    QString toText() const;

private:
    Kind m_kind;
    std::int64_t m_int = 0;
    std::uint64_t m_uint = 0;
    double m_double = 0;
    QString m_text;
};

// Formats with the C conversions d i u o x X c s S f F e E g G a A p and %%, with flags,
// width, precision and "*"; length modifiers (h l ll L q j z t I I32 I64 w) are accepted
// and ignored because the argument knows its size. A conversion without an argument is
// written as it stands; surplus arguments are ignored.
KAVRA_EXPORT QString FormatPrintf(const char* format, std::initializer_list<CFormatArg> args);
KAVRA_EXPORT QString FormatPrintf(const QString& format, std::initializer_list<CFormatArg> args);
// The same with an argument list built at run time.
KAVRA_EXPORT QString FormatPrintf(const QString& format, const QList<CFormatArg>& args);

template <typename... Args>
QString FormatString(const char* format, const Args&... args)
{
    return FormatPrintf(format, {CFormatArg(args)...});
}

template <typename... Args>
QString FormatString(const QString& format, const Args&... args)
{
    return FormatPrintf(format, {CFormatArg(args)...});
}
