#pragma once

#include "BarPaintFixture.h"
#include "IndicaMarksFixture.h"

#include "FixedMetricsFont.h"

#include "ChartKernel/ColorUtil.h"

#include <QFont>

// The red of buys and highest values, the blue of sells and lowest values.
inline const QColor kTradeRed = ColorFromRef(0x0000FF);
inline const QColor kTradeBlue = ColorFromRef(0xFF0000);

// Ten price bars (high 60, low 40, close 50) on the scale 0..100 of a block 100 pixels high
// from y = 10 (v on row 110 - v), 10 pixels a bar from x = 10, drawn onto a recording device
// in the fixed-metrics font (12 pixels: characters 6 wide, lines 12 high).
struct TradeMarksBlock : BarBlock {
    explicit TradeMarksBlock(const std::vector<Ohlc>& bars = std::vector<Ohlc>(10, Ohlc{50, 60, 40, 50}),
                             double pitch = 10.0)
        : BarBlock(bars, pitch)
    {
        painter.begin(&device);
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        painter.setFont(font);
        block().m_pDC = &painter;
    }

    const QList<PaintRecord>& Records()
    {
        if (painter.isActive())
            painter.end();
        return device.records;
    }
    QList<PaintRecord> Of(PaintRecord::Kind kind)
    {
        Records();
        return device.Of(kind);
    }
    std::string Described() { return JoinedIndicaLines(DescribeIndicaRecords(Records())); }
    // The centre of bar i.
    int X(int i) { return block().CalcXCenterPos(i - pane.GetStartIndex(), 0); }

    RecordingPaintDevice device{QSize(400, 200)};
    QPainter painter;
};
