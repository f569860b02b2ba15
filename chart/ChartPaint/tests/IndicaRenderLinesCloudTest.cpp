// The Ichimoku cloud: its polygons where the leading spans cross, its colours, the hatched
// style and the exclusive-or painting of a single filled cloud.
#include "BuildPaths.h"
#include "CloudPolygons.h"
#include "GoldenImage.h"
#include "IndicaPaintFixture.h"
#include "PixelCanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kCloudUp = 0x0000FF;   // red
constexpr COLORREF kCloudDown = 0xFF0000; // blue

// An Ichimoku object whose two leading spans hold these values from bar 0.
struct CloudBlock : IndicaBlock {
    CloudBlock(const std::vector<double>& a, const std::vector<double>& b, int fill = 1, double pitch = 10.0)
        : IndicaBlock(int(a.size()), pitch)
    {
        pane.SetEquiWidthType(2);
        object->SetObjLogicName(QStringLiteral("일목균형지표"));
        object->SetIchimokuFiilBand(fill);
        object->SetIChimokuUpCloud(kCloudUp);
        object->SetIChimokuDnCloud(kCloudDown);
        block().m_nIchimokuFill = 2;
        Element(std::vector<double>(a.size(), 50))->SetElmLogicName(QStringLiteral("전환선"));
        span1 = Element(a);
        span1->SetLogicFormular(QStringLiteral("IchimokuSenkouSpan1(9, 26)"));
        span2 = Element(b);
        span2->SetElmLogicName(QStringLiteral("선행스팬2"));
    }
    void Draw(int selected = 0) { block().DrawIchimokuCloud(object, selected); }
    QStringList Polygons() const { return CloudPolygons(device, kCloudUp, kCloudDown); }

    CObjectElement* span1 = nullptr;
    CObjectElement* span2 = nullptr;
};

} // namespace

// Span 2 above at bar 0 and span 1 above at bar 1: two triangles meeting at the crossing,
// down then up; then span 1 above: one four-cornered band, up.
TEST(IndicaRenderLinesCloud, CrossingSpansSplitIntoTwoTriangles)
{
    CloudBlock f({40, 60, 60}, {60, 40, 40});
    f.Draw();
    EXPECT_EQ(f.Polygons(), QStringList({QStringLiteral("down (5,70) (10,60) (5,50)"),
                                         QStringLiteral("up (10,60) (15,50) (15,70)"),
                                         QStringLiteral("up (15,50) (25,50) (25,70) (15,70)")}));
    for (const PaintRecord& r : f.device.Of(PaintRecord::Polygon))
        EXPECT_EQ(r.pen.style(), Qt::NoPen);

    // Equal spans followed by span 1 above take the up colour.
    CloudBlock equal({50, 60}, {50, 40});
    equal.Draw();
    EXPECT_EQ(equal.Polygons(), QStringList({QStringLiteral("up (5,59) (15,50) (15,70) (5,61)")}))
        << "where the spans meet the band is widened a pixel up and down";
}

// With bars two pixels wide a fall of span 1 under span 2 is one band in the colour before;
// the rise of span 1 over span 2 is still split.
TEST(IndicaRenderLinesCloud, TwoPixelBarsSplitOnlyTheRise)
{
    CloudBlock fall({60, 40}, {40, 60}, 1, 2.0);
    fall.Draw();
    ASSERT_EQ(fall.Polygons().size(), 1);
    EXPECT_TRUE(fall.Polygons().first().startsWith(QStringLiteral("up"))) << fall.Polygons().first().toStdString();

    CloudBlock rise({40, 60}, {60, 40}, 1, 2.0);
    rise.Draw();
    EXPECT_EQ(rise.Polygons().size(), 2);
}

TEST(IndicaRenderLinesCloud, HatchedStyleAndTheShiftedBars)
{
    // One vertical line a bar in the pen of the span on top, its style and width.
    CloudBlock f({60, 60, 40}, {40, 40, 60}, 0);
    f.span1->SetLineWeight(2);
    f.Draw();
    const QList<PaintRecord> lines = f.device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].Describe(), QStringLiteral("line (5,50)-(5,70)"));
    EXPECT_EQ(lines[0].pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(lines[0].pen.width(), 2);
    EXPECT_TRUE(f.device.Of(PaintRecord::Polygon).isEmpty());

    // The cloud runs on over the pane's shifted bars where the spans have values.
    CloudBlock shifted({60, 60, 60, 60, 60}, {40, 40, 40, 40, 40});
    shifted.pane.SetEndIndex(2);
    shifted.pane.SetPacketViewSize(3);
    shifted.block().m_rcBlock = CRect(0, 10, 30, 110);
    shifted.Draw();
    EXPECT_EQ(shifted.Polygons().size(), 2) << "up to bar 2 only without a shift";
    shifted.Clear();
    shifted.pane.SetShiftXSize(2);
    shifted.Draw();
    EXPECT_EQ(shifted.Polygons().size(), 4);
    EXPECT_EQ(shifted.Polygons().last(), QStringLiteral("up (35,50) (45,50) (45,70) (35,70)"));

    // Without a second span, or with a hidden one, there is no cloud.
    CloudBlock hidden({60, 60}, {40, 40});
    hidden.span2->SetLineStyle(5);
    hidden.Draw();
    EXPECT_TRUE(hidden.device.records.isEmpty());
    CloudBlock single({60, 60}, {40, 40});
    single.span2->SetElmLogicName(QStringLiteral("기준선"));
    single.Draw();
    EXPECT_TRUE(single.device.records.isEmpty());
}

// A single filled cloud is painted exclusive-or in colours that show as the object's own over
// the background; with two filled clouds in the block each is opaque. The golden picture is a
// crossing over a white block.
TEST(IndicaRenderLinesCloud, ASingleFilledCloudIsExclusiveOr)
{
    const struct {
        int clouds;
        bool exclusive;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        CloudBlock f({40, 60, 60}, {60, 40, 40});
        f.block().m_nIchimokuFill = c.clouds;
        f.Draw();
        const QList<PaintRecord> polygons = f.device.Of(PaintRecord::Polygon);
        ASSERT_EQ(polygons.size(), 3);
        EXPECT_EQ(polygons[0].mode != QPainter::CompositionMode_SourceOver, c.exclusive) << c.clouds;
    }

    CloudBlock f({20, 80, 70, 30, 30}, {80, 20, 30, 70, 60});
    f.block().m_nIchimokuFill = 1;
    PixelCanvas canvas(50, 120);
    f.block().m_pDC = &canvas.painter;
    f.Draw();
    EXPECT_EQ(canvas.At(7, 45), kCloudDown) << "span 2 above at the first bar";
    EXPECT_EQ(canvas.At(15, 30), kCloudUp) << "span 1 above after the crossing";
    EXPECT_EQ(GoldenMismatch(canvas.Done(), SourceFile(QStringLiteral("golden/ichimoku-cloud.png")), 8), QString());
}
