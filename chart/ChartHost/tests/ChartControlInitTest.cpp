/*
 * Checks how the chart and graph controls start up: the folders they create, the switches they
 * read from MainProperty.inf, the first frame they make and the bars they hide in design mode. The
 * fixture points a control at a temporary user and system folder, and this has to happen before
 * the control is initialised, because the file is looked up there. Fake frames record what the
 * control hands them. Tests that loop over cases tear the control down by hand and make a new one
 * for the next case.
 */
#include "ControlFixture.h"

#include "WorkingDirectory.h"

#include "platform/MessageBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The folders below root, relative and sorted.
QStringList FoldersBelow(const QString& root)
{
    // The iterator gives full paths in no promised order, so they are made relative and sorted
    // before they are compared with a sorted list.
    QStringList folders;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(QDir(root).relativeFilePath(it.next()));
    folders.sort();
    return folders;
}

// A control inside a host window whose folders lie in a temporary folder.
class ChartControlInit : public ChartControlTest {
protected:
    // A template because the chart and the graph control take the same four setters. User folder
    // and screen number together give Users/kim/Local0501, where WriteMainProperty puts its file.
    template <class Control> void SetFolders(Control* control)
    {
        control->SetPathChtUserRoot(dir.path() + QStringLiteral("/Users"));
        control->SetPathChtUser(dir.path() + QStringLiteral("/Users/kim"));
        control->SetPathChtSys(dir.path() + QStringLiteral("/System"));
        control->SetChartTRNumber(QStringLiteral("0501"));
    }
    void WriteMainProperty(const QByteArray& text)
    {
        QDir().mkpath(dir.path() + QStringLiteral("/Users/kim/Local0501"));
        QFile file(dir.path() + QStringLiteral("/Users/kim/Local0501/MainProperty.inf"));
        // In a helper, ASSERT_TRUE leaves just the helper: the test is marked as failed but goes
        // on running.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
};

// Counts the re-layouts the control sends itself.
class CountingChartCtrl : public CChartCtrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The size is noted before the base class handles the message, so the list keeps the order
        // in which the messages arrived.
        if (message == WM_SIZE)
            sizes.append(lParam);
        return CChartCtrl::WindowProc(message, wParam, lParam);
    }
    QList<LPARAM> sizes;
};

} // namespace

// Has each kind of control create its folders in an empty place and compares the complete tree, so
// a folder too many fails as well as a missing one.
TEST_F(ChartControlInit, TheFoldersOfEachControlKind)
{
    const QStringList local = {"Users", "Users/kim", "Users/kim/Local0501"};
    const QStringList logic = {"Users/kim/Event", "Users/kim/Logic", "Users/kim/Logic/Fill", "Users/kim/Logic/Indica",
                               "Users/kim/Logic/Market", "Users/kim/Logic/Optimize", "Users/kim/Logic/Pattern",
                               "Users/kim/Logic/Region", "Users/kim/Logic/Signal", "Users/kim/Templ"};
    struct Case {
        const char* what;
        bool graph;
        int frameType;
        QString control;
        QStringList extra;
    };
    const QStringList fullLocal = {"Users/kim/Local0501/Data", "Users/kim/Local0501/Image", "Users/kim/Local0501/Result",
                                   "Users/kim/Local0501/Save"};
    // Only the full chart gets the logic folders. A control name adds a folder of its own below
    // Local0501, as Mini1 and Graph1 show.
    for (const Case& c : {Case{"full chart", false, 0, {}, logic + fullLocal},
                          Case{"mini chart", false, 1, {}, {"Users/kim/Local0501/Save"}},
                          Case{"named mini chart", false, 1, "Mini1",
                               {"Users/kim/Local0501/Mini1", "Users/kim/Local0501/Save"}},
                          Case{"graph", true, 0, "Graph1",
                               {"Users/kim/Local0501/Graph1", "Users/kim/Local0501/Image", "Users/kim/Local0501/Save"}}}) {
        SCOPED_TRACE(c.what);
        // removeRecursively deletes the folder itself too, so it is made again. Otherwise the full
        // chart's folders would still be there for the mini chart.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        if (c.graph) {
            CGraphCtrl* graph = MakeGraph();
            SetFolders(graph);
            graph->SetControlName(c.control);
            graph->CreateDirectoryW();
        } else {
            CChartCtrl* chart = MakeChart();
            SetFolders(chart);
            chart->m_nChartFrameType = c.frameType;
            chart->SetControlName(c.control);
            chart->CreateDirectoryW();
        }
        QStringList expected = local + c.extra;
        expected.sort();
        EXPECT_EQ(FoldersBelow(dir.path()), expected);
        // Called by hand to remove this case's control. The pointers are then cleared, since the
        // framework calls TearDown once more after the test and must not find the old control.
        TearDown();
        m_chart = nullptr;
        m_graph = nullptr;
    }
}

TEST_F(ChartControlInit, StartUpSwitchesComeFromMainPropertyWithTheirDefaults)
{
    struct Case {
        const char* what;
        QByteArray file;
        int autoScroll, scrollSync, frameSync, eventBar, taskBar, toolBar, itemLink, periodChange;
    };
    // For the bars, the value 0 in the file means hidden and turns into state 2. The last row
    // shows that other values leave the start state: TaskBar=5 stays 0 and ToolBar=1 stays 1.
    for (const Case& c :
         {Case{"no file", {}, 0, 0, 0, 0, 0, 1, 1, 0},
          Case{"every key",
               "[FRAME]\r\nAutoScroll=1\r\nScrollSync=1\r\nFrameSync=1\r\nTaskBar=0\r\nToolBar=0\r\nEventBar=1\r\n"
               "[ANAL]\r\nItemLink=0\r\nPeriodChange=1\r\n",
               1, 1, 1, 1, 2, 2, 0, 1},
          Case{"bars kept", "[FRAME]\r\nTaskBar=5\r\nToolBar=1\r\n", 0, 0, 0, 0, 0, 1, 1, 0}}) {
        SCOPED_TRACE(c.what);
        // A file written for the case before would otherwise be read again, and the row without a
        // file would not test the defaults.
        QFile::remove(dir.path() + QStringLiteral("/Users/kim/Local0501/MainProperty.inf"));
        if (!c.file.isEmpty())
            WriteMainProperty(c.file);
        CChartCtrl* chart = MakeChart();
        SetFolders(chart);
        chart->InitChartCtrl(0);
        EXPECT_EQ(chart->IsFocusAutoScroll(), c.autoScroll);
        EXPECT_EQ(chart->IsScrollSync(), c.scrollSync);
        EXPECT_EQ(chart->IsFrameSyncEvent(), c.frameSync);
        EXPECT_EQ(chart->IsShowEventBar(), c.eventBar);
        EXPECT_EQ(chart->GetTaskBarStatus(), c.taskBar);
        EXPECT_EQ(chart->GetToolBarStatus(), c.toolBar);
        EXPECT_EQ(chart->IsANALItemLink(), c.itemLink);
        EXPECT_EQ(chart->IsANALPeriodChange(), c.periodChange);

        // Without a workspace the first frame is made from the basic chart.
        ASSERT_EQ(chart->GetChartFrameSize(), 1);
        FakeChartFrame* first = Frame(100);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->initMode, -1);
        EXPECT_EQ(first->showScrollBar, 1);
        EXPECT_EQ(first->showTitleBar, 1);
        EXPECT_EQ(first->user, dir.path() + QStringLiteral("/Users/kim"));
        EXPECT_EQ(first->screen, QStringLiteral("0501"));
        EXPECT_EQ(first->barsOwner, chart);
        EXPECT_EQ(first->count, 1);
        // The frame-sync and auto-scroll switches are expected in the frame too, with the values
        // the control read.
        EXPECT_EQ(first->sync, c.frameSync);
        EXPECT_EQ(first->autoScroll, c.autoScroll);
        EXPECT_EQ(first->window.showTopBar, 1);
        EXPECT_EQ(first->window.fxOrder, -1);
        EXPECT_EQ(first->window.loginDate, -1);
        // Focused in the end, with the host told.
        EXPECT_EQ(first->focus, 1);
        // The last notice is the one that counts, because others may have been sent while the
        // frame was being set up.
        EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).last().frameId, 100);
        TearDown();
        m_chart = nullptr;
    }
}

TEST_F(ChartControlInit, TheMiniChartAlwaysMakesItsFrameWithoutATitleBar)
{
    // A full chart would read auto-scroll 1 and task-bar state 2 from this file. The checks below
    // expect 0 for both, which shows that the mini chart ignores it.
    WriteMainProperty("[FRAME]\r\nAutoScroll=1\r\nTaskBar=0\r\n");
    CChartCtrl* chart = MakeChart();
    SetFolders(chart);
    chart->InitMiniChartCtrl(0, 0, 0, 0);
    ASSERT_EQ(chart->GetChartFrameSize(), 1);
    FakeChartFrame* first = Frame(100);
    EXPECT_EQ(chart->GetChartFrameType(), CHART_FRAME_TYPE_MINI);
    EXPECT_EQ(first->showScrollBar, 1);
    EXPECT_EQ(first->showTitleBar, -1);
    EXPECT_EQ(first->window.frameType, CHART_FRAME_TYPE_MINI);
    EXPECT_EQ(first->initMode, 1);
    EXPECT_EQ(first->window.showTopBar, 0);
    EXPECT_EQ(first->autoScroll, 0);
    // The mini chart reads no start-up switches.
    EXPECT_EQ(chart->GetTaskBarStatus(), 0);
    EXPECT_FALSE(chart->IsFocusAutoScroll());

    CGraphCtrl* graph = MakeGraph();
    SetFolders(graph);
    graph->InitMiniGraphCtrl(0, 0, 0, 1);
    ASSERT_EQ(graph->GetChartFrameSize(), 1);
    // The graph control numbers its frames from 1000, the chart control from 100. Its mini frame
    // also starts with mode -1, where the mini chart's has 1.
    EXPECT_EQ(Frame(1000)->initMode, -1);
    EXPECT_EQ(Frame(1000)->graphBars, 1);
    EXPECT_EQ(Frame(1000)->window.logoWallPaper, -1); // the graph hands over no logo
}

TEST_F(ChartControlInit, AFirstFrameThatCannotBeMadeStopsTheInitialisation)
{
    CChartCtrl* chart = MakeChart();
    SetFolders(chart);
    // Makes the first frame's creation fail. The log must then show that the frame object was
    // deleted, and neither the count nor the current id may refer to it.
    frames.failCreates = 1;
    chart->InitChartCtrl(0);
    EXPECT_EQ(chart->GetChartFrameSize(), 0);
    EXPECT_EQ(chart->m_nChartFrameSize, 0);
    EXPECT_EQ(frames.log, QStringList({"failed 100", "deleted 100"}));
    EXPECT_EQ(chart->GetCurrentChartID(), -1);
}

TEST_F(ChartControlInit, DesignModeHidesTheBarsAndRelaysOutEachTime)
{
    // Made by hand, because MakeChart would not give the counting subclass. It is stored in
    // m_chart so that the fixture knows it like a control of its own.
    auto* chart = new CountingChartCtrl;
    ASSERT_TRUE(chart->Create(0x50000000, CRect(), &host, CHART_CTRL_ID));
    m_chart = chart;
    SetFolders(chart);
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    // Drops the layouts caused by creation and by the second frame, so that the list holds those
    // of the design-mode calls.
    chart->sizes.clear();

    chart->SetChartDesignMode(TRUE);
    chart->SetChartDesignMode(TRUE);
    // Two entries for two calls: the second one lays the control out again although the mode was
    // already on.
    EXPECT_EQ(chart->sizes, QList<LPARAM>({0x10001, 0x10001}));
    EXPECT_TRUE(chart->IsChartDesignMode());
    EXPECT_EQ(chart->GetToolBarStatus(), CHART_BAR_HIDDEN);
    EXPECT_EQ(chart->GetTaskBarStatus(), CHART_BAR_HIDDEN);
    EXPECT_EQ(chart->IsShowEventBar(), 0);
    for (int id : {100, 101}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Frame(id)->showScrollBar, -1);
        EXPECT_EQ(Frame(id)->showTitleBar, -1);
        EXPECT_EQ(Frame(id)->window.designMode, TRUE);
    }
    // Leaving it only passes the flag on.
    chart->SetChartDesignMode(FALSE);
    // Still the two layouts from before, and the title bars stay hidden: leaving design mode does
    // not bring the bars back.
    EXPECT_EQ(chart->sizes.size(), 2);
    EXPECT_EQ(Frame(100)->window.designMode, FALSE);
    EXPECT_EQ(Frame(100)->showTitleBar, -1);

    EXPECT_EQ(chart->LoadDesignSampleData(2), TRUE);
    EXPECT_EQ(Frame(101)->window.sampleKind, 2);
}

TEST(ChartControlWorkingDirectory, TheChartInfoFolderKeepsTheRealCase)
{
    struct Case {
        const char* current;
        const char* result;
        bool found;
    };
    // In these rows ChartInfo takes the place of the Bin folder and anything below it, whatever
    // its case, and is appended where there is no Bin. The rest of the path keeps its spelling and
    // its kind of slash. A bare "Bin" has no parent folder and counts as not found.
    for (const Case& c : {Case{R"(D:\Apps\Brightdesk Global\Bin)", R"(D:\Apps\Brightdesk Global\ChartInfo)", true},
                          Case{R"(D:\Apps\BRIGHTDESK global)", R"(D:\Apps\BRIGHTDESK global\ChartInfo)", true},
                          Case{R"(D:\Work\Bin)", R"(D:\Work\ChartInfo)", true},
                          Case{R"(C:\Kavra\chartbox\Bin\Forms)", R"(C:\Kavra\chartbox\ChartInfo)", true},
                          Case{"/opt/Kavra/Bin", "/opt/Kavra/ChartInfo", true},
                          Case{"/home/Kim/ChartBox/bin", "/home/Kim/ChartBox/ChartInfo", true},
                          Case{"Bin", "/ChartInfo", false}}) {
        SCOPED_TRACE(c.current);
        // Starts as the opposite of the expected answer, so a call that never sets the flag fails.
        bool found = !c.found;
        EXPECT_EQ(chart_host::ChartInfoFolder(QString::fromUtf8(c.current), &found), QString::fromUtf8(c.result));
        EXPECT_EQ(found, c.found);
    }
}

TEST_F(ChartControlInit, TheWorkingDirectoryOfTheProcessInItsRealCase)
{
    // The working directory belongs to the whole process. It is put back before the check, so that
    // later tests do not run in a temporary folder that is about to be deleted.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/MixedCase/Bin")));
    ASSERT_TRUE(QDir::setCurrent(dir.path() + QStringLiteral("/MixedCase/Bin")));
    CChartCtrl* chart = MakeChart();
    const QString folder = chart->GetWorkingDirectory();
    QDir::setCurrent(saved);
    // The temporary folder may be reached through a symbolic link while the system reports the
    // resolved path, so the expected path is resolved as well.
    EXPECT_EQ(folder, QDir(dir.path()).canonicalPath() + QStringLiteral("/MixedCase/ChartInfo"));
}
