#pragma once

#include "platform/WinGeometry.h"

class QPainter;

// What the picture pickers' samples share: the geometry of an item's picture and the
// candles drawn under the region samples.
struct SampleGeometry {
    explicit SampleGeometry(const CRect& item)
        : x0(item.left + 3), s((item.right - item.left - 6) / 6), mid((item.top + item.bottom) / 2), h(s / 2)
    {
    }
    int x0;
    int s;
    int mid;
    int h;
};

// Six candles, red, blue, red, across the item.
void DrawCandlePicture(QPainter* dc, const CRect& item);
