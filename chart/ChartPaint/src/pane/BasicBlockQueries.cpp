/*
 * Answers questions about a pane without changing it: where its price, volume and news objects
 * sit, which objects of a kind it holds, and what its packets, user lines and selection contain.
 * The index lookups walk m_DrawBlocks from the front and return the first match, and the pointer
 * lookups build on them. That list must hold no null entry, since blocks are used unchecked. With
 * m_AnalysisChart set, some queries turn to calc block 0 or give a fixed answer, while others
 * still read the draw blocks. Returned object pointers refer to the pane's own objects, not to
 * copies.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

// Reads the digits at the start of the text: "15x" gives 15, while "x15" and "-5" give -1 because
// they do not start with a digit. A number too large for int gives 0, as toInt does.
int LeadingInt(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    return i == 0 ? -1 : text.left(i).toInt();
}

} // namespace

int CBasicBlock::GetPriceBlockIndex() const
{
    for (int i = 0; i < m_DrawBlocks.size(); ++i)
        if (m_DrawBlocks.at(i)->GetPriceObjIndex() >= 0)
            return i;
    return -1;
}

// The argument is ignored. Without a price block the index passed on is -1, so callers test the
// result for null.
CDrawBlock* CBasicBlock::GetPriceChtBlock(int) const
{
    return GetDrawBlock(GetPriceBlockIndex());
}

int CBasicBlock::GetVolumeBlockIndex() const
{
    for (int i = 0; i < m_DrawBlocks.size(); ++i)
        if (m_DrawBlocks.at(i)->GetVolumeObjIndex() >= 0)
            return i;
    return -1;
}

CDrawBlock* CBasicBlock::GetVolumeChtBlock() const
{
    return GetDrawBlock(GetVolumeBlockIndex());
}

int CBasicBlock::GetNewsBlockIndex() const
{
    for (int i = 0; i < m_DrawBlocks.size(); ++i)
        if (m_DrawBlocks.at(i)->GetNewsObjIndex() >= 0)
            return i;
    return -1;
}

CObjectIndex* CBasicBlock::GetObjectIndex(int block, int position) const
{
    // The index check has to come first, because at() requires a valid index.
    return CheckBlockIndex(block, "GetObjectIndex") ? m_DrawBlocks.at(block)->GetIndexObject(position) : nullptr;
}

// Counts objects through all blocks in order. With blocks of 2 and 3 objects, n = 3 is the second
// object of the second block. A negative n or one past the end gives the last object; null comes
// back only when there are no objects at all.
CObjectIndex* CBasicBlock::GetAllIndexObject(int n) const
{
    CObjectIndex* last = nullptr;
    int seen = 0;
    for (const CDrawBlock* block : m_DrawBlocks)
        for (CObjectIndex* object : block->m_arrObject) {
            if (seen++ == n)
                return object;
            last = object;
        }
    return last;
}

// With priceBlockOnly equal to 1 the count is limited to the price block and is 0 unless the price
// kind is 3. Any other value counts over all draw blocks. A special chart reports 0 either way.
int CBasicBlock::GetChartKindObjCount(ENObjectKindType kind, int priceBlockOnly) const
{
    if (m_AnalysisChart)
        return 0;
    if (priceBlockOnly == 1) {
        const CDrawBlock* price = GetPriceChtBlock(0);
        return price && m_PriceKind == 3 ? price->GetKindObjCount(kind, YSCALE_ANY) : 0;
    }
    int count = 0;
    for (const CDrawBlock* block : m_DrawBlocks)
        count += block->GetKindObjCount(kind, YSCALE_ANY);
    return count;
}

// seen advances only on objects of the wanted kind, because the kind test comes first, so n is a
// position among those alone. Past the end the result is null, not the last object as in
// GetAllIndexObject.
CObjectIndex* CBasicBlock::GetChartKindObject(ENObjectKindType kind, int n) const
{
    int seen = 0;
    for (const CDrawBlock* block : m_DrawBlocks)
        for (CObjectIndex* object : block->m_arrObject)
            if (object->GetObjectKindType() == kind && seen++ == n)
                return object;
    return nullptr;
}

QString CBasicBlock::GetChartKindObjName(ENObjectKindType kind, int n) const
{
    const CObjectIndex* object = GetChartKindObject(kind, n);
    return object ? object->GetObjLogicName() : QString();
}

// A special chart is counted in calc block 0 only, even if further slots are filled.
int CBasicBlock::GetFmChartObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const
{
    if (m_AnalysisChart)
        return m_CalcBlocks[0] ? m_CalcBlocks[0]->GetKindObjCount(kind, yScale) : 0;
    int count = 0;
    for (int i = int(m_DrawBlocks.size()) - 1; i >= 0; --i)
        count += m_DrawBlocks.at(i)->GetKindObjCount(kind, yScale);
    return count;
}

// Price and volume are also recognised by their own index in the block, whatever scale is asked
// for; other kinds must match the scale too. In a special chart the price is reported at 0 and
// everything else as absent.
int CBasicBlock::GetObjBlockIndex(ENObjectKindType kind, ENObjectYScaleType yScale) const
{
    if (m_AnalysisChart)
        return kind == OBJECT_KIND_PRICE ? 0 : -1;
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        const CDrawBlock* block = m_DrawBlocks.at(i);
        if ((kind == OBJECT_KIND_PRICE && block->GetPriceObjIndex() >= 0)
            || (kind == OBJECT_KIND_VOLUME && block->GetVolumeObjIndex() >= 0) || block->GetKindObjCount(kind, yScale) > 0)
            return i;
    }
    return -1;
}

int CBasicBlock::GetObjPriceType() const
{
    if (m_AnalysisChart)
        return m_CalcBlocks[0] ? m_CalcBlocks[0]->m_nPriceKind : -1;
    const CDrawBlock* price = GetPriceChtBlock(0);
    return price ? price->m_nPriceKind : -1;
}

// The outputs are cleared before the lookup, so a failed query returns 0 and leaves no values from
// an earlier call.
int CBasicBlock::GetCompareQueryInfo(int n, QString& code, QString& market, QString& mkTask, QString& gubun,
                                     int& timeSeries) const
{
    code.clear();
    market.clear();
    mkTask.clear();
    gubun.clear();
    timeSeries = 0;
    const CObjectIndex* object = GetCompareSubObject(n);
    if (!object)
        return 0;
    code = object->GetObjCompCode();
    market = object->GetObjCompMarket();
    mkTask = object->GetObjCompMkTask();
    gubun = object->GetObjCompGubun();
    timeSeries = object->GetObjCompTimeSeries();
    return 1;
}

// A news object counts as one more market object on top of those of the market kind. Loops that
// use this count must expect that extra entry.
int CBasicBlock::GetMarketObjCount() const
{
    if (m_AnalysisChart)
        return 0;
    int block = -1;
    int object = -1;
    const int news = FindNewsObj(block, object) != -1 && block >= 0 && object >= 0 ? 1 : 0;
    return GetChartKindObjCount(OBJECT_KIND_MARKET, 0) + news;
}

// Picks the entry of values that stands at the place of the pane's packet period in periods. With
// values "A@B@C", periods "1@5@15" and period 5, the place is 1 and the result "B". If either list
// has no separator, or no period matches, values comes back whole.
QString CBasicBlock::GetMarketQueryDSO(const QString& values, const QString& periods) const
{
    const QChar separator(u'@');
    if (!values.contains(separator))
        return values;
    if (!periods.contains(separator))
        return values;
    const QStringList periodItems = periods.split(separator);
    int position = -1;
    for (int k = 0; k < periodItems.size(); ++k)
        if (LeadingInt(periodItems.at(k)) == m_PacketPeriodType) {
            position = k;
            break;
        }
    if (position < 0)
        return values;
    const QStringList valueItems = values.split(separator);
    // A value list shorter than the period list repeats its last entry: "A@B" at place 2 gives
    // "B". The separator test above ensures at least two entries, so last() has one to return.
    return position < valueItems.size() ? valueItems.at(position) : valueItems.last();
}

// The parent key is the key without its last part: "A@B" looks up "A", and "A@B@C" looks up "A@B".
// A key without a separator has no parent and gives a default record.
tagMarketMapInfo CBasicBlock::GetMarketMapParentInfo(const QString& key) const
{
    const int separators = int(key.count(u'@'));
    QString parent;
    if (separators == 0)
        return tagMarketMapInfo();
    if (separators == 1)
        parent = key.section(u'@', 0, 0);
    else if (separators == 2)
        parent = key.left(key.lastIndexOf(u'@'));
    return FindMarketMapInfo(parent);
}

// Gives a default record when there is no such block or object, so a caller cannot tell that case
// from a record holding default values.
tagPacketCoreData CBasicBlock::GetObjPacketBasic(int block, int position, int index) const
{
    if (block < 0) {
        qCWarning(lcChartPane) << "GetObjPacketBasic of block" << block;
        return {};
    }
    const CDrawBlock* target = GetDrawBlock(block);
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    return object ? object->GetObjLogicBasicData(0, index) : tagPacketCoreData();
}

// DBL_MAX stands for "no value" and must be tested for before the result enters any arithmetic.
double CBasicBlock::GetObjPacketData(int block, int position, ENPacketDataType column, int index) const
{
    if (block < 0) {
        qCWarning(lcChartPane) << "GetObjPacketData of block" << block;
        return DBL_MAX;
    }
    const CDrawBlock* target = GetDrawBlock(block);
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    return object ? object->GetObjLogicData(0, column, index) : DBL_MAX;
}

int CBasicBlock::GetPacketSize(ENPacketMemoryType type) const
{
    const CPacketMemory* store = GetPacket(type);
    return store ? store->GetPacketSize() : 0;
}

// Takes a position in the list, whereas GetUserLineInfo takes a line's ID; the two numbers are not
// interchangeable. Both give a default record when nothing matches.
tagUserLineInfo CBasicBlock::GetUserLineIndexInfo(int i) const
{
    return i >= 0 && i < m_UserLines.size() ? m_UserLines.at(i) : tagUserLineInfo();
}

tagUserLineInfo CBasicBlock::GetUserLineInfo(int id) const
{
    for (const tagUserLineInfo& line : m_UserLines)
        if (line.nLineID == id)
            return line;
    return tagUserLineInfo();
}

int CBasicBlock::GetDisableChartEvent(int i) const
{
    return i >= 0 && i < m_DisabledEvents.size() ? m_DisabledEvents.at(i) : -1;
}

// -100 marks a special chart, where the stored index is not consulted.
int CBasicBlock::GetNewsSelectedDTIndex() const
{
    return m_AnalysisChart ? -100 : m_NewsDTIndex;
}

// Gives the first block with a selected object, or with a selected swing or issue display. Those
// two count only while shown, so a selection flag left on a hidden one is ignored.
int CBasicBlock::GetSelectedObjBlockIndex() const
{
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        const CDrawBlock* block = m_DrawBlocks.at(i);
        if (block->m_nSelObject >= 0 || (block->m_bShowSwing && block->m_bSwingSelected)
            || (block->m_bShowIssue && block->m_bIssueSelected))
            return i;
    }
    return -1;
}
