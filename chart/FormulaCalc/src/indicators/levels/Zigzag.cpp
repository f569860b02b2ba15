// The zig-zag: straight lines through the turning points of a series, a turn being a move of
// at least the threshold (in points, or in percent in mode 1) against the running extreme.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

// Marks each confirmed turn with 1 in a work series, then hands the source and the marks to
// Basic_FillInterval, which fills output. A turn is confirmed only by a later opposite move, so
// the extreme still running at the last bar stays unmarked.
int CCalculator::Basic_Zigzag(CPacket* input, CPacket* output, double threshold, int mode, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int b = FirstBar(start, {input});
    // A threshold of 0 would let a value equal to the extreme count as a rise and a fall at once.
    if (threshold <= 0.0)
        return -1;
    if (!IsValidStartPeriod(b))
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    CPacket marks = WorkSeries(m_nDataCount);

    const bool percent = mode == 1;
    const double t = percent ? threshold / 100.0 : threshold;
    const auto rises = [&](double x, double extreme) { return percent ? x >= (1.0 + t) * extreme : x >= extreme + t; };
    const auto falls = [&](double x, double extreme) { return percent ? x <= (1.0 - t) * extreme : x <= extreme - t; };
    // In mode 0 the first move is measured from the first value. In percent mode the extreme
    // starts at 0, so a positive first value counts as a rise at once.
    double extreme = mode == 0 ? At(source.get(), b) : 0.0;
    int direction = 0;
    long long extremeAt = b;
    long long lastTurn = 0;
    for (long long i = b; i < m_nDataCount; ++i) {
        const double x = At(source.get(), i);
        Put(&marks, i, 0.0);
        const bool rise = rises(x, extreme);
        const bool fall = falls(x, extreme);
        if (rise) {
            // The mark must be set before extremeAt moves to this bar, or the low's position would
            // be lost.
            if (direction == -1)
                Put(&marks, extremeAt, 1.0); // the last low is confirmed
            lastTurn = extremeAt = i;
            direction = 1;
        }
        if (fall) {
            // In mode 0 with threshold 5, the values 100, 106, 110, 104 start a rise at 106, carry
            // the extreme to 110 and mark that bar when 104 falls to or below 105.
            if (direction == 1)
                Put(&marks, extremeAt, 1.0); // the last high is confirmed
            lastTurn = extremeAt = i;
            direction = -1;
        }
        if (!fall && direction == 1) {
            if (x > extreme) {
                extreme = x;
                extremeAt = i;
            }
        } else if (fall || direction == -1) {
            if (x < extreme) {
                extreme = x;
                extremeAt = i;
            }
        }
    }
    // lastTurn is the last bar that met the threshold, not the bar of the extreme, and the stored
    // count is never lowered here.
    m_nDayChangeCount = std::max<long long>(m_nDayChangeCount, lastTurn);
    m_bTurnUpDnReal = 1;
    marks.SetStartIndex(b);
    Basic_FillInterval(const_cast<CPacket*>(source.get()), &marks, output, b);
    output->SetStartIndex(b);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Zigzag);
