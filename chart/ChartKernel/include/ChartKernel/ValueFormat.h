#pragma once

#include "platform/Export.h"

#include <QString>

// Texts of chart values: Y-scale prices and indicator values with decimals, thousands
// separators and bond-style fractions ("101`16" is 101 and 16/32), X-axis dates and times,
// and the small numeric helpers the drawing code uses beside them.
//
// The decimal scale of a series: 0-7 decimal places, 8-64 whole numbers, 65 halves,
// 66 quarters, 67 eighths, 68 sixteenths, 69-74 tenths, 75 thirty-seconds, 76
// thirty-seconds with one decimal, 77 thirty-seconds with two decimals. Fractions are
// written after the separator "`". Values that cannot be shown (the empty value, the
// no-maximum marker, magnitudes beyond 1e18, texts longer than 29 characters) are "N/A".

// The fraction separator.
constexpr char16_t CHART_FRACTION_SEPARATOR = u'`';

// printf formats: "%<width>.<decimals>f" when width >= 1 and decimals >= 1, else "%.f".
KAVRA_EXPORT QString MakeFloatFormatData(int width, int decimals);
// The format of a price unit: "%.2f" for 0.01 or 0.05, "%.1f" for 0.1, 0.25 or 0.5, "%.f"
// for 1 or 0, "%<unit>.f" for a unit above 1.
KAVRA_EXPORT QString MakeFloatFormatData(double unit);
// A bond-style fraction: scale 8 ("101`4"), 32 ("101`16"), 64 (thirty-seconds with one
// decimal, "101`06.5"), 128 (with two decimals, "101`00.25"); other scales give nothing but
// the sign.
KAVRA_EXPORT QString GetNotationFmt(double value, int scale);
// The denominator of a fractional decimal scale (65 -> 2 ... 77 -> 128); 10 otherwise.
KAVRA_EXPORT int GetDecimalScaleFromFloat(int decimalScale);

// A value in its series' decimal scale; comma 1 adds thousands separators.
KAVRA_EXPORT QString GetYPacketStringOfFormat(double value, int decimalScale, int comma);
// A value in a field of width characters with decimals places; the empty value is "N/A"
// padded to the field.
KAVRA_EXPORT QString GetYPacketStringOfFormat(double value, int width, int decimals, int comma);
// A value on the grid of a price unit (0.01, 0.05 ...); a unit of 65 or more is a decimal
// scale.
KAVRA_EXPORT QString GetYPacketStringOfFormat(double value, double unit, int comma);
// A value with as many decimals as it needs (at most five).
KAVRA_EXPORT QString GetAutoYPacketStringOfFormat(double value, int comma);
// value * 10^power in a field of power characters with decimals places.
KAVRA_EXPORT QString GetDecimalFloatFormat(double value, int power, int decimals, int comma);

// A price text read back in its decimal scale: separators dropped for decimal places,
// fractions read in units of the scale's denominator. Decimal scales 76 and 77 without a
// separator give the empty value.
KAVRA_EXPORT double GetPriceValueOfFormat(const QString& text, int decimalScale);

// Thousands separators every group digits of the whole part ("-1234567.50" becomes
// "-1,234,567.50"); a text with no whole part becomes empty.
KAVRA_EXPORT void InsertComma(QString& text, unsigned int group);
// The same, keeping the text's padding spaces in front and behind.
KAVRA_EXPORT void InsertCommaWithSpace(QString& text, unsigned int group);
// Non-overlapping occurrences of key in the whole text.
KAVRA_EXPORT int GetLeftCharCount(const QString& text, const QString& key);
// Consecutive copies of key that end the text.
KAVRA_EXPORT int GetRightCharCount(const QString& text, const QString& key);

// The X-axis label of a date, clock time or date-time in the layout of an X-axis section
// type (0 "2018/02/27" ... 16 "09:30:15", 18 the full form); "N/A" for layouts without a
// text.
KAVRA_EXPORT QString GetXPacketStringOfFormat(double value, int sect, int noSeconds, int hourOnly);
// The date digits with separators ("/", or "-" for 1, ":" for 2): "2018/02/27".
KAVRA_EXPORT QString GetXPacketDateString(double value, int separator = 0);
// The clock digits with separators (":", or "-" for 1, "/" for 2): "09:30:15".
KAVRA_EXPORT QString GetXPacketTimeString(double value, int separator = 0);

// value / 10^digits (value * 10^-digits for negative digits); the empty value unchanged.
KAVRA_EXPORT double GetDepressedValue(double value, int digits);
// a - b; with order 1 the larger minus the smaller.
KAVRA_EXPORT double GetDiffValueOfFloat(double a, double b, int n, int order);
// 0 when a lies strictly within tolerance of b, else 1 when a > b and -1 when a < b.
KAVRA_EXPORT int CompareFloat(double a, double b, double tolerance);
