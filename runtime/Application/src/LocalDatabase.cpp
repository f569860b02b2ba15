// Statements on the private in-memory database. Every statement runs under the object's
// database lock; rows are collected as texts, a NULL value as the text "NULL".
#include "AppImpl.h"

#include "LocalStore/LocalStore.h"
#include "LogService/PrintfFormat.h"
#include "platform/CodePage.h"

#include <QMutexLocker>

#include <limits>

namespace {

const QString kNullText = QStringLiteral("NULL");

QString noDatabaseText()
{
    return QStringLiteral("The local database is not open.");
}

// The two overloads let collectRow serve both encodings: its character type picks the conversion.
QString columnText(const char* value)
{
    return QString::fromUtf8(value);
}

QString columnText(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// The row collector of sqlite3_exec (UTF-8) and sqlite3_exec16 (UTF-16).
template <typename Char>
int collectRow(void* context, int columns, Char** values, Char**)
{
    // The context is the rows pointer given to the exec call. The callers pass no callback when
    // rows is null, so it is never null here.
    auto* rows = static_cast<MASTER_RESULT*>(context);
    QStringList row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i)
        row << (values[i] ? columnText(values[i]) : kNullText);
    rows->append(row);
    // Any other value would make SQLite abort the statement.
    return 0;
}

// The error text of a failed call: SQLite's message when it gave one, else the text of
// the code.
QString errorText(int rc, const QString& message)
{
    return message.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : message;
}

enum class ValueKind { Signed, Unsigned, Real, Bytes, Text };

// Goes by the stored type and not by the content: the text "12" stays Text and is bound as text,
// while a bool counts as Signed and becomes 0 or 1.
ValueKind kindOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return ValueKind::Signed;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return ValueKind::Unsigned;
    case QMetaType::Float:
    case QMetaType::Double:
        return ValueKind::Real;
    case QMetaType::QByteArray:
        return ValueKind::Bytes;
    default:
        return ValueKind::Text;
    }
}

// Has no test for null: a null variant is formatted as 0 or as empty text, where bindValue would
// send a NULL. Byte arrays take the text path.
CFormatArg formatArgument(const QVariant& value)
{
    switch (kindOf(value)) {
    case ValueKind::Signed:
        return CFormatArg(value.toLongLong());
    case ValueKind::Unsigned:
        return CFormatArg(value.toULongLong());
    case ValueKind::Real:
        return CFormatArg(value.toDouble());
    default:
        return CFormatArg(value.toString());
    }
}

// Binds one value; an unsigned value beyond SQLite's integers is bound as a real.
int bindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (kindOf(value)) {
    case ValueKind::Signed:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case ValueKind::Unsigned:
        // 9223372036854775808 is one more than the largest signed 64-bit integer and would turn
        // negative if passed as one. As a real it keeps its size but may lose its last digits.
        if (value.toULongLong() > quint64(std::numeric_limits<sqlite3_int64>::max()))
            return sqlite3_bind_double(statement, index, value.toDouble());
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case ValueKind::Real:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case ValueKind::Bytes: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the local array
        // is gone before the statement runs.
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    case ValueKind::Text:
        break;
    }
    const QString text = value.toString();
    // The length is given in bytes, so "abc" counts as 6.
    return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

// True when what follows a statement is only white space, semicolons and comments.
bool onlyOneStatement(sqlite3* db, const void* tail)
{
    sqlite3_stmt* next = nullptr;
    const void* rest = nullptr;
    // SQLite yields no statement for blank text or comments. A tail that does not compile also
    // counts as a second statement, because the result is then not SQLITE_OK. The length -1
    // requires terminated text.
    const int rc = sqlite3_prepare16_v2(db, tail, -1, &next, &rest);
    sqlite3_finalize(next);
    return rc == SQLITE_OK && !next;
}

} // namespace

sqlite3* CAppImpl::GetDatabase()
{
    return m_db;
}

// Runs all statements in the text, converted from the ANSI page because sqlite3_exec expects
// UTF-8. Rows are appended without clearing the list, and those collected before a failure stay in
// it.
BOOL CAppImpl::ExecSql(const QByteArray& sql, QString& error, MASTER_RESULT* rows)
{
    error.clear();
    if (!m_db) {
        error = noDatabaseText();
        return FALSE;
    }
    const QByteArray utf8 = FromAnsi(sql, GetACP()).toUtf8();
    char* message = nullptr;
    int rc;
    {
        // The lock covers only the call: the message is a separate allocation that belongs to this
        // method and is released with sqlite3_free.
        QMutexLocker lock(&m_dbLock);
        rc = sqlite3_exec(m_db, utf8.constData(), rows ? collectRow<char> : nullptr, rows, &message);
    }
    QString text;
    if (message) {
        text = QString::fromUtf8(message);
        sqlite3_free(message);
    }
    if (rc != SQLITE_OK)
        error = errorText(rc, text);
    return rc == SQLITE_OK ? TRUE : FALSE;
}

BOOL CAppImpl::ExecSql16(const QString& sql, QString* error, MASTER_RESULT* rows)
{
    if (error)
        error->clear();
    if (!m_db) {
        if (error)
            *error = noDatabaseText();
        return FALSE;
    }
    char16_t* message = nullptr;
    int rc;
    {
        QMutexLocker lock(&m_dbLock);
        rc = sqlite3_exec16(m_db, reinterpret_cast<const char16_t*>(sql.utf16()), rows ? collectRow<char16_t> : nullptr,
                            rows, &message);
    }
    QString text;
    if (message) {
        text = QString::fromUtf16(message);
        sqlite3_free(message);
    }
    if (rc != SQLITE_OK && error)
        *error = errorText(rc, text);
    return rc == SQLITE_OK ? TRUE : FALSE;
}

BOOL CAppImpl::QuerySql(MASTER_RESULT* rows, const QString& format, const QVariantList& args)
{
    QList<CFormatArg> formatArgs;
    formatArgs.reserve(args.size());
    for (const QVariant& arg : args)
        formatArgs << formatArgument(arg);
    // Run as UTF-16, so that no character outside the ANSI page is lost on the way.
    const QString sql = FormatPrintf(format, formatArgs);
    if (rows)
        rows->clear();
    QString error;
    const BOOL ok = ExecSql16(sql, &error, rows);
    // A failure adds a last row with the error text as its only column, after any rows already
    // read. Callers must test the result before they take the rows as data.
    if (!ok && rows)
        rows->append(QStringList{error});
    return ok;
}

// Compiles one statement, binds the values by position and steps it to the end. Once compiled, the
// statement must be finalized on every way out.
BOOL CAppImpl::ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows)
{
    QString failure;
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return FALSE;
    };
    if (error)
        error->clear();
    if (!m_db)
        return fail(noDatabaseText());

    // Held to the end, because sqlite3_errmsg16 describes the latest call on the connection and
    // another thread's statement could replace that text.
    QMutexLocker lock(&m_dbLock);
    sqlite3_stmt* statement = nullptr;
    const void* tail = nullptr;
    int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), &statement, &tail);
    if (rc != SQLITE_OK)
        return fail(errorText(rc, QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(m_db)))));
    if (!statement)
        return TRUE; // nothing but white space or comments
    // The tail pointer lies inside the text given; what is left of it must hold no statement.
    const QString rest = sql.mid((static_cast<const char16_t*>(tail) - reinterpret_cast<const char16_t*>(sql.utf16())));
    // Tested before the first step, so a refused text has no effect at all. In "DELETE FROM T;
    // SELECT 1" the tail starts at character 14, the rest is " SELECT 1", and the DELETE does not
    // run either.
    if (!onlyOneStatement(m_db, rest.utf16())) {
        sqlite3_finalize(statement);
        return fail(QStringLiteral("Only one statement may be run with bound values."));
    }
    const int parameters = sqlite3_bind_parameter_count(statement);
    // SQLite would treat a parameter without a value as NULL, so a wrong count is refused here and
    // not run with gaps.
    if (parameters != values.size()) {
        sqlite3_finalize(statement);
        return fail(QStringLiteral("The statement has %1 parameters but %2 values were given.")
                        .arg(parameters)
                        .arg(values.size()));
    }
    // Parameters are numbered from 1, the list from 0. The first failed bind ends this loop and
    // also keeps the statement from being stepped.
    for (int i = 0; i < parameters && rc == SQLITE_OK; ++i)
        rc = bindValue(statement, i + 1, values.at(i));

    const int columns = sqlite3_column_count(statement);
    // SQLITE_OK from the binding lets the first step run, SQLITE_ROW asks for the next one, and
    // SQLITE_DONE or an error ends the loop. Without a row list the steps still go on, since they
    // are what carries out the statement.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW || !rows)
            continue;
        QStringList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            // The pointer is valid only until the next step, so the text is copied at once.
            // Numbers arrive converted: the integer 5 is collected as "5".
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, i));
            row << (text ? QString::fromUtf16(text) : kNullText);
        }
        rows->append(row);
    }
    // The message is copied before the statement is finalized, while it still belongs to the
    // failed step or bind. Rows already appended stay with the caller.
    if (rc != SQLITE_DONE)
        failure = errorText(rc, QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(m_db))));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        return fail(failure);
    return TRUE;
}
