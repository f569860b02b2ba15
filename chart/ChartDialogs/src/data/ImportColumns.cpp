/*
 * Interprets delimited text lines for a data import. FindDelimiter guesses the separator from a
 * line, and SplitLine, ColumnNames and ColumnNumber then take that separator to cut lines, tidy
 * headings and read numbers. ClassifyColumn sorts a heading into date, time or other by the words
 * it contains. All functions work on their arguments alone and can be called in any order once the
 * delimiter is known.
 */
#include "ChartDialogs/ImportColumns.h"

#include "ChartKernel/TextUtil.h"

#include <algorithm>
#include <iterator>

namespace import_columns {

namespace {

// The order is a priority, with the space last because it also occurs inside names and values.
// Each position pairs with the same position in kDelimiterEntries, so both arrays must change
// together.
const QString kDelimiters[] = {QStringLiteral("\t"), QStringLiteral(","), QStringLiteral(";"),
                               QStringLiteral(":"),  QStringLiteral("@"), QStringLiteral(" ")};
constexpr int kDelimiterEntries[] = {0, 1, 2, 3, 5, 6};

QString WithoutLineBreaks(QString line)
{
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    return line;
}

} // namespace

QString FindDelimiter(const QString& line)
{
    for (const QString& delimiter : kDelimiters) {
        // Priority decides, not the place in the line: "a,b;c" is split at commas.
        if (line.contains(delimiter))
            return delimiter;
    }
    return QString();
}

int ColumnCount(const QString& header)
{
    const QString found = FindDelimiter(header);
    // Each delimiter adds one column, so "a,b,c" gives 3. Trailing delimiters count here, although
    // SplitLine drops them.
    return found.isEmpty() ? 1 : int(header.count(found)) + 1;
}

int DelimiterEntry(const QString& delimiter)
{
    for (int i = 0; i < int(std::size(kDelimiters)); ++i) {
        if (kDelimiters[i] == delimiter)
            return kDelimiterEntries[i];
    }
    return -1;
}

QString CleanColumnName(const QString& name)
{
    const QString dateMark = QStringLiteral("[일시]");
    // A heading such as "[일시]..." is cut to the mark itself, which the loops below reduce to "일시".
    QString clean = name.contains(dateMark) ? name.left(dateMark.size()) : name;
    // Square brackets are stripped before angle ones, so "[<A>]" becomes "A" but "<[A]>" keeps its
    // square brackets.
    while (clean.endsWith(QLatin1Char(']')))
        clean.chop(1);
    while (clean.startsWith(QLatin1Char('[')))
        clean.remove(0, 1);
    while (clean.startsWith(QLatin1Char('<')))
        clean.remove(0, 1);
    while (clean.endsWith(QLatin1Char('>')))
        clean.chop(1);
    return clean;
}

ColumnClass ClassifyColumn(const QString& name)
{
    static const QStringList dates = {QStringLiteral("일시"), QStringLiteral("일자"), QStringLiteral("날짜"),
                                      QStringLiteral("DATE"), QStringLiteral("DAY"),  QStringLiteral("MONTH"),
                                      QStringLiteral("WEEK"), QStringLiteral("YEAR")};
    static const QStringList times = {QStringLiteral("시간"),   QStringLiteral("TIME"), QStringLiteral("타임"),
                                      QStringLiteral("MINUTE"), QStringLiteral("HOUR"), QStringLiteral("SECOND")};
    const QString upper = name.toUpper();
    const auto holds = [&upper](const QStringList& words) {
        return std::any_of(words.cbegin(), words.cend(), [&upper](const QString& w) { return upper.contains(w); });
    };
    // Dates are tested first, so a heading like "DATETIME" counts as a date column.
    if (holds(dates))
        return DateColumn;
    return holds(times) ? TimeColumn : OtherColumn;
}

QStringList SplitLine(const QString& line, const QString& delimiter)
{
    QString text = WithoutLineBreaks(line);
    // Without a delimiter the whole line is one piece, and an empty line has none.
    if (delimiter.isEmpty())
        return text.isEmpty() ? QStringList() : QStringList{text};
    // Empty columns at the end are dropped but inner ones keep their place: "a,,b,," gives "a", ""
    // and "b".
    while (text.endsWith(delimiter))
        text.chop(delimiter.size());
    QStringList pieces = text.split(delimiter);
    // A line of nothing but delimiters is empty by now and splits into one empty piece, which is
    // removed to give an empty list.
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

QStringList ColumnNames(const QString& header, const QString& delimiter)
{
    QStringList names;
    for (const QString& piece : SplitLine(header, delimiter))
        names << CleanColumnName(piece);
    return names;
}

double ColumnNumber(const QString& line, const QString& delimiter, int column)
{
    QString value = GetKeyStringValue(WithoutLineBreaks(line), delimiter, column, 0);
    // Separators are removed so that grouped numbers and times parse: "1,234" gives 1234 and
    // "09:30" gives 930. Text that still isn't a number gives 0.
    value.remove(QLatin1Char('-')).remove(QLatin1Char(',')).remove(QLatin1Char(':'));
    return value.trimmed().toDouble();
}

} // namespace import_columns
