/*
 * Scans an INI file line by line, tracking whether the current section is the wanted one, and
 * stops at the first matching key.
 */
#include "ProfileText.h"

#include <QFile>

namespace Ciphers {

QByteArray readProfileString(const QString& file, const QByteArray& section, const QByteArray& key)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    bool inSection = false;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        if (line.startsWith('[')) {
            const int end = line.indexOf(']');
            // A header without a closing bracket also ends the current section.
            inSection = end > 0 && line.mid(1, end - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(';'))
            continue;
        const int equals = line.indexOf('=');
        // Only the first "=" separates, so "Key = a=b" yields "a=b"; a line starting with "=" has
        // no key and is passed over.
        if (equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

} // namespace Ciphers
