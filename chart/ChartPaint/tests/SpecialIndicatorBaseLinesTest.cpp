// The base lines of an indicator on a special chart: which levels show and where, and the
// exclusive-or fills beyond a level, clipped to its side, one colour per line.
#include "SpecialIndicaMarksFixture.h"

#include "ChartKernel/ColorUtil.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBaseColour = 0x0000C0;

tagBaseParam Base(int side, double value, int type = 0)
{
    tagBaseParam base;
    base.nIndex = side;
    base.dValue = value;
    base.nCalc = type;
    base.crColor = kBaseColour;
    base.nStyle = 0;
    base.nWeight = 1;
    return base;
}

void SetBases(CObjectIndex* object, const std::vector<tagBaseParam>& bases)
{
    for (size_t i = 0; i < bases.size(); ++i)
        object->SetLogicBaseParam(int(i), bases[i]);
    object->SetLogicBaseCount(int(bases.size()));
}

} // namespace

// A level by its value type: 0 the value, 1 percent of the block's range (here 0..100 on a
// range of 0..200), 2 percent of all the shown lines' data, hidden lines and bars out of view
// included; 0 and 100 percent, and absolute levels outside the range, draw no line.
TEST(SpecialIndicatorBaseLines, LevelsByValueType)
{
    const struct {
        int type;
        double value;
        int row; // -1: no line
    } cases[] = {
        {0, 60, 110 - 30},  {0, 0, 110}, {0, 200, 10}, {0, 210, -1}, {0, -10, -1},
        {1, 25, 110 - 25},  {1, 0, -1},  {1, 100, -1}, {1, 120, -1},
        {2, 50, 110 - 35},  {2, 0, -1},  {2, 100, -1},
    };
    for (const auto& c : cases) {
        SpecialMarksBlock f;
        f.block->m_dYMax = 200;
        // The shown data spans 20..120 over the whole series; the bars in view only 40..60.
        f.View(2, 9);
        f.Line({20, 120, 40, 60, 50, 50, 50, 50, 50, 50});
        f.Line({500, 500})->SetLineStyle(LINE_STYLE_HIDDEN);
        SetBases(f.object, {Base(0, c.value, c.type)});
        f.block->DrawIndicaBaseLine(f.object, 0);
        const QStringList lines = f.Describe(PaintRecord::Line);
        if (c.row < 0) {
            EXPECT_TRUE(lines.isEmpty()) << c.type << " " << c.value << " " << lines.join(' ').toStdString();
            continue;
        }
        EXPECT_EQ(lines, QStringList{QStringLiteral("line (0,%1)-(100,%1)").arg(c.row)}) << c.type << " " << c.value;
        ASSERT_EQ(f.Of(PaintRecord::Line).size(), 1);
        EXPECT_EQ(RefFromColor(f.Of(PaintRecord::Line).first().pen.color()), kBaseColour);
    }
}

// The two passes: before the lines a plain level draws its line and a fill level its line
// and fills; after them only plain levels draw, so they lie over the lines.
TEST(SpecialIndicatorBaseLines, TwoPasses)
{
    SpecialMarksBlock f;
    f.Line({70, 70, 30, 30, 70, 70, 70, 70, 70, 70});
    SetBases(f.object, {Base(0, 80), Base(1, 50)});
    f.block->DrawIndicaBaseLine(f.object, 0);
    EXPECT_EQ(f.Describe(PaintRecord::Line), QStringList{QStringLiteral("line (0,30)-(100,30)")});
    EXPECT_TRUE(f.Of(PaintRecord::Polygon).isEmpty());
    f.Clear();
    f.block->DrawIndicaBaseLine(f.object, 1);
    EXPECT_EQ(f.Describe(PaintRecord::Line),
              QStringList({QStringLiteral("line (0,30)-(100,30)"), QStringLiteral("line (0,60)-(100,60)")}));
    EXPECT_FALSE(f.Of(PaintRecord::Polygon).isEmpty());

    // Without a range nothing is drawn in either pass.
    SpecialMarksBlock unset;
    unset.Line({70, 70});
    SetBases(unset.object, {Base(0, 80), Base(1, 50)});
    unset.block->m_dYMax = CHART_UNSET_MAXIMUM;
    unset.block->DrawIndicaBaseLine(unset.object, 1);
    unset.block->DrawIndicaBaseLine(unset.object, 0);
    EXPECT_TRUE(unset.device.records.isEmpty());
}

// A fill above the level covers the pairs of bars not both below it, down to the level's
// row, clipped to the block above the row and painted exclusive-or in the level's colour
// turned by the background; fill below the other way round.
TEST(SpecialIndicatorBaseLines, FillsBeyondTheLevel)
{
    const struct {
        int side;
        QRect clip;
        QStringList polygons;
        int invert = 0;
    } cases[] = {
        {1, QRect(0, 10, 50, 50),
         {QStringLiteral("polygon (5,40) (15,40) (15,60) (5,60)"), QStringLiteral("polygon (15,40) (25,80) (25,60) (15,60)"),
          QStringLiteral("polygon (35,80) (45,40) (45,60) (35,60)")}},
        {2, QRect(0, 60, 50, 50),
         {QStringLiteral("polygon (15,40) (25,80) (25,60) (15,60)"), QStringLiteral("polygon (25,80) (35,80) (35,60) (25,60)"),
          QStringLiteral("polygon (35,80) (45,40) (45,60) (35,60)")}},
        // Upside down the level's row and the values turn over; the clip stays on the side
        // of the row the fill side names.
        {1, QRect(0, 10, 50, 50),
         {QStringLiteral("polygon (5,80) (15,80) (15,60) (5,60)"), QStringLiteral("polygon (15,80) (25,40) (25,60) (15,60)"),
          QStringLiteral("polygon (35,40) (45,80) (45,60) (35,60)")},
         1},
    };
    for (const auto& c : cases) {
        SpecialMarksBlock f(5);
        f.block->m_bInvertScale = c.invert;
        f.pane.SetBlockBGColor(0xFFFFFF);
        f.Line({70, 70, 30, 30, 70});
        SetBases(f.object, {Base(c.side, 50)});
        f.block->DrawIndicaBaseLine(f.object, 1);
        const QList<PaintRecord> polygons = f.Of(PaintRecord::Polygon);
        EXPECT_EQ(f.Describe(PaintRecord::Polygon), c.polygons) << c.side << " invert " << c.invert;
        for (const PaintRecord& r : polygons) {
            EXPECT_EQ(RefFromColor(r.brush.color()), ChangeXORColor(kBaseColour, 0xFFFFFF));
            EXPECT_NE(r.mode, QPainter::CompositionMode_SourceOver) << "exclusive-or";
            EXPECT_TRUE(r.clipped);
            EXPECT_EQ(r.clip.boundingRect(), c.clip) << c.side;
        }
        // The clip and the copy mode are given back.
        f.Clear();
        f.block->Line(&f.painter, 0, 0, 1, 1);
        ASSERT_EQ(f.Of(PaintRecord::Line).size(), 1);
        EXPECT_FALSE(f.Of(PaintRecord::Line).first().clipped);
        EXPECT_EQ(f.Of(PaintRecord::Line).first().mode, QPainter::CompositionMode_SourceOver);
    }
}

// A fill-below level above the range draws no line of its own but still fills, clipped at
// the row of the range's maximum; every line of a multi-line object fills in a colour of its
// own.
TEST(SpecialIndicatorBaseLines, LevelOffTheRangeAndOneColourPerLine)
{
    SpecialMarksBlock f(5);
    f.Line({70, 70, 70, 70, 70});
    f.Line({20, 20, 20, 20, 20});
    SetBases(f.object, {Base(2, 150)});
    f.block->DrawIndicaBaseLine(f.object, 1);
    EXPECT_TRUE(f.Of(PaintRecord::Line).isEmpty());
    const QList<PaintRecord> polygons = f.Of(PaintRecord::Polygon);
    ASSERT_EQ(polygons.size(), 8);
    EXPECT_EQ(polygons.first().clip.boundingRect(), QRect(0, 10, 50, 100));
    EXPECT_EQ(polygons.first().points.at(2), QPoint(15, 10)) << "down to the maximum's row";
    const COLORREF first = ChangeXORColor(kBaseColour, 0xFFFFFF);
    EXPECT_EQ(RefFromColor(polygons.at(0).brush.color()), MakeUniqueColor(first, 0));
    EXPECT_EQ(RefFromColor(polygons.at(4).brush.color()), MakeUniqueColor(first, 1));
    EXPECT_NE(polygons.at(0).brush.color(), polygons.at(4).brush.color());
}
