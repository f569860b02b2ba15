// The ladder's local-database lookups: account name and password, a stock's market type
// and tick bands, and the account registration that subscribes to order notices.
// Values from the screen (accounts, codes) enter a statement only as text literals or as
// bound parameters.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderGrid/GridManBase.h"
#include "RuntimeInterfaces/IApplication.h"

namespace {

// Rows joined by line feeds, columns by tabs; a row without columns adds nothing.
QString flattenRows(const MASTER_RESULT& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        if (!row.isEmpty())
            lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

BOOL storeRows(BOOL ok, const MASTER_RESULT& rows, QString* text, int* rowCount)
{
    if (!ok || rows.isEmpty())
        return FALSE;
    if (rowCount)
        *rowCount = int(rows.size());
    if (text)
        *text = flattenRows(rows);
    return TRUE;
}

// A text as an SQL string literal: in apostrophes, an apostrophe inside doubled, so that
// the value cannot change what the statement does.
QString textLiteral(QString value)
{
    return QLatin1Char('\'') + value.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

} // namespace

BOOL CLadderOrderBase::SelectRows(QString columns, QString table, QString condition, QString* text, int* rowCount)
{
    if (text)
        text->clear();
    table = table.trimmed();
    if (table.isEmpty())
        return FALSE;
    columns = columns.trimmed();
    if (columns.isEmpty())
        columns = QStringLiteral("*");
    condition = condition.trimmed();
    if (!condition.isEmpty() && !condition.startsWith(QLatin1String("ORDER")))
        condition = QStringLiteral("WHERE ") + condition;
    IApplication* app = GetApplication();
    if (!app)
        return FALSE;
    MASTER_RESULT rows;
    QString error;
    const BOOL ok = app->ExecSql16(QStringLiteral("SELECT %1 FROM %2 %3").arg(columns, table, condition), &error, &rows);
    return storeRows(ok, rows, text, rowCount);
}

BOOL CLadderOrderBase::SelectRowsWhere(const QString& columns, const QString& table, const QString& where,
                                       QString* text, int* rowCount)
{
    if (text)
        text->clear();
    IApplication* app = GetApplication();
    if (table.trimmed().isEmpty() || !app)
        return FALSE;
    MASTER_RESULT rows;
    QString error;
    const BOOL ok = app->ExecSql16(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, table, where), &error, &rows);
    return storeRows(ok && error.isEmpty(), rows, text, rowCount);
}

QString CLadderOrderBase::QueryAccountName(const QString& account)
{
    QString text;
    if (!SelectRowsWhere(QStringLiteral("acct_nm"), QStringLiteral("AcntTbl"),
                         QStringLiteral("acct_no = ") + textLiteral(account), &text, nullptr))
        return {};
    return text.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\t'), 0, 0);
}

QString CLadderOrderBase::QueryAccountPassword(const QString& account)
{
    IApplication* app = GetApplication();
    if (!app)
        return {};
    MASTER_RESULT rows;
    QString error;
    if (!app->ExecSqlBound(QStringLiteral("SELECT acct_pswd FROM AcntTbl WHERE acct_no = ?"), {account}, &error,
                           &rows)
        || !error.isEmpty() || rows.isEmpty() || rows.first().isEmpty())
        return {};
    return rows.first().first();
}

void CLadderOrderBase::QueryMarketType(const QString& code, QString* marketType)
{
    QString text;
    if (SelectRows(QStringLiteral("MarketType"), QStringLiteral("RaziZadiro"),
                   QStringLiteral("StockCode = %1 AND ProductCode <> '9999'").arg(textLiteral(code)), &text, nullptr)
        && marketType)
        *marketType = text.section(QLatin1Char('\t'), 0, 0).section(QLatin1Char('\n'), 0, 0);
}

void CLadderOrderBase::SetAccount(const QString& account, BOOL reset)
{
    if (!m_pGridMan)
        return;
    CAccountInfo* accounts = m_pGridMan->GetAccountInfo();
    if (reset) {
        accounts->RemoveAll();
        if (m_pGridMan->ApplyQuote(m_pGridMan->GetQuoteBlock()))
            SetPropertyText(GetPropertyText());
    }
    accounts->AddAccount(account);
    QString name;
    if (m_pGridMan->GetMarketKind() == 1)
        name = QueryAccountName(account);
    else if (m_pGridMan->GetMarketKind() == 2)
        name = QueryAccountName(account + QStringLiteral("80"));
    accounts->SetName(account, name);
    accounts->SetPassword(account, QueryAccountPassword(account));
    const HWND self = GetSafeHwnd();
    for (const char* kind : {"A", "M"}) {
        m_pDataPort->DoUnRegisterOrder(self, kind, "*", 1);
        m_pDataPort->DoRegisterOrder(self, kind, "*", 0);
    }
}

void CLadderOrderBase::LoadTickBands(const QString& code)
{
    if (!m_pGridMan)
        return;
    m_pGridMan->ClearTickBands();
    QString marketType;
    QueryMarketType(code, &marketType);
    const auto band = [this](const char* lower, const char* upper, const char* tick) {
        m_pGridMan->AddTickBand(QLatin1String(lower), QLatin1String(upper), QLatin1String(tick));
    };
    if (marketType == QLatin1String("0")) {
        band("0", "10000", "10");
        band("10000", "50000", "50");
        band("50000", "9999999", "100");
    } else if (marketType == QLatin1String("1") || marketType == QLatin1String("3")) {
        band("0", "9999999", "100");
    } else {
        band("0", "9999999", "1");
    }
}
