// The script methods of "Application" for the local database: free SQL, SQL templates of
// the configuration ("SQLFUNC::<tag>"), master lookups, the menu table MENUTBL, master
// loading and the saved account passwords. Values a script passes are bound to their
// statements; only checked names and numbers become SQL text.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "QueryResultText.h"
#include "ScriptArgs.h"
#include "SqlStatements.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "LocalStore/LocalStore.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/CodePage.h"

#include <QRegularExpression>
#include <QSet>


namespace {

const QString kMenuTable = QStringLiteral("MENUTBL");

void SqlMethodLog(int line, int level, const QString& text)
{
    CLog::SetInfo(line, kApplicationTypeLogSource, level);
    CLog::Log("%s", text);
}

// The menu entries with a TR code, each code once, in menu order.
void CollectMenuEntries(const QList<IMenuItemData*>& items, QSet<QString>& seen, QStringList& ids,
                        QStringList& names)
{
    for (const IMenuItemData* item : items) {
        const QString id = item->GetTrCode().trimmed();
        if (!id.isEmpty() && !seen.contains(id)) {
            seen.insert(id);
            ids << id;
            names << item->GetName();
        }
        CollectMenuEntries(item->GetChildren(), seen, ids, names);
    }
}

// The text cut to at most 255 bytes of UTF-8, never inside a character.
QString CutToUtf8Bytes(const QString& text)
{
    constexpr qsizetype kLimit = 255;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= kLimit)
        return text;
    qsizetype length = kLimit;
    while (length > 0 && (quint8(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    return QString::fromUtf8(bytes.left(length));
}

// A condition of GetMenuList: equality, or LIKE when the value holds "%".
QString MenuCondition(const QString& column, const QString& value, QVariantList& values)
{
    values << value;
    return column + (value.contains(u'%') ? QStringLiteral(" LIKE ?") : QStringLiteral(" = ?"));
}

} // namespace

void CApplicationType::AddSqlMethods()
{
    using T = CApplicationType;
    AddHandler("LoadMaster", "(strMasterTag)", "s", &T::LoadMaster, "Load the master into memory.");
    AddHandler("SearchData", "(strMasterType, strKeyField, strKey, strColumn)", "ssss", &T::SearchData,
        "Retrieves data from the master");
    AddHandler("sqlite3_exec", "(strQuery)", "s", &T::Sqlite3Exec, "Run SQL.");
    AddHandler("sqlite3_query", "(strSQLTag[,p1,p2,p3,p4,p5])", "s|sssss", &T::Sqlite3Query,
        "Run the SQL stored in config.xml.");
    AddHandler("sqlite16_exec", "(strQuery)", "s", &T::Sqlite16Exec, "Run SQL. (Unicode)");
    AddHandler("GetFullPath", "(strPath)", "s", &T::GetFullPath, "Use memory.GetValue('Directory::XXXXX').");
    AddHandler("MakeMenuList", "()", "", &T::MakeMenuList, "Create a menu list in DB.");
    AddHandler("GetMenuList", "(strId, strName, strOrderBy[, bOr])", "sss|b", &T::GetMenuList, "Get menu lists.");
    AddHandler("GetFileCrc32", "(strFile)", "s", &T::GetFileCrc32, "Obtain the CRC32 from the specified file.");
    AddHandler("LoadOldAccntBarData", "(strFilename = \"\")", "s", &T::LoadOldAccntBarData,
        "Retrieve contents of old AccntBar and return to array");
    AddHandler("WriteMenuFile",
        "(strFile, strBuff0, strBuff1, strBuff2, strBuff3, strBuff4, strBuff5, strBuff6, strBuff7, strBuff8, "
        "strBuff9)",
        "sssssssssss", &T::WriteMenuFile, "지정한 파일을 생성하고, 저장하기");
    AddHandler("GetPasswdByAcct", "(strCategory, strAcct)", "ss", &T::GetPasswdByAcct,
        "Obtain an encrypted password. (domestic/ international classification (D/G), account number)");
    AddHandler("IsSavePasswd", "(strAcct)", "s", &T::IsSavePasswd,
        "Whether to save the password in Preferences (Account number)");
    AddHandler("GetMenuName", "(strTrCode)", "s", &T::GetMenuName, "Get menu name by Trcode");
}

void CApplicationType::AddHandler(const char* name, const char* signature, const char* format, Handler handler,
                                   const char* help)
{
    AddMethod(QString::fromUtf8(name), QString::fromUtf8(signature), QString::fromUtf8(format), handler,
              QString::fromUtf8(help));
}

int CApplicationType::ReturnQueryResult(bool ok, const QString& error, const MASTER_RESULT& rows, void*& result)
{
    return SetResultText(application::QueryResultText(!ok, error, rows), result);
}

int CApplicationType::RefuseQuery(const char* method, const QString& reason, void*& result)
{
    SqlMethodLog(__LINE__, CLog::LOG_WARNING,
                 QStringLiteral("Application.%1 refused: %2").arg(QString::fromUtf8(method), reason));
    return SetResultText(QStringLiteral("1") + reason, result);
}

int CApplicationType::Sqlite3Exec(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    QString error;
    MASTER_RESULT rows;
    const bool ok = m_pApplication->ExecSql(ToAnsi(Arg(v, 0), GetACP()), error, &rows);
    return ReturnQueryResult(ok, error, rows, result);
}

int CApplicationType::Sqlite16Exec(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    QString error;
    MASTER_RESULT rows;
    const bool ok = m_pApplication->ExecSql16(Arg(v, 0), &error, &rows);
    return ReturnQueryResult(ok, error, rows, result);
}

int CApplicationType::Sqlite3Query(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString sqlTemplate = CMemoryImpl::GetValue(QStringLiteral("SQLFUNC::") + Arg(v, 0), QString());
    // The leading non-empty values; counting stops at the first empty one.
    QStringList values;
    for (qsizetype i = 1; i < v.size() && !Arg(v, i).isEmpty(); ++i)
        values << Arg(v, i);

    QString error;
    MASTER_RESULT rows;
    bool ok;
    const application::FilledStatement filled =
        values.isEmpty() ? application::FilledStatement{sqlTemplate, {}, {}}
                         : application::FillSqlTemplate(sqlTemplate, values);
    if (!filled.error.isEmpty())
        return RefuseQuery("sqlite3_query", QStringLiteral("%1 (SQLFUNC::%2)").arg(filled.error, Arg(v, 0)), result);
    if (filled.values.isEmpty())
        ok = m_pApplication->ExecSql(ToAnsi(filled.sql, GetACP()), error, &rows);
    else
        ok = m_pApplication->ExecSqlBound(filled.sql, filled.values, &error, &rows);
    return ReturnQueryResult(ok, error, rows, result);
}

int CApplicationType::SearchData(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString table = Arg(v, 0).trimmed();
    const QString keyField = Arg(v, 1).trimmed();
    const QString key = Arg(v, 2);
    const QString column = Arg(v, 3).trimmed();
    if (!application::IsPlainIdentifier(table))
        return RefuseQuery("SearchData", QStringLiteral("The table is not a plain name: '%1'").arg(Arg(v, 0)), result);
    if (!application::IsPlainIdentifier(keyField))
        return RefuseQuery("SearchData", QStringLiteral("The key column is not a plain name: '%1'").arg(Arg(v, 1)),
                           result);
    if (!application::IsColumnList(column))
        return RefuseQuery("SearchData", QStringLiteral("The columns are not plain names: '%1'").arg(Arg(v, 3)),
                           result);
    const bool like = key.contains(u'%') || key.contains(u'_');
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 %4 ?")
                            .arg(column, table, keyField, like ? QStringLiteral("LIKE") : QStringLiteral("="));
    QString error;
    MASTER_RESULT rows;
    const bool ok = m_pApplication->ExecSqlBound(sql, {key}, &error, &rows);
    return ReturnQueryResult(ok, error, rows, result);
}

int CApplicationType::MakeMenuList(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    QString error;
    if (!m_pApplication->ExecSql16(QStringLiteral("DROP TABLE IF EXISTS MENUTBL"), &error, nullptr))
        SqlMethodLog(__LINE__, CLog::LOG_WARNING, QStringLiteral("Table drop failed: 'MENUTBL' - %1").arg(error));
    const QString create = QStringLiteral(
        "BEGIN;CREATE TABLE MENUTBL(id VARCHAR(16) NOT NULL, name VARCHAR(80) NOT NULL, PRIMARY KEY (id)); "
        "CREATE INDEX MENUTBL_ID_IDX ON MENUTBL ( id); CREATE INDEX MENUTBL_NAME_IDX ON MENUTBL (name);COMMIT;");
    if (!m_pApplication->ExecSql16(create, &error, nullptr)) {
        SqlMethodLog(__LINE__, CLog::LOG_WARNING, QStringLiteral("Table create failed: 'MENUTBL' - %1").arg(error));
        // A failure after BEGIN would leave the connection inside the transaction.
        if (sqlite3* db = m_pApplication->GetDatabase(); db && !sqlite3_get_autocommit(db))
            m_pApplication->ExecSql16(QStringLiteral("ROLLBACK"), nullptr, nullptr);
        return 0;
    }
    QSet<QString> seen;
    QStringList ids;
    QStringList names;
    if (CMenuStore* menu = m_pApplication->GetMenu())
        CollectMenuEntries(menu->GetRoots(), seen, ids, names);
    const QString insert = QStringLiteral("INSERT INTO MENUTBL(id, name) VALUES(?, ?)");
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (!m_pApplication->ExecSqlBound(insert, {CutToUtf8Bytes(ids.at(i)), CutToUtf8Bytes(names.at(i))}, &error,
                                          nullptr)) {
            SqlMethodLog(__LINE__, CLog::LOG_WARNING, QStringLiteral("menu insert failed: '%1'").arg(error));
            return 0;
        }
    }
    return 1;
}

int CApplicationType::GetMenuList(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString id = Arg(v, 0);
    const QString name = Arg(v, 1);
    const QString ordering = Arg(v, 2);
    const bool either = v.value(3).toInt() != 0;
    if (!ordering.trimmed().isEmpty() && !application::IsMenuOrdering(ordering))
        return RefuseQuery("GetMenuList", QStringLiteral("Only ORDER BY id or name may follow: '%1'").arg(ordering),
                           result);
    QVariantList values;
    QStringList conditions;
    if (!id.isEmpty())
        conditions << MenuCondition(QStringLiteral("id"), id, values);
    if (!name.isEmpty())
        conditions << MenuCondition(QStringLiteral("name"), name, values);
    QString sql = QStringLiteral("SELECT id, name FROM ") + kMenuTable;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(either ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
    if (!ordering.trimmed().isEmpty())
        sql += u' ' + ordering.trimmed();
    QString error;
    MASTER_RESULT rows;
    const bool ok = m_pApplication->ExecSqlBound(sql, values, &error, &rows);
    return ReturnQueryResult(ok, error, rows, result);
}

int CApplicationType::GetMenuName(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return SetResultText(m_pApplication->GetMenuName(Arg(v, 0)), result);
}

int CApplicationType::LoadMaster(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    QString tag = Arg(v, 0);
    m_pApplication->LoadMaster(tag);
    // The option strikes go with every master a screen loads.
    QString strikes = QStringLiteral("OpStrike");
    m_pApplication->LoadMaster(strikes);
    return 1;
}

QString CApplicationType::CleanAccount(const QString& account)
{
    static const QRegularExpression dash(QStringLiteral("\\s*-\\s*"));
    return QString(account).remove(dash).trimmed();
}

bool CApplicationType::QueryAccount(const QString& sql, const QString& account, QString& value, bool& found)
{
    QString error;
    MASTER_RESULT rows;
    found = false;
    if (!m_pApplication->ExecSqlBound(sql, {account}, &error, &rows)) {
        SqlMethodLog(__LINE__, CLog::LOG_ERROR, error);
        return false;
    }
    if (!rows.isEmpty() && !rows.first().isEmpty()) {
        found = true;
        value = rows.first().first();
    }
    return true;
}

int CApplicationType::GetPasswdByAcct(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString account = CleanAccount(Arg(v, 1));
    if (account.isEmpty())
        return 0;
    QString password;
    bool found = false;
    if (!QueryAccount(QStringLiteral("SELECT acct_pswd FROM AcntTbl WHERE acct_no = ?"), account, password, found))
        return 0;
    if (!found) {
        SetResultText(QString(), result);
        return 0;
    }
    return SetResultText(password, result);
}

int CApplicationType::IsSavePasswd(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    if (CMemoryImpl::GetValue(QStringLiteral("Login::USERTP")).compare(u"F", Qt::CaseInsensitive) == 0)
        return ReturnTruth(true, result);
    const QString account = CleanAccount(Arg(v, 0));
    if (account.isEmpty())
        return 0;
    QString saved;
    bool found = false;
    if (!QueryAccount(QStringLiteral("SELECT pwd_yn FROM AcntTbl WHERE TRIM(group_nm) = '' AND acct_no = ?"), account,
                      saved, found) ||
        !found)
        return 0;
    const bool yes = saved == u"Y";
    ReturnTruth(yes, result);
    return yes ? 1 : 0;
}
