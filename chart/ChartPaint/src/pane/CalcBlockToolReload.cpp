// After the pane's data were replaced every tool point of a special-chart block finds its bar
// again by the date-time it keeps.
#include "CalcBlockToolSource.h"
#include "ToolDateAnchors.h"

#include "ChartKernel/TimeValues.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"

#include <algorithm>
#include <cmath>

namespace {

// Each tool point's kept date-time is brought into the form the new data use, matched to a bar,
// and only then written back as an index. Free-form tools have every turn matched, while the
// others have two or three of their point slots handled according to their point type. Pinned
// points are left alone, and tools with numbered points are snapped again at the end, once their
// bars are known. The base line tool is included, as the index just past the list.
constexpr int kReloadIntradayLimit = 4; // periods below this are intraday

} // namespace

void CCalcBlock::ReSetANALLists(int nNearest)
{
    const int tools = GetANALCount(0);
    const bool prices = m_nPriceKind == 15 || m_nPriceKind == 18;
    const SpecialToolSource source(*this, prices ? SpecialToolSource::kPriceStore : SpecialToolSource::kSeriesStore);
    const CPacketMemory* packet = source.Packet();
    if (tools == 0 || !packet || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    // The smaller of the two sizes is used, so that a matched index is valid in the pane as well
    // as in the chosen store.
    const int size = std::min(pane.GetPacketTotSize(), packet->GetPacketSize());
    if (size < 1)
        return;
    // The first bar's date-time serves twice: as the pattern for the form of the dates and as the
    // limit for points older than the data.
    const double first = packet->GetValue(PDT_DATETIME, 0);
    const double last = packet->GetLastValue(PDT_DATETIME);
    const int period = pane.GetPacketPeriodType();
    const ToolDateSeries series{pane, *packet, size, period, false};
    auto indexOf = [&](double x) { return MatchToolDate(series, x, nNearest, true); };

    for (int k = 0; k < tools; ++k) {
        CANALDraw* tool = k < m_arrTool.size() ? m_arrTool.at(k) : m_pBaseLineTool;
        if (!tool)
            continue;
        const int points = tool->m_eANALPointType;
        if (points == ANAL_NPOINT_FREE) {
            CAnalysisElement& turns = *tool->GetANALElement();
            for (int i = 0; i < turns.GetTurnElementCount(); ++i) {
                CANALTurnElement& turn = *turns.GetTurnElement(i);
                // Only the bar number is written. The date-time stays as the key for the next
                // reload.
                turn.m_nPointNumber = indexOf(ToolDateInDataForm(turn.m_dXValue, first));
            }
            continue;
        }
        if (points < ANAL_NPOINT_ONE || points > ANAL_NPOINT_THREE)
            continue;
        const int type = tool->m_eANALToolType;
        const bool fixedInfo = type == ANAL_TOOL_POSITION_INFO && tool->m_nPositionFix != 0
                               && tool->GetDataPoint_X(0) == -1 && period < kReloadIntradayLimit;
        double x[4];
        int index[4];
        for (int n = 0; n < 4; ++n)
            x[n] = tool->GetDataXValue(n);
        // A fixed information value on intraday data shows its time of day on the last day.
        if (fixedInfo && x[0] != DBL_MAX && GetDate(x[0]) != GetDate(last))
            x[0] = ToolTimeOnDayOf(x[0], last);
        for (int n = 0; n < 4; ++n) {
            // The conversion comes before the match, and the converted value is also what is later
            // compared with the first bar.
            x[n] = ToolDateInDataForm(x[n], first);
            index[n] = indexOf(x[n]);
        }
        if (points == ANAL_NPOINT_ONE) {
            // A fixed box whose time matches no bar spans the visible range instead: its first
            // point falls back to the start index and point 2, below, to the end index.
            if (!IsANALPointPinned(*tool, 0))
                tool->SetDataXIndex(0, index[0] == -1 && fixedInfo ? pane.GetStartIndex() : index[0]);
            if (type == ANAL_TOOL_POSITION_INFO || IsANALMemoText(*tool))
                tool->SetDataXIndex(2, index[2] == -1 && fixedInfo ? pane.GetEndIndex() : index[2]);
        } else {
            // A point dated before the data goes to the empty area on their left.
            for (int n = 0; n < 4; ++n)
                if (index[n] == -1 && x[n] != DBL_MAX && x[n] < first)
                    index[n] = pane.GetPreSpanDateTimeIndex(x[n]);
            // All four slots were matched, but only two or three are written, depending on the
            // tool.
            const bool third = points == ANAL_NPOINT_THREE || type == 13 || type == 16;
            for (int n = 0; n < (third ? 3 : 2); ++n)
                if (!IsANALPointPinned(*tool, n))
                    tool->SetDataXIndex(n, index[n]);
        }
        // Has to follow the index updates, since a snapped value depends on the bar its point
        // stands on.
        ResnapANALTool(tool);
    }
}
