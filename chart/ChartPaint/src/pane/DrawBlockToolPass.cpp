// The tool drawing pass: every full redraw places each tool's pixels again from its data
// anchors (a bar index and a value per point), re-snapped to the price data, and draws it
// over all objects of the pane. Stored values stay in data units; the percent display
// converts them for placing only.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

// What every tool of one pass is placed against.
struct CDrawBlock::ANALPassFrame {
    int first = 0;     // first visible index
    int reach = 0;     // last reachable index: the end index plus the future area
    int total = 0;     // data count
    int left = 0;      // left X of the first visible bar
    bool percent = false;
    double base = DBL_MAX;

    // The value as the block shows it: its percentage of the compare base in percent
    // display, unchanged with a base of 0 or unset.
    double Shown(double value) const
    {
        if (!percent || base == 0.0 || base == DBL_MAX || value == DBL_MAX)
            return value;
        return (value - base) / std::fabs(base) * 100.0;
    }
};

namespace {

constexpr int kClickMarkHalfSize = 5;

} // namespace

void CDrawBlock::DrawANALTools(int parsingType)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetPacketTotSize() < 1 || pane.GetPacketViewSize() < 1 || m_rcBlock.IsRectEmpty() || m_arrObject.isEmpty())
        return;

    // The points already clicked for a tool being created.
    for (int i = 0; i < std::min(m_nEnteredPoints, 3); ++i)
        DrawXMarkSymbol(m_pDC, CPoint(CalcXCenter(m_arrEnteredIndex[i]), CalcYPos(m_arrEnteredY[i], nullptr)),
                        ANAL_DRAW_COPY, pane.GetBlockBGColor_Invert(), kClickMarkHalfSize);

    const bool withBase = m_pCompareBaseLine
                          && ((IsBaseRatioScale(nullptr) == 1 && m_CompareBase[1] == 2) || pane.IsShowDateTimeLine());
    const int count = int(m_arrTool.size()) + (withBase ? 1 : 0);
    if (count == 0)
        return;
    ANALPassFrame frame;
    frame.first = pane.GetStartIndex();
    frame.reach = pane.GetEndIndex() + pane.GetShiftXSize();
    frame.total = pane.GetPacketTotSize();
    frame.left = CalcXPos(0, 0);
    frame.percent = IsBaseRatioScale(nullptr) == 1 && GetPriceObjIndex() >= 0;
    frame.base = m_dCompareBaseValue;

    QList<int> gone;
    for (int k = 0; k < count; ++k) {
        const bool extra = k == m_arrTool.size();
        CANALDraw* tool = extra ? m_pCompareBaseLine : m_arrTool.at(k);
        // A tool being dragged is drawn by the drag alone.
        if (!extra && m_bMovingTool == 1 && k == m_nSelTool)
            continue;
        if (extra)
            tool->SetTextFontInfo(pane.GetBlockFontName(), pane.GetBlockFontSize() + 2, 700, 0);
        SetANALSnapValues(tool);
        double values[4];
        for (int n = 0; n < 4; ++n)
            values[n] = frame.Shown(tool->GetDataYValue(n));
        switch (tool->m_eANALPointType) {
        case ANAL_NPOINT_ONE:
            if (tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO || tool->m_eANALToolType == ANAL_TOOL_TEXT)
                PlaceANALTextTool(tool, parsingType, frame, values);
            else
                PlaceANALOnePoint(tool, frame, extra, values);
            break;
        case ANAL_NPOINT_TWO:
            PlaceANALTwoPoints(tool, k, frame, values);
            break;
        case ANAL_NPOINT_THREE:
            for (int n = 0; n < 3; ++n)
                tool->SetDataPoint(n, CPoint(CalcXCenter(tool->GetDataXIndex(n)), CalcYPos(values[n], nullptr)));
            break;
        case ANAL_NPOINT_FREE: {
            CAnalysisElement* turns = tool->GetANALElement();
            for (int i = 0; turns && i < turns->GetTurnElementCount(); ++i) {
                CANALTurnElement* turn = turns->GetTurnElement(i);
                turn->m_nX = CalcXCenter(turn->m_nPointNumber);
                turn->m_nY = CalcYPos(frame.Shown(turn->m_dYValue), nullptr);
            }
            break;
        }
        default:
            break;
        }
        // An order line whose trial order ran (its full extend dropped to 0) is gone.
        const bool watched = tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE && tool->m_nFullMoving == 0;
        const int extendBefore = tool->m_nFullRegExtend;
        DrawANALToolOne(nullptr, k, ANAL_DRAW_COPY, extra ? 1 : 0);
        if (watched && tool->m_nFullMoving == 0 && extendBefore != 0 && tool->m_nFullRegExtend == 0)
            gone.append(k);
    }

    if (!gone.isEmpty() && GetPriceObjIndex() >= 0) {
        for (int i = int(gone.size()) - 1; i >= 0; --i) {
            const int k = gone.at(i);
            delete m_arrTool.takeAt(k);
            // The selection keeps pointing at the same tool, or at none.
            if (m_nSelTool == k)
                m_nSelTool = -1;
            else if (m_nSelTool > k)
                --m_nSelTool;
        }
    }
    if (m_pTextEdit) {
        m_pTextEdit->setFocus();
        m_pTextEdit->update();
    }
}

void CDrawBlock::PlaceANALOnePoint(CANALDraw* tool, const ANALPassFrame& frame, bool extra, double values[4])
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int type = tool->m_eANALToolType;
    const int i0 = tool->GetDataXIndex(0);
    const int lastReach = std::min(frame.total - 1, frame.reach);
    auto y = [this](double value) { return CalcYPos(value, nullptr); };
    switch (type) {
    case ANAL_TOOL_HORZ_LINE:
    case ANAL_TOOL_ORDER_LINE: {
        // The newest close; a line snapped to the close follows it.
        const double close = GetYPosValue(lastReach, 0);
        int row = y(values[0]);
        if (tool->GetDataSnapType(0) == ANAL_SNAP_CLOSE) {
            row = y(frame.Shown(close));
            tool->SetDataYValue(0, close);
        }
        tool->SetDataPoint(0, CPoint(m_rcBlock.left, row));
        tool->SetDataPoint(1, CPoint(m_rcBlock.right, row));
        tool->SetDataYValue(1, close);
        if (type == ANAL_TOOL_ORDER_LINE
            && (values[2] == values[0] || (m_dUserYMin <= values[2] && values[2] <= m_dUserYMax)))
            tool->SetDataPoint_Y(2, y(values[2]));
        break;
    }
    case ANAL_TOOL_TARGET_RETURN:
    case ANAL_TOOL_STOP_LOSS: {
        tool->SetDataPoint(0, CPoint(CalcXCenter(i0), y(values[0])));
        const double close = GetYPosValue(i0, 0);
        tool->SetDataYValue(1, close);
        if (close != DBL_MAX) {
            const double r1 = tool->GetANALElmProperty(1).dRatio;
            const double r2 = tool->GetANALElmProperty(3).dRatio;
            tool->SetDataPoint_Y(1, y(frame.Shown(close)));
            tool->SetDataPoint_Y(2, y(frame.Shown(close * r1 + close)));
            tool->SetDataPoint_Y(3, y(frame.Shown(close * r2 + close)));
        }
        break;
    }
    case ANAL_TOOL_VERT_LINE: {
        int index = i0;
        // The compare base line stays in view while the date-time line shows.
        if (extra && pane.IsShowDateTimeLine()) {
            if (index < 0)
                index = frame.reach;
            if (index < frame.first)
                index = frame.first;
            tool->SetDataXIndex(0, index);
        }
        const int x = CalcXCenter(index);
        tool->SetDataPoint(0, CPoint(x, m_rcBlock.top));
        tool->SetDataPoint(1, CPoint(x, m_rcBlock.bottom));
        break;
    }
    case ANAL_TOOL_CANDLE_LINE:
    case ANAL_TOOL_LEVEL_LINE: {
        tool->SetDataPoint_X(1, m_rcBlock.right);
        tool->SetDataXIndex(0, i0);
        tool->SetDataPoint_X(0, CalcXCenter(i0));
        // A line that follows no price writes its stored value back unchanged.
        const double value = LevelLineValue(tool, i0, tool->GetDataYValue(0));
        tool->SetDataYValue(0, value);
        tool->SetDataYValue(1, value);
        const int row = y(frame.Shown(value));
        tool->SetDataPoint_Y(0, row);
        tool->SetDataPoint_Y(1, row);
        break;
    }
    default: {
        CPoint point(CalcXCenter(i0), y(values[0]));
        if (type == ANAL_TOOL_CROSS_LINE)
            tool->SetDataYValue(1, GetYPosValue(lastReach, 0));
        // The base marker as a symbol (centred on its bar at the 0 % level or near the
        // block's bottom) comes with the compare settings' marker type; the marker is the
        // vertical line until then.
        tool->SetDataPoint(0, point);
        break;
    }
    }
}

void CDrawBlock::PlaceANALTwoPoints(CANALDraw* tool, int position, const ANALPassFrame& frame, double values[4])
{
    const int type = tool->m_eANALToolType;
    const int i0 = tool->GetDataXIndex(0);
    const int i1 = tool->GetDataXIndex(1);
    auto y = [this](double value) { return CalcYPos(value, nullptr); };
    switch (type) {
    case ANAL_TOOL_HORZ_BAND: {
        const int x = (m_rcBlock.left + m_rcBlock.right) / 2;
        tool->SetDataPoint(0, CPoint(x, y(values[0])));
        tool->SetDataPoint(1, CPoint(x, y(values[1])));
        tool->SetDataYValue(2, FirstSeriesLastValue());
        return;
    }
    case ANAL_TOOL_VERT_BAND: {
        const int row = (m_rcBlock.top + m_rcBlock.bottom) / 2;
        tool->SetDataPoint(0, CPoint(CalcXCenter(i0), row));
        tool->SetDataPoint(1, CPoint(CalcXCenter(i1), row));
        return;
    }
    case ANAL_TOOL_CANDLE_DRAW: {
        const int x = CalcXDataPos(i0);
        tool->SetDataPoint(0, CPoint(x, y(values[0])));
        tool->SetDataPoint(1, CPoint(x + int(std::max(1.0, CalcXWidth(i0 - frame.first))), y(values[1])));
        return;
    }
    default:
        break;
    }
    tool->SetDataPoint(0, CPoint(CalcXCenter(i0), y(values[0])));
    tool->SetDataPoint(1, CPoint(CalcXCenter(i1), y(values[1])));
    switch (type) {
    case ANAL_TOOL_REGRESSION_LINE:
    case ANAL_TOOL_REGRESSION_CHANNEL:
    case ANAL_TOOL_STD_DEVIATION:
    case ANAL_TOOL_STD_ERROR: {
        CalcANALStatistics(position);
        const double v0 = tool->GetDataYValue(0);
        const int y0 = y(frame.Shown(v0));
        if (type != ANAL_TOOL_REGRESSION_LINE)
            tool->SetDataXIndex(2, std::abs(y0 - y(frame.Shown(v0 + tool->GetDataYValue(2)))));
        tool->SetDataPoint_Y(0, y0);
        tool->SetDataPoint_Y(1, y(frame.Shown(tool->GetDataYValue(1))));
        break;
    }
    case ANAL_TOOL_DOUBLE_TREND:
    case ANAL_TOOL_DOUBLE_BAND:
        tool->SetDataPoint(2, CPoint(CalcXCenter(tool->GetDataXIndex(2)), y(values[2])));
        break;
    case ANAL_TOOL_PRICE_DIFF:
        CalcANALDiffValue(position, i1, tool->GetDataYValue(1));
        break;
    case ANAL_TOOL_PRICE_RANGE:
        CalcANALDiffCross(position);
        break;
    case ANAL_TOOL_AUTO_TREND:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN:
        CalcANALAutoTrend(position);
        break;
    case ANAL_TOOL_PRICE_CHANGE:
        // Marks without a value of their own are found again from the bars.
        if (tool->GetDataYValue(2) == DBL_MAX || tool->GetDataYValue(3) == DBL_MAX) {
            CalcANALDiffTime(position, i1, tool->GetDataYValue(1));
        } else {
            tool->SetDataPoint(2, CPoint(tool->GetDataPoint_X(0), y(values[2])));
            tool->SetDataPoint(3, CPoint(tool->GetDataPoint_X(1), y(values[3])));
        }
        break;
    case ANAL_TOOL_REGION_INFO:
        ChangeANALValuePeriod(i0, position, 0);
        break;
    default:
        break;
    }
}

void CDrawBlock::PlaceANALTextTool(CANALDraw* tool, int parsingType, const ANALPassFrame& frame, double values[4])
{
    const int i0 = tool->GetDataXIndex(0);
    CPoint point = tool->GetDataPoint(0);
    if (tool->m_nPositionFix == 0) {
        int x = CalcXCenter(i0);
        // An anchor scrolled out on the left keeps its distance left of the first bar.
        if (i0 < frame.first)
            x = frame.left - std::abs(frame.left - CalcXCenter(frame.first + (frame.first - i0)));
        point = CPoint(x, CalcYPos(values[0], nullptr));
        tool->SetDataPoint(0, point);
    } else if (point.x == -1 || point.y == -1 || point.y < m_rcBlock.top || point.y > m_rcBlock.bottom) {
        point = CPoint(CalcXCenter(i0), std::clamp(CalcYPos(values[0], nullptr), int(m_rcBlock.top), int(m_rcBlock.bottom)));
        tool->m_rcText_Sym_Rect = CRect();
        tool->SetDataPoint(0, point);
    }
    if (!tool->m_rcText_Sym_Rect.IsRectEmpty()) {
        if (tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO && tool->m_nLeftExtend == 1)
            tool->SetDataXIndex(2, frame.total - 1);
        // After new data (parsing types 0, 1 and 4) a position box rebuilds its text and box
        // at its end bar (moving point 2 there when it measures to the last bar); after any
        // other redraw the box keeps its size at the anchor.
        if (tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO
            && (parsingType == 0 || parsingType == 1 || parsingType == 4)) {
            CPoint anchor = point;
            ChangeANALValuePoint(&anchor, tool->GetDataXIndex(2), tool->m_nLeftExtend == 1 ? 0 : 1,
                                 int(m_arrTool.indexOf(tool)));
        } else {
            const CPoint size = tool->GetDataPoint(1);
            tool->m_rcText_Sym_Rect = CRect(point.x, point.y, point.x + size.x, point.y + size.y);
        }
    } else if (tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO && tool->m_strTextString.isEmpty()) {
        // A position box without a text gets its first one.
        CPoint anchor = point;
        ChangeANALValuePoint(&anchor, tool->GetDataXIndex(2), 0, int(m_arrTool.indexOf(tool)));
    }
    tool->SetDataPoint(2, CPoint(CalcXCenter(tool->GetDataXIndex(2)), CalcYPos(values[2], nullptr)));
}

double CDrawBlock::FirstSeriesLastValue() const
{
    return FirstSeriesValue(-1);
}

double CDrawBlock::FirstSeriesValue(int index) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    auto valueOf = [&](int store, ENPacketDataType column) {
        const CPacketMemory* packet = pane.GetPacket(ENPacketMemoryType(store));
        if (!packet)
            return DBL_MAX;
        return index < 0 ? packet->GetLastValue(column) : packet->GetValue(column, index);
    };
    if (m_nFirstYScale == YSCALE_PRICE)
        return valueOf(0, PDT_CLOSE);
    if (m_nFirstYScale == YSCALE_VOLUME)
        return valueOf(0, PDT_VOLUME);
    const QString name = GetFirstObjLogicName();
    if (name == QStringLiteral("미결제약정"))
        return valueOf(2, PDT_CLOSE);
    if (name == QStringLiteral("거래대금"))
        return valueOf(1, PDT_CLOSE);
    return m_arrObject.isEmpty() ? DBL_MAX : m_arrObject.first()->GetObjLogicData(0, index);
}
