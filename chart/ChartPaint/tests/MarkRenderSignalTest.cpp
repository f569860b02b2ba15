// Signal objects' marks: shapes, positions, sizes, stacking over earlier signal objects and
// the name labels.
#include "MarkSignalFixture.h"
#include "PaintSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkRenderSignalShapes, BoxesAndPiecesByShapeAndPosition)
{
    // 7-pixel bars: marks of size 5 (stem half-width 1, gap 1) on the bar centred on x = 14,
    // whose high 60 lies on row 50 and low 40 on row 70; the base 5 pixels above the high,
    // 5 below the low, or 2 above the block's bottom (110).
    struct Case {
        int shape;
        int position;
        CRect box;
        int polygons;
        int rects;
        int ellipses;
    };
    const Case cases[] = {
        {0, 0, CRect(13, 34, 16, 45), 1, 1, 0}, {0, 1, CRect(13, 75, 16, 86), 1, 1, 0},
        {0, 2, CRect(13, 97, 16, 108), 1, 1, 0}, {4, 0, CRect(13, 34, 16, 45), 1, 0, 1},
        {1, 1, CRect(13, 77, 16, 88), 1, 1, 0}, {1, 0, CRect(13, 34, 16, 45), 1, 1, 0},
        {5, 1, CRect(13, 77, 16, 88), 1, 0, 1}, {2, 0, CRect(13, 34, 15, 44), 2, 0, 0},
        {3, 1, CRect(13, 77, 15, 87), 2, 0, 0}, {6, 0, CRect(9, 35, 19, 45), 0, 1, 0},
        {6, 1, CRect(9, 76, 19, 86), 0, 1, 0},  {7, 2, CRect(9, 98, 19, 108), 0, 0, 1},
        {8, 1, CRect(9, 76, 19, 86), 1, 0, 0},
    };
    for (const Case& c : cases) {
        MarkSignalBlock f(1);
        CObjectElement* element = f.Marks(OBJECT_KIND_SIGNAL, {1.0}, c.shape, c.position);
        f.Record();
        f.block().DrawFMSignal(f.objects[0], 0, 0);
        const std::string drawn = JoinedMarks(f.Drawn());
        ASSERT_EQ(KeptBoxes(*element), std::vector<CRect>{c.box}) << c.shape << "/" << c.position << ": " << drawn;
        EXPECT_EQ(f.device.Of(PaintRecord::Polygon).size(), c.polygons) << c.shape << ": " << drawn;
        EXPECT_EQ(f.device.Of(PaintRecord::Rect).size(), c.rects) << c.shape << ": " << drawn;
        EXPECT_EQ(f.device.Of(PaintRecord::Ellipse).size(), c.ellipses) << c.shape << ": " << drawn;
        EXPECT_TRUE(f.device.Of(PaintRecord::Text).isEmpty()) << "names are off: " << drawn;
    }

    // The polygons one mark of a shape at position 0 draws.
    auto polygonsOf = [](int shape) {
        MarkSignalBlock f(1);
        f.Marks(OBJECT_KIND_SIGNAL, {1.0}, shape, 0);
        f.Record();
        f.block().DrawFMSignal(f.objects[0], 0, 0);
        return f.Records(PaintRecord::Polygon);
    };
    // The upward arrow's head: its point on the base, the wings m below it.
    const QList<PaintRecord> heads = polygonsOf(0);
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0].points, QPolygon({QPoint(9, 39), QPoint(14, 34), QPoint(19, 39)}));
    EXPECT_EQ(heads[0].brush.color(), QColor(255, 0, 0));

    // The diamond: a closed five-point polygon through the middles of its square's sides.
    const QList<PaintRecord> diamonds = polygonsOf(8);
    ASSERT_EQ(diamonds.size(), 1);
    EXPECT_EQ(diamonds[0].points.size(), 5);
    EXPECT_EQ(diamonds[0].points.first(), QPoint(14, 35));
    EXPECT_EQ(diamonds[0].points.last(), QPoint(14, 35));

    // A shape past 8 draws and keeps nothing.
    MarkSignalBlock none(1);
    CObjectElement* unknown = none.Marks(OBJECT_KIND_SIGNAL, {1.0}, 9, 0);
    none.Record();
    none.block().DrawFMSignal(none.objects[0], 0, 0);
    EXPECT_TRUE(none.Drawn().isEmpty());
    EXPECT_EQ(unknown->GetSignalSize(), 0);
}

TEST(MarkRenderSignalShapes, SizeByBarWidthOnlyExactlyOneAndTheFlatRange)
{
    // 6-pixel bars give size 4 (stem half-width 1), 40-pixel bars size 20 (half-width 6).
    struct Width {
        int pitch;
        int m;
        int h;
    };
    for (const Width& c : {Width{7, 4, 1}, Width{41, 20, 6}}) {
        MarkSignalBlock f(1, c.pitch);
        ASSERT_EQ(f.block().CalcXWidth(0), c.pitch - 1.0);
        CObjectElement* square = f.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, 0, QStringLiteral("A"));
        CObjectElement* arrow = f.Marks(OBJECT_KIND_SIGNAL, {1.0}, 0, 1, QStringLiteral("B"));
        f.block().DrawFMSignal(f.objects[0], 0, 0);
        f.block().DrawFMSignal(f.objects[1], 0, 1);
        EXPECT_EQ(square->GetSignal(0).Width(), 2 * c.m) << c.pitch;
        EXPECT_EQ(arrow->GetSignal(0).Width(), 2 * c.h + 1) << c.pitch;
        EXPECT_EQ(arrow->GetSignal(0).Height(), 2 * c.m + 1) << c.pitch;
    }

    // Five bars in 43 pixels (8.6 a bar, 7.6 wide): bar 4 is centred on 48, but in the fixed
    // layout bars step by the cut width plus one from bar 0's centre 14, to 46.
    for (int fixed : {0, 1}) {
        MarkSignalBlock g(5);
        g.block().m_rcBlock.right = 10 + 43;
        g.block().m_bWideBar = fixed;
        CObjectElement* last = g.Marks(OBJECT_KIND_SIGNAL, {0, 0, 0, 0, 1.0}, 6, 0);
        g.block().DrawFMSignal(g.objects[0], 0, 0);
        ASSERT_EQ(last->GetSignalSize(), 1);
        EXPECT_EQ(last->GetSignal(0).left, (fixed ? 46 : 48) - 5) << fixed;
    }

    // Only a condition of exactly 1.0 marks its bar.
    MarkSignalBlock f(4);
    CObjectElement* element = f.Marks(OBJECT_KIND_SIGNAL, {1.0, 2.0, 0.9999999, 1.0}, 6, 0);
    f.block().DrawFMSignal(f.objects[0], 0, 0);
    EXPECT_EQ(KeptBoxes(*element), (std::vector<CRect>{CRect(9, 35, 19, 45), CRect(33, 35, 43, 45)}));

    // On a flat range the marks sit 5 pixels above or below the block's middle (60).
    MarkSignalBlock flat(1);
    flat.block().m_dPriceYMax = flat.block().m_dPriceYMin = 50;
    CObjectElement* above = flat.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, 0, QStringLiteral("A"));
    CObjectElement* below = flat.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, 1, QStringLiteral("B"));
    flat.block().DrawFMSignal(flat.objects[0], 0, 0);
    flat.block().DrawFMSignal(flat.objects[1], 0, 0);
    EXPECT_EQ(above->GetSignal(0).bottom, 55);
    EXPECT_EQ(below->GetSignal(0).top, 66);

    // Upside down, position 0 reads the low; a line-type block reads the close.
    MarkSignalBlock inverted(1);
    inverted.block().m_bInvertScale = 1;
    CObjectElement* low = inverted.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, 0);
    inverted.block().DrawFMSignal(inverted.objects[0], 0, 0);
    EXPECT_EQ(low->GetSignal(0).bottom, inverted.block().CalcYPosInRange(40, 100, 0, 0) - 5);
    MarkSignalBlock line(1);
    line.block().m_nPriceKind = 1;
    CObjectElement* close = line.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, 0);
    line.block().DrawFMSignal(line.objects[0], 0, 0);
    EXPECT_EQ(close->GetSignal(0).bottom, MarkSignalBlock::Row(50) - 5);
}

TEST(MarkRenderSignalStacking, LaterObjectsStandOnTheEarlierMarksOfTheirBar)
{
    // The first mark's box (9,35)-(19,45); the next object on the bar goes one pixel above
    // its top grown by one, so its box ends at 33. The object between, which does not fire
    // on bar 0, moves nothing; on bar 1, where only the third fires, it stays at the price.
    MarkSignalBlock f(2);
    CObjectElement* first = f.Marks(OBJECT_KIND_SIGNAL, {1.0, 0.0}, 6, 0, QStringLiteral("A"));
    CObjectElement* second = f.Marks(OBJECT_KIND_SIGNAL, {0.0, 0.0}, 6, 0, QStringLiteral("B"));
    CObjectElement* third = f.Marks(OBJECT_KIND_SIGNAL, {1.0, 1.0}, 6, 0, QStringLiteral("C"));
    for (int ordinal = 0; ordinal < 3; ++ordinal)
        f.block().DrawFMSignal(f.objects[size_t(ordinal)], 0, ordinal);
    EXPECT_EQ(KeptBoxes(*first), std::vector<CRect>{CRect(9, 35, 19, 45)});
    EXPECT_TRUE(KeptBoxes(*second).empty());
    EXPECT_EQ(KeptBoxes(*third), (std::vector<CRect>{CRect(9, 23, 19, 33), CRect(17, 35, 27, 45)}));

    // Below the bar the next mark goes under the earlier one: arrows down at position 1.
    MarkSignalBlock down(1);
    CObjectElement* upper = down.Marks(OBJECT_KIND_SIGNAL, {1.0}, 1, 1, QStringLiteral("A"));
    CObjectElement* lower = down.Marks(OBJECT_KIND_SIGNAL, {1.0}, 1, 1, QStringLiteral("B"));
    down.block().DrawFMSignal(down.objects[0], 0, 0);
    down.block().DrawFMSignal(down.objects[1], 0, 1);
    ASSERT_EQ(upper->GetSignal(0), CRect(13, 77, 16, 88));
    // The base one pixel under the grown bottom 89, the arrow's tip 13 pixels further down.
    EXPECT_EQ(lower->GetSignal(0), CRect(13, 92, 16, 103));

    // Drawn again, each object keeps only this drawing's boxes.
    down.block().DrawFMSignal(down.objects[1], 0, 1);
    EXPECT_EQ(lower->GetSignalSize(), 1);
}

TEST(MarkRenderSignalShapes, AShiftedFormulaMarksTheBarsToCome)
{
    // Two bars of data and a condition shifted two bars forward: its marks at the block's
    // bottom (position 2 needs no price) run on past the newest bar, one 8-pixel pitch apart.
    const auto boxesWithShift = [](int shift) {
        MarkSignalBlock f(2);
        CObjectElement* element = f.Marks(OBJECT_KIND_SIGNAL, {0.0, 1.0, 1.0, 1.0}, 7, 2);
        element->SetShiftXSize(shift);
        f.block().DrawFMSignal(f.objects[0], 0, 0);
        return KeptBoxes(*element);
    };
    const std::vector<CRect> shifted = boxesWithShift(2);
    ASSERT_EQ(shifted.size(), 3u) << "bars 1, 2 and 3 fire";
    for (size_t k = 1; k < shifted.size(); ++k) {
        EXPECT_EQ(shifted[k].left - shifted[k - 1].left, 8) << k;
        EXPECT_EQ(shifted[k].top, shifted[0].top) << k;
    }
    EXPECT_EQ(boxesWithShift(0), std::vector<CRect>{shifted[0]}) << "unshifted, the scan ends at the newest bar";
}

TEST(MarkRenderSignalLabels, NamesBesideTheMarksKeptInsideTheBlock)
{
    // The name "Sig" is 18 pixels wide and 12 high. Position 0: centred on the box (left
    // 9 + 5 / 2 - 9), ending a pixel above the box; bar 0's label is moved to 2 pixels inside
    // the block's left edge (10), bar 3's to end 2 pixels inside its right edge (42).
    MarkSignalBlock f(4);
    f.Marks(OBJECT_KIND_SIGNAL, {1.0, 0.0, 0.0, 1.0}, 6, 0);
    f.objects[0]->SetIchimokuFiilBand(1);
    f.Record();
    f.block().DrawFMSignal(f.objects[0], 0, 0);
    const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2) << JoinedMarks(f.Drawn());
    EXPECT_EQ(texts[0].text, QStringLiteral("Sig"));
    EXPECT_EQ(texts[0].rect.left(), 12);
    EXPECT_EQ(texts[0].rect.top(), 34 - 12);
    EXPECT_EQ(texts[1].rect.left(), 40 - 19);
    EXPECT_EQ(texts[1].rect.left() + texts[1].rect.width(), 40 - 1) << "the text ends inside its box";

    // Position 1: two pixels under the box; position 2: two pixels right of it.
    struct Case {
        int position;
        QPoint topLeft;
    };
    for (const Case& c : {Case{1, QPoint(12, 86 + 2)}, Case{2, QPoint(19 + 2, 103 - 6)}}) {
        MarkSignalBlock g(4);
        g.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, c.position);
        g.objects[0]->SetIchimokuFiilBand(1);
        g.Record();
        g.block().DrawFMSignal(g.objects[0], 0, 0);
        const QList<PaintRecord> labels = g.Records(PaintRecord::Text);
        ASSERT_EQ(labels.size(), 1) << c.position;
        EXPECT_EQ(labels[0].rect.topLeft(), c.topLeft) << c.position << ": " << JoinedMarks(g.Drawn());
    }
}

TEST(MarkRenderSignalLabels, SelectedMarksAreFramed)
{
    // The frame runs 3 pixels left and right of the box and one above it, in the mark colour.
    MarkSignalBlock f(1);
    f.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, 0);
    f.block().DrawFMSignal(f.objects[0], 1, 0);
    EXPECT_EQ(f.canvas.At(9 - 3, 34), kMarkColour);
    EXPECT_EQ(f.canvas.At(19 + 2, 40), kMarkColour);
    MarkSignalBlock plain(1);
    plain.Marks(OBJECT_KIND_SIGNAL, {1.0}, 6, 0);
    plain.block().DrawFMSignal(plain.objects[0], 0, 0);
    EXPECT_EQ(plain.canvas.At(9 - 3, 34), kWhite);
}

} // namespace
