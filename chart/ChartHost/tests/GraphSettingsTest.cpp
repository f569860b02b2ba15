// The graph control's plain settings: what a new control answers, setters that store and do
// nothing else, and the arrangement code left after each removed frame.
#include "ControlFixture.h"

#include <cfloat>
#include <functional>

namespace {

using GraphSettings = ChartControlTest;

TEST_F(GraphSettings, ANewControlAnswersItsDefaults)
{
    CGraphCtrl graph; // no window yet
    struct Case {
        const char* what;
        std::function<double()> read;
        double expected;
    };
    const Case cases[] = {
        {"frame status", [&] { return graph.GetChartFrameStatus(); }, -1},
        {"frame type", [&] { return graph.GetChartFrameType(); }, 0},
        {"frame maximised", [&] { return graph.IsChartFrameMax(); }, 0},
        {"top bar", [&] { return graph.GetTopBarStatus(); }, 0},
        {"task bar", [&] { return graph.GetTaskBarStatus(); }, 0},
        {"task bar before", [&] { return graph.GetTaskBarPrevStatus(); }, 0},
        {"tool bar", [&] { return graph.GetToolBarStatus(); }, 1},
        {"tool bar before", [&] { return graph.GetToolBarPrevStatus(); }, 1},
        {"event bar", [&] { return graph.IsShowEventBar(); }, 0},
        {"one scroll bar", [&] { return graph.IsFocusAutoScroll(); }, 1},
        {"scroll sync", [&] { return graph.IsScrollSync(); }, 1},
        {"frame sync", [&] { return graph.IsFrameSyncEvent(); }, 0},
        {"form saves", [&] { return graph.IsForm_NeedSaveLoad(); }, 1},
        {"navigation", [&] { return graph.GetChartNavigate(); }, 1},
        {"each period", [&] { return graph.IsEachPeriodProperty(); }, 0},
        {"changed", [&] { return graph.IsChangedChartProperty(0); }, 0},
        {"changed, asking the frames: none", [&] { return graph.IsChangedChartProperty(1); }, -1},
        {"compare top bar", [&] { return graph.IsShowCompareTopBar(); }, 0},
        {"current time", [&] { return graph.GetCurrentDateTime(); }, DBL_MAX},
        {"matched time", [&] { return graph.GetOrgCurrentDateTime(); }, DBL_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(), c.expected);
    }
    // A mark set by the host answers before the frames are asked.
    graph.SetChangedChartProperty(2);
    EXPECT_EQ(graph.IsChangedChartProperty(1), 2);
    graph.SetChangedChartProperty(0);
    EXPECT_TRUE(graph.GetOnlyChartRect().IsRectEmpty());
    EXPECT_EQ(graph.GetTaskBar(), nullptr);
    EXPECT_TRUE(graph.GetPathChtUser().isEmpty());
    EXPECT_FALSE(graph.GetChartHandle());
}

TEST_F(GraphSettings, SettersStoreTheirValueAndTouchNothingElse)
{
    CGraphCtrl* graph = MakeGraph();
    ASSERT_TRUE(graph);
    graph->InitGraphCtrl(0);
    host.notices.clear();

    graph->SetTaskBarStatus(2);
    graph->SetToolBarStatus(0);
    graph->SetTopBarStatus(2);
    EXPECT_EQ(graph->GetTaskBarStatus(), 2);
    EXPECT_EQ(graph->GetTaskBarPrevStatus(), 0);
    EXPECT_EQ(graph->GetToolBarStatus(), 0);
    EXPECT_EQ(graph->GetToolBarPrevStatus(), 1);
    EXPECT_EQ(graph->GetTopBarStatus(), 2);

    // The current time alone; the matched time keeps what it had.
    graph->SetCurrentDateTime(20261220093000.0);
    EXPECT_EQ(graph->GetCurrentDateTime(), 20261220093000.0);
    EXPECT_EQ(graph->GetOrgCurrentDateTime(), DBL_MAX);

    // The event bar's offer and its state are apart.
    graph->SetExistEventBar(0);
    graph->SetShowEventBar(1);
    EXPECT_EQ(graph->IsShowEventBar(), 1);
    EXPECT_EQ(graph->m_bExistEventBar, 0);

    // A copy: changing the given text afterwards leaves the setting.
    QString user = QStringLiteral("/users/kim");
    graph->SetPathChtUser(user);
    user.append(QStringLiteral("/other"));
    EXPECT_EQ(graph->GetPathChtUser(), QStringLiteral("/users/kim"));

    // Nothing reached the host and no frame was added or laid out for it.
    EXPECT_TRUE(host.notices.isEmpty());
    EXPECT_EQ(graph->GetChartFrameSize(), 1);
}

TEST_F(GraphSettings, RemovingFramesOneByOneWalksTheDefaultArrangements)
{
    CGraphCtrl* graph = MakeGraph();
    ASSERT_TRUE(graph);
    graph->InitGraphCtrl(0);
    while (graph->GetChartFrameSize() < 12)
        ASSERT_GE(graph->AddChartFrame(0), 0);
    graph->m_nChartFrameStatus = 100;
    QList<int> walk;
    while (graph->GetChartFrameSize() > 1) {
        graph->DeleteChartFrame(graph->GetChartFrameSize() - 1);
        walk.append(graph->GetChartFrameStatus());
    }
    EXPECT_EQ(walk, (QList<int>{90, 80, 70, 60, 50, 40, 30, 26, 12, 0, -1}));

    // Three frames arranged as code 11 leave two one above the other.
    ASSERT_GE(graph->AddChartFrame(0), 0);
    ASSERT_GE(graph->AddChartFrame(0), 0);
    graph->m_nChartFrameStatus = 11;
    graph->DeleteChartFrame(0);
    EXPECT_EQ(graph->GetChartFrameStatus(), 1);
}

} // namespace
