// What the area, dot and step styles share: the size of the marks on their points, the value
// labels over them, what they draw from and the pen and brush of their areas.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

// Gives 2 below a width of 4, 3 from 4 up to and including 8, and 4 above that: 8.0 gives 3 and
// 8.1 gives 4. It is never zero, so PointMarkRadius can divide by it.
int CDrawBlock::PointMarkDivisor(double barWidth)
{
    if (barWidth < 4.0)
        return 2;
    return barWidth <= 8.0 ? 3 : 4;
}

// Draws with whatever pen and brush the dc holds, so the caller selects them first
// (SelectPointMarks). A shape outside 0..4 draws nothing.
void CDrawBlock::DrawPointMarkShape(CDrawing& drawing, QPainter* dc, int shape, const CRect& box, int repair)
{
    const int midX = (box.left + box.right) / 2;
    const int midY = (box.top + box.bottom) / 2;
    switch (shape) {
    case 0:
        drawing.Ellipse(dc, box);
        break;
    case 1:
        drawing.Rectangle(dc, box);
        break;
    case 2:
        drawing.Line(dc, box.left, box.top, box.right, box.bottom);
        drawing.Line(dc, box.right, box.top, box.left, box.bottom);
        break;
    case 3:
        drawing.Line(dc, midX, box.top, midX, box.bottom);
        drawing.Line(dc, box.left, midY, box.right, midY);
        break;
    case 4: {
        // The diamond repeats its first corner as the fifth point, which closes the outline: a box
        // from (10, 20) to (20, 30) runs (15, 20), (10, 25), (15, 30), (20, 25) and back to (15,
        // 20).
        POINT points[5] = {{midX, box.top}, {box.left, midY}, {midX, box.bottom}, {box.right, midY}, {midX, box.top}};
        drawing.Polygon(dc, points, 5, repair);
        break;
    }
    default:
        break;
    }
}

// The quotient is cut to whole pixels: a signal size of 7 at a bar width of 6 is divided by 3 and
// gives 2.
int CDrawBlock::PointMarkRadius(double barWidth)
{
    return GetSignalSizeOfItemWidth(barWidth) / PointMarkDivisor(barWidth);
}

void CDrawBlock::DrawPointLabel(double value, int x, int top, int bottom)
{
    const QString text = GetYPacketStringOfFormat(value, m_pBasicBlock->GetPacketFloatingPoint(), 1);
    const int width = GetTextWidth(m_pDC, text);
    // Centres the text on x: with x = 100 and a text 20 wide the box runs from 91 to 112.
    const int left = x - width / 2 + 1;
    CRect box(left, top, left + width + 1, bottom);
    DrawTextW(m_pDC, text, &box, 0);
}

CDrawBlock::RendererRange CDrawBlock::GetBlockRendererRange(const CObjectIndex* object) const
{
    RendererRange range;
    // The block's own range has to be in place before GetObjYScaleMaxMin, which is handed this
    // pair to work on.
    range.max = m_dUserYMax;
    range.min = m_dUserYMin;
    range.percent = GetObjYScaleMaxMin(object, range.max, range.min);
    return range;
}

// With blockRange the range found by GetPriceBarSource is replaced, so whether there is an element
// to draw has to be decided again against the new one. The element is null when the range can't be
// drawn, there is no series, or first..last is negative or reversed.
CDrawBlock::PriceBarSource CDrawBlock::GetStyleSource(const CObjectIndex* pObj, bool blockRange) const
{
    PriceBarSource source = GetPriceBarSource(pObj);
    if (!blockRange || !pObj || !m_pDC)
        return source;
    source.range = GetBlockRendererRange(pObj);
    const bool inView = source.series && source.first >= 0 && source.first <= source.last;
    source.element = source.range.IsDrawable() && inView ? pObj->GetObjElement(0) : nullptr;
    return source;
}

void CDrawBlock::SelectOffArea(RendererDC& dc, const CObjectElement& element, bool xorColours)
{
    COLORREF outline = element.GetOffOutSideColor();
    COLORREF inside = element.GetOffInSideColor();
    // Both colours are converted before the pen and brush are made from them.
    if (xorColours) {
        outline = XORFillColor(outline);
        inside = XORFillColor(inside);
    }
    CPen* pen = dc.MakePen(element.GetLineStyle(), element.GetLineWeight(), outline);
    // An unfilled area keeps its outline and gets a hollow brush, so a brush left from earlier
    // drawing doesn't fill it.
    if (element.IsOffInSideFill() != 1) {
        dc.Select(pen);
        dc.HollowBrush();
        return;
    }
    if (IsXORFillBackground() == 1)
        dc.NullPen();
    else
        dc.Select(pen);
    dc.Select(dc.MakeBrush(inside));
}

void CDrawBlock::SelectPointMarks(RendererDC& dc, const CObjectElement& element)
{
    dc.Select(dc.MakePen(PS_SOLID, 1, element.GetUpOutSideColor()));
    // Without the fill flag no brush is selected here, and the one already in the dc stays in use.
    if (element.IsUpInSideFill() == 1)
        dc.Select(dc.MakeBrush(element.GetUpInSideColor()));
}
