#include "ChartDetailToolTip.h"

namespace chart_data_windows {

DetailToolTipBars DetailToolTipBarsOf(const CPacketMemory& main, const CPacketMemory* daily, int selected,
                                      const TodayBar& today)
{
    DetailToolTipBars out;
    const int n = main.GetPacketSize();
    if (n <= 0)
        return out;
    const qint64 firstDay = IntradayDay(main.GetBasic(0).dDateTime);
    // A selection outside the data is taken as the nearest record.
    const qint64 selectedDay = IntradayDay(main.GetBasic(qBound(0, selected, n - 1)).dDateTime);
    const int days = daily ? daily->GetPacketSize() : 0;
    // The last daily record not after the chart's first day (the first record when none).
    int start = 0;
    for (int i = days - 1; i >= 0; --i)
        if (qint64(daily->GetBasic(i).dExtra) <= firstDay) {
            start = i;
            break;
        }
    qint64 lastDay = -1;
    for (int i = start; i < days; ++i) {
        tagPacketCoreData bar = daily->GetBasic(i);
        lastDay = qint64(bar.dExtra);
        bar.dDateTime = double(lastDay);
        if (lastDay == selectedDay)
            out.selection = int(out.bars.size());
        out.bars.append(bar);
    }
    if (today.date > 0 && lastDay != today.date) {
        tagPacketCoreData bar;
        bar.dDateTime = today.date;
        // Without today's open (0 or unknown) the pane has no values of today yet.
        if (today.open != 0.0 && today.open != CHART_EMPTY_VALUE) {
            bar.dOpen = today.open;
            bar.dHigh = today.high;
            bar.dLow = today.low;
            bar.dClose = today.close;
        }
        if (selectedDay == today.date)
            out.selection = int(out.bars.size());
        out.bars.append(bar);
    }
    return out;
}

} // namespace chart_data_windows
