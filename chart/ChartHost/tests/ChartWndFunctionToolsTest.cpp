// A real chart window's function tools: the state each leaves, read back as the tool bars
// read it, the notice the control hears, the setting saved with the chart, and the files
// and dialogs the export, import and mark tools ask for.
#include "ChartWindowFixture.h"
#include "ModalCloser.h"

#include "ChartDialogs/ObjectIssueDlg.h"
#include "ChartDialogs/ObjectSwingDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BlockChain.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <cfloat>
#include <functional>

namespace {

class FunctionTools : public ChartWindowFixture {
protected:
    // The option notices (code 26) the control heard.
    int Notices() const
    {
        int count = 0;
        // The whole wParam is compared with 26, so control events with another code are passed
        // over.
        for (const RecordingWindow::Message& m : control.messages)
            count += m.message == WM_CHART_CTRL_EVENT && m.wParam == 26 ? 1 : 0;
        return count;
    }
    // The data requests the window sent, to the control or to the host.
    int Requests() const { return control.Count(WM_CHART_DATA_EVENT) + host.Count(WM_CHART_HOST_NOTIFY); }
    // A tool runs the way the window is asked to run it; the tests here all leave the third
    // argument at DBL_MAX.
    void Run(int tool, int value, double number = DBL_MAX) { window->ChangeFUNCToolType(tool, value, number); }
    void Focused()
    {
        // The focus comes first and the records are emptied afterwards, so messages sent by taking
        // the focus are not counted as the tool's. Both lists are cleared because Requests() adds
        // them up.
        window->SetFrameFocus(1);
        control.messages.clear();
        host.messages.clear();
    }
};

using FunctionToolStates = FunctionTools;
using FunctionToolDialogs = FunctionTools;

TEST_F(FunctionToolStates, EachOptionIsReadBackAndTheControlHearsOfItOnce)
{
    using Read = std::function<int(CChartWnd&, CBasicBlock&)>;
    // An empty std::function tests as false, which the loop uses to choose GetFUNCToolStatus;
    // calling it would throw.
    const Read status;  // empty: the tool's own GetFUNCToolStatus
    // 112 and 113 read together as two digits.
    // The control's bar layout message as code and state.
    const Read barResize = [this](CChartWnd&, CBasicBlock&) {
        // Gives -1 when no layout message was recorded, a value no expected state uses. Code 3
        // with state 0 gives 3 * 10 + 0 = 30.
        const RecordingWindow::Message* m = control.Last(WM_CHART_BAR_RESIZE);
        return m ? int(m->wParam) * 10 + int(m->lParam) : -1;
    };
    // The tens digit is tool 112 and the units digit tool 113: 10 means only the first is on, 1
    // only the second, 0 neither. Each row thus also checks that the other tool reads as off.
    const Read crossHair = [](CChartWnd& w, CBasicBlock&) { return w.GetFUNCToolStatus(112) * 10 + w.GetFUNCToolStatus(113); };
    struct Case {
        const char* what;
        int tool, value;
        Read read;
        int state;
        int notices;  // -1: not counted
        int focus = 1;
    };
    // Each row starts from a new frame, so the "nothing" rows rest on the state a new chart has:
    // the Y axis shown and prices not adjusted.
    const Case cases[] = {
        // The data windows tell the control of themselves: their notices are not counted.
        {"the data trace window", 104, 1, status, 1, -1},
        {"the data watch window", 105, 1, status, 1, -1},
        {"cross-hair values always", 112, 1, crossHair, 10, 1},
        {"cross-hair values while dragging", 113, 1, crossHair, 1, 1},
        {"cross-hair values off", 112, 0, crossHair, 0, 1},
        {"price chart in front", 114, 1, status, 1, 1},
        {"price scale first", 115, 1, status, 1, 1},
        {"overlapping panes", 116, 1, status, 1, 1},
        {"Y axis hidden", 135, 0, status, 0, 1},
        {"Y axis shown already: nothing", 135, 1, status, 1, 0},
        {"Y axis with another value: nothing", 135, 7, status, 1, 0},
        {"adjusted prices", 139, 1, status, 1, 1},
        {"adjusted prices as they are: nothing", 139, 0, status, 0, 0},
        {"tool tip as text", 107, 1, status, 1, 1},
        {"an unfocused frame tells nobody", 107, 1, status, 1, 0, 0},
        {"title bar hidden", 128, 0, [](CChartWnd&, CBasicBlock& p) { return p.IsShowTitleBar(); }, 0, 1},
        {"scroll bar hidden: the control lays it out (code 3)", 129, 0, barResize, 30, 1},
        {"pane buttons", 146, 0, [](CChartWnd&, CBasicBlock& p) { return p.IsShowBlockExBtn(); }, 0, 0},
        {"ratio chart", 147, 2, [](CChartWnd&, CBasicBlock& p) { return p.GetRatioScaleType(); }, 2, 0},
        {"value display while scrolling", 148, 1, [](CChartWnd&, CBasicBlock& p) { return p.IsExistScrollQuote(); }, 1, 0},
        {"night market", 151, 1, [](CChartWnd&, CBasicBlock& p) { return p.GetFormNightMarket(); }, 1, 0},
        {"TimeFractal in the pane and the window", 152, 1,
         [](CChartWnd& w, CBasicBlock& p) { return p.IsChartTimeFractal() * 10 + w.IsTimeFractal(); }, 11, 0},
        {"same-time volume", 159, 0, [](CChartWnd&, CBasicBlock& p) { return p.IsShowSTVolume(); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFrame();
        Focused();
        // Set after the records are cleared: it repeats the focus for most rows and takes it away
        // for the row that expects no notice.
        window->SetFrameFocus(c.focus);

        Run(c.tool, c.value);

        EXPECT_EQ(c.read ? c.read(*window, *pane) : window->GetFUNCToolStatus(c.tool), c.state);
        if (c.notices >= 0) {
            EXPECT_EQ(Notices(), c.notices);
        }
    }
}

// The values are read from the chart's property object, not through the tool status, since the two
// can differ: a hidden Y axis has status 0 but is stored as -1.
TEST_F(FunctionToolStates, TheChartsSettingKeepsWhatTheToolsChanged)
{
    using Field = std::function<int(CProperty_BASE&)>;
    struct Case {
        int tool, value;
        Field field;
        int expected;
    };
    // In the first two rows the kind is the tens digit and the flag the units digit: 21 is kind 2
    // with flag 1, and 20 the same kind with flag 0. Switching off is checked by the kind alone,
    // -1.
    const Case cases[] = {
        {112, 1, [](CProperty_BASE& p) { return p.m_event.m_crossHairKind * 10 + p.m_event.m_crossHair; }, 21},
        {113, 1, [](CProperty_BASE& p) { return p.m_event.m_crossHairKind * 10 + p.m_event.m_crossHair; }, 20},
        {112, 0, [](CProperty_BASE& p) { return p.m_event.m_crossHairKind; }, -1},
        {114, 0, [](CProperty_BASE& p) { return int(p.m_draw.m_priceOnTop); }, 0},
        {115, 0, [](CProperty_BASE& p) { return int(p.m_draw.m_priceLedScale); }, 0},
        {128, 0, [](CProperty_BASE& p) { return int(p.m_frame.m_titleBarShown); }, 0},
        {129, 0, [](CProperty_BASE& p) { return int(p.m_frame.m_scrollBarShown); }, 0},
        {135, 0, [](CProperty_BASE& p) { return p.m_frame.m_yAxisPresence; }, -1},
        {139, 1, [](CProperty_BASE& p) { return int(p.m_data.m_adjustedPrice); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        MakeFrame();
        ASSERT_NE(window->GetChartProperty(), nullptr);
        Run(c.tool, c.value);
        EXPECT_EQ(c.field(*window->GetChartProperty()), c.expected);
    }
}

TEST_F(FunctionToolStates, AHiddenYAxisComesBackInTheLayoutItHadFirst)
{
    // The layout is set by hand so that the test knows which one has to come back.
    window->GetBlockChain()->SetYLayerExist(1);
    ASSERT_EQ(pane->GetYLayerExist(), 1);
    Focused();

    Run(135, 0);
    EXPECT_EQ(pane->GetYLayerExist(), -1);
    // Hidden twice: the layout remembered first stays.
    Run(135, 0);
    // The count covers both calls: the first hide sent its notice, the repeated one sent none.
    EXPECT_EQ(Notices(), 1);

    Run(135, 1);
    EXPECT_EQ(pane->GetYLayerExist(), 1);
    EXPECT_EQ(window->GetFUNCToolStatus(135), 1);
    // The records were not cleared in between, so this is the hide's notice plus the one for
    // showing the axis again.
    EXPECT_EQ(Notices(), 2);

    // A chart whose setting came with the axis hidden has no layout to go back to: the
    // axis comes back in the default one rather than staying hidden.
    MakeFrame();
    // The setting and the panes are both put to hidden directly, not through tool 135, so the tool
    // has had no chance to remember a layout.
    window->GetChartProperty()->m_frame.m_yAxisPresence = -1;
    window->GetBlockChain()->SetYLayerExist(-1);
    Run(135, 1);
    EXPECT_EQ(pane->GetYLayerExist(), CProperty_FRAME().m_yAxisPresence);
    EXPECT_EQ(window->GetFUNCToolStatus(135), 1);
}

TEST_F(FunctionToolStates, TheAdjustedPriceAsksForTheDataOnlyWhenItChanges)
{
    // A daily chart of an item.
    tagCommRequest daily = window->CommRequest();
    daily.strCode = QStringLiteral("VNM");
    daily.nPeriodType = 4;
    window->SetCommRequest(daily, ENChartDataEventType(0));
    // Called after the request is set, so whatever that sends is not taken for the tool's own
    // request.
    Focused();
    // Passing the current option back is the unchanged case: neither a request nor a notice may
    // follow.
    Run(139, window->GetDataOption());
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(Notices(), 0);

    const int other = window->GetDataOption() ? 0 : 1;
    Run(139, other);
    EXPECT_EQ(window->GetDataOption(), other);
    // Only a lower bound, because Requests() adds the control's data events to all the host's
    // notices.
    EXPECT_GE(Requests(), 1);
    EXPECT_EQ(Notices(), 1);
}

TEST_F(FunctionToolStates, ResetTakesTheDefaultsBack)
{
    // The overlap is switched on and confirmed first, so that the reset has a change to undo.
    Run(116, 1);
    ASSERT_EQ(window->GetFUNCToolStatus(116), 1);
    Run(100, 0);
    ASSERT_NE(window->GetChartProperty(), nullptr);
    // Compared with a newly built CProperty_FRAME instead of a fixed number, so the test follows
    // the default if it changes.
    EXPECT_EQ(window->GetFUNCToolStatus(116), CProperty_FRAME().m_paneOverlap);
    EXPECT_EQ(window->GetChartProperty()->m_frame.m_paneOverlap, CProperty_FRAME().m_paneOverlap);
}

// The dialogs the tools under test open.
QString MarkDialogKind(QDialog* dialog)
{
    if (dynamic_cast<CObjectSwingDlg*>(dialog))
        return QStringLiteral("swing");
    if (dynamic_cast<CObjectIssueDlg*>(dialog))
        return QStringLiteral("issue");
    // A dialog of another type still gets a name, so it shows up in the opened list and fails the
    // comparison.
    return QStringLiteral("other");
}

TEST_F(FunctionToolDialogs, TurningPointsNeedNoDialogInTimeFractalMode)
{
    ModalCloser closer(MarkDialogKind);
    // Neither 0 nor 1, so the values checked later must have been written by GetSwingPointInfo
    // through its reference argument.
    int shown = -1;

    // Outside TimeFractal mode the swing-point dialog opens, and the issue tool's own.
    Run(126, 1);
    Run(155, 0);
    EXPECT_EQ(closer.opened, (QStringList{"swing", "issue"}));

    Run(152, 1);
    // Forgets the two dialogs opened above, so the empty list at the end speaks only for the calls
    // made in TimeFractal mode.
    closer.opened.clear();
    Run(126, 1);
    pane->GetSwingPointInfo(shown);
    EXPECT_EQ(shown, 1);
    const tagSwingPointInfo swing = pane->GetSwingPointInfo(shown);
    EXPECT_EQ(swing.CalcType, 1);
    EXPECT_EQ(swing.SwingValue, 3.0);
    Run(126, 0);
    pane->GetSwingPointInfo(shown);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(closer.opened.isEmpty());
}

TEST_F(FunctionToolDialogs, ExportsAndImportsAskForTheirFiles)
{
    CPacketMemory* price = pane->GetPacket(ENPacketMemoryType(0));
    for (double key : {20240102.0, 20240103.0}) {
        tagPacketCoreData bar;
        bar.dDateTime = key;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
        bar.dVolume = 10;
        price->AddBasic(bar);
    }
    // The chart is calculated after the bars are added and before any export runs.
    window->InitCalcChart(0, -1, 0, 0);
    QStringList asked;
    auto record = [&asked](const char* which) {
        return [&asked, which](const QString&, const QString& filter, const QString&) {
            asked.append(QStringLiteral("%1 %2").arg(QLatin1String(which), filter));
            return QString();
        };
    };
    // The setters are static and hand back the previous dialog function, which is kept to be put
    // back at the end.
    const auto oldExport = CChartWnd::SetExportFileDialog(record("export"));
    const auto oldImport = CChartWnd::SetImportFileDialog(record("import"));
    const auto oldImage = CBasicBlock::SetImageSaveDialog(record("image"));
    struct Case {
        int tool;
        QString asked;  // the start of the one file dialog's filter, empty for none
    };
    // Tool 123 has an empty entry because it copies to the clipboard and asks for no file.
    const Case cases[] = {
        {122, QStringLiteral("export Excel Files(*.csv)|*.csv|Text Files(*.txt)|*.txt|Html")},
        {123, {}},
        {124, QStringLiteral("import Excel Files(*.csv)|*.csv|Text Files(*.txt)|*.txt||")},
        {120, QStringLiteral("image ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        asked.clear();
        Run(c.tool, 1);
        if (c.asked.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty());
        } else {
            // Exactly one dialog may be asked for, and the assertion also guards the access to
            // asked[0] below.
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked[0].startsWith(c.asked)) << asked[0].toStdString();
        }
    }
    // The clipboard copy holds the bars.
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    CChartWnd::SetExportFileDialog(oldExport);
    CChartWnd::SetImportFileDialog(oldImport);
    CBasicBlock::SetImageSaveDialog(oldImage);
}

} // namespace
