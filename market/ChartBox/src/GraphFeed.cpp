/*
 * Fetches one page of bars for a graph frame and hands it over in time order. Start sends the
 * request and remembers its sequence number with the frame, code and name; OnAnswer takes only the
 * answer with that number, decodes it, turns the rows round and passes them to the graph control.
 * One request is awaited at a time.
 */
#include "GraphFeed.h"

#include "ChartBoxLog.h"

#include "ChartHost/GraphCtrlInterface.h"

#include "LogService/Log.h"

#include <algorithm>

namespace chartbox {

namespace {

// A new answer for the frame's main series, and objects of the chart kept as they are.
constexpr short kGraphNewAnswer = 0;
constexpr int kGraphKeepNothing = 0;

} // namespace

GraphFeed::GraphFeed(IGraphCtrl& graph, ChartQuery::Send send) : m_graph(graph), m_send(std::move(send)) {}

bool GraphFeed::Start(int frameId, const QString& code, const QString& name, const QString& marketCode, int periodType,
                      int periodValue, int count)
{
    ChartTrRequest tr;
    tr.marketCode = marketCode;
    tr.code = code;
    tr.periodType = periodType;
    // Values out of range are moved to the nearest allowed one: a count of 900 goes as 500, a
    // period value of 0 as 1.
    tr.periodValue = std::max(1, periodValue);
    tr.count = std::clamp(count, 1, kChartTrMaxRows);
    // Overwriting the number is what retires an earlier request: its late answer no longer
    // matches.
    m_seq = m_send ? m_send(tr) : -1;
    m_frameId = frameId;
    m_code = code;
    m_name = name;
    if (m_seq < 0) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("the chart TR of graph frame %d (%s) could not be sent", frameId, code);
    }
    return m_seq >= 0;
}

bool GraphFeed::OnAnswer(int seq, const char* bytes, long length)
{
    if (seq < 0 || seq != m_seq)
        return false;
    // Cleared before decoding, so a refused answer ends the wait too and a repeated one is not
    // taken.
    m_seq = -1;
    ChartTrAnswer answer = DecodeChartAnswer(bytes, length);
    if (!answer.ok) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("the chart TR answer for graph frame %d was refused: %s", m_frameId, answer.error);
        return true;
    }
    // The server sends the newest first; the graph control reads its block from the start.
    std::reverse(answer.rows.begin(), answer.rows.end());
    CPacketMemory records;
    FillPacketMemory(answer, records);
    const QString name = answer.name.isEmpty() ? m_name : answer.name;
    // These strings must outlive the call below, which gets bare pointers into them.
    const std::u16string code = m_code.toStdU16String();
    const std::u16string text = name.toStdU16String();
    m_graph.ReceiveQuery(m_frameId, code.c_str(), text.c_str(), 0, kGraphNewAnswer, &records, kGraphKeepNothing);
    return true;
}

} // namespace chartbox
