#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QString>

// Packet dumps beside the log.

// One log record (announced with CLog::SetInfo like any other) that shows the bytes as a
// hex dump: per 16 bytes a line with the offset, the bytes in hex and their printable
// characters ("." for the others).
KAVRA_EXPORT void LogDump(const QByteArray& bytes);
// The hex dump text LogDump writes.
KAVRA_EXPORT QString HexDumpText(const QByteArray& bytes);
// Appends the bytes as they are to the file (a Windows-form path, mapped as the log file's
// is; its folders are made when missing). False when the file cannot be written.
KAVRA_EXPORT bool CoreDump(const QString& path, const QByteArray& bytes);
