// The chart window's small input messages as their senders send them: the task pages'
// trace hide, the chart area's continuous-drawing mode, a scroll range, an item of the
// indicator tree list dropped on the chart; and the period pair the frame's title hands down.
#include "ChartWindowFixture.h"
#include "ChartWndFixture.h"

#include "ChartScrollBar.h"

#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/TreeListMessages.h"

#include "platform/Window.h"

#include <QTreeWidgetItem>

namespace {

constexpr UINT kScrollRange = WM_USER + 1001;
constexpr UINT kContinueMode = WM_USER + 1005;

using ChartInputMessages = ChartWndFixture;
using ChartIndicatorDrop = ChartWindowFixture;

LRESULT Send(CChartWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(WindowFromObject(wnd), message, wParam, lParam);
}

} // namespace

TEST_F(ChartInputMessages, TheTaskPagesHideTheTraceWindowOnlyForTheirReason)
{
    AddBars({20240102, 20240103, 20240104, 20240105});
    wnd->InitCalcChart(0, 4, 0, 0);
    for (const WPARAM reason : {WPARAM(6), WPARAM(5), WPARAM(0)}) {
        SCOPED_TRACE(reason);
        wnd->ChangeShowDataTraceDlg(1, 50, 50, 0);
        ASSERT_TRUE(wnd->GetDataTraceDlg());
        wnd->GetDataTraceDlg()->show();
        EXPECT_EQ(Send(wnd, WM_CHART_HIDE_TRACE, reason, 0), 1);
        EXPECT_EQ(wnd->GetDataTraceDlg()->isVisible(), reason != 6);
    }
}

TEST_F(ChartInputMessages, TheContinuousDrawingModeIsWhatTheChartAreaSent)
{
    for (const int mode : {0, 1, 0}) {
        EXPECT_EQ(Send(wnd, kContinueMode, WPARAM(mode), 0), 1);
        EXPECT_EQ(wnd->IsContinueDraw(), mode);
    }
}

TEST_F(ChartInputMessages, AScrollRangeSetsTheBarAndThePeriodsUserViewOrShowsAllData)
{
    AddBars({20240102, 20240103, 20240104, 20240105, 20240108, 20240109, 20240110, 20240111});
    wnd->InitCalcChart(0, 8, 0, 0);
    CChartScrollBar* bar = frame->GetScrollBar();
    ASSERT_TRUE(bar);
    const int period = wnd->GetPeriodType();
    ASSERT_GE(period, 0);

    EXPECT_EQ(Send(wnd, kScrollRange, 4, LPARAM(MAKELONG(200, 40))), 1);
    EXPECT_EQ(bar->GetView(), 40);
    EXPECT_EQ(wnd->CommRequest().nViewUser[period], 40);
    EXPECT_EQ(bar->IsShowAll(), 0);

    // Kind 4 with a start of 1 only switches the bar to all data.
    EXPECT_EQ(Send(wnd, kScrollRange, 4, LPARAM(MAKELONG(1, 90))), 1);
    EXPECT_EQ(bar->IsShowAll(), 1);
    EXPECT_EQ(bar->GetView(), 40);
    EXPECT_EQ(wnd->CommRequest().nViewUser[period], 40);
}

TEST_F(ChartIndicatorDrop, AnItemDroppedFromTheTreeListAddsItsIndicatorAFolderRootNothing)
{
    DefineIndicator(QStringLiteral("Close"), 4);
    CChartWnd* wnd = window;
    QTreeWidgetItem root;
    QTreeWidgetItem item(&root);
    tagOUTBARTREEINFO node;
    node.hItem = &item;
    node.hParentItem = &root;
    node.nKind = OBJECT_KIND_INDICATOR;
    node.nScale = 4;
    node.strName = QStringLiteral("Close");
    tagOUTBARTREEINFO folder = node;
    folder.hItem = &root;
    folder.hParentItem = nullptr;
    const auto indicators = [&] { return pane->GetChartKindObjCount(OBJECT_KIND_INDICATOR, 0); };
    const int before = indicators();

    EXPECT_EQ(Send(wnd, WM_TREELIST_DROP, 0, 0), 0);
    EXPECT_EQ(Send(wnd, WM_TREELIST_DROP, 0, reinterpret_cast<LPARAM>(&folder)), 0);
    EXPECT_EQ(indicators(), before);
    EXPECT_EQ(Send(wnd, WM_TREELIST_DROP, MAKELONG(10, 10), reinterpret_cast<LPARAM>(&node)), 1);
    EXPECT_EQ(indicators(), before + 1);
}

TEST_F(ChartInputMessages, ThePeriodPairOfTheTitleReachesThePaneAndKeepsThePreviousType)
{
    // The request record moves the chart from days to minutes; the title then repeats the
    // minute type with its unit count.
    wnd->SetPacketPeriodType(4);
    wnd->SetPacketPeriodType(2);
    frame->SetCodePeriodValue(QStringLiteral("005930"), QStringLiteral("Item"), 2, 5);
    EXPECT_EQ(wnd->GetPeriodType(), 2);
    EXPECT_EQ(wnd->GetPrevPeriodType(), 4) << "the answer's drawings are re-set against the type before";
    EXPECT_EQ(wnd->GetDataPeriodValue(2), 5);
    EXPECT_EQ(pane->GetPacketFreqValues(2), 5) << "the pane counts the bars' unit too";
    // A pair with another type changes the type, and the one before becomes the previous.
    frame->SetCodePeriodValue(QStringLiteral("005930"), QStringLiteral("Item"), 5, 1);
    EXPECT_EQ(wnd->GetPeriodType(), 5);
    EXPECT_EQ(wnd->GetPrevPeriodType(), 2);
}
