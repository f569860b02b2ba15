#pragma once

#include <QByteArray>
#include <QString>

#include <zlib.h>

namespace zlib {

// A compressed file as the file transfers see it: opened, read whole, closed.
class CZipper {
public:
    CZipper() = default;
    virtual ~CZipper() = default;
    CZipper(const CZipper&) = delete;
    CZipper& operator=(const CZipper&) = delete;

    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

// A gzip file read through zlib's gzip file functions.
class CGZip final : public CZipper {
public:
    enum Mode { ModeClosed = 0, ModeWrite = 1, ModeRead = 2 };

    CGZip() = default;
    ~CGZip() override { Close(); }

    // Read mode needs an existing file. False when the stream does not open.
    bool Open(const QString& path, Mode mode);
    void Close() override;
    bool IsOpen() const override { return m_mode != ModeClosed; }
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
