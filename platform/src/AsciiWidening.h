#pragma once

#include <QtGlobal>

// Four bytes in the low half of a little-endian word as four UTF-16 units of the same values:
// the ASCII fast paths of the code page's decoder and the profile reader widen eight bytes a
// step with it.
constexpr quint64 WidenFour(quint64 bytes)
{
    bytes = (bytes | (bytes << 16)) & 0x0000FFFF0000FFFFULL;
    return (bytes | (bytes << 8)) & 0x00FF00FF00FF00FFULL;
}
