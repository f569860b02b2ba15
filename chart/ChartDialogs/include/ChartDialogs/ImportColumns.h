#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

// How the data import wizard reads the head of a user's text file: the delimiter of the
// header line, the column names and which of them hold the date and the time.
namespace import_columns {

enum ColumnClass { OtherColumn = 0, DateColumn = 1, TimeColumn = 2 };

// The first of Tab, ",", ";", ":", "@" and " " (in this order) the line holds; empty for none.
KAVRA_EXPORT QString FindDelimiter(const QString& line);
// The columns a header line names, as the wizard's openers count them: its delimiters (the
// first of those above it holds) plus one; 1 for a line without any.
KAVRA_EXPORT int ColumnCount(const QString& header);
// The delimiter list's entry naming the delimiter: 0 Tab, 1 ",", 2 ";", 3 ":", 5 "@",
// 6 " "; -1 for another.
KAVRA_EXPORT int DelimiterEntry(const QString& delimiter);
// A header name without its brackets: one holding "[일시]" is cut to its first four
// characters; then trailing "]", leading "[", leading "<" and trailing ">" are taken off.
KAVRA_EXPORT QString CleanColumnName(const QString& name);
// A date column names "일시", "일자", "날짜", "DATE", "DAY", "MONTH", "WEEK" or "YEAR" (without
// regard to case); else a time column "시간", "TIME", "타임", "MINUTE", "HOUR" or "SECOND".
KAVRA_EXPORT ColumnClass ClassifyColumn(const QString& name);
// The pieces of a line at the delimiter, the line's trailing line breaks and delimiters
// taken off first; the last piece only when it is not empty.
KAVRA_EXPORT QStringList SplitLine(const QString& line, const QString& delimiter);
// The cleaned column names of a header line.
KAVRA_EXPORT QStringList ColumnNames(const QString& header, const QString& delimiter);
// The column's value in a data line read as a number ("-", "," and ":" taken out), 0 when
// it is none.
KAVRA_EXPORT double ColumnNumber(const QString& line, const QString& delimiter, int column);

} // namespace import_columns
