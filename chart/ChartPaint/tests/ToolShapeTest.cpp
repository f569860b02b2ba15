// The shape tools: rectangle, ellipse, circle and triangle, empty, solid or hatched, their
// degenerate figures and the geometry the hit test grabs.
#include "ToolDrawingSupport.h"

#include "platform/GdiColor.h"

#include <QSet>

namespace {

// Paints kinds 34 to 37 on a fake pane and compares the picture with the geometry the paint leaves
// for the hit test. A ShapeRow gives the points and fill switches of one case, and ShapeTool makes
// an unpainted tool from it with the kind's own colours. Each test then paints it, because
// segments and hits are read from the last paint.
struct ShapeRow {
    const char* name;
    int kind;
    CPoint p0, p1, p2;
    int fillRegion, fillStyle;
};

// The point class and the region are set by hand because the tool is constructed directly. All
// three points are stored whatever the kind, and the region covers the whole picture, so no shape
// here is cut off.
std::unique_ptr<CANALDraw> ShapeTool(FakeToolPane& pane, const ShapeRow& row)
{
    // The kind's own defaults: orange outline, light green solid fill.
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(row.kind), 1);
    tool->m_eANALPointType = GetANALPointClass(row.kind);
    tool->m_rcANALRegion = CRect(0, 0, kToolPictureWidth, kToolPictureHeight);
    tool->SetDataPoint(0, row.p0);
    tool->SetDataPoint(1, row.p1);
    tool->SetDataPoint(2, row.p2);
    tool->m_nFillRegion = row.fillRegion;
    tool->m_nFillStyle = row.fillStyle;
    return tool;
}

const QRgb kOrange = QColor(255, 128, 0).rgb();
const QRgb kLightGreen = QColor(0xBE, 0xFF, 0x8C).rgb();

} // namespace

TEST(ToolShape, EachShapeTwiceInNotXorModeLeavesThePicture)
{
    for (int kind : {34, 35, 36, 37}) {
        // 100 marks the empty case: it turns fillRegion to 0. The other two values fill, -1 solid
        // and 3 hatched.
        for (const int fill : {-1, 3, 100}) {
            FakeToolPane pane;
            const ShapeRow row{"", kind, {60, 40}, {180, 150}, {240, 60}, fill == 100 ? 0 : 1, fill};
            const auto tool = ShapeTool(pane, row);
            EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*tool)) << kind << " fill " << fill;
        }
    }
}

TEST(ToolShape, DegenerateFiguresAndWhatTheHitTestGrabs)
{
    // For a circle the first point is the centre and the second lies on the rim: (100,100) to
    // (130,140) gives radius 50 and the square 50 to 150. Radius 1 draws nothing, while the root
    // of 2 draws although its square, 99 to 101, is that of radius 1, so the limit can't rest on
    // the rounded radius. A flat triangle keeps its three edges, but two equal corners leave
    // nothing.
    const struct {
        ShapeRow shape;
        QStringList segments; // empty: nothing drawn
    } rows[] = {
        {{"rectangle on one pixel", 34, {50, 50}, {50, 50}, {0, 0}, 1, -1}, {}},
        {{"flat filled rectangle", 34, {50, 50}, {150, 50}, {0, 0}, 1, -1}, {"50,50-150,50 s1 e0"}},
        {{"empty rectangle: its border", 34, {50, 50}, {150, 120}, {0, 0}, 0, -1}, {"50,50-150,120 s2 e0"}},
        {{"ellipse on one pixel", 35, {80, 80}, {80, 80}, {0, 0}, 1, -1}, {}},
        {{"flat ellipse", 35, {50, 80}, {150, 80}, {0, 0}, 1, 2}, {"50,80-150,80 s3 e0"}},
        {{"circle of radius 1", 36, {100, 100}, {101, 100}, {0, 0}, 1, -1}, {}},
        {{"circle of radius 1 upwards", 36, {100, 100}, {100, 99}, {0, 0}, 0, -1}, {}},
        {{"filled circle of radius the root of 2", 36, {100, 100}, {101, 101}, {0, 0}, 1, -1},
         {"99,99-101,101 s3 e0"}},
        {{"empty circle: its rim", 36, {100, 100}, {130, 140}, {0, 0}, 0, -1}, {"100,100-130,140 s5 e0"}},
        {{"filled circle: its square", 36, {100, 100}, {130, 140}, {0, 0}, 1, -1}, {"50,50-150,150 s3 e0"}},
        {{"triangle with two equal points", 37, {50, 50}, {150, 120}, {50, 50}, 1, -1}, {}},
        {{"flat triangle", 37, {50, 50}, {100, 50}, {150, 50}, 1, -1},
         {"50,50-100,50 s0 e0", "100,50-150,50 s0 e0", "150,50-50,50 s0 e0"}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = ShapeTool(pane, row.shape);
        const QImage drawn = DrawnTool(*tool, ANAL_DRAW_COPY);
        // Picture and geometry must agree: something is visible exactly when there is a segment to
        // grab.
        EXPECT_EQ(drawn != WhiteToolPicture(), !row.segments.isEmpty()) << row.shape.name;
        EXPECT_EQ(ToolSegments(*tool), row.segments) << row.shape.name;
    }

    // A filled rectangle is grabbed inside, an empty one only on its border.
    FakeToolPane pane;
    const auto filled = ShapeTool(pane, {"", 34, {50, 50}, {150, 120}, {0, 0}, 1, -1});
    const auto empty = ShapeTool(pane, {"", 34, {50, 50}, {150, 120}, {0, 0}, 0, -1});
    // Both need a paint first, as the hit test works on the geometry it leaves.
    DrawnTool(*filled, ANAL_DRAW_COPY);
    DrawnTool(*empty, ANAL_DRAW_COPY);
    EXPECT_EQ(filled->CheckSelectANALPos(CPoint(100, 90), 0), ANAL_SELECT_BODY);
    EXPECT_EQ(empty->CheckSelectANALPos(CPoint(100, 90), 0), ANAL_SELECT_NONE);
    // One pixel below the top border at y 50 still counts as on it.
    EXPECT_EQ(empty->CheckSelectANALPos(CPoint(100, 51), 0), ANAL_SELECT_BODY);
}

TEST(ToolShape, OnlyTheHatchLinesTakeTheFillColour)
{
    FakeToolPane pane;
    // Solid: the inside in the fill colour.
    const auto solid = ShapeTool(pane, {"", 34, {50, 50}, {150, 120}, {0, 0}, 1, -1});
    EXPECT_EQ(DrawnTool(*solid, ANAL_DRAW_COPY).pixel(100, 90), kLightGreen);

    // Hatched: the outline drawn as it is, inside only hatch lines over the untouched white.
    const auto hatched = ShapeTool(pane, {"", 34, {50, 50}, {150, 120}, {0, 0}, 1, 4});
    const QImage hatchedPicture = DrawnTool(*hatched, ANAL_DRAW_COPY);
    EXPECT_EQ(hatchedPicture.pixel(100, 50), kOrange);
    // The sampled area stays 10 pixels or more inside the border, so the outline can't reach it.
    // Comparing whole sets demands that both colours occur and no third one does: a solid fill or
    // a missing hatch would fail.
    QSet<QRgb> inside;
    for (int y = 60; y < 110; ++y) {
        for (int x = 60; x < 140; ++x)
            inside.insert(hatchedPicture.pixel(x, y));
    }
    EXPECT_EQ(inside, (QSet<QRgb>{kLightGreen, QColor(Qt::white).rgb()}));

    // A shape of the pane's own colour on a white pane shows in its inverse.
    const auto white = ShapeTool(pane, {"", 35, {50, 50}, {150, 120}, {0, 0}, 1, -1});
    // Entry 1 holds the fill colour, here the same white as the pane; (100,85) is the centre of
    // the ellipse.
    white->SetANALElmProperty(1, 1, DBL_MAX, 0xFFFFFF, 0, 1);
    EXPECT_EQ(DrawnTool(*white, ANAL_DRAW_COPY).pixel(100, 85), QColor(Qt::black).rgb());
}
