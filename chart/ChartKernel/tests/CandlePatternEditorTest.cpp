// The candle-pattern editor: its slots and presets, the geometry and hit test of its grid,
// painting, and shaping candles with the mouse.
#include "ChartKernel/CandlePTCtrl.h"

#include "CandleEditorsSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

bool same(const tagCANDLEPTINFO& a, const tagCANDLEPTINFO& b)
{
    return a.nType == b.nType && a.nOpen == b.nOpen && a.nHigh == b.nHigh && a.nLow == b.nLow && a.nClose == b.nClose;
}

std::string text(const tagCANDLEPTINFO& c)
{
    return "{" + std::to_string(c.nType) + "," + std::to_string(c.nOpen) + "," + std::to_string(c.nHigh) + ","
           + std::to_string(c.nLow) + "," + std::to_string(c.nClose) + "}";
}

// 300 x 220 pixels: with two candles a column is 100 pixels wide, a grid step 20 pixels and
// a level 5 pixels; level 0 lies at y 210. Candle 0's body runs from x 53 to 148 around 100.
struct Editor {
    explicit Editor(int candles = 2)
    {
        control.resize(300, 220);
        control.SetBongNum(candles, 0);
        control.SetUserCandle(1);
    }
    CCandlePTCtrl control;
};

} // namespace

TEST(CandlePatternEditor, SlotsAndPresets)
{
    CCandlePTCtrl control;
    EXPECT_EQ(control.m_nBongNum, 0);
    EXPECT_EQ(control.m_nSelectBong, 0);
    EXPECT_EQ(control.m_bEnableMode, 1);
    EXPECT_EQ(control.SetBongData(0, 1), 0) << "no slot to fill";

    control.SetBongNum(3, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(same(control.GetBongData(i), {-1, 8, 11, 4, 12})) << i;
    EXPECT_TRUE(same(control.GetBongData(3), {0, 0, 0, 0, 0}));
    EXPECT_TRUE(same(control.GetBongData(-1), {0, 0, 0, 0, 0}));
    EXPECT_EQ(control.SetBongData(3, tagCANDLEPTINFO{5, 1, 2, 3, 4}), 0);
    EXPECT_EQ(control.SetBongData(1, tagCANDLEPTINFO{5, 1, 2, 3, 4}), 1);
    EXPECT_TRUE(same(control.GetBongData(1), {5, 1, 2, 3, 4})) << "stored as given, unchecked";

    // Mode 1 keeps the candles and adds new ones; another mode renews every slot.
    control.SetBongNum(4, 1);
    EXPECT_TRUE(same(control.GetBongData(1), {5, 1, 2, 3, 4}));
    EXPECT_TRUE(same(control.GetBongData(3), {-1, 8, 11, 4, 12}));
    control.SetBongNum(2, 1);
    EXPECT_EQ(control.m_arBongData.size(), 2);
    EXPECT_TRUE(same(control.GetBongData(1), {5, 1, 2, 3, 4}));
    control.AddBongNum();
    EXPECT_EQ(control.m_nBongNum, 3);
    EXPECT_TRUE(same(control.GetBongData(2), {-1, 8, 11, 4, 12}));
    control.SetBongNum(3, 0);
    EXPECT_TRUE(same(control.GetBongData(1), {-1, 8, 11, 4, 12}));

    // Presets fill the selected slot and advance, wrapping after the last candle.
    const struct {
        int preset;
        int rising;
        tagCANDLEPTINFO candle;
    } presets[] = {
        {0, 1, {-1, 8, 12, 4, 12}}, {1, 1, {-1, 8, 11, 8, 12}}, {2, 0, {-1, 12, 12, 8, 8}},
        {3, 0, {3, 12, 11, 4, 8}},  {4, 1, {4, 8, 11, 4, 12}},  {5, 1, {5, 8, 11, 4, 12}},
        {6, 0, {-1, 10, 10, 10, 10}}, {9, 0, {-1, 12, 11, 4, 8}},
    };
    control.m_nSelectBong = 0;
    for (int k = 0; k < int(std::size(presets)); ++k) {
        const int slot = control.m_nSelectBong;
        EXPECT_EQ(slot, k % 3);
        EXPECT_EQ(control.SetBongData(presets[k].preset, presets[k].rising), 1);
        EXPECT_TRUE(same(control.GetBongData(slot), presets[k].candle)) << presets[k].preset << " " << text(control.GetBongData(slot));
    }
    control.m_nSelectBong = -1;
    EXPECT_EQ(control.SetBongData(0, 1), 0);
}

TEST(CandlePatternEditor, GeometryAndHitTestOrder)
{
    Editor editor;
    CCandlePTCtrl& control = editor.control;
    const auto geo = control.GetGeometry();
    EXPECT_DOUBLE_EQ(geo.colW, 100.0);
    EXPECT_DOUBLE_EQ(geo.q, 5.0);
    EXPECT_DOUBLE_EQ(geo.LevelY(0), 210.0);
    EXPECT_DOUBLE_EQ(geo.LevelY(40), 10.0);
    EXPECT_EQ(control.GetGeometry().BodyLeft(0), 53);
    EXPECT_EQ(control.GetGeometry().BodyRight(0), 148);
    EXPECT_EQ(control.GetGeometry().Centre(0), 100);
    // Candle 1 holds all four levels at 10: the body-top handle is found first.
    control.SetBongData(1, tagCANDLEPTINFO{-1, 10, 10, 10, 10});

    // The new candle: close 12 at y 150, high 11 at 155, open 8 at 170, low 4 at 190.
    const struct {
        QPoint at;
        int hit;
        int index;
    } cases[] = {
        {{100, 150}, CCandlePTCtrl::HIT_CLOSE, 0}, {{100, 153}, CCandlePTCtrl::HIT_HIGH, 0},
        {{148, 160}, CCandlePTCtrl::HIT_NONE, -1} /* right edge out */, {{97, 147}, CCandlePTCtrl::HIT_CLOSE, 0},
        {{100, 170}, CCandlePTCtrl::HIT_OPEN, 0},  {{100, 190}, CCandlePTCtrl::HIT_LOW, 0},
        {{60, 160}, CCandlePTCtrl::HIT_BODY, 0},   {{60, 100}, CCandlePTCtrl::HIT_NONE, 0},
        {{20, 100}, CCandlePTCtrl::HIT_NONE, -1},  {{200, 160}, CCandlePTCtrl::HIT_OPEN, 1},
        {{160, 162}, CCandlePTCtrl::HIT_BODY, 1} /* a flat body reaches 3 px up and down */,
        {{160, 157}, CCandlePTCtrl::HIT_BODY, 1}, {{160, 163}, CCandlePTCtrl::HIT_NONE, 1},
    };
    for (const auto& c : cases) {
        int index = 99;
        EXPECT_EQ(control.HitTest(CPoint(c.at), &index), c.hit) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(index, c.index) << c.at.x() << "," << c.at.y();
    }
    // Outside editing mode nothing is grabbed and the index is left alone.
    control.SetUserCandle(0);
    int index = 7;
    EXPECT_EQ(control.HitTest(CPoint(100, 150), &index), 0);
    EXPECT_EQ(index, 7);
    // Without candles the point lies in no column.
    Editor empty(0);
    EXPECT_EQ(empty.control.HitTest(CPoint(150, 100), &index), 0);
    EXPECT_EQ(index, -1);
}

TEST(CandlePatternEditor, PaintsCandlesInTheirColours)
{
    Editor editor;
    CCandlePTCtrl& control = editor.control;
    control.SetBongData(1, tagCANDLEPTINFO{-1, 12, 11, 4, 8});
    const QImage image = control.grab().toImage();
    EXPECT_EQ(image.pixelColor(70, 160), QColor(255, 0, 0)) << "a rising body is red";
    EXPECT_EQ(image.pixelColor(170, 160), QColor(0, 0, 255)) << "a falling body is blue";
    EXPECT_EQ(image.pixelColor(100, 152), QColor(0x2F, 0x4F, 0x4F)) << "handles in editing mode";
    EXPECT_EQ(image.pixelColor(30, 30), QColor(255, 255, 255));
    control.EnableMode(0);
    EXPECT_EQ(control.grab().toImage().pixelColor(30, 30), QColor(0xD3, 0xD3, 0xD3));

    // The percentage labels stand right of the grid only when the control is taller than
    // 100 pixels.
    const auto labelInk = [&control](int height) {
        control.resize(300, height);
        const QImage picture = control.grab().toImage();
        int dark = 0;
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 252; x < 299; ++x)
                dark += picture.pixelColor(x, y).lightness() < 100;
        }
        return dark;
    };
    EXPECT_GT(labelInk(220), 20);
    EXPECT_EQ(labelInk(100), 0);
}

TEST(CandlePatternEditor, MouseShapesTheSelectedCandle)
{
    Editor editor;
    CCandlePTCtrl& control = editor.control;
    // Dragging the close of the rising candle up by 3 levels carries the high along.
    PressLeftAt(&control, {100, 150});
    EXPECT_EQ(control.m_nHitPart, CCandlePTCtrl::HIT_CLOSE);
    EXPECT_EQ(control.m_nSelectBong, 0);
    // The part's own cursor, a bundled image.
    EXPECT_EQ(control.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(control.cursor().pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(control.m_bMovePart);
    DragLeftTo(&control, {100, 135});
    EXPECT_TRUE(same(control.GetBongData(0), {-1, 8, 15, 4, 15})) << text(control.GetBongData(0));
    // Far beyond the top the level stops at 39.
    DragLeftTo(&control, {100, -400});
    EXPECT_EQ(control.GetBongData(0).nClose, 39);
    ReleaseLeftAt(&control, {100, -400});
    EXPECT_FALSE(control.m_bMovePart);

    // A pinned high stays where it is when the open passes it.
    control.SetBongData(1, tagCANDLEPTINFO{3, 12, 11, 4, 8});
    PressLeftAt(&control, {200, 150}); // candle 1's body top is its open
    EXPECT_EQ(control.m_nHitPart, CCandlePTCtrl::HIT_OPEN);
    DragLeftTo(&control, {200, 140});
    EXPECT_TRUE(same(control.GetBongData(1), {3, 14, 11, 4, 8})) << text(control.GetBongData(1));
    ReleaseLeftAt(&control, {200, 140});

    // A whole-candle move that would take a level to 40 is refused as a whole, and the
    // pointer's travel adds up until a step fits.
    control.SetBongData(0, tagCANDLEPTINFO{-1, 20, 39, 10, 30});
    PressLeftAt(&control, {60, 80}); // inside the body from level 20 (y 110) to 30 (y 60)
    ASSERT_TRUE(control.m_bMoveBong);
    DragLeftTo(&control, {60, 75});
    EXPECT_TRUE(same(control.GetBongData(0), {-1, 20, 39, 10, 30}));
    EXPECT_EQ(control.m_ptLast.y, 80);
    DragLeftTo(&control, {60, 88}); // one level down from the press point
    EXPECT_TRUE(same(control.GetBongData(0), {-1, 19, 38, 9, 29})) << text(control.GetBongData(0));
    // The move follows the pointer without a button until the release reaches the control.
    HoverWithoutButtonTo(&control, {60, 98});
    EXPECT_TRUE(same(control.GetBongData(0), {-1, 17, 36, 7, 27})) << text(control.GetBongData(0));
    ReleaseLeftAt(&control, {60, 98});
    HoverWithoutButtonTo(&control, {60, 130});
    EXPECT_EQ(control.GetBongData(0).nOpen, 17);

    HoverWithoutButtonTo(&control, {60, 120}); // over a body
    EXPECT_EQ(control.cursor().shape(), Qt::SizeAllCursor);

    // Without editing mode a press grabs nothing.
    control.SetUserCandle(0);
    PressLeftAt(&control, {100, 150});
    EXPECT_FALSE(control.m_bMovePart || control.m_bMoveBong);
}
