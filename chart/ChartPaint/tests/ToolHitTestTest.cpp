// What part of a tool lies under the cursor: anchors with their square, drawn segments
// within 5 pixels, shapes by their codes, boxes, the order line's label and the angle arcs.
#include "ChartPaint/ANALDraw.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A tool of a kind and point class with its anchors set, as a pane leaves it before a test.
struct PlacedTool {
    // The tool gets null for its first two arguments, so the tests work only from the anchors, the
    // region and the elements set by hand, without painting first.
    PlacedTool(int kind, ENANALNPointType points, std::initializer_list<CPoint> anchors)
        : tool(nullptr, nullptr, ENANALToolType(kind), 1)
    {
        // Set by hand, since the hit test is checked per point class as well as per kind.
        tool.m_eANALPointType = points;
        int i = 0;
        for (const CPoint& p : anchors)
            tool.SetDataPoint(i++, p);
        // The region gives lines that run to the pane's edge their end: the order line anchored at
        // x 100 is hit at x 390 because the pane is 400 wide.
        tool.m_rcANALRegion = CRect(0, 0, 400, 300);
    }
    CANALDraw tool;
};

} // namespace

TEST(ToolHitTest, PartsUnderTheCursorPerKind)
{
    const struct {
        const char* name;
        // Adds what painting would have left behind: elements, turn points or a text box. Rows
        // that need only anchors leave it empty.
        std::function<void(CANALDraw&)> geometry;
        int kind;
        ENANALNPointType points;
        // The backing arrays of these lists live as long as rows, because they are created in its
        // aggregate initialisation. Copying a list into something that outlives rows would leave
        // it dangling.
        std::initializer_list<CPoint> anchors;
        CPoint pt;
        // The number tells which part was hit, so it differs by kind: the cross answers 12 for its
        // horizontal line and 13 for its vertical one, and a triangle has a number for each side.
        // -1 is a miss.
        int expected;
    } rows[] = {
        {"trend: 4 left of the anchor", {}, 4, ANAL_NPOINT_TWO, {{10, 10}, {50, 10}}, {6, 10}, 0},
        {"trend: 4 right is not the anchor", {}, 4, ANAL_NPOINT_TWO, {{10, 10}, {50, 10}}, {14, 14}, 4},
        {"trend: the second anchor", {}, 4, ANAL_NPOINT_TWO, {{10, 10}, {50, 10}}, {52, 12}, 1},
        {"trend: 4 above the line", {}, 4, ANAL_NPOINT_TWO, {{10, 10}, {50, 10}}, {30, 6}, 4},
        {"trend: 5 above the line", {}, 4, ANAL_NPOINT_TWO, {{10, 10}, {50, 10}}, {30, 5}, -1},
        {"trend: coinciding anchors, the first wins", {}, 4, ANAL_NPOINT_TWO, {{10, 10}, {10, 10}}, {10, 10}, 0},
        {"double trend: its third anchor", {}, 13, ANAL_NPOINT_TWO, {{10, 10}, {50, 10}, {30, 80}}, {30, 80}, 2},
        {"horizontal line: the line itself", {}, 5, ANAL_NPOINT_ONE, {{0, 50}, {400, 50}}, {200, 53}, 0},
        {"cross: a zero-length element does not count",
         [](CANALDraw& t) { t.GetANALElement()->AddToolElement(POINT{90, 90}, POINT{90, 90}, 1, 0, 0); }, 7,
         ANAL_NPOINT_ONE, {{10, 10}}, {90, 90}, -1},
        {"cross: its horizontal line",
         [](CANALDraw& t) { t.GetANALElement()->AddToolElement(POINT{0, 90}, POINT{400, 90}, 1, 0, 0); }, 7,
         ANAL_NPOINT_ONE, {{10, 10}}, {200, 92}, 12},
        {"cross: its vertical line",
         [](CANALDraw& t) { t.GetANALElement()->AddToolElement(POINT{90, 0}, POINT{90, 300}, 1, 0, 0); }, 7,
         ANAL_NPOINT_ONE, {{10, 10}}, {91, 200}, 13},
        {"order line: its line to the right edge", {}, 69, ANAL_NPOINT_ONE, {{100, 40}}, {390, 42}, 4},
        {"text box: its box", [](CANALDraw& t) { t.m_rcText_Sym_Rect = CRect(100, 100, 150, 120); }, 38,
         ANAL_NPOINT_ONE, {{100, 100}}, {150, 120}, 16},
        {"memo: its anchor",
         [](CANALDraw& t) {
             // The box is far from the cursor at {22, 22}, so the answer 2 can come only from the
             // third anchor at {20, 20}. The symbol row below has the same box and anchors and
             // misses.
             t.m_rcText_Sym_Rect = CRect(100, 100, 150, 120);
             t.m_nTextMemo = 1;
         },
         38, ANAL_NPOINT_ONE, {{100, 100}, {0, 0}, {20, 20}}, {22, 22}, 2},
        {"symbol: no anchor", [](CANALDraw& t) { t.m_rcText_Sym_Rect = CRect(100, 100, 150, 120); }, 39,
         ANAL_NPOINT_ONE, {{100, 100}, {0, 0}, {20, 20}}, {22, 22}, -1},
        {"ellipse: inside its shape",
         [](CANALDraw& t) { t.GetANALElement()->AddToolElement(POINT{100, 100}, POINT{200, 160}, 3, 3, 0); }, 35,
         ANAL_NPOINT_TWO, {{100, 100}, {200, 160}}, {150, 130}, 4},
        {"ellipse: its corner is outside",
         [](CANALDraw& t) { t.GetANALElement()->AddToolElement(POINT{100, 100}, POINT{200, 160}, 3, 3, 0); }, 35,
         ANAL_NPOINT_TWO, {{100, 100}, {200, 160}}, {190, 108}, -1},
        {"triangle: second to third side", {}, 37, ANAL_NPOINT_THREE, {{0, 0}, {100, 0}, {100, 100}}, {101, 50}, 7},
        {"triangle: third to first side", {}, 37, ANAL_NPOINT_THREE, {{0, 0}, {100, 0}, {100, 100}}, {50, 52}, 5},
        {"pitchfork: a drawn line",
         [](CANALDraw& t) { t.GetANALElement()->AddToolElement(POINT{0, 200}, POINT{300, 200}, 1, 0, 0); }, 26,
         ANAL_NPOINT_THREE, {{0, 0}, {100, 0}, {100, 100}}, {250, 203}, 10},
        {"free line: a segment",
         [](CANALDraw& t) {
             // The free line has no anchors; its segments run between turn points. The numbers 1
             // and 2 differ so that the calls make two points, and {50, 3} lies 3 pixels off the
             // segment between them. With a single point there is no segment to hit.
             t.GetANALElement()->AddTurnElement(0, 0, 0, 1, 0, 0, 10);
             t.GetANALElement()->AddTurnElement(100, 0, 0, 2, 0, 0, 10);
         },
         10, ANAL_NPOINT_FREE, {}, {50, 3}, 14},
        {"free line: one point only",
         [](CANALDraw& t) { t.GetANALElement()->AddTurnElement(0, 0, 0, 1, 0, 0, 10); }, 10, ANAL_NPOINT_FREE, {},
         {0, 0}, -1},
        {"hidden", [](CANALDraw& t) { t.m_bANALHide = 1; }, 4, ANAL_NPOINT_TWO, {{10, 10}, {50, 10}}, {10, 10}, -1},
    };
    for (const auto& row : rows) {
        // A new tool for each row, because a hit test stores its result in the tool.
        PlacedTool placed(row.kind, row.points, row.anchors);
        // Calling an empty std::function throws, so rows without geometry are skipped here.
        if (row.geometry)
            row.geometry(placed.tool);
        // A value that a miss has to overwrite; without it a miss that stored nothing could go
        // unnoticed.
        placed.tool.m_eANALSelectType = ANAL_SELECT_BODY;
        EXPECT_EQ(placed.tool.CheckSelectANALPos(row.pt, 1), row.expected) << row.name;
        // For a hidden tool only the returned -1 is checked, not what is stored.
        if (!placed.tool.m_bANALHide) {
            EXPECT_EQ(placed.tool.m_eANALSelectType, row.expected) << row.name << ": stored, misses included";
        }
    }
}

// The order line's label has its own check, apart from the one for anchors and lines. The calls
// share one tool, so each sees the state the one before left.
TEST(ToolHitTest, OrderLabelAndAngleArcs)
{
    PlacedTool order(69, ANAL_NPOINT_ONE, {{100, 40}, {0, 0}, {150, 40}});
    order.tool.m_rcText_Sym_Rect = CRect(300, 30, 380, 50);
    // The hide button starts 2 pixels right of the label, so x 390 is in it and not in the label.
    // Both answer ANAL_SELECT_BOX; m_bOrderHideSelected tells them apart.
    order.tool.m_rcOrderSignalHideRegion = CRect(382, 30, 396, 50);
    EXPECT_EQ(order.tool.CheckSelectANALOrderRegion(CPoint(310, 40), 1), ANAL_SELECT_BOX);
    EXPECT_EQ(order.tool.m_bANALSelectable, 1);
    EXPECT_EQ(order.tool.CheckSelectANALOrderRegion(CPoint(390, 40), 1), ANAL_SELECT_BOX);
    EXPECT_EQ(order.tool.m_bOrderHideSelected, 1);
    EXPECT_EQ(order.tool.CheckSelectANALOrderRegion(CPoint(200, 200), 1), ANAL_SELECT_NONE);
    EXPECT_EQ(order.tool.m_eANALSelectType, ANAL_SELECT_NONE);
    // The flag was set by the hit on the label, so a miss has to clear it as well as the selected
    // part.
    EXPECT_EQ(order.tool.m_bANALSelectable, 0);
    // The line lies above the pane with its label at its own height: not grabbed.
    order.tool.SetDataPoint(0, CPoint(100, -40));
    // Both anchors move to y -40 while the two rectangles stay inside the pane, so a check on the
    // rectangles alone would still answer with a hit.
    order.tool.SetDataPoint(2, CPoint(150, -40));
    EXPECT_EQ(order.tool.CheckSelectANALOrderRegion(CPoint(310, 40), 0), ANAL_SELECT_NONE);
    order.tool.m_nOrderChegyulKind = 0;
    order.tool.m_nFillStyle = 0;
    EXPECT_EQ(order.tool.CheckSelectANALOrderRegion(CPoint(390, 40), 0), ANAL_SELECT_NONE);

    // The angle line: its line, its base, and an arc above the base right of its centre.
    PlacedTool angle(12, ANAL_NPOINT_TWO, {{100, 200}, {200, 100}});
    CAnalysisElement& geometry = *angle.tool.GetANALElement();
    geometry.AddToolElement(POINT{100, 200}, POINT{200, 100}, 1, 0, 0);
    geometry.AddToolElement(POINT{100, 200}, POINT{300, 200}, 1, 0, 0);
    // The arc's radius is the distance from {100, 200} to {150, 150}, about 70.7.
    geometry.AddToolElement(POINT{100, 200}, POINT{150, 150}, 1, 7, 0);
    const struct {
        CPoint pt;
        // {161, 165} is 70.3 from the centre, 18 from the line and 35 from the base, so only the
        // arc can give its 4. {170, 230} is below the base and 76 from the centre, {30, 130} is 99
        // from it on the left, and {150, 100} is 112 from it and 35 from the line.
        int expected;
    } rows[] = {{{150, 150}, 4}, {{250, 201}, 4}, {{161, 165}, 4}, {{170, 230}, -1}, {{30, 130}, -1}, {{150, 100}, -1}};
    for (const auto& row : rows)
        EXPECT_EQ(angle.tool.CheckSelectANALPos(row.pt, 0), row.expected) << row.pt.x << "," << row.pt.y;
}
