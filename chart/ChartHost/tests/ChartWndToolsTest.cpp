// A real chart window's drawing tools, function tools, item rotation and region split, and
// what the tool and object dialogs send it back.
#include "ChartWindowFixture.h"
#include "FakeChartClock.h"

#include "ChartDialogs/BaseLineInfo.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/ToolDialogRequest.h"
#include "ChartDialogs/ToolDialogs.h"
#include "ChartPaint/OrderMessages.h"
#include "ChartPaint/PaneRecords.h"
#include "ChartWidgets/ANALTextEdit.h"
#include "FormulaCalc/LogicRecords.h"
#include "FormulaCalc/OptimizeRecords.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <functional>

namespace {

// The rotation timer's starts (the period) and stops (0), in order.
QList<int> RotatePeriods(const FakeChartClock& clock)
{
    // The clock notes each arming as a pair of timer id and period. Only id 12 belongs to the
    // rotation, so other timers of the window do not disturb the lists compared below.
    QList<int> periods;
    for (const QPair<int, int>& armed : clock.armed)
        if (armed.first == 12)
            periods.append(armed.second);
    return periods;
}

// Adds the rotation helpers to the real window fixture. The aliases after it give each group of
// tests its own suite name on the same set-up.
class ChartWndTools : public ChartWindowFixture {
protected:
    // The rotation's notices to the host (code 26): their lParam, in order.
    QList<LPARAM> RotateNotices() const
    {
        // The notice code sits in the low word of wParam, so both the message and that word have
        // to match. The lParam collected is 1 when the rotation runs and 0 when it does not.
        QList<LPARAM> result;
        for (const RecordingWindow::Message& m : host.messages)
            if (m.message == WM_CHART_HOST_NOTIFY && LOWORD(DWORD(m.wParam)) == 26)
                result.append(m.lParam);
        return result;
    }
    void ComparisonChart(int items)
    {
        // Turns the chart into a comparison chart before the items are added; their codes run
        // 000660, 000661 and so on.
        pane->ChangePriceKindType(3);
        for (int i = 0; i < items; ++i)
            window->AddChartCompareObject(QStringLiteral("00066%1").arg(i), QStringLiteral("Item%1").arg(i),
                                          QStringLiteral("1"), {}, {}, 0, -1);
    }
};

using CompareRotation = ChartWndTools;
using DrawingToolSelection = ChartWndTools;
using FunctionToolWindow = ChartWndTools;
using ObjectApplyMessages = ChartWndTools;

// The first notice answers a rotation asked for on split panes, the second a split asked for while
// the rotation runs.
const QString kSplitRefused = QStringLiteral("[오류]영역분할에서는 종목순환을 할수 없습니다");
const QString kRotateRefused = QStringLiteral("[오류]종목순환중에는 영역분할을 할수 없습니다");

// One continuous story on a single window: each step starts from the interval, rotation and split
// state the step before has left, so the steps cannot be reordered.
TEST_F(CompareRotation, RotationAndSplitExcludeEachOtherUnderAFakeClock)
{
    FakeChartClock clock;
    ComparisonChart(2);
    // Counts the objects of all blocks on the pane, since the rotation's highest index is this
    // count less one. With fewer than two there would be nothing to step through.
    const int items = pane->GetBlockObjectCount(-1, -1);
    ASSERT_GT(items, 1);

    // An interval below a second keeps the rotation off; the host hears it all the same.
    window->ChangeSpeedAutoRotate(500);
    // The answer 1 means that the toggle was carried out, not that the rotation runs: with 500 ms
    // no timer is armed, and the notice carries 0.
    EXPECT_EQ(window->DoCompareAutoRotate(), 1);
    EXPECT_EQ(window->IsCompareAutoRotate(), 0);
    EXPECT_EQ(RotateNotices(), QList<LPARAM>{0});
    EXPECT_TRUE(RotatePeriods(clock).isEmpty());

    // Re-timing starts it; the same interval again keeps the timer; 0 keeps the interval
    // and starts the rotation anew.
    window->ChangeSpeedAutoRotate(1500);
    EXPECT_EQ(window->IsCompareAutoRotate(), 1);
    window->ChangeSpeedAutoRotate(1500);
    EXPECT_EQ(RotatePeriods(clock), QList<int>{1500});
    window->ChangeSpeedAutoRotate(0);
    // The 0 in the middle is the timer's stop, followed by a new start with the kept 1500. The
    // repeated 1500 before it left no entry.
    EXPECT_EQ(RotatePeriods(clock), (QList<int>{1500, 0, 1500}));
    EXPECT_EQ(window->GetCompareRotateTime(), 1500);

    // Each period highlights the next item; after the last one all are shown again.
    EXPECT_EQ(window->GetCompareRotateIndex(), -1);
    // The restart above began a full period, so nothing moves at 1499 ms and the next millisecond
    // brings the first item, index 0.
    clock.Advance(1499);
    EXPECT_EQ(window->GetCompareRotateIndex(), -1);
    clock.Advance(1);
    EXPECT_EQ(window->GetCompareRotateIndex(), 0);
    // One item is already highlighted, so items - 1 further periods reach the last: with three
    // items, 3000 ms lead from index 0 to 2. One period more returns to -1, where no single item
    // is highlighted.
    clock.Advance(1500 * (items - 1));
    EXPECT_EQ(window->GetCompareRotateIndex(), items - 1);
    clock.Advance(1500);
    EXPECT_EQ(window->GetCompareRotateIndex(), -1);

    // While it runs a split is refused and a merge carried out.
    EXPECT_EQ(window->ReposCompareLists(1, 0), -1);
    EXPECT_EQ(Shown(), kRotateRefused);
    EXPECT_EQ(window->IsCompareSplit(), 0);
    // Takes the refusal off the screen, so that the empty text after the merge shows that the
    // merge raised no notice itself.
    EndMessage();
    EXPECT_EQ(window->ReposCompareLists(0, 0), 0);
    EXPECT_TRUE(Shown().isEmpty());

    // The toggle stops it and tells the host.
    host.messages.clear();
    EXPECT_EQ(window->DoCompareAutoRotate(), 1);
    EXPECT_EQ(window->IsCompareAutoRotate(), 0);
    EXPECT_EQ(RotatePeriods(clock).last(), 0);
    EXPECT_EQ(RotateNotices(), QList<LPARAM>{0});
    // Longer than three periods of 1500 ms, so a timer left running would have moved the index by
    // now.
    clock.Advance(5000);
    EXPECT_EQ(window->GetCompareRotateIndex(), -1) << "no tick after the stop";

    // Split panes refuse the rotation without a notice; after the merge it starts.
    host.messages.clear();
    EXPECT_EQ(window->ReposCompareLists(1, 0), 1);
    EXPECT_EQ(window->IsCompareSplit(), 1);
    // A refusal answers 0 and, unlike the interval that was too short, sends the host nothing.
    EXPECT_EQ(window->DoCompareAutoRotate(), 0);
    EXPECT_EQ(Shown(), kSplitRefused);
    EXPECT_EQ(Message()->GetDisplayTime(), 1000);
    EXPECT_TRUE(RotateNotices().isEmpty());
    EndMessage();
    window->ReposCompareLists(0, 0);
    EXPECT_EQ(window->DoCompareAutoRotate(), 1);
    EXPECT_EQ(RotateNotices(), QList<LPARAM>{1});
    // The interval outlives both the stop and the split; nobody set it again.
    EXPECT_EQ(RotatePeriods(clock).last(), 1500);
}

// A flag of 1 puts the tool in force on the pane; a flag of 0 leaves it at -1, whichever tool was
// named. The hint about three points needs both a three-point tool and a frame count of 1.
TEST_F(DrawingToolSelection, AToolIsArmedAndOnlyASingleFrameTellsOfThreePoints)
{
    const QString announce = QStringLiteral("세점을 찍으세요");
    struct Case {
        const char* what;
        int frameCount;
        int tool, flag;
        int armed;         // the pane's tool afterwards
        QString message;
    };
    const Case cases[] = {
        {"a three-point tool in the only frame", 1, 25, 1, 25, announce},
        {"a three-point tool with several frames: the control tells it", 2, 25, 1, 25, {}},
        {"a two-point tool", 1, 4, 1, 4, {}},
        {"flag 0 arms drawing without a tool", 1, 4, 0, -1, {}},
        {"no tool", 1, -1, 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFrame();
        window->SetFrameCount(c.frameCount);
        EndMessage();

        // The call answers the tool that was in force before it. MakeFrame in each row starts
        // without a tool, hence -1 throughout.
        EXPECT_EQ(window->ChangeANALToolType(ENANALToolType(c.tool), c.flag), -1) << "the tool in force before";

        EXPECT_EQ(window->GetANALToolType(), c.armed);
        EXPECT_EQ(Shown(), c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Message()->GetDisplayTime(), 1500);
        }
    }
    // Undo answers 1 (the manager, which opens a dialog, is tested with its dialog).
    EXPECT_EQ(window->ChangeANALToolType(ENANALToolType(1), 1), 1);
}

// Tools 2 and 3 act at once on a chart without drawings, and either must remove the saved file,
// since nothing is left to keep in it.
TEST_F(DrawingToolSelection, DeletingTheLastDrawingRemovesTheItemsTrendLineFile)
{
    // Comes before the path is taken, so that the file made here and the one the window removes
    // belong to the same item and period.
    window->SetPeriodTypeValue(4, 1);
    const QString file = ResolvePath(window->TrendLinePath(window->TrendLineKey(-1, 0)));
    QDir().mkpath(QFileInfo(file).path());
    for (int tool : {2, 3}) {
        SCOPED_TRACE(tool);
        QFile saved(file);
        // The file is made anew for each tool; without it the check for its absence would pass on
        // its own.
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.close();
        window->ChangeANALToolType(ENANALToolType(tool), 1);
        EXPECT_FALSE(QFile::exists(file));
    }
}

// A set's key reads market_code_name_period_unit. "1014_101S3_KOSPI200(연결)_분_5" gives market 1014,
// code 101S3, minutes (type 2) with unit 5, and classification 1 for the name marked as
// continuous. The host is asked only if the set is applied and its key contains a code.
TEST_F(DrawingToolSelection, ASavedSetSwitchesTheChartToItsItemAndPeriod)
{
    struct Case {
        const char* what;
        QString key;
        int apply;
        bool asked;  // the host is asked for the set's item
        QString code, name;
        int market, gubun, period, unit;
    };
    // Taken before the table because a key without a period must leave the frame on the period it
    // starts with.
    const tagCommRequest start = window->CommRequest();
    const Case cases[] = {
        {"a daily set", QStringLiteral("1001_VNM_Vinamilk_일_1"), 1, true, "VNM", "Vinamilk", 1001, 0, 4, 1},
        {"a continuous contract's set", QStringLiteral("1014_101S3_KOSPI200(연결)_분_5"), 1, true, "101S3",
         "KOSPI200(연결)", 1014, 1, 2, 5},
        {"market, code and name only: the period stays", QStringLiteral("1001_VIC_Vingroup"), 1, true, "VIC",
         "Vingroup", 1001, 0, start.nPeriodType, -1},
        {"a set only loaded", QStringLiteral("1001_VNM_Vinamilk_일_1"), 0, false, {}, {}, 0, 0, 0, 0},
        {"a key without code", QStringLiteral("broken"), 1, false, {}, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFrame();
        host.messages.clear();

        window->MakeChartANALApply(c.key, c.apply);

        int asked = 0;
        // Counts the host notices whose low word is 1, the request for an item; other notices are
        // passed over.
        for (const RecordingWindow::Message& m : host.messages)
            asked += m.message == WM_CHART_HOST_NOTIFY && LOWORD(DWORD(m.wParam)) == 1 ? 1 : 0;
        EXPECT_EQ(asked, c.asked ? 1 : 0);
        // Rows that ask for nothing have no meaningful values in the remaining columns.
        if (!c.asked)
            continue;
        const tagCommRequest& r = window->CommRequest();
        EXPECT_EQ(r.strCode, c.code);
        EXPECT_EQ(r.strName, c.name);
        EXPECT_EQ(r.nMarket, c.market);
        EXPECT_EQ(r.nGubun, c.gubun);
        EXPECT_EQ(r.nPeriodType, c.period);
        // A unit of -1 marks the key without period and unit. Where the key names them, the
        // request is also opened up to 99999999 and the user's total is reset to -1.
        if (c.unit != -1) {
            EXPECT_EQ(r.nPrdValue[c.period], c.unit);
            EXPECT_EQ(r.dEndDate[c.period], 99999999.0);
            EXPECT_EQ(r.nTotUser[c.period], -1);
        }
    }
}

TEST_F(FunctionToolWindow, TheClipboardImageToolSaysSavedOnlyWhenThePictureIsThere)
{
    // Emptied first, so that a picture found afterwards must come from the tool.
    QApplication::clipboard()->clear();
    window->ChangeFUNCToolType(121, 1, DBL_MAX);
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("이미지가 저장되었습니다")));
    EXPECT_FALSE(QApplication::clipboard()->pixmap().isNull());

    // A window with no size has no picture: the user hears of the failure instead.
    EndMessage();
    window->resize(0, 0);
    window->ChangeFUNCToolType(121, 1, DBL_MAX);
    EXPECT_FALSE(Shown().startsWith(QStringLiteral("이미지가 저장되었습니다")));
}

TEST_F(FunctionToolWindow, AnAxisToolWithTheValueInForceChangesNothing)
{
    // Read from the pane rather than assumed, so the test holds whichever way the axis starts out.
    const int shown = pane->IsShowXLayer();
    window->SetFrameFocus(1);
    // Comes after the focus change, which may itself send the control messages; the counts below
    // then belong to the axis tool alone.
    control.messages.clear();
    window->ChangeFUNCToolType(134, shown, DBL_MAX);
    EXPECT_EQ(control.Count(WM_CHART_CTRL_EVENT), 0);
    window->ChangeFUNCToolType(134, shown ? 0 : 1, DBL_MAX);
    EXPECT_EQ(pane->IsShowXLayer(), shown ? 0 : 1);
    // The real change is told exactly once, with code 26, while the repeated value before it sent
    // nothing.
    ASSERT_EQ(control.Count(WM_CHART_CTRL_EVENT), 1);
    EXPECT_EQ(control.Last(WM_CHART_CTRL_EVENT)->wParam, WPARAM(26));
}

// A dialog factory that records the tool dialog asked for and answers like a dialog whose
// user pressed OK: the family's apply message with wParam 1.
class ChoosingFactory : public IChartDialogFactory {
public:
    // Remembers the factory in force before installing itself; the destructor puts it back. An
    // instance therefore has to live on the stack of the test that needs it.
    ChoosingFactory() : m_previous(GetChartDialogFactory()) { SetChartDialogFactory(this); }
    ~ChoosingFactory() override { SetChartDialogFactory(m_previous); }
    int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
    void RunObjectDialog(const ChartObjectDialogRequest&) override {}
    // Notes the request and then sends the family's record to the window before returning, as a
    // modal dialog would on OK. The window thus handles the record while it is still inside its
    // own call to this method.
    int RunToolDialog(const ChartToolDialogRequest& request) override
    {
        family = ToolDialogFamilyOf(request.toolKind, request.pointKind);
        title = request.toolName;
        yScaleType = request.yScaleType;
        compareNames = request.compareNames;
        applied = SendRecord(request.parent, ToolDialogApplyMessage(family));
        return 1;
    }
    ToolDialogFamily family = ToolDialogFamily::NPoint;
    QString title;
    // Starts at a value that no test expects, so a dialog that was never asked for cannot pass as
    // one with the right scale.
    int yScaleType = -2;
    QStringList compareNames;
    LRESULT applied = 0;

private:
    // The message tells the window which record type lParam points to, so every message is paired
    // with its own type. The records are locals, which is enough because SendMessage returns only
    // after the window has handled them. A message missing from the list gives 0, and the test's
    // check for 1 fails.
    static LRESULT SendRecord(HWND parent, UINT message)
    {
        // Each family's record, as the dialog holds it.
        tagANALArrowInfo arrow;
        tagANALValueInfo value;
        tagANALTextInfo text;
        tagANALSymbolInfo symbol;
        tagANALPointsInfo points;
        tagANALSignalInfo signal;
        tagANALFreePointInfo free;
        tagANALOnePointInfo one;
        tagANALNExPointInfo nex;
        tagANALNPointInfo n;
        const std::pair<UINT, const void*> records[] = {
            {WM_CHART_ANAL_ARROW_APPLY, &arrow},       {WM_CHART_ANAL_VALUE_APPLY, &value},
            {WM_CHART_ANAL_TEXT_APPLY, &text},         {WM_CHART_ANAL_SYMBOL_APPLY, &symbol},
            {WM_CHART_ANAL_POINTS_APPLY, &points},     {WM_CHART_ANAL_SIGNAL_APPLY, &signal},
            {WM_CHART_ANAL_FREEPOINT_APPLY, &free},    {WM_CHART_ANAL_ONEPOINT_APPLY, &one},
            {WM_CHART_ANAL_NEXPOINT_APPLY, &nex},      {WM_CHART_ANAL_NPOINT_APPLY, &n},
        };
        for (const auto& [m, record] : records)
            if (m == message)
                return SendMessage(parent, message, 1, LPARAM(record));
        return 0;
    }
    IChartDialogFactory* m_previous;
};

// Opens the property dialog for one tool after another and checks three things: the family chosen
// from tool and point kind, the title, and the window's answer to the record sent back.
TEST_F(DrawingToolSelection, EachDrawingOpensTheDialogOfItsKindAndItsApplyIsTaken)
{
    struct Case {
        int tool, pointKind;
        ToolDialogFamily family;
    };
    using F = ToolDialogFamily;
    const Case cases[] = {
        {38, 2, F::Text},   {39, 0, F::Symbol},   {53, 0, F::Info},     {54, 2, F::Info},
        {56, 0, F::Signal}, {65, 0, F::Arrow},    {68, 0, F::Arrow},    {55, 4, F::Zigzag},
        {5, 0, F::OnePoint}, {46, 0, F::NPoint},  {47, 0, F::NPoint},   {10, 4, F::Free},
        {17, 2, F::Diff},   {19, 2, F::Diff},     {4, 2, F::NPoint},    {25, 3, F::NPoint},
    };
    ChoosingFactory factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // The tool goes into the low word and the point kind into the high word: tool 38 with kind
        // 2 becomes 2 * 65536 + 38 = 131110.
        const WPARAM which = WPARAM(c.tool & 0xFFFF) | (WPARAM(c.pointKind & 0xFFFF) << 16);
        const LRESULT changed = SendMessage(window->GetSafeHwnd(), WM_CHART_ANAL_PROPERTY, which, 0);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(factory.family, c.family);
        EXPECT_EQ(factory.title, GetANALToolName(c.tool));
        EXPECT_EQ(factory.applied, 1) << "the window takes the family's record";
    }
}

TEST_F(DrawingToolSelection, TheMarkDialogsHearThePanesScaleAndAComparisonChartsItems)
{
    ChoosingFactory factory;
    const auto open = [&](int tool, int block) {
        // A leftover name is planted before each call, so an empty list afterwards proves that the
        // request carried an empty one.
        factory.compareNames = {QStringLiteral("stale")};
        return SendMessage(window->GetSafeHwnd(), WM_CHART_ANAL_PROPERTY, WPARAM(tool), LPARAM(block));
    };
    // The volume block's first object is on the volume scale, the price block's on the price's.
    window->GetBlockChain()->ChangeVolumeShow(1);
    // Block 0 is the price and block 1 the volume, which the rows below rely on for their scales.
    ASSERT_EQ(pane->GetBlockCount(), 2);
    struct Case {
        int tool, block, scale;
    };
    for (const Case& c : {Case{53, 1, 1}, Case{56, 1, 1}, Case{55, 1, 1}, Case{53, 0, 0}}) {
        SCOPED_TRACE(QStringLiteral("tool %1 block %2").arg(c.tool).arg(c.block).toStdString());
        EXPECT_EQ(open(c.tool, c.block), 1);
        EXPECT_EQ(factory.yScaleType, c.scale);
        EXPECT_TRUE(factory.compareNames.isEmpty()) << "not a comparison chart";
    }
    // A comparison chart offers its items, in their order.
    ComparisonChart(2);
    ASSERT_EQ(pane->GetCompareObjCount(0), 2);
    EXPECT_EQ(open(53, 0), 1);
    EXPECT_EQ(factory.compareNames, QStringList({pane->GetCompareSubName(0), pane->GetCompareSubName(1)}));
    // Without this, two empty names on both sides would satisfy the comparison above.
    EXPECT_FALSE(factory.compareNames.first().isEmpty());
}

// Sends every object dialog's record as it is after construction and checks the window's answer.
// Messages that need no record pass null, as does the text editor's closing, which is answered
// with -1; the price calculation answers 0.
TEST_F(ObjectApplyMessages, EveryDialogRecordIsTakenAndAnswered)
{
    tagSwingPointInfo swing;
    tagPatternInfo pattern;
    tagSignalInfo signal;
    tagRegionInfo region;
    tagOptimizeLogic optimize;
    tagNewsNoticeInfo news;
    tagIssueInfo issue;
    tagCOMPAREBaseInfo compare;
    tagComplexPriceInfo price;
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        const void* record;
        LRESULT result;
    };
    const Case cases[] = {
        {"swing points", WM_CHART_SWING_APPLY, 0, &swing, 1},
        {"patterns", WM_CHART_PATTERN_APPLY, 1, &pattern, 1},
        {"signals", WM_CHART_SIGNAL_APPLY, 0, &signal, 1},
        {"regions", WM_CHART_REGION_APPLY, 0, &region, 1},
        {"strategies", WM_CHART_OPTIMIZE_APPLY, 0, &optimize, 1},
        {"news", WM_CHART_NEWS_APPLY, 0, &news, 1},
        {"issues", WM_CHART_ISSUE_APPLY, 0, &issue, 1},
        {"comparison base", WM_CHART_COMPARE_BASE_APPLY, 0, &compare, 1},
        {"the optimizer's marks cleared", WM_CHART_OPTIMIZE_CLEAR, 0, nullptr, 1},
        {"an event-watch notice other than 6", WM_CHART_OBS_EVENT, 5, nullptr, 1},
        {"the event history cleared", WM_CHART_OBS_EVENT, 6, nullptr, 1},
        {"a text editor closing without its record", WM_CHART_ANAL_TEXT_KILLFOCUS, 0, nullptr, -1},
        {"the price object's calculation", WM_CHART_COMPLEX_PRICE_APPLY, 1, &price, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SendMessage(window->GetSafeHwnd(), c.message, c.wParam, LPARAM(c.record)), c.result);
    }

    // The base lines: the pane is told how many of the 24 are in use.
    tagBaseLineInfo lines;
    // Switches on the first, one in the middle and the last of the 24 lines, so both ends of the
    // array are covered.
    for (int i : {0, 5, 23}) {
        lines.lines[i].nKind = i;
        lines.lines[i].nOn = 1;
    }
    EXPECT_EQ(SendMessage(window->GetSafeHwnd(), WM_CHART_BASELINE_APPLY, 0, LPARAM(&lines)), 1);
    const tagBaseLineInfo taken = pane->GetBaseLineInfo();
    EXPECT_EQ(taken.lines[5].nOn, 1);
    EXPECT_EQ(taken.lines[6].nOn, 0);
}

} // namespace
