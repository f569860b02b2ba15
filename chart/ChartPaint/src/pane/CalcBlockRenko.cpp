// The Renko chart's series: bricks of one size, each a record of packet 7, in full and on
// every real-time tick.

#include "CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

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

    int direction = 0;
    double windowLow = 0.0, windowHigh = 0.0;   // the window: the brick in question
    double lastLow = DBL_MAX, lastHigh = DBL_MAX; // the last brick drawn
    double previous = first;
    int count = 0;
    int i = s + 1;

    // The first brick needs a close strictly more than one brick away from the first.
    for (; i <= e; ++i) {
        const double c = prices->GetValue(PDT_CLOSE, i);
        if (c == DBL_MAX)
            continue;
        running.AddVolume(prices->GetValue(PDT_VOLUME, i));
        running.Widen(c);
        previous = c;
        if (c > first + brick) {
            direction = 1;
            windowLow = first;
            windowHigh = first + brick;
        } else if (c < first - brick) {
            direction = -1;
            windowLow = first - brick;
            windowHigh = first;
        } else {
            continue;
        }
        if (writeAll)
            AddCalcPacket(i, direction > 0 ? windowHigh : windowLow, direction > 0 ? windowLow : windowHigh,
                          running.high, running.low, running.volume, direction);
        lastLow = windowLow;
        lastHigh = windowHigh;
        count = 1;
        running.Restart();
        ++i;
        break;
    }

    bool bailedOut = false;
    int lastBarSteps = 0;
    for (; direction != 0 && i <= e; ++i) {
        const double c = prices->GetValue(PDT_CLOSE, i);
        if (c == DBL_MAX)
            continue;
        running.AddVolume(prices->GetValue(PDT_VOLUME, i));
        if (c == previous)
            continue;
        running.Widen(c);
        int steps = 0;
        // With the window on the last brick a close at or past its far side starts a run.
        int run = 0;
        if (c >= windowHigh)
            run = 1;
        else if (c <= windowLow)
            run = -1;
        if (run != 0) {
            const bool continues = run == direction;
            direction = run;
            bool drawn = false;
            for (;;) {
                if (windowHigh != lastHigh && windowLow != lastLow) {
                    const bool write = writeAll || (i == e && count >= stored);
                    if (write) {
                        // A tick continuing the trend puts its brick one brick past the
                        // stored last one, by that brick's top and bottom (its open is
                        // the bottom of a rising brick, the top of a falling one).
                        if (!writeAll && continues) {
                            const tagPacketCoreData last = series->GetLastBasic();
                            windowHigh = std::max(last.dOpen, last.dClose) + run * brick;
                            windowLow = std::min(last.dOpen, last.dClose) + run * brick;
                        }
                        AddCalcPacket(i, run > 0 ? windowHigh : windowLow, run > 0 ? windowLow : windowHigh,
                                      running.high, running.low, running.volume, run);
                    }
                    if (!full)
                        ++count;
                    drawn = true;
                }
                ++steps;
                if ((run > 0 ? windowHigh + brick > c : windowLow - brick < c) || steps > kMaxStepsPerBar)
                    break;
                if (run > 0) {
                    windowLow = windowHigh;
                    windowHigh += brick;
                } else {
                    windowHigh = windowLow;
                    windowLow -= brick;
                }
            }
            running.Restart();
            if (drawn) {
                lastLow = windowLow;
                lastHigh = windowHigh;
            }
        }
        previous = c;
        if (i == e)
            lastBarSteps = steps;
        if (steps > kMaxStepsPerBar) {
            bailedOut = true;
            break;
        }
    }

    if (full) {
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
