/*
 * Checks the map that turns prices into grid rows and back. A CMapHogaRow is laid out over a price
 * range with Init, filled with Add and possibly turned over with Reverse, then read through
 * FindByPrice, FindByRow and RowOfPrice. The first entry sits on row 20 and 20 rows stay empty at
 * either end, so a completely filled range of n prices has n + 40 rows. A lookup that finds
 * nothing answers with a null entry or row -1. One static switch decides whether entries are made
 * at once or when first found, and both ways must give the same answers.
 */
#include "LadderGrid/MapHogaRow.h"

#include <QStringList>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Prices 10000 .. 12000 in steps of 100, added upwards as the grid manager adds them.
void fillRange(CMapHogaRow& map)
{
    // Both limits belong to the range: (12000 - 10000) / 100 + 1 = 21 slots. A fatal gtest
    // assertion returns from the function it stands in, so this helper has to return void.
    ASSERT_EQ(map.Init(10000, 12000, 100, 0), 1);
    for (int price = 10000; price <= 12000; price += 100)
        map.Add(price);
}

int rowOf(const CMapHogaRow& map, double price)
{
    return map.RowOfPrice(price);
}

} // namespace

TEST(RowMap, RowsFollowInsertionAndReverse)
{
    CMapHogaRow map;
    fillRange(map);
    EXPECT_EQ(map.SlotCount(), 21);
    EXPECT_EQ(map.TotalRows(), 61);

    // The cases share one map and nothing turns it back, so those without the reversal must come
    // before those with it.
    struct Case {
        const char* name;
        bool reversed;
        double price;
        int row;
    } cases[] = {
        {"lowest first", false, 10000, 20},
        {"highest last", false, 12000, 40},
        {"a step in between", false, 10100, 21},
        {"reversed: highest on the first row after the margin", true, 12000, 20},
        {"reversed: lowest last", true, 10000, 40},
        {"reversed: a step in between", true, 11900, 21},
    };
    for (const Case& c : cases) {
        // Price 12000 is on row 40 as added and on row 20 once reversed, so the map is turned over
        // for the first reversed case only; another Reverse would undo it. With n entries row r
        // becomes 39 + n - r: price 11900 goes from row 39 to 39 + 21 - 39 = 21.
        if (c.reversed && rowOf(map, 12000) != 20)
            map.Reverse();
        EXPECT_EQ(rowOf(map, c.price), c.row) << c.name;
        // Reading the same row back shows that the price-to-row and row-to-price directions still
        // agree after the reversal.
        const SHogaRowEntry* entry = map.FindByRow(c.row);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(entry->m_dPrice, c.price) << c.name;
    }
    // The margins stay empty at both ends.
    for (int row : {0, 19, 41, 60, -1, 11999, 12000})
        EXPECT_EQ(map.FindByRow(row), nullptr) << row;
}

TEST(RowMap, LookupsByPrice)
{
    CMapHogaRow map;
    fillRange(map);
    // The slot has to come from rounding, not truncation: (10099.9999999 - 10000) / 100 is just
    // under 1, and cutting it off would answer with the entry for 10000. The limits are found
    // themselves, while one full step beyond either of them finds nothing.
    struct Case {
        const char* name;
        double price;
        double found; // 0: nothing
    } cases[] = {
        {"a price a rounding error below a step", 10099.9999999, 10100},
        {"a price a rounding error above a step", 10100.0000001, 10100},
        {"the lower limit", 10000, 10000},
        {"the upper limit", 12000, 12000},
        {"below the range", 9900, 0},
        {"above the range", 12100, 0},
    };
    for (const Case& c : cases) {
        const SHogaRowEntry* entry = map.FindByPrice(c.price);
        if (c.found == 0) {
            EXPECT_EQ(entry, nullptr) << c.name;
            EXPECT_EQ(map.RowOfPrice(c.price), -1) << c.name;
        } else {
            ASSERT_NE(entry, nullptr) << c.name;
            EXPECT_DOUBLE_EQ(entry->m_dPrice, c.found) << c.name;
        }
    }
}

TEST(RowMap, RepeatedPriceReturnsTheFirstEntry)
{
    CMapHogaRow map;
    fillRange(map);
    SHogaRowEntry* first = map.FindByPrice(12000);
    // A repeated price counts as accepted, but it takes no new slot or row, and the entry pointer
    // fetched before stays the right one.
    EXPECT_EQ(map.Add(12000), 1);
    SHogaRowEntry* again = map.FindByPrice(12000);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->m_strPlain, QStringLiteral("12000"));
    EXPECT_EQ(map.GetCount(), 21);
    // 12100 is one step above the range, so Add answers 0 and leaves the count alone.
    EXPECT_EQ(map.Add(12100), 0);
    EXPECT_EQ(map.GetCount(), 21);
}

TEST(RowMap, RangesThatDoNotFitAreRefused)
{
    // The row table holds 12000 rows, of which the margins take 40, leaving 11960 slots. Prices 0
    // to 11959 fill them exactly, and one more price is refused. A tick has to be greater than 0.
    struct Case {
        const char* name;
        double low, high, tick;
        int valid;
    } cases[] = {
        {"the most prices the rows hold between the margins", 0, 11959, 1, 1},
        {"one price more than fits between the margins", 0, 11960, 1, 0},
        {"a range of 11999 steps", 0, 11999, 1, 0},
        {"12000 steps", 0, 12000, 1, 0},
        {"far more steps", 0, 1e9, 1, 0},
        {"a tick of 0", 100, 200, 0, 0},
        {"a negative tick", 100, 200, -1, 0},
    };
    for (const Case& c : cases) {
        CMapHogaRow map;
        EXPECT_EQ(map.Init(c.low, c.high, c.tick, 0), c.valid) << c.name;
        EXPECT_EQ(map.IsValid(), c.valid) << c.name;
        if (c.valid) {
            // Filling the whole range stays inside the row table, the margins included.
            for (double price = c.low; price <= c.high; price += c.tick)
                ASSERT_EQ(map.Add(price), 1) << c.name;
            map.Reverse();
            EXPECT_EQ(map.TotalRows(), 12000) << c.name;
            // The last entry is on row 20 + 11960 - 1 = 11979, and row 11980 starts the empty
            // margin at the end.
            EXPECT_NE(map.FindByRow(11979), nullptr) << c.name;
            EXPECT_EQ(map.FindByRow(11980), nullptr) << c.name;
        } else {
            // After a refused Init the map behaves as an empty one: even the low limit cannot be
            // added, and row 20, where a first entry would be, holds nothing.
            EXPECT_EQ(map.Add(c.low), 0) << c.name;
            EXPECT_EQ(map.FindByPrice(c.low), nullptr) << c.name;
            EXPECT_EQ(map.RowOfPrice(c.low), -1) << c.name;
            EXPECT_EQ(map.FindByRow(20), nullptr) << c.name;
        }
    }
}

TEST(RowMap, UninitialisedAndClearedMapsFindNothing)
{
    CMapHogaRow map;
    // Price 0 must not match the zero state of a map that has no range yet.
    EXPECT_EQ(map.FindByPrice(0), nullptr);
    EXPECT_EQ(map.Add(0), 0);
    fillRange(map);
    map.Clear();
    EXPECT_EQ(map.IsValid(), 0);
    EXPECT_EQ(map.FindByPrice(10000), nullptr);
    EXPECT_EQ(map.FindByRow(20), nullptr);
    // Without slots only the two margins of 20 rows remain.
    EXPECT_EQ(map.TotalRows(), 40);
}

TEST(RowMap, EntriesMadeWhenFirstFoundAreTheEntriesMadeAtOnce)
{
    // Prices added in order, some found between the adds; a price that falls into a taken
    // slot keeps the first price's texts and gives the entry its own rate.
    const struct {
        const char* name;
        // The order is low, high, tick, reference. Init takes the decimals between the last two,
        // so the fill below passes them separately.
        std::vector<double> rangeTickAndReference;
        int decimals;
        std::vector<double> adds, foundBetween;
    } cases[] = {
        {"whole prices with rates", {10000, 10300, 100, 10100}, 0, {10000, 10100, 10200, 10300}, {}},
        {"no reference: no rates", {10000, 10300, 100, 0}, 0, {10000, 10100, 10200, 10300}, {10100}},
        {"two decimals, a negative rate near zero", {0.95, 1.05, 0.01, 1.0049}, 2, {0.95, 1.0, 1.04, 1.05}, {1.0}},
        {"a finer price in a taken slot", {100, 200, 10, 150}, 1, {100, 105, 110, 200}, {}},
        {"a finer price in a slot found before it", {100, 200, 10, 150}, 1, {100, 110, 105, 200}, {100}},
    };
    // Writes each occupied row as one line of text, so two maps can be compared whole. 17
    // significant digits tell any two different doubles apart, so a rate that differs only in its
    // last bit still shows.
    const auto describe = [](const CMapHogaRow& map) {
        QStringList rows;
        for (int r = 0; r < map.TotalRows(); ++r)
            if (const SHogaRowEntry* entry = map.FindByRow(r))
                rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(entry->m_dPrice, 0, 'g', 17)
                            .arg(entry->m_nRow)
                            .arg(entry->m_strPlain, entry->m_strDisplay, entry->m_strRate)
                            .arg(entry->m_dRate, 0, 'g', 17);
        return rows;
    };
    for (const auto& c : cases) {
        const auto fill = [&c](CMapHogaRow& map) {
            const std::vector<double>& r = c.rangeTickAndReference;
            ASSERT_EQ(map.Init(r[0], r[1], r[2], c.decimals, r[3]), 1) << c.name;
            for (size_t i = 0; i < c.adds.size(); ++i) {
                ASSERT_EQ(map.Add(c.adds[i]), 1) << c.name;
                // The lookups come after the second Add, so entries are already made when the
                // later prices arrive. In the last case 100 is found first, and then 105 falls
                // into its slot.
                if (i == 1)
                    for (double price : c.foundBetween)
                        EXPECT_NE(map.FindByPrice(price), nullptr) << c.name;
            }
            map.Reverse();
        };
        CMapHogaRow atOnce;
        // The switch is static and applies to every map, so it is off only while the first map is
        // filled and on again before the second one is.
        CMapHogaRow::AllowTextsOnDemand(false);
        fill(atOnce);
        CMapHogaRow::AllowTextsOnDemand(true);
        CMapHogaRow later;
        fill(later);
        const QStringList expected = describe(atOnce);
        EXPECT_EQ(describe(later), expected) << c.name;
        // Two empty lists would compare equal too, so the expected one must hold something.
        EXPECT_FALSE(expected.isEmpty()) << c.name;
    }
    // The texts as made at once.
    CMapHogaRow map;
    ASSERT_EQ(map.Init(100, 200, 10, 1, 150), 1);
    map.Add(100);
    map.Add(105);
    // 105 shares the slot of 100. The plain text stays that of 100, while the rate is that of 105:
    // (105 - 150) / 150 = -30 %, where 100 itself would give -33.33 %.
    const SHogaRowEntry* entry = map.FindByPrice(100);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_strPlain, QStringLiteral("100.0"));
    EXPECT_EQ(entry->m_strRate, QStringLiteral("-30.00%"));
}

TEST(RowMap, PricesAddedToAReversedMapAndAMapReversedAgainTakeTheirRows)
{
    // Four of five prices added and reversed, an entry found then; the fifth added after
    // the reversal takes the next row as added, and a second reversal turns all rows over
    // the new total. Each step's rows read by price and by row, entries made before and after.
    CMapHogaRow map;
    ASSERT_EQ(map.Init(100, 140, 10, 0), 1);
    for (const double price : {100.0, 110.0, 130.0, 140.0})
        ASSERT_EQ(map.Add(price), 1);
    ASSERT_NE(map.FindByPrice(110), nullptr);
    map.Reverse();
    // Each step builds on the map the one before it left. With four entries row r becomes 43 - r,
    // so 100 moves from 20 to 23. With five it becomes 44 - r, so 100 goes from 23 to 21 and 120
    // from 24 to 20.
    const struct {
        const char* name;
        std::vector<std::pair<double, int>> rows;
    } steps[] = {
        {"reversed", {{100, 23}, {110, 22}, {130, 21}, {140, 20}}},
        {"a price added after", {{100, 23}, {110, 22}, {130, 21}, {140, 20}, {120, 24}}},
        {"reversed again", {{100, 21}, {110, 22}, {130, 23}, {140, 24}, {120, 20}}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (i == 1)
            ASSERT_EQ(map.Add(120), 1);
        if (i == 2)
            map.Reverse();
        for (const auto& [price, row] : steps[i].rows) {
            EXPECT_EQ(map.RowOfPrice(price), row) << steps[i].name << " " << price;
            const SHogaRowEntry* byRow = map.FindByRow(row);
            ASSERT_NE(byRow, nullptr) << steps[i].name << " " << row;
            EXPECT_DOUBLE_EQ(byRow->m_dPrice, price) << steps[i].name;
            EXPECT_EQ(byRow->m_nRow, row) << steps[i].name;
            // Both lookups must lead to the same object, not to two equal ones.
            EXPECT_EQ(map.FindByPrice(price), byRow) << steps[i].name;
        }
        // The row just after the last entry is tried as well: 24 with four entries, 25 with five.
        for (const int empty : {0, 19, int(steps[i].rows.size()) + 20, map.TotalRows() - 1, map.TotalRows(), 11999})
            EXPECT_EQ(map.FindByRow(empty), nullptr) << steps[i].name << " row " << empty;
    }
}

TEST(RowMap, AMapLaidOutAgainHoldsOnlyTheNewRangesPrices)
{
    // A map laid out over one range, its prices found, then laid out again over another
    // (some of its slots held prices before), answers as a map laid out over the second
    // range alone: no price, row, text or rate of the first range is left.
    struct Range {
        double low, high, tick, reference;
        int decimals;
        std::vector<double> adds;
    };
    // Each case leaves something of the first range that could show through: prices above the new
    // high limit, slots such as 120 that the second layout does not fill, or rates from the old
    // reference. For 110 that rate is -8.33 % against 120 but -15.38 % against 130.
    const struct {
        const char* name;
        Range first, second;
    } cases[] = {
        {"fewer slots, every other price", {100, 200, 10, 150, 1, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}},
         {100, 150, 10, 0, 1, {100, 120, 140}}},
        {"more slots, the first prices only", {100, 140, 10, 120, 0, {100, 110, 120, 130, 140}},
         {100, 300, 10, 200, 0, {100, 110}}},
        {"the same slots, another reference", {100, 140, 10, 120, 0, {100, 110, 120, 130, 140}},
         {100, 140, 10, 130, 0, {110, 130}}},
    };
    const auto layOut = [](CMapHogaRow& map, const Range& r) {
        ASSERT_EQ(map.Init(r.low, r.high, r.tick, r.decimals, r.reference), 1);
        for (const double price : r.adds)
            ASSERT_EQ(map.Add(price), 1);
        map.Reverse();
    };
    // The -2 stands for a missing entry and keeps it apart from the -1 of RowOfPrice.
    const auto describe = [](const CMapHogaRow& map, double low, double high, double tick) {
        QStringList answers;
        for (double price = low; price <= high; price += tick) {
            const SHogaRowEntry* entry = map.FindByPrice(price);
            answers << QStringLiteral("%1: %2 %3 %4 %5")
                           .arg(price)
                           .arg(map.RowOfPrice(price))
                           .arg(entry ? entry->m_nRow : -2)
                           .arg(entry ? entry->m_strPlain : QStringLiteral("none"), entry ? entry->m_strRate : QString());
        }
        for (int row = 0; row < map.TotalRows(); ++row)
            if (const SHogaRowEntry* entry = map.FindByRow(row))
                answers << QStringLiteral("row %1: %2").arg(row).arg(entry->m_dPrice);
        return answers;
    };
    for (const auto& c : cases) {
        CMapHogaRow again;
        layOut(again, c.first);
        // Finding each price makes its entry, so the second layout meets finished entries rather
        // than slots that were only added.
        for (const double price : c.first.adds)
            ASSERT_NE(again.FindByPrice(price), nullptr) << c.name;
        layOut(again, c.second);
        CMapHogaRow alone;
        layOut(alone, c.second);
        // The larger high limit is used so that prices only the first range had are asked for too,
        // such as 160 to 200 in the first case.
        const double high = std::max(c.first.high, c.second.high);
        EXPECT_EQ(describe(again, 100, high, 10), describe(alone, 100, high, 10)) << c.name;
    }
}
