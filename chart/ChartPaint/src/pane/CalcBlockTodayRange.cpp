// Today's range beside the value axis of a special-chart block: red from today's highest
// price to the previous close, blue from the previous close to today's lowest.
#include "CalcBlock.h"
#include "CalcPenScope.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

#include "platform/GdiPen.h"

#include <algorithm>

namespace {

constexpr COLORREF kRisingRed = 0x0000FF;
constexpr COLORREF kFallingBlue = 0xFF0000;

QRect Normalized(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

void CCalcBlock::DrawTodayRangeBar()
{
    m_rcRangeLabel.SetRectEmpty();
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectIndex* price = GetPriceObject();
    if (!m_pDC || !price || !price->GetObjElement(0))
        return;
    const double high = pane.GetTodayHighest();
    const double low = pane.GetTodayLowest();
    const double previous = pane.GetPrevClose();
    // An unknown highest would put the red piece at the block's edge.
    if (m_dYMax == m_dYMin || previous == DBL_MAX || high == DBL_MAX || m_dYMin >= high || low >= m_dYMax)
        return;

    const double base = m_dCompareBaseValue;
    const bool percent = m_nPriceKind == 17 && m_nCompareBaseType == 0 && base != DBL_MAX && base != 0.0;
    const auto row = [&](double v) {
        return percent ? CalcYPosInRange(CDrawBlock::ToPercentOfBase(v, base), m_dIndMax, m_dIndMin, 0)
                       : CalcYPosInRange(v, m_dYMax, m_dYMin, 0);
    };
    const bool inverted = m_bInvertScale == 1;
    const int top = m_rcBlock.top;
    const int bottom = m_rcBlock.bottom;
    const int x = m_nYLayerMode == 1 ? m_rcBlock.left : m_rcBlock.right;
    const QRect block = m_rcBlock.ToQRect();
    QRect drawn;
    const auto paint = [&](COLORREF colour, const QRect& piece) {
        if (piece.isEmpty())
            return;
        CalcPenScope scope(m_pMemDC);
        scope.Pen(PS_SOLID, 1, colour);
        scope.Brush(colour);
        Rectangle(m_pDC, CRect(piece));
        drawn = drawn.united(piece);
    };

    // A highest above the scale (a lowest below it) is drawn from the block's edge.
    const int highRow = inverted ? std::min(row(high), bottom) : std::max(row(high), top);
    const QRect redWhole = Normalized(x - 1, highRow, x + 2, row(previous));
    const QRect red = redWhole.intersected(block);
    paint(kRisingRed, red);

    const QRect& from = red.isEmpty() ? redWhole : red;
    const int blueStart = inverted ? from.top() : from.bottom() + 1;
    const int lowRow = inverted ? std::max(row(low), top) : std::min(row(low), bottom);
    paint(kFallingBlue, Normalized(x - 1, blueStart, x + 2, lowRow).intersected(block));
    if (!drawn.isEmpty())
        m_rcRangeLabel = CRect(drawn);
}
