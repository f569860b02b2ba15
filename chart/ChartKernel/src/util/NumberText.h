#pragma once

#include <QString>
#include <QStringView>

// Reading and writing numbers in texts the way the chart engine stores them: always with
// "." as decimal point and no grouping, whatever the user's locale.
namespace chart_text {

// The decimal integer a text starts with: leading white space, an optional sign, then the
// digits up to the first other character. 0 when there are none; clamped to the int range.
int ReadLeadingInt(QStringView text);
qint64 ReadLeadingInt64(QStringView text);
// The decimal number a text starts with (white space, sign, digits, an optional fraction
// and exponent). 0 when there is none.
double ReadLeadingDouble(QStringView text);

// What a formatter writes for a value it cannot show.
inline const QString kNotAvailable = QStringLiteral("N/A");

// printf-style formatting of one number with a format such as "%.2f" or "%10.3f".
QString FormatNumber(const QString& format, double value);

} // namespace chart_text
