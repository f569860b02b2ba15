// The chart window's settings record brought up to date from the live chart.
#include "ChartWndIntakeFixture.h"

#include "ChartDialogs/PropertyBASE.h"

namespace chart_record_tests {

using namespace intake_fixture;

using ChartWindowRecord = ChartWndIntake;

TEST_F(ChartWindowRecord, TheSettingsRecordFollowsTheLiveChartOnlyWhenRefreshed)
{
    Period(4, 1);
    Receive({Bar(20240105, 12), Bar(20240104, 13), Bar(20240103, 14)}, 0);
    CProperty_BASE* record = wnd->GetChartGlobalProperty(0, 0);
    ASSERT_NE(record, nullptr);
    record->m_data.m_itemCode = QStringLiteral("stale");
    // Not refreshed: the record as it was.
    EXPECT_EQ(wnd->GetChartGlobalProperty(0, 1), record);
    EXPECT_EQ(record->m_data.m_itemCode, QStringLiteral("stale"));

    EXPECT_EQ(wnd->GetChartGlobalProperty(1, 0), record);
    EXPECT_EQ(record->m_data.m_itemCode, QStringLiteral("005930"));
    EXPECT_EQ(record->m_data.m_periodType, 4);
    EXPECT_EQ(record->m_data.m_firstDate, QStringLiteral("20240103"));
    EXPECT_EQ(record->m_data.m_lastDate, QStringLiteral("20240105"));
    EXPECT_EQ(record->m_frame.m_titleBarShown, 1);
    EXPECT_EQ(record->m_frame.m_scrollBarShown, 1);

    // The full form takes the counts: the whole data in view is -1.
    struct Case {
        int fullSize;
        int viewCount;
    };
    for (const Case& c : {Case{1, -1}, Case{0, pane->GetPacketViewSize()}}) {
        SCOPED_TRACE(c.fullSize);
        pane->SetFullSizeStatus(c.fullSize);
        wnd->GetBlockChain()->SetShowAllStatus(c.fullSize);
        wnd->GetChartGlobalProperty(1, 1);
        EXPECT_EQ(record->m_data.m_viewCount, c.viewCount);
        EXPECT_EQ(record->m_data.m_totalCount, 3);
    }
}

TEST_F(ChartWindowRecord, TheRecordsFirstAndLastMomentsAreTheSeriesWholeNumbersAsPrintfWritesThem)
{
    // A window without bars starts and ends at a sentinel of its own: its record holds that
    // number's every digit, as "%.f" writes it.
    wnd->GetChartGlobalProperty(1, 0);
    const CProperty_BASE* record = wnd->GetChartGlobalProperty(0, 0);
    EXPECT_EQ(record->m_data.m_firstDate, QString::asprintf("%.f", wnd->GetPacketStartDateTime(-1, 0)));
    EXPECT_EQ(record->m_data.m_lastDate, QString::asprintf("%.f", wnd->GetPacketEndDateTime(-1, 0)));
    EXPECT_GE(record->m_data.m_firstDate.size(), 309) << "the largest double's digits";

    struct Case {
        const char* what;
        int period;
        double first, last;
        const char *firstText, *lastText;
    };
    for (const Case& c : {Case{"days", 4, 20240103, 20240105, "20240103", "20240105"},
                          Case{"minutes", 1, At(20240105, 90000), At(20240105, 153000), "20240105090000",
                               "20240105153000"}}) {
        SCOPED_TRACE(c.what);
        Period(c.period, 1);
        Receive({Bar(c.last, 12), Bar(c.first, 14)}, 0);
        ASSERT_EQ(wnd->GetPacketStartDateTime(-1, 0), c.first);
        wnd->GetChartGlobalProperty(1, 0);
        EXPECT_EQ(record->m_data.m_firstDate, QLatin1String(c.firstText));
        EXPECT_EQ(record->m_data.m_lastDate, QLatin1String(c.lastText));
    }
}

} // namespace chart_record_tests
