/*
 * Finds chart objects by kind, scale, name, code or key, and records by date-time, without
 * changing the pane. An object is reported through the block and object references, which index
 * m_DrawBlocks and that block's m_arrObject and so hold only until those lists change. Part of the
 * searches give FindObject a match lambda; the others walk the blocks themselves and mostly leave
 * the comparison to CDrawBlock. Where several objects fit, the direction of the walk decides which
 * one is reported, so changing it changes results. A miss is told by 0 or -1, depending on the
 * return type.
 */
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

namespace {

// Walks the blocks (last to first, or first to last) and each block's objects in order;
// the first object match() accepts is reported. The order is the tie-break.
template <class Match>
bool FindObject(const QList<CDrawBlock*>& blocks, bool lastBlockFirst, Match match, int& block, int& object)
{
    // Set before the walk, so a miss leaves both outputs at -1 whatever the caller had in them.
    block = object = -1;
    const int count = int(blocks.size());
    for (int k = 0; k < count; ++k) {
        // With three blocks and lastBlockFirst, k = 0, 1, 2 visits blocks 2, 1, 0; inside a block
        // the objects are still taken from 0 upwards.
        const int b = lastBlockFirst ? count - 1 - k : k;
        const QList<CObjectIndex*>& objects = blocks.at(b)->m_arrObject;
        for (int o = 0; o < objects.size(); ++o)
            if (match(*objects.at(o))) {
                block = b;
                object = o;
                return true;
            }
    }
    return false;
}

// A date alone (YYYYMMDD) compared with date-times.
double ScaledDateTime(double v)
{
    // A value below nine digits is a date: 20240105 becomes 20240105000000, midnight in the
    // 14-digit form, so daily and intraday records compare on one scale.
    return v < 100000000.0 ? v * 1000000.0 : v;
}

} // namespace

// Returns 1 or 0, but for the price the outputs do not follow the result: a price block whose line
// is hidden gives 0 with block and object already set. Callers must test the return value, not the
// indexes.
int CBasicBlock::FindChartKindObj(ENObjectKindType kind, int& block, int& object) const
{
    block = object = -1;
    // An analysis chart answers every kind with position 0, 0, without a look at m_DrawBlocks.
    if (m_AnalysisChart) {
        block = object = 0;
        return 1;
    }
    if (kind == OBJECT_KIND_PRICE) {
        block = GetPriceBlockIndex();
        if (block < 0)
            return 0;
        object = 0;
        const CDrawBlock* price = m_DrawBlocks.at(block);
        if (!price->IsLineTypeStyle())
            return 1;
        // Only line styles can be hidden, so only they need the first element; a missing object or
        // element counts as not shown.
        const CObjectIndex* first = price->GetIndexObject(0);
        const CObjectElement* element = first ? first->GetObjElement(0) : nullptr;
        return element && element->GetLineStyle() != LINE_STYLE_HIDDEN ? 1 : 0;
    }
    return FindObject(m_DrawBlocks, true, [&](const CObjectIndex& o) { return o.GetObjectKindType() == kind; }, block, object)
               ? 1
               : 0;
}

int CBasicBlock::FindChartKindYScaleObj(ENObjectKindType kind, ENObjectYScaleType yScale, int& block, int& object) const
{
    if (m_AnalysisChart) {
        block = object = 0;
        return 1;
    }
    return FindObject(
               m_DrawBlocks, true,
               [&](const CObjectIndex& o) {
                   // A yScale of -1 is a wildcard: the kind alone then decides.
                   return o.GetObjectKindType() == kind && (yScale == -1 || o.GetObjYScaleType() == yScale);
               },
               block, object)
               ? 1
               : 0;
}

// The object is recognised by its scale type alone, and the answer is OBJECT_KIND_INDICATOR
// whatever kind the object itself carries.
ENObjectKindType CBasicBlock::FindNewsObj(int& block, int& object) const
{
    return FindObject(m_DrawBlocks, true, [](const CObjectIndex& o) { return o.GetObjYScaleType() == YSCALE_NEWS_NOTICE; },
                      block, object)
               ? OBJECT_KIND_INDICATOR
               : -1;
}

ENObjectKindType CBasicBlock::FindFmChartObj(const QString& name, int& block, int& object) const
{
    if (!FindObject(m_DrawBlocks, true, [&](const CObjectIndex& o) { return o.GetObjLogicName() == name; }, block, object))
        return -1;
    // The indexes can be used unchecked here, since FindObject returns true only after setting
    // both to an existing object.
    return m_DrawBlocks.at(block)->m_arrObject.at(object)->GetObjectKindType();
}

ENObjectKindType CBasicBlock::FindMkChartObj(const QString& name, int frequency, int& block, int& object) const
{
    if (!FindObject(
            m_DrawBlocks, true,
            [&](const CObjectIndex& o) { return o.GetObjLogicName() == name && o.GetObjFrequncy() == frequency; }, block,
            object))
        return -1;
    return m_DrawBlocks.at(block)->m_arrObject.at(object)->GetObjectKindType();
}

ENObjectKindType CBasicBlock::FindChartObj(const QString& code, int& block, int& object) const
{
    // Walks from the first block, unlike the name searches above: with the code in blocks 0 and 2,
    // block 0 is reported.
    if (!FindObject(m_DrawBlocks, false, [&](const CObjectIndex& o) { return o.GetObjCompCode() == code; }, block, object))
        return -1;
    return m_DrawBlocks.at(block)->m_arrObject.at(object)->GetObjectKindType();
}

ENObjectKindType CBasicBlock::FindChartObj(const QString& code, int flag, int& block, int& object) const
{
    block = object = -1;
    for (int b = 0; b < m_DrawBlocks.size(); ++b) {
        const int found = m_DrawBlocks.at(b)->FindCompareCode(code, flag);
        if (found >= 0) {
            block = b;
            object = found;
            return m_DrawBlocks.at(b)->m_arrObject.at(found)->GetObjectKindType();
        }
    }
    return -1;
}

ENObjectKindType CBasicBlock::FindChartObj(const QString& code, QChar market, const QString& task,
                                           const QString& division, int timeSeries, int& block, int& object) const
{
    block = object = -1;
    for (int b = 0; b < m_DrawBlocks.size(); ++b) {
        const int found = m_DrawBlocks.at(b)->FindCompareObject(code, market, task, division, timeSeries);
        if (found >= 0) {
            block = b;
            object = found;
            return m_DrawBlocks.at(b)->m_arrObject.at(found)->GetObjectKindType();
        }
    }
    return -1;
}

ENObjectKindType CBasicBlock::FindChartObjRealKey(const QString& key, int& block, int& object) const
{
    block = object = -1;
    for (int b = 0; b < m_DrawBlocks.size(); ++b) {
        // The block writes its hit straight into object, and that index, not the returned kind,
        // tells whether the key was found.
        const ENObjectKindType kind = m_DrawBlocks.at(b)->FindChartObjRealKey(key, object);
        if (object >= 0) {
            block = b;
            return kind;
        }
    }
    return -1;
}

// Looks at the first object of each block only, from firstBlock upwards; a negative firstBlock
// starts at 0. Passing the last hit plus 1 continues the search.
ENObjectKindType CBasicBlock::FindFmChartObjFromBlock(const QString& name, int firstBlock, int& block) const
{
    block = -1;
    for (int b = std::max(firstBlock, 0); b < m_DrawBlocks.size(); ++b) {
        // value(0) gives a null pointer for a block without objects, where at(0) would be out of
        // range.
        const CObjectIndex* first = m_DrawBlocks.at(b)->m_arrObject.value(0);
        if (first && first->GetObjLogicName() == name) {
            block = b;
            return first->GetObjectKindType();
        }
    }
    return -1;
}

int CBasicBlock::FindFmChartObj(const QString& name, ENObjectYScaleType yScale, int priceBlockOnly) const
{
    if (m_AnalysisChart)
        return 0;
    const auto match = [&](const CObjectIndex& o) { return o.GetObjLogicName() == name && o.GetObjYScaleType() == yScale; };
    int block = -1;
    int object = -1;
    // Without a price block the restricted search ends here with 0, before the parked block at the
    // end is considered.
    if (priceBlockOnly == 1) {
        const CDrawBlock* price = GetPriceChtBlock(0);
        if (!price)
            return 0;
        // The cast only serves the list's element type; FindObject does not modify the blocks.
        if (FindObject(QList<CDrawBlock*>{const_cast<CDrawBlock*>(price)}, false, match, block, object))
            return 1;
    } else if (FindObject(m_DrawBlocks, true, match, block, object)) {
        return 1;
    }
    // A news series also counts as present while m_ParkedBlocks[1] is set; the name is not
    // compared in that case.
    return yScale == YSCALE_NEWS_NOTICE && m_ParkedBlocks[1] ? 1 : 0;
}

int CBasicBlock::FindMarketChartObj(const QString& code, QChar market, const QString& name) const
{
    if (m_AnalysisChart)
        return 0;
    int block = -1;
    int object = -1;
    return FindObject(
               m_DrawBlocks, false,
               [&](const CObjectIndex& o) {
                   // Only the first character of the object's market text is compared, so a longer
                   // text matches by its start and an empty one never does.
                   return o.GetObjectKindType() == OBJECT_KIND_MARKET && o.GetObjCompCode() == code
                          && o.GetObjCompMarket().left(1) == QString(market) && o.GetObjLogicName() == name;
               },
               block, object)
               ? 1
               : 0;
}

tagMarketMapInfo CBasicBlock::FindMarketMapInfo(const QString& key) const
{
    for (const tagMarketMapInfo& info : m_MarketMap)
        if (info.strKey == key)
            return info;
    return tagMarketMapInfo();
}

// Returns a record index or -1. The records must ascend in time, as the range test and the early
// stops of mode 0 depend on it. Only the series values are scaled, so dateTime has to come in the
// 14-digit form. With backward 0, start is where the walk begins; otherwise the walk begins at the
// last record and start is its lower limit.
int CBasicBlock::FindDateTimeIndex(double dateTime, int start, int mode, int backward) const
{
    const CPacketMemory* series = m_PacketMemory[0];
    // Analysis charts take their times from slot 7, except for these four price kinds, which stay
    // with slot 0; the record count is m_PacketTotSize either way.
    if (m_AnalysisChart && m_PriceKind != 12 && m_PriceKind != 15 && m_PriceKind != 18 && m_PriceKind != 36)
        series = m_PacketMemory[7];
    const int n = m_PacketTotSize;
    if (!series || n <= 0)
        return -1;
    const auto at = [&](int i) { return ScaledDateTime(series->GetValue(PDT_DATETIME, i)); };
    const double first = at(0);
    const double last = at(n - 1);
    if (dateTime < first || dateTime > last)
        return -1;
    // The two ends are answered before start or mode is looked at, so the first record's time
    // gives 0 even with start at 5. Equality is reliable because whole numbers of 14 digits are
    // exact in a double.
    if (dateTime == first)
        return 0;
    if (dateTime == last)
        return n - 1;
    if (backward == 0) {
        if (start < 0 || start >= n)
            return -1;
        // For records 10, 20, 30, 40, dateTime 25 and start 0, mode 0 stops at 30 with -1, modes 1
        // and 2 give index 2, and mode 3 gives index 1.
        for (int i = start; i < n; ++i) {
            const double v = at(i);
            // The record before start is never consulted: with start 2 in that example, mode 2
            // cannot see the gap between 20 and 30 and ends with -1, while mode 1 still gives 2.
            const bool hasPrevious = i > start;
            const double p = hasPrevious ? at(i - 1) : 0.0;
            switch (mode) {
            case 0:
                if (v == dateTime)
                    return i;
                if (v > dateTime)
                    return -1;
                break;
            case 1:
                if (v >= dateTime)
                    return i;
                break;
            case 2:
                if (v == dateTime || (hasPrevious && p < dateTime && dateTime < v))
                    return i;
                break;
            case 3:
                if (v == dateTime)
                    return i;
                if (hasPrevious && p < dateTime && dateTime < v)
                    return i - 1;
                break;
            default:
                break;
            }
        }
        return -1;
    }
    if (start > n - 1)
        return -1;
    for (int i = n - 1; i >= std::max(start, 0); --i) {
        const double v = at(i);
        const bool hasPrevious = i < n - 1;
        const double p = hasPrevious ? at(i + 1) : 0.0;
        switch (mode) {
        case 0:
            if (v == dateTime)
                return i;
            // Going down, a smaller value means that the wanted time has been passed and has no
            // record of its own.
            if (v < dateTime)
                return -1;
            break;
        case 1:
            if (v >= dateTime)
                return i;
            break;
        case 2:
            // The same test as upwards, with the record visited before (the later one).
            if (v == dateTime || (hasPrevious && p < dateTime && dateTime < v))
                return i;
            break;
        default:
            break;
        }
    }
    return -1;
}
