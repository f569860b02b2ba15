// The records of a block's tools: read for the tool dialogs and for saving, written back
// from them.
#include "DrawBlock.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/ToolRecordApply.h"
#include "ChartPaint/ToolRecordRead.h"

#include "ChartKernel/PacketMemory.h"

namespace {

// What a record's snapped points read of the block: the bar prices and the current scale.
class BlockRecordSource : public ANALRecordSource {
public:
    explicit BlockRecordSource(const CDrawBlock& block) : m_block(block) {}

    double BarPrice(int snapType, int xIndex) const override
    {
        const CPacketMemory* prices = m_block.m_pBasicBlock ? m_block.m_pBasicBlock->GetPacket(0) : nullptr;
        if (!prices || xIndex < 0 || xIndex >= prices->GetPacketSize())
            return CHART_EMPTY_VALUE;
        return prices->GetValue(ENPacketDataType(snapType), xIndex);
    }
    double AxisMaximum() const override { return m_block.m_dUserYMax; }
    double AxisMinimum() const override { return m_block.m_dUserYMin; }
    int GetLastIndex() const override
    {
        return m_block.m_pBasicBlock ? m_block.m_pBasicBlock->GetPacketTotSize() - 1 : -1;
    }

private:
    const CDrawBlock& m_block;
};

// 1 when the record went into the tool; 0 without a tool or a record.
template <typename Record>
int ApplyRecordTo(CANALDraw* tool, const Record* record, const CDrawBlock& block)
{
    if (!tool || !record)
        return 0;
    ApplyANALRecord(*tool, *record, BlockRecordSource(block));
    return 1;
}

} // namespace

tagANALArrowInfo CDrawBlock::GetANALArrowInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALArrowInfo);
}

tagANALValueInfo CDrawBlock::GetANALValueInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALValueInfo);
}

tagANALFreePointInfo CDrawBlock::GetANALMPointInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALFreePointInfo);
}

tagANALNExPointInfo CDrawBlock::GetANALNExPointInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALNExPointInfo);
}

tagANALNPointInfo CDrawBlock::GetANALNPointInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALNPointInfo);
}

tagANALOnePointInfo CDrawBlock::GetANALOnePointInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALOnePointInfo);
}

tagANALPointsInfo CDrawBlock::GetANALTurnsInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALPointsInfo);
}

tagANALSignalInfo CDrawBlock::GetANALSignalInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALSignalInfo);
}

std::unique_ptr<tagANALSymbolInfo> CDrawBlock::GetANALSymbolInfo(int position) const
{
    return std::make_unique<tagANALSymbolInfo>(
        ReadANALRecordAt(m_arrTool, position, ReadANALSymbolInfo));
}

tagANALTextInfo CDrawBlock::GetANALTextInfo(int position) const
{
    return ReadANALRecordAt(m_arrTool, position, ReadANALTextInfo);
}

CANALDraw* CDrawBlock::ToolForRecord(int position) const
{
    if (position < 0)
        position = m_nSelTool;
    return position >= 0 ? m_arrTool.value(position, nullptr) : nullptr;
}

double CDrawBlock::RecordSnapValue(int snapType, int index) const
{
    tagANALDataPoints point;
    point.nSnapType[0] = snapType;
    point.nXIndex[0] = index;
    return ResolveANALPointValue(point, 0, BlockRecordSource(*this));
}

int CDrawBlock::SetANALArrowInfo(const tagANALArrowInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}

int CDrawBlock::SetANALValueInfo(const tagANALValueInfo* record, int position)
{
    CANALDraw* tool = ToolForRecord(position);
    if (ApplyRecordTo(tool, record, *this) == 0)
        return 0;
    // A position box held on the last bar takes it only when there are bars; without any
    // its second point stays where the record puts it.
    const int total = m_pBasicBlock ? m_pBasicBlock->GetPacketTotSize() : 0;
    if (tool->m_eANALToolType != ANAL_TOOL_REGION_INFO && tool->m_nLeftExtend == 1) {
        const int index = total > 0 ? total - 1 : record->points.nXIndex[1];
        tool->SetDataXIndex(CANALDraw::THIRD, index);
        if (record->points.nSnapType[1] != ANAL_SNAP_NONE)
            tool->SetDataYValue(CANALDraw::THIRD, RecordSnapValue(record->points.nSnapType[1], index));
    }
    // The position box's text follows its second point (which keeps the value the record's
    // snap gave it). A region box's range text and extremes are rebuilt by the next drawing
    // pass, which places it over its bars: rebuilt here they would replace the points the
    // record just gave.
    if (tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO) {
        CPoint unused(0, 0);
        ChangeANALValuePoint(&unused, tool->GetDataXIndex(CANALDraw::THIRD), 1, position);
    }
    return 1;
}

int CDrawBlock::SetANALMPointInfo(const tagANALFreePointInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}

int CDrawBlock::SetANALNExPointInfo(const tagANALNExPointInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}

int CDrawBlock::SetANALNPointInfo(const tagANALNPointInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}

int CDrawBlock::SetANALOnePointInfo(const tagANALOnePointInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}

int CDrawBlock::SetANALPointsInfo(const tagANALPointsInfo* record, int position)
{
    CANALDraw* tool = ToolForRecord(position);
    if (!tool || !record)
        return 0;
    CAnalysisElement& turns = *tool->GetANALElement();
    // Turning points the record does not change in number keep their places (a drag may
    // have moved them since the record was read) and take the value the tool's snap gives
    // under their bars, where there is one.
    struct Turn {
        int x, y, flag, index;
        double yValue, xValue;
    };
    QList<Turn> kept;
    if (record->nPointCount > 0 && turns.GetTurnElementCount() == record->nPointCount) {
        for (int i = 0; i < turns.GetTurnElementCount(); ++i) {
            const CANALTurnElement& t = *turns.GetTurnElement(i);
            kept.append({t.m_nX, t.m_nY, t.m_nFlag, t.m_nPointNumber, t.m_dYValue, t.m_dXValue});
        }
    }
    ApplyANALRecord(*tool, *record, BlockRecordSource(*this));
    tool->m_bContinueInfoPoints = 0;
    if (!kept.isEmpty()) {
        turns.RemoveAllTurnElements();
        for (const Turn& t : std::as_const(kept)) {
            const double snapped = ChangeANALSnapValue(nullptr, t.index, position);
            turns.AddTurnElement(t.x, t.y, t.flag, t.index, snapped != DBL_MAX ? snapped : t.yValue, t.xValue, 0);
        }
    }
    return 1;
}

int CDrawBlock::SetANALSignalInfo(const tagANALSignalInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}

int CDrawBlock::SetANALSymbolInfo(const tagANALSymbolInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}

int CDrawBlock::SetANALTextInfo(const tagANALTextInfo* record, int position)
{
    return ApplyRecordTo(ToolForRecord(position), record, *this);
}
