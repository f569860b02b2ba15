// The special-chart block's state and objects: its defaults, the base-line tool of the
// pane's first block, what it deletes, the chart's rounding, and the objects and records it
// adds (price, volume, cycle items and their timer bars, formula objects, special-series
// records).
#include "LogicFolderFixture.h"

#include "pane/CalcBlock.h"
#include "pane/ChartRound.h"

#include "axes/YLayer.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartWidgets/ANALTextEdit.h"
#include "platform/MessageBox.h"

#include <memory>

namespace {

// Checks the special-chart block in two ways. The first tests mostly build a CCalcBlock directly
// on a PaneFixture to look at its initial fields, its base-line tool and what its destructor
// deletes; the later ones use a fixture whose block is created by the pane, with message boxes
// caught by a hook. There a record or a kind goes into one of the block's Add methods, and the
// object it appends to m_arrObject is read back through its elements. Cycle items also carry a
// packet series in their first element, which timer bars extend, while special-series records go
// to a series held by the pane.
TEST(SpecialObjectsMembers, DefaultsOfANewBlock)
{
    PaneFixture f;
    CCalcBlock block(&f.pane, &f.memDC, 1);
    // The single-precision constants widened to double, compared exactly.
    EXPECT_EQ(block.m_dDrawRatio, 0.8999999761581421);
    EXPECT_EQ(CHART_UNSET_MAXIMUM, -1.0000000150474662e30);
    struct Value {
        const char* name;
        double actual;
        double expected;
    };
    // Maxima do not share one unset value: the close and user maxima start at DBL_MAX, the others
    // here at CHART_UNSET_MAXIMUM, so code testing for "unset" has to use the constant of that
    // very field. Integer fields are converted to double to fit the table, which keeps their
    // values exact.
    const Value values[] = {
        {"block max", block.m_dBlockMax, CHART_UNSET_MAXIMUM}, {"block min", block.m_dBlockMin, DBL_MAX},
        {"scale max", block.m_dYMax, CHART_UNSET_MAXIMUM},     {"volume max", block.m_dVolMax, CHART_UNSET_MAXIMUM},
        {"close max", block.m_dPrcMax, DBL_MAX},                {"left max", block.m_dLeftYMax, CHART_UNSET_MAXIMUM},
        {"indicator max", block.m_dIndMax, CHART_UNSET_MAXIMUM}, {"series max", block.m_dCalcMax, CHART_UNSET_MAXIMUM},
        {"left view max", block.m_dLeftViewMax, CHART_UNSET_MAXIMUM}, {"user max", block.m_dUserYMax, DBL_MAX},
        {"value per pixel", block.m_dValuePerPixel, DBL_MAX},   {"volume sum", block.m_dVolSum, 0.0},
        {"last real value", block.m_dLastRealValue, DBL_MAX},   {"last close", block.m_dLastCalcClose, DBL_MAX},
        {"box value", block.m_dPNFBoxValue, DBL_MAX},           {"column width", block.m_dColumnWidth, DBL_MAX},
        {"label value", block.m_dLabelValue, DBL_MAX},          {"compare base", block.m_dCompareBaseValue, DBL_MAX},
        {"price kind", double(block.m_nPriceKind), -1},          {"selected", double(block.m_nSelObject), -1},
        {"pressed button", double(block.m_nPressedBtn), -1},     {"box pixels", double(block.m_nPNFBoxPixels), -1},
        {"price format", double(block.m_nPriceFmtOption), 1},    {"base position", double(block.m_nCompareBasePos), 2},
        {"profile slot", double(block.m_nMPSlotIndex), 2},       {"profile letters", double(block.m_bMPShowTPO), 1},
        {"profile volume", double(block.m_bMPShowVolume), 1},   {"LH label", double(block.m_bShowLHLabel), 1},
        {"LC label", double(block.m_bShowLCLabel), 1},           {"HC label", double(block.m_bShowHCLabel), 1},
        {"market-map item", double(block.m_nMarketMapSel), -1},
    };
    for (const Value& v : values)
        EXPECT_EQ(v.actual, v.expected) << v.name;
    EXPECT_EQ(block.m_nCompareBaseOpt, (std::array<int, 5>{0, 0, 0, 1, 0}));
    EXPECT_EQ(block.m_nMPOption, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(block.m_nANALPtX, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(block.m_dANALPtY[2], DBL_MAX);
    EXPECT_EQ(block.m_nANALDrag, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(block.m_arMarketProfile.size(), 50u);
    for (const auto& band : block.m_arMarketProfile)
        EXPECT_TRUE(band.isEmpty());
    EXPECT_EQ(block.m_MMConfig.nSelectWidth, 2);
    EXPECT_EQ(block.m_MMConfig.crLevelColor[2], 0x8EE695u);
}

TEST(SpecialObjectsMembers, OnlyThePanesFirstBlockHasTheBaseLineTool)
{
    // Declared before the blocks because locals are destroyed in reverse order: the blocks are
    // built with pointers to its pane and memDC, which must outlive them.
    PaneFixture f;
    CCalcBlock first(&f.pane, &f.memDC, 0);
    CCalcBlock second(&f.pane, &f.memDC, 1);
    ASSERT_TRUE(first.m_pBaseLineTool);
    EXPECT_EQ(first.m_pBaseLineTool->m_eANALToolType, ANAL_TOOL_VERT_LINE);
    EXPECT_EQ(first.m_pBaseLineTool->m_eANALPointType, ENANALNPointType(0));
    EXPECT_EQ(first.m_pBaseLineTool->m_bANALCompareBase, 1);
    EXPECT_EQ(first.m_pBaseLineTool->m_nLeftRatio, 1);
    EXPECT_EQ(second.m_pBaseLineTool, nullptr);
}

TEST(SpecialObjectsMembers, APanesFirstBlockShowsPointAndFigureWithItsPriceObject)
{
    PaneFixture f;
    f.pane.InitBasicBlock(0);
    CCalcBlock* block = f.pane.GetCalcBlock(0);
    ASSERT_TRUE(block);
    // A block built directly starts at -1. Adding a price object sets the block to 11, and the
    // object carries the same number.
    EXPECT_EQ(block->m_nPriceKind, 11);
    ASSERT_EQ(block->m_arrObject.size(), 1);
    EXPECT_EQ(block->m_arrObject.first()->GetObjLogicName(), QStringLiteral("가격차트"));
    EXPECT_EQ(block->m_arrObject.first()->GetObjPriceType(), 11);
}

// Objects and tools that count their deletions.
int g_deleted = 0;
// The override on the destructor compiles only if the base destructor is virtual, which is what
// lets a deletion through a CObjectIndex pointer reach the counter.
struct CountedObject : CObjectIndex {
    ~CountedObject() override { ++g_deleted; }
};
struct CountedTool : CANALDraw {
    ~CountedTool() override { ++g_deleted; }
};

TEST(SpecialObjectsMembers, TheBlockDeletesWhatItOwns)
{
    PaneFixture f;
    // The counter is global and outlives a test, so it has to start from zero here for the totals
    // below to hold.
    g_deleted = 0;
    {
        CCalcBlock bare(&f.pane, &f.memDC, 3); // nothing given: nothing more released
    }
    EXPECT_EQ(g_deleted, 0);
    {
        // The inner scope ends the block's life before the count is read. The four deletions are
        // two objects, one tool and the backup tool; the Y layers, the text edit and the block's
        // own base-line tool are released outside the counter.
        CCalcBlock block(&f.pane, &f.memDC, 0);
        block.CreateYLayer(0);
        block.m_arrObject = {new CountedObject, new CountedObject};
        block.m_arrTool = {new CountedTool};
        block.m_pANALBackup = new CountedTool;
        block.m_pANALTextEdit = new CANALTextEdit();
    }
    EXPECT_EQ(g_deleted, 4);
}

TEST(SpecialObjectsMembers, RoundingTakesHalvesUp)
{
    struct Case {
        double value;
        double whole;
    };
    // Halves go towards positive infinity, as floor(value + 0.5) gives: -2.5 becomes floor(-2.0) =
    // -2 and -2.6 becomes floor(-2.1) = -3. The standard std::round differs on negative halves,
    // taking -2.5 to -3, so it cannot replace this one.
    const Case cases[] = {{2.5, 3}, {-2.5, -2}, {2.4999, 2}, {-2.6, -3}, {0.5, 1}, {-0.5, 0}, {7.0, 7}, {-0.4, 0}};
    // The call in the loop needs its extra parentheses, because the macro would otherwise split
    // its arguments at the comma in the template list.
    for (const Case& c : cases)
        EXPECT_EQ((round<double, 0>(c.value)), c.whole) << c.value;
    // 2.25 is exact in binary, so this is a true half: 22.5 tenths go up to 23, and -22.5 tenths
    // go up to -22.
    EXPECT_EQ((round<double, 1>(2.25)), 2.3);
    EXPECT_EQ((round<double, 1>(-2.25)), -2.2);
}

// Works on a block created by the pane and borrowed from it, and collects message-box texts so
// that a refused call can be checked without a dialog waiting for a click.
class SpecialObjects : public LogicFolderFixture {
protected:
    void SetUp() override
    {
        LogicFolderFixture::SetUp();
        block = f.pane.CreateCalcBlock(0, 0);
        ASSERT_TRUE(block);
        SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    // The hook captures this fixture, which is destroyed after its test; left installed, it would
    // write to a dead object when the next box is shown.
    void TearDown() override { SetMessageBoxHook({}); }

    static std::unique_ptr<CProperty_INDICA> Item(const QString& name, COLORREF colour)
    {
        auto record = std::make_unique<CProperty_INDICA>();
        record->m_logicName = name;
        record->m_floatingPoint = 2;
        record->m_showTitle = 0;
        record->m_titleDisplayType = 3;
        CProperty_INDICA::CProperty_INDICA_SubDB line;
        // The line's fields get values that differ from one another, so a value stored in the
        // wrong element field shows up when it is read back.
        line.m_color = colour;
        line.m_style = 2;
        line.m_weight = 3;
        line.m_drawType = 5;
        line.m_subType = 11;
        line.m_subType5 = 15;
        record->m_lines.append(line);
        return record;
    }
    // Lists the cycle items in the order they were added and skips price, volume and other objects
    // in the same block.
    QStringList ItemNames() const
    {
        QStringList names;
        // The method being const does not make the block const, so without as_const the loop could
        // detach the Qt list and copy it.
        for (const CObjectIndex* object : std::as_const(block->m_arrObject))
            if (object->GetObjectKindType() == OBJECT_KIND_CYCLE)
                names << object->GetObjLogicName();
        return names;
    }

    CCalcBlock* block = nullptr;
    // Box texts in the order shown. The notice about an item that already exists is read through
    // Messages() instead.
    QStringList boxes;
};

TEST_F(SpecialObjects, PriceAndVolumeObjects)
{
    block->m_nPriceKind = 13; // a Renko chart: a new price object makes it point and figure
    block->AddBasicChartObj(OBJECT_KIND_PRICE);
    block->AddBasicChartObj(OBJECT_KIND_VOLUME);
    // An indicator is not a basic kind, so this call only raises the box checked below and the
    // block stays at two objects.
    block->AddBasicChartObj(OBJECT_KIND_INDICATOR);
    EXPECT_EQ(block->m_nPriceKind, 11);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("You can add Only Basic Object")});
    ASSERT_EQ(block->m_arrObject.size(), 2);
    struct Expected {
        const char* logicName;
        const char* typeName;
        int scale;
    };
    const Expected expected[] = {{"가격차트", "PriceObject", 0}, {"거래량", "VolumeObject", 1}};
    // The index serves twice: as the position in the block and as the expected kind, since price
    // is kind 0 and volume kind 1.
    for (int i = 0; i < 2; ++i) {
        const CObjectIndex* object = block->m_arrObject.at(i);
        EXPECT_EQ(object->GetObjectKindType(), i);
        EXPECT_EQ(object->GetObjLogicName(), QString::fromUtf8(expected[i].logicName));
        EXPECT_EQ(object->GetObjTypeName(), QString::fromLatin1(expected[i].typeName));
        EXPECT_EQ(object->GetObjYScaleType(), expected[i].scale);
        EXPECT_EQ(object->IsShowMaxMinData(), 1);
        EXPECT_EQ(object->GetObjElementCount(), 1);
    }
    EXPECT_EQ(block->m_arrObject.first()->GetObjPriceType(), 11);
}

TEST_F(SpecialObjects, AVolumeObjectTakesItsRecordBySense)
{
    // The record's option fields have numbered names, so this test is where their meaning is
    // pinned down: each value set here is looked up again through the named getter it should
    // reach.
    CProperty_VOLUME record;
    record.m_volumeOption2 = 2;  // volume type
    record.m_volumeOption3 = 3;  // bar type
    record.m_barGroup1OutlineColor = 0x000011;
    record.m_barGroup1Fill = 0;
    record.m_barGroup1InsideColor = 0x000012;
    record.m_barGroup2OutlineColor = 0x000021;
    record.m_barGroup2InsideColor = 0x000022;
    record.m_barGroup3InsideColor = 0x000032;
    record.m_barGroup3Fill = 0;
    record.m_volumeOption4 = 0x0000AA; // line colour, weight, style
    record.m_volumeOption5 = 4;
    record.m_volumeOption6 = 2;
    record.m_volumeOption7 = 0;  // show extremes
    record.m_volumeOption9 = 0;  // show title
    record.m_volumeOption11 = 1; // gradient
    record.m_volumeOption12 = 0; // last-value marker
    block->AddVolumeChartObj(&record);
    ASSERT_EQ(block->m_arrObject.size(), 1);
    const CObjectIndex* volume = block->m_arrObject.first();
    EXPECT_EQ(volume->GetObjTypeName(), QStringLiteral("VolumeObject"));
    EXPECT_EQ(volume->GetObjLogicName(), QStringLiteral("거래량"));
    EXPECT_EQ(volume->GetObjYScaleType(), 1);
    EXPECT_EQ(volume->GetPathChtSys(), sys.path());
    EXPECT_EQ(volume->GetObjVolumeType(), 2);
    EXPECT_EQ(volume->GetObjectVolBarType(), 3);
    EXPECT_EQ(volume->IsShowMaxMinData(), 0);
    EXPECT_EQ(volume->IsShowTitleName(), 0);
    const CObjectElement* element = volume->GetObjElement(0);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetUpOutSideColor(), 0x000011u);
    EXPECT_EQ(element->GetUpInSideColor(), 0x000012u);
    EXPECT_EQ(element->IsUpInSideFill(), 0);
    EXPECT_EQ(element->GetDnOutSideColor(), 0x000021u);
    EXPECT_EQ(element->GetDnInSideColor(), 0x000022u);
    // The record is given no fill for its second bar group, so this 1 is the default of an
    // untouched record, unlike the two groups set to 0.
    EXPECT_EQ(element->IsDnInSideFill(), 1);
    EXPECT_EQ(element->GetOffInSideColor(), 0x000032u);
    EXPECT_EQ(element->IsOffInSideFill(), 0);
    EXPECT_EQ(element->GetLineColor(), 0x0000AAu);
    EXPECT_EQ(element->GetLineWeight(), 4);
    EXPECT_EQ(element->GetLineStyle(), 2);
    EXPECT_EQ(element->IsShowGradient(), 1);
    // The last-value marker ends up on the block's left and right Y layers, so one volume record
    // changes a setting that belongs to the block.
    EXPECT_EQ(block->m_pLeftYLayer->m_bLastValueMark, 0);
    EXPECT_EQ(block->m_pRightYLayer->m_bLastValueMark, 0);
}

TEST_F(SpecialObjects, ACycleChartHoldsEachItemOnce)
{
    EXPECT_EQ(block->AddCycleCalcObj(Item(QStringLiteral("삼성전자"), 0x0000FF).get()), 1);
    // The second record has the same name but another colour, so the colour check further down
    // shows that a refused record leaves the existing item untouched.
    EXPECT_EQ(block->AddCycleCalcObj(Item(QStringLiteral("삼성전자"), 0x00FF00).get()), 0);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("이미 존재 하는 종목입니다")});
    // Names compare exactly: another case is another item.
    EXPECT_EQ(block->AddCycleCalcObj(Item(QStringLiteral("abc"), 0).get()), 1);
    EXPECT_EQ(block->AddCycleCalcObj(Item(QStringLiteral("ABC"), 0).get()), 1);
    // A record without its line adds nothing.
    auto lineless = Item(QStringLiteral("SK"), 0);
    lineless->m_lines.clear();
    EXPECT_EQ(block->AddCycleCalcObj(lineless.get()), 0);
    EXPECT_EQ(ItemNames(), (QStringList{QStringLiteral("삼성전자"), "abc", "ABC"}));

    const CObjectIndex* item = block->m_arrObject.first();
    EXPECT_EQ(item->GetObjTypeName(), QStringLiteral("MarketObject"));
    EXPECT_EQ(item->GetObjYScaleType(), 5);
    EXPECT_EQ(item->GetObjFloatingPoint(), 2);
    EXPECT_EQ(item->IsShowTitleName(), 0);
    EXPECT_EQ(item->GetTitleObjDspType(), 3);
    EXPECT_EQ(item->GetPathChtUser(), user.path());
    const CObjectElement* element = item->GetObjElement(0);
    // An item gets its packet series on being added, before any bar arrives; AddTimerPacket relies
    // on it. The check is fatal because the lines below dereference both pointers.
    ASSERT_TRUE(element && element->GetElementPacket());
    EXPECT_EQ(element->GetElementPacket()->GetPacketStructType(), PST_OHLCV);
    EXPECT_EQ(element->GetLineColor(), 0x0000FFu); // the first record's line, not the refused one's
    EXPECT_EQ(element->GetLineStyle(), 2);
    EXPECT_EQ(element->GetLineWeight(), 3);
    EXPECT_EQ(element->GetElmIndicaType(), 5);
    EXPECT_EQ(element->GetSubInfo1(), 11);
    EXPECT_EQ(element->GetSubInfo5(), 15);
}

TEST_F(SpecialObjects, TimerBarsExtendEveryItemFlat)
{
    EXPECT_EQ(block->AddTimerPacket(20240102.0930), 1); // no item: nothing to extend
    // The price object takes index 0, which is why the items are found at i + 1 in both loops.
    block->AddBasicChartObj(OBJECT_KIND_PRICE);
    block->AddCycleCalcObj(Item(QStringLiteral("A"), 0).get());
    block->AddCycleCalcObj(Item(QStringLiteral("B"), 0).get());
    const double closes[] = {101.5, 7.25};
    for (int i = 0; i < 2; ++i) {
        // Open, high, low and volume are far from the close, so copying the previous bar instead
        // of flattening it to its close would be noticed.
        tagPacketCoreData bar;
        bar.dDateTime = 20240102.0929;
        bar.dOpen = 1;
        bar.dHigh = 200;
        bar.dLow = 0.5;
        bar.dClose = closes[i];
        bar.dVolume = 900;
        block->m_arrObject.at(i + 1)->GetObjElement(0)->GetElementPacket()->AddBasic(bar);
    }
    // One call extends both items with a bar of the given time. For the first item the last close
    // of 101.5 becomes open, high, low and close, and the volume is 0.
    EXPECT_EQ(block->AddTimerPacket(20240102.0930), 1);
    for (int i = 0; i < 2; ++i) {
        const CPacketMemory* series = block->m_arrObject.at(i + 1)->GetObjElement(0)->GetElementPacket();
        ASSERT_EQ(series->GetPacketSize(), 2) << i;
        const tagPacketCoreData flat = series->GetLastBasic();
        EXPECT_EQ(flat.dDateTime, 20240102.0930) << i;
        EXPECT_EQ(flat.dOpen, closes[i]) << i;
        EXPECT_EQ(flat.dHigh, closes[i]) << i;
        EXPECT_EQ(flat.dLow, closes[i]) << i;
        EXPECT_EQ(flat.dClose, closes[i]) << i;
        EXPECT_EQ(flat.dVolume, 0.0) << i;
    }
    // The price object is no item: its element keeps no series.
    EXPECT_EQ(block->m_arrObject.first()->GetObjElement(0)->GetElementPacket(), nullptr);
}

TEST_F(SpecialObjects, APanesCycleChartTimerBarReachesTheItems)
{
    f.pane.ChangePriceKindType(17);
    f.Bars({20240102.0929}, {50.0});
    f.pane.CreatePacketType(7, PST_OHLCV_EXTRA)->AddBasic(f.pane.GetPacket(0)->GetLastBasic());
    block->AddCycleCalcObj(Item(QStringLiteral("A"), 0).get());
    CPacketMemory* item = block->m_arrObject.first()->GetObjElement(0)->GetElementPacket();
    tagPacketCoreData last;
    last.dDateTime = 20240102.0929;
    // The item's close of 80 differs from the 50 of the timer bar, so the result shows the source
    // of the prices: the time comes from the timer, the price from the item's own last bar.
    last.dClose = 80.0;
    item->AddBasic(last);

    tagPacketCoreData timer;
    timer.dDateTime = 20240102.0930;
    timer.dOpen = timer.dHigh = timer.dLow = timer.dClose = 50.0;
    // Confirms that the pane still has kind 17 before the call, since the test is about how a pane
    // of that kind passes a timer bar on to its items.
    ASSERT_EQ(f.pane.GetPriceKind(), 17);
    EXPECT_EQ(f.pane.AddTimerPacket(0, timer, 0), 1);
    ASSERT_EQ(item->GetPacketSize(), 2);
    EXPECT_EQ(item->GetLastBasic().dDateTime, 20240102.0930);
    EXPECT_EQ(item->GetLastBasic().dClose, 80.0);
}

TEST_F(SpecialObjects, FormulaObjectsOfLogicKindsOnly)
{
    CDBSubINDICA definition;
    definition.m_name = QStringLiteral("RSI");
    CDBSubINDICA_ELM line;
    line.m_lineName = QStringLiteral("RSI");
    // Two lines, so an object loaded from the definition is told apart from an empty one by its
    // element count.
    definition.m_lines = {line, line};
    WriteDefinition(SysIndica() + "RSI.ind", definition);

    block->AddFMIndicaObj(OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("RSI"), 1, 0);
    block->AddFMIndicaObj(OBJECT_KIND_VOLUME, YSCALE_PRICE, QStringLiteral("RSI"), 1, 0);
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.value(0), QStringLiteral("You can add Only Logic Object like Indicators,Signal,.."));
    EXPECT_TRUE(block->m_arrObject.isEmpty());

    block->AddFMIndicaObj(OBJECT_KIND_INDICATOR, YSCALE_PRICE, QStringLiteral("RSI"), 1, 0);
    // The fourth argument is 0 here and 1 in the call above: with 1 the definition's two lines are
    // loaded, with 0 the object is added without elements.
    block->AddFMIndicaObj(OBJECT_KIND_INDICATOR, ENObjectYScaleType(4), QStringLiteral("RSI"), 0, 0);
    ASSERT_EQ(block->m_arrObject.size(), 2);
    const CObjectIndex* loaded = block->m_arrObject.at(0);
    EXPECT_EQ(loaded->GetObjTypeName(), QStringLiteral("IndicatorObject"));
    EXPECT_EQ(loaded->GetObjElementCount(), 2); // the definition's lines
    EXPECT_EQ(block->m_arrObject.at(1)->GetObjElementCount(), 0);
    EXPECT_EQ(block->m_arrObject.at(1)->GetObjYScaleType(), 4);
}

// High and low are the largest and smallest of the four values passed in. A DBL_MAX among them is
// not left out: 10, 12, DBL_MAX and 9 give a high of DBL_MAX and a low of 9, so readers of the
// series must expect such a high.
TEST_F(SpecialObjects, SpecialSeriesRecordsSpanTheirFourValues)
{
    f.Bars({20240102.0, 20240103.0, 20240104.0});
    // Both Add calls below write to this series of the pane, not to one in the block, so it is
    // created first and read back directly.
    const CPacketMemory* series = f.pane.CreatePacketType(7, PST_OHLCV_EXTRA);
    struct Case {
        const char* name;
        double close, open, third, fourth;
        double high, low;
    };
    const Case cases[] = {
        {"both extremes among the extra values", 10, 12, 11, 9, 12, 9},
        {"the close highest", 15, 12, 11, 13, 15, 11},
        {"no value takes part", 10, 12, DBL_MAX, 9, DBL_MAX, 9},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The first argument is a position in the price bars, whose time is taken over: position 1
        // gives 20240103. AddCalcPacketDT takes the time itself instead, here 777. In both the
        // close comes before the open.
        block->AddCalcPacket(1, c.close, c.open, c.third, c.fourth, 500, 2);
        block->AddCalcPacketDT(777.0, c.close, c.open, c.third, c.fourth, 600, -1);
        for (const bool dated : {false, true}) {
            // The counter runs on across the cases, two bars per case with the undated one first,
            // matching the order of the two calls above.
            const tagPacketCoreData bar = series->GetBasic(n++);
            EXPECT_EQ(bar.dDateTime, dated ? 777.0 : 20240103.0) << c.name;
            EXPECT_EQ(bar.dOpen, c.open) << c.name;
            EXPECT_EQ(bar.dHigh, c.high) << c.name;
            EXPECT_EQ(bar.dLow, c.low) << c.name;
            EXPECT_EQ(bar.dClose, c.close) << c.name;
            EXPECT_EQ(bar.dVolume, dated ? 600.0 : 500.0) << c.name;
            EXPECT_EQ(bar.dExtra, dated ? -1.0 : 2.0) << c.name;
        }
    }
    EXPECT_EQ(series->GetPacketSize(), 6);
}

} // namespace
