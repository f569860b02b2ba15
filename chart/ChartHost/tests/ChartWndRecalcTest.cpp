// The chart window's recalculation after a query and after real-time records, and what it
// gives the data grid and the data watch.
#include "ChartDataFixture.h"

#include "ChartDialogs/DataWatchDlg.h"
#include "ChartKernel/ChartMessages.h"

#include <QMap>
#include <QStringList>

namespace recalc_tests {

using ChartWndRecalc = ChartDataFixture;

// The host's last range notice (code 12): the low word is the view.
int NoticedView(const RecordingWindow& host)
{
    const RecordingWindow::Message* notice = nullptr;
    for (const RecordingWindow::Message& m : host.messages)
        if (m.message == WM_CHART_HOST_NOTIFY && (m.wParam & 0xFFFF) == 12)
            notice = &m;
    return notice ? int(notice->lParam & 0xFFFF) : -1;
}

TEST_F(ChartWndRecalc, AQueryShowsTheAskedViewButNeverMoreThanTheRecords)
{
    struct Case {
        int records;
        int viewSize;
        int areaShowAll;
        int view;
        int showAll;
    };
    const Case cases[] = {
        {150, 200, -1, 150, 1}, // fewer records than asked: all of them
        {300, 200, -1, 200, 0},
        {300, -1, -1, 300, 1},  // -1 asks for all
        {300, 200, 1, 300, 1},  // the chart area shows all: the asked view does not count
        {300, 300, -1, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " " << c.viewSize << " " << c.areaShowAll);
        pane->GetPacket(0)->ClearPacket();
        AddDailyBars(c.records);
        wnd->GetBlockChain()->SetShowAllStatus(c.areaShowAll);
        host.messages.clear();
        wnd->InitCalcChart(0, c.viewSize, c.viewSize, 0);
        EXPECT_EQ(pane->GetPacketTotSize(), c.records);
        EXPECT_EQ(pane->GetPacketViewSize(), c.view);
        EXPECT_EQ(pane->GetStartIndex(), c.records - c.view);
        EXPECT_EQ(pane->GetEndIndex(), c.records - 1);
        EXPECT_EQ(pane->IsFullSizeStatus(), c.showAll);
        // The scroll bar and the host hear the range.
        EXPECT_EQ(frame->GetScrollBar()->GetTotal(), c.records);
        EXPECT_EQ(NoticedView(host), c.view);
    }
}

TEST_F(ChartWndRecalc, APeriodLastShownWholeIsShownWholeAgain)
{
    AddDailyBars(300);
    // Minute charts were switched to show all; daily charts were not.
    wnd->SetPeriodTypeValue(2, 1);
    wnd->SetShowAllStatus(0);
    wnd->SetShowAllStatus(1);
    wnd->SetShowAllStatus(0);
    struct Case {
        int period;
        int view;
    };
    for (const Case& c : {Case{2, 300}, Case{4, 120}}) {
        SCOPED_TRACE(c.period);
        wnd->SetPeriodTypeValue(c.period, 1);
        wnd->GetBlockChain()->SetShowAllStatus(0);
        wnd->InitCalcChart(0, 120, 120, 0);
        EXPECT_EQ(pane->GetPacketViewSize(), c.view);
    }
}

TEST_F(ChartWndRecalc, SpecialChartsSizeTheViewByTheirOwnSeriesUnlessTheyKeepTheMainOne)
{
    struct Case {
        int priceKind;
        double brick;
        int total;
        int view; // -1: the newest bricks that fit, each at least three pixels and a gap
    };
    // Closes 100 to 106 over and over: Renko bricks of 2 make 85 records, bricks of 1 212.
    const Case cases[] = {
        {15, 0, 150, 150}, // these show every main record
        {18, 0, 150, 150},
        {36, 0, 150, 150},
        {24, 0, 150, 100}, // these keep the main view
        {25, 0, 150, 100},
        {39, 0, 150, 100},
        {13, 2.0, 85, 85}, // Renko: its bricks decide
        {13, 1.0, 212, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.priceKind << " " << c.brick);
        pane->GetPacket(0)->ClearPacket();
        pane->GetPacket(7)->ClearPacket();
        AddDailyBars(150);
        AddDailyBars(30, 7); // a series the calculation replaces
        pane->ChangePriceKindType(ENPriceKindType(c.priceKind));
        ASSERT_EQ(pane->IsAnalysisChart(), 1);
        pane->SetCalcObj_Type(12); // the user's own brick
        pane->SetCalcObjI_Info(0);
        pane->SetCalcObjD_Value(c.brick);
        wnd->GetBlockChain()->SetShowAllStatus(0);
        wnd->InitCalcChart(0, 100, 100, 0);
        EXPECT_EQ(pane->GetPacketTotSize(), c.total);
        if (c.view >= 0) {
            EXPECT_EQ(pane->GetPacketViewSize(), c.view);
        } else {
            // Too many for the pane: the newest, at the right edge, none narrower than a box.
            const int view = pane->GetPacketViewSize();
            const int width = pane->GetBasicBlockRegion().Width();
            EXPECT_LT(view, c.total);
            EXPECT_GE(width / double(view), 4.0);
            EXPECT_GT(view, width / 8) << "the view takes as many as fit";
            EXPECT_EQ(pane->GetEndIndex(), c.total - 1);
            EXPECT_EQ(pane->GetStartIndex(), c.total - view);
        }
        pane->ChangePriceKindType(ENPriceKindType(0));
    }
}

TEST_F(ChartWndRecalc, AnAppendedBarKeepsTheViewOrShowsAllWhenTheViewWasEmpty)
{
    struct Case {
        int viewBefore;
        int view;
        int showAll;
    };
    for (const Case& c : {Case{0, 61, 1}, Case{20, 20, 0}}) {
        SCOPED_TRACE(c.viewBefore);
        pane->GetPacket(0)->ClearPacket();
        AddDailyBars(60);
        wnd->GetBlockChain()->SetShowAllStatus(0);
        wnd->InitCalcChart(0, c.viewBefore > 0 ? c.viewBefore : 30, 0, 0);
        pane->SetPacketViewSize(c.viewBefore);
        pane->SetFullSizeStatus(0);
        pane->GetPacket(0)->AddBasic(Bar(20250301.0, 120.0));
        wnd->InitCalcChart(2, -1, 1, 0);
        EXPECT_EQ(pane->GetPacketTotSize(), 61);
        EXPECT_EQ(pane->GetPacketViewSize(), c.view);
        EXPECT_EQ(pane->IsFullSizeStatus(), c.showAll);
        EXPECT_EQ(wnd->GetBlockChain()->IsShowAllStatus() == 1, c.showAll == 1);
        EXPECT_EQ(frame->GetScrollBar()->GetTotal(), 61);
        EXPECT_EQ(frame->GetScrollBar()->GetView(), c.view);
        // The newest bar is the current one.
        EXPECT_EQ(pane->GetCurrentDataIndex(), 60);
    }
}

TEST_F(ChartWndRecalc, AForcedSpaceShrinksOneBarPerAppendedBarUntilItIsUsedUp)
{
    AddDailyBars(40);
    wnd->InitCalcChart(0, 20, 20, 0);
    wnd->SetForceSpaceSize(2);
    const int expected[] = {1, 0, 0};
    for (int space : expected) {
        pane->GetPacket(0)->AddBasic(Bar(20250301.0 + space, 120.0));
        wnd->InitCalcChart(2, -1, 1, 0);
        EXPECT_EQ(pane->GetForceSpaceSize(), space);
    }
    EXPECT_EQ(wnd->IsForceSpace(), 0);
}

TEST_F(ChartWndRecalc, EveryModeMarksTheTitleChangedAndDrawsOnlyWhenAsked)
{
    AddDailyBars(40);
    struct Case {
        int mode;
        int redraw;
    };
    for (const Case& c : {Case{0, 0}, Case{0, 1}, Case{1, 1}, Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{7, 1}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.redraw);
        pane->SetRealPacketTitleChg(0);
        const ChartWindowSurface& surface = wnd->GetBlockChain()->GetWindowSurface();
        const qint64 before = surface.Image().cacheKey();
        wnd->InitCalcChart(c.mode, 20, 1, c.redraw);
        // A draw paints the window's picture anew and takes the title change; without one
        // the change waits for the next draw.
        EXPECT_EQ(surface.Image().cacheKey() != before, c.redraw == 1);
        if (c.redraw == 0) {
            EXPECT_EQ(pane->IsRealPacketTitleChg(), 1);
        }
    }
}

TEST_F(ChartWndRecalc, TheDataGridListsEveryRowNewestFirstWithTheShiftedSlots)
{
    CObjectIndex* series = AddUserSeries();
    ASSERT_NE(series, nullptr);
    AddDailyBars(100);
    wnd->InitCalcChart(0, 50, 50, 0);
    wnd->SetPeriodTypeValue(2, 5);
    struct Case {
        int shift;
        int rows;
    };
    for (const Case& c : {Case{5, 104}, Case{0, 100}, Case{1, 100}}) {
        SCOPED_TRACE(c.shift);
        // The user series leads its data by shift bars.
        series->SetObjShiftXSize(0, c.shift);
        wnd->RefreshDataGrid();
        const CChartWnd::DataGridFill& grid = wnd->GetDataGridFill();
        EXPECT_EQ(grid.nStart, qMax(0, c.shift - 1));
        EXPECT_EQ(grid.strPeriod, QStringLiteral("5분"));
        EXPECT_EQ(grid.strTitles, pane->GetBlockObjNameList());
        EXPECT_FALSE(grid.strTitles.isEmpty());
        ASSERT_EQ(grid.arRows.size(), c.rows);
        EXPECT_EQ(grid.arRows.first(), pane->GetBlockObjValueList(c.rows - 1));
        EXPECT_EQ(grid.arRows.last(), pane->GetBlockObjValueList(0));
    }
}

TEST_F(ChartWndRecalc, TheDataWatchTakesTheMousePointOrTheCentreOfThePane)
{
    AddDailyBars(100);
    wnd->InitCalcChart(0, 50, 50, 0);
    const CRect region = pane->GetBasicBlockRegion();
    ASSERT_GT(region.Width(), 0);
    const QPoint centre(region.left + region.Width() / 2, region.top + region.Height() / 2);
    const QPoint inside(region.left + 10, region.top + 10);
    struct Case {
        QPoint mouse;
        QPoint used;
    };
    // The open watch window shows what each refresh fetched.
    wnd->ChangeShowDataWatchDlg(1, 0, 0);
    CDataWatchDlg* dialog = wnd->GetDataWatchDlg();
    ASSERT_NE(dialog, nullptr);
    QMap<QString, QStringList> shownAt;
    for (const Case& c : {Case{QPoint(-1, -1), centre}, Case{inside, inside},
                          Case{QPoint(region.right + 50, region.top + 5), centre}}) {
        SCOPED_TRACE(testing::Message() << c.mouse.x() << "," << c.mouse.y());
        wnd->SetDataMousePoint(c.mouse);
        wnd->RefreshDataWatch();
        EXPECT_EQ(wnd->GetDataMousePoint(), c.used);
        const CChartWnd::DataWatchFill& watch = wnd->GetDataWatchFill();
        EXPECT_EQ(watch.ptMouse, c.used);
        EXPECT_FALSE(watch.strValues.isEmpty());
        EXPECT_EQ(watch.strPeriod, QStringLiteral("1일"));
        EXPECT_EQ(dialog->m_strBaseName, QStringLiteral("1일"));
        EXPECT_FALSE(dialog->m_arrItemValue.isEmpty());
        shownAt[QStringLiteral("%1,%2").arg(c.used.x()).arg(c.used.y())] = dialog->m_arrItemValue;
    }
    ASSERT_EQ(shownAt.size(), 2);
    EXPECT_NE(shownAt.first(), shownAt.last());
}

} // namespace recalc_tests
