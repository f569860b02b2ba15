// The user's recently viewed accounts and codes, kept between runs in two files of the
// user's folder: "AcctHistory.dat" (ANSI lines, compressed between uses) and
// "CodeHistory.dat" (UTF-16LE, a byte-order mark before every record). Each line is an
// INSERT statement; on loading only its values are taken and bound, never the text run.
#include "AppImpl.h"

#include "AppLog.h"
#include "Memory/MemoryImpl.h"
#include "SqlLiterals.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

#include <QFile>

namespace {

const QString kHistoryAcct = QStringLiteral("HistoryAcct");
const QString kHistoryCode = QStringLiteral("HistoryCode");
// Serves twice: its order must match the SELECT in SaveAcctHistory, since values are paired with
// columns by position, and on loading it is the list of column names accepted from the file.
const QStringList kAcctColumns{QStringLiteral("acct_no"), QStringLiteral("acct_tp"), QStringLiteral("cur_time")};
const QStringList kCodeColumns{QStringLiteral("ProductCode"), QStringLiteral("StockCode"), QStringLiteral("Name"),
                               QStringLiteral("NameEng"), QStringLiteral("cur_time")};
// Account numbers are kept cut to this many characters.
constexpr int kAcctNoLength = 12;
const QByteArray kUtf16Bom("\xFF\xFE", 2);

QString historyPath(const char* name)
{
    return CMemoryImpl::GetPrivateUserDataDir() + QLatin1Char('/') + QLatin1String(name);
}

// The statement of one history row, every value a quoted text.
QString insertStatement(const QString& table, const QStringList& columns, const QStringList& row)
{
    QStringList values;
    for (const QString& value : row)
        values << QuoteSqlText(value);
    // One call fills all three places at once, so a value that itself contains "%1" is left as it
    // is; chained calls would replace it.
    return QStringLiteral("INSERT INTO %1(%2) VALUES(%3);")
        .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QByteArray utf16le(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    // Writes the low byte first whatever the byte order of the machine: U+AC00 becomes the bytes
    // 00 AC.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The records of the code history: UTF-16LE text, byte-order marks dropped wherever
// they stand, cut at line ends.
QStringList codeHistoryLines(const QByteArray& content)
{
    QString text;
    text.reserve(content.size() / 2);
    // An odd last byte is no full character and is left out.
    for (qsizetype i = 0; i + 1 < content.size(); i += 2) {
        // Without the uchar casts a byte such as 0xAC could be sign-extended and spoil the other
        // half; 00 AC must give back U+AC00.
        const char16_t c = char16_t(uchar(content[i]) | (uchar(content[i + 1]) << 8));
        if (c != 0xFEFF)
            text += QChar(c);
    }
    return text.split(QLatin1Char('\n'));
}

// Writes a history file anew; false (logged with the failure text) when it cannot.
bool writeHistory(const QString& path, const QByteArray& content, const char* failure)
{
    CMemoryImpl::MakeSavePath(path);
    CAtomicFile file(path);
    // The tests run in this order, so a short write is never committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        AppLog(__LINE__, CLog::LOG_WARNING, "%s", failure);
        return false;
    }
    return true;
}

} // namespace

// Parses a line into its parts, checks them against the expected table and columns, and runs a
// newly built INSERT through ExecSqlBound. A bad line is logged and skipped, and the lines after
// it still load.
void CAppImpl::RunHistoryLines(const QString& path, const QStringList& lines, const QString& table,
                               const QStringList& columns, const char* failure)
{
    for (QString line : lines) {
        // The callers cut at '\n' only, so a file with Windows line ends leaves a '\r' here. The
        // empty piece after the last line end is dropped just below.
        while (line.endsWith(u'\r') || line.endsWith(u'\n'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        SqlHistoryInsert insert;
        bool known = ParseSqlHistoryInsert(line, insert) && insert.table.compare(table, Qt::CaseInsensitive) == 0;
        // Columns by their known names only, so nothing of the line reaches the SQL text.
        QStringList named;
        for (const QString& column : std::as_const(insert.columns)) {
            const auto found = std::find_if(columns.begin(), columns.end(), [&](const QString& name) {
                return name.compare(column, Qt::CaseInsensitive) == 0;
            });
            // One unfamiliar column rejects the whole line. A line without a column list stays
            // acceptable, and its values then go in by the order of the table's columns.
            known = known && found != columns.end();
            if (found != columns.end())
                named << *found;
        }
        if (!known) {
            AppLog(__LINE__, CLog::LOG_WARNING, "History line skipped (file %s): '%s'", path, line);
            continue;
        }
        QVariantList values;
        for (const QString& value : std::as_const(insert.values))
            values << value;
        // The marks are counted from the values, so the count test in ExecSqlBound holds. If the
        // number of columns differs from the number of values, SQLite refuses the statement and
        // the line is logged. An account line gives "INSERT INTO HistoryAcct(acct_no, acct_tp,
        // cur_time) VALUES(?, ?, ?)".
        const QStringList marks(values.size(), QStringLiteral("?"));
        const QString sql = QStringLiteral("INSERT%1 INTO %2%3 VALUES(%4)")
                                .arg(insert.conflict.isEmpty() ? QString() : QStringLiteral(" OR ") + insert.conflict,
                                     table,
                                     named.isEmpty() ? QString() : u'(' + named.join(QStringLiteral(", ")) + u')',
                                     marks.join(QStringLiteral(", ")));
        QString error;
        if (!ExecSqlBound(sql, values, &error, nullptr))
            AppLog(__LINE__, CLog::LOG_WARNING, "%s strFilename %s, strQuery %s, strErrMsg %s", failure, path, line,
                   error);
    }
}

void CAppImpl::SaveHistories()
{
    SaveCodeHistory();
    SaveAcctHistory();
}

void CAppImpl::SaveAcctHistory()
{
    // SUBSTR counts from 1, so "12345678901234" is saved as "123456789012".
    const MASTER_RESULT rows = LookupRows(
        QStringLiteral("SELECT SUBSTR(acct_no, 1, %1), acct_tp, cur_time FROM %2").arg(kAcctNoLength).arg(kHistoryAcct),
        {});
    if (rows.isEmpty())
        return; // the old file stays
    QByteArray content;
    // The line end is added after the conversion, as a single byte, because LoadAcctHistory splits
    // the bytes before it decodes them. Both sides must use the same code page.
    for (const QStringList& row : rows)
        content += ToAnsi(insertStatement(kHistoryAcct, kAcctColumns, row), GetACP()) + '\n';
    const QString path = historyPath("AcctHistory.dat");
    // Packed only after a successful write; otherwise a file already packed by an earlier save
    // could be packed a second time.
    if (writeHistory(path, content, "Failed to save recent lookup account - File Open Error"))
        EncryptFile2(path);
}

void CAppImpl::SaveCodeHistory()
{
    const MASTER_RESULT rows = LookupRows(
        QStringLiteral("SELECT %1 FROM %2").arg(kCodeColumns.join(QStringLiteral(", ")), kHistoryCode), {});
    // An empty table leaves the previous file in place, so the next start loads the older history
    // again.
    if (rows.isEmpty())
        return;
    QByteArray content;
    // codeHistoryLines drops the repeated marks on reading. Unlike the account file, this one is
    // not packed, and LoadCodeHistory reads it directly.
    for (const QStringList& row : rows)
        content += kUtf16Bom + utf16le(insertStatement(kHistoryCode, kCodeColumns, row) + u'\n');
    writeHistory(historyPath("CodeHistory.dat"), content, "Failed to save recent lookup item - File Open Error");
}

void CAppImpl::LoadAcctHistory()
{
    // The table is set up before the file is looked for, so a user without a history file still
    // gets one.
    if (!ResetTable(kHistoryAcct, CreateStatement(QStringLiteral("CreateAcctHistory")))) {
        AppLog(__LINE__, CLog::LOG_WARNING, "Failed to create recently viewed account table");
        return;
    }
    const QString path = historyPath("AcctHistory.dat");
    if (!QFile::exists(path))
        return;
    // Unpacks the file in place; from here until EncryptFile2 below it lies on the disk in
    // readable form.
    if (!DecryptFile2(path)) {
        AppLog(__LINE__, CLog::LOG_WARNING, "Recent inquiry account file could not be unpacked (%s)", path);
        return;
    }
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    file.close();
    // Runs even when the file could not be opened, because the next load expects a packed file. It
    // comes after the close and before the inserts, so a bad line cannot leave the file unpacked.
    EncryptFile2(path);
    QStringList lines;
    for (const QByteArray& line : content.split('\n'))
        lines << FromAnsi(line, GetACP());
    RunHistoryLines(path, lines, kHistoryAcct, kAcctColumns, "Recent inquiry account insert failed");
}

void CAppImpl::LoadCodeHistory()
{
    // Only set up here, with no rows loaded from a file. If this fails, the code history is not
    // loaded either.
    if (!ResetTable(QStringLiteral("HistoryInterest"), CreateStatement(QStringLiteral("CreateInterestHistory")))) {
        AppLog(__LINE__, CLog::LOG_WARNING, "Failed to create recently viewed Interest Table");
        return;
    }
    if (!ResetTable(kHistoryCode, CreateStatement(QStringLiteral("CreateCodeHistory")))) {
        AppLog(__LINE__, CLog::LOG_WARNING, "Failed to create recently viewed History Item Table");
        return;
    }
    const QString path = historyPath("CodeHistory.dat");
    QFile file(path);
    // A missing file, as on a first run, ends the load without a log entry.
    if (!file.open(QIODevice::ReadOnly))
        return;
    RunHistoryLines(path, codeHistoryLines(file.readAll()), kHistoryCode, kCodeColumns,
                    "Recent search item insert failed");
}
