// The special series in real time walk again only from the bar before the newest: a tick or a
// new bar leaves the series, the point-and-figure boxes, the indicators over the series and
// the pane's count exactly as a rebuild from the first bar would, and anything that changed
// what the walk depends on sends it back to the first bar.
#include "SpecialSeriesPane.h"

#include "ChartPaint/PaneRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

struct KindCase {
    const char* name;
    ENPriceKindType kind;
    std::function<void(SpecialSeriesPane&)> settings;
};

const KindCase kKinds[] = {
    {"three-line break", 10, [](SpecialSeriesPane& p) { p.price->SetCalcObjI_Info(3); }},
    {"point and figure, boxes of 0.5 by 3",
     11,
     [](SpecialSeriesPane& p) {
         p.price->SetCalcObj_Type(15);
         p.price->SetCalcObjD_Info(0.5);
         p.price->SetCalcObjI_Info(3);
     }},
    {"Renko, bricks of 1", 13, [](SpecialSeriesPane& p) { p.UserAmount(1); }},
    {"Kagi, a reversal of 2", 14, [](SpecialSeriesPane& p) { p.UserAmount(2); }},
    {"polyline, a reversal of 2", 16, [](SpecialSeriesPane& p) { p.UserAmount(2); }},
};

// A seeded walk of closes in steps of a tenth, often repeating a close.
struct Walk {
    std::mt19937 random{20270101};
    double close = 100.0;

    double Next(double spread)
    {
        std::uniform_int_distribution<int> tenths(-int(spread * 10), int(spread * 10));
        close = std::max(1.0, close + tenths(random) / 10.0);
        return std::round(close * 10.0) / 10.0;
    }
    double Volume() { return std::uniform_int_distribution<int>(1, 500)(random); }
    bool NewBar() { return std::uniform_int_distribution<int>(0, 9)(random) < 3; }
};

struct LivePane {
    explicit LivePane(const KindCase& c) : p(c.kind)
    {
        c.settings(p);
        average = p.Indicator({});
    }
    SpecialSeriesPane p;
    CObjectIndex* average = nullptr;
};

std::vector<double> Values(const CObjectIndex* object)
{
    std::vector<double> out;
    const CPacketMemory* packet = object->GetObjElement(0)->GetElementPacket();
    for (int k = 0; packet && k < packet->GetPacketSize(); ++k)
        out.push_back(packet->GetValue(PDT_CLOSE, k));
    return out;
}

std::vector<std::vector<double>> Boxes(const CBasicBlock& pane)
{
    std::vector<std::vector<double>> out;
    for (int row = 0; row < pane.GetPNFPacketDTValueCount(); ++row) {
        const tagPNFPacketDateTime boxes = pane.GetPNFPacketDTValue(row);
        out.emplace_back(boxes.arrFirst.begin(), boxes.arrFirst.end());
        out.back().insert(out.back().end(), boxes.arrSecond.begin(), boxes.arrSecond.end());
    }
    return out;
}

// The records as their seven values, compared exactly.
std::vector<std::array<double, 7>> Described(const SpecialSeriesPane& p)
{
    std::vector<std::array<double, 7>> out;
    for (const tagPacketCoreData& r : p.Records())
        out.push_back({r.dDateTime, r.dOpen, r.dHigh, r.dLow, r.dClose, r.dVolume, r.dExtra});
    return out;
}

// Every kind, over 400 bars and then 400 ticks and new bars: one pane walks from the bar
// before the newest, the other is made to walk from the first bar each time; both end every
// step alike, and the first one never walked more than the newest bar.
TEST(SpecialBuildIncremental, LiveTicksFromTheChangedBarGiveTheFullRebuild)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        LivePane live(c), whole(c);
        Walk walk;
        for (int i = 0; i < 400; ++i) {
            const double close = walk.Next(1.5);
            const double volume = walk.Volume();
            live.p.AppendBar(close, volume);
            whole.p.AppendBar(close, volume);
        }
        for (LivePane* pane : {&live, &whole}) {
            pane->p.pane.Calculate();
            pane->p.pane.SetPacketFullSize(pane->p.Series()->GetPacketSize());
        }
        ASSERT_GT(live.p.Series()->GetPacketSize(), 20) << "a walk long enough to have history";
        int grew = 0, shrank = 0, rewritten = 0, fromTheFirst = 0;
        // A tick that leaves the close brings no walk; when it changed the volume, the next
        // bar finds the one before it other than the walk took it and walks from the first.
        bool unwalkedVolume = false;
        for (int step = 0; step < 400; ++step) {
            SCOPED_TRACE(step);
            const bool newBar = walk.NewBar();
            const double close = walk.Next(newBar ? 1.5 : 3.0);
            const double volume = walk.Volume();
            const double previousVolume = live.p.Prices()->GetLastValue(PDT_VOLUME);
            for (LivePane* pane : {&live, &whole}) {
                if (newBar)
                    pane->p.AppendBar(close, volume);
                else
                    pane->p.Tick(close, volume);
            }
            const int before = live.p.Series()->GetPacketSize();
            const bool walks = newBar || close != live.p.block->m_dLastCalcClose;
            const bool resumes = !(newBar && unwalkedVolume);
            if (!walks)
                unwalkedVolume = unwalkedVolume || volume != previousVolume;
            const ENDataParsingType type = newBar ? DPT_APPENDED : DPT_LAST_BAR;
            whole.p.block->ForgetWalkMarks();
            const int wholeResult = whole.p.pane.CalculateNPReal(type, whole.p.Prices()->GetLastBasic(), 0);
            const int liveResult = live.p.pane.CalculateNPReal(type, live.p.Prices()->GetLastBasic(), 0);

            const int newest = live.p.Prices()->GetPacketSize() - 1;
            if (walks) {
                ASSERT_EQ(live.p.block->m_nLastWalkFrom, resumes ? newest : 0) << "the bars the walk took in";
                fromTheFirst += !resumes;
                unwalkedVolume = false;
            }
            ASSERT_EQ(Described(live.p), Described(whole.p));
            ASSERT_EQ(Boxes(live.p.pane), Boxes(whole.p.pane)) << "the boxes noted under each column";
            ASSERT_EQ(Values(live.average), Values(whole.average)) << "the indicator over the series";
            ASSERT_EQ(liveResult, wholeResult);
            ASSERT_EQ(live.p.block->m_bEarlierElementsChanged, whole.p.block->m_bEarlierElementsChanged);
            ASSERT_EQ(live.p.pane.GetPacketTotSize(), whole.p.pane.GetPacketTotSize());
            const int after = live.p.Series()->GetPacketSize();
            grew += after > before;
            shrank += after < before;
            rewritten += live.p.block->m_bEarlierElementsChanged;
        }
        EXPECT_GT(grew, 0) << "elements added by ticks and bars";
        EXPECT_GT(shrank + rewritten, 0) << "and ticks that took one back or rewrote one";
        EXPECT_LT(fromTheFirst, 40) << "bars after an unwalked volume alone walk from the first";
    }
}

// Every kind over a steady rise, then scripted ticks and a bar: a tick that adds elements and
// one that takes them back (the series is again the one before them), a tick that turns the
// direction and one that takes the turn back, a new bar and a turn on it. Each pass walks
// from the bar that changed and ends as a rebuild from the first bar.
TEST(SpecialBuildIncremental, TakeBacksAndTurnsWalkFromTheChangedBarOnly)
{
    struct Step {
        const char* name;
        bool newBar;
        double move; // from the close before the step
        bool restores; // the series is again the one before the step that this one takes back
    };
    const Step steps[] = {
        {"a tick that adds elements", false, 4.0, false},
        {"a tick that takes them back", false, -4.0, true},
        {"a tick that turns the direction", false, -7.0, false},
        {"a tick that takes the turn back", false, 7.0, true},
        {"a new bar further up", true, 2.0, false},
        {"a turn on the new bar", false, -8.0, false},
    };
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        LivePane live(c), whole(c);
        for (int i = 0; i < 80; ++i)
            for (LivePane* pane : {&live, &whole})
                pane->p.AppendBar(100.0 + i * 0.5 + (i % 4 == 3 ? -1.0 : 0.0), 100.0 + i);
        for (LivePane* pane : {&live, &whole}) {
            pane->p.pane.Calculate();
            pane->p.pane.SetPacketFullSize(pane->p.Series()->GetPacketSize());
        }
        std::vector<std::array<double, 7>> beforeLast = Described(live.p);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            const std::vector<std::array<double, 7>> before = Described(live.p);
            const double close = live.p.Prices()->GetLastValue(PDT_CLOSE) + step.move;
            for (LivePane* pane : {&live, &whole}) {
                if (step.newBar)
                    pane->p.AppendBar(close, 50.0);
                else
                    pane->p.Tick(close, 60.0);
            }
            const ENDataParsingType type = step.newBar ? DPT_APPENDED : DPT_LAST_BAR;
            whole.p.block->ForgetWalkMarks();
            const int wholeResult = whole.p.pane.CalculateNPReal(type, whole.p.Prices()->GetLastBasic(), 0);
            const int liveResult = live.p.pane.CalculateNPReal(type, live.p.Prices()->GetLastBasic(), 0);
            EXPECT_EQ(live.p.block->m_nLastWalkFrom, live.p.Prices()->GetPacketSize() - 1) << "the bar that changed";
            EXPECT_EQ(Described(live.p), Described(whole.p));
            EXPECT_EQ(Boxes(live.p.pane), Boxes(whole.p.pane));
            EXPECT_EQ(Values(live.average), Values(whole.average));
            EXPECT_EQ(liveResult, wholeResult);
            EXPECT_EQ(live.p.block->m_bEarlierElementsChanged, whole.p.block->m_bEarlierElementsChanged);
            EXPECT_EQ(live.p.pane.GetPacketTotSize(), whole.p.pane.GetPacketTotSize());
            // The polyline's last line follows the latest close while the count of lines
            // stays, so only the kinds of whole elements come back exactly.
            if (step.restores && c.kind != 16)
                EXPECT_EQ(Described(live.p), beforeLast) << "the series as it stood before the tick taken back";
            else if (!step.newBar)
                EXPECT_NE(Described(live.p), before) << "the tick changed the series";
            beforeLast = before;
        }
    }
}

// The walk starts at the first bar again when what it depends on changed since the last
// pass: the amount, a bar before the newest, the series itself. The series is then the one
// a full build gives.
TEST(SpecialBuildIncremental, AnyOtherChangeWalksFromTheFirstBarAgain)
{
    struct Case {
        const char* name;
        std::function<void(SpecialSeriesPane&)> change;
    };
    const Case cases[] = {
        {"a brick of another size", [](SpecialSeriesPane& p) { p.UserAmount(1.5); }},
        {"a bar before the newest corrected",
         [](SpecialSeriesPane& p) { p.Prices()->SetValue(PDT_CLOSE, p.Prices()->GetPacketSize() - 2, 140.0); }},
        {"a record of the series taken away", [](SpecialSeriesPane& p) { p.Series()->RemoveBasic(-1); }},
        {"the oldest bar dropped", [](SpecialSeriesPane& p) { p.Prices()->RemoveBasic(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecialSeriesPane live(special_series::kRenko);
        live.UserAmount(1);
        Walk walk;
        for (int i = 0; i < 60; ++i)
            live.AppendBar(walk.Next(1.5));
        live.pane.Calculate();
        live.Tick(walk.Next(3.0));
        live.pane.CalculateNPReal(DPT_LAST_BAR, live.Prices()->GetLastBasic(), 0);
        ASSERT_EQ(live.block->m_nLastWalkFrom, live.Prices()->GetPacketSize() - 1);

        c.change(live);
        live.Tick(live.Prices()->GetLastValue(PDT_CLOSE) + 2.0);
        live.pane.CalculateNPReal(DPT_LAST_BAR, live.Prices()->GetLastBasic(), 0);
        EXPECT_EQ(live.block->m_nLastWalkFrom, live.Prices()->GetFirstAvailIndex(PDT_CLOSE));

        SpecialSeriesPane whole(special_series::kRenko);
        whole.price->SetCalcObj_Type(12);
        whole.price->SetCalcObj_Value(live.price->GetCalcObj_Value());
        for (int i = 0; i < live.Prices()->GetPacketSize(); ++i)
            whole.Prices()->AddBasic(live.Prices()->GetBasic(i));
        whole.pane.Calculate();
        EXPECT_EQ(Described(live), Described(whole));
    }
}

} // namespace
