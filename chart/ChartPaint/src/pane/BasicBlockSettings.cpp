/*
 * Reads and writes values the pane keeps by index: per-series colours and flags, packet memories,
 * pivot slots, user lines and trade lists. The per-series accessors go through SeriesEntry, so an
 * index out of range makes a setter do nothing and a getter return a fixed default. The other
 * indexed accessors check their own ranges in the same spirit. Packet memories are the one thing
 * created and deleted here. Apart from the base line setter, which recalculates the pivot values,
 * the methods only store or return, and none of them redraws.
 */
#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>

namespace {

// A per-series entry: series 0-9, else none.
template <class Array> auto* SeriesEntry(Array& array, int i)
{
    // The result points into the array itself, so setters write through it; a const array yields a
    // const pointer. With ten entries, index 9 is the last valid one and 10 gives null.
    return i >= 0 && i < int(array.size()) ? &array[i] : nullptr;
}

} // namespace

int CBasicBlock::GetPacketFreqValues(int period) const
{
    const int* entry = SeriesEntry(m_PacketFreqValues, period);
    // An unknown period counts as a frequency of 1, not 0.
    return entry ? *entry : 1;
}

void CBasicBlock::SetPacketFreqValues(int period, int value)
{
    if (int* entry = SeriesEntry(m_PacketFreqValues, period))
        *entry = value;
}

CPacketMemory* CBasicBlock::GetPacket(ENPacketMemoryType type) const
{
    // Null can mean a type out of range or a packet not yet created, so callers have to check, as
    // ReposMouseTrace does.
    return type >= 0 && type < PACKET_MEMORY_COUNT ? m_PacketMemory[type] : nullptr;
}

CPacketMemory* CBasicBlock::CreatePacketType(ENPacketMemoryType type, ENPacketStructType structType)
{
    if (type < 0 || type >= PACKET_MEMORY_COUNT)
        return nullptr;
    // The old packet is destroyed, so a pointer obtained earlier from GetPacket for this type must
    // not be used again. The new one stays with the pane, which deletes it at the next call for
    // the type; callers must not delete it.
    delete m_PacketMemory[type];
    m_PacketMemory[type] = new CPacketMemory();
    m_PacketMemory[type]->ResetPacket(structType);
    return m_PacketMemory[type];
}

void CBasicBlock::SetPriceMaxMinValue(double max, double min)
{
    m_PriceMaxValue = max;
    m_PriceMinValue = min;
}

void CBasicBlock::SetPriceXMaxMinValue(double max, double min)
{
    m_PriceXMaxValue = max;
    m_PriceXMinValue = min;
}

double CBasicBlock::GetPivotDemark(int slot) const
{
    // Slots count from 1: slot 1 is entry 0 and slot 8 is entry 7. Any other slot reads as
    // DBL_MAX, which callers must not take for a price.
    return slot >= 1 && slot <= 8 ? m_PivotDemark[slot - 1] : DBL_MAX;
}

void CBasicBlock::SetPivotDemark(int slot, double value)
{
    if (slot >= 1 && slot <= 8)
        m_PivotDemark[slot - 1] = value;
}

void CBasicBlock::SetChartSELKind(int kind, int yIndex, int objIndex)
{
    m_ChartSELKind = kind;
    m_ChartSELedYIndex = yIndex;
    m_ChartSELedObjIndex = objIndex;
}

void CBasicBlock::SetBaseLineInfo(const tagBaseLineInfo& info, int count)
{
    m_BaseLineInfo = info;
    m_BaseLineCount = count;
    // Runs last, after both the record and the count are in place.
    CalcBaseLinePivotDemark(0, 0);
}

int CBasicBlock::GetMultiPeriodInfo(int period) const
{
    const int* entry = SeriesEntry(m_MultiPeriodInfo, period);
    // Here -1 marks an unknown period, so it can be told from a stored 0.
    return entry ? *entry : -1;
}

void CBasicBlock::SetMultiPeriodInfo(int period, int value)
{
    if (int* entry = SeriesEntry(m_MultiPeriodInfo, period))
        *entry = value;
}

COLORREF CBasicBlock::GetGroupLineColor(int i) const
{
    const COLORREF* entry = SeriesEntry(m_GroupLineColor, i);
    // An index out of range takes the first palette colour; the body and text colours do the same.
    return entry ? *entry : GroupPaletteColor(0);
}

void CBasicBlock::SetGroupLineColor(COLORREF colour, int i)
{
    if (COLORREF* entry = SeriesEntry(m_GroupLineColor, i))
        *entry = colour;
}

int CBasicBlock::IsGroupBodyFill(int i) const
{
    const int* entry = SeriesEntry(m_GroupBodyFill, i);
    // An unknown series counts as filled.
    return entry ? *entry : 1;
}

void CBasicBlock::SetGroupBodyFill(int fill, int i)
{
    if (int* entry = SeriesEntry(m_GroupBodyFill, i))
        *entry = fill;
}

COLORREF CBasicBlock::GetGroupBodyColor(int i) const
{
    const COLORREF* entry = SeriesEntry(m_GroupBodyColor, i);
    return entry ? *entry : GroupPaletteColor(0);
}

void CBasicBlock::SetGroupBodyColor(COLORREF colour, int i)
{
    if (COLORREF* entry = SeriesEntry(m_GroupBodyColor, i))
        *entry = colour;
}

COLORREF CBasicBlock::GetGradient_To(int i) const
{
    const COLORREF* entry = SeriesEntry(m_Gradient_To, i);
    // White is the default end colour of the gradient.
    return entry ? *entry : 0xFFFFFF;
}

void CBasicBlock::SetGradient_To(COLORREF colour, int i)
{
    if (COLORREF* entry = SeriesEntry(m_Gradient_To, i))
        *entry = colour;
}

int CBasicBlock::GetGradient_ToPos(int i) const
{
    const int* entry = SeriesEntry(m_Gradient_ToPos, i);
    return entry ? *entry : 0;
}

void CBasicBlock::SetGradient_ToPos(int position, int i)
{
    if (int* entry = SeriesEntry(m_Gradient_ToPos, i))
        *entry = position;
}

COLORREF CBasicBlock::GetGroupTextColor(int i) const
{
    const COLORREF* entry = SeriesEntry(m_GroupTextColor, i);
    return entry ? *entry : GroupPaletteColor(0);
}

void CBasicBlock::SetGroupTextColor(COLORREF colour, int i)
{
    if (COLORREF* entry = SeriesEntry(m_GroupTextColor, i))
        *entry = colour;
}

void CBasicBlock::SetGroupDataInfo(int i, COLORREF line, int fill, COLORREF body)
{
    // Each of the three setters checks the index itself, so a bad one changes nothing at all.
    SetGroupLineColor(line, i);
    SetGroupBodyFill(fill, i);
    SetGroupBodyColor(body, i);
}

void CBasicBlock::SetToolTipTitle(const QString& x, const QString& y)
{
    m_ToolTipXTitle = x;
    m_ToolTipYTitle = y;
}

void CBasicBlock::SetUserLineInfo(int id, const QString& name, double value, COLORREF colour, int style, int weight,
                                  int flag)
{
    // Only a line that exists changes (AddUserSubLine adds one); the first of that id.
    auto found = std::find_if(m_UserLines.begin(), m_UserLines.end(),
                              [id](const tagUserLineInfo& line) { return line.nLineID == id; });
    // An unknown id is ignored, and with duplicates the later lines keep their values.
    if (found == m_UserLines.end())
        return;
    tagUserLineInfo* line = &*found;
    line->strName.SetText(name); // cut to the record's 14 characters
    line->dValue = value;
    line->crColor = colour;
    line->nStyle = style;
    line->nWeight = weight;
    line->nFlag = flag;
}

void CBasicBlock::AddTradeItem(int list, const CTradeItem& item)
{
    // Only lists 0 and 1 exist; an item for another list is dropped without notice.
    if (list == 0 || list == 1)
        m_TradeLists[list].append(item);
}

int CBasicBlock::GetTradeItemCount(int list) const
{
    return list == 0 || list == 1 ? int(m_TradeLists[list].size()) : 0;
}

void CBasicBlock::InitTradeArray(int list)
{
    if (list == 0 || list == 1)
        m_TradeLists[list].clear();
    else if (list == 100)
        for (QList<CTradeItem>& trades : m_TradeLists)
            trades.clear();
}
