// The pane's horizontal and vertical base lines across a block and the high-low ratio
// labels of the price object.
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"

#include <QPainter>
#include <QStringList>

namespace {

constexpr COLORREF kRatioRed = 0x0000FF;
constexpr COLORREF kRatioBlue = 0xFF0000;

} // namespace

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
    const bool highMissing = high == 0.0 || high == DBL_MAX;
    const QString hc = highMissing || close == DBL_MAX
                           ? QStringLiteral("HC:N/A%")
                           : QString::asprintf("HC:-%.2f%%", (high - close) / high * 100.0);
    const QString lc = low == 0.0 || close == DBL_MAX ? QStringLiteral("LC:N/A%")
                                                      : QString::asprintf("LC:%.2f%%", (close - low) / low * 100.0);
    const QString lh = highMissing || low == 0.0 ? QStringLiteral("LH:N/A%")
                                                 : QString::asprintf("LH:%.2f%%", (high - low) / low * 100.0);
    return {hc, lc, lh};
}

void CDrawBlock::DrawHighLowRatio(CObjectIndex* price)
{
    const double high = m_dHighValue;
    const double low = m_dLowValue;
    // The block keeps an unmeasured high as the empty value.
    if (!m_pDC || !price || !price->GetObjElement(0) || high == CHART_UNSET_MAXIMUM || high == DBL_MAX ||
        low == DBL_MAX)
        return;
    const CPacketMemory* store = m_pBasicBlock->GetPacket(0);
    double close = DBL_MAX;
    if (store && m_pBasicBlock->GetEndIndex() >= 0) {
        close = store->GetValue(PDT_CLOSE, m_pBasicBlock->GetEndIndex());
        if (close == DBL_MAX && m_pBasicBlock->IsDrawEmptyData() == 1)
            close = store->GetLastAvailValue(PDT_CLOSE);
    }
    const QStringList texts = HighLowRatioTexts(high, low, close);

    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    int top = m_rcBlock.bottom - 1 - h;
    int bottom = m_rcBlock.bottom - 1;
    if (close != DBL_MAX && (high + low) * 0.5 > close) {
        top = m_rcBlock.top + 2;
        bottom = top + h;
    }
    const COLORREF oldText = SetTextColor(m_pDC, 0);
    struct Label {
        int shown;
        QString text;
        COLORREF color;
    };
    const Label labels[3] = {{m_bShowHL1, texts.at(2), m_pBasicBlock->GetBlockTextColor()},
                             {m_bShowHL2, texts.at(1), kRatioRed},
                             {m_bShowHL3, texts.at(0), kRatioBlue}};
    int right = m_rcBlock.right - 1;
    for (const Label& label : labels) {
        if (label.shown != 1)
            continue;
        const int left = right - GetTextWidth(m_pDC, label.text) - 5;
        RECT box{left, top, right, bottom};
        SetTextColor(m_pDC, label.color);
        DrawTextW(m_pDC, label.text, &box, 0);
        right = left - 1;
    }
    SetTextColor(m_pDC, oldText);
}
