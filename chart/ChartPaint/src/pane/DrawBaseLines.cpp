// The pane's base lines (previous day's and today's prices, limits, pivot and Demark levels,
// four user values) across the price block, their labels, and the breakout alerts of the
// last close crossing one of them between two draws.
#include "BaseLinePieces.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiRaster.h"

#include <QPainter>
#include <QScopeGuard>

int CDrawBlock::BaseLineDecimals() const
{
    // A forced value of 0 counts and gives whole numbers; only a negative one, such as the initial
    // -1, falls back to the pane's decimals.
    return m_nForcedDecimals >= 0 ? m_nForcedDecimals : m_pBasicBlock->GetPacketFloatingPoint();
}

void CDrawBlock::DrawBaseLines()
{
    if (!m_pBasicBlock || !m_pDC)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const tagBaseLineInfo info = pane.GetBaseLineInfo();
    if (pane.GetBaseLineCount() <= 0 || info.nShow == 0)
        return;

    const bool labels = info.nLabelPos >= 0;
    const int textHeight = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const COLORREF oldText = labels ? SetTextColor(m_pDC, pane.GetBlockTextColor()) : 0;
    SetPenMode(m_pDC, R2_COPYPEN);
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    // Puts the DC colours back on every exit from here on, including the early return for an
    // undrawable range. The text colour is restored only if labels changed it.
    const auto restore = qScopeGuard([&] {
        if (labels)
            SetTextColor(m_pDC, oldText);
        SetBkColor(m_pDC, oldBack);
    });

    const RendererRange range = GetRendererRange(GetPriceObject());
    // A flat range has no height to place a value on. Leaving here keeps the remembered close, so
    // the next completed draw compares against the older one.
    if (!range.IsDrawable() || range.max == range.min)
        return;
    const CPacketMemory* prices = pane.GetPacket(0);
    const double last = prices ? prices->GetLastValue(PDT_CLOSE) : DBL_MAX;
    const int decimals = BaseLineDecimals();

    for (int i = 0; i < BASE_LINE_KIND_COUNT; ++i) {
        const tagBaseLineEntry& entry = info.lines[size_t(i)];
        if (entry.nOn == 0)
            continue;
        const double v = BaseLineValue(pane, entry);
        // Set before the skips below, so a switched-on pivot or Demark entry raises the flag even
        // when its line is not drawn.
        if (IsPivotDemarkBaseLine(entry.nKind))
            m_bPivotDemarkBase = 1;
        if (v == DBL_MAX || IsPercentOffScale(entry, v))
            continue;
        // Only the placement is converted to the drawn scale; v stays as it was for the label and
        // the breakout test.
        const double placed = IsPercentBaseLine(entry) ? PercentOfScale(v, range.max, range.min)
                                                       : ToRendererValue(v, range.percent);
        const int y = HorzBaseLineRow(placed, range.max, range.min);
        // An entry without a row inside the block loses its alert along with its line and label.
        if (y < 0)
            continue;
        DrawBaseLineAcross(*this, m_pMemDC, m_pDC, m_rcBlock, y, entry);

        if (labels && entry.nLabel == 1) {
            const double shown = m_nDepressUnit != 0 ? GetDepressedValue(v, m_nDepressUnit) : v;
            const QString label =
                BaseLineLabel(entry, GetYPacketStringOfFormat(shown, decimals, m_nValueFormat));
            DrawBaseLineLabel(*this, m_pDC, m_rcBlock, info.nLabelPos, y, textHeight, label);
        }
        // The close entry takes this branch whatever nCrossNotice says, so it never reaches the
        // alert.
        if (i == BASE_LINE_CLOSE_ENTRY)
            pane.SetScrollPosForceRedraw(1);
        else if (info.nCrossNotice == 1)
            AlertBaseLineBreakout(entry, v, last);
    }
    // Stored after the loop so that all entries are tested against the same previous close.
    m_dBasePrevLastClose = last;
}

void CDrawBlock::AlertBaseLineBreakout(const tagBaseLineEntry& entry, double value, double last)
{
    // The message keeps the label's decimals but shows the price undivided.
    const int direction = BaseLineCrossing(m_dBasePrevLastClose, value, last);
    if (direction != 0)
        TellBaseLineBreakout(*m_pBasicBlock, entry,
                             GetYPacketStringOfFormat(value, BaseLineDecimals(), m_nValueFormat), direction);
}
