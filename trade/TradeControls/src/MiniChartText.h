#pragma once

#include <QString>

namespace minichart {

// A number text with `decimals` decimal places, a leading zero, "," between groups of
// three digits and "." before the decimals; the text itself when it is not a number.
QString GroupedNumber(const QString& number, int decimals);

// The two characters written before an absolute change in the tooltips.
inline constexpr const char* kChangeMarker = "+-";

} // namespace minichart
