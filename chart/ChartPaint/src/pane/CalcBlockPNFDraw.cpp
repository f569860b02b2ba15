// The point-and-figure columns of a special-chart block: a rising column is a stack of
// crosses, a falling one of hollow circles, one box per box size of the data, and the last
// column carries a marker over the box of the last real-time price.
#include "CalcBlock.h"
#include "CalcSeriesFrame.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>

namespace {

// A column (or a marker search) stops after this many boxes: the box is far too small for
// the range.
constexpr int kMaxBoxesPerColumn = 2000;

// Everything one column and its marker are drawn from.
struct PNFColumn {
    CCalcBlock& block;
    QPainter* dc;
    double max, min, box;
    int x, w, s, g, pen;
    bool square;

    int Y(double v) const { return block.CalcYPosInRange(v, max, min, 0); }
    // The right edge of a marker: one pixel past the square or the column.
    int MarkerRight() const { return square && s > 1 ? x + s + 1 : x + w + 1; }
    void Overflow() const { block.m_pBasicBlock->MessageDisplay(QStringLiteral("[오류]P_N_F Chart 무한 루프"), 0); }

    void Boxes(double open, double close) const
    {
        const double lo = std::min(open, close);
        const double hi = std::max(open, close);
        int count = 0;
        if (close >= open) {
            for (double v = lo; v <= hi; v += box) {
                if (++count > kMaxBoxesPerColumn)
                    return Overflow();
                if (square && s > 1)
                    block.Cross(dc, x, Y(v), x + s, Y(v - box));
                else
                    block.Cross(dc, x + g, Y(v), x + w, Y(v - box));
            }
            return;
        }
        // Circles of a two-pixel pen in wide columns keep clear of a touching neighbour.
        const int gap = g == 1 && pen == 2 && w > 4 ? 2 : g;
        for (double v = hi; v >= lo; v -= box) {
            if (++count > kMaxBoxesPerColumn)
                return Overflow();
            if (square && s > 1)
                block.Ellipse(dc, x, Y(v - box), x + s, Y(v));
            else
                block.Ellipse(dc, x + gap, Y(v - box), x + w, Y(v));
        }
    }

    // A circle over the box of the price on a rising column, a cross on a falling one.
    void Marker(double open, double close, double price) const
    {
        const double lo = std::min(open, close);
        const double hi = std::max(open, close);
        int steps = 0;
        if (close >= open) {
            const double m = price > close ? close : std::max(open, price);
            double t = lo - box;
            for (; t < hi + box; t += box) {
                if (++steps > kMaxBoxesPerColumn) {
                    Overflow();
                    return;
                }
                if (t < m && m <= t + box) {
                    const int y1 = Y(t);
                    const int y2 = Y(t + box);
                    if (square && s > 1)
                        block.Ellipse(dc, x - 1, y2 - 1, x + s + 1, y1 + 1);
                    else if (w <= 1)
                        block.Line(dc, x - 1, y2 - 1, x + w + 1, y1 + 1);
                    else
                        block.Ellipse(dc, x + g, y2, x + w, y1);
                    return;
                }
            }
            const double k = price > close ? close : price < open ? open - box : t;
            block.Ellipse(dc, x - 1, Y(k + box) - 1, MarkerRight(), Y(k) + 1);
            return;
        }
        const double m = price < close ? close : std::min(open, price);
        double t = hi + box;
        for (; t > lo - box; t -= box) {
            if (++steps > kMaxBoxesPerColumn) {
                Overflow();
                return;
            }
            if (t - box < m && m <= t) {
                const bool inside = close <= price && price <= open;
                const int y1 = inside ? Y(t) : Y(close);
                const int y2 = inside ? Y(t - box) : Y(close - box);
                block.Cross(dc, x - 1, y2 - 1, MarkerRight(), y1 + 1);
                return;
            }
        }
        const double k = price < close ? close : price > open ? open + box : t;
        const double h = box / 2;
        block.Cross(dc, x - 1, Y(k - box + h) - 1, MarkerRight(), Y(k + h) + 1);
    }
};

} // namespace

void CCalcBlock::DrawPNFChart(CObjectIndex* pObj, int bSelected)
{
    CalcSeriesFrame frame(*this);
    if (!frame.Open(*this, pObj))
        return;
    // The builder never makes an empty box; a box of none would never end a column.
    const double dataBox = pObj->GetCalcObjD_Info();
    if (!(dataBox > 0.0) || !std::isfinite(dataBox))
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    PNFColumn column{*this, m_pDC, m_dYMax, m_dYMin, dataBox, 0, 0, m_nPNFBoxPixels, 0, 1, false};
    column.w = std::max(1, frame.whole);
    column.square = pane.IsPNFAngleSquare() == 1;
    // A drawn box stays more than four pixel rows high; the data's box is left as it is.
    const double rowValue = Get1PixelValue();
    while (column.box <= 4 * rowValue)
        column.box *= 2;
    column.pen = column.w <= 1 || column.s > 4 ? 2 : 1;
    {
        RendererObjects objects(*this, m_pMemDC, m_pDC);
        CPen* crossPen = objects.MakePen(PS_SOLID, column.pen, frame.element->GetUpOutSideColor());
        CPen* circlePen = objects.MakePen(PS_SOLID, column.pen, frame.element->GetDnOutSideColor());
        CPen* markerPen = objects.MakePen(PS_SOLID, column.pen, pane.GetBlockTextColor());
        CPen* selected = nullptr;
        const auto use = [&](CPen* pen) {
            if (pen != selected)
                objects.Select(pen);
            selected = pen;
        };
        objects.HollowBrush();
        column.x = CalcXPos(0, 0);
        const int lastColumn = pane.GetPacketTotSize() - 1;
        for (int i = frame.first; i <= frame.end; ++i) {
            NoteDrawnColumn(i, column.x);
            const double open = frame.series->GetValue(PDT_OPEN, i);
            const double close = frame.series->GetValue(PDT_CLOSE, i);
            if (open != DBL_MAX && close != DBL_MAX) {
                const bool rising = close >= open;
                use(rising ? crossPen : circlePen);
                const int yLow = column.Y(std::min(open, close));
                const int yHigh = column.Y(std::max(open, close));
                if (column.square && column.s <= 1) {
                    Line(m_pDC, column.x, yLow, column.x, yHigh);
                } else {
                    if (column.w < 2)
                        Line(m_pDC, column.x, yLow, column.x + column.w, yHigh);
                    else
                        column.Boxes(open, close);
                    if (i == lastColumn && m_dLastRealValue != DBL_MAX) {
                        use(markerPen);
                        column.Marker(open, close, m_dLastRealValue);
                    }
                }
            }
            const int previous = column.x;
            if (column.w > 1 && !column.square)
                column.x += column.w + 1;
            else if (column.w > 1 && column.s > 1)
                column.x += column.s + 1;
            else
                column.x = CalcXPos(i - frame.first + 1, 0);
            // Columns that would touch keep a one-pixel gap.
            column.g = previous + column.w == column.x ? 1 : 0;
        }
    }
    if (bSelected == 1)
        DrawSelectMark(m_dYMax, m_dYMin, frame.first, frame.end, m_dColumnWidth, 1);
}
