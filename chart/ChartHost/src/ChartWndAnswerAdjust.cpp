// Two corrections of a chart answer's records while they are taken in: the roll-over gaps
// of a continuous futures contract (older prices raised by the later roll-overs' gaps, so
// the history runs without jumps) and the price-adjustment events (ex-rights, splits, ...)
// the pane marks.

#include "ChartWnd.h"

#include "ChartHost/AdjustGapTable.h"
#include "ChartHost/ChartCtrlBase.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

#include <array>

namespace wnd_adjust {

// The adjustment kinds by decimal digit of the kind code, units digit first.
const std::array<const char16_t*, 8> kModifyNames = {u"권리락", u"배당락", u"액면분할", u"액면병합",
                                                      u"감자",   u"주식병합", u"기타",     u"기업분할"};
constexpr int kNamedModifyType = 31;

bool IsMainAnswer(int type)
{
    return type == -100 || type == -1 || type == 0 || type == 1;
}

bool IsOlderAnswer(int type)
{
    return type == -1 || type == 1;
}

// The day (YYYYMMDD) of a date-time; -1 for the empty value.
int AnswerDay(double dateTime)
{
    return dateTime == DBL_MAX ? -1 : GetYearMonthDay(dateTime);
}

} // namespace wnd_adjust

using namespace wnd_adjust;

QString CChartWnd::GetModifyRateName(int code, int& modifyType)
{
    const quint32 digits = quint32(code);
    QString names;
    quint32 divisor = 1;
    for (const char16_t* name : kModifyNames) {
        if ((digits / divisor) % 10 == 1)
            names += QStringLiteral("%1 ").arg(QString::fromUtf16(name));
        divisor *= 10;
    }
    modifyType = names.isEmpty() ? -1 : kNamedModifyType;
    return names;
}

const CAdjustGapTable* CChartWnd::AdjustGaps() const
{
    if (m_pAdjustGaps)
        return m_pAdjustGaps;
    if (m_eOwnerType == ChartFrameOwner::Chart)
        if (auto* control = dynamic_cast<CChartCtrlBase<IChartCtrl>*>(m_pOwnerCtrl))
            return &control->GetAdjustGapTable();
    return nullptr;
}

void CChartWnd::BeginAnswerAdjustments(const tagQueryIntake& intake, CPacketMemory* records)
{
    m_AnswerGap = {};
    const int n = records ? qMax(0, records->GetPacketSize(PDT_CLOSE)) : 0;
    if (n > 0) {
        // Newest first: the answer's first record is its last.
        m_AnswerGap.firstDay = AnswerDay(records->GetValue(PDT_DATETIME, n - 1));
        m_AnswerGap.lastDay = AnswerDay(records->GetValue(PDT_DATETIME, 0));
    }
    const CAdjustGapTable* gaps = AdjustGaps();
    if (!gaps || !IsMainAnswer(intake.type) || m_strCodeGubun.toInt() != 1 || m_bAdjustGap != 1
        || m_nPeriodType < PPT_MINUTE)
        return;
    m_AnswerGap.code = GetContinueCode(intake.code, intake.market);
    m_AnswerGap.on = gaps->IsEnableAdjustGap(m_AnswerGap.code) == 1;
}

void CChartWnd::AddAnswerGap(tagPacketCoreData& record, int)
{
    const CAdjustGapTable* gaps = AdjustGaps();
    if (!m_AnswerGap.on || !gaps || m_nPeriodType < PPT_MINUTE)
        return;
    const int day = AnswerDay(record.dDateTime);
    const auto sumFrom = [&](double rollOver) {
        return gaps->GetAdjustDataNextSumRate(m_AnswerGap.code, rollOver, m_AnswerGap.firstDay, m_AnswerGap.lastDay);
    };
    if (m_AnswerGap.next == DBL_MAX) {
        m_AnswerGap.next = gaps->GetAdjustNextDate(m_AnswerGap.code, day);
        if (m_AnswerGap.next != DBL_MAX)
            m_AnswerGap.sum = sumFrom(m_AnswerGap.next);
    } else if (day > m_AnswerGap.next) {
        m_AnswerGap.next = gaps->GetAdjustNextDate(m_AnswerGap.code, m_AnswerGap.next);
        m_AnswerGap.sum = m_AnswerGap.next != DBL_MAX ? sumFrom(m_AnswerGap.next) : 0.0;
    }
    if (m_AnswerGap.sum != 0.0) {
        for (double* price : {&record.dOpen, &record.dHigh, &record.dLow, &record.dClose})
            if (*price != DBL_MAX)
                *price += m_AnswerGap.sum;
    }
    // Past the last roll-over the next record looks again from its own day.
    if (m_AnswerGap.next == DBL_MAX)
        m_AnswerGap.sum = 0.0;
}

int CChartWnd::RegisterAnswerAdjustment(const tagQueryIntake& intake, CPacket* adjustKinds, CPacket* adjustRates,
                                        int i, int j, int n, int dayKey)
{
    if (!adjustKinds || adjustKinds->GetPacketSize() <= 0 || !adjustRates)
        return 0;
    if (intake.market != 1001 && intake.market != 1002)
        return 0;
    // Series shorter than the answer hold no event for the later records.
    if (i >= adjustKinds->GetPacketSize() || i >= adjustRates->GetPacketSize())
        return 0;
    const double rate = adjustRates->GetValue(i);
    if (rate == 1.0 || rate == 0.0 || rate == DBL_MAX)
        return 0;
    const double kind = adjustKinds->GetValue(i);
    if (kind == DBL_MAX || kind < 0 || kind > 4294967295.0)
        return 0;
    int modifyType = -1;
    const QString text = GetModifyRateName(int(quint32(kind)), modifyType);
    if (text.isEmpty())
        return 0;
    const int row = n - 1 - i;
    const bool main = IsMainAnswer(intake.type);
    if (!IsOlderAnswer(intake.type) && intake.type != 14 && intake.type != 15 && intake.type != 20) {
        if (main)
            m_pBasicBlock->AddAdjustPriceContent(row, text, rate, modifyType, 0, 1.0);
        else
            m_pBasicBlock->AddAdjustPriceContent(intake.index1, intake.index2, row, text, rate, modifyType, 0, 1.0);
        return 0;
    }
    if (main)
        m_pBasicBlock->InsertAdjustPriceContent(j, row, dayKey, text, rate, modifyType, 0, 1.0);
    else
        m_pBasicBlock->InsertAdjustPriceContentObj(intake.index1, intake.index2, j, row, dayKey, text, rate,
                                                   modifyType, 0, 1.0);
    return 1;
}
