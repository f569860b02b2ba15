// The GIF encoder of the capture: GIF87a, a graphic control extension and one image of
// variable-width LZW codes (at most 12 bits) in packets of at most 254 bytes.
#include "ChartKernel/CaptureWndToFile.h"

#include <QIODevice>

#include <algorithm>

namespace {

// The shifted pixel is at most 255 << 4 = 4080, so XORing it with a 12-bit prefix gives a first
// hash slot below 4096.
constexpr int kHashShift = 4;
constexpr int kMaxBits = 12;
constexpr int kMaxMaxCode = 1 << kMaxBits; // 4096
// GIF allows 255 data bytes in a sub-block; a packet here holds at most 254, so its length fits
// the single byte written before it.
constexpr int kPacketLength = 254;

constexpr unsigned long kMasks[] = {0x0000, 0x0001, 0x0003, 0x0007, 0x000F, 0x001F, 0x003F, 0x007F, 0x00FF,
                                    0x01FF, 0x03FF, 0x07FF, 0x0FFF, 0x1FFF, 0x3FFF, 0x7FFF, 0xFFFF};

} // namespace

// Refuses unusable input first, then writes the blocks in the order the format fixes. A failed
// write does not stop the run: m_bWriteFailed is cleared before the first byte and looked at once,
// at the end.
bool CCaptureWndToFile::EncodeGIF(QIODevice* file)
{
    if (!file) {
        m_strLastError = QStringLiteral("Can't open GIF for writing");
        return false;
    }
    if (!m_pBlock)
        return false;
    if (m_header.biBitCount > 8) {
        m_strLastError = QStringLiteral("GIF Images must be 8 bit or less");
        return false;
    }
    // A GIF's sizes are 16 bits.
    if (m_header.biWidth > 0xFFFF || m_header.biHeight > 0xFFFF)
        return false;
    m_bWriteFailed = false;
    m_nGifWidth = int(m_header.biWidth);
    m_nGifHeight = int(m_header.biHeight);
    m_nBitsPerPixel = m_header.biBitCount;
    m_nCountDown = long(m_nGifWidth) * m_nGifHeight;
    m_nCurAccum = 0;
    m_nCurBits = 0;
    m_nCurX = 0;
    m_nCurY = m_nGifHeight - 1; // the top row of the picture

    const int b = m_nBitsPerPixel;
    write(file, "GIF87a", 6);
    Putword(m_nGifWidth, file);
    Putword(m_nGifHeight, file);
    // The flag byte announces a global colour table and gives its size as b - 1, meaning 2^b
    // entries: for b = 8 it is 0x80 | 0x70 | 0x07 = 0xF7.
    const char screen[] = {char(0x80 | ((b - 1) << 4) | (b - 1)), 0, 0};
    write(file, screen, 3);
    const RGBQUAD* palette = GetPalette();
    QByteArray colours;
    for (int i = 0; i < (1 << b); ++i) {
        colours.append(char(palette[i].rgbRed));
        colours.append(char(palette[i].rgbGreen));
        colours.append(char(palette[i].rgbBlue));
    }
    write(file, colours.constData(), colours.size());

    const char control[] = {0x21, char(0xF9), 4, char(m_nTransparentIndex >= 0 ? 1 : 0)};
    write(file, control, 4);
    Putword(m_wFrameDelay, file);
    const char controlEnd[] = {char(m_nTransparentIndex >= 0 ? m_nTransparentIndex & 0xFF : 0xFF), 0};
    write(file, controlEnd, 2);

    write(file, ",", 1); // 0x2C, the image descriptor
    Putword(0, file);
    Putword(0, file);
    Putword(m_nGifWidth, file);
    Putword(m_nGifHeight, file);
    // GIF's smallest code size is 2, so one-bit pictures use 2 as well. compress() gets one bit
    // more, which makes room for the clear and end codes.
    const int codeSize = b == 1 ? 2 : b;
    const char descriptor[] = {0, char(codeSize)};
    write(file, descriptor, 2);

    compress(codeSize + 1, file);

    // The 0 is the empty sub-block that ends the image data; 0x3B ends the file.
    const char trailer[] = {0, 0x3B};
    write(file, trailer, 2);
    if (m_bWriteFailed)
        m_strLastError = QStringLiteral("Write Error in GIF file");
    return !m_bWriteFailed;
}

void CCaptureWndToFile::Putword(int value, QIODevice* file)
{
    const char bytes[] = {char(value & 0xFF), char((value >> 8) & 0xFF)};
    write(file, bytes, 2);
}

int CCaptureWndToFile::GIFNextPixel()
{
    if (m_nCountDown == 0)
        return -1;
    --m_nCountDown;
    const int index = GetPixelIndex(m_nCurX, m_nCurY);
    BumpPixel();
    return index & 0xFF;
}

void CCaptureWndToFile::BumpPixel()
{
    // Rows go from the top of the picture down, which is down the block's rows.
    if (++m_nCurX == m_nGifWidth) {
        m_nCurX = 0;
        --m_nCurY;
    }
}

// While prefix plus the next pixel is in the table, its code becomes the prefix; otherwise the
// prefix is sent and the pair gets the next free code. For 8-bit pictures initBits is 9, clear is
// 256, end is 257 and the first free code is 258.
void CCaptureWndToFile::compress(int initBits, QIODevice* file)
{
    m_nInitBits = initBits;
    m_pOutFile = file;
    m_bClearFlag = false;
    m_nBits = m_nInitBits;
    m_nMaxCode = (1 << m_nBits) - 1;
    m_nClearCode = 1 << (initBits - 1);
    m_nEOFCode = m_nClearCode + 1;
    m_nFreeEnt = m_nClearCode + 2;
    char_init();

    long prefix = GIFNextPixel();
    cl_hash(kHashSize);
    output(m_nClearCode);
    for (int c = GIFNextPixel(); c >= 0; c = GIFNextPixel()) {
        // The prefix stays below 4096 and fills the low 12 bits, so no two pairs share a key.
        const std::int32_t key = (std::int32_t(c) << kMaxBits) + std::int32_t(prefix);
        long i = (long(c) << kHashShift) ^ prefix;
        bool found = m_htab[i] == key;
        if (!found && m_htab[i] >= 0) {
            const long step = i == 0 ? 1 : kHashSize - i;
            do {
                i -= step;
                if (i < 0)
                    i += kHashSize;
                found = m_htab[i] == key;
            } while (!found && m_htab[i] > 0);
        }
        if (found) {
            prefix = m_codetab[i];
            continue;
        }
        // Sent before the new entry is counted, so the width test in output() sees the table one
        // entry behind, in step with a decoder, which learns each entry one code late.
        output(int(prefix));
        prefix = c;
        if (m_nFreeEnt < kMaxMaxCode) {
            m_codetab[i] = static_cast<unsigned short>(m_nFreeEnt++);
            m_htab[i] = key;
        } else {
            cl_block();
        }
    }
    // An empty image sends only the clear and end codes.
    if (prefix >= 0)
        output(int(prefix));
    output(m_nEOFCode);
}

// Packs codes low bits first. With nothing pending, the 9-bit code 256 sends 0x00 and leaves one
// bit, a 1; code 5 then makes 5 << 1 | 1 = 11, which sends 0x0B and leaves two bits.
void CCaptureWndToFile::output(int code)
{
    m_nCurAccum &= kMasks[m_nCurBits];
    if (m_nCurBits > 0)
        m_nCurAccum |= (unsigned long)code << m_nCurBits;
    else
        m_nCurAccum = (unsigned long)code;
    m_nCurBits += m_nBits;
    while (m_nCurBits >= 8) {
        char_out(int(m_nCurAccum & 0xFF));
        m_nCurAccum >>= 8;
        m_nCurBits -= 8;
    }
    // The code width grows once the next free code no longer fits; a clear starts over.
    if (m_nFreeEnt > m_nMaxCode || m_bClearFlag) {
        if (m_bClearFlag) {
            m_nBits = m_nInitBits;
            m_nMaxCode = (1 << m_nBits) - 1;
            m_bClearFlag = false;
        } else {
            ++m_nBits;
            // At 12 bits the limit is 4096, not 4095: m_nFreeEnt stops at 4096, so it never asks
            // for a 13th bit.
            m_nMaxCode = m_nBits == kMaxBits ? kMaxMaxCode : (1 << m_nBits) - 1;
        }
    }
    if (code == m_nEOFCode) {
        while (m_nCurBits > 0) {
            char_out(int(m_nCurAccum & 0xFF));
            m_nCurAccum >>= 8;
            m_nCurBits -= 8;
        }
        flush_char();
    }
}

void CCaptureWndToFile::cl_block()
{
    cl_hash(kHashSize);
    m_nFreeEnt = m_nClearCode + 2;
    // Set before output(), so that the clear code itself still goes out at the old width and the
    // width drops back right after it.
    m_bClearFlag = true;
    output(m_nClearCode);
}

void CCaptureWndToFile::cl_hash(long size)
{
    std::fill(m_htab, m_htab + std::min<long>(size, kHashSize), -1);
}

void CCaptureWndToFile::char_init()
{
    m_nAccumCount = 0;
}

void CCaptureWndToFile::char_out(int byte)
{
    m_accum[m_nAccumCount++] = char(byte);
    if (m_nAccumCount >= kPacketLength)
        flush_char();
}

void CCaptureWndToFile::flush_char()
{
    // An empty packet is not written, since a length of 0 would end the image data early.
    if (m_nAccumCount > 0) {
        const char length = char(m_nAccumCount);
        write(m_pOutFile, &length, 1);
        write(m_pOutFile, m_accum, m_nAccumCount);
        m_nAccumCount = 0;
    }
}
