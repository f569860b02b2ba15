// Chart objects from property records: the block a record's index names, the logic-file
// check before a formula object is added, and where each kind goes.
#include "LogicFolderFixture.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartKernel/DBSubINDICA.h"

#include <memory>

namespace {

class LogicObjectRecords : public LogicFolderFixture {
protected:
    std::unique_ptr<CProperty_INDICA> Indicator(const QString& name)
    {
        auto record = std::make_unique<CProperty_INDICA>();
        record->m_logicName = name;
        record->m_yScaleType = 2;
        return record;
    }
    void DefineRsi()
    {
        CDBSubINDICA definition;
        CDBSubINDICA_ELM line;
        line.m_lineName = QStringLiteral("RSI");
        definition.m_lines.append(line);
        WriteDefinition(SysIndica() + "RSI.ind", definition);
    }
    int Objects(int block) { return int(f.pane.GetDrawBlock(block)->m_arrObject.size()); }
};

TEST_F(LogicObjectRecords, TheLogicFileIsLookedForInThreePlaces)
{
    WriteIni(UserIndica() + "New_Mine.ind", {});
    WriteIni(SysIndica() + "System.ind", {});
    WriteIni(UserIndica() + "Plain.ind", {});
    WriteIni(sys.path() + "/Logic/Signal/cross.SGL", {}); // found whatever the case
    WriteIni(sys.path() + "/Logic/Outside.ind", {});
    struct Case {
        ENObjectKindType kind;
        const char* name;
        int found;
    };
    const Case cases[] = {
        {OBJECT_KIND_INDICATOR, "Mine", 1},       // the user's edited copy
        {OBJECT_KIND_INDICATOR, "System", 1},     // the system's
        {OBJECT_KIND_INDICATOR, "Plain", 1},      // the user's own
        {OBJECT_KIND_SIGNAL, "Cross", 1},
        {OBJECT_KIND_FILL, "System", 0},          // each kind has its folder
        {OBJECT_KIND_INDICATOR, "Nowhere", 0},
        {OBJECT_KIND_INDICATOR, "..\\Outside", 0}, // never outside the logic folder
        {OBJECT_KIND_INDICATOR, "../Outside", 0},
    };
    int misses = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(f.pane.CheckRecordLogicFile(c.kind, QString::fromUtf8(c.name)), c.found) << c.name;
        misses += 1 - c.found;
        ASSERT_EQ(window.Count(WM_CHART_USER_MESSAGE), misses) << c.name;
        if (!c.found) {
            EXPECT_EQ(window.texts.last(), QStringLiteral("%1의 DB를 찾을수 없습니다!").arg(QString::fromUtf8(c.name)));
        }
    }
}

TEST_F(LogicObjectRecords, TheRecordsBlockIndex)
{
    DefineRsi();
    f.pane.CreateDrawBlock(1, 0);
    f.pane.CreateDrawBlock(2, 0);
    f.Block(1).AddBasicChartObj(OBJECT_KIND_PRICE);
    struct Case {
        const char* name;
        int index;
        int block;    // the block that holds the object afterwards, -1 none
        int blocks;   // the pane's blocks afterwards
    };
    const Case cases[] = {
        {"below 0: the price block", -1, 1, 3},
        {"an existing block", 2, 2, 3},
        {"no such block", 3, -1, 3},
        {"a new block", 100, 3, 4},
        {"another new block", 250, 4, 5},
    };
    for (const Case& c : cases) {
        std::vector<int> before;
        for (int i = 0; i < f.pane.GetBlockCount(); ++i)
            before.push_back(Objects(i));
        f.pane.AddIndicaChartObj(Indicator("RSI").get(), c.index);
        ASSERT_EQ(f.pane.GetBlockCount(), c.blocks) << c.name;
        for (int i = 0; i < f.pane.GetBlockCount(); ++i) {
            const int had = i < int(before.size()) ? before[i] : 0;
            EXPECT_EQ(Objects(i), had + (i == c.block ? 1 : 0)) << c.name << " block " << i;
        }
    }
    EXPECT_EQ(f.pane.GetDrawBlock(3)->m_byBlockIndex, 3);
    EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), 0);
}

TEST_F(LogicObjectRecords, MissingFilesAddNothingAndUserDataNeedsNone)
{
    // A missing definition is said once and no block is made.
    EXPECT_EQ(f.pane.AddIndicaChartObj(Indicator("Nowhere").get(), 100), 0);
    EXPECT_EQ(f.pane.GetBlockCount(), 1);
    EXPECT_EQ(Objects(0), 0);
    EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), 1);
    // An empty name is refused silently.
    EXPECT_EQ(f.pane.AddIndicaChartObj(Indicator("").get(), 0), 0);
    EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), 1);

    auto data = Indicator("Imported");
    data->m_dataKind = 6;
    CProperty_INDICA::CProperty_INDICA_SubDB line;
    line.m_lineName = QStringLiteral("a");
    data->m_lines.append(line);
    EXPECT_EQ(f.pane.AddIndicaChartObj(data.get(), 0), 1);
    EXPECT_EQ(Objects(0), 1);

    // The indicator record's dispatch: kind 2 goes to the indicator add, the basic kinds add
    // the block's price or volume object.
    DefineRsi();
    auto rsi = Indicator("RSI");
    f.pane.AddIndicaObjToBlock(0, rsi.get());
    EXPECT_EQ(Objects(0), 2);
    auto volume = Indicator("");
    volume->m_objectKind = OBJECT_KIND_VOLUME;
    EXPECT_EQ(f.pane.AddIndicaObjToBlock(0, volume.get()), 0);
    EXPECT_EQ(f.Block(0).GetVolumeObjIndex(), 2);
    EXPECT_EQ(f.pane.AddIndicaObjToBlock(5, rsi.get()), 0);
    EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), 1);

    // Signals, patterns and regions go to the price block; without one nothing is added.
    WriteIni(sys.path() + "/Logic/Signal/Cross.sgl", {});
    auto signal = std::make_unique<CProperty_SIGNAL>();
    signal->m_logicName = QStringLiteral("Cross");
    EXPECT_EQ(f.pane.AddSignalChartObj(signal.get()), 0);
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    EXPECT_EQ(f.pane.AddSignalChartObj(signal.get()), 1);
    EXPECT_EQ(f.Block(0).GetKindObjCount(OBJECT_KIND_SIGNAL, YSCALE_ANY), 1);
}

} // namespace

namespace {

TEST_F(LogicObjectRecords, TheStrategyUpdateReachesOnlyASelectedStrategy)
{
    WriteIni(sys.path() + "/Logic/Optimize/Cross.opt", {});
    f.Bars({1, 2, 3});
    CObjectIndex* indicator = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    indicator->AddObjElement(QString(), PST_CLOSE);
    CObjectIndex* strategy = f.Add(0, OBJECT_KIND_STRATEGY, -1, QStringLiteral("Cross"));
    strategy->AddObjElement(QString(), PST_CLOSE);
    tagOptimizeTradeInfo trade;
    trade.setup.TradePosition = 2;
    trade.logic.strLogicName = QStringLiteral("Cross");

    f.Block(0).SetSelectedObject(0); // the indicator
    f.pane.ChangeFMOptimiObj(QStringLiteral("Cross"), &trade);
    EXPECT_EQ(indicator->GetOptimizeConfig().TradePosition, 0);
    EXPECT_TRUE(indicator->GetOptimizeLogic().strLogicName.isEmpty());

    f.Block(0).SetSelectedObject(1);
    f.pane.ChangeFMOptimiObj(QStringLiteral("Cross"), &trade);
    EXPECT_EQ(strategy->GetOptimizeConfig().TradePosition, 2);
    EXPECT_EQ(strategy->GetOptimizeLogic().strLogicName, QStringLiteral("Cross"));

    // Without the strategy's logic file nothing is handed over.
    trade.setup.TradePosition = 1;
    EXPECT_EQ(f.pane.ChangeFMOptimiObj(QStringLiteral("Gone"), &trade), 0);
    EXPECT_EQ(strategy->GetOptimizeConfig().TradePosition, 2);
    EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), 1);
}

} // namespace
