// Thin candles drawn a pixel column at a time, from each column's last bar back.
#include "ThinCandleColumns.h"

#include "ColumnCover.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

namespace {

struct Bar {
    double open, high, low, close;
    bool drawn;
};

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
    const LinearRows y = *rows;

    // The set a bar takes in the walk over every bar: its own open and close against the bar
    // drawn before it in view (the first bar drawn: against the close before it).
    const auto setOf = [&](int i, const Bar& b) {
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
    const auto colourOf = [&](int i, const Bar& b) {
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

    ColumnCover cover;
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
        // The tops and bottoms of the bars taken so far whose top is not below their bottom:
        // while the rows taken are one run, a bar of that kind with its top between their tops
        // and its bottom not below their lowest bottom lies within the run (rows only fall as
        // values rise, a NaN is never such a bar), which needs no row of its own.
        double highestTaken = -INFINITY, lowestTaken = INFINITY, lowestBottomTaken = INFINITY;
        const auto taken = [&](double t, double u) {
            if (u <= t) {
                highestTaken = std::max(highestTaken, t);
                lowestTaken = std::min(lowestTaken, t);
                lowestBottomTaken = std::min(lowestBottomTaken, u);
            }
        };
        // The column's tops and bottoms read in the order of memory (an empty bar's top NaN),
        // then walked back.
        tops.resize(size_t(b - a + 1));
        bottoms.resize(size_t(b - a + 1));
        for (int i = a; i <= b; ++i) {
            const Bar v = bar(i);
            tops[size_t(i - a)] = v.drawn ? topOf(v) : NAN;
            bottoms[size_t(i - a)] = bottomOf(v);
        }
        for (int i = b; i >= a; --i) {
            const double t = tops[size_t(i - a)], u = bottoms[size_t(i - a)];
            if (t != t) {
                const Bar v = bar(i);
                if (!v.drawn)
                    continue;
            }
            if (cover.OneRun() & (u <= t) & (t <= highestTaken) & (t >= lowestTaken) & (u >= lowestBottomTaken))
                continue;
            const int yTop = y(t), yBottom = y(u);
            if (!paints(x, yTop, yBottom))
                continue;
            const auto [low, high] = runOf(yTop, yBottom);
            // Hidden whole by the later bars: its set is not needed.
            if (cover.Covers(low, high)) {
                taken(t, u);
                continue;
            }
            if (!cover.Joins(low, high)) {
                const auto [top, bottom] = span();
                cover.ToBits(top, bottom);
            }
            const Bar v = bar(i);
            const BarColourSet set = colourOf(i, v);
            const QColor* colour = set == BarColourSet::None ? nullptr : colours[size_t(SetIndex(set))];
            cover.Take(low, high, [&](int from, int to) {
                if (colour)
                    lines.Line(x, from, x, to + 1, *colour);
                else
                    lines.Line(x, from, x, to + 1);
            });
            taken(t, u);
        }
        a = b + 1;
    }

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
