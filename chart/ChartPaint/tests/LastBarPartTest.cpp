// A tick on the last bar drawn by the chart area's partial redraw: the picture after it is
// the full redraw's of the same state, pixel for pixel, tick after tick; a tick that moves a
// scale, a high or low or a title falls back to the full redraw.
#include "BuildPaths.h"
#include "ChartAreaHost.h"
#include "PictureDifferences.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "../src/pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// The sample's minute bars in a chart window with candles and volume, the moving averages and
// Bollinger's bands over the price, MACD and RSI in blocks of their own, as the indicator
// menu adds them from the sample's system folder.
struct TickChart {
    explicit TickChart(int view)
        : host(RootFile(QStringLiteral("sample/Data/Chart")), user.path(), QStringLiteral("0"))
    {
        host.resize(1000, 640);
        host.show();
        QApplication::processEvents();
        loaded = host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_1Min.csv")), view,
                                   ENPacketPeriodType(2));
        const struct {
            int scale;
            const char* name;
        } indicators[] = {{0, "가격이동평균"}, {0, "Bollinger Band"}, {4, "MACD"}, {4, "RSI"}};
        for (const auto& indicator : indicators)
            added += Pane().AddFMIndicaObj(ENObjectYScaleType(indicator.scale), QString::fromUtf8(indicator.name), -1,
                                           0, 0, 0) > 0
                         ? 1
                         : 0;
        Chain().DrawBlockChain(DPT_WHOLE);
    }
    CBlockChain& Chain() { return host.Chain(); }
    CBasicBlock& Pane() { return host.Pane(); }
    const CPacketMemory& Prices() { return *Pane().GetPacket(ENPacketMemoryType(0)); }
    tagPacketCoreData Last() { return Prices().GetLastBasic(); }
    // What the window shows.
    QImage Shown() { return Chain().GetWindowSurface().Image().copy(); }
    // The newest bar changed in place as a real-time record changes it, calculated and drawn
    // by the real-time path.
    void Tick(const std::function<void(tagPacketCoreData&)>& change)
    {
        tagPacketCoreData bar = Last();
        change(bar);
        Pane().UpdatePacket(ENPacketMemoryType(0), bar, -1);
        Pane().CalculateReal(DPT_LAST_BAR, 1, 0);
        Chain().DrawBlockChain(DPT_LAST_BAR);
    }
    // The picture a full redraw gives of the same state.
    QImage FullRedraw()
    {
        Chain().DrawBlockChain(DPT_WHOLE);
        return Shown();
    }

    QTemporaryDir user;
    ChartAreaHost host;
    bool loaded = false;
    int added = 0;
};

// How a tick is drawn: by the partial redraw, by the full one (a scale, a high or a low
// moved), or either (the indicators' ranges may follow the bar).
enum class Drawing { Part, Full, Either };

struct TickCase {
    const char* name;
    std::function<void(tagPacketCoreData&)> change;
    Drawing drawing;
    // Whether the picture is compared with a chart that never drew the ticks before as well:
    // what a drawing keeps of the last (the axes' label unit, the memory DC's pens and
    // fonts) must follow what it was worked out from, which a redraw of the same chart would
    // take again just as stale.
    bool fresh = false;
};

// Each tick on the bar as the previous one left it: up and down inside its range, the volume
// up, then past the view's highest high and lowest low, and the bar's time moved.
std::vector<TickCase> Ticks()
{
    return {
        {"close up inside the range", [](tagPacketCoreData& b) { b.dClose = b.dHigh; }, Drawing::Part},
        {"close down inside the range", [](tagPacketCoreData& b) { b.dClose = b.dLow; }, Drawing::Part},
        {"volume up", [](tagPacketCoreData& b) { b.dVolume += 700; }, Drawing::Part},
        {"close back to the middle", [](tagPacketCoreData& b) { b.dClose = (b.dHigh + b.dLow) / 2; }, Drawing::Part},
        // The volume's last-value mark over its axis' label of a round value, then off it
        // again: the label it covered shows once more, the axis' other labels as they were.
        {"volume on a round value its axis labels", [](tagPacketCoreData& b) { b.dVolume = 10000; }, Drawing::Part},
        {"volume off the label again", [](tagPacketCoreData& b) { b.dVolume = 12500; }, Drawing::Part},
        // A title value a digit longer: the title row's pieces change their width, so the row
        // is drawn again from its left, not only the pieces whose texts changed.
        {"volume a digit longer", [](tagPacketCoreData& b) { b.dVolume = 112500; }, Drawing::Either},
        {"volume a digit shorter again", [](tagPacketCoreData& b) { b.dVolume = 12600; }, Drawing::Either},
        // The price axis' labels too wide with their separators (shown in thousands), then
        // whole again.
        {"a high past what the price axis shows whole",
         [](tagPacketCoreData& b) { b.dClose = b.dHigh = b.dHigh * 1e6; }, Drawing::Full, true},
        {"the high back to what the price axis shows whole",
         [](tagPacketCoreData& b) { b.dClose = b.dHigh = b.dHigh / 1e6; }, Drawing::Full, true},
        {"new high of the view", [](tagPacketCoreData& b) { b.dClose = b.dHigh = b.dHigh + 900; }, Drawing::Full},
        {"close down inside the new range", [](tagPacketCoreData& b) { b.dClose = b.dHigh - 100; }, Drawing::Either},
        {"new low of the view", [](tagPacketCoreData& b) { b.dClose = b.dLow = b.dLow - 1800; }, Drawing::Full},
        {"volume up again", [](tagPacketCoreData& b) { b.dVolume += 300; }, Drawing::Either},
        // The newest bar's volume the lowest of the view, as a bar that just opened has it: the
        // volume block's scale and its lowest-value label follow each tick (that block is
        // drawn whole with the part), then the volume back among the others.
        {"volume the lowest of the view", [](tagPacketCoreData& b) { b.dVolume = 1; }, Drawing::Either},
        {"volume up while still the lowest", [](tagPacketCoreData& b) { b.dVolume = 3; }, Drawing::Either},
        {"volume back among the others", [](tagPacketCoreData& b) { b.dVolume = 12600; }, Drawing::Either},
        // The bar's time a minute on, as a tick chart's newest bar takes its tick's time: the
        // highest value's label (the bar's time in it) and the date axis change beyond the part.
        {"the bar's time a minute on", [](tagPacketCoreData& b) { b.dDateTime += 100; }, Drawing::Full},
    };
}

// How the bars before the part are coloured and placed: the partial redraw walks only the
// bars its part reaches, each run taking its colours from the bars just before it. Flat bars
// (open equal to close) keep, take by the earlier closes or have their own colour, and the
// volume bars follow the price bars, the close, the volume, the high or the median.
struct ChartSetup {
    const char* name;
    std::function<void(TickChart&)> apply;
};

// The bars of the last run (those a tick redraws at the right) flat from three before its
// first bar to the third-last, the bar before them falling and the last bar of the run before
// rising; when asked, the same bars without a volume, the bar before them with the smallest
// and the bar before the view with the largest; then the colourings. A run that did not take
// its colours from the bars before it would show in the newest bars. (The indicators stay as
// calculated before: the full redraw and the tick's draw the same values.)
void FlatBarsFromThePartsStart(TickChart& chart, int sameColour, int volumeColouring, bool volumesMissing = false)
{
    CBasicBlock& pane = chart.Pane();
    const auto runs = pane.LastBarPartBars(pane.LastBarPart());
    ASSERT_FALSE(runs.empty());
    const int first = runs.back().first;
    const int last = chart.Prices().GetPacketSize() - 1;
    ASSERT_GT(first - 4, pane.GetStartIndex());
    const auto value = [&](ENPacketDataType column, int i) { return chart.Prices().GetValue(column, i); };
    const auto set = [&](int i, ENPacketDataType column, double v) { pane.UpdatePacket(ENPacketMemoryType(0), column, v, i); };
    if (runs.size() > 1) {
        const int before = runs[runs.size() - 2].second;
        set(before, PDT_OPEN, value(PDT_LOW, before));
        set(before, PDT_CLOSE, value(PDT_HIGH, before));
    }
    set(first - 4, PDT_OPEN, value(PDT_HIGH, first - 4));
    set(first - 4, PDT_CLOSE, value(PDT_LOW, first - 4));
    for (int i = first - 3; i <= last - 2; ++i)
        set(i, PDT_OPEN, value(PDT_CLOSE, i));
    if (volumesMissing) {
        set(first - 4, PDT_VOLUME, 1.0);
        if (pane.GetStartIndex() > 0)
            set(pane.GetStartIndex() - 1, PDT_VOLUME, 1e9);
        for (int i = first - 3; i <= last - 3; ++i)
            set(i, PDT_VOLUME, DBL_MAX);
    }
    pane.SetPrcSameColorType(sameColour);
    if (CDrawBlock* block = pane.GetVolumeChtBlock())
        if (CObjectIndex* volume = block->GetVolumeObject())
            volume->SetObjectVolBarType(ENVolBarColorType(volumeColouring));
}

std::vector<ChartSetup> Setups()
{
    return {
        {"as loaded", [](TickChart&) {}},
        {"flat bars keep the colour, volume by the close", [](TickChart& c) { FlatBarsFromThePartsStart(c, 0, 2); }},
        {"flat bars by the earlier closes, volume by the volume",
         [](TickChart& c) { FlatBarsFromThePartsStart(c, 1, 3, true); }},
        {"flat bars in their own colour, volume by the high", [](TickChart& c) { FlatBarsFromThePartsStart(c, 2, 4, true); }},
        {"volume by the close, bars without a volume before the part",
         [](TickChart& c) { FlatBarsFromThePartsStart(c, 0, 2, true); }},
        {"volume by the price bars", [](TickChart& c) { FlatBarsFromThePartsStart(c, 0, 1); }},
        {"volume by the median", [](TickChart& c) { FlatBarsFromThePartsStart(c, 0, 5, true); }},
    };
}

class LastBarPart : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    int View() const { return std::get<0>(GetParam()); }
    // The chart of the view with its setup applied and drawn in full.
    void SetUp(TickChart& chart) const
    {
        const ChartSetup setup = Setups()[size_t(std::get<1>(GetParam()))];
        SCOPED_TRACE(setup.name);
        setup.apply(chart);
        chart.Chain().DrawBlockChain(DPT_WHOLE);
    }
};

TEST_P(LastBarPart, EveryTickGivesTheFullRedrawsPicture)
{
    TickChart chart(View());
    ASSERT_TRUE(chart.loaded);
    ASSERT_EQ(chart.added, 4);
    ASSERT_GE(chart.Pane().GetBlockCount(), 4);
    SetUp(chart);
    int partial = 0;
    const int bandsBefore = chart.Chain().GetLastBarBandDraws();
    for (const TickCase& tick : Ticks()) {
        const int before = chart.Chain().GetLastBarPartDraws();
        chart.Tick(tick.change);
        const bool drawnInPart = chart.Chain().GetLastBarPartDraws() > before;
        const QImage afterTick = chart.Shown();
        EXPECT_EQ(Differences(afterTick, chart.FullRedraw()), QString()) << tick.name;
        if (tick.fresh) {
            TickChart fresh(View());
            SetUp(fresh);
            const tagPacketCoreData bar = chart.Last();
            fresh.Tick([&](tagPacketCoreData& b) { b = bar; });
            EXPECT_EQ(Differences(afterTick, fresh.FullRedraw()), QString()) << tick.name << " (a fresh chart)";
        }
        if (tick.drawing == Drawing::Part)
            EXPECT_TRUE(drawnInPart) << tick.name;
        else if (tick.drawing == Drawing::Full)
            EXPECT_FALSE(drawnInPart) << tick.name;
        partial += drawnInPart ? 1 : 0;
    }
    EXPECT_GE(partial, 4);
    // The ticks that moved one block's scale drew that block's band with the part, not the
    // whole picture.
    EXPECT_GE(chart.Chain().GetLastBarBandDraws() - bandsBefore, 3);
}

TEST_P(LastBarPart, TicksInARowStayTheFullRedrawsPicture)
{
    TickChart chart(View());
    ASSERT_TRUE(chart.loaded);
    SetUp(chart);
    const double high = chart.Last().dHigh, low = chart.Last().dLow;
    const int before = chart.Chain().GetLastBarPartDraws();
    // Ten ticks, each drawn after the last one's partial redraw, none of them redrawn in full.
    for (int i = 0; i < 10; ++i)
        chart.Tick([&](tagPacketCoreData& b) {
            b.dClose = i % 2 ? high : low;
            b.dVolume += 50;
        });
    EXPECT_EQ(chart.Chain().GetLastBarPartDraws(), before + 10);
    const QImage afterTicks = chart.Shown();
    EXPECT_EQ(Differences(afterTicks, chart.FullRedraw()), QString());
}

// Whether a block of the pane wrote back the strip it kept under its right axis' marks.
bool AnyBlockWroteItsStripBack(CBasicBlock& pane)
{
    for (int i = 0; i < pane.GetBlockCount(); ++i)
        if (const CDrawBlock* block = pane.GetDrawBlock(i); block && block->m_bBackdropRestored)
            return true;
    return false;
}

TEST_P(LastBarPart, EveryTickInARowGivesTheFullRedrawsPictureOfItsBar)
{
    // The ticks of the table one after the other, none followed by a full redraw of its own
    // (the strips a tick keeps under the value axes' marks are written back by the next
    // ticks), each beside a chart that took the same bar and was drawn in full.
    TickChart chart(View()), other(View());
    ASSERT_TRUE(chart.loaded && other.loaded);
    SetUp(chart);
    SetUp(other);
    int writtenBack = 0;
    for (const TickCase& tick : Ticks()) {
        chart.Tick(tick.change);
        writtenBack += AnyBlockWroteItsStripBack(chart.Pane()) ? 1 : 0;
        const tagPacketCoreData bar = chart.Last();
        other.Tick([&](tagPacketCoreData& b) { b = bar; });
        EXPECT_EQ(Differences(chart.Shown(), other.FullRedraw()), QString()) << tick.name;
    }
    EXPECT_GE(writtenBack, 3);
}

TEST_P(LastBarPart, AFullRedrawAfterATickShowsItsOwnValues)
{
    // The marks a tick's partial redraw placed by its plan are that drawing's alone: the bar
    // changed once more and drawn in full shows what a chart ticked once to the same bar shows.
    TickChart chart(View()), other(View());
    ASSERT_TRUE(chart.loaded && other.loaded);
    SetUp(chart);
    SetUp(other);
    const int partDraws = chart.Chain().GetLastBarPartDraws();
    chart.Tick([](tagPacketCoreData& b) { b.dClose = b.dHigh; });
    EXPECT_GT(chart.Chain().GetLastBarPartDraws(), partDraws);
    tagPacketCoreData bar = chart.Last();
    bar.dClose = bar.dLow;
    bar.dVolume += 50;
    chart.Pane().UpdatePacket(ENPacketMemoryType(0), bar, -1);
    chart.Pane().CalculateReal(DPT_LAST_BAR, 1, 0);
    const QImage redrawn = chart.FullRedraw();
    other.Tick([&](tagPacketCoreData& b) { b = bar; });
    EXPECT_EQ(Differences(redrawn, other.FullRedraw()), QString());
}

// The price block whose high-low ratio row the last drawing drew, or none.
const CDrawBlock* RatioRowBlock(CBasicBlock& pane)
{
    for (int i = 0; i < pane.GetBlockCount(); ++i)
        if (const CDrawBlock* b = pane.GetDrawBlock(i); b && !b->m_rcRatioRow.IsRectEmpty())
            return b;
    return nullptr;
}

TEST_P(LastBarPart, TheRatioRowsOtherEndIsInTheTicksPartOnlyWhenTheRowGoesThere)
{
    // The high-low ratio row stands at its block's top while the close is below the middle of
    // the view's range and at the bottom above it. A tick that keeps it where it is leaves the
    // other end's pixels (left of the newest bars) out of its part; a tick across the middle
    // takes them in, and its picture is the full redraw's.
    TickChart chart(View());
    ASSERT_TRUE(chart.loaded);
    SetUp(chart);
    CBasicBlock& pane = chart.Pane();
    const CDrawBlock* block = RatioRowBlock(pane);
    ASSERT_NE(block, nullptr);
    const CRect r = block->m_rcBlock;
    const CRect row = block->m_rcRatioRow;
    const bool atTop = row.top < (r.top + r.bottom) / 2;
    const int h = row.Height();
    const int left = row.left - 1, right = pane.LastBarPartLeft() - 1;
    ASSERT_LT(left, right);
    const QRegion otherEnd(atTop ? QRect(QPoint(left, r.bottom - 2 - h), QPoint(right, r.bottom))
                                 : QRect(QPoint(left, r.top + 1), QPoint(right, r.top + 3 + h)));
    const double middle = (block->m_dHighValue + block->m_dLowValue) / 2;
    const double close = chart.Last().dClose;
    const double across = 2 * middle - close + (atTop ? 1.0 : -1.0);
    for (const double c : {close, across}) {
        SCOPED_TRACE(c);
        tagPacketCoreData bar = chart.Last();
        bar.dClose = c;
        bar.dHigh = std::max(bar.dHigh, c);
        bar.dLow = std::min(bar.dLow, c);
        pane.UpdatePacket(ENPacketMemoryType(0), bar, -1);
        pane.CalculateReal(DPT_LAST_BAR, 1, 0);
        const QRegion part = pane.LastBarPart();
        if (c == close)
            EXPECT_TRUE(part.intersected(otherEnd).isEmpty());
        else
            EXPECT_TRUE(otherEnd.subtracted(part).isEmpty());
        chart.Chain().DrawBlockChain(DPT_LAST_BAR);
        const QImage afterTick = chart.Shown();
        EXPECT_EQ(Differences(afterTick, chart.FullRedraw()), QString());
    }
    const CRect moved = block->m_rcRatioRow;
    EXPECT_NE(moved.top < (r.top + r.bottom) / 2, atTop);
}

// A hundred bars in view (wide candles, the pane's own redraw) and all 780 (a bar a pixel),
// in each setup.
INSTANTIATE_TEST_SUITE_P(Views, LastBarPart,
                         ::testing::Combine(::testing::Values(100, 780),
                                            ::testing::Range(0, int(Setups().size()))));

} // namespace
