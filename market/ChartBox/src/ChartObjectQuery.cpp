#include "ChartObjectQuery.h"

#include "ChartBoxLog.h"
#include "ChartFollowUps.h"
#include "ChartQuery.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartPaint/PaneRecords.h"

#include "LogService/Log.h"

#include <algorithm>

namespace chartbox {

namespace {

constexpr short kCompareNew = 2;
constexpr short kCompareOlder = 14;
constexpr short kMarketObjectNew = 3;
constexpr short kMarketObjectOlder = 15;

void LogObjectQuery(int line, CLog::Level level, const QString& text)
{
    CLog::SetInfo(line, kChartBoxLogSource, level);
    CLog::Log("%s", text);
}

} // namespace

ChartObjectQuery::ChartObjectQuery(IChartCtrl& chart, Send send) : m_chart(chart), m_send(std::move(send)) {}

bool ChartObjectQuery::OnCompareRequest(int frameId, const tagCommRequest& request, const QString& marketCode)
{
    if (request.nQueryType != kCompareNew && request.nQueryType != kCompareOlder)
        return false;
    const int p = request.nPeriodType;
    if (!IsValidPeriodType(p) || request.strCode.trimmed().isEmpty()) {
        LogObjectQuery(__LINE__, CLog::LOG_WARNING,
                       QStringLiteral("frame %1 asks for a comparison item without a code or with the period type %2")
                           .arg(frameId)
                           .arg(p));
        return true;
    }
    Pending pending;
    pending.frameId = frameId;
    pending.kind = short(request.nQueryType);
    pending.code = request.strCode;
    pending.name = request.strName;
    pending.market = request.nMarket;
    pending.tr.marketCode = marketCode;
    pending.tr.code = request.strCode;
    pending.tr.periodType = p;
    pending.tr.periodValue = std::max(1, request.nPrdValue[p]);
    pending.tr.endDate = TrEndDate(request.dEndDate[p]);
    pending.tr.count = std::clamp(request.nTot[p] > 0 ? request.nTot[p] : kChartTrMaxRows, 1, kChartTrMaxRows);
    SendPending(pending);
    return true;
}

void ChartObjectQuery::OnMarketObject(int frameId, const tagMarketObjInfo& object, const QString& marketCode)
{
    if (object.strName.trimmed().isEmpty()) {
        LogObjectQuery(__LINE__, CLog::LOG_WARNING, QStringLiteral("frame %1 asks for a market object without a name").arg(frameId));
        return;
    }
    // The object follows the frame's own period.
    const tagCommRequest frame = m_chart.GetChartCommInfoByID(frameId);
    const int p = IsValidPeriodType(frame.nPeriodType) ? frame.nPeriodType : PPT_DAY;
    Pending pending;
    pending.frameId = frameId;
    pending.kind = object.nIndex1 == kMarketObjectOlder ? kMarketObjectOlder : kMarketObjectNew;
    pending.code = object.strName;
    pending.name = object.strName;
    pending.market = frame.nMarket;
    pending.tr.marketCode = marketCode;
    pending.tr.code = object.strName;
    pending.tr.periodType = p;
    pending.tr.periodValue = std::max(1, frame.nPrdValue[p]);
    pending.tr.endDate = TrEndDate(frame.dEndDate[p]);
    pending.tr.count = std::clamp(frame.nTot[p] > 0 ? frame.nTot[p] : kChartTrMaxRows, 1, kChartTrMaxRows);
    SendPending(pending);
}

void ChartObjectQuery::SendPending(Pending pending)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->frameId == pending.frameId && it->code == pending.code && it->kind == pending.kind)
            it = m_pending.erase(it);
        else
            ++it;
    }
    const int seq = m_send ? m_send(pending.tr) : -1;
    if (seq < 0) {
        LogObjectQuery(__LINE__, CLog::LOG_WARNING,
                       QStringLiteral("the bars of %1 for frame %2 could not be asked for").arg(pending.code).arg(pending.frameId));
        return;
    }
    m_pending.insert(seq, pending);
}

bool ChartObjectQuery::OnAnswer(int seq, const char* bytes, long length)
{
    const auto found = m_pending.find(seq);
    if (found == m_pending.end())
        return false;
    const Pending pending = *found;
    m_pending.erase(found);
    ChartTrAnswer answer = DecodeChartAnswer(bytes, length);
    RefuseOtherSeries(answer, pending.tr);
    if (!answer.ok) {
        LogObjectQuery(__LINE__, CLog::LOG_WARNING,
                       QStringLiteral("the answer of %1 for frame %2 is refused: %3")
                           .arg(pending.code)
                           .arg(pending.frameId)
                           .arg(answer.error));
        answer = ChartTrAnswer();
    }
    CPacketMemory records;
    FillPacketMemory(answer, records);
    const std::u16string code = pending.code.toStdU16String();
    const std::u16string name = pending.name.toStdU16String();
    m_chart.ReceiveQuery(pending.frameId, code.c_str(), name.c_str(), code.c_str(), pending.market, pending.kind,
                         &records, nullptr, nullptr, nullptr, 0, 0);
    return true;
}

void ChartObjectQuery::OnFrameRelease(int frameId)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->frameId == frameId)
            it = m_pending.erase(it);
        else
            ++it;
    }
}

} // namespace chartbox
