// Objects, drawing tools and function tools through the chart control: which frames a
// request reaches, the tools the control carries out itself and the three-point message.
#include "ControlFixture.h"
#include "ModalCloser.h"
#include "UserToolWizardDlg.h"

#include "TestMain/QtTry.h"

#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartPaths.h"
#include "platform/Profile.h"

#include <QTemporaryDir>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

namespace {

// Sends objects, drawing tools, function tools and window messages to a chart or graph control,
// and checks which frames pass them on and what the control does itself. Tests pick the focused
// frame by setting m_nCurrentChartIndex by hand, then clear the records, make the call and compare
// the frames' notes in frame order. Modal dialogs are noted by kind through a ModalCloser, so a
// tool that opens one can be tested like the others. The last test needs no frames: it fills a
// settings record through the control and checks its slots.
class ControlTools : public ChartControlTest {
protected:
    // A chart control with frames 100, 101 and 102; the frames' records start empty.
    CChartCtrl* MakeThreeFrames()
    {
        CChartCtrl* chart = MakeChart();
        // Initialising makes the first frame, 100; the two calls after it add 101 and 102.
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        Clear();
        return chart;
    }
    // Empties the host's records along with the frames', so that a later check for a size request
    // or a host message is not met by one left from the setup. Only living frames are visited.
    void Clear()
    {
        for (FakeChartFrame* frame : frames.alive) {
            frame->window.toolCalls.clear();
            frame->sizes.clear();
        }
        host.notices.clear();
        host.messages.clear();
    }
    // What the frames' chart windows were asked, "id: call" in frame order.
    QStringList Calls(const QString& prefix) const { return ToolCallsOf(frames, prefix); }
};

// The dialogs the tools under test open.
QString ControlDialogKind(QDialog* dialog)
{
    if (dynamic_cast<CConfigMainFrameDlg*>(dialog))
        return QStringLiteral("config");
    if (dynamic_cast<CAnalysisOrderConfigDlg*>(dialog))
        return QStringLiteral("order");
    if (dynamic_cast<CUserScrollWizardDlg*>(dialog))
        return QStringLiteral("scroll");
    // A dialog of an unexpected kind still gets a name, so it shows up as a difference in the list
    // of opened dialogs.
    return QStringLiteral("other");
}

using ControlObjectRouting = ControlTools;
using ControlFunctionTools = ControlTools;
using ControlDrawingTools = ControlTools;
using ControlObjectRecords = ControlTools;

TEST_F(ControlObjectRouting, AnObjectReachesTheLinkedFramesOnlyWhileTheFocusedFrameIsLinked)
{
    struct Case {
        const char* what;
        int focused;   // list index
        int sync[3];   // the frames' link boxes
        QStringList reached;
    };
    // The focused frame's own link box decides. In the third case frames 100 and 102 are linked
    // but 101 has the focus and is not, so the object stays with 101. In the second case 100 has
    // the focus and is linked, so 102 gets the object too, while the unlinked 101 is passed over.
    const Case cases[] = {
        {"nothing linked: the focused frame only", 1, {0, 0, 0}, {"101"}},
        {"the focused frame linked: every linked frame", 0, {1, 0, 1}, {"100", "102"}},
        {"others linked but not the focused one: the focused frame only", 1, {1, 0, 1}, {"101"}},
        {"all linked", 2, {1, 1, 1}, {"100", "101", "102"}},
    };
    CChartCtrl* chart = MakeThreeFrames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i)
            Frame(100 + i)->sync = c.sync[i];
        chart->m_nCurrentChartIndex = c.focused;
        Clear();

        // Indicators and market objects are sent in the same round, because both must follow the
        // same choice of frames.
        chart->AddFMChartObj(OBJECT_KIND_INDICATOR, 4, QStringLiteral("MACD"), 0);
        chart->AddMKChartObj(ENObjectYScaleType(6), QStringLiteral("외국인"), 1, 0);

        QStringList indicators, markets;
        for (const QString& id : c.reached) {
            indicators.append(id + QStringLiteral(": fm 2 4 MACD 0"));
            markets.append(id + QStringLiteral(": mk 6 외국인 1 0"));
        }
        EXPECT_EQ(Calls(QStringLiteral("fm ")), indicators);
        EXPECT_EQ(Calls(QStringLiteral("mk ")), markets);
    }

    // A focused frame without its window takes nothing, and neither do the others.
    Frame(100)->sync = Frame(101)->sync = 1;
    chart->m_nCurrentChartIndex = 0;
    // Frame 101 is linked and still has its window, so it would be reached if the control went on
    // to the linked frames without a usable focused one.
    Frame(100)->LoseWindow();
    Clear();
    chart->AddFMChartObj(OBJECT_KIND_INDICATOR, 4, QStringLiteral("MACD"), 0);
    EXPECT_TRUE(Calls(QStringLiteral("fm ")).isEmpty());

    // By frame id: that frame only; an unknown id reaches none.
    chart->AddFMChartObject(102, OBJECT_KIND_INDICATOR, 4, QStringLiteral("RSI"), 1);
    // The notes were empty just before these two calls, so the single entry expected below also
    // proves that id 555 reached no frame.
    chart->AddFMChartObject(555, OBJECT_KIND_INDICATOR, 4, QStringLiteral("RSI"), 1);
    EXPECT_EQ(Calls(QStringLiteral("fm ")), QStringList{"102: fm 2 4 RSI 1"});
    // Calls that return a result answer 0 for a frame id the control does not know.
    EXPECT_EQ(chart->ChangeObjectProperty(555, 2, 0, 0, 0xFF, 0, 1), 0);
    EXPECT_EQ(chart->Change_FX_Buy_Sell(555, FXBS_BUY, 0, 0), 0);
}

TEST_F(ControlFunctionTools, EachToolGoesToTheControlOrToTheFramesItNames)
{
    struct Case {
        const char* what;
        int tool, value, onlyCurrent;
        QStringList frameCalls;  // "id: func ..." handed to the chart windows
        QStringList dialogs;     // the modal dialogs the control opened
    };
    // Tools with an empty frameCalls list are kept by the control. For those that open no dialog
    // either, this table only proves that nothing leaked to the frames; the effect of several of
    // them is checked after the loop.
    const Case cases[] = {
        {"a chart-window tool reaches every frame, without a number", 107, 1, 0,
         {"100: func 107 1", "101: func 107 1", "102: func 107 1"}, {}},
        {"only the focused frame when asked", 134, 0, 1, {"101: func 134 0"}, {}},
        {"the image tool likewise", 121, 1, 0, {"100: func 121 1", "101: func 121 1", "102: func 121 1"}, {}},
        {"the reset and the window's options likewise", 139, 1, 1, {"101: func 139 1"}, {}},
        {"scroll synchronisation is the control's", 131, 5, 0, {}, {}},
        {"automatic scroll bar is the control's", 130, 1, 0, {}, {}},
        {"more data is the control's", 144, 0, 0, {}, {}},
        {"the chart's settings open the configuration", 101, 0, 0, {}, {"config"}},
        {"the indicators' settings too", 102, 0, 0, {}, {"config"}},
        {"the location lines' settings too", 127, 0, 0, {}, {"config"}},
        {"the order settings are the control's dialog", 141, 0, 0, {}, {"order"}},
        {"the scroll-bar settings open the control's scroll wizard", 132, 0, 0, {}, {"scroll"}},
        {"the indicator add is the control's", 145, 0, 0, {}, {}},
        {"the event bar is the control's", 133, 1, 0, {}, {}},
        {"the frame sets are the control's", 138, 0, 0, {}, {}},
    };
    CChartCtrl* chart = MakeThreeFrames();
    // A modal dialog would hold ChangeFUNCToolType until someone closed it. The closer has to
    // exist before the first tool that opens one.
    ModalCloser closer(ControlDialogKind);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Frame 101 has the focus, so a call with onlyCurrent 1 must leave just a "101:" entry.
        // The index is set again in each round in case a tool moved the focus.
        chart->m_nCurrentChartIndex = 1;
        Clear();
        closer.opened.clear();
        chart->ChangeFUNCToolType(c.tool, c.value, c.onlyCurrent);
        EXPECT_EQ(Calls(QStringLiteral("func ")), c.frameCalls);
        EXPECT_EQ(closer.opened, c.dialogs);
    }

    // The control's own state: the boolean is "value equal to 1".
    chart->ChangeFUNCToolType(131, 5, 0);
    // The value 5 went in and 0 comes out, because the chart control keeps only whether the value
    // was 1. The graph control differs here and keeps the number.
    EXPECT_EQ(chart->GetFuncToolType(0, 131), 0);
    chart->ChangeFUNCToolType(131, 1, 0);
    EXPECT_EQ(chart->GetFuncToolType(0, 131), 1);
    chart->ChangeFUNCToolType(130, 1, 0);
    EXPECT_EQ(chart->GetFuncToolType(0, 130), 1);
    // Tool 107 belongs to the chart windows, so the control has no state of its own to report and
    // answers -1.
    EXPECT_EQ(chart->GetFuncToolType(0, 107), -1);

    // The event bar follows "value is 1"; the state in force changes nothing.
    chart->ChangeFUNCToolType(133, 1, 0);
    // The table above already switched the event bar on with value 1. Sending 1 again must leave
    // it on, which a plain toggle would not do.
    EXPECT_EQ(chart->IsShowEventBar(), 1);
    chart->ChangeFUNCToolType(133, 5, 0);
    EXPECT_EQ(chart->IsShowEventBar(), 0);

    // The templates tool shows the template window every time, it never hides it.
    for (int round = 0; round < 2; ++round) {
        // The second round is the real check: a tool that toggled would hide the window there.
        chart->ChangeFUNCToolType(158, 1, 0);
        ASSERT_TRUE(chart->m_pChartStyleDlg);
        EXPECT_TRUE(chart->IsShowChartTempl()) << round;
        EXPECT_TRUE(chart->m_pChartStyleDlg->isVisible()) << round;
    }
    // The chart control handles tool 158 itself, whereas the graph control hands it to its frames.
    EXPECT_TRUE(Calls(QStringLiteral("func 158")).isEmpty());

    // More data wanted: posted to the host with code 48.
    Clear();
    chart->ChangeFUNCToolType(144, 0, 0);
    // The notice is posted, not sent, so it arrives only once events are processed. QTRY_VERIFY
    // runs the event loop until it is there or the time is up.
    QTRY_VERIFY(host.Last(WM_CHART_HOST_NOTIFY) != nullptr);
    EXPECT_EQ(host.Last(WM_CHART_HOST_NOTIFY)->wParam, WPARAM(48));
    EXPECT_EQ(host.Last(WM_CHART_HOST_NOTIFY)->lParam, 0);
}

TEST_F(ControlFunctionTools, TheGraphControlTakesTheValueAndLeavesTheOrderToolsToItsFrames)
{
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    ASSERT_FALSE(frames.alive.isEmpty());
    const int id = frames.alive.first()->id;
    Clear();
    ModalCloser closer(ControlDialogKind);
    // On a chart control, tools 141 and 158 open windows of the control. On the graph control both
    // must pass to the frame like the ordinary tool 111, and no dialog may open.
    for (int tool : {111, 141, 158})
        graph->ChangeFUNCToolType(tool, 1, 0);
    EXPECT_EQ(Calls(QStringLiteral("func ")),
              (QStringList{QStringLiteral("%1: func 111 1").arg(id), QStringLiteral("%1: func 141 1").arg(id),
                           QStringLiteral("%1: func 158 1").arg(id)}));
    EXPECT_TRUE(closer.opened.isEmpty());
    graph->ChangeFUNCToolType(131, 5, 0);
    // The same call on a chart control would give 0; here the value itself is stored.
    EXPECT_EQ(graph->GetFuncToolType(0, 131), 5);
    EXPECT_EQ(graph->GetFuncToolType(0, 142), -1);
}

TEST_F(ControlFunctionTools, TitleAndScrollBarsChangeOnlyTheFramesWhoseFlagDiffers)
{
    CChartCtrl* chart = MakeThreeFrames();
    // Index 2 is frame 102, the only one the later calls with onlyCurrent 1 may change.
    chart->m_nCurrentChartIndex = 2;
    Frame(101)->showTitleBar = 0;

    // Hiding the title bars: frame 101 has none already and is left alone.
    chart->ChangeFUNCToolType(128, 0, 0);
    for (int id : {100, 102}) {
        EXPECT_EQ(Frame(id)->showTitleBar, 0) << id;
        // The list is compared whole, so each changed frame must be laid out again exactly once.
        EXPECT_EQ(Frame(id)->sizes, QList<LPARAM>{0x10001}) << id;
    }
    EXPECT_TRUE(Frame(101)->sizes.isEmpty());
    EXPECT_EQ(Calls(QStringLiteral("titlebar")), (QStringList{"100: titlebar 0", "102: titlebar 0"}));
    // The title bar has a request of its own; the tool number is not passed on as well.
    EXPECT_TRUE(Calls(QStringLiteral("func")).isEmpty());

    // The scroll bar of the focused frame only.
    Clear();
    chart->ChangeFUNCToolType(129, 0, 1);
    EXPECT_EQ(Frame(102)->showScrollBar, 0);
    EXPECT_EQ(Frame(102)->sizes, QList<LPARAM>{0x10001});
    EXPECT_EQ(Frame(100)->showScrollBar, 1);
    EXPECT_TRUE(Frame(100)->sizes.isEmpty());

    // The value in force changes nothing.
    Clear();
    // Frame 102 has had no scroll bar since the call above, so the same value again must not cause
    // a new layout.
    chart->ChangeFUNCToolType(129, 0, 1);
    EXPECT_TRUE(Frame(102)->sizes.isEmpty());
}

TEST_F(ControlDrawingTools, AThreePointToolIsAnnouncedOnceByTheControlOfSeveralFrames)
{
    const QString announce = QStringLiteral("세점을 찍으세요");
    struct Case {
        const char* what;
        int frameCount;
        int tool;
        int announced;  // times the control shows the message
    };
    // The message is the control's only when there are several frames, since each window would
    // otherwise repeat it. With one frame the count must be 0 even for tool 25, which needs three
    // points.
    const Case cases[] = {
        {"two frames, a three-point tool: once for all", 2, 25, 1},
        {"two frames, another three-point tool", 2, 63, 1},
        {"two frames, a two-point tool: nothing", 2, 4, 0},
        {"one frame: the chart window tells it, not the control", 1, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChartCtrl* chart = MakeChart();
        chart->InitChartCtrl(0);
        // Counts from 1 because InitChartCtrl has already made the first frame.
        for (int i = 1; i < c.frameCount; ++i)
            chart->AddChartFrame(0);
        Clear();
        WarningCapture warnings;

        chart->ChangeANALToolType(ENANALToolType(c.tool), 1, 0);

        // The message is looked for among the captured log texts. count compares whole entries, so
        // a line that merely contained the words would not be counted.
        EXPECT_EQ(int(warnings.texts.count(announce)), c.announced);
        QStringList expected;
        for (FakeChartFrame* frame : frames.alive)
            expected.append(QStringLiteral("%1: tool %2 1").arg(frame->id).arg(c.tool));
        EXPECT_EQ(Calls(QStringLiteral("tool ")), expected) << "every frame selects the tool";
        EXPECT_EQ(chart->GetANALToolType(100), c.tool);
        // No frame has id 555, and the answer is then -1, the same value that stands for no tool.
        EXPECT_EQ(chart->GetANALToolType(555), -1);
        // Each case needs a fresh control with its own number of frames. The pointer is cleared so
        // that the fixture is not left with a deleted control.
        DeleteChartCtrl(m_chart);
        m_chart = nullptr;
    }
}

TEST_F(ControlDrawingTools, AThreePointToolLeavesAMessageThatIsUpToRunItsTime)
{
    host.resize(800, 600);
    // In Qt a child widget counts as visible only while its parents are shown, so the host is
    // shown before visibility is checked.
    host.show();
    CChartCtrl* chart = MakeChart();
    chart->setGeometry(0, 0, 800, 600);
    chart->SetToolBarStatus(-1);
    chart->SetTaskBarStatus(-1);
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    // With several frames the control's message window stands ready before any message.
    chart->ChangeANALToolType(ENANALToolType(4), 1, 0);
    ASSERT_NE(chart->GetMessageDlg(), nullptr);
    EXPECT_FALSE(chart->GetMessageDlg()->isVisible());

    const QString other = QStringLiteral("주문이 접수되었습니다");
    // The display time of 60000 is far longer than the 1500 of the three-point message, so this
    // text is still up when tool 25 is chosen.
    chart->DisplayUserMessage(other, 60000);
    ASSERT_TRUE(chart->GetMessageDlg()->isVisible());
    chart->ChangeANALToolType(ENANALToolType(25), 1, 0);
    // Tool 25 asks for three points, but its message gives way to the one already showing.
    EXPECT_EQ(chart->GetMessageDlg()->GetMessage(), other) << "the message up was replaced";

    // Once it is down the tool tells the user to set three points.
    chart->DisplayUserMessage(QString(), 0);
    ASSERT_FALSE(chart->GetMessageDlg()->isVisible());
    chart->ChangeANALToolType(ENANALToolType(26), 1, 0);
    EXPECT_TRUE(chart->GetMessageDlg()->isVisible());
    EXPECT_EQ(chart->GetMessageDlg()->GetMessage(), QStringLiteral("세점을 찍으세요"));
    // The tool's message brings its own display time and does not take over the 60000 of the
    // earlier one.
    EXPECT_EQ(chart->GetMessageDlg()->GetDisplayTime(), 1500);
}

TEST_F(ControlDrawingTools, TheToolSetManagerAppliesASetToTheFocusedFrameOrSavesItsDrawings)
{
    CChartCtrl* chart = MakeThreeFrames();
    chart->m_nCurrentChartIndex = 1;
    const QString key = QStringLiteral("1001_VNM_Vinamilk_일_1");
    const HWND control = chart->GetSafeHwnd();
    ASSERT_TRUE(control);

    // wParam carries the address of the key's UTF-16 text, so key has to stay alive and unchanged
    // during the call. SendMessage returns only after the handler is done. An lParam of 0 applies
    // the set named by the key.
    EXPECT_EQ(SendMessage(control, WM_CHART_ANAL_SET_APPLY, WPARAM(key.utf16()), 0), 1);
    EXPECT_EQ(Calls(QStringLiteral("set ")), QStringList{"101: set 1001_VNM_Vinamilk_일_1 1"});
    // An lParam of 1 saves the drawings instead, and no key is passed for that.
    EXPECT_EQ(SendMessage(control, WM_CHART_ANAL_SET_APPLY, 0, 1), 1);
    // Saving is noted in the window's calls list and not in toolCalls, which is why Calls is not
    // used here.
    EXPECT_EQ(Frame(101)->window.calls.count(QStringLiteral("save drawings")), 1);

    // Without a usable focused frame nothing happens.
    Frame(100)->LoseWindow();
    Frame(101)->LoseWindow();
    Frame(102)->LoseWindow();
    Clear();
    // The result is -1 where the same message gave 1 before. The windows of all three frames are
    // gone, so no other frame could have taken the focused one's place.
    EXPECT_EQ(SendMessage(control, WM_CHART_ANAL_SET_APPLY, WPARAM(key.utf16()), 0), -1);
    EXPECT_TRUE(Calls(QStringLiteral("set ")).isEmpty());
}

TEST_F(ControlDrawingTools, TheSymbolToolReadsTheSavedSettingsOnlyWhileItsWindowIsHidden)
{
    QTemporaryDir folder;
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->SetPathChtUser(folder.path());
    const QString file = GetPath(folder.path()) + QStringLiteral("ANALToolProperty.atp");
    // Only two keys are written. The font weight is left out on purpose of the check below, which
    // expects 400 for a missing key.
    WritePrivateProfileString(QStringLiteral("SYMBOL"), QStringLiteral("SymbolIndex"), QStringLiteral("4"), file);
    WritePrivateProfileString(QStringLiteral("SYMBOL"), QStringLiteral("FontName"), QStringLiteral("돋움"), file);

    chart->ChangeANALToolType(ENANALToolType(39), 1, 0);
    // The 4 comes from the file: choosing the symbol tool while its window is hidden loads the
    // settings first.
    EXPECT_EQ(chart->m_symbolInfo.nSymbolIndex, 4);
    EXPECT_EQ(chart->m_symbolInfo.font.strFontName, QStringLiteral("돋움"));
    EXPECT_EQ(chart->m_symbolInfo.font.nFontWeight, 400) << "a key the file lacks takes its default";
    EXPECT_EQ(chart->m_bShowSymbolDlg, TRUE);

    // The user's unsaved choice stays while the window is up.
    chart->m_symbolInfo.nSymbolIndex = 12;
    chart->ChangeANALToolType(ENANALToolType(39), 1, 0);
    // The 12 exists only in memory while the file still says 4, so a second read at this point
    // would show.
    EXPECT_EQ(chart->m_symbolInfo.nSymbolIndex, 12);

    // No tool hides the window; the next symbol tool reads the file again.
    chart->ChangeANALToolType(ANAL_TOOL_NONE, 0, 0);
    EXPECT_EQ(chart->m_bShowSymbolDlg, FALSE);
    chart->ChangeANALToolType(ENANALToolType(39), 1, 0);
    // The order matters: the window was hidden by the call with no tool, so the file is read again
    // and the unsaved 12 gives way to 4.
    EXPECT_EQ(chart->m_symbolInfo.nSymbolIndex, 4);
}

TEST_F(ControlObjectRecords, ASettingsRecordTakesObjectsAtTheSlotsTheHostSizedAndNowhereElse)
{
    CChartCtrl* chart = MakeChart();
    CProperty_BASE record;
    chart->SetChartBlockSize(&record, 2);
    // A block size of 2 gives one entry in m_yLayers, because the price layer is held apart in
    // m_price.
    ASSERT_EQ(record.m_yLayers.size(), 1);
    // The arguments after the record are layer, object kind and number of slots: two indicator
    // slots in layer 0 here, and one signal slot in the price layer, written as -1, on the next
    // line. Slots must be sized before objects can be put in them.
    chart->SetChartBlockObjSize(&record, 0, 2, 2);
    chart->SetChartBlockObjSize(&record, -1, 9, 1);
    // Remembered because adding an ordinary indicator must leave the scale of its slot as it was.
    const int scaleBefore = record.m_yLayers[0].m_indicators[0].m_yScaleType;

    chart->AddChartBlockObj(&record, 0, 2, QStringLiteral("MACD"), {}, 0, 0);
    // Kind 4 uses the same slots as the indicators of kind 2, here slot 1. Unlike MACD in slot 0,
    // it also sets the scale, to 7.
    chart->AddChartBlockObj(&record, 0, 4, QStringLiteral("뉴스_목록"), {}, 0, 1);
    EXPECT_EQ(record.m_yLayers[0].m_indicators[0].m_logicName, QStringLiteral("MACD"));
    EXPECT_EQ(record.m_yLayers[0].m_indicators[0].m_yScaleType, scaleBefore);
    EXPECT_EQ(record.m_yLayers[0].m_indicators[1].m_objectKind, 4);
    EXPECT_EQ(record.m_yLayers[0].m_indicators[1].m_yScaleType, 7) << "the news list has its own scale";

    // A comparison item keeps its code and market; a negative layer is the price layer.
    chart->AddChartBlockObj(&record, 0, 3, QStringLiteral("VNM"), QStringLiteral("VNM"), 1001, 1);
    // Slot 1 held the news list until now: adding to a slot in use replaces its kind. The market
    // goes in as the number 1001 and is kept as text.
    EXPECT_EQ(record.m_yLayers[0].m_indicators[1].m_objectKind, 3);
    EXPECT_EQ(record.m_yLayers[0].m_indicators[1].m_compareCode, QStringLiteral("VNM"));
    EXPECT_EQ(record.m_yLayers[0].m_indicators[1].m_compareMarket, QStringLiteral("1001"));
    chart->AddChartBlockObj(&record, -1, 9, QStringLiteral("Cross"), {}, 0, 0);
    EXPECT_EQ(record.m_price.m_signals[0].m_logicName, QStringLiteral("Cross"));
    // Kind 1 turns on the price layer's volume. No slots were sized for it, so the call itself has
    // to provide the volume record.
    chart->AddChartBlockObj(&record, -1, 1, {}, {}, 0, 0);
    EXPECT_EQ(record.m_price.m_hasVolume, 1);
    EXPECT_TRUE(record.m_price.m_volume);

    // A slot or layer the record does not hold is refused with a log line.
    WarningCapture warnings;
    // Layer 0 has two indicator slots, 0 and 1, so slot 2 is just past the end. The next two calls
    // name a kind that was never given slots in this layer, and a layer 3 that does not exist.
    chart->AddChartBlockObj(&record, 0, 2, QStringLiteral("RSI"), {}, 0, 2);
    chart->AddChartBlockObj(&record, 0, 8, QStringLiteral("Trend"), {}, 0, 0);
    chart->AddChartBlockObj(&record, 3, 2, QStringLiteral("RSI"), {}, 0, 0);
    EXPECT_EQ(warnings.texts.size(), 3) << warnings.texts.join(QLatin1Char('\n')).toStdString();
    // A refused call must not enlarge the record to make room: there are still two slots and one
    // layer.
    EXPECT_EQ(record.m_yLayers[0].m_indicators.size(), 2);
    EXPECT_EQ(record.m_yLayers.size(), 1);
}

} // namespace
