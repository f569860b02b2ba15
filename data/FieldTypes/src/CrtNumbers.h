#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Numbers read from the start of a text the way the C run-time's _wtof, _wtoi, _wtol and
// _wtoi64 read them: leading white space, an optional sign, digits (for doubles with an
// optional "." and exponent); the rest of the text is ignored and a text without a
// leading number reads as 0. The decimal point is always ".", whatever the locale.
namespace kavra::fieldtypes {

double ReadLeadingDouble(QStringView text);
// Integers beyond the range are clamped to it.
std::int64_t ReadLeadingInt64(QStringView text);
int ReadLeadingInt(QStringView text);

// printf of one number under the "C" locale, so that the decimal point is always ".".
// spec is one complete conversion ("%08.2f", "%lld"); the result is cut at maxChars.
QString PrintNumberC(const char* spec, double value, int maxChars);
QString PrintNumberC(const char* spec, long long value, int maxChars);
QString PrintNumberC(const char* spec, unsigned long long value, int maxChars);

} // namespace kavra::fieldtypes
