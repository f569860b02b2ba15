#pragma once

#include <QByteArray>
#include <QString>

#include <zlib.h>

namespace zlib {

// A gzip file read through zlib's gzip file functions.
class CGZip {
public:
    enum Mode { ModeClosed = 0, ModeWrite = 1, ModeRead = 2 };

    CGZip() = default;
    ~CGZip() { Close(); }
    CGZip(const CGZip&) = delete;
    CGZip& operator=(const CGZip&) = delete;

    // Read mode needs an existing file. False when the stream does not open.
    bool Open(const QString& path, Mode mode);
    void Close();
    bool IsOpen() const { return m_mode != ModeClosed; }
    // Everything the stream gives, behind prefix zero bytes and followed by one zero byte
    // (not counted in the size); empty on a read error or when it would pass limit bytes.
    QByteArray ReadAll(qsizetype prefix, qint64 limit, bool* ok);

private:
    Mode m_mode = ModeClosed;
    gzFile m_file = nullptr;
};

} // namespace zlib

// Unpacks a gzip file into a buffer with prefix bytes of room in front, at most limit
// unpacked bytes; empty (logged) when the file does not open or does not unpack.
QByteArray UnpackGzFile(const QString& path, qsizetype prefix, qint64 limit);
