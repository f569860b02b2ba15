// The pane's own lists and what it answers of one object's attributes.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

// Fills the lists a pane keeps for itself, then reads them at places that exist and at places that
// do not: a miss gives a default record or a marker such as -1 or DBL_MAX, not an error. The
// second test sets attributes and values on a price object and a comparison object and reads them
// back through the pane, by block and object index, by name or by code. Each test uses one pane
// from start to end, so flags and entries set early still hold for the later lines.
TEST(PaneLists, ListsAnswerTheirDefaultsOutside)
{
    PaneFixture f(1);
    CBasicBlock& pane = f.pane;
    const tagConcernBuySell none = pane.GetConcernBuySell(0);
    EXPECT_EQ(none.nKind, 0);
    EXPECT_EQ(none.dPrice1, DBL_MAX);
    EXPECT_EQ(none.nIndex, -1);
    tagConcernBuySell watched;
    watched.nKind = 1;
    watched.dPrice1 = 70000;
    pane.AddConcernBuySell(watched);
    // Equal entries are not merged: adding the same record twice gives a count of 2.
    pane.AddConcernBuySell(watched);
    EXPECT_EQ(pane.GetConcernBuySellCount(), 2);
    EXPECT_EQ(pane.GetConcernBuySell(1).dPrice1, 70000.0);

    pane.AddDataGridEvent(20240102, 3);
    EXPECT_EQ(pane.GetDataGridEvent(20240102), 3);
    EXPECT_EQ(pane.GetDataGridEvent(20240103), -1);

    pane.AddDateChange(4, 20240103090000.0);
    EXPECT_EQ(pane.GetDateChangeIndex(20240103090000.0), 0);
    EXPECT_EQ(pane.GetDateChangeIndex(20240103090001.0), -1);
    // The argument's type chooses the lookup. A double is searched for as a date and time, to the
    // second, and gives its place in the list; the int 0 is such a place and gives back the 4
    // stored there. Writing 0.0 here would ask a different question.
    EXPECT_EQ(pane.GetDateChangeIndex(0), 4);

    // Formula events have kinds below 26, price events 26 or more.
    for (int kind : {3, 30, 7, 26}) {
        tagEventHistoryInfo event;
        event.nEventKind = kind;
        event.strExtra = QString::number(kind);
        pane.AddEventHistory(event);
    }
    EXPECT_EQ(pane.GetEventHistoryFMSize(), 2);
    EXPECT_EQ(pane.GetEventHistoryCOMSize(), 2);
    EXPECT_EQ(pane.GetEventHistoryFMData(1).strExtra, QStringLiteral("7"));
    EXPECT_EQ(pane.GetEventHistoryCOMData(1).strExtra, QStringLiteral("26"));
    EXPECT_EQ(pane.GetEventHistoryCOMData(2).nEventKind, -1);
    EXPECT_EQ(pane.GetEventHistoryData(9).nEventKind, -1);

    pane.AddNewsContent(tagNEWSContentInfo());
    tagNEWSContentInfo news;
    news.dDateTime = 20240102;
    news.strText = QStringLiteral("첫 뉴스");
    pane.AddNewsContent(news);
    news.strText = QStringLiteral("둘째 뉴스");
    pane.AddNewsContent(news);
    // The second argument counts only the news of that date, from 0, so the blank record added
    // first does not shift it.
    EXPECT_EQ(pane.GetNewsDateContent(20240102, 1), QStringLiteral("둘째 뉴스"));
    EXPECT_TRUE(pane.GetNewsDateContent(20240102, 2).isEmpty());
    EXPECT_EQ(pane.GetNewsSelectedDTIndex(), -1);
    pane.SetAnalysisChart(1);
    // A special-chart pane answers -100 where a plain one answers -1. The flag is cleared again at
    // once so that the lookups below run on a plain pane.
    EXPECT_EQ(pane.GetNewsSelectedDTIndex(), -100);
    pane.SetAnalysisChart(0);

    EXPECT_TRUE(pane.GetPNFPacketDTValue(3).arrFirst.isEmpty());
    EXPECT_EQ(pane.GetMarketMapInfo(0).nIndex, -1);
    // The default ratio is 1.0, which leaves a price multiplied by it unchanged.
    EXPECT_EQ(pane.GetAdjustPriceContent(0).dRatio, 1.0);
    EXPECT_EQ(pane.GetDataBindingInfo(0, OBJECT_KIND_PRICE, 0, 0).nFirst, -1);
    pane.AddDataBinding(OBJECT_KIND_VOLUME, tagDataBindingInfo{5, 6, QString(), QString(), 7});
    EXPECT_EQ(pane.GetDataBindingCount(OBJECT_KIND_VOLUME, -1, -1), 1);
    EXPECT_EQ(pane.GetDataBindingInfo(0, OBJECT_KIND_VOLUME, -1, -1).nThird, 7);
    // With nothing to count the answer is -1, not 0, so a caller should test for a count above
    // zero.
    EXPECT_EQ(pane.GetDataBindingCount(OBJECT_KIND_INDICATOR, -1, 0), -1);
}

TEST(PaneLists, OneObjectsAttributesAndData)
{
    PaneFixture f(2);
    f.pane.SetBaseCodeName(QStringLiteral("삼성전자"));
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    price->SetObjCompCode(QStringLiteral("005930"));
    // The market and the gubun are kept as text but answered as numbers taken from their leading
    // digits: "1001A" gives 1001 and "7x" gives 7.
    price->SetObjCompMarket(QStringLiteral("1001A"));
    price->SetObjCompGubun(QStringLiteral("7x"));
    CObjectIndex* compare = f.Add(1, OBJECT_KIND_COMPARE, 4, QStringLiteral("현대차"));
    compare->SetObjCompCode(QStringLiteral("005380"));
    compare->SetObjCompMarket(QStringLiteral("K"));
    compare->SetObjCompMkTask(QStringLiteral("S"));
    compare->SetObjCompTimeSeries(1);
    compare->SetCompareStartTime(900);
    // The element comes first because the values added next refer to it by its index, 0.
    compare->AddObjElement(QStringLiteral("종가"), PST_CLOSE);
    compare->AddObjLogicData(0, 190000.0);
    compare->AddObjLogicData(0, 191000.0);
    compare->AddObjSigElement(0xFF);
    compare->AddObjSigLogicData(5.0);

    QString name, code;
    int market = 0;
    int gubun = 0;
    EXPECT_EQ(f.pane.GetObjectCommInfo(-1, 0, name, code, market, gubun), 1);
    EXPECT_EQ(name, QStringLiteral("삼성전자")); // the price object answers the item's name
    EXPECT_EQ(code, QStringLiteral("005930"));
    EXPECT_EQ(market, 1001);
    EXPECT_EQ(gubun, 7);
    EXPECT_EQ(f.pane.GetObjectCommInfo(5, 0, name, code, market, gubun), 0);
    EXPECT_EQ(f.pane.GetCompStartTime(1, 0), 900);
    EXPECT_EQ(f.pane.GetFMIndicaFloatPoint(9, 0), -1);
    EXPECT_EQ(f.pane.GetCompareSubCode(0), QStringLiteral("005380"));
    // The first argument counts comparison objects, not blocks: 0 finds the one in block 1, and 1
    // finds none.
    EXPECT_EQ(f.pane.GetCompareSubData(0, PDT_CLOSE, 1), 191000.0);
    EXPECT_EQ(f.pane.GetCompareSubData(1, PDT_CLOSE, 1), DBL_MAX);
    EXPECT_EQ(f.pane.GetUserDataValue(1, 0, 0, PDT_CLOSE, 0, 0), 190000.0);
    EXPECT_EQ(f.pane.GetUserDataValue(1, 0, 0, PDT_CLOSE, 0, 1), 191000.0); // the last with a value
    EXPECT_EQ(f.pane.GetUserDataValue(1, 0, 100, PDT_CLOSE, 0, 0), 5.0);    // the signal line
    EXPECT_EQ(f.pane.GetObjPacketTotSize(1, 0, 0, PDT_CLOSE), 2);
    EXPECT_EQ(f.pane.GetObjPacketTotSize(QStringLiteral("현대차"), 0, PDT_CLOSE), 2);
    EXPECT_EQ(f.pane.GetObjPacketTotSize(QStringLiteral("없음"), 0, PDT_CLOSE), -1);
    EXPECT_EQ(f.pane.GetBlockObjectPoint(1, 0), compare);
    EXPECT_EQ(f.pane.GetBlockObjectPoint(1, 1), nullptr);
    EXPECT_EQ(f.pane.GetBlockObjectCount(-1, -1), 1); // a negative block is the price block
    EXPECT_EQ(f.pane.GetFirstObjKindType(1), OBJECT_KIND_COMPARE);

    int block = -1;
    int object = -1;
    EXPECT_EQ(f.pane.FindChartObj(QStringLiteral("005380"), u'K', QStringLiteral("S"), QString(), 1, block, object),
              OBJECT_KIND_COMPARE);
    EXPECT_EQ(block, 1);
    // The flag must match the object's time-series setting, which is 1, so the same search with 0
    // misses.
    EXPECT_EQ(f.pane.FindChartObj(QStringLiteral("005380"), u'K', QStringLiteral("S"), QString(), 0, block, object), -1);
    EXPECT_EQ(f.pane.FindChartObj(QStringLiteral("005380"), 1, block, object), OBJECT_KIND_COMPARE);
    EXPECT_EQ(object, 0);

    // A special-chart block answers the P&F real-time update; the mouse index is reset.
    f.pane.CreateCalcBlock(0, 0);
    // A value other than -1 is set first, so that the -1 read at the end proves the reset.
    f.pane.SetCurrentDataIndex(12);
    f.pane.CalculateNPReal(DPT_LAST_BAR, 20240102.0, 1.0, 2.0);
    EXPECT_EQ(f.pane.GetPNFLastDateTime(), 20240102.0);
    EXPECT_EQ(f.pane.GetCurrentDataIndex(), -1);
}

} // namespace
