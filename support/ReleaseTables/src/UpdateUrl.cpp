/*
 * Escapes an update URL byte by byte within a size limit, and hides the login part of a URL before
 * it is logged.
 */
#include "ReleaseTables/UpdateUrl.h"

#include <QUrl>

namespace {

bool NeedsEscape(unsigned char c)
{
    if (c < 0x20 || c > 0x7E)
        return true;
    // "%" is in the set, so text already escaped is escaped again: "%20" becomes "%2520". ":" and
    // "/" stay as they are.
    return QByteArrayView(" \"#$%&+,;<=>?@[\\]^`{|}").contains(char(c));
}

} // namespace

QByteArray EscapeUpdateUrl(const QString& url, qsizetype maxBytes)
{
    static const char kHex[] = "0123456789abcdef";
    QByteArray escaped;
    for (const char byte : url.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if (NeedsEscape(c)) {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        } else {
            escaped += char(c);
        }
        // The limit counts escaped bytes. Too long a result comes back empty, not cut short.
        if (escaped.size() > maxBytes)
            return QByteArray();
    }
    return escaped;
}

QString UrlForLog(const QString& url)
{
    const qsizetype scheme = url.indexOf(QStringLiteral("://"));
    const qsizetype hostStart = scheme < 0 ? 0 : scheme + 3;
    qsizetype hostEnd = url.indexOf(QLatin1Char('/'), hostStart);
    if (hostEnd < 0)
        hostEnd = url.size();
    // Searches backwards from the end of the host, so an "@" in the path is ignored:
    // "user:word@host/x" becomes "****@host/x".
    const qsizetype at = url.lastIndexOf(QLatin1Char('@'), hostEnd - 1);
    if (at < hostStart)
        return url;
    return url.left(hostStart) + QStringLiteral("****") + url.mid(at);
}
