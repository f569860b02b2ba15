// Chart objects added to a block: price and volume, compared items and their colours,
// compare analyses, market, news and user data, and descriptors moved in.
#include "PaneFixture.h"

#include "TextRecordingWindow.h"

#include <gtest/gtest.h>

namespace {

// Adds chart objects to a block through its Add calls and checks the descriptors that result:
// kind, type name, scale, decimals, elements and colours. A new descriptor goes to the end of the
// block's m_arrObject, so the checks read it from last() or by position straight after the call.
// Pane settings that shape an object, such as the market or the background, are made before the
// add. Where an add gives a notice, a TextRecordingWindow set as the pane's parent collects the
// text. Colours are COLORREF values with red in the low byte, so 0x0000FF is red and 0xFF0000
// blue.
TEST(PaneObjectsAdd, TypeNamesByKind)
{
    // The position in the list is the kind value handed to ChartObjectTypeName, so the order is
    // part of the check: a name put in the middle shifts the expected kind of all names after it.
    const QStringList names = {
        "PriceObject",   "VolumeObject",    "IndicatorObject", "CompareObject",  "CycleObject",
        "MarketObject",  "CompareAnalysis", "SwingObject",     "OptimizeObject", "SignalObject",
        "PatternObject", "RegionObject",    "FillObject",
    };
    for (int kind = 0; kind < names.size(); ++kind)
        EXPECT_EQ(ChartObjectTypeName(kind), names.at(kind)) << kind;
    // The values just outside 0 to 12 give an empty name.
    EXPECT_EQ(ChartObjectTypeName(13), QString());
    EXPECT_EQ(ChartObjectTypeName(-1), QString());
}

TEST(PaneObjectsAdd, PriceAndVolumeObjects)
{
    struct Case {
        const char* name;
        const char* market;
        int fxOrderChart;
        int elements;
    };
    // Either condition is enough for a second element: market 1193 alone in the second row, order
    // chart 0 with the stock market in the third.
    const Case cases[] = {
        {"a stock pane", "1001", -1, 1},
        {"the two-sided FX market", "1193", -1, 2},
        {"an FX order chart of another market", "1001", 0, 2},
    };
    for (const Case& c : cases) {
        PaneFixture f(2);
        f.pane.SetPathChtSys(QStringLiteral("/sys/"));
        f.pane.SetBaseCodeMarket(QString::fromLatin1(c.market));
        f.pane.SetFX_Order_Chart(c.fxOrderChart);
        // Starts away from 0, so the check for 0 below proves that adding a price object resets
        // the kind. The marker of block 1 starts at 0 for the same reason and must end at 1.
        f.Block(0).m_nPriceKind = 7;
        f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
        f.Block(1).SetYLastDataInfo_1(0);
        f.Block(1).AddBasicChartObj(OBJECT_KIND_VOLUME);
        const CObjectIndex* price = f.Block(0).GetIndexObject(0);
        const CObjectIndex* volume = f.Block(1).GetIndexObject(0);
        EXPECT_EQ(f.Block(0).m_nPriceKind, 0) << c.name;
        EXPECT_EQ(price->GetObjLogicName(), QStringLiteral("가격차트")) << c.name;
        EXPECT_EQ(price->GetObjTypeName(), QStringLiteral("PriceObject")) << c.name;
        EXPECT_EQ(price->GetObjYScaleType(), YSCALE_PRICE) << c.name;
        EXPECT_EQ(price->IsShowMaxMinData(), 1) << c.name;
        EXPECT_EQ(price->GetPathChtSys(), QStringLiteral("/sys/")) << c.name;
        EXPECT_EQ(volume->GetObjLogicName(), QStringLiteral("거래량")) << c.name;
        EXPECT_EQ(volume->GetObjTypeName(), QStringLiteral("VolumeObject")) << c.name;
        EXPECT_EQ(volume->GetObjYScaleType(), YSCALE_VOLUME) << c.name;
        EXPECT_EQ(volume->GetObjFloatingPoint(), 0) << c.name;
        EXPECT_EQ(f.Block(1).GetYLastDataInfo_1(), 1) << c.name << ": the block's last-value marker on";
        // ASSERT and not EXPECT: the lines below index elements by this count, and a shorter list
        // must end the test first.
        ASSERT_EQ(price->GetObjElementCount(), c.elements) << c.name;
        ASSERT_EQ(volume->GetObjElementCount(), c.elements) << c.name;
        if (c.elements == 2) {
            EXPECT_EQ(price->GetObjElement(1)->GetLineColor(), COLORREF(0xFF0000)) << c.name;
        }
        // The volume colours go to the last element.
        const CObjectElement* bars = volume->GetObjElement(c.elements - 1);
        EXPECT_EQ(bars->GetOffOutSideColor(), COLORREF(0x006400)) << c.name;
        EXPECT_EQ(bars->IsOffInSideFill(), 1) << c.name;
        EXPECT_EQ(bars->GetLineColor(), COLORREF(0x0000FF)) << c.name;
    }
}

TEST(PaneObjectsAdd, ComparedItemsTakeTheNextFreePaletteColourAndRefuseDuplicates)
{
    struct Case {
        const char* name;
        bool withPrice;
        COLORREF priceLine;
        COLORREF expected;
    };
    // Black is the first choice and red the next. A black price line pushes the item on to red,
    // while a red one leaves black free.
    const Case cases[] = {
        {"an empty block", false, 0, 0x000000},
        {"a black price line", true, 0x000000, 0x0000FF},
        {"a red price line", true, 0x0000FF, 0x000000},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        // Without the price object the compared item is the block's sole object and no colour is
        // taken yet.
        if (c.withPrice) {
            f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
            // Sets the colour by hand after the add, so the case does not depend on the colour the
            // price object starts with.
            f.Block(0).GetIndexObject(0)->GetObjElement(0)->SetLineColor(c.priceLine);
        }
        ASSERT_EQ(f.Block(0).AddCompareChartObj(QStringLiteral("005930"), QStringLiteral("삼성전자"),
                                                QStringLiteral("1001"), QString(), QString(), 0),
                  1)
            << c.name;
        const CObjectIndex* item = f.Block(0).m_arrObject.last();
        EXPECT_EQ(item->GetObjElement(0)->GetLineColor(), c.expected) << c.name;
        EXPECT_EQ(item->GetObjTypeName(), QStringLiteral("CompareObject")) << c.name;
        EXPECT_EQ(item->GetObjYScaleType(), 5) << c.name;
        EXPECT_EQ(item->GetObjFloatingPoint(), 0) << c.name << ": a stock market shows no decimals";
    }

    // From here one block takes several items, and the recording window shows which add gives a
    // notice.
    TextRecordingWindow window;
    PaneFixture f(1);
    f.pane.SetParentWnd(window.hwnd);
    CDrawBlock& block = f.Block(0);
    // The name stays the same throughout, so items differ just by code, market or time series.
    const auto add = [&](const char* code, const char* market, int timeSeries) {
        return block.AddCompareChartObj(QString::fromLatin1(code), QStringLiteral("이름"), QString::fromLatin1(market),
                                        QString(), QString(), timeSeries);
    };
    EXPECT_EQ(add("KOSPI", "1003", 0), 1);
    // Market 1003 shows two decimals, where the stock market 1001 above showed none.
    EXPECT_EQ(block.m_arrObject.last()->GetObjFloatingPoint(), 2);
    EXPECT_EQ(add("KOSPI", "1003", 1), 1) << "another time series is another item";
    // No message may have arrived before the refused add; otherwise the text checked below could
    // belong to one of the accepted ones.
    EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), 0);
    // Same code, market and time series as the first item: the add returns 0, the block keeps its
    // two objects and one text is sent.
    EXPECT_EQ(add("KOSPI", "1003", 0), 0);
    EXPECT_EQ(block.m_arrObject.size(), 2);
    EXPECT_EQ(window.texts, QStringList({QStringLiteral("이미 존재 하는 종목입니다")}));
    // The first item took black, so the second one got red, and the refused add changed nothing
    // about it.
    EXPECT_EQ(block.m_arrObject.at(1)->GetObjElement(0)->GetLineColor(), COLORREF(0x0000FF));
}

TEST(PaneObjectsAdd, ThePaletteSearchStopsPastAHundredObjects)
{
    TextRecordingWindow window;
    PaneFixture f(1);
    f.pane.SetParentWnd(window.hwnd);
    // The 101 items occupy every palette position from 0 to 11: i = 0 takes position 4, i = 8
    // position 0 and i = 11 position 3, after which the cycle repeats. The codes are the numbers 0
    // to 100, so "new" is no duplicate.
    for (int i = 0; i < 101; ++i) {
        CObjectIndex* item = f.Add(0, OBJECT_KIND_COMPARE, 5, QStringLiteral("item"));
        item->SetObjCompCode(QString::number(i));
        item->AddObjEmptyElement()->SetLineColor(BaseLinePaletteColor((i + 4) % 12));
    }
    // With no free colour to find, the search has to give up by itself. It reports that in a text,
    // and the add still returns 1.
    EXPECT_EQ(f.Block(0).AddCompareChartObj(QStringLiteral("new"), QString(), QString(), QString(), QString(), 0), 1);
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 102) << "the item is added all the same";
    EXPECT_EQ(window.texts, QStringList({QStringLiteral("비교차트 Color조정 무한루핑")}));
}

TEST(PaneObjectsAdd, CompareAnalysesMarketNewsAndUserObjects)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    struct Analysis {
        int type;
        int intInfo;
        double doubleInfo;
    };
    // Each row pairs a scale type with the calculation values the add must fill in: type 14 gets
    // the factor 0.5, the other two get 1.0. The factor is expected in both GetCalcObjD_Info and
    // GetCalcObj_Value.
    for (const Analysis& a : {Analysis{9, 1, 1.0}, Analysis{14, 0, 0.5}, Analysis{15, 3, 1.0}}) {
        // A null item is accepted here: the pane has no bars, and the object is created with its
        // settings alone.
        ASSERT_EQ(block.AddCompareANALObj(nullptr, ENObjectYScaleType(a.type), QStringLiteral("스프레드"), 0x00FF00, 3), 1);
        const CObjectIndex* object = block.m_arrObject.last();
        EXPECT_EQ(object->GetObjectKindType(), OBJECT_KIND_COMPARE_ANALYSIS) << a.type;
        EXPECT_EQ(object->GetObjTypeName(), QStringLiteral("CompareAnalysis")) << a.type;
        EXPECT_EQ(object->GetObjDataKindType(), 5) << a.type;
        EXPECT_EQ(object->GetCalcObjI_Info(), a.intInfo) << a.type;
        EXPECT_EQ(object->GetCalcObjD_Info(), a.doubleInfo) << a.type;
        EXPECT_EQ(object->GetCalcObj_Value(), a.doubleInfo) << a.type;
        EXPECT_EQ(object->GetObjFloatingPoint(), 3) << a.type;
        EXPECT_EQ(object->GetObjElement(0)->GetLineColor(), COLORREF(0x00FF00)) << a.type;
    }

    // The numbers differ from one another, so swapped arguments would show: 2 returns as data kind
    // and as the element's indicator type, the final 3 as line weight.
    block.AddMarketChartObj(ENObjectYScaleType(6), QStringLiteral("외국인"), 2, 0x123456, 1, 3);
    const CObjectIndex* market = block.m_arrObject.last();
    EXPECT_EQ(market->GetObjectKindType(), OBJECT_KIND_MARKET);
    // The type name does not follow the kind: a market object calls itself "IndicatorObject", and
    // the news object below "CycleObject".
    EXPECT_EQ(market->GetObjTypeName(), QStringLiteral("IndicatorObject"));
    EXPECT_EQ(market->GetObjDataKindType(), 2);
    EXPECT_EQ(market->GetObjElement(0)->GetElmIndicaType(), 2);
    EXPECT_EQ(market->GetObjElement(0)->GetLineColor(), COLORREF(0x123456));
    EXPECT_EQ(market->GetObjElement(0)->GetLineWeight(), 3);

    block.AddNewsChartObj(YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));
    EXPECT_EQ(block.m_arrObject.last()->GetObjTypeName(), QStringLiteral("CycleObject"));
    EXPECT_EQ(block.m_arrObject.last()->GetObjDataKindType(), 3);
    // The index is a position in m_arrObject. Three analyses and the market object come first, so
    // the news object sits at 4.
    EXPECT_EQ(block.GetNewsObjIndex(), int(block.m_arrObject.size()) - 1);

    block.AddUserChartObj(QStringLiteral("내 지표"), OBJECT_KIND_INDICATOR, YSCALE_ANY, 0, 0xFF, 0, 1, 2);
    EXPECT_EQ(block.m_arrObject.last()->GetObjYScaleType(), 4) << "no scale becomes the user scale";
    EXPECT_EQ(block.m_arrObject.last()->GetObjDataKindType(), 6);

    // With an empty title the key names both the object and its element. The next add has a title,
    // and the title wins.
    block.AddUserChartCompare(QString(), QStringLiteral("key"));
    EXPECT_EQ(block.m_arrObject.last()->GetObjLogicName(), QStringLiteral("key"));
    EXPECT_EQ(block.m_arrObject.last()->GetObjElement(0)->GetElmLogicName(), QStringLiteral("key"));
    block.AddUserChartIndica(QStringLiteral("제목"), QStringLiteral("key"), 0);
    EXPECT_EQ(block.m_arrObject.last()->GetObjLogicName(), QStringLiteral("제목"));
    EXPECT_EQ(block.m_arrObject.last()->GetObjTypeName(), QStringLiteral("IndicatorObject"));
}

TEST(PaneObjectsAdd, ACompareAnalysisIsBuiltFromItsItemOnceThereIsData)
{
    PaneFixture f(2);
    f.Bars({20240102, 20240103, 20240104}, {100, 110, 120});
    CObjectIndex* item = f.Add(0, OBJECT_KIND_COMPARE, 5, QStringLiteral("비교"));
    CPacketMemory* closes = item->AddObjElement(QStringLiteral("비교"), PST_OHLCV)->GetElementPacket();
    // Three closes to match the pane's three bars, with all four prices equal so that just the
    // close matters.
    for (double close : {50.0, 70.0, 90.0}) {
        tagPacketCoreData bar;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        closes->AddBasic(bar);
    }
    // The mid series (type 14): half of each close.
    ASSERT_EQ(f.Block(1).AddCompareANALObj(item, ENObjectYScaleType(14), QStringLiteral("비교_중간값"), 0xFF, -1), 1);
    // One value per bar, each the mean of the pane's close and the item's: (100 + 50) / 2 = 75 for
    // the first, (120 + 90) / 2 = 105 for the last.
    const CPacketMemory* series = f.Block(1).m_arrObject.last()->GetObjElement(0)->GetElementPacket();
    ASSERT_EQ(series->GetPacketSize(), 3);
    EXPECT_EQ(series->GetValue(PDT_CLOSE, 0), 75.0);
    EXPECT_EQ(series->GetValue(PDT_CLOSE, 2), 105.0);
    // Without data nothing is built yet.
    PaneFixture empty(1);
    // The item still holds its three closes, but this pane has no bars of its own. The object is
    // added all the same, with an empty series.
    ASSERT_EQ(empty.Block(0).AddCompareANALObj(item, ENObjectYScaleType(14), QStringLiteral("비교_중간값"), 0xFF, -1), 1);
    EXPECT_EQ(empty.Block(0).m_arrObject.last()->GetObjElement(0)->GetElementPacket()->GetPacketSize(), 0);
}

TEST(PaneObjectsAdd, UserElementColoursFromThePalette)
{
    struct Case {
        const char* name;
        int drawType;
        int colour1, colour2;
        COLORREF line;
        int sub1, sub2;
    };
    // For draw types 0 and 2 a colour number is looked up in the palette, where 1 is red and 3 is
    // 0xFF00FF; 12 and 13 pass through unchanged. Draw type 2 takes the second sub-info from
    // colour 2. Draw type 0 takes it from colour 1 before the lookup, so 1 is expected and not 9.
    const Case cases[] = {
        {"bars, palette 3", 2, 3, 4, 0xFF00FF, 0xFF00FF, 0xFF0000},
        {"bars, colour 12 as it is", 2, 12, 13, 12, 12, 13},
        {"line, palette 1; the second sub-info keeps the number", 0, 1, 9, 0x0000FF, 0x0000FF, 1},
        {"another draw type takes colour 1 as it is", 5, 3, 4, 3, 3, 3},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        // Position -1 asks for a new object; a position from 0 up names an existing one, as the
        // second half of the test shows.
        ASSERT_EQ(f.Block(0).AddUserObjectElement(QStringLiteral("u"), OBJECT_KIND_INDICATOR, -1, 0, QStringLiteral("e"),
                                                  c.drawType, c.colour1, c.colour2, 2, 3, 1),
                  1);
        const CObjectElement* element = f.Block(0).GetIndexObject(0)->GetObjElement(0);
        EXPECT_EQ(element->GetLineColor(), c.line) << c.name;
        EXPECT_EQ(element->GetSubInfo1(), c.sub1) << c.name;
        EXPECT_EQ(element->GetSubInfo2(), c.sub2) << c.name;
        EXPECT_EQ(element->GetLineStyle(), 2) << c.name;
    }
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    block.AddUserObjectElement(QStringLiteral("u"), OBJECT_KIND_INDICATOR, -1, 0, QStringLiteral("a"), 0, 0, 0, 0, 1, 0);
    block.AddUserObjectElement(QString(), OBJECT_KIND_INDICATOR, 0, 1, QStringLiteral("b"), 0, 0, 0, 0, 1, 0);
    ASSERT_EQ(block.m_arrObject.size(), 1) << "the second element joins the object at position 0";
    EXPECT_EQ(block.GetIndexObject(0)->GetObjElementCount(), 2);
    // There is no object at position 4, so the element has nowhere to go and the call returns 0.
    EXPECT_EQ(block.AddUserObjectElement(QString(), 2, 4, 1, QStringLiteral("c"), 0, 0, 0, 0, 1, 0), 0);
}

TEST(PaneObjectsAdd, UserDataFromATitle)
{
    struct Case {
        const char* name;
        const char* title;
        ENObjectKindType kind;
        const char* logicName;
        QStringList elements;
    };
    // A title is an optional <tag>, the name in [brackets] and then the columns, split at the
    // separator passed in. In the second row the code in parentheses is cut from the name, and of
    // 시|고|저 the first column alone becomes an element.
    const Case cases[] = {
        {"a box indicator with three columns", "<Box지표>[상자]고|저|종", OBJECT_KIND_INDICATOR, "상자",
         {"고", "저", "종"}},
        {"prices of an item: a compared series of the first column", "<시가고가>[삼성(005930)]시|고|저",
         OBJECT_KIND_COMPARE, "삼성", {"시"}},
        {"plain columns, a repeated last one dropped", "[지표]a|b|b", OBJECT_KIND_INDICATOR, "지표", {"a", "b"}},
        {"one column", "[지표]값", OBJECT_KIND_INDICATOR, "지표", {"값"}},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.Block(0).AddUserDataObj(QString::fromUtf8(c.title), QStringLiteral("|"));
        const CObjectIndex* object = f.Block(0).GetIndexObject(0);
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_EQ(object->GetObjectKindType(), c.kind) << c.name;
        EXPECT_EQ(object->GetObjLogicName(), QString::fromUtf8(c.logicName)) << c.name;
        QStringList names;
        for (int e = 0; e < object->GetObjElementCount(); ++e)
            names.append(object->GetObjElement(e)->GetElmLogicName());
        EXPECT_EQ(names, c.elements) << c.name;
        // A title that becomes a compared series also switches the pane's price kind to 3; the
        // other titles leave it at 0.
        EXPECT_EQ(f.pane.GetPriceKind(), c.kind == OBJECT_KIND_COMPARE ? 3 : 0) << c.name;
    }
}

TEST(PaneObjectsAdd, MovedDescriptorsAndElementsByName)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    // The block keeps this very pointer, so the test can go on reading through it and does not
    // delete it.
    auto* moved = new CObjectIndex(OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    // Merge settings as if left from an earlier place; AddObjectIndex must clear them, since they
    // refer to an object of another block.
    moved->SetMergyYScaleType(3);
    moved->SetMergyYScaleName(QStringLiteral("RSI"));
    EXPECT_EQ(block.AddObjectIndex(moved, 0), 1);
    EXPECT_EQ(block.GetIndexObject(0), moved);
    EXPECT_EQ(moved->GetMergyYScaleType(), 0);
    EXPECT_EQ(moved->GetMergyYScaleName(), QString());
    EXPECT_EQ(moved->GetMergySameIndex(), 0);

    block.AddLogicElement(QStringLiteral("MACD"), QStringLiteral("Signal"), PST_CLOSE);
    // No object has this name, so the call adds nothing, and the count below stays at 1.
    block.AddLogicElement(QStringLiteral("none"), QStringLiteral("x"), PST_CLOSE);
    ASSERT_EQ(moved->GetObjElementCount(), 1);
    EXPECT_EQ(moved->GetObjElement(0)->GetElmLogicName(), QStringLiteral("Signal"));

    // Must come before the signal element is added: its colour is chosen against the background,
    // white on black.
    f.pane.SetBlockBGColor(0x000000);
    block.AddLogicSigElement(OBJECT_KIND_INDICATOR, QStringLiteral("MACD"));
    ASSERT_NE(moved->GetObjSigElement(), nullptr);
    EXPECT_EQ(moved->GetObjSigElement()->GetLineColor(), COLORREF(0xFFFFFF));
}

} // namespace
