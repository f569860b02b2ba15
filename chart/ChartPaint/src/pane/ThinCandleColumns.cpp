// Thin candles drawn a pixel column at a time, from each column's last bar back.
#include "ThinCandleColumns.h"

#include "ColumnCover.h"
#include "RowThresholds.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QPoint>

namespace {

struct Bar {
    double open, high, low, close;
    bool drawn;
};

// The highest and lowest tops and the lowest bottom of a column's bars drawn, and whether
// each has its bottom at or below its top (false for a NaN).
struct ColumnExtremes {
    double highestTop = -INFINITY, lowestTop = INFINITY, lowestBottom = INFINITY;
    bool ordered = true;

    void Widen(double t, double u)
    {
        ordered &= u <= t;
        highestTop = std::max(highestTop, t);
        lowestTop = std::min(lowestTop, t);
        lowestBottom = std::min(lowestBottom, u);
    }
};

#ifdef __SSE2__
// The tops and bottoms of bars 0..n of the columns (a bar not drawn: top NaN), two bars at a
// time, as the loop over each bar gives them (std::max(a, b) is _mm_max_pd(b, a), and the
// extremes leave NaN aside as std::max and std::min do); the number of bars read, even.
int ReadTwoAtATime(const double* o, const double* h, const double* l, const double* c, int n, bool noWicks,
                   bool upper, bool lower, double* tops, double* bottoms, ColumnExtremes& extremes)
{
    if (n < 4)
        return 0;
    const __m128d none = _mm_set1_pd(DBL_MAX), nan = _mm_set1_pd(NAN), zero = _mm_setzero_pd();
    __m128d highest = _mm_set1_pd(-INFINITY), lowestTop = _mm_set1_pd(INFINITY), lowestBottom = lowestTop;
    int ordered = 3;
    int k = 0;
    for (; k + 2 <= n; k += 2) {
        const __m128d open = _mm_loadu_pd(o + k), close = _mm_loadu_pd(c + k);
        const __m128d high = noWicks ? zero : _mm_loadu_pd(h + k), low = noWicks ? zero : _mm_loadu_pd(l + k);
        const __m128d drawn = _mm_and_pd(_mm_and_pd(_mm_cmpneq_pd(open, none), _mm_cmpneq_pd(close, none)),
                                         _mm_and_pd(_mm_cmpneq_pd(high, none), _mm_cmpneq_pd(low, none)));
        const __m128d t = upper ? high : _mm_max_pd(close, open), u = lower ? low : _mm_min_pd(close, open);
        const __m128d top = _mm_or_pd(_mm_and_pd(drawn, t), _mm_andnot_pd(drawn, nan));
        _mm_storeu_pd(tops + k, top);
        _mm_storeu_pd(bottoms + k, u);
        highest = _mm_max_pd(top, highest);
        lowestTop = _mm_min_pd(top, lowestTop);
        lowestBottom = _mm_min_pd(_mm_or_pd(_mm_and_pd(drawn, u), _mm_andnot_pd(drawn, nan)), lowestBottom);
        ordered &= _mm_movemask_pd(_mm_or_pd(_mm_cmple_pd(u, t), _mm_cmpeq_pd(drawn, zero)));
    }
    double hi[2], lt[2], lb[2];
    _mm_storeu_pd(hi, highest);
    _mm_storeu_pd(lt, lowestTop);
    _mm_storeu_pd(lb, lowestBottom);
    extremes.highestTop = std::max(std::max(hi[0], hi[1]), extremes.highestTop);
    extremes.lowestTop = std::min(std::min(lt[0], lt[1]), extremes.lowestTop);
    extremes.lowestBottom = std::min(std::min(lb[0], lb[1]), extremes.lowestBottom);
    extremes.ordered &= ordered == 3;
    return k;
}
#endif

} // namespace

std::optional<std::pair<int, int>> ThinCandleColumns::Draw(LineBatch& lines) const
{
    // Named copies rather than a structured binding: the lambdas below capture them.
    const CDrawBlock::ColumnReader *const opens = columns[0], *const highs = columns[1], *const lows = columns[2],
                                      *const closes = columns[3];
    // The columns read straight where every bar in view lies within them.
    const bool inside = first >= 0 && opens->data && highs->data && lows->data && closes->data
                        && last < std::min(std::min(opens->readable, highs->readable), std::min(lows->readable, closes->readable));
    const double *const o = opens->data, *const h = highs->data, *const l = lows->data, *const c = closes->data;
    const bool noWicks = bodiesOnly, upper = upperWick, lower = lowerWick;
    const auto bar = [&, inside, o, h, l, c, noWicks](int i) __attribute__((always_inline)) {
        Bar b = inside ? Bar{o[i], h[i], l[i], c[i], false} : Bar{(*opens)(i), (*highs)(i), (*lows)(i), (*closes)(i), false};
        if (noWicks)
            b.high = b.low = 0.0;
        b.drawn = b.open != DBL_MAX && b.close != DBL_MAX && b.high != DBL_MAX && b.low != DBL_MAX;
        return b;
    };
    const auto topOf = [upper](const Bar& b) { return upper ? b.high : std::max(b.open, b.close); };
    const auto bottomOf = [lower](const Bar& b) { return lower ? b.low : std::min(b.open, b.close); };
    // The rows of the bars' values as LinearRows gives them, the scale prepared once.
    const LinearRows& linear = *rows;
    const LinearRows::Scale scale = linear.empty ? LinearRows::Scale{} : linear.Prepared();
    const auto y = [&](double v) { return linear.empty || v == DBL_MAX ? -1 : scale(v); };

    // The set a bar takes in the walk over every bar: its own open and close against the bar
    // drawn before it in view (the first bar drawn: against the close before it).
    const auto setOf = [&](int i, const Bar& b) __attribute__((always_inline)) {
        int j = i - 1;
        while (j >= first && !bar(j).drawn)
            --j;
        CandleSetChooser chooser(*series, compareType, sameType);
        if (j >= first) {
            const Bar before = bar(j);
            chooser.Passed(before.open, before.close);
        } else if (i > 0) {
            chooser.SetReference((*closes)(i - 1));
        }
        return chooser.Choose(i, b.open, b.close);
    };
    // A bar without a set of its own keeps the last set before it (none before the first).
    // An answer found for bar `keptTo` (the set of bar `keptFrom`, none when keptFrom is
    // before the first) stands for every bar between the two; for a bar after keptTo only the
    // bars after keptTo are searched before it stands again.
    int keptFrom = 0, keptTo = -1;
    BarColourSet kept = BarColourSet::None;
    const auto colourOf = [&](int i, const Bar& b) __attribute__((always_inline)) {
        if (const BarColourSet own = setOf(i, b); own != BarColourSet::None)
            return own;
        if (keptFrom < i && i <= keptTo)
            return kept;
        const bool extends = keptFrom < i && keptTo >= first && keptTo < i;
        for (int j = i - 1; j >= (extends ? keptTo + 1 : first); --j) {
            const Bar earlier = bar(j);
            if (!earlier.drawn)
                continue;
            if (const BarColourSet set = setOf(j, earlier); set != BarColourSet::None) {
                keptFrom = j;
                keptTo = i;
                kept = set;
                return kept;
            }
        }
        if (!extends) {
            keptFrom = first - 1;
            kept = BarColourSet::None;
        }
        keptTo = i;
        return kept;
    };

    // A bar's rows as ColumnRuns::AddLine(x, top row, bottom row) takes them.
    const auto runOf = [](int from, int to) {
        return std::pair<int, int>(from < to ? from : to + (to < from), from > to ? from : std::max(from, to - 1));
    };
    // A one-row bar at x = 0 draws nothing (its place meets the end of the bar before).
    const auto paints = [](int x, int yTop, int yBottom) { return yTop != yBottom || x != 0; };

    // The exact test of a bar hidden by the rows taken while they are one run: its top on
    // them and its bottom no more than a row below them, as values against the least value
    // of each bounding row (RowThresholds), which needs no row of the bar's own. A bar whose
    // bottom lies above its top, or with a NaN, fails it and is placed. Both this and the
    // column's reach below need a row that only falls as the value rises, infinities too: a
    // scale of finite ends, height and fill (on a scale with an infinite end, infinite
    // values take the last row), not inverted.
    const bool falling = !linear.empty && !linear.invert && linear.height > 0 && linear.fill > 0.0
                         && std::isfinite(linear.fill) && std::isfinite(linear.max) && std::isfinite(linear.min)
                         && std::isfinite(linear.max - linear.min);
    std::optional<RowThresholds> thresholds;
    if (falling)
        thresholds.emplace(scale);
    ColumnCover cover;
    double topBelow = 0.0, topFrom = NAN, bottomFrom = 0.0; // hidden: topFrom <= t < topBelow, u >= bottomFrom
    const auto bound = [&] {
        if (!thresholds || !cover.OneRun() || cover.Empty()) {
            topFrom = NAN;
            return;
        }
        topBelow = thresholds->AtOrAbove(cover.Low() - 1);
        topFrom = thresholds->AtOrAbove(cover.High());
        bottomFrom = thresholds->AtOrAbove(cover.High() + 1);
    };
    // The column's runs painted, written after its walk top down, a run of one colour that
    // meets the next of the same colour with it; the place the last run painted in the walk
    // left the pen at, where the walk's own lines leave it. While the rows taken are one run
    // the runs painted above it come each above the last, those below it (and the first)
    // each below the last: the column's order is the first reversed, then the second; runs
    // taken once the rows came apart are put in order.
    struct Piece {
        int from, to;
        const QColor* colour;
    };
    std::vector<Piece> above, below;
    size_t aboveCount = 0, belowCount = 0;
    bool inOrder = true;
    int lastTo = 0;
    const auto room = [](std::vector<Piece>& pieces, size_t count) {
        if (pieces.size() < count + 1)
            pieces.resize(count + 1);
    };
    std::optional<QPoint> penAt;
    const auto write = [&](int x) {
        if (aboveCount + belowCount == 0)
            return;
        penAt = QPoint(x, lastTo + 1);
        if (!inOrder) {
            std::reverse(above.begin(), above.begin() + std::ptrdiff_t(aboveCount));
            above.resize(aboveCount);
            above.insert(above.end(), below.begin(), below.begin() + std::ptrdiff_t(belowCount));
            std::sort(above.begin(), above.end(), [](const Piece& p, const Piece& q) { return p.from > q.from; });
            aboveCount = above.size();
            belowCount = 0;
        }
        const auto line = [&](const Piece& run) { lines.Column(x, run.from, run.to, run.colour); };
        const Piece& top = aboveCount > 0 ? above[aboveCount - 1] : below[0];
        Piece run = top;
        const auto add = [&](const Piece& p) {
            if (p.from == run.to + 1 && p.colour == run.colour) {
                run.to = p.to;
                return;
            }
            line(run);
            run = p;
        };
        for (size_t k = aboveCount; k-- > 1;)
            add(above[k - 1]);
        for (size_t k = aboveCount > 0 ? 0 : 1; k < belowCount; ++k)
            add(below[k]);
        line(run);
        aboveCount = belowCount = 0;
        inOrder = true;
    };
    // Each set's colour as the first set of the same colour holds it, so that runs of two sets
    // drawn alike (rising and falling against the bar before, say) are joined.
    std::array<const QColor*, BAR_COLOUR_SETS> colourOfSet = colours;
    for (size_t s = 0; s < colourOfSet.size(); ++s)
        for (size_t r = 0; r < s; ++r)
            if (*colours[r] == *colours[s]) {
                colourOfSet[s] = colours[r];
                break;
            }
    std::vector<double> tops, bottoms;
    for (int a = first; a <= last;) {
        // The column's bars a..b.
        const int x = (*lefts)(a - first);
        const int b = lefts->LastInColumn(a - first, last - first) + first;
        // Every row a bar of the column reaches, for a column whose taken rows come apart.
        const auto span = [&] {
            int top = INT_MAX, bottom = INT_MIN;
            for (int i = a; i <= b; ++i) {
                const Bar v = bar(i);
                if (!v.drawn)
                    continue;
                const auto [low, high] = runOf(y(topOf(v)), y(bottomOf(v)));
                top = std::min(top, low);
                bottom = std::max(bottom, high);
            }
            return std::pair<int, int>(top, bottom);
        };
        cover.Begin();
        bound();
        // The column's tops and bottoms read in the order of memory (an empty bar's top NaN),
        // then walked back. Where every bar drawn has its bottom at or below its top, the rows
        // the column reaches run from its highest top's down to its lowest top's or a row
        // above its lowest bottom's: once those are taken the bars before are hidden.
        tops.resize(size_t(b - a + 1));
        bottoms.resize(size_t(b - a + 1));
        ColumnExtremes extremes;
        int next = a;
#ifdef __SSE2__
        if (inside)
            next = a + ReadTwoAtATime(o + a, h + a, l + a, c + a, b - a + 1, noWicks, upper, lower, tops.data(),
                                   bottoms.data(), extremes);
#endif
        for (int i = next; i <= b; ++i) {
            const Bar v = bar(i);
            const double t = topOf(v), u = bottomOf(v);
            tops[size_t(i - a)] = v.drawn ? t : NAN;
            bottoms[size_t(i - a)] = u;
            if (v.drawn)
                extremes.Widen(t, u);
        }
        int reachTop = INT_MIN, reachBottom = INT_MAX;
        if (falling && extremes.ordered && extremes.highestTop >= extremes.lowestBottom) {
            reachTop = y(extremes.highestTop);
            reachBottom = std::max(y(extremes.lowestTop), y(extremes.lowestBottom) - 1);
        }
        for (int i = b; i >= a; --i) {
            const double t = tops[size_t(i - a)], u = bottoms[size_t(i - a)];
            if ((t >= topFrom) & !(t >= topBelow) & (u >= bottomFrom) & (u <= t))
                continue;
            if (t != t) {
                const Bar v = bar(i);
                if (!v.drawn)
                    continue;
            }
            const int yTop = y(t), yBottom = y(u);
            if (!paints(x, yTop, yBottom))
                continue;
            const auto [low, high] = runOf(yTop, yBottom);
            // Hidden whole by the later bars: its set is not needed.
            if (cover.Covers(low, high))
                continue;
            if (!cover.Joins(low, high)) {
                const auto [top, bottom] = span();
                cover.ToBits(top, bottom);
            }
            const Bar v = bar(i);
            const BarColourSet set = colourOf(i, v);
            const QColor* colour = set == BarColourSet::None ? nullptr : colourOfSet[size_t(SetIndex(set))];
            room(above, aboveCount);
            room(below, belowCount);
            if (cover.OneRun() && !cover.Empty()) {
                // Rows above the run, rows below it or both, kept without a branch on which
                // (the side a bar grows the run on is as likely as not).
                const int runLow = cover.Low(), runHigh = cover.High();
                above[aboveCount] = Piece{low, runLow - 1, colour};
                aboveCount += low < runLow;
                below[belowCount] = Piece{runHigh + 1, high, colour};
                belowCount += high > runHigh;
                lastTo = high > runHigh ? high : runLow - 1;
                cover.Widen(low, high);
            } else {
                inOrder = inOrder && cover.OneRun();
                cover.Take(low, high, [&](int from, int to) {
                    room(below, belowCount);
                    below[belowCount++] = Piece{from, to, colour};
                    lastTo = to;
                });
            }
            if (!cover.OneRun())
                continue;
            if (cover.Low() <= reachTop && cover.High() >= reachBottom)
                break;
            bound();
        }
        write(x);
        a = b + 1;
    }
    if (penAt)
        lines.MoveTo(penAt->x(), penAt->y());

    for (int i = last; i >= first; --i) {
        const Bar v = bar(i);
        if (!v.drawn)
            continue;
        const int yTop = y(topOf(v)), yBottom = y(bottomOf(v));
        if (paints((*lefts)(i - first), yTop, yBottom))
            return std::pair<int, int>(yTop, yBottom);
    }
    return std::nullopt;
}
