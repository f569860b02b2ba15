/*
 * Computes a trailing stop over bars stored newest first, so the loops over bars run from high
 * indexes down to 0. FindStartBar uses the older bars to find a first direction and the highest
 * and lowest prices seen; CppSar then carries the stop, the extreme price and the factor from bar
 * to bar. The result covers the start bar and all newer ones.
 */
#include "Functions.h"
#include "Operands.h"
#include "Windows.h"

#include <algorithm>
#include <cmath>

namespace pyanalysis {

namespace {

enum class Direction { Down, Up };

struct Trackers {
    double highest;
    double lowest;
};

// The warm-up from the second-oldest bar towards the newest: the first change of
// direction after a run of at least two moves is the start bar (-1 when none comes).
int FindStartBar(const double* close, const double* high, const double* low, int count, Trackers& trackers,
                 Direction& direction)
{
    int run = 0;
    bool ranTwo = false;
    for (int i = count - 2; i >= 0; --i) {
        if (close[i] != close[i + 1]) {
            const Direction now = close[i] > close[i + 1] ? Direction::Up : Direction::Down;
            run = now == direction ? run + 1 : 1;
            direction = now;
        }
        // Closes of 10, 11, 12, 11 from the oldest give runs of 1, 2 and 1, so the last bar is the
        // start. Its own high and low are not put into the trackers.
        if (ranTwo && run == 1)
            return i;
        ranTwo = ranTwo || run >= 2;
        trackers.highest = std::max(trackers.highest, high[i]);
        trackers.lowest = std::min(trackers.lowest, low[i]);
    }
    return -1;
}

} // namespace

// Wilder's parabolic SAR from the oldest bar to the newest.
PyObject* CppSar(PyObject*, PyObject* args)
{
    PyObject* objects[3] = {};
    double step = 0.0;
    double maximum = 0.0;
    if (!PyArg_ParseTuple(args, "OOOdd", &objects[0], &objects[1], &objects[2], &step, &maximum))
        return nullptr;
    ChartDataObject* series[3] = {};
    for (int k = 0; k < 3; ++k) {
        if (!(series[k] = SeriesArgument(objects[k])))
            return nullptr;
    }
    const double* close = series[0]->data;
    const double* high = series[1]->data;
    const double* low = series[2]->data;
    // High and low must reach as far back as the close: bars without them are left out.
    const int count = std::min({series[0]->count, series[1]->count, series[2]->count});
    // Must come before the trackers are set, as they read the oldest bar at count - 1.
    if (count < 1)
        return AsObject(NewSeries());
    Trackers trackers{high[count - 1], low[count - 1]};
    Direction direction = Direction::Down;
    const int start = FindStartBar(close, high, low, count, trackers, direction);
    if (start < 0)
        return AsObject(NewSeries());
    ChartDataObject* result = NewResult(start + 1, 0);
    if (!result)
        return nullptr;
    // The stop starts at the lowest low when the direction is up and at the highest high when it
    // is down.
    double sar = direction == Direction::Up ? trackers.lowest : trackers.highest;
    double extreme = direction == Direction::Up ? trackers.highest : trackers.lowest;
    double factor = step;
    result->data[start] = std::fabs(sar);
    for (int i = start - 1; i >= 0; --i) {
        // Moves the stop part of the way to the extreme: from 100 towards 110 with a factor of
        // 0.02 gives 100.2.
        sar += factor * (extreme - sar);
        if (direction == Direction::Up) {
            if (sar >= low[i]) {
                direction = Direction::Down;
                // On a reversal the old extreme becomes the stop, so it must be read before the
                // next line replaces it.
                sar = extreme;
                extreme = low[i];
                trackers = {high[i], low[i]};
                factor = step;
            } else if (high[i] > trackers.highest) {
                // The new extreme and factor take effect from the next bar, as this bar's stop is
                // already set.
                trackers.highest = extreme = high[i];
                factor = std::min(factor + step, maximum);
            }
        } else {
            if (high[i] >= sar) {
                direction = Direction::Up;
                sar = extreme;
                extreme = high[i];
                trackers = {high[i], low[i]};
                factor = step;
            } else if (low[i] < trackers.lowest) {
                trackers.lowest = extreme = low[i];
                factor = std::min(factor + step, maximum);
            }
        }
        // Only the stored value is made absolute; sar keeps its sign for the next step.
        result->data[i] = std::fabs(sar);
    }
    return AsObject(result);
}

} // namespace pyanalysis
