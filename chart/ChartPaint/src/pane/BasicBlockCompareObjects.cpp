// Objects whose values come from other data: compared items, the compare analyses computed
// from them, market-data series admitted by their definition, news lists and issue marks.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QWidget>

#include <array>

namespace {

// The compare-analysis scale types 9-15 and the word each analysis name ends with.
constexpr int FIRST_ANALYSIS_TYPE = 9;
// The order is the mapping: entry 0 belongs to type 9 and entry 6 to type 15, so type 12 reads
// entry 3. The same words build a name, strip it and match it on deletion, so a changed word stops
// matching objects already named with the old one.
const std::array<const char*, 7> kAnalysisSuffixes = {
    "Spread", "상관계수", "공분산", "결정계수", "베타계수", "중간값", "CrossRate",
};
constexpr int COMPARE_PRICE_KIND = 3;
constexpr int FRAME_WITH_MARKET_PRICE = 2;

// Does no range check; callers keep i within the table. The words are stored as UTF-8 bytes, hence
// the conversion.
QString Suffix(int i)
{
    return QString::fromUtf8(kAnalysisSuffixes[size_t(i)]);
}

} // namespace

// A type outside 9-15 gives an empty string, which AddCompareANALObj uses as its test for a valid
// type. Item "ABC" with type 9 gives index 0 and "ABC_Spread"; type 15 gives index 6 and
// "ABC_CrossRate".
QString CBasicBlock::CompareAnalysisName(const QString& item, int type)
{
    const int i = type - FIRST_ANALYSIS_TYPE;
    if (i < 0 || i >= int(kAnalysisSuffixes.size()))
        return {};
    return item + QLatin1Char('_') + Suffix(i);
}

// The type isn't known here, so each suffix is tried in turn: "ABC_Spread" comes back as "ABC",
// and a name without a suffix is returned unchanged.
QString CBasicBlock::CompareAnalysisBaseName(const QString& analysis)
{
    QString base = analysis;
    for (int i = 0; i < int(kAnalysisSuffixes.size()); ++i)
        base.remove(QLatin1Char('_') + Suffix(i));
    return base;
}

void CBasicBlock::PostDataWindowNotices() const
{
    // Posted rather than sent, so the receivers react after the current change has run on, not in
    // the middle of it.
    for (UINT notice : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
        PostMessage(m_ParentWnd, notice, 1, 1);
}

int CBasicBlock::AddCompareChartObj(const QString& code, const QString& name, const QString& market,
                                    const QString& task, const QString& division, int timeSeries, int block)
{
    if (m_AnalysisChart)
        return 0;
    // A duplicate is refused by the block, which tells the user.
    const int added = AddToRuleBlock(block, true, [&](CDrawBlock& target) {
        return target.AddCompareChartObj(code, name, market, task, division, timeSeries);
    });
    // Just a negative result counts as failure; zero and above are all reported as 1.
    return added < 0 ? 0 : 1;
}

int CBasicBlock::ChangeChartCompareObject(int block, int n, const QString& name, const QString& code, int market,
                                          int division)
{
    CDrawBlock* target = PriceOrIndexedBlock(block, "ChangeChartCompareObject");
    if (!target || n < 0 || n >= target->m_arrObject.size())
        return 0;
    // The bound checked above is the block's count of objects of all kinds, so n can pass it and
    // still name no compared item. Nothing is changed then, and the result is still 1.
    if (CObjectIndex* item = target->GetKindObject(OBJECT_KIND_COMPARE, n)) {
        item->SetObjCompCode(code);
        item->SetObjLogicName(name);
        item->SetObjCompMarket(QString::number(market));
        item->SetObjCompGubun(QString::number(division));
    }
    return 1;
}

void CBasicBlock::ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* info)
{
    if (!info)
        return;
    m_CompareScale = info->nScaleType;
    m_ComparePosition = info->nSecond;
    // Blocks without a price object take the record here. The price block is left out because it
    // gets the record after the loop, through its own ChangeCompareBaseInfo.
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        if (block->GetPriceObjIndex() < 0)
            block->SetCompareBaseInfo(*info, 0);
    if (CDrawBlock* price = GetPriceChtBlock(0))
        price->ChangeCompareBaseInfo(info, 1);
}

// Returns 1 when a compared item or a compare analysis was found, otherwise 0. A block holding
// nothing but compared items is removed whole; in a mixed block just those objects are deleted.
int CBasicBlock::DeleteCompareSubList()
{
    int result = 0;
    QList<int> destroyed;
    for (int b = 0; b < m_DrawBlocks.size(); ++b) {
        CDrawBlock* block = m_DrawBlocks.at(b);
        const int total = int(block->m_arrObject.size());
        const int compared = block->GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY);
        if (compared > 0) {
            result = 1;
            if (compared == total) {
                destroyed.append(b);
                // The block goes as a whole, so its analyses need no count, and its index can't
                // enter the list twice.
                continue;
            }
            block->DeleteKindObj(OBJECT_KIND_COMPARE, YSCALE_ANY);
        }
        int analyses = 0;
        for (const CObjectIndex* object : std::as_const(block->m_arrObject))
            analyses += object->GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS ? 1 : 0;
        if (analyses > 0) {
            result = 1;
            if (analyses == total)
                destroyed.append(b);
            else
                block->DeleteKindObj(OBJECT_KIND_COMPARE_ANALYSIS, YSCALE_ANY);
        }
    }
    // The indices were gathered in ascending order and are deleted from the highest down: with 1
    // and 3 listed, removing 1 first would move block 3 to index 2.
    for (int i = int(destroyed.size()) - 1; i >= 0; --i)
        DeleteBasicBlock(destroyed.at(i), 0);
    if (!destroyed.isEmpty()) {
        m_DrawBlockCount = int(m_DrawBlocks.size());
        ResizeBasicBlock(CRect(), 3);
    }
    return result;
}

// Adds one analysis of the given type for each compared item that has none yet, each in a block of
// its own. An unknown type changes nothing and also returns 1.
int CBasicBlock::AddCompareANALObj(ENObjectYScaleType type)
{
    if (CompareAnalysisName(QString(), type).isEmpty())
        return 1;
    // Names are gathered before anything is added, because the second loop appends to the very
    // block list this one walks.
    QStringList candidates;
    for (const CDrawBlock* block : std::as_const(m_DrawBlocks))
        for (const CObjectIndex* object : std::as_const(block->m_arrObject))
            if (object->GetObjectKindType() == OBJECT_KIND_COMPARE)
                candidates.append(CompareAnalysisName(object->GetObjLogicName(), type));
    bool added = false;
    for (const QString& candidate : std::as_const(candidates)) {
        const QString base = CompareAnalysisBaseName(candidate);
        CObjectIndex* source = nullptr;
        bool exists = false;
        // The whole pane is searched again for each candidate, including blocks appended in
        // earlier rounds, so an analysis already present under that name is not added twice.
        for (const CDrawBlock* block : std::as_const(m_DrawBlocks)) {
            for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
                if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjLogicName() == base)
                    source = object;
                else if (object->GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS
                         && object->GetObjLogicName() == candidate)
                    exists = true;
            }
        }
        if (exists || !source)
            continue;
        bool created = false;
        CDrawBlock* target = RecordTargetBlock(MAX_DRAW_BLOCK_COUNT, true, created);
        // Without a target the loop ends, but blocks added in earlier rounds are still counted and
        // laid out below.
        if (!target)
            break;
        target->m_nForcedDecimals = -1;
        // Equal settings pass -1; otherwise the larger one is passed, so 2 against 4 gives 4.
        const int decimals = m_PacketFloatingPoint == source->GetObjFloatingPoint()
                                 ? -1
                                 : std::max(m_PacketFloatingPoint, source->GetObjFloatingPoint());
        if (const CDrawBlock* price = GetPriceChtBlock(0))
            target->SetCompareBaseInfo(price->GetCompareBaseInfo(), 0);
        const CObjectElement* first = source->GetObjElement(0);
        target->AddCompareANALObj(source, type, candidate, first ? first->GetLineColor() : 0, decimals);
        PostDataWindowNotices();
        m_DrawBlocks.append(target);
        added = true;
    }
    if (added) {
        m_DrawBlockCount = int(m_DrawBlocks.size());
        ResizeBasicBlock(CRect(), 2);
        RedrawBlockChain();
    }
    return 1;
}

// Returns 1 when at least one whole block was deleted, otherwise -1, even if single objects were
// removed from blocks that stay. A nonzero all ignores the name.
int CBasicBlock::DelCompareANALObj(const QString& name, int all)
{
    int result = -1;
    // Blocks and objects are both walked from the end, so a deletion doesn't shift the entries
    // still to be visited.
    for (int b = int(m_DrawBlocks.size()) - 1; b >= 0; --b) {
        CDrawBlock* block = m_DrawBlocks.at(b);
        for (int i = int(block->m_arrObject.size()) - 1; i >= 0; --i) {
            const CObjectIndex* object = block->m_arrObject.at(i);
            if (object->GetObjectKindType() != OBJECT_KIND_COMPARE_ANALYSIS)
                continue;
            // The caller gives the item's name without a type, so the object is compared with the
            // name under all seven suffixes.
            bool taken = all != 0;
            for (int t = 0; !taken && t < int(kAnalysisSuffixes.size()); ++t)
                taken = object->GetObjLogicName() == CompareAnalysisName(name, FIRST_ANALYSIS_TYPE + t);
            if (!taken)
                continue;
            // The size is read anew each round: with two matching objects alone in a block, the
            // first is deleted singly and the second takes the block with it.
            if (block->m_arrObject.size() == 1) {
                DeleteBasicBlock(b, 0);
                result = 1;
                // The block has just been deleted, so its object list must not be touched again.
                break;
            }
            block->DeleteChartObj(i, 1, 1, 0);
        }
    }
    return result;
}

// The order of the tests matters: an analysis chart refuses even a forced request, while force
// skips only the period and market check that follows.
bool CBasicBlock::AdmitMarketData(ENObjectYScaleType type, const QString& name, int force,
                                  bool quietWithoutManager) const
{
    const auto refuse = [&](const char* text) {
        MessageBeep(0xFFFFFFFF);
        MessageDisplay(QString::fromUtf8(text).arg(name), 0);
    };
    if (m_AnalysisChart) {
        refuse("%1 데이터는 현재 차트에서 지원되지 않습니다!");
        return false;
    }
    if (force != 0)
        return true;
    const int admitted = CheckEnableAddObject(type, name);
    if (admitted == 1)
        return true;
    const auto* manager = qobject_cast<const QWidget*>(WindowOwner(m_ParentMger));
    // With quietWithoutManager set, a missing manager window or one of empty size makes the
    // refusal silent: no beep and no message.
    if (quietWithoutManager && (!manager || manager->rect().isEmpty()))
        return false;
    refuse(admitted == 0 ? "%1 데이터는 현재 주기에서 지원되지 않습니다!" : "%1 데이터는 현재 시장에서 지원되지 않습니다!");
    return false;
}

// An index outside the existing blocks, negative ones included, leads to a block from
// RecordTargetBlock. The overload with drawing settings differs: there a negative index means the
// price block.
int CBasicBlock::AddMarketChartObj(ENObjectYScaleType type, const QString& name, int block, int force)
{
    if (!AdmitMarketData(type, name, force, true))
        return 0;
    if (block >= 0 && block < m_DrawBlocks.size()) {
        m_DrawBlocks.at(block)->AddMarketChartObj(type, name);
        RedrawBlockChain();
        return 1;
    }
    bool created = false;
    CDrawBlock* target = RecordTargetBlock(MAX_DRAW_BLOCK_COUNT, false, created);
    if (!target)
        return 0;
    target->AddMarketChartObj(type, name);
    AppendRecordBlock(target);
    RedrawBlockChain();
    return 1;
}

// Negative means the price block, which may be null; MAX_DRAW_BLOCK_COUNT or more asks
// RecordTargetBlock. With 3 blocks, index 2 gives the last one and index 5 gives null. When
// created comes back true, the caller has to put the block into the list.
CDrawBlock* CBasicBlock::MarketSettingsBlock(int block, bool& created)
{
    created = false;
    if (block < 0)
        return GetPriceChtBlock(0);
    const int n = GetBlockCount();
    if (block >= MAX_DRAW_BLOCK_COUNT)
        return RecordTargetBlock(block, false, created);
    if (block > n)
        return nullptr;
    return CheckBlockIndex(block, "a market object with drawing settings") ? m_DrawBlocks.at(block) : nullptr;
}

int CBasicBlock::AddMarketChartObj(ENObjectYScaleType type, const QString& name, int block,
                                   ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int force)
{
    if (!AdmitMarketData(type, name, force, false))
        return 0;
    bool created = false;
    CDrawBlock* target = MarketSettingsBlock(block, created);
    if (!target)
        return 0;
    target->AddMarketChartObj(type, name, drawType, colour, style, weight);
    // A block that was already in the list must not be appended a second time.
    if (created)
        AppendRecordBlock(target);
    RedrawBlockChain();
    return 1;
}

int CBasicBlock::ChangeMarketPriceObj(ENObjectYScaleType type, const QString& name, int block,
                                      ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int force)
{
    if (!AdmitMarketData(type, name, force, false))
        return 0;
    bool created = false;
    CDrawBlock* target = nullptr;
    if (block < 0 && m_ChartFrameType == FRAME_WITH_MARKET_PRICE && !GetPriceChtBlock(0)) {
        // A frame of market prices gets its price block first, bearing the item's name.
        target = new CDrawBlock(this, m_pMemDC, int(m_DrawBlocks.size()));
        target->m_pParentWnd = m_ParentWnd;
        target->InitIssueSwingObject();
        target->CreateYLayer(0);
        target->AddBasicChartObj(OBJECT_KIND_PRICE);
        target->m_nYLayerExist = 3;
        // Appended here while created stays false, so the step at the end of the method doesn't
        // add the block again.
        m_DrawBlocks.append(target);
        m_DrawBlockCount = int(m_DrawBlocks.size());
        ResizeBasicBlock(CRect(), 1);
        // first() needs a list that isn't empty, so this has to come after AddBasicChartObj.
        CObjectIndex* price = target->m_arrObject.first();
        price->SetObjLogicName(name);
        price->SetObjYScaleType(YSCALE_PRICE);
        price->SetShowMaxMinData(0);
        price->SetObjPriceType(COMPARE_PRICE_KIND);
    } else {
        target = MarketSettingsBlock(block, created);
    }
    if (!target)
        return 0;
    target->ChangeMarketPriceObj(type, name, drawType, colour, style, weight);
    if (created) {
        m_DrawBlocks.append(target);
        m_DrawBlockCount = int(m_DrawBlocks.size());
        ResizeBasicBlock(CRect(), 1);
    }
    return 1;
}

void CBasicBlock::ChangeMarketChartObject(int block, int position, const QString& division, int timeSeries)
{
    CObjectIndex* object = CheckBlockIndex(block, "ChangeMarketChartObject")
                               ? m_DrawBlocks.at(block)->GetIndexObject(position)
                               : nullptr;
    if (!object)
        return;
    object->SetObjCompGubun(division);
    object->SetObjCompTimeSeries(timeSeries);
}

int CBasicBlock::AddNewsChartObj(ENObjectYScaleType type, const QString& name)
{
    if (!AdmitMarketData(type, name, 0, false))
        return 0;
    bool created = false;
    CDrawBlock* target = RecordTargetBlock(MAX_DRAW_BLOCK_COUNT, false, created);
    if (!target)
        return 0;
    m_ExistNews = 1;
    target->AddNewsChartObj(type, name);
    m_DrawBlocks.append(target);
    m_DrawBlockCount = int(m_DrawBlocks.size());
    // Takes the block by index, so the append and the new count must come first: with 3 blocks
    // before, the news block is index 3.
    AddNewsEmptyData(m_DrawBlockCount - 1, 0, 1, 0);
    ResizeBasicBlock(CRect(), 2);
    return 1;
}

// Unlike the market and news series, issue marks pass no admission check and never get a new
// block; they need an existing price block.
int CBasicBlock::AddIssueChartObj(ENObjectYScaleType type, const QString& name)
{
    CDrawBlock* price = GetDrawBlock(GetPriceBlockIndex());
    if (!price) {
        qCWarning(lcChartPane) << "AddIssueChartObj without a price block";
        return 0;
    }
    price->AddIndicaChartIssue(type, name);
    return 1;
}
