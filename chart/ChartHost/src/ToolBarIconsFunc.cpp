/*
 * Paints the function tools' icons with pen calls: DrawFuncTool picks a case by tool type, 100 to
 * 155, and the case places lines, fills and small shapes at fixed positions on a grid of about 16
 * by 16 pixels. Motifs that several icons share, such as the grid, the scroll bar or the bell,
 * come from the helpers in the unnamed namespace. The pen's colour carries over from one call to
 * the next, so the helpers except A set their own, and a case sets its colour again before it
 * draws on after one. Shapes are laid from back to front, so the order of calls decides what stays
 * visible.
 */
#include "ToolBarIconPen.h"

namespace tool_strip::icon {

namespace {

// Pale blue that tints a pane's inside, for types 106 and 116.
const QColor kPane(0xE4, 0xEC, 0xF8);

// A small window: frame and optional title bar.
void Window(IconPen& g, int x, int y, int w, int h, bool title)
{
    g.Color(kInk);
    g.Rect(x, y, w, h);
    // The title band goes over the top three rows of the frame, so it must follow the Rect.
    if (title)
        g.Fill(x, y, w, 3, kBlue);
}

void Grid(IconPen& g, int x, int y, int w, int h)
{
    g.Color(kInk);
    g.Rect(x, y, w, h);
    g.Line(x, y + h / 3, x + w - 1, y + h / 3);
    // Multiplying before dividing keeps the lower line near two thirds: a height of 14 gives rows
    // 4 and 9, where 2 * (h / 3) would give 8.
    g.Line(x, y + 2 * h / 3, x + w - 1, y + 2 * h / 3);
    g.Line(x + w / 2, y, x + w / 2, y + h - 1);
}

void Picture(IconPen& g, int x, int y)
{
    g.Color(kInk);
    g.Rect(x, y, 10, 8);
    g.Color(kGreen);
    // The hill line keeps to x + 1 to x + 8, inside the frame's ten columns.
    g.Polyline({{x + 1, y + 6}, {x + 4, y + 3}, {x + 6, y + 5}, {x + 8, y + 3}});
    g.Color(kGold);
    g.Fill(x + 6, y + 1, 2, 2);
}

void FilePage(IconPen& g, int x, int y)
{
    g.Color(kInk);
    // The top right corner is cut by two pixels, and the first point is repeated at the end to
    // close the outline. The page takes 8 by 10 pixels, so at x 8 it ends in column 15.
    g.Polyline({{x, y}, {x + 5, y}, {x + 7, y + 2}, {x + 7, y + 9}, {x, y + 9}, {x, y}});
}

void Clipboard(IconPen& g, int x, int y)
{
    g.Color(kGold);
    g.Rect(x, y + 1, 8, 9);
    g.Color(kInk);
    g.Fill(x + 2, y, 4, 2);
}

void ScrollBar(IconPen& g, int x, int y, int w)
{
    g.Color(kInk);
    g.Rect(x, y, w, 5);
    // The third argument of Head is the direction; the calls here use 0 for up, 1 for right, 2 for
    // down and 3 for left.
    g.Head(x + 1, y + 2, 3, 1);
    g.Head(x + w - 2, y + 2, 1, 1);
    // Centres the thumb: with a width of 16 it covers x + 6 to x + 9.
    g.Fill(x + w / 2 - 2, y + 1, 4, 3, kBlue);
}

void Bell(IconPen& g, int x, int y)
{
    g.Color(kGold);
    // The .0 makes each coordinate a double. Solid takes fractions (see type 147), and an int
    // computed at run time can't be narrowed to a floating type inside braces.
    g.Solid({{x + 3.0, y + 0.0}, {x + 5.0, y + 0.0}, {x + 7.0, y + 5.0}, {x + 8.0, y + 6.0}, {x + 0.0, y + 6.0},
             {x + 1.0, y + 5.0}});
    g.Fill(x + 3, y + 6, 2, 2);
}

void Lens(IconPen& g, int x, int y, int r)
{
    g.Color(kInk);
    g.Ellipse(x, y, 2 * r, 2 * r);
    g.Line(x + 2 * r - 1, y + 2 * r - 1, x + 2 * r + 3, y + 2 * r + 3);
    // A second line one pixel to the right thickens the handle. For x 1, y 0 and r 5 the strokes
    // run from 10, 9 to 14, 13 and from 11, 9 to 14, 12.
    g.Line(x + 2 * r, y + 2 * r - 1, x + 2 * r + 3, y + 2 * r + 2);
}

void Calendar(IconPen& g, int x, int y)
{
    g.Color(kInk);
    g.Rect(x, y + 1, 10, 9);
    g.Fill(x, y + 1, 10, 3, kRed);
    // The two rings start one row above the frame, which is why the frame begins at y + 1.
    g.Fill(x + 2, y, 1, 2);
    g.Fill(x + 7, y, 1, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            g.Fill(x + 2 + 2 * c, y + 5 + 2 * r, 1, 1);
}

void Clock(IconPen& g, int x, int y, int size)
{
    g.Color(kInk);
    // Blanks the face before the rim and hands are drawn. Type 136 needs this, because its clock
    // overlaps the calendar's lower right corner.
    g.Fill(x + 1, y + 1, size - 2, size - 2, kPaper);
    g.Ellipse(x, y, size, size);
    const int c = size / 2;
    // The hands run from the centre up and to the right. A size of 9 gives c = 4, with the tips at
    // y + 2 and x + 6.
    g.Line(x + c, y + c, x + c, y + 2);
    g.Line(x + c, y + c, x + size - 3, y + c);
}

// Arrow into (save) or out of (load) a target at the lower right.
void Transfer(IconPen& g, bool save)
{
    g.Color(kBlue);
    g.Line(12, 1, 12, 6);
    // Both directions share the shaft in column 12; only the head changes, pointing down at y 7 to
    // save and up at y 0 to load. The shaft crosses the page or clipboard at x 8, so callers draw
    // the arrow last.
    g.Head(12, save ? 7 : 0, save ? 2 : 0, 2);
}

void Sine(IconPen& g, int y)
{
    g.Color(kBlue);
    // The y given is the level where the wave starts and nearly ends; the curve reaches from y - 4
    // to y + 2, so y must be at least 4 to stay on the icon.
    g.Polyline({{0, y}, {2, y - 3}, {4, y - 4}, {6, y - 2}, {8, y + 1}, {10, y + 2}, {12, y}, {15, y - 4}});
}

// Sets no colour, unlike the other helpers, so the letter takes the one the caller chose last.
void A(IconPen& g, int x, int y)
{
    g.Line(x, y + 6, x + 3, y);
    g.Line(x + 3, y, x + 6, y + 6);
    g.Line(x + 1, y + 4, x + 5, y + 4);
}

} // namespace

// Returns true once an icon is drawn, and false for a type without a case, with nothing painted.
bool DrawFuncTool(IconPen& g, int type)
{
    switch (type) {
    case 100: // reset: a turning arrow
        g.Color(kBlue);
        g.Arc(2, 2, 12, 12, 120, 300);
        g.Head(4, 3, 0, 3);
        return true;
    case 101: g.Color(kInk); g.Gear(8, 8, 7); return true;
    case 102: // indicator settings
        Sine(g, 6);
        g.Color(kInk);
        // The same small gear at 11, 11 marks types 102, 133 and 141 as settings; it comes last to
        // lie over the motif.
        g.Gear(11, 11, 4);
        return true;
    case 103: // formula manager: a sigma
        g.Color(kInk);
        // One stroke makes the whole sign; the short pieces at 12, 3 and 12, 12 are the serifs.
        g.Polyline({{12, 3}, {12, 1}, {2, 1}, {7, 8}, {2, 14}, {12, 14}, {12, 12}});
        return true;
    case 104: // values at both sides
        g.Color(kGray);
        g.Line(8, 0, 8, 15);
        g.Color(kInk);
        g.Rect(0, 3, 6, 10);
        g.Rect(10, 3, 6, 10);
        g.Line(2, 6, 3, 6);
        g.Line(12, 6, 13, 6);
        return true;
    case 105: // the basic value window
        g.Color(kInk);
        g.Rect(2, 1, 12, 14);
        g.Fill(2, 1, 12, 3, kBlue);
        for (int y : {6, 9, 12})
            g.Line(4, y, 11, y);
        return true;
    // The tint fills the top left cell in columns 1 to 7, up to the grid's middle line at x 8.
    case 106: Grid(g, 0, 1, 16, 14); g.Fill(1, 2, 7, 4, kPane); return true;
    case 107: // text tip
        g.Color(kInk);
        g.Polyline({{1, 1}, {14, 1}, {14, 10}, {6, 10}, {3, 14}, {3, 10}, {1, 10}, {1, 1}});
        g.Line(4, 4, 11, 4);
        g.Line(4, 7, 9, 7);
        return true;
    case 108: // detailed tip
        g.Color(kInk);
        g.Polyline({{1, 1}, {14, 1}, {14, 12}, {6, 12}, {3, 15}, {3, 12}, {1, 12}, {1, 1}});
        g.Fill(1, 1, 14, 3, kBlue);
        for (int y : {5, 7, 9})
            g.Line(4, y, 11, y);
        return true;
    case 109: // magnifier tip over a candle
        g.Candle(3, 1, 3, 7, 9, true);
        // The circle spans columns 1 to 10 and rows 0 to 9, so the candle, from y 1 to 9, shows
        // inside it.
        Lens(g, 1, 0, 5);
        return true;
    case 110: // range zoom
        g.Color(kBlue);
        // DashH takes the two x ends and then y, DashV takes x and then the two y ends; the four
        // calls meet at 0, 1 and 15, 14.
        g.DashH(0, 15, 1);
        g.DashH(0, 15, 14);
        g.DashV(0, 1, 14);
        g.DashV(15, 1, 14);
        g.Color(kInk);
        g.Line(4, 8, 11, 8);
        g.Line(8, 4, 8, 11);
        return true;
    case 111: // save and load: a disk
        g.Color(kBlue);
        g.Polyline({{1, 1}, {12, 1}, {14, 3}, {14, 14}, {1, 14}, {1, 1}});
        g.Fill(4, 1, 7, 4);
        g.Color(kInk);
        g.Rect(4, 9, 8, 6);
        return true;
    case 112: // cross-hair values always
        g.Color(kInk);
        // Each line stops where its value box begins: the box at the left fills columns 0 to 3,
        // the one at the bottom rows 12 to 15.
        g.Line(4, 7, 15, 7);
        g.Line(9, 0, 9, 11);
        g.Fill(0, 5, 4, 5, kBlue);
        g.Fill(7, 12, 5, 4, kBlue);
        return true;
    case 113: // cross-hair values while dragging
        g.Color(kInk);
        g.Line(0, 6, 12, 6);
        g.Line(6, 0, 6, 12);
        g.Color(kInk);
        g.Solid({{9, 8}, {9, 16}, {11, 14}, {13, 16}, {14, 15}, {12, 13}, {15, 12}});
        return true;
    case 114: // price chart to the front
        g.Color(kGray);
        g.Rect(0, 0, 10, 10);
        // Blanks the front chart's area first, so the grey frame behind doesn't show through it.
        g.Fill(5, 5, 11, 11, kPaper);
        g.Color(kInk);
        g.Rect(5, 5, 11, 11);
        g.Candle(9, 7, 9, 12, 14, true);
        return true;
    case 115: // price first on the scale
        g.Color(kInk);
        g.Line(12, 0, 12, 15);
        for (int y : {2, 6, 10, 14})
            g.Line(12, y, 15, y);
        g.Candle(3, 2, 5, 10, 13, true);
        return true;
    case 116: // panes laid on one another
        g.Color(kBlue);
        g.Fill(0, 2, 10, 8, kPane);
        g.Rect(0, 2, 10, 8);
        g.Color(kRed);
        // The red pane is only a frame, so the blue one stays visible where they overlap, unlike
        // type 114, where the front hides the back.
        g.Rect(5, 6, 11, 8);
        return true;
    case 117: // high and low signals
        g.Color(kInk);
        g.Polyline({{0, 10}, {4, 5}, {8, 9}, {11, 12}, {15, 8}});
        g.Color(kRed);
        // The marks sit over the curve's own extremes: the high is at 4, 5 with a head pointing
        // down at it, the low at 11, 12 with a head pointing up.
        g.Head(4, 1, 2, 2);
        g.Color(kBlue);
        g.Head(11, 14, 0, 2);
        return true;
    case 118: // high and low lines
        g.Color(kRed);
        // Rows 2 and 13 lie one pixel outside the curve's high at y 3 and low at y 12, so the
        // lines touch neither.
        g.DashH(0, 15, 2);
        g.Color(kBlue);
        g.DashH(0, 15, 13);
        g.Color(kInk);
        g.Polyline({{0, 9}, {4, 3}, {8, 8}, {11, 12}, {15, 7}});
        return true;
    case 119: // upper and lower limit prices
        g.Color(kRed);
        g.Line(0, 1, 15, 1);
        g.Solid({{8, 3}, {4, 7}, {12, 7}});
        g.Color(kBlue);
        g.Line(0, 14, 15, 14);
        g.Solid({{8, 12}, {4, 8}, {12, 8}});
        return true;
    // Types 120 to 125 combine three choices: a picture (120, 121) or a data grid (122 to 125), a
    // page for a file (even) or a clipboard (odd), and an arrow that saves (up to 123) or loads
    // (124, 125).
    case 120: Picture(g, 0, 7); FilePage(g, 8, 0); Transfer(g, true); return true;
    case 121: Picture(g, 0, 7); Clipboard(g, 8, 0); Transfer(g, true); return true;
    case 122: Grid(g, 0, 7, 9, 9); FilePage(g, 8, 0); Transfer(g, true); return true;
    case 123: Grid(g, 0, 7, 9, 9); Clipboard(g, 8, 0); Transfer(g, true); return true;
    case 124: Grid(g, 0, 7, 9, 9); FilePage(g, 8, 0); Transfer(g, false); return true;
    case 125: Grid(g, 0, 7, 9, 9); Clipboard(g, 8, 0); Transfer(g, false); return true;
    case 126: // turning points and the automatic trend line
        g.Color(kInk);
        g.Polyline({{0, 11}, {4, 4}, {8, 10}, {12, 2}, {15, 6}});
        g.Color(kRed);
        // The dots repeat the curve's corner points, red on the two highs and blue on the low
        // between them; a changed curve needs its dots moved too.
        g.Dot(4, 4);
        g.Dot(12, 2);
        g.Color(kBlue);
        g.Dot(8, 10);
        g.Line(0, 15, 15, 8);
        return true;
    case 127: // alert line
        g.Color(kRed);
        g.DashH(0, 15, 13);
        Bell(g, 4, 2);
        return true;
    case 128: Window(g, 0, 1, 16, 14, true); return true;
    case 129:
        Window(g, 0, 1, 16, 14, false);
        // The bar is five rows high, so from y 10 it ends in row 14, on the window's bottom edge.
        ScrollBar(g, 0, 10, 16);
        return true;
    case 130: // scroll bar shown by itself
        ScrollBar(g, 0, 10, 16);
        g.Color(kBlue);
        A(g, 4, 1);
        return true;
    case 131: // scroll positions kept together
        ScrollBar(g, 0, 0, 16);
        ScrollBar(g, 0, 11, 16);
        g.Color(kRed);
        // The red link fills the gap between the bars, which take rows 0 to 4 and 11 to 15.
        g.Line(8, 6, 8, 9);
        return true;
    case 132: // scroll bar settings
        ScrollBar(g, 0, 11, 16);
        g.Color(kInk);
        g.Gear(8, 4, 4);
        return true;
    case 133: // event watch settings
        Bell(g, 1, 2);
        g.Color(kInk);
        g.Gear(11, 11, 4);
        return true;
    case 134: // x axis
        g.Color(kInk);
        g.Line(0, 12, 15, 12);
        for (int x : {1, 5, 9, 13})
            g.Line(x, 12, x, 15);
        g.Color(kBlue);
        g.Line(3, 2, 8, 8);
        g.Line(8, 2, 3, 8);
        return true;
    case 135: // y axis
        g.Color(kInk);
        g.Line(11, 0, 11, 15);
        for (int y : {1, 5, 9, 13})
            g.Line(11, y, 14, y);
        g.Color(kBlue);
        // The short arm ends at 5, 7, where the long stroke from 8, 3 to 2, 12 passes.
        g.Line(2, 3, 5, 7);
        g.Line(8, 3, 2, 12);
        return true;
    case 136: Calendar(g, 0, 0); Clock(g, 7, 7, 9); return true;
    case 137: Calendar(g, 3, 3); return true;
    case 138: Clock(g, 1, 1, 14); return true;
    case 139: // adjusted price: the old candle moved to the new level
        g.Color(kGray);
        g.Rect(2, 1, 4, 7);
        g.Candle(2, 7, 9, 14, 15, true);
        g.Candle(10, 6, 8, 13, 15, false);
        g.Color(kInk);
        g.Line(7, 3, 7, 6);
        g.Head(7, 7, 2, 2);
        return true;
    case 140: // order line
        g.Color(kRed);
        g.Line(0, 8, 15, 8);
        g.Solid({{0, 4}, {7, 4}, {9, 8}, {7, 12}, {0, 12}});
        return true;
    case 141: // order settings
        g.Color(kRed);
        // The tag of type 140 moved up by three pixels, to leave the lower right to the gear.
        g.Solid({{0, 1}, {7, 1}, {9, 5}, {7, 9}, {0, 9}});
        g.Color(kInk);
        g.Gear(11, 11, 4);
        return true;
    case 142: // compare chart kind
        g.Color(kRed);
        g.Polyline({{0, 12}, {4, 6}, {8, 9}, {15, 2}});
        g.Color(kBlue);
        g.Polyline({{0, 8}, {5, 11}, {10, 5}, {15, 9}});
        return true;
    case 143: // compare chart place
        g.Color(kInk);
        g.Rect(0, 0, 16, 8);
        g.Rect(0, 8, 16, 8);
        g.Color(kRed);
        g.Polyline({{2, 5}, {6, 2}, {13, 4}});
        g.Color(kBlue);
        g.Polyline({{2, 13}, {8, 11}, {13, 12}});
        return true;
    case 144: // more data to the left
        g.Candle(7, 3, 5, 10, 13, true);
        g.Candle(12, 1, 3, 8, 11, false);
        g.Color(kInk);
        g.Line(1, 8, 5, 8);
        g.Head(0, 8, 3, 2);
        return true;
    case 145: // add an indicator
        Sine(g, 7);
        g.Color(kGreen);
        // The bars cross at columns 12 and 13 and rows 9 and 10, forming a plus six pixels each
        // way.
        g.Fill(10, 9, 6, 2);
        g.Fill(12, 7, 2, 6);
        return true;
    case 146: // pane buttons
        Window(g, 0, 0, 16, 16, false);
        g.Fill(10, 2, 2, 2, kBlue);
        g.Fill(13, 2, 2, 2, kRed);
        return true;
    case 147: // ratio chart
        g.Color(kInk);
        g.Ellipse(1, 1, 14, 14);
        g.Solid({{8, 8}, {8, 1.5}, {13, 3}, {14.5, 8}});
        return true;
    case 148: // values while scrolling
        ScrollBar(g, 0, 11, 16);
        g.Color(kInk);
        g.Rect(3, 0, 10, 8);
        g.Line(5, 3, 10, 3);
        return true;
    case 149: // pane proportions
        g.Color(kInk);
        g.Rect(0, 0, 12, 16);
        g.Line(0, 9, 11, 9);
        g.Color(kBlue);
        g.Line(14, 3, 14, 12);
        g.Head(14, 2, 0, 1);
        g.Head(14, 13, 2, 1);
        return true;
    case 150: // the form's code setting
        g.Color(kInk);
        g.Line(5, 1, 3, 14);
        g.Line(11, 1, 9, 14);
        g.Line(1, 5, 14, 5);
        g.Line(1, 10, 14, 10);
        return true;
    case 151: // night market: a crescent
        g.Color(kGold);
        // The first seven points follow the outer edge, the last three lead back along the inner
        // one.
        g.Solid({{7, 1}, {3, 3}, {1, 8}, {3, 13}, {8, 15}, {13, 13}, {15, 10}, {11, 11}, {7, 9}, {5, 5}});
        return true;
    case 152: // fractal time
        g.Color(kInk);
        g.Polyline({{8, 1}, {15, 14}, {1, 14}, {8, 1}});
        // The inverted triangle has its corners near the middles of the outer one's sides.
        g.Polyline({{4, 8}, {12, 8}, {8, 14}, {4, 8}});
        return true;
    case 153: // moving-average box
        g.Color(kInk);
        g.Rect(3, 3, 10, 10);
        g.Color(kRed);
        g.Polyline({{0, 12}, {5, 9}, {10, 7}, {15, 3}});
        return true;
    case 154: // several periods
        g.Color(kInk);
        g.Rect(0, 0, 16, 5);
        g.Rect(0, 5, 16, 5);
        // The last pane is a row taller, because 16 doesn't divide by three: 5 + 5 + 6.
        g.Rect(0, 10, 16, 6);
        g.Color(kRed);
        g.Line(2, 2, 13, 2);
        g.Line(4, 7, 11, 7);
        g.Line(6, 13, 9, 13);
        return true;
    case 155: // issues: a flag
        g.Color(kInk);
        g.Line(2, 1, 2, 15);
        g.Color(kRed);
        g.Solid({{3, 1}, {14, 4.5}, {3, 8}});
        return true;
    default:
        return false;
    }
}

} // namespace tool_strip::icon
