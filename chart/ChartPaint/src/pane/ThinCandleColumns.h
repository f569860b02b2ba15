#pragma once

#include "BarColourSets.h"
#include "DrawBlock.h"
#include "LinearRows.h"

#include "ChartPaint/LineBatch.h"

#include <QColor>

#include <array>
#include <optional>
#include <utility>

// Candles thinner than two pixels on a linear scale, drawn a pixel column at a time: a thin
// candle is one run of rows in its set's colour, and of the bars that share a column the later
// lies over the earlier. So a column's bars are walked from its last back, each painting only
// the rows no later bar took (ColumnCover). While the rows taken are one run, a bar hidden by
// them is known so by its values against the least values of the run's bounding rows
// (RowThresholds: a linear scale's row only falls as the value rises), exactly, and neither
// placed nor coloured; once the run holds every row the column's bars reach, the walk stops.
// A column's runs are written after its walk, top down, those of one colour that meet as one.
// The pixels are those of every bar drawn in order.
struct ThinCandleColumns {
    int first = 0, last = -1;
    const CDrawBlock::BarLefts* lefts = nullptr;
    // Open, high, low and close.
    std::array<const CDrawBlock::ColumnReader*, 4> columns{};
    const LinearRows* rows = nullptr;
    bool bodiesOnly = false, upperWick = false, lowerWick = false;
    const CPacketMemory* series = nullptr;
    int compareType = 0, sameType = 0;
    // Each set's outline colour.
    std::array<const QColor*, BAR_COLOUR_SETS> colours{};

    // Draws the bars first..last into `lines`; the rows of the last bar drawn, none without one.
    std::optional<std::pair<int, int>> Draw(LineBatch& lines) const;
};
