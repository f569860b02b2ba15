// Drawing the line tools: what the trend line leaves on an offscreen picture and in its
// hit geometry, and that drawing it twice in not-XOR mode restores the picture.
#include "ChartPaint/ANALDraw.h"
#include "ToolPaneFake.h"

#include "platform/GdiRaster.h"
#include "platform/GdiText.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cfloat>
#include <memory>

namespace {

// Rows are filled by position, so the field order is part of each table. The five ints are
// switches: MakeTrend writes leftExtend and rightExtend to the members of those names, but angle
// goes to m_nLeftRatio, value to m_nRightValue and change to m_nFullRegExtend.
struct TrendCase {
    const char* name;
    CPoint first, second;
    int leftExtend, rightExtend, angle, value, change;
    double firstValue, secondValue;
};

// A trend line on the pane, placed as the row gives it.
std::unique_ptr<CANALDraw> MakeTrend(FakeToolPane& pane, const TrendCase& row)
{
    // The tool goes on reading this pane after construction: a test below changes pane.background
    // later and expects the next drawing to follow. The pane must therefore outlive the returned
    // tool.
    auto made = std::make_unique<CANALDraw>(&pane, nullptr, ANAL_TOOL_TREND_LINE, 1);
    CANALDraw& tool = *made;
    tool.m_eANALPointType = ANAL_NPOINT_TWO;
    // The drawing rectangle has the same 300 by 200 size as Canvas(), so a pixel coordinate means
    // the same to the tool and to the picture.
    tool.m_rcANALRegion = CRect(0, 0, 300, 200);
    tool.SetDataPoint(0, row.first);
    tool.SetDataPoint(1, row.second);
    tool.SetDataYValue(0, row.firstValue);
    tool.SetDataYValue(1, row.secondValue);
    tool.m_nLeftExtend = row.leftExtend;
    tool.m_nRightExtend = row.rightExtend;
    // For a trend line the three label switches live in members named for other purposes; the same
    // members mean something else in the level, diagonal and alert tests further down.
    tool.m_nLeftRatio = row.angle;
    tool.m_nRightValue = row.value;
    tool.m_nFullRegExtend = row.change;
    return made;
}

QImage Canvas()
{
    // RGB32 has no meaningful alpha, so comparing two images comes down to their visible colours.
    // The fill is needed because a new QImage holds uninitialised pixels.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// Not-XOR stores the inverse of pen XOR picture, so a second identical pass undoes the first. For
// a colour byte 0x80 on white 0xFF, the first pass leaves 0x80 and the second gives 0xFF again.
// This holds only if both passes touch the same pixels with the same colours, labels included.
TEST(ToolLineDrawing, TrendLineTwiceInNotXorModeLeavesThePicture)
{
    const TrendCase rows[] = {
        {"plain", {50, 150}, {200, 60}, 0, 0, 0, 0, 0, 100, 110},
        {"labels", {50, 150}, {200, 60}, 0, 0, 1, 1, 1, 100, 110},
        {"extended both ways", {50, 150}, {200, 60}, 1, 1, 1, 0, 0, 100, 110},
        {"extended right, falling, zero base", {40, 40}, {120, 90}, 0, 1, 1, 1, 1, 0, 110},
    };
    for (const TrendCase& row : rows) {
        FakeToolPane pane;
        const auto made = MakeTrend(pane, row);
        CANALDraw& tool = *made;
        const QImage before = Canvas();
        // The copy shares its pixels with before until the painter first needs to write; Qt then
        // detaches it, so before stays blank for both comparisons.
        QImage image = before;
        {
            // The inner scope ends the painter before the image is compared. The second pass gets
            // a new painter, so it cannot depend on state left by the first.
            QPainter dc(&image);
            tool.DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
        }
        // Without this check a tool that draws nothing would pass the comparison after the second
        // pass.
        EXPECT_NE(image, before) << row.name << ": drawn once, it shows";
        {
            QPainter dc(&image);
            tool.DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
        }
        EXPECT_EQ(image, before) << row.name << ": drawn twice, it is gone";
    }
}

TEST(ToolLineDrawing, TrendLineGeometryAndColours)
{
    FakeToolPane pane;
    // Coinciding points draw nothing and leave no geometry.
    const auto point = MakeTrend(pane, {"point", {60, 60}, {60, 60}, 1, 1, 1, 1, 1, 1, 1});
    // One picture serves the first three drawings. The coinciding points leave it blank, so the
    // plain line still starts on white, and its pixel is read before the next line is drawn over
    // it.
    QImage image = Canvas();
    {
        QPainter dc(&image);
        point->DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    EXPECT_EQ(image, Canvas());
    // Both extensions are switched on in this row, so the zero shows that coinciding points are
    // turned away before an extension is stored.
    EXPECT_EQ(point->GetANALElement()->GetToolElementCount(), 0);

    // Without extensions no element: the hit test takes the segment itself.
    const auto plain = MakeTrend(pane, {"plain", {50, 100}, {150, 100}, 0, 0, 0, 0, 0, 1, 1});
    // Seeding an element makes the zero count below meaningful: a drawing that neither cleared nor
    // stored anything would leave one.
    plain->GetANALElement()->AddToolElement(POINT{0, 0}, POINT{1, 1}, 1, 0, 0); // stale geometry
    {
        QPainter dc(&image);
        plain->DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    EXPECT_EQ(plain->GetANALElement()->GetToolElementCount(), 0) << "emptied before each drawing";
    EXPECT_EQ(image.pixel(100, 100), QColor(255, 128, 0).rgb()) << "the tool's orange";
    // The click lies three pixels below the line at y 100, so this also pins that the hit test has
    // a tolerance and works with an empty element list.
    EXPECT_EQ(plain->CheckSelectANALPos(CPoint(100, 103), 0), ANAL_SELECT_BODY);

    // Extended to the right: the stored segment follows the drawn extension.
    const auto right = MakeTrend(pane, {"right", {150, 100}, {50, 100}, 0, 1, 0, 0, 0, 1, 1});
    {
        QPainter dc(&image);
        right->DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    // An assertion rather than an expectation, because the element is dereferenced just below.
    ASSERT_EQ(right->GetANALElement()->GetToolElementCount(), 1);
    const CANALToolElement* segment = right->GetANALElement()->GetToolElement(0);
    // The row gives its points right to left, 150 then 50, yet the stored segment starts at 50:
    // the ends are put in order from left to right first.
    EXPECT_EQ(segment->m_ptPoint[0].x, 50) << "from the left point";
    // The end is 10000 pixels beyond the right point, 150 + 10000, so the geometry is kept
    // unclipped although the pane is only 300 wide.
    EXPECT_EQ(segment->m_ptPoint[1].x, 10150);
    // x 290 is well past the right point at 150, so only the extension can be hit here; the click
    // is one pixel off the line.
    EXPECT_EQ(right->CheckSelectANALPos(CPoint(290, 101), 0), ANAL_SELECT_BODY);

    // A black tool on a black pane is drawn white.
    pane.background = 0;
    QImage black(300, 200, QImage::Format_RGB32);
    black.fill(Qt::black);
    plain->SetANALElmProperty(0, 1, DBL_MAX, 0, 0, 1);
    {
        QPainter dc(&black);
        // Unusual colours and an opaque mode are set first, so a renderer that merely put back
        // common defaults would be noticed.
        SetTextColor(&dc, 0x123456);
        SetBkColor(&dc, 0x654321);
        SetBkMode(&dc, OPAQUE);
        plain->DrawANALTool(ANAL_DRAW_COPY, &dc);
        EXPECT_EQ(GetROP2(&dc), R2_COPYPEN) << "the raster operation restored";
        EXPECT_EQ(GetBkMode(&dc), OPAQUE) << "the background mode restored";
        // The setter returns the previous colour, which is how the current one is read here. It
        // also overwrites it with 0, so each colour can be checked only once.
        EXPECT_EQ(SetTextColor(&dc, 0), COLORREF(0x123456)) << "the text colour restored";
        EXPECT_EQ(SetBkColor(&dc, 0), COLORREF(0x654321)) << "the background colour restored";
    }
    EXPECT_EQ(black.pixel(100, 100), QColor(Qt::white).rgb());

    // Pixel y grows downward, so a line going up to the right has a small positive angle and one
    // going down is counted on past 180. From (0, 100) to (100, 42) it rises 58 over 100, which is
    // 30.1 degrees; from (0, 0) to (45, 45) it is 45 below the horizontal, hence 315.
    const struct {
        CPoint left, right;
        const char* text;
    } angles[] = {{{0, 0}, {50, 0}, "0.0˚"},      {{0, 50}, {0, 0}, "90.0˚"},   {{0, 0}, {0, 50}, "270.0˚"},
                  {{0, 45}, {45, 0}, "45.0˚"},    {{0, 0}, {45, 45}, "315.0˚"}, {{0, 100}, {100, 42}, "30.1˚"}};
    for (const auto& row : angles)
        EXPECT_EQ(GetANALAngleText(row.left, row.right), QString::fromUtf8(row.text)) << row.text;
}

TEST(ToolLineDrawing, KindsWithoutARendererDrawNothing)
{
    FakeToolPane pane;
    for (int kind : {0, 3, 52}) {
        CANALDraw tool(&pane, nullptr, ENANALToolType(kind), 1);
        tool.SetDataPoint(0, CPoint(10, 10));
        tool.SetDataPoint(1, CPoint(100, 100));
        // This element must vanish even though the kind has nothing to draw, so the clearing
        // cannot be left to the individual renderers.
        tool.GetANALElement()->AddToolElement(POINT{0, 0}, POINT{1, 1}, 1, 0, 0);
        QImage image = Canvas();
        {
            QPainter dc(&image);
            tool.DrawANALTool(ANAL_DRAW_COPY, &dc);
        }
        EXPECT_EQ(image, Canvas()) << kind;
        EXPECT_EQ(tool.GetANALElement()->GetToolElementCount(), 0) << kind;
    }
    // A trend line does have a renderer, and its two points differ, so the rule for coinciding
    // points cannot be what keeps this picture blank.
    CANALDraw hidden(&pane, nullptr, ANAL_TOOL_TREND_LINE, 1);
    hidden.m_bANALHide = 1;
    hidden.SetDataPoint(0, CPoint(10, 10));
    hidden.SetDataPoint(1, CPoint(100, 100));
    QImage image = Canvas();
    {
        QPainter dc(&image);
        hidden.DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    EXPECT_EQ(image, Canvas());
}

TEST(ToolLineDrawing, HorizontalAndVerticalLinesTwiceInNotXorModeLeaveThePicture)
{
    // DBL_MAX as the second value stands for a missing one and selects the other label of the
    // horizontal line. The vertical line at x 295 has only five pixels to its right, which tests
    // its label against the pane's edge.
    const struct {
        const char* name;
        int kind;
        CPoint first, second;
        double firstValue, secondValue;
    } rows[] = {
        {"horizontal, change and value", 5, {80, 60}, {300, 60}, 101.5, 100.0},
        {"horizontal, own value on the left", 5, {80, 60}, {300, 60}, 101.5, DBL_MAX},
        {"vertical with its date", 6, {120, 0}, {120, 200}, 1, 1},
        {"vertical near the right edge", 6, {295, 0}, {295, 200}, 1, 1},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        CANALDraw tool(&pane, nullptr, ENANALToolType(row.kind), 1);
        tool.m_eANALPointType = ANAL_NPOINT_ONE;
        // The region must be set along with the points: a horizontal line outside it is not drawn,
        // as the alert test below shows.
        tool.m_rcANALRegion = CRect(0, 0, 300, 200);
        tool.SetDataPoint(0, row.first);
        tool.SetDataPoint(1, row.second);
        tool.SetDataYValue(0, row.firstValue);
        tool.SetDataYValue(1, row.secondValue);
        tool.SetDataXIndex(0, 4);
        tool.m_nLeftRatio = 1;
        tool.m_nRightValue = 1;
        const QImage before = Canvas();
        QImage image = before;
        {
            QPainter dc(&image);
            tool.DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
        }
        EXPECT_NE(image, before) << row.name;
        {
            QPainter dc(&image);
            tool.DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
        }
        EXPECT_EQ(image, before) << row.name;
        // Neither kind stores a segment, even with labels on; adding one in a renderer would
        // change what the hit test works from.
        EXPECT_EQ(tool.GetANALElement()->GetToolElementCount(), 0) << row.name << ": the hit test takes the line";
    }
}

TEST(ToolLineDrawing, HorizontalLineAboveItsBlockDrawsNothingAndTestsNoAlert)
{
    // The recorder lives through both drawings and is read only at the end, so a beep from the
    // first one would raise the count to 2.
    CSoundRecorder beeps;
    FakeToolPane pane;
    // The closes go from 99 to 101 and the line's price is 100, so the upward crossing is
    // fulfilled from the start. Only the line's position outside its block holds the alert back in
    // the first drawing.
    pane.previousClose = 99;
    pane.newestClose = 101;
    CANALDraw line(&pane, nullptr, ANAL_TOOL_HORZ_LINE, 1);
    line.m_eANALPointType = ANAL_NPOINT_ONE;
    // The block starts at y 20 and the line lies at y 10, ten pixels above it.
    line.m_rcANALRegion = CRect(0, 20, 300, 200);
    line.SetDataPoint(0, CPoint(0, 10));
    line.SetDataPoint(1, CPoint(300, 10));
    // The price is set apart from the pixel height and stays 100 when the line is moved down to y
    // 100 below.
    line.SetDataYValue(0, 100);
    line.m_nLeftRatio = 1;
    line.m_dValueInterval = 3;
    // For a horizontal line this member holds the alert condition; for the diagonal line in the
    // next test it holds the direction.
    line.m_nDrawAngleType = ANAL_ALERT_CROSS_UP;
    line.m_nFullMoving = 1;
    QImage image = Canvas();
    {
        QPainter dc(&image);
        line.DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    EXPECT_EQ(image, Canvas());
    EXPECT_TRUE(pane.messages.isEmpty());

    // In its block, the alert compares the line's own price.
    line.SetDataPoint(0, CPoint(0, 100));
    line.SetDataPoint(1, CPoint(300, 100));
    {
        QPainter dc(&image);
        line.DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    // The message gives the price with six decimals, whatever the labels use, and the list must
    // hold exactly this one entry.
    EXPECT_EQ(pane.messages, QStringList{QStringLiteral("100.000000 값 상향돌파")});
    EXPECT_EQ(beeps.BeepCount(), 1);
    EXPECT_EQ(image.pixel(150, 100), QColor(255, 128, 0).rgb());
}

TEST(ToolLineDrawing, LevelFreeAndDiagonalLines)
{
    FakeToolPane pane;
    // The lambda keeps a reference to the pane, and the number of points follows from the kind, so
    // callers give only what differs between the tools.
    const auto place = [&](int kind, CPoint first, CPoint second) {
        auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        tool->m_rcANALRegion = CRect(0, 0, 300, 200);
        tool->SetDataPoint(0, first);
        tool->SetDataPoint(1, second);
        tool->SetDataYValue(0, 123.45);
        return tool;
    };
    // The same tool makes both passes, so afterwards its data points and hit geometry are those of
    // the second drawing; the level and diagonal checks read them.
    const auto drawTwiceLeavesThePicture = [](CANALDraw& tool, const char* name) {
        const QImage before = Canvas();
        QImage image = before;
        for (int i = 0; i < 2; ++i) {
            QPainter dc(&image);
            tool.DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
            if (i == 0) {
                EXPECT_NE(image, before) << name;
            }
        }
        EXPECT_EQ(image, before) << name;
    };

    // The level line ends at the point with LeftRatio 0 and starts at it with 1.
    for (int leftRatio : {0, 1}) {
        // The second point's x of 250 has no effect on the result: the line runs from the point at
        // 100 to one edge of the region, 0 or 300.
        auto level = place(ANAL_TOOL_LEVEL_LINE, {100, 80}, {250, 80});
        level->m_nLeftRatio = leftRatio;
        level->m_nRightValue = 1;
        drawTwiceLeavesThePicture(*level, leftRatio ? "level from the point" : "level to the point");
        const CANALToolElement* segment = level->GetANALElement()->GetToolElement(0);
        // The pointer is used in the next two checks, so a missing element has to end the test
        // here.
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->m_ptPoint[0].x, leftRatio ? 100 : 0);
        EXPECT_EQ(segment->m_ptPoint[1].x, leftRatio ? 300 : 100);
    }

    // A free line of one point draws nothing; dragged, its newest segment cancels out.
    auto free = place(ANAL_TOOL_FREE_LINE, {0, 0}, {0, 0});
    // A free line takes its course from these turn elements; its two data points stay at (0, 0)
    // throughout.
    free->GetANALElement()->AddTurnElement(20, 20, 0, 1, 0, 0, ANAL_TURN_MODE_FREE_LINE);
    QImage image = Canvas();
    {
        QPainter dc(&image);
        free->DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    EXPECT_EQ(image, Canvas());
    free->GetANALElement()->AddTurnElement(120, 20, 0, 2, 0, 0, ANAL_TURN_MODE_FREE_LINE);
    free->GetANALElement()->AddTurnElement(120, 120, 0, 3, 0, 0, ANAL_TURN_MODE_FREE_LINE);
    {
        QPainter dc(&image);
        free->DrawANALTool(ANAL_DRAW_NOT_XOR, &dc);
    }
    // The turns make a level segment from (20, 20) to (120, 20) and then a vertical one to (120,
    // 120); the two pixels checked are their midpoints. Drawing the newest segment twice in a
    // single pass makes it cancel itself.
    EXPECT_NE(image.pixel(70, 20), QColor(Qt::white).rgb()) << "the first segment shows";
    EXPECT_EQ(image.pixel(120, 70), QColor(Qt::white).rgb()) << "the newest one was drawn twice";

    // The diagonal: direction 1 is 100 right and 100 up; a direction past the table draws
    // nothing.
    auto diagonal = place(ANAL_TOOL_DIAGONAL_LINE, {50, 150}, {0, 0});
    diagonal->m_nDrawAngleType = 1;
    diagonal->m_nLeftRatio = 1;
    drawTwiceLeavesThePicture(*diagonal, "diagonal with its label");
    // The second point was placed at (0, 0) and is rewritten by the drawing: 50 + 100 and 150 -
    // 100. Code that needs it must therefore draw first.
    EXPECT_EQ(diagonal->GetDataPoint(1), CPoint(150, 50));
    // The diagonal follows x + y = 200, so (200, 1) is under a pixel away from it, though beyond
    // the second point at (150, 50).
    EXPECT_EQ(diagonal->CheckSelectANALPos(CPoint(200, 1), 0), ANAL_SELECT_BODY) << "hit along its extension";
    // The directions lie outside on both sides, so an index check that forgets negative values
    // fails here.
    for (int type : {6, -1, 100}) {
        auto outside = place(ANAL_TOOL_DIAGONAL_LINE, {50, 150}, {0, 0});
        outside->m_nDrawAngleType = type;
        QImage untouched = Canvas();
        {
            QPainter dc(&untouched);
            outside->DrawANALTool(ANAL_DRAW_COPY, &dc);
        }
        EXPECT_EQ(untouched, Canvas()) << type;
        // A refused direction must also leave the second point as it was, not just the picture.
        EXPECT_EQ(outside->GetDataPoint(1), CPoint(0, 0)) << type;
    }
}

TEST(ToolLineDrawing, SelectionHandlesAtTheAnchors)
{
    FakeToolPane pane;
    // Whether the second point gets a handle depends on the kind as well as on the points: the
    // horizontal and the cross line share both points, but only the former shows two. At
    // coinciding points a second handle would erase the first in not-XOR mode.
    const struct {
        const char* name;
        int kind;
        ENANALNPointType points;
        CPoint first, second;
        bool secondHandle;
    } rows[] = {
        {"trend line", 4, ANAL_NPOINT_TWO, {50, 50}, {150, 120}, true},
        {"horizontal line", 5, ANAL_NPOINT_ONE, {50, 50}, {150, 120}, true},
        {"horizontal line, one point", 5, ANAL_NPOINT_ONE, {50, 50}, {50, 50}, false},
        {"cross line", 7, ANAL_NPOINT_ONE, {50, 50}, {150, 120}, false},
    };
    for (const auto& row : rows) {
        CANALDraw tool(&pane, nullptr, ENANALToolType(row.kind), 1);
        tool.m_eANALPointType = row.points;
        tool.SetDataPoint(0, row.first);
        tool.SetDataPoint(1, row.second);
        QImage image = Canvas();
        {
            QPainter dc(&image);
            tool.DrawANALSelected(ANAL_DRAW_COPY, &dc);
        }
        // The handle is centred on its anchor with the left side of its frame three pixels away.
        EXPECT_EQ(image.pixel(row.first.x - 3, row.first.y), QColor(Qt::black).rgb()) << row.name << ": the frame";
        EXPECT_EQ(image.pixel(row.first.x, row.first.y), QColor(0x7F, 0x7F, 0x7F).rgb()) << row.name << ": grey inside";
        // At coinciding points this pixel belongs to the first handle and could not tell whether a
        // second one was drawn.
        if (!(row.second == row.first)) {
            EXPECT_EQ(image.pixel(row.second.x, row.second.y) != QColor(Qt::white).rgb(), row.secondHandle) << row.name;
        }
        // Drawn twice in not-XOR mode, the handles are gone.
        QImage xored = Canvas();
        for (int i = 0; i < 2; ++i) {
            QPainter dc(&xored);
            tool.DrawANALSelected(ANAL_DRAW_NOT_XOR, &dc);
        }
        EXPECT_EQ(xored, Canvas()) << row.name;
    }
}
