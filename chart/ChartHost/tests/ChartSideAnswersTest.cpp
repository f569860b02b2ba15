// The side series of query answers: daily reference records, market data for market
// indicators and currency rates.
#include "ChartWndIntakeFixture.h"

#include "ChartHost/HeadRecord.h"

#include "ChartDataStore/ObjectIndex.h"

#include "ChartScrollBar.h"

#include <QSlider>

#include <algorithm>

namespace side_answer_tests {

using namespace intake_fixture;

constexpr double kD1 = 20240103, kD2 = 20240104, kD3 = 20240105;

class SideAnswer : public ChartWndIntake {
protected:
    // Minute bars over the three days (their day changes noted), newest first.
    void MinuteBarsOverThreeDays()
    {
        Period(PPT_MINUTE, 1);
        Receive({Bar(At(kD3, 100000), 30), Bar(At(kD2, 100000), 20), Bar(At(kD1, 100000), 10)}, 0);
    }
    int ReceiveSide(const std::vector<tagPacketCoreData>& newestFirst, int type)
    {
        auto records = Records(newestFirst);
        return wnd->ReceiveQuery(QStringLiteral("005930"), QStringLiteral("Samsung"), QString(), 1001, records.get(),
                                 nullptr, nullptr, nullptr, type, 0, 0);
    }
};

TEST_F(SideAnswer, DailyReferenceRowsTakeThePreviousRecordsDate)
{
    MinuteBarsOverThreeDays();
    const std::pair<int, int> typeAndKind[] = {{9, 6}, {21, 8}};
    for (const auto& [type, kind] : typeAndKind) {
        SCOPED_TRACE(type);
        EXPECT_EQ(ReceiveSide({Bar(kD3, 3), Bar(kD2, 2), Bar(kD1, 1)}, type), 0);
        EXPECT_EQ(Column(kind, PDT_DATETIME), (std::vector<double>{DBL_MAX, kD1, kD2}));
        EXPECT_EQ(Column(kind, PDT_CLOSE), (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(Column(kind, PDT_EXTRA), (std::vector<double>{kD1, kD2, kD3}));
        // A second answer replaces the first.
        ReceiveSide({Bar(kD3, 3)}, type);
        EXPECT_EQ(Column(kind, PDT_CLOSE), (std::vector<double>{3}));
    }
}

TEST_F(SideAnswer, AnEmptyDailyAnswerLeavesOneEmptyRecord)
{
    MinuteBarsOverThreeDays();
    ReceiveSide({Bar(kD3, 3), Bar(kD2, 2)}, 9);
    ReceiveSide({}, 9);
    EXPECT_EQ(Column(6, PDT_DATETIME), (std::vector<double>{DBL_MAX}));
    EXPECT_EQ(Column(6, PDT_CLOSE), (std::vector<double>{DBL_MAX}));
    EXPECT_EQ(Column(6, PDT_EXTRA), (std::vector<double>{1.0}));
}

TEST_F(SideAnswer, AFillerRowOfASkippedDayCarriesThatDaysKey)
{
    Item(QStringLiteral("XAU"), 1193);
    MinuteBarsOverThreeDays();
    ASSERT_EQ(pane->GetDateChangeSize(), 3);
    ASSERT_EQ(pane->GetDateChangeInfo(1).dDateTime, kD2);
    // The daily records skip the second day: a row of the third day's values goes in
    // front, dated with the skipped day.
    ReceiveSide({Bar(kD3, 3), Bar(kD1, 1)}, 9);
    EXPECT_EQ(Column(6, PDT_DATETIME), (std::vector<double>{kD2, DBL_MAX, kD1}));
    EXPECT_EQ(Column(6, PDT_CLOSE), (std::vector<double>{3, 1, 3}));
}

TEST_F(SideAnswer, CurrencyRatesAlreadyHeldAreNotTakenTwice)
{
    Period(PPT_DAY, 1);
    Receive({Bar(kD3, 30), Bar(kD2, 20), Bar(kD1, 10)}, 0);
    EXPECT_EQ(ReceiveSide({Bar(kD3, 1300)}, 24), 1);
    EXPECT_EQ(ReceiveSide({Bar(kD3, 1300), Bar(kD2, 1290), Bar(kD1, 1280)}, 25), 1);
    EXPECT_EQ(Column(9, PDT_DATETIME), (std::vector<double>{kD1, kD2, kD3}));
    EXPECT_EQ(Column(9, PDT_CLOSE), (std::vector<double>{1280, 1290, 1300}));
}

class MarketObjectAnswer : public SideAnswer {};

TEST_F(MarketObjectAnswer, RecordsOutsideTheMainRangeAreLeftOutAndTheFrontIsPadded)
{
    Period(PPT_DAY, 1);
    Receive({Bar(kD3, 30), Bar(kD2, 20), Bar(kD1, 10)}, 0);
    // Newest first: one after the main series (ends the walk), D3, D2, one before (skipped).
    auto records = Records({Bar(20240106, 99), Bar(kD3, 3), Bar(kD2, 2), Bar(20240102, 98)});
    const int taken = wnd->ReceiveQuery(QStringLiteral("MK"), QStringLiteral("MK"), QString(), 1001, records.get(),
                                        nullptr, nullptr, nullptr, 4, 0, 0);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(Column(3, PDT_DATETIME), (std::vector<double>{kD1, kD2, kD3}));
    EXPECT_EQ(Column(3, PDT_CLOSE), (std::vector<double>{DBL_MAX, 2, 3}));
}

TEST_F(MarketObjectAnswer, WithoutAMainSeriesNothingIsStored)
{
    auto records = Records({Bar(kD3, 3), Bar(kD2, 2)});
    EXPECT_EQ(wnd->ReceiveQuery(QStringLiteral("MK"), QStringLiteral("MK"), QString(), 1001, records.get(), nullptr,
                                nullptr, nullptr, 4, 0, 0),
              0);
    EXPECT_TRUE(Column(3, PDT_CLOSE).empty());
}

class CompareAnswer : public SideAnswer {
protected:
    std::vector<double> CompareCloses()
    {
        int b = -1, o = -1;
        std::vector<double> closes;
        if (pane->FindChartObj(QStringLiteral("000660"), 0, b, o) == -1)
            return closes;
        for (int i = 0; i < pane->GetObjPacketTotSize(b, o, 0, PDT_CLOSE); ++i)
            closes.push_back(wnd->GetUserDataValue(b, o, 0, PDT_CLOSE, i, 0));
        return closes;
    }
    int ReceiveCompare(const std::vector<tagPacketCoreData>& newestFirst, int type)
    {
        auto records = Records(newestFirst);
        return wnd->ReceiveQuery(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("000660"), 1001,
                                 records.get(), nullptr, nullptr, nullptr, type, 0, 0);
    }
};

TEST_F(CompareAnswer, TheComparedItemsRecordsFillItsObjectFromTheMainSeriesOn)
{
    Period(PPT_DAY, 1);
    Receive({Bar(kD3, 30), Bar(kD2, 20), Bar(kD1, 10)}, 0);
    // Not on the chart yet: no object takes the answer.
    EXPECT_EQ(ReceiveCompare({Bar(kD3, 3)}, 2), -1);
    ASSERT_EQ(wnd->AddChartCompareObject(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("1"),
                                         QString(), QString(), 0, -1),
              1);
    // A record older than the main series is left out.
    ReceiveCompare({Bar(kD3, 3), Bar(kD2, 2), Bar(20240102, 9)}, 2);
    const std::vector<double> closes = CompareCloses();
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes.back(), 3);
    EXPECT_EQ(std::count(closes.begin(), closes.end(), 9.0), 0);
    EXPECT_EQ(std::count(closes.begin(), closes.end(), 2.0), 1);
}

// The compared item's last block brings a day the main item did not trade: the time axis
// takes it (the main series included), and the frame's zoom slider runs to the new last bar.
TEST_F(CompareAnswer, ADayOnlyTheComparedItemTradedJoinsTheAxisWithItsLastBlock)
{
    Period(PPT_DAY, 1);
    Receive({Bar(kD3, 30), Bar(kD1, 10)}, 0);
    ASSERT_EQ(wnd->AddChartCompareObject(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("1"),
                                         QString(), QString(), 0, -1),
              1);
    auto records = Records({Bar(kD3, 3), Bar(kD2, 2), Bar(kD1, 1)});
    // A block that is not the last leaves the axis.
    wnd->ReceiveQuery(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("000660"), 1001, records.get(),
                      nullptr, nullptr, nullptr, 2, 1, 0);
    EXPECT_EQ(pane->GetPacketTotSize(), 2);
    ReceiveCompare({Bar(kD3, 3), Bar(kD2, 2), Bar(kD1, 1)}, 2);
    EXPECT_EQ(Times(), (std::vector<double>{kD1, kD2, kD3}));
    EXPECT_EQ(pane->GetPacketTotSize(), 3);
    ASSERT_NE(frame->GetScrollBar(), nullptr);
    EXPECT_EQ(frame->GetScrollBar()->GetSlider()->maximum(), 2);
}

TEST_F(CompareAnswer, TheComparedItemsHeadRecordSetsItsOwnFormatAndPreviousClose)
{
    Period(PPT_DAY, 1);
    Receive({Bar(kD3, 30), Bar(kD2, 20), Bar(kD1, 10)}, 0);
    ASSERT_EQ(wnd->AddChartCompareObject(QStringLiteral("000660"), QStringLiteral("Hynix"), QStringLiteral("1"),
                                         QString(), QString(), 0, -1),
              1);
    int b = -1, o = -1;
    ASSERT_EQ(pane->FindChartObj(QStringLiteral("000660"), 0, b, o), 3);
    const int mainFormat = pane->GetPacketFloatingPoint();
    QString head(HEAD_RECORD_UNITS, u' ');
    head[0] = u'3';
    const QString prevClose = QStringLiteral("1234.5");
    head.replace(kHeadRecordFields[HEAD_PREV_CLOSE].offset, prevClose.size(), prevClose);
    EXPECT_EQ(wnd->ReceiveHeadQuery(QStringLiteral("000660"), 1001, head), 1);
    const CObjectIndex* object = pane->GetObjectIndex(b, o);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetObjFloatingPoint(), 3);
    EXPECT_EQ(object->GetObjCompPrevClose(), 1234.5);
    // The main item keeps its own format and day summary.
    EXPECT_EQ(pane->GetPacketFloatingPoint(), mainFormat);
    EXPECT_NE(pane->GetPrevClose(), 1234.5);
}

} // namespace side_answer_tests
