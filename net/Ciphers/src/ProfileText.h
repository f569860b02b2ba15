#pragma once

#include <QByteArray>
#include <QString>

namespace Ciphers {

// Reads one value of an INI file the way the Windows private-profile functions do:
// section and key names compared without case, the first match wins, blanks around the
// value trimmed. Empty when the file, the section or the key is missing.
QByteArray readProfileString(const QString& file, const QByteArray& section, const QByteArray& key);

} // namespace Ciphers
