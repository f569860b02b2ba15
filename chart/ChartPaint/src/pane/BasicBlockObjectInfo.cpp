/*
 * Answers questions about the pane's chart objects without changing the pane: an object's identity
 * and data, the selection, the calculated values of a special chart, and the price block's marks.
 * A pane of special charts keeps its objects in the two m_CalcBlocks slots, an ordinary one in
 * m_DrawBlocks, and m_AnalysisChart decides which is asked. File-local templates make that choice
 * once, and the methods pass them the question as a lambda, functor or member pointer. Missing
 * blocks or objects are answered with a neutral value such as 0, -1, an empty string or DBL_MAX,
 * which callers have to expect.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>

namespace {

// The property slot of a special chart's scatter setting.
constexpr int PROPERTY_SCATTER = 14;

} // namespace

// The reference parameters are written only when the result is 1; on 0 they keep what the caller
// put in them.
int CBasicBlock::GetBlockObjectInfo(int block, int position, QString& name, ENObjectKindType& kind, int& yScale,
                                    int& system) const
{
    const CDrawBlock* target = GetDrawBlock(block);
    const CObjectIndex* object =
        target && position >= 0 && position < target->m_arrObject.size() ? target->m_arrObject.at(position) : nullptr;
    if (!object)
        return 0;
    name = object->GetObjLogicName();
    kind = object->GetObjectKindType();
    yScale = object->GetObjYScaleType();
    // A logic the installation's folders hold is the system's; another is the user's own.
    system = GetSystemChartObj(kind, name);
    return 1;
}

tagPacketCoreData CBasicBlock::GetUserDataBasic(int block, int position, int element, int index, int byAvail) const
{
    if (block < 0) {
        qCWarning(lcChartPane) << "GetUserDataBasic of block" << block;
        return {};
    }
    const CDrawBlock* target = GetDrawBlock(block);
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    if (!object)
        return {};
    // With byAvail at 1 the caller's index is ignored and the bar comes from the close column of
    // the given element. The data is then read from element 0 in both cases, so element matters
    // only for finding the bar.
    const int bar = byAvail == 1 ? object->GetObjLogicAvailIndex(element, PDT_CLOSE) : index;
    return object->GetObjLogicBasicData(0, bar);
}

namespace {

// The special-chart block (special) or the chart-object block answers; none without it.
template <class Ask> int AskBlock(bool special, const CCalcBlock* calc, const CDrawBlock* block, int none, Ask ask)
{
    // Both branches are compiled whatever special holds, so ask must accept either block type; the
    // callers use generic lambdas or a functor with two overloads.
    if (special)
        return calc ? ask(*calc) : none;
    return block ? ask(*block) : none;
}

// The first block (in a pane of special charts, slot) with a selected object answers; -1
// without one.
template <class Ask>
int AskSelectedBlock(bool special, const std::array<CCalcBlock*, 2>& calcBlocks, const QList<CDrawBlock*>& blocks, Ask ask)
{
    const CCalcBlock* calc = nullptr;
    // The test on calc keeps the first hit although the loop runs on. Slots may be null and are
    // checked; the list of drawing blocks is relied on to hold no null entry.
    for (const CCalcBlock* block : calcBlocks)
        if (!calc && block && block->m_nSelObject >= 0)
            calc = block;
    const CDrawBlock* draw = nullptr;
    for (const CDrawBlock* block : blocks)
        if (!draw && block->m_nSelObject >= 0)
            draw = block;
    return AskBlock(special, calc, draw, -1, ask);
}

} // namespace

// In a pane of special charts the block argument is ignored and slot 0 answers.
int CBasicBlock::GetBlockTypeIndex(int block, const QString& name, ENObjectKindType kind, int n) const
{
    return AskBlock(m_AnalysisChart, m_CalcBlocks[0], GetDrawBlock(block), 0,
                    [&](const auto& target) { return target.GetBlockTypeIndex(name, kind, n); });
}

int CBasicBlock::GetBlockTypeTotIndex(int block, const QString& name, ENObjectKindType kind, int n) const
{
    return AskBlock(m_AnalysisChart, m_CalcBlocks[0], GetDrawBlock(block), 0,
                    [&](const auto& target) { return target.GetBlockTypeTotIndex(name, kind, n); });
}

int CBasicBlock::GetObjectSelectedElmIndex() const
{
    return AskSelectedBlock(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks,
                            [](const auto& block) { return block.GetObjectSelectedElmIndex(); });
}

int CBasicBlock::GetObjectSelectedYScale() const
{
    return AskSelectedBlock(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks,
                            [](const auto& block) { return block.GetObjectSelectedYScale(); });
}

// Needs a functor instead of a lambda because the two block types answer differently: one gives
// its raw selected position, the other computes an index within the kind.
int CBasicBlock::GetKindSelectedIndex() const
{
    // A special chart counts its selection by position.
    struct Ask {
        int operator()(const CCalcBlock& block) const { return block.m_nSelObject; }
        int operator()(const CDrawBlock& block) const { return block.GetKindSelectedIndex(); }
    };
    return AskSelectedBlock(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, Ask());
}

namespace {

// The first selected object of a kind other than price and volume, in block order (in a
// pane of special charts, slot order).
template <class Read>
QString ReadSelectedSeries(bool special, const std::array<CCalcBlock*, 2>& calcBlocks, const QList<CDrawBlock*>& blocks,
                           Read read)
{
    // Accepts null, so a block without a selection is simply passed over.
    auto series = [](const CObjectIndex* object) {
        return object && object->GetObjectKindType() != OBJECT_KIND_PRICE && object->GetObjectKindType() != OBJECT_KIND_VOLUME;
    };
    if (special) {
        for (const CCalcBlock* block : calcBlocks)
            if (block && series(block->GetSelectedObject()))
                return read(*block->GetSelectedObject());
        return {};
    }
    // A selected price or volume does not end the search. If block 0 has the price selected and
    // block 1 an indicator, the indicator of block 1 is read.
    for (const CDrawBlock* block : blocks)
        if (series(block->GetSelectedObject()))
            return read(*block->GetSelectedObject());
    return {};
}

} // namespace

QString CBasicBlock::GetObjectSelectedGubun() const
{
    return ReadSelectedSeries(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks,
                              [](const CObjectIndex& object) { return object.GetObjCompGubun(); });
}

QString CBasicBlock::GetObjectSelectedMarket() const
{
    return ReadSelectedSeries(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks,
                              [](const CObjectIndex& object) { return object.GetObjCompMarket(); });
}

namespace {

// The calculated values of a special chart hang on the price object of slot 0, so the getters
// below share this lookup and its null result.
const CObjectIndex* SpecialPriceObject(const std::array<CCalcBlock*, 2>& calcBlocks)
{
    return calcBlocks[0] ? calcBlocks[0]->GetPriceObject() : nullptr;
}

} // namespace

int CBasicBlock::GetCalcObj_Type() const
{
    const CObjectIndex* price = SpecialPriceObject(m_CalcBlocks);
    return price ? price->GetCalcObj_Type() : 0;
}

int CBasicBlock::GetCalcObjI_Info() const
{
    const CObjectIndex* price = SpecialPriceObject(m_CalcBlocks);
    return price ? price->GetCalcObjI_Info() : 0;
}

// DBL_MAX marks a missing price object, because 0 could be a real value.
double CBasicBlock::GetCalcObjD_Info() const
{
    const CObjectIndex* price = SpecialPriceObject(m_CalcBlocks);
    return price ? price->GetCalcObjD_Info() : DBL_MAX;
}

double CBasicBlock::GetCalcObjD_Value() const
{
    const CObjectIndex* price = SpecialPriceObject(m_CalcBlocks);
    return price ? price->GetCalcObj_Value() : DBL_MAX;
}

int CBasicBlock::GetCalcObj_Scatter() const
{
    const CObjectIndex* price = SpecialPriceObject(m_CalcBlocks);
    return price ? price->GetPrice_ObjPropertyInfo(PROPERTY_SCATTER) : 0;
}

namespace {

// The price block's mark settings and display flag; a pane of special charts shows no
// marks, a pane without price block leaves the flag as it was.
template <class Record>
Record ReadPriceMarks(bool special, const CDrawBlock* price, int CDrawBlock::*flag, Record (CDrawBlock::*read)() const,
                      int& shown)
{
    if (special) {
        shown = 0;
        return {};
    }
    if (!price)
        return {};
    // The flag and the settings are read separately: the record is returned even when the flag is
    // 0, so the caller must look at shown before drawing marks. It should also set shown
    // beforehand, as a pane without a price block does not write it.
    shown = price->*flag;
    return (price->*read)();
}

} // namespace

tagSwingPointInfo CBasicBlock::GetSwingPointInfo(int& shown) const
{
    return ReadPriceMarks(m_AnalysisChart, GetPriceChtBlock(0), &CDrawBlock::m_bShowSwing, &CDrawBlock::GetSwingPointInfo,
                          shown);
}

tagIssueInfo CBasicBlock::GetPriceIssueInfo(int& shown) const
{
    return ReadPriceMarks(m_AnalysisChart, GetPriceChtBlock(0), &CDrawBlock::m_bShowIssue, &CDrawBlock::GetPriceIssueInfo,
                          shown);
}

QString CBasicBlock::GetTurnPointsInfo(int block, int index, int prevIndex, int showDate, int showValue,
                                       int showChange, int showVolume) const
{
    if (m_AnalysisChart) {
        // A negative block becomes slot 0, so -1 and 0 ask the same special block, while 1 asks
        // the second.
        const CCalcBlock* special = GetCalcBlock(std::max(block, 0));
        return special ? special->GetTurnPointsInfo(index, prevIndex, showDate, showValue, showChange, showVolume)
                       : QString();
    }
    if (block < 0)
        block = GetPriceBlockIndex();
    // The range is tested after the replacement above, since a pane without a price block can
    // leave the index negative.
    const CDrawBlock* drawBlock = block >= 0 && block < m_DrawBlocks.size() ? m_DrawBlocks.at(block) : nullptr;
    if (!drawBlock || index < 0)
        return QString();
    return drawBlock->GetTurnPointsInfo(index, prevIndex, showDate, showValue, showChange, showVolume);
}
