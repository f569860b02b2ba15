// Base functions of a bar's place in the chart and on the calendar.
#include "families/base/BaseComputations.h"

#include "ChartKernel/TimeValues.h"

#include <cstdlib>

namespace formula::base {

namespace {

// Every bar may change with the last one.
constexpr int kEveryBarChanges = 2147483647;

CPacket Zeros(int bars)
{
    CPacket result(bars, 0);
    result.Fill(0.0);
    return result;
}

} // namespace

// Marks a single bar with 1 in a series of zeros. Positions count from 1: with 10 bars, position 3
// marks index 2 from the start or index 7 from the end, and position 1 from the end is the last
// bar.
CPacket BarPos(FamilyCall& call)
{
    const CPacket position = call.Read();
    const CPacket fromEnd = call.Read();
    if (!HasValues(position) || !HasValues(fromEnd))
        return CPacket();
    const ENDataParsingType org = call.calc.m_eDataParsingORG;
    const long long p = WholeNumber(position);
    const bool countFromEnd = WholeNumber(fromEnd) != 0;
    // A position counted from the start is answered only in whole-series parsing; the other modes
    // get an empty packet.
    if (org != DPT_WHOLE && !countFromEnd)
        return CPacket();
    const int bars = call.Bars();
    CPacket result = Zeros(bars);
    if (std::llabs(p) >= bars)
        return result;
    const long long marked = countFromEnd ? bars - p : p - 1;
    // Position 0 and negative positions fall outside the series in both counting directions, so no
    // bar is marked and the result stays all zeros.
    if (marked >= 0 && marked < bars) {
        Put(result, static_cast<int>(marked), 1.0);
        result.SetStartIndex(static_cast<int>(marked));
    }
    if (org != DPT_LAST_BAR)
        call.calc.m_nDayChangeCount = kEveryBarChanges;
    return result;
}

// Marks a run of bars with 1. The run goes forward in time even when its position is counted from
// the end: with 10 bars, position 3 from the end and length 2 mark indexes 7 and 8.
CPacket BarRegion(FamilyCall& call)
{
    const CPacket position = call.Read();
    const CPacket length = call.Read();
    const CPacket fromEnd = call.Read();
    if (!HasValues(position) || !HasValues(length) || !HasValues(fromEnd))
        return CPacket();
    const ENDataParsingType org = call.calc.m_eDataParsingORG;
    const long long p = WholeNumber(position);
    const long long k = WholeNumber(length);
    const bool countFromEnd = WholeNumber(fromEnd) != 0;
    if (org == DPT_LAST_BAR || (org != DPT_WHOLE && !countFromEnd))
        return CPacket();
    const int bars = call.Bars();
    CPacket result = Zeros(bars);
    if (std::llabs(p) < bars) {
        const long long from = countFromEnd ? bars - p : p - 1;
        // Both ends of the run are clipped to the series. Position 0 from the start gives from =
        // -1, so length 3 marks only indexes 0 and 1; a length of 0 or less marks nothing.
        for (long long i = std::max<long long>(from, 0); i < std::min<long long>(from + k, bars); ++i)
            Put(result, static_cast<int>(i), 1.0);
    }
    call.calc.m_nDayChangeCount = kEveryBarChanges;
    return result;
}

CPacket BarIndex(FamilyCall& call)
{
    const int bars = call.Bars();
    CPacket result(bars, 0);
    for (int i = 0; i < bars; ++i)
        Put(result, i, i);
    return result;
}

// Derives the chosen field from each bar's own date-time in the store, so no bar depends on its
// neighbours.
CPacket Calendar(FamilyCall& call, CalendarField field)
{
    const CPacketMemory* store = call.Store();
    if (!store)
        return CPacket();
    const int bars = call.Bars();
    CPacket result(bars, 0);
    for (int i = 0; i < bars; ++i) {
        const double dateTime = store->GetValue(PDT_DATETIME, i);
        int value = 0;
        switch (field) {
        case CalendarField::DayOfWeek: value = GetDayOfWeek(dateTime); break;
        case CalendarField::WeekOfMonth: value = GetWeekOfMonth(dateTime); break;
        case CalendarField::WeekOfYear: value = GetWeekOfYear(dateTime); break;
        case CalendarField::DayOfYear: value = GetDayOfYear(dateTime); break;
        case CalendarField::HourOfDay: value = GetHour(dateTime); break;
        }
        Put(result, i, value);
    }
    return result;
}

} // namespace formula::base
