// The tables behind volume at price and the market profile: equal price bands and the bands
// between the value axis's scale lines in packet 4 (edges, volume, share, the last bar's
// band), and the profile's rows of time slots per band (slot lengths, the slot origin, merged
// cells, the rows the profile keeps).
#include "SpecialBuildFixture.h"

#include "axes/YLayer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <vector>

namespace {

struct BandRow {
    double upper, lower, volume, share;
    bool operator==(const BandRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BandRow& r)
{
    return out << "{" << r.upper << ", " << r.lower << ", " << r.volume << ", " << r.share << "}";
}

struct Cell {
    int slot, volume, mark;
    bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& c)
{
    return out << "{slot " << c.slot << ", volume " << c.volume << ", mark " << c.mark << "}";
}

// A market-profile pane with an empty band table (packet 4).
struct ProfilePane : SpecialBuildPane {
    ProfilePane() : SpecialBuildPane(18) { bands = pane.CreatePacketType(4, PST_OHLCV_EXTRA); }

    // Bars of date-time, close and volume.
    void Bars(const std::vector<std::array<double, 3>>& bars)
    {
        QList<tagPacketCoreData> list;
        for (const auto& [dateTime, close, volume] : bars)
            list.append(Bar(dateTime, close, volume));
        Store(list);
    }
    void AddBand(double upper, double lower, double share)
    {
        tagPacketCoreData row;
        row.dHigh = upper;
        row.dLow = lower;
        row.dClose = 0.0;
        row.dOpen = share;
        bands->AddBasic(row);
    }
    std::vector<BandRow> Bands() const
    {
        std::vector<BandRow> rows;
        for (int i = 0; i < bands->GetPacketSize(); ++i)
            rows.push_back({bands->GetValue(PDT_HIGH, i), bands->GetValue(PDT_LOW, i), bands->GetValue(PDT_CLOSE, i),
                            bands->GetValue(PDT_OPEN, i)});
        return rows;
    }
    std::vector<Cell> Cells(int band) const
    {
        std::vector<Cell> cells;
        for (const CCalcBlock::UstMarketprofile& cell : block->m_arMarketProfile[band])
            cells.push_back({cell.nPeriod, cell.nVolume, cell.nMark});
        return cells;
    }

    CPacketMemory* bands = nullptr;
};

TEST(ProfileTable, EqualBandsOverTheClosesRange)
{
    struct Case {
        const char* name;
        std::vector<double> volumes;
        int first, last, count;
        int result;
        std::vector<BandRow> rows;
        int markIndex;
    };
    // Closes 10, 20 and 30: three bands step 10 from 10, the last above the maximum.
    const Case cases[] = {
        {"a close on a shared edge counts in the lower band", {100, 200, 300}, 0, 2, 3, 1,
         {{20, 10, 300, 0.5}, {30, 20, 300, 0.5}, {40, 30, 0, 0}}, 1},
        {"no volume: shares of 0", {0, 0, 0}, 0, 2, 3, 1, {{20, 10, 0, 0}, {30, 20, 0, 0}, {40, 30, 0, 0}}, 1},
        {"a bar without volume is left out", {100, DBL_MAX, 300}, 0, 2, 3, 1,
         {{20, 10, 100, 0.25}, {30, 20, 300, 0.75}, {40, 30, 0, 0}}, 1},
        {"one band covers the whole range", {100, 200, 300}, 0, 2, 1, 1, {{30, 10, 600, 1.0}}, 0},
        {"only the bars of the range count; the edges come from all closes", {100, 200, 300}, 1, 1, 3, 1,
         {{20, 10, 200, 1.0}, {30, 20, 0, 0}, {40, 30, 0, 0}}, 0},
        {"a range past the last bar ends with it", {100, 200, 300}, 0, 99, 3, 1,
         {{20, 10, 300, 0.5}, {30, 20, 300, 0.5}, {40, 30, 0, 0}}, 1},
        {"no band", {100, 200, 300}, 0, 2, 0, 0, {}, -1},
    };
    for (const Case& c : cases) {
        ProfilePane p;
        p.Bars({{1, 10, c.volumes[0]}, {2, 20, c.volumes[1]}, {3, 30, c.volumes[2]}});
        p.block->m_nMPMarkIndex = 7;
        EXPECT_EQ(p.block->CalculatePriceVolume(c.first, c.last, c.count), c.result) << c.name;
        EXPECT_EQ(p.Bands(), c.rows) << c.name;
        EXPECT_EQ(p.block->m_nMPMarkIndex, c.markIndex) << c.name;
    }
}

TEST(ProfileTable, BandsBetweenTheScaleLines)
{
    struct Case {
        const char* name;
        bool rightAxis;
        int count;
        int result;
        std::vector<BandRow> rows;
    };
    // Scale lines 30, 20, 10; after them the axis keeps no value. Closes 10, 20, 30 with
    // volumes 100, 200, 300.
    const Case cases[] = {
        {"the first band 0.01 taller, half-open bands, the open-ended last one ends the table", true, 3, 1,
         {{30 + 0.01, 20, 500, 500.0 / 600}, {20, 10, 100, 100.0 / 600}, {DBL_MAX, 10, 0, 0}}},
        {"the left axis without a right one", false, 2, 1, {{30 + 0.01, 20, 500, 500.0 / 600}, {20, 10, 100, 100.0 / 600}}},
        {"fewer than two lines", true, 1, 0, {}},
    };
    for (const Case& c : cases) {
        ProfilePane p;
        p.Bars({{1, 10, 100}, {2, 20, 200}, {3, 30, 300}});
        CYLayer* axis = c.rightAxis ? p.block->m_pRightYLayer : p.block->m_pLeftYLayer;
        if (!c.rightAxis) {
            delete p.block->m_pRightYLayer;
            p.block->m_pRightYLayer = nullptr;
        }
        axis->m_dLabelValues[0] = 30;
        axis->m_dLabelValues[1] = 20;
        axis->m_dLabelValues[2] = 10;
        axis->m_nLabelCount = 3;
        EXPECT_EQ(p.block->CalculatePriceVolumeByScale(0, 2, c.count), c.result) << c.name;
        EXPECT_EQ(p.Bands(), c.rows) << c.name;
    }

    // An axis full of lines: the bands stop at the values it keeps, and the last band's far
    // edge, past them, is no value.
    ProfilePane full;
    full.Bars({{1, 10, 100}, {2, 20, 200}, {3, 30, 300}});
    CYLayer* axis = full.block->m_pRightYLayer;
    for (int i = 0; i < 50; ++i)
        axis->m_dLabelValues[i] = 50 - i;
    axis->m_nLabelCount = 50;
    EXPECT_EQ(full.block->CalculatePriceVolumeByScale(0, 2, 60), 1);
    const std::vector<BandRow> rows = full.Bands();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[48], (BandRow{2, 1, 0, 0}));
    EXPECT_EQ(rows[49].upper, DBL_MAX);
    EXPECT_EQ(rows[19], (BandRow{31, 30, 300, 0.5}));
}

// 5 January 2024 (a valid origin) from 09:05.
constexpr double Day(int hhmmss) { return 20240105000000.0 + hhmmss; }

TEST(ProfileTable, MarketProfileCellsPerBandAndSlot)
{
    ProfilePane p;
    // Slots of 40 minutes from 08:40, the first bar's minute of the day rounded down.
    p.Bars({{Day(90500), 10, 100},  // band 0, slot 0 (08:40-09:20), the first bar
            {Day(91000), 25, 40},   // band 1, slot 0
            {Day(93000), 10, 50},   // band 0, slot 1 (09:20-10:00)
            {Day(94500), 10, 20},   // band 0, slot 1 again
            {Day(95000), 20, 4},    // on band 0's raised top: bands 0 and 1, slot 1
            {Day(144500), 10, 10},  // band 0, slot 9 (14:40-15:20)
            {Day(145900), 10, 5}}); // the last bar, into slot 9: its mark replaces the 2
    p.AddBand(20, 10, 0.5);
    p.AddBand(30, 20, 0.5);
    p.AddBand(40, 30, 0.0);
    p.block->m_arMarketProfile[2].append({5, 5, 5});
    EXPECT_EQ(p.block->CalculateMarketProfile(p.price, 4), 1);
    EXPECT_EQ(p.Cells(0), (std::vector<Cell>{{0, 100, 0}, {1, 74, 2}, {9, 15, 1}}));
    EXPECT_EQ(p.Cells(1), (std::vector<Cell>{{0, 40, 2}, {1, 4, 2}}));
    EXPECT_TRUE(p.Cells(2).empty()) << "a band without a share of the volume has no cells";
    EXPECT_EQ(p.block->m_nMPLastColumn, 0);
    EXPECT_EQ(p.Bands()[0].upper, 20) << "the table itself keeps its edges";

    // Without volume data the shares are not asked.
    p.pane.SetExistVolumeData(0);
    p.AddBand(60, 50, 0.0);
    p.Bars({{Day(90500), 55, 100}, {Day(91000), 99, 1}});
    EXPECT_EQ(p.block->CalculateMarketProfile(p.price, 4), 1);
    EXPECT_EQ(p.Cells(3), (std::vector<Cell>{{0, 100, 0}}));
    EXPECT_EQ(p.block->m_nMPLastColumn, -1) << "the last bar lies in no band";

    p.pane.SetEndIndex(0);
    EXPECT_EQ(p.block->CalculateMarketProfile(p.price, 4), 0) << "a view that ends at its first bar";
}

TEST(ProfileTable, SlotsOfEachLengthFromTheOrigin)
{
    struct Case {
        int slotIndex;
        int time;
        int slot; // -1: in no slot
    };
    // The origin: the first bar's 09:00 rounded down to the slot length counted from
    // midnight, 09:00 for 20, 30 and 60 minutes, 08:40 for 40 and 08:00 for 120; a day of
    // 360 minutes takes one slot more than fits.
    const Case cases[] = {
        {0, 145900, 17}, {0, 150000, 18}, {0, 152000, 18}, {0, 152100, -1}, {1, 150000, 12},
        {2, 95900, 1},   {2, 150000, 9},  {2, 152000, 9},  {2, 152100, -1}, {3, 150000, 6},
        {4, 145900, 3},  {4, 150000, 3},  {4, 160000, 3},  {4, 160100, -1}, {2, 83900, -1},
    };
    for (const Case& c : cases) {
        ProfilePane p;
        p.Bars({{Day(90000), 10, 1}, {Day(c.time), 10, 1000}, {Day(90100), 99, 1}});
        p.AddBand(20, 10, 0.5);
        p.block->m_nMPSlotIndex = c.slotIndex;
        ASSERT_EQ(p.block->CalculateMarketProfile(p.price, 1), 1);
        int slot = -1;
        for (const Cell& cell : p.Cells(0))
            if (cell.volume == 1000)
                slot = cell.slot;
        EXPECT_EQ(slot, c.slot) << "unit " << c.slotIndex << " at " << c.time;
    }

    // The origin takes the first bar's year and month and the first visible bar's day and
    // time of day: 09:20 starts the slots of 40 minutes (the 14th slot length of the day);
    // 31 March after a first bar in February is no date, and the bar's own time starts them.
    struct Origin {
        double firstBar;
        std::vector<Cell> cells;
    };
    const Origin origins[] = {
        {20240328090000.0, {{0, 1001, 0}}},            // from 09:20: 09:59 in 09:20-10:00
        {20240228090000.0, {{0, 1001, 0}}},            // from 09:20: 09:59 in 09:20-10:00
    };
    for (const Origin& o : origins) {
        ProfilePane p;
        p.Bars({{o.firstBar, 99, 1}, {20240331092000.0, 10, 1}, {20240331095900.0, 10, 1000}, {20240331100000.0, 99, 1}});
        p.pane.SetStartIndex(1);
        p.AddBand(20, 10, 0.5);
        ASSERT_EQ(p.block->CalculateMarketProfile(p.price, 1), 1);
        EXPECT_EQ(p.Cells(0), o.cells) << o.firstBar;
    }
}

TEST(ProfileTable, TheProfileKeepsToItsFiftyRows)
{
    // Sixty bands of 10 and a count one past them, as the renderer passes it: rows for the
    // first fifty bands only; the last bar's band, 55, is not among them.
    ProfilePane p;
    p.Bars({{Day(90500), 35, 100}, {Day(91000), 555, 100}});
    for (int i = 0; i < 60; ++i)
        p.AddBand(i * 10 + 10, i * 10, 1.0 / 60);
    EXPECT_EQ(p.block->CalculateMarketProfile(p.price, 61), 1);
    EXPECT_EQ(p.Cells(3), (std::vector<Cell>{{0, 100, 0}}));
    EXPECT_EQ(p.block->m_nMPLastColumn, -1);
    for (int band = 0; band < CCalcBlock::MARKET_PROFILE_BANDS; ++band)
        if (band != 3)
            EXPECT_TRUE(p.Cells(band).empty()) << band;
}

} // namespace
