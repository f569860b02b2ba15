// The Ichimoku cloud of a special chart: split where the spans cross, coloured by the span on
// top, hatched when not filled, carried over the shifted bars at the column width, and
// painted exclusive-or when it is the block's only filled cloud.
#include "BuildPaths.h"
#include "CloudPolygons.h"
#include "GoldenImage.h"
#include "PixelCanvas.h"
#include "SpecialIndicaMarksFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kCloudUp = 0x0000FF;   // red
constexpr COLORREF kCloudDown = 0xFF0000; // blue

struct CloudBlock : SpecialMarksBlock {
    CloudBlock(const std::vector<double>& a, const std::vector<double>& b, int fill = 1, double pitch = 10.0)
        : SpecialMarksBlock(int(a.size()), pitch)
    {
        object->SetObjLogicName(QStringLiteral("일목균형지표"));
        object->SetIchimokuFiilBand(fill);
        object->SetIChimokuUpCloud(kCloudUp);
        object->SetIChimokuDnCloud(kCloudDown);
        block->m_bXORDraw = 2;
        Line(std::vector<double>(a.size(), 50), QStringLiteral("IchimokuTenkan"));
        span1 = Line(a, QStringLiteral("IchimokuSenkouSpan1"));
        span2 = Line(b, QStringLiteral("IchimokuSenkouSpan2"));
    }
    void Draw() { block->DrawIchimokuCloud(object, 0); }
    QStringList Polygons() const { return CloudPolygons(device, kCloudUp, kCloudDown); }

    CObjectElement* span1 = nullptr;
    CObjectElement* span2 = nullptr;
};

} // namespace

// Span 1 under span 2, over it, under it again: each crossing is two triangles meeting at
// the crossing in the colours of the span on top before and after it; a pair without a
// crossing is one band. Equal spans followed by span 1 on top take the up colour.
TEST(SpecialIndicatorBaseLines, CloudSplitsWhereTheSpansCross)
{
    CloudBlock f({30, 70, 30}, {70, 30, 50});
    f.block->m_dColumnWidth = 10.0;
    f.Draw();
    EXPECT_EQ(f.Polygons(), QStringList({QStringLiteral("down (5,80) (10,60) (5,40)"),
                                         QStringLiteral("up (10,60) (15,40) (15,80)"),
                                         QStringLiteral("up (15,40) (21,66) (15,80)"),
                                         QStringLiteral("down (21,66) (25,80) (25,60)")}));
    for (const PaintRecord& r : f.Of(PaintRecord::Polygon)) {
        EXPECT_EQ(r.pen.style(), Qt::NoPen);
        EXPECT_EQ(r.mode, QPainter::CompositionMode_SourceOver) << "opaque beside another filled cloud";
    }

    CloudBlock equal({50, 60}, {50, 40});
    equal.Draw();
    EXPECT_EQ(equal.Polygons(), QStringList({QStringLiteral("up (5,60) (15,50) (15,70) (5,60)")}));
}

// A fall of span 1 under span 2 is split only when the columns are wider than 2 pixels; a
// rise is split at every width.
TEST(SpecialIndicatorBaseLines, CloudFallSplitsOnlyAboveTwoPixels)
{
    const struct {
        double column;
        bool fall;
        int polygons;
    } cases[] = {
        {1.0, true, 1}, {2.0, true, 1}, {5.0, true, 2}, {1.0, false, 2}, {2.0, false, 2}, {5.0, false, 2},
    };
    for (const auto& c : cases) {
        CloudBlock f(c.fall ? std::vector<double>{60, 40} : std::vector<double>{40, 60},
                     c.fall ? std::vector<double>{40, 60} : std::vector<double>{60, 40});
        f.block->m_dColumnWidth = c.column;
        f.Draw();
        const QStringList polygons = f.Polygons();
        ASSERT_EQ(polygons.size(), c.polygons) << c.column << (c.fall ? " fall" : " rise");
        EXPECT_TRUE(polygons.first().startsWith(c.fall ? QStringLiteral("up") : QStringLiteral("down")))
            << "the colour of the span on top at the first bar";
    }
}

// Not filled: one vertical line a bar in the pen of the span on top, its style and width.
// Past the last bar the cloud goes on over the pane's shifted bars at the column width, and
// in column mode every bar is a whole column plus a gap from the first.
TEST(SpecialIndicatorBaseLines, CloudHatchedAndPastTheLastBar)
{
    CloudBlock hatched({60, 60, 40}, {40, 40, 60}, 0);
    hatched.span1->SetLineWeight(2);
    hatched.Draw();
    const QList<PaintRecord> lines = hatched.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].Describe(), QStringLiteral("line (5,50)-(5,70)"));
    EXPECT_EQ(RefFromColor(lines[0].pen.color()), kCloudUp);
    EXPECT_EQ(lines[0].pen.width(), 2);
    EXPECT_TRUE(hatched.Of(PaintRecord::Polygon).isEmpty());

    const struct {
        int shift;
        int fixed;
        double column;
        QString last;
    } cases[] = {
        {0, 0, 10.0, QStringLiteral("up (15,50) (25,50) (25,70) (15,70)")},
        {2, 0, 7.5, QStringLiteral("up (27,50) (35,50) (35,70) (27,70)")},
        {2, 1, 7.0, QStringLiteral("up (29,50) (37,50) (37,70) (29,70)")},
    };
    for (const auto& c : cases) {
        CloudBlock f({60, 60, 60, 60, 60}, {40, 40, 40, 40, 40});
        f.View(0, 2);
        f.block->m_rcBlock = CRect(0, 10, 30, 110);
        f.pane.SetShiftXSize(c.shift);
        f.block->m_dColumnWidth = c.column;
        f.block->m_bFixedColumnWidth = c.fixed;
        f.Draw();
        const QStringList polygons = f.Polygons();
        ASSERT_EQ(polygons.size(), 2 + c.shift) << c.shift << " " << c.fixed;
        EXPECT_EQ(polygons.last(), c.last) << c.shift << " " << c.fixed;
    }

    // The cloud lies on the price range whatever the object's own: none while it is unset.
    CloudBlock unset({60, 60}, {40, 40});
    unset.object->SetObjMaxValue(100);
    unset.object->SetObjMinValue(0);
    unset.block->m_dYMax = CHART_UNSET_MAXIMUM;
    unset.Draw();
    EXPECT_TRUE(unset.device.records.isEmpty());

    // A hidden or missing span: no cloud.
    CloudBlock hidden({60, 60}, {40, 40});
    hidden.span2->SetLineStyle(LINE_STYLE_HIDDEN);
    hidden.Draw();
    EXPECT_TRUE(hidden.device.records.isEmpty());
    CloudBlock single({60, 60}, {40, 40});
    single.span2->SetElmLogicName(QStringLiteral("기준선"));
    single.Draw();
    EXPECT_TRUE(single.device.records.isEmpty());
}

// The block's only filled cloud is painted exclusive-or in colours that show as its own over
// the background, so a grid line under it stays visible. The golden picture is a crossing
// over a white block with one grid row.
TEST(SpecialIndicatorBaseLines, CloudExclusiveOrGolden)
{
    CloudBlock f({20, 80, 70, 30, 30}, {80, 20, 30, 70, 60});
    f.block->m_bXORDraw = 1;
    f.Draw();
    ASSERT_FALSE(f.Of(PaintRecord::Polygon).isEmpty());
    EXPECT_NE(f.Of(PaintRecord::Polygon).first().mode, QPainter::CompositionMode_SourceOver);

    CloudBlock picture({20, 80, 70, 30, 30}, {80, 20, 30, 70, 60});
    picture.block->m_bXORDraw = 1;
    PixelCanvas canvas(50, 120);
    canvas.painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    canvas.painter.drawLine(0, 60, 49, 60);
    picture.block->m_pDC = &canvas.painter;
    picture.Draw();
    EXPECT_EQ(canvas.At(7, 45), kCloudDown) << "span 2 over span 1 at the first bar";
    EXPECT_EQ(canvas.At(15, 35), kCloudUp) << "span 1 over span 2 after the crossing";
    EXPECT_NE(canvas.At(15, 60), kCloudUp) << "the grid row shows through the fill";
    EXPECT_EQ(GoldenMismatch(canvas.Done(), SourceFile(QStringLiteral("golden/special-ichimoku-cloud.png")), 8), QString());
}
