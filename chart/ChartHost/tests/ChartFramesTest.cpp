/*
 * Drives the chart and graph controls through adding, deleting, swapping, focusing and releasing
 * frames. A test makes a control, and its init call creates the first frame, with id 100 for a
 * chart or 1000 for a graph. After that, results are read in three places: the control's own
 * values, the recorded frame found by its id, and the notices the host received. Tests that go
 * through several controls call TearDown between cases so that ids and frames start afresh.
 * Notices are cleared once the set-up is done wherever only later ones count.
 */
#include "ControlFixture.h"

#include "platform/MessageBox.h"

namespace {

// Answers every message box and counts the boxes by text.
struct BoxCounter {
    // The hook answers IDOK so that the code under test goes on without a user. It captures this,
    // so the object must stay where it was made until its destructor puts the previous hook back.
    // An entry joins text and caption, as in "Error|Error".
    BoxCounter()
    {
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT) {
            boxes.append(text + QLatin1Char('|') + caption);
            return IDOK;
        });
    }
    ~BoxCounter() { SetMessageBoxHook(m_previous); }
    QStringList boxes;

private:
    MessageBoxHook m_previous;
};

} // namespace

using ChartFrames = ChartControlTest;

// The first frame takes the counter's start value, so three adds return 101 to 103 on a chart and
// 1001 to 1003 on a graph.
TEST_F(ChartFrames, AddedFramesTakeTheCounterAndTheLayoutFollowsTheCount)
{
    struct Case {
        bool graph;
        QList<int> ids;
    };
    for (const Case& c : {Case{false, {101, 102, 103}}, Case{true, {1001, 1002, 1003}}}) {
        SCOPED_TRACE(c.graph);
        QList<int> ids;
        QList<int> codes;
        if (c.graph) {
            CGraphCtrl* graph = MakeGraph();
            graph->InitGraphCtrl(0);
            EXPECT_EQ(graph->GetChartID(0), 1000);
            // The layout code is read after each add, while the control holds two, three and then
            // four frames. That gives 0, 12 and 26 for both kinds of control.
            for (int i = 0; i < 3; ++i) {
                ids.append(graph->AddChartFrame(0));
                codes.append(graph->GetChartFrameStatus());
            }
            EXPECT_EQ(Frame(1001)->graphBars, 1);
            // Counting the graph's frames hides their data grids.
            EXPECT_EQ(graph->GetChartFrameSize(), 4);
            // This check depends on the GetChartFrameSize call before it. Read earlier, the grid
            // would not have been hidden by that call yet.
            EXPECT_EQ(Frame(1002)->window.dataGridShown, 0);
        } else {
            CChartCtrl* chart = MakeChart();
            chart->InitChartCtrl(0);
            EXPECT_EQ(chart->GetChartID(0), 100);
            for (int i = 0; i < 3; ++i) {
                ids.append(chart->AddChartFrame(0));
                codes.append(chart->GetChartFrameStatus());
            }
            EXPECT_EQ(Frame(101)->graphBars, 0);
            EXPECT_EQ(chart->GetChartFrameSize(), 4);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(codes, QList<int>({0, 12, 26}));
        // Every frame knows the new count; the added ones start unfocused at their place,
        // from the screen's last chart status.
        FakeChartFrame* last = Frame(c.ids.last());
        EXPECT_EQ(last->count, 4);
        // The first added frame was made when the control held two frames. It must be told of the
        // later adds too, or it would still hold the old count.
        EXPECT_EQ(Frame(c.ids.first())->count, 4);
        EXPECT_EQ(last->index, 3);
        EXPECT_EQ(last->focus, 0);
        EXPECT_EQ(last->initMode, 0);
        EXPECT_EQ(last->owner, c.graph ? ChartFrameOwner::Graph : ChartFrameOwner::Chart);
        // Both cases run in one test body, so the fixture is emptied by hand. Clearing the two
        // pointers lets the next case, and the TearDown that runs after the body, start with no
        // control set.
        TearDown();
        m_chart = nullptr;
        m_graph = nullptr;
    }
}

// The id counter goes up with each attempt to make a frame, whatever becomes of the frame. Here
// 101 is deleted, 102 is made, 103 fails and 104 is made.
TEST_F(ChartFrames, IdsAreNeverReusedAndAFrameThatCannotBeMadeUsesUpItsId)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    ASSERT_EQ(chart->AddChartFrame(0), 101);
    // The argument is a place in the list, not an id: index 1 is frame 101.
    chart->DeleteChartFrame(1);
    EXPECT_EQ(chart->AddChartFrame(0), 102);

    frames.failCreates = 1;
    EXPECT_EQ(chart->AddChartFrame(0), -1);
    // Frames 100 and 102 are left. The failed add must not be counted, neither by the accessor nor
    // in the field behind it.
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    EXPECT_EQ(chart->m_nChartFrameSize, 2);
    EXPECT_EQ(chart->AddChartFrame(0), 104);
    // The frame object exists before its creation fails, so the control has to delete it, and just
    // once.
    EXPECT_EQ(frames.Count(QStringLiteral("deleted 103")), 1);
}

// A graph's ids start at 1000, but a chart that has made enough frames gets there as well. The
// owner therefore has to come from the kind of control and not from the range the id lies in.
TEST_F(ChartFrames, AFrameIsOwnedByItsControlKindWhateverItsId)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    // 900 frames made after the first take the id to 1000.
    for (int i = 0; i < 899; ++i) {
        // Each pass uses up one id and removes the frame again, so the list stays short while the
        // ids run from 101 to 999.
        ASSERT_GT(chart->AddChartFrame(0), 0);
        chart->DeleteChartFrame(1);
    }
    ASSERT_EQ(chart->AddChartFrame(0), 1000);
    EXPECT_EQ(Frame(1000)->owner, ChartFrameOwner::Chart);
    EXPECT_EQ(Frame(1000)->graphBars, 0);
}

TEST_F(ChartFrames, DeletingAFrameRenumbersTheRestAndTellsTheHost)
{
    struct Case {
        int frames;
        int codeBefore;
        int codeAfter;
    };
    // The layout after a deletion depends on the code before it as well as on the count: from
    // three frames, 11 leads to 1 but 26 leads to 0. The last case deletes the only frame and
    // leaves an empty control.
    for (const Case& c : {Case{3, 11, 1}, Case{3, 26, 0}, Case{2, 12, -1}, Case{4, 30, 12}, Case{12, 0, 90}, Case{1, -1, -1}}) {
        SCOPED_TRACE(c.frames);
        CChartCtrl* chart = MakeChart();
        chart->InitChartCtrl(0);
        for (int i = 1; i < c.frames; ++i)
            chart->AddChartFrame(0);
        // Set directly, so the deletion starts from the case's code and not from the one the adds
        // left behind.
        chart->m_nChartFrameStatus = c.codeBefore;
        // The id must be read before the deletion, since the list no longer holds it afterwards.
        // Index 1 is taken when there is one, so that frames behind it have to move up.
        const int deleted = chart->GetChartID(c.frames > 1 ? 1 : 0);
        host.notices.clear();

        chart->DeleteChartFrame(c.frames > 1 ? 1 : 0);
        EXPECT_EQ(chart->GetChartFrameStatus(), c.codeAfter);
        EXPECT_EQ(chart->GetChartFrameSize(), c.frames - 1);
        EXPECT_EQ(Frame(deleted), nullptr);
        ASSERT_EQ(host.Of(CHART_HOST_FRAME_DELETED).size(), 1);
        EXPECT_EQ(host.Of(CHART_HOST_FRAME_DELETED)[0].frameId, deleted);
        // With frames 100, 101 and 102, deleting 101 moves 102 from index 2 to index 1.
        if (c.frames == 3) {
            FakeChartFrame* third = Frame(102);
            EXPECT_EQ(third->index, 1);
            EXPECT_EQ(third->count, 2);
        }
        TearDown();
        m_chart = nullptr;
    }
}

TEST_F(ChartFrames, SwappingTwoFramesRefusesWhatTheListDoesNotHold)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    chart->AddChartFrame(0);
    host.notices.clear();
    struct Case {
        int index1, index2, relayout, result;
    };
    // Refused are a frame with itself, an index past the end on either distance, and a negative
    // one. With three frames, index 3 is the first that is too large.
    for (const Case& c : {Case{0, 0, 1, 0}, Case{0, 5, 1, 0}, Case{-1, 1, 1, 0}, Case{2, 3, 0, 0}}) {
        SCOPED_TRACE(c.index2);
        EXPECT_EQ(chart->SwapChartFrame(c.index1, c.index2, c.relayout), c.result);
    }
    EXPECT_EQ(chart->GetChartID(0), 100);

    EXPECT_EQ(chart->SwapChartFrame(0, 2, 0), 1);
    EXPECT_EQ(chart->GetChartID(0), 102);
    EXPECT_EQ(chart->GetChartID(2), 100);
    EXPECT_EQ(Frame(100)->index, 2);
    EXPECT_EQ(Frame(102)->index, 0);
    // The focus stays with frame 100, so the current index follows it from 0 to 2. As the focused
    // frame is the same, the host is told nothing.
    EXPECT_EQ(chart->GetCurrentChartIndex(), 2);
    EXPECT_EQ(chart->GetCurrentChartID(), 100);
    EXPECT_TRUE(host.notices.isEmpty());
}

TEST_F(ChartFrames, LookupShowsErrorForAWindowlessEntryAndUnknownIdsGetTheirFailureValues)
{
    BoxCounter boxes;
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    chart->AddChartFrame(0);
    Frame(101)->LoseWindow();

    // The walk goes on past the damaged entry, one box per entry and lookup.
    EXPECT_EQ(chart->GetChartManger(102), Frame(102));
    EXPECT_EQ(boxes.boxes, QStringList({"Error|Error"}));
    // Frame 100 stands before the damaged entry, so the walk ends without reaching it and no
    // second box appears.
    EXPECT_EQ(chart->GetChartManger(100), Frame(100));
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(chart->GetChartBlockCount(102), 3);

    struct Case {
        const char* what;
        int result;
        int expected;
    };
    // The calls run while the list is built, before the first check. Frame 102 still has index 2,
    // so the damaged entry before it keeps its place.
    for (const Case& c : {Case{"GetChartIndex(999)", chart->GetChartIndex(999), -1},
                          Case{"GetChartID(7)", chart->GetChartID(7), -1},
                          Case{"GetChartID(-1)", chart->GetChartID(-1), -1},
                          Case{"GetChartBlockCount(999)", chart->GetChartBlockCount(999), -1},
                          Case{"GetChartIndex(102)", chart->GetChartIndex(102), 2}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
    EXPECT_EQ(chart->GetChartManger(999), nullptr);
    EXPECT_EQ(chart->GetChartIndexManger(3), nullptr);

    // Only the frames in use are found by id.
    chart->m_nChartFrameSize = 2;
    // The list still holds three entries, but a count of 2 covers only indexes 0 and 1, which
    // leaves out frame 102.
    EXPECT_EQ(chart->GetChartIndex(102), -1);
    EXPECT_EQ(chart->GetChartIndex(100), 0);
}

TEST_F(ChartFrames, FocusMovesTellTheHostAndTheFrames)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    chart->AddChartFrame(0);
    host.notices.clear();

    chart->SetCurrentChartIndex(2);
    ASSERT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).size(), 1);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS)[0].frameId, 102);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS)[0].lParam, 0);
    EXPECT_EQ(Frame(102)->focus, 1);
    EXPECT_EQ(Frame(102)->holder, 1);
    EXPECT_EQ(Frame(100)->focus, 0);
    EXPECT_EQ(Frame(100)->holder, 0);
    EXPECT_EQ(Frame(102)->window.focusTaken, 1);
    EXPECT_EQ(Frame(100)->sizes.last(), 0x10001);
    // The same index again changes nothing.
    chart->SetCurrentChartIndex(2);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).size(), 1);

    chart->ChangeFrameFocus(1, 77);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).last().lParam, 77);

    // Following a frame by id, and an id no frame has: no frame is marked and the
    // readers take the first frame.
    chart->ChangeFrameFocusDrag(101, 1);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).last().frameId, 101);
    EXPECT_EQ(chart->GetCurrentChartIndex(), 1);
    chart->ChangeFrameFocusDrag(555, 1);
    // The three notices come from the index change, ChangeFrameFocus and the drag to 101. The
    // unknown id adds none.
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).size(), 3);
    // The field and its accessor differ here: code that reads the field directly must be ready for
    // -1.
    EXPECT_EQ(chart->m_nCurrentChartIndex, -1);
    EXPECT_EQ(chart->GetCurrentChartIndex(), 0);
    EXPECT_EQ(chart->GetCurrentChartID(), 100);
    for (int id : {100, 101, 102})
        EXPECT_EQ(Frame(id)->focus, 0) << id;

    // The graph control tells the host 1 whatever the caller gives.
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).last().frameId, 1000);
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_FOCUS).last().lParam, 1);
}

TEST_F(ChartFrames, AFocusIndexOutsideTheFramesIsIgnoredAndLogged)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    // The marks are cleared by hand so that a 1 found later can only come from
    // DoCurrentChartFocus.
    for (FakeChartFrame* frame : frames.alive)
        frame->focus = 0;

    for (int stale : {-1, 2, 40}) {
        SCOPED_TRACE(stale);
        WarningCapture warnings;
        chart->m_nCurrentChartIndex = stale;
        chart->DoCurrentChartFocus(-1);
        EXPECT_EQ(warnings.texts.size(), 1);
        EXPECT_EQ(Frame(100)->focus, 0);
        EXPECT_EQ(Frame(101)->focus, 0);
    }
    chart->m_nCurrentChartIndex = 1;
    // An argument of -1 stands for the current index, while the call with 100 names a frame by its
    // id.
    chart->DoCurrentChartFocus(-1);
    EXPECT_EQ(Frame(101)->focus, 1);
    EXPECT_EQ(Frame(101)->window.focusTaken, 1);
    chart->DoCurrentChartFocus(100);
    EXPECT_EQ(Frame(100)->focus, 1);
    EXPECT_EQ(Frame(101)->focus, 1); // the others are left alone

    WarningCapture warnings;
    chart->DeleteChartFrame(7);
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    EXPECT_EQ(warnings.texts.size(), 1);
}

TEST_F(ChartFrames, SetMultiChartReleasesEveryFrameAndReportsTheLayout)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    // These four fields get the opposite of what the call must leave, so a reset that did not
    // happen would show.
    chart->m_bScrollSync = 1;
    chart->m_bFrameSyncEvent = 1;
    chart->m_nShowEventBar = 1;
    chart->m_bAutoScroll = 0;
    host.notices.clear();

    chart->SetMultiChart(26);
    const QList<HostWindow::Notice> released = host.Of(CHART_HOST_FRAME_RELEASE);
    ASSERT_EQ(released.size(), 2);
    EXPECT_EQ(released[0].frameId, 100);
    EXPECT_EQ(released[1].frameId, 101);
    EXPECT_EQ(released[0].text, QStringLiteral("ALL"));
    EXPECT_EQ(released[1].text, QStringLiteral("ALL"));
    ASSERT_EQ(host.Of(CHART_HOST_MULTI_CHART).size(), 1);
    EXPECT_EQ(host.Of(CHART_HOST_MULTI_CHART)[0].frameId, 26);
    // The layout notice has to come after the releases, so the host hears of the new layout once
    // the old frames have been given up.
    EXPECT_EQ(host.notices.last().code, CHART_HOST_MULTI_CHART);
    EXPECT_EQ(frames.Count(QStringLiteral("deleted 100")), 1);
    EXPECT_EQ(frames.Count(QStringLiteral("deleted 101")), 1);
    EXPECT_TRUE(chart->m_bAutoScroll);
    EXPECT_FALSE(chart->m_bScrollSync);
    EXPECT_FALSE(chart->m_bFrameSyncEvent);
    EXPECT_EQ(chart->m_nShowEventBar, 0);
    EXPECT_TRUE(chart->m_totProperty.m_charts.isEmpty());
}

TEST_F(ChartFrames, TheFrameTypeGoesToLaterFramesAndTheNamedOne)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->SetChartFrameType(100, CHART_FRAME_TYPE_MINI);
    EXPECT_EQ(chart->GetChartFrameType(), CHART_FRAME_TYPE_MINI);
    EXPECT_EQ(Frame(100)->window.frameType, CHART_FRAME_TYPE_MINI);
    chart->AddChartFrame(0);
    EXPECT_EQ(Frame(101)->window.frameType, CHART_FRAME_TYPE_MINI);
    // No frame has id 999, yet the type is still kept for later frames. Frame 101 keeps the one it
    // was made with.
    chart->SetChartFrameType(999, CHART_FRAME_TYPE_FULL);
    EXPECT_EQ(chart->GetChartFrameType(), CHART_FRAME_TYPE_FULL);
    EXPECT_EQ(Frame(101)->window.frameType, CHART_FRAME_TYPE_MINI);

    // Adding a copy of the only frame sets its maximise button back to normal and takes
    // its show flags.
    Frame(100)->showTitleBar = -1;
    chart->m_nCurrentChartIndex = 0;
    chart->DeleteChartFrame(1);
    // An argument of 1 asks for a copy. The id is 102 because the deleted frame had used 101.
    EXPECT_EQ(chart->AddChartFrame(1), 102);
    EXPECT_EQ(Frame(100)->maxStatus, 0);
    EXPECT_EQ(Frame(102)->showTitleBar, -1);
    EXPECT_EQ(Frame(102)->showScrollBar, 1);
    EXPECT_EQ(Frame(100)->window.saved, QStringList({"LastChartStatus.lcs", "comm"}));
    EXPECT_EQ(Frame(102)->initMode, 0);
}
