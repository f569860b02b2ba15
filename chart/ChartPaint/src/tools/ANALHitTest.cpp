// Which part of a tool lies under the cursor, from its anchors and from the geometry its
// last drawing recorded, so that what can be grabbed is what was drawn.
#include "ChartPaint/ANALDraw.h"
#include "KindSets.h"

#include "ChartKernel/AnalGeometry.h"

#include <cmath>

namespace {

constexpr int kAnchorTolerance = 4;

bool nearPoint(CPoint anchor, CPoint pt)
{
    return CheckPointPos(anchor, pt, kAnchorTolerance) == 1;
}

bool onSegment(POINT a, POINT b, CPoint pt)
{
    return CheckLine(a, b, pt) >= 0;
}

// Inside the rectangle grown by a pixel, right and bottom edges excluded.
bool inGrownRect(CRect rect, CPoint pt)
{
    rect.InflateRect(1, 1);
    return rect.PtInRect(pt) != 0;
}

bool hitByShape(const CANALToolElement& element, CPoint pt)
{
    const POINT a = element.m_ptPoint[0];
    const POINT b = element.m_ptPoint[1];
    switch (element.m_nShape) {
    case ANAL_SHAPE_POLYLINE: return onSegment(a, b, pt);
    case ANAL_SHAPE_RECT: return inGrownRect(CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                                   std::max(a.y, b.y)),
                                             pt);
    case ANAL_SHAPE_RECT2: return CheckRectPos(a, b, pt, 0) == 1;
    case ANAL_SHAPE_ELLIPSE:
    case ANAL_SHAPE_ELLIPSE2: return CheckEllipsePos(a, b, pt) == 1;
    case ANAL_SHAPE_CIRCLE: return CheckCirclePos(a, b, pt) == 1;
    case ANAL_SHAPE_HALF_CIRCLE: return CheckArcPos(a, b, pt, 0) == 1;
    default: return false;
    }
}

bool anySegmentHit(const CAnalysisElement& geometry, CPoint pt)
{
    for (int i = 0; i < geometry.GetToolElementCount(); ++i) {
        const CANALToolElement* element = geometry.GetToolElement(i);
        if (onSegment(element->m_ptPoint[0], element->m_ptPoint[1], pt))
            return true;
    }
    return false;
}

} // namespace

ENANALSelectType CANALDraw::CheckSelectANALPos(CPoint pt, int store)
{
    if (m_bANALHide)
        return ANAL_SELECT_NONE;
    const CAnalysisElement& geometry = *m_pANALElement;
    const int kind = m_eANALToolType;
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    const CPoint p2 = m_ptDataPoint[2];
    ENANALSelectType result = ANAL_SELECT_NONE;

    switch (m_eANALPointType) {
    case ANAL_NPOINT_ONE:
        if (kind == 5 || kind == 6) {
            result = onSegment(p0, p1, pt) ? ANAL_SELECT_START : ANAL_SELECT_NONE;
        } else if (kind == ANAL_TOOL_ORDER_LINE) {
            result = onSegment(p0, CPoint(m_rcANALRegion.right, p0.y), pt) ? ANAL_SELECT_BODY : ANAL_SELECT_NONE;
        } else if (IsANALKindOneOf(kind, {7, 46, 47, 70})) {
            if (nearPoint(p0, pt)) {
                result = ANAL_SELECT_START;
                break;
            }
            for (int i = 0; i < geometry.GetToolElementCount(); ++i) {
                const CANALToolElement* e = geometry.GetToolElement(i);
                const int hit = CheckLine(e->m_ptPoint[0], e->m_ptPoint[1], pt);
                if (kind == 70 && hit >= 0) {
                    result = ANAL_SELECT_BODY;
                    break;
                }
                if (hit == 1 || hit == 2) {
                    result = hit == 1 ? ANAL_SELECT_HORZ : ANAL_SELECT_VERT;
                    break;
                }
            }
        } else if (kind == 24 || kind == 64) {
            result = anySegmentHit(geometry, pt) ? ANAL_SELECT_BODY : ANAL_SELECT_NONE;
        } else if (kind == 9 || kind == 11) {
            if (nearPoint(p0, pt))
                result = ANAL_SELECT_START;
            else if (const CANALToolElement* e = geometry.GetToolElement(0))
                result = onSegment(e->m_ptPoint[0], e->m_ptPoint[1], pt) ? ANAL_SELECT_BODY : ANAL_SELECT_NONE;
        } else if (IsANALKindOneOf(kind, {38, 39, 53, 56, 65, 66, 67, 68})) {
            const bool memo = kind == ANAL_TOOL_TEXT && m_nTextMemo == 1;
            if (inGrownRect(m_rcText_Sym_Rect, pt))
                result = ANAL_SELECT_BOX;
            else if ((kind == ANAL_TOOL_POSITION_INFO || memo) && nearPoint(p2, pt))
                result = ANAL_SELECT_THIRD;
            else if (kind == ANAL_TOOL_POSITION_INFO || kind == ANAL_TOOL_SIGNAL || memo) {
                if (const CANALToolElement* e = geometry.GetToolElement(0))
                    result = onSegment(e->m_ptPoint[0], e->m_ptPoint[1], pt) ? ANAL_SELECT_BODY : ANAL_SELECT_NONE;
            }
        } else if (kind == 50) {
            if (nearPoint(p0, pt))
                result = ANAL_SELECT_START;
            else if (onSegment(p0, p1, pt))
                result = ANAL_SELECT_BODY;
        } else {
            result = onSegment(p0, p1, pt) ? ANAL_SELECT_START : ANAL_SELECT_NONE;
        }
        break;
    case ANAL_NPOINT_TWO:
        if (nearPoint(p0, pt)) {
            result = ANAL_SELECT_START;
        } else if (nearPoint(p1, pt)) {
            result = ANAL_SELECT_END;
        } else if ((kind == ANAL_TOOL_DOUBLE_TREND || kind == ANAL_TOOL_DOUBLE_BAND) && nearPoint(p2, pt)) {
            result = ANAL_SELECT_THIRD;
        } else if (!IsANALKindOneOf(kind, {14, 15, 16, 22, 23, 28, 30, 32, 33, 34, 35, 36, 48, 49, 57, 58, 59})
                   && onSegment(p0, p1, pt)) {
            result = ANAL_SELECT_BODY;
        } else if (kind == ANAL_TOOL_ANGLE_LINE) {
            result = CheckANALAnglePos(p0, p1, pt);
        } else {
            for (int i = 0; i < geometry.GetToolElementCount(); ++i) {
                if (hitByShape(*geometry.GetToolElement(i), pt)) {
                    result = ANAL_SELECT_BODY;
                    break;
                }
            }
        }
        break;
    case ANAL_NPOINT_THREE:
        if (nearPoint(p0, pt))
            result = ANAL_SELECT_START;
        else if (nearPoint(p1, pt))
            result = ANAL_SELECT_END;
        else if (nearPoint(p2, pt))
            result = ANAL_SELECT_THIRD;
        else if (kind == 37) {
            if (onSegment(p0, p1, pt))
                result = ANAL_SELECT_BODY;
            else if (onSegment(p1, p2, pt))
                result = ANAL_SELECT_SIDE_23;
            else if (onSegment(p2, p0, pt))
                result = ANAL_SELECT_SIDE_31;
        } else if (IsANALKindOneOf(kind, {25, 26, 41, 60, 61, 62, 63}) && anySegmentHit(geometry, pt)) {
            result = ANAL_SELECT_LINE;
        }
        break;
    case ANAL_NPOINT_FREE:
        for (int i = 0; i + 1 < geometry.GetTurnElementCount(); ++i) {
            const CANALTurnElement* a = geometry.GetTurnElement(i);
            const CANALTurnElement* b = geometry.GetTurnElement(i + 1);
            if (onSegment(POINT{a->m_nX, a->m_nY}, POINT{b->m_nX, b->m_nY}, pt)) {
                result = ANAL_SELECT_SEGMENT;
                break;
            }
        }
        break;
    default: break;
    }
    if (store == 1)
        m_eANALSelectType = result;
    return result;
}

ENANALSelectType CANALDraw::CheckSelectANALOrderRegion(CPoint pt, int store)
{
    if (m_bANALHide)
        return ANAL_SELECT_NONE;
    m_bANALSelectable = 0;
    m_bOrderHideSelected = 0;
    ENANALSelectType result = ANAL_SELECT_NONE;
    const bool orderLine = m_eANALPointType == ANAL_NPOINT_ONE && m_eANALToolType == ANAL_TOOL_ORDER_LINE;
    if (orderLine && !(m_nOrderChegyulKind == 0 && m_nFillStyle == 0)) {
        if (inGrownRect(m_rcText_Sym_Rect, pt)) {
            const CPoint first = m_ptDataPoint[0];
            const CPoint third = m_ptDataPoint[2];
            // A line off the pane whose label sits at its own height cannot be grabbed.
            const bool offPane = first.y == third.y && !m_rcANALRegion.PtInRect(first) && !m_rcANALRegion.PtInRect(third);
            if (!offPane) {
                m_bANALSelectable = 1;
                result = ANAL_SELECT_BOX;
            }
        } else if (inGrownRect(m_rcOrderSignalHideRegion, pt)) {
            m_bANALSelectable = 1;
            if (store != 1)
                return ANAL_SELECT_BOX;
            m_bOrderHideSelected = 1;
            result = ANAL_SELECT_BOX;
        }
    }
    if (store == 1)
        m_eANALSelectType = result;
    return result;
}

ENANALSelectType CANALDraw::CheckANALAnglePos(CPoint, CPoint, CPoint pt) const
{
    const CAnalysisElement& geometry = *m_pANALElement;
    const CANALToolElement* line = geometry.GetToolElement(0);
    if (m_eANALToolType != ANAL_TOOL_ANGLE_LINE || !line)
        return ANAL_SELECT_NONE;
    const bool lineHit = onSegment(line->m_ptPoint[0], line->m_ptPoint[1], pt);
    const CANALToolElement* base = geometry.GetToolElement(1);
    if (!base)
        return lineHit ? ANAL_SELECT_BODY : ANAL_SELECT_NONE;
    if (onSegment(base->m_ptPoint[0], base->m_ptPoint[1], pt) || lineHit)
        return ANAL_SELECT_BODY;
    for (int i = 2; i < geometry.GetToolElementCount(); ++i) {
        const CANALToolElement* arc = geometry.GetToolElement(i);
        const CPoint m = arc->m_ptPoint[0];
        const CPoint e = arc->m_ptPoint[1];
        if (pt.y > m.y && pt.y > e.y)
            return ANAL_SELECT_NONE;
        const double slopeE = std::abs(GetLineSlope(m, e));
        const double slopePt = std::abs(GetLineSlope(m, pt));
        const bool eAbove = e.y < m.y;
        const bool eBelow = e.y > m.y;
        const bool ptAbove = pt.y < m.y;
        const bool ptBelow = pt.y > m.y;
        if (e.x > m.x) {
            if (eAbove && ptBelow)
                return ANAL_SELECT_NONE;
            if (pt.x > m.x) {
                if ((ptAbove && eAbove && slopePt > slopeE) || (ptBelow && eBelow && slopeE > slopePt))
                    return ANAL_SELECT_NONE;
            } else if (pt.x < m.x) {
                return ANAL_SELECT_NONE;
            }
        } else {
            if (pt.x < m.x) {
                if ((ptAbove && eAbove && slopeE > slopePt) || (ptBelow && eBelow && slopePt > slopeE))
                    return ANAL_SELECT_NONE;
            } else if (pt.x > m.x && ptBelow) {
                return ANAL_SELECT_NONE;
            }
        }
        if (CheckCirclePos(m, e, pt) == 1)
            return ANAL_SELECT_BODY;
    }
    return ANAL_SELECT_NONE;
}
