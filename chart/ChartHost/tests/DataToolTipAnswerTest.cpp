// The data tool tip's answer (query type 10): its records go to the tip's chart, oldest
// first, and none to the daily reference series; without the tip it stores nothing.
#include "ChartWndIntakeFixture.h"
#include "RecordingMiniChart.h"

#include "ChartDialogs/DataToolTipDlg.h"

namespace tool_tip_answer_tests {

using namespace intake_fixture;

constexpr double kD1 = 20240103, kD2 = 20240104, kD3 = 20240105;

class DataToolTipAnswer : public ChartWndIntake {
protected:
    int ReceiveTip(const std::vector<tagPacketCoreData>& newestFirst)
    {
        auto records = Records(newestFirst);
        return wnd->ReceiveQuery(QStringLiteral("005930"), QStringLiteral("Samsung"), QString(), 1001, records.get(),
                                 nullptr, nullptr, nullptr, 10, 0, 0);
    }
    ScopedRecordingMiniChart miniChart;
};

TEST_F(DataToolTipAnswer, TheRecordsFillTheTipNotTheDailySeries)
{
    Period(PPT_DAY, 1);
    Receive({Bar(kD3, 30), Bar(kD2, 20), Bar(kD1, 10)}, 0);
    // Without the tip nothing is stored, not even the empty record of a daily answer.
    EXPECT_EQ(ReceiveTip({Bar(kD3, 3), Bar(kD2, 2)}), 0);
    EXPECT_TRUE(Column(6, PDT_CLOSE).empty());
    EXPECT_EQ(wnd->GetDataToolTipDlg(), nullptr);

    // A bar picked with the text tool tip makes the tip.
    pane->SetToolTipEx(1);
    wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1);
    ASSERT_NE(wnd->GetDataToolTipDlg(), nullptr);
    EXPECT_EQ(ReceiveTip({Bar(kD3, 3, 100, 7), Bar(kD2, 2, 100, 7), Bar(kD1, 1, 100, 7)}), 0);
    EXPECT_EQ(miniChart.record().keys, (QList<double>{kD1, kD2, kD3}));
    // Each bar's extra value is its own date-time, not the host's extra.
    EXPECT_EQ(miniChart.record().extras, (QList<double>{kD1, kD2, kD3}));
    EXPECT_EQ(miniChart.record().completions, QList<int>{4});
    EXPECT_TRUE(Column(6, PDT_CLOSE).empty());

    // A record the host adds goes to the tip's front and leaves the date key.
    const double key = wnd->GetLastDateKey();
    EXPECT_EQ(wnd->AddUserDataRQType(10, Bar(20240102, 9), 0, 0, 0), 0);
    EXPECT_EQ(miniChart.record().keys.first(), 20240102);
    EXPECT_EQ(wnd->GetLastDateKey(), key);

    // The next tool tip request starts the tip's chart empty.
    const int clears = miniChart.record().clears;
    wnd->DoQueryEventPrepare(10, 0, 0, 0);
    EXPECT_EQ(miniChart.record().clears, clears + 1);
    EXPECT_TRUE(miniChart.record().keys.isEmpty());
}

TEST_F(DataToolTipAnswer, TheDetailViewShowsTheDailyBarsAndToday)
{
    // Minute bars of three days, the daily answer ending the day before today.
    Period(PPT_MINUTE, 1);
    Receive({Bar(At(kD3, 100000), 30), Bar(At(kD2, 100000), 20), Bar(At(kD1, 100000), 10)}, 0);
    auto daily = Records({Bar(kD2, 2), Bar(kD1, 1)});
    wnd->ReceiveQuery(QStringLiteral("005930"), QStringLiteral("Samsung"), QString(), 1001, daily.get(), nullptr,
                      nullptr, nullptr, 9, 0, 0);
    wnd->SetTodayDate(int(kD3));
    pane->SetTodayOpen(29);
    pane->SetTodayHigh(31);
    pane->SetTodayLow(28);
    pane->SetToolTipEx(2);
    // The newest bar is today's: the today bar is added and selected.
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 2), 0);
    EXPECT_EQ(miniChart.record().keys, (QList<double>{kD1, kD2, kD3}));
    EXPECT_EQ(miniChart.record().selection, 2);
    // The first bar's day.
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 0), 0);
    EXPECT_EQ(miniChart.record().selection, 0);
}

} // namespace tool_tip_answer_tests
