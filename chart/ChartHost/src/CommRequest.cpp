/*
 * Merges an incoming chart request into the one already held, taking just the fields its event
 * stands for, and supplies names and default counts for the nine period types. The event number
 * selects the fields and the incoming period type selects the array slot, so other periods keep
 * their values except on event 0, which copies the whole record. The returned flags tell the
 * caller what was taken; acting on them is left to the caller.
 */
#include "ChartHost/CommRequest.h"

#include "ChartHostLog.h"

#include <algorithm>

namespace {

using comm_request_defaults::kDefaultPeriodValue;
using comm_request_defaults::kDefaultTot;
using comm_request_defaults::kDefaultView;

void OpenDateRange(tagCommRequest& own, int p)
{
    own.dStartDate[p] = COMM_DATE_OPEN_START;
    own.dEndDate[p] = COMM_DATE_OPEN_END;
}

} // namespace

QString PeriodTypeName(int period)
{
    // The position in the list is the period number, so 2 gives the minute name; a number outside
    // 0-8 gives a null string.
    static const char16_t* const kNames[PERIOD_COUNT] = {u"틱", u"초", u"분", u"시", u"일",
                                                         u"주", u"월", u"분기", u"년"};
    return IsValidPeriodType(period) ? QString::fromUtf16(kNames[period]) : QString();
}

// The first argument has no effect on the result, and -1 marks a period outside 0-8.
int DefaultTotCount(int, int period)
{
    return IsValidPeriodType(period) ? kDefaultTot[period] : -1;
}

int DefaultViewCount(int, int period)
{
    return IsValidPeriodType(period) ? kDefaultView[period] : -1;
}

CommRequestTaken ApplyCommRequest(tagCommRequest& own, const tagCommRequest& in, ENChartDataEventType event)
{
    CommRequestTaken result;
    const int p = in.nPeriodType;
    // These events use p as an array index, so they must not reach the switch with a bad period.
    // Events 5 and 6 touch no period slot and need no check.
    const bool periodEvent = (event >= 8 && event <= 19) || event == 0;
    if (periodEvent && !IsValidPeriodType(p)) {
        qCWarning(lcChartHost) << "a request record for event" << event << "has the period type" << p
                               << "outside 0-8; its period fields are not taken";
        if (event != 0)
            return result;
    }
    auto takeTot = [&] { own.nTot[p] = in.nTot[p]; };
    auto takeDates = [&] {
        own.dStartDate[p] = in.dStartDate[p];
        own.dEndDate[p] = in.dEndDate[p];
    };
    result.taken = true;
    switch (event) {
    case 0:
        own = in;
        result.identity = true;
        result.periodType = result.periodValue = IsValidPeriodType(p);
        break;
    case 5:
        own.strCode = in.strCode;
        own.strName = in.strName;
        own.nMarket = in.nMarket;
        own.nGubun = in.nGubun;
        own.nQueryType = 0;
        result.identity = true;
        break;
    case 6:
        own.strName = in.strName;
        own.nGubun = in.nGubun;
        result.identity = result.nameOnly = true;
        break;
    case 8:
        own.nPeriodType = p;
        own.nPrdValue[p] = in.nPrdValue[p];
        own.nQueryType = 0;
        result.periodType = result.periodValue = true;
        break;
    case 9:
        own.nPeriodType = p;
        own.nQueryType = 0;
        takeDates();
        takeTot();
        own.nTotUser[p] = in.nTotUser[p];
        result.periodType = true;
        break;
    case 10:
        own.nPrdValue[p] = in.nPrdValue[p];
        own.nQueryType = 0;
        result.periodValue = true;
        break;
    case 11:
    case 12:
        own.nContinueState = in.nContinueState;
        own.nQueryType = event == 11 ? 0 : 1;
        // A continue state other than 0 keeps the total already held, while the user's total is
        // taken either way.
        if (own.nContinueState == 0)
            takeTot();
        own.nTotUser[p] = in.nTotUser[p];
        OpenDateRange(own, p);
        break;
    case 13:
        own.nView[p] = in.nView[p];
        own.nViewUser[p] = in.nViewUser[p];
        break;
    case 14:
        own.dStartDate[p] = in.dStartDate[p];
        takeTot();
        own.nQueryType = 0;
        break;
    case 15:
        takeDates();
        takeTot();
        // The user's total comes from the incoming nTot here, not from nTotUser as in events 9, 11
        // and 12.
        own.nTotUser[p] = in.nTot[p];
        own.nQueryType = 0;
        result.realComm = true;
        break;
    case 16:
        if (IsIntradayPeriod(p))
            own.nToday[p] = 0;
        takeDates();
        takeTot();
        own.nTotUser[p] = -1;
        own.nQueryType = 0;
        result.realComm = true;
        break;
    case 17:
        if (IsIntradayPeriod(p))
            own.nToday[p] = in.nToday[p];
        own.nQueryType = 0;
        // Tests the value just stored: a minute request with nToday 1 keeps its total, one with 0
        // takes the new total, and a daily one takes it regardless of nToday.
        if (!IsIntradayPeriod(p) || own.nToday[p] == 0)
            takeTot();
        break;
    case 18:
        own.nQueryType = 0;
        result.cycleCount = true;
        break;
    case 19:
        own.nQueryType = 0;
        takeTot();
        own.nView[p] = in.nView[p];
        // A user total of 0 or less is stored as -1, the same value event 16 sets.
        own.nTotUser[p] = in.nTotUser[p] > 0 ? in.nTotUser[p] : -1;
        own.nGubun = in.nGubun;
        break;
    default:
        result.taken = false;
        break;
    }
    return result;
}
