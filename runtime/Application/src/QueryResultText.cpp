/*
 * Flattens a query's outcome into one string, putting the line feed before every non-empty row but
 * the first, so that skipped rows leave no gaps.
 */
#include "QueryResultText.h"

namespace application {

QString QueryResultText(bool failed, const QString& error, const MASTER_RESULT& rows)
{
    if (failed)
        return QStringLiteral("1") + error;
    QString text = QStringLiteral("0");
    bool first = true;
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            continue;
        if (!first)
            text += QLatin1Char('\n');
        text += row.join(QLatin1Char('\t'));
        first = false;
    }
    return text;
}

} // namespace application
