// Pattern objects' symbols (stacking, names flipped at the right edge, the selected plates)
// and the close paths of category-6 patterns.
#include "MarkSignalFixture.h"
#include "PaintSupport.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartDialogs/ToolRecords.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTriangleUp = 23;

TEST(MarkRenderSignalPatterns, SymbolsStackAboveTheHighAndBelowTheLow)
{
    // The symbol (6 pixels wide, 12 high) centred on bar 0 (x = 14): its box one pixel above
    // the high's row 50 less one; each later object one pixel above the grown box before.
    MarkSignalBlock f(1);
    std::vector<CObjectElement*> elements;
    for (const char* name : {"A", "B", "C"})
        elements.push_back(f.Marks(OBJECT_KIND_PATTERN, {1.0}, kTriangleUp, 0, QString::fromLatin1(name)));
    f.Record();
    for (int j = 0; j < 3; ++j)
        f.block().DrawPatternMarks(f.objects[size_t(j)], elements[size_t(j)], 0, j);
    EXPECT_EQ(KeptBoxes(*elements[0]), std::vector<CRect>{CRect(10, 36, 17, 48)});
    EXPECT_EQ(KeptBoxes(*elements[1]), std::vector<CRect>{CRect(10, 21, 17, 33)});
    EXPECT_EQ(KeptBoxes(*elements[2]), std::vector<CRect>{CRect(10, 6, 17, 18)});
    const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 3) << JoinedMarks(f.Drawn());
    EXPECT_EQ(texts[0].text, QString(QChar(0x25B2)));
    EXPECT_EQ(texts[0].text, GetANALSymbolText(kTriangleUp));
    EXPECT_EQ(texts[0].pen.color(), QColor(255, 0, 0)) << "the element colour";

    // Below the low (row 70) at position 1, at the block's bottom less 2 at position 2; an
    // object that does not match on the bar moves nothing.
    struct Case {
        int position;
        CRect first;
        CRect last;
    };
    for (const Case& c : {Case{1, CRect(10, 72, 17, 84), CRect(10, 87, 17, 99)},
                          Case{2, CRect(10, 95, 17, 107), CRect(10, 80, 17, 92)}}) {
        MarkSignalBlock g(1);
        CObjectElement* first = g.Marks(OBJECT_KIND_PATTERN, {1.0}, kTriangleUp, c.position, QStringLiteral("A"));
        CObjectElement* idle = g.Marks(OBJECT_KIND_PATTERN, {0.0}, kTriangleUp, c.position, QStringLiteral("B"));
        CObjectElement* last = g.Marks(OBJECT_KIND_PATTERN, {1.0}, kTriangleUp, c.position, QStringLiteral("C"));
        g.block().DrawPatternMarks(g.objects[0], first, 0, 0);
        g.block().DrawPatternMarks(g.objects[1], idle, 0, 1);
        g.block().DrawPatternMarks(g.objects[2], last, 0, 2);
        EXPECT_EQ(KeptBoxes(*first), std::vector<CRect>{c.first}) << c.position;
        EXPECT_TRUE(KeptBoxes(*idle).empty()) << c.position;
        EXPECT_EQ(KeptBoxes(*last), std::vector<CRect>{c.last}) << c.position;
    }

    // A close-line block anchors at the close (row 60) whatever the position; an upside-down
    // block anchors position 0 at the low and still puts the symbol above it on screen.
    MarkSignalBlock line(1);
    line.block().m_nPriceKind = 1;
    CObjectElement* atClose = line.Marks(OBJECT_KIND_PATTERN, {1.0}, kTriangleUp, 1);
    line.block().DrawPatternMarks(line.objects[0], atClose, 0, 0);
    EXPECT_EQ(atClose->GetSignal(0).top, 62);
    MarkSignalBlock inverted(1);
    inverted.block().m_bInvertScale = 1;
    CObjectElement* atLow = inverted.Marks(OBJECT_KIND_PATTERN, {1.0}, kTriangleUp, 0);
    inverted.block().DrawPatternMarks(inverted.objects[0], atLow, 0, 0);
    EXPECT_EQ(atLow->GetSignal(0).bottom, inverted.block().CalcYPosInRange(40, 100, 0, 0) - 2);
}

TEST(MarkRenderSignalPatterns, NamesFlipAtTheRightEdgeAndSelectedSymbolsStandOnPlates)
{
    // "▲(Hammer)" is 54 pixels wide: from bar 0 (x = 14) it runs right from x - 1; at bar 9
    // (x = 86) it would pass the block's right edge (90), so it reads "(Hammer)▲" and ends
    // half a symbol right of the bar centre.
    MarkSignalBlock f(10);
    CObjectElement* element =
        f.Marks(OBJECT_KIND_PATTERN, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, kTriangleUp, 0, QStringLiteral("Hammer"));
    f.objects[0]->SetIchimokuFiilBand(1);
    f.Record();
    f.block().DrawPatternMarks(f.objects[0], element, 0, 0);
    EXPECT_EQ(KeptBoxes(*element), (std::vector<CRect>{CRect(13, 36, 67, 48), CRect(35, 36, 89, 48)}));
    const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2) << JoinedMarks(f.Drawn());
    const QString triangle(QChar(0x25B2));
    EXPECT_EQ(texts[0].text, triangle + QStringLiteral("(Hammer)"));
    EXPECT_EQ(texts[1].text, QStringLiteral("(Hammer)") + triangle);
    EXPECT_EQ(texts[1].rect.left(), 35);

    // Selected: a plate in the element colour one pixel wider on the left, top and right than
    // the kept box, the symbol on it in the inverted text colour.
    MarkSignalBlock s(1);
    s.pane.SetBlockTextColor(0x000000);
    CObjectElement* plated = s.Marks(OBJECT_KIND_PATTERN, {1.0}, kTriangleUp, 0);
    s.Record();
    s.block().DrawPatternMarks(s.objects[0], plated, 1, 0);
    EXPECT_EQ(plated->GetSignal(0), CRect(10, 36, 17, 48));
    const QList<PaintRecord> plates = s.Records(PaintRecord::Rect);
    ASSERT_EQ(plates.size(), 1) << JoinedMarks(s.Drawn());
    EXPECT_EQ(plates[0].rect.topLeft(), QPoint(9, 35));
    EXPECT_EQ(plates[0].brush.color(), QColor(255, 0, 0));
    const QList<PaintRecord> onPlate = s.Records(PaintRecord::Text);
    ASSERT_EQ(onPlate.size(), 1);
    EXPECT_EQ(onPlate[0].rect.left(), 9);
    EXPECT_EQ(onPlate[0].pen.color(), QColor(255, 255, 255));
}

TEST(MarkRenderSignalPatterns, CategorySixPathsRunOnPastTheViewOverTheCloses)
{
    // Ten bars of closes 20 + 5 i, bars 0-6 in view (pitch 8, bar j centred on 14 + 8 j); a
    // pattern of length 5 matching at the last visible bar runs on to bars 7 and 9, passing
    // over the empty close of bar 8 and the missing bar 10.
    MarkSignalBlock f(10);
    for (int i = 0; i < 10; ++i)
        f.pane.GetPacket(0)->SetValue(PDT_CLOSE, i, 20 + 5.0 * i);
    f.Empty(8, PDT_CLOSE);
    f.pane.SetEndIndex(6);
    f.pane.SetPacketViewSize(7);
    f.block().m_rcBlock.right = 10 + 7 * 8;
    CObjectElement* element =
        f.Marks(OBJECT_KIND_PATTERN, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 0, 0, QStringLiteral("Wedge"));
    f.objects[0]->SetObjPatternType(ENPatternCateType(6));
    f.objects[0]->SetLogicPatternCount(5);
    f.objects[0]->SetIchimokuFiilBand(1);
    f.Record();
    f.block().DrawPatternLines(f.objects[0], element, 1);
    const QList<PaintRecord> lines = f.Records(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 2) << JoinedMarks(f.Drawn());
    EXPECT_EQ(lines[0].points, QPolygon({QPoint(62, 60), QPoint(70, 55)}));
    EXPECT_EQ(lines[1].points, QPolygon({QPoint(70, 55), QPoint(86, 45)}));
    EXPECT_EQ(lines[0].pen.width(), 2) << "one pixel wider when selected";
    EXPECT_EQ(lines[0].pen.color(), QColor(255, 0, 0));
    ASSERT_EQ(element->GetPatternLineSize(), 1);
    EXPECT_EQ(element->GetPatternLine(0), QList<int>{6});
    // The name below and right of the path's start.
    const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("Wedge"));
    EXPECT_EQ(texts[0].rect.topLeft(), QPoint(61, 61));
}

TEST(MarkRenderSignalPatterns, AFlatRangeDrawsNothingAndKeepsTheMatches)
{
    MarkSignalBlock f(2);
    CObjectElement* marks = f.Marks(OBJECT_KIND_PATTERN, {1.0, 1.0}, kTriangleUp, 0, QStringLiteral("A"));
    CObjectElement* path = f.Marks(OBJECT_KIND_PATTERN, {1.0, 0.0}, 0, 0, QStringLiteral("B"));
    f.objects[1]->SetLogicPatternCount(2);
    f.block().DrawPatternMarks(f.objects[0], marks, 0, 0);
    f.block().DrawPatternLines(f.objects[1], path, 0);
    ASSERT_EQ(marks->GetSignalSize(), 2);
    ASSERT_EQ(path->GetPatternLineSize(), 1);

    f.block().m_dPriceYMax = f.block().m_dPriceYMin = 50;
    f.Record();
    f.block().DrawPatternMarks(f.objects[0], marks, 0, 0);
    f.block().DrawPatternLines(f.objects[1], path, 0);
    EXPECT_TRUE(f.Drawn().isEmpty()) << JoinedMarks(f.Drawn());
    EXPECT_EQ(marks->GetSignalSize(), 2);
    EXPECT_EQ(path->GetPatternLineSize(), 1);
}

} // namespace
