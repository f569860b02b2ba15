// The two lists that mark where the date and the hour change along the time axis, and the
// calculation settings of the special price kinds.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "PricePropertyFile.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PricePropertyKeys.h"

void CBasicBlock::AddDateChangeInfo(int row, double dateTime)
{
    // A negative row is the row the next bar of the main series takes.
    m_DateChanges.append(tagDATEChangeInfo{row < 0 ? GetPacketSize(0) : row, dateTime, 0.0});
}

void CBasicBlock::AddHourChangeInfo(int row, double dateTime)
{
    m_HourChanges.append(tagDATEChangeInfo{row, dateTime, 0.0});
}

void CBasicBlock::AddContinueDateChangeInfo(int offset)
{
    if (offset == 0)
        return;
    for (tagDATEChangeInfo& change : m_DateChanges)
        if (change.nIndex > 0)
            change.nIndex += offset;
}

namespace {

constexpr int KIND_THREE_LINE_BREAK = 10;
constexpr int KIND_POINT_AND_FIGURE = 11;
constexpr int KIND_COUNTER_CLOCKWISE = 12;
constexpr int KIND_RENKO = 13;
constexpr int KIND_KAGI_SWING = 14;
constexpr int KIND_POLYLINE = 16;
constexpr int SPECIAL_DAILY_PERIOD = 4;

} // namespace

void CBasicBlock::AdjustCalcObjD_Info(const QString& first, const QString& second, ENPacketPeriodType period)
{
    CObjectIndex* price = nullptr;
    for (int i = 0; !price && i < m_CalcBlockCount; ++i)
        if (const CCalcBlock* block = GetCalcBlock(i))
            price = block->GetPriceObject();
    if (!price)
        return;
    using namespace PriceProperty;
    const int kind = m_PriceKind;
    const bool intraday = m_PacketPeriodType < SPECIAL_DAILY_PERIOD;
    const QString section = kind == KIND_POINT_AND_FIGURE
                                ? QStringLiteral("%1_%2_%3").arg(KindName(kind), first, second)
                                : KindName(kind);
    const PricePropertyFile file(GetPricePropertyFile(), section);
    const int keyPeriod = kind == KIND_POINT_AND_FIGURE ? period : m_PacketPeriodType;
    const QString smallRatio = intraday ? QStringLiteral("0.001") : QStringLiteral("0.015");
    switch (kind) {
    case KIND_POINT_AND_FIGURE: {
        price->SetCalcObj_Type(file.PeriodInt(kCalcType, keyPeriod, intraday ? 3 : 9));
        price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, keyPeriod, 3));
        // Without an entry the box is the automatic one of the first close, written as the
        // entry's default in its shortest form ("2000", "0.5"); no box, or one below 1.0,
        // takes the small boxes' preset of the period.
        int count = -1;
        const double automatic = CCalcBlock::GetPNFAutoBoxSize(FirstClose(*this), price->GetCalcObj_Type(), count);
        QString fallback;
        if (automatic != DBL_MAX) {
            fallback = QString::asprintf("%f", automatic);
            while (fallback.endsWith(u'0'))
                fallback.chop(1);
            while (fallback.endsWith(u'.'))
                fallback.chop(1);
        }
        const QString text = file.Text(PeriodKey(kCalcRatio, keyPeriod), fallback);
        const double ratio = text.isEmpty() ? 0.0 : file.Number(PeriodKey(kCalcRatio, keyPeriod), fallback);
        price->SetCalcObjD_Info(ratio);
        if (ratio == DBL_MAX || ratio < 1.0)
            price->SetCalcObj_Type(intraday ? 2 : 6);
        break;
    }
    case KIND_POLYLINE:
    case KIND_KAGI_SWING:
        price->SetCalcObjI_Info(file.PeriodInt(kCalcType, keyPeriod, 1));
        price->SetCalcObjD_Info(file.Number(PeriodKey(kCalcRatio, keyPeriod), smallRatio));
        break;
    case KIND_COUNTER_CLOCKWISE:
        price->SetCalcObj_Type(file.PeriodInt(kCalcType, keyPeriod, 2));
        price->SetCalcObjI_Info(file.PeriodInt(kCalcPeriod, keyPeriod, 20));
        break;
    case KIND_THREE_LINE_BREAK:
        price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, keyPeriod, 3));
        break;
    case KIND_RENKO:
        price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, keyPeriod, 1));
        price->SetCalcObjD_Info(file.Number(PeriodKey(kCalcRatio, keyPeriod), smallRatio));
        break;
    default:
        break;
    }
}
