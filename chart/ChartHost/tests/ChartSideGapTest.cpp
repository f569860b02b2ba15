// Roll-over gaps of continuous contracts (the gap file and its lookups) and the corrections
// of an answer's records: gap sums added to older prices and price-adjustment events.
#include "ChartWndIntakeFixture.h"

#include "ChartHost/AdjustGapTable.h"

#include <QFile>
#include <QTemporaryDir>

namespace side_gap_tests {

using namespace intake_fixture;

// Two gaps of KOSPI_F (older 2.5, newer -1.0), one of another code, and lines the reader
// skips: a zero rate, a four-field line without a date, a line without commas.
const QByteArray kGapFile = "1,KOSPI_F,2024-06-14,-1.0,rest\r\n"
                            "1,,KOSPI_F,2024-03-08,2.5,rest\r\n"
                            "1,KOSPI_F,20240412,0.0,rest\n"
                            "1,KOSPI_F,20240105,2.0\n"
                            "no commas here\n"
                            "1,USD_F,20240510,0.7,rest\n";

// Six lines go in and three gaps come out, ordered by date whatever their order in the file. Dates
// with and without dashes end as the same kind of number, so 2024-03-08 is found as 20240308, and
// the doubled comma in that line does not shift its fields.
TEST(GapFiles, LinesAreCleanedSortedAndLookedUpByCodeInAnyCase)
{
    CAdjustGapTable table;
    table.LoadText(kGapFile);
    // Stops the test here on a wrong count, so the loop below never asks for an entry that is not
    // there.
    ASSERT_EQ(table.GetSize(), 3);
    const double dates[] = {20240308, 20240510, 20240614};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetAt(i).dDate, dates[i]);
        EXPECT_NE(table.GetAt(i).dRate, 0.0);
    }
    struct Case {
        const char* what;
        double got, expected;
    };
    const QString k = QStringLiteral("kospi_F");
    // DBL_MAX stands for "no such date" and 0.0 for "no rate". The sum from a date takes in a gap
    // on that very date: from 20240308 it is 2.5 - 1.0 = 1.5. The previous gap is the one before
    // the latest gap passed, so 20240701 gives 20240308 and not 20240614.
    const Case cases[] = {
        {"sum before a date between the gaps", table.GetAdjustDataSumRate(k, 20240501), 2.5},
        {"sum before both", table.GetAdjustDataSumRate(k, 20240101), 0.0},
        {"next after a date between them", table.GetAdjustNextDate(k, 20240501), 20240614},
        {"next after both", table.GetAdjustNextDate(k, 20240701), DBL_MAX},
        {"sum from the older gap, range holding both", table.GetAdjustDataNextSumRate(k, 20240308, 20240101, 20241231),
         1.5},
        {"the range in either order", table.GetAdjustDataNextSumRate(k, 20240308, 20241231, 20240101), 1.5},
        {"a range holding the older only", table.GetAdjustDataNextSumRate(k, 20240308, 20240101, 20240501), 2.5},
        {"sum from between them", table.GetAdjustDataNextSumRate(k, 20240401, 20240101, 20241231), -1.0},
        {"previous of a date after both", table.GetAdjustPrevDate(k, 20240701), 20240308},
        {"its rate", table.GetAdjustPrevDataRate(k, 20240701), 2.5},
        {"previous of a date before both", table.GetAdjustPrevDate(k, 20240101), DBL_MAX},
        {"no rate there", table.GetAdjustPrevDataRate(k, 20240101), 0.0},
        {"another code's gap only", table.GetAdjustDataSumRate(QStringLiteral("USD_F"), 20241231), 0.7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(table.IsEnableAdjustGap(k), 1);
    // A code without a gap in the table gets 0, although each kept line carries the flag 1.
    EXPECT_EQ(table.IsEnableAdjustGap(QStringLiteral("JPY_F")), 0);
}

TEST(GapFiles, ALineSplitsAtItsFirstAndLastComma)
{
    struct Case {
        const char* text;
        int result;
        const char* first;
        const char* second;
        const char* third;
    };
    const Case cases[] = {
        {"1,KOSPI_F,20240308,2.5,rest", 1, "1", "KOSPI_F,20240308,2.5", "rest"},
        {"code,rate", 1, "code", "", "rate"}, // one comma: nothing between
        {",,", 1, "", "", ""},
        {"a,b,", 1, "a", "b", ""},
        {"no commas", -1, "kept", "kept", "kept"},
        {"", -1, "kept", "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // All three texts start as "kept", so the rows with result -1 also show that a line
        // without a comma leaves the caller's strings untouched.
        QString first = QStringLiteral("kept"), second = first, third = first;
        EXPECT_EQ(CAdjustGapTable::GetItemListFromCommaSub(QString::fromUtf8(c.text), first, second, third), c.result);
        EXPECT_EQ(first, QString::fromUtf8(c.first));
        EXPECT_EQ(second, QString::fromUtf8(c.second));
        EXPECT_EQ(third, QString::fromUtf8(c.third));
    }
}

TEST(GapFiles, TheOldestGapsFlagDecidesForEveryCode)
{
    CAdjustGapTable table;
    table.LoadText("1,USD_F,20240510,0.7,x\n0,KOSPI_F,20240308,2.5,x\n");
    // USD_F has the flag 1 on its own line, yet gets 0, because the KOSPI_F gap of 20240308 is
    // older than that of 20240510.
    EXPECT_EQ(table.IsEnableAdjustGap(QStringLiteral("USD_F")), 0);
    EXPECT_EQ(table.IsEnableAdjustGap(QStringLiteral("KOSPI_F")), 0);
    // A flag that is no number keeps the default 1.
    table.LoadText("on,KOSPI_F,20240308,2.5,x\n");
    EXPECT_EQ(table.IsEnableAdjustGap(QStringLiteral("KOSPI_F")), 1);
}

TEST(GapFiles, TheFileIsReadAndAMissingOneLeavesTheTableEmpty)
{
    EXPECT_EQ(CAdjustGapTable::FileName(false), QStringLiteral("ChartGap_D.dat"));
    EXPECT_EQ(CAdjustGapTable::FileName(true), QStringLiteral("ChartGap_G.dat"));
    QTemporaryDir dir;
    const QString path = dir.filePath(CAdjustGapTable::FileName(false));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kGapFile);
    // Closing writes out what QFile still buffers; without it the load below could find the file
    // empty or cut.
    file.close();
    CAdjustGapTable table;
    table.Load(path);
    EXPECT_EQ(table.GetSize(), 3);
    // The same table is loaded again on purpose: the three gaps it held must go even though there
    // is nothing to read.
    table.Load(dir.filePath(QStringLiteral("missing.dat")));
    EXPECT_EQ(table.GetSize(), 0);
    EXPECT_EQ(table.GetAdjustNextDate(QStringLiteral("KOSPI_F"), 0), DBL_MAX);
}

TEST(AnswerAdjust, KindCodesNameTheirDigitsInOrder)
{
    struct Case {
        int code;
        const char16_t* names;
        int type;
    };
    // Digits count from the right, and only a digit 1 names something. 101 has a 1 in the first
    // and third places and gives the first and third names; in 12 the 2 is passed over and the
    // second place gives 배당락. Each name ends with a blank, and the type is 31 if there is a name,
    // else -1.
    const Case cases[] = {
        {101, u"권리락 액면분할 ", 31},
        {0, u"", -1},
        {12, u"배당락 ", 31},
        {2, u"", -1},
        {10000000, u"기업분할 ", 31},
        {11111111, u"권리락 배당락 액면분할 액면병합 감자 주식병합 기타 기업분할 ", 31},
        // Taken as an unsigned number: 4294967295 has no digit 1.
        {-1, u"", -1},
    };
    for (const Case& c : cases) {
        // Starts at 0, which no case expects, so a type the call failed to set would show.
        int type = 0;
        EXPECT_EQ(CChartWnd::GetModifyRateName(c.code, type), QString::fromUtf16(c.names)) << c.code;
        EXPECT_EQ(type, c.type) << c.code;
    }
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need a window have a
// suite name of their own.
class AnswerAdjustIntake : public ChartWndIntake {};

TEST_F(AnswerAdjustIntake, OnlyANamedKindWithARealRateIsRegistered)
{
    Period(PPT_DAY, 1);
    // Oldest first: 101 at 0.5 registers; 101 at 1.0 and kind 0 at 0.5 do not.
    auto kinds = Series({101, 101, 0});
    // Each refused entry fails on one point only: the second has a named kind but the rate 1.0,
    // the third a good rate but kind 0.
    auto rates = Series({0.5, 1.0, 0.5});
    auto records = Records({Bar(20240105, 30), Bar(20240104, 20), Bar(20240103, 10)});
    const int markets[] = {1001, 1005};
    // Market 1001 must come first: the count of 0 expected for 1005 then also shows that the new
    // answer removed the event registered by the one before.
    for (int market : markets) {
        wnd->ReceiveQuery(QStringLiteral("005930"), QStringLiteral("Samsung"), QStringLiteral("S3_005930"), market,
                          records.get(), nullptr, kinds.get(), rates.get(), 0, 0, 0);
        if (market != 1001) {
            EXPECT_EQ(pane->GetAdjustPriceCount(), 0) << "market " << market;
            continue;
        }
        ASSERT_EQ(pane->GetAdjustPriceCount(), 1);
        const tagRATEModifyInfo info = pane->GetAdjustPriceContent(0);
        EXPECT_EQ(info.strText, QStringLiteral("권리락 액면분할 "));
        EXPECT_EQ(info.dValue, 0.5);
        EXPECT_EQ(info.nKind, 31);
    }
}

TEST_F(AnswerAdjustIntake, OlderPricesOfAContinuousContractTakeTheLaterGaps)
{
    CAdjustGapTable gaps;
    // The bar of 20240307 lies before both gaps and takes 2.5 - 1.0, so 100 becomes 101.5. The bar
    // of 20240401 has only the June gap ahead, so 200 becomes 199.
    gaps.LoadText("1,KOSPI_F,20240308,2.5,x\n1,KOSPI_F,20240614,-1.0,x\n");
    wnd->SetAdjustGapTable(&gaps);
    Period(PPT_MINUTE, 1);
    wnd->SetRealItem(QStringLiteral("101Q3000"), QStringLiteral("F"), QStringLiteral("14"), QStringLiteral("1"));
    struct Case {
        int adjustGap;
        std::vector<double> closes;
    };
    // Before both roll-overs +1.5, between them -1.0, after the last as delivered.
    const Case cases[] = {{1, {101.5, 199.0, 300.0}}, {0, {100.0, 200.0, 300.0}}};
    for (const Case& c : cases) {
        ChartWndIntakeProbe::AdjustGap(*wnd) = c.adjustGap;
        auto records = Records({Bar(At(20240701, 100000), 300), Bar(At(20240401, 100000), 200),
                                Bar(At(20240307, 100000), 100)});
        // The table holds no gap under 101Q3000, so the corrected closes also show that the window
        // looks this contract up as KOSPI_F.
        wnd->ReceiveQuery(QStringLiteral("101Q3000"), QStringLiteral("F"), QStringLiteral("F"), 14, records.get(),
                          nullptr, nullptr, nullptr, 0, 0, 0);
        // The column runs from oldest to newest, the reverse of the records handed in.
        EXPECT_EQ(Column(0, PDT_CLOSE), c.closes) << "adjust " << c.adjustGap;
    }
    // The table is a local of this test while the window belongs to the fixture and outlives it,
    // so the pointer is withdrawn before the table is destroyed.
    wnd->SetAdjustGapTable(nullptr);
}

} // namespace side_gap_tests
