#pragma once

#include "platform/WinTypes.h"

class QImage;

// A picture as the pixel block of a device-independent bitmap: rows bottom-up, padded to
// four bytes, in 1, 4 or 8 bits (grey levels), 16 (5-5-5), 24 or 32 bits (blue, green,
// red).
namespace dib {

bool IsSupportedBitCount(int bitCount);
// The surface's pixels into block (DibRowBytes(bitCount, width) * height bytes).
void EncodeSurface(const QImage& surface, int bitCount, BYTE* block);
// The block's pixels into the surface, only where they differ from what the surface's
// pixel encodes to, so that a block read and written back changes nothing.
void DecodeChanges(const BYTE* block, int bitCount, QImage& surface);

} // namespace dib
