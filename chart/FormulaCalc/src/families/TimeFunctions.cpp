// The compression functions of the formula language: candles of hours, days, months, years
// or every n bars built from the chart's bars, and DeCompress, which brings values computed on
// such candles back onto the bars.
#include "FormulaCalc/Calculator.h"

#include "families/FamilyCall.h"
#include "families/FamilyMessages.h"
#include "families/base/WindowAlgorithms.h"
#include "names/NameTable.h"

#include "ChartKernel/TimeValues.h"

#include <vector>

using namespace formula;

namespace {

enum Aggregate : int { kOpen, kHigh, kLow, kClose, kVolume, kDateTime, kDeCompress };

const NameTable& AggregateNames()
{
    static const NameTable names{
        {u"CompressO", kOpen},      {u"시가압축", kOpen},      {u"CompressH", kHigh},
        {u"고가압축", kHigh},        {u"CompressL", kLow},      {u"저가압축", kLow},
        {u"CompressC", kClose},     {u"종가압축", kClose},     {u"CompressV", kVolume},
        {u"거래량압축", kVolume},    {u"CompressD", kDateTime}, {u"일시압축", kDateTime},
        {u"DeCompress", kDeCompress}, {u"분해", kDeCompress},
    };
    return names;
}

// The keys of the calendar units: bars with the same key stand in the same period. An hour
// is the hour of its own day, a day the day of its own month and a month the month of its own
// year, so that the same hour of two days, day of two months or month of two years opens two
// periods.
long long HourKey(double dateTime)
{
    return static_cast<long long>(GetYearMonthDay(dateTime)) * 100 + GetHour(dateTime);
}
long long DateKey(double dateTime) { return GetYearMonthDay(dateTime); }
long long MonthKey(double dateTime) { return static_cast<long long>(GetYear(dateTime)) * 100 + GetMonth(dateTime); }
long long YearKey(double dateTime) { return GetYear(dateTime); }

// The calendar unit of a period, by name; any other word means the hour.
long long (*UnitOf(QStringView word))(double)
{
    static const NameTable units{{u"hour", 0}, {u"시", 0}, {u"day", 1},  {u"일", 1},
                                 {u"month", 2}, {u"월", 2}, {u"year", 3}, {u"년", 3}};
    switch (units.find(word)) {
    case 1: return &DateKey;
    case 2: return &MonthKey;
    case 3: return &YearKey;
    default: return &HourKey;
    }
}

ENPacketDataType ColumnOf(int aggregate)
{
    switch (aggregate) {
    case kOpen: return PDT_OPEN;
    case kHigh: return PDT_HIGH;
    case kLow: return PDT_LOW;
    case kClose: return PDT_CLOSE;
    case kVolume: return PDT_VOLUME;
    default: return PDT_DATETIME;
    }
}

// One value per period, right-aligned: the last period stands at the last bar.
CPacket RightAligned(const std::vector<double>& periods, int bars)
{
    CPacket result = EmptySeries(bars);
    const int first = bars - static_cast<int>(periods.size());
    for (std::size_t k = 0; k < periods.size(); ++k)
        Put(result, first + static_cast<int>(k), periods[k]);
    result.SetStartIndex(first);
    return result;
}

// Periods of consecutive bars: a new one opens where opensPeriod(i) holds.
template <typename OpensPeriod>
std::vector<double> Compress(const CPacketMemory& store, int bars, int aggregate, OpensPeriod opensPeriod)
{
    const ENPacketDataType column = ColumnOf(aggregate);
    std::vector<double> periods;
    double value = CHART_EMPTY_VALUE;
    for (int i = 0; i < bars; ++i) {
        const double bar = store.GetValue(column, i);
        if (i == 0 || opensPeriod(i)) {
            if (i > 0)
                periods.push_back(value);
            value = bar;
            continue;
        }
        switch (aggregate) {
        case kHigh: value = base::PickExtreme(base::Extreme::Highest, value, bar); break;
        case kLow: value = base::PickExtreme(base::Extreme::Lowest, value, bar); break;
        case kVolume: value += bar; break;
        case kOpen: break; // the first bar's
        default: value = bar; break; // the last bar's
        }
    }
    if (bars > 0)
        periods.push_back(value);
    return periods;
}

CPacket CompressColumn(FamilyCall& call, int aggregate)
{
    CCalculator& calc = call.calc;
    const int bars = call.Bars();
    if (call.TokenIs(TOKEN_NAME)) {
        const auto unit = UnitOf(QStringView(calc.m_szCurName));
        calc.TokenFormular();
        const CPacketMemory* store = call.Store();
        if (!store)
            return CPacket();
        const auto periods = Compress(*store, bars, aggregate, [&](int i) {
            return unit(store->GetValue(PDT_DATETIME, i)) != unit(store->GetValue(PDT_DATETIME, i - 1));
        });
        return RightAligned(periods, bars);
    }
    if (call.TokenIs(TOKEN_NUMBER)) {
        const double count = calc.m_dNumber;
        if (!(count >= 1.0)) {
            call.Fail(QString::fromUtf16(message::kCompressCount).arg(call.name));
            return CPacket();
        }
        const long long n = count >= 2147483647.0 ? 2147483647LL : static_cast<long long>(count);
        calc.TokenFormular();
        const CPacketMemory* store = call.Store();
        if (!store)
            return CPacket();
        const auto periods = Compress(*store, bars, aggregate, [n](int i) { return i % n == 0; });
        return RightAligned(periods, bars);
    }
    calc.TokenFormular();
    CPacket nothing = EmptySeries(bars);
    nothing.SetStartIndex(bars);
    return nothing;
}

// Each bar holds the compressed value of the period its date-time falls into.
CPacket DeCompress(FamilyCall& call)
{
    const CPacket values = call.Read();
    const CPacket ends = call.Read();
    if (!HasValues(values) || !HasValues(ends))
        return CPacket();
    const CPacketMemory* store = call.Store();
    if (!store)
        return CPacket();
    const int bars = call.Bars();
    CPacket result = EmptySeries(bars);
    const bool laterStart = values.GetStartIndex() > ends.GetStartIndex();
    int start = laterStart ? bars : 0;
    int period = ends.GetStartIndex();
    for (int i = 0; i < bars; ++i) {
        if (store->GetValue(PDT_DATETIME, i) > ends[period] && period < ends.GetPacketSize())
            ++period;
        Put(result, i, values[period]);
        if (laterStart && start == bars && period == values.GetStartIndex())
            start = i;
    }
    result.SetStartIndex(start);
    return result;
}

} // namespace

CPacket CCalculator::ProcessTimeFunc(QStringView name)
{
    FamilyCall call(*this, name);
    const int aggregate = AggregateNames().find(name);
    if (call.Bars() <= 0) {
        // Nothing to compute; the arguments are still passed over so that the call closes.
        if (aggregate == kDeCompress) {
            call.Read();
            call.Read();
        } else if (!call.TokenIs(TOKEN_RIGHT_PAREN) && !call.Failed()) {
            TokenFormular();
        }
        return CPacket();
    }
    if (aggregate == kDeCompress)
        return DeCompress(call);
    if (aggregate < 0)
        return CPacket();
    return CompressColumn(call, aggregate);
}
