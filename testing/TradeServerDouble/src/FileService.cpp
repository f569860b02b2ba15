/*
 * Reads file transfer requests and builds the bodies that answer them. Transfers share a
 * fixed-width text block, which block writes and ParseAt reads at the same offsets, so a change to
 * one must be matched in the other. Parse yields either a plain path request or an upload chunk,
 * while DownloadBodies and ErrorBody produce replies. BulkPath and BulkAnnouncement handle a
 * separate bulk exchange with its own binary layout.
 */
#include "FileService.h"

#include <QtEndian>

#include <algorithm>

namespace FileService {

namespace {

QByteArray field(const QByteArray& text, int size)
{
    // Longer text is cut to the size, which keeps the fields after it at their offsets.
    return text.leftJustified(size, ' ', true);
}

QByteArray number(qint64 value, int size)
{
    // Wider values are not cut, so the caller must pass one that fits: 7 in 4 places gives 0007.
    return QByteArray::number(value).rightJustified(size, '0');
}

bool digits(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QString text(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero)).trimmed();
}

QByteArray block(const QString& path, int chunk, qint64 total, qint64 sent, const QDateTime& time, bool packed,
                 const QString& error = {})
{
    // Offsets are path 0, chunk 80, total 84, sent 96, time 108, packed flag 122, error flag 123
    // and error text 124, ending at 204.
    return field(path.toLatin1(), 80) + number(chunk, 4) + number(total, 12) + number(sent, 12)
        + time.toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() + (packed ? '1' : '0')
        + (error.isEmpty() ? '0' : '1') + field(error.toLatin1(), 80);
}

QByteArray counted(const QByteArray& bytes)
{
    QByteArray out(2, '\0');
    qToBigEndian<quint16>(quint16(bytes.size()), out.data());
    return out + bytes;
}

std::optional<FileRequest> ParseAt(const QByteArray& body)
{
    if (body.size() < kBlockSize)
        return std::nullopt;
    FileRequest request;
    request.path = text(body.left(80));
    // Blanks after the path mean a request for that file; it returns before any upload field is
    // set.
    if (body.size() == kBlockSize && body.mid(80, 124) == QByteArray(124, ' '))
        return request;
    const char packed = body.at(122), error = body.at(123);
    if (!digits(body.mid(80, 4)) || !digits(body.mid(84, 12)) || !digits(body.mid(96, 12)) || packed != '0'
        || (error != '0' && error != '1'))
        return std::nullopt;
    request.upload = true;
    request.chunk = body.mid(80, 4).toInt();
    request.total = body.mid(84, 12).toLongLong();
    request.sent = body.mid(96, 12).toLongLong();
    request.error = error == '1';
    request.errorText = text(body.mid(124, 80));
    request.data = body.mid(kBlockSize);
    return request;
}

} // namespace

std::optional<FileRequest> Parse(const QByteArray& body)
{
    // The block stands first, or after the 2-byte application header.
    if (std::optional<FileRequest> request = ParseAt(body))
        return request;
    if (body.size() > 2 && body.at(0) == '\0' && (body.at(1) == '\0' || body.at(1) == '\1'))
        return ParseAt(body.mid(2));
    return std::nullopt;
}

QList<QByteArray> DownloadBodies(const QString& path, const QByteArray& content, const QDateTime& time)
{
    const bool packed = content.startsWith("\x1f\x8b");
    QList<QByteArray> bodies;
    qint64 sent = 0;
    int chunk = 1;
    // The body runs at least once, so empty content still yields one block with total 0. The sent
    // count includes the current chunk, so it equals the total in the last block.
    do {
        const QByteArray data = content.mid(sent, kChunkSize);
        sent += data.size();
        bodies << block(path, chunk++, content.size(), sent, time, packed) + data + '\0';
    } while (sent < content.size());
    return bodies;
}

QByteArray ErrorBody(const QString& path, const QString& error)
{
    return block(path, 0, 0, 0, QDateTime::currentDateTime(), false, error) + '\0';
}

QByteArray BulkAnnouncement(const QString& host, quint16 port, const QString& path)
{
    return QByteArray(4, '\0') + counted(host.toLatin1()) + counted(QByteArray::number(port))
        + counted(path.toLatin1()) + counted("65536") + counted("0");
}

std::optional<QString> BulkPath(const QByteArray& request)
{
    static const QByteArray head = QByteArray::fromHex("00000114D37F0000") + "1000" + QByteArray(4, '\0');
    // The head takes 16 bytes, which is why the path field is read from offset 16.
    if (request.size() != kBulkRequestSize || !request.startsWith(head) || !request.endsWith(QByteArray(5, '\0')))
        return std::nullopt;
    return text(request.mid(16, 256));
}

} // namespace FileService
