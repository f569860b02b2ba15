// The Delete key over a pane: a line, an object, a block or the marks go, the price and
// cycle charts stay with a message; and back-test results put on the chart and cleared.
#include "BlocksPaneFixture.h"
#include "pane/PaneToolLink.h"
#include "PaneHostWindows.h"
#include "TextRecordingWindow.h"

#include "ChartDialogs/ToolKinds.h"
#include "FormulaCalc/OptimizeRecords.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Presses Delete over panes set up in known states and checks three things: the number
// DeleteKeyEvent returns, the objects left by name, and the messages that reached the recording
// windows. A test builds a DeleteKeyPane from a layout of names, selects something through
// SelectElement or the block's own fields, then calls DeleteKeyEvent. Selections live in the
// blocks and objects, so several presses on one pane form a sequence in which each depends on what
// the one before left. The last test leaves the key aside and puts back-test results on the chart
// with DoOptimizeApply and takes them off with DoOptimizeClear.
const QString kBaseChartStays = QString::fromUtf8("기본차트는 삭제 할수 없습니다");
const QString kCycleChartStays = QString::fromUtf8("주기차트는 삭제 할수 없습니다");
// Element indexes 0 to 2 are the object's lines; these two values go through the same
// SetElmSelectedIndex to select the whole object or its signal line instead.
constexpr int kWhole = 1000;
constexpr int kSignal = 100;

// Named blocks laid out one below the other (a block without a rectangle is not looked
// at), every object with three lines, the chart window recording the messages.
struct DeleteKeyPane : BlocksPane {
    // Block b covers rows 100*b to 100*b + 90, so block 1 lies at 100..190 with a gap of ten to
    // the next. The loop sees the layout's objects alone: one added later with Add has no lines
    // until Lines is called on it.
    explicit DeleteKeyPane(const Layout& layout) : BlocksPane(layout)
    {
        for (int b = 0; b < pane.GetBlockCount(); ++b) {
            Block(b).m_rcBlock = CRect(0, 100 * b, 500, 100 * b + 90);
            for (CObjectIndex* o : Block(b).m_arrObject)
                Lines(o);
        }
        // The window member is constructed before this body runs, so its handle exists here.
        // Without it the pane would have nowhere to send the messages the tests read back.
        pane.SetParentWnd(window.hwnd);
    }
    // Static, so that it also serves objects that did not come from the layout, such as the fill
    // object and those of a calc block.
    static void Lines(CObjectIndex* o)
    {
        for (int e = 0; e < 3; ++e)
            o->AddObjElement(QStringLiteral("line%1").arg(e), PST_CLOSE);
    }
    // Element e of object o of block b selected (1000 the whole object).
    void SelectElement(int b, int o, int e)
    {
        // A selection has two halves: which object the block holds selected, and which element
        // that object holds selected.
        Block(b).SetSelectedObject(o);
        Block(b).m_arrObject.at(o)->SetElmSelectedIndex(e);
    }
    // Filters on the user message, so notices about compared items do not show up here; those are
    // read from the window directly.
    QStringList Messages() const { return window.Texts(WM_CHART_USER_MESSAGE); }
    TextRecordingWindow window;
};

TEST(DeleteKey, SelectedLineObjectOrBlockGoesThePriceChartStays)
{
    struct Case {
        const char* name;
        Layout before;
        int block, object, element;
        int hiddenBefore; // the object's first lines hidden already
        // -1 when nothing was deleted, 0 when something went and the blocks stayed, 1 when a block
        // went with its last object, 2 when an analysis tool went.
        int result;
        Layout after;
        QStringList messages;
    };
    const Case cases[] = {
        {"a line of a three-line indicator", {{"P"}, {"MACD"}}, 1, 0, 1, 0, 0, {{"P"}, {"MACD"}}, {}},
        {"the only indicator of the second block", {{"P"}, {"MACD"}}, 1, 0, kWhole, 0, 1, {{"P"}}, {}},
        {"one of two objects", {{"P", "a"}, {"b"}}, 0, 1, kWhole, 0, 0, {{"P"}, {"b"}}, {}},
        {"the only line still shown", {{"P"}, {"a", "b"}}, 1, 0, 2, 2, 0, {{"P"}, {"b"}}, {}},
        {"the price chart", {{"P", "a"}}, 0, 0, kWhole, 0, -1, {{"P", "a"}}, {kBaseChartStays}},
        {"the pane's only object", {{"a"}}, 0, 0, kWhole, 0, -1, {{"a"}}, {}},
        {"the only line of the pane's only object", {{"a"}}, 0, 0, 2, 2, -1, {{"a"}}, {}},
        {"nothing selected", {{"P"}, {"a"}}, 0, -1, -1, 0, -1, {{"P"}, {"a"}}, {}},
    };
    for (const Case& c : cases) {
        // A fresh pane for each case, so no selection, hidden line or recorded message carries
        // over.
        DeleteKeyPane p(c.before);
        if (c.object >= 0) {
            for (int e = 0; e < c.hiddenBefore; ++e)
                p.Block(c.block).m_arrObject.at(c.object)->GetObjElement(e)->SetLineStyle(LINE_STYLE_HIDDEN);
            p.SelectElement(c.block, c.object, c.element);
        }
        EXPECT_EQ(p.pane.DeleteKeyEvent(), c.result) << c.name;
        EXPECT_EQ(p.Names(), c.after) << c.name;
        EXPECT_EQ(p.Messages(), c.messages) << c.name;
    }
}

// A selected tool and a selected object compete in the same block: each press takes one thing,
// tools before the object.
TEST(DeleteKey, SelectedToolGoesFirstAndTouchesNoObject)
{
    DeleteKeyPane p({{"P"}, {"MACD"}});
    for (ENANALToolType kind : {ANAL_TOOL_TREND_LINE, ANAL_TOOL_VERT_LINE}) {
        auto* tool = new CANALDraw(p.pane.GetToolLink(), &p.memDC, kind, 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        p.Block(1).AddANALTool(tool);
    }
    // Index 0 is the trend line, added first. Once it is gone the vertical line moves to index 0,
    // which is why the next press finds it selected.
    p.Block(1).m_nSelTool = 0;
    p.Block(1).m_nSelToolPart = 4;
    p.SelectElement(1, 0, kWhole);
    EXPECT_EQ(p.pane.DeleteKeyEvent(), 2);
    ASSERT_EQ(p.Block(1).m_arrTool.size(), 1);
    EXPECT_EQ(p.Block(1).m_arrTool.first()->m_eANALToolType, ANAL_TOOL_VERT_LINE);
    EXPECT_EQ(p.Names(), Layout({{"P"}, {"MACD"}})) << "the selected object stays";

    // The remaining tool is selected now; once it is gone, the object's turn comes.
    EXPECT_EQ(p.pane.DeleteKeyEvent(), 2);
    // The object selected before the first press is still selected, and as MACD was alone in its
    // block the block goes too: 1, not 0.
    EXPECT_EQ(p.pane.DeleteKeyEvent(), 1);
    EXPECT_EQ(p.Names(), Layout({{"P"}}));
}

TEST(DeleteKey, HiddenLineIsHiddenOnceAndTheSelectionGoes)
{
    DeleteKeyPane p({{"P"}, {"MACD"}});
    CObjectIndex* macd = p.Block(1).m_arrObject.first();
    p.SelectElement(1, 0, 1);
    // A hidden line remains an element of its object, so its style is what tells the deletion; the
    // selection is dropped so that a second press does not act on the object again.
    ASSERT_EQ(p.pane.DeleteKeyEvent(), 0);
    EXPECT_EQ(macd->GetObjElement(1)->GetLineStyle(), LINE_STYLE_HIDDEN);
    EXPECT_NE(macd->GetObjElement(0)->GetLineStyle(), LINE_STYLE_HIDDEN);
    EXPECT_EQ(p.Block(1).GetSelectedObject(), nullptr);
    EXPECT_EQ(p.pane.DeleteKeyEvent(), -1) << "nothing selected any more";
    p.SelectElement(1, 0, 1);
    EXPECT_EQ(p.pane.DeleteKeyEvent(), -1) << "the line is hidden already";
}

TEST(DeleteKey, SignalLineIsHiddenAndTheObjectStays)
{
    // The signal line of a multi-line indicator goes alone, like the object's other lines.
    DeleteKeyPane p({{"P"}, {"MACD"}});
    CObjectIndex* macd = p.Block(1).m_arrObject.first();
    // The signal line is kept apart from the numbered lines and read through GetObjSigElement, so
    // the three ordinary lines can be checked to be untouched.
    macd->AddObjSigElement(0xFF);
    p.SelectElement(1, 0, kSignal);
    EXPECT_EQ(p.pane.DeleteKeyEvent(), 0);
    EXPECT_EQ(macd->GetObjSigElement()->GetLineStyle(), LINE_STYLE_HIDDEN);
    EXPECT_EQ(p.Names(), Layout({{"P"}, {"MACD"}}));
    for (int e = 0; e < 3; ++e)
        EXPECT_NE(macd->GetObjElement(e)->GetLineStyle(), LINE_STYLE_HIDDEN) << e;
}

TEST(DeleteKey, FillGoesWholeMarksGoAndEmptyBlocksArePassedOver)
{
    DeleteKeyPane p({{"P"}, {"a"}, {"b"}});
    CObjectIndex* fill = p.Add(1, OBJECT_KIND_FILL, 2, QStringLiteral("fill"));
    DeleteKeyPane::Lines(fill);
    p.SelectElement(1, 1, 0);
    EXPECT_EQ(p.pane.DeleteKeyEvent(), 0) << "a fill object goes whole";
    EXPECT_EQ(p.Names(), Layout({{"P"}, {"a"}, {"b"}}));

    // Swing points, then issue marks: cleared, and the walk goes on to the next blocks.
    p.Block(0).m_bShowSwing = p.Block(0).m_bSwingSelected = 1;
    p.Block(1).m_bShowIssue = p.Block(1).m_bIssueSelected = 1;
    // One press clears the marks of both blocks, where a selected tool or object ends the key's
    // work at the first one found.
    EXPECT_EQ(p.pane.DeleteKeyEvent(), 0);
    EXPECT_EQ(p.Block(0).m_bShowSwing + p.Block(0).m_bSwingSelected, 0);
    EXPECT_EQ(p.Block(1).m_bShowIssue + p.Block(1).m_bIssueSelected, 0);
    EXPECT_EQ(p.pane.DeleteKeyEvent(), -1);

    // A block not laid out is not looked at.
    p.Block(2).m_rcBlock = CRect();
    p.SelectElement(2, 0, kWhole);
    EXPECT_EQ(p.pane.DeleteKeyEvent(), -1);
    EXPECT_EQ(p.Names(), Layout({{"P"}, {"a"}, {"b"}}));
}

// One block carries m_bExpanded, and deleting it must leave exactly one other block with it. Of
// three blocks with 1 deleted, the old block 2 moves to index 1 and inherits; of two with the last
// deleted, there is no next one and block 0 inherits.
TEST(DeleteKey, BlockSettingBarPositionsHandsThatOn)
{
    struct Case {
        const char* name;
        Layout before;
        int deleted;
        int heir; // after the deletion
    };
    for (const Case& c : {Case{"to the next block", {{"P"}, {"a"}, {"b"}}, 1, 1},
                          Case{"the last block to the first", {{"P"}, {"a"}}, 1, 0}}) {
        DeleteKeyPane p(c.before);
        p.Block(c.deleted).m_bExpanded = 1;
        p.SelectElement(c.deleted, 0, kWhole);
        ASSERT_EQ(p.pane.DeleteKeyEvent(), 1) << c.name;
        for (int b = 0; b < p.pane.GetBlockCount(); ++b)
            EXPECT_EQ(p.Block(b).m_bExpanded, b == c.heir ? 1 : 0) << c.name << ": block " << b;
    }
}

// Deleting a compared item of daily data names it to the chart window only when its data had
// been aligned with the main series (by the pane's alignment or an import), once.
TEST(DeleteKey, AnAlignedComparedItemIsNamedToTheChartWindowOnce)
{
    struct Case {
        const char* name;
        // Brings the pane into the state under test, after the item codes are set and before the
        // first deletion.
        std::function<void(CBasicBlock&)> before;
        int notices;
    };
    const Case cases[] = {
        {"aligned by the pane", [](CBasicBlock& pane) { pane.AdjustDTList(0, 1, 1); }, 1},
        {"imported", [](CBasicBlock& pane) { pane.SetCompareAligned(1); }, 1},
        {"neither", [](CBasicBlock&) {}, 0},
    };
    for (const Case& c : cases) {
        DeleteKeyPane p({{"P", "c1", "c2"}});
        p.pane.ChangePriceKindType(3);
        p.pane.SetPacketPeriodType(4);
        // Two different codes, so the recorded text shows which of the items was named.
        p.Block(0).m_arrObject.at(1)->SetObjCompCode(QStringLiteral("005930"));
        p.Block(0).m_arrObject.at(2)->SetObjCompCode(QStringLiteral("000660"));
        c.before(p.pane);
        p.SelectElement(0, 1, kWhole);
        p.pane.DeleteKeyEvent();
        EXPECT_EQ(p.window.Texts(WM_CHART_DATATIP_EVENT),
                  c.notices ? QStringList{QStringLiteral("005930")} : QStringList())
            << c.name;
        // The flag went with the first notice: the second item is deleted quietly.
        p.SelectElement(0, 1, kWhole);
        // "c2" has moved up to index 1 after "c1" went. The count covers both presses, so it must
        // still equal the number after the first.
        p.pane.DeleteKeyEvent();
        EXPECT_EQ(p.window.Count(WM_CHART_DATATIP_EVENT), c.notices) << c.name;
        EXPECT_EQ(p.pane.IsCompareAligned(), 0) << c.name;
    }
}

TEST(DeleteKey, ComparedItemTakesItsAnalysesAndMarketDataTellsTheHost)
{
    DeleteKeyPane p({{"P", "c1"}, {"MACD"}});
    p.pane.ChangePriceKindType(3);
    // With period type 0 the notice is sent though nothing was aligned, unlike the daily type 4 of
    // the test above.
    p.pane.SetPacketPeriodType(0);
    p.Block(0).m_arrObject.at(1)->SetObjCompCode(QStringLiteral("005930"));
    p.Add(1, OBJECT_KIND_COMPARE_ANALYSIS, 4, QStringLiteral("c1_Spread"));
    p.SelectElement(0, 1, kWhole);
    // 0 although the analysis in the second block went as well: MACD still holds that block.
    EXPECT_EQ(p.pane.DeleteKeyEvent(), 0);
    EXPECT_EQ(p.Names(), Layout({{"P"}, {"MACD"}}));
    ASSERT_EQ(p.window.Count(WM_CHART_DATATIP_EVENT), 1);
    // The window records other messages too; messages and texts run in parallel, so one index
    // reads both.
    for (int i = 0; i < p.window.messages.size(); ++i) {
        if (p.window.messages.at(i).message != WM_CHART_DATATIP_EVENT)
            continue;
        EXPECT_EQ(p.window.messages.at(i).wParam, WPARAM(CHART_DATATIP_COMPARE_DELETED));
        EXPECT_EQ(p.window.texts.at(i), QStringLiteral("005930")) << "the item's code";
    }

    // An analysis alone in its block takes the block: the pane is laid out again.
    DeleteKeyPane alone({{"P", "c1"}, {"c1_Spread"}});
    alone.pane.ChangePriceKindType(3);
    // The layout creates its objects with another kind, so the analysis has to be given its own
    // before the key is pressed.
    alone.Block(1).m_arrObject.first()->SetObjectKindType(OBJECT_KIND_COMPARE_ANALYSIS);
    alone.SelectElement(0, 1, kWhole);
    EXPECT_EQ(alone.pane.DeleteKeyEvent(), 1);
    EXPECT_EQ(alone.Names(), Layout({{"P"}}));
    EXPECT_EQ(alone.window.Count(WM_CHART_DATATIP_EVENT), 0) << "period type 4, no alignment";

    // Declared before the pane and so destroyed after it: the windows whose handles the pane is
    // given outlive it.
    HostWindows windows;
    DeleteKeyPane market({{"P"}, {"MACD"}});
    market.pane.SetParentCtrl(windows.control.hwnd);
    market.pane.SetParentMger(windows.manager.hwnd);
    market.Add(1, OBJECT_KIND_MARKET, 5, QStringLiteral("외국인순매수"));
    market.SelectElement(1, 1, kWhole);
    EXPECT_EQ(market.pane.DeleteKeyEvent(), 0);
    ASSERT_EQ(windows.host.messages.size(), 1);
    // wParam packs two values: 0x1234 shifted up by 16 bits gives 0x12340000, with the deletion
    // code in the bits below.
    EXPECT_EQ(windows.host.messages.first().wParam, (WPARAM(0x1234) << 16) | CHART_HOST_MARKET_DELETED);
    EXPECT_EQ(windows.host.texts.first(), QStringLiteral("외국인순매수"));
}

// A special chart keeps its objects in a calc block. Price and cycle charts are refused with a
// message each, but its only indicator may go and takes the block along, where an ordinary pane
// keeps its last object.
TEST(DeleteKey, SpecialChartPaneKeepsItsPriceAndCycleCharts)
{
    struct Case {
        const char* name;
        ENObjectKindType selectedKind;
        int objects, element, result, left;
        QStringList messages;
    };
    const Case cases[] = {
        {"the price chart", OBJECT_KIND_PRICE, 2, kWhole, -1, 2, {kBaseChartStays}},
        {"the cycle chart", OBJECT_KIND_CYCLE, 2, kWhole, -1, 2, {kCycleChartStays}},
        {"a line", OBJECT_KIND_INDICATOR, 2, 1, 0, 2, {}},
        {"one of two objects", OBJECT_KIND_INDICATOR, 2, kWhole, 0, 1, {}},
        {"the only object", OBJECT_KIND_INDICATOR, 1, kWhole, 1, 0, {}},
    };
    for (const Case& c : cases) {
        DeleteKeyPane p({});
        p.pane.SetAnalysisChart(1);
        CCalcBlock* special = p.pane.CreateCalcBlock(0, 0);
        special->m_rcBlock = CRect(0, 0, 500, 300);
        for (int i = 0; i < c.objects; ++i) {
            // The first object takes the kind under test and is the one selected; a second is a
            // plain indicator that lets the block survive.
            auto* o = new CObjectIndex(i == 0 ? c.selectedKind : OBJECT_KIND_INDICATOR, 2, QStringLiteral("o%1").arg(i));
            DeleteKeyPane::Lines(o);
            special->AddChartObject(o);
        }
        // Set directly, because SelectElement reaches the pane's ordinary blocks and not a calc
        // block.
        special->m_nSelObject = 0;
        special->m_arrObject.first()->SetElmSelectedIndex(c.element);
        EXPECT_EQ(p.pane.DeleteKeyEvent(), c.result) << c.name;
        const CCalcBlock* after = p.pane.GetCalcBlock(0);
        // The block may be gone after the deletion, and a null one counts as no objects left.
        EXPECT_EQ(after ? int(after->m_arrObject.size()) : 0, c.left) << c.name;
        EXPECT_EQ(p.Messages(), c.messages) << c.name;
    }
}

// A back-test result of the strategy dialogs.
std::unique_ptr<tagOptimizeSymbolInd> StrategyResult()
{
    auto result = std::make_unique<tagOptimizeSymbolInd>();
    result->strLogicName = QStringLiteral("Cross");
    return result;
}

// Takes the scale as a plain number, so that callers can pass 16 for the profit lines' scale as
// well as YSCALE_ANY.
int Strategies(CDrawBlock& block, int yScale)
{
    return block.GetKindObjCount(OBJECT_KIND_STRATEGY, ENObjectYScaleType(yScale));
}

TEST(DeleteKey, StrategyResultsShownInTheirBlockAndCleared)
{
    const auto result = StrategyResult();
    DeleteKeyPane p({{"P"}, {"MACD"}});
    // The last argument chooses the place: 1 puts the profit lines in a block of their own, 0 puts
    // the strategy on the price block. The result object is kept alive for the whole test and
    // applied again each time.
    p.pane.DoOptimizeApply(QStringLiteral("Cross(5,20)"), result.get(), 1);
    ASSERT_EQ(p.pane.GetBlockCount(), 3) << "the profit lines get a block at the end";
    EXPECT_EQ(Strategies(p.Block(2), 16), 1);
    p.pane.DoOptimizeApply(QStringLiteral("Cross(5,20)"), result.get(), 1);
    ASSERT_EQ(p.pane.GetBlockCount(), 3) << "the second result replaces the first";
    EXPECT_EQ(Strategies(p.Block(2), 16), 1);

    p.pane.DoOptimizeApply(QStringLiteral("Cross(5,20)"), result.get(), 0);
    EXPECT_EQ(Strategies(p.Block(0), YSCALE_ANY), 1) << "the strategy itself on the price chart";
    p.pane.DoOptimizeClear();
    EXPECT_EQ(Strategies(p.Block(0), YSCALE_ANY), 0);
    EXPECT_EQ(Strategies(p.Block(2), 16), 1) << "only the price block's strategies go";

    DeleteKeyPane special({{"P"}});
    special.pane.SetAnalysisChart(1);
    // On a special chart neither form adds a block or an object.
    special.pane.DoOptimizeApply(QStringLiteral("Cross"), result.get(), 1);
    special.pane.DoOptimizeApply(QStringLiteral("Cross"), result.get(), 0);
    EXPECT_EQ(special.Names(), Layout({{"P"}}));
}

} // namespace
