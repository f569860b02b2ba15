// Snapping the points of a special-chart block's drawing tools to the bars: a price of the
// bar under the point (open, high, low, close) or the extreme of a range, so that the tool
// stays on the data as the view changes.
#include "CalcBlock.h"
#include "CheckedPacketValue.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// Tools whose points are never snapped: lines of a time, a range or a regression, and the
// kinds placed by their own rule.
bool IsSnapExempt(int type)
{
    static constexpr int kExempt[] = {6, 15, 18, 19, 23, 24, 27, 42, 43, 44, 45, 50, 52, 54, 57, 58, 59, 64};
    return std::find(std::begin(kExempt), std::end(kExempt), type) != std::end(kExempt);
}

// The value-axis kinds (counter-clockwise curve, scatter, further value axis) have no bars.
bool IsBarlessKind(int kind)
{
    return kind == 12 || kind == 15 || kind == 36;
}

bool IsUnsetExtreme(double value)
{
    return value == DBL_MAX || value == CHART_UNSET_MAXIMUM;
}

} // namespace

double CCalcBlock::SnapANALPointValue(CANALDraw* pTool, int nPoint, int nIndex, double dValue)
{
    if (!pTool || nPoint < 0 || nPoint > 3 || IsSnapExempt(pTool->m_eANALToolType) || IsBarlessKind(m_nPriceKind))
        return dValue;
    const int snap = pTool->GetDataSnapType(nPoint);
    if (snap < ANAL_SNAP_OPEN || snap > ANAL_SNAP_AXIS_MIN)
        return dValue;
    const int total = m_pBasicBlock->GetPacketTotSize();
    double value = dValue;
    if (snap <= ANAL_SNAP_CLOSE) {
        const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
        if (GetPriceObjIndex() < 0) {
            value = GetYPosValue(std::clamp(nIndex, 0, std::max(total - 1, 0)), 0);
        } else if (bars) {
            const int last = m_nPriceKind == 17 ? bars->GetLastAvailIndex(PDT_CLOSE) : total - 1;
            int index = std::min(nIndex, last);
            if (index < 2)
                index = bars->GetFirstAvailIndex(PDT_CLOSE);
            value = CheckedValueAt(bars, ENPacketDataType(snap), index);
            const double base = m_dCompareBaseValue;
            if (m_nPriceKind == 17 && m_nCompareBaseType == 0 && base != DBL_MAX && base != 0.0 && value != DBL_MAX)
                value = (value - base) / std::fabs(base) * 100.0;
        }
    } else {
        const int type = pTool->m_eANALToolType;
        const int pointClass = CBasicBlock::GetANALPointCount(ENANALToolType(type));
        double max = CHART_UNSET_MAXIMUM;
        double min = DBL_MAX;
        if (pointClass == ANAL_NPOINT_THREE || type == ANAL_TOOL_DOUBLE_TREND || type == ANAL_TOOL_DOUBLE_BAND) {
            const int x[] = {pTool->GetDataXIndex(0), pTool->GetDataXIndex(1), pTool->GetDataXIndex(2)};
            GetRegionMaxMinValue(*std::min_element(std::begin(x), std::end(x)),
                                 *std::max_element(std::begin(x), std::end(x)), max, min, 0);
        } else if (pointClass == ANAL_NPOINT_TWO) {
            const int first = pTool->GetDataXIndex(0);
            GetRegionMaxMinValue(std::min(first, nIndex), std::max(first, nIndex), max, min, 0);
        } else if (pointClass == ANAL_NPOINT_ONE) {
            max = m_dBlockMax;
            min = m_dBlockMin;
        }
        const double extreme = snap == ANAL_SNAP_AXIS_MAX ? max : min;
        // A range without bars keeps the value under the mouse rather than the sentinel.
        if (!IsUnsetExtreme(extreme))
            value = extreme;
    }
    pTool->SetDataPoint_Y(nPoint, CalcYPos(value));
    return value;
}

void CCalcBlock::ResnapANALTool(CANALDraw* pTool)
{
    if (!pTool || IsSnapExempt(pTool->m_eANALToolType) || IsBarlessKind(m_nPriceKind))
        return;
    const int type = pTool->m_eANALToolType;
    std::vector<int> points;
    if (type == ANAL_TOOL_POSITION_INFO || type == ANAL_TOOL_ORDER_LINE
        || (type == ANAL_TOOL_TEXT && pTool->m_nTextMemo == 1)) {
        points = {0, 2};
    } else {
        switch (CBasicBlock::GetANALPointCount(ENANALToolType(type))) {
        case ANAL_NPOINT_ONE:
            points = {0};
            break;
        case ANAL_NPOINT_TWO:
            points = type == ANAL_TOOL_DOUBLE_TREND || type == ANAL_TOOL_DOUBLE_BAND ? std::vector<int>{0, 1, 2}
                                                                                     : std::vector<int>{0, 1};
            break;
        case ANAL_NPOINT_THREE:
            points = {0, 1, 2};
            break;
        default:
            break;
        }
    }
    for (int k : points) {
        const int snap = pTool->GetDataSnapType(k);
        if (snap < ANAL_SNAP_OPEN || snap > ANAL_SNAP_AXIS_MIN)
            continue;
        // Only the stored value follows the data; the pixels are the next draw's.
        const int y = pTool->GetDataPoint_Y(k);
        pTool->SetDataYValue(k, SnapANALPointValue(pTool, k, pTool->GetDataXIndex(k), pTool->GetDataYValue(k)));
        pTool->SetDataPoint_Y(k, y);
    }
}
