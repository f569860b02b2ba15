#pragma once

#include "LinearRows.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// What the values of one column's points a..b tell at once.
struct ColumnValues {
    double low = 0.0, high = 0.0; // the lowest and highest value
    double largestStep = 0.0; // of |values[k + 1] - values[k]|, a <= k < b
    double smallestMove = DBL_MAX; // the same among the steps that change the value
    bool unusual = false; // a break (DBL_MAX), NaN or an infinity among them
};

inline ColumnValues ScanColumn(const double* values, int a, int b)
{
    ColumnValues c;
    c.low = c.high = values[a];
    c.unusual = !(std::fabs(values[a]) < DBL_MAX);
    int k = a;
#ifdef __SSE2__
    // Two steps at a time: a column of a dense view holds tens of points.
    if (b - a >= 4) {
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
        const __m128d none = _mm_set1_pd(DBL_MAX);
        const __m128d zero = _mm_setzero_pd();
        __m128d low = _mm_set1_pd(values[a]), high = low, largest = zero, smallest = none, unusual = zero;
        for (; k + 2 <= b; k += 2) {
            const __m128d from = _mm_loadu_pd(values + k);
            const __m128d to = _mm_loadu_pd(values + k + 1);
            const __m128d step = _mm_and_pd(_mm_sub_pd(to, from), magnitude);
            largest = _mm_max_pd(step, largest);
            const __m128d still = _mm_cmpeq_pd(step, zero);
            smallest = _mm_min_pd(_mm_or_pd(_mm_and_pd(still, none), _mm_andnot_pd(still, step)), smallest);
            low = _mm_min_pd(to, low);
            high = _mm_max_pd(to, high);
            unusual = _mm_or_pd(unusual, _mm_cmpnlt_pd(_mm_and_pd(to, magnitude), none));
        }
        double l[2], h[2], s[2], m[2];
        _mm_storeu_pd(l, low);
        _mm_storeu_pd(h, high);
        _mm_storeu_pd(s, largest);
        _mm_storeu_pd(m, smallest);
        c.low = std::min(l[0], l[1]);
        c.high = std::max(h[0], h[1]);
        c.largestStep = std::max(s[0], s[1]);
        c.smallestMove = std::min(m[0], m[1]);
        c.unusual = c.unusual || _mm_movemask_pd(unusual) != 0;
    }
#endif
    for (; k < b; ++k) {
        const double to = values[k + 1];
        const double step = std::fabs(to - values[k]);
        c.largestStep = std::max(step, c.largestStep);
        if (step != 0.0)
            c.smallestMove = std::min(step, c.smallestMove);
        c.low = std::min(to, c.low);
        c.high = std::max(to, c.high);
        c.unusual = c.unusual || !(std::fabs(to) < DBL_MAX);
    }
    return c;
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
// first point, from the last. Where the line breaks or ends in a column, or begins there (its
// first step is drawn by another rule), the points are walked one by one, and so where a
// point lies on row -1, which the rule takes for a break. A row is monotonic in the value, so
// the column's rows lie between those of its lowest and highest value. Which points Q holds:
// - on a sparse view every point (each step that moves is drawn): the rows of the lowest and
//   highest value, the last that of point b;
// on a dense view, where the values lie well inside the rows' band (a row is then an offset
// cut to whole rows, and offsets are RowsPerValue a unit apart):
// - every step's change under 0.99 rows' worth: no step moves more than a row, Q is point a
//   alone;
// - every step's change nought or over 3.01 rows' worth: every step that changes the value
//   moves more than a row, so Q holds every row of the column, as on a sparse view;
// otherwise the column's rows are worked out and Q found among them.
//
// centre(k) is point k's column; columnEnd(k, x) the last point from k on in column x (at
// most n).
template <typename Pen, typename Centre, typename ColumnEnd>
void WalkColumns(Pen& pen, const double* values, int n, const LinearRows& rows, const Centre& centre,
                 const ColumnEnd& columnEnd, bool sparse)
{
    const double perValue = rows.RowsPerValue();
    const double stillStep = 0.99 / perValue, jumpStep = 3.01 / perValue;
    const LinearRows::Scale scale = rows.Prepared();
    int previousY = -1; // the row of point k while the line runs through it
    int k = 0;
    int nextX = n > 0 ? centre(0) : 0; // point k's column
    while (k < n) {
        const int x = nextX;
        const int b = columnEnd(k, x);
        if (previousY != -1 && b < n && values[b + 1] != DBL_MAX) {
            const ColumnValues c = ScanColumn(values, k, b);
            // The column's rows lie between those of its lowest and highest value (a row is
            // monotonic in the value). A point on row -1 is taken for a break, as one without
            // a value is: such a column is walked point by point.
            const int r1 = c.unusual ? -1 : rows(c.low), r2 = c.unusual ? -1 : rows(c.high);
            if (!c.unusual && (std::min(r1, r2) > -1 || std::max(r1, r2) < -1)) {
                int low = previousY, high = previousY, last = previousY;
                const bool inside = !sparse && rows.WellInside(c.low) && rows.WellInside(c.high);
                if (sparse || (inside && c.smallestMove >= jumpStep)) {
                    low = std::min(r1, r2);
                    high = std::max(r1, r2);
                    last = rows(values[b]);
                } else if (inside && c.largestStep <= stillStep) {
                    // Q is point a alone.
                } else {
                    // Without a branch a point: on a jumpy line whether a step moves more
                    // than a row is a toss-up.
                    int before = previousY;
                    for (int j = k + 1; j <= b; ++j) {
                        const int row = scale(values[j]);
                        last = std::abs(row - before) > 1 ? row : last;
                        low = std::min(low, last);
                        high = std::max(high, last);
                        before = row;
                    }
                }
                if (low != high) {
                    pen.LineTo(x, low);
                    pen.LineTo(x, high);
                    pen.LineTo(x, last);
                }
                previousY = rows(values[b + 1]);
                nextX = centre(b + 1);
                pen.LineTo(nextX, previousY);
                k = b + 1;
                continue;
            }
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
                const int y1 = rows(v1);
                pen.MoveTo(x, y1);
                previousY = rows(v2);
                if (x != x2 || y1 != previousY)
                    pen.LineTo(x2, previousY);
                continue;
            }
            const int newY = v2 == v1 ? previousY : rows(v2);
            LineOn(pen, sparse, x, x2, previousY, newY);
            previousY = newY;
        }
        if (b < n)
            nextX = centre(b + 1);
    }
}

} // namespace dense_line
