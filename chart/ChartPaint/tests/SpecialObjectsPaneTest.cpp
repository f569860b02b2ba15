// What a pane of special charts hands its special-chart blocks: the price and volume objects
// of a block index, the objects of records (price, volume, indicators computed at once on the
// special series, cycle items), and nothing of it in a pane of chart-object blocks.
#include "LogicFolderFixture.h"

#include "pane/CalcBlock.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartKernel/DBSubINDICA.h"

#include <memory>

namespace {

class SpecialObjectsPane : public LogicFolderFixture {
protected:
    void SetUp() override
    {
        LogicFolderFixture::SetUp();
        first = f.pane.CreateCalcBlock(0, 0);
        second = f.pane.CreateCalcBlock(1, 0);
        ASSERT_TRUE(first && second);
        f.pane.SetAnalysisChart(1);
        // An indicator of one line, the close.
        CDBSubINDICA definition;
        CDBSubINDICA_ELM line;
        line.m_lineName = QStringLiteral("line");
        line.m_formula = QStringLiteral("C");
        definition.m_lines.append(line);
        WriteDefinition(SysIndica() + "Close.ind", definition);
        f.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}, {3, 5, 2, 4}});
    }
    static std::unique_ptr<CProperty_INDICA> Record(ENObjectKindType kind, const QString& name)
    {
        auto record = std::make_unique<CProperty_INDICA>();
        record->m_objectKind = kind;
        record->m_logicName = name;
        record->m_yScaleType = 0;
        CProperty_INDICA::CProperty_INDICA_SubDB line;
        line.m_lineName = QStringLiteral("line");
        record->m_lines.append(line);
        return record;
    }
    static QStringList Kinds(const CCalcBlock& block)
    {
        QStringList kinds;
        for (const CObjectIndex* object : block.m_arrObject)
            kinds << QStringLiteral("%1 %2").arg(object->GetObjectKindType()).arg(object->GetObjLogicName());
        return kinds;
    }

    CCalcBlock* first = nullptr;
    CCalcBlock* second = nullptr;
};

TEST_F(SpecialObjectsPane, BasicAndVolumeObjectsGoToTheBlockOfTheIndex)
{
    f.pane.AddBasicChartObj(1, OBJECT_KIND_PRICE);
    CProperty_VOLUME volume;
    volume.m_volumeOption2 = 2;
    f.pane.AddVolumeChartObj(1, &volume);
    f.pane.AddBasicChartObj(0, OBJECT_KIND_INDICATOR); // not a basic kind
    f.pane.AddBasicChartObj(5, OBJECT_KIND_VOLUME);    // no block there
    EXPECT_TRUE(first->m_arrObject.isEmpty());
    EXPECT_EQ(Kinds(*second), (QStringList{QStringLiteral("0 가격차트"), QStringLiteral("1 거래량")}));
    EXPECT_EQ(second->m_arrObject.at(1)->GetObjVolumeType(), 2);
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 0);

    // A pane of chart-object blocks keeps them to those blocks.
    f.pane.SetAnalysisChart(0);
    f.pane.AddBasicChartObj(0, OBJECT_KIND_VOLUME);
    f.pane.AddVolumeChartObj(0, &volume);
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 2);
    EXPECT_TRUE(first->m_arrObject.isEmpty());
    EXPECT_EQ(second->m_arrObject.size(), 2);
}

TEST_F(SpecialObjectsPane, RecordsGoToTheFirstBlockByKind)
{
    struct Case {
        ENObjectKindType kind;
        const char* name;
        const char* added; // empty: nothing
    };
    const Case cases[] = {
        {OBJECT_KIND_PRICE, "", "0 가격차트"},
        {OBJECT_KIND_VOLUME, "", "1 거래량"},
        {OBJECT_KIND_INDICATOR, "Close", "2 Close"},
        {OBJECT_KIND_INDICATOR, "Missing", ""}, // no logic file: its message, nothing added
        {OBJECT_KIND_CYCLE, "삼성전자", "5 삼성전자"},
        {OBJECT_KIND_CYCLE, "삼성전자", ""},    // the item is there already
        {OBJECT_KIND_COMPARE, "KOSPI", ""},     // not shown by the special charts
    };
    QStringList expected;
    for (const Case& c : cases) {
        // Whatever the index, the result of a special-chart pane is 0.
        EXPECT_EQ(f.pane.AddIndicaObjToBlock(1, Record(c.kind, QString::fromUtf8(c.name)).get()), 0) << c.name;
        if (*c.added)
            expected << QString::fromUtf8(c.added);
        EXPECT_EQ(Kinds(*first), expected) << c.kind << " " << c.name;
    }
    EXPECT_TRUE(second->m_arrObject.isEmpty());
    EXPECT_EQ(Messages(), (QStringList{QStringLiteral("Missing의 DB를 찾을수 없습니다!"),
                                       QStringLiteral("이미 존재 하는 종목입니다")}));
}

TEST_F(SpecialObjectsPane, AnIndicatorIsComputedWhenAdded)
{
    // On the special chart's own series, not on the prices.
    f.pane.CreatePacketType(7, PST_OHLCV_EXTRA);
    for (double close : {10.0, 20.0, 30.0})
        second->AddCalcPacketDT(1.0, close, close, close, close, 0.0, 0);
    EXPECT_EQ(f.pane.AddIndicaCalcObj(Record(OBJECT_KIND_INDICATOR, "Close").get(), 1), 1);
    const CObjectIndex* close = second->GetLastKindObject(OBJECT_KIND_INDICATOR);
    ASSERT_TRUE(close);
    ASSERT_EQ(close->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(close->GetObjLogicData(0, 2), 30.0);
    // No slot, no logic file: nothing added, 0.
    EXPECT_EQ(f.pane.AddIndicaCalcObj(Record(OBJECT_KIND_INDICATOR, "Close").get(), 7), 0);
    EXPECT_EQ(f.pane.AddIndicaCalcObj(Record(OBJECT_KIND_INDICATOR, "Missing").get(), 1), 0);
    EXPECT_EQ(second->GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY), 1);
    // A cycle item through the pane.
    EXPECT_EQ(f.pane.AddCycleCalcObj(Record(OBJECT_KIND_CYCLE, "A").get()), 1);
    EXPECT_EQ(f.pane.AddCycleCalcObj(Record(OBJECT_KIND_CYCLE, "A").get()), 0);
    EXPECT_EQ(first->GetKindObjCount(OBJECT_KIND_CYCLE, YSCALE_ANY), 1);
}

TEST_F(SpecialObjectsPane, AnIndicatorByNameGoesToTheFirstBlockOnThePriceScale)
{
    f.pane.CreatePacketType(7, PST_OHLCV_EXTRA);
    for (double close : {10.0, 20.0, 30.0})
        first->AddCalcPacketDT(1.0, close, close, close, close, 0.0, 0);
    const auto added = [&] { return f.pane.AddFMIndicaObj(YSCALE_PRICE, QStringLiteral("Close"), 1, 0, 0, 0); };

    EXPECT_EQ(added(), 1);
    const CObjectIndex* computed = first->GetLastKindObject(OBJECT_KIND_INDICATOR);
    ASSERT_TRUE(computed);
    EXPECT_EQ(computed->GetObjElementCount(), 1); // the definition's line, loaded
    ASSERT_EQ(computed->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(computed->GetObjLogicData(0, 0), 10.0);

    // A cycle chart computes its indicators itself.
    f.pane.ChangePriceKindType(17);
    ASSERT_EQ(f.pane.GetPriceKind(), 17);
    EXPECT_EQ(added(), 1);
    EXPECT_EQ(first->GetLastKindObject(OBJECT_KIND_INDICATOR)->GetObjPacketCount(0, PDT_CLOSE), 0);
    EXPECT_EQ(first->GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY), 2);
    EXPECT_TRUE(second->m_arrObject.isEmpty());
}

} // namespace
