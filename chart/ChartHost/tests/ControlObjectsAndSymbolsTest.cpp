// Market objects and news by frame id, the drawing-tool links of "MainProperty.inf", the
// symbol tool's palette owned by the control, and the tool-set manager of tool 0.
#include "ControlFixture.h"

#include "TestMain/QtTry.h"

#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ChartDialogs/AnalysisMarkDlgs.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/PaneRecords.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Drives a chart or graph control over fake frames and checks which frames it asked for what, and
// what it kept for itself. Each fake frame's window notes its requests as short texts, and Calls
// gathers those that start with a prefix. A test therefore builds the control, clears the notes,
// makes its calls and compares whole lists, so one request too many fails as surely as a missing
// one. The link tests also read the written settings file back, and the palette tests follow the
// palette's visibility, owner and moment of deletion. The alias names share this one fixture and
// only give the tests separate suite names.
class ControlObjects : public ChartControlTest {
protected:
    // A chart control with frames 100, 101 and 102 over a temporary user folder.
    CChartCtrl* MakeThreeFrames()
    {
        // The folder name has to match the number given to SetChartTRNumber below, and ReadLinks
        // looks for the settings file in this same folder.
        QDir(dir.path()).mkpath(QStringLiteral("Local0501"));
        CChartCtrl* chart = MakeChart();
        chart->SetPathChtUser(UserFolder());
        chart->SetChartTRNumber(QStringLiteral("0501"));
        // This call makes frame 100 itself, so two more calls of AddChartFrame are enough for 101
        // and 102.
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        // Building the frames may already have left requests in their notes; they are dropped so
        // that tests can compare complete lists.
        Clear();
        return chart;
    }
    // toNativeSeparators leaves '/' alone where that is the native separator, so the explicit
    // replace is what gives backslashes everywhere: /tmp/x becomes \tmp\x.
    QString UserFolder() const { return QDir::toNativeSeparators(dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\')); }
    void Clear()
    {
        for (FakeChartFrame* frame : frames.alive)
            frame->window.toolCalls.clear();
    }
    // What the frames' chart windows were asked, "id: call" in frame order.
    QStringList Calls(const QString& prefix) const { return ToolCallsOf(frames, prefix); }
    // [ANAL] of the screen's "MainProperty.inf" as Python's configparser reads it.
    QString ReadLinks() const
    {
        // A separate INI reader shows that the file itself is well formed, which reading it back
        // through the control would not. Setting optionxform to str keeps the case of the keys,
        // since configparser otherwise lowers it and would hide a misspelt key. A missing file,
        // section or key prints "-".
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import configparser,sys;c=configparser.ConfigParser();c.optionxform=str;"
                                     "c.read(sys.argv[1],encoding='cp949');"
                                     "print(c.get('ANAL','ItemLink',fallback='-'),c.get('ANAL','PeriodChange',fallback='-'))"),
                      dir.path() + QStringLiteral("/Local0501/MainProperty.inf")});
        // If python3 cannot start or takes longer than ten seconds, the output does not match and
        // the comparison fails instead of the test hanging.
        python.waitForFinished(10000);
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    }

    // Removed with its content when the fixture goes. Each test gets a fixture of its own, so no
    // settings file carries over to the next one.
    QTemporaryDir dir;
};

using ChartCtrlMarketObjects = ControlObjects;
using DrawingToolLinks = ControlObjects;
using SymbolToolWindow = ControlObjects;

// The record for a request that no frame answered. Its nIndex1 of -1 tells it from a fake frame's
// answer, which carries the frame's id there.
void ExpectDefaultMarketRecord(const tagMarketObjInfo& info)
{
    EXPECT_TRUE(info.strName.isEmpty());
    EXPECT_EQ(info.nKind, 6) << "the market scale";
    EXPECT_TRUE(info.strText1.isEmpty() && info.strText2.isEmpty() && info.strText3.isEmpty());
    EXPECT_EQ(info.nSettings, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(info.nIndex1, -1);
    EXPECT_EQ(info.nSetting, 0);
    EXPECT_EQ(info.nIndex2, -1);
}

TEST_F(ChartCtrlMarketObjects, TheNamedFrameAnswersAndAnUnknownFrameGivesTheDefaultRecord)
{
    MakeThreeFrames();
    // Calling through the base pointer checks that the control really overrides the interface's
    // functions.
    IChartCtrl* host = m_chart;

    // Through the interface's own slots.
    const tagMarketObjInfo found = host->GetMarketChartObject(101, QStringLiteral("외국인순매수"));
    EXPECT_EQ(found.strName, QStringLiteral("외국인순매수"));
    EXPECT_EQ(found.nIndex1, 101) << "the frame's own record";
    EXPECT_EQ(Calls(QStringLiteral("get market")), QStringList{"101: get market 외국인순매수"});

    Clear();
    ExpectDefaultMarketRecord(host->GetMarketChartObject(555, QStringLiteral("외국인순매수")));
    EXPECT_TRUE(Calls(QString()).isEmpty());

    struct Case {
        const char* what;
        int frameId;
        const char* name;
        QStringList calls;
    };
    // The name must arrive as it was given: "all" stays in small letters, with the market scale 6
    // before it and the last argument 1 after it.
    const Case cases[] = {
        {"all of them, in small letters", 102, "all", {"102: del market 6 all 1"}},
        {"one by name", 100, "신용잔고", {"100: del market 6 신용잔고 1"}},
        {"an unknown frame", 99, "All", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        host->DelMarKetChartObject(c.frameId, QString::fromUtf8(c.name), 1);
        EXPECT_EQ(Calls(QStringLiteral("del market")), c.calls);
    }
}

TEST_F(ChartCtrlMarketObjects, TheGraphControlHasTheSameOperationsOnItsFrames)
{
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    Clear();

    // The graph control numbers its frames from 1000, so id 100, which the chart control would
    // know, is an unknown frame here.
    EXPECT_EQ(graph->GetMarketChartObject(1000, QStringLiteral("거래원")).nIndex1, 1000);
    ExpectDefaultMarketRecord(graph->GetMarketChartObject(100, QStringLiteral("거래원")));
    graph->DelMarKetChartObject(1000, QStringLiteral("ALL"), 0);
    EXPECT_EQ(Calls(QStringLiteral("del market")), QStringList{"1000: del market 6 ALL 0"});
    // A frame without a pane empties nothing and does not fail.
    graph->InitNewsContents(1000);
    // No frame has id 5. Nothing is compared afterwards: the test passes if the call returns.
    graph->InitNewsContents(5);
}

TEST_F(DrawingToolLinks, BothLinksAreWrittenKeptAndHandedToEveryShownFrame)
{
    CChartCtrl* chart = MakeThreeFrames();
    // Only two of the three frames are shown.
    chart->m_nChartFrameSize = 2;

    // The frame count was lowered by hand while frame 102 is still alive, so a control that walked
    // its whole frame list would add a third entry to the lists below. The two links get opposite
    // values, which shows up swapped keys in the file.
    chart->SetANALItemLink(0);
    chart->SetANALPeriodChange(1);

    EXPECT_EQ(chart->IsANALItemLink(), 0);
    EXPECT_EQ(chart->IsANALPeriodChange(), 1);
    EXPECT_EQ(Calls(QStringLiteral("item link")), (QStringList{"100: item link 0", "101: item link 0"}));
    EXPECT_EQ(Calls(QStringLiteral("period change")), (QStringList{"100: period change 1", "101: period change 1"}));
    EXPECT_EQ(ReadLinks(), QStringLiteral("0 1"));

    // Turning both values round proves that a later write replaces the earlier one.
    chart->SetANALItemLink(1);
    chart->SetANALPeriodChange(0);
    EXPECT_EQ(ReadLinks(), QStringLiteral("1 0"));
}

TEST_F(DrawingToolLinks, WithoutAUserFolderTheLinksAreOnlyKept)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    WarningCapture log;

    chart->SetANALItemLink(0);

    EXPECT_EQ(chart->IsANALItemLink(), 0);
    EXPECT_TRUE(log.texts.isEmpty()) << "no failed write: nothing was tried";
    // Looks in the place a write would have used with no user folder set.
    EXPECT_FALSE(QFile::exists(ResolvePath(GetPath_Local(QString(), QStringLiteral("0501")) + "MainProperty.inf")));
}

using ControlToolSetManager = ControlObjects;

TEST_F(ControlToolSetManager, ToolZeroGoesToTheFocusedFrameOnly)
{
    CChartCtrl* chart = MakeThreeFrames();
    // The first and the last index: a control that always chose one fixed frame would fail one of
    // the rounds.
    for (int focused : {0, 2}) {
        SCOPED_TRACE(focused);
        chart->m_nCurrentChartIndex = focused;
        Clear();
        chart->ChangeANALToolType(ENANALToolType(0), 1, 0);
        // Frame ids run on from 100, so list index 2 expects the single entry "102: tool 0 1".
        EXPECT_EQ(Calls(QStringLiteral("tool ")), QStringList{QStringLiteral("%1: tool 0 1").arg(100 + focused)});
    }
    // Every other tool goes to every frame.
    Clear();
    chart->ChangeANALToolType(ENANALToolType(1), 1, 0);
    EXPECT_EQ(Calls(QStringLiteral("tool ")), (QStringList{"100: tool 1 1", "101: tool 1 1", "102: tool 1 1"}));
}

TEST_F(ControlToolSetManager, TheGraphControlsSymbolToolIsTheFocusedFramesAlone)
{
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    graph->AddChartFrame(0);
    // Index 1 is the added frame 1001, so the focused frame is not simply the first one.
    graph->m_nCurrentChartIndex = 1;
    Clear();

    graph->ChangeANALToolType(ENANALToolType(39), 1, 0);
    EXPECT_EQ(Calls(QStringLiteral("tool ")), QStringList{"1001: tool 39 1"});
    Clear();
    // Tool 4 is the counter-check: with the same focus it reaches both frames.
    graph->ChangeANALToolType(ENANALToolType(4), 1, 0);
    EXPECT_EQ(Calls(QStringLiteral("tool ")), (QStringList{"1000: tool 4 1", "1001: tool 4 1"}));
}

TEST_F(SymbolToolWindow, ThePaletteShowsWithTheSymbolToolAndHidesWithNoTool)
{
    CChartCtrl* chart = MakeThreeFrames();
    chart->ChangeANALToolType(ENANALToolType(39), 1, 0);
    ASSERT_TRUE(chart->m_pSymbolDlg);
    // Kept to compare at the end: hiding and showing must reuse this object and not make another.
    CAnalysisSymbolDlg* palette = chart->m_pSymbolDlg;
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->m_pSymbolInfo, &chart->m_symbolInfo) << "the palette edits the control's settings";
    EXPECT_EQ(chart->IsShowSymbolDlg(), 1);

    chart->ChangeANALToolType(ANAL_TOOL_NONE, 0, 0);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(chart->IsShowSymbolDlg(), 0);

    // The palette can also be shown and hidden directly, without a change of tool.
    chart->SetShowSymbolDlg(1);
    EXPECT_TRUE(palette->isVisible());
    chart->SetShowSymbolDlg(0);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(chart->m_pSymbolDlg.data(), palette) << "one palette for the control's life";
}

TEST_F(SymbolToolWindow, WhatThePaletteSendsReachesEveryShownFrame)
{
    CChartCtrl* chart = MakeThreeFrames();
    chart->m_nCurrentChartIndex = 1;
    chart->m_symbolInfo.nSymbolIndex = 7;
    // The record sent holds symbol 5 and the control's own settings hold 7, so the index in a
    // frame's note tells which of the two it was given.
    tagANALSymbolInfo picked;
    picked.nSymbolIndex = 5;
    const HWND control = chart->GetSafeHwnd();
    struct Case {
        const char* what;
        WPARAM wParam;
        const tagANALSymbolInfo* record;
        QStringList calls; // "symbol index mode toSelected"
    };
    // With wParam 1 only the focused frame 101 gets mode 1 and the others get 0, which keeps the
    // save to one write. With 100 the record is not needed: the frames get the control's own
    // symbol 7. With 0 and no record, no frame is asked, yet the message still returns 1.
    const Case cases[] = {
        {"apply", 0, &picked, {"100: symbol 5 0 1", "101: symbol 5 0 1", "102: symbol 5 0 1"}},
        {"save: written once, by the focused frame", 1, &picked,
         {"100: symbol 5 0 1", "101: symbol 5 1 1", "102: symbol 5 0 1"}},
        {"the control's own settings", 100, nullptr, {"100: symbol 7 100 0", "101: symbol 7 100 0", "102: symbol 7 100 0"}},
        {"no record to apply", 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // SendMessage returns after the handler has run, so the notes can be read at once and the
        // address of the local record stays valid throughout.
        EXPECT_EQ(SendMessage(control, WM_CHART_ANAL_SYMBOL_APPLY, c.wParam, LPARAM(c.record)), 1);
        EXPECT_EQ(Calls(QStringLiteral("symbol")), c.calls);
    }

    // The palette's close: the drawing mode ends in every frame and the palette hides.
    chart->ChangeANALToolType(ENANALToolType(39), 1, 0);
    Clear();
    // A wParam of -1 is the palette's close. It reaches the frames as tool -1 with 0, and not as a
    // symbol request.
    EXPECT_EQ(SendMessage(control, WM_CHART_ANAL_SYMBOL_APPLY, WPARAM(-1), 0), 1);
    EXPECT_TRUE(Calls(QStringLiteral("symbol")).isEmpty());
    EXPECT_EQ(Calls(QStringLiteral("tool")), (QStringList{"100: tool -1 0", "101: tool -1 0", "102: tool -1 0"}));
    EXPECT_FALSE(chart->m_pSymbolDlg->isVisible());
}

TEST_F(SymbolToolWindow, AHostMovedIntoAnotherWindowGetsANewPalette)
{
    CChartCtrl* chart = MakeThreeFrames();
    chart->ChangeANALToolType(ENANALToolType(39), 1, 0);
    // A QPointer turns null when its object is deleted, so the test can ask about the old palette
    // without touching freed memory.
    QPointer<CAnalysisSymbolDlg> first = chart->m_pSymbolDlg.data();
    ASSERT_TRUE(first);

    chart->ChangeSymbolParent();
    EXPECT_EQ(chart->m_pSymbolDlg.data(), first.data()) << "the same window tree keeps the palette";

    QWidget container;
    // Gives the control a new top-level window. The palette still belongs to the old one until the
    // control next deals with it, here in SetShowSymbolDlg.
    host.setParent(&container);
    chart->SetShowSymbolDlg(1);
    // An object given to deleteLater goes only when its DeferredDelete event is handled. No event
    // loop runs here, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the old palette is gone";
    ASSERT_TRUE(chart->m_pSymbolDlg);
    EXPECT_TRUE(chart->m_pSymbolDlg->isVisible());
    EXPECT_EQ(chart->m_pSymbolDlg->m_pSymbolInfo, &chart->m_symbolInfo);
    EXPECT_EQ(chart->m_pSymbolDlgOwner, &container);
    // A QWidget deletes its children, and host belongs to the fixture. It has to leave the
    // container before the container goes out of scope.
    host.setParent(nullptr);
}

TEST_F(SymbolToolWindow, ThePalettesOwnCloseAfterAMoveLeavesThePaletteAliveUntilItReturns)
{
    CChartCtrl* chart = MakeThreeFrames();
    chart->ChangeANALToolType(ENANALToolType(39), 1, 0);
    QPointer<CAnalysisSymbolDlg> first = chart->m_pSymbolDlg.data();
    ASSERT_TRUE(first);
    QWidget container;
    host.setParent(&container);

    // The palette's close reaches the control while the palette's own handler runs: the
    // control makes its new palette then, but the old one may only go once that returns.
    bool inClose = true;
    bool goneInClose = false;
    // destroyed is emitted during deletion, so the lambda copies the value inClose has at that
    // moment: true if the palette dies inside OnCancel, false if it dies later.
    QObject::connect(first.data(), &QObject::destroyed, [&] { goneInClose = inClose; });
    first->OnCancel();
    inClose = false;
    EXPECT_FALSE(goneInClose) << "the palette was deleted inside its own close";
    // Only now may the old palette go. The locals the lambda refers to are still alive at this
    // point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the old palette goes afterwards";
    ASSERT_TRUE(chart->m_pSymbolDlg);
    EXPECT_EQ(chart->m_pSymbolDlgOwner, &container);
    host.setParent(nullptr);
}

} // namespace
