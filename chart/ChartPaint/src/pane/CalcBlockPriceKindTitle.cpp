// The closing text of the price object's title item: the bar's open, high and low and the
// settings the special chart was built with (box size and count, lines, method and
// reversal amount, moving average and period, the market profile's slot).
#include "CalcBlock.h"
#include "CheckedPacketValue.h"

#include "LogicObjectSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <array>

// Builds the end of the price title from one bar of packet 7 and the settings kept in the price
// object, with the price kind choosing the template. Each text that is not empty starts with the
// bracket that closes what the caller has already written. For kind 18 the slot length appears
// only if the pane's period type is below 4 and its date change size below 2.
bool CCalcBlock::HasProfileTimeSlots() const
{
    return m_pBasicBlock && m_pBasicBlock->GetPacketPeriodType() < 4 && m_pBasicBlock->GetDateChangeSize() < 2;
}

// An index outside the table falls back to 40 minutes: slot 3 gives 60, while -1 and 5 give 40.
int CCalcBlock::GetMPSlotMinutes(int nSlot)
{
    static constexpr std::array<int, 5> kMinutes = {20, 30, 40, 60, 120};
    return nSlot >= 0 && nSlot < int(kMinutes.size()) ? kMinutes[size_t(nSlot)] : kMinutes[2];
}

// A null price object or a kind without a template gives an empty text, without even the bracket.
QString CCalcBlock::GetPriceKindTitle(CObjectIndex* pPrice, int nIndex)
{
    if (!pPrice)
        return {};
    const CPacketMemory* series = m_pBasicBlock->GetPacket(7);
    const auto at = [&](ENPacketDataType column) {
        const double v = CheckedValueAt(series, column, nIndex);
        return GetTitleValueText(v, pPrice);
    };
    const QString open = at(PDT_OPEN);
    const QString high = at(PDT_HIGH);
    const QString low = at(PDT_LOW);
    // The meaning depends on the kind: a multiplier in 11, the reversal count in 10, the period in
    // 12. In 13, 14 and 16 zero selects the amount and any other number the ratio.
    const int count = pPrice->GetCalcObjI_Info();
    const bool byValue = count == 0;
    const QString amount = GetYPacketStringOfFormat(pPrice->GetCalcObj_Value(), GetObjFloatPoint(pPrice), m_nPriceFmtOption);
    // Four fixed decimals, so 0.05 reads 0.0500.
    const QString ratio = QString::asprintf("%.4f", pPrice->GetCalcObjD_Info());
    const QString method = byValue ? QStringLiteral("Value") : QStringLiteral("Ratio");

    switch (m_nPriceKind) {
    case 11: {
        // The box size in the pane's decimals, not the price's.
        const QString box =
            GetYPacketStringOfFormat(pPrice->GetCalcObjD_Info(), m_pBasicBlock->GetPacketFloatingPoint(), m_nPriceFmtOption);
        // The two texts fill the first two places and the count the third: box 5 and count 3 read
        // (5x3).
        return QStringLiteral(") 시:%1 (%2x%3) ").arg(open, box).arg(count);
    }
    case 10:
        return QStringLiteral(") 시:%1 고:%2 저:%3 전환수:%4 ").arg(open, high, low).arg(count);
    case 13:
        return byValue ? QStringLiteral(") 시:%1 고:%2 저:%3 방식:%4 전환값:%5 ").arg(open, high, low, method, amount)
                       : QStringLiteral(") 시:%1 고:%2 저:%3 방식:%4 전환비율:%5 ").arg(open, high, low, method, ratio);
    case 14:
    case 16:
        return byValue ? QStringLiteral(") 방식:%1 전환값:%2 ").arg(method, amount)
                       : QStringLiteral(") 방식:%1 전환비율:%2 ").arg(method, ratio);
    case 12:
        return QStringLiteral(")%1 이평:%2 기간:%3 ")
            .arg(m_strTitleName, MovingAverageMethodName(pPrice->GetCalcObj_Type()))
            .arg(count);
    case 15:
    case 36:
        return QStringLiteral(")%1 ").arg(m_strTitleName);
    case 17:
        // The prices appear only when the first compare option is 1.
        return m_nCompareBaseOpt[0] == 1 ? QStringLiteral(") 시:%1 고:%2 저:%3 ").arg(open, high, low)
                                         : QStringLiteral(") ");
    case 18:
        return HasProfileTimeSlots() ? QStringLiteral(") 단위:%1분 ").arg(GetMPSlotMinutes(m_nMPSlotIndex))
                                     : QStringLiteral(") ");
    default:
        return {};
    }
}
