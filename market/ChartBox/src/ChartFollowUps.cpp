/*
 * Carries a frame's additional requests to the server and their answers back to the frame.
 * OnRequest turns the frame's record into a FollowUp, and Ask sends it through one of two
 * functions and files it in m_pending under the sequence number returned. OnAnswer and
 * OnSideAnswer find the entry by that number, remove it and hand the decoded rows to the chart. A
 * refused answer is logged and still reaches the frame, without rows.
 */
#include "ChartFollowUps.h"

#include "ChartBoxLog.h"
#include "ChartQuery.h"

#include "ChartHost/ChartCtrlInterface.h"

#include "LogService/Log.h"

#include <algorithm>
#include <cmath>

namespace chartbox {

namespace {

constexpr int kDailyReference = 9;
constexpr int kPeriodDetail = 10;

void Log(int line, CLog::Level level, const QString& text)
{
    CLog::SetInfo(line, kChartBoxLogSource, level);
    CLog::Log("%s", text);
}

// A count of zero or less asks for a full page, and a larger one than a page is cut to it.
int CountOf(const tagCommRequest& request, int p)
{
    return std::clamp(request.nTot[p] > 0 ? request.nTot[p] : kChartTrMaxRows, 1, kChartTrMaxRows);
}

// The day of a date or date-time key (YYYYMMDD or YYYYMMDDhhmmss); 0 for none.
int DayOf(double key)
{
    if (!std::isfinite(key) || key <= 0)
        return 0;
    // A day has eight digits and stays below 1e9; a date-time has fourteen, so 20240315093000
    // divided by 1e6 and floored gives 20240315.
    return int(key >= 1e9 ? std::floor(key / 1e6) : key);
}

QString KindText(int kind)
{
    switch (kind) {
    case kDailyReference: return QStringLiteral("daily reference bars");
    case kPeriodDetail: return QStringLiteral("period detail");
    case kSideSecondDaily: return QStringLiteral("second daily list");
    case kSideMarketData: return QStringLiteral("market data");
    default: return QStringLiteral("currency rates");
    }
}

// The records, with the adjustment series when given, as one whole answer of the kind to
// the frame.
void HandRecords(IChartCtrl& chart, int frameId, short kind, const QString& code, const QString& name, int market,
                 CPacketMemory& records, CPacket* adjustKinds = nullptr, CPacket* adjustRates = nullptr)
{
    // Named strings keep the character pointers valid for the whole call.
    const std::u16string code16 = code.toStdU16String();
    const std::u16string name16 = name.toStdU16String();
    chart.ReceiveQuery(frameId, code16.c_str(), name16.c_str(), code16.c_str(), market, kind, &records, nullptr,
                       adjustKinds, adjustRates, 0, 0);
}

} // namespace

void RefuseOtherSeries(ChartTrAnswer& answer, const ChartTrRequest& asked)
{
    // An answer that has already failed keeps its own error text.
    if (!answer.ok)
        return;
    // An answer that names no code is judged by its period alone. Day bars of value 5 are refused
    // when value 1 was asked for.
    if ((answer.code.isEmpty() || answer.code == asked.code) && answer.periodType == asked.periodType
        && answer.periodValue == asked.periodValue)
        return;
    answer.ok = false;
    answer.error = QStringLiteral("it is %1 in period %2/%3, not what was asked for")
                       .arg(answer.code)
                       .arg(answer.periodType)
                       .arg(answer.periodValue);
}

// The chart is held by reference and has to outlive this object. Either function may be empty; Ask
// then treats the request as not sent.
ChartFollowUps::ChartFollowUps(IChartCtrl& chart, Send send, SendSide sendSide)
    : m_chart(chart)
    , m_send(std::move(send))
    , m_sendSide(std::move(sendSide))
{
}

void ChartFollowUps::OnRequest(int frameId, unsigned short hostCode, const tagCommRequest& request,
                               const QString& marketCode)
{
    // Request kind 23: the frame's main answer is complete, and it waits for nothing back.
    if (hostCode == kHostRequestKind23)
        return;
    FollowUp followUp;
    followUp.frameId = frameId;
    followUp.code = request.strCode;
    followUp.name = request.strName;
    followUp.market = request.nMarket;
    const int p = request.nPeriodType;
    // The host code outranks the record's query type here: a currency request counts as kSideRates
    // unless the record says kSideOlderRates, and industry data is market data whatever the record
    // says.
    if (hostCode == kHostCurrencyRates)
        followUp.kind = request.nQueryType == kSideOlderRates ? kSideOlderRates : kSideRates;
    else if (hostCode == kHostIndustryData)
        followUp.kind = kSideMarketData;
    else
        followUp.kind = request.nQueryType;
    // This check has to come before the switch, where p indexes the record's arrays.
    if (request.strCode.trimmed().isEmpty() || !IsValidPeriodType(p)) {
        Log(__LINE__, CLog::LOG_WARNING,
            QStringLiteral("frame %1 asks for %2 without an item code or a period").arg(frameId).arg(KindText(followUp.kind)));
        return;
    }
    switch (followUp.kind) {
    case kDailyReference:
        // Day bars, one a day (the frame names no unit), as many as it asks for, ending on
        // the day it names.
        followUp.tr.marketCode = marketCode;
        followUp.tr.code = request.strCode;
        followUp.tr.periodType = PPT_DAY;
        followUp.tr.periodValue = 1;
        // Unlike CountOf, a count of 0 asks for one bar here and not for a full page.
        followUp.tr.count = std::clamp(request.nTot[PPT_DAY], 1, kChartTrMaxRows);
        followUp.tr.endDate = TrEndDate(request.dEndDate[PPT_DAY]);
        break;
    case kPeriodDetail:
        // The bars of the period the frame names up to its end date, a page of them; those
        // before its start are left out when they come.
        followUp.tr.marketCode = marketCode;
        followUp.tr.code = request.strCode;
        followUp.tr.periodType = p;
        followUp.tr.periodValue = std::max(1, request.nPrdValue[p]);
        // The record gives a span of dates and not a number of bars, so a full page is asked for
        // and cut at fromDay later.
        followUp.tr.count = kChartTrMaxRows;
        followUp.tr.endDate = TrEndDate(request.dEndDate[p]);
        // Without a usable start date this is 0, and then no row is left out.
        followUp.fromDay = DayOf(request.dStartDate[p]);
        break;
    case kSideSecondDaily:
    case kSideMarketData:
    case kSideRates:
    case kSideOlderRates: {
        // The lists and the rates are daily; the market data follows the frame's period.
        const int period = followUp.kind == kSideMarketData ? p : PPT_DAY;
        followUp.side = true;
        followUp.sideTr.marketCode = marketCode;
        followUp.sideTr.code = request.strCode;
        followUp.sideTr.kind = followUp.kind;
        followUp.sideTr.periodType = period;
        followUp.sideTr.count = CountOf(request, period);
        followUp.sideTr.endDate = TrEndDate(request.dEndDate[period]);
        if (followUp.kind == kSideRates || followUp.kind == kSideOlderRates)
            followUp.sideTr.currency = QStringLiteral("USD");
        break;
    }
    default:
        Log(__LINE__, CLog::LOG_INFO,
            QStringLiteral("frame %1 asks for data of kind %2, which no chart TR carries").arg(frameId).arg(followUp.kind));
        return;
    }
    Ask(followUp);
}

// Files the request only if it was sent. The older one is dropped first, so it is gone even when
// the new one fails, and its late answer no longer finds an entry.
void ChartFollowUps::Ask(FollowUp followUp)
{
    // The newer request replaces the one on its way (the rates of both kinds are one list).
    const auto sameList = [&](const FollowUp& p) {
        // Kinds 24 and 25 count as one list, so a new kind 24 request drops a waiting kind 25 of
        // the same frame but leaves its kind 10 alone.
        const auto list = [](int kind) { return kind == kSideOlderRates ? kSideRates : kind; };
        return p.frameId == followUp.frameId && list(p.kind) == list(followUp.kind);
    };
    DropPending(m_pending, sameList);
    const int seq = followUp.side ? (m_sendSide ? m_sendSide(followUp.sideTr) : -1) : (m_send ? m_send(followUp.tr) : -1);
    if (seq < 0) {
        Log(__LINE__, CLog::LOG_WARNING,
            QStringLiteral("the %1 of frame %2 (%3) could not be asked for").arg(KindText(followUp.kind)).arg(followUp.frameId).arg(followUp.code));
        return;
    }
    // The number is known only after the send returns, so an answer is recognised only from here
    // on.
    m_pending.insert(seq, followUp);
}

// Decodes the page, checks it against the request, cuts the rows before fromDay and hands the rest
// over in a single call. The hand-over happens in every case, so the returned reason serves only
// for reporting.
QString HandSidePage(IChartCtrl& chart, int frameId, short kind, const QString& code, const QString& name, int market,
                     const ChartTrRequest& asked, const char* bytes, long length, int fromDay,
                     bool withAdjustments)
{
    ChartTrAnswer answer = DecodeChartAnswer(bytes, length);
    RefuseOtherSeries(answer, asked);
    // The reason is saved first because the reset below wipes the answer, including rows decoded
    // before the refusal.
    const QString refused = answer.ok ? QString() : answer.error;
    if (!answer.ok)
        answer = ChartTrAnswer();
    // With fromDay 20240310 a row of 20240308 goes and one of 20240310 stays. A row without a
    // usable date counts as day 0 and goes too.
    if (fromDay > 0)
        answer.rows.removeIf([fromDay](const ChartTrRow& row) { return DayOf(row.dateTime) < fromDay; });
    CPacketMemory records;
    FillPacketMemory(answer, records);
    // These packets are locals, so the pointers handed on are good only until this function
    // returns. Null is passed when adjustments are not wanted or FillAdjustments returns false.
    CPacket adjustKinds, adjustRates;
    const bool adjusted = withAdjustments && FillAdjustments(answer, adjustKinds, adjustRates);
    HandRecords(chart, frameId, kind, code, name, market, records, adjusted ? &adjustKinds : nullptr,
                adjusted ? &adjustRates : nullptr);
    return refused;
}

bool ChartFollowUps::OnAnswer(int seq, const char* bytes, long length)
{
    const auto found = m_pending.find(seq);
    // Both kinds of request share m_pending, so the side flag keeps an entry from being answered
    // by the wrong TR. False leaves the answer to the caller.
    if (found == m_pending.end() || found->side)
        return false;
    // Copied before the erase, which ends the entry's life. The entry is gone before the chart is
    // called, so a new request made during that call does not meet it.
    const FollowUp followUp = *found;
    m_pending.erase(found);
    // No rows is an answer too: the frame then notes that it has no reference day.
    const QString refused = HandSidePage(m_chart, followUp.frameId, short(followUp.kind), followUp.code, followUp.name,
                                         followUp.market, followUp.tr, bytes, length, followUp.fromDay);
    if (!refused.isEmpty())
        Log(__LINE__, CLog::LOG_WARNING,
            QStringLiteral("the %1 answer for frame %2 (%3) is refused: %4")
                .arg(KindText(followUp.kind))
                .arg(followUp.frameId)
                .arg(followUp.code, refused));
    return true;
}

bool ChartFollowUps::OnSideAnswer(int seq, const char* bytes, long length)
{
    const auto found = m_pending.find(seq);
    if (found == m_pending.end() || !found->side)
        return false;
    const FollowUp followUp = *found;
    m_pending.erase(found);
    ChartSideAnswer answer = DecodeSideAnswer(bytes, length);
    // Stricter than RefuseOtherSeries about the code, since an empty one is refused as well. The
    // kind must match exactly, so rates of kind 25 do not answer a request of kind 24.
    if (answer.ok && (answer.code != followUp.sideTr.code || answer.kind != followUp.kind
                      || answer.periodType != followUp.sideTr.periodType)) {
        answer.ok = false;
        answer.error = QStringLiteral("it is %1's kind %2 in period %3, not what was asked for")
                           .arg(answer.code)
                           .arg(answer.kind)
                           .arg(answer.periodType);
    }
    if (!answer.ok) {
        Log(__LINE__, CLog::LOG_WARNING,
            QStringLiteral("the %1 answer for frame %2 (%3) is refused: %4")
                .arg(KindText(followUp.kind))
                .arg(followUp.frameId)
                .arg(followUp.code, answer.error));
        // Clearing the rows lets the code below run for a refused answer too, so the frame gets an
        // empty list of the kind it asked for.
        answer.rows.clear();
    }
    CPacketMemory records;
    FillPacketMemory(answer, records);
    HandRecords(m_chart, followUp.frameId, short(followUp.kind), followUp.code, followUp.name, followUp.market, records);
    return true;
}

// An answer that arrives after the release finds no entry, so OnAnswer or OnSideAnswer returns
// false and the chart is not called.
void ChartFollowUps::OnFrameRelease(int frameId)
{
    DropPending(m_pending, [frameId](const auto& p) { return p.frameId == frameId; });
}

} // namespace chartbox
