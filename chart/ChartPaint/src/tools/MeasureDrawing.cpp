// What the measuring tools share: coloured labels, arrowheads on their legs and the hit
// segments of what they draw.
#include "ChartPaint/ANALDraw.h"
#include "MeasureSupport.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <cmath>

// Paints the labels, arrowheads and segments of the measuring tools and formats their percentages.
// drawMeasureLabel works out the colours and the mode, then leaves the painting to drawColorLabel,
// which either blits the text or draws it plainly and puts the text settings back.
// drawMeasureSegment both draws a leg and registers it with m_pANALElement.
void CANALDraw::drawColorLabel(QPainter* dc, CRect rect, const QString& text, UINT format, COLORREF color,
                               COLORREF xorColor, bool plain)
{
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    if (!plain) {
        QString blitted = text;
        // On a black background the blit uses white, whatever xorColor was passed.
        DrawTranspText(dc, rect, blitted, format, background == 0 ? 0xFFFFFF : xorColor, InvertColor(background), 0);
        return;
    }
    const COLORREF previousText = SetTextColor(dc, color);
    const COLORREF previousBack = SetBkColor(dc, background);
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text, &rect, format);
    SetTextColor(dc, previousText);
    SetBkColor(dc, previousBack);
    SetBkMode(dc, previousMode);
}

void CANALDraw::drawMeasureLabel(QPainter* dc, CRect rect, const QString& text, UINT format, COLORREF color)
{
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    const COLORREF textColor = m_pParentBlock ? m_pParentBlock->GetBlockTextColor() : 0;
    // Blitted by XOR, the pane's own text colour shows as the complement of the background,
    // red and blue as themselves.
    const COLORREF xorColor = color == textColor ? background : ChangeXORColor(color, background);
    // Plain text needs copy mode and an unselected tool; a selected or dragged one is blitted.
    drawColorLabel(dc, rect, text, format, color, xorColor, m_nDrawMode == ANAL_DRAW_COPY && !m_bANALSelected);
}

void CANALDraw::drawMeasureArrow(QPainter* dc, CPoint tip, CPoint from)
{
    // The head grows with the pen: at width 2, a tip at (100, 50) with its leg coming from the
    // right gets corners (105, 46) and (105, 54).
    const int w = m_elements[0].nWidth;
    const int h = w / 2;
    POINT head[3];
    // Legs are taken as horizontal or vertical: any difference in x makes the head point sideways.
    if (from.x != tip.x) {
        const int base = tip.x + (from.x > tip.x ? w + 3 : -(w + 3));
        head[0] = {base, tip.y - h - 3};
        head[1] = {base, tip.y + h + 3};
    } else {
        const int base = tip.y + (from.y > tip.y ? w + 3 : -(w + 3));
        head[0] = {tip.x - h - 3, base};
        head[1] = {tip.x + h + 3, base};
    }
    head[2] = tip;
    // Filled in the colour of the tool pen it is drawn with.
    const QBrush previousBrush = dc->brush();
    dc->setBrush(QBrush(dc->pen().color()));
    Polygon(dc, head, 3, 1);
    dc->setBrush(previousBrush);
}

void CANALDraw::drawMeasureSegment(QPainter* dc, CPoint a, CPoint b)
{
    Line(dc, a, b);
    m_pANALElement->AddToolElement(a, b, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
}

// The difference loses its sign, so the caller puts one in the format: "+%.2f%%" with to 95, from
// 100 and base 100 gives "+5.00%".
QString GetANALPercentText(const char* format, double to, double from, double base)
{
    if (base == 0.0 || to == CHART_EMPTY_VALUE || from == CHART_EMPTY_VALUE || base == CHART_EMPTY_VALUE)
        return QStringLiteral("N/A%");
    return QString::asprintf(format, std::abs(to - from) / base * 100.0);
}
