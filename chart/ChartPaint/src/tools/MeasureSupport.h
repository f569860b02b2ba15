#pragma once

#include "platform/WinTypes.h"

#include <QString>

// What the measuring, information, trade-signal and order-line tools share.

// The rising (red) and falling (blue) colours of their labels and candles.
constexpr COLORREF ANAL_RISE_COLOR = 0x0000FF;
constexpr COLORREF ANAL_FALL_COLOR = 0xFF0000;

// Columns of the pane's price data.
constexpr int ANAL_PACKET_HIGH = 2;
constexpr int ANAL_PACKET_LOW = 3;
constexpr int ANAL_PACKET_VOLUME = 5;

// The percentage of a move from `from` to `to` over base in a printf format with one
// "%.2f" ("+%.2f%%"): of |to - from| / base * 100, or "N/A%" when base is 0 or a value is
// missing, so that no label divides by zero.
QString GetANALPercentText(const char* format, double to, double from, double base);
