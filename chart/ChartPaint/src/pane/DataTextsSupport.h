#pragma once

#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cfloat>
#include <initializer_list>

// Shared by the data texts' builders (DrawBlockDataTexts*.cpp, DrawBlockDataWindow.cpp).

// The strategy report's preview chart, whose date line names the exit.
constexpr int DATA_TEXT_REPORT_FRAME = 6;
// The X format of a value axis (scatter charts): the bar's X value is its data index.
constexpr int DATA_TEXT_VALUE_X_AXIS = 200;
// The issue scale: its objects have no column in the grid and no data-window rows.
constexpr int DATA_TEXT_ISSUE_Y_SCALE = 8;
// Candles: an element of this draw type shows open, high, low and close.
constexpr int DATA_TEXT_CANDLE_DRAW_TYPE = 6;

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
