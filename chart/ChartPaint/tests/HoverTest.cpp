// What a mouse move over the pane tells without a drag: the values under the mouse to the
// hosting screen and the quote window once a bar, and the tooltip of a trade mark; and the
// pane's texts under the cross-hair.
#include "DataTextsFixture.h"

#include "TextRecordingWindow.h"

#include "ChartWidgets/QuoteWnd.h"
#include "platform/DlgCtrlId.h"

namespace {

constexpr UINT WM_CHART_QUOTE_INFO = 0x82D;

// The chart control inside its host, and the chart manager with its control id.
struct HoverWindows {
    HoverWindows() { SetDlgCtrlID(&manager, 0x1234); }
    TextRecordingWindow host;
    RecordingWindow control{&host};
    RecordingWindow manager;
};

class Hover : public DataTextsFixture {
protected:
    Hover()
    {
        block().m_rcBlock = CRect(0, 0, 300, 200);
        f.pane.SetParentCtrl(windows.control.hwnd);
        f.pane.SetParentMger(windows.manager.hwnd);
        Price();
        block().ChangePriceKindType(1); // a line of closes
    }
    CPoint At(int bar, int y = 50) { return CPoint(block().CalcXCenter(bar), y); }
    int LineHeight() { return block().GetTextHeight(f.memDC.GetDibCDC(), QStringLiteral("차트")); }

    HoverWindows windows;
};

TEST_F(Hover, ValuesGoToTheHostOnceABar)
{
    f.pane.SetMouseValueToForm(1);
    for (CPoint point : {At(1), At(1, 120), At(2), At(2), At(1)})
        f.pane.HoverMouseValues(point);
    ASSERT_EQ(windows.host.Count(WM_CHART_HOST_EVENT), 3);
    for (const RecordingWindow::Message& m : windows.host.messages)
        EXPECT_EQ(m.wParam, (WPARAM(0x1234) << 16) | 57);
    EXPECT_EQ(windows.host.texts, QStringList({QStringLiteral("일시:2026/12/02\n종가:115.5\n"),
                                               QStringLiteral("일시:2026/12/03\n종가:100.5\n"),
                                               QStringLiteral("일시:2026/12/02\n종가:115.5\n")}));
    // Outside every block, or without the option, nothing goes.
    f.pane.HoverMouseValues(CPoint(500, 50));
    f.pane.SetMouseValueToForm(0);
    f.pane.HoverMouseValues(At(0));
    EXPECT_EQ(windows.host.Count(WM_CHART_HOST_EVENT), 3);
    EXPECT_EQ(windows.manager.Count(WM_CHART_QUOTE_INFO), 0);
}

TEST_F(Hover, TheQuoteWindowFollowsTheBarWithoutTheHostOption)
{
    CQuoteWnd quote;
    f.pane.SetQuoteWnd(&quote);
    f.pane.SetExistScrollQuote(1);
    f.pane.HoverMouseValues(At(2));
    EXPECT_EQ(quote.m_strText, QStringLiteral("일시:2026/12/03\n종가:100.5\n"));
    quote.m_strText = QStringLiteral("unchanged on the same bar");
    f.pane.HoverMouseValues(At(2, 10));
    EXPECT_EQ(quote.m_strText, QStringLiteral("unchanged on the same bar"));
    f.pane.HoverMouseValues(At(0));
    EXPECT_EQ(quote.m_strText, QStringLiteral("일시:2026/12/01\n종가:105.0\n"));
    // The chart manager refreshes its scroll quote on every move; the host hears nothing.
    EXPECT_EQ(windows.manager.Count(WM_CHART_QUOTE_INFO), 3);
    EXPECT_EQ(windows.manager.Last(WM_CHART_QUOTE_INFO)->wParam, WPARAM(1));
    EXPECT_EQ(windows.host.Count(WM_CHART_HOST_EVENT), 0);
}

TEST_F(Hover, TradeMarkToolTips)
{
    const auto trade = [](int side, int bar, const char* date, double price, int quantity) {
        CTradeItem item;
        item.nSide = side;
        item.nIndex = bar;
        item.strText = QString::fromUtf8(date);
        item.dAmount = price;
        item.nFlag = quantity;
        return item;
    };
    f.pane.AddTradeItem(0, trade(1, 1, "2026/12/02-10:00:00", 115.5, 10));
    f.pane.AddTradeItem(0, trade(1, 1, "", 116, 5));
    f.pane.AddTradeItem(1, trade(-1, 2, "", 101, 3));
    struct Case {
        int item, kind;
        ENObjectKindType objectKind;
        const char* text;
    };
    const Case cases[] = {
        // Two buys on one bar: one title, three lines each; a trade without a date shows the bar's.
        {0, 0, OBJECT_KIND_MARKET,
         "체결내역-매수$\n일시:2026/12/02-10:00:00\n매수가:115.5\n주수:10.0\n일시:2026/12/02\n매수가:116.0\n주수:5.0\n"},
        {1, 0, OBJECT_KIND_PRICE,
         "가상거래-매수$\n일시:2026/12/02-10:00:00\n매수가:115.5\n주수:10.0\n일시:2026/12/02\n매수가:116.0\n주수:5.0\n"},
        {0, 3, OBJECT_KIND_PRICE, "실거래-매도$\n일시:2026/12/03\n매도가:101.0\n주수:3.0\n"},
        {0, 3, OBJECT_KIND_MARKET, "매매내역-매도$\n일시:2026/12/03\n매도가:101.0\n주수:3.0\n"},
    };
    for (const Case& c : cases) {
        f.pane.ShowTradeToolTip(CPoint(20, 30), c.item, c.kind, c.objectKind);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(f.pane.GetToolTipExText(), text) << c.kind << " " << c.item;
        const CRect rect = f.pane.GetToolTipExRect();
        EXPECT_EQ(rect.TopLeft(), CPoint(20, 30));
        EXPECT_EQ(rect.Height(), int(text.count(u'\n')) * LineHeight());
    }
    // An item the list does not hold shows nothing.
    f.pane.ShowTradeToolTip(CPoint(0, 0), 1, 2, OBJECT_KIND_PRICE);
    EXPECT_EQ(f.pane.GetToolTipExRect().TopLeft(), CPoint(20, 30));
}

TEST_F(Hover, ObjectToolTipWaitsForTheHitTest)
{
    // Without an object under the mouse nothing is composed and the tooltip is left alone
    // while the bar stays the same.
    f.pane.SetBlockRegion(CRect(0, 0, 300, 200), CRect(0, 0, 300, 200));
    block().m_rcBlock = CRect(0, 0, 300, 200);
    f.pane.SetToolTipExText(QStringLiteral("shown"));
    f.pane.HoverObjectToolTip(At(1));
    EXPECT_EQ(f.pane.GetToolTipExText(), QStringLiteral("shown"));
    f.pane.InitToolTipEx();
    EXPECT_EQ(f.pane.GetToolTipExText(), QString());
    EXPECT_EQ(f.pane.GetToolTipExRect(), CRect());
}

TEST_F(Hover, PaneDataTextsOnceABar)
{
    Volume();
    const QString bar1 = block().GetMousePosDatas(1);
    ASSERT_FALSE(bar1.isEmpty());
    EXPECT_EQ(f.pane.GetMousePosDatas(At(1), 0), bar1);
    EXPECT_EQ(f.pane.GetMousePosDatas(At(1, 150), 0), QString());
    EXPECT_EQ(f.pane.GetMousePosDatas(At(1), 1), bar1);
    // Left of the first bar: nothing, and the next bar reports again.
    EXPECT_EQ(f.pane.GetMousePosDatas(CPoint(-150, 50), 0), QString());
    EXPECT_EQ(f.pane.GetMousePosDatas(At(1), 0), bar1);
    // Forced with a negative x: the newest bar.
    EXPECT_EQ(f.pane.GetMousePosDatas(CPoint(-1, 50), 1), block().GetMousePosDatas(2));
    EXPECT_EQ(f.pane.GetMousePosPrcDatas(CPoint(-1, 50), 1), block().GetMousePosPrcDatas(2));
    // The price text stays quiet on the bar the data text reported last.
    EXPECT_EQ(f.pane.GetMousePosPrcDatas(At(2), 0), QString());
    EXPECT_EQ(f.pane.GetMousePosPrcDatas(At(0), 0), block().GetMousePosPrcDatas(0));

    // The grid lists of two blocks joined in block order.
    f.pane.CreateDrawBlock(1, 0);
    f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    EXPECT_EQ(f.pane.GetBlockObjNameList(), block().GetBlockObjNameList() + f.Block(1).GetBlockObjNameList());
    EXPECT_EQ(f.pane.GetBlockObjValueList(1), block().GetBlockObjValueList(1) + f.Block(1).GetBlockObjValueList(1));
}

TEST_F(Hover, DatesAndRowValuesOfThePane)
{
    struct Case {
        int index;
        int shift;
        const char* text;
    };
    // Past the view the date the pane projects for the bar.
    for (const Case& c : {Case{1, 0, "2026/12/02"}, Case{4, 3, "2026/12/05"}, Case{-1, 0, ""}}) {
        f.pane.SetShiftXSize(c.shift);
        EXPECT_EQ(f.pane.GetXDateString(c.index), QString::fromUtf8(c.text)) << c.index;
    }
    EXPECT_EQ(f.pane.GetYValueString(0, -1), QString());
    EXPECT_EQ(f.pane.GetYPosValue(0, -1), DBL_MAX);
    f.pane.SetPacketViewSize(0);
    EXPECT_EQ(f.pane.GetYValueString(0, 50), QString());
    EXPECT_EQ(f.pane.GetXDateString(1), QString());
}

} // namespace
