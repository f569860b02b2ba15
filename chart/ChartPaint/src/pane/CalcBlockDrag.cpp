// Dragging a special-chart block's drawing tool: the part the press grabbed follows the
// mouse, every moved point is kept as bar, date-time and snapped value (past the last bar
// the empty area's date-times, so the tool keeps its place when new bars arrive), the
// kind keeps its shape, and the tool is drawn not-XOR on the chart window's picture.
#include "CalcBlock.h"
#include "CheckedPacketValue.h"
#include "ParentWndDC.h"
#include "ToolDragShared.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "platform/WinStyles.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

// The test is a range over the enumerators, so a tool kind inserted between these two ends would
// count as a regression here, while CompleteANALDrag lists its regression kinds one by one.
bool IsRegressionKind(int kind)
{
    return kind >= ANAL_TOOL_REGRESSION_LINE && kind <= ANAL_TOOL_STD_ERROR;
}

bool IsScatterKind(int kind)
{
    return kind == 15 || kind == 36;
}

} // namespace

// The two scatter kinds take the time from packet 0, the others from packet 7, the block's special
// series. Both packets are addressed by the same bar index, so callers need not know which one is
// read.
double CCalcBlock::GetBarDateTime(int nIndex) const
{
    return CheckedValueAt(m_pBasicBlock->GetPacket(IsScatterKind(m_nPriceKind) ? 0 : 7), PDT_DATETIME, nIndex);
}

// DBL_MAX stands for no value: it is returned when the series is missing or empty, and when the
// first object's scale is neither price (0) nor volume (1).
double CCalcBlock::GetLastScaleValue() const
{
    const CPacketMemory* packet = m_pBasicBlock->GetPacket(7);
    if (!packet || packet->GetPacketSize() < 1)
        return DBL_MAX;
    switch (GetFirstObjYScaleType()) {
    case 0: return packet->GetLastValue(PDT_CLOSE);
    case 1: return packet->GetLastValue(PDT_VOLUME);
    default: return DBL_MAX;
    }
}

// The move runs in a fixed order: reject what cannot drag, turn the mouse into bar and value,
// remove the old picture of the tool, move the grabbed part, complete the rest, draw again.
// Returns 1 when the tool was moved and drawn here, and 0 when the move was ignored or the free
// line already had the chart redrawn.
int CCalcBlock::OnMouseMove(UINT nFlags, CPoint point)
{
    CBasicBlock* pane = m_pBasicBlock;
    if (!pane || (m_nPriceKind == 18 && pane->IsMKProfie_PriceLine() == 0) || point == GetANALLastPoint())
        return 0;
    const int listed = int(m_arrTool.size());
    // The base line is kept outside m_arrTool and is addressed by the index one past its end: with
    // 3 listed tools, a selection of 3 means the base line, provided GetANALCount(0) is above 3.
    const bool baseLine = m_nSelANAL == listed && m_pBaseLineTool && GetANALCount(0) > listed;
    CANALDraw* tool = baseLine ? m_pBaseLineTool : GetSelectedAnalysis(m_nSelANAL);
    if (m_nSelANAL < 0 || !tool)
        return 0;
    const int kind = tool->m_eANALToolType;
    // The flags are compared whole, not masked: the left button alone (1) or with Ctrl (9) drags,
    // but with Shift also down (5) the button does not count as held.
    const bool held = nFlags == MK_LBUTTON || nFlags == (MK_LBUTTON | MK_CONTROL);
    // An open line through points follows the mouse without the button.
    if (kind != ANAL_TOOL_POINTS_INFO && (!held || !m_bLButtonDown))
        return 0;
    if (GetANALCount(0) < 1 || pane->GetPacketTotSize() < 1 || pane->GetPacketViewSize() < 1
        || m_nANALHitPoint == ANAL_SELECT_NONE || m_nANALHitPoint == ANAL_SELECT_SEGMENT)
        return 0;

    // The bar and value under the mouse; a point-and-figure chart of wide columns puts the
    // point on its column's centre and its box's middle.
    CPoint at = point;
    const int index = CalcXDataIdx(point.x);
    // Columns narrower than 2 pixels, or of unknown width, keep the raw mouse position. The index
    // is always taken from the raw x, before the point is centred.
    if (m_nPriceKind == 11 && m_dColumnWidth != DBL_MAX && m_dColumnWidth >= 2.0) {
        at.y = CalcPNFBoxYPos(point.y - m_rcBlock.top);
        at.x = CalcXCenter(index);
    }
    const double dateTime = GetBarDateTime(index);
    // CalcYVal takes a row counted from the block's top. Using at.y instead of point.y makes a
    // wide point-and-figure column give the value of its box's middle.
    const double value = CalcYVal(at.y - m_rcBlock.top);

    ParentWndDC dc(pane);
    // The free line and the base line skip this removal of the old picture: the first is only
    // added to, the second redraws the whole chart once its bar is known.
    if (kind != ANAL_TOOL_FREE_LINE && !baseLine) {
        // Both axes must have changed: from (100, 50) to (103, 51) is a first move, to (103, 50)
        // is not.
        const bool firstRealMove =
            m_nANALSelState[1] && std::abs(point.x - GetANALLastPoint().x) >= 1 && std::abs(point.y - GetANALLastPoint().y) >= 1;
        if (held || !m_rcBlock.PtInRect(point) || firstRealMove) {
            // The chart without the tool, which is then drawn on its own.
            m_nANALSelState[0] = 1;
            pane->RedrawBlockChain();
            // The flag suppresses the tool only during the redraw; left at 1 it would also affect
            // the drawing that follows.
            m_nANALSelState[0] = 0;
            m_nANALSelState[1] = 0;
        } else {
            // Reached only by an open points line without the button and with the mouse inside the
            // block. Drawing the same pixels twice in not-XOR restores the picture beneath, so
            // this must run while the tool still holds its old points.
            DrawANALTool(dc.get(), m_nSelANAL, ANAL_DRAW_NOT_XOR, 0);
        }
    }

    // The grabbed part moves first, because the completion derives the other points from it.
    DragANALByHandle(tool, at, index, dateTime, value);
    if (CompleteANALDrag(tool, at, index, dateTime, value) == 0)
        return 0;

    if (baseLine) {
        // The comparison base must be an existing bar: with a last bar of 199, a drag to 205 gives
        // 199. The new base is stored before the redraw so that the chart is drawn with it.
        const int base = std::min(tool->GetDataXIndex(0), pane->GetEndIndex());
        tool->SetDataXIndex(0, base);
        m_nCompareBaseIdx = base;
        pane->RedrawBlockChain();
        return 1;
    }
    DrawANALTool(dc.get(), m_nSelANAL, kind == ANAL_TOOL_FREE_LINE ? ANAL_DRAW_COPY : ANAL_DRAW_NOT_XOR, 0);
    return 1;
}

// Shifts a point from its own old pixel, then derives bar, time and value from the new one.
// Callers store the new mouse point only after all points have moved, so that each gets the same
// shift.
void CCalcBlock::DragANALPointBy(CANALDraw* pTool, int k, int dx, int dy)
{
    const CPoint pixel(pTool->GetDataPoint_X(k) + dx, pTool->GetDataPoint_Y(k) + dy);
    pTool->SetDataPoint(k, pixel);
    const int index = CalcXDataIdx(pixel.x);
    pTool->SetDataXIndex(k, index);
    pTool->SetDataXValue(k, index > m_pBasicBlock->GetEndIndex() ? m_pBasicBlock->GetPostSpanDateTime(index)
                                                                 : GetBarDateTime(index));
    pTool->SetDataYValue(k, SnapANALPointValue(pTool, k, index, CalcYVal(pixel.y - m_rcBlock.top)));
}

// Puts the point on the mouse itself, with the bar, time and value OnMouseMove has already worked
// out. Only the value goes through the snap; the pixel is stored as given.
void CCalcBlock::DragANALPointTo(CANALDraw* pTool, int k, CPoint point, int nIndex, double dDateTime, double dValue)
{
    pTool->SetDataPoint(k, point);
    pTool->SetDataXIndex(k, nIndex);
    pTool->SetDataXValue(k, dDateTime);
    pTool->SetDataYValue(k, SnapANALPointValue(pTool, k, nIndex, dValue));
}

// Moves only what was grabbed; points that depend on the tool's kind alone are left to
// CompleteANALDrag.
void CCalcBlock::DragANALByHandle(CANALDraw* pTool, CPoint point, int nIndex, double dDateTime, double dValue)
{
    const int kind = pTool->m_eANALToolType;
    const int middleX = (m_rcBlock.left + m_rcBlock.right) / 2;
    const int middleY = (m_rcBlock.top + m_rcBlock.bottom) / 2;
    // The shift counts from the mouse point the tool stored last, so each branch using it must
    // store the new one. Moving from 120 to 126 and then to 128 shifts by 6 and then 2; without
    // the update the second shift would be 8, on a point already moved.
    const int dx = point.x - pTool->GetMousePoint().x;
    const int dy = point.y - pTool->GetMousePoint().y;
    // A candle drawn by hand keeps its two points one bar apart, on the side of the mouse.
    auto besideOther = [&](int k) {
        // With the other point at x 300 on bar 5 and bars 8 wide, a mouse at 280 gives x 292 and
        // bar 4, and a mouse at 300 or beyond gives x 308 and bar 6. The width is at least 1, so
        // the two points never share a pixel column.
        const int other = 1 - k;
        const int width = std::max(1, int(CalcXWidth(0)));
        const bool left = point.x < pTool->GetDataPoint_X(other);
        const int index = pTool->GetDataXIndex(other) + (left ? -1 : 1);
        pTool->SetDataPoint_X(k, pTool->GetDataPoint_X(other) + (left ? -width : width));
        pTool->SetDataXIndex(k, index);
        pTool->SetDataXValue(k, GetBarDateTime(index));
    };

    switch (m_nANALHitPoint) {
    case ANAL_SELECT_START:
    case ANAL_SELECT_END: {
        // The handle's number serves directly as the point's index, which needs the start and end
        // handles to be 0 and 1.
        const int k = m_nANALHitPoint;
        if (kind == ANAL_TOOL_REGION_INFO) {
            // The period statistics follow the dragged end.
            DragANALPointTo(pTool, k, point, nIndex, dDateTime, dValue);
            ChangeANALStatText(nIndex, -1, k == 0 ? 1 : -1);
            break;
        }
        // The open end of a points line lives in its last turning element, which takes bar, time
        // and value; point 1 receives the pixel only.
        if (kind == ANAL_TOOL_POINTS_INFO && k == 1) {
            if (CANALTurnElement* last = pTool->GetANALElement()->GetLastTurnElement()) {
                last->m_nX = point.x;
                last->m_nY = point.y;
                last->m_nPointNumber = nIndex;
                last->m_dYValue = dValue;
                last->m_dXValue = dDateTime;
                // The changed point is stored back as the tool's last turning point.
                pTool->GetANALElement()->SetLastTurnElement(last);
            }
            pTool->SetDataPoint(1, point);
            break;
        }
        DragANALPointTo(pTool, k, point, nIndex, dDateTime, dValue);
        if (kind == ANAL_TOOL_CANDLE_DRAW) {
            // This must follow DragANALPointTo: it keeps the row and value stored there and
            // overwrites x, bar and time.
            besideOther(k);
        } else if (kind == ANAL_TOOL_HORZ_BAND) {
            pTool->SetDataPoint_X(k, middleX);
            // The interval is always second minus first: with the first value at 100, dragging the
            // second to 112 gives 12.
            pTool->m_dValueInterval = k == 0 ? pTool->GetDataYValue(1) - dValue : dValue - pTool->GetDataYValue(0);
            // The unsnapped value replaces the snapped one, so that the second value equals the
            // first plus the interval.
            if (k == 1)
                pTool->SetDataYValue(1, dValue);
        } else if (kind == ANAL_TOOL_VERT_BAND) {
            pTool->SetDataPoint_Y(k, middleY);
            // The width is kept in bars: ends on bars 40 and 52 give 12.
            pTool->SetIndexInterval(pTool->GetDataXIndex(1) - pTool->GetDataXIndex(0));
        }
        break;
    }
    case ANAL_SELECT_THIRD: {
        if (kind == ANAL_TOOL_POSITION_INFO) {
            // The box's anchor stays on a bar of the data, at that bar's close.
            if (nIndex < 0 || nIndex > m_pBasicBlock->GetPacketTotSize() - 1 || pTool->m_nLeftExtend == 1)
                break;
            CPoint anchor;
            // The call returns the value and fills in the pixel. With no value nothing is stored,
            // so the anchor's pixel, bar, time and value stay consistent with each other.
            const double close = ChangeANALSnapPoint(&anchor, nIndex, -1);
            if (close == DBL_MAX)
                break;
            pTool->SetDataPoint(2, anchor);
            pTool->SetDataXIndex(2, nIndex);
            pTool->SetDataXValue(2, dDateTime);
            pTool->SetDataYValue(2, close);
            break;
        }
        DragANALPointTo(pTool, 2, point, nIndex, dDateTime, dValue);
        if (kind == ANAL_TOOL_DOUBLE_TREND || kind == ANAL_TOOL_DOUBLE_BAND) {
            const CPoint m = GetCenterPoint(pTool->GetDataPoint(0), pTool->GetDataPoint(1));
            // The parallel is kept as an offset from the centre of the base line: if the centre
            // lies on bar 30 at 100 and the mouse on bar 34 at 105, the intervals become 4 and 5.
            pTool->SetIndexInterval(nIndex - CalcXDataIdx(m.x));
            pTool->m_dValueInterval = dValue - CalcYVal(m.y - m_rcBlock.top);
        }
        break;
    }
    case ANAL_SELECT_BODY:
        DragANALWholeTool(pTool, point, nIndex);
        break;
    case ANAL_SELECT_SIDE_31:
    case ANAL_SELECT_SIDE_23:
    case ANAL_SELECT_LINE: {
        const bool full = kind == ANAL_TOOL_SHAPE_TRIANGLE && pTool->m_nFullMoving == 1;
        // Dragging side 31 leaves point 1 in place and side 23 leaves point 0; -1 matches no
        // point, so a grabbed line moves all three. A triangle set to full moving ignores the
        // fixed point.
        const int fixed = m_nANALHitPoint == ANAL_SELECT_SIDE_31 ? 1 : m_nANALHitPoint == ANAL_SELECT_SIDE_23 ? 0 : -1;
        for (int k : {1, 2, 0}) {
            if (k != fixed || full)
                DragANALPointBy(pTool, k, dx, dy);
        }
        pTool->SetMousePoint(point);
        break;
    }
    case ANAL_SELECT_HORZ:
        // Only the level changes; both points keep their bars and times.
        pTool->SetDataPoint_Y(0, point.y);
        pTool->SetDataYValue(0, dValue);
        pTool->SetDataYValue(1, SnapANALPointValue(pTool, 1, pTool->GetDataXIndex(1), dValue));
        break;
    case ANAL_SELECT_VERT:
        pTool->SetDataPoint_X(0, point.x);
        // Both points share one bar and time. Only the first pixel is set here; for a vertical
        // line CompleteANALDrag places both.
        for (int k : {0, 1}) {
            pTool->SetDataXIndex(k, nIndex);
            pTool->SetDataXValue(k, dDateTime);
        }
        break;
    case ANAL_SELECT_BOX: {
        pTool->m_rcText_Sym_Rect.OffsetRect(dx, dy);
        DragANALPointBy(pTool, 0, dx, dy);
        if (kind != ANAL_TOOL_TEXT && kind != ANAL_TOOL_SYMBOL && kind != ANAL_TOOL_POSITION_INFO)
            DragANALPointBy(pTool, 1, dx, dy);
        pTool->SetMousePoint(point);
        break;
    }
    default:
        // 3 and any other part: nothing follows the mouse.
        break;
    }
}

// Shifts the first two points, then the third where the kind wants it, then refreshes the texts
// that depend on them. The mouse point is stored last, as every shift is measured from it.
void CCalcBlock::DragANALWholeTool(CANALDraw* pTool, CPoint point, int nIndex)
{
    const int kind = pTool->m_eANALToolType;
    const int dx = point.x - pTool->GetMousePoint().x;
    const int dy = point.y - pTool->GetMousePoint().y;
    const int middleX = (m_rcBlock.left + m_rcBlock.right) / 2;
    const int middleY = (m_rcBlock.top + m_rcBlock.bottom) / 2;
    // A regression moves along the time axis only and keeps its values (they are
    // recomputed from the bars it then covers); an order line keeps its price.
    const bool regression = IsRegressionKind(kind);
    const bool keepsValues = regression || kind == ANAL_TOOL_ORDER_LINE;
    for (int k : {0, 1}) {
        // Point 1 of this kind is derived from point 0's bar in CompleteANALDrag.
        if (k == 1 && kind == ANAL_TOOL_CANDLE_LINE)
            break;
        // Read before the shift, because DragANALPointBy overwrites the value.
        const double valueBefore = pTool->GetDataYValue(k);
        if (k == 1 && (kind == ANAL_TOOL_TEXT || kind == ANAL_TOOL_POSITION_INFO)) {
            // Their second point holds the box's size: only its bar follows.
            const int index = CalcXDataIdx(pTool->GetDataPoint_X(1) + dx);
            pTool->SetDataXIndex(1, index);
            pTool->SetDataXValue(1, index > m_pBasicBlock->GetEndIndex() ? m_pBasicBlock->GetPostSpanDateTime(index)
                                                                         : GetBarDateTime(index));
            continue;
        }
        DragANALPointBy(pTool, k, dx, regression || kind == ANAL_TOOL_VERT_BAND ? 0 : dy);
        if (kind == ANAL_TOOL_HORZ_BAND)
            pTool->SetDataPoint_X(k, middleX);
        if (kind == ANAL_TOOL_VERT_BAND)
            pTool->SetDataPoint_Y(k, middleY);
        if (keepsValues)
            pTool->SetDataYValue(k, valueBefore);
    }
    if (kind == ANAL_TOOL_CANDLE_DRAW) {
        // The bar is read again half a bar width to the right: with x 300 and a width of 8, at
        // 304. It replaces the bar and time just stored, not the pixel or value.
        const int index = CalcXDataIdx(pTool->GetDataPoint_X(0) + int(CalcXWidth(0) / 2));
        pTool->SetDataXIndex(0, index);
        pTool->SetDataXValue(0, GetBarDateTime(index));
    }
    if (tool_drag::MovesThirdWithBody(*pTool))
        DragANALPointBy(pTool, 2, dx, dy);
    // Both texts are refreshed after the points have moved; the position text takes the third
    // point as it stands after the step above.
    if (kind == ANAL_TOOL_REGION_INFO)
        ChangeANALStatText(nIndex, -1, 0);
    else if (kind == ANAL_TOOL_POSITION_INFO)
        ChangeANALDataText(pTool->GetDataPoint(2), pTool->GetDataXIndex(2), 1, -1);
    pTool->SetMousePoint(point);
}

// Applies what the tool's kind demands after any handle was moved. Returns 0 only when a free
// line's last point was replaced and the chart has been redrawn already.
int CCalcBlock::CompleteANALDrag(CANALDraw* pTool, CPoint point, int nIndex, double dDateTime, double dValue)
{
    const int kind = pTool->m_eANALToolType;
    const int handle = m_nANALHitPoint;
    switch (kind) {
    case ANAL_TOOL_HORZ_LINE:
        pTool->SetDataPoint(0, CPoint(m_rcBlock.left, point.y));
        pTool->SetDataPoint(1, CPoint(m_rcBlock.right, point.y));
        pTool->SetDataYValue(1, GetLastScaleValue());
        break;
    case ANAL_TOOL_VERT_LINE:
        pTool->SetDataPoint(0, CPoint(point.x, m_rcBlock.top));
        pTool->SetDataPoint(1, CPoint(point.x, m_rcBlock.bottom));
        break;
    case ANAL_TOOL_FREE_LINE: {
        // One turning point per bar: a point on the bar of the last one replaces it.
        const CANALTurnElement* previous = pTool->GetANALElement()->GetLastTurnElement();
        // Must be decided before the new element is added, since the last element changes with it.
        const bool sameBar = previous && previous->m_nPointNumber == nIndex;
        pTool->GetANALElement()->AddTurnElement(CalcXCenter(nIndex), point.y, -1, nIndex, dValue, dDateTime,
                                                ANAL_TURN_MODE_FREE_LINE);
        // The free line is drawn in copy mode, so the replaced stretch cannot be removed by
        // drawing it again; the whole chart is redrawn instead.
        if (sameBar) {
            m_pBasicBlock->RedrawBlockChain();
            return 0;
        }
        break;
    }
    case ANAL_TOOL_DOUBLE_TREND:
    case ANAL_TOOL_DOUBLE_BAND:
        // Two zero intervals mean that the third point has no offset yet, so it stays on the
        // centre of the first two.
        if (pTool->GetIndexInterval() == 0 && pTool->m_dValueInterval == 0.0) {
            const CPoint m = GetCenterPoint(pTool->GetDataPoint(0), pTool->GetDataPoint(1));
            const int index = CalcXDataIdx(m.x);
            pTool->SetDataPoint(2, m);
            pTool->SetDataXIndex(2, index);
            pTool->SetDataXValue(2, GetBarDateTime(index));
            pTool->SetDataYValue(2, CalcYVal(m.y - m_rcBlock.top));
        }
        break;
    case ANAL_TOOL_HORZ_BAND:
        pTool->SetDataYValue(2, GetLastScaleValue());
        break;
    case ANAL_TOOL_PRICE_DIFF:
    case ANAL_TOOL_PRICE_CHANGE: {
        // The value difference keeps its two points on one bar, the time difference on one
        // level; the dragged point's partner follows.
        const int to = handle == ANAL_SELECT_START ? 1 : handle == ANAL_SELECT_END ? 0 : -1;
        if (to >= 0 && kind == ANAL_TOOL_PRICE_DIFF) {
            pTool->SetDataPoint_X(to, point.x);
            pTool->SetDataXIndex(to, nIndex);
            pTool->SetDataXValue(to, dDateTime);
        } else if (to >= 0) {
            pTool->SetDataPoint_Y(to, point.y);
            pTool->SetDataYValue(to, dValue);
        }
        UpdateANALDerivedPoints(m_nSelANAL);
        break;
    }
    case ANAL_TOOL_PRICE_RANGE:
    case ANAL_TOOL_AUTO_TREND:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN:
        UpdateANALDerivedPoints(m_nSelANAL);
        break;
    case ANAL_TOOL_REGRESSION_LINE:
    case ANAL_TOOL_REGRESSION_CHANNEL:
    case ANAL_TOOL_STD_DEVIATION:
    case ANAL_TOOL_STD_ERROR:
        // The derived values must come first, because the rows below are computed from them.
        UpdateANALDerivedPoints(m_nSelANAL);
        for (int k : {0, 1})
            pTool->SetDataPoint_Y(k, CalcYPos(pTool->GetDataYValue(k)));
        if (kind != ANAL_TOOL_REGRESSION_LINE && pTool->GetDataYValue(0) != DBL_MAX
            && pTool->GetDataYValue(2) != DBL_MAX) {
            // The channel's half-width in pixels.
            const int row = CalcYPos(pTool->GetDataYValue(0));
            const int edge = CalcYPos(pTool->GetDataYValue(0) + pTool->GetDataYValue(2));
            pTool->SetDataXIndex(2, std::abs(row - edge));
        }
        break;
    case ANAL_TOOL_TARGET_RETURN:
    case ANAL_TOOL_STOP_LOSS: {
        const double close = GetYPosValue(nIndex, 0);
        pTool->SetDataYValue(1, close);
        // Without a close the rows keep their previous places.
        if (close == DBL_MAX)
            break;
        pTool->SetDataPoint_Y(1, CalcYPos(close));
        // The target and stop levels at the ratios of lines 1 and 3.
        const double ratio1 = pTool->GetANALElmProperty(1).dRatio;
        const double ratio3 = pTool->GetANALElmProperty(3).dRatio;
        // With a close of 200, a ratio of 0.1 puts the level on the row of 220 and one of -0.05 on
        // that of 190. A ratio of DBL_MAX leaves its level alone.
        if (ratio1 != DBL_MAX)
            pTool->SetDataPoint_Y(2, CalcYPos(close * (1.0 + ratio1)));
        if (ratio3 != DBL_MAX)
            pTool->SetDataPoint_Y(3, CalcYPos(close * (1.0 + ratio3)));
        break;
    }
    case ANAL_TOOL_CANDLE_LINE:
    case ANAL_TOOL_LEVEL_LINE: {
        // The line runs level to the block's right edge, so both points take the same value and
        // row.
        pTool->SetDataPoint_X(1, m_rcBlock.right);
        pTool->SetDataXIndex(0, nIndex);
        pTool->SetDataXValue(0, dDateTime);
        // The middle of the bar's open and close.
        const double middle = GetYPosValue(nIndex, 1);
        for (int k : {0, 1}) {
            pTool->SetDataYValue(k, middle);
            pTool->SetDataPoint_Y(k, CalcYPos(middle));
        }
        break;
    }
    default:
        break;
    }
    return 1;
}
