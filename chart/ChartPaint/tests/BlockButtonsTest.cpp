// The caption buttons and frame lines of a block.
#include "BlockPaintFixture.h"
#include "../src/pane/CaptionPieces.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// A block placed in its band with value axes of the mode: the buttons and frame lines follow
// the chart rectangle, the band 50..150 here, whichever side the axes take.
void Place(CDrawBlock& block, int axes = 2)
{
    block.m_nYLayerExist = axes;
    block.SetBlockRect(CRect(50, 20 + 200 * block.m_byBlockIndex, 150, 220 + 200 * block.m_byBlockIndex));
}

void PlaceAll(BlockOnCanvas& f)
{
    for (int i = 0; i < f.pane.GetBlockCount(); ++i)
        Place(f.Block(i));
}

TEST(BlockButtons, WhereTheButtonsGo)
{
    const struct {
        const char* name;
        int blocks, block, axes;
        CRect max, close, log, invert;
    } cases[] = {
        // Right axis, chart right R = 150: log, invert, maximise
        // close; the first block's buttons one pixel higher.
        {"two blocks, the first", 2, 0, 2, CRect(124, 21, 135, 32), CRect(136, 21, 147, 32),
         CRect(100, 21, 111, 32), CRect(112, 21, 123, 32)},
        {"two blocks, the second", 2, 1, 2, CRect(124, 222, 135, 233), CRect(136, 222, 147, 233),
         CRect(100, 222, 111, 233), CRect(112, 222, 123, 233)},
        {"only a left axis: mirrored", 2, 1, 1, CRect(62, 222, 73, 233), CRect(51, 222, 62, 233),
         CRect(86, 222, 97, 233), CRect(75, 222, 86, 233)},
        {"one block: no window buttons", 1, 0, 2, CRect(), CRect(), CRect(124, 21, 135, 32),
         CRect(136, 21, 147, 32)},
    };
    for (const auto& c : cases) {
        BlockOnCanvas f(c.blocks);
        CDrawBlock& block = f.Block(c.block);
        Place(block, c.axes);
        ASSERT_NE(block.m_rcBlock.Width(), 100) << c.name << ": the axis takes part of the band";
        block.DrawCaptionButtons();
        EXPECT_EQ(block.m_rcButton1, c.max) << c.name;
        EXPECT_EQ(block.m_rcButton0, c.close) << c.name;
        EXPECT_EQ(block.m_rcButton2, c.log) << c.name;
        EXPECT_EQ(block.m_rcButton3, c.invert) << c.name;
    }

    // Both axes in a band 0..200: the buttons anchor at the right axis's right edge.
    BlockOnCanvas wide(2);
    wide.Block(1).m_nYLayerExist = 0;
    wide.Block(1).SetBlockRect(CRect(0, 220, 200, 420));
    wide.Block(1).DrawCaptionButtons();
    EXPECT_EQ(wide.Block(1).m_rcButton0, CRect(186, 222, 197, 233));
    EXPECT_EQ(wide.Block(1).m_rcButton2, CRect(150, 222, 161, 233));

    BlockOnCanvas f(2);
    PlaceAll(f);
    f.pane.SetChartFrameType(1);
    f.Block(0).DrawCaptionButtons();
    EXPECT_TRUE(f.Block(0).m_rcButton2.IsRectEmpty()) << "scale buttons only in frame type 0";
    f.pane.SetShowBlockExBtn(0);
    f.Block(0).DrawCaptionButtons();
    EXPECT_TRUE(f.Block(0).m_rcButton1.IsRectEmpty()) << "buttons switched off";
}

// The face of a button: the 3-D face colour when pressed, the raised gradient otherwise.
COLORREF faceOf(BlockOnCanvas& f, const CRect& r)
{
    return f.canvas.At(r.right - 3, r.top + 4);
}

TEST(BlockButtons, TheLogButtonStaysPressedWhileTheLogScaleIsOn)
{
    const COLORREF pressedFace = GetSysColor(COLOR_BTNFACE);
    const struct {
        const char* name;
        int logScale, hot, buttonDown;
        bool pressed;
    } cases[] = {
        {"log scale off", 0, -1, 0, false},
        {"log scale on", 1, -1, 0, true},
        {"pressed by the mouse", 0, 2, 0, true},
    };
    for (const auto& c : cases) {
        BlockOnCanvas f;
        CDrawBlock& block = f.Block(0);
        Place(block);
        block.m_bLogScale = c.logScale;
        block.m_nHotButton = c.hot;
        block.DrawCaptionButtons();
        EXPECT_EQ(faceOf(f, block.m_rcButton2) == pressedFace, c.pressed) << c.name;
        EXPECT_NE(faceOf(f, block.m_rcButton3), pressedFace) << c.name << ": the invert button is up";
    }
}

// A state of a block's caption buttons.
struct ButtonState {
    const char* name;
    int logScale = 0;
    int invert = 0;
    int hot = -1;
    int expanded = 0;
    bool price = false;
};

TEST(BlockButtons, ButtonsDrawnAgainShowTheirOwnState)
{
    // The buttons' pixels are kept by place, kind, state and colours: at one place, each state
    // drawn after the ones before it (three times, so that it is written from kept pixels)
    // gives the pixels that state gives where it was never drawn before.
    const ButtonState states[] = {
        {.name = "all up"},
        {.name = "log scale on", .logScale = 1},
        {.name = "inverted scale", .invert = 1},
        {.name = "the log button under the mouse", .hot = 2},
        {.name = "the invert button under the mouse", .hot = 3},
        {.name = "maximised", .expanded = 1},
        {.name = "a price block's close disabled", .price = true},
        {.name = "all up again"},
    };
    // The buttons' row of the band shifted left by `shift` pixels, its pixels relative to it.
    const auto draw = [](const ButtonState& state, int shift) {
        BlockOnCanvas f(2);
        CDrawBlock& block = f.Block(1);
        block.m_nYLayerExist = 2;
        block.SetBlockRect(CRect(50 - shift, 220, 150 - shift, 420));
        if (state.price)
            f.Add(1, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
        block.m_bLogScale = state.logScale;
        block.m_bInvertScale = state.invert;
        block.m_nHotButton = state.hot;
        block.m_bExpanded = state.expanded;
        block.DrawCaptionButtons();
        const CRect& first = block.m_rcButton2;
        const CRect& last = block.m_rcButton0;
        return f.canvas.Done().copy(QRect(QPoint(first.left - 2, first.top - 3), QPoint(last.right + 2, last.bottom + 2)));
    };
    std::vector<QImage> expected;
    for (size_t i = 0; i < std::size(states); ++i)
        expected.push_back(draw(states[i], 13 + int(i)));
    for (size_t i = 0; i < std::size(states); ++i)
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(draw(states[i], 3), expected[i]) << states[i].name << ", drawing " << again + 1;
}

TEST(BlockButtons, TitleMarkersDrawnAgainShowTheirOwnState)
{
    // The same for the title marker, selected or not, kept by place and colours.
    const auto draw = [](bool selected, int shift) {
        BlockOnCanvas f;
        DrawTitleMarker(f.Block(0), &f.canvas.painter, 60 - shift, 40, selected);
        return f.canvas.Done().copy(QRect(57 - shift, 30, 14, 20));
    };
    const QImage plain = draw(false, 13), selected = draw(true, 14);
    EXPECT_NE(plain, selected);
    for (const bool state : {false, true, false})
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(draw(state, 3), state ? selected : plain) << state << ", drawing " << again + 1;
}

TEST(BlockButtons, APriceBlocksCloseButtonLooksDisabled)
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    for (bool price : {false, true}) {
        BlockOnCanvas f(2);
        CDrawBlock& block = f.Block(1);
        Place(block);
        if (price)
            f.Add(1, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
        block.DrawCaptionButtons();
        const CRect close = block.m_rcButton0;
        // The cross starts at (left + 3, top + 2).
        EXPECT_EQ(f.canvas.At(close.left + 3, close.top + 2), price ? shadow : kInkBlack) << price;
    }
}

TEST(BlockButtons, FrameLinesOfTheCurrentAndTheOtherBlocks)
{
    BlockOnCanvas f(2);
    PlaceAll(f);
    f.Block(0).DrawFrameLine(0);
    f.Block(1).DrawFrameLine(0);
    // Below the first block a grey and a light line; the last block gets none.
    EXPECT_EQ(f.canvas.At(100, 220), COLORREF(0x7F7F7F));
    EXPECT_EQ(f.canvas.At(100, 221), COLORREF(0xD3D3D3));
    EXPECT_EQ(f.canvas.At(100, 420), kWhite);

    // The lines span the chart rectangle, over the value axis too.
    EXPECT_EQ(f.canvas.At(140, 220), COLORREF(0x7F7F7F));
    ASSERT_LT(f.Block(0).m_rcBlock.right, 140);

    BlockOnCanvas current(2);
    PlaceAll(current);
    current.Block(1).DrawFrameLine(1);
    // A 2-pixel grey outline, no dividers.
    EXPECT_EQ(current.canvas.At(51, 300), COLORREF(0x7F7F7F));
    EXPECT_EQ(current.canvas.At(100, 421), kWhite);
    EXPECT_EQ(current.canvas.At(100, 300), kWhite);
}

} // namespace
