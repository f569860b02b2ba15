// Files packed and unpacked in place with the compression service. A packed file holds
// the file's bytes followed by one zero byte; unpacking takes exactly that byte off again,
// so that a file survives the round trip byte for byte.
#include "AppImpl.h"

#include "AppLog.h"
#include "platform/AtomicFile.h"

#include <QFile>

#include <cstdlib>

namespace {

// The whole file; empty when it cannot be read or holds nothing.
QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file only once the new content is complete on disk.
bool replaceWith(const QString& path, const BYTE* data, UINT length)
{
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

BOOL CAppImpl::EncryptFile2(const QString& path)
{
    QByteArray content = readWhole(path);
    if (content.isEmpty())
        return FALSE;
    content.append('\0');
    BYTE* packed = nullptr;
    UINT packedLength = 0;
    const bool ok = m_compress.Compress(&packed, &packedLength, reinterpret_cast<const BYTE*>(content.constData()),
                                        UINT(content.size()))
        && packed && replaceWith(path, packed, packedLength);
    std::free(packed);
    return ok ? TRUE : FALSE;
}

BOOL CAppImpl::DecryptFile2(const QString& path)
{
    const QByteArray packed = readWhole(path);
    if (packed.isEmpty())
        return FALSE;
    BYTE* content = nullptr;
    UINT length = 0;
    if (!m_compress.Decompress(&content, &length, reinterpret_cast<const BYTE*>(packed.constData()),
                               UINT(packed.size()))
        || !content) {
        std::free(content);
        return FALSE;
    }
    // The zero byte that packing added; content packed otherwise keeps every byte.
    if (length > 0 && content[length - 1] == 0)
        --length;
    const bool ok = replaceWith(path, content, length);
    std::free(content);
    return ok ? TRUE : FALSE;
}
