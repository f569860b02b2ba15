// Period candles: one hollow candle per period of P bars of an element holding open, high,
// low and close, coloured rising, falling or doji.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How the pane colours a candle whose open equals its close (ENSameOCColorType).
constexpr int DOJI_BY_PREVIOUS_CLOSE = 1;
constexpr int DOJI_OWN_COLOUR = 2;

// PEN_NONE stands for no pen selected yet and must not index the array; the other three follow the
// order of pens.
enum CandlePen { PEN_NONE = -1, PEN_RISING, PEN_FALLING, PEN_DOJI };

} // namespace

// Walks the span one candle at a time: each pass finds the right edge xR, moves i to the last bar
// it covers, then reads the prices and draws between xL and xR.
void CDrawBlock::DrawIndicaCandle(CObjectIndex* obj, CObjectElement* elm, int bSelected)
{
    if (!obj || !elm || !m_pDC)
        return;
    const CPacketMemory* series = elm->GetElementPacket();
    const RendererRange range = GetRendererRange(obj);
    // A period under one bar would never move the walk on: no candles.
    const int period = IndicaParamInt(*obj, 0);
    if (!series || !range.IsDrawable() || period < 1)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const IndicaSpan span = GetIndicaSpan(*elm, true);
    const int s = span.first;
    const int lastBar = span.last + series->GetShiftXSize();
    const double w = CalcXWidth(0);
    if (w == DBL_MAX || s < 0)
        return;
    const bool lineType = IsLineTypeStyle() == 1;
    const bool fixedStep = IsFixedBarStep() == 1;
    const auto edge = [&](int rel) { return lineType ? CalcXCenterPos(rel, 0) : CalcXPos(rel, 0); };
    const int x0 = edge(0) + 1;
    // Positions are clamped to one bar past lastBar, so a period running beyond the data doesn't
    // widen its candle. With w = 6.5 each bar takes 7 pixels, so rel 3 gives x0 + 21.
    const auto fixedEdge = [&](int rel) { return x0 + std::min(rel, lastBar - s + 1) * (int(w) + 1); };
    // Number of bars left in the period already under way at s. With a period of 5, s = 12 gives 3
    // (bars 12 to 14) and the next candle starts at 15. s = 10 gives 5, a whole period, which is
    // why the loop also tests partial against period.
    const int partial = s == 0 ? 0 : period - s % period;

    const double base = IndicaPercentBase(*obj);
    const auto shown = [&](double v) { return range.percent == 1 ? ToPercentOfBase(v, base) : v; };
    const auto yOf = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };

    RendererDC dc(*this);
    const int style = elm->GetLineStyle();
    const int weight = elm->GetLineWeight();
    CPen* pens[3] = {dc.MakePen(style, weight, elm->GetSubInfo1()), dc.MakePen(style, weight, elm->GetSubInfo2()),
                     dc.MakePen(style, weight, elm->GetSameLineColor())};
    // Bodies are outlines whatever the element's fill settings.
    dc.HollowBrush();
    int current = PEN_NONE;
    const int sameColourType = pane.GetPrcSameColorType();
    double previousClose = DBL_MAX;
    int xL = x0;
    int lastWidth = 0;
    for (int i = s; i <= span.end; ++i) {
        // Kept because i is moved on below, while the prices are read at the candle's first bar.
        const int from = i;
        int xR = 0;
        if (!lineType) {
            if (i == s && partial != 0 && partial != period) {
                xR = fixedStep ? fixedEdge(partial) : CalcXPos(partial, 0);
                i = s + partial - 1;
            } else {
                const int j = i + period - 1;
                // The last period may be cut short by the data: its candle then ends at the edge
                // after lastBar, and the walk stops if that leaves no width.
                if (j > lastBar) {
                    xR = fixedStep ? fixedEdge(lastBar - s + 1) : CalcXPos(lastBar - s + 1, 0);
                    if (xR == xL)
                        break;
                    // A position of -1 can't serve as an edge, so the right side is rebuilt from
                    // the last bar's left edge and width.
                    if (xR == -1)
                        xR = CalcXPos(lastBar - s, 0) + int(CalcXWidth(lastBar - s));
                } else {
                    xR = fixedStep ? fixedEdge(j - s + 1) : CalcXPos(j - s + 1, 0);
                }
                i = j;
            }
        } else {
            // Between bar centres: the first partial candle reaches the next bar's centre.
            if (i == s && partial != 0 && partial != period) {
                i = s + 1;
                if (partial == 1)
                    continue;
                xR = fixedStep ? fixedEdge(1) : CalcXCenterPos(1, 0);
            } else {
                if (i % period == 0)
                    xL = fixedStep ? fixedEdge(i - s) : CalcXCenterPos(i - s, 0);
                // Only the right edge is held at lastBar; i still advances by the full period.
                const int j = std::min(i + period - 1, lastBar);
                xR = fixedStep ? fixedEdge(j - s) : CalcXCenterPos(j - s, 0);
                i = i + period - 1;
            }
        }

        double open = series->GetValue(PDT_OPEN, from);
        double high = series->GetValue(PDT_HIGH, from);
        double low = series->GetValue(PDT_LOW, from);
        double close = series->GetValue(PDT_CLOSE, from);
        // A candle missing a value has no shape: its place stays empty.
        if (open == DBL_MAX || high == DBL_MAX || low == DBL_MAX || close == DBL_MAX) {
            // Only xL moves on. The pen and previousClose keep the last drawn candle's state, so a
            // later doji is compared across the gap.
            xL = xR + 1;
            continue;
        }
        // Conversion comes before the colour choice and before previousClose is stored, so closes
        // are compared in the same unit.
        open = shown(open);
        high = shown(high);
        low = shown(low);
        close = shown(close);

        // Under any other doji setting the candle keeps the pen of the one before it. With none
        // before it the doji pen is used, so pen is a valid index from here on.
        int pen = current;
        if (close > open) {
            pen = PEN_RISING;
        } else if (open > close) {
            pen = PEN_FALLING;
        } else if (sameColourType == DOJI_BY_PREVIOUS_CLOSE) {
            // The first candle has no close before it: the largest double, so it falls.
            pen = previousClose > close ? PEN_FALLING : PEN_RISING;
        } else if (sameColourType == DOJI_OWN_COLOUR || current == PEN_NONE) {
            pen = PEN_DOJI;
        }
        if (pen != current) {
            current = pen;
            dc.Select(pens[pen]);
        }

        const int yHigh = yOf(high);
        const int yLow = yOf(low);
        const int yOpen = yOf(open);
        const int yClose = yOf(close);
        const int c = xR - xL;
        // The fixed layout decides by the width of one bar, the free layout by the candle's actual
        // pixels. With xL = 10 and xR = 11 only a high-to-low line is drawn.
        if (fixedStep ? w < 2.0 : c < 2) {
            Line(m_pDC, xL, yHigh, xL, yLow);
        } else {
            const int xM = xL + c / 2;
            const int yTop = std::min(yOpen, yClose);
            const int yBottom = std::max(yOpen, yClose);
            // The wicks stop at the body instead of running through it, since a hollow body would
            // let the line show. Either is left out when it would have no length.
            if (yHigh != yTop)
                Line(m_pDC, xM, yHigh, xM, yTop);
            if (yBottom != yLow)
                Line(m_pDC, xM, yBottom, xM, yLow);
            // This tests the values, the next branch the rows: open and close may differ and still
            // land on the same or adjacent rows, where a rectangle would have no interior.
            if (open == close) {
                Line(m_pDC, xL, yOpen, xR, yOpen);
            } else if (std::abs(yOpen - yClose) <= 1) {
                Line(m_pDC, xL, yClose, xR, yClose);
                if (std::abs(yOpen - yClose) == 1)
                    Line(m_pDC, xL, yOpen, xR, yOpen);
            } else {
                // GDI leaves a rectangle's bottom row out, so one is added to put the outline on
                // yBottom.
                Rectangle(m_pDC, xL, yTop, xR, yBottom + 1);
            }
        }
        // Width of the last candle drawn, used for the selection marks after the loop; it stays 0
        // if none was drawn.
        lastWidth = c;
        xL = xR + 1;
        previousClose = close;
    }
    if (bSelected == 1)
        DrawIndicaSelectMarks(obj, elm, range.max, range.min, lastWidth, 0);
}
