/*
 * Asks for the bars of a frame's side objects and hands each answer back to the frame that wanted
 * it. Both entry points reduce their input to a Pending, which SendPending sends and files under
 * the sequence number of the request. OnAnswer finds the entry by that number, removes it and
 * passes the raw page on with the frame, kind, code and name kept in it. A number that is not on
 * file belongs to someone else, or to a request that was replaced or whose frame was released, and
 * is reported as not handled.
 */
#include "ChartObjectQuery.h"

#include "ChartBoxLog.h"
#include "ChartFollowUps.h"
#include "ChartHead.h"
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
// The news list's scale: its bars count news items, which the double does not serve.
constexpr int kNewsScale = 7;

void LogObjectQuery(int line, CLog::Level level, const QString& text)
{
    CLog::SetInfo(line, kChartBoxLogSource, level);
    CLog::Log("%s", text);
}

// One page of the code's bars in the record's period p (its unit, end date and count).
ChartTrRequest OnePage(const QString& marketCode, const QString& code, int p, const tagCommRequest& record)
{
    // The record holds one slot per period type, so p must be a valid index before this is called.
    // The count falls back to the maximum when none is given: with a maximum of 500, 0 gives 500,
    // 120 stays 120 and 2000 gives 500.
    ChartTrRequest tr;
    tr.marketCode = marketCode;
    tr.code = code;
    tr.periodType = p;
    tr.periodValue = std::max(1, record.nPrdValue[p]);
    tr.endDate = TrEndDate(record.dEndDate[p]);
    tr.count = std::clamp(record.nTot[p] > 0 ? record.nTot[p] : kChartTrMaxRows, 1, kChartTrMaxRows);
    return tr;
}

} // namespace

ChartObjectQuery::ChartObjectQuery(IChartCtrl& chart, Send send) : m_chart(chart), m_send(std::move(send)) {}

bool ChartObjectQuery::OnCompareRequest(int frameId, const tagCommRequest& request, const QString& marketCode)
{
    // False means only that the request is of another kind and the caller may try it elsewhere. A
    // comparison that cannot be sent still returns true.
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
    pending.tr = OnePage(marketCode, request.strCode, p, request);
    SendPending(pending);
    return true;
}

void ChartObjectQuery::OnMarketObject(int frameId, const tagMarketObjInfo& object, const QString& marketCode)
{
    if (object.strName.trimmed().isEmpty()) {
        LogObjectQuery(__LINE__, CLog::LOG_WARNING, QStringLiteral("frame %1 asks for a market object without a name").arg(frameId));
        return;
    }
    // Price bars under the news list's name would be drawn as its counts.
    if (object.nKind == kNewsScale) {
        LogObjectQuery(__LINE__, CLog::LOG_INFO,
                       QStringLiteral("frame %1 shows the news list %2: no news source, nothing asked")
                           .arg(frameId)
                           .arg(object.strName));
        return;
    }
    // The object follows the frame's own period.
    const tagCommRequest frame = m_chart.GetChartCommInfoByID(frameId);
    // A frame without a valid period type is served with day bars, which also keeps p a valid
    // index for OnePage.
    const int p = IsValidPeriodType(frame.nPeriodType) ? frame.nPeriodType : PPT_DAY;
    Pending pending;
    pending.frameId = frameId;
    // Anything but the older kind counts as a first request.
    pending.kind = object.nIndex1 == kMarketObjectOlder ? kMarketObjectOlder : kMarketObjectNew;
    // A market object has no separate code: its name is what is asked for and what the answer is
    // handed back under.
    pending.code = object.strName;
    pending.name = object.strName;
    pending.market = frame.nMarket;
    pending.tr = OnePage(marketCode, object.strName, p, frame);
    SendPending(pending);
}

void ChartObjectQuery::SendPending(Pending pending)
{
    // The kind is part of the match, so a request for older bars does not displace the first page
    // of the same code still on its way.
    DropPending(m_pending, [&](const Pending& p) {
        return p.frameId == pending.frameId && p.code == pending.code && p.kind == pending.kind;
    });
    const int seq = m_send ? m_send(pending.tr) : -1;
    if (seq < 0) {
        LogObjectQuery(__LINE__, CLog::LOG_WARNING,
                       QStringLiteral("the bars of %1 for frame %2 could not be asked for").arg(pending.code).arg(pending.frameId));
        return;
    }
    // Filed only after sending, as the sequence number is the key; a request that did not go
    // leaves no entry.
    m_pending.insert(seq, pending);
}

bool ChartObjectQuery::OnAnswer(int seq, const char* bytes, long length)
{
    const auto found = m_pending.find(seq);
    if (found == m_pending.end())
        return false;
    // Copied because the erase ends the entry, while everything below still needs its fields.
    const Pending pending = *found;
    m_pending.erase(found);
    // A compared item's day summary before its bars, as the main item's: its previous close
    // is the comparison's base.
    if (pending.kind == kCompareNew) {
        ChartTrAnswer answer = DecodeChartAnswer(bytes, length);
        // The answer is compared with the request it was filed for, and ok is read only
        // afterwards, so a summary of another series does not become the base.
        RefuseOtherSeries(answer, pending.tr);
        if (answer.ok) {
            const std::u16string head = HeadRecordFromAnswer(answer);
            // The code's buffer belongs to the local copy and the head to the local string, so
            // both pointers hold for the length of this call.
            m_chart.ReceiveHeadQuery(pending.frameId, reinterpret_cast<const char16_t*>(pending.code.utf16()),
                                     pending.market, head.c_str());
        }
    }
    // A compared item's ex-rights days go to its own object; a market object has none.
    const bool compared = pending.kind == kCompareNew || pending.kind == kCompareOlder;
    // Gives the reason for a refusal, or an empty text when the page was taken.
    const QString refused = HandSidePage(m_chart, pending.frameId, pending.kind, pending.code, pending.name,
                                         pending.market, pending.tr, bytes, length, 0, compared);
    if (!refused.isEmpty())
        LogObjectQuery(__LINE__, CLog::LOG_WARNING,
                       QStringLiteral("the answer of %1 for frame %2 is refused: %3")
                           .arg(pending.code)
                           .arg(pending.frameId)
                           .arg(refused));
    else if (pending.kind == kCompareNew && m_compareAnswered)
        m_compareAnswered(pending.frameId, pending.code, pending.name, pending.market);
    // True even for a refused page: the number was this object's, so no other handler should look
    // at it.
    return true;
}

void ChartObjectQuery::OnFrameRelease(int frameId)
{
    // Answers still to come for the frame then find no entry and are not handed to it.
    DropPending(m_pending, [frameId](const auto& p) { return p.frameId == frameId; });
}

} // namespace chartbox
