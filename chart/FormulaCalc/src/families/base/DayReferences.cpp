// Base functions that split the chart's bars into trading days: the current day's open, high,
// low and close, and the same of earlier days.
#include "families/FamilyMessages.h"
#include "families/base/BaseComputations.h"
#include "families/base/WindowAlgorithms.h"

#include "ChartKernel/TimeValues.h"

#include <optional>
#include <vector>

namespace formula::base {

namespace {

// The bars of one calculation split into days. Walking from the store's first bar d, the
// first day (D0, from d) may be incomplete; day k (Dk) begins at the k-th day change after d.
class DayWalk {
public:
    DayWalk(FamilyCall& call, const CPacketMemory& store)
        : m_calc(call.calc), m_store(store), m_bars(call.Bars()),
          m_first(std::clamp(store.GetStartIndex(), 0, m_bars)), m_date(static_cast<std::size_t>(m_bars))
    {
        for (int i = 0; i < m_bars; ++i)
            m_date[static_cast<std::size_t>(i)] = GetCompDate(DateTime(i));
        for (int j = m_first + 1; j < m_bars; ++j) {
            if (NewDay(j))
                m_changes.push_back(j);
        }
    }

    int Bars() const { return m_bars; }
    int First() const { return m_first; }
    // The number of day changes after the first bar.
    int Changes() const { return static_cast<int>(m_changes.size()); }
    // The bar of the k-th day change (1-based), which opens day k.
    int Change(int k) const { return m_changes[static_cast<std::size_t>(k - 1)]; }
    int DayStart(int k) const { return k == 0 ? m_first : Change(k); }
    int DayEnd(int k) const { return k < Changes() ? Change(k + 1) : m_bars; } // one past its last bar
    bool NewDay(int i) const { return i > 0 && m_date[static_cast<std::size_t>(i)] != m_date[static_cast<std::size_t>(i - 1)]; }
    // The bar from which the current-day functions count: the first complete day, or, when
    // only the last bars are recalculated, the last day.
    int FirstCounted() const
    {
        if (m_changes.empty())
            return 0;
        return m_calc.m_eDataParsingORG == DPT_WHOLE ? m_changes.front() : m_changes.back();
    }
    // The number of bars of the last day.
    int LastDayLength() const { return m_bars - DayStart(Changes()); }

    double DateTime(int i) const { return m_store.GetValue(PDT_DATETIME, i); }
    // A price column through the calculator's column choice (one-tick charts).
    double Price(ENPacketDataType column, int i) const { return m_store.GetValue(m_calc.m_ePacketType[column], i); }

    // The value of a quantity over a whole day.
    double DayValue(DayQuantity quantity, int k) const
    {
        switch (quantity) {
        case DayQuantity::Date:
            return GetYearMonthDay(DateTime(DayStart(k)));
        case DayQuantity::Open:
            return Price(PDT_OPEN, DayStart(k));
        case DayQuantity::Close:
            return Price(PDT_CLOSE, DayEnd(k) - 1);
        case DayQuantity::High:
        case DayQuantity::Low: {
            const bool high = quantity == DayQuantity::High;
            double best = Price(high ? PDT_HIGH : PDT_LOW, DayStart(k));
            for (int i = DayStart(k) + 1; i < DayEnd(k); ++i)
                best = PickExtreme(high ? Extreme::Highest : Extreme::Lowest, best, Price(high ? PDT_HIGH : PDT_LOW, i));
            return best;
        }
        default:
            return CHART_EMPTY_VALUE;
        }
    }

    // A column of the store over the calculation's bars, starting at the first bar.
    CPacket Column(ENPacketDataType column, bool price) const
    {
        CPacket series = EmptySeries(m_bars);
        for (int i = 0; i < m_bars; ++i)
            Put(series, i, price ? Price(column, i) : m_store.GetValue(column, i));
        series.SetStartIndex(m_first);
        return series;
    }

private:
    const CCalculator& m_calc;
    const CPacketMemory& m_store;
    int m_bars;
    int m_first;
    std::vector<int> m_date;
    std::vector<int> m_changes;
};

bool DailyOrLonger(const FamilyCall& call)
{
    return call.calc.m_ePacketPeriod >= PPT_DAY;
}

Extreme ExtremeOf(DayQuantity quantity)
{
    return quantity == DayQuantity::High || quantity == DayQuantity::Highest ? Extreme::Highest : Extreme::Lowest;
}

ENPacketDataType ColumnOf(Extreme extreme)
{
    return extreme == Extreme::Highest ? PDT_HIGH : PDT_LOW;
}

// A result of the calculation's bars with nothing computed from start on.
CPacket NothingFrom(const DayWalk& days, int start)
{
    CPacket result = EmptySeries(days.Bars());
    result.SetStartIndex(start);
    return result;
}

CPacket CurrentDayOpen(const DayWalk& days, int from)
{
    CPacket result = NothingFrom(days, from);
    double open = CHART_EMPTY_VALUE;
    for (int i = from; i < days.Bars(); ++i) {
        if (i == from || days.NewDay(i))
            open = days.Price(PDT_OPEN, i);
        Put(result, i, open);
    }
    return result;
}

// Every bar of a day from f on holds the extreme of that whole day.
CPacket CurrentDayExtreme(const DayWalk& days, Extreme extreme)
{
    const int f = days.FirstCounted();
    CPacket result = NothingFrom(days, f);
    for (int from = f; from < days.Bars();) {
        int to = from + 1;
        double best = days.Price(ColumnOf(extreme), from);
        for (; to < days.Bars() && !days.NewDay(to); ++to)
            best = PickExtreme(extreme, best, days.Price(ColumnOf(extreme), to));
        for (int i = from; i < to; ++i)
            Put(result, i, best);
        from = to;
    }
    return result;
}

// The extreme of the day so far.
CPacket CurrentDayRunningExtreme(const DayWalk& days, Extreme extreme)
{
    const int f = days.FirstCounted();
    CPacket result = NothingFrom(days, f);
    double running = CHART_EMPTY_VALUE;
    for (int i = f; i < days.Bars(); ++i) {
        const double value = days.Price(ColumnOf(extreme), i);
        running = i == f || days.NewDay(i) ? value : PickExtreme(extreme, running, value);
        Put(result, i, running);
    }
    return result;
}

// Every bar holds the close of the last bar of its day; the last day's bars change with
// every new tick, which the day-change count reports.
CPacket CurrentDayClose(FamilyCall& call, const DayWalk& days)
{
    CPacket result = NothingFrom(days, days.First());
    for (int k = 0; k <= days.Changes(); ++k) {
        const double close = days.DayValue(DayQuantity::Close, k);
        for (int i = days.DayStart(k); i < days.DayEnd(k); ++i)
            Put(result, i, close);
    }
    call.calc.m_nDayChangeCount = std::max(call.calc.m_nDayChangeCount, days.LastDayLength());
    return result;
}

// Day k (k > n) holds the value of day k - n; the incomplete first day is never used.
CPacket WholeDaysBack(const DayWalk& days, DayQuantity quantity, int n)
{
    CPacket result = NothingFrom(days, days.Change(n + 1));
    for (int k = n + 1; k <= days.Changes(); ++k) {
        const double value = days.DayValue(quantity, k - n);
        for (int i = days.DayStart(k); i < days.DayEnd(k); ++i)
            Put(result, i, value);
    }
    return result;
}

// The running extreme of the bars n days back at the same distance from the day's start:
// bar i is paired with bar i - L, L the length of the n complete days after the first
// change.
CPacket PairedRunningExtreme(const DayWalk& days, Extreme extreme, int n)
{
    const int from = days.Change(n + 1);
    const int distance = from - days.Change(1);
    CPacket result = NothingFrom(days, from);
    double running = CHART_EMPTY_VALUE;
    for (int i = from; i < days.Bars(); ++i) {
        const double value = days.Price(ColumnOf(extreme), i - distance);
        running = i == from || days.NewDay(i) ? value : PickExtreme(extreme, running, value);
        Put(result, i, running);
    }
    return result;
}

// Day k (k >= n) holds the close of day k - n, the incomplete first day included.
CPacket ClosesBack(const DayWalk& days, int n)
{
    if (n > days.Changes())
        return NothingFrom(days, days.Bars());
    CPacket result = NothingFrom(days, days.DayStart(n));
    for (int k = n; k <= days.Changes(); ++k) {
        const double close = days.DayValue(DayQuantity::Close, k - n);
        for (int i = days.DayStart(k); i < days.DayEnd(k); ++i)
            Put(result, i, close);
    }
    return result;
}

// A series shifted n bars later, as daily bars take the date and the extremes of earlier days.
CPacket ShiftedColumn(const DayWalk& days, ENPacketDataType column, int n)
{
    const bool price = column != PDT_DATETIME;
    return days.Column(column, price)(n);
}

std::optional<DayWalk> Walk(FamilyCall& call)
{
    const CPacketMemory* store = call.Store();
    if (!store)
        return std::nullopt;
    return DayWalk(call, *store);
}

const char16_t* DaysBackName(DayQuantity quantity)
{
    switch (quantity) {
    case DayQuantity::Date: return u"NPreDayDate";
    case DayQuantity::Open: return u"NPreDayOpen";
    case DayQuantity::High: return u"NPreDayHigh";
    case DayQuantity::Low: return u"NPreDayLow";
    case DayQuantity::Close: return u"NPreDayClose";
    case DayQuantity::Highest: return u"NPreDayHighest";
    case DayQuantity::Lowest: return u"NPreDayLowest";
    }
    return u"";
}

} // namespace

CPacket DayIndex(FamilyCall& call)
{
    const auto days = Walk(call);
    if (!days)
        return CPacket();
    CPacket result = NothingFrom(*days, 0);
    int count = 0;
    for (int i = 0; i < days->Bars(); ++i) {
        if (days->NewDay(i))
            count = 0;
        Put(result, i, count++);
    }
    return result;
}

CPacket DayOpen(FamilyCall& call)
{
    const auto days = Walk(call);
    return days ? CurrentDayOpen(*days, days->FirstCounted()) : CPacket();
}

CPacket DayExtreme(FamilyCall& call, Extreme extreme)
{
    const auto days = Walk(call);
    return days ? CurrentDayExtreme(*days, extreme) : CPacket();
}

CPacket DayClose(FamilyCall& call)
{
    const auto days = Walk(call);
    return days ? CurrentDayClose(call, *days) : CPacket();
}

CPacket DayRunningExtreme(FamilyCall& call, Extreme extreme)
{
    const auto days = Walk(call);
    if (!days)
        return CPacket();
    if (DailyOrLonger(call))
        return days->Column(ColumnOf(extreme), true);
    return CurrentDayRunningExtreme(*days, extreme);
}

CPacket DaySum(FamilyCall& call)
{
    const CPacket x = call.Read();
    if (!HasValues(x))
        return CPacket();
    const auto days = Walk(call);
    if (!days)
        return CPacket();
    const int s = std::max(x.GetStartIndex(), 0);
    CPacket result = NothingFrom(*days, s);
    double sum = 0.0;
    for (int i = s; i < days->Bars(); ++i) {
        const double value = ValueAt(x, i);
        sum = i == s || days->NewDay(i) ? value : sum + value;
        Put(result, i, sum);
    }
    return result;
}

CPacket PreviousDay(FamilyCall& call, DayQuantity quantity)
{
    const auto days = Walk(call);
    if (!days)
        return CPacket();
    if (DailyOrLonger(call)) {
        if (quantity == DayQuantity::Date)
            return ShiftedColumn(*days, PDT_DATETIME, 1);
        if (quantity == DayQuantity::Highest || quantity == DayQuantity::Lowest)
            return ShiftedColumn(*days, ColumnOf(ExtremeOf(quantity)), 1);
    }
    const int needed = quantity == DayQuantity::Close ? 1 : 2;
    if (days->Changes() < needed)
        return NothingFrom(*days, days->Changes() > 0 ? days->Change(1) : 0);
    switch (quantity) {
    case DayQuantity::Close:
        return ClosesBack(*days, 1);
    case DayQuantity::Highest:
    case DayQuantity::Lowest:
        return PairedRunningExtreme(*days, ExtremeOf(quantity), 1);
    default:
        return WholeDaysBack(*days, quantity, 1);
    }
}

CPacket DaysBack(FamilyCall& call, DayQuantity quantity)
{
    const CPacket count = call.Read();
    if (!HasValues(count))
        return CPacket();
    const int n = WholeNumber(count);
    const bool extremeSoFar = quantity == DayQuantity::Highest || quantity == DayQuantity::Lowest;
    // On daily bars the extremes so far are those of earlier bars, ahead as well.
    if (n < 0 && !(extremeSoFar && DailyOrLonger(call))) {
        call.Fail(QString::fromUtf16(message::kDayCount).arg(QStringView(DaysBackName(quantity))));
        return CPacket();
    }
    if (call.Bars() <= 0)
        return CPacket();
    const auto days = Walk(call);
    if (!days)
        return CPacket();

    if (DailyOrLonger(call)) {
        if (quantity == DayQuantity::Date)
            return ShiftedColumn(*days, PDT_DATETIME, n);
        if (extremeSoFar)
            return ShiftedColumn(*days, ColumnOf(ExtremeOf(quantity)), n);
    }
    if (quantity == DayQuantity::Close)
        return n == 0 ? CurrentDayClose(call, *days) : ClosesBack(*days, n);
    if (n == 0) {
        switch (quantity) {
        case DayQuantity::High:
        case DayQuantity::Low:
            return CurrentDayExtreme(*days, ExtremeOf(quantity));
        case DayQuantity::Highest:
        case DayQuantity::Lowest:
            return CurrentDayRunningExtreme(*days, ExtremeOf(quantity));
        default:
            break;
        }
    }
    // The remaining forms need n + 1 day changes (the current day's date and open one).
    if (days->Changes() < static_cast<long long>(n) + 1)
        return NothingFrom(*days, days->First());
    if (n == 0) {
        if (quantity == DayQuantity::Open)
            return CurrentDayOpen(*days, days->Change(1));
        CPacket result = NothingFrom(*days, days->Change(1));
        for (int i = days->Change(1); i < days->Bars(); ++i)
            Put(result, i, GetYearMonthDay(days->DateTime(i)));
        return result;
    }
    if (extremeSoFar)
        return PairedRunningExtreme(*days, ExtremeOf(quantity), n);
    return WholeDaysBack(*days, quantity, n);
}

} // namespace formula::base
