#include "ControlFixture.h"

#include "ChartControlBarLayout.h"
#include "ChartEventBar.h"

#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Sound.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// A chart control of 1000 x 700 pixels with count frames (ids 100, 101, ...).
class FramesOnScreen : public ChartControlTest {
protected:
    CChartCtrl* MakeFrames(int count)
    {
        CChartCtrl* chart = MakeChart();
        static_cast<QWidget*>(chart)->resize(1000, 700);
        // Without a tool bar the frames fill the control.
        chart->SetToolBarStatus(-1);
        chart->SetTaskBarStatus(-1);
        chart->InitChartCtrl(0);
        for (int i = 1; i < count; ++i)
            chart->AddChartFrame(0);
        return chart;
    }
    QList<int> Ids(CChartCtrl* chart) const
    {
        QList<int> ids;
        for (int i = 0; i < chart->GetChartFrameSize(); ++i)
            ids << chart->GetChartID(i);
        return ids;
    }
    int ReleasedFrames() const
    {
        int count = 0;
        for (const auto& notice : host.Of(CHART_HOST_FRAME_RELEASE))
            count += notice.text == QLatin1String("ALL") ? 1 : 0;
        return count;
    }
};

} // namespace

using FrameLayout = FramesOnScreen;

TEST_F(FrameLayout, TheGeometryPassTilesTheFramesByTheLayoutCode)
{
    CChartCtrl* chart = MakeFrames(3);
    ASSERT_EQ(chart->GetChartFrameStatus(), 12);
    SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
    EXPECT_EQ(Frame(100)->GetFrameRect(), CRect(0, 0, 500, 700));
    EXPECT_EQ(Frame(101)->GetFrameRect(), CRect(500, 0, 1000, 350));
    EXPECT_EQ(Frame(102)->GetFrameRect(), CRect(500, 350, 1000, 700));
    EXPECT_EQ(chart->GetOnlyChartRect(), CRect(0, 0, 1000, 700));

    // Maximised: the focused frame alone takes the area, the others are put away.
    chart->m_nCurrentChartIndex = 1;
    chart->m_bChartFrameMax = TRUE;
    SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
    // Above the tab bar's 19 pixels.
    EXPECT_EQ(Frame(101)->GetFrameRect(), CRect(0, 0, 1000, 681));
    EXPECT_EQ(Frame(101)->maxStatus, 1);
    EXPECT_TRUE(Frame(100)->GetFrameRect().IsRectEmpty());
    EXPECT_EQ(Frame(102)->barsHidden, 1);
}

TEST_F(FrameLayout, RatiosComeFromThePixelEdges)
{
    CChartCtrl* chart = MakeFrames(3);
    chart->m_nChartFrameStatus = 10;
    chart->ResetFrameRatio();
    EXPECT_DOUBLE_EQ(Frame(100)->GetFrameRatio()[2], 0.333);
    EXPECT_DOUBLE_EQ(Frame(101)->GetFrameRatio()[0], 0.333);
    EXPECT_DOUBLE_EQ(Frame(101)->GetFrameRatio()[2], 0.666);
    EXPECT_DOUBLE_EQ(Frame(102)->GetFrameRatio()[3], 1.0);
}

TEST_F(FrameLayout, FittingTheSetToACodeKeepsTheFocusedFrame)
{
    // Four frames to one: the focused frame 102 stays as frame 0; the host releases three.
    {
        CChartCtrl* chart = MakeFrames(4);
        chart->m_nCurrentChartIndex = 2;
        chart->ChangeFrameSize(-1, 0, 0);
        EXPECT_EQ(Ids(chart), QList<int>({102}));
        EXPECT_EQ(Frame(102)->index, 0);
        EXPECT_EQ(Frame(102)->count, 1);
        EXPECT_EQ(chart->m_nChartFrameSize, 1);
        EXPECT_EQ(ReleasedFrames(), 3);
        // A negative code with one frame keeps it.
        chart->ChangeFrameSize(-1, 0, 0);
        EXPECT_EQ(Ids(chart), QList<int>({102}));
        DeleteChartCtrl(m_chart);
        m_chart = nullptr;
        host.notices.clear();
    }
    // Four frames to two while frame 3 is focused: frames 0 and 3 stay, 3 as index 1.
    {
        CChartCtrl* chart = MakeFrames(4);
        chart->m_nCurrentChartIndex = 3;
        chart->ChangeFrameSize(0, 0, 0);
        EXPECT_EQ(Ids(chart), QList<int>({100, 103}));
        EXPECT_EQ(Frame(103)->index, 1);
        EXPECT_EQ(chart->GetCurrentChartIndex(), 1);
        EXPECT_EQ(ReleasedFrames(), 2);
        // Two to four: the ids go on from the counter and the frames are re-laid out.
        chart->ChangeFrameSize(26, 0, 0);
        EXPECT_EQ(Ids(chart), QList<int>({100, 103, 104, 105}));
        EXPECT_EQ(Frame(105)->count, 4);
        EXPECT_EQ(Frame(105)->GetFrameRect(), CRect(500, 350, 1000, 700));
    }
}

TEST_F(FrameLayout, AFrameThatCannotBeMadeLeavesTheCountEqualToTheList)
{
    CChartCtrl* chart = MakeFrames(1);
    frames.failCreates = 1;
    WarningCapture warnings;
    chart->ChangeFrameSize(26, 0, 0);
    // The first new window fails: nothing is added and the count stays the list's.
    EXPECT_EQ(chart->GetChartFrameSize(), 1);
    EXPECT_EQ(chart->m_nChartFrameSize, 1);
    EXPECT_FALSE(warnings.texts.isEmpty());
    // The tiling then never indexes past the list.
    SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
    EXPECT_EQ(Frame(100)->GetFrameRect(), CRect(0, 0, 1000, 700));
}

TEST_F(FrameLayout, ASplitterStopsTwentyPixelsInsideTheAreaAndItsFrameFollows)
{
    CChartCtrl* chart = MakeFrames(2);
    SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
    ASSERT_EQ(Frame(101)->GetFrameRect(), CRect(500, 0, 1000, 700));
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_SPLITTER_MOVED, WPARAM(100 << 16), 0), -1);
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_SPLITTER_MOVED, WPARAM(555 << 16), 40), -1);
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_SPLITTER_MOVED, WPARAM(100 << 16), 900), 1);
    // The edge stops at 980: the neighbour's left ratio and the splitter frame's right one.
    EXPECT_DOUBLE_EQ(Frame(101)->GetFrameRatio()[0], 0.98);
    EXPECT_DOUBLE_EQ(Frame(100)->GetFrameRatio()[2], 0.98);
    // The next pass tiles by the code again.
    EXPECT_EQ(Frame(101)->GetFrameRect(), CRect(500, 0, 1000, 700));
}

TEST_F(FrameLayout, AViewSizeGoesToTheScrollBarTheZoomAndTheWindow)
{
    CChartCtrl* chart = MakeFrames(1);
    EXPECT_EQ(chart->ChangeViewSize(555, 10), -1);
    Frame(100)->window.totSize = 340;
    EXPECT_EQ(chart->ChangeViewSize(100, -1), 0);
    EXPECT_EQ(Frame(100)->boundary, QStringLiteral("4 -1 340 1"));
    EXPECT_TRUE(Frame(100)->window.calls.contains(QStringLiteral("zoom 2 340")));
    EXPECT_EQ(Frame(100)->window.viewSize, 340);
}

TEST_F(FrameLayout, ATitleDroppedOnAnotherFrameSwapsThemAtNegativeScreenPoints)
{
    CChartCtrl* chart = MakeFrames(2);
    // The screen left of and above the primary one.
    host.move(-1600, -900);
    host.show();
    SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
    const QPoint origin = static_cast<QWidget*>(chart)->mapToGlobal(QPoint(0, 0));
    ASSERT_LT(origin.x(), -700) << "the window system keeps the position";
    const QPoint onSecond = origin + QPoint(750, 300);
    const LPARAM point = LPARAM(DWORD(WORD(short(onSecond.x()))) | (DWORD(WORD(short(onSecond.y()))) << 16));
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_DATA_DROP, WPARAM(point),
                          reinterpret_cast<LPARAM>(u"[Frame]0")),
              1);
    EXPECT_EQ(Ids(chart), QList<int>({101, 100}));
    // A release on the other frame focuses it and tells the host with value 1.
    const QPoint onFirst = origin + QPoint(100, 300);
    const LPARAM first = LPARAM(DWORD(WORD(short(onFirst.x()))) | (DWORD(WORD(short(onFirst.y()))) << 16));
    host.notices.clear();
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_USER_LBUTTONUP, 100, first), 0);
    EXPECT_EQ(chart->GetCurrentChartIndex(), 0);
    ASSERT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).size(), 1);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS)[0].frameId, 101);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS)[0].lParam, 1);
}

TEST(BarLayout, SideBarsBottomBarsAndTheFramesArea)
{
    chart_host::ControlBarState s;
    s.hasToolBar = s.hasTaskBar = true;
    s.toolBarStatus = 0;
    s.taskBarStatus = 0;
    s.topBarStatus = 2;
    // 1000 x 600: tool bar 0-28, task bar 28-189, frames 189-1000.
    chart_host::ControlBarPlaces p = chart_host::PlaceControlBars(CRect(0, 0, 1000, 600), s);
    EXPECT_EQ(p.toolBar, CRect(0, 0, 28, 599));
    EXPECT_EQ(p.taskBar, CRect(28, 0, 189, 601));
    EXPECT_EQ(p.chartArea, CRect(189, 0, 1000, 600));
    // A control not wider than the task bar and 27 pixels hides the tool bar; the task
    // bar stays.
    p = chart_host::PlaceControlBars(CRect(0, 0, 187, 600), s);
    EXPECT_TRUE(p.toolBar.IsRectEmpty());
    EXPECT_EQ(p.taskBar, CRect(-1, 0, 160, 601));
    EXPECT_EQ(p.chartArea.left, 160);
    EXPECT_EQ(chart_host::PlaceControlBars(CRect(0, 0, 188, 600), s).toolBar, CRect(0, 0, 28, 599));
    // Right-hand bars, and the title bars' state lifting the task bar by a pixel.
    s.toolBarStatus = 1;
    s.taskBarStatus = 1;
    s.topBarStatus = 0;
    p = chart_host::PlaceControlBars(CRect(0, 0, 1000, 600), s);
    EXPECT_EQ(p.toolBar, CRect(972, 0, 999, 599));
    EXPECT_EQ(p.taskBar, CRect(812, -1, 972, 601));
    EXPECT_EQ(p.chartArea, CRect(0, 0, 812, 600));
    // The graph control's tool bar: 26 pixels, full height, no gap.
    s.graph = true;
    s.hasTaskBar = false;
    p = chart_host::PlaceControlBars(CRect(0, 0, 1000, 600), s);
    EXPECT_EQ(p.toolBar, CRect(974, 0, 1000, 600));
    EXPECT_EQ(p.chartArea.right, 974);
}

TEST(BarLayout, TheEventBarSitsAboveTheTabBarWhichOnlyAMaximisedSetShows)
{
    chart_host::ControlBarState s;
    s.hasTabBar = s.hasEventBar = true;
    s.showTabBar = true;
    s.showEventBar = 1;
    s.frameCount = 3;
    chart_host::ControlBarPlaces p = chart_host::PlaceControlBars(CRect(0, 0, 800, 600), s);
    EXPECT_TRUE(p.tabBar.IsRectEmpty());
    EXPECT_EQ(p.eventBar, CRect(0, 480, 800, 600));
    s.frameMax = true;
    p = chart_host::PlaceControlBars(CRect(0, 0, 800, 600), s);
    EXPECT_EQ(p.tabBar, CRect(0, 581, 800, 600));
    EXPECT_EQ(p.eventBar, CRect(0, 461, 800, 581));
    EXPECT_EQ(p.chartArea, CRect(0, 0, 800, 461));
    s.frameCount = 1;
    EXPECT_TRUE(chart_host::PlaceControlBars(CRect(0, 0, 800, 600), s).tabBar.IsRectEmpty());
}

// A bar that was never made is made by the message that shows it: the task bar shown at its
// last place (the left), the tool bar (to the right), the event bar; hiding makes none.
TEST_F(FrameLayout, BarMessagesMakeAMissingBarThatIsToShow)
{
    CChartCtrl* chart = MakeFrames(1);
    const HWND hwnd = chart->GetChartHandle();
    ASSERT_EQ(chart->m_pTaskBar, nullptr);
    ASSERT_EQ(chart->m_pToolBar, nullptr);
    ASSERT_EQ(chart->m_pEventBar, nullptr);
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 4, 0), 1);
    EXPECT_EQ(chart->m_pEventBar, nullptr) << "hiding made an event bar";
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 1, 3), 1);
    EXPECT_NE(chart->m_pTaskBar, nullptr);
    EXPECT_EQ(chart->m_nTaskBarStatus, 0);
    chart->m_nToolBarStatus = 2;
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 2, 0), 1);
    EXPECT_NE(chart->m_pToolBar, nullptr);
    EXPECT_EQ(chart->m_nToolBarStatus, 1);
    chart->m_nShowEventBar = 0;
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 4, 1), 1);
    ASSERT_NE(chart->m_pEventBar, nullptr);
    EXPECT_EQ(chart->m_nShowEventBar, 1);
    EXPECT_FALSE(chart->m_pEventBar->geometry().isEmpty()) << "the event bar is not placed";
}

TEST_F(FrameLayout, BarMessagesChangeTheStatesAndRelayOut)
{
    CChartCtrl* chart = MakeFrames(2);
    const HWND hwnd = chart->GetChartHandle();
    // No tool bar: the place stored is the right one whatever was asked.
    chart->m_nToolBarStatus = 2;
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 2, 0), 1);
    EXPECT_EQ(chart->m_nToolBarStatus, 1);
    // The task bar to the right and back to its last place after hiding.
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 1, 1), 1);
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 1, 2), 1);
    EXPECT_EQ(chart->m_nTaskBarStatus, 2);
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 1, 3), 1);
    EXPECT_EQ(chart->m_nTaskBarStatus, 1);
    // The focused frame's scroll bar off.
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 3, -1), 1);
    EXPECT_EQ(Frame(100)->showScrollBar, -1);
    EXPECT_EQ(Frame(101)->showScrollBar, 1);
    // Code 7 hides the side bars and puts them back.
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 7, 1), 1);
    EXPECT_EQ(chart->m_nTaskBarStatus, 2);
    EXPECT_EQ(chart->m_nToolBarStatus, 2);
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 7, 0), 1);
    EXPECT_EQ(chart->m_nTaskBarStatus, 1);
    EXPECT_EQ(chart->m_nToolBarStatus, 1);
}

using FrameResize = FramesOnScreen;

TEST_F(FrameResize, ClosingAFrameMovesTheFocusAsTheClosedPlaceSays)
{
    struct Case {
        int focus, close, focusAfter;
        bool focusCall;
    };
    for (const Case& c : {Case{0, 2, 0, true}, Case{2, 0, 2, false}, Case{0, 1, 0, true}}) {
        SCOPED_TRACE(QStringLiteral("focus %1, close %2").arg(c.focus).arg(c.close).toStdString());
        CChartCtrl* chart = MakeFrames(4);
        chart->m_nCurrentChartIndex = c.focus;
        const int closedId = chart->GetChartID(c.close);
        host.notices.clear();
        EXPECT_GE(chart->OnImpFrameResize(14, c.close), 100);
        EXPECT_EQ(chart->GetChartFrameSize(), 3);
        EXPECT_EQ(chart->GetChartIndex(closedId), -1);
        EXPECT_EQ(chart->GetCurrentChartIndex(), c.focusAfter);
        EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).isEmpty(), !c.focusCall);
        DeleteChartCtrl(m_chart);
        m_chart = nullptr;
    }
}

TEST_F(FrameResize, CloseAllLeavesOneFrameAndTheLastCloseAsksTheHostToCloseTheScreen)
{
    CChartCtrl* chart = MakeFrames(4);
    chart->m_bChartFrameMax = TRUE;
    host.notices.clear();
    chart->OnImpFrameResize(14, 100);
    EXPECT_EQ(chart->GetChartFrameSize(), 1);
    EXPECT_FALSE(chart->m_bChartFrameMax);
    ASSERT_EQ(host.Of(CHART_HOST_MULTI_CHART).size(), 1);
    EXPECT_EQ(host.Of(CHART_HOST_MULTI_CHART)[0].frameId, 0xFFFF);

    // The last frame stays; the host hears that the screen is to close.
    host.notices.clear();
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_FRAME_RESIZE, 14, 0), 1);
    EXPECT_EQ(chart->OnImpFrameResize(14, 0), -1);
    EXPECT_EQ(chart->GetChartFrameSize(), 1);
    ASSERT_EQ(host.Of(CHART_HOST_CLOSE_SCREEN).size(), 2);
    EXPECT_EQ(host.Of(CHART_HOST_CLOSE_SCREEN)[0].frameId, 0xFFFF);
}

TEST_F(FrameResize, MaximiseRestoreAndAClosedFrameRenumbersTheTitles)
{
    CChartCtrl* chart = MakeFrames(3);
    SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
    host.notices.clear();
    // The focused frame maximised: no focus change to report.
    chart->OnImpFrameResize(12, 0);
    EXPECT_TRUE(chart->m_bChartFrameMax);
    EXPECT_TRUE(chart->m_bShowTabBar);
    EXPECT_TRUE(host.Of(CHART_HOST_FRAME_FOCUS).isEmpty());
    // Above the tab bar's 19 pixels.
    EXPECT_EQ(Frame(100)->GetFrameRect(), CRect(0, 0, 1000, 681));
    EXPECT_TRUE(Frame(101)->GetFrameRect().IsRectEmpty());
    // Another frame maximised takes the focus.
    chart->OnImpFrameResize(12, 2);
    ASSERT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).size(), 1);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS)[0].frameId, 102);
    EXPECT_EQ(Frame(102)->GetFrameRect(), CRect(0, 0, 1000, 681));

    // A close while maximised renumbers the titles that hold "-".
    Frame(100)->chartTitle = QStringLiteral("1 - Alpha[1일]");
    Frame(101)->chartTitle = QStringLiteral("2 - Beta[1일]");
    Frame(102)->chartTitle = QStringLiteral("Gamma");
    chart->OnImpFrameResize(14, 0);
    EXPECT_EQ(Frame(101)->chartTitle, QStringLiteral("1 - Beta[1일]"));
    EXPECT_EQ(Frame(102)->chartTitle, QStringLiteral("Gamma"));

    // Restore: tiled again, the tab bar no longer wanted.
    chart->OnImpFrameResize(13, 1);
    EXPECT_FALSE(chart->m_bChartFrameMax);
    EXPECT_FALSE(chart->m_bShowTabBar);
    EXPECT_EQ(Frame(102)->GetFrameRect(), CRect(500, 0, 1000, 700));
}

TEST_F(FrameResize, AnIndexOutsideTheFramesIsIgnoredWithALogLine)
{
    CChartCtrl* chart = MakeFrames(3);
    WarningCapture warnings;
    EXPECT_EQ(chart->OnImpFrameResize(14, 7), -1);
    EXPECT_EQ(chart->OnImpFrameResize(14, -2), -1);
    EXPECT_EQ(chart->GetChartFrameSize(), 3);
    EXPECT_EQ(warnings.texts.size(), 2);
}

TEST_F(FrameResize, FourPeriodsOfTheFocusedItemInTheFramesThatAreThere)
{
    CChartCtrl* chart = MakeFrames(4);
    chart->ChangeFrameSize(26, 0, 0);
    ASSERT_EQ(chart->GetChartFrameStatus(), 26);
    tagCommRequest item;
    item.strCode = QStringLiteral("005930");
    item.strName = QStringLiteral("Alpha");
    item.nMarket = 1;
    item.nPeriodType = 4;
    item.nPrdValue[4] = 1;
    Frame(100)->window.request = item;
    host.notices.clear();
    const int ids = chart->GetChartFrameSize();
    chart->OnImpFrameResize(9, 26);
    // No frame was made or released.
    EXPECT_EQ(chart->GetChartFrameSize(), ids);
    EXPECT_EQ(ReleasedFrames(), 0);
    QList<int> periods;
    for (int id : Ids(chart))
        periods << Frame(id)->window.request.nPeriodType;
    EXPECT_EQ(periods, QList<int>({4, 5, 6, 2}));
    // The three frames other than the focused one ask for their data.
    const auto requests = host.Of(CHART_HOST_REQUEST);
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[2].request.nPeriodType, 2);
    EXPECT_EQ(requests[2].request.nPrdValue[2], 1);
    EXPECT_EQ(requests[0].request.strCode, QStringLiteral("005930"));
    // The focused frame already showed one day: it is not asked again.
    EXPECT_TRUE(host.Of(CHART_HOST_REQUEST_AGAIN).isEmpty());
}

TEST_F(FrameResize, AddingStopsAtTwelveFrames)
{
    CChartCtrl* chart = MakeFrames(11);
    CSoundRecorder sounds;
    const int id = chart->OnImpFrameResize(16, 0);
    EXPECT_EQ(chart->GetChartFrameSize(), 12);
    EXPECT_EQ(id, chart->GetChartID(11));
    EXPECT_EQ(chart->GetCurrentChartIndex(), 11);
    Frame(100)->window.saved.clear();
    chart->m_nCurrentChartIndex = 0;
    EXPECT_EQ(chart->OnImpFrameResize(16, 0), -1);
    EXPECT_EQ(chart->GetChartFrameSize(), 12);
    EXPECT_EQ(sounds.BeepCount(), 1);
    EXPECT_TRUE(Frame(100)->window.saved.isEmpty()) << "nothing is saved for a refused add";
}

// An FX order chart's order lines go with the focused item into the frames that a new
// layout makes, that the multi-period kinds reset and that an add makes; every copy list
// is freed exactly once, also when no frame took it.
TEST_F(FrameResize, AnFxOrderChartsOrderLinesGoIntoTheFramesItMakesOrResets)
{
    struct Case {
        const char* what;
        int frames, kind, param;
        QList<int> takers; // frame ids given the list, in order
        int freeFlagOfLast;
    };
    const QList<Case> cases{
        {"new layout of four", 2, 8, 26, {102, 103}, 0},
        {"a layout of as many frames", 2, 8, 0, {}, 0},
        {"day, week, month", 3, 10, 12, {101, 102}, 0},
        {"one more frame", 2, 16, 0, {102}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int fx : {1, 0}) {
            CChartCtrl* chart = MakeFrames(c.frames);
            chart->SetFX_Order_Chart(fx);
            Frame(100)->window.request.nPeriodType = 4;
            chart->OnImpFrameResize(ENResizeObjectList(c.kind), c.param);
            FakeChartWindow& source = Frame(100)->window;
            QList<int> takers;
            int lastFlag = -1;
            for (int id : Ids(chart))
                for (const auto& taken : Frame(id)->window.orderListsTaken) {
                    EXPECT_EQ(taken.first, source.orderListsMade.value(0));
                    takers << id;
                    lastFlag = taken.second;
                }
            if (fx == 0) {
                EXPECT_TRUE(source.orderListsMade.isEmpty());
                EXPECT_TRUE(takers.isEmpty());
            } else {
                ASSERT_EQ(source.orderListsMade.size(), 1);
                EXPECT_EQ(takers, c.takers);
                if (!c.takers.isEmpty())
                    EXPECT_EQ(lastFlag, c.freeFlagOfLast);
                int freed = 0;
                for (int id : Ids(chart))
                    freed += int(Frame(id)->window.orderListsFreed.count(source.orderListsMade[0]));
                EXPECT_EQ(freed, 1);
            }
            DeleteChartCtrl(m_chart);
            m_chart = nullptr;
        }
    }
}

// An added frame takes the focused frame's view count only when it is not as wide (a new
// frame of the fake is 0 pixels wide).
TEST_F(FrameResize, AnAddedFrameTakesTheViewCountWhenItsWidthDiffers)
{
    for (const auto& [focusedWidth, viewAfter] : {std::pair{400, 55}, std::pair{0, 120}}) {
        SCOPED_TRACE(focusedWidth);
        CChartCtrl* chart = MakeFrames(1);
        Frame(100)->window.viewSize = 55;
        Frame(100)->window.chartWidth = focusedWidth;
        const int id = chart->OnImpFrameResize(ENResizeObjectList(16), 0);
        ASSERT_GE(id, 101);
        EXPECT_EQ(Frame(id)->window.viewSize, viewAfter);
        DeleteChartCtrl(m_chart);
        m_chart = nullptr;
    }
}

using FrameSync = FramesOnScreen;

TEST_F(FrameSync, AnItemGoesToTheLinkedFramesThatShowAnother)
{
    CChartCtrl* chart = MakeFrames(3);
    tagCommRequest item;
    item.strCode = QStringLiteral("A");
    item.nMarket = 1;
    item.nPeriodType = 4;
    item.nPrdValue[4] = 1;
    Frame(100)->window.request = item;
    Frame(101)->window.request = item;
    Frame(101)->window.request.strCode = QStringLiteral("B");
    Frame(101)->window.request.nPeriodType = 2;
    Frame(101)->window.request.nPrdValue[2] = 5;
    Frame(102)->window.request = item;
    // Only the focused frame linked: nothing happens.
    Frame(100)->sync = 1;
    chart->ChangeSync(1, 0);
    EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).isEmpty());
    // All linked: 101 takes the item and keeps its period; 102 shows it already.
    Frame(101)->sync = 1;
    Frame(102)->sync = 1;
    chart->ChangeSync(1, 0);
    const auto requests = host.Of(CHART_HOST_REQUEST);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].frameId, 101);
    EXPECT_EQ(requests[0].request.strCode, QStringLiteral("A"));
    EXPECT_EQ(requests[0].request.nPeriodType, 2);
    EXPECT_EQ(requests[0].request.nPrdValue[2], 5);
    ASSERT_EQ(host.Of(CHART_HOST_FRAME_RELEASE).size(), 1);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_RELEASE)[0].frameId, 101);
}

// The graph control reads the linked frame's request as it stands, titles it with the name
// alone, and with its own period value unless the period goes over too.
TEST_F(FrameSync, TheGraphControlTitlesALinkedFrameWithItsOwnValueUnlessThePeriodGoesOver)
{
    struct Case {
        int bCode, bPeriod, targetPeriod, targetValue;
        QString title;
    };
    // A two-day frame keeps its 2; a five-minute frame taking the days takes the source's 1.
    for (const Case& c : {Case{1, 0, 4, 2, QStringLiteral("Alpha|A|4|2")}, Case{1, 0, 2, 5, QStringLiteral("Alpha|A|2|5")},
                          Case{1, 1, 2, 5, QStringLiteral("Alpha|A|4|1")}}) {
        SCOPED_TRACE(QStringLiteral("code %1 period %2").arg(c.bCode).arg(c.bPeriod).toStdString());
        CGraphCtrl* graph = MakeGraph();
        graph->InitGraphCtrl(0);
        graph->AddChartFrame(0);
        tagCommRequest item;
        item.strCode = QStringLiteral("A");
        item.strName = QStringLiteral("Alpha");
        item.nMarket = 1;
        item.nPeriodType = 4;
        item.nPrdValue[4] = 1;
        Frame(1000)->window.request = item;
        Frame(1001)->window.request = item;
        Frame(1001)->window.request.strCode = QStringLiteral("B");
        Frame(1001)->window.request.nPeriodType = c.targetPeriod;
        Frame(1001)->window.request.nPrdValue[c.targetPeriod] = c.targetValue;
        Frame(1000)->sync = 1;
        Frame(1001)->sync = 1;
        graph->m_nCurrentChartIndex = 0;
        Frame(1001)->window.calls.clear();
        graph->ChangeSync(c.bCode, c.bPeriod);
        EXPECT_EQ(Frame(1001)->title, c.title);
        EXPECT_TRUE(Frame(1001)->window.calls.contains(QStringLiteral("get 100")));
        DeleteGraphCtrl(m_graph);
        m_graph = nullptr;
    }
}

TEST_F(FrameSync, APeriodGoesOverOnlyWhereItDiffers)
{
    struct Case {
        int sourcePeriod, sourceValue, targetPeriod, targetValue;
        bool changes;
    };
    // Weekly to daily changes; weekly to weekly does not; 5 minutes to 5 does not, to 1 does.
    for (const Case& c : {Case{5, 1, 4, 1, true}, Case{5, 1, 5, 3, false}, Case{2, 5, 2, 5, false},
                          Case{2, 5, 2, 1, true}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2 to %3/%4")
                         .arg(c.sourcePeriod)
                         .arg(c.sourceValue)
                         .arg(c.targetPeriod)
                         .arg(c.targetValue)
                         .toStdString());
        CChartCtrl* chart = MakeFrames(2);
        tagCommRequest source;
        source.strCode = QStringLiteral("A");
        source.nMarket = 1;
        source.nPeriodType = c.sourcePeriod;
        source.nPrdValue[c.sourcePeriod] = c.sourceValue;
        tagCommRequest target = source;
        target.nPeriodType = c.targetPeriod;
        target.nPrdValue[c.targetPeriod] = c.targetValue;
        Frame(chart->GetChartID(0))->window.request = source;
        Frame(chart->GetChartID(1))->window.request = target;
        Frame(chart->GetChartID(0))->sync = 1;
        Frame(chart->GetChartID(1))->sync = 1;
        host.notices.clear();
        chart->ChangeSync(0, 1);
        const auto requests = host.Of(CHART_HOST_REQUEST);
        ASSERT_EQ(requests.size(), c.changes ? 1 : 0);
        if (c.changes) {
            EXPECT_EQ(requests[0].request.nPeriodType, c.sourcePeriod);
            EXPECT_EQ(requests[0].request.nPrdValue[c.sourcePeriod], c.sourceValue);
        }
        DeleteChartCtrl(m_chart);
        m_chart = nullptr;
    }
}

TEST_F(FrameSync, AScrollMovesTheLinkedFramesOfTheSameClassOncePerRange)
{
    CChartCtrl* chart = MakeFrames(4);
    const int periods[] = {4, 5, 6, 2}; // day, week, month, minute
    for (int i = 0; i < 4; ++i) {
        FakeChartFrame* frame = Frame(chart->GetChartID(i));
        frame->sync = 1;
        frame->window.request.nPeriodType = periods[i];
    }
    FakeChartFrame* daily = Frame(chart->GetChartID(0));
    daily->window.viewStart = 20240102;
    daily->window.viewEnd = 20240628;
    const LPARAM scroll = LPARAM((7 << 16) | 5);
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_SCROLL_SYNC, 0, scroll), 1);
    const QString match = QStringLiteral("match 20240102000000 20240628000000 5 7");
    EXPECT_TRUE(Frame(chart->GetChartID(1))->window.calls.contains(match));
    EXPECT_TRUE(Frame(chart->GetChartID(2))->window.calls.contains(match));
    EXPECT_FALSE(Frame(chart->GetChartID(3))->window.calls.join(u' ').contains(QStringLiteral("match")));
    EXPECT_FALSE(daily->window.calls.join(u' ').contains(QStringLiteral("match")));
    // The same range again moves nothing.
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_SCROLL_SYNC, 0, scroll), 0);
    EXPECT_EQ(Frame(chart->GetChartID(1))->window.calls.count(match), 1);
    // An index outside the frames.
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_SCROLL_SYNC, 9, scroll), 0);
}

TEST_F(FrameSync, LinkedFrameIdsAndTheHostsNoticeOfACheckBox)
{
    CChartCtrl* chart = MakeFrames(1);
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_FRAME_SYNC, 100, 1), 0);
    EXPECT_TRUE(host.Of(CHART_HOST_FRAME_SYNC).isEmpty());
    for (int i = 1; i < 5; ++i)
        chart->AddChartFrame(0);
    Frame(102)->sync = 1;
    Frame(104)->sync = 1;
    EXPECT_EQ(chart->GetSyncChartID(0, 0), 102);
    EXPECT_EQ(chart->GetSyncChartID(1, 0), 104);
    EXPECT_EQ(chart->GetSyncChartID(2, 0), -1);
    EXPECT_EQ(chart->GetSyncChartID(4, 1), 104);
    EXPECT_EQ(chart->GetSyncChartID(5, 1), -1);
    EXPECT_EQ(chart->GetSyncFrameSize(), 2);
    EXPECT_EQ(chart->GetIsSyncFrame(9), 0);
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_FRAME_SYNC, 100, 1), 1);
    ASSERT_EQ(host.Of(CHART_HOST_FRAME_SYNC).size(), 1);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_SYNC)[0].frameId, 26);
}

TEST_F(FrameLayout, PaneOperationsReachTheNamedFramesWindowOnly)
{
    CChartCtrl* chart = MakeFrames(2);
    // A frame id that no frame has changes nothing; the named frame's window hears each.
    chart->ChangeShowXLayer(555, 0);
    chart->ResizeChartBlock(555, 1);
    EXPECT_TRUE(Frame(100)->window.calls.filter(QStringLiteral("pane")).isEmpty());
    chart->ChangeShowXLayer(101, 0);
    chart->DeleteBasicBlockAll(101, 3);
    chart->ResizeChartBlock(101, 1);
    chart->SetChartBlockRatio(101, 2, 0.25, 0.5, 1);
    chart->SetChartYScaleRatio(101, 1, 1.5);
    chart->SetShowBlockExBtn(101, 1, 0);
    EXPECT_EQ(Frame(101)->window.calls.filter(QStringLiteral("pane")),
              QStringList({QStringLiteral("pane xlayer 0"), QStringLiteral("pane delete 3"),
                           QStringLiteral("pane resize 1"), QStringLiteral("pane ratio 2 0.25 0.5 1"),
                           QStringLiteral("pane yscale 1 1.5"), QStringLiteral("pane buttons 1 0")}));
    EXPECT_TRUE(Frame(100)->window.calls.filter(QStringLiteral("pane")).isEmpty());
}

TEST_F(FrameLayout, ASettingsRecordIsSizedPaneByPaneAndKindByKind)
{
    CChartCtrl* chart = MakeFrames(1);
    CProperty_BASE record;
    chart->SetChartBlockSize(&record, 3);
    ASSERT_EQ(record.m_yLayers.size(), 2);
    chart->SetChartBlockObjSize(&record, -1, 2, 3);
    EXPECT_EQ(record.m_price.m_indicators.size(), 3);
    EXPECT_EQ(record.m_price.m_layerId, 0);
    chart->SetChartBlockObjSize(&record, 1, 9, 2);
    chart->SetChartBlockObjSize(&record, 1, 12, 1);
    chart->SetChartBlockObjSize(&record, 0, 1, 4);
    EXPECT_EQ(record.m_yLayers[1].m_signals.size(), 2);
    EXPECT_EQ(record.m_yLayers[1].m_fills.size(), 1);
    EXPECT_EQ(record.m_yLayers[1].m_layerId, 2);
    EXPECT_EQ(record.m_yLayers[0].m_layerId, 1);
    EXPECT_TRUE(record.m_yLayers[0].m_indicators.isEmpty());

    // A pane the record lacks, a count past what it holds: refused and logged.
    WarningCapture warnings;
    chart->SetChartBlockObjSize(&record, 2, 2, 1);
    chart->SetChartBlockObjSize(&record, 0, 2, 1 << 30);
    chart->SetChartBlockSize(&record, 1 << 30);
    EXPECT_EQ(warnings.texts.size(), 3);
    EXPECT_EQ(record.m_yLayers.size(), 2);
    EXPECT_TRUE(record.m_yLayers[0].m_indicators.isEmpty());
    // One pane: the price layer alone.
    chart->SetChartBlockSize(&record, 1);
    EXPECT_TRUE(record.m_yLayers.isEmpty());
}

TEST_F(FrameLayout, TheScrollBarFollowsTheFrameUnderTheMouseWhileAutoScrollIsOn)
{
    CChartCtrl* chart = MakeFrames(3);
    SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
    chart->ChangeAutoScrollBar(1, 1);
    EXPECT_EQ(Frame(102)->autoScroll, 1);
    chart->ChangeScrollBarWnd(2, 0);
    EXPECT_EQ(Frame(100)->holder, 0);
    EXPECT_EQ(Frame(102)->holder, 1);
    EXPECT_EQ(chart->m_nScrollBarFrameIndex, 2);
    // 100 as the old holder stands for every frame.
    Frame(101)->holder = 1;
    chart->ChangeScrollBarWnd(0, 100);
    EXPECT_EQ(Frame(101)->holder, 0);
    EXPECT_EQ(Frame(102)->holder, 0);
    EXPECT_EQ(Frame(100)->holder, 1);
    // The mouse over the right-hand frame moves the bar there; outside every frame nothing moves.
    const QPoint origin = static_cast<QWidget*>(chart)->mapToGlobal(QPoint(0, 0));
    chart->ChangeScrollBarPos(CPoint(origin.x() + 700, origin.y() + 100));
    EXPECT_EQ(chart->m_nScrollBarFrameIndex, 1);
    EXPECT_EQ(Frame(101)->holder, 1);
    chart->ChangeScrollBarPos(CPoint(origin.x() - 50, origin.y() - 50));
    EXPECT_EQ(chart->m_nScrollBarFrameIndex, 1);
    // Without auto scroll the bar stays where it is.
    chart->ChangeAutoScrollBar(0, 0);
    chart->ChangeScrollBarWnd(2, 1);
    EXPECT_EQ(chart->m_nScrollBarFrameIndex, 1);
}
