#pragma once

#include "platform/Export.h"

#include <sqlite3.h>

// The local database library: the system's SQLite (sqlite3_open, sqlite3_exec,
// sqlite3_errstr, sqlite3_free, sqlite3_close ...) plus sqlite3_exec16, the UTF-16 form of
// sqlite3_exec.

// Called once per result row with the column count, the column values and the column
// names as zero-terminated UTF-16 texts (a null value is a null pointer). A non-zero
// answer stops the statement; sqlite3_exec16 then answers SQLITE_ABORT.
using sqlite3_callback16 = int (*)(void* context, int columns, char16_t** values, char16_t** names);

// Runs every statement of a zero-terminated UTF-16 text in turn, like sqlite3_exec: the
// first failing statement stops the run and its error code is returned. On failure, when
// errorText is given, *errorText receives the message as a UTF-16 text to be released with
// sqlite3_free; on success it is set to null.
KAVRA_EXTERN_C int sqlite3_exec16(sqlite3* db, const char16_t* sql, sqlite3_callback16 callback, void* context,
                                  char16_t** errorText);
