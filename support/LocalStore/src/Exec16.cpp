#include "LocalStore/LocalStore.h"

#include <cstring>
#include <vector>

namespace {

// A copy of a UTF-16 text in memory from sqlite3_malloc, so that the caller frees it
// with sqlite3_free as it does any other SQLite message.
char16_t* copyForCaller(const void* text)
{
    const auto* source = static_cast<const char16_t*>(text);
    if (!source)
        source = u"";
    std::size_t length = 0;
    while (source[length])
        ++length;
    auto* copy = static_cast<char16_t*>(sqlite3_malloc64((length + 1) * sizeof(char16_t)));
    if (copy)
        std::memcpy(copy, source, (length + 1) * sizeof(char16_t));
    return copy;
}

void setError(char16_t** errorText, const void* message)
{
    if (errorText)
        *errorText = copyForCaller(message);
}

// The message of a code that has no connection message (an aborted callback).
void setErrorFromCode(char16_t** errorText, int code)
{
    if (!errorText)
        return;
    const char* narrow = sqlite3_errstr(code);
    std::vector<char16_t> wide;
    for (const char* p = narrow; *p; ++p)
        wide.push_back(char16_t(static_cast<unsigned char>(*p)));
    wide.push_back(0);
    *errorText = copyForCaller(wide.data());
}

} // namespace

int sqlite3_exec16(sqlite3* db, const char16_t* sql, sqlite3_callback16 callback, void* context,
                   char16_t** errorText)
{
    if (errorText)
        *errorText = nullptr;
    if (!db)
        return SQLITE_MISUSE;
    if (!sql)
        sql = u"";

    sqlite3_mutex* mutex = sqlite3_db_mutex(db);
    sqlite3_mutex_enter(mutex);
    int rc = SQLITE_OK;
    const void* rest = sql;
    std::vector<char16_t*> values;
    std::vector<char16_t*> names;
    while (rc == SQLITE_OK && rest && *static_cast<const char16_t*>(rest)) {
        sqlite3_stmt* statement = nullptr;
        const void* tail = nullptr;
        rc = sqlite3_prepare16_v2(db, rest, -1, &statement, &tail);
        if (rc != SQLITE_OK) {
            setError(errorText, sqlite3_errmsg16(db));
            break;
        }
        rest = tail;
        if (!statement) // white space or a comment
            continue;

        const int columns = sqlite3_column_count(statement);
        names.assign(std::size_t(columns), nullptr);
        values.assign(std::size_t(columns), nullptr);
        for (;;) {
            rc = sqlite3_step(statement);
            if (rc != SQLITE_ROW)
                break;
            if (!callback)
                continue;
            for (int i = 0; i < columns; ++i) {
                names[std::size_t(i)] =
                    static_cast<char16_t*>(const_cast<void*>(sqlite3_column_name16(statement, i)));
                // column_text16 answers null for SQL NULL, and also when out of memory.
                const void* value = sqlite3_column_text16(statement, i);
                if (!value && sqlite3_column_type(statement, i) != SQLITE_NULL) {
                    rc = SQLITE_NOMEM;
                    break;
                }
                values[std::size_t(i)] = static_cast<char16_t*>(const_cast<void*>(value));
            }
            if (rc == SQLITE_NOMEM)
                break;
            if (callback(context, columns, values.data(), names.data()) != 0) {
                rc = SQLITE_ABORT;
                break;
            }
        }
        if (rc == SQLITE_DONE) {
            rc = sqlite3_finalize(statement);
            if (rc != SQLITE_OK)
                setError(errorText, sqlite3_errmsg16(db));
        } else if (rc == SQLITE_ABORT || rc == SQLITE_NOMEM) {
            sqlite3_finalize(statement);
            setErrorFromCode(errorText, rc);
        } else {
            // The step failed; take its message before the statement goes.
            setError(errorText, sqlite3_errmsg16(db));
            sqlite3_finalize(statement);
        }
    }
    sqlite3_mutex_leave(mutex);
    return rc;
}
