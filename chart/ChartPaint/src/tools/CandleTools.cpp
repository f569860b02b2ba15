// The candle line (a line with the value of its first point at its far end) and a candle
// body drawn by hand: red for a rising candle, blue for a falling one, solid, hatched or
// with a gradient, and the open and close values at its ends.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kCandleGradientEnd = RGB(169, 169, 169);

// A label box from left to right between two heights given in either order.
CRect candleLabelBox(int left, int right, int y1, int y2)
{
    return CRect(left, std::min(y1, y2), right, std::max(y1, y2));
}

} // namespace

void CANALDraw::DrawCandleLine(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    Line(dc, p1, p2);
    if (m_nRightValue != 1)
        return;
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const QString text = GetYPacketStringOfFormat(m_dDataYValue[0], decimals, 1);
    const CSize size = GetTextExtent(dc, text);
    drawLabel(dc, CRect(p2.x - size.cx - 1, p1.y - size.cy - 1, p2.x - 1, p1.y - 1), text, DT_LEFT);
}

void CANALDraw::DrawCandleRect(QPainter* dc)
{
    const CPoint open = m_ptDataPoint[0];
    const CPoint close = m_ptDataPoint[1];
    if (open == close)
        return;
    // The close lower on the screen than the open: a falling candle.
    const bool falling = open.y < close.y;
    const tagANALElementProperty& entry = m_elements[falling ? 1 : 0];
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();
    dc->setPen(MakePen(entry.nStyle, entry.nWidth, entry.crColor));
    if (m_nFillRegion == 1)
        dc->setBrush(m_nFillStyle == -1 ? MakeBrush(entry.crColor) : MakeHatchBrush(m_nFillStyle, entry.crColor));
    else
        dc->setBrush(Qt::NoBrush);

    if (std::abs(open.y - close.y) < 2 || std::abs(open.x - close.x) < 2) {
        Line(dc, open, close);
        m_pANALElement->AddToolElement(open, close, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    } else {
        m_pANALElement->AddToolElement(open, close, 1, m_nFillRegion == 1 ? ANAL_SHAPE_RECT : ANAL_SHAPE_RECT2,
                                       ANAL_EXTEND_NONE);
        const CRect body(open.x + 1, open.y, close.x, close.y);
        // The gradient only in the normal paint of a tool that is not selected.
        if (m_nDrawMode == ANAL_DRAW_COPY && !m_bANALSelected && m_nRightValue == 1) {
            const COLORREF colours[2] = {entry.crColor, kCandleGradientEnd};
            FillGradientRect(dc, 1, &body, colours);
        } else {
            Rectangle(dc, body);
        }
    }
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);

    if (m_nLeftRatio != 1)
        return;
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const int middle = std::min(open.x, close.x) + std::abs(close.x - open.x) / 2;
    const int dir = falling ? 1 : -1;
    // The open value beyond the open corner, the close value beyond the close corner.
    const QString openText = GetYPacketStringOfFormat(m_dDataYValue[0], decimals, 1);
    const CSize openSize = GetTextExtent(dc, openText);
    const int openEdge = open.y - dir * openSize.cy - 1;
    drawLabel(dc, candleLabelBox(middle - openSize.cx / 2, middle + openSize.cx / 2, openEdge, open.y - 1), openText,
              DT_LEFT);
    const QString closeText = GetYPacketStringOfFormat(m_dDataYValue[1], decimals, 1);
    const CSize closeSize = GetTextExtent(dc, closeText);
    const int closeEdge = close.y + 1 + dir * closeSize.cy;
    drawLabel(dc, candleLabelBox(middle - closeSize.cx / 2, middle + closeSize.cx / 2, close.y + 1, closeEdge),
              closeText, DT_LEFT);
}
