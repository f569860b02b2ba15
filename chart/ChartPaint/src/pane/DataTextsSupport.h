#pragma once

#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cfloat>
#include <initializer_list>

// Shared by the data texts' builders (DrawBlockDataTexts*.cpp, DrawBlockDataWindow.cpp,
// DrawBlockToolTips.cpp, BasicBlockHover.cpp).

// The strategy report's preview chart frame, and the X-axis type of a value axis.
constexpr int REPORT_FRAME = 6;
constexpr int VALUE_X_AXIS = 200;
// The news and the issue scales (issue objects have no column in the grid), and the draw
// type of an element that shows open, high, low and close.
constexpr int NEWS_Y_SCALE = 7;
constexpr int ISSUE_Y_SCALE = 8;
constexpr int CANDLE_DRAW_TYPE = 6;
// The hit parts of the data window, of a whole object and of an object among others.
constexpr int DATA_WINDOW = 10000;
constexpr int WHOLE_OBJECT = 1000;
constexpr int AMONG_OBJECTS = 200;

inline bool IsDataTextKind(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// A series' value at a bar; the empty value outside the series or without one.
inline double DataTextValue(const CPacketMemory* store, int column, int index)
{
    return store && index >= 0 && index < store->GetPacketSize() ? store->GetValue(ENPacketDataType(column), index)
                                                                 : DBL_MAX;
}
