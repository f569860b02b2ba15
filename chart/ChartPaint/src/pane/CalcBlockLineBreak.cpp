// The three-line-break chart: a new line in the trend's direction whenever a close passes the
// end of the last line, a line against it only when a close breaks the far end of the last N
// lines. Each line is one record of packet 7.
#include "CalcBlock.h"
#include "CalcBuildPass.h"

#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>
#include <array>

namespace {

// The lines a reversal may have to break: the history holds five.
constexpr int kMinLines = 2;
constexpr int kMaxLines = 5;

struct LineEnds {
    double bottom;
    double top;
};

} // namespace

int CCalcBlock::CalcThreeLineBreakData(CObjectIndex* price, ENDataParsingType type, int flag)
{
    CalcBuildPass pass;
    if (!price || !OpenCalcBuild(pass, type, flag, 0) || pass.end < pass.start)
        return 0;
    // A count past the history would read lines it never kept.
    const int lines = std::clamp(price->GetCalcObjI_Info(), kMinLines, kMaxLines);
    // A start bar without a close would open the first line at the empty value, above
    // every close, and no rise could ever follow: the lines start at the first close.
    while (pass.start <= pass.end && pass.Close(pass.start) == CHART_EMPTY_VALUE)
        ++pass.start;
    if (pass.start > pass.end)
        return CloseCalcBuild(pass, 0);
    const double first = pass.Close(pass.start);
    CalcRunningValues run = CalcRunningValues::Opening(first, pass.Volume(pass.start));
    double top = first;
    double bottom = first;
    double last = first;
    std::array<LineEnds, kMaxLines> history;
    history.fill({first, first});
    int slot = 0;

    // The first line: the first close away from the first one sets the trend.
    int bar = 0;
    int direction = pass.FirstMove(first, run, last, bar);
    if (direction == 0)
        return CloseCalcBuild(pass, 0);
    (direction > 0 ? top : bottom) = last;
    history[0] = {bottom, top};
    if (pass.Writes(bar, 0)) {
        AddCalcPacket(bar, direction > 0 ? top : bottom, direction > 0 ? bottom : top, run.high, run.low, run.volume,
                      direction);
        NoteCalcAppend(pass);
    }
    int count = 1;
    run.Restart();

    const auto lowestBottom = [&] {
        double low = history[0].bottom;
        for (int k = 1; k < lines; ++k)
            low = std::min(low, history[k].bottom);
        return low;
    };
    const auto highestTop = [&] {
        double high = history[0].top;
        for (int k = 1; k < lines; ++k)
            high = std::max(high, history[k].top);
        return high;
    };
    for (++bar; bar <= pass.end; ++bar) {
        double close = 0.0;
        if (!pass.TakeBar(bar, last, run, close))
            continue;
        const bool rising = direction > 0 ? close > top : close > top && close > highestTop();
        const bool falling = direction > 0 ? close < bottom && close < lowestBottom() : close < bottom;
        if (!rising && !falling)
            continue;
        const double open = rising ? top : bottom;
        if (rising) {
            bottom = top;
            top = close;
        } else {
            top = bottom;
            bottom = close;
        }
        direction = rising ? 1 : -1;
        slot = (slot + 1) % lines;
        history[slot] = {bottom, top};
        if (pass.Writes(bar, count)) {
            AddCalcPacket(bar, close, open, run.high, run.low, run.volume, direction);
            NoteCalcAppend(pass);
        }
        ++count;
        run.Restart();
        last = close;
    }
    return CloseCalcBuild(pass, count);
}
