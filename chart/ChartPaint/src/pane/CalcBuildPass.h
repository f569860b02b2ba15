#pragma once

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>

// The highest and lowest close and the summed volume of the bars since the last element.
struct CalcRunningValues {
    double high = CHART_EMPTY_VALUE;
    double low = CHART_EMPTY_VALUE;
    double volume = 0.0;

    // The values of a build's first bar: its close and its volume as stored.
    static CalcRunningValues Opening(double close, double storedVolume) { return {close, close, storedVolume}; }
    // Starts again: the next close taken sets both extremes.
    void Restart() { *this = CalcRunningValues(); }
    void Take(double close)
    {
        high = high == CHART_EMPTY_VALUE ? close : std::max(high, close);
        low = low == CHART_EMPTY_VALUE ? close : std::min(low, close);
    }
    // A volume counts when it is a value and not 0.
    void AddVolume(double v)
    {
        if (v != CHART_EMPTY_VALUE && v != 0.0)
            volume += v;
    }
};

// One pass of a special-chart builder over the pane's price bars: the bars it reads (start to
// end of packet 0), the series it writes (packet 7) and what a real-time pass may touch of it.
// A full build writes every element; a real-time pass walks the same bars keeping the same
// state but writes only what completes at the last bar beyond the records already stored.
struct CalcBuildPass {
    CPacketMemory* price = nullptr;
    CPacketMemory* series = nullptr;
    ENDataParsingType type = DPT_WHOLE;
    int flag = 0;      // 0 on an analysis chart: an append also raises the pane's total count
    int start = 0;
    int end = -1;
    int analysis = 0;  // the pane's analysis-chart switch when the pass began
    int stored = 0;    // packet 7's records when the pass began
    int appended = 0;
    int result = 0;

    bool IsRealTime() const { return type != DPT_WHOLE; }
    // A full build, or a real-time pass over an empty series: every element is written.
    bool WritesAll() const { return !IsRealTime() || stored == 0; }
    // Whether the element completed at the bar, after `before` elements, is written.
    bool Writes(int bar, int before) const { return WritesAll() || (bar == end && before >= stored); }

    double Close(int bar) const { return price->GetValue(PDT_CLOSE, bar); }
    double DateTime(int bar) const { return price->GetValue(PDT_DATETIME, bar); }
    double Volume(int bar) const { return price->GetValue(PDT_VOLUME, bar); }

    // A bar of the walk before the first element: its close (when it has one) taken into the
    // running values and kept in `last`. The direction of a close that differs from the
    // first close (+1 or -1), which makes the first element; 0 while none does.
    int FirstMoveAt(int bar, double first, CalcRunningValues& run, double& last) const
    {
        const double close = Close(bar);
        if (close == CHART_EMPTY_VALUE)
            return 0;
        run.AddVolume(Volume(bar));
        run.Take(close);
        last = close;
        return close == first ? 0 : close > first ? 1 : -1;
    }
    // A bar of the walk after the first element: its volume added, and its close taken when
    // it differs from the end of the last element. False for a bar without a close or a close
    // at that end, which changes nothing more.
    bool TakeBar(int bar, double last, CalcRunningValues& run, double& close) const
    {
        close = Close(bar);
        if (close == CHART_EMPTY_VALUE)
            return false;
        run.AddVolume(Volume(bar));
        if (close == last)
            return false;
        run.Take(close);
        return true;
    }
};
