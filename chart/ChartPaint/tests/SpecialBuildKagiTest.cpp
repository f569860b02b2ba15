// The Kagi swing and polyline charts built from closes: lines that turn when a close falls
// back by the reversal amount, the amount from the user's value, a preset or a percentage.
#include "SpecialBuildFixture.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<SpecialRecord>;

constexpr int kValueMode = 0;
constexpr int kPercentMode = 1;
constexpr int kUserValue = 12;

const QString kZeroReversal = QString::fromUtf8("전환값이 0이 될수는 없습니다");

// Presets of the test's own: preset p reverses by p / 2 (preset 0 by 2).
double HalfPreset(int preset)
{
    return preset == 0 ? 2.0 : preset / 2.0;
}

TEST(SpecialBuildKagi, LinesFromTheClosesHandComputed)
{
    struct Case {
        const char* name;
        int mode, preset;
        double percent, value;
        std::vector<double> closes;
        Records want;
        double valueAfter; // the object's amount after the build
    };
    const Records worked = {{3, 10, 13, 13, 13, 100, 1}, {5, 13, 13, 10.5, 10.5, 200, -1}};
    const std::vector<double> closes = {10, 11, 13, 12, 10.5, 11};
    const Case cases[] = {
        {"the user's 2: 13 extends the first line, 10.5 turns it", kValueMode, kUserValue, 0, 2, closes, worked, 2},
        {"20 percent of the first close: the same lines, the value kept", kPercentMode, kUserValue, 20, 7.5, closes,
         worked, 7.5},
        {"no user value: preset 0's 2, written back", kValueMode, kUserValue, 0, DBL_MAX, closes, worked, 2},
        {"preset 4 reverses by 2, written back", kValueMode, 4, 0, 9, closes, worked, 2},
        {"a move back by exactly the amount turns", kValueMode, kUserValue, 0, 2, {10, 12, 10},
         {{2, 10, 12, 10, 12, 200, 1}, {3, 12, 12, 10, 10, 100, -1}}, 2},
        {"a flat series: one line at the first bar, no direction", kValueMode, kUserValue, 0, 2, {10, 10, 10},
         {{1, 10, 10, 10, 10, 300, 0}}, 2},
        {"falling first; the second continuation adds up from the first one's restart", kValueMode, kUserValue, 0, 2,
         {10, 9, 8, 7.5, 8.5, 7}, {{6, 10, 8.5, 7, 7, 300, -1}}, 2},
    };
    for (const Case& c : cases) {
        SpecialBuildPane p(14);
        p.block->m_fnPresetReverseValue = HalfPreset;
        p.price->SetCalcObjI_Info(c.mode);
        p.price->SetCalcObj_Type(c.preset);
        p.price->SetCalcObjD_Info(c.percent);
        p.price->SetCalcObj_Value(c.value);
        p.Closes(c.closes);
        EXPECT_EQ(p.Build(), 0) << c.name;
        EXPECT_EQ(p.Series(), c.want) << c.name;
        EXPECT_EQ(p.price->GetCalcObj_Value(), c.valueAfter) << c.name;
        EXPECT_TRUE(p.Messages().isEmpty()) << c.name;
    }
}

TEST(SpecialBuildKagi, AZeroReversalBuildsNothingAndSaysSoInFullBuildsOnly)
{
    struct Case {
        const char* name;
        int mode, preset;
        double percent, value;
    };
    const Case cases[] = {
        {"a preset outside the table", kValueMode, 13, 0, 2},
        {"the user's 0", kValueMode, kUserValue, 0, 0},
        {"0 percent", kPercentMode, kUserValue, 0, 2},
    };
    for (const Case& c : cases) {
        SpecialBuildPane p(14);
        p.price->SetCalcObjI_Info(c.mode);
        p.price->SetCalcObj_Type(c.preset);
        p.price->SetCalcObjD_Info(c.percent);
        p.price->SetCalcObj_Value(c.value);
        p.Closes({10, 11, 13, 12, 10.5, 11});
        EXPECT_EQ(p.Build(), 0) << c.name;
        EXPECT_TRUE(p.Series().empty()) << c.name;
        EXPECT_EQ(p.Messages(), QStringList{kZeroReversal}) << c.name;
        p.Tick(12);
        EXPECT_EQ(p.Build(DPT_LAST_BAR), 0) << c.name;
        EXPECT_EQ(p.Messages().size(), 1) << c.name << ": no message in real time";
    }
}

// A tick that neither extends nor turns the last line moves the polyline's end to the latest
// close and date-time; the Kagi swing keeps its line.
TEST(SpecialBuildKagi, ThePolylineFollowsTheLatestClose)
{
    for (ENPriceKindType kind : {14, 16}) {
        SpecialBuildPane p(kind);
        p.price->SetCalcObj_Type(kUserValue);
        p.price->SetCalcObj_Value(2);
        p.Closes({10, 11, 13, 12});
        p.Build();
        p.NewBar(12.5, 40);
        EXPECT_EQ(p.Build(DPT_APPENDED), 0) << kind;
        const Records series = p.Series();
        ASSERT_EQ(series.size(), 1u) << kind;
        // Since the first continuation the line's running values are 12 and 12.5 with the
        // volume of the two bars.
        const SpecialRecord kagi{3, 10, 13, 13, 13, 100, 1};
        const SpecialRecord polyline{5, 10, 12.5, 12, 12.5, 140, 1};
        EXPECT_EQ(series.front(), kind == 16 ? polyline : kagi) << kind;
    }
}

} // namespace
