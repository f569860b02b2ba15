#pragma once

#include <QByteArray>
#include <QString>

// Narrow text of records and files in the ANSI code page (949).
namespace commonkit {
QByteArray ToAnsiText(const QString& text);
QString FromAnsiText(const char* bytes, int length);
// File bytes: a byte-order mark names the encoding, otherwise the ANSI code page.
QString DecodeFileText(const QByteArray& bytes);
}
