#pragma once

#include "BarPaintFixture.h"
#include "PaintSupport.h"

#include "PaintRecorder.h"

#include <QPainter>

#include <algorithm>
#include <vector>

// The price line's own colour, apart from the up (red) and down (blue) colours.
constexpr COLORREF kLineColour = 0x00A000;

// A price line through these closes on the scale 50..150 of a block 100 pixels high from
// y = 10, so that a value v lies on row 160 - v; bar k is centred at x = 10 + pitch * k +
// pitch / 2. The visible extremes are the closes' and the bar width is kept as the drawing
// pass keeps it.
struct LineBlock : BarBlock {
    explicit LineBlock(const std::vector<double>& closes, double pitch = 20.0, COLORREF background = kWhite)
        : BarBlock(AsBars(closes), pitch, background)
    {
        element->SetLineColor(kLineColour);
        CDrawBlock& b = block();
        b.m_nPriceKind = 1;
        b.m_dPriceYMax = 150;
        b.m_dPriceYMin = 50;
        b.m_dHighValue = *std::max_element(closes.begin(), closes.end());
        b.m_dLowValue = *std::min_element(closes.begin(), closes.end());
        b.m_dBarWidth = b.CalcXWidth(0);
        b.m_nMarkFirst1 = b.m_nMarkFirst2 = -1;
        b.m_nMarkCount1 = b.m_nMarkCount2 = 10000;
    }

    static std::vector<Ohlc> AsBars(const std::vector<double>& closes)
    {
        std::vector<Ohlc> bars;
        for (double c : closes)
            bars.push_back({c, c, c, c});
        return bars;
    }
    static int Row(double v) { return 160 - int(v); }
    int Centre(int k) { return block().CalcXCenterPos(k, 0); }
};

// The block drawing onto a recording device instead of its canvas, for the pens, clips and
// points of what it draws.
struct Recording {
    explicit Recording(CDrawBlock& block) : painter(&device) { block.m_pDC = &painter; }
    ~Recording()
    {
        if (painter.isActive())
            painter.end();
    }
    // The lines drawn, ended first.
    QList<PaintRecord> Lines()
    {
        if (painter.isActive())
            painter.end();
        return device.Of(PaintRecord::Line);
    }
    // The lines of a solid pen (the dotted previous-close line left out).
    QList<PaintRecord> SolidLines()
    {
        QList<PaintRecord> solid;
        for (const PaintRecord& r : Lines())
            if (r.pen.style() == Qt::SolidLine)
                solid << r;
        return solid;
    }

    RecordingPaintDevice device{QSize(200, 120)};
    QPainter painter;
};

inline COLORREF PenColour(const PaintRecord& r)
{
    return RefFromColor(r.pen.color());
}
