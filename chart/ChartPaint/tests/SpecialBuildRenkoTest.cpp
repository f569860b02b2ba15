// The Renko chart's series: bricks of one size from the closes, in a full build and tick
// by tick, with the take-back of bricks that a later tick undoes.
#include "SpecialSeriesPane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using special_series::Describe;

using special_series::kRenko;

struct RenkoCloses {
    const char* name;
    double brick;
    std::vector<double> closes;
};

// The closes of the tables below, with their bricks by hand (bars dated 1, 2, ...; volume
// 100 a bar). The running values restart after every run, drawn or not.
const RenkoCloses kRenkoWorked{"worked example", 1.0, {10, 11.5, 12.2, 13.1, 11.9, 10.8, 9.9}};
const RenkoCloses kRenkoEqualAndSeveral{"equal closes, one bar across two bricks", 1.0, {10, 10, 10.5, 10.5, 12.5, 12.5, 13}};
const RenkoCloses kRenkoFallingFirst{"a falling first brick, a reversal two bricks away", 1.0, {20, 19.5, 18.9, 19.5, 20, 20.2, 21}};
const RenkoCloses kRenkoLongSwing{"a long swing up and down", 0.5,
                   {50, 50.4, 51.2, 51.1, 52.9, 52.0, 51.0, 51.6, 49.4, 49.4, 48.8, 50.6, 50.9, 53.3, 52.1, 47.0}};

void BuildRenkoSeries(SpecialSeriesPane& f, const RenkoCloses& s)
{
    f.UserAmount(s.brick);
    f.Prices()->ClearPacket();
    for (double c : s.closes)
        f.AppendBar(c);
}

TEST(SpecialBuildRenko, FullBuildsWriteTheseBricks)
{
    struct Case {
        const RenkoCloses& series;
        std::vector<std::string> bricks;
    };
    const Case cases[] = {
        {kRenkoWorked,
         {"2: 10 -> 11 (+) high 11.5 low 10 volume 200", "3: 11 -> 12 (+) high 12.2 low 11 volume 100",
          "4: 12 -> 13 (+) high 13.1 low 12 volume 100", "6: 12 -> 11 (-) high 12 low 10.8 volume 100",
          "7: 11 -> 10 (-) high 11 low 9.9 volume 100"}},
        // The first brick is one brick even when its close clears more; equal closes add
        // their volume but start nothing; a bar that clears two bricks writes both with the
        // same running values, the second on exactly its far side.
        {kRenkoEqualAndSeveral,
         {"5: 10 -> 11 (+) high 12.5 low 10 volume 500", "7: 11 -> 12 (+) high 13 low 11 volume 200",
          "7: 12 -> 13 (+) high 13 low 12 volume 200"}},
        // Closes back into the brick or less than a brick beyond it write nothing.
        {kRenkoFallingFirst, {"3: 20 -> 19 (-) high 20 low 18.9 volume 300", "7: 20 -> 21 (+) high 21 low 20 volume 100"}},
    };
    for (const Case& c : cases) {
        SpecialSeriesPane f(kRenko);
        BuildRenkoSeries(f, c.series);
        EXPECT_EQ(f.block->CalcRenkoData(f.price, DPT_WHOLE, 0), 1) << c.series.name;
        EXPECT_EQ(Describe(f.Records()), c.bricks) << c.series.name;
        EXPECT_TRUE(f.Messages().isEmpty()) << c.series.name;
    }
}

TEST(SpecialBuildRenko, BuildsWithoutBricksSayWhy)
{
    const QString none = QStringLiteral("전환값/비율에 맞는 데이터가 없습니다! 수치를 재 조정하시길 바랍니다");
    const QString zero = QStringLiteral("전환값이 0이 될수는 없습니다");
    const QString loop = QStringLiteral("[무한루핑]너무 적은 전환값/비율을 입력하면 시스템에 부하를 야기합니다");
    struct Case {
        const char* name;
        double brick;
        std::vector<double> closes;
        int result;
        int records;
        QStringList messages;
        std::vector<WPARAM> times;
    };
    const Case cases[] = {
        {"the first brick needs a close strictly beyond one brick", 1.0, {10, 11, 9, 10.5}, 1, 0, {none}, {2500}},
        {"a brick of 0", 0.0, {10, 12, 14}, 0, 0, {zero}, {0}},
        // Below 0 no brick could ever be drawn the right way up.
        {"a negative brick", -1.0, {10, 12, 14}, 0, 0, {zero}, {0}},
        // One bar needing 179 bricks stops after 100 of them.
        {"a bar across more than 100 bricks", 0.5, {10, 11, 100, 120}, 1, 101, {loop}, {0}},
        // 100 steps on the last bar: the window and 99 bricks after it.
        {"100 bricks' steps on the last bar", 0.5, {10, 11, 60.2}, 1, 100, {loop}, {0}},
        {"100 bricks' steps on an earlier bar", 0.5, {10, 11, 60.2, 60.3}, 1, 100, {}, {}},
        {"one bar only", 1.0, {10}, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SpecialSeriesPane f(kRenko);
        BuildRenkoSeries(f, {c.name, c.brick, c.closes});
        EXPECT_EQ(f.block->CalcRenkoData(f.price, DPT_WHOLE, 0), c.result) << c.name;
        EXPECT_EQ(f.Series()->GetPacketSize(), c.records) << c.name;
        EXPECT_EQ(f.Messages(), c.messages) << c.name;
        for (size_t k = 0; k < c.times.size() && k < size_t(f.window.messages.size()); ++k)
            EXPECT_EQ(f.window.messages.at(int(k)).wParam, c.times[k]) << c.name;
        // A real-time pass over the same closes never shows a message.
        f.Series()->ClearPacket();
        f.window.texts.clear();
        f.block->CalcRenkoData(f.price, DPT_APPENDED, 0);
        EXPECT_TRUE(f.Messages().isEmpty()) << c.name;
    }
}

TEST(SpecialBuildRenko, TheBrickComesFromTheUsersValueOrAPercentageOfTheFirstClose)
{
    struct Case {
        const char* name;
        int mode;
        double percent, value;
        std::string firstBrick;
        double valueAfter;
    };
    const Case cases[] = {
        {"the user's value, kept", 0, 50.0, 2.0, "2: 10 -> 12 (+) high 13 low 10 volume 200", 2.0},
        {"a negative mode reads as the value mode", -1, 50.0, 2.0, "2: 10 -> 12 (+) high 13 low 10 volume 200", 2.0},
        {"10 percent of 10, the value left as it was", 1, 10.0, 7.0, "2: 10 -> 11 (+) high 13 low 10 volume 200", 7.0},
    };
    for (const Case& c : cases) {
        SpecialSeriesPane f(kRenko);
        f.Closes({10, 13});
        f.price->SetCalcObj_Type(12);
        f.price->SetCalcObjI_Info(c.mode);
        f.price->SetCalcObjD_Info(c.percent);
        f.price->SetCalcObj_Value(c.value);
        f.block->CalcRenkoData(f.price, DPT_WHOLE, 0);
        ASSERT_FALSE(f.Records().empty()) << c.name;
        EXPECT_EQ(Describe(f.Records().front()), c.firstBrick) << c.name;
        EXPECT_EQ(f.price->GetCalcObj_Value(), c.valueAfter) << c.name;
    }
}

// The same closes fed bar by bar, and tick by tick inside each bar, build what the full
// build does: every record in the first case, every brick in the second (a brick appended
// by an earlier tick keeps that tick's high and low).
TEST(SpecialBuildRenko, RealTimeReplaysMatchTheFullBuild)
{
    auto geometry = [](const std::vector<tagPacketCoreData>& records) {
        std::vector<std::string> out;
        for (const std::string& r : Describe(records))
            out.push_back(r.substr(0, r.find(" high")));
        return out;
    };
    for (const RenkoCloses* s : {&kRenkoWorked, &kRenkoEqualAndSeveral, &kRenkoFallingFirst, &kRenkoLongSwing}) {
        SpecialSeriesPane full(kRenko);
        BuildRenkoSeries(full, *s);
        full.block->CalcRenkoData(full.price, DPT_WHOLE, 0);

        SpecialSeriesPane bars(kRenko);
        SpecialSeriesPane ticks(kRenko);
        for (SpecialSeriesPane* f : {&bars, &ticks}) {
            f->UserAmount(s->brick);
            f->AppendBar(s->closes.front());
        }
        for (size_t i = 1; i < s->closes.size(); ++i) {
            bars.AppendBar(s->closes[i]);
            bars.block->CalcRenkoData(bars.price, DPT_APPENDED, 0);
            EXPECT_EQ(bars.pane.GetPacketTotSize(), bars.Series()->GetPacketSize()) << s->name << " bar " << i;
            // The tick half-way first, then the close.
            ticks.AppendBar((s->closes[i - 1] + s->closes[i]) / 2);
            ticks.block->CalcRenkoData(ticks.price, DPT_APPENDED, 0);
            ticks.Tick(s->closes[i]);
            ticks.block->CalcRenkoData(ticks.price, DPT_LAST_BAR, 0);
        }
        EXPECT_EQ(Describe(bars.Records()), Describe(full.Records())) << s->name;
        EXPECT_EQ(geometry(ticks.Records()), geometry(full.Records())) << s->name;
        EXPECT_EQ(ticks.pane.GetPacketTotSize(), full.Series()->GetPacketSize()) << s->name;
        EXPECT_TRUE(bars.Messages().isEmpty() && ticks.Messages().isEmpty()) << s->name;
    }
}

// A tick reaching the end of the stored last brick appends the next one at once; a later
// tick falling back takes it away again, with the last value of every indicator line. Off
// an analysis chart (flag 1) the same happens to the series, but no pass reports a change
// and the pane's total count stays.
TEST(SpecialBuildRenko, TicksAppendAndTakeBackBricks)
{
    enum Step { NewBar, Tick };
    struct Case {
        Step step;
        double close;
        double volume;
        int result;
        int bricks;
        int indicatorValues;
    };
    const Case cases[] = {
        {NewBar, 11.5, 100, 0, 1, 3}, // an equal close
        {Tick, 12.0, 100, 1, 2, 3},   // reaches 12: the brick 11 -> 12
        {Tick, 12.0, 300, 0, 2, 3},   // the same close: nothing at all
        {Tick, 11.6, 100, 1, 1, 2},   // back below 12: taken back
        {Tick, 12.5, 100, 1, 2, 2},   // up again
        {NewBar, 13.0, 100, 1, 3, 2}, // a new bar continuing: 12 -> 13
        {Tick, 10.9, 100, 1, 2, 1},   // back into 11 -> 12: taken back
        {Tick, 9.9, 100, 1, 3, 1},    // two bricks below its top: 11 -> 10
        {Tick, 12.6, 100, 1, 2, 0},   // neither: the reversal taken back
        {Tick, 12.6, 100, 0, 2, 0},
    };
    for (const int analysis : {1, 0}) {
        SpecialSeriesPane f(kRenko);
        f.UserAmount(1.0);
        f.Closes({10, 11.5});
        f.block->CalcRenkoData(f.price, DPT_WHOLE, 0);
        f.pane.SetAnalysisChart(analysis);
        f.pane.SetPacketFullSize(1);
        f.pane.SetPacketViewSize(1);
        f.pane.SetFullSizeStatus(1);
        CObjectIndex* indicator = f.Indicator({5, 6, 7});
        auto* volume = new CObjectIndex(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
        volume->AddObjElement(QStringLiteral("v"), PST_CLOSE);
        volume->AddObjLogicData(0, 100.0);
        f.block->AddChartObject(volume);
        for (const Case& c : cases) {
            if (c.step == NewBar)
                f.AppendBar(c.close, c.volume);
            else
                f.Tick(c.close, c.volume);
            const ENDataParsingType type = c.step == NewBar ? DPT_APPENDED : DPT_LAST_BAR;
            EXPECT_EQ(f.block->CalcRenkoData(f.price, type, analysis ? 0 : 1), analysis ? c.result : 0) << c.close;
            EXPECT_EQ(f.Series()->GetPacketSize(), c.bricks) << c.close;
            const int total = analysis ? c.bricks : 1;
            EXPECT_EQ(f.pane.GetPacketTotSize(), total) << c.close;
            EXPECT_EQ(f.pane.GetPacketViewSize(), total) << "full-size status: the view follows " << c.close;
            EXPECT_EQ(indicator->GetObjElement(0)->GetElementPacket()->GetPacketSize(), c.indicatorValues) << c.close;
            EXPECT_EQ(volume->GetObjElement(0)->GetElementPacket()->GetPacketSize(), 1) << "only indicators take back";
        }
        EXPECT_EQ(Describe(f.Records()),
                  (std::vector<std::string>{"2: 10 -> 11 (+) high 11.5 low 10 volume 200",
                                            "3: 11 -> 12 (+) high 12.5 low 11 volume 100"}));
        EXPECT_TRUE(f.Messages().isEmpty());
    }
}

} // namespace
