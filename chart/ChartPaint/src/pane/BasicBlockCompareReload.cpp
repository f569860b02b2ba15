// Rebuilding the compare analyses of a compared item when its data, the base or the view
// changed. An analysis is found by its base name, its own name without the "_<suffix>" of its
// kind, compared whole: an item named "X" does not rebuild the analyses of an item "XY".
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

// Goes through the objects of all draw blocks and rebuilds each analysis whose base name equals
// the item's logic name. realTime picks the path: append, count and shift reach only the real-time
// reload, while the full one is called with a fixed 1. The item is read at once, so a caller must
// pass one that is not null.
void CBasicBlock::ReloadAnalysesOf(CObjectIndex* item, int realTime, int append, int count, int shift)
{
    const QString name = item->GetObjLogicName();
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
            if (object->GetObjectKindType() != OBJECT_KIND_COMPARE_ANALYSIS
                || CompareAnalysisBaseName(object->GetObjLogicName()) != name)
                continue;
            if (realTime)
                block->ReloadCompareANAL_Real(item, object, append, count, shift);
            else
                block->ReloadCompareANAL(item, object, 1);
        }
    }
}

// Full rebuild for the item at a block and position. A refused block index, an empty position or
// an object that is not a compared item changes nothing. The zeros stand for real-time arguments
// which the full path does not read.
void CBasicBlock::ReloadCompareANAL(int block, int position)
{
    CObjectIndex* item = CheckBlockIndex(block, "ReloadCompareANAL") ? m_DrawBlocks.at(block)->GetIndexObject(position)
                                                                      : nullptr;
    if (item && item->GetObjectKindType() == OBJECT_KIND_COMPARE)
        ReloadAnalysesOf(item, 0, 0, 0, 0);
}

// Finds the item by its code, market, task, division and time series together; the first match in
// block order is taken. Unlike the overload by position, it stops after one analysis.
void CBasicBlock::ReloadCompareANAL(const QString& code, unsigned short market, const QString& task,
                                    const QString& division, int timeSeries)
{
    CObjectIndex* item = nullptr;
    for (const CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
            const QString itemMarket = object->GetObjCompMarket();
            // The market is kept as text and must be exactly one character, compared by its code:
            // market 74 matches "J", while an empty or two-character text matches no number.
            if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjCompCode() == code
                && itemMarket.size() == 1 && itemMarket.at(0) == QChar(market) && object->GetObjCompMkTask() == task
                && object->GetObjCompGubun() == division && object->GetObjCompTimeSeries() == timeSeries) {
                item = object;
                break;
            }
        }
        // The break above leaves only the inner loop, so the outer one has to be ended here.
        if (item)
            break;
    }
    if (!item)
        return;
    // The first analysis of the item is rebuilt.
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
            if (object->GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS
                && CompareAnalysisBaseName(object->GetObjLogicName()) == item->GetObjLogicName()) {
                block->ReloadCompareANAL(item, object, 1);
                return;
            }
        }
    }
}

// Works in two passes: the names of all analyses are collected first, then each name is searched
// for from the first block again. Rebuilding thus never happens while the names are being
// gathered, and each search ends right after its one reload.
void CBasicBlock::ReloadAnalysisList(int realTime, int rebuild, int append, int count, int shift)
{
    QStringList names;
    for (const CDrawBlock* block : std::as_const(m_DrawBlocks))
        for (const CObjectIndex* object : std::as_const(block->m_arrObject))
            if (object->GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS)
                names.append(object->GetObjLogicName());
    for (const QString& name : std::as_const(names)) {
        const QString base = CompareAnalysisBaseName(name);
        // Reset for each name but kept from block to block, so an item in the first block can
        // serve an analysis in the third.
        CObjectIndex* item = nullptr;
        bool done = false;
        for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
            for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
                if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjLogicName() == base) {
                    item = object;
                    continue;
                }
                if (object->GetObjectKindType() != OBJECT_KIND_COMPARE_ANALYSIS || object->GetObjLogicName() != name)
                    continue;
                // Only a compared item met before the analysis rebuilds it.
                if (!realTime)
                    object->SetBaseRatioValue(0, m_CompareBaseIndex, PDT_CLOSE);
                // With no item found nothing is reloaded, yet the search for this name still ends;
                // a full pass has set the base ratio value by then.
                if (item && realTime)
                    block->ReloadCompareANAL_Real(item, object, append, count, shift);
                else if (item)
                    block->ReloadCompareANAL(item, object, rebuild);
                done = true;
                break;
            }
            if (done)
                break;
        }
    }
}

void CBasicBlock::ReloadCompareANALList(ENObjectYScaleType, int rebuild)
{
    ReloadAnalysisList(0, rebuild, 0, 0, 0);
}

// A negative block means the price block and a negative position that block's price object, so -1
// and -1 refresh every analysis as a trade of the chart's own item. Objects of other kinds cause
// no reload.
void CBasicBlock::ReloadCompareANAL_Real(int append, int count, int block, int position, int shift)
{
    const int index = block < 0 ? GetPriceBlockIndex() : block;
    if (!CheckBlockIndex(index, "ReloadCompareANAL_Real"))
        return;
    CDrawBlock* owner = m_DrawBlocks.at(index);
    CObjectIndex* item = owner->GetIndexObject(position < 0 ? owner->GetPriceObjIndex() : position);
    if (!item)
        return;
    // Every analysis combines the pane's closes with its item's: a trade of the chart's own
    // item changes them all, a compared item's trade only its own.
    const int kind = item->GetObjectKindType();
    if (kind == OBJECT_KIND_PRICE)
        ReloadAnalysisList(1, 0, append, count, shift);
    else if (kind == OBJECT_KIND_COMPARE)
        ReloadAnalysesOf(item, 1, append, count, shift);
}

// Block and position are accepted but not used: the whole list is refreshed whatever they hold.
void CBasicBlock::ReloadCompareANALList_Real(int append, int count, int, int, int shift)
{
    ReloadAnalysisList(1, 0, append, count, shift);
}
