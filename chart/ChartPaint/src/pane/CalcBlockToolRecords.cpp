// The records of a special-chart block's tools: read for the tool dialogs and the host,
// written back from them with the block's snapping rule.
#include "CalcBlockToolSource.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartPaint/ToolRecordRead.h"

#include <vector>

namespace {

// Getters hand the tool list, the index and a reader function to one shared helper that returns
// the record by value. Setters go the other way: they resolve the tool, a negative index meaning
// the selected one, and apply the record together with a SpecialToolSource that supplies prices
// for snapped points. Four setters do more than that: free-form points are appended to the
// existing ones, turn points take the closes of their bars, a value box has its second bar set
// again, and a text that turns into a memo is given a close to point at.
constexpr ENPacketMemoryType kToolSeriesStore = SpecialToolSource::kSeriesStore;
constexpr ENPacketMemoryType kToolPriceStore = SpecialToolSource::kPriceStore;

// m_nSelANAL may itself be negative when nothing is selected. GetSelectedAnalysis checks the
// bounds and then gives null, which the callers have to expect.
CANALDraw* SpecialToolAt(const CCalcBlock& block, int index)
{
    return block.GetSelectedAnalysis(index < 0 ? block.m_nSelANAL : index);
}

// The record's type selects the matching ApplyANALRecord, so one template serves all setters. A
// null tool or record gives 0 and leaves the tool untouched; 1 means the record was applied. The
// store decides which bars snapped points read their prices from.
template <typename Record>
int ApplyToSpecialTool(CANALDraw* tool, const Record* record, const CCalcBlock& block,
                ENPacketMemoryType store = kToolSeriesStore)
{
    if (!tool || !record)
        return 0;
    ApplyANALRecord(*tool, *record, SpecialToolSource(block, store));
    return 1;
}

// A turn element copied by value, so that it outlives the clearing of the tool's own list.
struct KeptSpecialTurn {
    int x, y, flag, index;
    double yValue, xValue;
};

std::vector<KeptSpecialTurn> KeepSpecialTurns(const CAnalysisElement& turns)
{
    std::vector<KeptSpecialTurn> kept;
    for (int i = 0; i < turns.GetTurnElementCount(); ++i) {
        const CANALTurnElement& t = *turns.GetTurnElement(i);
        kept.push_back({t.m_nX, t.m_nY, t.m_nFlag, t.m_nPointNumber, t.m_dYValue, t.m_dXValue});
    }
    return kept;
}

} // namespace

// Outside the series the close is DBL_MAX and the pixel becomes (-1, -1), so callers can test
// either. The bars are those of the special chart's own series, whatever the price kind.
double CCalcBlock::GetCloseAtIndex(CPoint& pixel, int nDataIndex, int) const
{
    const double close = SpecialToolSource(*this).CloseAt(nDataIndex);
    pixel = close == DBL_MAX ? CPoint(-1, -1) : CPoint(CalcXCenter(nDataIndex), CalcYPos(close));
    return close;
}

tagANALArrowInfo CCalcBlock::GetANALArrowInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALArrowInfo);
}

tagANALFreePointInfo CCalcBlock::GetANALMPointInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALFreePointInfo);
}

tagANALNExPointInfo CCalcBlock::GetANALNExPointInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALNExPointInfo);
}

tagANALNPointInfo CCalcBlock::GetANALNPointInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALNPointInfo);
}

tagANALOnePointInfo CCalcBlock::GetANALOnePointInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALOnePointInfo);
}

tagANALPointsInfo CCalcBlock::GetANALTurnsInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALPointsInfo);
}

tagANALValueInfo CCalcBlock::GetANALValueInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALValueInfo);
}

tagANALSignalInfo CCalcBlock::GetANALSignalInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALSignalInfo);
}

// Unlike the other getters this one returns the record on the heap, and the caller owns it.
std::unique_ptr<tagANALSymbolInfo> CCalcBlock::GetANALSymbolInfo(int nIndex) const
{
    return std::make_unique<tagANALSymbolInfo>(ReadANALRecordAt(m_arrTool, nIndex, ReadANALSymbolInfo));
}

tagANALTextInfo CCalcBlock::GetANALTextInfo(int nIndex) const
{
    return ReadANALRecordAt(m_arrTool, nIndex, ReadANALTextInfo);
}

int CCalcBlock::SetANALArrowInfo(const tagANALArrowInfo* pInfo, int nIndex)
{
    return ApplyToSpecialTool(SpecialToolAt(*this, nIndex), pInfo, *this);
}

// Appends instead of replacing. The turns are copied before and after the record is applied, then
// the list is cleared and refilled from both copies. If 3 turns were held and the list has 2 after
// the record, the tool ends with 5.
int CCalcBlock::SetANALMPointInfo(const tagANALFreePointInfo* pInfo, int nIndex)
{
    CANALDraw* tool = SpecialToolAt(*this, nIndex);
    if (!tool || !pInfo)
        return 0;
    // The record's points come after those the tool already has.
    CAnalysisElement& turns = *tool->GetANALElement();
    // Must be taken before the record is applied, or the earlier points could no longer be told
    // from the new ones.
    const std::vector<KeptSpecialTurn> held = KeepSpecialTurns(turns);
    ApplyToSpecialTool(tool, pInfo, *this);
    const std::vector<KeptSpecialTurn> added = KeepSpecialTurns(turns);
    turns.RemoveAllTurnElements();
    // The held points go in first, which keeps the line's drawing order.
    for (const std::vector<KeptSpecialTurn>* part : {&held, &added})
        for (const KeptSpecialTurn& t : *part)
            turns.AddTurnElement(t.x, t.y, t.flag, t.index, t.yValue, t.xValue, 0);
    return 1;
}

int CCalcBlock::SetANALNExPointInfo(const tagANALNExPointInfo* pInfo, int nIndex)
{
    return ApplyToSpecialTool(SpecialToolAt(*this, nIndex), pInfo, *this);
}

int CCalcBlock::SetANALOnePointInfo(const tagANALOnePointInfo* pInfo, int nIndex)
{
    return ApplyToSpecialTool(SpecialToolAt(*this, nIndex), pInfo, *this);
}

int CCalcBlock::SetANALSymbolInfo(const tagANALSymbolInfo* pInfo, int nIndex)
{
    return ApplyToSpecialTool(SpecialToolAt(*this, nIndex), pInfo, *this);
}

void CCalcBlock::SetANALNPointInfo(const tagANALNPointInfo* pInfo, int nIndex)
{
    // The scatter and the market profile lay their tools over the price series.
    const bool prices = m_nPriceKind == 15 || m_nPriceKind == 18;
    // Snapped points read store 0 for these two price kinds and the special chart's own series for
    // the others.
    ApplyToSpecialTool(SpecialToolAt(*this, nIndex), pInfo, *this, prices ? kToolPriceStore : kToolSeriesStore);
}

void CCalcBlock::SetANALPointsInfo(const tagANALPointsInfo* pInfo, int nIndex)
{
    CANALDraw* tool = SpecialToolAt(*this, nIndex);
    // A result other than 0 also proves that the tool is not null, so it can be used below without
    // another test.
    if (ApplyToSpecialTool(tool, pInfo, *this) == 0)
        return;
    tool->SetContinueInfoPoints(0);
    CAnalysisElement& turns = *tool->GetANALElement();
    for (int i = 0; i < turns.GetTurnElementCount(); ++i) {
        CANALTurnElement& turn = *turns.GetTurnElement(i);
        CPoint pixel;
        const double close = GetCloseAtIndex(pixel, turn.m_nPointNumber, nIndex);
        // A turn whose bar has no close keeps the value that came with the record. The pixel from
        // the lookup is not needed here.
        if (close != DBL_MAX)
            turn.m_dYValue = close;
    }
}

// The second point of such a box lives in slot 2 of the tool but in position 1 of the record's
// arrays, hence the differing numbers. The assignment follows the record's application so that it
// has the last word on that bar.
void CCalcBlock::SetANALValueInfo(const tagANALValueInfo* pInfo, int nIndex)
{
    CANALDraw* tool = SpecialToolAt(*this, nIndex);
    if (ApplyToSpecialTool(tool, pInfo, *this) == 0)
        return;
    // The second point stays on the bar the record gives: on a special chart a position box
    // does not follow the newest bar.
    if (tool->m_eANALToolType != ANAL_TOOL_REGION_INFO)
        tool->SetDataXIndex(CANALDraw::THIRD, pInfo->points.nXIndex[1]);
}

void CCalcBlock::SetANALSignalInfo(const tagANALSignalInfo* pInfo, int nIndex)
{
    ApplyToSpecialTool(SpecialToolAt(*this, nIndex), pInfo, *this);
}

void CCalcBlock::SetANALTextInfo(const tagANALTextInfo* pInfo, int nIndex)
{
    CANALDraw* tool = SpecialToolAt(*this, nIndex);
    if (!tool || !pInfo)
        return;
    // Worked on as a copy, because the caller's record is const and one of its values may have to
    // change.
    tagANALTextInfo record = *pInfo;
    // A text becoming a memo points at the close of its bar.
    if (tool->m_nTextMemo != 1 && record.nTextMemo == 1) {
        CPoint pixel;
        // Only the step from plain text to memo sets this value; a record for an existing memo
        // keeps its own. The test has to come before the record is applied, while the tool still
        // shows its former state. The bar is that of the first point, and without a close there
        // the value is DBL_MAX.
        record.points.dYValue[1] = GetCloseAtIndex(pixel, record.points.nXIndex[0], nIndex);
    }
    ApplyToSpecialTool(tool, &record, *this);
}
