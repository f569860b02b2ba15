// The tooltips a move without a drag composes: a drawing tool's text handed to the pane's
// tooltip, and the trade marks found under the mouse, scripted with the window flags.
#include "DataTextsFixture.h"
#include "ToolBlockFixture.h"

#include "platform/WinStyles.h"

namespace {

// Feeds mouse positions to the pane's OnMouseMove and reads back the tooltip the pane keeps: its
// text in each test, and in some also its rectangle, the cursor or the tool index. Three setups
// supply something to hit: two trend lines, trade marks at fixed rectangles, and a news line with
// dated headlines. The pane remembers what the last move found, so the result of a move depends on
// the moves before it. Tables of cases therefore run on one pane, either relying on the previous
// row or clearing its traces first.
TEST(HoverToolTip, TheToolUnderTheMouseGivesThePaneItsText)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    f.pane.SetBlockRegion(CRect(0, 0, 100, 220), CRect(0, 0, 100, 200));
    const auto placed = [&](CPoint a, CPoint b) {
        CANALDraw* tool = f.AddTool(0, ANAL_TOOL_TREND_LINE);
        tool->SetDataPoint(0, a);
        tool->SetDataPoint(1, b);
        tool->SetDataXIndex(0, 1);
        tool->SetDataXIndex(1, 3);
        tool->m_rcANALRegion = CRect(0, 0, 100, 200);
    };
    placed({10, 50}, {90, 50});
    placed({10, 150}, {90, 150});
    int width = 0;
    // The expected texts come from the block itself, so the cases check which tool is chosen and
    // when, not the wording. The first must not be empty, or a shown tooltip would look the same
    // as an emptied one.
    const QString first = block.GetANALValueText(0, width);
    const QString second = block.GetANALValueText(1, width);
    ASSERT_FALSE(first.isEmpty());
    struct Case {
        const char* name;
        int armed;
        int tipMode;
        UINT flags;
        CPoint point;
        QString text;
        CPoint corner; // of the tooltip's rectangle; (0, 0) for an empty one
        int tool;
    };
    // The order of the rows matters. The second row moves to (60, 51) but still expects the corner
    // (30, 50), which the first row left behind.
    const Case cases[] = {
        {"onto the first line", -1, 1, 0, {30, 50}, first, {30, 50}, 0},
        {"along it: not composed again", -1, 1, 0, {60, 51}, first, {30, 50}, 0},
        {"onto the second line", -1, 1, MK_SHIFT, {40, 150}, second, {40, 150}, 1},
        {"off the lines: emptied", -1, 1, 0, {40, 100}, QString(), {0, 0}, -1},
        {"a drag with Ctrl over a line composes nothing", -1, 1, MK_LBUTTON | MK_CONTROL, {30, 50}, QString(), {0, 0},
         -1},
        {"with tooltips off", -1, 0, 0, {30, 50}, QString(), {0, 0}, -1},
        {"while a tool is armed", ANAL_TOOL_TREND_LINE, 1, 0, {30, 50}, QString(), {0, 0}, -1},
    };
    for (const Case& c : cases) {
        f.pane.SetANALToolType(c.armed);
        // Set again for each row, so that a cursor left by the previous move does not carry over.
        f.pane.SetRBlockCursor(c.armed == -1 ? 0 : 14);
        f.pane.SetToolTipEx(c.tipMode);
        f.pane.OnMouseMove(c.flags, c.point);
        EXPECT_EQ(f.pane.GetToolTipExText(), c.text) << c.name;
        EXPECT_EQ(f.pane.GetToolTipExRect().TopLeft(), c.corner) << c.name;
        // Tools count in the order they were added, and -1 means that no tool owns the tooltip.
        EXPECT_EQ(f.pane.GetLastToolTipTool(), c.tool) << c.name;
    }
}

// Three days of candles with the price as a line in one block, and trade marks where the
// renderer would have left them.
class HoverToolTipTrades : public DataTextsFixture {
protected:
    HoverToolTipTrades()
    {
        f.pane.SetBlockRegion(CRect(0, 0, 300, 220), CRect(0, 0, 300, 200));
        block().m_rcBlock = CRect(0, 0, 300, 200);
        Price();
        block().ChangePriceKindType(1);
        f.pane.AddTradeItem(0, Trade(1, 1, 116, 5));
        f.pane.AddTradeItem(1, Trade(-1, 2, 101, 3));
        // The marks are centred on their bars, so the block's rectangle and the prices have to be
        // in place before CalcXCenter is asked.
        buyMark = CRect(block().CalcXCenter(1) - 3, 170, block().CalcXCenter(1) + 3, 180);
        sellMark = CRect(block().CalcXCenter(2) - 3, 20, block().CalcXCenter(2) + 3, 30);
        // The number before the rectangle is the kind of trade: 0 for buys of the first list, 3
        // for sells of the second. It has to agree with the list and side given to AddTradeItem
        // above, since the tooltip takes its trade from there.
        block().SetReplySignal(0, 0, 0, buyMark);
        block().SetReplySignal(1, 0, 3, sellMark);
    }
    // Leaves strText unset, so the tooltip shows the date of the bar instead: bar 1 gives
    // 2026/12/02.
    static CTradeItem Trade(int side, int bar, double price, int quantity)
    {
        CTradeItem item;
        item.nSide = side;
        item.nIndex = bar;
        item.dAmount = price;
        item.nFlag = quantity;
        return item;
    }
    static CPoint Middle(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    CRect buyMark, sellMark;
};

TEST_F(HoverToolTipTrades, AMarkUnderTheMouseShowsItsTradesFromTheSecondMove)
{
    const QString buy = QStringLiteral("가상거래-매수$\n일시:2026/12/02\n매수가:116.0\n주수:5.0\n");
    const QString sell = QStringLiteral("실거래-매도$\n일시:2026/12/03\n매도가:101.0\n주수:3.0\n");
    struct Case {
        const char* name;
        int tipMode;
        CPoint point;
        QString firstMove, secondMove;
    };
    // A CRect does not contain its right and bottom edges, so (right, bottom) is already one pixel
    // outside and still counts as a hit. At (right + 1, top - 2) the point is two pixels away in
    // both directions and misses.
    const Case cases[] = {
        {"on the buy mark", 1, Middle(buyMark), QString(), buy},
        {"a pixel outside it", 1, {buyMark.right, buyMark.bottom}, QString(), buy},
        {"two pixels outside it: no mark", 1, {buyMark.right + 1, buyMark.top - 2}, QString(), QString()},
        {"on the sell mark of the second list", 1, Middle(sellMark), QString(), sell},
        {"with tooltips off the mark shows at once", 0, Middle(sellMark), sell, sell},
    };
    for (const Case& c : cases) {
        f.pane.SetToolTipEx(c.tipMode);
        // Leaving the marks makes the next move the first one over this row's point. Without it,
        // the last row would continue on the sell mark of the row before.
        f.pane.OnMouseMove(0, CPoint(5, 190)); // away from every mark and line first
        // Cleared after the move away, so that the text of an earlier row cannot be taken for this
        // row's first move.
        f.pane.SetToolTipExText(QString());
        f.pane.OnMouseMove(0, c.point);
        EXPECT_EQ(f.pane.GetToolTipExText(), c.firstMove) << c.name;
        f.pane.OnMouseMove(0, c.point);
        EXPECT_EQ(f.pane.GetToolTipExText(), c.secondMove) << c.name;
        // Checked after the second move, when the cursor is 13 over a mark and back to 0
        // elsewhere.
        EXPECT_EQ(f.pane.GetRBlockCursor(), c.secondMove.isEmpty() ? 0 : 13) << c.name;
        if (!c.secondMove.isEmpty()) {
            EXPECT_EQ(f.pane.GetToolTipExRect().TopLeft(), c.point) << c.name;
        }
    }
}

TEST_F(HoverToolTipTrades, AReplyMarkOfTheHitTestNamesItsTrade)
{
    // Drops both marks of the fixture, which leaves the one set next as the only mark to find.
    block().RemoveAllReplySignal();
    // The mark of item 0 of the second list's sells, kept as a reply mark.
    block().SetReplySignal(0, 0, 3, sellMark);
    // Sent twice because the text is due from the second move over the same place.
    f.pane.OnMouseMove(0, Middle(sellMark));
    f.pane.OnMouseMove(0, Middle(sellMark));
    EXPECT_EQ(f.pane.GetToolTipExText(),
              QStringLiteral("실거래-매도$\n일시:2026/12/03\n매도가:101.0\n주수:3.0\n"));
    // Neither 7 is an expected answer, so the 0 and 3 below must have been written by the call.
    int item = 7, kind = 7;
    EXPECT_EQ(block().GetTradeMarkInfo(Middle(sellMark), item, kind), 1) << "the drawn marks are the reply marks";
    EXPECT_EQ(item, 0);
    EXPECT_EQ(kind, 3);
    // Two pixels left of the mark is a miss, which also resets the item to -1 rather than keeping
    // the 0 found before.
    EXPECT_EQ(block().GetTradeMarkInfo(CPoint(sellMark.left - 2, sellMark.top), item, kind), 0);
    EXPECT_EQ(item, -1);
}

} // namespace

namespace {

// A news-notice line over the three days, the second day with two news items.
class HoverToolTipNews : public DataTextsFixture {
protected:
    HoverToolTipNews()
    {
        f.pane.SetBlockRegion(CRect(0, 0, 300, 220), CRect(0, 0, 300, 200));
        block().m_rcBlock = CRect(0, 0, 300, 200);
        CObjectIndex* news = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));
        news->AddObjElement(QStringLiteral("뉴스"), PST_DATETIME_CLOSE)->SetElmIndicaType(7);
        // The key is the date written as one number, year, month and day, and 20261202 is bar 1 of
        // the fixture. Both headlines share it, and the second is added to the first rather than
        // replacing it.
        f.pane.AddNewsContentData(20261202, QStringLiteral("반도체 수출 증가"));
        f.pane.AddNewsContentData(20261202, QStringLiteral("신규 공장 착공"));
    }
};

TEST_F(HoverToolTipNews, ANewsNoticeUnderTheMouseShowsTheNewsOfItsBar)
{
    // An empty list in shown means that the headline must not appear.
    struct Case {
        const char* name;
        int tipMode;
        int bar;
        QStringList shown;
    };
    const Case cases[] = {
        {"the bar with news", 1, 1, {QStringLiteral("반도체 수출 증가"), QStringLiteral("신규 공장 착공")}},
        {"a bar without news", 1, 2, {}},
        {"with tooltips off", 0, 1, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each row, because the headlines of the first row would otherwise still be
        // there for the rows that expect none.
        f.pane.SetToolTipExText(QString());
        f.pane.SetToolTipEx(c.tipMode);
        // As every tooltip of the pane: shown from the second move over the same bar on.
        for (int move = 0; move < 2; ++move)
            f.pane.OnMouseMove(0, CPoint(block().CalcXCenter(c.bar), 100 + move));
        const QString text = f.pane.GetToolTipExText();
        // Looks for each headline inside the text, so titles or dates around it are left open.
        for (const QString& line : c.shown)
            EXPECT_TRUE(text.contains(line)) << c.name << ": " << text.toStdString();
        if (c.shown.isEmpty())
            EXPECT_FALSE(text.contains(QStringLiteral("반도체"))) << c.name << ": " << text.toStdString();
    }
}

} // namespace
