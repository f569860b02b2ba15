// The order-notice window's tables: the interest categories and the account groups as
// the server answered them, every value bound to its statement.
#include "ScreenShell/ProcWnd.h"

#include "ProcGroupAnswer.h"
#include "ShellLog.h"

#include "RuntimeInterfaces/IApplication.h"

#include <QVariantList>

namespace {

// The columns the readers of the tables use; made only where the installation's master
// load did not make the table.
const char* const kCreateInterestCategories =
    "CREATE TABLE IF NOT EXISTS InterestCategories(grp_no TEXT, grp_nm TEXT, item_no TEXT, item_code TEXT, "
    "item_name TEXT, PRIMARY KEY(grp_no, item_no))";
// The key is the pair, so an account may stand in several groups but only once in each.
const char* const kCreateAccountGroups =
    "CREATE TABLE IF NOT EXISTS AcntTbl_ByGroup(group_nm TEXT, acct_no TEXT, acct_tp TEXT, acct_nm TEXT, "
    "PRIMARY KEY(group_nm, acct_no))";

// Only reports what is missing. The callers go on to store the groups and codes that did arrive.
void logShortAnswer(const char* trCode, const ProcGroupAnswer& answer)
{
    if (!answer.complete)
        ShellLog(__LINE__, CLog::LOG_ERROR, "Answer %s ends inside a group: %d of %d groups stored.", trCode,
                 int(answer.groups.size()), answer.announced);
    for (const ProcGroup& group : answer.groups) {
        if (group.codes.size() < group.announced)
            ShellLog(__LINE__, CLog::LOG_ERROR, "Answer %s: group '%s' lists %d codes and carries %d.", trCode,
                     group.name, group.announced, int(group.codes.size()));
    }
}

} // namespace

// A failed statement is logged and returned as false, and the callers below carry on with the next
// row, so one bad row does not stop the rest. m_pApp is not checked here: the caller must have
// done so.
BOOL CProcWnd::Exec(const QString& sql, const QVariantList& values)
{
    QString error;
    const BOOL ok = m_pApp->ExecSqlBound(sql, values, &error, nullptr);
    if (!ok)
        ShellLog(__LINE__, CLog::LOG_ERROR, "%s: %s", sql, error);
    return ok;
}

void CProcWnd::PrepareTables()
{
    Exec(QString::fromLatin1(kCreateInterestCategories), {});
    Exec(QString::fromLatin1(kCreateAccountGroups), {});
}

void CProcWnd::SaveInterestCategories(const char* data, int length)
{
    const ProcGroupAnswer answer = ReadProcGroupAnswer(data, length, true);
    logShortAnswer("100010", answer);
    // Without the application or any group the tables stay as they are, yet the message at the end
    // is still posted.
    if (m_pApp && !answer.groups.isEmpty()) {
        PrepareTables();
        for (const ProcGroup& group : answer.groups) {
            // This row carries the group alone, its item columns left out, so a group without
            // codes is in the table too. Readers have to expect rows with no item_no.
            Exec(QStringLiteral("INSERT OR REPLACE INTO InterestCategories (grp_no, grp_nm) VALUES (?, ?)"),
                 {group.number, group.name});
            // The check comes after the group row: a group lacking its number or name keeps that
            // row but gets none for its codes.
            if (group.number.isEmpty() || group.name.isEmpty())
                continue;
            for (qsizetype i = 0; i < group.codes.size(); ++i) {
                const QString& code = group.codes.at(i);
                // item_no is the code's place in the answer, counted from zero and padded to two
                // digits: the first code gets "00", the eleventh "10".
                Exec(QStringLiteral("INSERT OR REPLACE INTO InterestCategories (grp_no, grp_nm, item_no, item_code, "
                                    "item_name) VALUES (?, ?, ?, ?, ?)"),
                     {group.number, group.name, QString::asprintf("%02d", int(i)), code,
                      m_pApp->GetCodeName(code, 0)});
            }
        }
    }
    // The frame reloads the bars that show the groups, also when there are none.
    if (const HWND parent = WindowFromObject(parentWidget()))
        PostMessage(parent, WM_INTEREST_GROUPS_STORED, 0, 0);
}

void CProcWnd::SaveAccountGroups(const char* data, int length)
{
    const ProcGroupAnswer answer = ReadProcGroupAnswer(data, length, false);
    logShortAnswer("100020", answer);
    // Unlike the interest categories, this answer sends no message to the frame, so an early
    // return loses nothing.
    if (!m_pApp || answer.groups.isEmpty())
        return;
    PrepareTables();
    for (const ProcGroup& group : answer.groups) {
        if (group.name.isEmpty())
            continue;
        for (const QString& account : group.codes) {
            if (account.isEmpty())
                continue;
            // The group's name fills both group_nm and acct_tp, and acct_nm is the fixed text
            // "tmp", so no real account name can be read from these rows.
            Exec(QStringLiteral("INSERT OR REPLACE INTO AcntTbl_ByGroup (group_nm, acct_no, acct_tp, acct_nm) "
                                "VALUES (?, ?, ?, ?)"),
                 {group.name, account, group.name, QStringLiteral("tmp")});
        }
    }
}
