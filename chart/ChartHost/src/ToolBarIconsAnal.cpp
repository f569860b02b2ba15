/*
 * Draws the 16 x 16 pictures of the drawing tools, one switch case per tool number. Small helpers
 * serve shapes that several tools share; the other cases set a colour and place strokes directly.
 * The pen keeps its colour until the next change, and Box, Fan, Band, Arrow and Candle change it
 * too, so the order of calls within a case matters. Later strokes cover earlier ones. Lines name
 * pixels 0 to 15, while Solid takes pixel corners from 0 to 16.
 */
#include "ToolBarIconPen.h"

namespace tool_strip::icon {

namespace {

void Box(IconPen& g, int x, int y, int w, int h, const QColor& color)
{
    g.Color(color);
    g.Rect(x, y, w, h);
}

// The rays start at pixel (1, 14), at the lower left, and the colour stays set for the caller.
void Fan(IconPen& g, std::initializer_list<QPoint> ends, const QColor& color)
{
    g.Color(color);
    for (const QPoint& end : ends)
        g.Line(1, 14, end.x(), end.y());
}

// A shaded range between two lines across (rows) and/or two lines down (columns).
void Band(IconPen& g, bool rows, bool columns)
{
    // The fill takes 5 to 10, the six pixels between the lines at 4 and 11. With both flags it
    // shrinks to the 6 x 6 square where the two bands cross; with one it runs the full 16 the
    // other way. The colour passed here leaves the pen's own colour alone.
    g.Fill(columns ? 5 : 0, rows ? 5 : 0, columns ? 6 : 16, rows ? 6 : 16, QColor(0xCF, 0xE0, 0xF7));
    g.Color(kInk);
    for (int at : {4, 11}) {
        if (rows)
            g.Line(0, at, 15, at);
        if (columns)
            g.Line(at, 0, at, 15);
    }
}

// Directions are numbered as in IconPen::Head: 0 up, 2 down, 3 left, and 1, handled by the
// default, right. Shaft and head overlap by one pixel so that no gap shows: for up, the shaft
// starts at 7 and the head ends at 8.
void Arrow(IconPen& g, int direction)
{
    g.Color(kInk);
    switch (direction) {
    case 0: g.Fill(6, 7, 4, 8); g.Solid({{8, 1}, {2, 8}, {14, 8}}); break;
    case 2: g.Fill(6, 1, 4, 8); g.Solid({{8, 15}, {2, 8}, {14, 8}}); break;
    case 3: g.Fill(7, 6, 8, 4); g.Solid({{1, 8}, {8, 2}, {8, 14}}); break;
    default: g.Fill(1, 6, 8, 4); g.Solid({{15, 8}, {8, 2}, {8, 14}}); break;
    }
}

} // namespace

// Returns true once a picture is drawn and false for a number without a case.
bool DrawAnalTool(IconPen& g, int tool)
{
    switch (tool) {
    case 0: // load trend lines: a folder with a line
        g.Color(kGold);
        // A polyline does not close itself, so the first point is repeated at the end.
        g.Polyline({{1, 4}, {5, 4}, {6, 5}, {13, 5}, {13, 13}, {1, 13}, {1, 4}});
        g.Color(kBlue);
        g.Line(3, 11, 11, 7);
        return true;
    case 1: // undo: a turning arrow
        g.Color(kBlue);
        // From 6 o'clock the arc runs 210 degrees counter-clockwise past 3 and 12 o'clock and ends
        // at 120 degrees, near (6, 4), where the arrow head covers its end.
        g.Arc(3, 3, 11, 10, -90, 210);
        g.Head(4, 5, 3, 3);
        g.Color(kInk);
        g.Line(1, 14, 6, 12);
        return true;
    case 2: // delete all: two lines, a red cross
        g.Color(kGray);
        g.Line(1, 12, 14, 3);
        g.Line(1, 15, 14, 6);
        g.Color(kRed);
        g.Line(3, 3, 12, 12);
        g.Line(12, 3, 3, 12);
        return true;
    case 3: // delete one line
        g.Color(kInk);
        g.Line(1, 13, 10, 4);
        g.Color(kRed);
        g.Line(10, 10, 14, 14);
        g.Line(14, 10, 10, 14);
        return true;
    case 4:
        g.Color(kInk);
        g.Line(3, 12, 12, 3);
        g.Color(kBlue);
        // The squares come after the line and cover its end pixels, (3, 12) and (12, 3).
        g.Fill(1, 11, 3, 3);
        g.Fill(12, 2, 3, 3);
        return true;
    case 5:
        g.Color(kInk);
        g.Line(0, 8, 15, 8);
        g.Color(kBlue);
        g.Fill(6, 7, 3, 3);
        return true;
    case 6:
        g.Color(kInk);
        g.Line(8, 0, 8, 15);
        g.Color(kBlue);
        g.Fill(7, 6, 3, 3);
        return true;
    case 7:
        g.Color(kInk);
        g.Line(3, 8, 13, 8);
        g.Line(8, 3, 8, 13);
        return true;
    case 8:
        g.Color(kInk);
        g.Line(0, 8, 15, 8);
        g.Line(8, 0, 8, 15);
        g.Color(kBlue);
        // A width of 7 from 5 covers 5 to 11, so the circle centres on pixel 8, where the lines
        // cross.
        g.Ellipse(5, 5, 7, 7);
        return true;
    case 9: // level lines of falling length
        g.Color(kInk);
        g.Line(1, 3, 14, 3);
        g.Line(1, 7, 11, 7);
        g.Line(1, 11, 8, 11);
        g.Line(1, 14, 5, 14);
        return true;
    case 10: // pencil
        g.Color(kInk);
        g.Polyline({{4, 14}, {1, 14}, {1, 11}, {10, 2}, {13, 5}, {4, 14}});
        g.Line(9, 3, 12, 6);
        g.Color(kGold);
        g.Line(3, 11, 10, 4);
        return true;
    case 11: // a line across the whole chart
        g.Color(kInk);
        g.Line(0, 15, 15, 0);
        g.Color(kBlue);
        // Both dots have x + y = 15, like the ends of the line, so they sit on it.
        g.Dot(5, 10);
        g.Dot(10, 5);
        return true;
    case 12: // angle line
        g.Color(kInk);
        g.Line(1, 13, 14, 13);
        g.Line(1, 13, 12, 2);
        g.Color(kBlue);
        // The box is placed so that its centre falls on pixel (1, 13), the corner of the angle: -5
        // plus 6 is 1, and 7 plus 6 is 13. The slanted line rises 11 over 11, which matches the
        // 45-degree span.
        g.Arc(-5, 7, 13, 13, 0, 45);
        return true;
    case 13:
        g.Color(kInk);
        g.Line(1, 10, 10, 1);
        g.Line(5, 14, 14, 5);
        return true;
    case 14: Band(g, true, false); return true;
    case 15: Band(g, false, true); return true;
    case 16: Band(g, true, true); return true;
    case 17: // price range: two levels and the span between
        g.Color(kInk);
        g.Line(2, 2, 13, 2);
        g.Line(2, 13, 13, 13);
        g.Color(kBlue);
        g.Line(8, 4, 8, 11);
        // The tips end at 4 and 12, leaving one free row before each level line.
        g.Head(8, 4, 0, 2);
        g.Head(8, 11, 2, 2);
        return true;
    case 18: // price difference: a line and its rise
        g.Color(kInk);
        g.Line(1, 13, 10, 3);
        g.Color(kBlue);
        g.DashH(1, 14, 13);
        g.DashH(10, 14, 3);
        g.Line(13, 4, 13, 12);
        return true;
    case 19: // price change steps
        g.Color(kInk);
        g.Polyline({{0, 13}, {4, 13}, {4, 9}, {8, 9}, {8, 5}, {12, 5}, {12, 2}, {15, 2}});
        g.Color(kRed);
        // The dots mark the foot of the first and the third riser.
        g.Dot(4, 13);
        g.Dot(12, 5);
        return true;
    case 20: // Fibonacci arcs
        g.Color(kGold);
        // The three boxes differ but share the centre (4, 15), here -4.5 plus 8.5 and 8.5 plus
        // 6.5. Moving one alone would break the rings.
        g.Arc(-5, 8, 18, 14, 0, 90);
        g.Arc(-1, 10, 10, 10, 0, 90);
        g.Arc(-9, 6, 26, 18, 0, 90);
        g.Color(kInk);
        g.Line(0, 15, 13, 2);
        return true;
    case 21: Fan(g, {{15, 1}, {15, 5}, {15, 9}, {15, 12}}, kGold); return true;
    case 22: // horizontal retracement levels
        g.Color(kGold);
        for (int y : {1, 5, 8, 10, 14})
            g.Line(1, y, 14, y);
        g.Color(kInk);
        g.Line(2, 14, 13, 1);
        return true;
    case 23:
        g.Color(kGold);
        // The rows of tool 22 turned into columns.
        for (int x : {1, 5, 8, 10, 14})
            g.Line(x, 1, x, 14);
        g.Color(kInk);
        g.Line(1, 12, 14, 3);
        return true;
    case 24: // time zones at 1, 2, 3, 5, 8, 13
        g.Color(kGold);
        // The shift by one puts the columns at 1, 2, 4, 6, 9 and 14.
        for (int x : {0, 1, 3, 5, 8, 13})
            g.Line(x + 1, 1, x + 1, 14);
        g.Color(kInk);
        g.Line(0, 14, 15, 14);
        return true;
    case 25: // Fibonacci targets above a swing
        g.Color(kInk);
        g.Polyline({{1, 14}, {6, 8}, {9, 12}});
        g.Color(kGold);
        g.Line(8, 1, 15, 1);
        g.Line(8, 4, 15, 4);
        g.Line(8, 7, 15, 7);
        // Drops from the lowest target to just above the swing's last point, (9, 12).
        g.DashV(9, 7, 11);
        return true;
    case 26: // pitchfork
        g.Color(kInk);
        g.Line(1, 14, 14, 6);
        g.Color(kBlue);
        g.Line(6, 2, 15, 0);
        g.Line(9, 15, 15, 12);
        g.Line(6, 2, 9, 15);
        return true;
    case 27: // cycles
        g.Color(kBlue);
        // Each arc is 5 wide between pixel centres and the next starts 5 further on, so they meet
        // at their feet.
        g.Arc(0, 6, 6, 12, 0, 180);
        g.Arc(5, 6, 6, 12, 0, 180);
        g.Arc(10, 6, 6, 12, 0, 180);
        g.Color(kInk);
        g.Line(0, 12, 15, 12);
        return true;
    case 28: // Gann line at 45 degrees from its square
        g.Color(kGreen);
        g.Rect(1, 10, 5, 5);
        // Passes through (1, 14) and (5, 10), so it continues the square's diagonal.
        g.Line(1, 14, 14, 1);
        return true;
    case 29: Fan(g, {{15, 7}, {14, 1}, {7, 0}}, kGreen); return true;
    case 30:
        Fan(g, {{15, 11}, {15, 7}, {14, 1}, {7, 0}, {4, 0}}, kGreen);
        // The base line takes the green that Fan left set.
        g.Line(1, 14, 15, 14);
        return true;
    case 31: // Gann retracements in eighths
        g.Color(kGreen);
        // Eight rows, 1 to 15 in steps of two; the fourth, 7, starts at 1 instead of 4 and stands
        // out.
        for (int y = 1; y <= 15; y += 2)
            g.Line(y == 7 ? 1 : 4, y, 14, y);
        return true;
    case 32: // speed resistance arcs
        g.Color(kRed);
        // Both arcs centre near (1, 15), next to the foot of the line.
        g.Arc(-7, 6, 17, 18, 0, 90);
        g.Arc(-13, 1, 28, 28, 0, 90);
        g.Color(kInk);
        g.Line(1, 14, 14, 1);
        return true;
    case 33:
        Fan(g, {{14, 1}, {14, 6}, {14, 10}}, kRed);
        g.Color(kInk);
        // Closes the fan, whose rays end in column 14.
        g.Line(14, 1, 14, 14);
        return true;
    case 34: Box(g, 2, 3, 12, 10, kInk); return true;
    case 35:
        g.Color(kInk);
        g.Ellipse(0, 3, 16, 10);
        return true;
    case 36:
        g.Color(kInk);
        g.Ellipse(2, 2, 12, 12);
        return true;
    case 37:
        g.Color(kInk);
        g.Polyline({{8, 2}, {14, 13}, {1, 13}, {8, 2}});
        return true;
    case 38: // text box with a T
        Box(g, 1, 1, 14, 14, kGray);
        g.Color(kInk);
        // Bar and stem are both centred on corner 8, spanning 4 to 12 and 7 to 9.
        g.Fill(4, 4, 8, 2);
        g.Fill(7, 4, 2, 8);
        return true;
    case 39: // star symbol
        g.Color(kGold);
        // Ten corners alternate between points and notches and mirror about x = 8, so a change on
        // one side needs its twin, such as 3 and 13.
        g.Solid({{8, 0.5}, {10, 6}, {15.5, 6}, {11, 9.5}, {13, 15.5}, {8, 12}, {3, 15.5}, {5, 9.5}, {0.5, 6}, {6, 6}});
        return true;
    case 40: // Elliott wave from two points
        g.Color(kInk);
        g.Polyline({{0, 14}, {3, 8}, {5, 11}, {10, 3}, {12, 7}, {15, 1}});
        g.Color(kBlue);
        // One pixel inside the wave's start at (0, 14), because a dot covers 3 x 3 pixels and
        // would be cut at the edge.
        g.Dot(1, 13);
        g.Dot(14, 2);
        return true;
    case 41:
        g.Color(kInk);
        // The wave of tool 40, here with a third dot on the corner (5, 11).
        g.Polyline({{0, 14}, {3, 8}, {5, 11}, {10, 3}, {12, 7}, {15, 1}});
        g.Color(kRed);
        g.Dot(1, 13);
        g.Dot(5, 11);
        g.Dot(14, 2);
        return true;
    case 42: // regression line through scattered closes
        g.Color(kGray);
        // The dots lie above and below the line in turn: at x = 2 it runs near row 12 with the dot
        // at 10, at x = 5 near row 10 with the dot at 12.
        for (QPoint point : {QPoint(2, 10), QPoint(5, 12), QPoint(7, 6), QPoint(10, 8), QPoint(12, 3)})
            g.Dot(point.x(), point.y());
        g.Color(kInk);
        g.Line(0, 13, 15, 3);
        return true;
    case 43:
        g.Color(kInk);
        g.Line(0, 12, 15, 4);
        g.Color(kBlue);
        g.Line(0, 8, 15, 0);
        // Starts three rows below the middle line where the upper one starts four above; row 16
        // would be off the grid.
        g.Line(0, 15, 15, 8);
        return true;
    case 44: // standard deviation: a bell and its bands
        g.Color(kInk);
        g.Polyline({{0, 14}, {3, 13}, {5, 9}, {7, 3}, {8, 3}, {10, 9}, {12, 13}, {15, 14}});
        g.Color(kBlue);
        // The bands stand 3.5 pixels either side of 7.5, the axis of the bell.
        g.DashV(4, 1, 14);
        g.DashV(11, 1, 14);
        return true;
    case 45: // standard error: a line with error bars
        g.Color(kInk);
        g.Line(0, 13, 15, 2);
        g.Color(kRed);
        for (QPoint point : {QPoint(3, 11), QPoint(8, 7), QPoint(13, 3)}) {
            // A reach of three is the most that fits: the bar at (13, 3) already touches row 0.
            g.Line(point.x(), point.y() - 3, point.x(), point.y() + 3);
            g.Line(point.x() - 1, point.y() - 3, point.x() + 1, point.y() - 3);
            g.Line(point.x() - 1, point.y() + 3, point.x() + 1, point.y() + 3);
        }
        return true;
    case 46: // profit target above the entry
        g.Color(kInk);
        g.Line(0, 11, 15, 11);
        g.Color(kRed);
        g.Line(0, 2, 15, 2);
        g.Line(8, 5, 8, 10);
        // The tip ends at 4 and leaves row 3 free below the target line.
        g.Head(8, 4, 0, 3);
        return true;
    case 47: // stop loss below the entry
        g.Color(kInk);
        g.Line(0, 4, 15, 4);
        g.Color(kBlue);
        g.Line(0, 13, 15, 13);
        g.Line(8, 5, 8, 10);
        g.Head(8, 11, 2, 3);
        return true;
    case 48:
        g.Color(kInk);
        g.Line(1, 1, 1, 14);
        // Quarters of the 13 rows from 1 to 14, rounded: 4.25, 7.5 and 10.75 become 4, 8 and 11.
        for (int y : {1, 4, 8, 11, 14})
            g.Line(1, y, 14, y);
        return true;
    case 49:
        g.Color(kInk);
        g.Line(14, 1, 14, 14);
        // Spans of 5, 4 and 4 rows, since 13 does not divide by three.
        for (int y : {1, 6, 10, 14})
            g.Line(1, y, 14, y);
        return true;
    case 50: // a line from a candle
        g.Candle(2, 2, 4, 11, 14, true);
        // Candle leaves its own colour set, so ink has to be chosen again. The dashes start right
        // of the body, level with its top.
        g.Color(kInk);
        g.DashH(6, 15, 4);
        return true;
    case 51: // drawn candles
        // Candle takes the colour from its last argument, so no Color call is needed. The bodies
        // are 3 wide and start 5 apart.
        g.Candle(1, 5, 7, 12, 14, false);
        g.Candle(6, 1, 3, 9, 11, true);
        g.Candle(11, 3, 5, 8, 13, false);
        return true;
    case 52: // retracement percentage
        g.Color(kInk);
        g.Ellipse(1, 1, 5, 5);
        g.Ellipse(10, 10, 5, 5);
        g.Line(2, 14, 13, 1);
        return true;
    case 53: // position info: a point and its note
        g.Color(kInk);
        g.Line(0, 12, 6, 12);
        g.Line(3, 9, 3, 15);
        g.Color(kBlue);
        g.Rect(6, 1, 10, 8);
        g.Line(8, 3, 13, 3);
        g.Line(8, 6, 11, 6);
        return true;
    case 54: // range info between two times
        g.Color(kInk);
        g.Line(1, 0, 1, 15);
        g.Line(14, 0, 14, 15);
        g.Color(kBlue);
        g.Rect(4, 4, 8, 8);
        g.Line(6, 6, 9, 6);
        g.Line(6, 9, 9, 9);
        return true;
    case 55: // connected lines
        g.Color(kInk);
        g.Polyline({{1, 13}, {5, 5}, {10, 10}, {14, 2}});
        g.Color(kBlue);
        // The same four points as the line above; both lists have to change together.
        for (QPoint point : {QPoint(1, 13), QPoint(5, 5), QPoint(10, 10), QPoint(14, 2)})
            g.Fill(point.x() - 1, point.y() - 1, 3, 3);
        return true;
    case 56: // buy and sell signals
        g.Color(kRed);
        // Each triangle is the other one turned by 180 degrees about (8, 8).
        g.Solid({{4, 8}, {0, 15}, {8, 15}});
        g.Color(kBlue);
        g.Solid({{12, 8}, {8, 1}, {16, 1}});
        return true;
    case 57: // automatic trend line under a swing
        g.Color(kGray);
        g.Polyline({{0, 12}, {3, 6}, {5, 10}, {9, 3}, {11, 7}, {15, 1}});
        g.Color(kBlue);
        // Passes within a pixel of the swing's lows: near row 10.7 at (5, 10) and 6.7 at (11, 7).
        g.Line(0, 14, 15, 4);
        return true;
    case 58: // turning line
        g.Color(kInk);
        g.Polyline({{1, 2}, {7, 12}, {14, 3}});
        g.Color(kRed);
        // Level with the low at (7, 12).
        g.Line(0, 12, 15, 12);
        return true;
    case 59: // fan from a turning point
        g.Color(kInk);
        g.Polyline({{0, 3}, {5, 13}});
        g.Color(kRed);
        // Drawn line by line because Fan starts at (1, 14), while these rays open from (5, 13).
        g.Line(5, 13, 15, 1);
        g.Line(5, 13, 15, 6);
        g.Line(5, 13, 15, 10);
        return true;
    case 60: // silver rule: a ruler of ticks
        g.Color(kGray);
        g.Rect(0, 5, 16, 7);
        g.Color(kInk);
        // Ticks fall at 2, 5, 8 and 11; the even ones reach row 9, the odd ones row 7.
        for (int x = 2; x <= 13; x += 3)
            g.Line(x, 5, x, x % 2 ? 7 : 9);
        return true;
    case 61: // doubling: a move and twice that move
        g.Color(kBlue);
        g.Line(3, 9, 3, 14);
        g.Color(kRed);
        g.Line(11, 2, 11, 14);
        g.Color(kInk);
        g.Line(1, 14, 14, 14);
        g.DashH(3, 11, 9);
        g.DashH(3, 11, 2);
        return true;
    case 62: // envelope targets
        g.Color(kInk);
        g.Polyline({{0, 9}, {4, 7}, {8, 8}, {12, 5}, {15, 5}});
        g.Color(kBlue);
        // The two outer lines are the middle one moved four rows up and down, so all three have to
        // change together.
        g.Polyline({{0, 5}, {4, 3}, {8, 4}, {12, 1}, {15, 1}});
        g.Polyline({{0, 13}, {4, 11}, {8, 12}, {12, 9}, {15, 9}});
        return true;
    case 63: // N-wave target
        g.Color(kInk);
        g.Polyline({{1, 14}, {5, 6}, {8, 11}, {13, 2}});
        g.Color(kRed);
        // At the height of the last peak, (13, 2); the final dash is cut to one pixel at 15.
        g.DashH(9, 15, 2);
        return true;
    case 64: // equilibrium time spans at even intervals
        g.Color(kGreen);
        for (int x : {1, 5, 9, 13})
            g.Line(x, 3, x, 14);
        g.Color(kInk);
        g.Line(1, 14, 14, 14);
        g.Color(kGreen);
        // The caps are 3 wide and centred on the first and last columns, 1 and 13.
        g.Fill(0, 1, 3, 2);
        g.Fill(12, 1, 3, 2);
        return true;
    case 65: Arrow(g, 0); return true;
    case 66: Arrow(g, 2); return true;
    case 67: Arrow(g, 3); return true;
    case 68: Arrow(g, 1); return true;
    case 69: // order line: a price line with its tag
        g.Color(kRed);
        g.DashH(0, 9, 8);
        // The corner at (7, 8) points left along the price line, and the body covers the last dash
        // at pixel 9.
        g.Solid({{9, 4}, {16, 4}, {16, 12}, {9, 12}, {7, 8}});
        return true;
    default:
        return false;
    }
}

} // namespace tool_strip::icon
