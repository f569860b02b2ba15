// The value texts of a special-chart block's objects at a bar: the price object's lines by
// chart kind, the three element modes, the cycle items, and the two tooltips made of them.
#include "SpecialTextFixture.h"

#include "ChartWidgets/QuoteWnd.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using special_series::kRenko;
using special_series::kScatter;

// Bar 1 of the chart's own series is dated 20261202 and bar 1 of the price data 20261102, so the
// month in an expected text tells which of the two series the date was read from.
const QString kTextDay2 = SpecialTextDay(20261202);
const QString kTextPriceDay2 = SpecialTextDay(20261102);
// The change at bar 1: a close of 110 after 100 is ▲10, and 10 / 100 is 10.00%. The price data
// closes at 220 after 200, the same rate but ▲20, so rows reading it spell their change lines out.
const QString kTextRiseLines = QStringLiteral("대비:▲10\n대비율:＋10.00%\n");
// The change lines when there is no usable close to compare with; the zero change keeps one
// decimal even where the prices show none.
const QString kTextFlatLines = QStringLiteral("대비:0.0\n대비율:0.00%\n");

TEST(SpecialText, PriceObjectLinesByChartKind)
{
    // An empty setUp leaves the canvas as constructed; index is the bar asked for, counted from 0.
    struct Case {
        const char* name;
        ENPriceKindType kind;
        int index;
        std::function<void(SpecialTextCanvas&)> setUp;
        QString text;
    };
    // Named so that rows which also change the pane can load the price data first from within
    // their own setUp.
    const auto prices = [](SpecialTextCanvas& f) { f.PriceData(); };
    // The chart's bars 0 to 2 close at 100, 110 and 99. Index 2 therefore falls by 11, and 11 /
    // 110 is 10.00%, while index 3 lies past the end.
    const Case cases[] = {
        {"Renko: the brick's four prices and the change", kRenko, 1, {},
         "KOSPI$\n일시:" + kTextDay2 + "\n시가:105\n고가:112\n저가:104\n종가:110\n" + kTextRiseLines},
        {"the first bar has no close before it", kRenko, 0, {},
         "KOSPI$\n일시:" + SpecialTextDay(20261201) + "\n시가:95\n고가:101\n저가:94\n종가:100\n" + kTextFlatLines},
        {"three-line break falling", 10, 2, {},
         "KOSPI$\n일시:" + SpecialTextDay(20261203) + "\n시가:108\n고가:109\n저가:98\n종가:99\n대비:▼11\n대비율:－10.00%\n"},
        {"cycle chart after a close of 0: no change", 17, 1,
         [](SpecialTextCanvas& f) { f.Series()->SetValue(PDT_CLOSE, 0, 0.0); },
         "KOSPI$\n일시:" + kTextDay2 + "\n시가:105\n고가:112\n저가:104\n종가:110\n" + kTextFlatLines},
        {"P&F: box in the pane's decimals, not scaled, and no change lines", 11, 1,
         [](SpecialTextCanvas& f) {
             // Shown in tens with one decimal, the open of 105 reads 10.5 and the close of 110
             // reads 11.0.
             f.price->SetObjFloatPoint(1);
             f.block->m_nVolFmtOption = 1; // unit digits: values shown in tens
             f.price->SetCalcObjD_Info(2.5);
             f.price->SetCalcObjI_Info(3);
             // Two decimals here against one on the price object: the box of 2.5 reads 2.50,
             // neither cut to the object's decimal nor divided by ten like the prices.
             f.pane.SetPacketFloatingPoint(2);
         },
         "KOSPI$\n일시:" + kTextDay2 + "\n시가:10.5\n종가:11.0\n1칸값:2.50\n전환수:3\n"},
        {"Kagi swing: the close only", 14, 1, {}, "KOSPI$\n일시:" + kTextDay2 + "\n종가:110\n" + kTextRiseLines},
        {"counter-clockwise curve: close and volume of its own bars", 12, 1, {},
         "KOSPI$\n일시:" + kTextDay2 + "\n종가:110\n거래량:2,000\n" + kTextRiseLines},
        {"scatter: date, close, volume and change from the price data", kScatter, 1, prices,
         "KOSPI$\n일시:" + kTextPriceDay2 + "\n종가:220\n거래량:600\n대비:▲20\n대비율:＋10.00%\n"},
        {"scatter of market 1193: no volume line", kScatter, 1,
         [&](SpecialTextCanvas& f) {
             prices(f);
             f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
         },
         "KOSPI$\n일시:" + kTextPriceDay2 + "\n종가:220\n대비:▲20\n대비율:＋10.00%\n"},
        {"the pane's close and volume titles replace every 종가 and 거래량, the title's too", kScatter, 1,
         [&](SpecialTextCanvas& f) {
             prices(f);
             // The name begins with 종가, so putting 현재가 in its place turns 종가지수 into 현재가지수.
             f.pane.SetBaseCodeName(QStringLiteral("종가지수"));
             f.pane.SetPriceCloseTitle(QStringLiteral("현재가"));
             f.pane.SetVolumeObjTitle(QStringLiteral("체결량"));
         },
         "현재가지수$\n일시:" + kTextPriceDay2 + "\n현재가:220\n체결량:600\n대비:▲20\n대비율:＋10.00%\n"},
        {"market profile on its price line reads the price data", 18, 1, prices,
         "KOSPI$\n일시:" + kTextPriceDay2 + "\n종가:220\n거래량:600\n대비:▲20\n대비율:＋10.00%\n"},
        {"market profile without it: its own bars' date, the price data's change", 18, 1,
         [&](SpecialTextCanvas& f) {
             prices(f);
             // With the price line off, the date comes from the December bars and the close and
             // volume lines drop out, yet the change is still 220 against 200 from the price data.
             f.pane.SetMKProfie_PriceLine(0);
         },
         "KOSPI$\n일시:" + kTextDay2 + "\n대비:▲20\n대비율:＋10.00%\n"},
        {"market map: no value lines", 42, 1, {}, "KOSPI$\n일시:" + kTextDay2 + "\n" + kTextRiseLines},
        {"past the last bar: N/A everywhere, no change", kRenko, 3, {},
         "KOSPI$\n일시:N/A\n시가:N/A\n고가:N/A\n저가:N/A\n종가:N/A\n" + kTextFlatLines},
    };
    for (const Case& c : cases) {
        // A new canvas for each row keeps one row's decimals, titles or price data from leaking
        // into the next.
        SpecialTextCanvas f(c.kind);
        // Calling an empty std::function throws std::bad_function_call, so rows without a setUp
        // must skip it.
        if (c.setUp)
            c.setUp(f);
        int width = 0;
        // The last argument 0 keeps the title line; 1 leaves it out, as the tooltip and list
        // checks further down rely on.
        const QString text = f.block->GetObjectDataText(c.index, f.price, 0, &width, -1, -1, 0);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(width, SpecialTextCanvas::Widest(c.text)) << c.name;
    }
}

TEST(SpecialText, ElementModesPickTitleElementsAndMeasuring)
{
    SpecialTextCanvas f(kRenko);
    // One list of values an element. At bar 1 they are 2, DBL_MAX and 8: a plain value, a missing
    // one that must read N/A, and one that must stay out of sight because its element is hidden.
    auto* macd = f.AddSeriesObject(OBJECT_KIND_INDICATOR, QStringLiteral("MACD"),
                                   {QStringLiteral("MACD"), QString(), QStringLiteral("숨김")},
                                   {{1, 2, 3}, {4, DBL_MAX, 6}, {7, 8, 9}});
    macd->GetObjElement(2)->SetLineStyle(LINE_STYLE_HIDDEN);
    // The element gets no values of its own, so the 2,000 expected below can only come from the
    // volume of the chart's bar 1.
    auto* volume = f.AddSeriesObject(OBJECT_KIND_VOLUME, QStringLiteral("거래량"), {QStringLiteral("거래량")}, {{}});
    // It has a value of 2 at bar 1, which lets its row prove that this kind of object shows no
    // value line.
    auto* compare = f.AddSeriesObject(OBJECT_KIND_COMPARE, QStringLiteral("비교"), {QStringLiteral("A")}, {{1, 2}});
    const QString date = "일시:" + kTextDay2 + "\n";
    struct Case {
        const char* name;
        CObjectIndex* object;
        int mode;
        QString text;
        int width; // -1: nothing measured; 0: the widest line; else the widest line but the title
    };
    // The mode is either an element's index (0, 1, 2) or one of the larger codes for a whole
    // object. The list form's width is 6 pixels a character of the date line, less 6 for the line
    // break that ends it.
    const Case cases[] = {
        {"tooltip of element 0", macd, 0, "MACD$\n지표:MACD\n" + date + "Value:2\n", 0},
        {"tooltip of an unnamed element without a value", macd, 1, "MACD$\n지표:\n" + date + "Value:N/A\n", 0},
        {"a hidden element shows nothing of its own", macd, 2, "MACD$\n" + date, 0},
        {"the mouse tooltip's mode shows no indicator value", macd, 200, "MACD$\n" + date, 0},
        {"the whole object", macd, 1000, "MACD$\n" + date, 0},
        {"list form: the title unmeasured and followed by @", macd, 1001, "MACD\n@" + date, int(6 * date.size() - 6)},
        {"data window: every drawn element, named or not, no date", macd, 10000, "MACD\n@MACD:2\nValue:N/A\n", -1},
        {"data window of the price object: its date, 가격차트 named by the code", f.price, 10000,
         "KOSPI\n@" + date + "시가:105\n고가:112\n저가:104\n종가:110\n" + kTextRiseLines, -1},
        {"volume: its own bars' volume in the forced decimals", volume, 0, "거래량$\n" + date + "Value:2,000\n", 0},
        {"volume in the data window: no date", volume, 10000, "거래량\n@Value:2,000\n", -1},
        {"another kind: its title and date only", compare, 0, "비교$\n" + date, 0},
    };
    for (const Case& c : cases) {
        // Starting at 0 means the -1 expected in data window mode must be written by the call
        // itself.
        int width = 0;
        const QString text = f.block->GetObjectDataText(1, c.object, c.mode, &width, -1, -1, 0);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(width, c.width == 0 ? SpecialTextCanvas::Widest(c.text) : c.width) << c.name;
    }
    // Without titles: the lines alone.
    EXPECT_EQ(f.block->GetObjectDataText(1, macd, 0, nullptr, -1, -1, 1), "지표:MACD\n" + date + "Value:2\n");
    // Set only after the table, whose volume rows expect 2,000 without decimals.
    f.block->m_nFloatPoint = 2;
    EXPECT_EQ(f.block->GetObjectDataText(1, volume, 10000, nullptr, -1, -1, 0), "거래량\n@Value:2,000.00\n");
    // A null object gives an empty text. Qt compares null and empty strings as equal, so this
    // checks emptiness and not which of the two comes back.
    EXPECT_EQ(f.block->GetObjectDataText(1, nullptr, 0, nullptr, -1, -1, 0), QString());
}

TEST(SpecialText, CycleItemsReadTheirOwnSeries)
{
    SpecialTextCanvas f(17);
    // One item of closes, one of candles missing a low, one without any series.
    auto* closes = f.AddSeriesObject(OBJECT_KIND_CYCLE, QStringLiteral("2025"), {QStringLiteral("2025년")}, {{}});
    // Its element has no name, and its row expects the four price labels instead of a name.
    auto* candles = f.AddSeriesObject(OBJECT_KIND_CYCLE, QStringLiteral("2024"), {QString()}, {{}});
    // No element is added, so there is no series to look up; the date and the value must both fall
    // back to N/A, even at index 0.
    auto* bare = new CObjectIndex(OBJECT_KIND_CYCLE, 2, QStringLiteral("2023"));
    f.block->AddChartObject(bare);
    // Type 6 gives the item open, high, low and close lines, where the item left at its default
    // shows a single close line.
    candles->GetObjElement(0)->SetElmIndicaType(6);
    for (CObjectIndex* item : {closes, candles}) {
        tagPacketCoreData r;
        // A year before the chart's own bars, so a date wrongly read from the chart would show
        // 2026.
        r.dDateTime = 20251202;
        r.dOpen = 50;
        r.dHigh = 60;
        // DBL_MAX stands for a missing value, as in the indicator's list above.
        r.dLow = DBL_MAX;
        r.dClose = 55;
        CPacketMemory* series = item->GetObjElement(0)->GetElementPacket();
        // Emptied first so that the series holds exactly the two records added next: index 1 is
        // its last bar and index 2 is past it.
        series->ClearPacket();
        series->AddBasic(r);
        series->AddBasic(r);
    }
    const QString date = "일시:" + SpecialTextDay(20251202) + "\n";
    struct Case {
        const char* name;
        CObjectIndex* object;
        int mode, index;
        QString text;
    };
    const Case cases[] = {
        {"a named close line", closes, 0, 1, "2025$\n" + date + "2025년:55\n"},
        {"list form: the title without @", closes, 10000, 1, "2025\n" + date + "2025년:55\n"},
        {"past its series", closes, 0, 2, "2025$\n일시:N/A\nValue:N/A\n"},
        {"candles: a missing low is N/A", candles, 200, 1, "2024$\n" + date + "시가:50\n고가:60\n저가:N/A\n종가:55\n"},
        {"an item without a series reads N/A", bare, 0, 1, "2023$\n일시:N/A\nValue:N/A\n"},
        {"and in the data window", bare, 10000, 0, "2023\n일시:N/A\nValue:N/A\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.block->GetObjectDataText(c.index, c.object, c.mode, nullptr, -1, -1, 0), c.text) << c.name;
}

TEST(SpecialText, TooltipsLeaveTextAndRectangleInThePane)
{
    SpecialTextCanvas f(kRenko);
    // The price text's title is its widest line, wider than any line of the indicator after it.
    f.pane.SetBaseCodeName(QStringLiteral("KOSPI200 선물 최근월물"));
    // Its value at bar 1 is 2; neither mouse text below may contain it.
    f.AddSeriesObject(OBJECT_KIND_INDICATOR, QStringLiteral("이동평균"), {QStringLiteral("MA")}, {{1, 2, 3}});
    const QString price = "KOSPI200 선물 최근월물$\n일시:" + kTextDay2 + "\n시가:105\n고가:112\n저가:104\n종가:110\n" + kTextRiseLines;

    // One object at an anchor: its widest line wide, a line height a line.
    EXPECT_EQ(f.block->MakeObjectToolTipEx(CPoint(30, 40), 1, f.price, 0), 1);
    EXPECT_EQ(f.pane.GetToolTipExText(), price);
    // The text has eight lines (title, date, four prices, two change lines) of 12 pixels each, so
    // the rectangle is 96 high and ends at y 136.
    EXPECT_EQ(f.pane.GetToolTipExRect(), CRect(30, 40, 30 + SpecialTextCanvas::Widest(price), 40 + 12 * 8));

    // Every object at the bar under the mouse (bar 1 spans x 110-209): the indicator without
    // its value; the rectangle as wide as the widest object's text.
    const QString all = price + "이동평균$\n일시:" + kTextDay2 + "\n";
    // Emptied so that the next check sees text stored by the mouse call and not what the anchor
    // call left behind.
    f.pane.SetToolTipExText(QString());
    EXPECT_EQ(f.block->MakeMouseToolTipEx(CPoint(150, 50), -1, 0, 0), all);
    EXPECT_EQ(f.pane.GetToolTipExText(), all);
    // Ten lines now, eight for the price and two for the indicator, make 120 pixels.
    EXPECT_EQ(f.pane.GetToolTipExRect(), CRect(150, 50, 150 + SpecialTextCanvas::Widest(price), 50 + 12 * 10));

    // The pane's mouse-move form: no titles, the text not stored.
    f.pane.SetToolTipExText(QStringLiteral("kept"));
    const QString lines = f.block->MakeMouseToolTipEx(CPoint(150, 50), -1, -1, 1);
    EXPECT_EQ(lines, "일시:" + kTextDay2 + "\n시가:105\n고가:112\n저가:104\n종가:110\n" + kTextRiseLines + "일시:" + kTextDay2 + "\n");
    EXPECT_EQ(f.pane.GetToolTipExText(), QStringLiteral("kept"));
    // Seven price lines without the title plus the indicator's date line make eight. The rectangle
    // is updated even though the stored text is not.
    EXPECT_EQ(f.pane.GetToolTipExRect().Height(), 12 * 8);

    // No bar in view: no text, no height.
    f.pane.SetPacketViewSize(0);
    EXPECT_EQ(f.block->MakeMouseToolTipEx(CPoint(5, 50), -1, 0, 0), QString());
    EXPECT_EQ(f.pane.GetToolTipExText(), QString());
    // The right edge of 4 is the mouse's 5 plus a width of -1, and top equals bottom, so the
    // rectangle is empty. The stored "kept" has been replaced by an empty text.
    EXPECT_EQ(f.pane.GetToolTipExRect(), CRect(5, 50, 4, 50));
}

} // namespace

namespace {

TEST(SpecialText, MouseValuesOfASpecialPaneGoToTheQuoteWindow)
{
    SpecialTextCanvas f(kRenko);
    f.pane.InitPacketSize(3);
    CQuoteWnd quote;
    f.pane.SetQuoteWnd(&quote);
    f.pane.SetExistScrollQuote(1);
    // The bar under the mouse, without titles, once a bar.
    f.pane.HoverMouseValues(CPoint(150, 50));
    EXPECT_EQ(quote.m_strText, "일시:" + kTextDay2 + "\n시가:105\n고가:112\n저가:104\n종가:110\n" + kTextRiseLines);
    // A marker text: x 190 is still within bar 1, so a second write would overwrite it. The
    // different y must not count as a new bar.
    quote.m_strText = QStringLiteral("unchanged on the same bar");
    f.pane.HoverMouseValues(CPoint(190, 20));
    EXPECT_EQ(quote.m_strText, QStringLiteral("unchanged on the same bar"));
    // x 20 falls on bar 0, and the change of bar brings a new text; having no earlier close, it
    // ends in the flat change lines.
    f.pane.HoverMouseValues(CPoint(20, 20));
    EXPECT_EQ(quote.m_strText, "일시:" + SpecialTextDay(20261201) + "\n시가:95\n고가:101\n저가:94\n종가:100\n" + kTextFlatLines);
}

} // namespace
