/*
 * Gives the record's named doubles a running index, through one table used for both reading and
 * writing. An index inside a block lands on its start plus the offset, so 13 is m_dSellPrice[2].
 */
#include "LadderGrid/ItemInfo.h"

namespace {

// The numeric layout of the record: each named block and the index it starts at.
template <typename Info, typename Double>
Double* ItemSlot(Info& info, int index)
{
    struct Block {
        int first;
        int count;
        Double* start;
    };
    // The blocks run from 0 to 111 without gaps or overlaps. A count must not exceed the array it
    // points to, as nothing else bounds the offset.
    const Block blocks[] = {
        {0, 1, &info.m_dUpperLimit},  {1, 1, &info.m_dLowerLimit},     {2, 1, &info.m_dLow},
        {3, 1, &info.m_dHigh},        {4, 1, &info.m_dDecimals},       {5, 1, &info.m_dTickUnit},
        {6, 1, &info.m_dCurPrice},    {7, 1, &info.m_dValue7},         {8, 1, &info.m_dValue8},
        {9, 1, &info.m_dRefPrice},    {10, 1, &info.m_dMarkPrice},     {11, 10, info.m_dSellPrice},
        {21, 10, info.m_dBuyPrice},   {31, 10, info.m_dSellQty},       {41, 10, info.m_dBuyQty},
        {51, 10, info.m_dSellCount},  {61, 10, info.m_dBuyCount},      {71, 20, info.m_dExtra},
        {91, 1, &info.m_dTotalSellQty}, {92, 1, &info.m_dTotalBuyQty}, {93, 1, &info.m_dTotalSellCount},
        {94, 1, &info.m_dTotalBuyCount}, {95, 10, info.m_dMore},       {105, 1, &info.m_dProjectedPrice},
        {106, 6, info.m_dTail},
    };
    for (const Block& block : blocks)
        if (index >= block.first && index < block.first + block.count)
            return block.start + (index - block.first);
    return nullptr;
}

} // namespace

double SItemInfo::Value(int index) const
{
    const double* slot = ItemSlot<const SItemInfo, const double>(*this, index);
    return slot ? *slot : 0.0;
}

// An index outside the table yields a shared static that is zeroed on each such request, so what
// is written there does not last.
double& SItemInfo::Ref(int index)
{
    static double sink = 0.0;
    double* slot = ItemSlot<SItemInfo, double>(*this, index);
    if (slot)
        return *slot;
    sink = 0.0;
    return sink;
}
