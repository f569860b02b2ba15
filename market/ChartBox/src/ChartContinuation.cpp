/*
 * Asks for a frame's older bars by sending its own request record again, marked as a continuation,
 * once ChartQuery agrees.
 */
#include "ChartContinuation.h"

#include "ChartBoxLog.h"
#include "ChartQuery.h"

#include "ChartHost/ChartCtrlInterface.h"

#include "LogService/Log.h"

namespace chartbox {

namespace {

// The control's data event of a continuation: the record's continuation state decides.
constexpr int kContinueEvent = 11;

} // namespace

bool ChartQuery::CanContinue(int frameId) const
{
    const auto found = m_frames.constFind(frameId);
    // A negative seq means no request is on its way; an empty olderKey means there is no earlier
    // page to name.
    return found != m_frames.cend() && found->seq < 0 && !found->olderKey.isEmpty();
}

void RequestOlderData(IChartCtrl& chart, const ChartQuery& query)
{
    const int frameId = chart.GetCurrentChartID();
    if (frameId < 0 || !query.CanContinue(frameId)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_INFO);
        CLog::Log("frame %d has no older data to ask for now", frameId);
        return;
    }
    tagCommRequest record = chart.GetChartCommInfoByID(frameId);
    // The mark is set on a local copy, so it goes with this request only.
    record.nContinueState = 1;
    chart.RequestAllChart(frameId, ENChartDataEventType(kContinueEvent), record);
}

} // namespace chartbox
