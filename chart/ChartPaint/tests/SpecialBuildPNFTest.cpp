// The point-and-figure chart built from closes: boxes on a grid from the first close, columns
// that move only by the reversal amount beyond their end, the provisional column of a series
// that never moves that far, and the stop of a box too small for the prices.
#include "SpecialBuildFixture.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using Records = std::vector<SpecialRecord>;

constexpr int kUserBox = 15;
const QString kTooManyBoxes = QString::fromUtf8("[무한루핑]너무 적은 전환값/비율을 입력하면 시스템에 부하를 야기합니다");

struct UserBoxPane : SpecialBuildPane {
    UserBoxPane(double box, int count) : SpecialBuildPane(11)
    {
        price->SetCalcObj_Type(kUserBox);
        price->SetCalcObjD_Info(box);
        price->SetCalcObjI_Info(count);
    }
};

TEST(SpecialBuildPNF, ColumnsFromTheClosesHandComputed)
{
    struct Case {
        const char* name;
        int count;
        std::vector<double> closes;
        std::vector<double> volumes;
        Records want;
    };
    const Case cases[] = {
        {"13.5 reaches 10 + 3 and rises to 14; 10.2 reaches 14 - 3 and falls to 10, the rising column's range "
         "taking in the falling one",
         3, {10, 11, 13.5, 12, 10.2}, {}, {{3, 11, 13, 10, 14, 300, 1}, {5, 13, 13, 10, 10, 200, 1}}},
        {"a close exactly the reversal beyond the end moves", 3, {10, 13}, {}, {{2, 11, 13, 10, 13, 200, 1}}},
        {"the base is the box's multiple under the first close", 3, {10.4, 13.2}, {}, {{2, 11, 14, 10, 14, 200, 1}}},
        {"a column goes on by the reversal beyond its end, its range kept until the next column", 3,
         {10, 13, 15, 16}, {}, {{4, 11, 13, 10, 16, 200, 1}}},
        {"a bar without a volume adds none", 3, {10, 13}, {DBL_MAX, 50}, {{2, 11, 13, 10, 13, 50, 1}}},
        {"one box that is also the column's last is not drawn", 1, {10, 11}, {}, {}},
        {"a refused one-box column, then a two-box one", 1, {10, 11, 12}, {}, {{3, 11, 12, 10, 12, 300, 1}}},
        {"no move of three boxes: the provisional column up to the last close", 3, {10, 11, 12}, {},
         {{3, 10, 12, 10, 12, 300, 1}}},
        {"the last close on the base: a provisional box under it", 3, {10, 10.5, 10}, {},
         {{3, 10, 10.5, 9, 9, 300, 1}}},
    };
    for (const Case& c : cases) {
        UserBoxPane p(1, c.count);
        p.Closes(c.closes, c.volumes);
        EXPECT_EQ(p.Build(), 0) << c.name;
        EXPECT_EQ(p.Series(), c.want) << c.name;
        EXPECT_EQ(p.price->GetCalcObjD_Info(), 1.0) << c.name;
        EXPECT_EQ(p.price->GetCalcObj_Value(), c.count) << c.name;
        EXPECT_TRUE(p.Messages().isEmpty()) << c.name;
    }
}

// A preset's box and count come from the table of the highest close; without a table
// or with a box not above 0 nothing is built.
TEST(SpecialBuildPNF, PresetsTakeBoxAndCountFromTheTable)
{
    SpecialBuildPane p(11);
    double askedLevel = 0;
    int askedPreset = -1;
    p.block->m_fnPresetBoxSize = [&](double level, int preset, int& count) {
        askedLevel = level;
        askedPreset = preset;
        count = 2;
        return 0.5;
    };
    p.price->SetCalcObj_Type(7);
    p.price->SetCalcObjI_Info(9); // the user's count gives way to the preset's
    p.Closes({10, 11.2, 10.8});
    p.Build();
    EXPECT_DOUBLE_EQ(askedLevel, 1.12) << "a tenth of the highest close";
    EXPECT_EQ(askedPreset, 7);
    EXPECT_EQ(p.Series(), (Records{{2, 10.5, 11.5, 10, 11.5, 200, 1}}));
    EXPECT_EQ(p.price->GetCalcObjD_Info(), 0.5);
    EXPECT_EQ(p.price->GetCalcObj_Value(), 1.0);

    struct Case {
        const char* name;
        int preset;
        double table, userBox;
    };
    const Case none[] = {
        {"a preset outside the tables", 3, DBL_MAX, 1},
        {"a preset whose box is 0", 3, 0, 1},
        {"the user's box of 0", kUserBox, DBL_MAX, 0},
        {"the user's negative box", kUserBox, DBL_MAX, -1},
    };
    for (const Case& c : none) {
        SpecialBuildPane q(11);
        q.block->m_fnPresetBoxSize = [&](double, int, int&) { return c.table; };
        q.price->SetCalcObj_Type(c.preset);
        q.price->SetCalcObjD_Info(c.userBox);
        q.price->SetCalcObjI_Info(3);
        q.Closes({10, 11, 13.5, 12, 10.2});
        EXPECT_EQ(q.Build(), 0) << c.name;
        EXPECT_TRUE(q.Series().empty()) << c.name;
        EXPECT_EQ(q.price->GetCalcObjD_Info(), c.userBox) << c.name << ": nothing written back";
    }
}

// More than a hundred further boxes in one bar end the column at the close and stop the
// build there, with the message; a box below the prices' precision, which never moves a
// level, stops the same way instead of hanging.
TEST(SpecialBuildPNF, ABoxTooSmallStopsTheBuildWithTheMessage)
{
    UserBoxPane p(0.01, 3);
    p.Closes({10, 12, 20});
    EXPECT_EQ(p.Build(), 0);
    EXPECT_EQ(p.Series(), (Records{{2, 10 + 0.01, 12, 10, 12, 200, 1}})) << "the bar at 20 is not looked at";
    EXPECT_EQ(p.Messages(), QStringList{kTooManyBoxes});

    const double first = 1000000.3;
    const double box = 3e-12;
    UserBoxPane tiny(box, 3);
    tiny.Closes({first, first + 1});
    EXPECT_EQ(tiny.Build(), 0);
    const double base = std::trunc(first / box) * box;
    ASSERT_LT(base, first);
    EXPECT_EQ(tiny.Series(), (Records{{2, base, first + 1, base, first + 1, 200, 1}}));
    EXPECT_EQ(tiny.Messages(), QStringList{kTooManyBoxes});
}

// Every box of a column is noted with the date-time of the bar that reached it, under the
// column's record, so that the cross-hair of an intraday chart tells when the price reached
// the box under the mouse. A real-time pass that walks the same bars again notes no box twice.
TEST(SpecialBuildPNF, EachBoxIsNotedWithTheBarThatReachedIt)
{
    using Boxes = std::vector<std::pair<double, double>>;
    const auto boxes = [](const CBasicBlock& pane, int column) {
        const tagPNFPacketDateTime noted = pane.GetPNFPacketDTValue(column);
        Boxes out;
        for (qsizetype i = 0; i < noted.arrSecond.size(); ++i)
            out.emplace_back(noted.arrFirst.value(i), noted.arrSecond.at(i));
        return out;
    };
    UserBoxPane p(1, 3);
    p.pane.SetPacketPeriodType(2);
    p.Closes({10, 13, 15, 16, 12.9});
    EXPECT_EQ(p.Build(), 0);
    ASSERT_EQ(p.Series().size(), 2u);
    EXPECT_EQ(p.pane.GetPNFPacketDTValueCount(), 2);
    EXPECT_EQ(boxes(p.pane, 0), (Boxes{{2, 11}, {2, 12}, {2, 13}, {4, 14}, {4, 15}, {4, 16}}))
        << "the rising column: three boxes at its first bar, three more when it went on";
    EXPECT_EQ(boxes(p.pane, 1), (Boxes{{5, 15}, {5, 14}, {5, 13}, {5, 12}})) << "the falling column";
    EXPECT_EQ(p.block->CalcPNFBoxTime(0, 0.145), 4) << "the box of 15 was reached by the fourth bar";
    EXPECT_EQ(p.block->CalcPNFBoxTime(1, 0.135), 5);

    p.NewBar(9);
    EXPECT_EQ(p.Build(DPT_APPENDED, 0), 0);
    p.Tick(9);
    EXPECT_EQ(p.Build(DPT_LAST_BAR, 0), 0);
    EXPECT_EQ(boxes(p.pane, 1), (Boxes{{5, 15}, {5, 14}, {5, 13}, {5, 12}, {6, 11}, {6, 10}, {6, 9}}))
        << "the falling column went on in real time, its boxes noted once";

    p.pane.ClearPacketType(7);
    p.Build();
    EXPECT_EQ(boxes(p.pane, 0).size(), 6u) << "a full build notes every column anew";
    EXPECT_EQ(boxes(p.pane, 1).size(), 7u);
}

} // namespace
