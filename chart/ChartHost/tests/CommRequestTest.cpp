/*
 * Checks how a chart's own request record starts out and which parts of an incoming one it takes
 * for a given event code. The tests build an incoming record with non-default values, pass it with
 * the code to ApplyCommRequest against a fresh default record, and compare both as lists of
 * "name=value" texts. Per-period arrays are compared in one slot, the period under test. The
 * returned flags are checked separately, as is the refusal of periods that have no slot.
 */
#include "ControlFixture.h"

#include "ChartHost/CommRequest.h"

#include <QList>

namespace {

// Turns a raw array into a list, so that one EXPECT_EQ compares it whole and prints it on failure.
// The count is not checked against the array's length.
QList<int> Ints(const int* values, int count)
{
    return QList<int>(values, values + count);
}
QList<double> Doubles(const double* values, int count)
{
    return QList<double>(values, values + count);
}

// A record whose every field differs from the defaults, for period p.
tagCommRequest Incoming(int p)
{
    tagCommRequest in;
    in.strCode = QStringLiteral("005930");
    // The two trailing blanks are deliberate: the expected texts hold them too, so a trimmed name
    // would fail.
    in.strName = QStringLiteral("VIC  ");
    in.nMarket = 7;
    in.nGubun = 3;
    // Not range-checked here, so a test can pass 9 or -70000. With -1 this field equals its
    // default.
    in.nPeriodType = p;
    for (int i = 0; i < PERIOD_COUNT; ++i) {
        // Each slot gets the same values, so the expected texts do not depend on the period
        // chosen.
        in.dStartDate[i] = 20240101.0;
        in.dEndDate[i] = 20240630.0;
        in.nTotUser[i] = 500;
        in.nTot[i] = 400;
        in.nViewUser[i] = 80;
        in.nView[i] = 60;
        in.nPrdValue[i] = 5;
    }
    // The today flags have fewer slots than the other arrays, so they need a loop of their own.
    for (int& today : in.nToday)
        today = 1;
    in.nRealComm = 0;
    in.nContinueState = 1;
    in.nIntradayCycle = 4;
    in.nDailyCycle = 5;
    in.nEventValue = 9;
    in.nQueryType = 14;
    return in;
}

// The fields of a record as text, slot p of the per-period fields only.
QStringList Fields(const tagCommRequest& r, int p)
{
    // The order matters: the expected lists follow it, and the event 0 check fills in entries 10
    // (period) and 12 (today) by index. p indexes the arrays unchecked, so it must be a valid
    // slot. From PERIOD_INTRADAY_COUNT on there is no today flag; the fixed -9 stands in on both
    // sides and so never shows as a change. The cycles and nEventValue are not listed.
    return {QStringLiteral("code=") + r.strCode,
            QStringLiteral("name=") + r.strName,
            QStringLiteral("market=%1").arg(r.nMarket),
            QStringLiteral("gubun=%1").arg(r.nGubun),
            QStringLiteral("start=%1").arg(r.dStartDate[p], 0, 'f', 0),
            QStringLiteral("end=%1").arg(r.dEndDate[p], 0, 'f', 0),
            QStringLiteral("totUser=%1").arg(r.nTotUser[p]),
            QStringLiteral("tot=%1").arg(r.nTot[p]),
            QStringLiteral("viewUser=%1").arg(r.nViewUser[p]),
            QStringLiteral("view=%1").arg(r.nView[p]),
            QStringLiteral("period=%1").arg(r.nPeriodType),
            QStringLiteral("value=%1").arg(r.nPrdValue[p]),
            QStringLiteral("today=%1").arg(p < PERIOD_INTRADAY_COUNT ? r.nToday[p] : -9),
            QStringLiteral("real=%1").arg(r.nRealComm),
            QStringLiteral("continue=%1").arg(r.nContinueState),
            QStringLiteral("query=%1").arg(r.nQueryType)};
}

// The fields that differ between two records.
QStringList Changed(const tagCommRequest& before, const tagCommRequest& after, int p)
{
    const QStringList a = Fields(before, p);
    const QStringList b = Fields(after, p);
    QStringList result;
    // Both lists come from Fields and have equal length. The text reported is the new value, in
    // the order of Fields.
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            result.append(b[i]);
    return result;
}

} // namespace

TEST(ChartRequestRecord, ANewRecordHoldsTheDefaultsAndTheSizeTables)
{
    const tagCommRequest r;
    EXPECT_TRUE(r.strCode.isEmpty());
    EXPECT_TRUE(r.strName.isEmpty());
    EXPECT_EQ(r.nMarket, -1);
    EXPECT_EQ(r.nGubun, -1);
    EXPECT_EQ(Doubles(r.dStartDate, 9), QList<double>(9, 0.0));
    EXPECT_EQ(Doubles(r.dEndDate, 9), QList<double>(9, 99999999.0));
    EXPECT_EQ(Ints(r.nTotUser, 9), QList<int>(9, -1));
    // Slots run from tick to year as in the names below: slot 5, the week, has 52 records in total
    // and 24 in view.
    EXPECT_EQ(Ints(r.nTot, 9), QList<int>({300, 300, 300, 300, 300, 52, 12, 12, 10}));
    EXPECT_EQ(Ints(r.nViewUser, 9), QList<int>(9, -1));
    EXPECT_EQ(Ints(r.nView, 9), QList<int>({120, 120, 120, 120, 120, 24, 6, 6, 4}));
    EXPECT_EQ(r.nPeriodType, -1);
    EXPECT_EQ(Ints(r.nPrdValue, 9), QList<int>({1, 30, 1, 1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Ints(r.nToday, 4), QList<int>(4, 0));
    EXPECT_EQ(r.nRealComm, 1);
    EXPECT_EQ(r.nContinueState, 0);
    EXPECT_EQ(r.nIntradayCycle, 2);
    EXPECT_EQ(r.nDailyCycle, 2);
    EXPECT_EQ(r.nEventValue, -1);
    EXPECT_EQ(r.nQueryType, 1);
    // Both frame kinds use the same tables; a negative period has none.
    for (int frameType : {0, 1}) {
        EXPECT_EQ(DefaultTotCount(frameType, PPT_MINUTE), 300);
        EXPECT_EQ(DefaultViewCount(frameType, PPT_MINUTE), 120);
        EXPECT_EQ(DefaultTotCount(frameType, PPT_WEEK), 52);
        EXPECT_EQ(DefaultViewCount(frameType, PPT_WEEK), 24);
        EXPECT_EQ(DefaultTotCount(frameType, -1), -1);
        EXPECT_EQ(DefaultViewCount(frameType, -1), -1);
    }
    QStringList names;
    // Runs one step past both ends. Periods -1 and 9 give empty names, hence the leading and
    // trailing comma in the joined text.
    for (int p = -1; p <= PERIOD_COUNT; ++p)
        names.append(PeriodTypeName(p));
    EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral(",틱,초,분,시,일,주,월,분기,년,"));
}

TEST(ChartRequestRecord, CopiesOwnTheirTexts)
{
    tagCommRequest original;
    original.strCode = QStringLiteral("005930");
    tagCommRequest copy = original;
    copy.strCode.append(QLatin1Char('X'));
    copy.nTot[2] = 7;
    EXPECT_EQ(original.strCode, QStringLiteral("005930"));
    EXPECT_EQ(original.nTot[2], 300);
}

TEST(ChartRequestRecord, EachEventTakesItsFieldsOfTheRecordsPeriod)
{
    struct Case {
        int event;
        int period;
        // What Changed must return, in the order of Fields.
        QStringList changed;
    };
    const QStringList all = {"code=005930", "name=VIC  ", "market=7", "gubun=3", "start=20240101",
                             "end=20240630", "totUser=500", "tot=400", "viewUser=80", "view=60",
                             "period=%1", "value=5", "today=%2", "real=0", "continue=1", "query=14"};
    // "query=0" is set by ApplyCommRequest itself, since the incoming record holds 14 and the
    // default is 1. Events 6, 12 and 13 leave the query type alone.
    const Case cases[] = {
        {5, 2, {"code=005930", "name=VIC  ", "market=7", "gubun=3", "query=0"}},
        {6, 2, {"name=VIC  ", "gubun=3"}},
        {8, 2, {"period=2", "value=5", "query=0"}},
        {9, 4, {"start=20240101", "end=20240630", "totUser=500", "tot=400", "period=4", "query=0"}},
        {10, 2, {"value=5", "query=0"}},
        // Continuation 1: the total stays; the range opens (it was open already).
        {11, 2, {"totUser=500", "continue=1", "query=0"}},
        {12, 2, {"totUser=500", "continue=1"}},
        {13, 2, {"viewUser=80", "view=60"}},
        {14, 2, {"start=20240101", "tot=400", "query=0"}},
        // The requested total is also the user's.
        {15, 2, {"start=20240101", "end=20240630", "totUser=400", "tot=400", "query=0"}},
        {16, 2, {"start=20240101", "end=20240630", "tot=400", "query=0"}},
        // Today only: the total stays; a day chart has no today flag and takes the total.
        {17, 2, {"today=1", "query=0"}},
        {17, 4, {"tot=400", "query=0"}},
        {18, 2, {"query=0"}},
        {19, 2, {"gubun=3", "totUser=500", "tot=400", "view=60", "query=0"}},
        {1, 2, {}}, {2, 2, {}}, {3, 2, {}}, {4, 2, {}}, {7, 2, {}}, {20, 2, {}}, {37, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        SCOPED_TRACE(c.period);
        // A fresh record for each case, so that nothing taken by one event hides a change made by
        // the next.
        tagCommRequest own;
        const tagCommRequest before = own;
        const CommRequestTaken taken = ApplyCommRequest(own, Incoming(c.period), c.event);
        EXPECT_EQ(Changed(before, own, c.period), c.changed);
        // This equivalence holds because the incoming values differ from the defaults: whatever is
        // taken shows up as a change.
        EXPECT_EQ(taken.taken, !c.changed.isEmpty());
    }
    // Event 0 takes the whole record.
    tagCommRequest own;
    // Unlike the single events, event 0 keeps the incoming query type, 14, instead of setting 0.
    const CommRequestTaken taken = ApplyCommRequest(own, Incoming(3), 0);
    QStringList expected = all;
    expected[10] = expected[10].arg(3);
    // QString::arg replaces the lowest-numbered marker present, so "today=%2" becomes "today=1"
    // with a single call.
    expected[12] = expected[12].arg(1);
    EXPECT_EQ(Changed(tagCommRequest(), own, 3), expected);
    // Fields does not list the cycles, so this one is checked directly; its default is 2.
    EXPECT_EQ(own.nDailyCycle, 5);
    EXPECT_TRUE(taken.identity && taken.periodType && taken.periodValue);
}

TEST(ChartRequestRecord, TheEventsTellTheFrameWhatElseToSet)
{
    struct Case {
        int event;
        bool identity, nameOnly, periodType, periodValue, realComm, cycleCount;
    };
    // Event 8 reports period type and value, 9 the type alone, 10 the value alone. Event 6 raises
    // identity together with nameOnly. Event 13 takes the view counts but raises none of these
    // flags.
    const Case cases[] = {
        {0, true, false, true, true, false, false},   {5, true, false, false, false, false, false},
        {6, true, true, false, false, false, false},  {8, false, false, true, true, false, false},
        {9, false, false, true, false, false, false}, {10, false, false, false, true, false, false},
        {15, false, false, false, false, true, false}, {16, false, false, false, false, true, false},
        {18, false, false, false, false, false, true}, {13, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        tagCommRequest own;
        const CommRequestTaken t = ApplyCommRequest(own, Incoming(2), c.event);
        EXPECT_EQ(t.identity, c.identity);
        EXPECT_EQ(t.nameOnly, c.nameOnly);
        EXPECT_EQ(t.periodType, c.periodType);
        EXPECT_EQ(t.periodValue, c.periodValue);
        EXPECT_EQ(t.realComm, c.realComm);
        EXPECT_EQ(t.cycleCount, c.cycleCount);
    }
}

TEST(ChartRequestRecord, APeriodOutsideTheTablesIsRefusedAndLogged)
{
    // -1 and 9 are the nearest values outside slots 0 to 8; the other two lie far outside.
    for (int period : {-1, 9, 1000, -70000}) {
        // Events 5 and 6 are left out: they take no per-period field.
        for (int event : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
            SCOPED_TRACE(event);
            // Made anew in each pass so the count starts at zero. It must be gone before the next
            // one is made, because its destructor clears the pointer they share.
            WarningCapture warnings;
            tagCommRequest own;
            tagCommRequest in = Incoming(period);
            const CommRequestTaken t = ApplyCommRequest(own, in, event);
            EXPECT_FALSE(t.taken);
            // The refused period cannot index the arrays, so slot 2 is compared instead.
            EXPECT_EQ(Fields(own, 2), Fields(tagCommRequest(), 2));
            EXPECT_EQ(warnings.texts.size(), 1);
        }
        // The whole record is taken, but no period is set from it.
        WarningCapture warnings;
        tagCommRequest own;
        const CommRequestTaken t = ApplyCommRequest(own, Incoming(period), 0);
        EXPECT_TRUE(t.identity);
        EXPECT_FALSE(t.periodType || t.periodValue);
        EXPECT_EQ(warnings.texts.size(), 1);
    }
}
