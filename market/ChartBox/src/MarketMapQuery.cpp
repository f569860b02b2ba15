/*
 * Requests the items of a market for a frame and feeds the answer to the chart as that frame's
 * data. OnRequest files each sent request under its sequence number, and OnAnswer takes it out
 * again, checks the answer, delivers the records, adds the items' texts and has the chart
 * calculated and redrawn. A refused answer takes the same path with an empty item list.
 */
#include "MarketMapQuery.h"

#include "ChartBoxLog.h"
#include "ChartFollowUps.h"
#include "ChartHostLibrary.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartKernel/PacketMemory.h"

#include "LogService/Log.h"

#include <string>

namespace chartbox {

namespace {

// The main answer's kind: the frame's data replaced.
constexpr short kMainAnswer = 0;

void LogMapWarning(int line, const QString& text)
{
    CLog::SetInfo(line, kChartBoxLogSource, CLog::LOG_WARNING);
    CLog::Log("%s", text);
}

} // namespace

MarketMapQuery::MarketMapQuery(IChartCtrl& chart, Send send) : m_chart(chart), m_send(std::move(send)) {}

void MarketMapQuery::OnRequest(int frameId, const tagCommRequest& request, const QString& marketCode)
{
    // Done before sending, so the frame's older request is given up even when the new one cannot
    // be sent.
    OnFrameRelease(frameId);
    MarketMapRequest asked;
    asked.marketCode = marketCode;
    asked.code = request.strCode;
    const int seq = m_send ? m_send(asked) : -1;
    if (seq < 0) {
        LogMapWarning(__LINE__, QStringLiteral("the market map of frame %1 (%2) was not asked for").arg(frameId).arg(request.strCode));
        return;
    }
    // Name and market are kept because the answer's record lacks them and ReceiveQuery needs them.
    m_pending.insert(seq, {frameId, request.strCode, request.strName, request.nMarket});
}

bool MarketMapQuery::OnAnswer(int seq, const char* bytes, long length)
{
    const auto found = m_pending.find(seq);
    if (found == m_pending.end())
        return false;
    // A copy, since erasing the entry would leave a reference to it dangling.
    const Pending asked = *found;
    m_pending.erase(found);
    MarketMapAnswer answer = DecodeMarketMapAnswer(bytes, length);
    // An answer that names no item is accepted; only a different code is refused.
    if (answer.ok && !answer.code.isEmpty() && answer.code != asked.code) {
        answer.ok = false;
        answer.error = QStringLiteral("it is the map of %1").arg(answer.code);
    }
    if (!answer.ok) {
        LogMapWarning(__LINE__, QStringLiteral("the market map for frame %1 (%2) is refused: %3")
                                 .arg(asked.frameId)
                                 .arg(asked.code, answer.error));
        // There is no return here: the frame still gets an answer, with no items, and its main
        // query is still marked as received.
        answer.items.clear();
    }
    CPacketMemory records;
    FillPacketMemory(answer, records);
    const std::u16string code = asked.code.toStdU16String();
    const std::u16string name = asked.name.toStdU16String();
    m_chart.ReceiveQuery(asked.frameId, code.c_str(), name.c_str(), code.c_str(), asked.market, kMainAnswer, &records,
                         nullptr, nullptr, nullptr, 0, 0);
    // The new data emptied the frame's texts: the items' keys and names go in now, and the
    // map is built from them.
    const auto addKey = ChartHostLibrary().addUserYDTString;
    // Keys and names go in side by side in the answer's order, so the same index means the same
    // item in both. Without the library's key function only the names are added.
    for (const MarketMapItem& item : std::as_const(answer.items)) {
        if (addKey)
            addKey(&m_chart, asked.frameId, reinterpret_cast<const char16_t*>(item.key.utf16()), 0);
        m_chart.AddUserXDTString(asked.frameId, item.name, 0);
    }
    // Calculation has to wait until the texts are in, and the redraw until the calculation is
    // done.
    m_chart.SetMainQueryRecieved(asked.frameId, 1);
    m_chart.CalculateChart();
    m_chart.RedrawChart();
    return true;
}

// An answer that comes after this finds no entry, so OnAnswer returns false for it.
void MarketMapQuery::OnFrameRelease(int frameId)
{
    DropPending(m_pending, [frameId](const Pending& p) { return p.frameId == frameId; });
}

} // namespace chartbox
