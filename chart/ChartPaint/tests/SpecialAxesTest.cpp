// The special-chart block's axes: where the block and its axes go, the axis settings on both
// axes and where the pane's numbered value-axis settings land.
#include "SpecialCoordsFixture.h"

#include "axes/YLayer.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyYLAYER.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

namespace {

// Axes that were not placed keep this rectangle.
const CRect kUntouched(1, 2, 3, 4);

// A special block whose two axes are parked at kUntouched, so a test can tell an axis that was
// skipped from one that was placed. CreateYLayer has to run first, because the next lines write to
// the axes it makes; both exist in every mode used here, even when one side is hidden. The widths
// differ, 50 left and 60 right, so that swapped sides show up.
struct AxesBlock : SpecialCoordsBlock {
    explicit AxesBlock(int mode)
    {
        block->CreateYLayer(mode);
        block->m_pLeftYLayer->m_rcLayer = kUntouched;
        block->m_pRightYLayer->m_rcLayer = kUntouched;
        pane.SetYLayerLeftWidth(50);
        pane.SetYLayerRightWidth(60);
    }
};

// The shown axes take their widths from the outer edges and the block gets the rest: from 10 ..
// 410 the left axis takes 10 .. 60, the right one 350 .. 410, and 60 .. 350 remains. A hidden axis
// is not touched, unless there is a frame margin: then it becomes a strip of zero width on its
// outer edge, such as 410 .. 410, and the block does not shrink for it.
TEST(SpecialAxes, ResizeBlockSplitsTheRectangleByAxisMode)
{
    struct Case {
        const char* name;
        int mode, leftAuto, margin;
        CRect block, left, right;
    };
    const CRect r(10, 20, 410, 320);
    const Case cases[] = {
        {"both axes", 0, 0, 0, {60, 20, 350, 320}, {10, 20, 60, 320}, {350, 20, 410, 320}},
        {"left only", 1, 0, 0, {60, 20, 410, 320}, {10, 20, 60, 320}, kUntouched},
        {"left only, frame margin", 1, 0, 1, {60, 20, 410, 320}, {10, 20, 60, 320}, {410, 20, 410, 320}},
        {"right only", 2, 0, 0, {10, 20, 350, 320}, kUntouched, {350, 20, 410, 320}},
        {"right only, frame margin", 2, 0, 1, {10, 20, 350, 320}, {10, 20, 10, 320}, {350, 20, 410, 320}},
        {"automatic left off is right only", 3, 0, 0, {10, 20, 350, 320}, kUntouched, {350, 20, 410, 320}},
        {"automatic left on is both", 3, 1, 0, {60, 20, 350, 320}, {10, 20, 60, 320}, {350, 20, 410, 320}},
    };
    for (const Case& c : cases) {
        AxesBlock f(c.mode);
        f.pane.SetYLayerLeft_Auto(c.leftAuto);
        f.pane.SetFrameMargin(c.margin);
        f.block->ResizeBlock(r);
        EXPECT_EQ(f.block->m_rcBlock, c.block) << c.name;
        EXPECT_EQ(f.block->m_pLeftYLayer->m_rcLayer, c.left) << c.name;
        EXPECT_EQ(f.block->m_pRightYLayer->m_rcLayer, c.right) << c.name;
    }
}

TEST(SpecialAxes, ResizeBlockWithAnEmptyRectangleLaysOutFromTheCurrentOne)
{
    AxesBlock f(0);
    f.block->m_rcBlock = CRect(100, 30, 400, 230);
    // Zero width but a height: the block's own rectangle stands in.
    f.block->ResizeBlock(CRect(5, 10, 5, 90));
    EXPECT_EQ(f.block->m_pLeftYLayer->m_rcLayer, CRect(100, 30, 150, 230));
    EXPECT_EQ(f.block->m_pRightYLayer->m_rcLayer, CRect(340, 30, 400, 230));
    EXPECT_EQ(f.block->m_rcBlock, CRect(150, 30, 340, 230));
    // An empty rectangle without height is taken as it is.
    f.block->ResizeBlock(CRect());
    EXPECT_EQ(f.block->m_rcBlock.Height(), 0);
}

// Mode 0 places the left axis and moves the block's left edge to the axis's right side, c. Mode 1
// places the right axis and moves the block's right edge to the axis's left side, a. Mode 2 gives
// the same sides to the block and to each shown axis. Other modes, such as 7, change nothing. The
// block's edge moves even if the axis on that side is hidden.
TEST(SpecialAxes, SetBlockMarginsMovesOnlyTheShownAxesAndKeepsNegativeSides)
{
    struct Case {
        const char* name;
        // axisMode goes to CreateYLayer and decides which axes are shown; mode selects what
        // SetBlockMargins moves. The sides a, b, c and d are left, top, right and bottom.
        int axisMode, mode, a, b, c, d;
        CRect block, left, right;
    };
    const CRect start(60, 20, 350, 320);
    // A negative side keeps the old coordinate of each rectangle by itself. In the whole-block
    // case with d = -1 the block keeps its bottom of 320, while the axes keep the 4 of kUntouched.
    const Case cases[] = {
        {"left border", 0, 0, 5, 20, 70, 320, {70, 20, 350, 320}, {5, 20, 70, 320}, kUntouched},
        {"left border, left axis hidden", 2, 0, 5, 20, 70, 320, {70, 20, 350, 320}, kUntouched, kUntouched},
        {"right border keeps a negative right edge", 0, 1, -1, 20, 400, -1, start, kUntouched, {1, 20, 400, 4}},
        {"right border moves the block's right", 0, 1, 340, -1, -1, -1, {60, 20, 340, 320}, kUntouched,
         {340, 2, 3, 4}},
        {"right border, right axis hidden", 1, 1, 340, -1, -1, -1, {60, 20, 340, 320}, kUntouched, kUntouched},
        {"whole block", 0, 2, 61, 21, 351, -1, {61, 21, 351, 320}, {61, 21, 351, 4}, {61, 21, 351, 4}},
        {"whole block, right only", 2, 2, 61, 21, 351, 319, {61, 21, 351, 319}, kUntouched, {61, 21, 351, 319}},
        {"unknown mode", 0, 7, 0, 0, 0, 0, start, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        AxesBlock f(c.axisMode);
        // This is the block that the both-axes layout of 10 .. 410 leaves, with the axes still
        // parked, so every axis coordinate that differs from kUntouched comes from
        // SetBlockMargins.
        f.block->m_rcBlock = start;
        f.block->SetBlockMargins(c.mode, c.a, c.b, c.c, c.d);
        EXPECT_EQ(f.block->m_rcBlock, c.block) << c.name;
        EXPECT_EQ(f.block->m_pLeftYLayer->m_rcLayer, c.left) << c.name;
        EXPECT_EQ(f.block->m_pRightYLayer->m_rcLayer, c.right) << c.name;
    }
}

// Each row goes through the same four states: both axes, the right axis only with two different
// writes, and no axis. A setter writes to whichever axes exist; a getter asks the left axis, then
// the right one, then falls back to a fixed default.
TEST(SpecialAxes, SettingsGoToBothAxesAndReadBackLeftElseRightElseDefault)
{
    struct Case {
        const char* name;
        // std::function lets a row use a plain member function or a lambda. The colour rows need
        // lambdas for reading, to turn the colour into an int that can be compared like the other
        // settings.
        std::function<void(CCalcBlock&, int)> set;
        std::function<int(const CCalcBlock&)> get;
        std::function<int(const CYLayer&)> field;
        // fallback is what the getter gives when there are no axes. It differs from value in every
        // row, otherwise a dropped write could not be told from a stored one.
        int value, fallback;
    };
    const Case cases[] = {
        {"grid lines", &CCalcBlock::SetYLayerHorzGrid, &CCalcBlock::IsYLayerHorzGrid,
         [](const CYLayer& a) { return a.m_bShowGrid; }, 0, 1},
        {"grid colour", &CCalcBlock::SetYLayerGridColor,
         [](const CCalcBlock& b) { return int(b.GetYLayerGridColor()); },
         [](const CYLayer& a) { return int(a.m_clrGrid); }, 0x123456, 0x7F7F7F},
        {"grid style", &CCalcBlock::SetYLayerGridStyle, &CCalcBlock::GetYLayerGridStyle,
         [](const CYLayer& a) { return a.m_nGridStyle; }, 3, 0},
        {"grid width", &CCalcBlock::SetYLayerGridWeight, &CCalcBlock::GetYLayerGridWeight,
         [](const CYLayer& a) { return a.m_nGridWidth; }, 4, 1},
        {"text colour", &CCalcBlock::SetYLayerTextColor,
         [](const CCalcBlock& b) { return int(b.GetYLayerTextColor()); },
         [](const CYLayer& a) { return int(a.m_clrText); }, 0x0000FF, 0x000000},
        {"background", &CCalcBlock::SetYLayerBGColor, [](const CCalcBlock& b) { return int(b.GetYLayerBGColor()); },
         [](const CYLayer& a) { return int(a.m_clrBack); }, 0x202020, 0xFFFFFF},
        {"minor ticks", &CCalcBlock::SetYLayerMinorTick, &CCalcBlock::IsYLayerMinorTick,
         [](const CYLayer& a) { return a.m_bShowMinorTicks; }, 0, 1},
        {"automatic unit", &CCalcBlock::SetYLayerAutoUnit, &CCalcBlock::IsYLayerAutoUnit,
         [](const CYLayer& a) { return a.m_bAutoUnit; }, 1, 0},
        {"automatic divisions", &CCalcBlock::SetYLayerAutoDivision, &CCalcBlock::IsYLayerAutoDivision,
         [](const CYLayer& a) { return a.m_bAutoDivisions; }, 0, 1},
        {"divisions", &CCalcBlock::SetYLayerDivisionCount, &CCalcBlock::GetYLayerDivisionCount,
         [](const CYLayer& a) { return a.m_nDivisionCount; }, 7, 10},
        {"last value", &CCalcBlock::SetYLastDataInfo_1, &CCalcBlock::GetYLastDataInfo_1,
         [](const CYLayer& a) { return a.m_bLastValueMark; }, 0, 1},
        {"last change rate", &CCalcBlock::SetYLastDataInfo_2, &CCalcBlock::GetYLastDataInfo_2,
         [](const CYLayer& a) { return a.m_bLastPercentMark; }, 0, 1},
        {"last change", &CCalcBlock::SetYLastDataInfo_3, &CCalcBlock::GetYLastDataInfo_3,
         [](const CYLayer& a) { return a.m_bLastChangeMark; }, 1, 0},
    };
    for (const Case& c : cases) {
        AxesBlock f(0);
        CCalcBlock& block = *f.block;
        c.set(block, c.value);
        EXPECT_EQ(c.field(*block.m_pLeftYLayer), c.value) << c.name;
        EXPECT_EQ(c.field(*block.m_pRightYLayer), c.value) << c.name;
        EXPECT_EQ(c.get(block), c.value) << c.name;
        // Without the left axis the right one answers; a write skips the missing axis.
        delete block.m_pLeftYLayer;
        // The pointer has to be cleared at once, because the calls below go through the block and
        // would otherwise still reach the deleted axis.
        block.m_pLeftYLayer = nullptr;
        c.set(block, c.fallback);
        EXPECT_EQ(c.get(block), c.fallback) << c.name;
        // Reading back fallback alone would also fit a getter that ignores the right axis, so a
        // second, different value is written and read.
        c.set(block, c.value);
        EXPECT_EQ(c.get(block), c.value) << c.name;
        block.DeleteYLayer();
        // With no axes left the write has nowhere to go, so the getter must answer with fallback
        // and not with the value just passed.
        c.set(block, c.value);
        EXPECT_EQ(c.get(block), c.fallback) << c.name << " without axes";
    }
}

// Side 0 shows the values on both axes, 1 on the left only, 2 on the right only and -1 on neither;
// other numbers act like 0. Reading back looks at the left axis alone, where a shown flag gives 0
// and a hidden one gives 2. So the trip is not reversible: 1 comes back as 0, and -1 comes back as
// 2.
TEST(SpecialAxes, ValueSideByTheSideTableAndReadFromTheLeftAxis)
{
    struct Case {
        int side;
        int left, right; // the axes' value flags after the call, from 1 and 1
        int readBack;
    };
    const Case cases[] = {
        {-1, 0, 0, 2}, {0, 1, 1, 0}, {1, 1, 0, 0}, {2, 0, 1, 2}, {5, 1, 1, 0}, {-2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        AxesBlock f(0);
        f.block->SetYLayerValueSide(c.side);
        EXPECT_EQ(f.block->m_pLeftYLayer->m_bShowLabels, c.left) << c.side;
        EXPECT_EQ(f.block->m_pRightYLayer->m_bShowLabels, c.right) << c.side;
        EXPECT_EQ(f.block->GetYLayerValueSide(), c.readBack) << c.side;
    }
    AxesBlock f(0);
    // The flag is an integer, and only 0 and 1 have a meaning when it is read back; 7 gives -1.
    f.block->m_pLeftYLayer->m_bShowLabels = 7;
    EXPECT_EQ(f.block->GetYLayerValueSide(), -1) << "a flag of neither meaning";
    // The right axis does not count, and without a left axis the values show.
    f.block->m_pLeftYLayer->m_bShowLabels = 0;
    // The flags now differ, left hidden and right shown, and the answer is still the one for a
    // hidden left axis.
    f.block->m_pRightYLayer->m_bShowLabels = 1;
    EXPECT_EQ(f.block->GetYLayerValueSide(), 2);
    delete f.block->m_pLeftYLayer;
    f.block->m_pLeftYLayer = nullptr;
    EXPECT_EQ(f.block->GetYLayerValueSide(), 0);
}

// One numbered call on the pane spreads over several places: some ids end in fields of the axes,
// others in fields of the block. The value arrives as a double and is converted on the way, so a
// grid width of 2.9 becomes 2 and a fill ratio of 85 percent becomes the single-precision fraction
// 0.85.
TEST(SpecialAxes, PaneSettingsByIdReachTheAxesAndTheBlock)
{
    struct Case {
        const char* name;
        int id;
        double value;
        // Most rows read the field itself and not a getter, to show where the setting was stored.
        std::function<double(const CCalcBlock&)> read;
        double expected;
    };
    const Case cases[] = {
        {"0 grid lines", 0, 0.0, [](const CCalcBlock& b) { return double(b.m_pRightYLayer->m_bShowGrid); }, 0},
        {"1 grid colour", 1, double(0xABCDEF), [](const CCalcBlock& b) { return double(b.m_pRightYLayer->m_clrGrid); },
         double(0xABCDEF)},
        {"3 grid width", 3, 2.9, [](const CCalcBlock& b) { return double(b.GetYLayerGridWeight()); }, 2},
        {"7 scale mode", 7, 1.0, [](const CCalcBlock& b) { return double(b.m_nYScaleMode); }, 1},
        {"8 top margin", 8, 12.0, [](const CCalcBlock& b) { return double(b.m_nTopMargin); }, 12},
        {"9 fill ratio in percent", 9, 85.0, [](const CCalcBlock& b) { return b.m_dDrawRatio; },
         double(float(0.85))},
        {"10 value side", 10, 2.0, [](const CCalcBlock& b) { return double(b.m_pLeftYLayer->m_bShowLabels); }, 0},
        {"11 number format", 11, 0.0, [](const CCalcBlock& b) { return double(b.m_nPriceFmtOption); }, 0},
        {"13 unit digits", 13, 3.0, [](const CCalcBlock& b) { return double(b.m_nVolFmtOption); }, 3},
        {"14 forced decimals", 14, 2.0, [](const CCalcBlock& b) { return double(b.m_nFloatPoint); }, 2},
        {"16 divisions", 16, 6.0, [](const CCalcBlock& b) { return double(b.m_pLeftYLayer->m_nDivisionCount); }, 6},
        {"19 log scale", 19, 1.0, [](const CCalcBlock& b) { return double(b.m_bLogScale); }, 1},
        {"20 inverted", 20, 1.0, [](const CCalcBlock& b) { return double(b.m_bInvertScale); }, 1},
        {"21 inverted colours", 21, 1.0, [](const CCalcBlock& b) { return double(b.m_bInvertColor); }, 1},
        {"22 outside mode 3", 22, 500.0, [](const CCalcBlock& b) { return b.m_dYMax; }, 130.0},
        {"23 outside mode 3", 23, 50.0, [](const CCalcBlock& b) { return b.m_dYMin; }, 90.0},
        {"17 is no setting here", 17, 0.5, [](const CCalcBlock& b) { return b.m_dStartRatio; }, DBL_MAX},
    };
    for (const Case& c : cases) {
        AxesBlock f(0);
        f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        // This is the range before the call. Ids 22 and 23 bring 500 and 50 but must leave 130 and
        // 90 in place, because the scale mode is not 3.
        f.block->m_dYMax = 130.0;
        f.block->m_dYMin = 90.0;
        f.pane.SetYLayer_PropertyInfo(0, c.id, c.value);
        // The comparison is exact, which is why the fill ratio is expected as double(float(0.85));
        // a plain 0.85 would differ.
        EXPECT_EQ(c.read(*f.block), c.expected) << c.name;
    }
    // After mode 3 the range ends are taken.
    AxesBlock f(0);
    f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    // The mode has to be set before the two ends, since ids 22 and 23 are ignored in the mode a
    // new block starts with. Id 22 is the maximum and id 23 the minimum.
    f.pane.SetYLayer_PropertyInfo(0, 7, 3.0);
    f.pane.SetYLayer_PropertyInfo(0, 22, 500.5);
    f.pane.SetYLayer_PropertyInfo(0, 23, 50.25);
    EXPECT_EQ(f.block->m_dYMax, 500.5);
    EXPECT_EQ(f.block->m_dYMin, 50.25);
}

// The layout is started from the pane here, not from the block. Only the axis widths and the
// shared edges are checked, not absolute positions: the block must begin where the left axis ends
// and end where the right axis begins, without a gap or an overlap.
TEST(SpecialAxes, ThePaneLaysItsSpecialBlockOutWithTheAxes)
{
    AxesBlock f(0);
    f.pane.ResizeBasicBlock(CRect(0, 0, 500, 300), 0);
    const CRect left = f.block->m_pLeftYLayer->m_rcLayer;
    const CRect right = f.block->m_pRightYLayer->m_rcLayer;
    EXPECT_EQ(left.Width(), 50);
    EXPECT_EQ(right.Width(), 60);
    EXPECT_EQ(f.block->m_rcBlock.left, left.right);
    EXPECT_EQ(f.block->m_rcBlock.right, right.left);
}

// What the settings pages and the saved status read of a special chart: every value-axis
// setting the pane's numbered set gave the block comes back in the chart's price record.
TEST(SpecialAxes, TheSettingsRecordGetsBackEveryAxisSettingTheBlockWasGiven)
{
    struct Case {
        const char* name;
        int id;
        double value;
        // There is no separate expected value, because the record has to return the number that
        // was passed in. The rows therefore use whole numbers, which survive the conversion to an
        // integer field and back.
        std::function<double(const CProperty_YLAYER&)> read;
    };
    const Case cases[] = {
        {"0 grid lines", 0, 0.0, [](const CProperty_YLAYER& y) { return double(y.m_horizontalGrid); }},
        {"1 grid colour", 1, double(0x123456), [](const CProperty_YLAYER& y) { return double(y.m_gridColor); }},
        {"2 grid style", 2, 4.0, [](const CProperty_YLAYER& y) { return double(y.m_gridStyle); }},
        {"3 grid width", 3, 3.0, [](const CProperty_YLAYER& y) { return double(y.m_gridWeight); }},
        {"4 text colour", 4, double(0x0000FF), [](const CProperty_YLAYER& y) { return double(y.m_textColor); }},
        {"5 background", 5, double(0x202020), [](const CProperty_YLAYER& y) { return double(y.m_backColor); }},
        {"6 minor ticks", 6, 0.0, [](const CProperty_YLAYER& y) { return double(y.m_minorTicks); }},
        {"7 scale mode", 7, 1.0, [](const CProperty_YLAYER& y) { return double(y.m_maxMinMode); }},
        {"8 top margin", 8, 7.0, [](const CProperty_YLAYER& y) { return double(y.m_topMargin); }},
        {"11 number format", 11, 0.0, [](const CProperty_YLAYER& y) { return double(y.m_thousandsSeparator); }},
        {"12 automatic unit", 12, 1.0, [](const CProperty_YLAYER& y) { return double(y.m_autoUnitAbbreviation); }},
        {"13 unit digits", 13, 3.0, [](const CProperty_YLAYER& y) { return double(y.m_abbreviationValue); }},
        {"14 forced decimals", 14, 2.0, [](const CProperty_YLAYER& y) { return double(y.m_decimals); }},
        {"15 automatic divisions", 15, 0.0, [](const CProperty_YLAYER& y) { return double(y.m_autoLabelCount); }},
        {"16 divisions", 16, 6.0, [](const CProperty_YLAYER& y) { return double(y.m_labelCount); }},
        {"19 log scale", 19, 1.0, [](const CProperty_YLAYER& y) { return double(y.m_logarithmic); }},
        {"20 inverted", 20, 1.0, [](const CProperty_YLAYER& y) { return double(y.m_inverted); }},
        {"21 inverted colours", 21, 1.0, [](const CProperty_YLAYER& y) { return double(y.m_colorInversion); }},
    };
    for (const Case& c : cases) {
        AxesBlock f(0);
        f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        f.pane.SetYLayer_PropertyInfo(0, c.id, c.value);
        // A new record for each case, so a field filled by an earlier setting cannot make a later
        // one pass.
        CProperty_BASE record;
        f.pane.GetChartProperty_YLayer(&record, ENPropertyChgType(-1), 0);
        EXPECT_EQ(c.read(record.m_price), c.value) << c.name;
    }
    // The fill ratio in per cent, and the current range of a fixed scale.
    AxesBlock f(0);
    f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    // The ratio is held as a single-precision fraction, so 80 goes in as 0.8 and comes back as
    // about 80.000001. That is why the check below has a tolerance, while the range ends are
    // compared exactly.
    f.pane.SetYLayer_PropertyInfo(0, 9, 80.0);
    // Mode 3 comes first again, otherwise the two range ends that follow would not be taken.
    f.pane.SetYLayer_PropertyInfo(0, 7, 3.0);
    f.pane.SetYLayer_PropertyInfo(0, 22, 500.5);
    f.pane.SetYLayer_PropertyInfo(0, 23, 50.25);
    CProperty_BASE record;
    f.pane.GetChartProperty_YLayer(&record, ENPropertyChgType(-1), 0);
    EXPECT_NEAR(record.m_price.m_displayRatio, 80.0, 1e-4);
    // m_scaleValue1 carries the maximum and m_scaleValue2 the minimum of the block's current
    // range.
    EXPECT_EQ(record.m_price.m_scaleValue1, 500.5);
    EXPECT_EQ(record.m_price.m_scaleValue2, 50.25);
    // The axis font, italic included.
    f.block->m_pLeftYLayer->m_bFontItalic = 1;
    // The same record is filled a second time, so the call has to overwrite what is already in it.
    // Only the left axis was made italic, and that is enough for the record to show it.
    f.pane.GetChartProperty_YLayer(&record, ENPropertyChgType(-1), 0);
    EXPECT_EQ(record.m_price.m_italic, 1);
}

} // namespace
