// A special-chart pane as the chart window works it: one drawing deleted, copied or selected
// among several, the cross-hair's value and date labels over the special series, the pane
// written into a chart record (axes, drawings, indicators) and the settings that reach the
// special-chart block; and the live series when a later tick undoes what an earlier tick of
// the same bar built.
#include "SpecialSeriesPane.h"
#include "SpecialToolsFixture.h"

#include "pane/PricePropertyFile.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyYLAYER.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

namespace {

// Three trend lines and an order line on a Renko pane, the second trend line selected.
struct FourTools : SpecialToolsPane {
    FourTools()
    {
        DailyBars();
        block->m_dYMax = 120;
        block->m_dYMin = 30;
        for (int i = 0; i < 3; ++i) {
            CANALDraw* trend = Add(ANAL_TOOL_TREND_LINE);
            Place(trend, 0, i, 20240102 + i, 40.0 + 10 * i);
            Place(trend, 1, i + 2, 20240104 + i, 50.0 + 10 * i);
            trends.push_back(trend);
        }
        order = Add(ANAL_TOOL_ORDER_LINE);
        block->m_nSelANAL = 1;
    }
    std::vector<CANALDraw*> trends;
    CANALDraw* order = nullptr;
};

TEST(SpecialPane, DeleteCopyAndSelectOneDrawingOfMany)
{
    struct Case {
        const char* what;
        std::function<int(FourTools&)> act;
        int result;
        std::function<std::vector<CANALDraw*>(FourTools&)> left; // the tools afterwards, in order
        int selected;                                             // afterwards
    };
    const auto all = [](FourTools& f) { return std::vector<CANALDraw*>{f.trends[0], f.trends[1], f.trends[2], f.order}; };
    const Case cases[] = {
        {"the selected one deleted", [](FourTools& f) { return f.pane.DeleteANALList(0, 0); }, 1,
         [](FourTools& f) { return std::vector<CANALDraw*>{f.trends[0], f.trends[2], f.order}; }, 2},
        {"the last one but the order line deleted", [](FourTools& f) { return f.pane.DeleteANALList(0, 1); }, 1,
         [](FourTools& f) { return std::vector<CANALDraw*>{f.trends[0], f.trends[1], f.order}; }, 2},
        {"the price block's selected one deleted", [](FourTools& f) { return f.pane.DeleteANALList_PriceBlock(0, 0); },
         1, [](FourTools& f) { return std::vector<CANALDraw*>{f.trends[0], f.trends[2], f.order}; }, 2},
        {"nothing selected: nothing deleted",
         [](FourTools& f) {
             f.block->m_nSelANAL = -1;
             return f.pane.DeleteANALList(0, 0);
         },
         0, all, -1},
        {"every one deleted but the order line", [](FourTools& f) { return f.pane.DeleteANALList(1, 1); }, 0,
         [](FourTools& f) { return std::vector<CANALDraw*>{f.order}; }, 1},
        {"the order line is never copied",
         [](FourTools& f) {
             f.block->m_nSelANAL = 3;
             return f.pane.CopyANALSELTool();
         },
         0, all, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FourTools f;
        const std::vector<CANALDraw*> expected = c.left(f);
        EXPECT_EQ(c.act(f), c.result);
        EXPECT_EQ(std::vector<CANALDraw*>(f.block->m_arrTool.begin(), f.block->m_arrTool.end()), expected);
        EXPECT_EQ(f.block->m_nSelANAL, c.selected);
    }

    // The copy: a new last tool of the kind, selected, a step above the one copied.
    FourTools f;
    EXPECT_EQ(f.pane.IsANALSelected(), 1);
    EXPECT_EQ(f.pane.GetANALSelectedType(), ANAL_TOOL_TREND_LINE);
    ASSERT_EQ(f.pane.CopyANALSELTool(), 1);
    ASSERT_EQ(f.block->m_arrTool.size(), 5);
    const CANALDraw* copy = f.block->m_arrTool.last();
    EXPECT_EQ(copy->m_eANALToolType, ANAL_TOOL_TREND_LINE);
    EXPECT_EQ(f.block->m_nSelANAL, 4);
    EXPECT_GT(copy->GetDataYValue(0), f.trends[1]->GetDataYValue(0));
    // Selected for a move: the block leaves it out of its full redraws.
    f.pane.SetANALSelected(1);
    EXPECT_EQ(f.block->IsANALMoving(), 1);
    f.block->m_nSelANAL = -1;
    EXPECT_EQ(f.pane.IsANALSelected(), 0);
    EXPECT_EQ(f.pane.GetANALSelectedType(), ANAL_TOOL_NONE);
}

// The cross-hair over a Renko pane: the value under the point in the block's decimals and the
// date of the brick (the special series', not the price bar's of the same index), a date past
// the last brick counted from the last brick.
TEST(SpecialPane, CrossHairLabelsNameTheElementsValueAndDate)
{
    SpecialToolsPane f;
    f.DailyBars();
    f.block->m_dYMax = 120;
    f.block->m_dYMin = 30;
    f.pane.SetShowXLayer(1);
    f.pane.SetMouseTraceType(2);
    QPainter* dc = f.memDC.GetDibCDC();
    ASSERT_TRUE(dc);

    const CRect& r = f.block->m_rcBlock;
    const CPoint upper(r.left + 50, r.top + r.Height() / 4);
    const CPoint lower(r.left + 50, r.top + 3 * r.Height() / 4);
    f.pane.DrawMouseDataWnd(dc, upper, 0, 2);
    const QString high = f.pane.GetRightValueLabel().GetLabelText();
    EXPECT_EQ(high, GetYPacketStringOfFormat(f.pane.CalcYVal(upper, 0), f.block->GetFirstFloatPoint(), 1));
    EXPECT_EQ(f.pane.GetTimeLabel().GetLabelText(), GetXPacketStringOfFormat(20240104, 18, 0, 0));
    f.pane.DrawMouseDataWnd(dc, lower, 0, 7);
    const double upperValue = f.pane.CalcYVal(upper, 0);
    const double lowerValue = f.pane.CalcYVal(lower, 0);
    EXPECT_GT(upperValue, lowerValue);
    EXPECT_LT(upperValue, 120.0);
    EXPECT_GT(lowerValue, 30.0);
    EXPECT_EQ(f.pane.GetTimeLabel().GetLabelText(), GetXPacketStringOfFormat(20240109, 18, 0, 0));

    // Three bricks past the last one, in a right space: three days after the last brick.
    f.pane.SetSpaceViewSize(5);
    f.pane.DrawMouseDataWnd(dc, lower, 0, 12);
    EXPECT_EQ(f.pane.GetTimeLabel().GetLabelText(), GetXPacketStringOfFormat(20240114, 18, 0, 0) + QStringLiteral("(+3)"));
}

// The pane written into a chart record: the special-chart block's axis settings, its drawings
// but the order lines, and its indicator objects, in the price record.
// The time read-out of an intraday point-and-figure column: with a vertical line alone it
// names the time the column reached the box under the mouse; a cross-hair with its horizontal
// line names the column's time.
TEST(SpecialPane, ThePointAndFigureTimeLabelNamesTheBoxOnlyWithoutTheHorizontalLine)
{
    SpecialToolsPane f(ENPriceKindType(11));
    f.pane.ChangePriceKindType(ENPriceKindType(11));
    f.Bars({20261218150000}, 2);
    // One falling column from 13 to 10 (values x 100), its boxes reached one after another.
    tagPacketCoreData column = f.pane.GetPacket(7)->GetBasic(0);
    column.dOpen = column.dHigh = 1300;
    column.dClose = column.dLow = 1000;
    f.pane.GetPacket(7)->UpdateBasic(0, column);
    const double reached[] = {20261218091000, 20261218100000, 20261218110000, 20261218120000};
    for (int i = 0; i < 4; ++i)
        f.pane.AddPNFPacketDTValue(0, reached[i], 1300 - 100 * i);
    // The block's scale in the stored values (x 100).
    f.block->m_dYMax = 1400;
    f.block->m_dYMin = 900;
    f.pane.SetShowXLayer(1);
    f.pane.SetPNFAngleSquare(1);
    QPainter* dc = f.memDC.GetDibCDC();
    ASSERT_TRUE(dc);
    const CRect& r = f.block->m_rcBlock;
    // A row between the boxes 12 and 11.
    CPoint middle(r.left + 20, r.top);
    while (middle.y < r.bottom && !(f.pane.CalcYVal(middle, 0) > 11.0 && f.pane.CalcYVal(middle, 0) < 12.0))
        ++middle.y;
    ASSERT_LT(middle.y, r.bottom) << "no row shows a value between 11 and 12";
    const struct {
        int traceType;
        double shown;
    } cases[] = {{1, reached[2]}, {2, 20261218150000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.traceType);
        f.pane.SetMouseTraceType(c.traceType);
        f.pane.DrawMouseDataWnd(dc, middle, 0, 0);
        EXPECT_EQ(f.pane.GetTimeLabel().GetLabelText(), GetXPacketStringOfFormat(c.shown, 18, 1, 0));
    }
}

TEST(SpecialPane, RecordHoldsTheBlocksAxesDrawingsAndIndicators)
{
    FourTools f;
    f.pane.SetPriceLogYScale(1);
    f.pane.SetYLayerExist(2);
    f.block->m_nYScaleMode = 3;
    f.pane.SetYScaleUserMaxMin(150, 25, 0);
    auto* indicator = new CObjectIndex(OBJECT_KIND_INDICATOR, 2, QStringLiteral("가격 이동평균"));
    indicator->AddObjElement(QStringLiteral("5"), PST_CLOSE);
    f.block->AddChartObject(indicator);

    CProperty_BASE record;
    f.pane.GetChartProperty_YLayer(&record, ENPropertyChgType(-1), 0);
    const CProperty_YLAYER& price = record.m_price;
    EXPECT_EQ(price.m_layerId, 0);
    EXPECT_EQ(price.m_paneKind, OBJECT_KIND_PRICE);
    EXPECT_EQ(price.m_logarithmic, 1);
    EXPECT_EQ(price.m_valuePosition, 2);
    EXPECT_EQ(price.m_maxMinMode, 3);
    EXPECT_EQ(f.block->GetYMaxValue(), 150.0) << "the user's range reached the block";
    EXPECT_EQ(f.block->GetYMinValue(), 25.0);
    ASSERT_EQ(price.m_analTools.size(), 3) << "the trend lines, not the order line";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(price.m_analTools[i].m_toolKind, ANAL_TOOL_TREND_LINE);
        EXPECT_EQ(price.m_analTools[i].m_toolIndex, i);
    }
    ASSERT_EQ(price.m_indicators.size(), 1);
    EXPECT_EQ(price.m_indicators[0].m_logicName, QStringLiteral("가격 이동평균"));
    EXPECT_TRUE(record.m_yLayers.isEmpty()) << "a special chart keeps everything in its price record";
}

// The pane's settings reach the special-chart block: its value axes, the axis width, the
// volume codes, the market map's group and weighing, and the cycle chart's base.
TEST(SpecialPane, SettersReachTheSpecialBlock)
{
    SpecialToolsPane f;
    f.DailyBars();
    EXPECT_EQ(f.pane.IsBlockScaleLog(0), 0);
    f.pane.SetPriceLogYScale(1);
    EXPECT_EQ(f.pane.IsBlockScaleLog(0), 1);
    f.pane.SetYLayerExist(1);
    EXPECT_EQ(f.block->m_nYLayerMode, 1);

    auto* volume = new CObjectIndex(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    volume->AddObjElement(QStringLiteral("거래량"), PST_CLOSE);
    f.block->AddChartObject(volume);
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(15, 0), 0);
    EXPECT_EQ(volume->IsShowMaxMinData(), 0);
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(15, 1), 0);
    EXPECT_EQ(volume->IsShowMaxMinData(), 1);
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(20, 0), 0) << "no volume block of its own to remove";

    // The market map shows the group asked for, items weighed as the pane says.
    f.pane.SetMMWeightRegion(1);
    f.pane.ChangeMarketMapInfo(QStringLiteral("전기전자"), 0, 0);
    EXPECT_EQ(f.block->m_strMarketMap, QStringLiteral("전기전자"));
    EXPECT_EQ(f.pane.IsMMWeightRegion(), 0);

    tagCOMPAREBaseInfo base;
    base.nScaleType = 1;
    f.pane.ChangeCycleBaseInfo(&base);
    EXPECT_EQ(f.block->m_nCompareBaseType, 1);
}

// What the pane reads for a calculated kind: a point-and-figure section without a box takes
// the automatic box of the first close and its count; the market profile its options.
TEST(SpecialPane, LoadersTakeTheAutomaticBoxAndTheProfileOptions)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    SpecialSeriesPane f(11);
    f.pane.SetPathChtUser(user.path() + QLatin1Char('/'));
    f.pane.SetChtTRNumber(QStringLiteral("0502"));
    f.pane.SetBaseCodeMarket(QStringLiteral("1001"));
    f.pane.SetBaseCodeGubun(QStringLiteral("0"));
    f.pane.SetPacketPeriodType(4);
    f.Closes({42000, 42500, 41800});
    const QString file = f.pane.GetPricePropertyFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ResolvePath(file)).path()));

    // No section: the daily preset 9 of the first close, 42,000 (the 10,000 decade).
    f.pane.ChangePriceKindType(ENPriceKindType(11));
    ASSERT_EQ(f.block->GetPriceObject(), f.price);
    EXPECT_EQ(f.price->GetCalcObj_Type(), 9);
    EXPECT_EQ(f.price->GetCalcObjI_Info(), 2) << "the preset's count, not -1";
    EXPECT_EQ(f.price->GetCalcObjD_Info(), 2000.0);
    // A box of the user's stays; the count still comes from the preset.
    WritePrivateProfileString(QStringLiteral("P&&F차트_1001_0"), QStringLiteral("CalcRatio_4"), QStringLiteral("150"),
                              file);
    f.pane.ChangePriceKindType(ENPriceKindType(0));
    f.pane.ChangePriceKindType(ENPriceKindType(11));
    EXPECT_EQ(f.price->GetCalcObjD_Info(), 150.0);
    EXPECT_EQ(f.price->GetCalcObjI_Info(), 2);

    // The market profile's options come back from its section.
    WritePrivateProfileString(QStringLiteral("MarketProfile"), QStringLiteral("MK_TPO"), QStringLiteral("0"), file);
    WritePrivateProfileString(QStringLiteral("MarketProfile"), QStringLiteral("MK_Time"), QStringLiteral("4"), file);
    WritePrivateProfileString(QStringLiteral("MarketProfile"), QStringLiteral("MK_TPOLeft"), QStringLiteral("1"), file);
    f.pane.ChangePriceKindType(ENPriceKindType(18));
    EXPECT_EQ(f.block->m_bMPShowTPO, 0);
    EXPECT_EQ(f.block->m_nMPSlotIndex, 4);
    EXPECT_EQ(f.block->m_nMPOption, (std::array<int, 4>{1, 0, 1, 1}));
}

// Live: a tick of the last bar of a Renko, point-and-figure, three-line-break and Kagi chart
// builds one more element; a later tick of the same bar turns the other way, so far that the
// element is gone (another may stand in its place). The series is then the one a full build
// of the bars as they end makes.
TEST(SpecialPane, LiveTickThatUndoesTheLastElementRebuildsIt)
{
    struct Case {
        const char* what;
        ENPriceKindType kind;
        std::function<void(SpecialSeriesPane&)> settings;
        std::initializer_list<double> closes;
        double up;   // the first tick of the last bar
        double down; // the later tick of the same bar
    };
    const Case cases[] = {
        {"Renko, bricks of 1", 13, [](SpecialSeriesPane& p) { p.UserAmount(1); }, {10, 11.5, 12.2}, 13.1, 9.9},
        {"point and figure, boxes of 1 and a reversal of 2",
         11,
         [](SpecialSeriesPane& p) {
             p.price->SetCalcObj_Type(15);
             p.price->SetCalcObjD_Info(1);
             p.price->SetCalcObjI_Info(2);
         },
         {10, 13, 11}, 14, 8},
        {"three-line break of three lines", 10, [](SpecialSeriesPane& p) { p.price->SetCalcObjI_Info(3); },
         {10, 11, 12, 13}, 14, 9},
        {"Kagi, a reversal of 2", 14, [](SpecialSeriesPane& p) { p.UserAmount(2); }, {10, 11, 13, 12}, 10.5, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpecialSeriesPane live(c.kind);
        c.settings(live);
        live.Closes(c.closes);
        live.AppendBar(c.closes.end()[-1]);
        live.pane.Calculate();
        const int before = live.Series()->GetPacketSize();
        live.pane.SetPacketFullSize(before);
        live.Tick(c.up);
        live.pane.CalculateNPReal(DPT_LAST_BAR, live.Prices()->GetLastBasic(), 0);
        const int up = live.Series()->GetPacketSize();
        EXPECT_EQ(up, before + 1) << "the first tick builds one more";
        const std::pair<double, double> built{live.Series()->GetLastValue(PDT_OPEN), live.Series()->GetLastValue(PDT_CLOSE)};
        live.Tick(c.down);
        const int result = live.pane.CalculateNPReal(DPT_LAST_BAR, live.Prices()->GetLastBasic(), 0);
        EXPECT_EQ(result, live.Series()->GetPacketSize() != up ? 1 : 0) << "1: the count changed";

        // The same bars built whole.
        SpecialSeriesPane whole(c.kind);
        c.settings(whole);
        whole.Closes(c.closes);
        whole.AppendBar(c.down);
        whole.pane.Calculate();
        ASSERT_EQ(live.Series()->GetPacketSize(), whole.Series()->GetPacketSize());
        for (int i = 0; i < whole.Series()->GetPacketSize(); ++i)
            for (ENPacketDataType column : {PDT_OPEN, PDT_CLOSE, PDT_EXTRA})
                EXPECT_EQ(live.Series()->GetValue(column, i), whole.Series()->GetValue(column, i))
                    << "record " << i << " column " << int(column);
        EXPECT_EQ(live.pane.GetPacketTotSize(), whole.Series()->GetPacketSize()) << "the elements the pane scrolls";
        const std::pair<double, double> last{live.Series()->GetLastValue(PDT_OPEN), live.Series()->GetLastValue(PDT_CLOSE)};
        EXPECT_NE(last, built) << "the element the first tick built is gone";
    }
}

} // namespace
