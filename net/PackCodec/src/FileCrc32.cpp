#include "FileCrc32.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace packcodec {

std::uint32_t fileCrc32(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    // Pieces of 1 MB at the most, never larger than the file: a small file costs a small
    // buffer.
    const qint64 pieceSize = std::clamp<qint64>(file.size(), 1, 1 << 20);
    std::vector<char> piece(std::size_t(pieceSize), '\0');
    uLong crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        const qint64 got = file.read(piece.data(), pieceSize);
        if (got < 0)
            return 0;
        if (got == 0)
            break;
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(piece.data()), size_t(got));
    }
    return std::uint32_t(crc);
}

} // namespace packcodec
