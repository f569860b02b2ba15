#pragma once

#include "platform/WinTypes.h"

// The records of device-independent bitmaps, with their byte layouts in files.

constexpr DWORD BI_RGB = 0;

// 40 bytes in a file, little-endian, in this order.
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER keeps its file size");

// One colour table entry: blue, green, red, 0.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// Bytes per row of a bitmap: rows are padded to four bytes.
constexpr DWORD DibRowBytes(int bitCount, int width)
{
    return DWORD(((long long)bitCount * width + 31) / 32 * 4);
}
