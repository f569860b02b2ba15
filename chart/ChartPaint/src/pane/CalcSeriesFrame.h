#pragma once

#include "CalcBlockBarWalk.h"

class CCalcBlock;
class CObjectElement;
class CObjectIndex;
class CPacketMemory;

// What the renderers of packet 7's price series (point and figure, Kagi, polyline) start
// from: the price object's first element, the series, the visible records and the column
// width; Open is false when any of them is missing or the price range is unset, and then
// nothing is drawn.
struct CalcSeriesFrame {
    explicit CalcSeriesFrame(const CCalcBlock& block) : walk(block) {}
    bool Open(const CCalcBlock& block, const CObjectIndex* object);

    CalcBarWalk walk;
    const CObjectElement* element = nullptr;
    const CPacketMemory* series = nullptr;
    int first = 0;
    int end = -1;
    int whole = 0;
};
