// The texts a special-chart block gives about its data beyond its title line: the data
// window's texts at a bar, the marker under the mouse on the value-axis charts, the
// turn-points tool's lines and the next period's date of the cycle tools.
#include "CalcBlock.h"
#include "DrawBlock.h"

#include "DataTextsSupport.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <algorithm>
#include <cstdlib>

namespace special_legends {

constexpr int kSpecialSeries = 7;
constexpr int kDataWindowMode = 10000;
constexpr int kCounterClockwise = 12, kScatter = 15, kValueAxisKind = 36;

// The marker's reach around its centre: a third of a bar 4 to 8 pixels wide, a quarter of a
// wider one, half of a narrower one, never below 2 pixels.
int MarkerRadius(double barWidth)
{
    if (barWidth == DBL_MAX)
        return 2;
    const double share = barWidth >= 4.0 && barWidth <= 8.0 ? 3.0 : barWidth > 8.0 ? 4.0 : 2.0;
    return std::max(int(barWidth / share), 2);
}

} // namespace special_legends

QString CCalcBlock::GetMousePosDatas(int nDataIndex)
{
    QString text;
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        int width = -1;
        text += GetObjectDataText(nDataIndex, object, special_legends::kDataWindowMode, &width, -1, -1, 0);
    }
    return text;
}

QString CCalcBlock::GetCurrentPosIndex(int x, int y, int& nIndex)
{
    namespace sl = special_legends;
    nIndex = -1;
    CObjectIndex* price = m_arrObject.value(0);
    if (!m_pBasicBlock || !price || price->GetObjectKindType() != OBJECT_KIND_PRICE
        || !IsDataTextKind(m_nPriceKind, {sl::kCounterClockwise, sl::kScatter, sl::kValueAxisKind}))
        return QString();
    const CBasicBlock& pane = *m_pBasicBlock;
    const int radius = sl::MarkerRadius(CalcXWidth(0));
    // The renderers keep each marker's centre in the high (x) and low (y) columns: the curve
    // by the bar's data index in its own series, the scatter charts by the marker's count in
    // the price data.
    const bool curve = m_nPriceKind == sl::kCounterClockwise;
    const CPacketMemory* centres = pane.GetPacket(curve ? sl::kSpecialSeries : 0);
    int count = 0;
    for (int i = pane.GetStartIndex(); i <= pane.GetEndIndex(); ++i, ++count) {
        const int at = curve ? i : count;
        const double cx = DataTextValue(centres, PDT_HIGH, at);
        const double cy = DataTextValue(centres, PDT_LOW, at);
        if (cx == DBL_MAX || cy == DBL_MAX || std::abs(x - cx) > radius || std::abs(y - cy) > radius)
            continue;
        nIndex = i;
        int width = -1;
        return GetObjectDataText(i, price, sl::kDataWindowMode, &width, -1, -1, 0);
    }
    return QString();
}

QString CCalcBlock::GetTurnPointsInfo(int nIndex, int nCompareIndex, int bDate, int bValue, int bChange,
                                      int bVolume) const
{
    const CPacketMemory* series = m_pBasicBlock ? m_pBasicBlock->GetPacket(special_legends::kSpecialSeries) : nullptr;
    if (nIndex < 0 || !series || series->GetPacketSize() < 1)
        return QString();
    const int decimals = m_pBasicBlock->GetPacketFloatingPoint();
    const auto close = [&](int index) {
        const double value = DataTextValue(series, PDT_CLOSE, index);
        return value != DBL_MAX && m_nVolFmtOption != 0 ? GetDepressedValue(value, m_nVolFmtOption) : value;
    };
    QString text;
    if (bDate == 1)
        text += GetXPacketStringOfFormat(DataTextValue(series, PDT_DATETIME, nIndex), 18, 0, 0) + u'\n';
    if (bValue == 1)
        text += QStringLiteral("Value:%1\n").arg(GetYPacketStringOfFormat(close(nIndex), decimals, m_nPriceFmtOption));
    if (bChange == 1 && nCompareIndex >= 0)
        text += TitleChangeText(close(nIndex), close(nCompareIndex), decimals, m_nPriceFmtOption, nullptr,
                                QStringLiteral("0.00% 0"))
              + u'\n';
    if (bVolume == 1)
        text += QStringLiteral("Volume:%1\n")
                    .arg(GetYPacketStringOfFormat(DataTextValue(series, PDT_VOLUME, nIndex), 0, m_nPriceFmtOption));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

double CCalcBlock::GetNextPeriodDate(double dDate, int nPeriod)
{
    // The same calendar steps as the ordinary charts' cycle tools.
    return CDrawBlock::GetNextPeriodDate(dDate, nPeriod);
}
