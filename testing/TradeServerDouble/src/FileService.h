#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The double's side of file transfer: requests whose body is a 204-byte file block
// (downloads and uploads), the file packets that answer a download, and the bulk
// announcement and request.
namespace FileService {

constexpr int kBlockSize = 204;
constexpr int kChunkSize = 15360;
constexpr quint16 kFilePacketCode = 0x7FD2;
constexpr quint16 kBulkAnnouncementCode = 0x00D2;
constexpr int kBulkRequestSize = 277;

struct FileRequest {
    bool upload = false; // a chunk of an upload (else a download)
    QString path;
    int chunk = 0;
    qint64 total = 0, sent = 0;
    bool error = false;
    QString errorText;
    QByteArray data;     // the uploaded chunk
};

// A download asks with a block of blanks but for its path; an upload's block carries the
// chunk number, the sizes and its marks, then the chunk. Nothing for other bodies.
std::optional<FileRequest> Parse(const QByteArray& body);

// The bodies of the file packets that answer a download: each the block, the chunk and
// one trailing byte (the terminal's count leaves the delivery's last bytes out). Packed
// is set for gzip bytes.
QList<QByteArray> DownloadBodies(const QString& path, const QByteArray& content, const QDateTime& time);
// The file packet that refuses a download.
QByteArray ErrorBody(const QString& path, const QString& text);

// The announcement's body: four bytes, then host, port, path, receive-buffer size and
// flag as counted texts.
QByteArray BulkAnnouncement(const QString& host, quint16 port, const QString& path);
// The path of a bulk request, or nothing when the bytes are not one.
std::optional<QString> BulkPath(const QByteArray& request);

} // namespace FileService
