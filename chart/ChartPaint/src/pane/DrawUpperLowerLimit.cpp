// The price-limit bands of the price block: the day's upper limit price (base line kind 10,
// "상한가") and lower limit price (kind 11, "하한가") that the item's quote gives the pane.
// Beyond each limit the block is shaded, light red above the upper and light blue below the
// lower, edged by a dotted line at the limit in the rising or falling colour, so that a
// trader sees how far the price may still move today. A limit outside the value range in
// view, or one the pane does not know, draws nothing; the shade leaves the price bars as
// they are, whether the pass draws them before or after it.
#include "DrawBlock.h"

#include "ChartPaint/BasicBlock.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int UPPER_LIMIT_LINE = 10;
constexpr int LOWER_LIMIT_LINE = 11;
constexpr COLORREF kUpperLine = 0x0000FF;
constexpr COLORREF kLowerLine = 0xFF0000;
constexpr COLORREF kUpperBand = 0xEBEBFF;
constexpr COLORREF kLowerBand = 0xFFEBEB;

} // namespace

void CDrawBlock::DrawUpperLowerLimit()
{
    if (!m_pDC || !m_pBasicBlock)
        return;
    const double max = m_dUserYMax;
    const double min = m_dUserYMin;
    if (max == min || !IsDrawableRange(max, min))
        return;
    const bool percent = IsPercentPriceScale() && m_dCompareBaseValue != DBL_MAX && m_dCompareBaseValue != 0.0;
    const bool reversed = m_bInvertScale == 1;
    const int top = m_rcBlock.top + m_nTitleHeight;
    const auto band = [&](int type, COLORREF line, COLORREF fill, bool upper) {
        const double limit = m_pBasicBlock->GetBaseLineValue(type, 0);
        if (limit == DBL_MAX || limit <= min || limit >= max)
            return;
        const int y = percent ? CalcYPosInRange(ToPercentOfBase(limit), m_dLeftYMax, m_dLeftYMin, 0)
                              : CalcYPosInRange(limit, max, min, 0);
        if (y <= top || y >= m_rcBlock.bottom)
            return;
        // Above the upper limit, below the lower one (the other way round on an inverted scale).
        const bool towardTop = upper != reversed;
        const CRect shade(m_rcBlock.left, towardTop ? top : y, m_rcBlock.right, towardTop ? y : m_rcBlock.bottom);
        RendererDC dc(*this);
        dc.Select(dc.MakePen(PS_NULL, 0, fill));
        dc.Select(dc.MakeBrush(fill));
        // The shade darkens what lies there and no more: the bars the pass drew before stay
        // in their colours, the background takes the band's.
        const QPainter::CompositionMode mode = m_pDC->compositionMode();
        m_pDC->setCompositionMode(QPainter::CompositionMode_Darken);
        Rectangle(m_pDC, shade);
        m_pDC->setCompositionMode(mode);
        dc.Select(dc.MakePen(PS_DOT, 1, line));
        Line(m_pDC, m_rcBlock.left, y, m_rcBlock.right, y);
    };
    band(UPPER_LIMIT_LINE, kUpperLine, kUpperBand, true);
    band(LOWER_LIMIT_LINE, kLowerLine, kLowerBand, false);
}
