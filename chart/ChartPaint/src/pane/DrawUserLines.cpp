// The pane's user lines across the price block: each at its value with its own pen, and a
// label of its name and value just above it at the left, in the middle or at the right.
#include "DrawBlock.h"

#include "ChartKernel/ValueFormat.h"

namespace {

constexpr int kLabelLeft = 0;
constexpr int kLabelRight = 1;
constexpr int kLabelCentre = 2;

} // namespace

QString CDrawBlock::UserLineLabel(const tagUserLineInfo& line) const
{
    const double shown = m_nDepressUnit != 0 ? GetDepressedValue(line.dValue, m_nDepressUnit) : line.dValue;
    const int decimals = m_nForcedDecimals >= 0 ? m_nForcedDecimals : m_pBasicBlock->GetPacketFloatingPoint();
    // The record keeps at most its field's characters of the name.
    return line.strName.Text() + GetYPacketStringOfFormat(shown, decimals, m_nValueFormat);
}

void CDrawBlock::DrawUserLines()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (!m_pDC || pane.GetUserLineInfoCount() < 1)
        return;
    const RendererRange range = GetRendererRange(GetPriceObject());
    if (!range.IsDrawable() || range.max == range.min)
        return;

    RendererDC dc(*this);
    const int th = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    const COLORREF oldText = SetTextColor(m_pDC, 0);
    for (int k = 0; k < pane.GetUserLineInfoCount(); ++k) {
        const tagUserLineInfo line = pane.GetUserLineIndexInfo(k);
        if (line.nLineID < 0 || line.dValue == DBL_MAX)
            continue;
        const int y = CalcYPosInRange(ToRendererValue(line.dValue, range.percent), range.max, range.min, 0);
        // A line on the block's edge or beyond it is drawn neither with nor without label.
        if (y <= m_rcBlock.top || y >= m_rcBlock.bottom)
            continue;
        dc.Select(dc.MakePen(line.nStyle, line.nWeight, line.crColor));
        Line(m_pDC, m_rcBlock.left, y, m_rcBlock.right, y);
        if (line.nFlag < 0)
            continue;
        const QString label = UserLineLabel(line);
        const int tw = GetTextWidth(m_pDC, label);
        RECT box{0, y - th - 1, 0, y - 1};
        if (line.nFlag == kLabelLeft) {
            box.left = m_rcBlock.left + 1;
            box.right = m_rcBlock.left + tw + 1;
        } else if (line.nFlag == kLabelRight) {
            box.left = m_rcBlock.right - tw - 1;
            box.right = m_rcBlock.right - 1;
        } else if (line.nFlag == kLabelCentre) {
            const int mid = (m_rcBlock.left + m_rcBlock.right) / 2;
            box.left = mid - tw / 2 - 1;
            box.right = mid + tw / 2 - 1;
        } else {
            continue; // another position has no place for the label
        }
        SetTextColor(m_pDC, line.crColor);
        DrawTextW(m_pDC, label, &box, 0);
    }
    SetTextColor(m_pDC, oldText);
    SetBkColor(m_pDC, oldBack);
}
