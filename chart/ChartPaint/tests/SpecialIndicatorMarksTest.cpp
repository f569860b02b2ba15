// Marks a special chart lays over indicator lines: the buy and sell arrows of a line crossing
// its signal line, the arrows of the bars moving averages let go of next, and the box around
// an average's last period.
#include "SpecialIndicaMarksFixture.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBuyPen = 0x000080;
constexpr COLORREF kBuyBrush = 0x0000FF;
constexpr COLORREF kSellPen = 0x800000;
constexpr COLORREF kSellBrush = 0xFF0000;

// The arrows drawn, each as its triangle's tip and which way it points with its brush:
// "up (15,50) buy".
QStringList Arrows(const SpecialMarksBlock& f)
{
    QStringList out;
    for (const PaintRecord& r : f.Of(PaintRecord::Polygon)) {
        if (r.points.size() != 3)
            continue;
        const QPoint tip = r.points.at(1);
        const bool up = r.points.at(0).y() > tip.y();
        const COLORREF brush = RefFromColor(r.brush.color());
        const QString kind = brush == kBuyBrush ? QStringLiteral("buy") : brush == kSellBrush ? QStringLiteral("sell") : Hex(r.brush.color());
        out << QStringLiteral("%1 (%2,%3) %4").arg(up ? "up" : "down").arg(tip.x()).arg(tip.y()).arg(kind);
    }
    return out;
}

} // namespace

// A buy where the line rises over the signal (tip at the line), a sell where it falls under
// it (tip at the signal); the first bar with both values only starts the comparison, a bar
// without a value is passed over, and an upside-down scale swaps the shapes. Column widths
// 1, 2 and 5 pixels place the arrows on the bars' centres, whole columns apart in column mode.
TEST(SpecialIndicatorMarks, CrossSignalArrows)
{
    const struct {
        int bars;
        double pitch;
        int fixed;
        int invert;
        QStringList arrows;
    } cases[] = {
        {10, 10.0, 0, 0, {QStringLiteral("up (15,50) buy"), QStringLiteral("down (45,60) sell")}},
        {10, 10.0, 0, 1, {QStringLiteral("down (15,70) buy"), QStringLiteral("up (45,60) sell")}},
        {10, 5.0, 0, 0, {QStringLiteral("up (7,50) buy"), QStringLiteral("down (22,60) sell")}},
        {10, 5.0, 1, 0, {QStringLiteral("up (7,50) buy"), QStringLiteral("down (22,60) sell")}},
        {10, 2.0, 0, 0, {QStringLiteral("up (3,50) buy"), QStringLiteral("down (9,60) sell")}},
        {10, 1.0, 0, 0, {QStringLiteral("up (1,50) buy"), QStringLiteral("down (4,60) sell")}},
    };
    for (const auto& c : cases) {
        SpecialMarksBlock f(c.bars, c.pitch);
        // Column mode comes with the equal-width layout, whose bars leave a pixel between them.
        f.block->m_bFixedColumnWidth = c.fixed;
        if (c.fixed == 1)
            f.pane.SetEquiWidthType(0);
        f.block->m_bInvertScale = c.invert;
        // Under the signal at bar 0, over it at 1, no value at 2, under it again at 4.
        CObjectElement* line = f.Line({40, 60, kMarksGap, 60, 40, 40});
        line->SetUpOutSideColor(kBuyPen);
        line->SetUpInSideColor(kBuyBrush);
        line->SetDnOutSideColor(kSellPen);
        line->SetDnInSideColor(kSellBrush);
        f.Signal({50, 50, 50, 50, 50, 50});
        f.block->DrawIndicaCrossSignal(f.object);
        EXPECT_EQ(Arrows(f), c.arrows) << c.pitch << " fixed " << c.fixed << " invert " << c.invert;
        for (const PaintRecord& r : f.Of(PaintRecord::Polygon)) {
            const COLORREF pen = RefFromColor(r.pen.color());
            EXPECT_EQ(pen, RefFromColor(r.brush.color()) == kBuyBrush ? kBuyPen : kSellPen);
        }
    }

    // The arrow's shape at 9-pixel bars (size 7): the triangle and a stem to 2.5 sizes.
    SpecialMarksBlock f;
    f.Line({40, 60});
    f.Signal({50, 50});
    f.block->DrawIndicaCrossSignal(f.object);
    EXPECT_EQ(f.Describe(PaintRecord::Polygon), QStringList{QStringLiteral("polygon (8,57) (15,50) (22,57)")});
    EXPECT_EQ(f.Of(PaintRecord::Rect).size(), 1);

    // Crossing at the first bar draws nothing; a hidden line, no signal or a flat range neither.
    SpecialMarksBlock first;
    first.Line({60, 60});
    first.Signal({50, 50});
    first.block->DrawIndicaCrossSignal(first.object);
    EXPECT_TRUE(first.device.records.isEmpty());
    SpecialMarksBlock flat;
    flat.Line({40, 60});
    flat.Signal({50, 50});
    flat.block->m_dYMin = 100;
    flat.block->DrawIndicaCrossSignal(flat.object);
    EXPECT_TRUE(flat.device.records.isEmpty());
    SpecialMarksBlock lone;
    lone.Line({40, 60});
    lone.block->DrawIndicaCrossSignal(lone.object);
    EXPECT_TRUE(lone.device.records.isEmpty());
}

// The named averages mark the bar N bars before the end, N read from each line's name: over
// the bar's high when its close lies in the upper half of the range, else under its low, the
// tip 3 pixels off the bar, without a text. A period the data does not reach, or a bar out of
// view, has no mark; a hidden line ends the marks.
TEST(SpecialIndicatorMarks, NamedAveragePeriodMarks)
{
    SpecialMarksBlock f(30, 5.0);
    f.object->SetObjLogicName(QStringLiteral("가격이동평균"));
    std::vector<double> closes(30, 30.0);
    closes[25] = 80; // bar 30 - 5
    f.Prices(closes);
    f.Line(std::vector<double>(30, 50), QStringLiteral("5"));
    f.Line(std::vector<double>(30, 50), QStringLiteral("20"));
    f.Line(std::vector<double>(30, 50), QStringLiteral("40"));
    f.Line(std::vector<double>(30, 50), QStringLiteral("10"))->SetLineStyle(LINE_STYLE_HIDDEN);
    f.Line(std::vector<double>(30, 50), QStringLiteral("15"));
    f.block->DrawMAPeriodSignal(f.object);
    // Bar 25 (close 80, high 90) over the bar; bar 10 (close 30, low 20) under it.
    EXPECT_EQ(Arrows(f), QStringList({QStringLiteral("down (127,17) ff00"), QStringLiteral("up (52,93) ff00")}));
    EXPECT_TRUE(f.device.Texts().isEmpty());

    // At bars of 1, 2 and 5 pixels the marks sit on the bars' centres; the arrow's size
    // follows the width.
    const struct {
        double pitch;
        QString arrow;
        int size;
    } widths[] = {
        {1.0, QStringLiteral("down (25,17) ff00"), 3},
        {2.0, QStringLiteral("down (51,17) ff00"), 3},
        {5.0, QStringLiteral("down (127,17) ff00"), 4},
    };
    for (const auto& w : widths) {
        SpecialMarksBlock g(30, w.pitch);
        g.object->SetObjLogicName(QStringLiteral("가격이동평균"));
        g.Prices(closes);
        g.Line(std::vector<double>(30, 50), QStringLiteral("5"));
        g.block->DrawMAPeriodSignal(g.object);
        ASSERT_EQ(Arrows(g), QStringList{w.arrow}) << w.pitch;
        const QPolygon head = g.Of(PaintRecord::Polygon).first().points;
        EXPECT_EQ(head.at(2).x() - head.at(1).x(), w.size) << w.pitch;
    }

    SpecialMarksBlock late(30, 5.0);
    late.object->SetObjLogicName(QStringLiteral("가격이동평균"));
    late.Line(std::vector<double>(30, 50), QStringLiteral("20"));
    late.View(15, 29);
    late.block->DrawMAPeriodSignal(late.object);
    EXPECT_TRUE(late.device.records.isEmpty()) << "bar 10 lies before the view";
}

// Lines of a formula object take their periods from its parameters (9, 26, 52 give 9, 26,
// 52, 52); a line of the same period on the same side as an earlier one moves to the other
// side, and its mark carries the period as text. Objects of more than ten lines mark every
// line, the later ones also moved clear of the earlier ones.
TEST(SpecialIndicatorMarks, FormulaPeriodMarksAndMoreThanTenLines)
{
    SpecialMarksBlock f(60, 5.0);
    f.block->m_rcBlock = CRect(0, 10, 300, 110);
    f.object->SetObjLogicName(QStringLiteral("일목균형지표"));
    f.Params({9, 26, 52});
    for (int n = 0; n < 4; ++n)
        f.Line(std::vector<double>(60, 40), QStringLiteral("line%1").arg(n));
    f.block->DrawMAPeriodSignal(f.object);
    // Closes of 50 lie in the lower half of 0..100: the marks go under the bars, tips at the
    // line's value 40 (row 70), except the second line of period 52.
    EXPECT_EQ(Arrows(f), QStringList({QStringLiteral("up (257,70) ff00"), QStringLiteral("up (172,70) ff00"),
                                      QStringLiteral("up (42,70) ff00"), QStringLiteral("down (42,70) ff00")}));
    EXPECT_EQ(f.device.Texts(), QStringList({QStringLiteral("9"), QStringLiteral("26"), QStringLiteral("52"),
                                             QStringLiteral("52")}));

    SpecialMarksBlock many(60, 5.0);
    many.block->m_rcBlock = CRect(0, 10, 300, 110);
    many.object->SetObjLogicName(QStringLiteral("Formula"));
    many.Params({5, 10, 20, 30});
    for (int n = 0; n < 12; ++n)
        many.Line(std::vector<double>(60, 40), QStringLiteral("line%1").arg(n));
    many.block->DrawMAPeriodSignal(many.object);
    const QStringList arrows = Arrows(many);
    ASSERT_EQ(arrows.size(), 12);
    // Periods 5, 10, 20, 20, 30, then 30 for every later line: each line of a period after its
    // first moves over.
    EXPECT_EQ(arrows.mid(2, 3), QStringList({QStringLiteral("up (202,70) ff00"), QStringLiteral("down (202,70) ff00"),
                                             QStringLiteral("up (152,70) ff00")}));
    for (int n = 5; n < 12; ++n)
        EXPECT_EQ(arrows.at(n), QStringLiteral("down (152,70) ff00")) << n;
}

// The box frames the average's last period, the bar before it included, from the closes
// (mode 1) or the block's range over the window, with a 2-pixel middle line; a window
// beginning before the view starts at x = -1; an edge beyond the range lies 10 pixels
// outside the block; a setting past the lines is set back to the first line. Rectangles are
// written as the painter gets them, right and bottom edges excluded.
TEST(SpecialIndicatorMarks, RegionBox)
{
    const struct {
        int setting;
        int viewFirst;
        double max;
        QString rect;
        int middleRow; // -1: none
    } cases[] = {
        {1, 0, 100, QStringLiteral("rect (50,30 49x39)"), 50},
        // Four bars in view, 25 pixels each.
        {1, 6, 100, QStringLiteral("rect (-1,30 100x39)"), 50},
        {1, 0, 60, QStringLiteral("rect (50,0 49x42)"), 10},
        {7, 0, 100, QStringLiteral("rect (50,30 49x39)"), 50},
    };
    for (const auto& c : cases) {
        SpecialMarksBlock f;
        f.object->SetObjLogicName(QStringLiteral("가격이동평균"));
        f.Prices({50, 50, 50, 50, 50, 40, 60, 80, 70, 60});
        f.Line(std::vector<double>(10, 50), QStringLiteral("4"));
        f.Line(std::vector<double>(10, 50), QStringLiteral("3"));
        f.object->SetMARegionBox(c.setting);
        f.View(c.viewFirst, 9);
        f.block->m_dYMax = c.max;
        f.block->DrawMARegionBox(f.object);
        const QStringList rects = f.Describe(PaintRecord::Rect);
        ASSERT_EQ(rects.size(), 1) << c.setting;
        EXPECT_EQ(rects.first(), c.rect) << c.setting << " " << c.viewFirst;
        const QList<PaintRecord> lines = f.Of(PaintRecord::Line);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.first().points.at(0).y(), c.middleRow);
        EXPECT_EQ(lines.first().pen.width(), 2);
        EXPECT_EQ(f.Of(PaintRecord::Rect).first().pen.width(), 2) << "the line's width plus one";
    }

    SpecialMarksBlock reset;
    reset.object->SetObjLogicName(QStringLiteral("가격이동평균"));
    reset.Line(std::vector<double>(10, 50), QStringLiteral("4"));
    reset.object->SetMARegionBox(7);
    reset.block->DrawMARegionBox(reset.object);
    EXPECT_EQ(reset.object->GetMARegionBox(), 0);

    // A period as long as the data: no box.
    SpecialMarksBlock longer;
    longer.object->SetObjLogicName(QStringLiteral("가격이동평균"));
    longer.Line(std::vector<double>(10, 50), QStringLiteral("10"));
    longer.object->SetMARegionBox(1);
    longer.block->DrawMARegionBox(longer.object);
    EXPECT_TRUE(longer.device.records.isEmpty());
}

// Nothing throws out of a paint: an object without lines, lines without values, a signal
// line without a first line and a base count past the descriptor's room draw nothing and
// read nothing past a list.
TEST(SpecialIndicatorMarks, MissingLinesAndShortSeriesDrawNothing)
{
    using Renderer = void (*)(CCalcBlock&, CObjectIndex*);
    const Renderer renderers[] = {
        [](CCalcBlock& b, CObjectIndex* o) { b.DrawIndicaBaseLine(o, 1); },
        [](CCalcBlock& b, CObjectIndex* o) { b.DrawIndicaBaseLine(o, 0); },
        [](CCalcBlock& b, CObjectIndex* o) { b.DrawIchimokuCloud(o, 1); },
        [](CCalcBlock& b, CObjectIndex* o) { b.DrawIndicaCrossSignal(o); },
        [](CCalcBlock& b, CObjectIndex* o) { b.DrawMAPeriodSignal(o); },
        [](CCalcBlock& b, CObjectIndex* o) { b.DrawMARegionBox(o); },
    };
    for (const Renderer draw : renderers) {
        SpecialMarksBlock empty;
        empty.object->SetObjLogicName(QStringLiteral("가격이동평균"));
        empty.object->SetLogicBaseCount(99);
        empty.object->AddObjSigElement(0x808080);
        draw(*empty.block, empty.object);
        draw(*empty.block, nullptr);
        EXPECT_TRUE(empty.device.records.isEmpty());

        SpecialMarksBlock unfilled;
        unfilled.object->SetObjLogicName(QStringLiteral("일목균형지표"));
        unfilled.Line({}, QStringLiteral("5"));
        unfilled.Line({}, QStringLiteral("IchimokuSenkouSpan1"));
        unfilled.Line({}, QStringLiteral("IchimokuSenkouSpan2"));
        unfilled.Signal({});
        unfilled.object->SetLogicBaseCount(1);
        tagBaseParam base;
        base.nIndex = 1;
        base.dValue = 50;
        unfilled.object->SetLogicBaseParam(0, base);
        draw(*unfilled.block, unfilled.object);
        EXPECT_TRUE(unfilled.Of(PaintRecord::Polygon).isEmpty());
        EXPECT_TRUE(unfilled.Of(PaintRecord::Rect).isEmpty());
    }
}
