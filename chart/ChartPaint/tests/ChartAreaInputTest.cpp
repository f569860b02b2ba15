// The chart area's mouse, keys and data tooltip on a shown test host: what a move decides for
// the tooltip and what it hands to the parent's data tooltip dialog, the keys' view moves and
// requests, and the tooltip's show, hide and re-show rules.
#include "ShownChartArea.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/WinStyles.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// A shown host whose pane holds 80 daily bars and shows the last 40, a tooltip text ready
// and a cursor over the chart (what the pane's hover leaves for a move).
struct InputChart : ShownChartArea {
    InputChart()
    {
        CBasicBlock& pane = host.Pane();
        pane.SetBaseCodeName(QStringLiteral("삼성전자"));
        pane.SetRBlockCursor(15); // a host cursor, which the hover leaves
        pane.SetToolTipEx(1);
        pane.SetToolTipExText(QStringLiteral("삼성전자\n종가:101\n"));
        window().messages.clear();
    }
    CBasicBlock& pane() { return host.Pane(); }
    CBlockChain& chain() { return host.Chain(); }
    ChartAreaWindow& window() { return host.Window(); }
    // Over the chart between the price block's title and the candles: the pane's hover finds
    // no object there, so the tooltip text set above stays for the area to decide on.
    CPoint inside() const { return CPoint(200, 24); }
    // The data tooltip notices posted so far, as (wParam, lParam).
    QList<QPair<WPARAM, LPARAM>> dialogNotices()
    {
        QApplication::processEvents();
        QList<QPair<WPARAM, LPARAM>> found;
        for (const ChartAreaWindow::Message& m : window().messages)
            if (m.message == WM_CHART_DATATIP_EVENT)
                found.append({m.wParam, m.lParam});
        return found;
    }
};

} // namespace

TEST(ChartAreaInputMouse, AButtonHeldAloneHidesTheTooltipAndBothButtonsDoNot)
{
    struct Case {
        UINT flags;
        bool shown;
    } cases[] = {{0, true}, {MK_LBUTTON, false}, {MK_RBUTTON, false}, {MK_LBUTTON | MK_RBUTTON, true}};
    for (const Case& c : cases) {
        InputChart chart;
        chart.chain().OnMouseMove(c.flags, chart.inside());
        EXPECT_EQ(chart.chain().IsShowToolTipWnd(), c.shown ? 1 : 0) << "flags " << c.flags;
        // A shown tooltip took its text on the move; a hidden one is anchored at the point.
        EXPECT_EQ(chart.chain().GetToolTipAnchor(), c.shown ? CPoint(-1, -1) : chart.inside());
        if (!c.shown) {
            EXPECT_EQ(chart.chain().GetToolTipDataIndex(), -1);
        }
        chart.chain().SetHideToolTipWnd();
    }
}

TEST(ChartAreaInputMouse, ListsAndItemTextsGoToTheParentsDialog)
{
    struct Case {
        const char* text;
        int tipType;
        QList<QPair<WPARAM, LPARAM>> notices;
        bool tooltipShown;
    } cases[] = {
        // A news list hands its date over, as a number, and shows nothing itself.
        {"뉴스_목록\n일시:2026/01/05 09:00\n제목:x\n", 1, {{6, 20260105}}, false},
        // Without a readable date nothing is posted.
        {"뉴스_목록\n제목:x\n", 1, {}, false},
        {"뉴스_목록\n일시:어제\n", 1, {}, false},
        // Type 3 hands the item's bar to the dialog.
        {"삼성전자\n종가:101\n", 3, {{10, -2}}, false},
        // Another item's text is the own tooltip's; the dialog is told to hide.
        {"현대차\n종가:101\n", 3, {{10, -1}}, true},
    };
    for (const Case& c : cases) {
        InputChart chart;
        chart.pane().SetToolTipEx(c.tipType);
        chart.pane().SetToolTipExText(QString::fromUtf8(c.text));
        chart.chain().OnMouseMove(0, chart.inside());
        QList<QPair<WPARAM, LPARAM>> expected = c.notices;
        for (auto& notice : expected)
            if (notice.second == -2)
                notice.second = chart.pane().GetStartIndex() + chart.pane().CalcXIdx(chart.inside().x);
        EXPECT_EQ(chart.dialogNotices(), expected) << c.text;
        EXPECT_EQ(chart.chain().IsShowToolTipWnd() == 1, c.tooltipShown) << c.text;
        chart.chain().SetHideToolTipWnd();
    }
}

TEST(ChartAreaInputMouse, TheOwnItemLinksOnlyWhenThePriceIsUnderTheMouse)
{
    InputChart chart;
    chart.pane().SetToolTipEx(2);
    chart.pane().SetSelectablePrice(1);
    chart.chain().OnMouseMove(0, chart.inside());
    EXPECT_EQ(chart.chain().IsToolTipLinked(), 1);
    EXPECT_TRUE(chart.dialogNotices().isEmpty());
    // A press on a linked tooltip hands the bar under it to the dialog.
    chart.chain().OnLButtonDown(MK_LBUTTON, chart.inside());
    const int bar = chart.pane().GetStartIndex() + chart.pane().CalcXIdx(chart.inside().x);
    EXPECT_EQ(chart.dialogNotices(), (QList<QPair<WPARAM, LPARAM>>{{10, bar}}));
    EXPECT_EQ(chart.chain().IsShowToolTipWnd(), 0);

    InputChart other;
    other.pane().SetToolTipEx(2);
    other.pane().SetSelectablePrice(0);
    other.chain().OnMouseMove(0, other.inside());
    EXPECT_EQ(other.chain().IsToolTipLinked(), 0);
    EXPECT_EQ(other.dialogNotices(), (QList<QPair<WPARAM, LPARAM>>{{10, -1}}));
    other.chain().SetHideToolTipWnd();
}

TEST(ChartAreaInputToolTip, ShowHideAndReShowFollowTheirRules)
{
    InputChart chart;
    CBlockChain& chain = chart.chain();
    // The type already set: nothing, even with the window hidden.
    chain.SetShowToolTipWnd(1);
    EXPECT_EQ(chain.IsShowToolTipWnd(), 0);
    // A plain tooltip taken on a move has no anchor: it is not shown again by force.
    chain.OnMouseMove(0, chart.inside());
    ASSERT_EQ(chain.IsShowToolTipWnd(), 1);
    EXPECT_EQ(chain.ShowForceToolTipWnd(), 0);
    chain.SetHideToolTipWnd();
    EXPECT_EQ(chain.IsShowToolTipWnd(), 0);
    // Hiding a hidden window keeps the text and the anchor.
    const QString text = chain.GetToolTipText();
    chain.SetHideToolTipWnd();
    EXPECT_EQ(chain.GetToolTipText(), text);
    EXPECT_EQ(chain.GetToolTipAnchor(), CPoint(-1, -1));
    // Type 0 hides and is stored in the pane.
    chain.SetShowToolTipWnd(0);
    EXPECT_EQ(chart.pane().GetToolTipEx(), 0);
    chain.OnMouseMove(0, chart.inside());
    EXPECT_EQ(chain.IsShowToolTipWnd(), 0);
}

TEST(ChartAreaInputKeys, KeysMoveTheViewOrAskTheParent)
{
    struct Case {
        int key;
        int start;   // the view's first bar after the key (-1: unchanged)
        UINT request; // the message asked of the parent, 0 none
        WPARAM wParam;
        int drawn;
    } cases[] = {
        {VK_PRIOR, 0, 0, 0, 1},
        {VK_NEXT, -1, 0, 0, 0}, // at the newest bar: nothing, no draw
        {VK_HOME, 0, 0, 0, 1},
        {VK_END, 40, 0, 0, 1},
        {VK_LEFT, -1, WM_CHART_HSCROLL, 0, 0},
        {VK_RIGHT, -1, WM_CHART_HSCROLL, 1, 0},
        {VK_UP, -1, WM_CHART_ZOOM, 1, 0},
        {107, -1, WM_CHART_ZOOM, 1, 0},
        {VK_DOWN, -1, WM_CHART_ZOOM, WPARAM(-1), 0},
        {109, -1, WM_CHART_ZOOM, WPARAM(-1), 0},
    };
    for (const Case& c : cases) {
        InputChart chart;
        // The host window answers scroll and zoom requests; the counts are of the chart
        // area's own draws, so they are taken before the request is answered.
        chart.window().SetChain(nullptr);
        const int before = chart.pane().GetStartIndex();
        chart.chain().TranslateKeyMessage(c.key);
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        EXPECT_EQ(chart.pane().GetStartIndex(), c.start < 0 ? before : c.start);
        EXPECT_EQ(chart.window().Count(WM_CHART_DATATRACE_SHOW), c.drawn);
        if (c.request != 0) {
            const ChartAreaWindow::Message* asked = nullptr;
            for (const ChartAreaWindow::Message& m : chart.window().messages)
                if (m.message == c.request)
                    asked = &m;
            ASSERT_NE(asked, nullptr);
            EXPECT_EQ(asked->wParam, c.wParam);
        }
        chart.window().SetChain(&chart.chain());
    }
    // Page Up at the first bar moves nothing and draws nothing; Home there still draws.
    InputChart first;
    first.chain().TranslateKeyMessage(VK_HOME);
    first.window().messages.clear();
    first.chain().TranslateKeyMessage(VK_PRIOR);
    EXPECT_EQ(first.window().Count(WM_CHART_DATATRACE_SHOW), 0);
    first.chain().TranslateKeyMessage(VK_HOME);
    EXPECT_EQ(first.window().Count(WM_CHART_DATATRACE_SHOW), 1);
}

TEST(ChartAreaInputKeys, DeleteOnAFrameOfTypeTwoDoesNothingAtAll)
{
    InputChart chart;
    chart.chain().OnMouseMove(0, chart.inside());
    ASSERT_EQ(chart.chain().IsShowToolTipWnd(), 1);
    chart.pane().SetChartFrameType(2);
    chart.chain().TranslateKeyMessage(VK_DELETE);
    // Not even the tooltip is hidden.
    EXPECT_EQ(chart.chain().IsShowToolTipWnd(), 1);
    EXPECT_EQ(chart.pane().GetToolTipExText(), QStringLiteral("삼성전자\n종가:101\n"));
    chart.pane().SetChartFrameType(0);
    chart.chain().TranslateKeyMessage(VK_DELETE);
    EXPECT_EQ(chart.chain().IsShowToolTipWnd(), 0);
}

TEST(ChartAreaInputMouse, DoubleClickClearsTheSelectionThenLetsThePaneClassifyThePoint)
{
    InputChart chart;
    chart.pane().SetChartSELKind(3, 1, 2);
    // The pane's right value axis.
    const CRect pane = chart.pane().GetNowBasicBlock();
    const CPoint onAxis(pane.right + 5, pane.top + 30);
    const int result = chart.chain().OnLButtonDblClk(MK_LBUTTON, onAxis);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chart.pane().GetChartSELKind(), 14); // the value axes
    EXPECT_EQ(chart.chain().IsShowToolTipWnd(), 0);
}
