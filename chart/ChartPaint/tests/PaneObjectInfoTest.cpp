// A pane's answers about one object, the selection, the compared and market series and
// the special-chart block.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneObjectInfo, OneObjectsNamePropertiesParametersAndData)
{
    // Two blocks, addressed as 0 and 1. Both start without objects, so the first calls cover an
    // empty block as well as a missing one.
    PaneFixture f(2);
    // These starting values can't come from a successful read. The name still being "unset" after
    // both failed calls shows that a return of 0 leaves it alone.
    QString name = QStringLiteral("unset");
    ENObjectKindType kind = -7;
    int scale = -7;
    int system = -7;
    EXPECT_EQ(f.pane.GetBlockObjectInfo(0, 0, name, kind, scale, system), 0);
    EXPECT_EQ(f.pane.GetBlockObjectInfo(5, 0, name, kind, scale, system), 0);
    EXPECT_EQ(name, QStringLiteral("unset"));

    // Slots 10, 11 and 12 of the property info come back as colour, style and weight. The price
    // object and MA get different colours, so a read from the wrong block would show.
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"))->SetPrice_ObjPropertyInfo(10, 0x0000FF);
    CObjectIndex* ma = f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MA"));
    ma->SetCalcObj_Type(3);
    ma->SetPrice_ObjPropertyInfo(10, 0x00FF00);
    ma->SetPrice_ObjPropertyInfo(11, 2);
    ma->SetPrice_ObjPropertyInfo(12, 3);
    ma->SetLogicVarCount(2);
    tagFuctionParam period;
    period.strName = QStringLiteral("Period");
    period.dValue = 20;
    // Stored at index 1 of a count of 2, so the later read must find it at params[1], with
    // params[2] staying empty because it lies past the count.
    ma->SetLogicFuncParam(1, period);
    EXPECT_EQ(f.pane.GetBlockObjectInfo(1, 0, name, kind, scale, system), 1);
    EXPECT_EQ(name, QStringLiteral("MA"));
    EXPECT_EQ(kind, OBJECT_KIND_INDICATOR);
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(system, 0);

    DWORD colour = 0;
    int style = -1;
    int weight = -1;
    // Block -1 stands for the block holding the price object, here block 0. That is why 0x0000FF
    // is expected and not MA's 0x00FF00.
    EXPECT_EQ(f.pane.GetObjectIndexProperty(-1, 0, colour, style, weight), 1); // the price block
    EXPECT_EQ(colour, 0x0000FFu);
    EXPECT_EQ(f.pane.GetObjectIndexProperty(9, 0, colour, style, weight), 0);

    // The formula object by name and calculation type; the parameters only when asked.
    int count = -1;
    std::array<tagFuctionParam, 10> params{};
    // The name matches but the calculation type is 4 where MA has 3. Both must agree, and on a
    // mismatch count keeps its -1.
    EXPECT_EQ(f.pane.GetFMObjectPropertyIndex(0, QStringLiteral("MA"), 4, colour, style, weight, count, params.data()), 0);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(f.pane.GetFMObjectPropertyIndex(0, QStringLiteral("MA"), 3, colour, style, weight, count, nullptr), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(f.pane.GetFMObjectPropertyIndex(0, QStringLiteral("MA"), 3, colour, style, weight, count, params.data()), 1);
    EXPECT_EQ(colour, 0x00FF00u);
    EXPECT_EQ(style, 2);
    EXPECT_EQ(weight, 3);
    EXPECT_EQ(params[1].strName, QStringLiteral("Period"));
    EXPECT_EQ(params[1].dValue, 20);
    EXPECT_TRUE(params[2].strName.isEmpty());
    // A count beyond the room of ten reads ten.
    ma->SetLogicVarCount(40);
    // Only ten parameters fit, yet count still reports the stored 40. A caller looping over the
    // result has to bound the loop by its array, not by count.
    std::array<tagFuctionParam, 10> room{};
    EXPECT_EQ(f.pane.GetFMObjectPropertyIndex(0, QStringLiteral("MA"), 3, colour, style, weight, count, room.data()), 1);
    EXPECT_EQ(count, 40);

    // A bar by index, or the last bar with a value.
    ma->AddObjElement(QStringLiteral("MA20"), PST_OHLCV_EXTRA);
    // DBL_MAX marks a bar without a value. With closes 10, 11 and DBL_MAX the last bar that has
    // one is the second, so the search has to step back over the final bar.
    for (double close : {10.0, 11.0, DBL_MAX}) {
        tagPacketCoreData bar;
        bar.dClose = close;
        ma->AddObjLogicBasicData(0, bar);
    }
    EXPECT_EQ(f.pane.GetUserDataBasic(1, 0, 0, 0, 0).dClose, 10.0);
    // The last argument set to 1 asks for the last bar with a value. The other arguments equal
    // those of the call above, yet the answer moves from 10 to 11.
    EXPECT_EQ(f.pane.GetUserDataBasic(1, 0, 0, 0, 1).dClose, 11.0);
    EXPECT_EQ(f.pane.GetUserDataBasic(1, 4, 0, 0, 0).dExtra, 1.0);
    EXPECT_EQ(f.pane.GetUserDataBasic(-1, 0, 0, 0, 0).dClose, DBL_MAX);
}

TEST(PaneObjectInfo, NamedPositionsWithinABlock)
{
    PaneFixture f(1);
    // Places in the block run: 0 price, 1 MA, 2 ma, 3 RSI, 4 Ma. Leaving out the price object, the
    // counted ones are MA 0, ma 1, RSI 2 and Ma 3, which is the numbering of the index column.
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MA"));
    f.Add(0, OBJECT_KIND_COMPARE, 0, QStringLiteral("ma"));
    f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("Ma"));
    struct Case {
        const char* name;
        const char* logic;
        ENObjectKindType kind;
        int n;
        int index;
        int totIndex;
    };
    // The two columns can't be derived from each other: the third match is Ma, index 3, while
    // totIndex is 1 when asked with the compare kind. When n exceeds the matches, index stays at
    // the last one, 3. An absent name gives index 0, the same as a hit on the first MA, so 0 alone
    // doesn't prove the name was found.
    const Case cases[] = {
        // Kinds 2, 3, 4 and 6 are counted together, names without case.
        {"the first MA", "MA", OBJECT_KIND_INDICATOR, 0, 0, 1},
        {"the second: a compared series", "MA", OBJECT_KIND_INDICATOR, 1, 1, 3},
        {"the third, after RSI", "mA", OBJECT_KIND_COMPARE, 2, 3, 1},
        {"fewer matches than n", "MA", OBJECT_KIND_INDICATOR, 5, 3, 3},
        {"an absent name", "없음", OBJECT_KIND_INDICATOR, 0, 0, 3},
        {"the price kind on its own", "가격", OBJECT_KIND_PRICE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QString logic = QString::fromUtf8(c.logic);
        EXPECT_EQ(f.pane.GetBlockTypeIndex(0, logic, c.kind, c.n), c.index) << c.name;
        EXPECT_EQ(f.pane.GetBlockTypeTotIndex(0, logic, c.kind, c.n), c.totIndex) << c.name;
    }
    // A missing block also answers 0. For the second function -1 isn't read as the price block,
    // since block 0 would give 1 for the same arguments.
    EXPECT_EQ(f.pane.GetBlockTypeIndex(4, QStringLiteral("MA"), OBJECT_KIND_INDICATOR, 0), 0);
    EXPECT_EQ(f.pane.GetBlockTypeTotIndex(-1, QStringLiteral("MA"), OBJECT_KIND_INDICATOR, 0), 0);
}

TEST(PaneObjectInfo, TheSelectedObjectsDetails)
{
    PaneFixture f(2);
    // With nothing selected the numeric answers are -1 and the text is empty. A scale of 0 is
    // therefore a real answer, as the price object shows below.
    EXPECT_EQ(f.pane.GetObjectSelectedElmIndex(), -1);
    EXPECT_EQ(f.pane.GetObjectSelectedYScale(), -1);
    EXPECT_EQ(f.pane.GetKindSelectedIndex(), -1);
    EXPECT_TRUE(f.pane.GetObjectSelectedMarket().isEmpty());

    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    CObjectIndex* foreign = f.Add(1, OBJECT_KIND_MARKET, 5, QStringLiteral("외국인"));
    f.Add(1, OBJECT_KIND_STRATEGY, 2, QStringLiteral("전략"));
    foreign->SetElmSelectedIndex(1000);
    foreign->SetObjCompMarket(QStringLiteral("1@2"));
    foreign->SetObjCompGubun(QStringLiteral("7"));
    // The price object selected: no series code, but its details.
    f.Block(0).m_nSelObject = 0;
    EXPECT_EQ(f.pane.GetObjectSelectedYScale(), 0);
    EXPECT_EQ(f.pane.GetKindSelectedIndex(), 1);
    EXPECT_TRUE(f.pane.GetObjectSelectedGubun().isEmpty());
    // Cleared before block 1 gets its selection, so that the pane holds a single selected object
    // and the answers below can come only from block 1.
    f.Block(0).m_nSelObject = -1;
    f.Block(1).m_nSelObject = 1;
    EXPECT_EQ(f.pane.GetObjectSelectedElmIndex(), 1000);
    EXPECT_EQ(f.pane.GetObjectSelectedYScale(), 5);
    EXPECT_EQ(f.pane.GetKindSelectedIndex(), 2); // the indicator and the market series
    EXPECT_EQ(f.pane.GetObjectSelectedMarket(), QStringLiteral("1@2"));
    EXPECT_EQ(f.pane.GetObjectSelectedGubun(), QStringLiteral("7"));
    // The strategy object is third in its block but first of its own group, so the one-based count
    // starts again at 1.
    f.Block(1).m_nSelObject = 2;
    EXPECT_EQ(f.pane.GetKindSelectedIndex(), 1);
}

TEST(PaneObjectInfo, CompareAndMarketSeriesRecords)
{
    PaneFixture f(2);
    EXPECT_TRUE(f.pane.GetCompareObjLineStyle(0).isEmpty());
    EXPECT_EQ(f.pane.GetCompareBaseInfo().nBaseIndex, -1);
    EXPECT_EQ(f.pane.GetCompareSubMarket(-1, 0), 0); // no price block: logged

    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    // The compared series is object 1 of the block but compared series 0, because the price object
    // isn't counted by the getters that take a series position.
    CObjectIndex* samsung = f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("삼성"));
    samsung->SetObjCompCode(QStringLiteral("005930"));
    samsung->SetObjCompMarket(QStringLiteral("12@3"));
    samsung->SetObjCompGubun(QStringLiteral("G"));
    f.Block(0).m_nCompareBaseIndex = 4;
    // Despite its name, this returns the series code.
    EXPECT_EQ(f.pane.GetCompareObjLineStyle(0), QStringLiteral("005930"));
    EXPECT_TRUE(f.pane.GetCompareObjLineStyle(1).isEmpty()); // no second compared series
    EXPECT_TRUE(f.pane.GetCompareObjLineStyle(2).isEmpty()); // beyond the block's objects
    EXPECT_TRUE(f.pane.GetCompareObjLineStyle(-1).isEmpty());
    // The sub-market is the number in front of the @, so "12@3" gives 12. Block -1 again resolves
    // to the price block.
    EXPECT_EQ(f.pane.GetCompareSubMarket(-1, 1), 12);
    EXPECT_EQ(f.pane.GetCompareBaseInfo().nBaseIndex, 4);
    QString code;
    QString market;
    // Starts with old text so that the successful call has to overwrite it. The argument is
    // optional, as the failing call below shows by leaving it out.
    QString gubun = QStringLiteral("old");
    EXPECT_EQ(f.pane.GetCompareQueryInfo(0, code, market, gubun), 1);
    EXPECT_EQ(market, QStringLiteral("12@3"));
    EXPECT_EQ(gubun, QStringLiteral("G"));
    // Failure here empties code and market, unlike GetBlockObjectInfo, which leaves the caller's
    // name untouched.
    EXPECT_EQ(f.pane.GetCompareQueryInfo(1, code, market), 0);
    EXPECT_TRUE(code.isEmpty());
    EXPECT_TRUE(market.isEmpty());

    // A market series by position is read in full; its query key follows the period.
    CObjectIndex* foreign = f.Add(1, OBJECT_KIND_MARKET, 5, QStringLiteral("외국인"));
    // The code holds two keys around the @. A daily pane takes the second, hence "Q" in strText1
    // below.
    foreign->SetObjCompCode(QStringLiteral("P@Q"));
    foreign->SetObjCompMarket(QStringLiteral("2@4"));
    foreign->SetObjCompMkTask(QStringLiteral("T"));
    foreign->SetObjFrequncy(3);
    foreign->SetObjFrqValue(2);
    foreign->SetCalcObjI_Info(1);
    foreign->SetObjCompTimeSeries(1);
    f.Add(1, OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));
    const tagMarketObjInfo full = f.pane.GetMarketObjInfo(1, 0);
    EXPECT_EQ(full.strName, QStringLiteral("외국인"));
    EXPECT_EQ(full.nKind, 5);
    EXPECT_EQ(full.strText1, QStringLiteral("Q")); // a daily pane
    EXPECT_EQ(full.strText2, QStringLiteral("T"));
    EXPECT_EQ(full.nSettings[1], 3);
    EXPECT_EQ(full.nSettings[2], 2);
    EXPECT_EQ(full.nIndex1, 1);
    EXPECT_EQ(full.nIndex2, 1);
    // A position past the block's objects and a block that doesn't exist both give nKind 6, so
    // that value means no record in this overload.
    EXPECT_EQ(f.pane.GetMarketObjInfo(1, 7).nKind, 6);
    EXPECT_EQ(f.pane.GetMarketObjInfo(8, 0).nKind, 6);
    // By count the news object is the second; without the admission check only the name.
    EXPECT_EQ(f.pane.GetMarketObjInfo(1).strName, QStringLiteral("뉴스"));
    EXPECT_EQ(f.pane.GetMarketObjInfo(1).nKind, -1);
    EXPECT_TRUE(f.pane.GetMarketObjInfo(2).strName.isEmpty());
    EXPECT_TRUE(f.pane.GetMarketObjInfo(-1).strName.isEmpty());
    EXPECT_EQ(f.pane.GetMarketObjInfo(-1).nIndex1, -1);
}

TEST(PaneObjectInfo, TheSpecialChartBlockAnswers)
{
    PaneFixture f;
    // Without a special-chart block each getter falls back to a default: type 0, DBL_MAX for no
    // value, a level width of 2 and index -1.
    EXPECT_EQ(f.pane.GetCalcObj_Type(), 0);
    EXPECT_EQ(f.pane.GetCalcObjD_Value(), DBL_MAX);
    EXPECT_EQ(f.pane.GetMMConfigProperty().nLevelWidth[0], 2);
    EXPECT_EQ(f.pane.GetMarketMapSelectInfo().nIndex, -1);

    f.pane.SetAnalysisChart(1);
    CCalcBlock* special = f.pane.CreateCalcBlock(0, 0);
    // An ASSERT, not an EXPECT, because the rest of the test dereferences this pointer.
    ASSERT_NE(special, nullptr);
    auto* price = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("P&F"));
    price->SetCalcObj_Type(11);
    price->SetCalcObjI_Info(3);
    price->SetCalcObjD_Info(0.5);
    // Easily confused with the line before: this value is read by GetCalcObjD_Value, whereas 0.5
    // is read by GetCalcObjD_Info. Slot 14 below feeds GetCalcObj_Scatter.
    price->SetCalcObj_Value(1000);
    price->SetPrice_ObjPropertyInfo(14, 1);
    // The indicator goes in first, so the price object sits at place 1. The answers below must
    // then come from a search for the price kind, not from the block's first object.
    special->AddChartObject(new CObjectIndex(OBJECT_KIND_INDICATOR, 2, QStringLiteral("ma")));
    special->AddChartObject(price);
    EXPECT_EQ(f.pane.GetCalcObj_Type(), 11);
    EXPECT_EQ(f.pane.GetCalcObjI_Info(), 3);
    EXPECT_EQ(f.pane.GetCalcObjD_Info(), 0.5);
    EXPECT_EQ(f.pane.GetCalcObjD_Value(), 1000);
    EXPECT_EQ(f.pane.GetCalcObj_Scatter(), 1);
    EXPECT_EQ(f.pane.GetBlockTypeTotIndex(0, QStringLiteral("P&F"), OBJECT_KIND_PRICE, 0), 1);

    // The selection of a special chart is its block's selected position.
    EXPECT_EQ(f.pane.GetKindSelectedIndex(), -1);
    special->m_nSelObject = 1;
    EXPECT_EQ(f.pane.GetKindSelectedIndex(), 1);
    EXPECT_EQ(f.pane.GetObjectSelectedYScale(), 0);

    tagMarketMapInfo first;
    first.nIndex = 10;
    tagMarketMapInfo second;
    second.nIndex = 20;
    f.pane.AddMarketMapInfo(first);
    f.pane.AddMarketMapInfo(second);
    // A zero-based position in the order the entries were added: 1 picks the entry with nIndex 20,
    // while 2 is past the end and yields the default -1.
    special->m_nMarketMapSel = 1;
    EXPECT_EQ(f.pane.GetMarketMapSelectInfo().nIndex, 20);
    special->m_nMarketMapSel = 2;
    EXPECT_EQ(f.pane.GetMarketMapSelectInfo().nIndex, -1);
    special->m_MMConfig.nSelectWidth = 4;
    EXPECT_EQ(f.pane.GetMMConfigProperty().nSelectWidth, 4);

    int shown = 5;
    // The block exists now, so the flag is written: 5 becomes 0 because swing display is off. The
    // returned period of 5 is the default.
    EXPECT_EQ(f.pane.GetSwingPointInfo(shown).SwingPeriod, 5);
    EXPECT_EQ(shown, 0);
}

TEST(PaneObjectInfo, SwingAndIssueSettingsComeFromThePriceBlock)
{
    PaneFixture f(2);
    int shown = 7;
    f.pane.GetSwingPointInfo(shown);
    EXPECT_EQ(shown, 7); // no price block: unchanged
    // Placed in block 1, so the settings must come from whichever block holds the price object and
    // not simply from block 0.
    f.Add(1, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Block(1).m_bShowSwing = 1;
    EXPECT_EQ(f.pane.GetSwingPointInfo(shown).CalcType, 0);
    EXPECT_EQ(shown, 1);
    // The issue flag is separate from the swing flag. shown enters as 1 from the call above and
    // must be overwritten with 0.
    EXPECT_EQ(f.pane.GetPriceIssueInfo(shown).FontSize, 9);
    EXPECT_EQ(shown, 0);
}

} // namespace
