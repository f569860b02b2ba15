// The same-distance tools: the double trend line, the horizontal and vertical intervals
// and the double interval, each with the copy or the fill of its second line entry.
#include "ChartPaint/ANALDraw.h"
#include "KeptPenAndBrush.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Halves the absolute gap and adds it to the smaller coordinate, so the order of the points does
// not matter and an odd gap rounds toward the top left. For x 10 and 15 the result is 12 either
// way round.
CPoint midpoint(CPoint a, CPoint b)
{
    return CPoint(std::min(a.x, b.x) + std::abs(a.x - b.x) / 2, std::min(a.y, b.y) + std::abs(a.y - b.y) / 2);
}

// Moves a point by an offset held as a CPoint. Shifting both anchors by one offset keeps the slope
// and length of the copied line.
CPoint shifted(CPoint p, CPoint offset)
{
    return CPoint(p.x + offset.x, p.y + offset.y);
}

// A horizontal-interval label's change from the reference to the line's value, over the
// line's value.
QString changeToReference(double value, double reference)
{
    // Equality is tested before zero, so a value and a reference that are both 0 read "0.00%" and
    // not "N/A%".
    if (value == reference)
        return QStringLiteral("0.00%");
    // The value is the divisor below, so zero has to leave here.
    if (value == 0.0)
        return QStringLiteral("N/A%");
    // The divisor is the line's own value, not the reference. Against a reference of 100, a line
    // at 110 gives 10 / 110, "+9.09%", and a line at 80 gives 20 / 80, "-25.00%".
    const double percent = std::abs(reference - value) / value * 100.0;
    // The size is taken without a sign for positive values, and the sign comes from the comparison
    // in the format choice.
    return QString::asprintf(value > reference ? "+%.2f%%" : "-%.2f%%", percent);
}

} // namespace

// Draws the line through the first two points in entry 0, then a parallel copy in entry 1 whose
// middle lies on the third point. The copy waits until one of the two intervals is nonzero.
void CANALDraw::DrawSameTrend(QPainter* dc)
{
    const KeptPenAndBrush kept(dc);
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    const bool firstIsLeft = p0.x <= p1.x;
    const CPoint left = firstIsLeft ? p0 : p1;
    const CPoint right = firstIsLeft ? p1 : p0;
    // Exactly one extension is on. The ends are then sorted by x, so that the left switch acts on
    // the left end on screen whichever anchor was placed first. With both or neither on, the order
    // makes no difference to the reach and the anchors keep theirs.
    const bool oneSided = m_nLeftExtend != m_nRightExtend;

    dc->setPen(entryPen(0));
    if (oneSided)
        drawExtendedLine(dc, left, right, m_nLeftExtend, m_nRightExtend);
    else
        drawExtendedLine(dc, p0, p1, m_nLeftExtend, m_nRightExtend);

    // Both intervals at zero mean that the second line has not been given a distance yet, so only
    // the first one is drawn.
    if (m_nIndexInterval == 0 && m_dValueInterval == 0.0)
        return;
    const CPoint centre = m_ptDataPoint[2];
    const CPoint middle = midpoint(p0, p1);
    // With anchors (10,10) and (30,50) the middle is (20,30). A third point at (25,60) gives the
    // offset (5,30), and the copy runs from (35,80) to (15,40).
    const CPoint offset(centre.x - middle.x, centre.y - middle.y);
    // The copy runs from the right end to the left one, so its switches swap ends.
    const CPoint start = shifted(p0.x == p1.x ? p0 : right, offset);
    const CPoint end = shifted(p0.x == p1.x ? p1 : left, offset);
    dc->setPen(entryPen(1));
    drawExtendedLine(dc, start, end, m_nRightExtend, m_nLeftExtend);
    if (showsConstruction()) {
        // The construction line joins the middles of the two parallel lines.
        dc->setPen(constructionPen());
        drawExtendedLine(dc, centre, middle, 0, 0);
    }
}

// Draws an interval as two horizontal marks at the heights of the two anchors, both spanning the
// anchors' x range, and repeats the pair in entry 1 around the third point once an interval is
// nonzero.
void CANALDraw::DrawSameEquiv(QPainter* dc)
{
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    // The marks need some width, and some height between them; a gap of one pixel or less on
    // either axis draws nothing.
    if (std::abs(p0.x - p1.x) <= 1 || std::abs(p0.y - p1.y) <= 1)
        return;
    const KeptPenAndBrush kept(dc);
    // One routine serves both pairs: the offset is zero for the original and the shift to the
    // third point for the copy. It sets its own pen, because construction lines are drawn between
    // the two calls.
    const auto drawMarks = [&](int entry, CPoint offset) {
        const tagANALElementProperty& line = m_elements[entry];
        dc->setPen(MakePen(line.nStyle, line.nWidth, line.crColor));
        drawExtendedLine(dc, CPoint(p1.x + offset.x, p1.y + offset.y), CPoint(p0.x + offset.x, p1.y + offset.y), 0, 0);
        drawExtendedLine(dc, CPoint(p1.x + offset.x, p0.y + offset.y), CPoint(p0.x + offset.x, p0.y + offset.y), 0, 0);
    };
    drawMarks(0, CPoint(0, 0));
    if (showsConstruction()) {
        dc->setPen(constructionPen());
        drawExtendedLine(dc, p0, p1, 0, 0);
    }
    if (m_nIndexInterval == 0 && m_dValueInterval == 0.0)
        return;
    const CPoint centre = m_ptDataPoint[2];
    const CPoint middle = midpoint(p0, p1);
    // Same rule as for the double trend line: the copied pair is centred on the third point.
    const CPoint offset(centre.x - middle.x, centre.y - middle.y);
    drawMarks(1, offset);
    if (showsConstruction()) {
        dc->setPen(constructionPen());
        drawExtendedLine(dc, centre, middle, 0, 0);
        // The diagonal of the copied pair, matching the one drawn between the original anchors.
        drawExtendedLine(dc, shifted(p0, offset), shifted(p1, offset), 0, 0);
    }
}

// Draws a horizontal line across the whole region at each anchor's height, with a label at either
// end, and optionally fills the band between them. The order is first line, its labels, second
// line, band, then the second labels, so those lie on top of the fill.
void CANALDraw::DrawSameHorz(QPainter* dc)
{
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    if (std::abs(p0.y - p1.y) <= 1)
        return;
    const KeptPenAndBrush kept(dc);
    const int left = m_rcANALRegion.left;
    const int right = m_rcANALRegion.right;
    const bool filled = m_nFillRegion == 1;
    const bool solid = filled && m_nFillStyle == -1;
    // Without a parent block the colours are adjusted against white.
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    // A solid band of the lines' own colour has its edges one pixel wide.
    const tagANALElementProperty& line = m_elements[0];
    const int width = solid && line.crColor == m_elements[1].crColor ? 1 : line.nWidth;
    const QPen linePen = MakePen(line.nStyle, width, ChangeANALColor(line.crColor, background, 0));

    const int firstDecimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const auto drawLabels = [&](int y, double value, int rightDecimals) {
        if (m_nLeftRatio == 1) {
            // The third value is the reference for the left label. While it is empty there is
            // nothing to compare with, and the label shows the line's value itself.
            const double reference = m_dDataYValue[2];
            const QString text = reference == CHART_EMPTY_VALUE ? GetYPacketStringOfFormat(value, firstDecimals, 1)
                                                                : changeToReference(value, reference);
            const CSize size = GetTextExtent(dc, text);
            // The label's bottom edge is one pixel above the line, so the text stands on the line
            // instead of crossing it.
            drawInvertedLabel(dc, CRect(left + 1, y - size.cy - 1, left + 1 + size.cx, y - 1), text);
        }
        if (m_nRightValue == 1) {
            const QString text = GetYPacketStringOfFormat(value, rightDecimals, 1);
            const CSize size = GetTextExtent(dc, text);
            drawInvertedLabel(dc, CRect(right - size.cx - 1, y - size.cy - 1, right - 1, y - 1), text);
        }
    };
    // The lines' elements are kept even when the band hides the lines.
    const auto horizontal = [&](int y) {
        // In a filled tool the edges come from the outline of the band's rectangle below, which is
        // drawn with the same pen.
        if (!filled)
            Line(dc, left, y, right, y);
        m_pANALElement->AddToolElement(CPoint(left, y), CPoint(right, y), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    };

    dc->setPen(linePen);
    horizontal(p0.y);
    drawLabels(p0.y, m_dDataYValue[0], firstDecimals);
    // Drawing also stores state here: the first pass with differing values records their signed
    // difference, 5 for 105 and 100. A nonzero interval is not overwritten.
    if (m_dValueInterval == 0.0 && m_dDataYValue[0] != m_dDataYValue[1])
        m_dValueInterval = m_dDataYValue[0] - m_dDataYValue[1];
    // Equal values with no stored interval leave just the first line and its labels.
    if (m_dValueInterval == 0.0)
        return;
    // Selected again after the labels, since this pen draws both the second line and the outline
    // of the band.
    dc->setPen(linePen);
    horizontal(p1.y);
    if (filled) {
        const COLORREF fill = ChangeANALColor(m_elements[1].crColor, background, 0);
        dc->setBrush(solid ? MakeBrush(fill) : MakeHatchBrush(m_nFillStyle, fill));
        // The band lies one pixel lower than the lines' own rows: anchors at y 100 and 140 give a
        // top of 101 and a bottom of 141.
        const CRect band(left, std::min(p0.y, p1.y) + 1, right, std::max(p0.y, p1.y) + 1);
        // Not-XOR applies to a solid fill alone. Otherwise the current mode is read, so the
        // restoring call after the rectangle is right in both cases.
        const int previousRop = solid ? SetROP2(dc, R2_NOTXORPEN) : GetROP2(dc);
        Rectangle(dc, band);
        SetROP2(dc, previousRop);
        m_pANALElement->AddToolElement(band.TopLeft(), band.BottomRight(), 1, ANAL_SHAPE_RECT, ANAL_EXTEND_NONE);
    }
    // The second label takes its decimals from whatever lies at the right end of its line. A
    // negative answer, or no parent block, falls back to the decimals used for the first label.
    const int pointDecimals = m_pParentBlock ? m_pParentBlock->GetBlockFloatPoint(CPoint(right, p1.y)) : -1;
    drawLabels(p1.y, m_dDataYValue[1], pointDecimals < 0 ? firstDecimals : pointDecimals);
    if (!filled && showsConstruction()) {
        dc->setPen(constructionPen());
        drawExtendedLine(dc, p0, p1, 0, 0);
    }
}

// Draws a vertical line at each anchor's x over the height of the region, the fill between them
// and the bar dates at the bottom.
void CANALDraw::DrawSameVert(QPainter* dc)
{
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    if (std::abs(p0.x - p1.x) < 2)
        return;
    const KeptPenAndBrush kept(dc);
    const int top = m_rcANALRegion.top;
    const int bottom = m_rcANALRegion.bottom;
    const bool filled = m_nFillRegion == 1;
    const bool solid = filled && m_nFillStyle == -1;
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    const tagANALElementProperty& line = m_elements[0];
    const int width = solid && line.crColor == m_elements[1].crColor ? 1 : line.nWidth;

    // The date text comes from the parent block, so without one there is no label even when the
    // switch is on.
    const auto drawDate = [&](int x, int index) {
        if (m_nLeftRatio != 1 || !m_pParentBlock)
            return;
        const QString text = m_pParentBlock->GetXDateString(index);
        const CSize size = GetTextExtent(dc, text);
        drawInvertedLabel(dc, CRect(x + 1, bottom - size.cy - 1, x + 1 + size.cx, bottom - 1), text);
    };

    dc->setPen(MakePen(line.nStyle, width, ChangeANALColor(line.crColor, background, 0)));
    LineExtBoth(dc, CPoint(p0.x, top), CPoint(p0.x, bottom));
    m_pANALElement->AddToolElement(CPoint(p0.x, top), CPoint(p0.x, bottom), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    drawDate(p0.x, m_nDataXIndex[0]);
    if (m_nIndexInterval == 0 && p0.x != p1.x)
        m_nIndexInterval = p1.x - p0.x;
    if (m_nIndexInterval == 0)
        return;
    Line(dc, CPoint(p1.x, top), CPoint(p1.x, bottom));
    m_pANALElement->AddToolElement(CPoint(p1.x, top), CPoint(p1.x, bottom), 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);

    // The two lines already form the edges, so the rectangle is painted without an outline.
    dc->setPen(Qt::NoPen);
    const COLORREF fill = ChangeANALColor(m_elements[1].crColor, background, 0);
    dc->setBrush(!filled ? QBrush(Qt::NoBrush) : solid ? MakeBrush(fill) : MakeHatchBrush(m_nFillStyle, fill));
    CRect band(std::min(p0.x, p1.x), top, std::max(p0.x, p1.x), bottom);
    // A solid band reaches one pixel further right: lines at x 40 and 100 give a band from 40 to
    // 101, a hatched one from 40 to 100.
    if (solid)
        band.right += 1;
    const int previousRop = solid ? SetROP2(dc, R2_NOTXORPEN) : GetROP2(dc);
    // With neither pen nor brush this paints nothing, so an unfilled tool may pass through here
    // too; only a filled one registers the area.
    Rectangle(dc, band);
    SetROP2(dc, previousRop);
    if (filled)
        m_pANALElement->AddToolElement(band.TopLeft(), band.BottomRight(), 1, ANAL_SHAPE_RECT, ANAL_EXTEND_NONE);
    drawDate(p1.x, m_nDataXIndex[1]);
    if (showsConstruction()) {
        dc->setPen(constructionPen());
        drawExtendedLine(dc, p0, p1, 0, 0);
    }
}
