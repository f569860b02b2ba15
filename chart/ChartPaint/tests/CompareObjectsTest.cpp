// Compared items, their compare analyses and the records of saved charts that bring them:
// the duplicate refusal, analyses named after their items and rebuilt only for the item
// whose whole name they carry, removals, renames and the record paths.
#include "PaneFixture.h"
#include "TextRecordingWindow.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartKernel/ColorUtil.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// A pane of three daily bars whose blocks hold the named compared items (block, name), each
// with three closes of its own.
struct ComparePane {
    // Gives block 0 the price object before the bars come in; other blocks start without objects
    // from here. The price therefore stands ahead of the compared items in block 0, which matters
    // to tests that use positions or object counts.
    explicit ComparePane(int blocks)
        : f(blocks)
    {
        // The recording window becomes the pane's parent so that the tests can read the pane's
        // message texts and notices from it.
        f.pane.SetParentWnd(window.hwnd);
        f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
        f.Bars({20240102, 20240103, 20240104}, {10, 11, 12});
    }
    // Without a code the name serves as the code. Codes must differ within a block: a duplicate is
    // refused, and the lookup of the last compared item would then return an earlier one, which
    // would get three more closes.
    CObjectIndex* Item(int block, const QString& name, const QString& code = {})
    {
        f.pane.AddCompareChartObj(code.isEmpty() ? name : code, name, QStringLiteral("1"), {}, {}, 0, block);
        CObjectIndex* item = f.Block(block).GetLastKindObject(OBJECT_KIND_COMPARE, 0);
        for (double close : {20.0, 22.0, 21.0}) {
            tagPacketCoreData bar;
            // The number of closes stored so far serves as the day offset, so the three bars fall
            // on 20240102 to 20240104, the dates of the pane's own bars.
            bar.dDateTime = 20240102 + item->GetObjPacketCount(0, PDT_CLOSE);
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
            item->AddObjLogicBasicData(0, bar);
        }
        return item;
    }
    // Places an analysis straight into the block without going through the pane's own add, so its
    // name can be chosen freely and no item is needed. It holds no values until a reload fills it,
    // which is how tests see which analyses a call reached.
    CObjectIndex* Analysis(int block, const QString& name, int type = 9)
    {
        CObjectIndex* object = f.Add(block, OBJECT_KIND_COMPARE_ANALYSIS, type, name);
        object->AddObjElement(QString(), PST_CLOSE);
        object->SetCalcObjD_Info(1.0);
        object->SetCalcObj_Value(1.0);
        return object;
    }
    // Lists the analyses as block index and name, such as 2:A_상관계수, in block order and then in
    // object order, so one comparison checks both place and name.
    QStringList AnalysisNames() const
    {
        QStringList names;
        for (int b = 0; b < f.pane.GetBlockCount(); ++b)
            for (const CObjectIndex* o : f.pane.GetDrawBlock(b)->m_arrObject)
                if (o->GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS)
                    names.append(QStringLiteral("%1:%2").arg(b).arg(o->GetObjLogicName()));
        return names;
    }
    int Notices()
    {
        // Posted messages reach the window only when the event queue is delivered, so this has to
        // come before counting. The messages are not cleared afterwards, so a later call counts
        // the earlier ones again.
        QCoreApplication::sendPostedEvents();
        int n = 0;
        for (const RecordingWindow::Message& m : window.messages)
            n += m.message == WM_CHART_DATAGRID_UPDATE || m.message == WM_CHART_DATATRACE_UPDATE
                         || m.message == WM_CHART_DATAWATCH_UPDATE
                     ? 1
                     : 0;
        return n;
    }
    // Declared before the pane fixture so that it is built first and destroyed last: the pane
    // holds its handle for its whole life.
    TextRecordingWindow window;
    PaneFixture f;
};

TEST(CompareObjects, AnItemAlreadyInTheBlockIsRefusedWithAMessage)
{
    ComparePane p(1);
    EXPECT_EQ(p.f.pane.AddCompareChartObj(QStringLiteral("005930"), QStringLiteral("A"), QStringLiteral("1"), {}, {},
                                          0, -1),
              1);
    // The same code under another name is still the same item, so the name does not get round the
    // refusal. The return value does not tell a refusal from an add; the object count and the
    // message text below do.
    EXPECT_EQ(p.f.pane.AddCompareChartObj(QStringLiteral("005930"), QStringLiteral("A again"), QStringLiteral("1"), {},
                                          {}, 0, -1),
              1)
        << "the pane answers 1 whenever a block was found";
    EXPECT_EQ(p.f.Block(0).GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY), 1);
    EXPECT_TRUE(p.window.texts.contains(QStringLiteral("이미 존재 하는 종목입니다")));
    // The 1 before the block argument is the time series, the one key that differs from the first
    // add. The index 100 asks for a new block.
    EXPECT_EQ(p.f.pane.AddCompareChartObj(QStringLiteral("005930"), QStringLiteral("A"), QStringLiteral("1"), {}, {},
                                          1, 100),
              1);
    EXPECT_EQ(p.f.pane.GetBlockCount(), 2) << "another time series is another item, here in a new block";
    // Once the pane is set as an analysis chart, adding a new item answers 0.
    p.f.pane.SetAnalysisChart(1);
    EXPECT_EQ(p.f.pane.AddCompareChartObj(QStringLiteral("1"), QStringLiteral("B"), {}, {}, {}, 0, -1), 0);
}

TEST(CompareObjects, AnalysesAreNamedAfterTheirItemsAndAddedOnce)
{
    ComparePane p(2);
    p.Item(0, QStringLiteral("A"));
    p.Item(1, QStringLiteral("B"));
    // One call makes an analysis for each compared item of the pane and puts each in a new block
    // at the end: with items in blocks 0 and 1, they land in blocks 2 and 3.
    EXPECT_EQ(p.f.pane.AddCompareANALObj(ENObjectYScaleType(10)), 1);
    EXPECT_EQ(p.AnalysisNames(), (QStringList{QStringLiteral("2:A_상관계수"), QStringLiteral("3:B_상관계수")}));
    EXPECT_EQ(p.Notices(), 6) << "three notices per analysis";
    EXPECT_EQ(p.f.pane.AddCompareANALObj(ENObjectYScaleType(10)), 1);
    EXPECT_EQ(p.f.pane.GetBlockCount(), 4) << "an analysis already there is not added again";
    EXPECT_EQ(p.f.pane.AddCompareANALObj(ENObjectYScaleType(9)), 1);
    EXPECT_EQ(p.AnalysisNames().last(), QStringLiteral("5:B_Spread"));
    // Block 4 holds A's spread, since the two spreads follow the correlations in blocks 2 and 3.
    EXPECT_GT(p.f.Block(4).GetIndexObject(0)->GetObjPacketCount(0, PDT_CLOSE), 0)
        << "the pane has data: the spread is built at once";
}

TEST(CompareObjects, RemovingAnalysesTakesOnlyTheItemsOwn)
{
    ComparePane p(3);
    p.Analysis(1, QStringLiteral("A_Spread"));
    p.Analysis(1, QStringLiteral("AB_Spread"));
    p.Analysis(2, QStringLiteral("A_상관계수"), 10);
    // Both analyses of A go, whatever their type, while AB_Spread stays although its name starts
    // with the same letter. Block 2 is left empty and goes too, which brings three blocks down to
    // two.
    EXPECT_EQ(p.f.pane.DelCompareANALObj(QStringLiteral("A"), 0), 1);
    EXPECT_EQ(p.AnalysisNames(), QStringList{QStringLiteral("1:AB_Spread")});
    EXPECT_EQ(p.f.pane.GetBlockCount(), 2);
    EXPECT_EQ(p.f.pane.DelCompareANALObj(QStringLiteral("A"), 0), -1) << "nothing of A is left";

    ComparePane q(2);
    q.Analysis(1, QStringLiteral("X_Spread"));
    q.Analysis(1, QStringLiteral("Y_Spread"));
    q.f.Add(1, OBJECT_KIND_INDICATOR, 4, QStringLiteral("other"));
    // An empty name with a block index takes every analysis of that block. The answer is -1
    // although two were removed: in these cases 1 comes back when a block went as well.
    EXPECT_EQ(q.f.pane.DelCompareANALObj({}, 1), -1) << "the block keeps its indicator";
    // The two stand next to each other, so a loop that stepped on after removing the first would
    // miss the second.
    EXPECT_TRUE(q.AnalysisNames().isEmpty()) << "two analyses of one block both go";
}

TEST(CompareObjects, DeletingTheCompareListDropsOnlyBlocksOfNothingElse)
{
    ComparePane p(3);
    p.Item(0, QStringLiteral("A"));
    p.Item(2, QStringLiteral("B"));
    p.Item(2, QStringLiteral("C"));
    p.f.Add(1, OBJECT_KIND_INDICATOR, 4, QStringLiteral("keeps"));
    EXPECT_EQ(p.f.pane.DeleteCompareSubList(), 1);
    // Only block 2 goes, as it held nothing but B and C. Block 0 loses A and keeps its price, and
    // block 1 never had a compared item.
    EXPECT_EQ(p.f.pane.GetBlockCount(), 2);
    EXPECT_EQ(p.f.pane.GetCompareObjCount(0), 0);
    EXPECT_EQ(p.f.Block(0).GetPriceObjIndex(), 0) << "the price block keeps its price";
    EXPECT_EQ(p.f.Block(1).GetIndexObject(0)->GetObjLogicName(), QStringLiteral("keeps"));
    EXPECT_EQ(p.f.pane.DeleteCompareSubList(), 0);
}

TEST(CompareObjects, RenamingTheNthItemOfTheBlock)
{
    ComparePane p(1);
    p.Item(0, QStringLiteral("A"));
    p.Item(0, QStringLiteral("B"));
    // The index counts compared items from 0 and skips the price, so 1 means B. The numbers 1 and
    // 0 at the end are the market and the kind, read back below as text.
    EXPECT_EQ(p.f.pane.ChangeChartCompareObject(-1, 1, QStringLiteral("New"), QStringLiteral("999"), 1, 0), 1);
    const CObjectIndex* second = p.f.Block(0).GetKindObject(OBJECT_KIND_COMPARE, 1);
    EXPECT_EQ(second->GetObjLogicName(), QStringLiteral("New"));
    EXPECT_EQ(second->GetObjCompCode(), QStringLiteral("999"));
    EXPECT_EQ(second->GetObjCompMarket(), QStringLiteral("1"));
    EXPECT_EQ(second->GetObjCompGubun(), QStringLiteral("0"));
    EXPECT_EQ(p.f.Block(0).GetKindObject(OBJECT_KIND_COMPARE, 0)->GetObjLogicName(), QStringLiteral("A"));
    // The block holds three objects, the price and two items, so 3 is the first index past that
    // count.
    EXPECT_EQ(p.f.pane.ChangeChartCompareObject(-1, 3, QStringLiteral("x"), {}, 1, 0), 0) << "n at the object count";
}

// An analysis is rebuilt for the item whose whole name it carries; one merely containing
// the item's name belongs to another item.
TEST(CompareObjects, AnAnalysisIsRebuiltOnlyForItsWholeBaseName)
{
    ComparePane p(2);
    CObjectIndex* x = p.Item(0, QStringLiteral("X"));
    p.Item(0, QStringLiteral("XY"));
    // All three names contain X, so matching on a part of the name would also rebuild XY_Spread.
    // The first two differ in type, to show that both analyses of an item are reached.
    CObjectIndex* own = p.Analysis(1, QStringLiteral("X_Spread"));
    CObjectIndex* correlation = p.Analysis(1, QStringLiteral("X_상관계수"), 10);
    CObjectIndex* longer = p.Analysis(1, QStringLiteral("XY_Spread"));
    // The position counts every object of the block, the price included, unlike the index used for
    // renaming.
    const int position = p.f.Block(0).m_arrObject.indexOf(x);

    p.f.pane.ReloadCompareANAL(0, position);
    EXPECT_EQ(own->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(correlation->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(longer->GetObjPacketCount(0, PDT_CLOSE), 0) << "XY_Spread is not X's";

    // Cleared before each further reload, since the three values left by the one before would
    // satisfy the next check even if nothing were rebuilt.
    own->ClearAllObjPacket();
    // One new bar is announced, but the analysis is empty, so appending a single value would not
    // do: all three have to be there afterwards.
    p.f.pane.ReloadCompareANAL_Real(1, 1, 0, position, 0);
    EXPECT_EQ(own->GetObjPacketCount(0, PDT_CLOSE), 3) << "the real-time form reaches the item's analysis";
    EXPECT_EQ(longer->GetObjPacketCount(0, PDT_CLOSE), 0);

    own->ClearAllObjPacket();
    p.f.pane.ReloadCompareANAL(QStringLiteral("X"), u'1', {}, {}, 0);
    EXPECT_EQ(own->GetObjPacketCount(0, PDT_CLOSE), 3) << "the keys' first analysis";
    EXPECT_EQ(longer->GetObjPacketCount(0, PDT_CLOSE), 0);

    own->ClearAllObjPacket();
    correlation->ClearAllObjPacket();
    p.f.pane.ReloadCompareANALList(YSCALE_ANY, 1);
    EXPECT_EQ(own->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(correlation->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(longer->GetObjPacketCount(0, PDT_CLOSE), 3) << "the list rebuilds every analysis from its own item";
}

TEST(CompareObjects, RecordsOfSavedChartsChooseTheirPath)
{
    ComparePane p(1);
    CProperty_INDICA six;
    six.m_objectKind = OBJECT_KIND_COMPARE;
    six.m_compareCode = QStringLiteral("111");
    six.m_logicName = QStringLiteral("six");
    six.m_compareMarket = QStringLiteral("1");
    six.m_listPosition = -1;
    // This record has no lines and a list position of -1, so the item is made from its plain
    // values and gets a palette colour.
    EXPECT_EQ(p.f.pane.AddIndicaObjToBlock(0, &six), 1);
    const CObjectIndex* fromValues = p.f.Block(0).GetLastKindObject(OBJECT_KIND_COMPARE, 0);
    EXPECT_EQ(fromValues->GetObjElement(0)->GetLineColor(), BaseLinePaletteColor(1))
        << "from its six values: the palette's next colour after the price's";

    CProperty_INDICA own;
    own.m_objectKind = OBJECT_KIND_COMPARE;
    own.m_logicName = QStringLiteral("own");
    own.m_compareMarket = QStringLiteral("1");
    own.m_compareCode = QStringLiteral("222");
    own.m_listPosition = 2;
    CProperty_INDICA::CProperty_INDICA_SubDB line;
    line.m_color = 0x123456;
    line.m_weight = 3;
    own.m_lines.append(line);
    own.m_bindings.append(CProperty_INDICA::CProperty_DATA_Binding{1, 2, QStringLiteral("a"), QStringLiteral("b"), 3});
    // This record brings a line and a data binding, and its list position is not -1, so colour,
    // weight and binding are taken over from it instead of the palette.
    EXPECT_EQ(p.f.pane.AddIndicaObjToBlock(0, &own), 1);
    const CObjectIndex* fromRecord = p.f.Block(0).GetLastKindObject(OBJECT_KIND_COMPARE, 0);
    EXPECT_EQ(fromRecord->GetObjCompCode(), QStringLiteral("222"));
    EXPECT_EQ(fromRecord->GetObjElement(0)->GetLineColor(), COLORREF(0x123456));
    EXPECT_EQ(fromRecord->GetObjElement(0)->GetLineWeight(), 3);
    EXPECT_EQ(fromRecord->GetDataBindingCount(), 1);
    EXPECT_EQ(p.f.pane.AddIndicaObjToBlock(0, &own), 1);
    // The add answers 1 for the repeated code 222 as well, so the refusal shows only in the count,
    // which stays at the two items added before.
    EXPECT_EQ(p.f.Block(0).GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY), 2) << "a duplicate record is refused";

    CProperty_INDICA analysis;
    analysis.m_objectKind = OBJECT_KIND_COMPARE_ANALYSIS;
    analysis.m_yScaleType = 9;
    analysis.m_logicName = QStringLiteral("six_Spread");
    analysis.m_lines.append(line);
    CProperty_INDICA market;
    market.m_objectKind = OBJECT_KIND_INDICATOR;
    market.m_yScaleType = 7;
    market.m_logicName = QStringLiteral("news");
    market.m_listPosition = 0;
    market.m_lines.append(line);
    // Index 0 of a record is an existing block; the record rule's new block is asked for
    // through the add itself.
    EXPECT_EQ(p.f.pane.AddCompareANALObj(&analysis, 100), 1);
    // Block 1 exists only because the analysis above was added with index 100, which asks for a
    // new block, so the order of these two adds matters. The news record joins that block as its
    // second object.
    EXPECT_EQ(p.f.pane.AddIndicaObjToBlock(1, &market), 1);
    ASSERT_EQ(p.f.pane.GetBlockCount(), 2);
    EXPECT_EQ(p.f.Block(1).GetIndexObject(0)->GetObjectKindType(), OBJECT_KIND_COMPARE_ANALYSIS);
    const CObjectIndex* news = p.f.Block(1).GetIndexObject(1);
    EXPECT_EQ(news->GetObjectKindType(), OBJECT_KIND_INDICATOR) << "a news record is a market path object";
    EXPECT_EQ(news->GetObjYScaleType(), 7);
    EXPECT_EQ(p.f.pane.IsExistNews(), 1);
    // There are two blocks, so 5 names none of them and, unlike 100, does not ask for a new one.
    EXPECT_EQ(p.f.pane.AddCompareChartObj(&six, 5), 0) << "an index without a block";
}

TEST(CompareObjects, AVolumeRecordReplacesTheVolumeBindings)
{
    ComparePane p(2);
    // A binding left from before: the count of 3 after the add, not 4, shows that the record's
    // bindings take its place instead of joining it.
    p.f.pane.AddDataBinding(OBJECT_KIND_VOLUME, 9, 9, {}, {}, 9, -1, -1);
    CProperty_VOLUME record;
    record.m_volumeOption12 = 1;
    record.m_barGroup1OutlineColor = 0x00AA00;
    for (int i = 0; i < 3; ++i)
        record.m_bindings.append(CProperty_VOLUME::CProperty_DATA_Binding{i, i, QString::number(i), {}, i});
    p.f.pane.AddVolumeChartObj(1, &record);
    ASSERT_EQ(p.f.pane.GetDataBindingCount(OBJECT_KIND_VOLUME, -1, -1), 3);
    // The first number of each binding is its index in the record, so this checks their order as
    // well as their count.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.f.pane.GetDataBindingInfo(i, OBJECT_KIND_VOLUME, -1, -1).nFirst, i);
    const CObjectIndex* volume = p.f.Block(1).GetVolumeObject();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetObjLogicName(), QStringLiteral("거래량"));
    EXPECT_EQ(volume->GetObjElement(0)->GetUpOutSideColor(), COLORREF(0x00AA00));
    record.m_barGroup1OutlineColor = 0x0000AA;
    record.m_bindings.removeLast();
    // The same volume pointer is read after this call, so the test relies on the object being
    // changed in place and not made anew. The bindings are replaced here too: the record now has
    // two, and two remain.
    p.f.pane.ChangeVolumeChartObj(1, &record);
    EXPECT_EQ(volume->GetObjElement(0)->GetUpOutSideColor(), COLORREF(0x0000AA));
    EXPECT_EQ(p.f.pane.GetDataBindingCount(OBJECT_KIND_VOLUME, -1, -1), 2);
}

} // namespace
