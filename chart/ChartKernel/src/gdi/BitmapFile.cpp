/*
 * Builds the byte pieces of a BMP file and writes finished bytes to disk. Fields are appended one
 * at a time, low byte first, so the result depends neither on the machine's byte order nor on
 * struct padding.
 */
#include "gdi/BitmapFile.h"

#include "platform/Paths.h"

#include "platform/AtomicFile.h"

namespace {

void Put16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace

namespace dib {

QByteArray FileHeader(quint32 fileSize, quint32 pixelOffset)
{
    QByteArray out("BM");
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, pixelOffset);
    return out;
}

QByteArray HeaderBytes(const BITMAPINFOHEADER& header)
{
    QByteArray out;
    out.reserve(40);
    Put32(out, header.biSize);
    // A negative width or height keeps its bits in the cast to unsigned, as the file's signed
    // field needs.
    Put32(out, quint32(header.biWidth));
    Put32(out, quint32(header.biHeight));
    Put16(out, header.biPlanes);
    Put16(out, header.biBitCount);
    Put32(out, header.biCompression);
    Put32(out, header.biSizeImage);
    Put32(out, quint32(header.biXPelsPerMeter));
    Put32(out, quint32(header.biYPelsPerMeter));
    Put32(out, header.biClrUsed);
    Put32(out, header.biClrImportant);
    return out;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    CAtomicFile file(ResolvePath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure; cancelling keeps a partial file from replacing the one at
    // path.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace dib
