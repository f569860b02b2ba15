// The pane's horizontal and vertical base lines across a block and the high-low ratio
// labels of the price object.
#include "DrawBlock.h"
#include "RangeMarkPieces.h"

#include "ChartKernel/PacketMemory.h"

#include <QPainter>
#include <QStringList>

void CDrawBlock::DrawBaseHVLines()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetHorzBaseYValue() != DBL_MAX)
        DrawHorzBaseLine(pane.GetHorzBaseYValue(), pane.GetHorzBaseColor(), pane.GetHorzBaseLineStyle(),
                         pane.GetHorzBaseLineWeight());
    if (pane.GetVertBaseXValue() != DBL_MAX)
        DrawVertBaseLine(pane.GetVertBaseXValue(), pane.GetVertBaseColor(), pane.GetVertBaseLineStyle(),
                         pane.GetVertBaseLineWeight(), pane.IsVertBaseLineExpand());
}

void CDrawBlock::DrawHorzBaseLine(double value, COLORREF color, int style, int weight)
{
    // Without any object (an empty block of a pane without a price block) there is no scale.
    const CObjectIndex* price = GetPriceObject();
    if (!m_pDC || value == DBL_MAX || (!price && m_arrObject.isEmpty()))
        return;
    const RendererRange range = GetRendererRange(price);
    if (!range.IsDrawable() || range.max == range.min)
        return;
    const int y = HorzBaseLineRow(ToRendererValue(value, range.percent), range.max, range.min);
    if (y >= 0)
        DrawHorzLineAcross(y, style, weight, color);
}

int CDrawBlock::HorzBaseLineRow(double value, double max, double min) const
{
    const int y = CalcYPosInRange(value, max, min, 0);
    return y > m_rcBlock.top && y < m_rcBlock.bottom ? y : -1;
}

void CDrawBlock::DrawHorzLineAcross(int y, int style, int weight, COLORREF color)
{
    RendererDC dc(*this);
    dc.Select(dc.MakePen(style, weight, color));
    Line(m_pDC, m_rcBlock.left, y, m_rcBlock.right, y);
}

void CDrawBlock::DrawVertBaseLine(double value, COLORREF color, int style, int weight, int expand)
{
    const double max = m_dPriceVolMax;
    const double min = m_dPriceVolMin;
    if (!m_pDC || value == DBL_MAX || !IsDrawableRange(max, min) || max == min)
        return;
    const int x = m_rcBlock.left + m_rcBlock.right - CalcValueRatio(value, max, min);
    if (x <= m_rcBlock.left || x >= m_rcBlock.right)
        return;
    const CRect span = expand == 1 ? m_pBasicBlock->GetBasicBlockRegion() : m_rcBlock;
    RendererDC dc(*this);
    dc.Select(dc.MakePen(style, weight, color));
    Line(m_pDC, x, span.top, x, span.bottom);
}

QStringList CDrawBlock::HighLowRatioTexts(double high, double low, double close)
{
    return HighLowRatioLabelTexts(high, low, close);
}

double CDrawBlock::HighLowRatioClose() const
{
    const CPacketMemory* store = m_pBasicBlock->GetPacket(0);
    double close = DBL_MAX;
    if (store && m_pBasicBlock->GetEndIndex() >= 0) {
        close = store->GetValue(PDT_CLOSE, m_pBasicBlock->GetEndIndex());
        if (close == DBL_MAX && m_pBasicBlock->IsDrawEmptyData() == 1)
            close = store->GetLastAvailValue(PDT_CLOSE);
    }
    return close;
}

std::optional<bool> CDrawBlock::HighLowRatioRowAtTopNow() const
{
    // The block keeps an unmeasured high as the empty value: no row then.
    if (m_dHighValue == CHART_UNSET_MAXIMUM || m_dHighValue == DBL_MAX || m_dLowValue == DBL_MAX)
        return std::nullopt;
    return HighLowRatioRowAtTop(m_dHighValue, m_dLowValue, HighLowRatioClose());
}

void CDrawBlock::DrawHighLowRatio(CObjectIndex* price)
{
    const std::optional<bool> atTop = HighLowRatioRowAtTopNow();
    if (!m_pDC || !price || !price->GetObjElement(0) || !atTop)
        return;
    // At the block's top the row must stay clear of the title line drawn there later.
    const int titleRight = *atTop ? TitleFirstLineRight(m_pDC) : INT_MIN;
    const CRect row = DrawHighLowRatioRow(*this, m_pDC, m_rcBlock, m_dHighValue, m_dLowValue, HighLowRatioClose(),
                                          {m_bShowHL1, m_bShowHL2, m_bShowHL3}, m_pBasicBlock->GetBlockTextColor(),
                                          titleRight);
    // The highest- and lowest-value labels drawn after the row keep clear of it.
    m_rcRatioRow = row;
}
