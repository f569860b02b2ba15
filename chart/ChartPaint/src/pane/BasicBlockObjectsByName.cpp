// Formula objects named by the chart window: the adds by logic name (with the market
// admission of indicators and the objects the event system observes), the strategy update
// of the selected object and the removal of indicators by name.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "LogicFilePaths.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "platform/Window.h"

#include <algorithm>

namespace {

// The counter-clockwise curve, scatter, cycle chart, market profile and bubble chart.
bool IsSelfCalculatingSpecialKind(ENPriceKindType kind)
{
    // AddFMIndicaObj asks this after adding an indicator to a special chart. For these kinds it
    // reports success without starting the formula calculation.
    return kind == 12 || kind == 15 || kind == 17 || kind == 18 || kind == 36;
}

// A market that stands with the futures and options for the scale-3 indicators although the
// market table does not count it among them.
constexpr int FUTURES_SCALE_EXTRA_MARKET = 1014;

// Copies a strategy's run settings into its object. It has to run before CalcFMObjectPrepare,
// which is why both callers place it directly in front of that call. A null trade leaves the
// object's present settings alone.
void ApplyTradeInfo(CObjectIndex* object, const tagOptimizeTradeInfo* trade)
{
    if (!trade)
        return;
    object->SetOptimizeConfig(trade->setup);
    object->SetOptimizeLogic(trade->logic);
    object->SetOptimizeStopLoss(trade->payoff);
    // The object keeps its trade side and variables itself too: its title shows the
    // variables, the chart's saved records keep both, and the settings read back from the
    // object (GetOptimizeTradeInfo) take the trade side from here; a side left unset would
    // give the next run no trades.
    object->SetObjFrequncy(trade->setup.TradePosition);
    // The count comes from the caller's record and drives the index into FuncParam, so it is held
    // between 0 and LOGIC_PARAM_ROOM. A count of -1 gives no parameters, and one above the room is
    // cut down to it.
    const int params = std::clamp(trade->logic.nParamCount, 0, LOGIC_PARAM_ROOM);
    object->SetLogicVarCount(params);
    for (int i = 0; i < params; ++i)
        object->SetLogicFuncParam(i, trade->logic.FuncParam[i]);
}

} // namespace

// The gate that the named adds pass before they touch a block. It returns 1 when a formula file
// exists for the name; otherwise it tells the user and returns 0, so a caller need not show a
// message of its own.
int CBasicBlock::CheckNamedLogicFile(ENObjectKindType kind, const QString& name, int user) const
{
    LogicKindFiles files;
    // The order matters: files is filled by FilesOfLogicKind, and its extension and folder may be
    // used only after that call has succeeded. The name is checked before it becomes part of a
    // path.
    if (FilesOfLogicKind(kind, files) && IsLogicFileName(name)) {
        const QString extension = QLatin1String(files.extension);
        // A pattern has no edited copy of its own.
        if (kind != OBJECT_KIND_PATTERN
            && LogicFileExists(files.folder(m_PathChtUser) + QStringLiteral("New_") + name + extension))
            return 1;
        // The user flag matters only at this second look. The edited copy, New_ plus the name, is
        // sought in the user folder whatever the flag says, so a system formula with an edited
        // copy passes even if its system file is missing.
        if (LogicFileExists(files.folder(user ? m_PathChtUser : m_PathChtSys) + name + extension))
            return 1;
    }
    MessageDisplay(QStringLiteral("%1의 DB를 찾을수 없습니다!").arg(name), 0);
    return 0;
}

// Chooses the block for a new object. An index of 0 or more wins over the scale, and a negative
// index lets the scale decide. When created comes back true the block is not yet in the pane, and
// the caller must pass it to AppendRecordBlock after adding the object.
CDrawBlock* CBasicBlock::NamedTargetBlock(ENObjectYScaleType yScale, int index, bool& created)
{
    // Cleared before any return, so that an existing block, or none, is never taken for a new one.
    created = false;
    if (index >= 0) {
        // A name never asks for a new block by its index.
        return CheckBlockIndex(index, "adding a formula object by name") ? m_DrawBlocks.at(index) : nullptr;
    }
    switch (int(yScale)) {
    case 0:
        return GetPriceChtBlock(0);
    case 1:
        // A volume-scale object shares the volume block if there is one. Without it the case falls
        // through and gets a block in the same way as scales 2 to 4.
        if (CDrawBlock* volume = GetVolumeChtBlock())
            return volume;
        [[fallthrough]];
    case 2:
    case 3:
    case 4:
        return RecordTargetBlock(MAX_DRAW_BLOCK_COUNT, true, created);
    default:
        return nullptr;
    }
}

// Finishes an add by finding the object just added, as the last one of its kind, and calculating
// it. It must follow AddLogicObj with no other add of that kind in between. The observe value must
// be the one used for the add, since it takes part in the search.
int CBasicBlock::CalcNamedObject(CDrawBlock* block, ENObjectKindType kind, int observe, int noData)
{
    CObjectIndex* object = block ? block->GetLastKindObject(kind, observe ? 1 : 0) : nullptr;
    if (!object)
        return 0;
    // With no bars or no elements there is nothing to calculate, and the caller's noData is
    // returned. Indicators pass 0, while fills, patterns, regions and signals pass -1, so -1 means
    // that the object was added but not calculated.
    if (m_PacketTotSize <= 0 || object->GetObjElementCount() < 1)
        return noData;
    return CalcFMObjectPrepare(object, m_PacketTotSize + m_WeightSize);
}

// The meaning of second depends on the kind: a Y scale for indicators and fills, a category for
// patterns, and unused for the rest. Likewise trade reaches strategies alone, and block is used
// just for indicators and fills.
void CBasicBlock::AddFMChartObj(ENObjectKindType kind, int second, const QString& name, int block, int user,
                                const tagOptimizeTradeInfo* trade, int redraw)
{
    int result = 0;
    switch (kind) {
    case OBJECT_KIND_INDICATOR:
        result = AddFMIndicaObj(ENObjectYScaleType(second), name, block, user, 0, 0);
        break;
    case OBJECT_KIND_STRATEGY:
        result = AddFMOptimiObj(name, user, trade, 0);
        break;
    case OBJECT_KIND_PATTERN:
        result = AddFMPatternObj(second, name, user, 0);
        break;
    case OBJECT_KIND_SIGNAL:
        result = AddFMSignalObj(name, user, 0);
        break;
    case OBJECT_KIND_REGION:
        result = AddFMRegionObj(name, user, 0);
        break;
    case OBJECT_KIND_FILL:
        result = AddFMFillObj(ENObjectYScaleType(second), name, block, user, 0);
        break;
    default:
        return;
    }
    // Exactly 1 counts as done. Both 0 and -1 stop here, so an object added without data causes no
    // redraw and no notice.
    if (result != 1)
        return;
    if (redraw == 1)
        RedrawBlockChain();
    // The notices go out even when redraw is not 1. They are posted and not sent, so the parent
    // window handles them after this call, from its message queue.
    for (UINT notice : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
        PostMessage(m_ParentWnd, notice, 1, 1);
}

int CBasicBlock::AddFMIndicaObj(ENObjectYScaleType yScale, const QString& name, int block, int user, int observe,
                                int loadOption)
{
    // Observed objects are not supported on analysis charts. This test comes before the file
    // check, so such a call ends quietly, with no message about a missing file.
    if (observe && m_AnalysisChart)
        return 0;
    if (!CheckNamedLogicFile(OBJECT_KIND_INDICATOR, name, user))
        return 0;
    if (m_AnalysisChart) {
        if (yScale != 0) {
            MessageDisplay(QStringLiteral("분석차트는 가격지표만 지원 가능합니다"), 0);
            return 0;
        }
        CCalcBlock* special = GetCalcBlock(0);
        if (!special)
            return 0;
        // The special chart keeps its indicators in calculation block 0, so the block argument has
        // no effect on this path. The object is fetched again as the last indicator, because the
        // add itself is not used for a result.
        special->AddFMIndicaObj(OBJECT_KIND_INDICATOR, YSCALE_PRICE, name, 1, user);
        CObjectIndex* object = special->GetLastKindObject(OBJECT_KIND_INDICATOR);
        if (!object || m_PacketTotSize < 1 || object->GetObjElementCount() < 1)
            return 0;
        // These special charts compute their objects themselves.
        if (IsSelfCalculatingSpecialKind(m_PriceKind))
            return 1;
        return CalcFMObjectPrepare(object, m_PacketTotSize + m_WeightSize);
    }
    // The market limits apply to indicators that a user adds to a working chart. Objects observed
    // for events, and charts in design mode, skip them. A market code that is not a number
    // converts to 0 and is tested as market 0.
    if (!observe && !m_ChartDesignMode) {
        const int market = m_BaseCodeMarket.toInt();
        if (yScale == 2 && !IsIndustryMarket(market)) {
            MessageDisplay(QStringLiteral("현재 시장이 업종일때만 지원 가능합니다"), 0);
            return 0;
        }
        if (yScale == 3 && !IsF_O_DomesticMarket(market, 1, 1, 1) && market != FUTURES_SCALE_EXTRA_MARKET) {
            MessageDisplay(QStringLiteral("현재 시장이 선물/옵션일때만 지원 가능합니다"), 0);
            return 0;
        }
    }
    bool created = false;
    CDrawBlock* target = NamedTargetBlock(yScale, block, created);
    if (!target)
        return 0;
    // The object is added before a new block joins the pane, and the calculation comes last. For
    // an existing block created is false and the append is skipped, which keeps the block from
    // being listed twice.
    target->AddLogicObj(OBJECT_KIND_INDICATOR, yScale, name, 1, user, observe, loadOption);
    if (created)
        AppendRecordBlock(target);
    return CalcNamedObject(target, OBJECT_KIND_INDICATOR, observe, 0);
}

int CBasicBlock::AddFMFillObj(ENObjectYScaleType yScale, const QString& name, int block, int user, int observe)
{
    if (!CheckNamedLogicFile(OBJECT_KIND_FILL, name, user))
        return 0;
    // The scale is looked up from the formula only when it will be used. A block index of 0 or
    // more already fixes the target, so the lookup is left out then.
    if (block < 0 && yScale == YSCALE_ANY)
        yScale = GetFillYScaleType(name);
    bool created = false;
    CDrawBlock* target = NamedTargetBlock(yScale, block, created);
    if (!target)
        return 0;
    target->AddLogicObj(OBJECT_KIND_FILL, name, 1, user, observe, 0);
    if (created)
        AppendRecordBlock(target);
    return CalcNamedObject(target, OBJECT_KIND_FILL, observe, -1);
}

// Strategies live in the price block. This method does not use CalcNamedObject, because the trade
// settings have to go in between finding the object and calculating it.
int CBasicBlock::AddFMOptimiObj(const QString& name, int user, const tagOptimizeTradeInfo* trade, int observe)
{
    if (!CheckNamedLogicFile(OBJECT_KIND_STRATEGY, name, user))
        return 0;
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return 0;
    price->AddLogicObj(OBJECT_KIND_STRATEGY, YSCALE_ANY, name, 1, user, observe, 0);
    CObjectIndex* object = price->GetLastKindObject(OBJECT_KIND_STRATEGY, observe ? 1 : 0);
    if (!object)
        return 0;
    if (m_PacketTotSize <= 0 || object->GetObjElementCount() < 1)
        return -1;
    ApplyTradeInfo(object, trade);
    return CalcFMObjectPrepare(object, m_PacketTotSize + m_WeightSize);
}

int CBasicBlock::AddFMPatternObj(ENPatternCateType category, const QString& name, int user, int observe)
{
    if (!CheckNamedLogicFile(OBJECT_KIND_PATTERN, name, user))
        return 0;
    // Patterns find the price block by its index, where the strategy, region and signal adds ask
    // for the block itself. In both cases a pane without a price block gives 0.
    const int index = GetPriceBlockIndex();
    if (!CheckBlockIndex(index, "AddFMPatternObj"))
        return 0;
    CDrawBlock* price = m_DrawBlocks.at(index);
    price->AddLogicObj(OBJECT_KIND_PATTERN, category, name, 1, user, observe);
    return CalcNamedObject(price, OBJECT_KIND_PATTERN, observe, -1);
}

// The common path of regions and signals, which differ only in kind. Both go to the price block
// and return -1 when there is no data to calculate.
int CBasicBlock::AddFMPriceLogicObj(ENObjectKindType kind, const QString& name, int user, int observe)
{
    if (!CheckNamedLogicFile(kind, name, user))
        return 0;
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return 0;
    price->AddLogicObj(kind, name, 1, user, observe, 0);
    return CalcNamedObject(price, kind, observe, -1);
}

int CBasicBlock::AddFMRegionObj(const QString& name, int user, int observe)
{
    return AddFMPriceLogicObj(OBJECT_KIND_REGION, name, user, observe);
}

int CBasicBlock::AddFMSignalObj(const QString& name, int user, int observe)
{
    return AddFMPriceLogicObj(OBJECT_KIND_SIGNAL, name, user, observe);
}

// Adds an object for the event system to watch, passing 1 as observe throughout. The user flag is
// looked up from the kind and name, since the caller has none. Strategies are not handled, and the
// results of the adds are dropped, so a failure is not reported back.
void CBasicBlock::AddFMEventObj(ENObjectKindType kind, const QString& name, int loadOption)
{
    const int user = GetSystemChartObj(kind, name);
    switch (kind) {
    case OBJECT_KIND_INDICATOR:
        // The price block's index is passed, so the indicator goes there whatever its own scale
        // is. If there is no price block and the index is negative, NamedTargetBlock goes by the
        // scale instead.
        AddFMIndicaObj(GetIndicaYScaleType(name), name, GetPriceBlockIndex(), user, 1, loadOption);
        break;
    case OBJECT_KIND_PATTERN:
        AddFMPatternObj(-1, name, user, 1);
        break;
    case OBJECT_KIND_SIGNAL:
        AddFMSignalObj(name, user, 1);
        break;
    case OBJECT_KIND_REGION:
        AddFMRegionObj(name, user, 1);
        break;
    case OBJECT_KIND_FILL:
        AddFMFillObj(GetFillYScaleType(name), name, GetPriceBlockIndex(), user, 1);
        break;
    default:
        break;
    }
}

// Gives new trade settings to the selected strategy and recalculates it. The name serves the file
// check alone: the object is found by selection and its name is not compared. A result of 0 covers
// a missing file, no selection, another kind of object and no data.
int CBasicBlock::ChangeFMOptimiObj(const QString& name, const tagOptimizeTradeInfo* trade)
{
    if (!CheckRecordLogicFile(OBJECT_KIND_STRATEGY, name))
        return 0;
    CObjectIndex* object = nullptr;
    if (m_AnalysisChart) {
        // The assignment inside the condition is intended: object keeps the first selection found,
        // and the loop ends there. Calculation blocks may be null and are tested first.
        for (CCalcBlock* block : std::as_const(m_CalcBlocks))
            if (block && (object = block->GetSelectedObject()))
                break;
    } else {
        for (CDrawBlock* block : std::as_const(m_DrawBlocks))
            if ((object = block->GetSelectedObject()))
                break;
    }
    // Only a strategy takes a strategy's settings.
    if (!object || object->GetObjectKindType() != OBJECT_KIND_STRATEGY || m_PacketTotSize < 1
        || object->GetObjElementCount() < 1)
        return 0;
    ApplyTradeInfo(object, trade);
    return CalcFMObjectPrepare(object, m_PacketTotSize + m_WeightSize);
}

// Removes indicators that match in both name and Y scale. The result is 1 only when at least one
// whole block was deleted; removing single objects still returns 0, so 0 does not mean that
// nothing changed.
int CBasicBlock::DelFMChartObj(ENObjectKindType kind, ENObjectYScaleType yScale, const QString& name,
                               int priceBlockOnly)
{
    if (kind != OBJECT_KIND_INDICATOR)
        return 0;
    if (m_AnalysisChart) {
        // The special-chart blocks' objects are removed with the special charts.
        return 0;
    }
    const auto matches = [&](const CObjectIndex* object) {
        return object->GetObjectKindType() == OBJECT_KIND_INDICATOR && object->GetObjYScaleType() == yScale
               && object->GetObjLogicName() == name;
    };
    const auto removeMatching = [&](CDrawBlock* block) {
        // Runs from the end because a deletion shifts the later entries down. With matches at 1
        // and 2, deleting 2 first leaves 1 in place, while going upwards would move the second
        // match to 1 and step over it.
        for (int i = int(block->m_arrObject.size()) - 1; i >= 0; --i)
            if (matches(block->m_arrObject.at(i)))
                block->DeleteChartObj(i, 1, 1, 0);
    };
    // In this mode the price block loses its matching objects but is never deleted itself, even if
    // nothing is left in it.
    if (priceBlockOnly) {
        if (CDrawBlock* price = GetPriceChtBlock(0))
            removeMatching(price);
        return 0;
    }
    int result = 0;
    // Blocks are also walked from the last to the first, so deleting block b does not move the
    // ones still to be visited.
    for (int b = int(m_DrawBlocks.size()) - 1; b >= 0; --b) {
        CDrawBlock* block = m_DrawBlocks.at(b);
        const auto& objects = block->m_arrObject;
        // A block made up wholly of matches goes as a whole, and one with other objects loses just
        // the matches. The isEmpty test is needed because all_of is true for an empty list, which
        // would delete blocks that hold no objects.
        if (!objects.isEmpty() && std::all_of(objects.begin(), objects.end(), matches)) {
            DeleteBasicBlock(b, 0);
            result = 1;
        } else {
            removeMatching(block);
        }
    }
    return result;
}
