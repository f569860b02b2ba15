// Chart objects from property records: the block a record's index names, the check that a
// formula object's logic file exists, and the object's first calculation.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "LogicFilePaths.h"
#include "LogicObjectSupport.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"

namespace {

// Indices from here on ask for a new block.
constexpr int NEW_BLOCK_INDEX = 100;
// A record on this scale is treated as a market object even when its kind says indicator.
constexpr int NEWSNOTICE_Y_SCALE = 7;

} // namespace

// Gives 1 only if a file is found. A kind without logic files gives 0 silently; a missing file
// also shows the user a message.
int CBasicBlock::CheckRecordLogicFile(ENObjectKindType kind, const QString& name) const
{
    LogicKindFiles files;
    if (!FilesOfLogicKind(kind, files))
        return 0;
    // The descriptor's own search: the user's "New_" copy, the system's, the user's plain one.
    CObjectIndex probe(kind, YSCALE_ANY, name);
    // Both folders must be set before the search, which works from the probe's own paths.
    probe.SetPathChtSys(m_PathChtSys);
    probe.SetPathChtUser(m_PathChtUser);
    if (!probe.FindObjLogicFile().isEmpty())
        return 1;
    MessageDisplay(QStringLiteral("%1의 DB를 찾을수 없습니다!").arg(name), 0);
    return 0;
}

// A negative index gives the price block, 0 to 99 an existing block, 100 and above a new one. When
// created comes back true the block is not yet in m_DrawBlocks and belongs to the caller, who must
// append or delete it. Null means there is no block to use, and created is then false.
CDrawBlock* CBasicBlock::RecordTargetBlock(int index, bool copyBlockSettings, bool& created)
{
    created = false;
    if (index < 0)
        return GetPriceChtBlock(0);
    if (index < NEW_BLOCK_INDEX)
        return CheckBlockIndex(index, "adding a record's object") ? m_DrawBlocks.at(index) : nullptr;
    // An empty pane is refused because the first block serves as the model for the new one.
    if (m_DrawBlocks.isEmpty() || m_DrawBlocks.size() >= MAX_DRAW_BLOCK_COUNT) {
        qCWarning(lcChartPane) << "no new block for a record in a pane of" << m_DrawBlocks.size() << "blocks";
        return nullptr;
    }
    CDrawBlock* model = m_DrawBlocks.first();
    // The block gets the index it will have once appended: in a pane of three blocks that is 3.
    // The pane must therefore not gain or lose blocks before AppendRecordBlock.
    auto* block = new CDrawBlock(this, m_pMemDC, int(m_DrawBlocks.size()));
    block->m_pParentWnd = m_ParentWnd;
    // The axes are created before the model's axis settings are copied to the block.
    block->CreateYLayer(model->m_nYLayerExist);
    CopyYLayerInfo(block, model);
    if (copyBlockSettings)
        CopyBlockInfo(block, model);
    created = true;
    return block;
}

// Hands the block over to the pane. The separate count has to follow the list size, and the layout
// is redone after both are up to date.
void CBasicBlock::AppendRecordBlock(CDrawBlock* block)
{
    m_DrawBlocks.append(block);
    m_DrawBlockCount = int(m_DrawBlocks.size());
    ResizeBasicBlock(CRect(), 2);
}

// Takes the last object of the kind as the one just added, so it has to run directly after the
// add. Without such an object the result is 0.
int CBasicBlock::CalcLastKindObject(CDrawBlock* block, ENObjectKindType kind)
{
    CObjectIndex* object = block ? block->GetLastKindObject(kind, 0) : nullptr;
    return object ? CalcFMObjectPrepare(object, -1) : 0;
}

// A result of 0 is not proof of failure: price, volume and everything in a pane of special charts
// return 0 even after an add.
int CBasicBlock::AddIndicaObjToBlock(int block, CProperty_INDICA* record)
{
    if (!record)
        return 0;
    if (m_AnalysisChart) {
        // The first special-chart block takes every record the special charts show.
        const int kind = record->m_objectKind;
        if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME) {
            if (CCalcBlock* special = GetCalcBlock(0))
                special->AddBasicChartObj(kind);
        } else if (kind == OBJECT_KIND_INDICATOR) {
            AddIndicaCalcObj(record, 0);
        } else if (kind == OBJECT_KIND_CYCLE) {
            AddCycleCalcObj(record);
        }
        return 0;
    }
    if (!CheckBlockIndex(block, "AddIndicaObjToBlock"))
        return 0;
    const int kind = record->m_objectKind;
    if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME) {
        m_DrawBlocks.at(block)->AddBasicChartObj(kind);
        return 0;
    }
    if (kind == OBJECT_KIND_COMPARE)
        return AddCompareChartObj(record, block);
    // This test stands before the indicator test, so that an indicator record on the news scale
    // reaches the market handler.
    if (kind == OBJECT_KIND_MARKET || record->m_yScaleType == NEWSNOTICE_Y_SCALE)
        return AddMarketChartObj(record, block);
    if (kind == OBJECT_KIND_INDICATOR)
        return AddIndicaChartObj(record, block);
    if (kind == OBJECT_KIND_COMPARE_ANALYSIS)
        return AddCompareANALObj(record, block);
    return 0;
}

int CBasicBlock::AddIndicaChartObj(CProperty_INDICA* record, int block)
{
    if (!record || record->m_logicName.isEmpty())
        return 0;
    // User data has no formula behind it, so it skips both the file check and the calculation and
    // returns 1 once a block was found.
    const bool userData = record->m_dataKind == DATA_KIND_USER;
    if (!userData && !CheckRecordLogicFile(OBJECT_KIND_INDICATOR, record->m_logicName))
        return 0;
    bool created = false;
    CDrawBlock* target = RecordTargetBlock(block, true, created);
    if (!target)
        return 0;
    target->AddIndicaChartObj(record);
    // A new block joins the pane after its object is in it and before the calculation runs.
    if (created)
        AppendRecordBlock(target);
    return userData ? 1 : CalcLastKindObject(target, OBJECT_KIND_INDICATOR);
}

// Adds without calculating; AddFillObjToBlock does the calculation afterwards.
int CBasicBlock::AddFillChartObj(CProperty_FILL* record, int block)
{
    if (!record || record->m_logicName.isEmpty() || !CheckRecordLogicFile(OBJECT_KIND_FILL, record->m_logicName))
        return 0;
    bool created = false;
    CDrawBlock* target = RecordTargetBlock(block, true, created);
    if (!target)
        return 0;
    const int added = target->AddFillChartObj(record);
    if (created)
        AppendRecordBlock(target);
    return added;
}

int CBasicBlock::AddOptimizeChartObj(CProperty_OPTIMIZE* record, int block)
{
    if (!record || record->m_logicName.isEmpty() || !CheckRecordLogicFile(OBJECT_KIND_STRATEGY, record->m_logicName))
        return 0;
    // Indices are not passed through RecordTargetBlock, so a strategy never opens a new block: -1
    // is the price block and others must exist.
    CDrawBlock* target = block == -1 ? GetPriceChtBlock(0)
                                     : (CheckBlockIndex(block, "AddOptimizeChartObj") ? m_DrawBlocks.at(block) : nullptr);
    return target ? target->AddOptimizeChartObj(record) : 0;
}

int CBasicBlock::AddPatternChartObj(CProperty_PATTERN* record)
{
    if (!record || record->m_logicName.isEmpty() || !CheckRecordLogicFile(OBJECT_KIND_PATTERN, record->m_logicName))
        return 0;
    CDrawBlock* target = GetPriceChtBlock(0);
    return target ? target->AddPatternChartObj(record) : 0;
}

int CBasicBlock::AddRegionChartObj(CProperty_REGION* record)
{
    if (!record || record->m_logicName.isEmpty() || !CheckRecordLogicFile(OBJECT_KIND_REGION, record->m_logicName))
        return 0;
    CDrawBlock* target = GetPriceChtBlock(0);
    return target ? target->AddRegionChartObj(record) : 0;
}

int CBasicBlock::AddSignalChartObj(CProperty_SIGNAL* record)
{
    if (!record || record->m_logicName.isEmpty() || !CheckRecordLogicFile(OBJECT_KIND_SIGNAL, record->m_logicName))
        return 0;
    CDrawBlock* target = GetPriceChtBlock(0);
    return target ? target->AddSignalChartObj(record) : 0;
}

int CBasicBlock::AddFillObjToBlock(int block, CProperty_FILL* record)
{
    // The index must name an existing block, because it is used again below to fetch the block for
    // the calculation.
    if (m_AnalysisChart || !CheckBlockIndex(block, "AddFillObjToBlock"))
        return 0;
    AddFillChartObj(record, block);
    return CalcLastKindObject(m_DrawBlocks.at(block), OBJECT_KIND_FILL);
}

// The block is only checked. The strategy goes to the price block through -1, and the calculation
// looks for it there. Patterns, regions and signals are handled alike.
int CBasicBlock::AddOptimizeObjToBlock(int block, CProperty_OPTIMIZE* record)
{
    if (m_AnalysisChart || !CheckBlockIndex(block, "AddOptimizeObjToBlock"))
        return 0;
    AddOptimizeChartObj(record, -1);
    return CalcLastKindObject(GetPriceChtBlock(0), OBJECT_KIND_STRATEGY);
}

int CBasicBlock::AddPatternObjToBlock(int block, CProperty_PATTERN* record)
{
    if (m_AnalysisChart || !CheckBlockIndex(block, "AddPatternObjToBlock"))
        return 0;
    AddPatternChartObj(record);
    return CalcLastKindObject(GetPriceChtBlock(0), OBJECT_KIND_PATTERN);
}

int CBasicBlock::AddRegionObjToBlock(int block, CProperty_REGION* record)
{
    if (m_AnalysisChart || !CheckBlockIndex(block, "AddRegionObjToBlock"))
        return 0;
    AddRegionChartObj(record);
    return CalcLastKindObject(GetPriceChtBlock(0), OBJECT_KIND_REGION);
}

int CBasicBlock::AddSignalObjToBlock(int block, CProperty_SIGNAL* record)
{
    if (m_AnalysisChart || !CheckBlockIndex(block, "AddSignalObjToBlock"))
        return 0;
    AddSignalChartObj(record);
    return CalcLastKindObject(GetPriceChtBlock(0), OBJECT_KIND_SIGNAL);
}

// Lets the caller supply the add as a function, with -1 for no block and otherwise the function's
// own result. If add returns 0 on a new block, that block is deleted, so add must not keep a
// pointer to it in that case.
int CBasicBlock::AddToRuleBlock(int block, bool copyBlockSettings, const std::function<int(CDrawBlock&)>& add)
{
    bool created = false;
    CDrawBlock* target = RecordTargetBlock(block, copyBlockSettings, created);
    if (!target)
        return -1;
    // The add runs before the block joins the pane, so a failed one leaves the block list and
    // layout untouched.
    const int result = add(*target);
    if (created && result != 0)
        AppendRecordBlock(target);
    else if (created)
        delete target; // nothing went into it: no empty block is left behind
    return result;
}
