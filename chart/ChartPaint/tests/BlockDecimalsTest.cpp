// Decimals and value steps of a block: the code table, the forced decimals and the pane's
// default, and what the axes read through them.
#include "PaneFixture.h"

#include "pane/BlockAxisLink.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares the bit patterns, so it passes for the identical double alone. EXPECT_DOUBLE_EQ accepts
// a neighbour up to four representable values away, too loose for steps that must be exactly a
// widened float.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(BlockDecimals, StepOfEachCode)
{
    // Codes 1 to 7 step by that power of ten in double precision. Codes 65 to 69, 71 and 73 step
    // by a float widened to double, so code 2 gives 0.01 but code 68 gives 0.00999999977. The
    // other codes listed, negative or in the gaps, step by 1.
    struct Case {
        int code;
        double step;
    };
    const Case cases[] = {
        {-1, 1.0}, {0, 1.0}, {1, 0.1}, {2, 0.01}, {7, 1e-7},
        {8, 1.0}, {64, 1.0}, {65, static_cast<double>(0.1f)}, {66, static_cast<double>(0.1f)},
        {67, static_cast<double>(0.1f)}, {68, static_cast<double>(0.01f)}, {69, static_cast<double>(0.01f)},
        {70, 1.0}, {71, static_cast<double>(0.001f)}, {72, 1.0}, {73, static_cast<double>(0.001f)}, {74, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CDrawBlock::GetFloatingValue(c.code), c.step) << c.code;
    // The notations keep the single-precision values exactly.
    EXPECT_TRUE(SameBits(CDrawBlock::GetFloatingValue(66), 0.10000000149011612));
    EXPECT_TRUE(SameBits(CDrawBlock::GetFloatingValue(68), 0.009999999776482582));
    EXPECT_TRUE(SameBits(CDrawBlock::GetFloatingValue(73), 0.0010000000474974513));
}

TEST(BlockDecimals, ForcedObjectAndPaneDefault)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    // The pane's default is set before the block has objects: the 0 and 1.0 below show that an
    // empty block doesn't fall back to it.
    f.pane.SetPacketFloatingPoint(1);
    // An empty block.
    EXPECT_EQ(block.GetFirstFloatPoint(), 0);
    EXPECT_EQ(block.GetFirstFloatingValue(), 1.0);
    EXPECT_EQ(block.GetSelObjFloatPoint(), 0);
    EXPECT_EQ(block.GetSelObjFloatingValue(), 1.0);
    EXPECT_EQ(block.GetIndexFloatPoint(0), 0);
    EXPECT_EQ(block.GetIndexFloatingValue(0), 1.0);

    // The order of adding fixes the positions used below: price 0, volume 1, indicator 2. The
    // price alone gets a code of its own.
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    price->SetObjFloatPoint(3);
    CObjectIndex* volume = f.Add(0, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"));
    CObjectIndex* rsi = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));

    struct Case {
        const char* name;
        int got, expected;
    };
    // The getters run while the array is built, so the rows hold the answers for this moment:
    // nothing forced, nothing selected. The price's code 3 counts when it is read as the first
    // object, but by position the pane's 1 replaces it.
    const Case plain[] = {
        {"first: its own code", block.GetFirstFloatPoint(), 3},
        {"a price by position: the pane's", block.GetIndexFloatPoint(0), 1},
        {"a volume of code -1 keeps -1", block.GetObjFloatPoint(volume), -1},
        {"an indicator of code -1: the pane's", block.GetObjFloatPoint(rsi), 1},
        {"outside the list", block.GetIndexFloatPoint(3), 0},
        {"the data window reads the last object", block.GetSelObjFloatPoint(), 1},
    };
    for (const Case& c : plain)
        EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_DOUBLE_EQ(block.GetIndexFloatingValue(1), 1.0); // a volume's -1 steps by 1
    EXPECT_DOUBLE_EQ(block.GetIndexFloatingValue(2), 0.1);
    EXPECT_DOUBLE_EQ(block.GetFirstFloatingValue(), 0.001);
    block.m_nSelObject = 1;
    EXPECT_EQ(block.GetSelObjFloatPoint(), -1);
    EXPECT_DOUBLE_EQ(block.GetSelObjFloatingValue(), 1.0);
    // Position 9 answers code -1, unlike the 0 that GetIndexFloatPoint gives for a position
    // outside the list.
    block.m_nSelObject = 9;
    EXPECT_EQ(block.GetSelObjFloatPoint(), -1); // a selection outside the list
    EXPECT_DOUBLE_EQ(block.GetSelObjFloatingValue(), 1.0);
    // Clearing the selection makes the data window read the last object, the indicator, again in
    // the checks below.
    block.m_nSelObject = -1;

    // Forced to 2: every object but the price by position reports 2 and steps 0.01.
    block.m_nForcedDecimals = 2;
    // A new array is needed because the earlier one keeps the values read before the decimals were
    // forced.
    const Case forced[] = {
        {"first", block.GetFirstFloatPoint(), 2},
        {"volume", block.GetObjFloatPoint(volume), 2},
        {"indicator by position", block.GetIndexFloatPoint(2), 2},
        {"price by position", block.GetIndexFloatPoint(0), 1},
        {"data window", block.GetSelObjFloatPoint(), 2},
    };
    for (const Case& c : forced)
        EXPECT_EQ(c.got, c.expected) << c.name;
    for (double step : {block.GetFirstFloatingValue(), block.GetIndexFloatingValue(1), block.GetSelObjFloatingValue(),
                        block.GetBlockFloatingValue()})
        EXPECT_DOUBLE_EQ(step, 0.01);
    // The price by position still follows the pane's default of 1, hence 0.1 and not 0.01.
    EXPECT_DOUBLE_EQ(block.GetIndexFloatingValue(0), 0.1);

    // A forced notation code is honoured only where any forced value is.
    block.m_nForcedDecimals = 9;
    // With 9 forced, the first object falls back to its own 3 and the data window to the pane's 1,
    // while GetObjFloatPoint passes the 9 through.
    EXPECT_EQ(block.GetFirstFloatPoint(), 3);
    EXPECT_EQ(block.GetSelObjFloatPoint(), 1);
    EXPECT_EQ(block.GetObjFloatPoint(rsi), 9);
    block.m_nForcedDecimals = 0;
    EXPECT_EQ(block.GetBlockFloatingValue(), 1.0);

    // The axes and the pane read the same chain.
    block.m_nForcedDecimals = -1;
    // Code 67 has a float step, so the bit comparison below also shows that the axis link hands
    // the step on without rounding it.
    price->SetObjFloatPoint(67);
    EXPECT_EQ(block.GetAxisLink()->GetFirstFloatPoint(), 67);
    EXPECT_TRUE(SameBits(block.GetAxisLink()->GetFirstFloatingValue(), static_cast<double>(0.1f)));
    EXPECT_EQ(block.GetAxisLink()->GetSelObjFloatPoint(), 1);
    EXPECT_DOUBLE_EQ(block.GetAxisLink()->GetSelObjFloatingValue(), 0.1);
    EXPECT_EQ(f.pane.GetBlockFirstFloatPoint(0), 67);
}

} // namespace
