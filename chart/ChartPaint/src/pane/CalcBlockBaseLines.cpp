// The pane's base lines across a special-chart block, their labels, and the breakout alerts
// of the last close crossing one of them between two drawing passes.
#include "BaseLinePieces.h"
#include "CalcBlock.h"
#include "CalcBlockBarWalk.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <QScopeGuard>

namespace {

constexpr ENPriceKindType kCalcCycle = 17;

} // namespace

void CCalcBlock::DrawBaseLine()
{
    if (!m_pBasicBlock || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const tagBaseLineInfo info = pane.GetBaseLineInfo();
    if (info.nShow == 0)
        return;

    const int textHeight = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    // The block's own decimals override the prices' only when set (above 0), as on its axis.
    const int decimals = m_nFloatPoint > 0 ? m_nFloatPoint : pane.GetPacketFloatingPoint();
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    const auto restore = qScopeGuard([&] { SetBkColor(m_pDC, oldBack); });

    // A cycle chart compared with its base places the lines as percentages of the base on the
    // indicator range.
    const double base = m_dCompareBaseValue;
    const bool compare = m_nPriceKind == kCalcCycle && m_nCompareBaseType == 0 && base != DBL_MAX && base != 0.0;
    const double max = compare ? m_dIndMax : m_dYMax;
    const double min = compare ? m_dIndMin : m_dYMin;
    const CPacketMemory* prices = pane.GetPacket(0);
    const double last = prices ? prices->GetLastValue(PDT_CLOSE) : DBL_MAX;
    // The close is kept however the pass ends: a later pass must not compare with a close
    // older than this one, or it would tell the same crossing again.
    const auto keepClose = qScopeGuard([&] { m_dLabelValue = last; });
    // An unset scale places nothing.
    if (!IsCalcRangeSet(max, min))
        return;

    for (int i = 0; i < BASE_LINE_KIND_COUNT; ++i) {
        const tagBaseLineEntry& entry = info.lines[size_t(i)];
        if (entry.nOn == 0)
            continue;
        const double v = BaseLineValue(pane, entry);
        if (IsPivotDemarkBaseLine(entry.nKind))
            m_nLegendState = 1;
        if (v == DBL_MAX)
            continue;
        // A percentage outside the scale ends the lines of this pass.
        if (IsPercentOffScale(entry, v))
            return;
        const double placed = IsPercentBaseLine(entry) ? PercentOfScale(v, max, min)
                            : compare                 ? CDrawBlock::ToPercentOfBase(v, base)
                                                      : v;
        const int y = CalcYPosInRange(placed, max, min, 0);
        if (y <= m_rcBlock.top || y >= m_rcBlock.bottom)
            continue;
        DrawBaseLineAcross(*this, m_pMemDC, m_pDC, m_rcBlock, y, entry);

        const QString valueText = GetYPacketStringOfFormat(v, decimals, m_nPriceFmtOption);
        if (info.nLabelPos != -1 && entry.nLabel == 1)
            DrawBaseLineLabel(*this, m_pDC, m_rcBlock, info.nLabelPos, y, textHeight, BaseLineLabel(entry, valueText));
        if (info.nCrossNotice == 1 && i != BASE_LINE_CLOSE_ENTRY)
            TellBaseLineBreakout(pane, entry, valueText, BaseLineCrossing(m_dLabelValue, v, last));
    }
}
