// The scatter charts' marker shapes and sizes.
#include "ScatterMarks.h"

#include "ChartPaint/Drawing.h"

namespace {

enum ScatterMark { MARK_ELLIPSE = 0, MARK_RECTANGLE = 1, MARK_CROSS = 2, MARK_PLUS = 3, MARK_DIAMOND = 4 };

} // namespace

// The division is cut to a whole number and 0 or 1 is raised to 2. Width 3 gives 1 and so 2, width
// 8 gives 2, width 12 gives 3 and width 20 gives 5.
int ScatterMarkHalfSize(double columnWidth)
{
    const int divisor = columnWidth < 4 ? 2 : columnWidth <= 8 ? 3 : 4;
    const int half = int(columnWidth / divisor);
    return half <= 1 ? 2 : half;
}

// All shapes span half pixels each way from the centre: with half 3 at (10, 10) the corners are
// (7, 7) and (13, 13).
void DrawScatterMarkShape(CDrawing& drawing, QPainter* dc, int shape, int x, int y, int half)
{
    switch (shape) {
    case MARK_ELLIPSE:
        drawing.Ellipse(dc, x - half, y - half, x + half, y + half);
        break;
    case MARK_RECTANGLE:
        drawing.Rectangle(dc, x - half, y - half, x + half, y + half);
        break;
    case MARK_CROSS:
        // The two diagonals of the square, one falling and one rising.
        drawing.Line(dc, x - half, y - half, x + half, y + half);
        drawing.Line(dc, x - half, y + half, x + half, y - half);
        break;
    case MARK_PLUS:
        drawing.Line(dc, x, y - half, x, y + half);
        drawing.Line(dc, x - half, y, x + half, y);
        break;
    case MARK_DIAMOND: {
        // Top, left, bottom, right, then the top again, so the outline ends where it began.
        POINT corners[5] = {{x, y - half}, {x - half, y}, {x, y + half}, {x + half, y}, {x, y - half}};
        drawing.Polygon(dc, corners, 5, 0);
        break;
    }
    default:
        break;
    }
}
