#include "DenseLineKernels.h"

#include "FormulaCalc/KernelBuilds.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DENSE_LINE_WIDE_BUILD 1
#define DENSE_LINE_WIDE __attribute__((target("avx2")))
#else
#define DENSE_LINE_WIDE_BUILD 0
#endif

namespace dense_line {
namespace {

// What the values of one column's points a..b tell at once.
struct ColumnValues {
    double low = 0.0, high = 0.0; // the lowest and highest value
    double largestStep = 0.0; // of |values[k + 1] - values[k]|, a <= k < b
    bool unusual = false; // a break (DBL_MAX), NaN or an infinity among them
};

// The rows of a column's lowest and highest value, of its last point and of the point after
// it, and whether the first two lie well inside the band (LinearRows::WellInside).
struct ColumnEdges {
    int low = 0, high = 0, last = 0, next = 0;
    bool inside = false;
};

// The rows a column's drawn points lie on, on a dense view: point a (on row rowA) and each
// point j of a + 1..b whose row lies more than a row from point j - 1's (the rule draws the
// step to it); low and high the lowest and highest of those rows, last the row of the last.
struct DrawnRows {
    int low = 0, high = 0, last = 0;
};

// Steps k..b - 1 one at a time, into c.
inline void ScanSteps(const double* values, int k, int b, ColumnValues& c)
{
    for (; k < b; ++k) {
        const double to = values[k + 1];
        c.largestStep = std::max(std::fabs(to - values[k]), c.largestStep);
        c.low = std::min(to, c.low);
        c.high = std::max(to, c.high);
        c.unusual = c.unusual || !(std::fabs(to) < DBL_MAX);
    }
}

// Points from..b one at a time after the point on row before, into d. Without a branch a
// point: on a jumpy line whether a step moves more than a row is a toss-up.
inline void DrawnSteps(const double* values, int from, int b, int before, const LinearRows::Scale& scale,
                       DrawnRows& d)
{
    for (int j = from; j <= b; ++j) {
        const int row = scale(values[j]);
        d.last = std::abs(row - before) > 1 ? row : d.last;
        d.low = std::min(d.low, d.last);
        d.high = std::max(d.high, d.last);
        before = row;
    }
}

// A column's answer from its values (points a..b, rowA the row of point a while the line runs
// through it, -1 otherwise; after the value of point b + 1): the walk's rule for a column
// (DenseLineWalk.h) on the build's scan, edges and drawn rows.
template <typename Build>
inline __attribute__((always_inline)) ColumnRows Answer(const Build& build, const LineSetup& line,
                                                        const double* values, int a, int b, int rowA, double after)
{
    ColumnRows out;
    if (rowA == -1 || after == DBL_MAX) {
        out.next = after == DBL_MAX || values[b] == DBL_MAX ? -1 : line.scale(after);
        return out;
    }
    const ColumnValues c = build.Scan(values, a, b);
    if (c.unusual) {
        out.next = values[b] == DBL_MAX ? -1 : line.scale(after);
        return out;
    }
    const ColumnEdges e = build.Edges(c.low, c.high, values[b], after);
    out.next = e.next;
    // A row is monotonic in the value, so the column's rows lie between those of its lowest
    // and highest value; a point on row -1 is taken for a break.
    if (!(std::min(e.low, e.high) > -1 || std::max(e.low, e.high) < -1))
        return out;
    out.walk = false;
    if (line.sparse) {
        out.low = std::min(e.low, e.high);
        out.high = std::max(e.low, e.high);
        out.last = e.last;
    } else if (e.inside && c.largestStep <= line.stillStep) {
        out.low = out.high = out.last = rowA;
    } else {
        const DrawnRows d = build.Drawn(values, a, b, rowA, e.inside);
        out.low = d.low;
        out.high = d.high;
        out.last = d.last;
    }
    return out;
}

// Every column in turn. Point k's row while the line runs through it follows from the values
// alone: the row of its value where it and the point before have values, -1 otherwise (the
// point-by-point walk's previousY).
template <typename Build>
inline __attribute__((always_inline)) void AllColumns(const Build& build, const double* values, int n,
                                                      const int* ends, int count, const LineSetup& line,
                                                      ColumnRows* out)
{
    if (line.empty) {
        std::fill_n(out, count, ColumnRows());
        return;
    }
    int rowA = -1;
    for (int i = 0, a = 0; i < count; a = ends[i] + 1, ++i) {
        const int b = ends[i];
        out[i] = Answer(build, line, values, a, b, rowA, b < n ? values[b + 1] : DBL_MAX);
        rowA = out[i].next;
    }
}

struct BaselineBuild {
    const LinearRows::Scale& scale;

    ColumnValues Scan(const double* values, int a, int b) const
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
            __m128d low = _mm_set1_pd(values[a]), high = low, largest = _mm_setzero_pd(), unusual = largest;
            for (; k + 2 <= b; k += 2) {
                const __m128d from = _mm_loadu_pd(values + k);
                const __m128d to = _mm_loadu_pd(values + k + 1);
                largest = _mm_max_pd(_mm_and_pd(_mm_sub_pd(to, from), magnitude), largest);
                low = _mm_min_pd(to, low);
                high = _mm_max_pd(to, high);
                unusual = _mm_or_pd(unusual, _mm_cmpnlt_pd(_mm_and_pd(to, magnitude), none));
            }
            double l[2], h[2], s[2];
            _mm_storeu_pd(l, low);
            _mm_storeu_pd(h, high);
            _mm_storeu_pd(s, largest);
            c.low = std::min(l[0], l[1]);
            c.high = std::max(h[0], h[1]);
            c.largestStep = std::max(s[0], s[1]);
            c.unusual = c.unusual || _mm_movemask_pd(unusual) != 0;
        }
#endif
        ScanSteps(values, k, b, c);
        return c;
    }
    ColumnEdges Edges(double low, double high, double last, double next) const
    {
        const double lowOffset = scale.Offset(low), highOffset = scale.Offset(high);
        return ColumnEdges{scale.Row(lowOffset), scale.Row(highOffset), scale(last), scale(next),
                           scale.Inside(lowOffset) && scale.Inside(highOffset)};
    }
    DrawnRows Drawn(const double* values, int a, int b, int rowA, bool) const
    {
        DrawnRows d{rowA, rowA, rowA};
        DrawnSteps(values, a + 1, b, rowA, scale, d);
        return d;
    }
};

__attribute__((flatten)) void ColumnsBaseline(const double* values, int n, const int* ends, int count,
                                              const LineSetup& line, ColumnRows* out)
{
    AllColumns(BaselineBuild{line.scale}, values, n, ends, count, line, out);
}

#if DENSE_LINE_WIDE_BUILD

// Four values at a time, by the scale's arithmetic (no fused multiply-add: each step rounds
// as the scalar one does).
struct WideBuild {
    const LinearRows::Scale& scale;
    __m256d max, range, h, fill, margin, base, sign, first, last, reciprocal, tolerance, farthest, magnitude;
    __m128i top;

    DENSE_LINE_WIDE explicit WideBuild(const LinearRows::Scale& s) : scale(s)
    {
        max = _mm256_set1_pd(s.max);
        range = _mm256_set1_pd(s.range);
        h = _mm256_set1_pd(s.h);
        fill = _mm256_set1_pd(s.fill);
        margin = _mm256_set1_pd(s.margin);
        base = _mm256_set1_pd(s.base);
        sign = _mm256_set1_pd(s.sign);
        first = _mm256_set1_pd(s.first);
        last = _mm256_set1_pd(s.last);
        reciprocal = _mm256_set1_pd(1.0 / s.range);
        tolerance = _mm256_set1_pd(s.OffsetTolerance());
        farthest = _mm256_set1_pd(2.0 * std::max(std::fabs(s.first), std::fabs(s.last)));
        magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
        top = _mm_set1_epi32(s.top);
    }

    DENSE_LINE_WIDE ColumnValues Scan(const double* values, int a, int b) const
    {
        ColumnValues c;
        c.low = c.high = values[a];
        c.unusual = !(std::fabs(values[a]) < DBL_MAX);
        int k = a;
        if (b - a >= 8) {
            // Four steps at a time. Every unusual value but NaN is an extreme at or beyond
            // DBL_MAX.
            __m256d low = _mm256_set1_pd(values[a]), high = low, largest = _mm256_setzero_pd(), nan = largest;
            for (; k + 4 <= b; k += 4) {
                const __m256d from = _mm256_loadu_pd(values + k);
                const __m256d to = _mm256_loadu_pd(values + k + 1);
                largest = _mm256_max_pd(_mm256_and_pd(_mm256_sub_pd(to, from), magnitude), largest);
                nan = _mm256_or_pd(nan, _mm256_cmp_pd(to, to, _CMP_UNORD_Q));
                low = _mm256_min_pd(to, low);
                high = _mm256_max_pd(to, high);
            }
            c.low = Lowest(low);
            c.high = Highest(high);
            c.largestStep = Highest(largest);
            c.unusual = c.unusual || _mm256_movemask_pd(nan) != 0 || !(c.high < DBL_MAX) || !(c.low > -DBL_MAX);
        }
        ScanSteps(values, k, b, c);
        return c;
    }

    // The lowest and the highest of four values (no NaN among them where it matters: the
    // column is then unusual).
    static DENSE_LINE_WIDE double Lowest(__m256d v)
    {
        const __m128d two = _mm_min_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
        return _mm_cvtsd_f64(_mm_min_sd(two, _mm_unpackhi_pd(two, two)));
    }
    static DENSE_LINE_WIDE double Highest(__m256d v)
    {
        const __m128d two = _mm_max_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
        return _mm_cvtsd_f64(_mm_max_sd(two, _mm_unpackhi_pd(two, two)));
    }

    // Scale::Offset of four values.
    DENSE_LINE_WIDE __m256d Offsets(__m256d v) const
    {
        const __m256d p = _mm256_add_pd(base, _mm256_mul_pd(sign, _mm256_div_pd(_mm256_sub_pd(max, v), range)));
        return _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(h, p), fill), margin);
    }
    // Scale::Row of four offsets.
    DENSE_LINE_WIDE __m128i Rows(__m256d offset) const
    {
        offset = _mm256_blendv_pd(offset, last, _mm256_cmp_pd(offset, offset, _CMP_UNORD_Q));
        offset = _mm256_max_pd(first, _mm256_min_pd(offset, last));
        return _mm_add_epi32(_mm256_cvttpd_epi32(offset), top);
    }
    // Scale::Offset of four values, taken with the range's reciprocal instead of a division
    // where that leaves every row and every edge of the band where it is: an offset within
    // twice the band's reach of top lies within the tolerance of the scale's own
    // (LinearRows::Scale::OffsetTolerance), so where no whole number lies that near it, both
    // lie between the same whole numbers and the band's edges are whole numbers. Where one
    // does, or an offset lies farther out (or is no number), the four are divided.
    template <bool reach>
    DENSE_LINE_WIDE __m256d NearOffsets(__m256d v) const
    {
        const __m256d p = _mm256_add_pd(base, _mm256_mul_pd(sign, _mm256_mul_pd(_mm256_sub_pd(max, v), reciprocal)));
        const __m256d offset = _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(h, p), fill), margin);
        const __m256d whole = _mm256_round_pd(offset, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        __m256d divide = _mm256_cmp_pd(_mm256_and_pd(_mm256_sub_pd(offset, whole), magnitude), tolerance, _CMP_NGE_UQ);
        if constexpr (reach)
            divide = _mm256_or_pd(divide, _mm256_cmp_pd(_mm256_and_pd(offset, magnitude), farthest, _CMP_NLE_UQ));
        if (_mm256_movemask_pd(divide) != 0) [[unlikely]]
            return Offsets(v);
        return offset;
    }
    // The rows of four values whose offsets lie within the band.
    DENSE_LINE_WIDE __m128i RowsWithin(__m256d v) const { return Rows(NearOffsets<false>(v)); }

    DENSE_LINE_WIDE ColumnEdges Edges(double lowValue, double highValue, double lastValue, double nextValue) const
    {
        const __m256d offset = NearOffsets<true>(_mm256_setr_pd(lowValue, highValue, lastValue, nextValue));
        const __m256d above = _mm256_cmp_pd(offset, _mm256_add_pd(first, _mm256_set1_pd(1.0)), _CMP_GT_OQ);
        const __m256d below = _mm256_cmp_pd(offset, _mm256_sub_pd(last, _mm256_set1_pd(1.0)), _CMP_LT_OQ);
        alignas(16) int rows[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(rows), Rows(offset));
        return ColumnEdges{rows[0], rows[1], rows[2], rows[3],
                           (_mm256_movemask_pd(_mm256_and_pd(above, below)) & 3) == 3};
    }

    // Four points at a time: their rows, whether each lies more than a row from the one
    // before, and per lane the lowest and highest drawn row and the last drawn one with its
    // place; the last one to three points masked.
    template <bool inside>
    DENSE_LINE_WIDE DrawnRows DrawnIn(const double* values, int a, int b, int rowA) const
    {
        DrawnRows d{rowA, rowA, rowA};
        const __m128i one = _mm_set1_epi32(1), four = _mm_set1_epi32(4);
        __m128i before = _mm_set1_epi32(rowA); // its last lane: the row of the point before
        __m128i low = before, high = before, lastRow = before;
        __m128i lastAt = _mm_set1_epi32(-1), at = _mm_setr_epi32(0, 1, 2, 3);
        const auto take = [&](__m128i row, __m128i counted) DENSE_LINE_WIDE {
            const __m128i previous = _mm_alignr_epi8(row, before, 12);
            const __m128i moves =
                _mm_and_si128(counted, _mm_cmpgt_epi32(_mm_abs_epi32(_mm_sub_epi32(row, previous)), one));
            low = _mm_min_epi32(low, _mm_blendv_epi8(low, row, moves));
            high = _mm_max_epi32(high, _mm_blendv_epi8(high, row, moves));
            lastRow = _mm_blendv_epi8(lastRow, row, moves);
            lastAt = _mm_blendv_epi8(lastAt, at, moves);
            at = _mm_add_epi32(at, four);
            before = row;
        };
        const __m128i all = _mm_set1_epi32(-1);
        int j = a + 1;
        for (; j + 3 <= b; j += 4) {
            const __m256d v = _mm256_loadu_pd(values + j);
            take(inside ? RowsWithin(v) : Rows(Offsets(v)), all);
        }
        if (j <= b) {
            const __m128i lanes = _mm_cmpgt_epi32(_mm_set1_epi32(b - j + 1), _mm_setr_epi32(0, 1, 2, 3));
            const __m256d v = _mm256_maskload_pd(values + j, _mm256_cvtepi32_epi64(lanes));
            take(inside ? RowsWithin(v) : Rows(Offsets(v)), lanes);
        }
        // Every lane began with rowA, so the lanes' answers hold it; the last drawn row is
        // the one of the lane whose place is the last (rowA where none is drawn: every
        // place is then -1 and lane 0 holds rowA).
        low = _mm_min_epi32(low, _mm_shuffle_epi32(low, 0x4E));
        high = _mm_max_epi32(high, _mm_shuffle_epi32(high, 0x4E));
        __m128i latest = _mm_max_epi32(lastAt, _mm_shuffle_epi32(lastAt, 0x4E));
        latest = _mm_max_epi32(latest, _mm_shuffle_epi32(latest, 0xB1));
        d.low = _mm_cvtsi128_si32(_mm_min_epi32(low, _mm_shuffle_epi32(low, 0xB1)));
        d.high = _mm_cvtsi128_si32(_mm_max_epi32(high, _mm_shuffle_epi32(high, 0xB1)));
        const int lane = __builtin_ctz(unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(lastAt, latest)))));
        alignas(16) int rows[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(rows), lastRow);
        d.last = rows[lane];
        return d;
    }
    DENSE_LINE_WIDE DrawnRows Drawn(const double* values, int a, int b, int rowA, bool inside) const
    {
        if (b - a < 8) {
            DrawnRows d{rowA, rowA, rowA};
            DrawnSteps(values, a + 1, b, rowA, scale, d);
            return d;
        }
        return inside ? DrawnIn<true>(values, a, b, rowA) : DrawnIn<false>(values, a, b, rowA);
    }
};

DENSE_LINE_WIDE __attribute__((flatten)) void ColumnsWide(const double* values, int n, const int* ends, int count,
                                                          const LineSetup& line, ColumnRows* out)
{
    AllColumns(WideBuild(line.scale), values, n, ends, count, line, out);
}

#endif

} // namespace

ColumnsKernel ChosenColumnsKernel()
{
#if DENSE_LINE_WIDE_BUILD
    if (formula::WideKernelsChosen())
        return ColumnsWide;
#endif
    return ColumnsBaseline;
}

} // namespace dense_line
