// The board's reads of the local database: accounts, the series master and the product
// masters. Values reach SQLite as bound parameters; only the code's own column and table
// names are put into the statement text.
#include "DerivLadderBase.h"

#include "LadderGrid/AccountInfo.h"
#include "LadderGrid/GridManBase.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace LadderDeriv {

namespace {

// Rows joined by a line feed, columns by a tab; a row without columns adds nothing.
QString flattenMasterRows(const MASTER_RESULT& rows)
{
    QStringList lines;
    // Rows {a, b}, {} and {c, d} become two lines, "a tab b" and "c tab d"; the empty one leaves
    // no blank line behind.
    for (const QStringList& row : rows) {
        if (!row.isEmpty())
            lines << row.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// Reads a field of the first row only. For a first row "K1 tab R1", index 1 gives R1 and index 2
// an empty string. Only the upper bound is tested, so the index must not be negative.
QString masterField(const QString& text, int index)
{
    const QStringList fields = text.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('\t'));
    return index < fields.size() ? fields[index] : QString();
}

// FALSE covers a missing form or application, a failed statement and a result without rows alike,
// and the error text is not passed on. In those cases text and rowCount keep their values, which
// is why the two callers clear text first.
BOOL runMasterSelect(IFormCtrl* form, const QString& statement, const QVariantList& values, QString* text,
                      int* rowCount)
{
    IApplication* app = form ? form->GetApplication() : nullptr;
    if (!app)
        return FALSE;
    MASTER_RESULT rows;
    QString error;
    if (!app->ExecSqlBound(statement, values, &error, &rows) || rows.isEmpty())
        return FALSE;
    // Counts the rows of the result itself, including any without columns that the flattened text
    // leaves out.
    if (rowCount)
        *rowCount = int(rows.size());
    *text = flattenMasterRows(rows);
    return TRUE;
}

} // namespace

BOOL CLadderOrderBase::SelectRows(QString columns, QString table, QString clause, QString* text, int* rowCount,
                                  const QVariantList& values)
{
    text->clear();
    table = table.trimmed();
    if (table.isEmpty())
        return FALSE;
    columns = columns.trimmed();
    if (columns.isEmpty())
        columns = QStringLiteral("*");
    clause = clause.trimmed();
    // The clause may be a condition or an ordering: "series = ?" becomes "WHERE series = ?", while
    // "ORDER BY code" is kept. The test is case-sensitive, so an ordering must be written in
    // capitals.
    if (!clause.isEmpty() && !clause.startsWith(QLatin1String("ORDER")))
        clause = QStringLiteral("WHERE ") + clause;
    // The three-argument arg fills the markers in one pass, so text resembling a marker inside the
    // clause is not replaced in turn.
    return runMasterSelect(m_pFormCtrl, QStringLiteral("SELECT %1 FROM %2 %3").arg(columns, table, clause), values, text,
                     rowCount);
}

// Unlike SelectRows, this puts WHERE in front unconditionally, so the condition must not be empty
// or a bare ordering.
BOOL CLadderOrderBase::SelectRowsWhere(const QString& columns, QString table, const QString& where, QString* text,
                                       int* rowCount, const QVariantList& values)
{
    text->clear();
    if (table.trimmed().isEmpty())
        return FALSE;
    return runMasterSelect(m_pFormCtrl, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, table, where), values,
                     text, rowCount);
}

// An empty answer means either that the account has no row or that its name is blank; callers
// cannot tell the two apart.
QString CLadderOrderBase::QueryAccountName(const QString& account)
{
    QString text;
    if (!SelectRowsWhere(QStringLiteral("acct_nm"), QStringLiteral("AcntTbl"), QStringLiteral("acct_no = ?"), &text,
                         nullptr, {account}))
        return QString();
    return masterField(text, 0);
}

QString CLadderOrderBase::QueryAccountPassword(const QString& account)
{
    QString text;
    if (!SelectRowsWhere(QStringLiteral("acct_pswd"), QStringLiteral("AcntTbl"), QStringLiteral("acct_no = ?"),
                         &text, nullptr, {account}))
        return QString();
    return masterField(text, 0);
}

// Anything undecided counts as general: no row, a blank value, "0" and "1" give TRUE, and a value
// such as "2" gives FALSE. Blanks around the value are trimmed before the comparison.
BOOL CLadderOrderBase::IsGeneralAccount(const QString& account)
{
    QString text;
    if (!SelectRowsWhere(QStringLiteral("acnt_heg_sect"), QStringLiteral("AcntTbl"), QStringLiteral("acct_no = ?"),
                         &text, nullptr, {account}))
        return TRUE;
    const QString kind = masterField(text, 0).trimmed();
    return kind.isEmpty() || kind == QLatin1String("0") || kind == QLatin1String("1") ? TRUE : FALSE;
}

void CLadderOrderBase::AddAccount(const QString& account, BOOL reset)
{
    if (!m_pGridMan)
        return;
    CAccountInfo* accounts = m_pGridMan->GetAccountInfo();
    // A reset empties the list and applies the grid's current quote block again before the new
    // account goes in; the property text is set again only if ApplyQuote reports success.
    if (reset) {
        accounts->RemoveAll();
        if (m_pGridMan->ApplyQuote(m_pGridMan->GetQuoteBlock()))
            SetPropertyText(GetPropertyText());
    }
    // The account is entered before its name and password, which are both filed under its number.
    // The password kept here is the one COmsHubFeed looks for before it turns to the account
    // table.
    accounts->AddAccount(account);
    accounts->SetName(account, QueryAccountName(account));
    accounts->SetPassword(account, QueryAccountPassword(account));
}

// Bound as the cme_tp value in LookupSeriesCodes, so the two words must match the spelling stored
// in the SERIES table.
QString CLadderOrderBase::GetDayNightWord() const
{
    return m_bNightMode ? QStringLiteral("night") : QStringLiteral("day");
}

// By series, the pair is kospi_key and real_Code for the current session. Otherwise it is ExchName
// and VenderCode, from OPCODE when the code begins with a capital O and from FUCODE for the rest.
// When nothing is found both outputs keep what the caller put there, so they should be
// initialised.
void CLadderOrderBase::LookupSeriesCodes(const QString& code, BOOL bySeries, QString* first, QString* second)
{
    QString text;
    BOOL found = FALSE;
    if (bySeries) {
        found = SelectRows(QStringLiteral("kospi_key, real_Code"), QStringLiteral("SERIES"),
                           QStringLiteral("series = ? AND cme_tp = ?"), &text, nullptr, {code, GetDayNightWord()});
    } else {
        const QString table = code.startsWith(QLatin1Char('O')) ? QStringLiteral("OPCODE") : QStringLiteral("FUCODE");
        found = SelectRowsWhere(QStringLiteral("ExchName, VenderCode"), table, QStringLiteral("code = ?"), &text,
                                nullptr, {code});
    }
    if (!found)
        return;
    *first = masterField(text, 0);
    *second = masterField(text, 1);
}

} // namespace LadderDeriv
