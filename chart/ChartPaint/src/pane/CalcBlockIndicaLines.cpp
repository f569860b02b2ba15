// Indicator elements of a special-chart block drawn as thin lines or marks: the line through
// the values (the Ichimoku lagging line ending early), the step line and the point marks.
#include "CalcBlock.h"
#include "DrawBlock.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPaintPart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const QString LaggingLineName = QStringLiteral("ichimokuchikou");
// Columns this thin share pixel columns: a step of one pixel there is not drawn.
constexpr double DenseColumnWidth = 0.1;

bool IsLaggingLine(const CObjectElement& elm)
{
    return elm.GetElmLogicName().toLower().contains(LaggingLineName)
        || elm.GetLogicFormular().toLower().contains(LaggingLineName);
}

// The last index the lagging line of an Ichimoku object reaches: s - 1 bars before the last
// visible one, s its shift (the object's last parameter); last itself for any other line.
int LineLastIndex(const CObjectIndex& obj, const CObjectElement& elm, int last)
{
    if (!CDrawBlock::IsIchimokuObject(obj))
        return last;
    for (int k = 0; k < obj.GetObjElementCount(); ++k) {
        const CObjectElement* candidate = obj.GetObjElement(k);
        if (!candidate || !IsLaggingLine(*candidate))
            continue;
        if (candidate != &elm)
            return last;
        const int params = obj.GetLogicVarCount();
        const int shift = params > 0 ? CDrawBlock::IndicaParamInt(obj, params - 1) : 0;
        return last + 1 - shift;
    }
    return last;
}

// The pairs first..last whose lines can reach a partial redraw's part, as runs of pairs. A run
// whose columns of bar centres (any row) miss the part is left out whole, halving the runs
// that meet it; a run of a few pairs is also left out where the box of its columns and its
// rows misses the part. Each test takes the pen's width around the box. The last pair is always
// kept.
template<typename ColumnsOutside, typename BoxOutside>
void PairRunsInPart(int first, int last, const ColumnsOutside& columnsOutside, const BoxOutside& boxOutside,
                    std::vector<std::pair<int, int>>& runs)
{
    constexpr int FewPairs = 16;
    const auto keep = [&runs](int a, int b) {
        if (!runs.empty() && runs.back().second + 1 == a)
            runs.back().second = b;
        else
            runs.emplace_back(a, b);
    };
    const auto walk = [&](auto&& self, int a, int b) -> void {
        if (columnsOutside(a, b))
            return;
        if (b - a < FewPairs) {
            if (!boxOutside(a, b))
                keep(a, b);
            return;
        }
        const int mid = a + (b - a) / 2;
        self(self, a, mid);
        self(self, mid + 1, b);
    };
    if (last > first)
        walk(walk, first, last - 1);
    keep(last, last);
}

} // namespace

void CCalcBlock::DrawIndicaLine(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    const CPacketMemory* series = pElm ? pElm->GetElementPacket() : nullptr;
    if (!pObj || !series || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int first = pane.GetStartIndex();
    const int last = LineLastIndex(*pObj, *pElm, pane.GetEndIndex());
    IndicaRange range;
    if (first < 0 || last <= first || !GetIndicaLineRange(pObj, pElm, false, range))
        return;
    const bool column = IsIndicaColumnMode();
    const int pitch = column ? int(m_dColumnWidth) + 1 : 0;

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    const int width = pElm->GetLineWeight() + (bSelected == 1 ? 1 : 0);
    dc.Select(dc.MakePen(pElm->GetLineStyle(), width, IndicaAvoidBackground(pElm->GetLineColor())));
    // Bar centres, stepped by whole columns in column mode; placed afresh after a gap (and so
    // from the first bar with a value).
    int x0 = 0;
    int x1 = 0;
    int lastLine = -1; // the pair of the last line drawn
    const auto pairLine = [&](int k, double v0, double v1, bool restart) {
        if (restart || !column) {
            x0 = CalcXCenterPos(k);
            x1 = CalcXCenterPos(k + 1);
        }
        const int y0 = IndicaYPos(range.Shown(v0), range.max, range.min, 0);
        const int y1 = IndicaYPos(range.Shown(v1), range.max, range.min, 0);
        if (x0 != x1 || y0 != y1) {
            Line(m_pDC, x0, y0, x1, y1);
            lastLine = first + k;
        }
        if (column) {
            x0 = x1;
            x1 += pitch;
        }
    };
    // A partial redraw walks only the pairs whose lines can reach its part. Each pair places its
    // own centres apart from column mode, where they step on from the previous pair.
    if (!column && HasPaintPart(m_pDC) && last - 1 > first) {
        const long long reach = static_cast<long long>(std::ceil(m_pDC->pen().widthF())) + 2;
        constexpr long long AnyRow = 1LL << 40;
        // Bar centres step left to right, so the lines of pairs a..b lie within the centres
        // of bars a and b + 1.
        const auto columnsOutside = [&](int a, int b) {
            const long long left = CalcXCenterPos(a - first);
            const long long right = CalcXCenterPos(b + 1 - first);
            return left <= right && OutsidePaintPart(m_pDC, left - reach, -AnyRow, right + reach, AnyRow);
        };
        // A row grows or falls with its value on a linear scale, so the lines of pairs a..b lie
        // within the rows of their least and greatest values.
        const auto boxOutside = [&](int a, int b) {
            if (m_bLogScale)
                return false;
            double least = DBL_MAX;
            double most = -DBL_MAX;
            for (int i = a; i <= b + 1; ++i) {
                const double v = series->GetValue(PDT_CLOSE, i);
                if (v == DBL_MAX)
                    continue;
                if (!std::isfinite(v))
                    return false;
                least = std::min(least, v);
                most = std::max(most, v);
            }
            if (least == DBL_MAX)
                return true; // no pair with both values: nothing is drawn
            const int ya = IndicaYPos(range.Shown(least), range.max, range.min, 0);
            const int yb = IndicaYPos(range.Shown(most), range.max, range.min, 0);
            const long long left = CalcXCenterPos(a - first);
            const long long right = CalcXCenterPos(b + 1 - first);
            return left <= right
                   && OutsidePaintPart(m_pDC, left - reach, std::min(ya, yb) - reach, right + reach,
                                       std::max(ya, yb) + reach);
        };
        std::vector<std::pair<int, int>> runs;
        PairRunsInPart(first, last - 1, columnsOutside, boxOutside, runs);
        for (const auto& [a, b] : runs)
            WalkIndicaPairs(*series, a, b, pairLine);
        // Where the last pair draws no line, the painter's position is the end of the last
        // line the whole walk would draw: one of the pairs left out is passed over instead.
        for (int i = last - 2; lastLine != last - 1 && i > lastLine; --i) {
            const double v0 = series->GetValue(PDT_CLOSE, i);
            const double v1 = series->GetValue(PDT_CLOSE, i + 1);
            if (v0 == DBL_MAX || v1 == DBL_MAX)
                continue;
            const int xa = CalcXCenterPos(i - first);
            const int xb = CalcXCenterPos(i + 1 - first);
            const int ya = IndicaYPos(range.Shown(v0), range.max, range.min, 0);
            const int yb = IndicaYPos(range.Shown(v1), range.max, range.min, 0);
            if (xa != xb || ya != yb) {
                MovePastLine(m_pDC, xa, ya, xb, yb);
                break;
            }
        }
    } else {
        WalkIndicaPairs(*series, first, last - 1, pairLine);
    }
    if (bSelected == 1)
        DrawIndicaSelectMark(pObj, pElm, range.max, range.min, column ? m_dColumnWidth : CalcXWidth(0), 0);
}

void CCalcBlock::DrawIndicaStep(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    IndicaFrame frame;
    if (!GetIndicaFrame(pObj, pElm, false, true, frame) || !frame.drawable)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = frame.series;
    const double max = frame.max, min = frame.min, w = frame.w;
    const int first = frame.first, end = frame.end;
    const int lastPair = end - 2 + frame.weight;
    const int tw = int(w);
    const bool column = IsIndicaColumnMode();
    const int left0 = CalcXPos(0, 0);
    const auto leftOf = [&](int k) { return column ? k * (tw + 1) + left0 : CalcXPos(k, 0); };

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    const int width = pElm->GetLineWeight() + (bSelected == 1 ? 1 : 0);
    dc.Select(dc.MakePen(pElm->GetLineStyle(), width, pElm->GetLineColor()));

    int x0 = 0;
    int x1 = 0;
    if (w >= 1.0) {
        const int bottom = pObj->GetObjYScaleType() == YSCALE_VOLUME ? 1 : 0;
        WalkIndicaPairs(*series, first, lastPair, [&](int k, double v0, double v1, bool restart) {
            if (restart) {
                x0 = leftOf(k);
                x1 = column ? x0 + tw + 1 : CalcXPos(k + 1, 0);
            }
            const int y0 = IndicaYPos(v0, max, min, bottom);
            const int y1 = IndicaYPos(v1, max, min, bottom);
            Line(m_pDC, x0, y0, x1, y0);
            Line(m_pDC, x1, y0, x1, y1);
            // The last visible value also gets its level when extra bars follow it.
            if (first + k == end - 1)
                Line(m_pDC, x1, y1, column ? x1 + tw + 1 : CalcXPos(k + 2, 0), y1);
            if (pane.IsVolumeCandle() == 1) {
                x0 = CalcXPos(k + 1, 0);
                x1 = CalcXPos(k + 2, 0);
            } else if (column) {
                x0 = leftOf(k + 1);
                x1 += tw + 1;
            } else {
                x0 = x1;
                x1 = CalcXPos(k + 2, 0);
            }
        });
    } else {
        // Bars under a pixel: one polyline through the values.
        int lastX = 0;
        int lastY = 0;
        const bool dense = m_dColumnWidth != DBL_MAX && m_dColumnWidth <= DenseColumnWidth;
        WalkIndicaPairs(*series, first, lastPair, [&](int k, double v0, double v1, bool restart) {
            const int y1 = IndicaYPos(v1, max, min, 0);
            if (restart) {
                x0 = column ? leftOf(k) : CalcXCenterPos(k);
                x1 = column ? x0 + tw + 1 : CalcXCenterPos(k + 1);
                const int y0 = IndicaYPos(v0, max, min, 0);
                if (x0 != x1 || y0 != y1)
                    Line(m_pDC, x0, y0, x1, y1);
                lastX = x1;
                lastY = y1;
            } else {
                const bool same = lastX == x1 && lastY == y1;
                const bool hair = dense && lastX == x1 && std::abs(lastY - y1) <= 1;
                if (!same && !hair) {
                    Line(m_pDC, lastX, lastY, x1, y1);
                    lastX = x1;
                    lastY = y1;
                }
            }
            x0 = x1;
            x1 = column ? x1 + tw + 1 : CalcXCenterPos(k + 2);
        });
    }
    if (bSelected == 1)
        DrawIndicaSelectMark(pObj, pElm, max, min, w, 0);
}

void CCalcBlock::DrawIndicaDot(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    IndicaFrame frame;
    if (!GetIndicaFrame(pObj, pElm, false, false, frame) || !frame.drawable)
        return;
    const CPacketMemory* series = frame.series;
    const double max = frame.max, min = frame.min, w = frame.w;
    const int first = frame.first;
    const int last = frame.end + frame.weight;

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    dc.Select(dc.MakePen(pElm->GetLineStyle(), pElm->GetLineWeight(), pElm->GetLineColor()));
    dc.Select(dc.MakeBrush(pElm->GetLineColor()));
    const int h = std::max(int(w / CDrawBlock::PointMarkDivisor(w)), 2);
    const int shape = pElm->GetSubInfo1();
    const bool column = IsIndicaColumnMode();
    int x = CalcXCenterPos(0);
    for (int i = first; i <= last; ++i) {
        const double v = series->GetValue(PDT_CLOSE, i);
        if (v != DBL_MAX) {
            const int y = IndicaYPos(v, max, min, 0);
            CDrawBlock::DrawPointMarkShape(*this, m_pDC, shape, CRect(x - h, y - h, x + h, y + h), 0);
        }
        x = column ? x + int(w) + 1 : CalcXCenterPos(i - first + 1);
    }
    if (bSelected == 1)
        DrawIndicaSelectMark(pObj, pElm, max, min, w, 0);
}
