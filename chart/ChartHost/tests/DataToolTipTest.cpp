// The data tool tip: the detail view's daily bars, the tip shown by the cursor with its
// time and the setting's transparency, its rebuild with the setting's colours, and the data
// windows' open flags in the setting.
#include "ChartDetailToolTip.h"
#include "ChartWndFixture.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include <QCursor>
#include <QPointer>

namespace {

using namespace chart_data_windows;

tagPacketCoreData Bar(double key, double close)
{
    tagPacketCoreData bar;
    bar.dDateTime = key;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
    bar.dVolume = 1;
    return bar;
}

// A daily record: its date-time is not the day, its extra value is.
tagPacketCoreData Day(int day, double close)
{
    tagPacketCoreData bar = Bar(0, close);
    bar.dExtra = day;
    return bar;
}

// A daily reference series as the pane keeps it: all columns up to the extra value.
void DailySeries(CPacketMemory& daily, std::initializer_list<int> days)
{
    daily.ResetPacket(PST_OHLCV_EXTRA);
    for (int day : days)
        daily.AddBasic(Day(day, day % 100));
}

TEST(DataToolTipDetail, DailyBarsFromTheChartsFirstDayWithToday)
{
    // Minute bars of 3 and 4 January, newest 4 January 10:01.
    CPacketMemory main;
    main.ResetPacket(PST_OHLCV_EXTRA);
    for (double key : {20240103090000.0, 20240103150000.0, 20240104090000.0, 20240104100100.0})
        main.AddBasic(Bar(key, 10));
    CPacketMemory daily;
    DailySeries(daily, {20231229, 20240102, 20240103});
    const TodayBar today{20240104, 11, 13, 9, 12};
    const TodayBar noOpen{20240104, 0.0, 13, 9, 12};
    const double E = CHART_EMPTY_VALUE;
    struct Case {
        const char* name;
        int selected;
        TodayBar today;
        QList<double> keys;
        int selection;
        double todayOpen;
    } cases[] = {
        // The daily records from the last one not after 3 January, then today's bar.
        {"a bar of yesterday", 1, today, {20240103, 20240104}, 0, 11},
        {"a bar of today", 3, today, {20240103, 20240104}, 1, 11},
        // Without today's open the today bar has no values.
        {"no open yet", 3, noOpen, {20240103, 20240104}, 1, E},
        // A bar index past the data is taken as the newest bar, not read beyond it.
        {"past the data", 99, today, {20240103, 20240104}, 1, 11},
        {"before the data", -5, today, {20240103, 20240104}, 0, 11},
        // Today unknown: the daily records only.
        {"no today", 0, TodayBar{}, {20240103}, 0, E},
    };
    for (const Case& c : cases) {
        const DetailToolTipBars out = DetailToolTipBarsOf(main, &daily, c.selected, c.today);
        QList<double> keys;
        for (const tagPacketCoreData& bar : out.bars)
            keys.append(bar.dDateTime);
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(out.selection, c.selection) << c.name;
        if (c.today.date > 0) {
            ASSERT_FALSE(out.bars.isEmpty()) << c.name;
            EXPECT_EQ(out.bars.last().dOpen, c.todayOpen) << c.name;
            if (c.todayOpen != E)
                EXPECT_EQ(out.bars.last().dClose, 12) << c.name;
        }
    }
    // Daily records all after the chart's first day start from the first; one of today
    // keeps the list without a second today bar.
    CPacketMemory later;
    DailySeries(later, {20240104, 20240105});
    const DetailToolTipBars fromFirst = DetailToolTipBarsOf(main, &later, 0, TodayBar{20240105, 1, 1, 1, 1});
    ASSERT_EQ(fromFirst.bars.size(), 2);
    EXPECT_EQ(fromFirst.bars.first().dDateTime, 20240104);
    // Nothing to show without intraday bars; no daily series gives today alone.
    EXPECT_TRUE(DetailToolTipBarsOf(CPacketMemory(), &daily, 0, today).bars.isEmpty());
    EXPECT_EQ(DetailToolTipBarsOf(main, nullptr, 3, today).bars.size(), 1);
}

class DataToolTipWindow : public ChartWndFixture {
protected:
    void SetUp() override
    {
        ChartWndFixture::SetUp();
        AddBars({20240105.0, 20240108.0, 20240109.0});
        wnd->InitCalcChart(0, -1, 0, 0);
        frame->show();
        ASSERT_NE(wnd->GetChartProperty(), nullptr);
    }
    CProperty_EVENT& Setting() { return wnd->GetChartProperty()->m_event; }
    // The chart's region on the screen.
    QRect Region() const
    {
        const CRect r = pane->GetBasicBlockRegion();
        return QRect(wnd->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
    }
};

TEST_F(DataToolTipWindow, TheMagnifierFollowsTheCursorTheDetailViewItsPlace)
{
    ASSERT_FALSE(Region().isEmpty());
    Setting().m_tooltipTransparency = 65;
    pane->SetToolTipEx(3);
    QCursor::setPos(Region().center());
    if (QCursor::pos() != Region().center())
        GTEST_SKIP() << "the platform does not move the cursor";
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1), 0);
    CDataToolTipDlg* tip = wnd->GetDataToolTipDlg();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->IsTimerOn(), 1);
    EXPECT_EQ(tip->TimerInterval(), CDataToolTipDlg::kDefaultHideMs);
    EXPECT_EQ(tip->m_nTransparent, 65);
    // Hidden by a negative bar: its time stops.
    wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, LPARAM(-1));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->IsTimerOn(), 0);

    // The detail view is not shown while the cursor is away from the remembered place, and
    // shown there.
    pane->SetToolTipEx(2);
    wnd->SetToolTipPoint(Region().center() + QPoint(5, 5));
    wnd->ChangeShowDataToolTipDlg(1);
    EXPECT_FALSE(tip->isVisible());
    wnd->SetToolTipPoint(Region().center());
    wnd->ChangeShowDataToolTipDlg(1);
    EXPECT_TRUE(tip->isVisible());
    // Outside the chart's region nothing shows.
    wnd->ChangeShowDataToolTipDlg(0);
    pane->SetToolTipEx(3);
    QCursor::setPos(Region().bottomRight() + QPoint(20, 20));
    wnd->ChangeShowDataToolTipDlg(1);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(DataToolTipWindow, ASkinChangeRebuildsTheTipWithTheSetting)
{
    // Without a tip there is nothing to rebuild.
    wnd->ChangeToolTipSkin();
    EXPECT_EQ(wnd->GetDataToolTipDlg(), nullptr);
    pane->SetToolTipEx(3);
    wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1);
    QPointer<CDataToolTipDlg> old = wnd->GetDataToolTipDlg();
    ASSERT_FALSE(old.isNull());
    Setting().m_tooltipTransparency = 90;
    wnd->ChangeToolTipSkin();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(wnd->GetDataToolTipDlg(), nullptr);
    EXPECT_EQ(wnd->GetDataToolTipDlg()->m_nTransparent, 90);
    EXPECT_FALSE(wnd->GetDataToolTipDlg()->isVisible());
    // A hidden chart keeps its tip as it is.
    QPointer<CDataToolTipDlg> kept = wnd->GetDataToolTipDlg();
    wnd->hide();
    wnd->ChangeToolTipSkin();
    EXPECT_FALSE(kept.isNull());
}

using DataWindowGridFlags = DataToolTipWindow;

TEST_F(DataWindowGridFlags, TheSettingFollowsTheGridTraceAndWatchWindows)
{
    Setting().m_gridEditMode = 1;
    Setting().m_gridFixedPosition = 1;
    wnd->ChangeShowDataGridDlg(1);
    ASSERT_NE(wnd->GetDataGridDlg(), nullptr);
    EXPECT_EQ(Setting().m_dataGridWindow, 1);
    // The grid shows as the setting says.
    EXPECT_EQ(wnd->GetDataGridDlg()->IsEditDataViewMode(), 1);
    EXPECT_EQ(wnd->GetDataGridDlg()->IsFixDataViewPos(), 1);
    wnd->ChangeShowDataGridDlg(0);
    EXPECT_EQ(Setting().m_dataGridWindow, 0);
    wnd->ChangeShowDataGridDlg(1);
    // The grid's own close button.
    wnd->WindowProc(WM_CHART_DATAGRID_UPDATE, WPARAM(-1), 0);
    EXPECT_EQ(Setting().m_dataGridWindow, 0);

    wnd->ChangeShowDataTraceDlg(1, 0, 0, 0);
    EXPECT_EQ(Setting().m_dataTraceWindow, 1);
    wnd->ChangeShowDataTraceDlg(0, 0, 0, 0);
    EXPECT_EQ(Setting().m_dataTraceWindow, 0);

    // The watch flag changes only when the user closes the window.
    wnd->ChangeShowDataWatchDlg(1, 100, 100);
    Setting().m_dataWatchWindow = 1;
    wnd->WindowProc(WM_CHART_DATAWATCH_UPDATE, WPARAM(-1), 0);
    EXPECT_EQ(Setting().m_dataWatchWindow, 0);
}

} // namespace
