#pragma once

#include "DrawBlock.h"

#include <QList>

class CPacketMemory;

// What the special-chart overlays on the time axis share: the special series (the pane's
// store 7: one record per line, column, brick or swing with the date-time of the bar that
// completed it, its open and its close), the visible bars of the price series, values turned
// into rows on the block's price or percent scale, and the X edges of the bars.
class ExCalcAxis {
public:
    ExCalcAxis(const CDrawBlock& block, const CObjectIndex& price);

    // A special series with records, bars in view and a scale with a range.
    bool IsUsable() const;
    int RecordCount() const;
    double RecordTime(int j) const;
    double RecordOpen(int j) const;
    double RecordClose(int j) const;
    double BarTime(int i) const;

    // A value as drawn: a percentage of the compare base on the percent scale (unless the
    // base is 0 or empty).
    double Shown(double v) const;
    // The row of a stored value; the block's middle when the scale is flat (with flatMiddle).
    int Row(double v, bool flatMiddle = false) const;

    // The left edge of a visible bar; past the last visible bar, the slot after it.
    int BarX(int i) const;
    int SlotAfter() const;
    // The right edge of the last visible bar.
    int RightEdge() const;
    // The first visible bar from `from` on whose date-time is at or after t; end + 1 for none.
    int FirstBarFrom(int from, double t) const;
    // The last visible bar whose date-time is t; -1 for none.
    int LastBarAt(double t) const;

    // A record over the time axis: drawn from x0 to x1.
    struct Span {
        int record = 0;
        int x0 = 0;
        int x1 = 0;
    };
    // Each record stands from the bar that completed it up to the one that completed its
    // successor; the last one reaches the right edge of the last visible bar. The records
    // completed before the view are left out but for the one still in progress at the left
    // edge, drawn first from the left edge (always with leftAlways, else only when the first
    // drawn record was not completed at the first visible bar). The first drawn record is
    // searched from searchFrom on. The walk ends once a record has no width beyond the view.
    QList<Span> RecordSpans(int searchFrom, bool leftAlways) const;

    int Start() const { return m_start; }
    int End() const { return m_end; }
    double Max() const { return m_max; }
    double Min() const { return m_min; }

private:
    const CDrawBlock& m_block;
    const CPacketMemory* m_bars = nullptr;
    const CPacketMemory* m_records = nullptr;
    int m_start = 0;
    int m_end = -1;
    int m_percent = 0;
    double m_max = CHART_UNSET_MAXIMUM;
    double m_min = DBL_MAX;
};

// The two 2-pixel pens of the box and column charts: a record closing at or above its open
// is drawn in the up outside colour, one below in the down outside colour; shapes hollow.
class ExCalcRecordPens {
public:
    ExCalcRecordPens(CDrawBlock::RendererDC& dc, const CObjectElement& element);
    // Selects the pen of the record (again only when it changes); true when it rises.
    bool Use(double open, double close);

private:
    CDrawBlock::RendererDC& m_dc;
    CPen* m_up;
    CPen* m_down;
    CPen* m_current = nullptr;
};
