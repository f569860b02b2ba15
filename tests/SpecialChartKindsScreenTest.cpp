// The special kinds a user can pick on the sample's special-chart screen, end to end: screen
// 0502's pane, holding the double's day bars of VIC, is switched from kind to kind as the
// chart-type page switches it, and each paint runs the kind's renderer and leaves the kind's
// own marks in the block: rising and falling colours of the line-break, point-and-figure,
// Renko, Kagi, polyline and scatter marks, the counter-clockwise curve's period colours, the
// cycle chart's lines, the market profile's boxes and price line, and the market map's tiles;
// every kind but the market map also draws today's range bar beside its value axis.
//
// The pane switched on its own asks for no market-map items (the chart window does, see
// EndToEnd.SpecialChartAsSeen): the market map then holds one top-level item per day bar, its
// rate the bar's high, which lies outside every colour band, so every tile is black with the
// level-0 outline around it.
#include "SpecialChartRenkoSupport.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QColor>
#include <QImage>

#include <functional>

namespace {

using PixelProbe = std::function<bool(const QColor&)>;

bool MarkRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool MarkBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}
bool MarkBlack(const QColor& c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}
// Colours of the counter-clockwise curve's periods.
bool MarkGreen(const QColor& c)
{
    return c.green() > 100 && c.red() < 40 && c.blue() < 40;
}
bool MarkOrange(const QColor& c)
{
    return c.red() > 200 && c.green() > 130 && c.green() < 190 && c.blue() < 40;
}

// The band colour of the market profile's price boxes ("OffIn" of its price style, 0x78F5C8).
bool MarkBandGreen(const QColor& c)
{
    return std::abs(c.red() - 0xC8) < 12 && std::abs(c.green() - 0xF5) < 12 && std::abs(c.blue() - 0x78) < 12;
}

// The market map's level-0 outline (0x00FFFF: red and green).
bool MarkYellow(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 60;
}

struct KindMark {
    const char* what;
    PixelProbe probe;
    int least; // pixels inside the block's data area
};

struct SpecialKindCase {
    int kind;
    const char* renderer; // the step of the block's drawing pass
    std::vector<KindMark> marks;
    // What the chart-type page sets on the price object for the kind.
    std::function<void(CObjectIndex&)> page;
};

// The reversal of a Kagi or polyline chart by value (not by ratio), from the page's default
// row of the value presets (the fourth).
void ReversalByValue(CObjectIndex& price)
{
    price.SetCalcObjI_Info(0);
    price.SetCalcObj_Type(3);
}

TEST(SpecialChart, SpecialKinds)
{
    const SpecialKindCase kinds[] = {
        {10, "DrawThreeLineBreakChart", {{"rising lines", MarkRed, 400}, {"falling lines", MarkBlue, 400}}},
        // The smallest box of the price level with a reversal of 2, as the page presets it.
        {11, "DrawPNFChart", {{"X columns", MarkRed, 400}, {"O columns", MarkBlue, 400}},
         [](CObjectIndex& price) { price.SetCalcObj_Type(0); }},
        {12, "DrawCounterClockwiseChart", {{"a green period", MarkGreen, 200}, {"an orange period", MarkOrange, 200}}},
        {13, "DrawRenkoChart", {{"rising bricks", MarkRed, 400}, {"falling bricks", MarkBlue, 400}}},
        // The value method with the page's default row of the value presets.
        {14, "DrawKagiSwingChart", {{"rising swings", MarkRed, 400}, {"falling swings", MarkBlue, 400}}, ReversalByValue},
        {15, "DrawScatterChart", {{"rising points", MarkRed, 400}, {"falling points", MarkBlue, 400}}},
        {16, "DrawPolylineChart", {{"rising lines", MarkRed, 400}, {"falling lines", MarkBlue, 400}}, ReversalByValue},
        // The cycle chart's lines in its kind's style: red, two pixels wide.
        {17, "DrawCycleChart", {{"the cycle lines", MarkRed, 1500}}},
        {18, "DrawMarketProfile", {{"the price boxes", MarkBandGreen, 1500}, {"the price line", MarkRed, 400}}},
        {42, "DrawMarketMap", {{"black tiles", MarkBlack, 50000}, {"tile outlines", MarkYellow, 10000}}},
    };

    SampleTerminal terminal;
    // A session day in the middle of a month and a year: the cycle chart's newest cycle has
    // bars to draw its line through, which on the first day of a cycle it has not.
    terminal.sample.doubleOptions = {QStringLiteral("--market-clock"), QStringLiteral("20261216-130000")};
    ASSERT_TRUE(terminal.Start());
    SpecialScreen screen;
    OpenSpecialScreen(terminal, screen);
    if (HasFatalFailure())
        return;

    for (const SpecialKindCase& k : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind);
        const std::function<void(CCalcBlock&)> page = [&](CCalcBlock& block) {
            if (CObjectIndex* price = SpecialPriceObject(block); price && k.page)
                k.page(*price);
        };
        SwitchSpecialKind(screen, k.kind, page);
        if (HasFatalFailure())
            return;
        CBasicBlock* pane = screen.pane;
        CCalcBlock* block = screen.block;
        EXPECT_EQ(block->m_nPriceKind, k.kind);

        // The block's range labels and extreme markers are written in the rising and falling
        // colours too: without them only the kind's own marks are counted.
        block->m_bShowLHLabel = block->m_bShowLCLabel = block->m_bShowHCLabel = 0;
        if (CObjectIndex* price = SpecialPriceObject(*block))
            price->SetShowMaxMinData(0);
        QStringList steps;
        block->m_rcRangeLabel.SetRectEmpty();
        block->m_fnDrawTrace = [&](const QString& step) { steps << step; };
        pane->DrawBasicBlock(ENDataParsingType(0));
        block->m_fnDrawTrace = nullptr;
        EXPECT_EQ(steps.filter(QString::fromLatin1(k.renderer) + u'(').size(), 1)
            << k.renderer << ": " << steps.join(u' ').toStdString();
        // Today's range against the previous close stands beside the value axis of every kind
        // but the market map, which shows its tiles only.
        if (k.kind != 42) {
            EXPECT_EQ(steps.filter(QStringLiteral("DrawTodayRangeBar(")).size(), 1) << steps.join(u' ').toStdString();
            EXPECT_FALSE(block->m_rcRangeLabel.IsRectEmpty()) << "today's range bar";
        }

        CGlobalMemDC* surface = pane->GetMemDC();
        ASSERT_TRUE(surface && surface->GetMemDCHBitmap());
        const QImage& image = *surface->GetMemDCHBitmap();
        // The block less its title line, its bottom row of texts and the caption buttons'
        // column at its right edge.
        const CRect& r = block->m_rcBlock;
        const QRect data(r.left, r.top + 16, r.Width() - 8, r.Height() - 32);
        for (const KindMark& mark : k.marks)
            EXPECT_GE(CountPixels(image, data, mark.probe), mark.least) << mark.what;
    }
}

} // namespace
