/*
 * Follows the chart and graph controls from construction to their end. The controls share two live
 * counts, one per kind, and the bitmap caches are released when both counts have come down to 0,
 * so several tests watch the counts and a release counter side by side. Other tests look at a
 * failed creation, at the window with its parent, id and menus, and at the order in which frames
 * are torn down. The last two compare the starting values of both controls and cut a menu image
 * strip into cells. Because the counts outlive a single control, a test has to end what it makes.
 */
#include "ControlFixture.h"

#include "ChartHost/ChartHostResources.h"

#include "MenuImages.h"

#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/DialogResources.h"
#include "ResourceStore/MenuXP.h"

#include "platform/DlgCtrlId.h"

#include <QImage>
#include <QMenu>
#include <QPointer>

namespace {

// Counts the releases of the shared bitmap caches while it lives.
struct ReleaseCounter {
    // The list is cleared before registering, so a callback left from earlier cannot add to this
    // count. The callback holds this object's address, so the counter must stay where it was
    // built.
    ReleaseCounter()
    {
        chart_host::ClearStaticGdiReleases();
        chart_host::AddStaticGdiRelease([this] { ++releases; });
    }
    // Without the clearing, a release after the counter's end would write into a dead object.
    ~ReleaseCounter() { chart_host::ClearStaticGdiReleases(); }
    int releases = 0;
};

} // namespace

using ChartControlLife = ChartControlTest;

TEST_F(ChartControlLife, LiveCountsOfBothKindsAndTheCacheRelease)
{
    ReleaseCounter caches;
    // Both counts must start at 0: one control left over from elsewhere would shift the numbers
    // below and hold back the release.
    ASSERT_EQ(GetChartRefCount(), 0);
    ASSERT_EQ(GetGraphRefCount(), 0);

    IChartCtrl* first = MakeChartCtrl(&host);
    IChartCtrl* second = MakeChartCtrl(&host);
    IGraphCtrl* graph = MakeGraphCtrl(&host);
    ASSERT_TRUE(first && second && graph);
    // A data grid of a chart window fills the grids' shared caption-button bitmaps.
    constexpr int kGridButtonBitmap = 29254;
    CDataGridDlg::InitBitmap();
    // Checked up front because the null expected at the end proves something only if the bitmap
    // was there before.
    ASSERT_NE(CDataGridDlg::ButtonBitmap(kGridButtonBitmap), nullptr);
    EXPECT_EQ(GetChartRefCount(), 2);
    EXPECT_EQ(GetGraphRefCount(), 1);

    DeleteChartCtrl(first);
    EXPECT_EQ(GetChartRefCount(), 1);
    // The last chart control goes while a graph control still draws with the caches.
    DeleteChartCtrl(second);
    // The charts have gone from 2 to 0, but the graph still counts 1, so the release has to wait.
    // Releasing on the chart count alone would take the bitmaps from a living control.
    EXPECT_EQ(GetChartRefCount(), 0);
    EXPECT_EQ(GetGraphRefCount(), 1);
    EXPECT_EQ(caches.releases, 0);
    EXPECT_NE(CDataGridDlg::ButtonBitmap(kGridButtonBitmap), nullptr);

    // Now both counts are 0, and the release runs once. It makes no difference which kind of
    // control goes last.
    DeleteGraphCtrl(graph);
    EXPECT_EQ(GetGraphRefCount(), 0);
    EXPECT_EQ(caches.releases, 1);
    EXPECT_EQ(CDataGridDlg::ButtonBitmap(kGridButtonBitmap), nullptr);

    // Null is accepted by both functions and must not set off another release, although both
    // counts already stand at 0.
    DeleteChartCtrl(nullptr);
    DeleteGraphCtrl(nullptr);
    EXPECT_EQ(caches.releases, 1);
}

TEST_F(ChartControlLife, AControlWhoseWindowCannotBeMadeIsGoneAndUncounted)
{
    // Read before the first attempt, so that a creation that changes the resource handle and does
    // not put it back shows up, whether it fails or succeeds.
    chart_dialogs::HINSTANCE before = chart_dialogs::AfxGetResourceHandle();
    // A child window without a parent cannot be made.
    EXPECT_EQ(MakeChartCtrl(nullptr), nullptr);
    EXPECT_EQ(MakeGraphCtrl(nullptr), nullptr);
    // The caller gets null and so has nothing to delete. If the failed control stayed counted, the
    // counts could not return to 0 and the caches would stay.
    EXPECT_EQ(GetChartRefCount(), 0);
    EXPECT_EQ(GetGraphRefCount(), 0);
    EXPECT_EQ(chart_dialogs::AfxGetResourceHandle(), before);

    CChartCtrl* chart = MakeChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart_dialogs::AfxGetResourceHandle(), before);

    // Here the control object outlives its failed Create, so its parent pointer can be checked as
    // well.
    CChartCtrl unmade;
    EXPECT_FALSE(unmade.Create(0x50000000, CRect(), nullptr, CHART_CTRL_ID));
    EXPECT_EQ(unmade.m_pParentWnd, nullptr);
}

TEST_F(ChartControlLife, TakingAControlOutOfTheCountAheadOfItsEnd)
{
    ReleaseCounter caches;
    {
        CChartCtrl first;
        CChartCtrl second;
        // Construction alone counts a control, with no window needed, so the count stands at 2
        // here. Each successful call takes one off and answers 1: 2 to 1, then 1 to 0 with the
        // release.
        EXPECT_EQ(first.OnDeleteChartGDIs(), 1);
        EXPECT_EQ(GetChartRefCount(), 1);
        EXPECT_EQ(caches.releases, 0);
        EXPECT_EQ(second.OnDeleteChartGDIs(), 1);
        EXPECT_EQ(GetChartRefCount(), 0);
        EXPECT_EQ(caches.releases, 1);
        // Nothing is counted any more.
        EXPECT_EQ(second.OnDeleteChartGDIs(), 0);
        EXPECT_EQ(GetChartRefCount(), 0);
    }
    // Their ends leave the count at 0 and release nothing a second time.
    EXPECT_EQ(GetChartRefCount(), 0);
    EXPECT_EQ(caches.releases, 1);

    // While a graph control lives the chart control's count reaching 0 releases nothing.
    CGraphCtrl graph;
    {
        CChartCtrl chart;
        // The chart count drops from 1 to 0 with the graph still counted, so releases stays at 1.
        // The graph's own call then empties both counts and brings it to 2: the release can run
        // again after new controls have lived.
        EXPECT_EQ(chart.OnDeleteChartGDIs(), 1);
    }
    EXPECT_EQ(caches.releases, 1);
    EXPECT_EQ(graph.OnDeleteChartGDIs(), 1);
    EXPECT_EQ(caches.releases, 2);
}

TEST_F(ChartControlLife, TheWindowItsIdParentAndSettingsMenu)
{
    CChartCtrl* chart = MakeChart();
    CGraphCtrl* graph = MakeGraph();
    ASSERT_TRUE(chart && graph);
    EXPECT_EQ(GetDlgCtrlID(chart), int(CHART_CTRL_ID));
    EXPECT_EQ(GetDlgCtrlID(graph), int(GRAPH_CTRL_ID));
    EXPECT_EQ(chart->m_pParentWnd, &host);
    EXPECT_EQ(chart->parentWidget(), &host);
    EXPECT_NE(chart->GetChartHandle(), HWND(0));
    // MakeChart also leaves the control in the fixture's m_chart, so both pointers must lead to
    // the same window.
    EXPECT_EQ(chart->GetChartHandle(), m_chart->GetChartHandle());
    ASSERT_NE(chart->GetConfigMenu(), nullptr);
    EXPECT_EQ(chart->GetConfigMenu()->objectName(), QStringLiteral("23115"));
    // The control's own windows erase no background: the frames and bars cover it.
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_ERASEBKGND, 0, 0), 0);

    // The control's menus are drawn in the XP look, in the standard colours of an XP-look
    // menu; a window without the look leaves its menus as they are.
    const CMenuXP xpMenu;
    // With an empty sheet the comparisons below would also pass for menus without any styling.
    ASSERT_FALSE(xpMenu.styleSheet().isEmpty());
    for (QMenu* menu : {chart->PrepareFormMenu(0), chart->PrepareFormMenu(1), graph->PrepareFormMenu(0),
                        graph->PrepareFormMenu(1), chart->PrepareInitEventMenu()}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->styleSheet(), xpMenu.styleSheet()) << menu->title().toStdString();
    }
    QMenu plain;
    // The host has not had the look switched on, so the call leaves the menu bare. The same menu
    // then serves for the chart, whose look is switched off after the loop that needs it on.
    CMenuXP::ApplyXPLookToWindowMenu(&host, &plain);
    EXPECT_TRUE(plain.styleSheet().isEmpty());
    CMenuXP::EnableXPLook(chart, FALSE);
    CMenuXP::ApplyXPLookToWindowMenu(chart, &plain);
    EXPECT_TRUE(plain.styleSheet().isEmpty());
}

TEST_F(ChartControlLife, DestructionEndsEveryFrameOnceAndTellsOnlyWindowedPanes)
{
    {
        // A control with a window but no frames: its end must write nothing to the frame log.
        CChartCtrl* bare = MakeChart();
        ASSERT_NE(bare, nullptr);
        DeleteChartCtrl(m_chart);
        // Cleared by hand so that the fixture keeps no pointer to the deleted control.
        m_chart = nullptr;
        EXPECT_TRUE(frames.log.isEmpty());
    }

    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    chart->AddChartFrame(0);
    // Of the frames 100, 101 and 102 the middle one has no window left, so the log below holds
    // "deleted 101" but neither "pane 101" nor "destroyed 101".
    Frame(101)->LoseWindow();
    frames.log.clear();
    // The template window goes with the bars.
    chart->DoChartTemplEvent();
    // A QPointer turns null by itself when its object is deleted, which shows that the dialog
    // really ended and was not just forgotten by the control.
    QPointer<CChartStyleDlg> templates = chart->m_pChartStyleDlg;
    ASSERT_TRUE(templates && chart->IsShowChartTempl());

    const HWND window = chart->GetChartHandle();
    // This ends the window but not the C++ object, which is why the chart's members can still be
    // read below.
    DestroyWindow(window);
    EXPECT_TRUE(templates.isNull());
    EXPECT_EQ(chart->m_pChartStyleDlg, nullptr);
    EXPECT_FALSE(chart->IsShowChartTempl());
    EXPECT_EQ(chart->GetChartFrameSize(), 0);
    EXPECT_EQ(chart->m_nChartFrameSize, 0);
    EXPECT_EQ(chart->m_pTaskBar, nullptr);
    EXPECT_EQ(chart->m_pToolBar, nullptr);
    EXPECT_EQ(chart->m_pEventBar, nullptr);
    EXPECT_EQ(chart->m_pTabBar, nullptr);
    EXPECT_EQ(chart->m_pMessageDlg, nullptr);
    EXPECT_FALSE(IsWindow(window));
    // Each frame is finished before the next begins: its pane is told first, then its window is
    // destroyed, then it is deleted.
    EXPECT_EQ(frames.log, QStringList({"pane 100", "destroyed 100", "deleted 100", "deleted 101", "pane 102",
                                       "destroyed 102", "deleted 102"}));

    // The graph control tells no pane.
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    frames.log.clear();
    DeleteGraphCtrl(m_graph);
    m_graph = nullptr;
    EXPECT_EQ(frames.log, QStringList({"destroyed 1000", "deleted 1000"}));
}

TEST_F(ChartControlLife, TheTwoControlsStartAlikeButForFrameSizeAndAutoScroll)
{
    CChartCtrl chart;
    CGraphCtrl graph;
    struct Case {
        const char* what;
        int chartValue;
        int graphValue;
        int chartExpected;
        int graphExpected;
    };
    // Only the first two rows expect different values for the two controls. The last row compares
    // two differently named members, one from each class.
    for (const Case& c : {Case{"frame size", chart.m_nChartFrameSize, graph.m_nChartFrameSize, 0, 1},
                          Case{"auto scroll", chart.m_bAutoScroll, graph.m_bAutoScroll, FALSE, TRUE},
                          Case{"layout code", chart.m_nChartFrameStatus, graph.m_nChartFrameStatus, -1, -1},
                          Case{"tool bar", chart.m_nToolBarStatus, graph.m_nToolBarStatus, 1, 1},
                          Case{"task bar width", chart.m_nTaskBarWidth, graph.m_nTaskBarWidth, 160, 160},
                          Case{"event bar height", chart.m_nEventBarHeight, graph.m_nEventBarHeight, 120, 120},
                          Case{"scroll sync", chart.m_bScrollSync, graph.m_bScrollSync, TRUE, TRUE},
                          Case{"navigation", chart.m_nChartNavigate, graph.m_nChartNavigate, 1, 1},
                          Case{"login date", chart.m_nLoginDate, graph.m_nLoginDate, -1, -1},
                          Case{"order chart", chart.m_nFXOrderChart, graph.m_nFXOrderChart, -1, -1},
                          Case{"save and load", chart.IsForm_NeedSaveLoad(), graph.IsForm_NeedSaveLoad(), TRUE, TRUE},
                          Case{"saved bars", chart.m_nSavedTopBarStatus, graph.m_nSavedToolBarStatus, -1, -1}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.chartValue, c.chartExpected);
        EXPECT_EQ(c.graphValue, c.graphExpected);
    }
    EXPECT_EQ(chart.m_dCurrentDateTime, DBL_MAX);
    EXPECT_EQ(chart.m_symbolInfo.crBackColor, 0xFFFFFFu);
    EXPECT_EQ(chart.m_pParentWnd, nullptr);
    // Both lists of frames are empty, although the graph's m_nChartFrameSize starts at 1: that
    // member is not a count of the frames present.
    EXPECT_EQ(chart.GetChartFrameSize(), 0);
    EXPECT_EQ(graph.GetChartFrameSize(), 0);
    EXPECT_EQ(chart.GetCurrentChartID(), -1);
}

TEST(ChartControlMenuImages, AStripIsCutIntoMaskedCells)
{
    // A strip 40 pixels wide holds two cells of 16, with 8 left over. Pixel 17 falls in the second
    // cell at x = 1 and pixel 18 at x = 2. The latter differs from the mask colour by one step of
    // blue and must stay opaque, so the mask matches exactly.
    QImage strip(40, 16, QImage::Format_RGB32);
    strip.fill(qRgb(0x10, 0x20, 0x30));
    strip.setPixel(0, 0, qRgb(0xC0, 0xC0, 0xC0));
    strip.setPixel(17, 5, qRgb(0xC0, 0xC0, 0xC0));
    strip.setPixel(18, 5, qRgb(0xC0, 0xC0, 0xC1));

    const QList<QPixmap> images = chart_host::SplitMaskedImages(strip, QSize(16, 16), chart_host::kMenuImagesMask);
    ASSERT_EQ(images.size(), 2); // the 8 pixels left over make no image
    const QImage first = images[0].toImage();
    const QImage second = images[1].toImage();
    EXPECT_EQ(first.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);
    EXPECT_EQ(first.pixel(1, 0), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(qAlpha(second.pixel(1, 5)), 0);
    EXPECT_EQ(second.pixel(2, 5), qRgb(0xC0, 0xC0, 0xC1));

    // A null image gives an empty list. A cell height of 15 on a strip 16 high still gives two
    // cells, as the width sets their number.
    EXPECT_TRUE(chart_host::SplitMaskedImages(QImage(), QSize(16, 16), chart_host::kMenuImagesMask).isEmpty());
    EXPECT_EQ(chart_host::SplitMaskedImages(strip, QSize(16, 15), chart_host::kMenuImagesMask).size(), 2);
}
