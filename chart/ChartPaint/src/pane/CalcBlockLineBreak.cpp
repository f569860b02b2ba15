// The three-line-break chart: a new line in the trend's direction whenever a close passes the
// end of the last line, a line against it only when a close breaks the far end of the last N
// lines. Each line is one record of packet 7.
#include "CalcBlock.h"
#include "CalcBuildPass.h"

#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>
#include <any>
#include <array>

namespace {

// The lines a reversal may have to break: the history holds five.
constexpr int kMinLines = 2;
constexpr int kMaxLines = 5;

constexpr int kLineBreakKind = 10;

struct LineEnds {
    double bottom;
    double top;
};

// Where the walk stands after a bar: the running values since the last line, the last
// line's ends and trend, the lines a reversal has to break and the last close taken.
struct LineBreakWalk {
    CalcRunningValues run;
    double top = 0.0, bottom = 0.0, last = 0.0;
    std::array<LineEnds, kMaxLines> history;
    int slot = 0;
    int direction = 0;
    int count = 0;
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
    LineBreakWalk w;
    w.run = CalcRunningValues::Opening(first, pass.Volume(pass.start));
    w.top = w.bottom = w.last = first;
    w.history.fill({first, first});
    int bar = pass.start + 1;
    if (!pass.IsRealTime()) {
        if (const CalcWalkMark* mark = ResumeWalk(kLineBreakKind, pass.start, pass.end, lines)) {
            w = std::any_cast<const LineBreakWalk&>(mark->state);
            bar = pass.end;
        } else {
            BeginWalkMarks(kLineBreakKind, pass.start, lines);
        }
    } else {
        ForgetWalkMarks();
    }

    const auto lowestBottom = [&] {
        double low = w.history[0].bottom;
        for (int k = 1; k < lines; ++k)
            low = std::min(low, w.history[k].bottom);
        return low;
    };
    const auto highestTop = [&] {
        double high = w.history[0].top;
        for (int k = 1; k < lines; ++k)
            high = std::max(high, w.history[k].top);
        return high;
    };
    // The first line: the first close away from the first one sets the trend.
    const auto firstLine = [&](int at) {
        w.direction = pass.FirstMoveAt(at, first, w.run, w.last);
        if (w.direction == 0)
            return;
        (w.direction > 0 ? w.top : w.bottom) = w.last;
        w.history[0] = {w.bottom, w.top};
        if (pass.Writes(at, 0)) {
            AddCalcPacket(at, w.direction > 0 ? w.top : w.bottom, w.direction > 0 ? w.bottom : w.top, w.run.high,
                          w.run.low, w.run.volume, w.direction);
            NoteCalcAppend(pass);
        }
        w.count = 1;
        w.run.Restart();
    };
    const auto nextLine = [&](int at) {
        double close = 0.0;
        if (!pass.TakeBar(at, w.last, w.run, close))
            return;
        const bool rising = w.direction > 0 ? close > w.top : close > w.top && close > highestTop();
        const bool falling = w.direction > 0 ? close < w.bottom && close < lowestBottom() : close < w.bottom;
        if (!rising && !falling)
            return;
        const double open = rising ? w.top : w.bottom;
        if (rising) {
            w.bottom = w.top;
            w.top = close;
        } else {
            w.top = w.bottom;
            w.bottom = close;
        }
        w.direction = rising ? 1 : -1;
        w.slot = (w.slot + 1) % lines;
        w.history[w.slot] = {w.bottom, w.top};
        if (pass.Writes(at, w.count)) {
            AddCalcPacket(at, close, open, w.run.high, w.run.low, w.run.volume, w.direction);
            NoteCalcAppend(pass);
        }
        ++w.count;
        w.run.Restart();
        w.last = close;
    };
    for (; bar <= pass.end; ++bar) {
        if (w.direction == 0)
            firstLine(bar);
        else
            nextLine(bar);
        if (!pass.IsRealTime())
            NoteWalkMark(bar, pass.end, w);
    }
    if (!pass.IsRealTime())
        NoteWalkLeft();
    return CloseCalcBuild(pass, w.direction == 0 ? 0 : w.count);
}
