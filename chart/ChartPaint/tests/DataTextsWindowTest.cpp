// The data window's and the tooltips' texts of a block's objects at the bar under the mouse,
// and the tooltip text and rectangle they leave in the pane.
#include "DataTextsFixture.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartDialogs/ToolKinds.h"
#include "pane/PaneToolLink.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The block 300 pixels wide over the three bars; the height of a line is that of the block
// font in the memory DC.
class DataTextsWindow : public DataTextsFixture {
protected:
    DataTextsWindow() { block().m_rcBlock = CRect(0, 0, 300, 200); }
    int X(int bar) { return block().CalcXCenter(bar); }
    int LineHeight() { return block().GetTextHeight(f.memDC.GetDibCDC(), QStringLiteral("차트")); }
    // The usual block: candles, volume, a moving average, an indicator of three lines (one
    // unnamed, one hidden), a buy/sell signal and a compared item.
    void FillBlock()
    {
        Price();
        Volume();
        Object(OBJECT_KIND_INDICATOR, "가격이동평균", {{"MA5", 110, 0}});
        Object(OBJECT_KIND_INDICATOR, "RSI", {{"", 55, 0}, {"hidden", 1, 5}, {"RSI2", 45, 0}});
        Object(OBJECT_KIND_SIGNAL, "골든크로스", {{"매수", 1, 0}, {"매도", 0, 0}});
        Object(OBJECT_KIND_COMPARE, "현대차", {{"", 500, 0}});
    }
    static QString Text(const char* text) { return QString::fromUtf8(text); }
};

TEST_F(DataTextsWindow, GoldenTextsOfAWholeBlock)
{
    FillBlock();
    // The data window: a block group from the first title, a date for the price alone, no
    // pointer; a signal of 0 keeps its line.
    EXPECT_EQ(block().GetMousePosDatas(1), Text("삼성전자\n@일시:2026/12/02\n"
                                                 "시가:105.0 (0.00%)\n고가:120.0 (＋14.29%)\n저가:100.0 (－4.76%)\n"
                                                 "종가:115.5 (＋10.00%)\n대비:▲10.5\n대비율:＋10.00%\n"
                                                 "거래량\n값:2,500 (＋66.67%)\n"
                                                 "가격이동평균\nMA5:110.00 (－4.76%)\n"
                                                 "RSI\nY 값:55.00\nRSI2:45.00\n"
                                                 "골든크로스\n매수:1\n매도:0\n"
                                                 "현대차\n값:500.00\n"));

    // The tooltip over the moving average's line: titles marked, the date once, the bar's
    // volume under the price, the pointer at the line, the empty signal left out.
    const QString tip = Text("삼성전자$\n일시:2026/12/02\n"
                             "시가:105.0 (0.00%)\n고가:120.0 (＋14.29%)\n저가:100.0 (－4.76%)\n"
                             "종가:115.5 (＋10.00%)\n대비:▲10.5\n대비율:＋10.00%\n거래량:2,500 (＋66.67%)\n"
                             "거래량$\n값:2,500 (＋66.67%)\n"
                             "가격이동평균$\nMA5:110.00 (－4.76%) ◀\n"
                             "RSI$\nY 값:55.00\nRSI2:45.00\n"
                             "골든크로스$\n매수:1\n"
                             "현대차$\n값:500.00\n");
    EXPECT_EQ(block().GetMouseToolTipEx(X(1), 50, 2, 0, 0), tip);
    EXPECT_EQ(f.pane.GetToolTipExText(), tip);
    const CRect rect = f.pane.GetToolTipExRect();
    EXPECT_EQ(rect.TopLeft(), CPoint(X(1), 50));
    EXPECT_EQ(rect.Height(), 20 * LineHeight());
    int widest = 0;
    for (const QString& line : tip.split(u'\n', Qt::SkipEmptyParts))
        widest = std::max(widest, block().GetTextWidth(f.memDC.GetDibCDC(), line + u'\n'));
    EXPECT_EQ(rect.Width(), widest);

    // The compact values for the hosting screen: no titles, short price labels, no changes;
    // they leave the stored tooltip alone.
    EXPECT_EQ(block().GetMouseToolTipEx(X(2), 50, -1, -1, 1),
              Text("일시:2026/12/03\n시:115.0\n고:118.0\n저:99.0\n종:100.5\n값:1,200\nMA5:110.00\n:55.00\nRSI2:45.00\n"
                   "매수:1\n값:500.00\n"));
    EXPECT_EQ(f.pane.GetToolTipExText(), tip);
    EXPECT_EQ(f.pane.GetToolTipExRect().left, X(2));
}

TEST_F(DataTextsWindow, TitlesAndDateLinesByRequest)
{
    CObjectIndex* price = Price();
    price->SetObjLogicName(QStringLiteral("가격차트"));
    block().ChangePriceKindType(1);
    struct Case {
        const char* name;
        int index, selector, compact;
        std::function<void(CBasicBlock&, CDrawBlock&)> set;
        const char* text;
    };
    const auto none = [](CBasicBlock&, CDrawBlock&) {};
    const Case cases[] = {
        {"object tooltip", 1, 1000, 0, none, "삼성전자\n일시:2026/12/02\n종가:115.5\n대비:▲10.5\n대비율:＋10.00%\n거래량:2,500 (＋66.67%)\n"},
        {"report chart", 1, 1000, 0, [](CBasicBlock& p, CDrawBlock&) { p.SetChartFrameType(6); },
         "삼성전자$\n청산시점:2026/12/02\n종가:115.5\n"},
        {"report chart's sell side is not named", 1, 200, 0,
         [](CBasicBlock& p, CDrawBlock& b) {
             p.SetChartFrameType(6);
             b.m_bFX1Tick = 1;
             b.GetPriceObject()->Set1TickBSImpType(FXBS_SELL);
         },
         "삼성전자$\n청산시점:2026/12/02\n종가:115.5\n"},
        {"buy side of two prices", 1, 200, 1, [](CBasicBlock&, CDrawBlock& b) { b.m_bFX1Tick = 1; }, "일시:2026/12/02\n종가:115.5\n"},
        {"sell side named in the title", 1, 200, 0,
         [](CBasicBlock&, CDrawBlock& b) {
             b.m_bFX1Tick = 1;
             b.GetPriceObject()->Set1TickBSImpType(FXBS_SELL);
         },
         "삼성전자<매도>$\n일시:2026/12/02\n종가:115.5\n대비:▲10.5\n대비율:＋10.00%\n거래량:2,500 (＋66.67%)\n"},
        {"data window with the side word before the group", 1, 10000, 0,
         [](CBasicBlock&, CDrawBlock& b) {
             b.m_bFX1Tick = 1;
             b.GetPriceObject()->Set1TickBSImpType(FXBS_BUY);
         },
         "삼성전자<매수>\n@일시:2026/12/02\n종가:115.5\n대비:▲10.5\n대비율:＋10.00%\n"},
        {"tooltip titles of both axes", 1, 200, 0,
         [](CBasicBlock& p, CDrawBlock&) { p.SetToolTipTitle(QStringLiteral("날짜"), QStringLiteral("가격")); },
         "삼성전자$\n날짜:2026/12/02\n가격:115.5\n대비:▲10.5\n대비율:＋10.00%\n거래량:2,500 (＋66.67%)\n"},
        {"future bar", 4, 1000, 0, [](CBasicBlock& p, CDrawBlock&) { p.SetShiftXSize(3); }, "삼성전자\n일시:2026/12/05\n"},
        {"bar without a date", 4, 1000, 0, none, "삼성전자\n일시:N/A\n"},
        {"user X labels", 0, 200, 0,
         [](CBasicBlock& p, CDrawBlock&) {
             p.SetXAxisDataFormat(100);
             p.AddUserXDTString(QStringLiteral("1분기"));
         },
         "삼성전자$\nX 값:1분기\n종가:105.0\n"},
        {"value X axis: the text ends after the value", 2, 200, 0,
         [](CBasicBlock& p, CDrawBlock&) { p.SetXAxisDataFormat(200); }, "삼성전자$\nX 값:1,200\n종가:100.5\n"},
        {"value X axis, compact: the item's name as the label", 2, 200, 1,
         [](CBasicBlock& p, CDrawBlock&) { p.SetXAxisDataFormat(200); }, "X 값:1,200\n삼성전자:100.5\n"},
        {"volume title of the pane", 1, 1000, 0, [](CBasicBlock& p, CDrawBlock&) { p.SetVolumeObjTitle(QStringLiteral("거래대금")); },
         "삼성전자\n일시:2026/12/02\n종가:115.5\n대비:▲10.5\n대비율:＋10.00%\n거래대금:2,500 (＋66.67%)\n"},
    };
    for (const Case& c : cases) {
        PaneFixture& p = f;
        p.pane.SetChartFrameType(0);
        p.pane.SetToolTipTitle(QString(), QString());
        p.pane.SetShiftXSize(0);
        p.pane.SetXAxisDataFormat(0);
        p.pane.SetVolumeObjTitle(QStringLiteral("거래량"));
        block().m_bFX1Tick = 0;
        price->Set1TickBSImpType(FXBS_NONE);
        c.set(p.pane, block());
        int width = 0;
        EXPECT_EQ(block().GetObjMousePosDatas(c.index, price, c.selector, &width, 0, -1, -1, c.compact), Text(c.text)) << c.name;
    }

    // An object further down the block: no group marker, and in a tooltip among all objects
    // no date line; an object on the issue scale gives nothing to the data window.
    CObjectIndex* rsi = Object(OBJECT_KIND_INDICATOR, "RSI", {{"RSI", 55, 0}});
    int width = 0;
    EXPECT_EQ(block().GetObjMousePosDatas(1, rsi, 10000, &width, 0, -1, -1, 0), Text("RSI\nRSI:55.00\n"));
    EXPECT_EQ(width, -1); // the data window measures nothing
    EXPECT_EQ(block().GetObjMousePosDatas(1, rsi, 200, &width, 0, -1, 0, 0), Text("RSI$\nRSI:55.00 ◀\n"));
    EXPECT_GT(width, 0);
    CObjectIndex* issues = f.Add(0, OBJECT_KIND_INDICATOR, 8, QStringLiteral("이슈"));
    EXPECT_EQ(block().GetObjMousePosDatas(1, issues, 10000, &width, 0, -1, -1, 0), QString());
}

TEST_F(DataTextsWindow, FormulaAndElementLines)
{
    Price();
    CObjectIndex* average = Object(OBJECT_KIND_INDICATOR, "가격이동평균", {{"MA5", 1050, 0}}, 0);
    CObjectIndex* macd = Object(OBJECT_KIND_INDICATOR, "MACD", {{"MACD", 12, 0}, {"", 3, 0}});
    CObjectElement* signal = macd->AddObjSigElement(0);
    for (int i = 0; i < 3; ++i) {
        tagPacketCoreData bar;
        bar.dClose = 10;
        signal->GetElementPacket()->AddBasic(bar);
    }
    signal->SetElmIndicaType(ENObjectIndicaType(9));
    CObjectIndex* cycle = Object(OBJECT_KIND_CYCLE, "주기", {{"주기선", 7, 0}});
    cycle->SetCalcObjI_Info(1);
    CObjectIndex* candles = Object(OBJECT_KIND_COMPARE, "현대차", {{"봉", 500, 0}});
    candles->GetObjElement(0)->SetElmIndicaType(ENObjectIndicaType(6));
    CObjectIndex* pattern = Object(OBJECT_KIND_PATTERN, "패턴", {{"", 2, 0}});
    f.pane.GetPacket(0)->SetValue(PDT_CLOSE, 0, 1000);
    block().m_nValueFormat = 0; // no separators

    struct Case {
        const char* name;
        CObjectIndex* object;
        int index, selector, hit;
        const char* text;
    };
    const Case cases[] = {
        // Below the first object a tooltip among all objects has no date line.
        {"an average against the close", average, 0, 200, -1, "가격이동평균$\nMA5:1050 (＋5.00%)\n"},
        {"signal pointed, its gap from the first line", macd, 1, 1000, 100,
         "MACD\n일시:2026/12/02\nMACD:12.00\nY 값:3.00\nSignal:10.00 ◀\n괴리폭:2.00\n"},
        {"the whole object pointed at", macd, 1, 200, 1000, "MACD$\nMACD:12.00 ◀\nY 값:3.00 ◀\nSignal:10.00\n괴리폭:2.00\n"},
        {"one element: its name first", macd, 1, 1, -1, "MACD\n지표:\n일시:2026/12/02\n값:3.00\n"},
        {"the signal alone", macd, 1, 100, -1, "MACD\n일시:2026/12/02\n값:10.00\n"},
        {"an element past the list", macd, 1, 7, -1, "MACD\n일시:2026/12/02\n"},
        {"cycle with its running total", cycle, 1, 200, 0, "주기$\n주기선:7.00 ◀\n누적:70\n"},
        {"candles of a compared item", candles, 1, 200, 1000, "현대차$\n시가:499.00\n고가:502.00\n저가:498.00\n종가:500.00 ◀\n"},
        {"a pattern mark whole and unnamed", pattern, 1, 200, 1000, "패턴$\n값:2 ◀\n"},
        {"a pattern asked as an object shows nothing", pattern, 1, 1000, -1, "패턴\n일시:2026/12/02\n"},
    };
    for (const Case& c : cases) {
        int width = 0;
        EXPECT_EQ(block().GetObjMousePosDatas(c.index, c.object, c.selector, &width, 0, -1, c.hit, 0), Text(c.text)) << c.name;
    }

    // The pane's Y title names an unnamed line of a tooltip among all objects.
    f.pane.SetToolTipTitle(QString(), QStringLiteral("차이"));
    int named = 0;
    EXPECT_EQ(block().GetObjMousePosDatas(1, macd, 200, &named, 0, -1, -1, 0),
              Text("MACD$\nMACD:12.00\n차이:3.00\nSignal:10.00\n괴리폭:2.00\n"));

    // An average over a close of 0: no percentage to show.
    f.pane.GetPacket(0)->SetValue(PDT_CLOSE, 0, 0);
    int width = 0;
    EXPECT_EQ(block().GetObjMousePosDatas(0, average, 1000, &width, 0, -1, -1, 0),
              Text("가격이동평균\n일시:2026/12/01\nMA5:1050 (＋N/A%)\n"));
}

TEST_F(DataTextsWindow, NewsAndStrategiesByRequest)
{
    // News on the news scale: a tooltip lists the bar's news and nothing of its kind, the data
    // window its lines.
    CObjectIndex* news = Object(OBJECT_KIND_INDICATOR, "뉴스", {{"건수", 2, 0}});
    news->SetObjYScaleType(ENObjectYScaleType(7));
    for (const char* text : {"실적 발표", "신제품"}) {
        tagNEWSContentInfo item;
        item.dDateTime = 20261202;
        item.strText = QString::fromUtf8(text);
        f.pane.AddNewsContent(item);
    }
    // A strategy among all objects lists its lines' marks; asked as a whole, its positions.
    CObjectIndex* strategy = Object(OBJECT_KIND_STRATEGY, "전략", {{"Long", 7, 0}, {"Short", 0, 0}});
    strategy->GetObjElement(0)->GetElementPacket()->SetValue(PDT_DATETIME, 1, 1);
    struct Case {
        CObjectIndex* object;
        int selector;
        const char* text;
    };
    const Case cases[] = {
        {news, 200, "뉴스$\n일시:2026/12/02\n실적 발표\n신제품\n"},
        {news, 10000, "뉴스\n@건수:2.00\n"},
        {strategy, 200, "전략$\nLong:7 ◀\n"},
        {strategy, 10000, "전략\nLong:7\nShort:0\n"},
        {strategy, 1000, "전략\n일시:2026/12/02\n위치:Long\n"},
    };
    for (const Case& c : cases) {
        int width = 0;
        EXPECT_EQ(block().GetObjMousePosDatas(1, c.object, c.selector, &width, 0, -1, 1000, 0), Text(c.text)) << c.selector;
    }
}

TEST_F(DataTextsWindow, TwoPriceComparedItemReadsItsOwnSeries)
{
    // The pane's own quotes differ from the compared item's: both sides come from the item.
    CObjectIndex* item = Object(OBJECT_KIND_COMPARE, "EUR/USD", {{"", 1.5, 0}});
    block().m_bFX1Tick = 1;
    int width = 0;
    EXPECT_EQ(block().GetObjMousePosDatas(1, item, 10000, &width, 0, -1, -1, 0), Text("EUR/USD\n@매수:3.50\n매도:-0.50\n"));
}

TEST_F(DataTextsWindow, BlockToolTipsAndTheirRectangles)
{
    // One object hit as a whole points at nothing; with a second object it does.
    CObjectIndex* rsi = Object(OBJECT_KIND_INDICATOR, "RSI", {{"RSI", 55, 0}});
    EXPECT_EQ(block().GetMouseToolTipEx(X(1), 10, 0, 1000, 0), Text("RSI$\n일시:2026/12/02\nRSI:55.00\n"));
    EXPECT_EQ(f.pane.GetToolTipExRect().Height(), 3 * LineHeight());
    Volume();
    EXPECT_EQ(block().GetMouseToolTipEx(X(1), 10, 0, 1000, 0),
              Text("RSI$\n일시:2026/12/02\nRSI:55.00 ◀\n거래량$\n값:2,500 (＋66.67%)\n"));

    // Left of the data: an empty text, stored unless compact.
    f.pane.SetToolTipExText(QStringLiteral("kept"));
    EXPECT_EQ(block().GetMouseToolTipEx(-150, 10, -1, -1, 1), QString());
    EXPECT_EQ(f.pane.GetToolTipExText(), QStringLiteral("kept"));
    EXPECT_EQ(f.pane.GetToolTipExRect(), CRect(-150, 10, -151, 10));
    EXPECT_EQ(block().GetMouseToolTipEx(-150, 10, -1, -1, 0), QString());
    EXPECT_EQ(f.pane.GetToolTipExText(), QString());

    // The object tooltip of one object; always 1.
    EXPECT_EQ(block().GetObjToolTipEx(7, 8, 2, rsi, 1000, 0, -1), 1);
    EXPECT_EQ(f.pane.GetToolTipExText(), Text("RSI\n일시:2026/12/03\nRSI:55.00\n"));
    EXPECT_EQ(f.pane.GetToolTipExRect().TopLeft(), CPoint(7, 8));
}

TEST_F(DataTextsWindow, MarksAndBandsAlone)
{
    // A swing point under the mouse: its tooltip stored even in the compact form; an element
    // the object lacks leaves the stored tooltip as it was.
    block().InitIssueSwingObject();
    CObjectIndex& swing = block().m_SwingObject;
    swing.SetCalcObj_Value(10.0);
    ASSERT_GE(swing.GetObjElementCount(), 2);
    swing.GetObjElement(1)->SetSubInfo1(23);
    swing.GetObjElement(1)->SetSignal(1, CRect(X(1) - 3, 40, X(1) + 3, 50));
    Price();
    EXPECT_EQ(block().GetMouseToolTipEx(X(1), 45, 1000, 1, 1), Text("상승전환:▲\n일시:2026/12/02\n전환비율:10%\n전환값:115.5\n"));
    EXPECT_EQ(f.pane.GetToolTipExText(), Text("상승전환:▲\n일시:2026/12/02\n전환비율:10%\n전환값:115.5\n"));
    EXPECT_EQ(block().GetMouseToolTipEx(X(1), 45, 1000, 5, 0), QString());
    EXPECT_EQ(f.pane.GetToolTipExText(), Text("상승전환:▲\n일시:2026/12/02\n전환비율:10%\n전환값:115.5\n"));

    // A volume-at-price chart hit as a whole over a band: that band alone, though another
    // object comes first; away from the bands the usual list.
    CObjectIndex* price = block().GetPriceObject();
    block().m_arrObject.removeOne(price);
    Object(OBJECT_KIND_INDICATOR, "RSI", {{"RSI", 55, 0}});
    block().m_arrObject.append(price);
    block().ChangePriceKindType(4);
    CPacketMemory* bands = f.pane.CreatePacketType(4, PST_OHLCV_EXTRA);
    for (double share : {0.25, 0.75}) {
        tagPacketCoreData band;
        band.dOpen = share;
        band.dHigh = 110 + share * 10;
        band.dLow = 100 + share * 10;
        band.dClose = share * 400;
        bands->AddBasic(band);
    }
    for (int b = 0; b <= 2; ++b)
        price->GetObjElement(0)->SetSignal(b, CRect(0, b * 20, 300, b * 20 + 20));
    EXPECT_EQ(block().GetMouseToolTipEx(X(0), 30, 1, 1000, 0),
              Text("삼성전자$\n상위매물대:117.50\n하위매물대:107.50\n현재매물량:300.00\n현재매물대비율:75.00%\n"
                   "총매물량:400.00\n대기매물량:0.00\n대기매물율:0.00%\n"));
    EXPECT_TRUE(block().GetMouseToolTipEx(X(0), 150, 1, 1000, 0).startsWith(QStringLiteral("RSI$\n")));
    // The band tooltip keeps its text in the pane even in the compact form.
    f.pane.SetToolTipExText(QString());
    block().GetMouseToolTipEx(X(0), 30, 1, 1000, 1);
    EXPECT_TRUE(f.pane.GetToolTipExText().startsWith(QStringLiteral("삼성전자$\n상위매물대:117.50\n")));
}

TEST_F(DataTextsWindow, ValueAxisObjectsReadTheBarUnderTheMouse)
{
    // On a value axis the bar under x = 150 is bar 1; every object reads that bar, not the
    // bar numbered by the pixel.
    f.pane.SetXAxisDataFormat(200);
    Price();
    block().ChangePriceKindType(1);
    CObjectIndex* rsi = Object(OBJECT_KIND_INDICATOR, "RSI", {{"RSI", 55, 0}});
    for (int i = 0; i < 3; ++i)
        rsi->GetObjElement(0)->GetElementPacket()->SetValue(PDT_CLOSE, i, 50 + i);
    const QString text = block().BlockToolTipAt(150, 10, 1, 0, 0, 0, true);
    EXPECT_EQ(text, Text("삼성전자$\nX 값:2,500\n종가:115.5 ◀\nRSI$\nRSI:51.00\n"));
    EXPECT_EQ(f.pane.GetToolTipExText(), text);
}

TEST_F(DataTextsWindow, NoTextShowsTheOrderPassword)
{
    FillBlock();
    f.pane.SetOrderPassword(QStringLiteral("pw-4711"));
    auto* order = new CANALDraw(f.pane.GetToolLink(), &f.memDC, ENANALToolType(ANAL_TOOL_ORDER_LINE), 1);
    order->m_strOrderPassword = QStringLiteral("pw-4711");
    block().AddANALTool(order);
    const QString texts[] = {
        block().GetMousePosDatas(1),
        block().GetMouseToolTipEx(X(1), 10, 0, 0, 0),
        block().GetMouseToolTipEx(X(1), 10, -1, -1, 1),
        f.pane.GetToolTipExText(),
        block().GetBlockObjNameList() + block().GetBlockObjValueList(1),
        f.pane.GetMousePosDatas(CPoint(X(2), 10), 1),
    };
    for (const QString& text : texts) {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains(QStringLiteral("pw-4711"))) << text.toStdString();
    }
}

} // namespace

TEST_F(DataTextsWindow, ANewsObjectHitNamesItsItems)
{
    // A news band holds the number of items of each bar; the hit test names the items of the
    // bar under the mouse when the pane shows tooltips, and leaves the tooltip alone without.
    Price();
    CObjectIndex* news = Object(OBJECT_KIND_INDICATOR, "뉴스", {{"뉴스", 0, 0}});
    news->SetObjYScaleType(YSCALE_NEWS_NOTICE);
    f.pane.SetExistNews(1);
    ASSERT_GE(f.pane.AddNewsContentData(20261202, QStringLiteral("first item")), 0);
    ASSERT_GE(f.pane.AddNewsContentData(20261202, QStringLiteral("second item")), 0);
    ASSERT_EQ(news->GetObjLogicData(0, PDT_CLOSE, 1), 2.0);
    block().CalcBlockMaxMin();
    const int row = block().CalcYPos(2.0, news);
    for (const int mode : {0, 1}) {
        f.pane.SetToolTipEx(mode);
        f.pane.SetToolTipExText(QStringLiteral("kept"));
        int position = -1;
        int element = -1;
        ASSERT_EQ(block().CheckSelectObject(X(1), row, &position, &element, 0), 1) << mode;
        EXPECT_EQ(position, 1) << mode;
        EXPECT_EQ(f.pane.GetToolTipExText(), mode == 0 ? QStringLiteral("kept") : Text("뉴스\n일시:2026/12/02\nfirst item\nsecond item\n"))
            << mode;
    }
}
