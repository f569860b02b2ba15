/*
 * Reads and changes the HistoryCode table through SQL with bound values, and passes the loaded
 * rows to a history screen as pages. The table, not this code, holds the state between calls.
 * Statements go through one helper that turns a failure into 0, so callers get 1 or 0. Loading and
 * deleting split the codes into two page groups, 1 for derivatives and 0 for the rest.
 */
#include "ScreenShell/CodeHistory.h"

#include "ScreenShell/HistoryScreen.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QVariantList>

namespace {

const QString kHistoryAll = QStringLiteral("ALL");

// Runs one statement with its bound values; 1, or 0 with the database's error logged.
int runHistoryStatement(IApplication* application, const QString& sql, const QVariantList& values,
                        MASTER_RESULT* rows = nullptr)
{
    // Without a local database there is no history to read or change.
    if (!application || !application->GetDatabase())
        return 0;
    QString error;
    if (!application->ExecSqlBound(sql, values, &error, rows)) {
        ShellLog(__LINE__, CLog::LOG_ERROR, "%s", error);
        return 0;
    }
    return 1;
}

} // namespace

namespace CodeHistory {

// The result is one of two fixed column names, which lets the load query insert it as text: a
// column name cannot be a bound value.
QString NameColumn()
{
    const QString language = CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                                                    QStringLiteral("en"));
    return language == u"vi" ? QStringLiteral("Name") : QStringLiteral("NameEng");
}

// Only the last decimal digit decides: "0005" parses to 5 and "0016" to 16, so both count, while
// "0001", an empty code or a non-numeric one does not.
bool IsDerivativeProduct(const QString& productCode)
{
    bool number = false;
    const int value = productCode.trimmed().toInt(&number);
    return number && (value % 10 == 5 || value % 10 == 6);
}

int LoadHistoryCodes(IApplication* application, CDHistoryScreen* bar)
{
    if (!bar)
        return 0;
    // Rows of the same second keep the order they were written in.
    const QString sql = QStringLiteral("SELECT IFNULL(ProductCode, ''), StockCode, IFNULL(%1, '') FROM HistoryCode "
                                       "ORDER BY cur_time, rowid")
                            .arg(NameColumn());
    MASTER_RESULT rows;
    // An empty history gives 0 just as a failed query does.
    if (!runHistoryStatement(application, sql, {}, &rows) || rows.isEmpty())
        return 0;
    for (const QStringList& row : std::as_const(rows)) {
        const QString code = row.value(1);
        QString name = row.value(2).trimmed();
        if (name.isEmpty())
            name = code;
        bar->AddPage(code, name, IsDerivativeProduct(row.value(0)) ? 1 : 0);
    }
    return 1;
}

int DeleteHistoryCode(IApplication* application, CDHistoryScreen* bar, const QString& code, int derivative)
{
    if (!bar)
        return 1;
    if (code == kHistoryAll) {
        bar->DeletePagesByIndex(derivative ? 1 : 0);
        const QVariantList products{QStringLiteral("0005"), QStringLiteral("0006")};
        // IFNULL matters in the second statement: NULL NOT IN (...) is not true in SQL, so rows
        // without a product code would survive.
        return runHistoryStatement(application,
                                   derivative ? QStringLiteral("DELETE FROM HistoryCode WHERE ProductCode IN (?, ?)")
                                              : QStringLiteral("DELETE FROM HistoryCode "
                                                               "WHERE IFNULL(ProductCode, '') NOT IN (?, ?)"),
                                   products);
    }
    // A single code leaves the screen's pages alone; only its rows go.
    return runHistoryStatement(application, QStringLiteral("DELETE FROM HistoryCode WHERE StockCode = ?"), {code});
}

int TouchHistoryCode(IApplication* application, CDHistoryScreen* bar, const QString& code)
{
    if (!bar)
        return 1;
    return runHistoryStatement(application,
                               QStringLiteral("UPDATE HistoryCode SET cur_time = datetime('now') WHERE StockCode = ?"),
                               {code});
}

} // namespace CodeHistory
