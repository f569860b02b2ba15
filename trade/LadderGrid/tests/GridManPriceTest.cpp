/*
 * Checks the price arithmetic of the grid manager and the ladder rows built from it. Tick bands
 * give the step at a price; StepPrice, StepPriceN and CountTicks walk over them, and
 * BuildPriceRows uses them to fill the row map and the price panel from the limits in the item
 * info. Several tests compare a fast path with a slow, plain reference written in the test itself.
 * A German locale is switched on where a decimal comma could slip into a text.
 */
#include "LadderControlFake.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

#include "TestMain/GermanNumbers.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>
#include <cstdio>
#include <cstdlib>

namespace {

// The bands it adds step by 1 below 1000, by 5 from 1000 to 5000 and by 10 from there to 1000000,
// as the step tests show. The grid has to be initialised before rows are built.
struct PriceFixture {
    RecordingLadder ladder;
    TestLayout grid{&ladder};
    PriceFixture()
    {
        grid.InitGrid(0);
        grid.AddTestBands();
    }
    // Builds rows for the limits with two decimals off and a reference price.
    int Build(double low, double high, double reference = 0.0, int decimals = 0)
    {
        // Writes into the grid's own item info, so quotes and totals set by a test beforehand stay
        // in place for the build. The result is 1 when rows were built and 0 when the range was
        // refused.
        SItemInfo* info = grid.GetItemInfo();
        info->m_dLowerLimit = low;
        info->m_dUpperLimit = high;
        info->m_dRefPrice = reference;
        info->m_dDecimals = decimals;
        return grid.BuildPriceRows(info);
    }
    // The price texts of the rows, highest first.
    QStringList RowTexts() const
    {
        QStringList texts;
        const CMapHogaRow* map = grid.GetMapHogaRow();
        // Row 0 is the top. Margin rows have no entry and are skipped, so the list holds prices
        // only.
        for (int row = 0; row < map->TotalRows(); ++row)
            if (const SHogaRowEntry* entry = map->FindByRow(row))
                texts << entry->m_strPlain;
        return texts;
    }
};

} // namespace

TEST(Ticks, BandsCoverFromTheirLowerBoundUpAndFromTheirUpperBoundDown)
{
    PriceFixture f;
    double base = 0.0;
    ASSERT_EQ(f.grid.GetFirstTick(&base), 1);
    EXPECT_EQ(base, 1.0);
    // On a bound the direction picks the band: 1000 up uses the band that starts there and gives
    // 1005, while 1000 down uses the one that ends there and gives 999. Stepping up from 1000000
    // finds no band and answers 0, and stepping down from 0 stays at 0.
    const struct {
        double price;
        int up;
        double expected;
    } steps[] = {
        {999, 1, 1000},   {1000, 1, 1005}, {1000, 0, 999},   {1005, 0, 1000},
        {5000, 1, 5010},  {5000, 0, 4995}, {4995, 1, 5000},  {0, 1, 1},
        {0, 0, 0},        {1000000, 1, 0}, {999990, 1, 1000000},
    };
    for (const auto& s : steps)
        EXPECT_EQ(f.grid.StepPrice(s.price, s.up), s.expected) << s.price << (s.up ? " up" : " down");
    EXPECT_EQ(f.grid.GetTickAt(1000), 5.0);
    EXPECT_EQ(f.grid.GetTickAt(999), 1.0);
    EXPECT_EQ(f.grid.GetTickAt(-3), 0.0);
    // Crosses a bound: 998, 999, 1000, then 1005.
    EXPECT_EQ(f.grid.StepPriceN(998, 1, 3), 1005.0);
    EXPECT_EQ(f.grid.StepPriceN(995, 1, 0), 995.0);
    // Five steps of 1 to 1000 and two of 5 to 1010 make 7, whichever price comes first. A second
    // price of 0 counts as no price and gives 0.
    EXPECT_EQ(f.grid.CountTicks(995, 1010), 7);
    EXPECT_EQ(f.grid.CountTicks(1010, 995), 7);
    EXPECT_EQ(f.grid.CountTicks(995, 0), 0);
}

TEST(Ticks, StepsTakenBandByBandAreTheStepsTakenOneByOne)
{
    // Many steps within a band are taken at once in units of the last decimal; every count,
    // walk and row is compared with steps taken one by one (StepPrice, then RoundPrice),
    // over band tables where that cannot apply too (overlapping bands, a tick finer than the
    // decimals, gaps, negative prices, prices near the end of the exact units).
    const struct {
        const char* name;
        std::vector<std::vector<const char*>> bands;
        int decimals;
        std::vector<double> prices;
    } tables[] = {
        {"stock bands", {{"0", "10000", "10"}, {"10000", "50000", "50"}, {"50000", "9999999", "100"}}, 0,
         {0, 10, -5, 4990, 9990, 10000, 10005, 12345.6, 49950, 50000, 51234}},
        {"a derivative", {{"0", "9999999.0", "0.10"}}, 2, {0.1, 1234.5, 1234.55, 1229.95, 0.3, 50.0, 1e-3}},
        {"three decimals", {{"0", "50", "0.005"}, {"50", "500", "0.05"}}, 3, {0.005, 49.99, 49.995, 50, 50.05, 1.2345}},
        {"overlapping bands", {{"0", "2000", "5"}, {"1000", "3000", "10"}}, 0, {995, 1000, 1995, 2000, 2990}},
        {"a band inside another", {{"500", "600", "1"}, {"0", "1000", "5"}}, 0, {100, 495, 550, 600, 995}},
        {"a tick finer than the decimals", {{"0", "100", "0.05"}}, 1, {1.0, 1.05, 99.9}},
        {"a tick of one and a half units", {{"0", "100", "0.15"}}, 1, {1.0, 1.5, 99.9}},
        {"a gap between bands", {{"0", "100", "1"}, {"200", "300", "1"}}, 0, {50, 99, 100, 150, 200, 250}},
        {"negative prices", {{"-100", "100", "0.5"}}, 1, {-99.5, -0.5, 0, 0.5, 99.5}},
        {"the end of the exact units", {{"0", "99999999", "0.01"}}, 2, {9999990.0, 9999999.99, 5000000.0}},
        {"a band of nothing and a zero tick", {{"0", "100", "1"}, {"100", "100", "1"}, {"100", "200", "0"}}, 0,
         {90, 99, 100, 150}},
    };
    // The large counts are there to cross bands within one call: in the stock bands 2500 steps up
    // from 0 are 1000 of 10, 800 of 50 and 700 of 100, ending at 120000.
    const int counts[] = {0, 1, 2, 7, 100, 1000, 2500};
    for (const auto& table : tables) {
        PriceFixture f;
        // Removes the fixture's bands, so that only those of this table apply.
        f.grid.ClearTickBands();
        for (const auto& band : table.bands)
            f.grid.AddTickBand(QString::fromLatin1(band[0]), QString::fromLatin1(band[1]), QString::fromLatin1(band[2]));
        // StepPriceN and CountTicks take no decimals of their own, so they must be set here before
        // the first comparison.
        f.grid.GetItemInfo()->m_dDecimals = table.decimals;
        // The reference walk rounds after every step, so binary errors cannot add up. It does not
        // stop when a step finds no band and answers 0; the next step then starts from 0, and
        // StepPriceN has to give the same result.
        const auto oneByOne = [&](double price, int up, int n) {
            for (int i = 0; i < n; ++i)
                price = CGridManBase::RoundPrice(f.grid.StepPrice(price, up), table.decimals);
            return price;
        };
        const auto countOneByOne = [&](double a, double b) {
            // Only the second price is tested for zero, so the count depends on which argument is
            // 0.
            if (std::fabs(b) < CGridManBase::kEpsilon)
                return 0;
            double p = std::min(a, b);
            const double top = std::max(a, b);
            int count = 0;
            // Without the tolerance a price that reached the top with a tiny binary error would
            // count one step too many.
            while (p < top - CGridManBase::kEpsilon && count < CMapHogaRow::MAX_ROWS) {
                const double next = f.grid.StepPrice(p, 1);
                // A step that does not move upwards, as with a zero tick or an answer of 0 for a
                // missing band, ends the count at what was found so far.
                if (next <= p)
                    break;
                p = CGridManBase::RoundPrice(next, table.decimals);
                ++count;
            }
            return count;
        };
        for (double price : table.prices) {
            for (int up : {1, 0})
                for (int n : counts)
                    EXPECT_EQ(f.grid.StepPriceN(price, up, n), oneByOne(price, up, n))
                        << table.name << " " << price << (up ? " up " : " down ") << n;
            // The targets are prices of the table walked a further 0, 3 or 400 steps, so they may
            // lie below, at or above the start.
            for (double other : table.prices)
                for (int n : {0, 3, 400})
                    EXPECT_EQ(f.grid.CountTicks(price, oneByOne(other, 1, n)), countOneByOne(price, oneByOne(other, 1, n)))
                        << table.name << " " << price << " to " << other << " +" << n;
        }
        // The rows between two prices of the table: the prices stepped one by one from the lower,
        // without a reference and with one (every row then has its rate).
        const double low = table.prices.front();
        const double high = oneByOne(table.prices.back(), 1, 300);
        // 0.0 means no reference price, so the rows carry no rates; the other value lies 150 steps
        // above the lower limit.
        for (const double referencePrice : {0.0, oneByOne(low, 1, 150)}) {
            // A refused range leaves no new rows to compare, so that combination is skipped.
            if (f.Build(low, high, referencePrice, table.decimals) != 1)
                continue;
            std::vector<double> expected;
            // Collects the expected prices upwards. The upper limit itself still gets a row,
            // because the loop ends only once a price exceeds it by at least the tolerance.
            for (double p = low; int(expected.size()) < CMapHogaRow::MAX_ROWS;) {
                expected.push_back(p);
                const double next = f.grid.StepPrice(p, 1);
                if (next <= p)
                    break;
                p = CGridManBase::RoundPrice(next, table.decimals);
                if (p - CGridManBase::kEpsilon >= high)
                    break;
            }
            // A map given those prices (prices of one slot keep the first).
            const CMapHogaRow* map = f.grid.GetMapHogaRow();
            CMapHogaRow reference;
            // Limits and tick are taken from the map under test, so what is compared is the set of
            // prices, their rows and their rates.
            reference.Init(map->GetLow(), map->GetHigh(), map->GetTick(), table.decimals,
                           referencePrice > CGridManBase::kEpsilon ? referencePrice : 0.0);
            for (double p : expected)
                reference.Add(p);
            // Prices were added from the lowest up, while row 0 is the highest.
            reference.Reverse();
            EXPECT_GT(map->GetCount(), 1) << table.name;
            EXPECT_EQ(map->TotalRows(), reference.TotalRows()) << table.name;
            for (int row = 0; row < map->TotalRows(); ++row) {
                const SHogaRowEntry* entry = map->FindByRow(row);
                const SHogaRowEntry* want = reference.FindByRow(row);
                // -1.0 stands for a row without an entry, so margin rows must also fall in the
                // same places in both maps.
                EXPECT_EQ(entry ? entry->m_dPrice : -1.0, want ? want->m_dPrice : -1.0) << table.name << " row " << row;
                EXPECT_EQ(entry ? entry->m_strRate : QString(), want ? want->m_strRate : QString())
                    << table.name << " row " << row << " reference " << referencePrice;
            }
        }
    }
}

TEST(Ticks, NoBandOrAZeroTickGivesNoBaseTick)
{
    PriceFixture f;
    double base = -1.0;
    f.grid.ClearTickBands();
    EXPECT_EQ(f.grid.GetBaseTick(&base), 0);
    EXPECT_EQ(f.grid.StepPrice(100, 1), 0.0);
    f.grid.AddTickBand(u"0"_qs, u"100"_qs, u"0"_qs);
    EXPECT_EQ(f.grid.GetBaseTick(&base), 0);
    // A failed call leaves the output argument alone: it still has the -1 it started with.
    EXPECT_EQ(base, -1.0);
    EXPECT_EQ(f.Build(10, 20), 0);
}

TEST(Ticks, DecimalTicksCompareInWholeTicks)
{
    PriceFixture f;
    f.grid.ClearTickBands();
    f.grid.AddTickBand(u"0"_qs, u"0.5"_qs, u"0.01"_qs);
    f.grid.AddTickBand(u"0.5"_qs, u"10"_qs, u"0.05"_qs);
    f.grid.GetItemInfo()->m_dDecimals = 2;
    // 0.1 + 0.2 + 0.2 is 0.5 in whole ticks although not in binary.
    EXPECT_NEAR(f.grid.StepPrice(0.1 + 0.2 + 0.2, 1), 0.55, 1e-9);
    // The walk crosses the bound at 0.5: 0.48, 0.49, 0.50, 0.55, 0.60.
    EXPECT_NEAR(f.grid.StepPriceN(0.48, 1, 4), 0.6, 1e-12);
    EXPECT_EQ(f.grid.CountTicks(0.48, 0.6), 4);
}

TEST(PriceRows, PricesPrintWithAPointAndNeverAsMinusZero)
{
    // A negative price that rounds to zero loses its sign, as -0.001 with two decimals prints
    // 0.00. A request for 20 decimals is cut to 15.
    const struct {
        double price;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0, 0, "0"},      {-0.0, 2, "0.00"},      {-0.001, 2, "0.00"}, {-0.4, 0, "0"},
        {1234.5, 1, "1234.5"}, {-12.25, 2, "-12.25"}, {0.005, 2, "0.01"}, {99, 20, "99.000000000000000"},
    };
    GermanNumbers german;
    for (const auto& c : cases)
        EXPECT_EQ(CGridManBase::FormatPrice(c.price, c.decimals), QLatin1String(c.text)) << c.price;
}

namespace {

// The text printf writes ("%0.*f", "-0" without its sign).
QString PrintedPrice(double price, int decimals)
{
    // QString::asprintf formats in the C locale, so the reference text has a decimal point. The
    // decimals are held to 0 to 15, the range FormatPrice has to keep to as well.
    QString text = QString::asprintf("%0.*f", qBound(0, decimals, 15), price);
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

} // namespace

TEST(PriceRows, PricesPrintAndRoundAsPrintfWritesThemWhateverTheirSize)
{
    // 0.125, 0.375, 2.5 and 3.5 are exact halves in binary, where the rounding rule itself
    // decides; 1.005 is stored slightly below its decimal value, so adding a half and cutting off
    // could go wrong.
    std::vector<std::pair<double, int>> cases = {
        {0.125, 2}, {0.375, 2}, {2.5, 0}, {3.5, 0}, {-2.5, 0}, {0.005, 2}, {1.005, 2}, {999999999.4, 0}, {999999999.6, 0},
        {1e9 + 0.5, 0}, {-0.0049, 2}, {123456.789, 15}, {1e300, 2}, {-1e-300, 3}, {std::nan(""), 2},
        {std::numeric_limits<double>::infinity(), 1}, {4.35, 1}, {0.45, 1}, {1234.55, 1}, {8.125, 2},
    };
    // Every price step of the usual tick sizes, and numbers of every size.
    for (const double tick : {0.01, 0.05, 0.1, 0.25, 0.5, 1.0, 5.0, 10.0})
        for (int k = -3000; k <= 3000; ++k)
            for (int decimals = 0; decimals <= 3; ++decimals)
                cases.emplace_back(1234.5 + k * tick, decimals);
    // The fixed seed gives the same numbers in every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes run from 1e-12 to 1e12, and the decimals below from -1 to 16, one past the
        // allowed range on either side.
        const double magnitude = std::pow(10.0, double(int(random() % 25)) - 12.0);
        const double value = (double(random() % 2000001) - 1000000.0) / 1000000.0 * magnitude;
        cases.emplace_back(value, int(random() % 18) - 1);
    }
    for (const auto& [price, decimals] : cases) {
        const QString printed = PrintedPrice(price, decimals);
        EXPECT_EQ(CGridManBase::FormatPrice(price, decimals), printed) << price << " " << decimals;
        const double read = printed.toDouble();
        const double rounded = CGridManBase::RoundPrice(price, decimals);
        // Compares the bytes, since == would accept -0.0 for 0.0. NaN may differ in its bits and
        // is therefore accepted whenever both sides are NaN.
        EXPECT_TRUE(std::memcmp(&read, &rounded, sizeof read) == 0 || (std::isnan(read) && std::isnan(rounded)))
            << price << " " << decimals << " " << rounded;
    }
}

TEST(PriceRows, AnOffGridLowerLimitIsRoundedDownAndTheUpperLimitNeedNotLieOnTheGrid)
{
    PriceFixture f;
    ASSERT_EQ(f.Build(993.5, 1012, 1000, 1), 1);
    // Lower limit 993.5 → 993; stepping 1 up to 1000, then 5: 1005, 1010 (1015 > 1012).
    EXPECT_EQ(f.RowTexts(),
              (QStringList{u"1010.0"_qs, u"1005.0"_qs, u"1000.0"_qs, u"999.0"_qs, u"998.0"_qs, u"997.0"_qs,
                           u"996.0"_qs, u"995.0"_qs, u"994.0"_qs, u"993.0"_qs}));
    // Row 0 of the prices sits below the top margin; rates are against the reference.
    const CMapHogaRow* map = f.grid.GetMapHogaRow();
    const SHogaRowEntry* top = map->FindByRow(map->GetMargin());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->m_strPlain, u"1010.0"_qs);
    // The rate is the distance from the reference in percent: (1010 - 1000) / 1000 is 1.00%, and
    // 993 gives -0.70%.
    EXPECT_EQ(top->m_strRate, u"1.00%"_qs);
    EXPECT_EQ(map->FindByPrice(1000)->m_strRate, u"0.00%"_qs);
    EXPECT_EQ(map->FindByPrice(993)->m_strRate, u"-0.70%"_qs);

    // The price panel holds one row per map row, with the texts in the price and rate columns.
    CGridPanelBase* body = f.grid.GetPanel(2);
    ASSERT_EQ(body->GetRowCount(), map->TotalRows());
    EXPECT_EQ(body->CellOf(map->GetMargin(), f.grid.GetColIndex(19))->GetText(), u"1010.0"_qs);
    // Nine rows below the top price 1010 lies the tenth and last one, 993.
    EXPECT_EQ(body->CellOf(map->GetMargin() + 9, f.grid.GetColIndex(20))->GetText(), u"-0.70%"_qs);
}

TEST(PriceRows, AGapBetweenBandsEndsTheRowsFoundSoFar)
{
    PriceFixture f;
    f.grid.ClearTickBands();
    f.grid.AddTickBand(u"0"_qs, u"100"_qs, u"10"_qs);
    f.grid.AddTickBand(u"150"_qs, u"300"_qs, u"50"_qs);
    // The build succeeds although 250 is not reached: from 100 no band gives a next price, so the
    // second band, starting at 150, adds no rows.
    ASSERT_EQ(f.Build(60, 250), 1);
    EXPECT_EQ(f.RowTexts(), (QStringList{u"100"_qs, u"90"_qs, u"80"_qs, u"70"_qs, u"60"_qs}));
}

TEST(PriceRows, TwelveThousandRowsFailAndKeepTheOldRowsUnderAGermanLocale)
{
    GermanNumbers german;
    PriceFixture f;
    f.grid.ClearTickBands();
    f.grid.AddTickBand(u"0"_qs, u"100000"_qs, u"0.01"_qs);
    ASSERT_EQ(f.Build(10, 10.05, 0, 2), 1);
    const QStringList old = f.RowTexts();
    EXPECT_EQ(old, (QStringList{u"10.05"_qs, u"10.04"_qs, u"10.03"_qs, u"10.02"_qs, u"10.01"_qs, u"10.00"_qs}));
    // Kept to show that a refused build also leaves the panel's row count alone, not just the map.
    const int oldRows = f.grid.GetPanel(2)->GetRowCount();

    // 10.00 … 129.99 is 12000 prices: refused, and the ladder still shows the old rows.
    EXPECT_EQ(f.Build(10, 129.99, 0, 2), 0);
    EXPECT_EQ(f.RowTexts(), old);
    EXPECT_EQ(f.grid.GetPanel(2)->GetRowCount(), oldRows);

    // The largest range the rows hold still builds, every text with a decimal point.
    const int most = CMapHogaRow::MAX_ROWS - 2 * CMapHogaRow::DEFAULT_MARGIN;
    ASSERT_EQ(f.Build(10, 10 + (most - 1) * 0.01, 0, 2), 1);
    const QStringList texts = f.RowTexts();
    ASSERT_EQ(texts.size(), most);
    EXPECT_EQ(texts.first(), u"129.59"_qs);
    EXPECT_EQ(texts.last(), u"10.00"_qs);
    for (const QString& text : texts)
        ASSERT_FALSE(text.contains(u',')) << text.toStdString();
    // Whether a German C locale exists depends on the machine, so its absence is reported without
    // failing the test.
    if (!GermanNumbers::Active())
        std::printf("note: no German C locale could be made here; only Qt's default locale was German\n");
}

TEST(PriceRows, QuotesTotalsAndTheCurrentPriceEventFollowTheBuild)
{
    PriceFixture f;
    // The quotes go into the item info before Build, which then has to show them in the new rows
    // and send the current price as event 52.
    SItemInfo* info = f.grid.GetItemInfo();
    info->m_dCurPrice = 1000;
    info->m_dSellPrice[0] = 1005;
    info->m_dSellQty[0] = 120;
    info->m_dBuyPrice[0] = 1000;
    info->m_dBuyQty[0] = 75;
    info->m_dTotalSellQty = 900;
    info->m_dTotalBuyQty = 450;
    ASSERT_EQ(f.Build(990, 1020, 1000), 1);
    EXPECT_EQ(f.ladder.form.Texts(52).value(0), u"1000"_qs);

    CDNCell_Base* sell = f.grid.GetCellAtPrice(2, 1005, 15);
    CDNCell_Base* buy = f.grid.GetCellAtPrice(2, 1000, 16);
    ASSERT_TRUE(sell && buy);
    EXPECT_EQ(sell->GetText(), u"120"_qs);
    EXPECT_EQ(buy->GetText(), u"75"_qs);
    // 1000 is quoted on the buy side only, so the sell column of the same row stays empty.
    EXPECT_EQ(f.grid.GetCellAtPrice(2, 1000, 15)->GetText(), QString());
    const CGridPanelBase* totals = f.grid.GetPanel(4);
    EXPECT_EQ(totals->CellOf(0, f.grid.GetColIndex(15))->GetText(), u"900"_qs);
    EXPECT_EQ(totals->CellOf(0, f.grid.GetColIndex(16))->GetText(), u"450"_qs);

    // The current price row is centred in the price panel.
    const CGridPanelBase* body = f.grid.GetPanel(2);
    const int row = f.grid.GetMapHogaRow()->RowOfPrice(1000);
    // Half the visible rows are placed above the current price; near the top of the ladder the
    // result would be negative and is held at 0.
    EXPECT_EQ(body->GetFirstRow(), qMax(0, row - body->GetVisibleRowSpan() / 2));
}

TEST(PriceRows, OffsetsCountRowsInTheFavourableDirectionOfTheSide)
{
    PriceFixture f;
    ASSERT_EQ(f.Build(990, 1020), 1);
    // A positive count goes up for side 1 and down for side 2: two rows from 1000 are 1010 or 998.
    // A thousands comma is accepted. Text that is no number, a price without a row (1003) or a
    // target past the last row (1020 up) gives an empty text.
    const struct {
        const char* text;
        int n;
        int side;
        const char* expected;
    } cases[] = {
        {"1000", 2, 1, "1010"}, {"1000", 2, 2, "998"}, {"1000", -1, 1, "999"}, {"1,000", -1, 2, "1005"},
        {"1000", 0, 1, "1000"}, {"1020", 1, 1, ""},    {"1003", 1, 1, ""},     {"abc", 1, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.grid.PriceTextOffset(QLatin1String(c.text), c.n, c.side), QLatin1String(c.expected))
            << c.text << " " << c.n << " side " << c.side;
    EXPECT_EQ(f.grid.RowDistance(1000, 990, 1), -10);
    EXPECT_EQ(f.grid.RowDistance(1000, 990, 2), 10);
    // 1003 has no row, and the answer 0 is the same as for two equal prices.
    EXPECT_EQ(f.grid.RowDistance(1000, 1003, 1), 0);
}

TEST(PriceRows, ShortKeyChoicesPickTheQuoteOfTheOwnOrTheOppositeSide)
{
    PriceFixture f;
    SItemInfo* info = f.grid.GetItemInfo();
    info->m_dCurPrice = 1000;
    // Sell quotes become 1005, 1010, 1015 and buy quotes 1000, 999, 998, best first.
    for (int i = 0; i < 3; ++i) {
        info->m_dSellPrice[i] = 1005 + 5 * i;
        info->m_dBuyPrice[i] = 1000 - i;
    }
    // Choice 1 is the current price, 3 to 5 the first three quotes of the own side and 6 to 8
    // those of the opposite side. The own side of side 1 is the buy quotes, so its choice 5 is 998
    // and its choice 8 is 1015. Other choices, and side 3, give 0.
    const struct {
        int side;
        int choice;
        double price;
    } cases[] = {
        {1, 1, 1000}, {2, 1, 1000}, {1, 3, 1000}, {1, 5, 998}, {1, 6, 1005}, {1, 8, 1015},
        {2, 3, 1005}, {2, 4, 1010}, {2, 6, 1000}, {2, 7, 999}, {1, 2, 0},    {2, 9, 0},
        {1, 0, 0},    {3, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.grid.PriceForShortKey(c.side, c.choice), c.price) << c.side << "/" << c.choice;
}

TEST(PriceRows, PriceColumnColoursFollowTheReferenceUnlessBlackPricesAreOn)
{
    PriceFixture f;
    ASSERT_EQ(f.Build(995, 1005, 1000), 1);
    const int price = f.grid.GetColIndex(19);
    const int rate = f.grid.GetColIndex(20);
    // Returns text and background of the price cell, then of the rate cell, at one price. The
    // lookups are not checked for null, so the price must have a row.
    const auto colours = [&](double at) {
        const CDNCell_Base* p = f.grid.GetCellAtPrice(2, at, 19);
        const CDNCell_Base* r = f.grid.GetCellAtPrice(2, at, 20);
        return QVector<COLORREF>{p->GetColorAt(0), p->GetColorAt(1), r->GetColorAt(0), r->GetColorAt(1)};
    };
    ASSERT_GE(price, 0);
    ASSERT_GE(rate, 0);
    const COLORREF back = f.grid.GetColor(22);
    // Above the reference of 1000 the text takes grid colour 13, at the reference 33 and below it
    // 12, in both columns alike.
    EXPECT_EQ(colours(1005), (QVector<COLORREF>{f.grid.GetColor(13), back, f.grid.GetColor(13), back}));
    EXPECT_EQ(colours(1000), (QVector<COLORREF>{f.grid.GetColor(33), back, f.grid.GetColor(33), back}));
    EXPECT_EQ(colours(995), (QVector<COLORREF>{f.grid.GetColor(12), back, f.grid.GetColor(12), back}));

    f.ladder.bag.SetValue(u"_BLACKHOGA_"_qs, u"1"_qs);
    // The rows are not built again: applying the property has to recolour the cells already there,
    // with black as 0 and the background unchanged.
    f.grid.ApplyProperties(&f.ladder.bag);
    for (double at : {995.0, 1000.0, 1005.0})
        EXPECT_EQ(colours(at), (QVector<COLORREF>{0, back, 0, back})) << at;
}
