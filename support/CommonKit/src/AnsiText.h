#pragma once

#include <QByteArray>
#include <QString>

// Narrow text of records and files in the ANSI code page (949).
namespace commonkit {
QByteArray ToAnsiText(const QString& text);
QString FromAnsiText(const char* bytes, int length);
}
