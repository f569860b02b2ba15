/*
 * Turns ticker configuration fields and interest-group rows into the fixed-width code texts that
 * requests carry, where each code is padded so that codes can follow one another without a
 * separator.
 */
#include "TickerCodeLists.h"

#include "RuntimeInterfaces/IApplication.h"

namespace tickercodes {

QString IndexCodeList(const QStringList& configFields, int* count)
{
    QString codes;
    int n = 0;
    for (qsizetype i = 2; i < configFields.size(); ++i) {
        const QStringList parts = configFields.at(i).split(QLatin1Char('|'));
        if (parts.size() < 2)
            continue;
        // A negative width pads on the right: "10301|Name" adds "301 ", and a two-character code
        // gets two spaces.
        codes += QStringLiteral("%1").arg(parts.at(0).right(3), -4);
        ++n;
    }
    if (count)
        *count = n;
    return codes;
}

bool IsFuturesCode(const QString& code)
{
    return code.size() > 5 && code.startsWith(QLatin1String("VN30F"));
}

// Text that is not a number converts to 0 and gives "00".
QString WatchGroupNumber(const QString& field)
{
    return QStringLiteral("%1").arg(field.trimmed().toInt(), 2, 10, QLatin1Char('0'));
}

WatchCodeLists SplitWatchCodes(const MASTER_RESULT& rows)
{
    WatchCodeLists lists;
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            continue;
        // The width is a minimum, so a code longer than 12 characters is kept whole.
        const QString padded = QStringLiteral("%1").arg(row.at(0), -12);
        if (IsFuturesCode(padded)) {
            lists.futures += padded;
            ++lists.futuresCount;
        } else if (!padded.trimmed().isEmpty()) {
            lists.stocks += padded;
            ++lists.stockCount;
        }
    }
    return lists;
}

bool QueryWatchCodes(IApplication* app, const QString& groupNumber, MASTER_RESULT* rows, QString* error)
{
    // Without an application, rows and error stay untouched.
    if (!app)
        return false;
    return app->ExecSqlBound(
        QStringLiteral("SELECT item_code FROM InterestCategories WHERE item_code IS NOT NULL AND grp_no = ?"),
        {groupNumber}, error, rows);
}

} // namespace tickercodes
