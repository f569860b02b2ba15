// The display settings a host sets by frame id, through real controls down to the frame's
// main pane, and the function-tool states the tool bars read back from the chart window.
#include "ChartManager.h"
#include "ChartWnd.h"
#include "ControlFixture.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"

#include <cfloat>
#include <functional>

namespace pane_settings_tests {

// A chart control (frame 100) and a graph control (frame 1000), each with its real first frame.
class ChartPaneSettings : public ::testing::Test {
protected:
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a frame that cannot be found
    // only leaves chartWnd or graphWnd null. Each test that goes through one of these pointers
    // asserts it first.
    ChartPaneSettings()
    {
        host.resize(640, 400);
        host.show();
        // The factory result is cast to the concrete class because the tests also read and write
        // the control's own members, such as m_bShowScrollBar and m_bAutoScroll.
        chart = static_cast<CChartCtrl*>(MakeChartCtrl(&host));
        chart->InitChartCtrl(0);
        graph = static_cast<CGraphCtrl*>(MakeGraphCtrl(&host));
        graph->InitGraphCtrl(0);
        chartWnd = Window(chart->GetChartManger(kChartFrame));
        graphWnd = Window(graph->GetChartManger(kGraphFrame));
    }
    ~ChartPaneSettings() override
    {
        // The destructor body runs before the members are destroyed, so both controls are deleted
        // while the host window they were made on still exists.
        DeleteChartCtrl(chart);
        DeleteGraphCtrl(graph);
    }
    // Gives null both for a null frame and for a frame that is not a CChartManager, since
    // dynamic_cast passes null through.
    static CChartWnd* Window(ChartFrame* frame)
    {
        auto* manager = dynamic_cast<CChartManager*>(frame);
        return manager ? manager->GetChartWindow() : nullptr;
    }
    // Dereferences chartWnd unchecked, so a test must have asserted it before calling this.
    CBasicBlock* ChartPane() const { return chartWnd->GetBasicBlock(); }

    static constexpr int kChartFrame = 100;
    static constexpr int kGraphFrame = 1000;
    // An id neither control has a frame for; calls with it must change nothing or answer with a
    // failure value.
    static constexpr int kNoFrame = 999;
    HostWindow host;
    CChartCtrl* chart = nullptr;
    CGraphCtrl* graph = nullptr;
    CChartWnd* chartWnd = nullptr;
    CChartWnd* graphWnd = nullptr;
};

using ChartWindowOperations = ChartPaneSettings;

TEST_F(ChartPaneSettings, ValuesReachTheNamedFramesPaneAndNoOther)
{
    ASSERT_TRUE(chartWnd && graphWnd);
    CBasicBlock* pane = ChartPane();
    CBasicBlock* graphPane = graphWnd->GetBasicBlock();
    // The setter takes the frame id, so the same call can be aimed at an unknown frame, a negative
    // id and the real one. Reading as double lets ratios, counts and colours share one table
    // without loss: 0x123456 is 1193046, which a double holds exactly.
    struct Case {
        const char* what;
        std::function<void(int id)> set;
        std::function<double(CBasicBlock*)> read;
        double expected;
    };
    const Case cases[] = {
        {"depth ratio", [&](int id) { chart->Set3DDepthRatio(id, 0.25); },
         [](CBasicBlock* p) { return p->Get3DDepthRatio(); }, 0.25},
        {"price maximum", [&](int id) { chart->SetPriceMaxMinValue(id, 100.0, 50.0); },
         [](CBasicBlock* p) { return p->GetPriceMaxValue(); }, 100.0},
        {"group line colour 3", [&](int id) { chart->SetGroupLineColor(id, 3, 0x123456); },
         [](CBasicBlock* p) { return double(p->GetGroupLineColor(3)); }, double(0x123456)},
        {"main decimals", [&](int id) { chart->SetMainFloatPoint(id, 3); },
         [](CBasicBlock* p) { return p->GetPacketFloatingPoint(); }, 3},
        {"y-axis format, the second value unused", [&](int id) { chart->SetYAxisDataFormat(id, 2, 9); },
         [](CBasicBlock* p) { return p->GetYAxisDataFormat(); }, 2},
        {"font size", [&](int id) { chart->SetBlockFontSize(id, 11); },
         [](CBasicBlock* p) { return p->GetBlockFontSize(); }, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both panes are read afresh for each case because the earlier cases have already written
        // to the chart's pane. The graph's value is compared again after the real call, which
        // shows that the id did not reach the other control.
        const double graphBefore = c.read(graphPane);
        const double before = c.read(pane);
        c.set(kNoFrame);
        EXPECT_EQ(c.read(pane), before);
        c.set(-1);
        EXPECT_EQ(c.read(pane), before);
        c.set(kChartFrame);
        EXPECT_EQ(c.read(pane), c.expected);
        EXPECT_EQ(c.read(graphPane), graphBefore);
    }
    // The graph control's own operations reach its frame the same way.
    graph->SetBongSubMarginRatio(kGraphFrame, 0.3);
    // The comparison is exact, so the ratio has to stay a double all the way down; passed through
    // a float, 0.3 would read back as about 0.30000001.
    EXPECT_EQ(graphPane->GetBongSubMarginRatio(), 0.3);
    graph->SetBlockFontName(kGraphFrame, QStringLiteral("돋움"));
    EXPECT_EQ(graphPane->GetBlockFontName(), QStringLiteral("돋움"));
}

// The host's multi-period step always moves the view forward by the pane's rule (the next
// even value when the view shows highs and lows); its second argument only asks for a redraw.
TEST_F(ChartPaneSettings, TheMultiPeriodStepMovesForwardWhateverTheRedrawSwitch)
{
    ASSERT_TRUE(chartWnd);
    CBasicBlock* pane = ChartPane();
    pane->SetPacketPeriodType(2);
    pane->SetPacketFreqValues(2, 60);
    // Turns on the high and low view, which selects the even-value rule for the steps below.
    pane->SetMultiPeriodHighLow(1);
    struct Case {
        int from, redraw, to;
    };
    // From 4 the next even value is 6, with the redraw switch on or off. From 6 the step gives -1,
    // so -1 is a regular outcome here and not a failure code.
    for (const Case& c : {Case{4, 1, 6}, Case{4, 0, 6}, Case{6, 1, -1}}) {
        SCOPED_TRACE(c.from * 10 + c.redraw);
        // The start is set again for every case, since the case before has moved it: the first one
        // leaves 6 where the second needs 4.
        pane->SetMultiPeriodInfo(2, c.from);
        chart->ChangeMultiPeriodInfo(kNoFrame, c.redraw);
        EXPECT_EQ(pane->GetMultiPeriodInfo(2), c.from) << "no frame of that id: nothing moves";
        chart->ChangeMultiPeriodInfo(kChartFrame, c.redraw);
        EXPECT_EQ(pane->GetMultiPeriodInfo(2), c.to);
    }
}

TEST_F(ChartPaneSettings, AnUnknownFrameGivesTheFailureValues)
{
    // The failure value differs by call: the decimal scale falls back to 10, the base line gives
    // DBL_MAX and the others -1. A caller cannot use one common check for an unknown frame.
    EXPECT_EQ(chart->GetMainDecimalScale(kNoFrame), 10);
    EXPECT_EQ(chart->GetMainFloatPoint(kNoFrame), -1);
    EXPECT_EQ(chart->GetSubPriceType(kNoFrame), -1);
    EXPECT_EQ(chart->GetBaseLineValue(kNoFrame, 0, 0), DBL_MAX);
    EXPECT_EQ(chart->SetObjPriceType(kNoFrame, 24), -1);
    EXPECT_EQ(chart->SetYLayerExist(kNoFrame, 1, 1, 0), -1);
    EXPECT_EQ(chart->SetForceSpaceSize(kNoFrame, 5), -1);
    EXPECT_EQ(graph->SetYLayerWidth(kNoFrame, 10, 10, 1, 0), -1);
    // A known frame's values.
    chart->SetMainDecimalScale(kChartFrame, 100);
    EXPECT_EQ(chart->GetMainDecimalScale(kChartFrame), 100);
    // Success is 0 here, while SetYLayerWidth answers 1 and SetYLayerExist the axes it replaced.
    // Only the -1 for an unknown frame is common to the three.
    EXPECT_EQ(chart->SetForceSpaceSize(kChartFrame, 5), 0);
}

TEST_F(ChartPaneSettings, IndexesOutsideThePanesEntriesAreIgnoredAndLogged)
{
    ASSERT_TRUE(chartWnd);
    CBasicBlock* pane = ChartPane();
    // Has to exist before the calls below, as it collects the warnings they log.
    WarningCapture warnings;
    // One index below the range, the first one past its end and one far outside. Two setters for
    // each of the three make the six warnings counted below.
    for (int group : {-1, 10, 99}) {
        SCOPED_TRACE(group);
        chart->SetGroupBodyColor(kChartFrame, group, 0xABCDEF);
        chart->SetGradient_ToPos(kChartFrame, group, 7);
    }
    // All ten entries are checked, so an index clamped or wrapped into the range would show up as
    // a changed entry.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(pane->GetGroupBodyColor(i), COLORREF(0xABCDEF));
        EXPECT_NE(pane->GetGradient_ToPos(i), 7);
    }
    EXPECT_EQ(warnings.texts.size(), 6);
    EXPECT_TRUE(warnings.texts.join('\n').contains(QStringLiteral("group 10 ignored")));
    // The edges of the range are entries.
    chart->SetGroupBodyColor(kChartFrame, 0, 0x000010);
    chart->SetGroupBodyColor(kChartFrame, 9, 0x000090);
    EXPECT_EQ(pane->GetGroupBodyColor(0), COLORREF(0x000010));
    EXPECT_EQ(pane->GetGroupBodyColor(9), COLORREF(0x000090));

    // A block the pane does not hold.
    warnings.texts.clear();
    // The block count is itself the first index past the last block, so this holds however many
    // blocks the pane has.
    chart->SetLineHideProperty(kChartFrame, 0, pane->GetBlockCount(), 0, 1);
    chart->SetLineHideProperty(kChartFrame, 0, -1, 0, 1);
    EXPECT_EQ(warnings.texts.size(), 2);
}

TEST_F(ChartPaneSettings, SpaceDecimalsAndAxisWidthsTakeOnlyWhatTheyName)
{
    ASSERT_TRUE(chartWnd && graphWnd);
    CBasicBlock* pane = ChartPane();
    pane->SetSpaceViewSize(5);
    pane->SetSpacePixelSize(10);
    // The second argument picks which size is taken: 1 the pixel size from the last argument, 0
    // the view size from the third, and 2 leaves the view size alone. A negative pixel size is
    // refused, so 10 stays. Then (1, 7, 12) sets only the pixels to 12, and (0, 8, 20) only the
    // view size to 8.
    chart->SetXSpaceSizeInfo(kChartFrame, 1, 5, -3);
    EXPECT_EQ(pane->GetSpacePixelSize(), 10);
    chart->SetXSpaceSizeInfo(kChartFrame, 1, 7, 12);
    EXPECT_EQ(pane->GetSpacePixelSize(), 12);
    EXPECT_EQ(pane->GetSpaceViewSize(), 5);
    chart->SetXSpaceSizeInfo(kChartFrame, 0, 8, 20);
    EXPECT_EQ(pane->GetSpaceViewSize(), 8);
    EXPECT_EQ(pane->GetSpacePixelSize(), 12);
    chart->SetXSpaceSizeInfo(kChartFrame, 2, 9, 30);
    EXPECT_EQ(pane->GetSpaceViewSize(), 8);

    chart->SetObjectFloatPoint(kChartFrame, 0, -1, -1, 2);
    EXPECT_EQ(pane->GetPacketFloatingPoint(), 2);
    // This call names something other than the main decimals, so the 2 set just before must
    // survive the 4.
    chart->SetObjectFloatPoint(kChartFrame, 1, -1, 0, 4);
    EXPECT_EQ(pane->GetPacketFloatingPoint(), 2);

    CBasicBlock* graphPane = graphWnd->GetBasicBlock();
    const int left = graphPane->GetYLayerWidth(0);
    // A width of -1 means that side is left as it is, so only the right axis changes, to 40.
    EXPECT_EQ(graph->SetYLayerWidth(kGraphFrame, -1, 40, 1, 0), 1);
    EXPECT_EQ(graphPane->GetYLayerWidth(0), left);
    EXPECT_EQ(graphPane->GetYLayerWidth(1), 40);
    CProperty_BASE* record = graphWnd->GetChartGlobalProperty(0, 0);
    // The settings record keeps its own copy of the widths and must follow the pane. The -1 must
    // not be copied into it as a left width.
    EXPECT_EQ(record->m_frame.m_rightYAxisWidth, 40);
    EXPECT_EQ(record->m_frame.m_leftYAxisWidth, 58);
    // The previous axes come back; the pane and the settings copy take the new ones.
    const int axesBefore = ChartPane()->GetYLayerExist();
    EXPECT_EQ(chart->SetYLayerExist(kChartFrame, 1, 0, 0), axesBefore);
    EXPECT_EQ(ChartPane()->GetYLayerExist(), 1);
    EXPECT_EQ(chartWnd->GetChartGlobalProperty(0, 0)->m_frame.m_yAxisPresence, 1);

    // The volume flag: the same value changes nothing, another is stored.
    const int volume = pane->IsExistVolumeData();
    chart->SetSubVOLExist(kChartFrame, volume);
    EXPECT_EQ(pane->IsExistVolumeData(), volume);
    // The flag is flipped from whatever it was, so the check does not depend on the pane's
    // default.
    chart->SetSubVOLExist(kChartFrame, volume ? 0 : 1);
    EXPECT_EQ(pane->IsExistVolumeData(), volume ? 0 : 1);
}

TEST_F(ChartPaneSettings, PriceKindsWithoutATimeAxisHideTheScrollBars)
{
    ASSERT_TRUE(chartWnd && graphWnd);
    ChartFrame* frame = chart->GetChartManger(kChartFrame);
    struct Step {
        CChartCtrlBase<IChartCtrl>* control;
        int kind;
        int previous;
        int scrollBar; // the control's and its frames' scroll-bar state afterwards
    };
    // The rows are one running sequence: each previous value is the kind set by the row before, so
    // they cannot be reordered or removed singly.
    const Step steps[] = {
        {chart, 24, 0, 0},
        {chart, 25, 24, 0}, // within the group: left as it was
        {chart, 39, 25, 0},
        {chart, 0, 39, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.kind);
        EXPECT_EQ(chart->SetObjPriceType(kChartFrame, s.kind), s.previous);
        EXPECT_EQ(ChartPane()->GetObjPriceType(), s.kind);
        // The control and the frame each hold this state, and both have to change together.
        EXPECT_EQ(chart->m_bShowScrollBar, s.scrollBar);
        EXPECT_EQ(frame->GetShowScrollBar(), s.scrollBar);
    }
    // Kind 39 keeps the time axis of a graph.
    EXPECT_EQ(graph->SetObjPriceType(kGraphFrame, 39), 0);
    // The same kind hid the chart's scroll bars above, so the outcome depends on the type of
    // control as well as on the kind.
    EXPECT_EQ(graph->m_bShowScrollBar, 1);
    // The returned 39 shows that the kind was stored even though it left the scroll bar on.
    EXPECT_EQ(graph->SetObjPriceType(kGraphFrame, 24), 39);
    EXPECT_EQ(graph->m_bShowScrollBar, 0);
}

TEST_F(ChartWindowOperations, FunctionToolStatesFollowTheirSettings)
{
    ASSERT_TRUE(chartWnd && graphWnd);
    CBasicBlock* pane = ChartPane();
    pane->SetToolTipEx(2);
    pane->SetMouseTraceType(2);
    pane->SetMouseOverTrace(1);
    pane->SetPriceTopMost(1);
    pane->SetPriceDependYScale(0);
    pane->SetBlockOverlap(1);
    pane->SetShowXLayer(0);
    // The scroll modes belong to the control and not to the pane. They are given opposite values
    // so that tools 130 and 131 cannot be mistaken for each other.
    chart->m_bAutoScroll = 1;
    chart->m_bScrollSync = 0;
    ChartFrame* frame = chart->GetChartManger(kChartFrame);
    struct Case {
        int tool;
        int state;
    };
    // The table must be built after the settings above, because some rows read their expected
    // state from the frame, pane or window at this point. A state of 0 means off, while -1 means
    // the tool has no state at all.
    const Case cases[] = {
        {107, 0}, {108, 1}, {109, 0}, {112, 1}, {113, 0}, {114, 1}, {115, 0}, {116, 1}, {134, 0},
        {128, frame->GetShowTitleBar()}, {129, frame->GetShowScrollBar()}, {130, 1}, {131, 0},
        {135, pane->GetYLayerExist() != -1 ? 1 : 0}, {139, chartWnd->GetDataOption()},
        // Tools without a state, inside the range and next to it.
        {103, -1}, {111, -1}, {120, -1}, {127, -1}, {132, -1}, {136, -1}, {140, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        EXPECT_EQ(chartWnd->GetFUNCToolStatus(c.tool), c.state);
    }
    // The mouse trace off: neither trace state is on.
    pane->SetMouseTraceType(-1);
    EXPECT_EQ(chartWnd->GetFUNCToolStatus(112), 0);
    EXPECT_EQ(chartWnd->GetFUNCToolStatus(113), 0);
    pane->SetMouseTraceType(1);
    pane->SetMouseOverTrace(0);
    EXPECT_EQ(chartWnd->GetFUNCToolStatus(113), 1);
    // A graph frame reads its graph control's scroll modes; frame type 6 has none.
    graph->m_bAutoScroll = 0;
    // These are the reverse of the chart control's modes, so a graph window that read the chart
    // control would fail both checks.
    graph->m_bScrollSync = 1;
    EXPECT_EQ(graphWnd->GetFUNCToolStatus(130), 0);
    EXPECT_EQ(graphWnd->GetFUNCToolStatus(131), 1);
    // The type change comes last because it takes the scroll states away from this window: both
    // tools then answer -1, although the graph control's modes are unchanged.
    graphWnd->SetChartFrameType(6);
    EXPECT_EQ(graphWnd->GetFUNCToolStatus(130), -1);
    EXPECT_EQ(graphWnd->GetFUNCToolStatus(131), -1);
}

} // namespace pane_settings_tests
