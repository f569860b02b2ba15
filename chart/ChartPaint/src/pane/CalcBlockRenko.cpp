// The Renko chart's series: bricks of one size, each a record of packet 7, in full and on
// every real-time tick.

#include "CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <any>
#include <limits>

namespace {

const QString kZeroBrick = QStringLiteral("전환값이 0이 될수는 없습니다");
const QString kTooManyBricks = QStringLiteral("[무한루핑]너무 적은 전환값/비율을 입력하면 시스템에 부하를 야기합니다");
const QString kNoBricks = QStringLiteral("전환값/비율에 맞는 데이터가 없습니다! 수치를 재 조정하시길 바랍니다");
constexpr int kNoBricksShowTime = 2500;
constexpr int kMaxStepsPerBar = 100;

// The highest and lowest close and the volume since the last brick.
struct RunningValues {
    double high = -std::numeric_limits<double>::max();
    double low = DBL_MAX;
    double volume = 0.0;

    void Widen(double close)
    {
        high = std::max(high, close);
        low = std::min(low, close);
    }
    void AddVolume(double v)
    {
        if (v != DBL_MAX && v != 0.0)
            volume += v;
    }
    // Starts again: the next close taken sets both ends.
    void Restart() { *this = RunningValues(); }
};

constexpr int kRenkoKind = 13;

// Where the walk stands after a bar: the running values since the last brick, the trend, the
// window (the brick in question), the last brick drawn and the last close taken.
struct RenkoWalk {
    RunningValues running;
    int direction = 0;
    double windowLow = 0.0, windowHigh = 0.0;
    double lastLow = DBL_MAX, lastHigh = DBL_MAX;
    double previous = 0.0;
    int count = 0;
    bool bailedOut = false;
    int lastBarSteps = 0;
};

} // namespace

int CCalcBlock::CalcRenkoData(CObjectIndex* price, ENDataParsingType type, int flag)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* prices = pane.GetPacket(0);
    CPacketMemory* series = pane.GetPacket(7);
    if (!price || !prices || !series)
        return 0;

    // The range to build from: nothing when it holds one bar or none.
    int s = std::max(prices->GetStartIndex(), 0);
    const int e = prices->GetEndIndex();
    if (e < 0 || e == s)
        return 0;
    s = prices->GetFirstAvailIndex(PDT_CLOSE);
    if (s < 0)
        return 0;
    const double lastClose = prices->GetLastValue(PDT_CLOSE);
    if (type == DPT_LAST_BAR && lastClose == m_dLastCalcClose)
        return 0;
    m_dLastCalcClose = lastClose;
    const int analysis = pane.IsAnalysisChart();

    const bool full = type == DPT_WHOLE;
    // A pass of its own over the stored series leaves no walk to resume.
    if (!full)
        ForgetWalkMarks();
    const int stored = full ? 0 : series->GetPacketSize();
    // A real-time pass over a stored series writes only at the last bar, from the stored
    // count on; otherwise every brick is written.
    const bool writeAll = full || stored == 0;

    const double first = prices->GetValue(PDT_CLOSE, s);
    RunningValues running;
    running.Widen(first);
    running.volume = prices->GetValue(PDT_VOLUME, s);

    // A brick below 0 is refused as one of 0: no brick could be drawn the right way up.
    const double brick = CalcReverseAmount(price, first);
    if (!(brick > 0.0)) {
        if (full)
            BuildMessage(kZeroBrick, 0);
        return 0;
    }

    // The walk's running values; a bar at a time, the first brick first.
    RenkoWalk w;
    w.running = running;
    w.previous = first;
    int i = s + 1;
    if (full) {
        if (const CalcWalkMark* mark = ResumeWalk(kRenkoKind, s, e, brick)) {
            w = std::any_cast<const RenkoWalk&>(mark->state);
            i = e;
        } else {
            BeginWalkMarks(kRenkoKind, s, brick);
        }
    }

    // The first brick needs a close strictly more than one brick away from the first.
    const auto firstBrick = [&](int bar, double c) {
        w.running.Widen(c);
        w.previous = c;
        if (c > first + brick) {
            w.direction = 1;
            w.windowLow = first;
            w.windowHigh = first + brick;
        } else if (c < first - brick) {
            w.direction = -1;
            w.windowLow = first - brick;
            w.windowHigh = first;
        } else {
            return;
        }
        if (writeAll)
            AddCalcPacket(bar, w.direction > 0 ? w.windowHigh : w.windowLow,
                          w.direction > 0 ? w.windowLow : w.windowHigh, w.running.high, w.running.low,
                          w.running.volume, w.direction);
        w.lastLow = w.windowLow;
        w.lastHigh = w.windowHigh;
        w.count = 1;
        w.running.Restart();
    };
    // With the window on the last brick a close at or past its far side starts a run.
    const auto nextBricks = [&](int bar, double c) {
        if (c == w.previous)
            return;
        w.running.Widen(c);
        int steps = 0;
        int run = 0;
        if (c >= w.windowHigh)
            run = 1;
        else if (c <= w.windowLow)
            run = -1;
        if (run != 0) {
            const bool continues = run == w.direction;
            w.direction = run;
            bool drawn = false;
            for (;;) {
                if (w.windowHigh != w.lastHigh && w.windowLow != w.lastLow) {
                    const bool write = writeAll || (bar == e && w.count >= stored);
                    if (write) {
                        // A tick continuing the trend puts its brick one brick past the
                        // stored last one, by that brick's top and bottom (its open is
                        // the bottom of a rising brick, the top of a falling one).
                        if (!writeAll && continues) {
                            const tagPacketCoreData last = series->GetLastBasic();
                            w.windowHigh = std::max(last.dOpen, last.dClose) + run * brick;
                            w.windowLow = std::min(last.dOpen, last.dClose) + run * brick;
                        }
                        AddCalcPacket(bar, run > 0 ? w.windowHigh : w.windowLow, run > 0 ? w.windowLow : w.windowHigh,
                                      w.running.high, w.running.low, w.running.volume, run);
                    }
                    if (!full)
                        ++w.count;
                    drawn = true;
                }
                ++steps;
                if ((run > 0 ? w.windowHigh + brick > c : w.windowLow - brick < c) || steps > kMaxStepsPerBar)
                    break;
                if (run > 0) {
                    w.windowLow = w.windowHigh;
                    w.windowHigh += brick;
                } else {
                    w.windowHigh = w.windowLow;
                    w.windowLow -= brick;
                }
            }
            w.running.Restart();
            if (drawn) {
                w.lastLow = w.windowLow;
                w.lastHigh = w.windowHigh;
            }
        }
        w.previous = c;
        if (bar == e)
            w.lastBarSteps = steps;
        if (steps > kMaxStepsPerBar)
            w.bailedOut = true;
    };
    for (; i <= e && !w.bailedOut; ++i) {
        const double c = prices->GetValue(PDT_CLOSE, i);
        if (c != DBL_MAX) {
            w.running.AddVolume(prices->GetValue(PDT_VOLUME, i));
            if (w.direction == 0)
                firstBrick(i, c);
            else
                nextBricks(i, c);
        }
        if (full && !w.bailedOut)
            NoteWalkMark(i, e, w);
    }
    const bool bailedOut = w.bailedOut;
    const int lastBarSteps = w.lastBarSteps;
    const int count = w.count;

    if (full) {
        if (bailedOut)
            ForgetWalkMarks();
        else
            NoteWalkLeft();
        if (bailedOut || lastBarSteps >= kMaxStepsPerBar)
            BuildMessage(kTooManyBricks, 0);
        if (series->GetPacketSize(PDT_CLOSE) <= 0)
            BuildMessage(kNoBricks, kNoBricksShowTime);
        return 1;
    }

    // A tick that undid bricks of an earlier one takes them back with the indicators'
    // last values.
    if (type == DPT_LAST_BAR && count < stored)
        for (int t = count; t < stored; ++t)
            TakeBackLastCalcRecord();
    if (!analysis || count == stored)
        return 0;
    if (flag == 0)
        pane.SetPacketFullSize(series->GetPacketSize(PDT_CLOSE));
    if (pane.IsFullSizeStatus() == 1)
        pane.SetPacketViewSize(pane.GetPacketTotSize());
    return 1;
}
