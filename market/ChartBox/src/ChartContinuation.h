#pragma once

class IChartCtrl;

namespace chartbox {

class ChartQuery;

// The user asked for more data (the control's "more data" notice, posted without a frame):
// the focused frame asks for the bars before its oldest, as its control's continuation
// (data event 11 with continuation 1), which the box answers from the key of the frame's
// last page. Nothing is asked while the frame's last answer named nothing older, while a
// request of the frame is on its way, or before its first answer.
void RequestOlderData(IChartCtrl& chart, const ChartQuery& query);

} // namespace chartbox
