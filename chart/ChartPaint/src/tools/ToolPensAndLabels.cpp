// What the same-distance, shape, regression, stop-loss and Elliott-wave renderers share:
// the pens of their line entries, the dotted construction lines, extended segments and
// their labels.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

QPen CANALDraw::entryPen(int entry) const
{
    const tagANALElementProperty& line = m_elements[entry];
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    return MakePen(line.nStyle, line.nWidth, ChangeANALColor(line.crColor, background, 0));
}

QPen CANALDraw::constructionPen() const
{
    return MakePen(PS_DOT, 1, m_elements[0].crColor);
}

bool CANALDraw::showsConstruction() const
{
    return m_nDrawMode != ANAL_DRAW_COPY || m_bANALSelected == 1;
}

bool CANALDraw::drawExtendedLine(QPainter* dc, CPoint a, CPoint b, int extendStart, int extendEnd)
{
    ENANALExtendType extension = ANAL_EXTEND_NONE;
    if (extendStart == 0 && extendEnd == 0) {
        Line(dc, a, b);
    } else if (extendStart == 1 && extendEnd == 1) {
        LineExtBoth(dc, a, b);
        extension = ANAL_EXTEND_BOTH;
    } else if (extendStart == 1) {
        LineExtStart(dc, a, b);
        extension = ANAL_EXTEND_FIRST;
    } else if (extendEnd == 1) {
        LineExtEnd(dc, a, b);
        extension = ANAL_EXTEND_SECOND;
    } else {
        return false;
    }
    m_pANALElement->AddToolElement(a, b, 1, ANAL_SHAPE_POLYLINE, extension);
    return true;
}

void CANALDraw::drawInvertedLabel(QPainter* dc, CRect rect, QString text)
{
    DrawTranspText(dc, rect, text, DT_LEFT, 0xFFFFFF, 0, 1);
}

QString CANALDraw::valueText(double value) const
{
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    return GetYPacketStringOfFormat(value, decimals, 1);
}

void CANALDraw::drawLabelBeside(QPainter* dc, CPoint point, const QString& text, bool onTheLeft)
{
    const CSize size = GetTextExtent(dc, text);
    const int half = size.cy / 2;
    const CRect rect = onTheLeft ? CRect(point.x - size.cx - 1, point.y - half, point.x - 1, point.y + half)
                                 : CRect(point.x + 1, point.y - half, point.x + 1 + size.cx, point.y + half);
    drawLabel(dc, rect, text, DT_LEFT);
}
