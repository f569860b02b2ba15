// The trade signal (a buy or sell mark of nine shapes, its order text, date and comment,
// a value line and a price alert) and the four arrow marks.
#include "ChartPaint/ANALDraw.h"
#include "KindSets.h"
#include "ToolDcScope.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/ValueRules.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QStringList>

#include <algorithm>

namespace {

// Within the pane's drawing rectangle grown by a pixel on each side.
bool isNearSignalPane(const CRect& region, CPoint point)
{
    // The bounds are inclusive on all four sides: with left 10 and right 200, an x from 9 to 201
    // passes.
    return point.x >= region.left - 1 && point.x <= region.right + 1 && point.y >= region.top - 1
           && point.y <= region.bottom + 1;
}

} // namespace

// A mark in the background's own colour would vanish, so it is inverted when the background type
// is 0; with any other type the colour stays as given. The pen and brush remain set on dc, so a
// caller that goes on drawing has to select its own again. The colour really used is returned so
// that the value line can match the mark.
COLORREF CANALDraw::selectMarkColor(QPainter* dc, COLORREF color)
{
    const COLORREF background = m_pParentBlock->GetBlockBGColor();
    const COLORREF mark = color == background && m_pParentBlock->GetBackGroundType() == 0 ? InvertColor(color) : color;
    dc->setPen(MakePen(PS_SOLID, 1, mark));
    dc->setBrush(MakeBrush(mark));
    return mark;
}

// The returned box is what the text is placed against. For the triangle shapes it has about the
// shaft's width, not the full width of the head. With s = 9 and the point at (100, 50), shape 0
// has its tip on the point, its base from x 91 to 109 at y 59 and its shaft from y 60 to 69, and
// the box is (97, 50, 104, 69).
CRect CANALDraw::drawSignalMark(QPainter* dc, CPoint point)
{
    const int s = GetSignalSizeOfItemWidth(m_pParentBlock->CalcXWidth(0));
    const int s3 = s / 3;
    // Only the downward heads use this: it moves their base further up from the tip. s = 9 gives 1
    // through the lower limit, s = 25 gives 2.
    const int t = std::max(1, s / 10);
    const int x = point.x;
    const int y = point.y;
    const auto triangle = [&](POINT a, POINT b, POINT c) {
        POINT points[3] = {a, b, c};
        Polygon(dc, points, 3, 1);
    };
    const auto shaft = [&](int shape, const CRect& rect) {
        if (shape >= 4)
            Ellipse(dc, rect);
        else
            Rectangle(dc, rect);
    };
    const CRect square(x - s, y + 1, x + s, y + 1 + 2 * s);
    switch (m_nFillRegion) {
    case 0:
    case 4:
        triangle({x - s, y + s}, {x, y}, {x + s, y + s});
        shaft(m_nFillRegion, CRect(x - s3, y + s + 1, x + s3 + 1, y + 2 * s + 1));
        return CRect(x - s3, y, x + s3 + 1, y + 2 * s + 1);
    case 1:
    case 5:
        triangle({x - s, y - t - s}, {x, y}, {x + s, y - t - s});
        shaft(m_nFillRegion, CRect(x - s3, y - 2 * s - 1, x + s3 + 1, y - s - 1));
        return CRect(x - s3, y - 2 * s - 1, x + s3 + 1, y);
    case 2:
        triangle({x - s, y + s}, {x, y}, {x + s, y + s});
        triangle({x - s, y + 2 * s}, {x, y + s}, {x + s, y + 2 * s});
        return CRect(x - s3, y, x + s3, y + 2 * s);
    case 3:
        triangle({x - s, y - t - s}, {x, y}, {x + s, y - t - s});
        triangle({x - s, y - 2 * s - t}, {x, y - s}, {x + s, y - 2 * s - t});
        return CRect(x - s3, y - 2 * s, x + s3, y);
    case 6: Rectangle(dc, square); return square;
    case 7: Ellipse(dc, square); return square;
    case 8: {
        const int middleY = square.top + square.Height() / 2;
        // The first corner is repeated as the fifth point to close the outline.
        POINT diamond[5] = {{x, square.top}, {square.left, middleY}, {x, square.bottom}, {square.right, middleY}, {x, square.top}};
        Polygon(dc, diamond, 5, 1);
        return square;
    }
    default: return CRect();
    }
}

void CANALDraw::runSignalAlert()
{
    ANALToolPane* pane = m_pParentBlock;
    if (m_nDrawMode == ANAL_DRAW_NOT_XOR || m_dDataYValue[0] == CHART_EMPTY_VALUE)
        return;
    const ANALAlertRule rule{m_nRightValue, m_nFullMoving, double(m_nFullRegExtend), m_nRightExtend};
    // DrawInfoSignal calls here only while this field is above zero, so clearing it keeps the
    // alert from running again until the field is set anew.
    if (RunANALPriceAlert(rule, pane->GetLastRealClose(), pane->GetLastClose(), m_dDataYValue[0], *pane))
        m_nFullRegExtend = 0;
}

void CANALDraw::DrawInfoSignal(QPainter* dc)
{
    ANALToolPane* pane = m_pParentBlock;
    const CPoint point = m_ptDataPoint[0];
    if (!pane || !isNearSignalPane(m_rcANALRegion, point))
        return;
    const ToolDcScope scope(*this, dc);
    const COLORREF mark = selectMarkColor(dc, m_crBackColor);
    CRect box = drawSignalMark(dc, point);
    // The mark's pen and brush end here, so that the text is not drawn with them.
    dc->setPen(scope.Pen());
    dc->setBrush(scope.Brush());

    const bool inPrice = pane->IsExistPriceRegion(point) != 0;
    QStringList lines;
    if (inPrice)
        lines << GetANALOrderText(m_nRightExtend, m_nFullRegExtend);
    if (m_nLeftRatio == 1)
        lines << pane->GetXDateString(m_nDataXIndex[0]);
    if (m_nIndexInterval == 1)
        lines << m_strUserComment;
    // Below the price region only the date and the comment show, and nothing alerts.
    if (!inPrice && lines.isEmpty()) {
        // The box is still stored, but this return also skips the value line.
        m_rcText_Sym_Rect = box;
        return;
    }
    const QString text = lines.join(QLatin1Char('\n'));

    // The box is captured by reference, so the shift for a one-line text also reaches
    // m_rcText_Sym_Rect, which is why the box is stored after this call.
    drawPlacedText(dc, text, [&](CSize size) {
        // A one-line text is measured from one pixel inside the mark's box.
        if (GetCharCount(text, QStringLiteral("\n")) == 0) {
            box.left += 1;
            box.top += 1;
        }
        CRect rect;
        // With the shape 0 box above, a one-line text moves the left edge from 97 to 98, and a
        // width of 40 then runs from 98 + 1 - 20 = 79 to 120.
        rect.left = box.left + 1 - size.cx / 2;
        rect.right = rect.left + size.cx + 1;
        // Shapes 1, 3 and 5 stand above the point, so their text goes over them and the point
        // stays free. The others get it underneath: a bottom of 69 and a height of 12 give 71 to
        // 83.
        if (IsANALKindOneOf(m_nFillRegion, {1, 3, 5})) {
            rect.bottom = box.top - 1;
            rect.top = rect.bottom - size.cy;
        } else {
            rect.top = box.bottom + 2;
            rect.bottom = rect.top + size.cy;
        }
        return rect;
    });
    m_rcText_Sym_Rect = box;

    if (m_nFillStyle == 1) {
        // The pen width comes from a double and loses its fraction, so 2.9 draws as 2.
        dc->setPen(MakePen(m_nLeftExtend, TruncateToInt32(m_dValueInterval), mark));
        const CPoint from(m_rcANALRegion.left, point.y);
        const CPoint to(m_rcANALRegion.right, point.y);
        Line(dc, from, to);
        m_pANALElement->AddToolElement(from, to, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    }
    // The alert comes last because it may clear m_nFullRegExtend, from which the order text above
    // was made.
    if (inPrice && m_nFullRegExtend > 0 && m_nFullMoving > 0)
        runSignalAlert();
}

void CANALDraw::DrawInfoArrow(QPainter* dc)
{
    ANALToolPane* pane = m_pParentBlock;
    const CPoint point = m_ptDataPoint[0];
    if (!pane || !isNearSignalPane(m_rcANALRegion, point))
        return;
    const ToolDcScope scope(*this, dc);
    selectMarkColor(dc, m_crTextColor);
    static const int fixedSizes[3] = {7, 10, 13};
    // Settings 0, 1 and 2 pick 7, 10 and 13. The range test also guards the array index; any other
    // setting follows the item width.
    const int size = m_nLeftRatio >= 0 && m_nLeftRatio <= 2 ? fixedSizes[m_nLeftRatio]
                                                             : GetSignalSizeOfItemWidth(pane->CalcXWidth(0));
    constexpr double kShaft = 0.25;
    constexpr double kHead = 0.8;
    // A kind outside 65 to 68 draws nothing and leaves m_rcText_Sym_Rect as it was.
    switch (int(m_eANALToolType)) {
    case 65: m_rcText_Sym_Rect = ArrowUp(dc, point.x, point.y, size, kShaft, kHead); break;
    case 66: m_rcText_Sym_Rect = ArrowDown(dc, point.x, point.y, size, kShaft, kHead); break;
    case 67: m_rcText_Sym_Rect = ArrowLeft(dc, point.x, point.y, size, kShaft, kHead); break;
    case 68: m_rcText_Sym_Rect = ArrowRight(dc, point.x, point.y, size, kShaft, kHead); break;
    default: break;
    }
}
