// The market map's own data in the block: item names by key, the heat colours of the change
// rates and one row step of the squarified treemap the layout repeats.
//
// An item's code carries its place in the tree: no '@' at the top, "parent@own" below it and
// two '@' one level further (the part before the last '@' is the parent's full code). The row
// step reads the items' working areas and writes the two sides a trial row gives them.
#include "CalcBlock.h"
#include "MarketMapItems.h"

#include "ChartKernel/TextUtil.h"

#include <algorithm>
#include <iterator>

namespace {

const QString kAt = QStringLiteral("@");

// Bucket i holds the rates from -15 + i (included) to -14 + i (excluded); the last reaches up
// to 15.1 (excluded).
constexpr COLORREF kRateColors[30] = {
    0x420015, 0x640021, 0x780A01, 0x910A00, 0xAB2501, 0xB83C1B, 0xB45500, 0xC27C00, 0xCAAF4F, 0xCBE323,
    0xD2EF5F, 0xDBF98A, 0xE0F3B2, 0xE8F6C7, 0xF0FEF0, 0xF0FCFC, 0xDBF9FB, 0xA7F5FA, 0x51DEFC, 0x1ABBFD,
    0x2AA5FC, 0x0F8BFD, 0x0358F2, 0x0000EB, 0x0308D9, 0x2800BD, 0x2F009A, 0x380083, 0x3E0066, 0x2C004B,
};
constexpr double kLastBucketEnd = 15.1;

// The name of the pane's first item with the code (exact, case-sensitive); empty when none.
QString ItemNameOfCode(const CBasicBlock* pane, const QString& code)
{
    if (!pane)
        return QString();
    for (int i = 0; i < pane->GetMarketMapSize(); ++i) {
        const tagMarketMapInfo item = pane->GetMarketMapInfo(i);
        if (item.strKey.compare(code, Qt::CaseSensitive) == 0)
            return item.strText2;
    }
    return QString();
}

} // namespace

QString CCalcBlock::GetMarketMapTopName(const QString& key) const
{
    if (GetCharCount(key, kAt) < 2)
        return QString();
    return ItemNameOfCode(m_pBasicBlock, key.left(key.indexOf(kAt)));
}

QString CCalcBlock::GetMarketMapParentName(const QString& key) const
{
    const int ats = GetCharCount(key, kAt);
    if (ats == 0)
        return QString();
    QString code;
    if (ats == 1)
        code = key.left(key.indexOf(kAt));
    else if (ats == 2)
        code = key.left(key.lastIndexOf(kAt));
    return ItemNameOfCode(m_pBasicBlock, code);
}

COLORREF CCalcBlock::GetMarketMapRateColor(double rate)
{
    const int buckets = int(std::size(kRateColors));
    for (int i = 0; i < buckets; ++i) {
        const double low = -15.0 + i;
        const double high = i == buckets - 1 ? kLastBucketEnd : low + 1.0;
        if (rate >= low && rate < high)
            return kRateColors[i];
    }
    return 0;
}

double CCalcBlock::LayoutMarketMapRow(int level, int first, int last, double side, double thickness, int vertical,
                                      const QString& parent, const QString&)
{
    if (!m_pBasicBlock)
        return 0.0;
    QList<tagMarketMapInfo> items;
    for (int i = 0; i < m_pBasicBlock->GetMarketMapSize(); ++i)
        items.append(m_pBasicBlock->GetMarketMapInfo(i));
    // A range past the list's end lays out what there is.
    const int from = std::max(first, 0);
    const int to = std::min(last, int(items.size()) - 1);
    QList<int> row;
    for (int i = from; i <= to; ++i) {
        const QString& code = items.at(i).strKey;
        if (level <= 2 && IsMarketMapItemOf(code, level, parent))
            row.append(i);
        else if (level > 2 && GetCharCount(code, kAt) == level)
            break;
    }
    double sum = 0.0;
    for (int i : row)
        sum += items.at(i).dPairs[kMarketMapAreaSlot];
    if (sum == 0.0)
        return 0.0;

    const bool down = vertical == 1;
    const double length = down ? sum / thickness * 100.0 : side;
    const double rowThickness = down ? thickness : sum / side * 100.0;
    for (int i : row) {
        tagMarketMapInfo& item = items[i];
        const double share = item.dPairs[kMarketMapAreaSlot] / sum;
        item.dFurther[kMarketMapTrialHeightSlot] = down ? share * rowThickness : rowThickness;
        item.dFurther[kMarketMapTrialWidthSlot] = down ? length : share * length;
    }
    for (int i : row)
        m_pBasicBlock->SetMarketMapInfo(i, items[i]);

    if (!row.contains(last))
        return 0.0;
    const double a = items.at(last).dFurther[kMarketMapTrialHeightSlot];
    const double b = items.at(last).dFurther[kMarketMapTrialWidthSlot];
    if (a == 0.0 || b == 0.0)
        return 0.0;
    return std::max(a, b) / std::min(a, b);
}
