// Compared, market and user series brought onto the main series' dates: the compare passes,
// the union rebuilds, the element alignment and the count adjustment.
#include "PaneFixture.h"
#include "TextRecordingWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Marks an empty price in the expected columns. The columns are compared exactly, so an empty row
// has to hold this very value, not merely a large one.
constexpr double NO = DBL_MAX;

// All four prices are equal, so a test can read any one of them. The volume is not zero by
// default, which lets a filled row with volume 0 stand out from a stored one.
tagPacketCoreData AlignBar(double date, double close, double volume = 100.0)
{
    tagPacketCoreData bar;
    bar.dDateTime = date;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
    bar.dVolume = volume;
    return bar;
}

// The main series: closes 10, 20, 30, ... in date order.
void MainDates(PaneFixture& f, std::initializer_list<double> dates)
{
    // The steps of ten keep these closes apart from the 1, 2, 3 of AlignedSeries, so an expected
    // column shows which series a value came from.
    QList<tagPacketCoreData> bars;
    double close = 10.0;
    for (double date : dates) {
        bars.append(AlignBar(date, close));
        close += 10.0;
    }
    f.Store(bars);
}

// An object whose first element holds closes 1, 2, 3, ... at these dates.
CObjectIndex* AlignedSeries(PaneFixture& f, ENObjectKindType kind, std::initializer_list<double> dates, int yScale = 4)
{
    // The element has to exist before rows can be added to index 0. An empty date list leaves it
    // without rows, for tests that add their own afterwards.
    CObjectIndex* object = f.Add(0, kind, yScale, QStringLiteral("series"));
    object->SetObjCompMarket(QStringLiteral("1"));
    object->AddObjElement(QStringLiteral("close"), PST_OHLCV_EXTRA);
    double close = 1.0;
    for (double date : dates)
        object->AddObjLogicBasicData(0, AlignBar(date, close++));
    return object;
}

// Reads one column in row order, so a single comparison covers the row count, the order and the
// values.
std::vector<double> AlignedColumn(const CPacketMemory& rows, ENPacketDataType column)
{
    std::vector<double> values;
    for (int i = 0; i < rows.GetPacketSize(); ++i)
        values.push_back(rows.GetValue(column, i));
    return values;
}

std::vector<double> AlignedColumn(const CObjectIndex* object, ENPacketDataType column, int element = 0)
{
    return AlignedColumn(*object->GetObjElement(element)->GetElementPacket(), column);
}

} // namespace

// Only dates travel from the compared series to the main one. An inserted row takes the main close
// before it: with main closes 10, 20, 30 on the 1st, 3rd and 4th, the missing 2nd becomes 10.
// Before the first main row there is no such close, so the prices stay empty.
TEST(Alignment, CompareIntoMainInsertsTheComparedDatesTheMainSeriesLacks)
{
    struct Case {
        const char* name;
        int period;
        std::vector<double> main, compared;
        std::vector<double> dates, closes; // the main series afterwards
        // 1 when the main series gained rows, 0 when it stayed as it was.
        int result;
    };
    // Three of the cases expect no insertion although the compared series has a date the main one
    // lacks. Whether a date is taken depends on where the two walks stand when they meet it, not
    // just on its absence, so a change to the walk can break these cases while the plain
    // insertions still pass.
    const Case cases[] = {
        {"a date before the first: empty prices", 4, {20240102, 20240103}, {20240101, 20240102, 20240103},
         {20240101, 20240102, 20240103}, {NO, 10, 20}, 1},
        {"a date inside: the close before it", 4, {20240101, 20240103, 20240104},
         {20240101, 20240102, 20240103, 20240104}, {20240101, 20240102, 20240103, 20240104}, {10, 10, 20, 30}, 1},
        {"met at the main series' last row: nothing", 4, {20240101, 20240103}, {20240101, 20240102, 20240103},
         {20240101, 20240103}, {10, 20}, 0},
        {"a date met while behind: passed over", 4, {20240101, 20240102, 20240104, 20240105},
         {20240101, 20240103, 20240104, 20240105}, {20240101, 20240102, 20240104, 20240105}, {10, 20, 30, 40}, 0},
        {"monthly: later months appended with the last close", 6, {20240131, 20240228},
         {20240131, 20240330, 20240430}, {20240131, 20240228, 20240330, 20240430}, {10, 20, 20, 20}, 1},
        {"an equal last pair appends nothing", 4, {20240101, 20240102, 20240103},
         {20240101, 20240102, 20240103, 20240104}, {20240101, 20240102, 20240103}, {10, 20, 30}, 0},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        // The period has to be set before the adjustment: the monthly case appends the dates after
        // the last main row, while the last daily case, under period 4, leaves such a date out.
        f.pane.SetPacketPeriodType(c.period);
        QList<tagPacketCoreData> bars;
        double close = 10.0;
        for (double date : c.main) {
            bars.append(AlignBar(date, close));
            close += 10.0;
        }
        f.Store(bars);
        CObjectIndex* compared = AlignedSeries(f, OBJECT_KIND_COMPARE, {});
        // The constant close of 5 appears in no expected column, so a price copied from the
        // compared series would fail the test.
        for (double date : c.compared)
            compared->AddObjLogicBasicData(0, AlignBar(date, 5.0));
        EXPECT_EQ(f.Block(0).AdjustDTList_CompareIntoMain(compared), c.result) << c.name;
        EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_DATETIME), c.dates) << c.name;
        EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_CLOSE), c.closes) << c.name;
        // This holds in the inserting cases too: after three rows have become four, the pane still
        // reports three.
        EXPECT_EQ(f.pane.GetPacketTotSize(), int(c.main.size())) << c.name << ": the total size is not written";
    }
}

// Store 1 runs parallel to the main store, so a row inserted into one has to appear at the same
// index in the other. Its closes 7 and 8 must move to rows 1 and 2 behind an empty first row.
TEST(Alignment, CompareIntoMainKeepsStoreOneInStepAndInsertsEmptyVolumeZero)
{
    PaneFixture f(1);
    MainDates(f, {20240102, 20240103});
    CPacketMemory* one = f.pane.CreatePacketType(1, PST_OHLCV_EXTRA);
    one->AddBasic(AlignBar(20240102, 7.0));
    one->AddBasic(AlignBar(20240103, 8.0));
    CObjectIndex* compared = AlignedSeries(f, OBJECT_KIND_COMPARE, {20240101, 20240102, 20240103});
    // The later checks read the inserted row, so they make sense only if the insertion happened.
    ASSERT_EQ(f.Block(0).AdjustDTList_CompareIntoMain(compared), 1);
    const tagPacketCoreData first = f.pane.GetPacket(0)->GetBasic(0);
    EXPECT_EQ(first.dDateTime, 20240101);
    EXPECT_EQ(first.dOpen, NO);
    // The volume of an inserted row is 0 even where its prices are empty.
    EXPECT_EQ(first.dVolume, 0.0);
    EXPECT_EQ(AlignedColumn(*one, PDT_DATETIME), (std::vector<double>{20240101, 20240102, 20240103}));
    EXPECT_EQ(AlignedColumn(*one, PDT_CLOSE), (std::vector<double>{NO, 7, 8}));
}

// This is the opposite direction, and the fill differs as well: a gap takes the close after it,
// not before. The compared closes 1, 2, 3 lie on the 1st, 4th and 5th, so the 2nd and 3rd both
// take the 2 of the 4th.
TEST(Alignment, MainIntoCompareFillsTheComparedSeriesWithTheCloseAfterTheGap)
{
    PaneFixture f(1);
    MainDates(f, {20240101, 20240102, 20240103, 20240104, 20240105});
    CObjectIndex* compared = AlignedSeries(f, OBJECT_KIND_COMPARE, {20240101, 20240104, 20240105});
    EXPECT_EQ(f.Block(0).AdjustDTList_MainIntoCompare(compared), 1);
    EXPECT_EQ(AlignedColumn(compared, PDT_DATETIME), (std::vector<double>{20240101, 20240102, 20240103, 20240104, 20240105}));
    EXPECT_EQ(AlignedColumn(compared, PDT_CLOSE), (std::vector<double>{1, 2, 2, 2, 3}));

    // At the walk's start the rows before the first compared date stay empty.
    PaneFixture g(1);
    MainDates(g, {20240101, 20240102, 20240103});
    CObjectIndex* late = AlignedSeries(g, OBJECT_KIND_COMPARE, {20240102, 20240103});
    EXPECT_EQ(g.Block(0).AdjustDTList_MainIntoCompare(late), 1);
    EXPECT_EQ(AlignedColumn(late, PDT_CLOSE), (std::vector<double>{NO, 1, 2}));
}

// The main series has the 1st, 2nd and 4th, the market object the 2nd and 3rd, so both end with
// four rows. The main series is filled on the 3rd, the object on the 1st and 4th. Under fill type
// 1 the object's 4th repeats its 2, but its 1st stays empty because no close has run yet; fill
// type 0 writes a zero there too.
TEST(Alignment, DailyUnionRebuildFillsEverySeriesByThePaneFillType)
{
    struct Case {
        const char* name;
        int fillType;
        std::vector<double> mainCloses, objectCloses;
    };
    const Case cases[] = {
        {"fill type 1 repeats the running close", 1, {10, 20, 20, 30}, {NO, 1, 2, 2}},
        {"fill type 0 fills zeros", 0, {10, 20, 0, 30}, {0, 1, 2, 0}},
        {"fill type 2 leaves them empty", 2, {10, 20, NO, 30}, {NO, 1, 2, NO}},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        // The union takes the fill type from the pane, while the element alignment further down
        // takes it from the object.
        f.pane.SetEmptyFillDataType(c.fillType);
        MainDates(f, {20240101, 20240102, 20240104});
        f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("price"));
        CObjectIndex* market = AlignedSeries(f, OBJECT_KIND_MARKET, {20240102, 20240103});
        EXPECT_EQ(f.Block(0).AdjustDTList_UnionDaily(), 1);
        const std::vector<double> dates{20240101, 20240102, 20240103, 20240104};
        EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_DATETIME), dates) << c.name;
        EXPECT_EQ(AlignedColumn(market, PDT_DATETIME), dates) << c.name;
        EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_CLOSE), c.mainCloses) << c.name;
        EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_HIGH), c.mainCloses) << c.name;
        EXPECT_EQ(AlignedColumn(market, PDT_CLOSE), c.objectCloses) << c.name;
        // Row 2 is the inserted 3rd of the month. Its volume is 0 under each fill type, even where
        // the prices repeat or stay empty.
        EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_VOLUME, 2), 0.0) << c.name;
    }
}

// The union of the three series is the 1st, 2nd and 3rd. The main series gains the 2nd with its
// running close 10, the compared object gains an empty 1st, and the market object repeats its
// single close 1 to the end.
TEST(Alignment, UnionRebuildKeepsACompareObjectAtPositionZero)
{
    // The object at position 0 shares no slot with the main series: both are rebuilt.
    PaneFixture f(1);
    MainDates(f, {20240101, 20240103});
    CObjectIndex* compared = AlignedSeries(f, OBJECT_KIND_COMPARE, {20240102, 20240103});
    CObjectIndex* market = AlignedSeries(f, OBJECT_KIND_MARKET, {20240101});
    // The case depends on the compared object really being at position 0, so this is checked
    // before the rebuild.
    ASSERT_EQ(f.Block(0).m_arrObject.indexOf(compared), 0);
    ASSERT_EQ(f.Block(0).AdjustDTList_UnionDaily(), 1);
    const std::vector<double> dates{20240101, 20240102, 20240103};
    EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_DATETIME), dates);
    EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_CLOSE), (std::vector<double>{10, 10, 20}));
    EXPECT_EQ(AlignedColumn(compared, PDT_DATETIME), dates);
    EXPECT_EQ(AlignedColumn(compared, PDT_CLOSE), (std::vector<double>{NO, 1, 2}));
    EXPECT_EQ(AlignedColumn(market, PDT_CLOSE), (std::vector<double>{1, 1, 1}));
}

TEST(Alignment, UnionRebuildTakesMoreParticipantsThanTheOldTables)
{
    // Thirty market objects (the tables once held 20): the last is rebuilt like the first.
    PaneFixture f(1);
    MainDates(f, {20240101, 20240102});
    QList<CObjectIndex*> objects;
    // Each object lacks the 1st and brings the 3rd. One left out of the rebuild would still show
    // two rows, 1 and 2, and fail the loop below.
    for (int i = 0; i < 30; ++i)
        objects.append(AlignedSeries(f, OBJECT_KIND_MARKET, {20240102, 20240103}));
    ASSERT_EQ(f.Block(0).AdjustDTList_UnionDaily(), 1);
    for (CObjectIndex* object : objects)
        EXPECT_EQ(AlignedColumn(object, PDT_CLOSE), (std::vector<double>{NO, 1, 2}));
    EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_CLOSE), (std::vector<double>{10, 20, 20}));
}

// Two bars may share one time, so the union tells them apart by a key of the time times 100 plus
// the number of the repeat. The main series fills keys 0 and 1 of this time. The compared series
// has only key 0, so it gains a row for key 1 that repeats its close.
TEST(Alignment, IntradayUnionNumbersTheRepeatsOfOneTime)
{
    // Times 100 this has 16 digits and is still below 2^53, so a double holds the key, with its
    // added repeat number, exactly.
    const double t = 20240102093000;
    PaneFixture f(1);
    f.pane.SetPacketPeriodType(0);
    f.Store({AlignBar(t, 10.0), AlignBar(t, 11.0)});
    CObjectIndex* compared = AlignedSeries(f, OBJECT_KIND_COMPARE, {t});
    ASSERT_EQ(f.Block(0).AdjustDTList_UnionIntraday(), 1);
    EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_CLOSE), (std::vector<double>{10, 11}));
    const std::vector<double> dates = AlignedColumn(compared, PDT_DATETIME);
    // Stops the test before the two index reads below if the row count is wrong.
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates[0], t);
    // Doubles of this size are 1/256 apart, so 0.01 cannot be added exactly. The expected date is
    // therefore worked out by the same division of the key.
    EXPECT_EQ(dates[1], (t * 100 + 1) / 100) << "the fill row of the second key is dated t + 0.01";
    EXPECT_EQ(AlignedColumn(compared, PDT_CLOSE), (std::vector<double>{1, 1}));
}

// The fill type counts only for market-like objects: the indicator case has type 2 and still gets
// the close after the gap. With type 1 the side depends on the place: a gap between rows takes the
// close after it, a missing end repeats the last close, and a missing first row stays empty.
TEST(Alignment, ElementAlignmentFillsRemovesAndKeepsRowsByObject)
{
    struct Case {
        const char* name;
        ENObjectKindType kind;
        int fillType;
        std::vector<double> main, element;
        std::vector<double> dates, closes;
    };
    const std::vector<double> five{20240101, 20240102, 20240103, 20240104, 20240105};
    const Case cases[] = {
        {"market fill 2: empty", OBJECT_KIND_MARKET, 2, five, {20240101, 20240104, 20240105}, five, {1, NO, NO, 2, 3}},
        {"market fill 1: the close after the gap", OBJECT_KIND_MARKET, 1, five, {20240101, 20240104, 20240105}, five,
         {1, 2, 2, 2, 3}},
        {"market fill 0: zeros", OBJECT_KIND_MARKET, 0, five, {20240101, 20240104, 20240105}, five, {1, 0, 0, 2, 3}},
        {"not market-like: the close after the gap", OBJECT_KIND_INDICATOR, 2, five, {20240101, 20240104, 20240105},
         five, {1, 2, 2, 2, 3}},
        {"a missing first row is empty", OBJECT_KIND_MARKET, 1, {20240101, 20240102, 20240103},
         {20240102, 20240103}, {20240101, 20240102, 20240103}, {NO, 1, 2}},
        {"earlier rows removed", OBJECT_KIND_MARKET, 1, {20240103, 20240104},
         {20240101, 20240102, 20240103, 20240104}, {20240103, 20240104}, {3, 4}},
        {"the last row of equal counts kept", OBJECT_KIND_MARKET, 1, {20240101, 20240102, 20240104},
         {20240101, 20240102, 20240103}, {20240101, 20240102, 20240103}, {1, 2, 3}},
        {"a short element filled to the end", OBJECT_KIND_MARKET, 1, {20240101, 20240102, 20240103},
         {20240101}, {20240101, 20240102, 20240103}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        // The main closes are all 10 and appear in no expected column, so the main series can
        // supply dates only.
        QList<tagPacketCoreData> bars;
        for (double date : c.main)
            bars.append(AlignBar(date, 10.0));
        f.Store(bars);
        CObjectIndex* object = AlignedSeries(f, c.kind, {});
        object->SetObjFillDataType(c.fillType);
        // The close is the row count before the append plus one, which numbers the rows 1, 2, 3.
        // After the removal of earlier rows, the closes 3 and 4 therefore show which rows
        // survived.
        for (double date : c.element)
            object->AddObjLogicBasicData(0, AlignBar(date, object->GetObjPacketCount(0, PDT_CLOSE) + 1.0));
        // The result is 1 even for the case whose rows stay exactly as they were, so it does not
        // tell whether anything changed.
        EXPECT_EQ(f.Block(0).AdjustMarketDTList(object, 0, 0), 1) << c.name;
        EXPECT_EQ(AlignedColumn(object, PDT_DATETIME), c.dates) << c.name;
        EXPECT_EQ(AlignedColumn(object, PDT_CLOSE), c.closes) << c.name;
    }
}

// Only element 0 has dates. The others hold the same number of rows and are moved by position, so
// a row inserted at index 1 of the first element appears at index 1 of each.
TEST(Alignment, AllElementAlignmentMovesEveryElementWithTheFirst)
{
    PaneFixture f(1);
    MainDates(f, {20240101, 20240102, 20240103, 20240104});
    CObjectIndex* object = AlignedSeries(f, OBJECT_KIND_MARKET, {20240101, 20240103});
    object->SetObjFillDataType(1);
    for (int e = 1; e < 12; ++e) {
        // Twelve elements: more than the ten the fill tables once held.
        object->AddObjElement(QStringLiteral("e%1").arg(e), PST_OHLCV_EXTRA);
        // The rows of the later elements carry no date, so any date found there afterwards was
        // written by the fill.
        tagPacketCoreData row = AlignBar(NO, 100.0 * e);
        object->AddObjLogicBasicData(e, row);
        row.dClose = 100.0 * e + 1;
        object->AddObjLogicBasicData(e, row);
    }
    ASSERT_EQ(f.Block(0).AdjustDTList(f.Block(0).m_arrObject.indexOf(object)), 1);
    EXPECT_EQ(AlignedColumn(object, PDT_CLOSE, 0), (std::vector<double>{1, 2, 2, 2}));
    // The own rows keep their empty dates at 0 and 2. The filled rows at 1 and 3 carry the main
    // series' dates.
    EXPECT_EQ(AlignedColumn(object, PDT_DATETIME, 11), (std::vector<double>{NO, 20240102, NO, 20240104}));
    // Each element fills from its own closes: 1101 is the row after the gap at index 1 and the
    // last row before the end at index 3.
    EXPECT_EQ(AlignedColumn(object, PDT_CLOSE, 11), (std::vector<double>{1100, 1101, 1101, 1101}));
}

// Rows are matched by count alone. Padding rows take the main series' dates at their index, so
// five main rows against three give dates 1 and 2 at the start, or 4 and 5 at the end. The flag
// works the other way round for trimming: front 1 pads the start but trims the end, front 0 pads
// the end but trims the start.
TEST(Alignment, CountAdjustmentPadsOrTrimsWithoutDates)
{
    struct Case {
        const char* name;
        int mainRows, elementRows, front;
        int result;
        std::vector<double> dates, closes;
    };
    const Case cases[] = {
        {"front 1 pads the start", 5, 3, 1, 1, {1, 2, 101, 102, 103}, {NO, NO, 1, 2, 3}},
        {"front 0 pads the end with the last available close", 5, 3, 0, 1, {101, 102, 103, 4, 5}, {1, 2, 3, 3, 3}},
        {"front 0 trims the start", 2, 4, 0, 1, {103, 104}, {3, 4}},
        {"front 1 trims the end", 2, 4, 1, 1, {101, 102}, {1, 2}},
        {"equal counts change nothing", 3, 3, 1, 0, {101, 102, 103}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        QList<tagPacketCoreData> bars;
        for (int i = 1; i <= c.mainRows; ++i)
            bars.append(AlignBar(i, 10.0));
        f.Store(bars);
        CObjectIndex* object = AlignedSeries(f, OBJECT_KIND_INDICATOR, {});
        // Dates from 101 on cannot be mistaken for the main dates 1 to 5, so the expected column
        // shows which rows are padding.
        for (int i = 1; i <= c.elementRows; ++i)
            object->AddObjLogicBasicData(0, AlignBar(100 + i, i));
        EXPECT_EQ(f.Block(0).Adjust_DataList_Count(object, c.front), c.result) << c.name;
        EXPECT_EQ(AlignedColumn(object, PDT_DATETIME), c.dates) << c.name;
        EXPECT_EQ(AlignedColumn(object, PDT_CLOSE), c.closes) << c.name;
    }
}

TEST(Alignment, ALoopBeyondItsBoundIsReportedAndLeft)
{
    // One main row after 1,500 earlier element rows: removing them runs past the bound of
    // the main row count plus 1,000 steps.
    PaneFixture f(1);
    TextRecordingWindow window;
    // The report goes to the pane's parent window, so the recording window has to be set before
    // the walk starts.
    f.pane.SetParentWnd(window.hwnd);
    f.Store({AlignBar(5000, 10.0)});
    CObjectIndex* object = AlignedSeries(f, OBJECT_KIND_MARKET, {});
    for (int date = 1; date <= 1500; ++date)
        object->AddObjLogicBasicData(0, AlignBar(date, 1.0));
    // With one main row the bound is 1,001 steps, fewer than the 1,500 rows to remove. Leaving the
    // loop early still returns 1, so only the recorded text reveals it.
    EXPECT_EQ(f.Block(0).AdjustMarketDTList(object, 0, 0), 1);
    // Comparing the whole list also checks that the report comes once, not once for each further
    // step.
    EXPECT_EQ(window.texts, QStringList{QStringLiteral("비교차트 X값 조정 무한루핑")});
    EXPECT_GT(object->GetObjPacketCount(0, PDT_CLOSE), 0) << "the walk left the loop";
}

// Four separate panes, so that no alignment works on rows an earlier one has already changed.
TEST(Alignment, PaneEntryPointsAlignTheBlocksTheyName)
{
    PaneFixture f(1);
    MainDates(f, {20240101, 20240102});
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("price"));
    CObjectIndex* market = AlignedSeries(f, OBJECT_KIND_MARKET, {20240102, 20240103});
    EXPECT_EQ(f.pane.AdjustAllDTList(1), 1) << "the price rows are a second series";
    EXPECT_EQ(AlignedColumn(*f.pane.GetPacket(0), PDT_DATETIME), (std::vector<double>{20240101, 20240102, 20240103}));
    EXPECT_EQ(AlignedColumn(market, PDT_CLOSE), (std::vector<double>{NO, 1, 2}));

    PaneFixture alone(1);
    // The main store exists but has no rows, which leaves the market object without a second
    // series to align with.
    alone.pane.CreatePacketType(0, PST_OHLCV_EXTRA);
    AlignedSeries(alone, OBJECT_KIND_MARKET, {20240102});
    EXPECT_EQ(alone.pane.AdjustAllDTList(0), 0) << "only the asking object has rows";

    PaneFixture counted(1);
    MainDates(counted, {1, 2, 3, 4});
    CObjectIndex* user = AlignedSeries(counted, OBJECT_KIND_INDICATOR, {7, 8});
    // The second argument 0 goes with padding at the start here, whereas the block's own call
    // above needs front 1 for that.
    EXPECT_EQ(counted.pane.Adjust_DataList_Count(0, 0), 1);
    EXPECT_EQ(AlignedColumn(user, PDT_DATETIME), (std::vector<double>{1, 2, 7, 8})) << "padded at the start";
    EXPECT_EQ(counted.pane.Adjust_DataList_Count(3, 0), 0) << "no such block";

    PaneFixture markets(1);
    MainDates(markets, {20240101, 20240102, 20240103});
    CObjectIndex* late = AlignedSeries(markets, OBJECT_KIND_MARKET, {20240102, 20240103});
    // The call takes no arguments, so the pane finds the market object itself and gives it the
    // missing 1st.
    EXPECT_EQ(markets.pane.AdjustMarketDTList(), 1);
    EXPECT_EQ(AlignedColumn(late, PDT_DATETIME), (std::vector<double>{20240101, 20240102, 20240103}));
}
