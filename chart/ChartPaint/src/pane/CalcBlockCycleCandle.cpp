// A cycle item's candles on the cycle chart: the open, high, low and close of the item's
// first element, in its own colours, against the range its compare type names.
#include "CalcBlock.h"
#include "CalcPenScope.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kGradientFrom = 0xFFFFFF;
constexpr COLORREF kGradientTo = 0xA9A9A9;

enum class CandlePen { None, Rising, Falling, Same };

// The columns a cycle candle takes along the block: fixed columns W + 1 apart, otherwise each
// bar at its slot with a one-pixel shift where it would touch the bar before. Unlike the
// boxes' walk (CalcBarWalk) it steps over bars without values, which in fixed columns leave
// one column free however many they were.
class CandleWalk {
public:
    CandleWalk(const CCalcBlock& block, int first, int W) : m_block(block), m_first(first), m_W(W)
    {
        m_fixed = block.m_bFixedColumnWidth == 1;
    }
    // Places the bar at index i; skipped bars before it leave one column free with fixed
    // columns, however many they were.
    void Place(int i)
    {
        if (m_fixed) {
            if (m_last < 0)
                m_x = m_block.CalcXPos(0, 0) + (i - m_first) * (m_W + 1);
            else
                m_x = m_nextFree + (m_skipped ? m_W + 1 : 0);
        } else {
            const int x = m_block.CalcXPos(i - m_first, 0);
            m_shift = m_last >= 0 && m_x + m_W == x ? 1 : 0;
            m_x = x;
        }
        m_skipped = false;
        m_last = i;
    }
    void Skip() { m_skipped = m_last >= 0; }
    void Advance() { m_nextFree = m_x + m_W + 1; }
    int X() const { return m_x; }
    int Shift() const { return m_shift; }

private:
    const CCalcBlock& m_block;
    int m_first;
    int m_W;
    bool m_fixed = false;
    int m_x = 0;
    int m_shift = 0;
    int m_nextFree = 0;
    int m_last = -1;
    bool m_skipped = false;
};

} // namespace

void CCalcBlock::DrawCycleCandle(CObjectIndex* pObj, int)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement* elm = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* data = elm ? elm->GetElementPacket() : nullptr;
    const int first = pane.GetStartIndex();
    const int last = pane.GetEndIndex();
    if (!m_pDC || !data || first < 0 || first > last || m_dColumnWidth == DBL_MAX)
        return;
    const double w = m_dColumnWidth;
    const int W = int(w);

    // The range by the compare type: percentages of the item's base on the indicator range,
    // the item's own values on its own range, or on the price range.
    const double base = pObj->GetBaseRatioValue();
    const bool percent = m_nCompareBaseType == 0 && base != DBL_MAX && base != 0.0;
    double max = m_dYMax;
    double min = m_dYMin;
    if (percent) {
        max = m_dIndMax;
        min = m_dIndMin;
    } else if (m_nCompareBaseType != 2) {
        max = CHART_UNSET_MAXIMUM;
        min = DBL_MAX;
        for (int i = first; i <= last; ++i) {
            if (const double h = data->GetValue(PDT_HIGH, i); h != DBL_MAX)
                max = std::max(max, h);
            if (const double l = data->GetValue(PDT_LOW, i); l != DBL_MAX)
                min = std::min(min, l);
        }
    }
    const bool flat = max == min || !CDrawBlock::IsDrawableRange(max, min);
    const auto value = [&](ENPacketDataType column, int i) {
        const double v = data->GetValue(column, i);
        return percent && v != DBL_MAX ? (v - base) / std::fabs(base) * 100.0 : v;
    };
    const auto Y = [&](double v) {
        return flat ? (m_rcBlock.top + m_rcBlock.bottom) / 2 : CalcYPosInRange(v, max, min, 0);
    };

    const COLORREF rising = COLORREF(elm->GetSubInfo1());
    const COLORREF falling = COLORREF(elm->GetSubInfo2());
    COLORREF same = elm->GetSameLineColor();
    if (same == pane.GetBlockBGColor() && pane.GetBackGroundType() == 0)
        same = InvertColor(same);
    const int sameType = pane.GetPrcSameColorType();
    const bool blackBackground = pane.GetBlockBGColor() == 0;
    COLORREF gradient[2] = {kGradientFrom, kGradientTo};

    CalcPenScope scope(m_pMemDC);
    CandlePen pen = CandlePen::None;
    int fill = 0;
    const auto select = [&](CandlePen wanted, COLORREF colour, int filled) {
        if (pen == wanted)
            return;
        pen = wanted;
        scope.Pen(PS_SOLID, 1, colour);
        if (W > 1) {
            gradient[0] = colour;
            gradient[1] = blackBackground ? LightenColor(colour, 0.7) : DarkenColor(colour, 0.6);
        }
        if (filled == 1)
            scope.Brush(colour);
        else
            m_pMemDC->SetNullDCBrush();
        fill = filled;
    };

    const int from = std::max(first, data->GetFirstAvailIndex(PDT_CLOSE));
    CandleWalk walk(*this, first, W);
    double previous = DBL_MAX;
    for (int i = std::max(from, first); i <= last; ++i) {
        const double O = value(PDT_OPEN, i);
        double H = value(PDT_HIGH, i);
        double L = value(PDT_LOW, i);
        const double Z = value(PDT_CLOSE, i);
        if (O == DBL_MAX || (H == DBL_MAX && L == DBL_MAX && Z == DBL_MAX) || Z == DBL_MAX) {
            walk.Skip();
            continue;
        }
        walk.Place(i);
        const int x = walk.X();
        // A missing end of the range is the body's.
        if (H == DBL_MAX)
            H = std::max(O, Z);
        if (L == DBL_MAX)
            L = std::min(O, Z);

        int doji = 0;
        if (sameType == 1 && O == Z)
            doji = previous != DBL_MAX && previous > Z ? -1 : 1;
        if (Z > O || doji == 1)
            select(CandlePen::Rising, rising, elm->IsUpInSideFill());
        else if (O > Z || doji == -1)
            select(CandlePen::Falling, falling, elm->IsDnInSideFill());
        else if (sameType == 2 && pen != CandlePen::Same) {
            pen = CandlePen::Same;
            scope.Pen(PS_SOLID, 1, same);
            gradient[0] = same;
        }

        if (w < 2.0) {
            Line(m_pDC, x, Y(H), x, Y(L));
        } else {
            const int xm = x + int(w / 2);
            if (fill == 1) {
                if (std::fabs(O - Z) != std::fabs(H - L) && Y(H) != Y(L))
                    Line(m_pDC, xm, Y(H), xm, Y(L));
            } else if (!flat) {
                if (Y(H) != Y(std::max(O, Z)))
                    Line(m_pDC, xm, Y(H), xm, Y(std::max(O, Z)));
                if (Y(L) != Y(std::min(O, Z)))
                    Line(m_pDC, xm, Y(L), xm, Y(std::min(O, Z)));
            }
            const int left = x + walk.Shift();
            const int yO = Y(O);
            const int yZ = Y(Z);
            if (O == Z) {
                Line(m_pDC, CPoint(left, yO), CPoint(x + W, yO));
            } else if (std::abs(yO - yZ) <= 1) {
                Line(m_pDC, CPoint(left, yZ), CPoint(x + W, yZ));
                if (std::abs(yO - yZ) == 1)
                    Line(m_pDC, CPoint(left, yO), CPoint(x + W, yO));
            } else {
                RECT body{left, std::min(yO, yZ), x + W, std::max(yO, yZ) + 1};
                if (elm->IsShowGradient() == 1 && w >= 3.0 && fill == 1)
                    FillGradientRect(m_pDC, 1, &body, gradient);
                else
                    Rectangle(m_pDC, body.left, body.top, body.right, body.bottom);
            }
        }
        previous = Z;
        walk.Advance();
    }
}
