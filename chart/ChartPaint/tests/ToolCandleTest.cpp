// The candle line's value label, and the hand-drawn candle body: its colour by direction,
// solid, hatched, hollow or gradient fill, its labels and its hit geometry.
#include "ToolFamilyPaint.h"

#include "PixelCanvas.h"

#include "platform/GdiPen.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCandleLine = 50;
constexpr COLORREF kRisingRed = RGB(255, 0, 0);
constexpr COLORREF kFallingBlue = RGB(0, 0, 255);

// Whether every pixel of a row (or column) inside the body has one colour.
bool HatchLineUniform(PixelCanvas& canvas, int from, int to, int fixed, bool row)
{
    const COLORREF first = row ? canvas.At(from, fixed) : canvas.At(fixed, from);
    for (int i = from; i <= to; ++i) {
        if ((row ? canvas.At(i, fixed) : canvas.At(fixed, i)) != first)
            return false;
    }
    return true;
}

} // namespace

TEST(ToolCandleRect, BodyColourAndLabelsFollowTheDirection)
{
    const struct {
        const char* name;
        CPoint open, close;
        COLORREF colour;
        QStringList segments;
        QStringList texts;
    } rows[] = {
        // Drawn down from the open to the close: a falling candle, open above, close below.
        {"falling", {100, 100}, {140, 200}, kFallingBlue, {"(100,100)-(140,200):s1"},
         {"101.50@102,87", "95.25@105,201"}},
        // Drawn up: a rising one, open below, close above.
        {"rising", {100, 200}, {140, 100}, kRisingRed, {"(100,200)-(140,100):s1"}, {"101.50@102,199", "95.25@105,89"}},
        {"drawn right to left", {140, 100}, {100, 200}, kFallingBlue, {"(140,100)-(100,200):s1"},
         {"101.50@102,87", "95.25@105,201"}},
    };
    for (const auto& row : rows) {
        FixedFontPane pane;
        auto candle = PlaceTool(pane, ANAL_TOOL_CANDLE_DRAW, {row.open, row.close}, {101.5, 95.25});
        const auto device = Record(*candle);
        EXPECT_EQ(Segments(*candle), row.segments) << row.name;
        EXPECT_EQ(PlacedTexts(*device), row.texts) << row.name;

        PixelCanvas canvas(600, 400);
        candle->DrawANALTool(ANAL_DRAW_COPY, &canvas.painter);
        EXPECT_EQ(canvas.At(120, 150), row.colour) << row.name << ": the body";
        EXPECT_EQ(canvas.At(120, 250), kWhite) << row.name;
    }
}

TEST(ToolCandleRect, FillsAndThinBodies)
{
    FakeToolPane pane;
    const auto place = [&](CPoint open, CPoint close) {
        auto candle = PlaceTool(pane, ANAL_TOOL_CANDLE_DRAW, {open, close}, {101.5, 95.25});
        candle->m_nLeftRatio = 0;
        return candle;
    };

    // Hatched in the entry's colour: horizontal hatching makes rows of one colour, vertical
    // hatching columns; both leave the background between their lines.
    for (int hatch : {HS_HORIZONTAL, HS_VERTICAL}) {
        auto candle = place({100, 100}, {160, 200});
        candle->m_nFillStyle = hatch;
        PixelCanvas canvas(600, 400);
        candle->DrawANALTool(ANAL_DRAW_COPY, &canvas.painter);
        const bool rows = hatch == HS_HORIZONTAL;
        int lines = 0;
        for (int i = 110; i < 150; ++i) {
            EXPECT_TRUE(HatchLineUniform(canvas, 110, rows ? 150 : 190, i, rows)) << hatch << " at " << i;
            lines += (rows ? canvas.At(130, i) : canvas.At(i, 150)) == kFallingBlue;
        }
        EXPECT_GT(lines, 0) << hatch;
        EXPECT_LT(lines, 40) << hatch;
    }

    // Hollow: hit on its border only, the inside left as it was.
    auto hollow = place({100, 100}, {160, 200});
    hollow->m_nFillRegion = 0;
    PixelCanvas hollowCanvas(600, 400);
    hollow->DrawANALTool(ANAL_DRAW_COPY, &hollowCanvas.painter);
    EXPECT_EQ(Segments(*hollow), QStringList({"(100,100)-(160,200):s2"}));
    EXPECT_EQ(hollowCanvas.At(130, 150), kWhite);
    EXPECT_EQ(hollowCanvas.At(130, 100), kFallingBlue);

    // The gradient runs from the entry's colour to grey, in the normal paint of a tool
    // that is not selected; selected, the body is plain.
    auto gradient = place({100, 100}, {300, 200});
    gradient->m_nRightValue = 1;
    PixelCanvas gradientCanvas(600, 400);
    gradient->DrawANALTool(ANAL_DRAW_COPY, &gradientCanvas.painter);
    EXPECT_EQ(gradientCanvas.At(101, 150), kFallingBlue) << "the body starts a pixel right of the open";
    const COLORREF right = gradientCanvas.At(298, 150);
    EXPECT_NEAR(GetRValue(right), 169, 3);
    EXPECT_NEAR(GetBValue(right), 169, 3);
    gradient->m_bANALSelected = 1;
    PixelCanvas selectedCanvas(600, 400);
    gradient->DrawANALTool(ANAL_DRAW_COPY, &selectedCanvas.painter);
    EXPECT_EQ(selectedCanvas.At(298, 150), kFallingBlue);

    // A body a pixel high or wide is a line in the entry's pen, hit as a segment.
    for (CPoint close : {CPoint(160, 101), CPoint(101, 200)}) {
        auto thin = place({100, 100}, close);
        const auto device = Record(*thin);
        EXPECT_EQ(Segments(*thin), QStringList({Segment({100, 100}, close)}));
        EXPECT_EQ(device->Describe(PaintRecord::Line).size(), 1);
        EXPECT_EQ(device->Of(PaintRecord::Rect).size(), 0);
    }
    auto point = place({100, 100}, {100, 100});
    EXPECT_TRUE(Record(*point)->records.isEmpty());
}

TEST(ToolCandleLine, ValueOfItsPointEndsAtTheFarEnd)
{
    FixedFontPane pane;
    auto line = PlaceTool(pane, kCandleLine, {{100, 150}, {200, 150}}, {123.45});
    const auto labelled = Record(*line);
    EXPECT_EQ(labelled->Describe(PaintRecord::Line).size(), 1);
    EXPECT_EQ(PlacedTexts(*labelled), QStringList({"123.45@163,137"}));
    EXPECT_EQ(line->GetANALElement()->GetToolElementCount(), 0) << "hit on the line itself";
    line->m_nRightValue = 0;
    EXPECT_TRUE(Record(*line)->Texts().isEmpty());
}

TEST(ToolCandleRect, CandleToolsDrawnTwiceInNotXorModeLeaveThePicture)
{
    FakeToolPane pane;
    auto candle = PlaceTool(pane, ANAL_TOOL_CANDLE_DRAW, {{100, 100}, {160, 200}}, {101.5, 95.25});
    candle->m_nRightValue = 1;
    ExpectNotXorTwiceRestores(*candle, "candle body with its labels");
    candle->m_nFillStyle = HS_DIAGCROSS;
    ExpectNotXorTwiceRestores(*candle, "hatched candle body");
    auto line = PlaceTool(pane, kCandleLine, {{100, 150}, {200, 150}}, {123.45});
    ExpectNotXorTwiceRestores(*line, "candle line with its value");
}
