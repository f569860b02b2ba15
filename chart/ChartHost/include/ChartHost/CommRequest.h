#pragma once

#include "ChartKernel/ChartTypes.h"

#include "platform/Export.h"

#include <QString>

// What a chart frame asks its host for: the item, the period and the sizes, in one record
// that crosses the control's interface in both directions. The record is copied by value
// (its texts are owned copies), never bytewise.

// The per-period arrays of the record are indexed by ENPacketPeriodType (tick .. year).
constexpr int PERIOD_COUNT = 9;
// Tick, second, minute and hour have a today-only flag and a bar clock.
constexpr int PERIOD_INTRADAY_COUNT = 4;

// Which part of a record a frame takes over (and the control's chart data event code).
using ENChartDataEventType = int;
// The kind of data asked for; the host echoes it with its answer.
using EnRequestQueryType = int;

// A date key read as decimal digits: YYYYMMDD, or YYYYMMDDHHMMSS for a moment.
constexpr double COMM_DATE_OPEN_START = 0.0;
constexpr double COMM_DATE_OPEN_END = 99999999.0;

namespace comm_request_defaults {
// Records to ask for and bars in view per period; frame type 0 and the other frame types
// hold the same sizes.
inline constexpr int kDefaultTot[PERIOD_COUNT] = {300, 300, 300, 300, 300, 52, 12, 12, 10};
inline constexpr int kDefaultView[PERIOD_COUNT] = {120, 120, 120, 120, 120, 24, 6, 6, 4};
// One tick, thirty seconds, one minute, one hour; no multiple from the day on.
inline constexpr int kDefaultPeriodValue[PERIOD_COUNT] = {1, 30, 1, 1, -1, -1, -1, -1, -1};
} // namespace comm_request_defaults

struct KAVRA_EXPORT tagCommRequest {
    // Defined here: hosts that load the control by name make records without linking it.
    tagCommRequest()
    {
        using namespace comm_request_defaults;
        for (int p = 0; p < PERIOD_COUNT; ++p) {
            dStartDate[p] = COMM_DATE_OPEN_START;
            dEndDate[p] = COMM_DATE_OPEN_END;
            nTotUser[p] = -1;
            nTot[p] = kDefaultTot[p];
            nViewUser[p] = -1;
            nView[p] = kDefaultView[p];
            nPrdValue[p] = kDefaultPeriodValue[p];
        }
        for (int p = 0; p < PERIOD_INTRADAY_COUNT; ++p)
            nToday[p] = 0;
    }

    QString strCode;
    QString strName;
    int nMarket = -1;
    int nGubun = -1;
    double dStartDate[PERIOD_COUNT];
    double dEndDate[PERIOD_COUNT];
    int nTotUser[PERIOD_COUNT];
    int nTot[PERIOD_COUNT];
    int nViewUser[PERIOD_COUNT];
    int nView[PERIOD_COUNT];
    // An ENPacketPeriodType, -1 while unset.
    int nPeriodType = -1;
    int nPrdValue[PERIOD_COUNT];
    int nToday[PERIOD_INTRADAY_COUNT];
    int nRealComm = 1;
    int nContinueState = 0;
    int nIntradayCycle = 2;
    int nDailyCycle = 2;
    int nEventValue = -1;
    EnRequestQueryType nQueryType = 1;
};

// The period's name in settings keys and titles ("틱" .. "년"); empty outside 0-8.
KAVRA_EXPORT QString PeriodTypeName(int period);
inline bool IsValidPeriodType(int period)
{
    return period >= 0 && period < PERIOD_COUNT;
}
inline bool IsIntradayPeriod(int period)
{
    return period >= 0 && period < PERIOD_INTRADAY_COUNT;
}
// The default record and view counts of a period for a frame type (0 or other); -1 for a
// period outside 0-8.
KAVRA_EXPORT int DefaultTotCount(int frameType, int period);
KAVRA_EXPORT int DefaultViewCount(int frameType, int period);

// What of an incoming record a frame takes over for an event, on the record's side.
struct CommRequestTaken {
    // Whether the event takes anything.
    bool taken = false;
    // The frame also sets its identity (code, name, market, classification) from `own`.
    bool identity = false;
    // Only the name and classification reach the frame's pane (the code stays its own).
    bool nameOnly = false;
    // The frame sets its period type and/or period value from the record's period.
    bool periodType = false;
    bool periodValue = false;
    // The frame applies the incoming real-time state.
    bool realComm = false;
    // The frame sets its intraday (period 0-3) or daily cycle count from the incoming record.
    bool cycleCount = false;
};

// Takes the parts of `in` that `event` names into `own` (the frame's record), indexing the
// per-period fields by in.nPeriodType. A record whose period lies outside 0-8 is refused
// for the events that take per-period fields (logged, nothing written).
KAVRA_EXPORT CommRequestTaken ApplyCommRequest(tagCommRequest& own, const tagCommRequest& in, ENChartDataEventType event);
