#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

class QImage;

// Raster operations: XOR drawing and block transfers. They work on painters that draw on
// images or widgets (Qt's raster engine); other devices draw as with R2_COPYPEN / SRCCOPY.

// Mix modes of pens and brushes (SetROP2).
enum : int {
    R2_BLACK = 1,
    R2_NOTMERGEPEN = 2,
    R2_MASKNOTPEN = 3,
    R2_NOTCOPYPEN = 4,
    R2_MASKPENNOT = 5,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_NOTMASKPEN = 8,
    R2_MASKPEN = 9,
    R2_NOTXORPEN = 10,
    R2_NOP = 11,
    R2_MERGENOTPEN = 12,
    R2_COPYPEN = 13,
    R2_MERGEPENNOT = 14,
    R2_MERGEPEN = 15,
    R2_WHITE = 16,
};

// Sets the mix mode and returns the previous one. The modes Qt has no raster operation
// for (R2_BLACK, R2_WHITE, R2_NOP and the ones that mix a negated pen) draw as
// R2_COPYPEN; GetROP2 then answers R2_COPYPEN.
KAVRA_EXPORT int SetROP2(QPainter* dc, int mode);
KAVRA_EXPORT int GetROP2(QPainter* dc);

// Block-transfer operations.
enum : DWORD {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    NOTSRCCOPY = 0x00330008,
    DSTINVERT = 0x00550009,
    PATINVERT = 0x005A0049,
    PATCOPY = 0x00F00021,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

// Copies the source image's part (sx, sy, w, h) to (x, y) combined by the operation:
// SRCCOPY, SRCPAINT (or), SRCAND (and), SRCINVERT (xor), NOTSRCCOPY. FALSE for another
// operation or a null image.
KAVRA_EXPORT BOOL BitBlt(QPainter* dc, int x, int y, int w, int h, const QImage& source, int sx, int sy, DWORD rop);
// Fills the area by an operation without a source: PATCOPY (the brush), PATINVERT (xor
// with the brush), DSTINVERT, BLACKNESS, WHITENESS. FALSE for another operation.
KAVRA_EXPORT BOOL PatBlt(QPainter* dc, int x, int y, int w, int h, DWORD rop);
// Inverts every pixel of the rectangle.
KAVRA_EXPORT void InvertRect(QPainter* dc, const RECT& rect);
