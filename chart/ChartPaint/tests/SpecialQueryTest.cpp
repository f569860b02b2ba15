// What a special-chart block answers about its objects: the price and volume object, the
// selection, a bar's value, the range over a stretch, the bar holding a value, the pixel of
// a mark beside a bar and the tool under the mouse. Indexes past a list answer as misses.
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "SpecialSeriesPane.h"
#include "WarningSpy.h"

#include "pane/PaneToolLink.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartDialogs/ToolKinds.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <vector>

namespace {

constexpr double kQueryUnset = -1.0000000150474662e30;

// A bar of packet 7: open, high, low, close, volume.
struct QueryBar {
    double open, high, low, close, volume;
};

// The pane with packet 7 holding the bars and all of them in view, the block 200 pixels
// high from the pane's top, its price scale 0..100.
struct QueryPane : SpecialSeriesPane {
    QueryPane(ENPriceKindType kind, std::initializer_list<QueryBar> bars) : SpecialSeriesPane(kind)
    {
        int i = 0;
        for (const QueryBar& b : bars) {
            tagPacketCoreData r;
            r.dDateTime = ++i;
            r.dOpen = b.open;
            r.dHigh = b.high;
            r.dLow = b.low;
            r.dClose = b.close;
            r.dVolume = b.volume;
            Series()->AddBasic(r);
            Prices()->AddBasic(r);
        }
        pane.SetPacketFullSize(i);
        pane.SetPacketViewSize(i);
        pane.SetStartIndex(0);
        pane.SetEndIndex(i - 1);
        block->m_rcBlock = CRect(0, 0, 200, 200);
        block->m_dDrawRatio = 1.0;
        block->m_dYMax = 100.0;
        block->m_dYMin = 0.0;
    }
    // An object on the scale whose one element holds the closes.
    CObjectIndex* Line(int yScale, std::initializer_list<double> closes, int lineStyle = 0)
    {
        auto* object = new CObjectIndex(OBJECT_KIND_INDICATOR, yScale, QStringLiteral("Line"));
        object->AddObjElement(QStringLiteral("a"), PST_CLOSE)->SetLineStyle(lineStyle);
        for (double v : closes)
            object->AddObjLogicData(0, v);
        block->AddChartObject(object);
        return object;
    }
};

// The four bars most tables read: two rising columns around a falling one and a flat one.
const std::initializer_list<QueryBar> kQueryBars = {
    {10, 22, 8, 20, 100}, {20, 25, 12, 14, 300}, {14, 40, 14, 36, 200}, {36, 36, 36, 36, 50}};

} // namespace

TEST(SpecialQuery, PriceAndVolumeObjectsAreTheFirstOfTheirKind)
{
    const struct {
        std::vector<ENObjectKindType> kinds; // after the fixture's price object is taken out
        int price, volume;
    } rows[] = {
        {{}, -1, -1},
        {{OBJECT_KIND_INDICATOR, OBJECT_KIND_VOLUME, OBJECT_KIND_PRICE, OBJECT_KIND_VOLUME}, 2, 1},
        {{OBJECT_KIND_PRICE, OBJECT_KIND_PRICE}, 0, -1},
    };
    for (const auto& row : rows) {
        QueryPane f(11, {});
        f.block->DeleteChartObj(0, 1);
        for (ENObjectKindType kind : row.kinds)
            f.block->AddChartObject(new CObjectIndex(kind, 0, QStringLiteral("o")));
        EXPECT_EQ(f.block->GetPriceObjIndex(), row.price);
        EXPECT_EQ(f.block->GetVolumeObjIndex(), row.volume);
        EXPECT_EQ(f.block->GetVolumeObject(), f.block->GetIndexObject(row.volume));
        EXPECT_EQ(f.block->GetPriceObject(), f.block->GetIndexObject(row.price));
    }
}

TEST(SpecialQuery, GivingTheSelectionUpClearsTheElementSelectionMovingItKeepsIt)
{
    QueryPane f(11, kQueryBars);
    CObjectIndex* first = f.Line(0, {1, 2});
    CObjectIndex* second = f.Line(0, {1, 2});
    first->SetElmSelectedIndex(0);
    f.block->SetSelectedObject(1);
    f.block->SetSelectedObject(2);
    EXPECT_EQ(f.block->GetSelectedObject(), second);
    EXPECT_EQ(first->GetElmSelectedIndex(), 0) << "moving on keeps the old element selection";
    second->SetElmSelectedIndex(0);
    f.block->SetSelectedObject(-1);
    EXPECT_EQ(f.block->GetSelectedObject(), nullptr);
    EXPECT_EQ(second->GetElmSelectedIndex(), -1);

    // An index past the list, as a stale mouse index brings it: nothing selected, logged once.
    WarningSpy spy;
    f.block->SetSelectedObject(1);
    EXPECT_NO_THROW(f.block->SetSelectedObject(3));
    EXPECT_NO_THROW(f.block->SetSelectedObject(7));
    EXPECT_EQ(f.block->m_nSelObject, -1);
    EXPECT_EQ(first->GetElmSelectedIndex(), -1);
    EXPECT_EQ(spy.Count(QStringLiteral("SetSelectedObject")), 1);
}

TEST(SpecialQuery, BarValueFollowsTheFirstObjectsKind)
{
    const struct {
        ENObjectKindType first; // put before the price object; -1 the price object alone
        int index, middle;
        double expected;
    } rows[] = {
        {-1, 0, 0, 20.0},
        {-1, 1, 1, 17.0},   // (open 20 + close 14) / 2
        {-1, 3, 1, 36.0},
        {-1, -1, 0, DBL_MAX},
        {-1, 4, 0, DBL_MAX}, // past the pane's total
        {OBJECT_KIND_VOLUME, 1, 0, 300.0},
        {OBJECT_KIND_INDICATOR, 1, 0, DBL_MAX},
    };
    for (const auto& row : rows) {
        QueryPane f(11, kQueryBars);
        if (row.first >= 0) {
            f.block->DeleteChartObj(0, 1);
            f.block->AddChartObject(new CObjectIndex(row.first, 1, QStringLiteral("o")));
        }
        EXPECT_EQ(f.block->GetYPosValue(row.index, row.middle), row.expected) << row.first << " " << row.index;
    }

    // A block whose objects are gone answers as a miss, logged once.
    WarningSpy spy;
    QueryPane f(11, kQueryBars);
    f.block->DeleteChartObj(0, 1);
    EXPECT_EQ(f.block->GetYPosValue(1, 0), DBL_MAX);
    EXPECT_EQ(f.block->GetYPosValue(2, 1), DBL_MAX);
    EXPECT_EQ(f.block->GetYPosValue(9, 1), DBL_MAX);
    EXPECT_EQ(spy.Count(QStringLiteral("GetYPosValue")), 1);
}

TEST(SpecialQuery, RegionRangeByPriceKindAndObjectOrder)
{
    enum Order { PriceOnly, LineThenPrice, PriceThenLine, PriceThenHiddenLine, VolumeThenLine };
    const struct {
        ENPriceKindType kind;
        Order order;
        int from, to, axis;
        double max, min;
    } rows[] = {
        {10, PriceOnly, 0, 3, 0, 40, 8},      // highs and lows
        {13, PriceOnly, 3, 1, 0, 40, 12},     // either order; bar 0 outside
        {11, PriceOnly, 0, 2, 0, 36, 10},     // opens and closes
        {14, PriceOnly, 0, 2, 0, 36, 14},     // closes
        {16, PriceOnly, 1, 2, 0, 36, 14},
        {12, PriceOnly, 0, 2, 0, 300, 100},   // volumes of packet 7
        {12, PriceOnly, 0, 2, 1, 36, 14},     // its closes on axis 1
        {15, PriceOnly, 0, 3, 1, 36, 14},     // packet 0's closes
        {17, PriceOnly, 0, 3, 0, kQueryUnset, DBL_MAX},
        {11, PriceOnly, 2, 2, 0, kQueryUnset, DBL_MAX}, // one index: nothing gathered
        {14, LineThenPrice, 0, 2, 0, 36, 14},  // the price object replaces the line's range
        {14, PriceThenLine, 0, 2, 0, 90, -5},
        {14, PriceThenLine, 0, 9, 0, 90, -5},  // clipped to the bars in view
        {14, PriceThenHiddenLine, 0, 2, 0, 36, 14},
        {14, VolumeThenLine, 0, 2, 0, 300, -5},
    };
    for (const auto& row : rows) {
        QueryPane f(row.kind, kQueryBars);
        if (row.order == LineThenPrice) {
            f.block->DeleteChartObj(0, 1);
            f.Line(0, {90, -5, 50});
            f.block->AddChartObject(new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("p")));
        } else if (row.order == VolumeThenLine) {
            f.block->DeleteChartObj(0, 1);
            f.block->AddChartObject(new CObjectIndex(OBJECT_KIND_VOLUME, 1, QStringLiteral("v")));
            f.Line(1, {90, -5, 50});
        } else if (row.order != PriceOnly) {
            f.Line(0, {90, -5, 50, 500}, row.order == PriceThenHiddenLine ? LINE_STYLE_HIDDEN : 0);
        }
        f.pane.SetEndIndex(row.to == 9 ? 2 : 3);
        double max = 0, min = 0;
        f.block->GetRegionMaxMinValue(row.from, row.to, max, min, row.axis);
        EXPECT_EQ(max, row.max) << row.kind << " order " << row.order << " " << row.from << ".." << row.to;
        EXPECT_EQ(min, row.min) << row.kind << " order " << row.order << " " << row.from << ".." << row.to;
    }
}

// Forty bars with a gap at 17, the view on bars 5..34: the stretches' extremes by chart kind
// against the reference script beside the tests.
TEST(SpecialQuery, RegionRangeOfFortyBarsMatchesTheReference)
{
    QByteArray input = "40\n";
    QueryPane f(10, {});
    for (int i = 0; i < 40; ++i) {
        tagPacketCoreData r;
        r.dDateTime = i + 1;
        if (i != 17) {
            // Bars 4 and 35, just outside the view, stand far below and above the rest.
            r.dOpen = 50 + (i * 37) % 23 - 11 + 0.25 * (i % 4) + (i == 4 ? -40 : i == 35 ? 40 : 0);
            r.dClose = r.dOpen + (i * 13) % 9 - 4;
            r.dHigh = std::max(r.dOpen, r.dClose) + i % 3;
            r.dLow = std::min(r.dOpen, r.dClose) - i % 4;
            r.dVolume = 100 + (i * 71) % 500;
            input += QByteArray::number(r.dOpen, 'g', 17) + ' ' + QByteArray::number(r.dHigh, 'g', 17) + ' '
                   + QByteArray::number(r.dLow, 'g', 17) + ' ' + QByteArray::number(r.dClose, 'g', 17) + ' '
                   + QByteArray::number(r.dVolume, 'g', 17) + '\n';
        } else {
            input += "x\n";
        }
        f.Series()->AddBasic(r);
    }
    f.pane.SetPacketFullSize(40);
    f.pane.SetStartIndex(5);
    f.pane.SetEndIndex(34);
    input += "5 34\n";
    const std::vector<std::array<int, 2>> stretches = {{0, 39}, {10, 20}, {20, 10}, {33, 38}, {0, 5}, {16, 18}, {17, 18}, {12, 12}};
    std::vector<std::array<int, 3>> asked;
    for (ENPriceKindType kind : {10, 11, 13, 14, 16})
        for (const auto& s : stretches) {
            asked.push_back({kind, s[0], s[1]});
            input += QByteArray::number(kind) + ' ' + QByteArray::number(s[0]) + ' ' + QByteArray::number(s[1]) + '\n';
        }
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {SourceFile(QStringLiteral("special_region_extremes.py"))}, input);
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QList<QByteArray> expected = run.out.trimmed().split('\n');
    ASSERT_EQ(expected.size(), qsizetype(asked.size()));
    for (size_t i = 0; i < asked.size(); ++i) {
        f.block->m_nPriceKind = asked[i][0];
        double max = 0, min = 0;
        f.block->GetRegionMaxMinValue(asked[i][1], asked[i][2], max, min, 0);
        const QList<QByteArray> want = expected.at(qsizetype(i)).split(' ');
        EXPECT_EQ(max, want.at(0) == "unset" ? kQueryUnset : want.at(0).toDouble())
            << asked[i][0] << " " << asked[i][1] << ".." << asked[i][2];
        EXPECT_EQ(min, want.at(1) == "none" ? DBL_MAX : want.at(1).toDouble())
            << asked[i][0] << " " << asked[i][1] << ".." << asked[i][2];
    }
}

TEST(SpecialQuery, SameNamedIndicatorsShareTheirRange)
{
    QueryPane f(14, kQueryBars);
    auto indicator = [&](const QString& name, int yScale, std::initializer_list<double> values, int style,
                         std::initializer_list<double> signal, int signalStyle) {
        CObjectIndex* object = f.Line(yScale, values, style);
        object->SetObjLogicName(name);
        if (signal.size()) {
            object->AddObjSigElement(0)->SetLineStyle(signalStyle);
            for (double v : signal)
                object->AddObjSigLogicData(v);
        }
        return object;
    };
    const CObjectIndex* own = indicator(QStringLiteral("RSI"), 4, {1000, -1000}, 0, {}, 0); // never its own widening
    indicator(QStringLiteral("RSI"), 4, {30, 70, 55}, 0, {}, 0);
    indicator(QStringLiteral("RSI"), 4, {-50, 150}, LINE_STYLE_HIDDEN, {10, 95}, 0); // hidden line, shown signal
    indicator(QStringLiteral("RSI"), 4, {20}, 0, {-90, 500}, LINE_STYLE_HIDDEN);       // hidden signal
    indicator(QStringLiteral("RSI"), 2, {-300, 300}, 0, {}, 0);                        // another scale
    indicator(QStringLiteral("MACD"), 4, {-400, 400}, 0, {}, 0);                       // another name

    const struct {
        int scaleType;
        double max, min;
        double expectedMax, expectedMin;
    } rows[] = {
        {4, kQueryUnset, DBL_MAX, 95, 10},
        {4, 200, 40, 200, 10},
        {2, kQueryUnset, DBL_MAX, kQueryUnset, DBL_MAX}, // only scale 4 merges
    };
    for (const auto& row : rows) {
        double max = row.max, min = row.min;
        f.block->GetSameLogicMaxMin(own, max, min, row.scaleType);
        EXPECT_EQ(max, row.expectedMax) << row.scaleType << " from " << row.max;
        EXPECT_EQ(min, row.expectedMin) << row.scaleType << " from " << row.min;
    }
}

TEST(SpecialQuery, TheBarHoldingAValue)
{
    const struct {
        ENPriceKindType kind;
        int yScale; // of the first object
        int index, forward;
        double value;
        int expected;
    } rows[] = {
        {10, 0, 0, 1, 15, 1},   // bar 1's body 14..20
        {10, 0, 3, 0, 15, 2},   // backwards from bar 3: bar 2 (14..36)
        {10, 0, 3, 1, 36, -1},  // forwards from the last bar in view: nothing tested
        {10, 0, 0, 0, 10, 0},   // backwards tests the index itself; both ends count
        {10, 0, 0, 1, 9, -1},
        {11, 0, 0, 0, 9, 0},    // a rising column: its open lowered one box (2) finds 9
        {11, 0, 0, 0, 7.5, -1},
        {10, 0, 4, 0, 15, -1},  // past the last bar in view
        {10, 0, -1, 1, 15, -1},
        // Volumes 100, 300, 200, 50: the first bar tested stands alone, each later one
        // spans from the volume tested before it.
        {10, 1, 0, 1, 300, 1},
        {10, 1, 0, 1, 250, 2},  // 300 alone, then 300 -> 200
        {10, 1, 1, 1, 120, 3},  // 200 alone, then 200 -> 50
        {10, 1, 3, 0, 150, 2},  // backwards: 50 alone, then 50 -> 200
        {10, 1, 3, 0, 250, 1},
        {10, 4, 0, 1, 15, -1},
    };
    for (const auto& row : rows) {
        QueryPane f(row.kind, kQueryBars);
        f.price->SetCalcObjD_Info(2.0);
        f.price->SetObjYScaleType(ENObjectYScaleType(row.yScale));
        EXPECT_EQ(f.block->FindIndexOfValue(row.index, row.value, row.forward), row.expected)
            << row.kind << " scale " << row.yScale << " from " << row.index << (row.forward ? " on " : " back ") << row.value;
    }
    QueryPane empty(10, {});
    EXPECT_EQ(empty.block->FindIndexOfValue(0, 1, 1), -1);
}

TEST(SpecialQuery, ValuesKeptInsideABarsBody)
{
    QueryPane f(10, kQueryBars);
    const struct {
        int scaleType, index;
        double value, expected;
    } rows[] = {
        {0, 1, 30, 20}, {0, 1, 5, 14}, {0, 1, 17.5, 17.5}, // falling bar 20 -> 14
        {0, 0, 25, 20}, {0, 3, 1, 36},                     // rising and flat bars
        {1, 1, 5, 300},                                    // the volume
        {2, 1, 17, DBL_MAX}, {0, 4, 17, DBL_MAX}, {0, -1, 17, DBL_MAX},
    };
    for (const auto& row : rows)
        EXPECT_EQ(f.block->ClampValueToBar(row.scaleType, row.index, row.value), row.expected)
            << row.scaleType << " bar " << row.index << " " << row.value;
}

TEST(SpecialQuery, MarkPixelsBesideABar)
{
    // The scale 0..100 over 200 pixels: value v at 200 - 2 v.
    const struct {
        ENPriceKindType kind;
        int index, side;
        int expected;
    } rows[] = {
        {14, 0, 1, 160 - 4},  // Kagi swing: the close, moved above the bar
        {14, 0, 0, 160 + 4},
        {16, 2, 1, 128 - 4},
        {10, 1, 1, 172},      // line break: the close above, the open below
        {10, 1, 0, 160},
        {11, 0, 1, 160},      // rising P&F column: close above; the open a box lower below
        {11, 0, 0, 184},
        {11, 1, 1, 176},      // falling column: the close a box lower above; the open below
        {11, 1, 0, 160},
        {15, 2, 1, 128},      // scatter: packet 0's close, not moved
        {12, 2, 0, 128},
        {42, 0, 1, -1},       // no mark on a market map
        {14, 9, 1, -1},       // no bar
    };
    for (const auto& row : rows) {
        QueryPane f(row.kind, kQueryBars);
        f.price->SetCalcObjD_Info(2.0);
        EXPECT_EQ(f.block->CalcBarMarkYPos(row.index, f.price, row.side), row.expected)
            << row.kind << " bar " << row.index << " side " << row.side;
    }

    QueryPane f(14, kQueryBars);
    CObjectIndex* line = f.Line(0, {1, 2});
    EXPECT_EQ(f.block->CalcBarMarkYPos(0, line, 1), -1) << "only the price object is marked";

    // A cycle chart against its base: the percent change placed in the percent range.
    QueryPane cycle(17, kQueryBars);
    cycle.block->m_dCompareBaseValue = 10.0;
    cycle.block->m_dIndMax = 300.0;
    cycle.block->m_dIndMin = 0.0;
    EXPECT_EQ(cycle.block->CalcBarMarkYPos(2, cycle.price, 1), 26 - 4);        // +260 %: 26.7
    cycle.block->m_nCompareBaseOpt[0] = 1;                                      // bars: high/low
    EXPECT_EQ(cycle.block->CalcBarMarkYPos(2, cycle.price, 1), 0 - 4);          // 40: +300 %
    EXPECT_EQ(cycle.block->CalcBarMarkYPos(2, cycle.price, 0), 173 + 4);        // 14: +40 %: 173.3
}

TEST(SpecialQuery, CycleStartAndCompareRecord)
{
    QueryPane f(17, kQueryBars);
    EXPECT_EQ(f.block->GetCycleStartIndex(1, 10), 1) << "no item: start";
    auto* item = new CObjectIndex(OBJECT_KIND_CYCLE, 0, QStringLiteral("item"));
    item->AddObjElement(QStringLiteral("a"), PST_CLOSE);
    for (double v : {DBL_MAX, DBL_MAX, DBL_MAX, 5.0})
        item->AddObjLogicData(0, v);
    f.block->AddChartObject(item);
    EXPECT_EQ(f.block->GetCycleStartIndex(1, 10), 3);
    EXPECT_EQ(f.block->GetCycleStartIndex(1, 3), 1) << "not below the limit: start";

    // An item without elements is skipped, logged once, and throws nothing.
    WarningSpy spy;
    f.block->AddChartObject(new CObjectIndex(OBJECT_KIND_CYCLE, 0, QStringLiteral("empty")));
    EXPECT_EQ(f.block->GetCycleStartIndex(1, 10), 3);
    EXPECT_EQ(f.block->GetCycleStartIndex(0, 10), 3);
    EXPECT_EQ(spy.Count(QStringLiteral("GetCycleStartIndex")), 1);
    f.block->m_nPriceKind = 11;
    EXPECT_EQ(f.block->GetCycleStartIndex(1, 10), -1);

    f.block->m_nCompareBaseIdx = 2;
    f.block->m_nCompareBaseOpt = {1, 7, 8, 9, 6};
    const tagCOMPAREBaseInfo info = f.block->GetCompareBaseInfo();
    EXPECT_EQ(info.nScaleType, 0);
    EXPECT_EQ(info.nSecond, 2);
    EXPECT_EQ(info.dDateTime, 3.0);
    EXPECT_EQ(info.nBaseIndex, 2);
    EXPECT_EQ(info.nSettings, (std::array<int, 8>{6, 0, 1, 0, 0, 7, 8, 9}));
}

TEST(SpecialQueryTools, TheLaterToolWinsWithItsCursorAndDragCopy)
{
    QueryPane f(14, kQueryBars);
    auto place = [&](ENANALToolType kind, CPoint a, CPoint b) {
        auto* tool = new CANALDraw(f.pane.GetToolLink(), &f.memDC, kind, 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        tool->SetDataPoint(0, a);
        tool->SetDataPoint(1, b);
        tool->m_rcANALRegion = CRect(0, 0, 100, 200);
        f.block->m_arrTool.append(tool);
        return tool;
    };
    place(ANAL_TOOL_TREND_LINE, {10, 50}, {90, 50});
    place(ANAL_TOOL_TREND_LINE, {50, 10}, {50, 90});
    const struct {
        CPoint pt;
        int tool, point, hoverCursor;
    } rows[] = {
        {{50, 50}, 1, ANAL_SELECT_BODY, 16}, // both lines: the later one
        {{10, 51}, 0, ANAL_SELECT_START, 15},
        {{50, 89}, 1, ANAL_SELECT_END, 15},
        {{80, 150}, -1, -1, -1},
    };
    for (const auto& row : rows) {
        f.block->m_nANALHitPoint = 7;
        f.pane.SetRBlockCursor(0);
        EXPECT_EQ(f.block->CheckSelectANALTool(row.pt.x, row.pt.y, 0), row.tool) << row.pt.x << "," << row.pt.y;
        EXPECT_EQ(f.block->m_nANALHitPoint, 7) << "a hover grabs nothing";
        EXPECT_EQ(f.pane.GetRBlockCursor(), row.hoverCursor < 0 ? 0 : row.hoverCursor);
        f.pane.SetRBlockCursor(0);
        EXPECT_EQ(f.block->CheckSelectANALTool(row.pt.x, row.pt.y, 1), row.tool);
        EXPECT_EQ(f.block->m_nANALHitPoint, row.point);
        EXPECT_EQ(f.pane.GetRBlockCursor(), row.hoverCursor < 0 ? 0 : row.hoverCursor) << "a press on a point or a body";
    }
    f.block->CheckSelectANALTool(10, 50, 1);
    ASSERT_NE(f.block->m_pANALBackup, nullptr);
    EXPECT_EQ(f.block->m_pANALBackup->GetDataPoint(1), CPoint(90, 50));
    f.block->CheckSelectANALTool(50, 10, 1);
    EXPECT_EQ(f.block->m_pANALBackup->GetDataPoint(1), CPoint(50, 90)) << "one copy, overwritten";

    // The cycle chart's base line counts after the listed tools.
    f.block->m_nPriceKind = 17;
    ASSERT_NE(f.block->m_pBaseLineTool, nullptr);
    f.block->m_pBaseLineTool->SetDataPoint(0, CPoint(95, 0));
    f.block->m_pBaseLineTool->SetDataPoint(1, CPoint(95, 200));
    f.block->m_pBaseLineTool->m_rcANALRegion = CRect(0, 0, 100, 200);
    EXPECT_EQ(f.block->CheckSelectANALTool(96, 120, 1), 2);
    f.block->m_nCompareBasePos = 1;
    EXPECT_EQ(f.block->CheckSelectANALTool(96, 120, 1), -1) << "another position type: not a tool";

    // Without bars nothing is tested.
    f.pane.SetPacketFullSize(0);
    EXPECT_EQ(f.block->CheckSelectANALTool(50, 50, 1), -1);
}
