// The control's chart-wide switches, the frames' settings, the market-map defaults, the
// configuration dialog it chooses (and the two choices it reads back), and the template
// window's save and apply messages.
#include "ControlFixture.h"

#include "ChartHost/ConfigDialogChoice.h"

#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

using PropertyTypeApply = ChartControlTest;
using ConfigDialogApply = ChartControlTest;
using CtrlTemplMessages = ChartControlTest;

// A chart control with three frames (100, 101, 102).
CChartCtrl* WithThreeFrames(CChartCtrl* chart)
{
    // InitChartCtrl makes the first frame itself, so two more calls give three.
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    chart->AddChartFrame(0);
    return chart;
}

} // namespace

// Runs one switch per row on a fresh control and checks both sides: what the control keeps and
// what its three frames were given. Row {0, 0} shows the difference: the control's top bar goes
// from 0 to 2, while the frames receive the plain 0.
TEST_F(PropertyTypeApply, EachSwitchReachesTheControlAndTheFramesItNames)
{
    struct Case {
        int type;
        int value;
        // What the control keeps afterwards (-9: not checked) and what every frame shows.
        int topBar, taskBar, toolBar, eventBar, autoScroll, frameSync, scrollSync;
        // For the top bar and the sync flag, -1 is the value planted in the frames before the
        // call, so a -1 here says the switch did not reach them.
        int frameTopBar, frameTitle, frameScroll, frameAutoScroll, frameSyncFlag, fast, compare, data;
        // The relayouts each frame got.
        int frameSizes;
    };
    // The control starts with the top bar 0 (previous 0), the task bar 0 (previous 0), the
    // tool bar 1 (previous 1), no event bar, the scroll link on; the frames with both bars.
    const Case cases[] = {
        {0, 0, /*ctrl*/ 2, 0, 1, 0, 0, 0, 1, /*frames*/ 0, 1, 1, 0, -1, -1, -1, -1, 0},
        {0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, -1, -1, -1, -1, 0},
        // Values other than 0 and 1 leave the control's top bar, the frames still take them.
        {0, 5, 0, 0, 1, 0, 0, 0, 1, 5, 1, 1, 0, -1, -1, -1, -1, 0},
        // Title bars: only a changed flag relays a frame out.
        {1, 0, 0, 0, 1, 0, 0, 0, 1, -1, 0, 1, 0, -1, -1, -1, -1, 1},
        {1, 1, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {2, 0, 0, 0, 1, 0, 0, 0, 1, -1, 1, 0, 0, -1, -1, -1, -1, 1},
        {3, 0, 0, 2, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {3, 7, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {4, 0, 0, 0, 2, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {5, 1, 0, 0, 1, 1, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {6, 1, 0, 0, 1, 0, 1, 0, 1, -1, 1, 1, 1, -1, -1, -1, -1, 0},
        {7, 1, 0, 0, 1, 0, 0, 1, 1, -1, 1, 1, 0, 1, -1, -1, -1, 0},
        {8, 0, 0, 0, 1, 0, 0, 0, 0, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {11, 30, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, 30, -1, -1, 0},
        {12, 4, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, 4, -1, 0},
        {13, 5000, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, 5000, 0},
        // Unknown switches change nothing.
        {9, 1, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {10, 1, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
        {14, 1, 0, 0, 1, 0, 0, 0, 1, -1, 1, 1, 0, -1, -1, -1, -1, 0},
    };
    // A new control per row keeps one switch from colouring the next. The recorder and the owner
    // window are declared before the control and outlive it, since DeleteChartCtrl runs at the end
    // of the body.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value);
        FrameRecorder recorder;
        HostWindow owner;
        IChartCtrl* made = MakeChartCtrl(&owner);
        auto* chart = WithThreeFrames(static_cast<CChartCtrl*>(made));
        // Current and previous state are set as pairs because showing a bar restores the previous
        // one. Row {3, 7} therefore ends with the task bar at 0, not at 7.
        chart->m_nTopBarStatus = chart->m_nTopBarPrevStatus = 0;
        chart->m_nTaskBarStatus = chart->m_nTaskBarPrevStatus = 0;
        chart->m_nToolBarStatus = chart->m_nToolBarPrevStatus = 1;
        chart->m_nShowEventBar = 0;
        chart->m_bAutoScroll = 0;
        chart->m_bFrameSyncEvent = 0;
        chart->m_bScrollSync = 1;
        // Known values go into the frames after they were made, and the relayouts from their
        // creation are cleared. Without this a row could pass or fail on what the start-up left
        // behind.
        for (FakeChartFrame* frame : recorder.alive) {
            frame->window.showTopBar = -1;
            frame->showTitleBar = frame->showScrollBar = 1;
            frame->autoScroll = 0;
            frame->sync = -1;
            frame->sizes.clear();
        }
        chart->ChangeMainPropertyType(c.type, c.value, 0);
        EXPECT_EQ(chart->m_nTopBarStatus, c.topBar);
        EXPECT_EQ(chart->m_nTaskBarStatus, c.taskBar);
        EXPECT_EQ(chart->m_nToolBarStatus, c.toolBar);
        EXPECT_EQ(chart->m_nShowEventBar, c.eventBar);
        EXPECT_EQ(chart->m_bAutoScroll, c.autoScroll);
        EXPECT_EQ(chart->m_bFrameSyncEvent, c.frameSync);
        EXPECT_EQ(chart->m_bScrollSync, c.scrollSync);
        // Checked before the loop, which would pass without testing anything if the list were
        // empty.
        ASSERT_EQ(recorder.alive.size(), 3);
        for (FakeChartFrame* frame : recorder.alive) {
            SCOPED_TRACE(frame->id);
            EXPECT_EQ(frame->window.showTopBar, c.frameTopBar);
            EXPECT_EQ(frame->showTitleBar, c.frameTitle);
            EXPECT_EQ(frame->showScrollBar, c.frameScroll);
            EXPECT_EQ(frame->autoScroll, c.frameAutoScroll);
            EXPECT_EQ(frame->sync, c.frameSyncFlag);
            EXPECT_EQ(frame->window.fastModeSize, c.fast);
            EXPECT_EQ(frame->window.maxCompare, c.compare);
            EXPECT_EQ(frame->window.maxData, c.data);
            EXPECT_EQ(frame->sizes.size(), c.frameSizes);
            // 0x10001 holds 1 in both the low and the high word. Rows that expect no relayout have
            // no entry to look at.
            if (c.frameSizes > 0)
                EXPECT_EQ(frame->sizes.front(), LPARAM(0x10001));
        }
        DeleteChartCtrl(made);
    }
}

// The previous state is 1 here, unlike in the table above where it is 0. Hiding moves both bars to
// 2 and keeps the 1 aside, and showing brings that 1 back.
TEST_F(PropertyTypeApply, HiddenBarsComeBackInTheirPreviousState)
{
    CChartCtrl* chart = WithThreeFrames(MakeChart());
    chart->m_nTopBarPrevStatus = 1;
    chart->m_nTaskBarPrevStatus = 1;
    chart->ChangeMainPropertyType(0, 0, 1);
    chart->ChangeMainPropertyType(3, 0, 1);
    EXPECT_EQ(chart->m_nTopBarStatus, 2);
    EXPECT_EQ(chart->m_nTaskBarStatus, 2);
    chart->ChangeMainPropertyType(0, 1, 1);
    chart->ChangeMainPropertyType(3, 1, 1);
    EXPECT_EQ(chart->m_nTopBarStatus, 1);
    EXPECT_EQ(chart->m_nTaskBarStatus, 1);
    // The frame gets the value of the last top-bar call, which is 1, and not the control's own
    // state number.
    EXPECT_EQ(Frame(101)->window.showTopBar, 1);
}

TEST_F(PropertyTypeApply, AColourTableRepaintsEveryTitleBarAndKeepsTheSwitches)
{
    CChartCtrl* chart = WithThreeFrames(MakeChart());
    const int top = chart->m_nTopBarStatus;
    const int scrollSync = chart->m_bScrollSync;
    // The indexes include a negative one, and each of them must still lead to exactly one repaint
    // per frame. The counters go back to 0 before each call so that the repaints do not add up.
    for (int index : {0, 5, -3}) {
        for (FakeChartFrame* frame : frames.alive)
            frame->titleRedraws = 0;
        chart->ChangeColorTbl(index);
        for (FakeChartFrame* frame : frames.alive)
            EXPECT_EQ(frame->titleRedraws, 1) << frame->id << " index " << index;
    }
    EXPECT_EQ(chart->m_nTopBarStatus, top);
    EXPECT_EQ(chart->m_bScrollSync, scrollSync);
}

TEST_F(PropertyTypeApply, AChosenFrameSkinReachesEveryTitleBar)
{
    CChartCtrl* chart = WithThreeFrames(MakeChart());
    // SendMessage returns after the handler has run, so the reload counts can be read at once.
    EXPECT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_CHART_FRAME_SKIN_CHANGE, 0, 0), 1);
    for (FakeChartFrame* frame : frames.alive)
        EXPECT_EQ(frame->skinReloads, 1) << frame->id;
}

// The frame id decides who owns the answer. An existing frame gives a pointer to its own record,
// an unknown id such as 999 gives null, and -1 gives a new record that the caller must delete.
TEST_F(PropertyTypeApply, FrameSettingsAreTheFramesOrANewDefaultTheCallerOwns)
{
    CChartCtrl* chart = WithThreeFrames(MakeChart());
    // This record lives on the stack and the frame merely points to it, so the pointer returned
    // for frame 101 must not be deleted.
    CProperty_BASE kept;
    Frame(101)->window.globalProperty = &kept;
    EXPECT_EQ(chart->GetChartGlobalProperty(101, 1, 1), &kept);
    EXPECT_EQ(chart->GetChartGlobalProperty(999, 1, 1), nullptr);
    EXPECT_EQ(chart->GetChartGlobalProperty_YLayer(999, 0), nullptr);

    // Asked twice, to show that -1 makes a new object per call and not one shared default. The
    // unique_ptrs take over the ownership.
    std::unique_ptr<CProperty_BASE> first(chart->GetChartGlobalProperty(-1, 0, 0));
    std::unique_ptr<CProperty_BASE> second(chart->GetChartGlobalProperty(-1, 0, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), &kept);
    EXPECT_EQ(first->m_frame.m_titleBarShown, CProperty_BASE().m_frame.m_titleBarShown);

    // Changing a frame's setting: the frame takes a copy as a workspace's setting; no
    // frame or no record does nothing.
    chart->ChangeChartGlobalProperty(101, first.get());
    // The order is part of the check: the window enters workspace mode, takes the property and
    // then loads its status.
    EXPECT_EQ(Frame(101)->window.calls,
              QStringList({QStringLiteral("workspace mode 1"), QStringLiteral("take property"),
                           QStringLiteral("load status")}));
    EXPECT_EQ(Frame(101)->window.frameType, 0);
    // Emptied so that the two calls below, one with a null record and one with an unknown frame,
    // would show up if they reached this frame.
    Frame(101)->window.calls.clear();
    chart->ChangeChartGlobalProperty(101, nullptr);
    chart->ChangeChartGlobalProperty(999, first.get());
    EXPECT_TRUE(Frame(101)->window.calls.isEmpty());
}

// Asks for frame 4242, which the control does not have, and compares the whole returned record
// with the default values.
TEST_F(PropertyTypeApply, MarketMapSettingsOfAMissingFrameAreTheDefaults)
{
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    const tagMarketMapConfigInfo info = graph->GetMMConfigProperty(4242);
    // The fields are laid out in one array so that a single loop can compare them; a failure then
    // names the position, counted from 1.
    const long long values[] = {info.nSelectOutline, info.nGroupNameMode, info.nEllipse,
                                info.crLevelColor[0], info.crLevelColor[1], info.crLevelColor[2],
                                info.nLevelWidth[0], info.nLevelWidth[1], info.nLevelWidth[2],
                                info.nLevelStyle[0], info.nLevelStyle[1], info.nLevelStyle[2],
                                info.crSelectColor, info.nSelectWidth, info.nSelectStyle};
    const long long expected[] = {1, 0, 0, 0x00FFFF, 0xD3D3D3, 0x8EE695, 2, 1, 1, 0, 0, 0, 0, 2, 0};
    // 15 is the length of both arrays: three switches, three groups of three levels, and three
    // values for the selection. A new field needs an entry in both arrays and a higher bound here.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(values[i], expected[i]) << "value " << i + 1;
    // A missing frame takes no settings (and nothing breaks).
    tagMarketMapConfigInfo changed;
    changed.nEllipse = 1;
    graph->ChangeMMConfigProperty(4242, &changed);
    graph->ChangeMMConfigProperty(1000, nullptr);
    // The refused change had set nEllipse to 1. Reading 0 again shows that it did not leak into
    // the defaults handed out for missing frames.
    EXPECT_EQ(graph->GetMMConfigProperty(4242).nEllipse, 0);
}

// Feeds made-up situations to ChooseConfigDialog and compares the dialog and the object number it
// returns. No control is created and no dialog opens, so the choice is tested apart from the
// windows.
TEST_F(ConfigDialogApply, TheModeTheFrameTypeAndTheSelectionChooseTheDialog)
{
    // A pane layer whose object 4 is a bound indicator and object 5 a moving average.
    CProperty_BASE chart;
    // The layer belongs to the chart record, so the indicators appended through this pointer are
    // found again when the cases pass that record in.
    CProperty_YLAYER* layer = chart.GetYLayer(0);
    ASSERT_NE(layer, nullptr);
    CProperty_INDICA bound;
    // The list position is the object number the cases use: 4 for this indicator and 5 for the
    // moving average.
    bound.m_listPosition = 4;
    bound.m_yScaleType = 6;
    bound.m_logicName = QStringLiteral("Bound");
    CProperty_INDICA average;
    average.m_listPosition = 5;
    // The rows for object 5 pass an empty name, so the choice of the moving-average dialog has to
    // come from this record and not from the situation's text.
    average.m_logicName = QStringLiteral("가격이동평균");
    layer->m_indicators.append(bound);
    layer->m_indicators.append(average);

    // The object goes in by its number and may come out as another one. With an empty name, object
    // 5 comes back as 1 and, in the graph control, object 4 as 0: their places in m_indicators.
    // Rows that pass a name get their number back unchanged, and so does the chart control's bound
    // object 4.
    struct Case {
        bool graph;
        int design, alert, frameType, kind;
        const char* name;
        int object;
        ConfigDialog dialog;
        int objectHandedOn;
    };
    // Frame type 0 is the full chart and 1 the mini chart. The kind matters in the mini-chart
    // rows; -1 there means that nothing is selected.
    const Case cases[] = {
        // Design mode and full charts: the configuration frame, whatever is selected.
        {false, 1, 0, 1, -1, "", -1, ConfigDialog::MainFrame, -1},
        {false, 0, 0, 0, 1, "RSI", 2, ConfigDialog::MainFrame, 2},
        // A mini chart with the trade alert on: the configuration frame too.
        {false, 0, 1, 1, -1, "", -1, ConfigDialog::MainFrame, -1},
        // Mini chart: by the selection's kind.
        {false, 0, 0, 1, -1, "", -1, ConfigDialog::MiniChartFrame, -1},
        {false, 0, 0, 1, 0, "", -1, ConfigDialog::MiniChartType, -1},
        {false, 0, 0, 1, 1, "RSI", 3, ConfigDialog::IndicatorFrame, 3},
        {false, 0, 0, 1, 3, "Bound", 4, ConfigDialog::Binding, 4},
        {false, 0, 0, 1, 2, "이평그물지표", 9, ConfigDialog::MovingAverages, 9},
        {false, 0, 0, 1, 2, "거래량이동평균", 9, ConfigDialog::MovingAverages, 9},
        {false, 0, 0, 1, 2, "", 5, ConfigDialog::MovingAverages, 1},
        // A bound indicator: the binding dialog gets the object id its tree goes by.
        {false, 0, 0, 1, 2, "", 4, ConfigDialog::Binding, 4},
        {false, 0, 0, 1, 2, "MACD", 8, ConfigDialog::IndicatorFrame, 8},
        {false, 0, 0, 1, 5, "", -1, ConfigDialog::None, -1},
        // The chart control's bound frame is 7, the graph control's 8.
        {false, 0, 0, 7, -1, "", -1, ConfigDialog::Binding, -1},
        {false, 0, 0, 8, -1, "", -1, ConfigDialog::MainFrame, -1},
        {true, 0, 0, 8, -1, "", -1, ConfigDialog::Binding, -1},
        {true, 0, 0, 7, -1, "", -1, ConfigDialog::MainFrame, -1},
        // The graph control has no design-mode or alert test and no bound objects here.
        {true, 1, 1, 1, -1, "", -1, ConfigDialog::MiniChartFrame, -1},
        {true, 0, 0, 1, 3, "Bound", 4, ConfigDialog::None, 4},
        {true, 0, 0, 1, 2, "", 4, ConfigDialog::IndicatorFrame, 0},
        {true, 0, 0, 1, 2, "이평그물지표", 9, ConfigDialog::MovingAverages, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "graph " << c.graph << " design " << c.design << " alert " << c.alert
                                        << " frame " << c.frameType << " kind " << c.kind << " object " << c.object);
        // A new situation per row, so no field keeps a value from the row before.
        ConfigDialogSituation s;
        s.graphControl = c.graph;
        s.designMode = c.design;
        s.tradeAlert = c.alert;
        s.frameType = c.frameType;
        s.kind = c.kind;
        s.name = QString::fromUtf8(c.name);
        // The pane is the one whose layer was filled above, which the rows with an empty name
        // depend on.
        s.pane = 0;
        s.object = c.object;
        s.chart = &chart;
        const ConfigDialogChoice choice = ChooseConfigDialog(s);
        // Both enums are compared as int, so a failure prints plain numbers.
        EXPECT_EQ(int(choice.dialog), int(c.dialog));
        EXPECT_EQ(choice.object, c.objectHandedOn);
    }
}

// Cancel throws the dialog's settings away, but the two choices about how settings apply must
// still arrive in the control. Both start at 0 so that the 1 read back can only come from the
// dialog.
TEST_F(ConfigDialogApply, CancellingTheConfigurationStillReadsBothChoicesBack)
{
    CChartCtrl* chart = WithThreeFrames(MakeChart());
    CProperty_BASE kept;
    // The frames share one record, so the focused one is sure to have a setting; without it no
    // dialog would open, as the second half shows.
    for (FakeChartFrame* frame : frames.alive)
        frame->window.globalProperty = &kept;
    chart->SetCurrentChartIndex(1);
    chart->m_nConfigOption = 0;
    chart->m_bEachPeriodProperty = 0;

    // While the dialog runs the user ticks both choices, then cancels.
    int seen = 0;
    // DoConfigPropertyEvent does not return while the dialog is open, so the test cannot act on it
    // from the lines below. The timer fires inside the dialog's own event loop and plays the user.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<CConfigMainFrameDlg*>(widget);
            // Other top-level widgets, and a dialog that is already closed but not yet destroyed,
            // are passed over.
            if (!dialog || !dialog->isVisible())
                continue;
            ++seen;
            // The choices are set before EndDialog because they are read back once the dialog has
            // ended.
            dialog->SetAllFrameApply(1);
            dialog->SetEachPeriodProperty(1);
            dialog->EndDialog(IDCANCEL);
        }
    });
    poll.start();
    chart->DoConfigPropertyEvent(0, -1, QString(), -1, -1, -1, 0);
    poll.stop();
    EXPECT_EQ(int(chart->GetLastConfigDialog()), int(ConfigDialog::MainFrame));
    // One means that a single dialog appeared and the first tick that found it also closed it.
    // With 0 the checks below would say nothing about cancelling.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(chart->GetConfigOption(), 1);
    EXPECT_EQ(chart->IsEachPeriodProperty(), 1);

    // Without the focused frame's setting no dialog opens and the choices stay.
    for (FakeChartFrame* frame : frames.alive)
        frame->window.globalProperty = nullptr;
    // The first half left this at 1, so it goes back to 0 to show that the call below leaves it
    // alone. In the same way the last dialog has to change from MainFrame to None.
    chart->m_nConfigOption = 0;
    QStringList noItems;
    chart->DoConfigPropertyBinding(10, noItems);
    EXPECT_EQ(int(chart->GetLastConfigDialog()), int(ConfigDialog::None));
    EXPECT_EQ(chart->GetConfigOption(), 0);
}

TEST_F(CtrlTemplMessages, SaveAndApplyGoToTheFocusedFrame)
{
    CChartCtrl* chart = WithThreeFrames(MakeChart());
    // The messages carry bare pointers to UTF-16 text. These strings outlive the SendMessage
    // calls, which return after the handler has run.
    const std::u16string name = u"MyStyle";
    const std::u16string text = u"second";
    struct Case {
        int current;
        int frame;
    };
    // Index 2 is the third frame, id 102. Index -1 means that no frame is focused, and the
    // messages then go to the first one, id 100.
    for (const Case& c : {Case{2, 102}, Case{-1, 100}}) {
        SCOPED_TRACE(c.current);
        chart->m_nCurrentChartIndex = c.current;
        for (FakeChartFrame* frame : frames.alive)
            frame->window.calls.clear();
        EXPECT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_CHART_TEMPL_SAVE, WPARAM(name.c_str()), LPARAM(text.c_str())),
                  1);
        EXPECT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_CHART_TEMPL_APPLY, 1, LPARAM(name.c_str())), 1);
        for (FakeChartFrame* frame : frames.alive) {
            SCOPED_TRACE(frame->id);
            // The other two frames must have an empty list, which shows that the messages were not
            // sent round to all of them.
            const QStringList expected = frame->id == c.frame
                                             ? QStringList({QStringLiteral("templ save MyStyle|second"),
                                                            QStringLiteral("templ load MyStyle -1 0")})
                                             : QStringList();
            EXPECT_EQ(frame->window.calls, expected);
        }
    }
    // A refused template still answers 1; the window said why.
    Frame(100)->window.templResult = false;
    // The loop ended with index -1, so frame 100 is now chosen explicitly.
    chart->m_nCurrentChartIndex = 0;
    EXPECT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_CHART_TEMPL_APPLY, 1, LPARAM(u"../x")), 1);
    // The name arrives at the window unchanged, so the refusal is the window's decision and not
    // the control's.
    EXPECT_EQ(Frame(100)->window.calls.last(), QStringLiteral("templ load ../x -1 0"));
}

namespace {
using PeriodChangeApply = ChartControlTest;
} // namespace

// Moves a frame from period 4 to another period and compares the full list of calls its window
// received. The files are named after the period number, so the old one must be saved while the
// frame is still at 4 and the new one loaded after it has been set to 2.
TEST_F(PeriodChangeApply, ASettingPerPeriodIsSavedAndTheNewPeriodsFileApplied)
{
    struct Case {
        const char* what;
        // The first three flags must all be 1 for any file to be saved or loaded; the rows at the
        // end switch them off one at a time and expect nothing but the new period to be set.
        int keep, each, needSaveLoad, newPeriod, frameType, itemLink, periodChange;
        bool fileExists;
        QStringList calls;
    };
    // The {save} mark stands for the save folder, which is known only once the temporary folder
    // exists; the loop fills it in.
    const QString oldFile = QStringLiteral("save period file {save}4_LastChartPeriod.lcp");
    // The 7 at the end is the last argument of ChangeDataPeriodInfo, just as the 5 in the period
    // value is its third.
    const QString newFile = QStringLiteral("load period file {save}2_LastChartPeriod.lcp 0 7");
    const QStringList setOnly{QStringLiteral("period 2"), QStringLiteral("period value 2 5")};
    // Drawings are saved right after the old period's file and loaded last, after the new one. The
    // brackets show the key they are loaded with: empty when they follow the item alone, filled
    // when they follow the period as well.
    const Case cases[] = {
        {"full chart, no drawings link", 1, 1, 1, 2, 0, 0, 0, false, {oldFile, setOnly[0], setOnly[1], newFile}},
        {"drawings follow the item", 1, 1, 1, 2, 0, 1, 0, false,
         {oldFile, QStringLiteral("save drawings"), setOnly[0], setOnly[1], newFile, QStringLiteral("load drawings [] 1")}},
        {"drawings follow the period too", 1, 1, 1, 2, 0, 1, 1, false,
         {oldFile, QStringLiteral("save drawings"), setOnly[0], setOnly[1], newFile,
          QStringLiteral("load drawings [KEY] 1")}},
        {"a mini chart without the file loads nothing", 1, 1, 1, 2, 1, 1, 0, false,
         {oldFile, QStringLiteral("save drawings"), setOnly[0], setOnly[1]}},
        {"a mini chart with the file", 1, 1, 1, 2, 1, 0, 0, true, {oldFile, setOnly[0], setOnly[1], newFile}},
        {"the same period only sets it", 1, 1, 1, 4, 0, 1, 0, false,
         {QStringLiteral("period 4"), QStringLiteral("period value 4 5")}},
        {"keep off", 0, 1, 1, 2, 0, 1, 0, false, setOnly},
        {"each-period flag off", 1, 0, 1, 2, 0, 1, 0, false, setOnly},
        {"the form does not save", 1, 1, 0, 2, 0, 1, 0, false, setOnly},
    };
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecorder recorder;
        HostWindow owner;
        IChartCtrl* made = MakeChartCtrl(&owner);
        auto* chart = static_cast<CChartCtrl*>(made);
        // The paths and the screen number come before InitChartCtrl, which reads its start-up file
        // from the folder they form.
        chart->SetPathChtUser(user.path() + QLatin1Char('/'));
        chart->SetChartTRNumber(QStringLiteral("0501"));
        chart->InitChartCtrl(0);
        // Set after InitChartCtrl, because it fills switches such as the item link from the
        // start-up file or its defaults and would overwrite them.
        chart->m_nChartFrameType = c.frameType;
        chart->m_bEachPeriodProperty = c.each;
        chart->m_bForm_NeedSaveLoad = c.needSaveLoad;
        chart->m_bANALItemLink = c.itemLink;
        chart->m_bANALPeriodChange = c.periodChange;
        // Built from the same user path and screen number the control was given, so the test looks
        // in the folder the control uses.
        const QString save = GetPath_Local_Save(user.path() + QLatin1Char('/'), QStringLiteral("0501"));
        QDir().mkpath(save);
        // The cases share one temporary folder, so a file made for an earlier case has to go.
        QFile::remove(save + QStringLiteral("2_LastChartPeriod.lcp"));
        if (c.fileExists) {
            // An empty file is enough: what counts is that it exists, since the fake window just
            // notes the load call.
            QFile file(save + QStringLiteral("2_LastChartPeriod.lcp"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_FALSE(recorder.alive.isEmpty());
        FakeChartFrame* frame = recorder.alive.front();
        // This is the period the frame is leaving. The calls made during start-up are cleared so
        // that the list begins with the change.
        frame->window.request.nPeriodType = 4;
        frame->window.calls.clear();
        chart->ChangeDataPeriodInfo(frame->id, c.newPeriod, 5, c.keep, 7);
        QStringList expected;
        for (const QString& call : c.calls)
            expected.append(QString(call).replace(QStringLiteral("{save}"), save));
        EXPECT_EQ(frame->window.calls, expected);
        // A frame the control does not have changes nothing.
        chart->ChangeDataPeriodInfo(4242, c.newPeriod, 5, c.keep, 7);
        // Compared with the same list again, so a single extra call caused by the unknown frame
        // would show.
        EXPECT_EQ(frame->window.calls, expected);
        DeleteChartCtrl(made);
    }
}
