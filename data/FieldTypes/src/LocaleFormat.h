#pragma once

#include <QString>

// Dates, times, numbers and currency in the user's locale (QLocale(), which tests pin with
// QLocale::setDefault). Pictures are those of the Windows date and time functions: d dd
// ddd dddd, M MM MMM MMMM, y yy yyyy, g gg (era, left out) in dates; h hh (12-hour), H HH
// (24-hour), m mm, s ss, t tt (AM/PM marker) in times; text in single quotes, "''" for a
// quote, any other character copied.
namespace kavra::fieldtypes {

// The double as text the way OLE Automation converts it: up to 15 significant digits
// (7 for floats), exponent form for very large or small numbers, the user's decimal
// separator, no grouping.
QString DoubleToVariantText(double value);
QString FloatToVariantText(float value);

// A date formatted with the picture (empty: the user's long or short date). False when
// the date cannot be shown (not a real date, a year outside 1601..30827) or the text
// would be longer than 63 characters.
bool FormatLocaleDate(int year, int month, int day, const QString& picture, bool longDate, QString* out);
// A time formatted with the picture (empty: the user's time format, without the AM/PM
// marker when noMarker). False for hours, minutes or seconds out of range or a text
// longer than 63 characters.
bool FormatLocaleTime(int hour, int minute, int second, const QString& picture, bool noMarker, QString* out);

// A number text ("-1234.5": an optional leading "-", digits, one optional ".") formatted
// with the user's number or currency format; false for any other text.
bool FormatLocaleNumber(const QString& value, QString* out);
bool FormatLocaleCurrency(const QString& value, QString* out);

} // namespace kavra::fieldtypes
