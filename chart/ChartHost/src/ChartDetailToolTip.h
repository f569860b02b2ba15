#pragma once

// The bars of the data tool tip's detail view on an intraday chart: the daily reference
// records from the day of the chart's first bar on, each dated by its day key, and a bar for
// today when the daily records end before it.

#include "ChartKernel/PacketMemory.h"

#include "platform/Export.h"

#include <QList>

namespace chart_data_windows {

// Today as the main pane knows it: date YYYYMMDD (-1 unknown), its open, high and low, and
// the main series' newest close.
struct TodayBar {
    int date = -1;
    double open = CHART_EMPTY_VALUE, high = CHART_EMPTY_VALUE, low = CHART_EMPTY_VALUE, close = CHART_EMPTY_VALUE;
};

struct DetailToolTipBars {
    QList<tagPacketCoreData> bars;
    int selection = 0; // the bar of the selected record's day
};

// The day key (YYYYMMDD) of an intraday date-time (YYYYMMDDhhmmss).
inline qint64 IntradayDay(double dateTime)
{
    return qint64(dateTime / 1000000.0);
}

// main the intraday series, daily the daily reference series (its extra value the day
// key), selected the selected record of main.
KAVRA_EXPORT DetailToolTipBars DetailToolTipBarsOf(const CPacketMemory& main, const CPacketMemory* daily, int selected,
                                                   const TodayBar& today);

} // namespace chart_data_windows
