// A pane's fields, its trivial accessors and its destruction.
#include "PaneFixture.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

namespace {

// Pins down the state of a pane outside of any drawing: its defaults, the range guard of the
// per-series accessors, and what its destruction leaves behind. The first two tests work on the
// pane alone through setters and getters. The last fills a pane with blocks, an object, bars and a
// line, lets it go out of scope and then reads the recorded sound requests, so the recorder has to
// outlive the pane.
TEST(PaneModel, ANewPaneHasItsDefaults)
{
    PaneFixture f;
    CBasicBlock& pane = f.pane;
    EXPECT_EQ(pane.GetBlockCount(), 0);
    EXPECT_EQ(pane.GetYLayerExist(), -1);
    EXPECT_EQ(pane.GetDrawBlock(0), nullptr);
    // This switch alone raises the block count to 1; it is set back below so that the defaults are
    // read from an unchanged pane.
    pane.SetAnalysisChart(1);
    EXPECT_EQ(pane.GetBlockCount(), 1);
    EXPECT_EQ(pane.GetCalcBlock(0), nullptr); // a slot counted, none created yet
    pane.SetAnalysisChart(0);

    struct Case {
        const char* name;
        double actual;
        double expected;
    };
    // Whole numbers, colours and DBL_MAX share one table as doubles. The integers here are small
    // enough to be held exactly, so comparing with EXPECT_EQ is sound.
    const Case cases[] = {
        {"left axis width", double(pane.GetYLayerWidth(0)), 58},
        {"any other side is 58", double(pane.GetYLayerWidth(2)), 58},
        {"equal-width type", double(pane.GetEquiWidthType()), -1},
        {"title kind", double(pane.GetTitleDspType()), 4},
        {"period: day", double(pane.GetPacketPeriodType()), 4},
        {"second frequency", double(pane.GetPacketFreqValues(1)), 10},
        {"empty slots on the right", double(pane.GetSpaceViewSize()), 5},
        {"time axis height", double(pane.GetXLayerSize()), 20},
        {"font size", double(pane.GetBlockFontSize()), 9},
        {"font weight", double(pane.GetBlockFontWeight()), 400},
        {"no previous close", pane.GetPrevClose(), DBL_MAX},
        {"user currency", pane.GetUserCurrencyValue(), 1.0},
        {"fast mode from", double(pane.GetFastModeViewSize()), 1000},
        {"draw empty data", double(pane.IsDrawEmptyData()), 1},
        {"base-line count", double(pane.GetBaseLineCount()), -1},
        {"search region colour", double(pane.GetSI_RegionColor()), 0xD8D8D8},
        {"line effect colour", double(pane.GetLineEffectColor()), 0xA9A9A9},
        {"group line colour 9", double(pane.GetGroupLineColor(9)), 0xA9A9A9},
        {"gradient end", double(pane.GetGradient_To(4)), 0xFFFFFF},
        {"pie slice radius", double(pane.GetPieSliceRadius()), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(pane.GetBlockFontName(), QStringLiteral("굴림"));
    EXPECT_EQ(pane.GetPriceCloseTitle(), QStringLiteral("종가"));
    EXPECT_EQ(pane.GetVolumeObjTitle(), QStringLiteral("거래량"));

    pane.SetMultiPeriodInfo(2, 15);
    // The value 15 was stored for period type 2; the getter without arguments picks the entry of
    // the current period type, so the type has to be set first.
    pane.SetPacketPeriodType(2);
    EXPECT_EQ(pane.GetNowMultiPeriodInfo(), 15);
    pane.SetEmptyFillChart(1);
    // The two flags are independent: clearing this one leaves the empty fill set just before at 1.
    pane.SetDrawEmptyData(0);
    EXPECT_EQ(pane.IsDrawEmptyData(), 0);
    EXPECT_EQ(pane.IsEmptyFillChart(), 1);
}

TEST(PaneModel, GroupAccessorsIgnoreASeriesOutsideTen)
{
    PaneFixture f;
    // Series 3 is written rather than 0, because reads out of range answer with the first entry,
    // which must keep its default for the checks below.
    f.pane.SetGroupDataInfo(3, 0x123456, 0, 0x654321);
    EXPECT_EQ(f.pane.GetGroupLineColor(3), 0x123456u);
    EXPECT_EQ(f.pane.IsGroupBodyFill(3), 0);
    EXPECT_EQ(f.pane.GetGroupBodyColor(3), 0x654321u);
    // A series outside 0-9 writes nothing and reads the first entry's default.
    for (int series : {-1, 10, 1000}) {
        f.pane.SetGroupDataInfo(series, 0xABCDEF, 0, 0xABCDEF);
        f.pane.SetGradient_ToPos(5, series);
        EXPECT_EQ(f.pane.GetGroupLineColor(series), 0u) << series;
        EXPECT_EQ(f.pane.GetGradient_ToPos(series), 0) << series;
    }
    // A bad index that was clamped or wrapped into 0-9 would have left 0xABCDEF in one of the ten
    // entries.
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(f.pane.GetGroupLineColor(i), 0xABCDEFu) << i;
}

// The inner scope ends the pane's life before the requests are read; the last request must be the
// one made on destruction, so nothing that plays a sound may come between.
TEST(PaneModel, DestructionFreesTheBlocksAndStopsTheSound)
{
    // Declared outside the inner scope so that it still records while the pane is being destroyed.
    CSoundRecorder sounds;
    {
        PaneFixture f;
        f.pane.InitBasicBlock(0);
        EXPECT_EQ(f.pane.GetBlockCount(), 2);
        EXPECT_TRUE(f.pane.IsXLayerExist());
        f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        f.Bars({20240102, 20240103});
        f.pane.AddUserSubLine(1, QStringLiteral("line"), 100.0, 0, 0, 1, 1);
    }
    // The last request stops any sound: no sound, no flags.
    ASSERT_FALSE(sounds.Requests().isEmpty());
    // A copy of the last request: a Play with an empty sound and flags 0 is how the stop shows.
    const SoundRequest stop = sounds.Requests().last();
    EXPECT_EQ(stop.kind, SoundRequest::Play);
    EXPECT_TRUE(stop.sound.isEmpty());
    EXPECT_EQ(stop.flags, 0u);
}

} // namespace
