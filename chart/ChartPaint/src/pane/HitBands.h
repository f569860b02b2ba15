#pragma once

#include "ChartDataStore/ObjectElement.h"

#include <algorithm>

// What the hit tests of both kinds of block share: a row between two others (either order,
// ends included) and an element that is drawn (not hidden by line style 5).
namespace HitBands {

inline bool InBand(int y, int a, int b)
{
    return std::min(a, b) <= y && y <= std::max(a, b);
}

inline bool IsShown(const CObjectElement* element)
{
    return element && element->GetLineStyle() != LINE_STYLE_HIDDEN;
}

} // namespace HitBands
