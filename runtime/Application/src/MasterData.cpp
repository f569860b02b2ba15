// Master data in the private database: tables reset from their creating statements, and
// the master files of the servers loaded into them. File contents are never pasted into
// SQL: every value is bound to its statement, and a file that does not hold plain values
// is refused.
#include "AppImpl.h"

#include "AppLog.h"
#include "Memory/MemoryImpl.h"
#include "SqlLiterals.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QMutexLocker>

namespace {

const QString kRaziZadiro = QStringLiteral("RaziZadiro");
const QString kTickSizeMst = QStringLiteral("TickSizeMst");

// The tables every master load starts afresh, with their creating statements' keys.
constexpr const char* kPerRunTables[][2] = {
    {"InterestCategories", "CreateInterestCategories"},
    {"Newshistory", "CreateNewsHistory"},
    {"Messagehistory", "CreateMessageHistory"},
};

// Stock-master records: 235 bytes of fields and a two-byte line end.
constexpr qsizetype kStockRecordSize = 237;
constexpr qsizetype kStockLineEnd = 2;
struct StockField {
    qsizetype offset;
    qsizetype length;
};
constexpr StockField kStockFields[] = {{0, 1}, {1, 4}, {5, 4}, {9, 20}, {29, 6}, {35, 100}, {135, 100}};
// The UTF-8 name field: of its 100 bytes the first 99 are used.
constexpr int kStockUtf8Field = 5;
constexpr qsizetype kStockUtf8Used = 99;

// Bytes up to the first zero byte (records are padded with blanks or zeros).
QByteArray beforeZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// UTF-8 bytes cut at a byte count may end inside a character: that part is dropped.
QByteArray wholeUtf8Characters(const QByteArray& bytes)
{
    qsizetype lead = bytes.size();
    while (lead > 0 && (uchar(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return bytes;
    const uchar first = uchar(bytes[lead - 1]);
    const qsizetype needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return bytes.size() - (lead - 1) < needed ? bytes.left(lead - 1) : bytes;
}

QVariantList stockRecord(const QByteArray& record)
{
    QVariantList values;
    for (int i = 0; i < int(std::size(kStockFields)); ++i) {
        const StockField& field = kStockFields[i];
        QString text;
        if (i == kStockUtf8Field)
            text = QString::fromUtf8(wholeUtf8Characters(beforeZero(record.mid(field.offset, kStockUtf8Used))));
        else
            text = FromAnsi(beforeZero(record.mid(field.offset, field.length)), GetACP());
        values << QVariant(text.trimmed());
    }
    return values;
}

// Tick-size lines: fields by character position, the last trimmed at both ends.
QVariantList tickSizeLine(const QString& line)
{
    const auto right = [&](qsizetype from, qsizetype length) {
        QString text = line.mid(from, length);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return QVariant(text);
    };
    return {right(0, 1), right(1, 4), right(5, 4), right(9, 20), QVariant(line.mid(29, 9).trimmed())};
}

// The lines of a file with only their CR and LF taken off; a last line without a line
// end is a line too.
QList<QByteArray> fileLines(const QByteArray& content)
{
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

QString CAppImpl::CreateStatement(const QString& key)
{
    return CMemoryImpl::GetValue2(QStringLiteral("SQL_TABLE"), key, QString());
}

BOOL CAppImpl::ResetTable(const QString& table, const QString& createSql)
{
    // The name goes into the statement text, so it must be a plain name.
    if (!IsPlainSqlIdentifier(table)) {
        AppLog(__LINE__, CLog::LOG_ERROR, "Table name refused: '%s'", table);
        return FALSE;
    }
    QString error;
    if (ExecSql16(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table), &error, nullptr)) {
        const QString sql = QStringLiteral("DELETE FROM %1").arg(table);
        if (!ExecSql16(sql, &error, nullptr)) {
            AppLog(__LINE__, CLog::LOG_ERROR, "Table Delete failed: '%s'\n'%s'", error, sql);
            return FALSE;
        }
        return TRUE;
    }
    if (createSql.trimmed().isEmpty()) {
        AppLog(__LINE__, CLog::LOG_ERROR, "QUERY for creating table is not defined.('%s')", table);
        return FALSE;
    }
    if (!ExecSql16(createSql, &error, nullptr)) {
        AppLog(__LINE__, CLog::LOG_ERROR, "Table create failed: '%s'\n'%s'", error, createSql);
        return FALSE;
    }
    return TRUE;
}

BOOL CAppImpl::LoadMaster(QString& tag)
{
    const QString fileName = CMemoryImpl::GetValue2(QStringLiteral("Master"), tag, QString());
    if (fileName.isEmpty())
        return FALSE;
    const QString path = CMemoryImpl::GetDataDir() + QStringLiteral("/Master/") + fileName;
    ResetTable(tag, CreateStatement(tag));
    if (tag == kRaziZadiro) {
        LoadRaziZadiro(path);
        LoadCodeHistory();
        LoadAcctHistory();
    } else if (tag == kTickSizeMst) {
        LoadTickSizeMaster(path);
    } else {
        LoadMasterFile(tag, path);
    }
    BOOL reset = FALSE;
    for (const auto& table : kPerRunTables) {
        reset = ResetTable(QString::fromLatin1(table[0]), CreateStatement(QString::fromLatin1(table[1])));
        if (!reset)
            break;
    }
    return reset;
}

bool CAppImpl::InsertBoundRows(const QString& table, const QList<QVariantList>& rows, QString* error)
{
    if (!IsPlainSqlIdentifier(table)) {
        *error = QStringLiteral("Table name refused: '%1'").arg(table);
        return false;
    }
    // The lock is held over the whole transaction, so no other statement joins it.
    QMutexLocker lock(&m_dbLock);
    if (!ExecSql16(QStringLiteral("BEGIN"), error, nullptr))
        return false;
    for (const QVariantList& row : rows) {
        QStringList marks(row.size(), QStringLiteral("?"));
        const QString sql =
            QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (%2)").arg(table, marks.join(QStringLiteral(", ")));
        if (!ExecSqlBound(sql, row, error, nullptr)) {
            ExecSql16(QStringLiteral("ROLLBACK"), nullptr, nullptr);
            return false;
        }
    }
    return ExecSql16(QStringLiteral("COMMIT"), error, nullptr) != FALSE;
}

BOOL CAppImpl::LoadMasterFile(const QString& table, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AppLog(__LINE__, CLog::LOG_ERROR, "Master File Open Error(%s)", path);
        return FALSE;
    }
    const QByteArray content = file.readAll();
    file.close();
    if (content.isEmpty()) {
        AppLog(__LINE__, CLog::LOG_ERROR, "Master file length is 0.(%s)", path);
        return FALSE;
    }
    QList<QVariantList> rows;
    for (const QByteArray& line : fileLines(content)) {
        if (line.startsWith('='))
            continue;
        QVariantList values;
        if (line.startsWith('\0') || !ParseSqlLiteralList(FromAnsi(line, GetACP()), values)) {
            // Deleted, so that the next start fetches the file again.
            AppLog(__LINE__, CLog::LOG_ERROR,
                   "Invalid Master File received from server.\nPlease re - run 'DUV' to receive the master file "
                   "again.\n(File: %s)",
                   path);
            QFile::remove(path);
            return FALSE;
        }
        rows << values;
    }
    QString error;
    if (!InsertBoundRows(table, rows, &error))
        AppLog(__LINE__, CLog::LOG_ERROR, "Master data loading error(file='%s','%s'", path, error);
    return TRUE;
}

BOOL CAppImpl::LoadRaziZadiro(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    const QByteArray content = file.readAll();
    QList<QVariantList> rows;
    for (qsizetype at = 0; at < content.size(); at += kStockRecordSize) {
        const QByteArray record = content.mid(at, kStockRecordSize);
        rows << stockRecord(record.left(qMax<qsizetype>(0, record.size() - kStockLineEnd)));
    }
    QString error;
    if (!InsertBoundRows(kRaziZadiro, rows, &error)) {
        AppLog(__LINE__, CLog::LOG_WARNING, "Table create failed: '%s'", error);
        return FALSE;
    }
    // Code tables read from the earlier master are read again on their next use.
    m_dataManager.codeTables.Clear();
    return TRUE;
}

BOOL CAppImpl::LoadTickSizeMaster(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AppLog(__LINE__, CLog::LOG_ERROR, "%s", file.errorString());
        return FALSE;
    }
    const QByteArray content = file.readAll();
    if (content.isEmpty()) {
        AppLog(__LINE__, CLog::LOG_ERROR, "Master file length is 0.(%s)", path);
        return FALSE;
    }
    QList<QVariantList> rows;
    for (const QByteArray& line : fileLines(content)) {
        if (!line.isEmpty())
            rows << tickSizeLine(QString::fromUtf8(line));
    }
    QString error;
    if (!InsertBoundRows(kTickSizeMst, rows, &error)) {
        AppLog(__LINE__, CLog::LOG_WARNING, "Table create failed: '%s'", error);
        return FALSE;
    }
    return TRUE;
}
