// The order text and alert gate the trend and horizontal lines share.
#include "ChartPaint/ANALDraw.h"

#include "platform/GdiText.h"

// Decides whether an order alert may run and draws the order text beside its line. Without a
// block, outside the price region, in not-XOR mode or without a positive m_dValueInterval the gate
// returns false and leaves onLastBar untouched, so callers initialise it. Otherwise it needs the
// view at its last position or an anchor on the last bar. Text is measured first, then placed by
// the caller's function.
bool CANALDraw::orderAlertArmed(bool& onLastBar) const
{
    const ANALToolPane* pane = m_pParentBlock;
    if (!pane || !pane->IsExistPriceRegion(m_ptDataPoint[0]) || m_nDrawMode == ANAL_DRAW_NOT_XOR
        || !(m_dValueInterval > 0.0))
        return false;
    const int last = pane->GetPacketTotSize() - 1;
    onLastBar = m_nDataXIndex[0] == last || m_nDataXIndex[1] == last;
    return pane->IsScrollLastPos() || onLastBar;
}

void CANALDraw::drawOrderText(QPainter* dc, const std::function<CRect(CSize)>& place)
{
    const QString order = GetANALOrderText(m_nIndexInterval, m_dValueInterval);
    drawPlacedText(dc, m_nBorderShow == 1 ? QStringLiteral("%1\n%2").arg(order, m_strUserComment) : order, place);
}

void CANALDraw::drawPlacedText(QPainter* dc, const QString& text, const std::function<CRect(CSize)>& place)
{
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    const COLORREF previousText = SetTextColor(dc, m_crTextColor);
    CSize size(GetTextWidth(dc, text), GetTextHeight(dc, text));
    // Text with a line break is measured as a block, since its lines count together.
    if (text.contains(QLatin1Char('\n')))
        size = GetTextRect(dc, text).Size();
    CRect rect = place(size);
    // The box is pushed back inside with a two pixel margin and takes the measured width, not that
    // of the caller's rectangle.
    if (rect.left < m_rcANALRegion.left) {
        rect.left = m_rcANALRegion.left + 2;
        rect.right = rect.left + size.cx;
    } else if (rect.right > m_rcANALRegion.right) {
        rect.right = m_rcANALRegion.right - 2;
        rect.left = rect.right - size.cx;
    }
    DrawTextW(dc, text, &rect, DT_CENTER);
    SetTextColor(dc, previousText);
    SetChtDCOldFont(dc);
}
