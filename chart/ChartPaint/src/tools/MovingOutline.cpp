// The outline a box tool (text box, symbol, position box, order line, arrows) shows while
// it is dragged, instead of its body.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

// Draws a hollow rectangle around the tool's box with the given raster operation, in a colour
// derived from the pane's background. Text and position boxes first rebuild m_rcText_Sym_Rect from
// the anchors and get a connector to their third point; other kinds use the rectangle already
// stored. An order line also gets its price line while that lies inside the region. Pen, brush and
// raster operation are put back at the end.
void CANALDraw::DrawANALMovingRect(int drawMode, QPainter* dc)
{
    if (!dc)
        dc = GetDibCDC();
    if (!dc)
        return;
    const int kind = m_eANALToolType;
    const COLORREF background = paneBackground();
    const int backgroundType = m_pParentBlock ? m_pParentBlock->GetBackGroundType() : 0;
    COLORREF color = background;
    // A background type other than 0 keeps the background colour itself as the pen colour.
    if (backgroundType == 0) {
        // Not-XOR with black inverts the picture: on a black pane that is what shows.
        color = drawMode == ANAL_DRAW_NOT_XOR && background == 0 ? 0 : InvertColor(background);
    }
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();
    dc->setPen(MakePen(PS_SOLID, 1, color));
    dc->setBrush(Qt::NoBrush);
    const int previousRop = SetROP2(dc, drawMode);

    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    // The second point of these boxes holds their size.
    if (kind == ANAL_TOOL_POSITION_INFO)
        m_rcText_Sym_Rect = CRect(first.x - second.x / 2, first.y - second.y / 2, first.x + second.x / 2,
                                  first.y + second.y / 2);
    else if (kind == ANAL_TOOL_TEXT)
        m_rcText_Sym_Rect = CRect(first.x, first.y, first.x + second.x, first.y + second.y);

    // Widened on a copy, so that m_rcText_Sym_Rect does not grow with every move.
    CRect outline = m_rcText_Sym_Rect;
    if (kind == ANAL_TOOL_TEXT || kind == ANAL_TOOL_POSITION_INFO || kind == ANAL_TOOL_ORDER_LINE) {
        outline.left -= 2;
        outline.top -= 2;
    } else {
        outline.left -= 1;
        outline.top -= 1;
        outline.bottom += 1;
        outline.right += m_strTextString == QStringLiteral("▣") ? 1 : 2;
    }
    if (kind == ANAL_TOOL_TEXT || kind == ANAL_TOOL_POSITION_INFO) {
        const CRect& box = m_rcText_Sym_Rect;
        const CPoint anchor = m_ptDataPoint[2];
        const int middle = (box.left + box.right) / 2;
        // The connector leaves from the top edge unless the anchor lies below the box; a filled
        // box uses its centre instead.
        CPoint from(middle, anchor.y <= box.bottom ? box.top : box.bottom);
        if (m_nFillRegion != 0)
            from = CPoint(middle, (box.top + box.bottom) / 2);
        const QPen outlinePen = dc->pen();
        dc->setPen(MakePen(PS_SOLID, 1, m_crBorderColor));
        Line(dc, from, anchor);
        // The outline needs its own colour back after the connector's border colour.
        dc->setPen(outlinePen);
    }
    Rectangle(dc, outline);
    if (kind == ANAL_TOOL_ORDER_LINE)
        DrawOrderSignalSelect(dc);

    // A raster operation left in place would alter whatever is drawn next on this context.
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);
    SetROP2(dc, previousRop);
}
