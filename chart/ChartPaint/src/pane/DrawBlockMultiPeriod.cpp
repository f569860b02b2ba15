/*
 * Groups the bars of the pane's main series into candles of a higher period. RuleOf turns the
 * chart period and the mode into a rule: how bars are grouped, which price opens a candle and
 * whether only the newest candle is wanted. BuildMultiPeriodCandles then walks from the last bar
 * to the first and appends each finished candle to m_arrMultiCandle, so the newest comes first.
 * The list is not cleared here, so a second call adds to what is already in it.
 */
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"
#include "ChartPaint/BasicBlock.h"

namespace {

// How the candles of one setting are built for the pane's period.
struct MultiPeriodRule {
    bool valid = false;
    // The key of a bar's higher period; the day chart's weeks go by weekday instead.
    int (*key)(double dateTime) = nullptr;
    bool byWeekday = false;
    // Stops the walk after the newest candle.
    bool currentOnly = false;
    // Takes the candle's open from the close of its first bar instead of that bar's open.
    bool closeOpen = false;
};

// The keys only have to differ between neighbouring bars, because no others are compared. For 9:37
// this one gives 937, the ten-minute key 903 and the half-hour key 901.
int HourMinute(double t) { return GetHour(t) * 100 + GetMinute(t); }
int HourTenMinutes(double t) { return GetHour(t) * 100 + GetMinute(t) / 10; }
int HourHalfHour(double t) { return GetHour(t) * 100 + GetMinute(t) / 30; }
int Hour(double t) { return GetHour(t); }
int Day(double t) { return GetDate(t); }
int Month(double t) { return GetMonth(t); }
int Year(double t) { return GetYear(t); }

bool InSet(int mode, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), mode) != set.end();
}

// A mode outside the period's range, or a period without higher candles, returns with valid still
// false, and the builder then adds nothing.
MultiPeriodRule RuleOf(int period, int mode)
{
    MultiPeriodRule rule;
    switch (period) {
    case PPT_TICK:
        if (mode < 0 || mode > 11)
            return rule;
        rule.key = mode < 4 ? HourMinute : mode < 8 ? HourTenMinutes : HourHalfHour;
        rule.currentOnly = InSet(mode, {0, 1, 4, 5, 8, 9});
        rule.closeOpen = InSet(mode, {1, 3, 5, 7, 8, 11});
        break;
    case PPT_SECOND:
    case PPT_WEEK:
    case PPT_MONTH:
        if (mode < 0 || mode > 3)
            return rule;
        rule.key = period == PPT_SECOND ? Hour : period == PPT_WEEK ? Month : Year;
        rule.currentOnly = mode <= 1;
        rule.closeOpen = mode == 1 || mode == 3;
        break;
    case PPT_MINUTE:
    case PPT_DAY:
        if (mode < 0 || mode > 7)
            return rule;
        // The key is null exactly when byWeekday is set on the next line. The two must change
        // together, since the builder calls the key whenever byWeekday is false.
        rule.key = period == PPT_MINUTE ? (mode < 4 ? Hour : Day) : (mode < 4 ? nullptr : Month);
        rule.byWeekday = period == PPT_DAY && mode < 4;
        rule.currentOnly = InSet(mode, {0, 1, 4, 5});
        rule.closeOpen = mode % 2 == 1;
        break;
    default:
        return rule;
    }
    rule.valid = true;
    return rule;
}

// The higher and lower of two prices where an empty price (the largest double) counts for
// nothing: a bar without a high or low leaves the period's range as it was.
double HigherPrice(double kept, double next)
{
    // A plain std::max would pick the empty price, as it is the largest double.
    if (next == CHART_EMPTY_VALUE)
        return kept;
    return kept == CHART_EMPTY_VALUE ? next : std::max(kept, next);
}

double LowerPrice(double kept, double next)
{
    if (next == CHART_EMPTY_VALUE)
        return kept;
    return kept == CHART_EMPTY_VALUE ? next : std::min(kept, next);
}

} // namespace

void CDrawBlock::CalcMultiPeriodCandle(int periodType, int mode)
{
    switch (periodType) {
    case PPT_TICK:
        return CalcMultiCandle_Tick(mode);
    case PPT_SECOND:
        return CalcMultiCandle_Second(mode);
    case PPT_MINUTE:
        return CalcMultiCandle_Minute(mode);
    case PPT_DAY:
        return CalcMultiCandle_Day(mode);
    case PPT_WEEK:
        return CalcMultiCandle_Week(mode);
    case PPT_MONTH:
        return CalcMultiCandle_Month(mode);
    default:
        // Hour, quarter and year charts have no higher period drawn over them.
        return;
    }
}

void CDrawBlock::CalcMultiCandle_Tick(int mode) { BuildMultiPeriodCandles(PPT_TICK, mode); }
void CDrawBlock::CalcMultiCandle_Second(int mode) { BuildMultiPeriodCandles(PPT_SECOND, mode); }
void CDrawBlock::CalcMultiCandle_Minute(int mode) { BuildMultiPeriodCandles(PPT_MINUTE, mode); }
void CDrawBlock::CalcMultiCandle_Day(int mode) { BuildMultiPeriodCandles(PPT_DAY, mode); }
void CDrawBlock::CalcMultiCandle_Week(int mode) { BuildMultiPeriodCandles(PPT_WEEK, mode); }
void CDrawBlock::CalcMultiCandle_Month(int mode) { BuildMultiPeriodCandles(PPT_MONTH, mode); }

void CDrawBlock::BuildMultiPeriodCandles(int periodType, int setting)
{
    const MultiPeriodRule rule = RuleOf(periodType, setting);
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    if (!rule.valid || !main || main->GetPacketSize() <= 0)
        return;
    const int total = main->GetPacketSize();
    const int firstVisible = m_pBasicBlock->GetStartIndex();
    auto open = [&](int i) { return main->GetValue(rule.closeOpen ? PDT_CLOSE : PDT_OPEN, i); };
    // Starts a candle at its newest bar. The close and end index are final from here on, while
    // high, low and open are updated as older bars join. The volume is not summed and stays at the
    // largest double.
    auto start = [&](int i) {
        tagMultiPeriodCandle candle;
        candle.nEnd = i;
        candle.bar.dHigh = main->GetValue(PDT_HIGH, i);
        candle.bar.dLow = main->GetValue(PDT_LOW, i);
        candle.bar.dClose = main->GetValue(PDT_CLOSE, i);
        candle.bar.dOpen = open(i);
        candle.bar.dVolume = DBL_MAX;
        return candle;
    };
    tagMultiPeriodCandle candle = start(total - 1);
    for (int i = total - 2; i >= 0; --i) {
        const double t = main->GetValue(PDT_DATETIME, i);
        // Going back from Tuesday to Monday the weekday falls and the week goes on; from Monday to
        // the Friday before it rises, so a new candle starts.
        const double after = main->GetValue(PDT_DATETIME, i + 1);
        // Walking back, a week goes on while the weekday keeps falling.
        const bool belongs = rule.byWeekday ? GetDayOfWeek(t) < GetDayOfWeek(after) : rule.key(t) == rule.key(after);
        if (belongs) {
            candle.bar.dHigh = HigherPrice(candle.bar.dHigh, main->GetValue(PDT_HIGH, i));
            candle.bar.dLow = LowerPrice(candle.bar.dLow, main->GetValue(PDT_LOW, i));
            // Overwritten by each older bar, so the period's first bar has the last word.
            candle.bar.dOpen = open(i);
            continue;
        }
        candle.nStart = i + 1;
        m_arrMultiCandle.append(candle);
        // Bar i belongs to the next older candle, which would end left of the view. With the first
        // visible bar at 50, a candle that starts at 50 is still added and the walk ends there.
        if (rule.currentOnly || i < firstVisible)
            return;
        candle = start(i);
    }
    // The walk reached the start of the data, so the pending candle begins at bar 0. A series of
    // one bar comes straight here.
    candle.nStart = 0;
    m_arrMultiCandle.append(candle);
}
