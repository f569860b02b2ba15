#include "ChartQuery.h"

#include "ChartBoxLog.h"
#include "ChartHead.h"
#include "ChartFollowUps.h"

#include "ChartHost/ChartCtrlInterface.h"

#include "LogService/Log.h"

#include <algorithm>
#include <cmath>

namespace chartbox {

namespace {

// The kinds of an answer part for the frame (the chart window's query types).
constexpr short kNewAnswer = 0;
constexpr short kContinuation = 1;
constexpr short kContinuationNoOlder = -1;

void LogWarning(int line, const QString& text)
{
    CLog::SetInfo(line, kChartBoxLogSource, CLog::LOG_WARNING);
    CLog::Log("%s", text);
}

} // namespace

int TrEndDate(double endDate)
{
    if (!std::isfinite(endDate) || endDate <= 0)
        return int(COMM_DATE_OPEN_END);
    // YYYYMMDDhhmmss: the day.
    if (endDate >= 1e9)
        endDate = std::floor(endDate / 1e6);
    return endDate >= 19000101 && endDate <= COMM_DATE_OPEN_END ? int(endDate) : int(COMM_DATE_OPEN_END);
}

ChartQuery::ChartQuery(IChartCtrl& chart, Send send) : m_chart(chart), m_send(std::move(send)) {}

QList<int> ChartQuery::PendingFrames() const
{
    QList<int> frames;
    for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it)
        if (it->seq >= 0)
            frames.append(it.key());
    return frames;
}

void ChartQuery::OnFrameRequest(int frameId, const tagCommRequest& request, const QString& marketCode)
{
    const int p = request.nPeriodType;
    if (!IsValidPeriodType(p)) {
        LogWarning(__LINE__, QStringLiteral("frame %1 asks with the period type %2 outside 0-8").arg(frameId).arg(p));
        return;
    }
    if (request.nQueryType != 0 && request.nQueryType != 1) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_INFO);
        CLog::Log("frame %d asks for data of kind %d, which the chart TR does not carry", frameId,
                  request.nQueryType);
        return;
    }
    if (request.strCode.trimmed().isEmpty()) {
        LogWarning(__LINE__, QStringLiteral("frame %1 asks for data without an item code").arg(frameId));
        return;
    }
    FrameQuery query;
    query.continuation = request.nContinueState == 1;
    if (query.continuation) {
        const FrameQuery earlier = m_frames.value(frameId);
        // Nothing older on the server, or the frame's first answer never came: no page to ask for.
        if (earlier.olderKey.isEmpty() || earlier.code != request.strCode)
            return;
        query.tr.nextKey = earlier.olderKey;
    }
    query.code = request.strCode;
    query.name = request.strName;
    query.market = request.nMarket;
    query.tr.marketCode = marketCode;
    query.tr.code = request.strCode;
    query.tr.periodType = p;
    query.tr.periodValue = std::max(1, request.nPrdValue[p]);
    query.tr.endDate = TrEndDate(request.dEndDate[p]);
    // A frame that names no count (a cycle chart asks by dates) gets one full page.
    query.wanted = request.nTot[p] > 0 ? request.nTot[p] : kChartTrMaxRows;
    if (!SendPage(query)) {
        LogWarning(__LINE__, QStringLiteral("the chart TR of frame %1 (%2) could not be sent").arg(frameId).arg(query.code));
        m_frames.remove(frameId);
        return;
    }
    // A newer request of the frame replaces one still on its way.
    m_frames.insert(frameId, query);
}

bool ChartQuery::SendPage(FrameQuery& query)
{
    query.tr.count = std::min(query.wanted, kChartTrMaxRows);
    query.seq = m_send ? m_send(query.tr) : -1;
    return query.seq >= 0;
}

void ChartQuery::OnFrameRelease(int frameId)
{
    m_frames.remove(frameId);
}

void ChartQuery::OnAnswer(int seq, const char* bytes, long length)
{
    if (seq < 0)
        return;
    int frameId = -1;
    for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it) {
        if (it->seq == seq) {
            frameId = it.key();
            break;
        }
    }
    // An answer for a frame that let go, or for a request a newer one replaced.
    if (frameId < 0)
        return;
    FrameQuery query = m_frames.value(frameId);
    ChartTrAnswer answer = DecodeChartAnswer(bytes, length);
    RefuseOtherSeries(answer, query.tr);
    if (!answer.ok) {
        LogWarning(__LINE__, QStringLiteral("the chart TR answer for frame %1 (%2) is refused: %3")
                                 .arg(frameId)
                                 .arg(query.code, answer.error));
        answer = ChartTrAnswer();
    }
    const int rows = int(answer.rows.size());
    query.wanted -= rows;
    const bool older = !answer.nextKey.isEmpty();
    short kind = kNewAnswer;
    if (query.pages > 0 || query.continuation)
        kind = older ? kContinuation : kContinuationNoOlder;

    // The next page goes out before this one is handed on, so that the frame is told
    // whether more follows.
    bool more = false;
    if (older && rows > 0 && query.wanted > 0) {
        query.tr.nextKey = answer.nextKey;
        more = SendPage(query);
        if (!more)
            LogWarning(__LINE__, QStringLiteral("the next chart TR page of frame %1 (%2) could not be sent")
                                     .arg(frameId)
                                     .arg(query.code));
    }
    if (!more)
        query.seq = -1;
    query.olderKey = answer.nextKey;
    ++query.pages;
    // Stored before the frame is called: its follow-up requests reach the box during the call.
    m_frames.insert(frameId, query);
    HandPage(frameId, query, answer, kind, more);
}

void ChartQuery::HandPage(int frameId, const FrameQuery& query, const ChartTrAnswer& answer, short kind, bool more)
{
    const QString code = answer.code.isEmpty() ? query.code : answer.code;
    const QString name = answer.name.isEmpty() ? query.name : answer.name;
    if (query.pages == 1) {
        m_chart.DoQueryEventPrepare(frameId, kind, 0, 0, 0);
        // A new answer brings the item's day summary before its records; a refused one
        // leaves the frame empty, without the summary of the item it showed before.
        if (kind == kNewAnswer && answer.ok) {
            const std::u16string head = HeadRecordFromAnswer(answer);
            m_chart.ReceiveHeadQuery(frameId, reinterpret_cast<const char16_t*>(code.utf16()), query.market,
                                     head.c_str());
        } else if (kind == kNewAnswer) {
            m_chart.ClearHeadQueryData(frameId);
        }
    }
    CPacketMemory records;
    FillPacketMemory(answer, records);
    // The page's price adjustments go with its records: the chart marks their bars.
    CPacket adjustKinds, adjustRates;
    const bool adjusted = FillAdjustments(answer, adjustKinds, adjustRates);
    m_chart.ReceiveQuery(frameId, reinterpret_cast<const char16_t*>(code.utf16()),
                         reinterpret_cast<const char16_t*>(name.utf16()),
                         reinterpret_cast<const char16_t*>(code.utf16()), query.market, kind, &records, nullptr,
                         adjusted ? &adjustKinds : nullptr, adjusted ? &adjustRates : nullptr, more ? 1 : 0, 0);
    if (more)
        return;
    // The last page's ReceiveQuery finished the answer (calculation, redraw, the follow-up
    // requests); the query event's finish would do it all once more.
    m_chart.SetMainQueryRecieved(frameId, 1);
    if (m_completed && answer.ok)
        m_completed(frameId, query.code, name, query.market);
}

} // namespace chartbox
