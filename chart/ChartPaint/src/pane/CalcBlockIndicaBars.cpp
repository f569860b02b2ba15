// Indicator elements of a special-chart block that fill surfaces: bars from the range's
// bottom, bars in two colours about a base row, the area under a line and candles that each
// cover a period of bars.
#include "CalcBlock.h"
#include "DrawBlock.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The scale of bars that stand on 0 and have no bar where the value is 0.
constexpr int ZeroBasedScale = 7;
// The scale whose up/down bars range over their own series.
constexpr int OwnRangeScale = 16;
// All three channel bytes are equal, so the gradient's end colour is the same grey in either byte
// order.
constexpr COLORREF CandleGradientTo = 0xA9A9A9;

// The walk of the bar renderers over the visible bars: the left edge x, the offset o that
// keeps a bar off its neighbour's right edge, in whole-pixel columns or at the bar edges.
class IndicaBarWalk {
public:
    // The width is cut to whole pixels here, so a bar of width 5.8 steps and ends as one of 5.
    IndicaBarWalk(const CCalcBlock& block, double w) : m_block(block), m_tw(int(w)), x(block.CalcXPos(0, 0)) {}

    int Right() const { return x + m_tw; }
    // On to bar k + 1 after bar k (drawn: it had a value).
    void Next(int k, bool drawn)
    {
        // The old right edge is read before x moves, since the branch below compares the new left
        // edge with it.
        const int right = Right();
        o = 0;
        // Whole columns are m_tw + 1 apart: with x 10 and m_tw 5 the bar ends at 15 and the next
        // starts at 16, so no offset is needed to part them.
        if (m_block.IsIndicaColumnMode()) {
            x += m_tw + 1;
        } else {
            // Bar edges are looked up one by one and may fall on the previous right edge. With x
            // 10, m_tw 5 and a next edge of 15, o becomes 1 and the next bar starts at 16.
            x = m_block.CalcXPos(k + 1, 0);
            if (x == right)
                o = 1;
        }
        // Only bars wider than 3 pixels get the margin, and only after a bar that was drawn. The
        // offset moves the left edge alone, so it narrows the next bar and leaves its right edge
        // in place. A margin of 1 adds nothing.
        if (m_tw > 3 && drawn)
            o += m_block.m_pBasicBlock->GetBongMargin() - 1;
    }

    // Held by reference, so a walk must not outlive the block it was made from.
    const CCalcBlock& m_block;
    int m_tw;
    int x;
    // The first bar has no neighbour on its left and so starts without an offset.
    int o = 0;
};

// One bar from row y to the base row yb (its top kept at or above top for the up/down bars):
// a line at the right edge when narrow, a level line on a flat range or when the bar is a
// pixel high or less, else the rectangle.
void DrawIndicaBarShape(CCalcBlock& block, const IndicaBarWalk& walk, double w, bool flat, int y, int yb, int top)
{
    QPainter* dc = block.m_pDC;
    const int left = walk.x + walk.o;
    const int right = walk.Right();
    if (w < 2.0) {
        block.Line(dc, right, y, right, yb);
    } else if (flat) {
        block.Line(dc, left, y, right, y);
    } else if (std::abs(y - yb) <= 1) {
        // Rows y and yb are each drawn as a line when they are neighbours; when they are equal the
        // one line is enough.
        block.Line(dc, left, y, right, y);
        if (std::abs(y - yb) == 1)
            block.Line(dc, left, yb, right, yb);
    } else {
        // The value's row is first capped at top, then ordered with the base row, so a bar hanging
        // below its base works too: y 120, yb 80 and top 100 give a rectangle from 80 to 100.
        // INT_MAX as top leaves y as it is.
        const int t = std::min(y, top);
        block.Rectangle(dc, left, std::min(t, yb), right, std::max(t, yb));
    }
}

} // namespace

// Each value becomes a bar from the row of the range's minimum. The walk and the series index
// advance together, one column for each index, whether or not a bar is drawn.
void CCalcBlock::DrawIndicaBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    IndicaFrame frame;
    if (!GetIndicaFrame(pObj, pElm, true, false, frame) || !frame.drawable)
        return;
    const CPacketMemory* series = frame.series;
    double max = frame.max, min = frame.min;
    const double w = frame.w;
    const int first = frame.first;
    const int last = frame.end + frame.weight;
    const bool zeroBased = pObj->GetObjYScaleType() == ZeroBasedScale;
    const int bottom = zeroBased ? 1 : 0;
    // The minimum has to change before flat and yb are worked out from it. A range of 20..100
    // becomes 0..100, so on a linear scale the value 50 reaches half the height instead of three
    // eighths.
    if (zeroBased)
        min = 0.0;
    const bool flat = max == min;
    const int yb = IndicaYPos(min, max, min, bottom);

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    dc.Select(dc.MakePen(PS_SOLID, 1, pElm->GetLineColor()));
    // The fill flag comes from the object on the zero-based scale and from the element on the
    // others; with a value other than 1 the bars are outlines.
    const int fill = zeroBased ? pObj->IsN_MAPeriodSignal() : pElm->GetSubInfo1();
    if (fill == 1)
        dc.Select(dc.MakeBrush(pElm->GetLineColor()));
    else
        dc.HollowBrush();

    IndicaBarWalk walk(*this, w);
    for (int i = first; i <= last; ++i) {
        const double v = series->GetValue(PDT_CLOSE, i);
        // DBL_MAX marks an index without a value. A zero is left out only on the zero-based scale,
        // where its bar would have no height.
        const bool drawn = v != DBL_MAX && !(zeroBased && v == 0.0);
        if (drawn)
            DrawIndicaBarShape(*this, walk, w, flat, IndicaYPos(v, max, min, bottom), yb, INT_MAX);
        // Runs for gaps as well, or the bars after a gap would slide left into its columns.
        walk.Next(i - first, drawn);
    }
    if (bSelected == 1)
        DrawIndicaSelectMark(pObj, pElm, max, min, w, 0);
}

// Bars go up or down from one base row in two colours. The colour follows one of three rules:
// against the object's first line, against the previous value, or by sign.
void CCalcBlock::DrawIndicaUpDownBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    IndicaFrame frame;
    // The frame's drawable flag is not tested yet, because the own-range scale replaces the
    // frame's range below and is judged by the new one.
    if (!GetIndicaFrame(pObj, pElm, true, false, frame) || !pElm->GetElementPacket())
        return;
    const int scale = pObj->GetObjYScaleType();
    const CPacketMemory* series = frame.series;
    double max = frame.max, min = frame.min;
    if (scale == OwnRangeScale)
        pElm->GetElementPacket()->GetMaxMinValue(PDT_CLOSE, max, min, 0);
    if (scale == OwnRangeScale ? !CDrawBlock::IsDrawableRange(max, min) : !frame.drawable)
        return;
    const double w = frame.w;
    const int first = frame.first;
    const int last = frame.end + frame.weight;

    const bool signal = pElm == pObj->GetObjSigElement();
    // True when the range does not cross zero. For a signal line off the own-range scale the base
    // is then the middle, so 10..30 gives 20, while -5..5 keeps 0.
    const bool oneSided = max <= 0.0 || min >= 0.0;
    const double base = signal && scale != OwnRangeScale && oneSided ? std::clamp((max + min) / 2.0, min, max) : 0.0;
    const bool flat = max == min;
    int yb = IndicaYPos(base, max, min, 0);
    // A flat range has no height to place a row in, so the block's middle serves. Where the range
    // lies wholly on one side of zero, the bars stand on the edge nearest zero: the row of 10 for
    // 10..30, the row of -10 for -30..-10.
    if (flat)
        yb = (m_rcBlock.top + m_rcBlock.bottom) / 2;
    else if (max > 0.0 && min > 0.0)
        yb = IndicaYPos(min, max, min, 0);
    else if (max < 0.0 && min < 0.0)
        yb = IndicaYPos(max, max, min, 0);

    // A lone signal line is coloured and placed against the object's first line.
    const CObjectElement* firstElm = signal && pObj->GetObjElementCount() == 1 ? pObj->GetObjElement(0) : nullptr;
    // Stays null when the first line has no packet; the signal is then coloured by sign.
    const CPacketMemory* reference = firstElm ? firstElm->GetElementPacket() : nullptr;
    const bool tradingValue = series != pElm->GetElementPacket();
    const bool byDirection = !signal && scale != OwnRangeScale && !tradingValue;

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    const COLORREF colours[2] = {COLORREF(pElm->GetSubInfo1()), COLORREF(pElm->GetSubInfo2())};
    CPen* pens[2] = {dc.MakePen(PS_SOLID, 1, colours[0]), dc.MakePen(PS_SOLID, 1, colours[1])};
    CBrush* brushes[2] = {dc.MakeBrush(colours[0]), dc.MakeBrush(colours[1])};
    // A bar under two pixels wide is drawn as a line, which needs no brush.
    const bool withBrush = int(w) > 1;
    int colour = 0;
    const auto select = [&](int c) {
        colour = c;
        dc.Select(pens[c]);
        if (withBrush)
            dc.Select(brushes[c]);
    };
    // Gives the first bar a pen even if it equals its reference value, a case in which the loop
    // selects nothing.
    select(0);

    IndicaBarWalk walk(*this, w);
    double previous = DBL_MAX;
    for (int i = first; i <= last; ++i) {
        double v = series->GetValue(PDT_CLOSE, i);
        double shownValue = v;
        if (v != DBL_MAX && reference) {
            const double a = reference->GetValue(PDT_CLOSE, i);
            // Without a reference value there is no difference to show, so the bar is dropped by
            // marking v itself as missing.
            if (a == DBL_MAX) {
                v = DBL_MAX;
            } else {
                // Equal values keep the colour of the bar before.
                if (v != a)
                    select(v > a ? 0 : 1);
                // The bar shows the distance between the two lines, measured from the base: base
                // 20, v 103 and a 100 give 23.
                shownValue = base + v - a;
            }
        } else if (v != DBL_MAX && byDirection) {
            // The first value has no predecessor and goes by its sign, later ones by their change.
            // The values 5, 7, 7, 6 take colours 0, 0, 0, 1, the repeated 7 keeping its colour.
            if (previous == DBL_MAX)
                select(v >= 0.0 ? 0 : 1);
            else if (v != previous)
                select(v > previous ? 0 : 1);
            // Not reset at a gap, so the first value after one is compared with the last value
            // before it.
            previous = v;
        } else if (v != DBL_MAX) {
            select(v >= 0.0 ? 0 : 1);
        }
        if (v != DBL_MAX)
            DrawIndicaBarShape(*this, walk, w, flat, IndicaYPos(shownValue, max, min, 0), yb, m_rcBlock.bottom);
        walk.Next(i - first, v != DBL_MAX);
    }
    if (bSelected == 1)
        DrawIndicaSelectMark(pObj, pElm, max, min, w, signal ? 1 : 0);
}

// Every pair of neighbouring values becomes a four-sided piece that reaches down to the row of the
// range's minimum; side by side the pieces form the area.
void CCalcBlock::DrawIndicaArea(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    IndicaFrame frame;
    if (!GetIndicaFrame(pObj, pElm, false, false, frame) || !frame.drawable)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = frame.series;
    const double max = frame.max, min = frame.min, w = frame.w;
    const int first = frame.first;
    // A pair is named by its left index and also reads the next one, so the last pair starts one
    // before the last index.
    const int lastPair = frame.end - 1 + frame.weight;
    const int tw = int(w);
    const bool column = IsIndicaColumnMode();
    const int yb = IndicaYPos(min, max, min, 0);

    // The XOR fill leaves what lies under it (the grid) visible as its inverse.
    RendererObjects dc(*this, m_pMemDC, m_pDC, false);
    const int oldMode = SetPenMode(m_pDC, R2_COPYPEN);
    if (pElm->GetSubInfo1() == 1) {
        const COLORREF colour = ChangeXORColor(pElm->GetLineColor(), pane.GetBlockBGColor());
        SetPenMode(m_pDC, R2_XORPEN);
        dc.Select(dc.MakeBrush(colour));
        // With a pen, the edge two neighbouring pieces share would be drawn twice and cancel out
        // under exclusive-or.
        dc.NullPen();
    } else {
        dc.Select(dc.MakePen(PS_SOLID, 1, pElm->GetLineColor()));
        dc.HollowBrush();
    }
    const int center0 = CalcXCenterPos(0);
    int x0 = 0;
    int x1 = 0;
    WalkIndicaPairs(*series, first, lastPair, [&](int k, double v0, double v1, bool restart) {
        // Positions are looked up at the start of a run and otherwise carried over from the pair
        // before.
        if (restart) {
            x0 = column ? k * (tw + 1) + center0 : CalcXCenterPos(k);
            x1 = column ? x0 + tw + 1 : CalcXCenterPos(k + 1);
        }
        int y0 = IndicaYPos(v0, max, min, 0);
        int y1 = IndicaYPos(v1, max, min, 0);
        // A nearly level top is spread by a pixel each way, so rows 50 and 50 become 49 and 51.
        if (std::abs(y1 - y0) <= 1) {
            --y0;
            ++y1;
        }
        // The corners go round the outline; in another order the sides would cross.
        POINT points[4] = {{x0, y0}, {x1, y1}, {x1, yb}, {x0, yb}};
        Polygon(m_pDC, points, 4, 0);
        x0 = x1;
        // The next pair is k + 1, so its right end is bar k + 2.
        x1 = column ? x1 + tw + 1 : CalcXCenterPos(k + 2);
    });
    SetPenMode(m_pDC, oldMode);
    if (bSelected == 1)
        DrawIndicaSelectMark(pObj, pElm, max, min, w, 0);
}

// Each candle takes its four prices from the first index of its period, or from the first visible
// index where the period began earlier. Periods are counted from index 0 of the series, so
// scrolling does not regroup them.
void CCalcBlock::DrawIndicaPeriodCandle(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    const CPacketMemory* series = pElm ? pElm->GetElementPacket() : nullptr;
    IndicaRange range;
    if (!pObj || !series || !m_pDC || !GetIndicaLineRange(pObj, pElm, true, range))
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int first = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const int n = CDrawBlock::IndicaParamInt(*pObj, 0);
    const double w = CalcXWidth(0);
    // A period of zero or less would break the remainder below and keep the loop from advancing.
    if (first < 0 || end < first || n <= 0 || w == DBL_MAX)
        return;
    const int tw = int(w);
    const bool column = IsIndicaColumnMode();
    const int left0 = CalcXPos(0, 0);

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    const COLORREF colours[3] = {COLORREF(pElm->GetSubInfo1()), COLORREF(pElm->GetSubInfo2()), pElm->GetSameLineColor()};
    enum { Up, Down, Same };
    CPen* pens[3];
    CBrush* brushes[3];
    for (int c = 0; c < 3; ++c) {
        pens[c] = dc.MakePen(pElm->GetLineStyle(), pElm->GetLineWeight(), colours[c]);
        brushes[c] = dc.MakeBrush(colours[c]);
    }
    int colour = Up;
    const auto select = [&](int c) {
        colour = c;
        dc.Select(pens[c]);
        if (tw > 1)
            dc.Select(brushes[c]);
    };
    select(Up);
    const auto yOf = [&](double v) { return IndicaYPos(range.Shown(v), range.max, range.min, 0); };

    const int sameRule = pane.GetPrcSameColorType();
    double previousClose = DBL_MAX;
    int direction = 0;
    int start = left0 + 1;
    // The first group only runs to the next multiple of n: with n 5 and first 12 it covers 3 bars,
    // and the next groups start at 15 and 20.
    int group = first % n != 0 && first != 0 ? n - first % n : n;
    for (int i = first; i <= end; i += group, group = n) {
        // The last period may be cut short by the end of the visible bars.
        const int next = std::min(i + group, end + 1);
        const int stop = column ? (next - first) * (tw + 1) + left0 + 1 : CalcXPos(next - first, 0);
        // In column mode the candle spans its period: tw 4, five bars and left0 0 run from 1 to
        // 26, a width of 25. At the bar edges it is tw wide.
        const int width = column ? stop - start : tw;
        const double open = series->GetValue(PDT_OPEN, i);
        const double high = series->GetValue(PDT_HIGH, i);
        const double low = series->GetValue(PDT_LOW, i);
        const double close = series->GetValue(PDT_CLOSE, i);
        if (open != DBL_MAX && high != DBL_MAX && low != DBL_MAX && close != DBL_MAX) {
            // Under rule 1 a candle with equal open and close looks at the previous close: after
            // 100, a close of 102 counts as up. An equal close leaves the direction unchanged, and
            // a first candle counts as up.
            if (sameRule == 1) {
                if (open != close)
                    direction = 0;
                else if (previousClose == DBL_MAX || close > previousClose)
                    direction = 1;
                else if (previousClose > close)
                    direction = -1;
            }
            // The direction is non-zero only when open equals close, so it cannot override a real
            // body. Where no branch applies, the colour selected last stays.
            if (close > open || direction == 1)
                select(Up);
            else if (close < open || direction == -1)
                select(Down);
            else if (sameRule == 2)
                select(Same);
            const int yH = yOf(high);
            const int yL = yOf(low);
            if (tw < 2) {
                Line(m_pDC, start, yH, start, yL);
            } else {
                const int mid = start + width / 2;
                // A body that covers the whole span from low to high leaves no wick to draw.
                if (std::fabs(open - close) != std::fabs(high - low) && yH != yL)
                    Line(m_pDC, mid, yH, mid, yL);
                const int yO = yOf(open);
                const int yC = yOf(close);
                if (open == close) {
                    Line(m_pDC, start, yO, start + width, yO);
                } else if (std::abs(yO - yC) <= 1) {
                    Line(m_pDC, start, yC, start + width, yC);
                    if (yO != yC)
                        Line(m_pDC, start, yO, start + width, yO);
                } else {
                    RECT body{start, std::min(yO, yC), start + width, std::max(yO, yC) + 1};
                    if (pElm->IsShowGradient() == 1 && width >= 3) {
                        const COLORREF pair[2] = {colours[colour], CandleGradientTo};
                        FillGradientRect(m_pDC, 1, &body, pair);
                    } else {
                        Rectangle(m_pDC, body.left, body.top, body.right, body.bottom);
                    }
                }
            }
            // Updated only by complete candles, so a gap is bridged.
            previousClose = close;
        }
        // Moves on for a missing candle too, which keeps later ones in their columns.
        start = stop + 1;
    }
    if (bSelected == 1)
        DrawIndicaSelectMark(pObj, pElm, range.max, range.min, column ? double(tw) : w, 0);
}
