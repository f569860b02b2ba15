/*
 * Translates between a 32-bit surface and the packed rows of a DIB. Encode and Decode convert a
 * colour to a pixel value and back, while Read and Write find that value's place in a row. The two
 * public loops combine them and turn the rows over, as the block starts with the bottom line.
 * Reduced depths lose colour, so DecodeChanges compares encoded values before it touches a surface
 * pixel.
 */
#include "gdi/DibPixels.h"

#include "ChartKernel/DibTypes.h"

#include <QImage>

namespace {

quint32 Encode(QRgb rgb, int bitCount)
{
    switch (bitCount) {
    case 1:
        return qGray(rgb) >= 128 ? 1 : 0;
    case 4:
        return quint32(qGray(rgb)) >> 4;
    case 8:
        return quint32(qGray(rgb));
    case 16:
        // The top five bits of each colour, red highest and blue lowest: a red of 200 becomes 25.
        return (quint32(qRed(rgb)) >> 3 << 10) | (quint32(qGreen(rgb)) >> 3 << 5) | (quint32(qBlue(rgb)) >> 3);
    default:
        return rgb & 0xFFFFFF;
    }
}

// For each depth the result encodes to the same value again, which DecodeChanges relies on to
// leave unchanged pixels alone.
QRgb Decode(quint32 value, int bitCount)
{
    // Repeats the top bits in the low ones so that the range reaches both ends: 31 gives 255 and
    // 25 gives 206.
    const auto five = [](quint32 v) { return int((v << 3) | (v >> 2)); };
    switch (bitCount) {
    case 1:
        return value ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    case 4:
        // 17 spreads 0 to 15 over 0 to 255: 12 gives 204, and 204 >> 4 is 12 again.
        return qRgb(int(value * 17), int(value * 17), int(value * 17));
    case 8:
        return qRgb(int(value), int(value), int(value));
    case 16:
        return qRgb(five((value >> 10) & 0x1F), five((value >> 5) & 0x1F), five(value & 0x1F));
    default:
        return qRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
    }
}

quint32 Read(const BYTE* row, int x, int bitCount)
{
    switch (bitCount) {
    case 1:
        return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
        // Even pixels are in the high half of a byte, odd ones in the low half.
        return x % 2 ? row[x / 2] & 0x0F : row[x / 2] >> 4;
    case 8:
        return row[x];
    case 16:
        return quint32(row[2 * x]) | (quint32(row[2 * x + 1]) << 8);
    default: {
        const BYTE* p = row + x * (bitCount / 8);
        return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16);
    }
    }
}

void Write(BYTE* row, int x, int bitCount, quint32 value)
{
    switch (bitCount) {
    case 1: {
        const BYTE bit = BYTE(0x80 >> (x % 8));
        // The neighbours in the byte are kept; only this pixel's bit is set or cleared.
        row[x / 8] = value ? (row[x / 8] | bit) : (row[x / 8] & ~bit);
        break;
    }
    case 4:
        row[x / 2] = x % 2 ? BYTE((row[x / 2] & 0xF0) | value) : BYTE((row[x / 2] & 0x0F) | (value << 4));
        break;
    case 8:
        row[x] = BYTE(value);
        break;
    case 16:
        row[2 * x] = BYTE(value);
        row[2 * x + 1] = BYTE(value >> 8);
        break;
    default: {
        BYTE* p = row + x * (bitCount / 8);
        p[0] = BYTE(value);
        p[1] = BYTE(value >> 8);
        p[2] = BYTE(value >> 16);
        // The fourth byte is cleared here and ignored by Read, so whatever a caller puts there
        // does not count as a change.
        if (bitCount == 32)
            p[3] = 0;
        break;
    }
    }
}

} // namespace

namespace dib {

bool IsSupportedBitCount(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

void EncodeSurface(const QImage& surface, int bitCount, BYTE* block)
{
    const int width = surface.width();
    const int height = surface.height();
    const DWORD stride = DibRowBytes(bitCount, width);
    for (int y = 0; y < height; ++y) {
        // The lines are read as 32-bit pixels, so the surface must be in such a format.
        const QRgb* line = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
        BYTE* row = block + DWORD(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x)
            Write(row, x, bitCount, Encode(line[x], bitCount));
    }
}

void DecodeChanges(const BYTE* block, int bitCount, QImage& surface)
{
    const int width = surface.width();
    const int height = surface.height();
    const DWORD stride = DibRowBytes(bitCount, width);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        const BYTE* row = block + DWORD(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const quint32 value = Read(row, x, bitCount);
            // With 16 bits a red of 200 encodes to 25, which decodes to 206. Writing without this
            // test would shift colours that nobody changed.
            if (value != Encode(line[x], bitCount))
                line[x] = Decode(value, bitCount);
        }
    }
}

} // namespace dib
