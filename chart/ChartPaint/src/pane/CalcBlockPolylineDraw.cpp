// The polyline chart of a special-chart block: the turning points of packet 7 joined centre
// to centre, the line turning to the rising colour exactly where it climbs past the previous
// segment's high while falling, and to the falling colour where it drops past its low while
// rising; wide columns get a tick at the middle of each segment's span.
#include "CalcBlock.h"
#include "CalcSeriesFrame.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <QHash>

#include <algorithm>
#include <cmath>

void CCalcBlock::DrawPolylineChart(CObjectIndex* pObj, int bSelected)
{
    CalcSeriesFrame frame(*this);
    if (!frame.Open(*this, pObj))
        return;
    const double w = frame.walk.Width();
    const COLORREF up = frame.element->GetUpOutSideColor();
    const COLORREF down = frame.element->GetDnOutSideColor();
    const COLORREF tick = InvertColor(m_pBasicBlock->GetBlockBGColor());
    const auto Y = [&](double v) { return IndicaYPos(v, m_dYMax, m_dYMin, 0); };
    QPainter* dc = m_pDC;
    {
        RendererObjects objects(*this, m_pMemDC, dc);
        QHash<COLORREF, CPen*> pens;
        // The element's line in a colour, each colour's pen made once.
        const auto use = [&](COLORREF color) {
            CPen*& pen = pens[color];
            if (!pen)
                pen = objects.MakePen(frame.element->GetLineStyle(), frame.element->GetLineWeight(), color);
            objects.Select(pen);
        };
        use(tick);
        COLORREF current = frame.element->GetLineColor();
        double high = DBL_MAX;
        double low = DBL_MAX;
        int turn = 0;
        int x1 = CalcXCenterPos(0);
        int x2 = CalcXCenterPos(1);
        const int t = std::clamp(int(frame.whole * 0.25), 1, 10);
        // The first line, from its turning point at the first column's left edge to its end
        // at the column's centre, where the segments below start.
        const double open0 = frame.series->GetValue(PDT_OPEN, 0);
        const double close0 = frame.series->GetValue(PDT_CLOSE, 0);
        if (frame.first == 0 && open0 != DBL_MAX && close0 != DBL_MAX && Y(open0) != Y(close0)) {
            use(close0 > open0 ? up : down);
            Line(dc, CalcXPos(0, 0), Y(open0), x1, Y(close0));
        }
        for (int i = 0; i < frame.end; ++i) {
            const double c0 = frame.series->GetValue(PDT_CLOSE, i);
            const double c1 = frame.series->GetValue(PDT_CLOSE, i + 1);
            if (c0 != DBL_MAX && c1 != DBL_MAX) {
                const bool drawn = i >= frame.first;
                const int y0 = drawn ? Y(c0) : 0;
                const int y1 = drawn ? Y(c1) : 0;
                if (i == 0) {
                    high = std::max(c0, c1);
                    low = std::min(c0, c1);
                    current = c0 < c1 ? up : down;
                } else if (high != DBL_MAX) {
                    // Turns are measured against a previous segment; none without one.
                    if (c1 > high && current == down)
                        turn = 1;
                    else if (c1 < low && current == up)
                        turn = -1;
                }
                double m = DBL_MAX;
                double b = 0.0;
                if (drawn) {
                    m = GetLineSlope(CPoint(x1, y0), CPoint(x2, y1));
                    if (m != DBL_MAX) {
                        b = y1 - x2 * m;
                        use(current);
                    }
                }
                if (w < 1.0) {
                    if (drawn)
                        Line(dc, x1, y0, x2, y1);
                } else if (turn != 0) {
                    const COLORREF after = turn == 1 ? up : down;
                    const double level = turn == 1 ? high : low;
                    turn = 0;
                    if (drawn) {
                        const int yc = Y(level);
                        // A segment flat in pixels (or upright) crosses the level at its end.
                        const int xc = m == 0.0 || m == DBL_MAX ? x2 : int((yc - b) / m);
                        Line(dc, x1, y0, xc, yc);
                        use(after);
                        Line(dc, xc, yc, x2, y1);
                    }
                    current = after;
                } else if (drawn) {
                    Line(dc, x1, y0, x2, y1);
                }
                if (w > 2.0 && drawn) {
                    use(tick);
                    const int ym = Y(std::fabs(c0 - c1) * 0.5 + std::min(c0, c1));
                    Line(dc, x1 + frame.whole / 2 - t, ym, x1 + frame.whole / 2 + t, ym);
                }
                high = std::max(c0, c1);
                low = std::min(c0, c1);
            }
            x1 = CalcXCenterPos(i - frame.first + 1);
            x2 = CalcXCenterPos(i - frame.first + 2);
        }
    }
    if (bSelected == 1)
        DrawSelectMark(m_dYMax, m_dYMin, frame.first, frame.end, m_dColumnWidth, 1);
}
