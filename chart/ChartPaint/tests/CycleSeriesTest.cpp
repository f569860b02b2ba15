// The cycle chart's series: the price series split into years or days (the latest period in
// packet 7, the earlier ones as item objects), the periods aligned on one axis with their
// gaps filled, and the real-time ticks and bars that write the current period or archive it.
#include "SpecialSeriesPane.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr ENPriceKindType kCycle = 17;
constexpr int kMinute = 2;
constexpr int kDay = 4;

// A bar: date-time, close, volume 100 (open, high and low at the close) unless given.
struct CycleBar {
    double dateTime;
    double close;
    double open = DBL_MAX;
    double high = DBL_MAX;
    double low = DBL_MAX;
    double volume = 100.0;

    tagPacketCoreData Record() const
    {
        tagPacketCoreData r;
        r.dDateTime = dateTime;
        r.dClose = close;
        r.dOpen = open == DBL_MAX ? close : open;
        r.dHigh = high == DBL_MAX ? close : high;
        r.dLow = low == DBL_MAX ? close : low;
        r.dVolume = volume;
        return r;
    }
};

std::string Number(double v) { return v == DBL_MAX ? std::string("none") : QString::number(v, 'g', 15).toStdString(); }

// "date-time close volume", the close written o/h/l/c when the four differ.
std::string Describe(const tagPacketCoreData& r)
{
    const bool flat = r.dOpen == r.dClose && r.dHigh == r.dClose && r.dLow == r.dClose;
    const std::string values = flat ? Number(r.dClose)
                                    : Number(r.dOpen) + "/" + Number(r.dHigh) + "/" + Number(r.dLow) + "/" + Number(r.dClose);
    return Number(r.dDateTime) + " " + values + " v" + Number(r.dVolume);
}

std::string Describe(const CPacketMemory& series)
{
    std::string out;
    for (int i = 0; i < series.GetPacketSize(); ++i)
        out += (i ? ", " : "") + Describe(series.GetBasic(i));
    return out;
}

struct CyclePane : SpecialSeriesPane {
    explicit CyclePane(int period) : SpecialSeriesPane(kCycle) { pane.SetPacketPeriodType(period); }

    void Bars(const std::vector<CycleBar>& bars)
    {
        Prices()->ClearPacket();
        for (const CycleBar& bar : bars)
            Prices()->AddBasic(bar.Record());
        pane.SetPacketFullSize(Prices()->GetPacketSize());
    }
    // An item series of the block, as an earlier period.
    CPacketMemory* Item(const QString& name, const std::vector<CycleBar>& bars)
    {
        auto* object = new CObjectIndex(OBJECT_KIND_CYCLE, 5, name);
        CPacketMemory* series = object->AddObjElement(QString(), PST_OHLCV)->GetElementPacket();
        for (const CycleBar& bar : bars)
            series->AddBasic(bar.Record());
        block->AddChartObject(object);
        return series;
    }
    void Current(const std::vector<CycleBar>& bars)
    {
        for (const CycleBar& bar : bars)
            Series()->AddBasic(bar.Record());
    }

    // "current: ..." then "name colour: ..." for every item object in list order.
    std::vector<std::string> Periods() const
    {
        std::vector<std::string> out{"current: " + Describe(*Series())};
        for (const CObjectIndex* object : block->m_arrObject) {
            if (object->GetObjectKindType() != OBJECT_KIND_CYCLE)
                continue;
            const CObjectElement* element = object->GetObjElement(0);
            out.push_back(object->GetObjLogicName().toStdString() + " "
                          + QString::asprintf("%06X", unsigned(element->GetLineColor())).toStdString() + ": "
                          + Describe(*element->GetElementPacket()));
        }
        return out;
    }
};

TEST(CycleSeries, FullBuildsSplitThePeriodsAndAlignThem)
{
    struct Case {
        const char* name;
        int period;
        int drawEmpty;
        QString market;
        int dayLimit;
        std::vector<CycleBar> bars;
        std::vector<std::string> periods;
    };
    const Case cases[] = {
        {"daily bars of one year stay in packet 7", kDay, 1, {}, 2,
         {{20240102, 10}, {20240103, 11}},
         {"current: 20240102 10 v100, 20240103 11 v100"}},
        // Three years: the first item named by its year, the later ones with "년", coloured
        // by the objects held before them (the price object and the first item: entry 2).
        // 29 February lines up in every year (a flat bar in 2023, dated as its own year's);
        // the current year is empty after its last bar.
        {"three years with a 29 February", kDay, 1, {}, 2,
         {{20230103, 10}, {20230301, 11}, {20240103, 20}, {20240229, 21}, {20240301, 22}, {20250103, 30}},
         {"current: 20250103 30 v100, 20250229 none v0, 20250301 none v0",
          "2023 000000: 20230103 10 v100, 20230229 10 v0, 20230301 11 v100",
          "2024년 008000: 20240103 20 v100, 20240229 21 v100, 20240301 22 v100"}},
        // A year of one bar before the last ends with that bar again, never the year before's.
        {"a year of one bar before the last", kDay, 1, {}, 2,
         {{20220105, 10}, {20221230, 11}, {20230105, 20}, {20240105, 30}},
         {"current: 20240105 30 v100, 20241230 none v0", "2022 000000: 20220105 10 v100, 20221230 11 v100",
          "2023년 008000: 20230105 20 v100, 20231230 20 v0"}},
        // Intraday, a day limit of 3 over five days: the last day and the two before it,
        // named by their dates; aligned by time of day (the pane draws no empty data).
        {"five days with a day limit of 3", kMinute, 0, {}, 3,
         {{20240102090000, 1}, {20240103090000, 2}, {20240104090000, 3}, {20240105090000, 5}, {20240105090100, 6},
          {20240108090000, 8}},
         {"current: 20240108090000 8 v100, 20240108090100 none v0",
          "2024/01/05 0000FF: 20240105090000 5 v100, 20240105090100 6 v100",
          "2024/01/04 008000: 20240104090000 3 v100, 20240104090100 3 v0"}},
        {"a global market aligns its days by time of day", kMinute, 1, QStringLiteral("111"), 2,
         {{20240104090000, 3}, {20240105093000, 5}},
         {"current: 20240105090000 none v0, 20240105093000 5 v100",
          "2024/01/04 0000FF: 20240104090000 3 v100, 20240104093000 3 v0"}},
        // A domestic pane drawing its empty data lines days up by day of the year instead.
        {"a domestic pane drawing empty data aligns its days by date", kMinute, 1, {}, 2,
         {{20240104090000, 3}, {20240105093000, 5}},
         {"current: 20240104 none v0, 20240105093000 5 v100",
          "2024/01/04 0000FF: 20240104090000 3 v100, 20240105 3 v0"}},
        // The period of a day is its day of the month: the 5th of January and of February
        // are one period.
        {"first and last bar on the same day of the month", kMinute, 0, {}, 2,
         {{20240105090000, 1}, {20240106090000, 2}, {20240205090000, 3}},
         {"current: 20240105090000 1 v100, 20240106090000 2 v100, 20240205090000 3 v100"}},
        {"a tick chart has no cycle chart", 0, 1, {}, 2, {{20240105090000, 1}, {20240106090000, 2}}, {"current: "}},
    };
    for (const Case& c : cases) {
        CyclePane f(c.period);
        f.pane.SetDrawEmptyData(c.drawEmpty);
        f.pane.SetBaseCodeMarket(c.market);
        f.pane.SetCyclePeriodCount(c.dayLimit);
        f.Bars(c.bars);
        // The calculation builds the series; a second build replaces the items.
        f.block->Calculate();
        f.block->Calculate();
        EXPECT_EQ(f.Periods(), c.periods) << c.name;
    }
}

TEST(CycleSeries, GapsAreFilledByTheFillModes)
{
    // Packet 7 (2024) and one earlier year; keys 0102, 0103, 0201, 0301, 0415. The item's
    // first bar is not dated: its year comes from the next one, and the bar is dropped.
    struct Case {
        int mainFill, itemFill;
        std::string current, item;
    };
    const Case cases[] = {
        // Packet 7: flat at its last close up to its last real bar (empty before any), empty
        // after it; the item: empty.
        {2, 2,
         "current: 20240102 none v0, 20240103 29/31/28/30 v50, 20240201 30 v0, 20240301 31/33/30/32 v50, 20240415 none v0",
         "2023 000000: 20230102 9/11/8/10 v70, 20230103 none v0, 20230201 14/16/13/15 v70, 20230301 none v0, 20230415 19/21/18/20 v70"},
        // The builder's modes: the item carries its last close forward.
        {2, 1,
         "current: 20240102 none v0, 20240103 29/31/28/30 v50, 20240201 30 v0, 20240301 31/33/30/32 v50, 20240415 none v0",
         "2023 000000: 20230102 9/11/8/10 v70, 20230103 10 v0, 20230201 14/16/13/15 v70, 20230301 15 v0, 20230415 19/21/18/20 v70"},
        {1, 1,
         "current: 20240102 none v0, 20240103 29/31/28/30 v50, 20240201 30 v0, 20240301 31/33/30/32 v50, 20240415 32 v0",
         "2023 000000: 20230102 9/11/8/10 v70, 20230103 10 v0, 20230201 14/16/13/15 v70, 20230301 15 v0, 20230415 19/21/18/20 v70"},
        // Other modes repeat the last bar's values (packet 7: after its last real bar only).
        {0, 0,
         "current: 20240102 none v0, 20240103 29/31/28/30 v50, 20240201 30 v0, 20240301 31/33/30/32 v50, 20240415 31/33/30/32 v0",
         "2023 000000: 20230102 9/11/8/10 v70, 20230103 9/11/8/10 v0, 20230201 14/16/13/15 v70, 20230301 14/16/13/15 v0, 20230415 19/21/18/20 v70"},
    };
    for (const Case& c : cases) {
        CyclePane f(kDay);
        f.Current({{20240103, 30, 29, 31, 28, 50}, {20240301, 32, 31, 33, 30, 50}});
        f.Item(QStringLiteral("2023"), {{0, 99}, {20230102, 10, 9, 11, 8, 70}, {20230201, 15, 14, 16, 13, 70},
                                        {20230415, 20, 19, 21, 18, 70}});
        EXPECT_EQ(f.block->CalcCycleXByDay(c.mainFill, c.itemFill), 1);
        EXPECT_EQ(f.Periods(), (std::vector<std::string>{c.current, c.item})) << c.mainFill << "," << c.itemFill;
    }
}

TEST(CycleSeries, TimeOfDayAlignment)
{
    // Ticks within one second take the seconds after it as their positions and keep their
    // own date-times; a series holding every position comes back unchanged.
    {
        CyclePane f(kMinute);
        f.Current({{20240105090000, 1}, {20240105090000, 2}, {20240105090000, 3}, {20240105090005, 4}});
        f.Item(QStringLiteral("4"), {{20240104090001, 7}});
        f.Item(QStringLiteral("3"), {{20240103090000, 5}, {20240103090001, 6}, {20240103090002, 7}, {20240103090005, 8}});
        EXPECT_EQ(f.block->CalcCycleXByTime(2, 1), 1);
        EXPECT_EQ(f.Periods(),
                  (std::vector<std::string>{
                      "current: 20240105090000 1 v100, 20240105090000 2 v100, 20240105090000 3 v100, 20240105090005 4 v100",
                      "4 000000: 20240104090000 none v0, 20240104090001 7 v100, 20240104090002 7 v0, 20240104090005 7 v0",
                      "3 000000: 20240103090000 5 v100, 20240103090001 6 v100, 20240103090002 7 v100, 20240103090005 8 v100"}));
    }
    // Without any dated bar nothing changes and the answer is 0.
    {
        CyclePane f(kMinute);
        f.Current({{0, 1}, {0, 2}});
        f.Item(QStringLiteral("4"), {{0, 7}});
        const std::vector<std::string> before = f.Periods();
        EXPECT_EQ(f.block->CalcCycleXByTime(2, 1), 0);
        EXPECT_EQ(f.Periods(), before);
    }
}

TEST(CycleSeries, AlignmentTakesAnyNumberOfSeries)
{
    // More periods than a chart of 20 years or 100 days would hold: every series gets a bar
    // at every position, its own bar at its own position.
    struct Case {
        const char* name;
        int period;
        int items;
    };
    for (const Case& c : {Case{"by day", kDay, 30}, Case{"by time", kMinute, 130}}) {
        CyclePane f(c.period);
        const bool byDay = c.period == kDay;
        // Series s holds one bar at its own position: the s-th day of the year, or second.
        auto dateTime = [&](int s) {
            return byDay ? double((2000 + s) * 10000 + 100 + (s % 28 + 1) + (s / 28) * 100)
                         : double(20240101000000.0 + double(s) * 1000000.0 + 90000 + (s % 60) + (s / 60) * 100);
        };
        f.Current({{dateTime(0), 1}});
        for (int s = 1; s <= c.items; ++s)
            f.Item(QString::number(s), {{dateTime(s), double(s)}});
        EXPECT_EQ(byDay ? f.block->CalcCycleXByDay(1, 1) : f.block->CalcCycleXByTime(1, 1), 1) << c.name;
        std::vector<CPacketMemory*> series{f.Series()};
        for (const CObjectIndex* object : f.block->m_arrObject)
            if (object->GetObjectKindType() == OBJECT_KIND_CYCLE)
                series.push_back(object->GetObjElement(0)->GetElementPacket());
        ASSERT_EQ(int(series.size()), c.items + 1) << c.name;
        for (int s = 0; s <= c.items; ++s) {
            ASSERT_EQ(series[s]->GetPacketSize(), c.items + 1) << c.name << " series " << s;
            const tagPacketCoreData own = series[s]->GetBasic(s);
            EXPECT_EQ(own.dDateTime, dateTime(s)) << c.name << " series " << s;
            EXPECT_EQ(own.dVolume, 100.0) << c.name << " series " << s;
        }
    }
}

// Intraday: the 4th in an item, the 5th in packet 7 with an empty position after its bar.
void BuildTwoDays(CyclePane& f)
{
    f.pane.SetDrawEmptyData(0);
    f.Bars({{20240104090000, 3}, {20240104090100, 4}, {20240105090000, 5}});
    f.block->Calculate();
}

TEST(CycleSeries, RealTimeTicksWriteOrArchiveTheCurrentPeriod)
{
    struct Case {
        const char* name;
        ENDataParsingType type;
        CycleBar newPriceBar; // appended to the price packet first (date-time 0: none)
        double dateTime, price, volume;
        int result;
        int total;
        std::vector<std::string> periods;
    };
    const Case cases[] = {
        // An update rewrites the last record holding a close: the price packet's last bar
        // with the tick's price, keeping its own minute.
        {"an update", DPT_LAST_BAR, {0, 0}, 20240105090030, 5.5, 10, 0, 3,
         {"current: 20240105090000 5/5/5/5.5 v100, 20240105090100 none v0",
          "2024/01/04 0000FF: 20240104090000 3 v100, 20240104090100 4 v100"}},
        // A new bar fills the position after it.
        {"a new bar of the day", DPT_APPENDED, {20240105090100, 6}, 20240105090100, 6, 100, 0, 4,
         {"current: 20240105090000 5 v100, 20240105090100 6 v100",
          "2024/01/04 0000FF: 20240104090000 3 v100, 20240104090100 4 v100"}},
        // A new day: packet 7 goes into an item named by its day of the month, the tick
        // starts the new day, and the periods are aligned again.
        {"a tick of a new day", DPT_APPENDED, {20240108090000, 8}, 20240108090000, 8, 7, 1, 2,
         {"current: 20240108090000 8 v7, 20240108090100 none v0",
          "2024/01/04 0000FF: 20240104090000 3 v100, 20240104090100 4 v100",
          "5 000000: 20240105090000 5 v100, 20240105090100 none v0"}},
    };
    for (const Case& c : cases) {
        CyclePane f(kMinute);
        BuildTwoDays(f);
        if (c.newPriceBar.dateTime != 0)
            f.Prices()->AddBasic(c.newPriceBar.Record());
        f.pane.SetPacketFullSize(f.Prices()->GetPacketSize());
        EXPECT_EQ(f.block->CalculateNPReal(c.type, c.dateTime, c.price, c.volume), c.result) << c.name;
        EXPECT_EQ(f.pane.GetPacketTotSize(), c.total) << c.name;
        EXPECT_EQ(f.Periods(), c.periods) << c.name;
    }
    // A tick chart has no cycle chart to follow.
    CyclePane f(kMinute);
    BuildTwoDays(f);
    f.pane.SetPacketPeriodType(0);
    const std::vector<std::string> before = f.Periods();
    EXPECT_EQ(f.block->CalcCycleRealTick(f.price, DPT_APPENDED, 20240108090000, 8, 7), 0);
    EXPECT_EQ(f.Periods(), before);
}

TEST(CycleSeries, RealTimeBarsWriteOrArchiveTheCurrentPeriod)
{
    // Daily: 2023 in an item, 2024 in packet 7 (its position 1229 empty after its bars).
    auto build = [](CyclePane& f) {
        f.Bars({{20231229, 1}, {20240102, 2}, {20240103, 3}});
        f.block->Calculate();
        f.pane.SetPacketFullSize(3);
    };
    const std::string item2023 = "2023 000000: 20230102 none v0, 20230103 none v0, 20231229 1 v100";
    const std::string current = "current: 20240102 2 v100, 20240103 3 v100, 20241229 none v0";
    {
        // An update of the last bar writes every column, dated by the price packet's last bar.
        CyclePane f(kDay);
        build(f);
        EXPECT_EQ(f.block->CalculateNPReal(DPT_LAST_BAR, CycleBar{0, 3.5, 3, 4, 3, 120}.Record(), 0), 0);
        EXPECT_EQ(f.Periods(), (std::vector<std::string>{
                                   "current: 20240102 2 v100, 20240103 3/4/3/3.5 v120, 20241229 none v0", item2023}));
    }
    {
        // A bar of a new year archives 2024 under "2024" and starts packet 7 with a copy of
        // the last record moved; the bar itself is not written. The next bar of that year
        // finds the archive and writes nothing as a new bar.
        CyclePane f(kDay);
        build(f);
        EXPECT_EQ(f.block->CalculateNPReal(DPT_APPENDED, CycleBar{20250102, 9}.Record(), 0), 1);
        EXPECT_EQ(f.pane.GetPacketTotSize(), 1);
        const std::vector<std::string> archived{"current: 20241229 none v0", item2023,
                                                "2024 000000: 20240102 2 v100, 20240103 3 v100, 20241229 none v0"};
        EXPECT_EQ(f.Periods(), archived);
        EXPECT_EQ(f.block->CalculateNPReal(DPT_APPENDED, CycleBar{20250102, 9}.Record(), 0), 0);
        EXPECT_EQ(f.Periods(), archived);
    }
    {
        // A bar of another period that is not later: 1, nothing changed; a tick chart: 0.
        CyclePane f(kDay);
        build(f);
        EXPECT_EQ(f.block->CalcCycleRealBar(f.price, DPT_APPENDED, CycleBar{20231230, 9}.Record()), 1);
        f.pane.SetPacketPeriodType(0);
        EXPECT_EQ(f.block->CalcCycleRealBar(f.price, DPT_LAST_BAR, CycleBar{20240103, 9}.Record()), 0);
        EXPECT_EQ(f.Periods(), (std::vector<std::string>{current, item2023}));
    }
    {
        // Intraday, an update keeps the record's own date-time.
        CyclePane f(kMinute);
        BuildTwoDays(f);
        EXPECT_EQ(f.block->CalcCycleRealBar(f.price, DPT_LAST_BAR, CycleBar{20240105093000, 5.5, 5, 6, 5, 150}.Record()), 0);
        EXPECT_EQ(f.Periods(), (std::vector<std::string>{"current: 20240105090000 5/6/5/5.5 v150, 20240105090100 none v0",
                                                         "2024/01/04 0000FF: 20240104090000 3 v100, 20240104090100 4 v100"}));
    }
}

} // namespace
