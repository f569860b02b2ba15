#pragma once

#include "DenseLineKernels.h"
#include "LinearRows.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

// The walks of an indicator line's full redraw over points 0..n (point k at centre(k), its
// value values[k], DBL_MAX where the line breaks; step k joins point k to point k + 1).
//
// The line's rule: a break lifts the pen; the first step after it is drawn unless it stays on
// its pixel; any other step is drawn when it leaves its pixel column or, within a column, when
// it moves more than a pixel on a dense view (all of them on a sparse one). A step that is not
// drawn leaves the pen where it was, so the next step drawn starts there.

namespace dense_line {

// Draws on from (x1, previousY) to the next point when the rule draws that step.
template <typename Pen>
inline void LineOn(Pen& pen, bool sparse, int x1, int x2, int previousY, int newY)
{
    const bool moves = x2 != x1 || newY != previousY;
    if (moves && (sparse || x2 != x1 || std::abs(newY - previousY) > 1))
        pen.LineTo(x2, newY);
}

// Point by point over values and rows (n + 1 of each) and centres (n + 2) read at once; a
// flat line (no rows) runs through the middle row.
template <typename Pen>
void WalkPoints(Pen& pen, const double* values, const int* rows, const int* centres, int n, bool flat, int middle,
                bool sparse)
{
    int previousY = -1;
    int x1 = 0;
    int x2 = 0;
    bool placeX = true;
    for (int k = 0; k < n; ++k) {
        const double v1 = values[k];
        const double v2 = values[k + 1];
        if (v1 == DBL_MAX || v2 == DBL_MAX) {
            previousY = -1;
            placeX = true;
            continue;
        }
        if (placeX) {
            x1 = centres[k];
            x2 = centres[k + 1];
            placeX = false;
        }
        int newY = previousY;
        if (flat) {
            if (previousY == -1) {
                previousY = newY = middle;
                pen.MoveTo(x1, previousY);
            }
            LineOn(pen, sparse, x1, x2, previousY, newY);
        } else if (previousY == -1) {
            const int y1 = rows[k];
            pen.MoveTo(x1, y1);
            newY = rows[k + 1];
            if (x1 != x2 || y1 != newY)
                pen.LineTo(x2, newY);
        } else {
            newY = v2 == v1 ? previousY : rows[k + 1];
            LineOn(pen, sparse, x1, x2, previousY, newY);
        }
        x1 = x2;
        x2 = centres[k + 2];
        previousY = newY;
    }
}

// The pixels of a step from (x, from) to (x + 1, to) as LineSegments draws it (its start drawn,
// its end left out): rows low..high of column x and nextLow..nextHigh of column x + 1 (none
// where nextLow > nextHigh). A step of at most a row lights (x, from) alone; a steeper one
// goes on to the next column where the rounding of its column passes half a pixel: after
// D / 2 rows down or before (D + 1) / 2 rows up from to, D its rows.
struct OneColumnStep {
    int low, high, nextLow, nextHigh;
};
inline OneColumnStep OneColumnOn(int from, int to)
{
    const int rows = std::abs(to - from);
    if (rows <= 1)
        return {from, from, 0, -1};
    if (to > from)
        return {from, from + rows / 2, from + rows / 2 + 1, to - 1};
    return {to + (rows + 1) / 2, from, to + 1, to + (rows + 1) / 2 - 1};
}

// Column by column, for a line written straight into the picture in one colour, where the
// pixels are the union of the drawn steps' pixels: the same pixels as WalkPoints gives, with
// most columns' points looked at as values alone.
//
// Within a column the drawn steps go up and down from point a (where the step from the
// column before ended) through the points Q the rule draws to, each lighting its rows from
// where the pen was up to the next row of Q, that one left out; chained, they light every row
// from the lowest row of Q to the highest, but for the last row of Q, where the step to the
// next column starts and lights it. So the same pixels are lit by three steps within the
// column (to the lowest row of Q, the highest, the last) and the step on to the next column's
// first point, from the last (where that step goes one column on by at most a row, it lights
// the last row alone). Where the line breaks or ends in a column, or begins there (its
// first step is drawn by another rule), the points are walked one by one, and so where a
// point lies on row -1, which the rule takes for a break. A row is monotonic in the value, so
// the column's rows lie between those of its lowest and highest value. Which points Q holds:
// - on a sparse view every point (each step that moves is drawn): the rows of the lowest and
//   highest value, the last that of point b;
// on a dense view, where the values lie well inside the rows' band (a row is then an offset
// cut to whole rows, and offsets are RowsPerValue a unit apart):
// - every step's change under 0.99 rows' worth: no step moves more than a row, Q is point a
//   alone;
// otherwise the column's rows are worked out and Q found among them (DrawnRows).
//
// centre(k) is point k's column; ends[i] column i's last point (the columns in order from
// point 0, the last ending at n at most).
template <typename Pen, typename Centre>
void WalkColumns(Pen& pen, const double* values, int n, const LinearRows& rows, const Centre& centre,
                 const std::vector<int>& ends, bool sparse)
{
    LineSetup line;
    line.scale = rows.Prepared();
    line.empty = rows.empty;
    line.sparse = sparse;
    line.stillStep = rows.empty ? 0.0 : 0.99 / rows.RowsPerValue();
    const int count = int(ends.size());
    std::vector<ColumnRows> answers(ends.size());
    ChosenColumnsKernel()(values, n, ends.data(), count, line, answers.data());
    // rows(v) with the scale prepared once.
    const auto rowOf = [&](double v) { return rows.empty || v == DBL_MAX ? -1 : line.scale(v); };
    int previousY = -1; // the row of point k while the line runs through it
    int k = 0;
    int nextX = n > 0 ? centre(0) : 0; // point k's column
    for (int i = 0; i < count && k < n; ++i) {
        const int x = nextX;
        const int b = ends[size_t(i)];
        const ColumnRows& q = answers[size_t(i)];
        if (!q.walk) {
            // Here previousY is q's row of point k (the answers follow the same rule).
            nextX = centre(b + 1);
            if (nextX == x + 1) {
                // The step on to the next column lights its rows of column x and then those
                // of the next (OneColumnOn), whose runs it meets.
                const OneColumnStep step = OneColumnOn(q.last, q.next);
                pen.Run(x, std::min(q.low, step.low), std::max(q.high, step.high));
                if (step.nextLow <= step.nextHigh)
                    pen.Run(nextX, step.nextLow, step.nextHigh);
                pen.Place(nextX, q.next);
            } else {
                pen.Run(x, q.low, q.high);
                pen.Place(x, q.last);
                pen.LineTo(nextX, q.next);
            }
            previousY = q.next;
            k = b + 1;
            continue;
        }
        // Point by point: steps k .. b (the last one on to the next column).
        for (const int to = std::min(b, n - 1); k <= to; ++k) {
            const double v1 = values[k];
            const double v2 = values[k + 1];
            if (v1 == DBL_MAX || v2 == DBL_MAX) {
                previousY = -1;
                continue;
            }
            const int x2 = k < b ? x : centre(k + 1);
            if (previousY == -1) {
                const int y1 = rowOf(v1);
                pen.MoveTo(x, y1);
                previousY = rowOf(v2);
                if (x != x2 || y1 != previousY)
                    pen.LineTo(x2, previousY);
                continue;
            }
            const int newY = v2 == v1 ? previousY : rowOf(v2);
            LineOn(pen, sparse, x, x2, previousY, newY);
            previousY = newY;
        }
        if (b < n)
            nextX = centre(b + 1);
    }
}

} // namespace dense_line
