// Dragging a block's drawing tool: the part the press hit moves, the kind keeps its shape,
// values snap to the bars, and the tool is drawn not-XOR on the chart window's picture so
// that its old image goes by drawing it once more; the whole chart is drawn again (without
// the tool) only on the first real move and while the pointer is outside the block.
#include "DrawBlock.h"
#include "ParentWndDC.h"
#include "ToolDragShared.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "platform/WinStyles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The test is a range check, so it relies on the regression line, regression channel, standard
// deviation and standard error kinds lying next to each other in the enum. A new kind inserted
// between them would count as a regression too.
bool IsRegressionKind(int kind)
{
    return kind >= ANAL_TOOL_REGRESSION_LINE && kind <= ANAL_TOOL_STD_ERROR;
}

} // namespace

// Returns 1 when the move was used and something was drawn, 0 when nothing changed. The work runs
// in a fixed order: take the old image away, let DragToolPart move the held part, let
// DragToolConstraints restore the shape, then draw again.
int CDrawBlock::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_pBasicBlock || point == m_ptDown || m_nSelTool < 0)
        return 0;
    const int stored = int(m_arrTool.size());
    // The index just past the stored tools stands for the compare base line, which lives outside
    // m_arrTool. With 5 stored tools, index 5 means that line, and a larger index gives null
    // through value() and ends the move.
    const bool compareLine = m_nSelTool == stored;
    CANALDraw* tool = compareLine ? m_pCompareBaseLine : m_arrTool.value(m_nSelTool, nullptr);
    if (!tool)
        return 0;
    const int kind = tool->m_eANALToolType;
    // The flags must equal the left button, with or without Ctrl, so a drag with Shift or another
    // button held is ignored. The points-info tool is exempt and follows the mouse with no button
    // down.
    if (kind != ANAL_TOOL_POINTS_INFO && ((flags != MK_LBUTTON && flags != (MK_LBUTTON | MK_CONTROL)) || !m_bLButtonDown))
        return 0;
    if (GetANALCount(0) < 1 || m_pBasicBlock->GetPacketTotSize() < 1 || m_pBasicBlock->GetPacketViewSize() < 1
        || m_nSelToolPart == ANAL_SELECT_NONE || m_nSelToolPart == ANAL_SELECT_SEGMENT || m_bDragStarted)
        return 0;

    m_ptLastMove = point;
    int drawMode = ANAL_DRAW_NOT_XOR;
    // A horizontal line belongs to no bar under the mouse, so it takes the last visible one. Other
    // kinds use the bar at the pointer's column.
    const int index = kind == ANAL_TOOL_HORZ_LINE ? m_pBasicBlock->GetEndIndex() : CalcXDataIdx(point.x);
    const double xValue = ANALBarDateTime(index);
    const double yValue = MouseYValue(point.y);

    ParentWndDC dc(m_pBasicBlock);
    // The free line grows by adding points and the compare line redraws the whole chart below, so
    // neither has an old image to take away here.
    if (kind != ANAL_TOOL_FREE_LINE && !compareLine) {
        // Both axes must have moved by a pixel: from (100, 50), a move to (101, 50) does not count
        // but (101, 51) does. m_bToolHitAtDown is cleared after the redraw, so later moves inside
        // the block take the cheaper branch.
        const bool firstRealMove =
            m_bToolHitAtDown && std::abs(point.x - m_ptDown.x) >= 1 && std::abs(point.y - m_ptDown.y) >= 1;
        if (m_bLButtonDown && (!m_rcBlock.PtInRect(point) || firstRealMove)) {
            // The chart without the tool, which is then drawn on its own.
            m_bMovingTool = 1;
            m_pBasicBlock->RedrawBlockChain();
            m_bToolHitAtDown = 0;
        } else {
            // This has to come before DragToolPart. The erasing pass must meet the same
            // coordinates the tool was last drawn with, otherwise the old image stays and a second
            // one appears.
            DrawANALToolOne(dc.get(), m_nSelTool, ANAL_DRAW_NOT_XOR, 0);
        }
    }

    DragToolPart(tool, point, index, xValue, yValue);
    if (kind == ANAL_TOOL_FREE_LINE) {
        // The last point is looked at before the new one is added, since the question is whether
        // the pointer is still on the bar of the previous move.
        const CANALTurnElement* previous = tool->GetANALElement()->GetLastTurnElement();
        const bool sameBar = previous && previous->m_nPointNumber == index;
        tool->GetANALElement()->AddTurnElement(CalcXCenter(index), point.y, 0, index, yValue, xValue,
                                               ANAL_TURN_MODE_FREE_LINE);
        // A second point on the same bar changes what is already on screen, so the chart is
        // redrawn whole. On a new bar the line merely gets longer and can be drawn over the
        // picture in copy mode.
        if (sameBar) {
            m_pBasicBlock->RedrawBlockChain();
            return 1;
        }
        drawMode = ANAL_DRAW_COPY;
    } else {
        DragToolConstraints(tool, point, index, yValue);
    }

    if (compareLine) {
        // The base may not lie past the last visible bar: with the pointer at bar 120 and the view
        // ending at 100, the base becomes 100.
        const int base = std::min(index, m_pBasicBlock->GetEndIndex());
        tool->SetDataXIndex(0, base);
        m_nCompareBaseIndex = base;
        // The block must know the new base index before the compare list is reloaded, and the
        // redraw comes last so that it shows the reloaded values.
        m_pBasicBlock->SetCompareBaseIndex(base);
        m_pBasicBlock->ReloadCompareANALList(ENObjectYScaleType(9), 0);
        m_pBasicBlock->RedrawBlockChain();
        return 1;
    }
    DrawANALToolOne(dc.get(), m_nSelTool, drawMode, 0);
    return 1;
}

// Start, end and third points go to the pointer itself, while body, side, line and box drags add
// the distance moved since the last call. Pixel, bar index, date and value of a point are separate
// fields, and each case has to keep them in step.
void CDrawBlock::DragToolPart(CANALDraw* tool, CPoint point, int index, double xValue, double yValue)
{
    const int kind = tool->m_eANALToolType;
    const int middleX = (m_rcBlock.left + m_rcBlock.right) / 2;
    const int middleY = (m_rcBlock.top + m_rcBlock.bottom) / 2;
    const CPoint mouse = tool->m_ptMousePoint;
    const int dx = point.x - mouse.x;
    const int dy = point.y - mouse.y;
    // Gives point k shifted by the mouse travel without storing it. With the mouse going from x
    // 100 to 103, a point at x 200 comes back as 203.
    auto moved = [&](int k) { return CPoint(tool->GetDataPoint_X(k) + dx, tool->GetDataPoint_Y(k) + dy); };
    // Sets index and date together, because a point whose date belongs to another bar would
    // contradict its index.
    auto takeBar = [&](int k, int at) {
        tool->SetDataXIndex(k, at);
        tool->SetDataXValue(k, ANALBarDateTime(at));
    };

    switch (m_nSelToolPart) {
    case ANAL_SELECT_START: {
        int x = point.x;
        int y = point.y;
        if (kind != ANAL_TOOL_VERT_BAND) {
            tool->SetDataYValue(0, SetANALSnapYValue(tool, 0, index, yValue));
            // The snap call above moves the point's row to the snapped value. That row is read
            // back here, or the SetDataPoint at the end of the case would put the point back at
            // the mouse row.
            if (tool->GetDataSnapType(0) != ANAL_SNAP_NONE)
                y = tool->GetDataPoint_Y(0);
        }
        if (kind == ANAL_TOOL_CANDLE_DRAW) {
            // The drawn candle sits one bar beside the other point, on the pointer's side, however
            // far away the pointer is. With the end point at x 300, a width of 8 and the mouse at
            // 250, the start goes to x 292 and one bar back. The width is at least 1, so the two
            // points cannot fall on one column.
            const int w = std::max(1, int(CalcXWidth(index - m_pBasicBlock->GetStartIndex())));
            const int left = point.x < tool->GetDataPoint_X(1);
            x = tool->GetDataPoint_X(1) + (left ? -w : w);
            takeBar(0, tool->GetDataXIndex(1) + (left ? -1 : 1));
        } else if (kind == ANAL_TOOL_HORZ_BAND) {
            x = middleX;
            // The interval is end value minus start value, here and in the end case: an end at 120
            // and a start dragged to 105 give 15. It turns negative when the two edges cross.
            tool->m_dValueInterval = tool->GetDataYValue(1) - yValue;
        } else {
            takeBar(0, index);
            if (kind == ANAL_TOOL_VERT_BAND) {
                y = middleY;
                tool->m_nIndexInterval = tool->GetDataXIndex(1) - index;
            } else if (kind == ANAL_TOOL_REGION_INFO) {
                // The region tool leaves the case here, so its start pixel is not set from the
                // mouse; ChangeANALValuePeriod is given the new bar instead.
                ChangeANALValuePeriod(index, -1, 1);
                break;
            }
        }
        tool->SetDataPoint(0, CPoint(x, y));
        break;
    }
    case ANAL_SELECT_END: {
        if (kind == ANAL_TOOL_REGION_INFO) {
            ChangeANALValuePeriod(index, -1, -1);
            break;
        }
        if (kind == ANAL_TOOL_POINTS_INFO) {
            // With no turning point yet, just the tool's end pixel follows the mouse.
            if (CANALTurnElement* last = tool->GetANALElement()->GetLastTurnElement()) {
                last->m_nX = point.x;
                last->m_nY = point.y;
                last->m_nPointNumber = index;
                last->m_dYValue = yValue;
                last->m_dXValue = xValue;
                // The changed point is stored back as the tool's last turning point.
                tool->GetANALElement()->SetLastTurnElement(last);
            }
            tool->SetDataPoint(1, point);
            break;
        }
        CPoint pixel = point;
        if (kind == ANAL_TOOL_CANDLE_DRAW) {
            const int w = std::max(1, int(CalcXWidth(index - m_pBasicBlock->GetStartIndex())));
            const int left = point.x < tool->GetDataPoint_X(0);
            pixel.x = tool->GetDataPoint_X(0) + (left ? -w : w);
            takeBar(1, tool->GetDataXIndex(0) + (left ? -1 : 1));
        } else if (kind == ANAL_TOOL_HORZ_BAND) {
            pixel.x = middleX;
            tool->m_dValueInterval = yValue - tool->GetDataYValue(0);
        } else if (kind == ANAL_TOOL_VERT_BAND) {
            pixel.y = middleY;
            takeBar(1, index);
            tool->m_nIndexInterval = index - tool->GetDataXIndex(0);
        } else {
            takeBar(1, index);
        }
        // The pixel is stored before the value is snapped, because the snap overwrites the row
        // with that of the snapped value. The other order would lose it. The bar index is also set
        // by now, and the snap reads it.
        tool->SetDataPoint(1, pixel);
        tool->SetDataYValue(1, SetANALSnapYValue(tool, 1, tool->GetDataXIndex(1), yValue));
        break;
    }
    case ANAL_SELECT_THIRD: {
        // The third point of a position tool may not go past the last visible bar, and does not
        // move at all while m_nLeftExtend is 1.
        if (kind == ANAL_TOOL_POSITION_INFO && (index > m_pBasicBlock->GetEndIndex() || tool->m_nLeftExtend == 1))
            break;
        tool->SetDataPoint(2, point);
        takeBar(2, index);
        tool->SetDataYValue(2, SetANALSnapYValue(tool, 2, index, yValue));
        if (kind == ANAL_TOOL_DOUBLE_TREND || kind == ANAL_TOOL_DOUBLE_BAND) {
            const CPoint m = GetCenterPoint(tool->GetDataPoint(0), tool->GetDataPoint(1));
            // The third point is remembered as an offset from the middle of the first two. With
            // that middle on bar 15 and the pointer on bar 18 the interval is 3, which
            // DragToolConstraints uses when the end point moves.
            tool->m_nIndexInterval = index - CalcXDataIdx(m.x);
            tool->m_dValueInterval = yValue - MouseYValue(m.y);
        } else if (kind == ANAL_TOOL_POSITION_INFO) {
            // The value comes from the bar and not from the mouse. It starts with column 0, and on
            // a price chart goes to column 2 when it is below the start value and to column 3 when
            // above; an equal value stays.
            double value = GetYPosValue(index, 0);
            if (GetPriceObjIndex() >= 0 && IsLineTypeStyle() == 0 && value != DBL_MAX) {
                if (value < tool->GetDataYValue(0))
                    value = GetYPosValue(index, 2);
                else if (value > tool->GetDataYValue(0))
                    value = GetYPosValue(index, 3);
            }
            tool->SetDataYValue(2, value);
            tool->SetDataPoint(2, CPoint(CalcXCenter(index), CalcYPos(value, nullptr)));
        }
        break;
    }
    case ANAL_SELECT_BODY: {
        const bool regression = IsRegressionKind(kind);
        CPoint p0 = moved(0);
        if (kind == ANAL_TOOL_HORZ_BAND)
            p0.x = middleX;
        // A regression's rows come from the statistics and a vertical band has no level of its
        // own, so a body drag moves both sideways and leaves the start row alone.
        if (kind == ANAL_TOOL_VERT_BAND || regression)
            p0.y = tool->GetDataPoint_Y(0);
        tool->SetDataPoint(0, p0);
        if (kind != ANAL_TOOL_HORZ_BAND) {
            int at = CalcXDataIdx(p0.x);
            // The bar of a drawn candle is looked up half a bar width to the right of its point: a
            // width of 8 adds 4 pixels.
            if (kind == ANAL_TOOL_CANDLE_DRAW)
                at = CalcXDataIdx(p0.x + int(CalcXWidth(0) / 2));
            takeBar(0, at);
        }
        // The value is read back from the shifted pixel row, then snapped on the bar that takeBar
        // has just set, so the index must be set first.
        if (kind != ANAL_TOOL_VERT_BAND && !regression && kind != ANAL_TOOL_ORDER_LINE)
            tool->SetDataYValue(0, SetANALSnapYValue(tool, 0, tool->GetDataXIndex(0), MouseYValue(p0.y)));

        // Candle and level lines have no second point to drag; DragToolConstraints derives it from
        // the first.
        if (kind != ANAL_TOOL_CANDLE_LINE && kind != ANAL_TOOL_LEVEL_LINE) {
            CPoint p1 = moved(1);
            if (kind == ANAL_TOOL_HORZ_BAND)
                p1.x = middleX;
            if (kind == ANAL_TOOL_VERT_BAND)
                p1.y = middleY;
            if (regression)
                p1.y = tool->GetDataPoint_Y(1);
            // For position and text tools the second point takes a new bar but keeps its pixel and
            // value.
            const bool indexOnly = kind == ANAL_TOOL_POSITION_INFO || kind == ANAL_TOOL_TEXT;
            if (!indexOnly)
                tool->SetDataPoint(1, p1);
            if (kind != ANAL_TOOL_HORZ_BAND)
                takeBar(1, CalcXDataIdx(p1.x));
            if (!indexOnly && kind != ANAL_TOOL_VERT_BAND && !regression)
                tool->SetDataYValue(1, SetANALSnapYValue(tool, 1, tool->GetDataXIndex(1), MouseYValue(p1.y)));
        }
        if (tool_drag::MovesThirdWithBody(*tool))
            ReanchorToolPoint(tool, 2, moved(2), true);
        if (kind == ANAL_TOOL_REGION_INFO)
            ChangeANALValuePeriod(index, -1, 0);
        else if (kind == ANAL_TOOL_POSITION_INFO)
            ChangeANALValuePoint(nullptr, tool->GetDataXIndex(2), 1, -1);
        // The next call measures from here. Without this, the whole distance since the press would
        // be added on each move and the tool would run ahead of the pointer.
        tool->m_ptMousePoint = point;
        break;
    }
    case ANAL_SELECT_SIDE_31:
    case ANAL_SELECT_SIDE_23:
    case ANAL_SELECT_LINE: {
        // A side drag moves the two points at the ends of that side, 0 and 2 or 1 and 2. When
        // m_nFullMoving is 1, the third joins them and the triangle keeps its form.
        const bool full = tool->m_nFullMoving == 1;
        QList<int> points;
        if (m_nSelToolPart == ANAL_SELECT_SIDE_31)
            points = full ? QList<int>{0, 2, 1} : QList<int>{0, 2};
        else if (m_nSelToolPart == ANAL_SELECT_SIDE_23)
            points = full ? QList<int>{1, 2, 0} : QList<int>{1, 2};
        else
            points = {1, 2, 0};
        for (int k : std::as_const(points))
            ReanchorToolPoint(tool, k, moved(k), true);
        tool->m_ptMousePoint = point;
        break;
    }
    case ANAL_SELECT_HORZ:
        tool->SetDataPoint_Y(0, point.y);
        tool->SetDataYValue(0, yValue);
        // The first point keeps the raw mouse value and the second gets the snapped one, so the
        // two can differ.
        tool->SetDataYValue(1, SetANALSnapYValue(tool, 1, tool->GetDataXIndex(1), yValue));
        break;
    case ANAL_SELECT_VERT:
        tool->SetDataPoint_X(0, point.x);
        takeBar(0, index);
        takeBar(1, index);
        break;
    case ANAL_SELECT_BOX: {
        tool->m_rcText_Sym_Rect.OffsetRect(dx, dy);
        const int anchor = kind == ANAL_TOOL_ORDER_LINE ? 2 : 0;
        // Both targets are worked out before either point is anchored again, so anchoring the
        // first cannot affect where the second goes. An order line hangs its box on point 2, other
        // kinds on point 0.
        const CPoint a = moved(anchor);
        const CPoint p1 = moved(1);
        ReanchorToolPoint(tool, anchor, a, true);
        if (kind != ANAL_TOOL_TEXT && kind != ANAL_TOOL_SYMBOL && kind != ANAL_TOOL_POSITION_INFO
            && kind != ANAL_TOOL_ORDER_LINE)
            ReanchorToolPoint(tool, 1, p1, true);
        tool->m_ptMousePoint = point;
        break;
    }
    default:
        break;
    }
}

// Runs after DragToolPart in the same mouse move and overwrites what the kind does not leave free,
// such as the far end of a level line or the computed rows of a regression.
void CDrawBlock::DragToolConstraints(CANALDraw* tool, CPoint point, int index, double yValue)
{
    const int kind = tool->m_eANALToolType;
    const int part = m_nSelToolPart;
    const int at = m_nSelTool;
    switch (kind) {
    case ANAL_TOOL_HORZ_LINE:
    case ANAL_TOOL_ORDER_LINE:
        // Dragging the label box of an order line must leave its level alone, so the line is not
        // pulled to the mouse row.
        if (kind == ANAL_TOOL_ORDER_LINE && part == ANAL_SELECT_BOX)
            break;
        tool->SetDataPoint(0, CPoint(m_rcBlock.left, point.y));
        tool->SetDataPoint(1, CPoint(m_rcBlock.right, point.y));
        // The line's label compares with the newest value of the block's series.
        tool->SetDataYValue(1, FirstSeriesLastValue());
        break;
    case ANAL_TOOL_VERT_LINE:
        tool->SetDataPoint(0, CPoint(point.x, m_rcBlock.top));
        tool->SetDataPoint(1, CPoint(point.x, m_rcBlock.bottom));
        break;
    case ANAL_TOOL_DOUBLE_TREND:
    case ANAL_TOOL_DOUBLE_BAND: {
        if (part != ANAL_SELECT_THIRD && part != ANAL_SELECT_END)
            break;
        const CPoint m = GetCenterPoint(tool->GetDataPoint(0), tool->GetDataPoint(1));
        const int middleIndex = CalcXDataIdx(m.x);
        CPoint p2 = point;
        int at2 = index;
        double raw = yValue;
        if (part == ANAL_SELECT_THIRD) {
            tool->m_nIndexInterval = index - middleIndex;
        } else {
            at2 = middleIndex + tool->m_nIndexInterval;
            // When the end point moves, the third follows the new middle at its stored offset:
            // middle bar 15 and interval 3 give bar 18. An interval of 0 uses the middle's own
            // column, which need not be a bar position.
            p2.x = tool->m_nIndexInterval != 0 ? CalcXDataPos(at2) : m.x;
            p2.y = m.y;
            raw = MouseYValue(m.y);
        }
        tool->SetDataPoint(2, p2);
        tool->SetDataXIndex(2, at2);
        tool->SetDataXValue(2, ANALBarDateTime(at2));
        const double snapped = SetANALSnapYValue(tool, 2, at2, raw);
        tool->SetDataYValue(2, snapped);
        // When the snap changed the value, the gap is kept as the value interval: raw 105 and
        // snapped 102 give 3. DBL_MAX means no snapped value, and then interval and row stay as
        // they are.
        if (snapped != raw && snapped != DBL_MAX) {
            tool->m_dValueInterval = raw - snapped;
            tool->SetDataPoint_Y(2, CalcYPos(snapped, nullptr));
        }
        break;
    }
    case ANAL_TOOL_HORZ_BAND:
        tool->SetDataYValue(2, FirstSeriesLastValue());
        break;
    case ANAL_TOOL_PRICE_DIFF:
    case ANAL_TOOL_PRICE_CHANGE: {
        // The span keeps its two points on one bar (difference) or one level (change).
        const int from = part == ANAL_SELECT_START ? 0 : part == ANAL_SELECT_END ? 1 : -1;
        // For any part other than start or end, from is -1 and the points are left as DragToolPart
        // placed them.
        if (from >= 0) {
            const int to = 1 - from;
            if (kind == ANAL_TOOL_PRICE_DIFF) {
                tool->SetDataPoint_X(to, tool->GetDataPoint_X(from));
                tool->SetDataXIndex(to, tool->GetDataXIndex(from));
                tool->SetDataXValue(to, tool->GetDataXValue(from));
            } else {
                tool->SetDataPoint_Y(to, tool->GetDataPoint_Y(from));
                tool->SetDataYValue(to, tool->GetDataYValue(from));
            }
        }
        // The differences are computed after the points are lined up, since they use the second
        // point's bar and value.
        if (kind == ANAL_TOOL_PRICE_DIFF)
            CalcANALDiffValue(at, tool->GetDataXIndex(1), tool->GetDataYValue(1));
        else
            CalcANALDiffTime(at, tool->GetDataXIndex(1), tool->GetDataYValue(1));
        break;
    }
    case ANAL_TOOL_PRICE_RANGE:
        CalcANALDiffCross(at);
        break;
    case ANAL_TOOL_AUTO_TREND:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN:
        CalcANALAutoTrend(at);
        break;
    case ANAL_TOOL_REGRESSION_LINE:
    case ANAL_TOOL_REGRESSION_CHANNEL:
    case ANAL_TOOL_STD_DEVIATION:
    case ANAL_TOOL_STD_ERROR:
        CalcANALStatistics(at);
        for (int k : {0, 1})
            tool->SetDataPoint_Y(k, CalcYPos(tool->GetDataYValue(k), nullptr));
        // For the channel kinds the index field of point 2 holds a height in pixels, not a bar:
        // rows 200 and 170 give 30. Value 2 is a distance from value 0, so code that treats index
        // 2 as a bar must leave these kinds out.
        if (kind != ANAL_TOOL_REGRESSION_LINE && tool->GetDataYValue(2) != DBL_MAX) {
            const int row = CalcYPos(tool->GetDataYValue(0), nullptr);
            const int edge = CalcYPos(tool->GetDataYValue(0) + tool->GetDataYValue(2), nullptr);
            tool->SetDataXIndex(2, std::abs(row - edge));
        }
        break;
    case ANAL_TOOL_TARGET_RETURN:
    case ANAL_TOOL_STOP_LOSS: {
        const double close = GetYPosValue(index, 0);
        tool->SetDataYValue(1, close);
        // A bar without a close leaves the rows of the previous move in place, as a level cannot
        // be computed from DBL_MAX.
        if (close == DBL_MAX)
            break;
        tool->SetDataPoint_Y(1, CalcYPos(close, nullptr));
        // The target and stop levels at the tool's two ratios of the close.
        for (const auto& [element, order] : {std::pair{1, 2}, std::pair{3, 3}}) {
            // Element 1 sets the row of point 2 and element 3 that of point 3. With a close of
            // 200, a ratio of 0.05 gives the row of 210 and -0.03 that of 194. An unset ratio
            // leaves its row unchanged.
            const double ratio = tool->GetANALElmProperty(element).dRatio;
            if (ratio != DBL_MAX)
                tool->SetDataPoint_Y(order, CalcYPos(close * (1.0 + ratio), nullptr));
        }
        break;
    }
    case ANAL_TOOL_CANDLE_LINE: {
        const int at0 = CalcXDataIdx(point.x);
        tool->SetDataPoint_X(1, m_rcBlock.right);
        tool->SetDataXIndex(0, at0);
        tool->SetDataXValue(0, ANALBarDateTime(at0));
        // One snapped value goes to both points, which keeps the line level from the chosen bar to
        // the right edge of the block.
        const double value = LevelSnapValue(tool, at0, yValue);
        for (int k : {0, 1}) {
            tool->SetDataYValue(k, value);
            tool->SetDataPoint_Y(k, CalcYPos(value, nullptr));
        }
        break;
    }
    case ANAL_TOOL_LEVEL_LINE:
        // The second point copies the level of the first, which is the one the drag moves and
        // snaps.
        tool->SetDataYValue(1, tool->GetDataYValue(0));
        tool->SetDataPoint_Y(1, tool->GetDataPoint_Y(0));
        break;
    default:
        break;
    }
}
