// The dense chart's shortcuts over pixel columns (thin candles and thin volume bars a column
// at a time, the max/min labels' bar edges from the extremes of the bars under them) draw the
// pixels of the walk over every bar, on random stores.
#include "BarPaintFixture.h"
#include "BlockPaintFixture.h"

#include "FixedMetricsFont.h"
#include "pane/RowThresholds.h"

#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QRegion>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using Ohlc = PaneFixture::Ohlc;

struct StoreCase {
    const char* name;
    unsigned seed;
    int bars;
    double pitch;    // pixels a bar: below 1, bars share columns
    int levels;      // 0: a random walk; otherwise prices drawn from this many levels (ties, flat bars)
    double gaps;     // the share of bars with an empty value
    double specials; // the share of values that are NaN or infinite
    double flats = 0.15;  // the share of bars whose close is their open
    double tall = 0.0;    // the share of bars reaching far above and below the others
    int tallEvery = 0;    // every tallEvery-th bar (counted from the first) reaches as far as well
    double crossed = 0.0; // the share of bars whose high lies below their low
};

std::vector<Ohlc> RandomBars(const StoreCase& c)
{
    std::mt19937 random(c.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Ohlc> bars;
    double close = 50;
    for (int i = 0; i < c.bars; ++i) {
        const auto price = [&] {
            if (c.levels > 0)
                return 20.0 + 60.0 * double(random() % unsigned(c.levels)) / c.levels;
            close = std::clamp(close + (unit(random) - 0.5) * 3.0, 5.0, 95.0);
            return close;
        };
        const double open = price(), shut = unit(random) < c.flats ? open : price();
        double high = std::max(open, shut) + (c.levels > 0 ? 0.0 : unit(random) * 4.0);
        double low = std::min(open, shut) - (c.levels > 0 ? 0.0 : unit(random) * 4.0);
        if ((c.tall > 0.0 && unit(random) < c.tall) || (c.tallEvery > 0 && i % c.tallEvery == c.tallEvery - 1)) {
            high += 20.0 + unit(random) * 10.0;
            low -= 20.0 + unit(random) * 10.0;
        }
        if (c.crossed > 0.0 && unit(random) < c.crossed)
            std::swap(high, low);
        bars.push_back({open, high, low, shut});
    }
    return bars;
}

// The same bars on a fresh block, with gaps and NaN or infinite values where the case asks.
struct DenseBlock : BarBlock {
    DenseBlock(const StoreCase& c, int left) : BarBlock(RandomBars(c), c.pitch, kWhite, left)
    {
        std::mt19937 random(c.seed + 1);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()};
        const ENPacketDataType columns[] = {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE};
        for (int i = 0; i < c.bars; ++i) {
            if (unit(random) < c.gaps)
                Empty(i, columns[random() % 4]);
            if (unit(random) < c.specials)
                pane.GetPacket(0)->SetValue(columns[random() % 4], i, specials[random() % 3]);
        }
    }
};

struct Look {
    int compareType, sameType, dataType, start;
    double max, min; // the block's scale
    bool invert;
    double fill = 1.0;        // the block's fill ratio
    bool sameColours = false; // every set in one colour
    bool clipped = false;     // the painter clipped to a few rectangles
};

void Prepare(DenseBlock& f, const Look& look, int bars)
{
    CDrawBlock& block = f.block();
    block.m_nUpDownBasis = look.compareType;
    f.pane.SetPrcSameColorType(look.sameType);
    f.price->SetObjCandleDataType(look.dataType);
    f.pane.SetStartIndex(look.start);
    f.pane.SetPacketViewSize(bars - look.start);
    block.m_dPriceYMax = look.max;
    block.m_dPriceYMin = look.min;
    block.m_bInvertScale = look.invert ? 1 : 0;
    block.m_dFillRatio = look.fill;
    if (look.sameColours)
        for (auto colour : {&CObjectElement::SetUpOutSideColor, &CObjectElement::SetDnOutSideColor,
                            &CObjectElement::SetUpDnOutSideColor, &CObjectElement::SetDnUpOutSideColor,
                            &CObjectElement::SetSameLineColor})
            (f.element->*colour)(kUpColour);
    if (look.clipped)
        f.canvas.painter.setClipRegion(QRegion(0, 20, 60, 45) + QRegion(40, 55, 80, 30) + QRegion(5, 90, 30, 25));
    // The one-pixel solid pen a chart's drawing leaves before the candles: their lines are
    // written straight into the picture.
    f.canvas.painter.setPen(MakePen(PS_SOLID, 1, 0x000000));
}

const StoreCase kStores[] = {
    {"a walk, two bars a column", 1, 400, 0.5, 0, 0.0, 0.0},
    {"a walk, sixty-five bars a column", 2, 6500, 1.0 / 65, 0, 0.0, 0.0},
    {"a walk, a bar a column", 3, 150, 1.0, 0, 0.0, 0.0},
    {"few levels: ties and flat bars", 4, 3000, 0.04, 3, 0.0, 0.0},
    {"gaps", 5, 3000, 0.05, 0, 0.3, 0.0},
    {"mostly gaps", 6, 2000, 0.05, 0, 0.9, 0.0},
    {"NaN and infinite values", 7, 2000, 0.05, 0, 0.05, 0.02},
    {"flat bars and gaps", 8, 2500, 0.03, 2, 0.2, 0.0},
    // A column's last bar covering what the bars before it reach: the walk stops there.
    {"a tall bar late in each column", 9, 6500, 1.0 / 65, 0, 0.0, 0.0, 0.15, 0.0, 65},
    {"a tall bar early in each column", 10, 6500, 1.0 / 65, 0, 0.0, 0.0, 0.15, 0.0, 60},
    {"tall bars at random, gaps", 11, 5000, 0.02, 0, 0.1, 0.0, 0.15, 0.04},
    {"every bar tall", 12, 3000, 0.03, 0, 0.0, 0.0, 0.15, 1.0},
    {"doji: most bars flat with wicks", 13, 4000, 0.025, 0, 0.0, 0.0, 0.8},
    {"highs below lows", 14, 3000, 0.04, 0, 0.05, 0.0, 0.15, 0.02, 0, 0.1},
};

const Look kLooks[] = {
    {1, 0, 0, 0, 100, 0, false},  // by the close, flat bars keep the set before
    {0, 1, 0, 40, 100, 0, false}, // by the open, flat bars by the closes before; bars before the view
    {1, 2, 1, 0, 100, 0, false},  // the Same set; the upper wick only
    {1, 0, 3, 0, 100, 0, false},  // no wicks
    {1, 0, 0, 0, 70, 30, false},  // a scale narrower than the bars: rows beyond the block
    {1, 1, 2, 0, 100, 0, true},   // inverted: the walk over every bar
    {1, 0, 0, 0, 97.3, 3.1, false, 0.83}, // rows' edges between round values
    {1, 2, 0, 0, 100, 0, false, 1.0, true}, // every set in one colour
    {0, 0, 0, 0, 100, 0, false, 1.0, false, true}, // clipped
};

// Scales with an infinite end, where a finite value's row is one row and an infinite one's
// the last: a row no longer falls as the value rises.
const Look kEndlessLooks[] = {
    {1, 0, 0, 0, 100, -std::numeric_limits<double>::infinity(), false},
    {0, 1, 2, 0, 100, -std::numeric_limits<double>::infinity(), false, 0.6},
};

} // namespace

TEST(DenseShortcuts, ThinCandlesByColumnsDrawThePixelsOfEveryBarInOrder)
{
    std::vector<Look> looks(std::begin(kLooks), std::end(kLooks));
    looks.insert(looks.end(), std::begin(kEndlessLooks), std::end(kEndlessLooks));
    for (const StoreCase& store : kStores) {
        for (const Look& look : looks) {
            for (const int left : {10, 0}) {
                SCOPED_TRACE(std::string(store.name) + ", look " + std::to_string(&look - looks.data()) + ", left " +
                             std::to_string(left));
                const auto draw = [&](bool shortcuts, int& first, int& count) {
                    DenseBlock f(store, left);
                    Prepare(f, look, store.bars);
                    f.block().m_nMarkFirst1 = -7;
                    f.block().m_nMarkCount1 = -7;
                    CDrawBlock::s_columnShortcuts = shortcuts;
                    f.block().DrawCandleChart(f.price, 0);
                    CDrawBlock::s_columnShortcuts = true;
                    first = f.block().m_nMarkFirst1;
                    count = f.block().m_nMarkCount1;
                    return f.canvas.Done().copy();
                };
                int plainFirst = 0, plainCount = 0, first = 0, count = 0;
                const QImage plain = draw(false, plainFirst, plainCount);
                const QImage columns = draw(true, first, count);
                QImage blank(plain.size(), plain.format());
                blank.fill(Qt::white);
                ASSERT_NE(plain, blank) << "the bars draw something";
                EXPECT_EQ(columns, plain);
                EXPECT_EQ(first, plainFirst) << "the last bar's rows the redraw reads";
                EXPECT_EQ(count, plainCount);
            }
        }
    }
}

// The value the candles' walk compares a bar with for each row is the least value that row
// or a row above takes, to the last bit, on scales of many sizes, fills and margins.
TEST(DenseShortcuts, RowThresholdsAreTheLeastValuesOnEachRowOrAbove)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const struct {
        double max, min;
    } ranges[] = {{100, 0}, {97.3, 3.1}, {1e-3 + 5e-6, 1e-3}, {50.000002, 50}, {1e12, -1e12}, {1e300, -1e300}, {-7.5, -8.25}};
    for (const auto& range : ranges) {
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(std::to_string(range.max) + " to " + std::to_string(range.min) + ", scale " + std::to_string(k));
            LinearRows rows;
            rows.max = range.max;
            rows.min = range.min;
            rows.empty = false;
            rows.height = 20 + int(random() % 900);
            rows.fill = 0.4 + 0.6 * unit(random);
            rows.margin = (1.0 - rows.fill) * rows.height / (k % 2 ? 1 : 2);
            rows.top = int(random() % 50);
            rows.low = rows.top - int(random() % 30);
            rows.high = rows.top + rows.height;
            const LinearRows::Scale scale = rows.Prepared();
            RowThresholds thresholds(scale);
            const int highest = scale(inf), lowest = scale(-inf);
            // Asked from the bottom up, then again from the top down.
            for (const bool again : {false, true}) {
                for (int n = 0; n <= lowest - highest + 4; ++n) {
                    const int r = again ? highest - 2 + n : lowest + 2 - n;
                    const double v = thresholds.AtOrAbove(r);
                    if (r < highest) {
                        EXPECT_TRUE(std::isnan(v)) << r;
                        continue;
                    }
                    ASSERT_FALSE(std::isnan(v)) << r;
                    EXPECT_LE(scale(v), r) << r;
                    if (v != -inf)
                        EXPECT_GT(scale(std::nextafter(v, -inf)), r) << r << " " << v;
                }
            }
        }
    }
}

TEST(DenseShortcuts, MaxMinLabelsStandWhereTheWalkOverEveryBarPutsThem)
{
    for (const StoreCase& store : kStores) {
        for (const Look& look : kLooks) {
            SCOPED_TRACE(std::string(store.name) + ", look " + std::to_string(&look - kLooks));
            const auto draw = [&](bool shortcuts) {
                DenseBlock f(store, 10);
                Prepare(f, look, store.bars);
                QFont font(FixedMetricsFontFamily());
                font.setPixelSize(12);
                f.canvas.painter.setFont(font);
                f.pane.SetShowBlockExBtn(0);
                CDrawBlock& block = f.block();
                block.m_dYZoomRatio = 0.5;
                block.m_rcRatioRow = CRect();
                // The highest high and lowest low in view, as the range pass finds them.
                const CPacketMemory& bars = *f.pane.GetPacket(0);
                double high = -1e300, low = 1e300;
                int highIndex = look.start, lowIndex = look.start;
                for (int i = look.start; i < store.bars; ++i) {
                    const double h = bars.GetValue(PDT_HIGH, i), l = bars.GetValue(PDT_LOW, i);
                    if (h != DBL_MAX && std::isfinite(h) && h > high)
                        high = h, highIndex = i;
                    if (l != DBL_MAX && std::isfinite(l) && l < low)
                        low = l, lowIndex = i;
                }
                CDrawBlock::s_columnShortcuts = shortcuts;
                block.DrawCandleChart(f.price, 0);
                block.DrawMaxMinData(look.max, look.min, high, low, highIndex, lowIndex, f.price);
                CDrawBlock::s_columnShortcuts = true;
                return f.canvas.Done().copy();
            };
            const QImage plain = draw(false);
            EXPECT_EQ(draw(true), plain);
        }
    }
}

TEST(DenseShortcuts, ThinVolumeBarsByColumnsDrawThePixelsOfEveryBar)
{
    const struct {
        const char* name;
        unsigned seed;
        int bars;
        double max, min; // the volume scale
        double gaps, zeros, negatives, specials;
    } cases[] = {
        {"thirty bars a column", 1, 3000, 200, 0, 0.0, 0.0, 0.0, 0.0},
        {"under two bars a column, gaps and bars on the base", 2, 150, 200, 0, 0.2, 0.2, 0.0, 0.0},
        {"bars on the base", 3, 2000, 200, 0, 0.1, 0.6, 0.0, 0.0},
        {"volumes beyond the scale", 4, 2500, 80, 20, 0.0, 0.1, 0.0, 0.0},
        {"below zero: bars on both sides of the base", 5, 2000, 200, -100, 0.1, 0.1, 0.4, 0.0},
        {"NaN and infinite volumes", 6, 2000, 200, 0, 0.1, 0.1, 0.0, 0.03},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(c.seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()};
        QList<tagPacketCoreData> bars;
        double volume = 100;
        for (int i = 0; i < c.bars; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = i + 1.0;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 10;
            volume = std::clamp(volume + (unit(random) - 0.5) * 40, 0.0, 190.0);
            bar.dVolume = unit(random) < c.gaps       ? DBL_MAX
                          : unit(random) < c.zeros    ? 0.0
                          : unit(random) < c.specials ? specials[random() % 3]
                          : unit(random) < c.negatives ? -volume / 2
                                                      : volume;
            bars.append(bar);
        }
        const auto draw = [&](bool shortcuts) {
            BlockOnCanvas f(2);
            f.Store(bars);
            CObjectIndex* object = f.Add(1, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
            CObjectElement* element = object->AddObjEmptyElement();
            element->SetOffOutSideColor(0x202020);
            element->SetOffInSideColor(0x808080);
            object->SetObjectVolBarType(0);
            f.Block(1).m_dVolYMax = c.max;
            f.Block(1).m_dVolYMin = c.min;
            CDrawBlock::s_columnShortcuts = shortcuts;
            f.Block(1).DrawVolumeBarChart(object, 0);
            CDrawBlock::s_columnShortcuts = true;
            return f.canvas.Done().copy();
        };
        const QImage plain = draw(false);
        QImage blank(plain.size(), plain.format());
        blank.fill(Qt::white);
        ASSERT_NE(plain, blank) << "the bars draw something";
        EXPECT_EQ(draw(true), plain);
    }
}
