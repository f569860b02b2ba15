#pragma once

#include "GdiDirectPixels.h"

#include <cstdint>

class QPainter;

// The pixels a painter's pattern brush (the dense and hatch styles) fills, repeated from an
// 8 x 8 tile in device coordinates: the tile is what the painter itself writes into a
// scratch picture under the same translation, brush origin, background and composition, so
// the repeated pixels are the painter's own. Pixels the pattern leaves out (a transparent
// background) keep what the picture held. A region band is hundreds of tall hatched
// rectangles; the painter hands each of their fills to its worker threads.
class PatternTile {
public:
    static constexpr int kSize = 8;

    // Whether the painter's brush is a pattern repeated this way onto `pixels` (begun on the
    // same painter); the tile is then taken.
    bool Take(QPainter& dc, const DirectPixels& pixels);
    // Fills left..right, top..bottom (logical, both ends included) as the brush does, within
    // the clip of `pixels`.
    void Fill(const DirectPixels& pixels, int left, int top, int right, int bottom) const;

private:
    // Per tile pixel: whether the brush writes it, and the value written.
    bool m_set[kSize][kSize] = {};
    std::uint32_t m_value[kSize][kSize] = {};
    // Per tile row: every pixel written with the row's first value, or none written.
    bool m_rowWhole[kSize] = {};
    bool m_rowEmpty[kSize] = {};
    int m_dx = 0, m_dy = 0; // logical to device
};
