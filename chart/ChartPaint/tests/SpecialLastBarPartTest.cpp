// A live tick on a chart of elements (three-line break, point and figure, Renko, Kagi, the
// polyline; every element in view or fixed-width columns; alone, with the moving averages (of
// one-pixel or wide lines) and with their region box) drawn by the chart area's real-time path:
// the picture after every tick is the full redraw's of the same state, pixel for pixel, whether the tick left the elements, moved
// the newest one, took one back, turned the direction or came with a new bar; the usual tick
// is drawn by the partial redraw of the newest elements alone, and a tick whose title texts
// change their widths is drawn by it too.
#include "BuildPaths.h"
#include "ChartAreaHost.h"
#include "PictureDifferences.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ChartWindowSurface.h"

#include "../src/pane/CalcBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace {

// The sample's minute bars in a chart window turned into a chart of elements of the kind as
// the chart-type page turns it, at the kind's automatic amount, every element in view, alone or
// with the moving averages over its elements; or, with fixed-width columns (the chart
// property's bar sizing), the newest three quarters of the elements in view, each in a column
// of the pane's fixed width.
struct SpecialTickChart {
    SpecialTickChart(int kind, bool withAverages, bool regionBox, bool fixedColumns, bool wideAverages = false)
        : host(RootFile(QStringLiteral("sample/Data/Chart")), user.path(), QStringLiteral("0")),
          fixed(fixedColumns)
    {
        host.resize(1000, 640);
        host.show();
        QApplication::processEvents();
        loaded = host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_1Min.csv")), 780,
                                   ENPacketPeriodType(2));
        CBasicBlock& pane = Pane();
        if (fixed)
            pane.SetEquiWidthType(1);
        pane.CreatePacketType(ENPacketMemoryType(7), PST_OHLCV_EXTRA);
        pane.ChangePriceKindType(ENPriceKindType(kind));
        Chain().InitPacketSize(-1, 0);
        pane.Calculate();
        if (withAverages) {
            // The moving averages over the elements, as the indicator menu adds them, with
            // their region box over the newest elements or without.
            averages = pane.AddFMIndicaObj(ENObjectYScaleType(0), QString::fromUtf8("가격이동평균"), -1, 0, 0, 0);
            for (CObjectIndex* object : pane.GetCalcBlock(0)->m_arrObject)
                if (object->GetObjectKindType() == OBJECT_KIND_INDICATOR) {
                    if (!regionBox)
                        object->SetMARegionBox(-1);
                    for (int k = 0; wideAverages && k < object->GetObjElementCount(); ++k)
                        object->GetObjElement(k)->SetLineWeight(3);
                }
            pane.Calculate();
        }
        Fit();
    }
    // The view over every element, as the chart window fits a chart of elements (over the
    // newest three quarters with fixed-width columns).
    void Fit()
    {
        CBasicBlock& pane = Pane();
        const int own = pane.GetPacketTotSize(ENPacketMemoryType(7), PDT_CLOSE);
        const int view = fixed ? std::max(2, own - own / 4) : own;
        Chain().InitPacketSize(own, 0);
        pane.SetStartIndex(own - view);
        pane.SetEndIndex(own - 1);
        pane.SetPacketViewSize(view);
        Chain().SetShowAllStatus(view == own ? 1 : 0);
        pane.SetFullSizeStatus(view == own ? 1 : 0);
        Chain().OnZoomChange(2, view, own - view, 0, 0);
        Chain().CalcEquiXWidthSize(view);
        Chain().DrawBlockChain(DPT_WHOLE);
    }
    CBlockChain& Chain() { return host.Chain(); }
    CBasicBlock& Pane() { return host.Pane(); }
    CPacketMemory& Prices() { return *Pane().GetPacket(ENPacketMemoryType(0)); }
    int Elements() { return Pane().GetPacket(ENPacketMemoryType(7))->GetPacketSize(); }
    QImage Shown() { return Chain().GetWindowSurface().Image().copy(); }

    QTemporaryDir user;
    ChartAreaHost host;
    bool fixed = false;
    bool loaded = false;
    int averages = 0;
};

struct KindCase {
    int kind;
    // With the moving averages, and with their region box over the newest elements.
    bool averages;
    bool regionBox;
    // Fixed-width columns: the elements and the averages' points laid out by the columns'
    // width, not by the pane's slots.
    bool fixedColumns = false;
    // The averages' lines three pixels wide: their partial redraw keeps the lines whose pen
    // reaches into the part from beside it.
    bool wideAverages = false;
};

std::string KindName(const KindCase& c)
{
    const char* name = c.kind == 10 ? "ThreeLineBreak"
                       : c.kind == 11 ? "PointAndFigure"
                       : c.kind == 13 ? "Renko"
                       : c.kind == 14 ? "Kagi"
                                      : "Polyline";
    return std::string(name) + (c.fixedColumns ? "InFixedColumns" : "") + (c.wideAverages ? "WithWideAverages" : "")
           + (c.averages && !c.wideAverages ? "WithAverages" : "")
           + (c.regionBox ? "AndRegionBox" : "");
}

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << KindName(c);
}

class SpecialLastBarPartIncremental : public ::testing::TestWithParam<KindCase> {};

// Seeded ticks and bars: small moves that leave the elements or move the newest one, moves of
// a few amounts that add elements, take them back or turn the direction, the close put back,
// and new bars; after each, the real-time path's picture against the full redraw's.
TEST_P(SpecialLastBarPartIncremental, EveryTickFromTheChangedBarGivesTheFullRedrawsPicture)
{
    SpecialTickChart chart(GetParam().kind, GetParam().averages, GetParam().regionBox, GetParam().fixedColumns,
                           GetParam().wideAverages);
    ASSERT_TRUE(chart.loaded);
    ASSERT_TRUE(chart.Pane().IsAnalysisChart());
    ASSERT_EQ(chart.Pane().GetCalcBlock(0)->m_bFixedColumnWidth, GetParam().fixedColumns ? 1 : 0);
    ASSERT_TRUE(!GetParam().averages || chart.averages > 0);
    ASSERT_GT(chart.Elements(), 5);
    std::mt19937 random(20270101);
    const double base = chart.Prices().GetLastBasic().dClose;
    const double unit = std::max(10.0, std::round(base / 2000.0 / 10.0) * 10.0);
    int usual = 0, usualInPart = 0, grew = 0, shrank = 0;
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE(step);
        tagPacketCoreData bar = chart.Prices().GetLastBasic();
        const int before = chart.Elements();
        const int parts = chart.Chain().GetLastBarPartDraws();
        const int pick = std::uniform_int_distribution<int>(0, 9)(random);
        const int sign = std::uniform_int_distribution<int>(0, 1)(random) ? 1 : -1;
        bool newBar = false;
        if (pick < 6) {
            bar.dClose += sign * unit * std::uniform_int_distribution<int>(1, 2)(random);
        } else if (pick < 8) {
            bar.dClose += sign * unit * std::uniform_int_distribution<int>(8, 40)(random);
        } else if (pick == 8) {
            bar.dClose = base;
        } else {
            newBar = true;
            bar.dDateTime += 100;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose;
            bar.dVolume = 0;
        }
        bar.dHigh = std::max(bar.dHigh, bar.dClose);
        bar.dLow = std::min(bar.dLow, bar.dClose);
        bar.dVolume += 1;
        if (newBar) {
            chart.Prices().AddBasic(bar);
            chart.Pane().CalculateNPReal(DPT_APPENDED, chart.Prices().GetLastBasic(), 0);
        } else {
            chart.Pane().UpdatePacket(ENPacketMemoryType(0), bar, -1);
            chart.Pane().CalculateNPReal(DPT_LAST_BAR, chart.Prices().GetLastBasic(), 0);
        }
        chart.Chain().DrawBlockChain(newBar ? DPT_APPENDED : DPT_LAST_BAR);
        const QImage afterTick = chart.Shown();
        const int after = chart.Elements();
        grew += after > before;
        shrank += after < before;
        // The usual tick: a small move that left the number of elements and every element
        // before the newest as they were.
        if (!newBar && pick < 6 && after == before && !chart.Pane().GetCalcBlock(0)->m_bEarlierElementsChanged) {
            ++usual;
            usualInPart += chart.Chain().GetLastBarPartDraws() > parts;
        }
        chart.Chain().DrawBlockChain(DPT_WHOLE);
        ASSERT_EQ(Differences(afterTick, chart.Shown()), QString());
        // A chart whose elements changed in number shows them all again, drawn in full.
        if (after != before)
            chart.Fit();
    }
    EXPECT_GT(grew, 0) << "ticks and bars that added an element";
    EXPECT_GT(shrank, 0) << "ticks that took one back";
    EXPECT_GT(usual, 10);
    if (!GetParam().averages)
        EXPECT_GE(usualInPart, usual * 2 / 3) << "the usual tick is drawn by the partial redraw";
    // With the averages (and their region box) the partial redraw draws the usual tick as
    // well, over point-and-figure and fixed-width columns too; a tick that moves an average's
    // highest or lowest value in view is drawn in full.
    else
        EXPECT_GE(usualInPart, usual / 4) << "the usual tick with the averages is drawn by the partial redraw";
    if (GetParam().regionBox)
        EXPECT_FALSE(chart.Pane().GetCalcBlock(0)->m_RegionBoxesDrawn.empty()) << "the region box is drawn";
}

// The title row's widths of its texts as the last pass drew them.
std::vector<int> TitleWidths(const CCalcBlock& block)
{
    std::vector<int> widths;
    for (const CCalcBlock::TitleTextDrawn& text : block.m_TitleTextsDrawn)
        widths.push_back(text.ink.Width());
    return widths;
}

class SpecialTitleWidths : public ::testing::TestWithParam<KindCase> {};

// Ticks whose title texts change their widths: the close walked a step at a time up to new
// highs (the title's close, change and the element's high gain digits or lose them), then
// down past the start (a reversal), and a close of a digit more and back; after each, the
// real-time path's picture against the full redraw's, and a title whose widths changed is
// drawn by the partial redraw too.
TEST_P(SpecialTitleWidths, ATickThatChangesATitleTextsWidthGivesTheFullRedrawsPicture)
{
    SpecialTickChart chart(GetParam().kind, GetParam().averages, GetParam().regionBox, GetParam().fixedColumns);
    ASSERT_TRUE(chart.loaded);
    ASSERT_TRUE(chart.Pane().IsAnalysisChart());
    const CCalcBlock& block = *chart.Pane().GetCalcBlock(0);
    const double base = chart.Prices().GetLastBasic().dClose;
    const double unit = std::max(1.0, std::round(base / 20000.0));
    // The day's previous close just under the close: the title's change against it gains and
    // loses digits and turns its sign as the close walks.
    chart.Pane().SetPrevClose(base - 3 * unit);
    chart.Fit();
    std::vector<double> closes;
    for (int k = 1; k <= 40; ++k)
        closes.push_back(base + k * unit);
    for (int k = 39; k >= -40; --k)
        closes.push_back(base + k * unit);
    closes.push_back(base * 10);
    closes.push_back(base);
    int widthChanges = 0, widthChangesInPart = 0;
    for (size_t step = 0; step < closes.size(); ++step) {
        SCOPED_TRACE(step);
        tagPacketCoreData bar = chart.Prices().GetLastBasic();
        const std::vector<int> widthsBefore = TitleWidths(block);
        const int before = chart.Elements();
        const int parts = chart.Chain().GetLastBarPartDraws();
        bar.dClose = closes[step];
        bar.dHigh = std::max(bar.dHigh, bar.dClose);
        bar.dLow = std::min(bar.dLow, bar.dClose);
        bar.dVolume += 1;
        chart.Pane().UpdatePacket(ENPacketMemoryType(0), bar, -1);
        chart.Pane().CalculateNPReal(DPT_LAST_BAR, chart.Prices().GetLastBasic(), 0);
        chart.Chain().DrawBlockChain(DPT_LAST_BAR);
        const QImage afterTick = chart.Shown();
        if (TitleWidths(block) != widthsBefore) {
            ++widthChanges;
            widthChangesInPart += chart.Chain().GetLastBarPartDraws() > parts;
        }
        chart.Chain().DrawBlockChain(DPT_WHOLE);
        ASSERT_EQ(Differences(afterTick, chart.Shown()), QString());
        if (chart.Elements() != before)
            chart.Fit();
    }
    EXPECT_GT(widthChanges, 0) << "ticks that changed a title text's width";
    EXPECT_GT(widthChangesInPart, 0) << "a title of other widths drawn by the partial redraw";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTitleWidths,
                         ::testing::Values(KindCase{13, false, false}, KindCase{11, false, false},
                                           KindCase{14, true, true}, KindCase{10, true, false},
                                           KindCase{13, true, true, true}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return KindName(info.param); });

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialLastBarPartIncremental,
                         ::testing::Values(KindCase{10, false, false}, KindCase{11, false, false},
                                           KindCase{13, false, false}, KindCase{14, false, false},
                                           KindCase{16, false, false}, KindCase{10, true, false},
                                           KindCase{11, true, false}, KindCase{13, true, false},
                                           KindCase{14, true, false}, KindCase{16, true, false},
                                           KindCase{13, true, true}, KindCase{11, true, true},
                                           KindCase{10, true, true}, KindCase{14, true, true},
                                           KindCase{16, true, true}, KindCase{10, true, false, true},
                                           KindCase{11, true, false, true}, KindCase{13, true, false, true},
                                           KindCase{14, true, false, true}, KindCase{16, true, false, true},
                                           KindCase{13, true, true, true}, KindCase{11, false, false, true},
                                           KindCase{10, true, false, false, true}, KindCase{14, true, true, false, true}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return KindName(info.param); });

} // namespace
