/*
 * Works out which part of an area each frame of a multi-chart layout takes. FrameTile looks up a
 * tile as fractions of the area, by frame count, layout code and index, and then turns the
 * fractions into pixel edges. Regular grids are computed, while uneven layouts come from small
 * tables or from a grid joined with a wide or tall tile. A combination without tiles gives the
 * whole area. No state is kept, so the result depends on the arguments alone.
 */
#include "ChartFrameTiling.h"

namespace chart_host {
namespace {

// A tile as fractions of the area: x from xa/xn to xb/xn, y from ya/yn to yb/yn.
struct Fractions {
    // The start and end of an axis share one denominator, which Edge divides by, so xn and yn must
    // not be 0.
    int xa, xb, xn, ya, yb, yn;
};

constexpr Fractions kWhole{0, 1, 1, 0, 1, 1};

// Frame i of a grid of columns x rows filled row by row, inside the columns from column
// x0 of xn (each one xn-th wide) and the rows from row y0 of yn.
Fractions Grid(int i, int columns, int x0 = 0, int xn = 0, int y0 = 0, int yn = 0)
{
    // An xn of 0 means the grid's own column count, but yn has no such fallback and must be given.
    // Seven frames with code 50 show the offset: index 4 calls Grid(3, 3, 1, 4, 0, 2) and gets {1,
    // 2, 4, 1, 2, 2}, the second quarter across and the lower half.
    const int column = i % columns;
    const int row = i / columns;
    return {x0 + column, x0 + column + 1, xn ? xn : columns, y0 + row, y0 + row + 1, yn};
}

Fractions GridOf(int i, int columns, int rows)
{
    return Grid(i, columns, 0, columns, 0, rows);
}

// false when the code has no tiles for that count (every frame then takes the whole area).
bool TileFractions(int count, int code, int i, bool graph, Fractions& f)
{
    // The tables are indexed by i without a check, so i has to lie in 0 to count - 1; FrameTile
    // sees to that. In "return f = ..., true" the comma operator first assigns the tile and then
    // returns true.
    switch (count) {
    case 2:
        if (code == 0)
            return f = GridOf(i, 2, 1), true;
        if (code == 1)
            return f = GridOf(i, 1, 2), true;
        return false;
    case 3: {
        // Each table carries its layout code in its name and lists the tiles in frame order. In
        // k12 frame 0 fills the left half, and frames 1 and 2 share the right half, one above the
        // other.
        static constexpr Fractions k12[] = {{0, 1, 2, 0, 1, 1}, {1, 2, 2, 0, 1, 2}, {1, 2, 2, 1, 2, 2}};
        static constexpr Fractions k13[] = {{0, 1, 2, 0, 1, 2}, {0, 1, 2, 1, 2, 2}, {1, 2, 2, 0, 1, 1}};
        static constexpr Fractions k14[] = {{0, 1, 2, 0, 1, 2}, {1, 2, 2, 0, 1, 2}, {0, 1, 1, 1, 2, 2}};
        static constexpr Fractions k15[] = {{0, 1, 1, 0, 1, 2}, {0, 1, 2, 1, 2, 2}, {1, 2, 2, 1, 2, 2}};
        switch (code) {
        case 10: return f = GridOf(i, 3, 1), true;
        case 11: return f = GridOf(i, 1, 3), true;
        case 12: return f = k12[i], true;
        case 13: return f = k13[i], true;
        case 14: return f = k14[i], true;
        case 15: return f = k15[i], true;
        default: return false;
        }
    }
    case 4:
        switch (code) {
        case 20: return f = GridOf(i, 4, 1), true;
        case 21: return f = GridOf(i, 1, 4), true;
        // Frame 0 takes the left half and the other three stack in the right one: index 2 gives
        // {1, 2, 2, 1, 2, 3}, the middle third. Code 23 mirrors this, and 24 and 25 do the same
        // with rows.
        case 22: return f = i == 0 ? Fractions{0, 1, 2, 0, 1, 1} : Fractions{1, 2, 2, i - 1, i, 3}, true;
        case 23: return f = i < 3 ? Fractions{0, 1, 2, i, i + 1, 3} : Fractions{1, 2, 2, 0, 1, 1}, true;
        case 24: return f = i < 3 ? Fractions{i, i + 1, 3, 0, 1, 2} : Fractions{0, 1, 1, 1, 2, 2}, true;
        case 25: return f = i == 0 ? Fractions{0, 1, 1, 0, 1, 2} : Fractions{i - 1, i, 3, 1, 2, 2}, true;
        case 26: return f = GridOf(i, 2, 2), true;
        default: return false;
        }
    case 5: {
        static constexpr Fractions k30[] = {
            {0, 1, 3, 0, 1, 1}, {1, 2, 3, 0, 1, 2}, {2, 3, 3, 0, 1, 2}, {1, 2, 3, 1, 2, 2}, {2, 3, 3, 1, 2, 2}};
        static constexpr Fractions k32[] = {
            {0, 1, 3, 0, 1, 2}, {0, 1, 3, 1, 2, 2}, {1, 2, 3, 0, 1, 1}, {2, 3, 3, 0, 1, 2}, {2, 3, 3, 1, 2, 2}};
        static constexpr Fractions k33[] = {
            {0, 1, 2, 0, 1, 3}, {1, 2, 2, 0, 1, 3}, {0, 1, 1, 1, 2, 3}, {0, 1, 2, 2, 3, 3}, {1, 2, 2, 2, 3, 3}};
        static constexpr Fractions k34[] = {
            {0, 1, 3, 0, 1, 2}, {1, 2, 3, 0, 1, 2}, {2, 3, 3, 0, 1, 2}, {0, 1, 2, 1, 2, 2}, {1, 2, 2, 1, 2, 2}};
        static constexpr Fractions k35[] = {
            {0, 1, 2, 0, 1, 2}, {1, 2, 2, 0, 1, 2}, {2, 3, 3, 1, 2, 2}, {0, 1, 3, 1, 2, 2}, {1, 2, 3, 1, 2, 2}};
        switch (code) {
        case 30: return f = k30[i], true;
        case 31: return f = i < 4 ? Grid(i, 2, 0, 2, 0, 3) : Fractions{0, 1, 1, 2, 3, 3}, true;
        case 32: return f = k32[i], true;
        case 33: return f = k33[i], true;
        // The graph control has no tiles for codes 34 and 35: the test stops before f is assigned,
        // and the frame takes the whole area.
        case 34: return !graph && (f = k34[i], true);
        case 35: return !graph && (f = k35[i], true);
        default: return false;
        }
    }
    case 6: {
        // The outer quarters are full-height columns (frames 0 and 5), with a two by two block
        // between them.
        static constexpr Fractions k42[] = {{0, 1, 4, 0, 1, 1}, {1, 2, 4, 0, 1, 2}, {2, 3, 4, 0, 1, 2},
                                            {1, 2, 4, 1, 2, 2}, {2, 3, 4, 1, 2, 2}, {3, 4, 4, 0, 1, 1}};
        static constexpr Fractions k43[] = {{0, 1, 1, 0, 1, 4}, {0, 1, 2, 1, 2, 4}, {1, 2, 2, 1, 2, 4},
                                            {0, 1, 2, 2, 3, 4}, {1, 2, 2, 2, 3, 4}, {0, 1, 1, 3, 4, 4}};
        switch (code) {
        case 40: return f = GridOf(i, 3, 2), true;
        case 41: return f = GridOf(i, 2, 3), true;
        case 42: return f = k42[i], true;
        case 43: return f = k43[i], true;
        default: return false;
        }
    }
    case 7:
        if (code == 50)
            return f = i == 0 ? Fractions{0, 1, 4, 0, 1, 1} : Grid(i - 1, 3, 1, 4, 0, 2), true;
        if (code == 51)
            return f = i < 6 ? Grid(i, 3, 0, 3, 0, 3) : Fractions{0, 1, 1, 2, 3, 3}, true;
        return false;
    case 8:
        // Any code but 60 gives two columns by four rows here, so eight frames never fall back to
        // the whole area.
        return f = code == 60 ? GridOf(i, 4, 2) : GridOf(i, 2, 4), true;
    case 9:
        return code == 70 && (f = GridOf(i, 3, 3), true);
    case 10:
        if (code == 80)
            return f = i == 0 ? Fractions{0, 1, 4, 0, 1, 1} : Grid(i - 1, 3, 1, 4, 0, 3), true;
        if (code == 81)
            return f = i < 9 ? Grid(i, 3, 0, 3, 0, 4) : Fractions{0, 1, 1, 3, 4, 4}, true;
        return false;
    case 11:
        // The left quarter is cut into halves for frames 0 and 7, and the other nine fill a three
        // by three block beside it. Frame 7 interrupts that block's numbering, so its last row is
        // frames 8 to 10: index 9 gives {2, 3, 4, 2, 3, 3}.
        if (code == 90) {
            if (i == 0)
                return f = {0, 1, 4, 0, 1, 2}, true;
            if (i <= 6)
                return f = Grid(i - 1, 3, 1, 4, 0, 3), true;
            if (i == 7)
                return f = {0, 1, 4, 1, 2, 2}, true;
            return f = {i - 7, i - 6, 4, 2, 3, 3}, true;
        }
        if (code == 91) {
            if (i < 9)
                return f = Grid(i, 3, 0, 3, 0, 4), true;
            return f = i == 9 ? Fractions{0, 1, 2, 3, 4, 4} : Fractions{1, 2, 2, 3, 4, 4}, true;
        }
        return false;
    case 12:
        if (code == 100)
            return f = GridOf(i, 4, 3), true;
        if (code == 101)
            return f = GridOf(i, 3, 4), true;
        return false;
    default:
        return false;
    }
}

// The k-th of n edges between low and high, in 64 bits: a frame's area comes from a saved
// workspace and may span the whole int range.
int Edge(int low, int high, int k, int n)
{
    // Neighbouring tiles get a shared edge from the same k and n, so rounding leaves no gap or
    // overlap: thirds of 0 to 100 meet at 33 and 66. With k equal to n the result is exactly high.
    return int(low + (qint64(k) * (qint64(high) - low)) / n);
}

} // namespace

// From 10 on, the tens of the code give the count: 15 / 10 + 2 = 3 frames, 101 / 10 + 2 = 12.
// Codes 2 to 9 and those from 110 up give 0. A count does not mean that tiles exist: 16 gives 3,
// but FrameTile has none for it.
int FrameCountOfLayoutCode(int layoutCode)
{
    if (layoutCode < 0)
        return 1;
    if (layoutCode <= 1)
        return 2;
    if (layoutCode >= 10 && layoutCode < 110)
        return layoutCode / 10 + 2;
    return 0;
}

CRect FrameTile(int count, int layoutCode, const CRect& area, int index, bool graph)
{
    Fractions f = kWhole;
    // The index is checked before TileFractions reads its tables. A single frame or an index
    // outside the count skips the lookup and keeps the whole area.
    if (count > 1 && index >= 0 && index < count && !TileFractions(count, layoutCode, index, graph, f))
        f = kWhole;
    return CRect(Edge(area.left, area.right, f.xa, f.xn), Edge(area.top, area.bottom, f.ya, f.yn),
                 Edge(area.left, area.right, f.xb, f.xn), Edge(area.top, area.bottom, f.yb, f.yn));
}

} // namespace chart_host
