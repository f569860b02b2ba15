#include "ChartFollowUps.h"

#include "ChartBoxLog.h"
#include "ChartQuery.h"

#include "ChartHost/ChartCtrlInterface.h"

#include "LogService/Log.h"

#include <algorithm>

namespace chartbox {

namespace {

constexpr int kDailyReference = 9;

void Log(int line, CLog::Level level, const QString& text)
{
    CLog::SetInfo(line, kChartBoxLogSource, level);
    CLog::Log("%s", text);
}

} // namespace

void RefuseOtherSeries(ChartTrAnswer& answer, const ChartTrRequest& asked)
{
    if (!answer.ok)
        return;
    if ((answer.code.isEmpty() || answer.code == asked.code) && answer.periodType == asked.periodType
        && answer.periodValue == asked.periodValue)
        return;
    answer.ok = false;
    answer.error = QStringLiteral("it is %1 in period %2/%3, not what was asked for")
                       .arg(answer.code)
                       .arg(answer.periodType)
                       .arg(answer.periodValue);
}

ChartFollowUps::ChartFollowUps(IChartCtrl& chart, Send send) : m_chart(chart), m_send(std::move(send)) {}

void ChartFollowUps::OnRequest(int frameId, unsigned short hostCode, const tagCommRequest& request,
                               const QString& marketCode)
{
    // Request kind 23: the frame's main answer is complete, and it waits for nothing back.
    if (hostCode == kHostRequestKind23)
        return;
    if (request.nQueryType != kDailyReference) {
        Log(__LINE__, CLog::LOG_INFO,
            QStringLiteral("frame %1 asks for data of kind %2, which the chart TR does not carry")
                .arg(frameId)
                .arg(request.nQueryType));
        return;
    }
    if (request.strCode.trimmed().isEmpty()) {
        Log(__LINE__, CLog::LOG_WARNING, QStringLiteral("frame %1 asks for daily reference bars without an item code").arg(frameId));
        return;
    }
    FollowUp followUp;
    followUp.frameId = frameId;
    followUp.kind = request.nQueryType;
    followUp.code = request.strCode;
    followUp.name = request.strName;
    followUp.market = request.nMarket;
    // Day bars, one a day (the frame names no unit), as many as it asks for, ending on the
    // day it names.
    followUp.tr.marketCode = marketCode;
    followUp.tr.code = request.strCode;
    followUp.tr.periodType = PPT_DAY;
    followUp.tr.periodValue = 1;
    followUp.tr.count = std::clamp(request.nTot[PPT_DAY], 1, kChartTrMaxRows);
    followUp.tr.endDate = TrEndDate(request.dEndDate[PPT_DAY]);
    // The newer request replaces the one on its way.
    DropPending(m_pending, [&](const FollowUp& p) { return p.frameId == frameId && p.kind == followUp.kind; });
    const int seq = m_send ? m_send(followUp.tr) : -1;
    if (seq < 0) {
        Log(__LINE__, CLog::LOG_WARNING,
            QStringLiteral("the daily reference bars of frame %1 (%2) could not be asked for").arg(frameId).arg(followUp.code));
        return;
    }
    m_pending.insert(seq, followUp);
}

QString HandSidePage(IChartCtrl& chart, int frameId, short kind, const QString& code, const QString& name, int market,
                     const ChartTrRequest& asked, const char* bytes, long length)
{
    ChartTrAnswer answer = DecodeChartAnswer(bytes, length);
    RefuseOtherSeries(answer, asked);
    const QString refused = answer.ok ? QString() : answer.error;
    if (!answer.ok)
        answer = ChartTrAnswer();
    CPacketMemory records;
    FillPacketMemory(answer, records);
    const std::u16string code16 = code.toStdU16String();
    const std::u16string name16 = name.toStdU16String();
    chart.ReceiveQuery(frameId, code16.c_str(), name16.c_str(), code16.c_str(), market, kind, &records, nullptr, nullptr,
                       nullptr, 0, 0);
    return refused;
}

bool ChartFollowUps::OnAnswer(int seq, const char* bytes, long length)
{
    const auto found = m_pending.find(seq);
    if (found == m_pending.end())
        return false;
    const FollowUp followUp = *found;
    m_pending.erase(found);
    // No rows is an answer too: the frame then notes that it has no reference day.
    const QString refused = HandSidePage(m_chart, followUp.frameId, short(followUp.kind), followUp.code, followUp.name,
                                         followUp.market, followUp.tr, bytes, length);
    if (!refused.isEmpty())
        Log(__LINE__, CLog::LOG_WARNING,
            QStringLiteral("the daily reference answer for frame %1 (%2) is refused: %3")
                .arg(followUp.frameId)
                .arg(followUp.code, refused));
    return true;
}

void ChartFollowUps::OnFrameRelease(int frameId)
{
    DropPending(m_pending, [frameId](const auto& p) { return p.frameId == frameId; });
}

} // namespace chartbox
