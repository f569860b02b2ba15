#pragma once

#include <cstdint>

namespace kavra::memory {

// A run of code points, both ends included.
struct XmlCharRange {
    std::uint16_t first;
    std::uint16_t last;
};

// The characters above U+007F allowed first in an element name, and after the first
// (XmlNameTable.cpp, generated), in ascending order.
const XmlCharRange* XmlNameStartRanges(int* count);
const XmlCharRange* XmlNameInnerRanges(int* count);

} // namespace kavra::memory
