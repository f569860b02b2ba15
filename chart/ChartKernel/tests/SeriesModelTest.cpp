// Randomised differential tests: a series and a data store against plain vector models.
// Each step applies one operation to both and compares everything observable, so that a
// fault in the growth, the indices or the bounds shows up as a difference (and, under the
// sanitizers, as a bad access).
#include "ChartKernel/PacketMemory.h"
#include "SeriesTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// One engine feeds a whole run, so a seed names a fixed sequence of draws for a given standard
// library. Adding, dropping or reordering a draw anywhere changes the steps that follow it, and a
// seed noted from a failure then no longer reaches the same state.
class Random {
public:
    explicit Random(unsigned seed) : m_engine(seed) {}
    // Yields 0 to n - 1. The clamp makes n = 0 return 0, since a uniform_int_distribution whose
    // upper bound lies under its lower bound is undefined.
    int below(int n) { return std::uniform_int_distribution<int>(0, std::max(n - 1, 0))(m_engine); }
    // Both ends are included, and low must not exceed high.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    // Small integers and the empty value, so that equality-based operations find matches.
    double value() { return below(8) == 0 ? E : between(-3, 6); }

private:
    std::mt19937 m_engine;
};

// What a series holds, kept by the rules of the design in the plainest form.
struct SeriesModel {
    Values v;
    // First index that counts: the search for the last available value does not look in front of
    // it.
    int start = 0;
    // Kept apart from the size on purpose: several operations change the values without moving it,
    // so it may point past the last value. It is -1 for a new series.
    int end = -1;

    int size() const { return static_cast<int>(v.size()); }
    // Clamps an end index that lies past the values. With 5 values and end = 7 the scan starts at
    // 4; with no values it gives -1.
    int scanEnd() const { return std::min(end, size() - 1); }
    // Walks back from the clamped end to the start index and returns the first position that is
    // not empty, or -1 if there is none, which includes an end that lies before the start.
    int lastAvail() const
    {
        for (int p = scanEnd(); p >= std::max(start, 0); --p)
            if (v[p] != E)
                return p;
        return -1;
    }
};

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well. Exact comparison of doubles is fine because the values drawn are small integers or the
// empty value.
void ExpectSame(const CPacket& p, const SeriesModel& m, int step)
{
    ASSERT_EQ(p.GetPacketSize(), m.size()) << "step " << step;
    ASSERT_EQ(ValuesOf(p), m.v) << "step " << step;
    ASSERT_EQ(p.GetEndIndex(), m.end) << "step " << step;
    ASSERT_EQ(p.GetStartIndex(), m.start) << "step " << step;
    ASSERT_EQ(p.GetLastAvailIndex(), m.size() ? m.lastAvail() : -1) << "step " << step;
    // A series with blocks must report a capacity of 1024 values per block, enough for its size.
    // One without blocks is exempt from both checks.
    if (p.GetBlockCount() > 0) {
        ASSERT_EQ(p.GetMaxPacketSize(), 1024 * p.GetBlockCount()) << "step " << step;
        ASSERT_GE(p.GetMaxPacketSize(), p.GetPacketSize()) << "step " << step;
    }
}

// Each random argument is drawn once into a local and given to both sides; drawing it twice would
// feed them different values. Argument ranges reach just outside the valid ones, so that refusals
// are tested too.
void ApplyRandomSeriesStep(Random& r, CPacket& p, SeriesModel& m)
{
    const int size = m.size();
    switch (r.below(14)) {
    case 0:
    case 1: { // appends dominate, as in real-time updates
        const double x = r.value();
        p.Add(x);
        m.v.push_back(x);
        // The size was read before the append, so it is the index of the new value: with 4 values
        // before, the end becomes 4.
        m.end = size;
        break;
    }
    case 2: {
        const int i = r.between(-2, size + 2);
        const double x = r.value();
        const int result = p.Insert(i, x);
        // Inserting at i == size is valid and appends. Wherever the value goes, the end index
        // moves to the last position, even if it was elsewhere before.
        if (i >= 0 && i <= size) {
            m.v.insert(m.v.begin() + i, x);
            m.end = size;
        }
        ASSERT_EQ(result, i >= 0 && i <= size ? 1 : 0);
        break;
    }
    case 3: {
        const int i = r.between(-2, size + 1);
        const int count = r.between(0, 4);
        const int shrink = r.below(2);
        const int result = p.Remove(i, count, shrink);
        int expected = 0;
        if (i >= 0 && i < size && count >= 1) {
            // The count is cut to what is left. From a b c d e, removing 2 at index 1 gives a d e
            // and result 1; without shrinking, the last two values are repeated to keep the
            // length, giving a d e d e. Removing 4 at index 3 takes only d and e: nothing lies
            // behind them, so the result is 0 although the values changed, and without shrinking
            // the two places become empty. The end index does not move in either case.
            const int n = std::min(count, size - i);
            const bool behind = size - i - n > 0;
            expected = behind ? 1 : 0;
            Values next(m.v.begin(), m.v.begin() + i);
            next.insert(next.end(), m.v.begin() + i + n, m.v.end());
            if (shrink != 1) {
                if (behind)
                    next.insert(next.end(), m.v.end() - n, m.v.end()); // the tail stays duplicated
                else
                    next.resize(size, E);
            }
            m.v = next;
        }
        ASSERT_EQ(result, expected);
        break;
    }
    case 4: {
        const int i = r.between(-1, size);
        const double x = r.value();
        ASSERT_EQ(p.Update(i, x), i >= 0 && i < size ? 1 : 0);
        if (i >= 0 && i < size)
            m.v[i] = x;
        break;
    }
    case 5: {
        if (size == 0)
            break;
        const int from = r.between(-1, size - 1);
        const int to = r.between(from, size);
        const double value = r.value();
        const int shrink = r.below(2);
        const int result = p.Trim(from, to, value, shrink);
        // A range that sticks out on either side must be refused whole, leaving values and indices
        // as they were.
        if (from < 0 || to >= size) {
            ASSERT_EQ(result, 0);
            break;
        }
        Values kept(m.v.begin(), m.v.begin() + from);
        for (int q = from; q <= to; ++q)
            if (m.v[q] != value)
                kept.push_back(m.v[q]);
        kept.insert(kept.end(), m.v.begin() + to + 1, m.v.end());
        // Without shrinking, the positions behind the compacted values keep their old contents.
        // Trimming the value 2 from 1 2 2 3 over indices 1 to 2 keeps 1 3, then adds the old
        // values from index 2 on, giving 1 3 2 3.
        if (shrink == 0)
            kept.insert(kept.end(), m.v.begin() + kept.size(), m.v.end());
        m.v = kept;
        // An accepted trim resets both indices, even if no value matched. If nothing remains, the
        // end becomes -1.
        m.start = 0;
        m.end = m.size() - 1;
        ASSERT_EQ(result, 1);
        break;
    }
    case 6: {
        const int n = r.between(0, 3);
        p.Shift(1, n);
        // Values move towards the front and the length stays: 1 2 3 shifted by 2 becomes 3 and two
        // empty values. The min keeps the iterator inside the vector when n exceeds the size.
        if (size > 0 && n > 0) {
            Values next(m.v.begin() + std::min(n, size), m.v.end());
            next.resize(size, E);
            m.v = next;
        }
        break;
    }
    case 7: {
        const int mode = r.between(0, 2);
        const double x = r.value();
        p.AddShift(x, mode);
        if (size == 0)
            break;
        // For 1 2 3 and a new 9, mode 1 drops the oldest value and gives 2 3 9. Mode 0 moves the
        // values the other way, repeating the first, and gives 1 1 9. Mode 2, or mode 0 on a
        // single value, overwrites just the last one.
        if (mode == 1)
            m.v.erase(m.v.begin()), m.v.push_back(x);
        else if (mode == 0 && size >= 2)
            m.v.insert(m.v.begin(), m.v[0]), m.v.erase(m.v.end() - 2, m.v.end()), m.v.push_back(x);
        else
            m.v.back() = x;
        break;
    }
    case 8: {
        const double x = r.value();
        // Both positions must be taken before the append, which changes the size they are computed
        // from.
        const int lastAvail = m.lastAvail();
        const int e = std::max(m.scanEnd(), -1);
        p.AddLastAvail(x);
        m.v.push_back(E);
        // The value after the last available one (or after the end); the position after
        // the end is empty unless the value went there.
        m.v[e + 1] = E;
        // Must follow the clearing above, since both can hit the same position. With 1 2 and an
        // empty third value, end = 2, x lands at index 2 and index 3 stays empty. With 1 2 3 4 and
        // end = 1, both writes go to index 2, and the result is 1 2 x 4 plus an empty value.
        m.v[(lastAvail >= 0 ? lastAvail : e) + 1] = x;
        m.end = size;
        break;
    }
    case 9: {
        const int order = r.below(2);
        // The whole series is sorted whatever the start and end indices say, and empty values take
        // part by their numeric value.
        p.SortPacket(order);
        if (order == 1)
            std::sort(m.v.begin(), m.v.end());
        else
            std::sort(m.v.begin(), m.v.end(), std::greater<>());
        break;
    }
    case 10: { // indices as other code leaves them: past the end, before the start
        m.end = r.between(-1, size + 3);
        m.start = r.between(0, size);
        p.SetEndIndex(m.end);
        p.SetStartIndex(m.start);
        break;
    }
    case 11: {
        const double x = r.value();
        p.AccumAdd(x);
        // The appended value is x itself; no running sum over earlier values is expected.
        m.v.push_back(x == E ? E : x);
        m.end = size;
        break;
    }
    case 12: {
        const int i = r.between(-1, size);
        const int j = r.between(-1, size);
        const bool valid = i >= 0 && i < size && j >= 0 && j < size;
        ASSERT_EQ(p.Swap(i, j), valid ? 1 : 0);
        if (valid)
            std::swap(m.v[i], m.v[j]);
        break;
    }
    case 13: {
        const int i = r.between(-3, size + 3);
        const double x = r.value();
        p[i] = x; // element access writes only inside [start, size)
        if (i >= 0 && i >= m.start && i < size)
            m.v[i] = x;
        break;
    }
    }
}

// Compares reads that leave the series unchanged. A refused range returns early, so the lag
// comparison runs only on steps whose range was accepted.
void ExpectSameReads(Random& r, CPacket& p, const SeriesModel& m)
{
    const int size = m.size();
    const int from = r.between(-1, size);
    const int to = r.between(-1, size);
    double max = 0, min = 0;
    int maxIndex = 0, minIndex = 0;
    const double range = p.GetMaxMinValueIndex(from, to, max, min, maxIndex, minIndex, 0);
    // A from greater than to is not refused: it is an empty range, for which both indices come
    // back as -1.
    if (from < 0 || size < 1 || to >= size) {
        ASSERT_EQ(range, E);
        return;
    }
    int expectedMax = -1, expectedMin = -1;
    for (int q = from; q <= to; ++q) {
        if (m.v[q] == E)
            continue;
        // The strict comparison keeps the first of equal values: for 3 5 5 the index of the
        // maximum is 1. The minimum follows the same rule.
        if (expectedMax < 0 || m.v[q] > m.v[expectedMax])
            expectedMax = q;
        if (expectedMin < 0 || m.v[q] < m.v[expectedMin])
            expectedMin = q;
    }
    ASSERT_EQ(maxIndex, expectedMax);
    ASSERT_EQ(minIndex, expectedMin);
    if (expectedMax >= 0) {
        ASSERT_EQ(range, m.v[expectedMax] - m.v[expectedMin]);
    }

    const int k = r.between(-2, 3);
    const CPacket lag = p(k);
    // Position q of the lagged series reads q - k, but nothing before k + start counts. For 5 6 7
    // 8 with k = 2 and start = 1, only position 3 is filled, with 6. With k = -1 and start = 0 the
    // result is 6 7 8 and an empty value.
    const long long first = std::max<long long>(static_cast<long long>(k) + m.start, 0);
    for (int q = 0; q < size; ++q) {
        const long long source = q - k;
        const double expected = q >= first && source >= 0 && source < size ? m.v[source] : E;
        ASSERT_EQ(lag.GetValue(q), expected) << "lag " << k << " at " << q;
    }
}

} // namespace

TEST(SeriesModel, RandomOperationsMatchAVectorModel)
{
    for (unsigned seed = 1; seed <= 24; ++seed) {
        // Series and model live through all 1500 steps of a seed, so indices or capacity left by
        // one operation become the starting state of the next.
        Random r(seed);
        CPacket p;
        SeriesModel m;
        for (int step = 0; step < 1500; ++step) {
            ApplyRandomSeriesStep(r, p, m);
            ASSERT_NO_FATAL_FAILURE(ExpectSame(p, m, step)) << "seed " << seed;
            ASSERT_NO_FATAL_FAILURE(ExpectSameReads(r, p, m)) << "seed " << seed << " step " << step;
            if (r.below(200) == 0) { // copies carry the same series
                const CPacket copy(p);
                ASSERT_NO_FATAL_FAILURE(ExpectSame(copy, m, step));
            }
        }
    }
}

TEST(SeriesModel, BinaryOperatorsMatchAModel)
{
    Random r(77);
    for (int round = 0; round < 400; ++round) {
        CPacket a, b;
        Values va, vb;
        for (int q = r.between(0, 5); q > 0; --q)
            va.push_back(r.value()), a.Add(va.back());
        for (int q = r.between(0, 5); q > 0; --q)
            vb.push_back(r.value()), b.Add(vb.back());
        // The start may lie at or past the end of an operand that has at most five values, which
        // tests results with few or no computed positions.
        a.SetStartIndex(r.between(0, 2));
        b.SetStartIndex(r.between(0, 2));
        const auto code = static_cast<CPacket::ENOperatorCalcType>(r.between(0, 4));
        const CPacket result = a.CalcOperator1(code, b);

        const int la = static_cast<int>(va.size()), lb = static_cast<int>(vb.size());
        const int n = std::max(la, lb);
        // If both operands are empty, or exactly one is, the result carries the values of the left
        // one: an empty left side stays empty whatever the right side holds.
        if (n == 0 || (la == 0) != (lb == 0)) {
            ASSERT_EQ(ValuesOf(result), ValuesOf(a));
            continue;
        }
        const int s = std::max(a.GetStartIndex(), b.GetStartIndex());
        ASSERT_EQ(result.GetPacketSize(), n);
        ASSERT_EQ(result.GetStartIndex(), s);
        Values expected(n, E);
        for (int p = s; p < n; ++p) {
            // An operand with a single value is applied at every position. Otherwise positions
            // past the shorter operand stay empty: lengths 3 and 5 leave 3 and 4 empty.
            if ((p >= la && la != 1) || (p >= lb && lb != 1))
                continue;
            const double x = va[la == 1 ? 0 : p];
            const int bi = lb == 1 ? 0 : p;
            // The start index of b matters here only when b has a single value: with start 1 its
            // value at index 0 reads as empty, and so does the whole result. For a longer b, p is
            // already at or past both starts. The left operand has no such check.
            const double y = bi >= b.GetStartIndex() ? vb[bi] : E;
            if (x == E || y == E)
                continue;
            switch (code) {
            case CPacket::OCT_ADD: expected[p] = x + y; break;
            case CPacket::OCT_SUBTRACT: expected[p] = x - y; break;
            case CPacket::OCT_MULTIPLY: expected[p] = x * y; break;
            // Division by zero repeats the previous result: 6 / 2 followed by 5 / 0 gives 3 and 3.
            // At the first computed position there is nothing to repeat, so it stays empty.
            case CPacket::OCT_DIVIDE: expected[p] = y != 0 ? x / y : (p > s ? expected[p - 1] : E); break;
            case CPacket::OCT_MODULO:
                // Operands are truncated to int first. A zero divisor gives the empty value here,
                // not the previous result as in division.
                expected[p] = static_cast<int>(y) != 0 ? static_cast<int>(x) % static_cast<int>(y) : E;
                break;
            }
        }
        for (int p = s; p < n; ++p)
            ASSERT_EQ(result.GetValue(p), expected[p]) << "round " << round << " at " << p;
    }
}

namespace {

// A store's columns as plain vectors, with the value written ahead for the next bar.
struct StoreModel {
    ENPacketStructType type = PST_CLOSE;
    Values columns[PACKET_COLUMN_COUNT];
    // Values written to single columns without growing wait here until a growing write adds the
    // bar. Whole-bar appends, successful inserts and removals discard them.
    double pending[PACKET_COLUMN_COUNT];
    int size = 0;

    explicit StoreModel(ENPacketStructType structType) : type(structType) { clearPending(); }
    // Asks the store's own class which columns a type has, so the tests do not check that layout
    // independently.
    bool has(int c) const { return CPacketMemory::StructHasColumn(type, c); }
    void clearPending() { std::fill(std::begin(pending), std::end(pending), E); }
};

// Values written ahead cannot be seen here; a difference in them shows only once a bar has been
// added from them.
void ExpectSameStore(const CPacketMemory& s, const StoreModel& m, int step)
{
    ASSERT_EQ(s.GetPacketSize(), m.size) << "step " << step;
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        const auto column = static_cast<ENPacketDataType>(c);
        if (!m.has(c)) {
            // A column that the type lacks reports size -1, not 0, and reads as empty.
            ASSERT_EQ(s.GetPacketSize(column), -1);
            ASSERT_EQ(s.GetValue(column, 0), E);
            continue;
        }
        for (int p = 0; p < m.size; ++p)
            ASSERT_EQ(s.GetValue(column, p), m.columns[c][p]) << "step " << step << " column " << c << " at " << p;
    }
}

} // namespace

TEST(SeriesModel, RandomStoreOperationsMatchAVectorModel)
{
    for (unsigned seed = 1; seed <= 14; ++seed) {
        Random r(seed);
        // Seeds 1 to 14 modulo 7 run each type value from 0 to 6 twice.
        const auto type = static_cast<ENPacketStructType>(seed % 7);
        CPacketMemory s;
        s.ResetPacket(type);
        StoreModel m(type);
        for (int step = 0; step < 1500; ++step) {
            const int size = m.size;
            tagPacketCoreDataExtra bar;
            // All fields are filled, including those of columns the type lacks, so the store has
            // to ignore the surplus ones.
            for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
                bar.field(c) = r.value();
            switch (r.below(9)) {
            case 0:
            case 1:
                s.AddExtra(bar);
                for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
                    if (m.has(c))
                        m.columns[c].push_back(bar.field(c));
                ++m.size;
                m.clearPending();
                break;
            case 2: { // one column at a time; the last one adds the bar
                const auto c = static_cast<ENPacketDataType>(r.below(PACKET_COLUMN_COUNT));
                const int grow = r.below(2);
                s.Add(c, bar.field(c), grow);
                // A growing write to a column that the type lacks adds no bar and leaves the
                // waiting values alone.
                if (!m.has(c))
                    break;
                if (grow != 1) {
                    m.pending[c] = bar.field(c);
                    break;
                }
                m.pending[c] = bar.field(c);
                // The bar takes the waiting value of each column, and columns not written since
                // the last clearing become empty. If one column was written 4 without growing and
                // another then 6 with growing, the new bar holds 4, 6 and otherwise empty values.
                for (int k = 0; k < PACKET_COLUMN_COUNT; ++k)
                    if (m.has(k))
                        m.columns[k].push_back(m.pending[k]);
                ++m.size;
                m.clearPending();
                break;
            }
            case 3: {
                const int position = r.between(-1, size + 1);
                const int result = s.InsertExtra(position, bar, 0);
                ASSERT_EQ(result, position >= 0 && position <= size ? 1 : 0);
                if (result == 0)
                    break;
                for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
                    if (m.has(c))
                        m.columns[c].insert(m.columns[c].begin() + position, bar.field(c));
                ++m.size;
                m.clearPending();
                break;
            }
            case 4: {
                const int index = r.between(-2, size);
                const int count = r.between(0, 3);
                // The form with a count returns the number of bars left: removing 3 at index 3 of
                // 5 takes two and returns 3. A result of 0 therefore means either a refusal or
                // that no bar is left.
                const int result = s.RemoveExtra(index, count);
                if (index < 0 || index >= size || count < 1) {
                    ASSERT_EQ(result, 0);
                    break;
                }
                const int n = std::min(count, size - index);
                for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
                    if (m.has(c))
                        m.columns[c].erase(m.columns[c].begin() + index, m.columns[c].begin() + index + n);
                m.size -= n;
                m.clearPending();
                ASSERT_EQ(result, m.size);
                break;
            }
            case 5: {
                const int index = r.between(-1, size);
                // Overwriting a bar leaves the values waiting for the next one untouched.
                ASSERT_EQ(s.SetExtra(index, bar), index >= 0 && index < size ? 1 : 0);
                if (index >= 0 && index < size)
                    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
                        if (m.has(c))
                            m.columns[c][index] = bar.field(c);
                break;
            }
            case 6: {
                const int mode = r.below(3);
                const int n = r.between(0, 3);
                s.ShiftExtra(mode, n);
                if (size < 1 || n < 1 || mode > 1)
                    break;
                for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
                    if (!m.has(c))
                        continue;
                    Values& v = m.columns[c];
                    Values next(size, E);
                    for (int p = 0; p < size; ++p) {
                        // Mode 1 moves values to the front, mode 0 to the back: 1 2 3 by 1 becomes
                        // 2 3 and empty, or empty and 1 2. A shift by the size or more empties the
                        // columns, while the bar count stays.
                        const int from = mode == 1 ? p + n : p - n;
                        if (from >= 0 && from < size)
                            next[p] = v[from];
                    }
                    v = next;
                }
                break;
            }
            case 7: {
                const int index = r.between(-1, size);
                const int result = s.RemoveExtra(index);
                // In the form without a count, a negative index means the last bar. Its result
                // differs too: 1 only if bars followed the removed one, so removing the last bar
                // succeeds with 0.
                const int at = index < 0 ? size - 1 : index;
                if (size == 0 || at >= size) {
                    ASSERT_EQ(result, 0);
                    break;
                }
                for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
                    if (m.has(c))
                        m.columns[c].erase(m.columns[c].begin() + at);
                --m.size;
                m.clearPending();
                ASSERT_EQ(result, at < size - 1 ? 1 : 0);
                break;
            }
            case 8: {
                const int from = r.between(-1, size);
                const int to = r.between(-1, size);
                const auto c = static_cast<ENPacketDataType>(r.below(PACKET_COLUMN_COUNT));
                double max = 0, min = 0;
                const int slot = r.below(2);
                const double answer = s.GetMaxMinValue(from, to, c, max, min, 1, slot);
                // A to of -1 means up to the last bar, whereas a from of -1 is refused.
                const int last = to < 0 ? size - 1 : to;
                if (!m.has(c) || from < 0 || size < 1 || last >= size) {
                    ASSERT_EQ(answer, E);
                    break;
                }
                // These are the answers for a range without any value, including one whose from
                // lies behind its last position.
                double expectedMax = CHART_NO_MAXIMUM, expectedMin = E;
                bool any = false;
                for (int p = from; p <= last; ++p) {
                    const double v = m.columns[c][p];
                    if (v == E)
                        continue;
                    expectedMax = any ? std::max(expectedMax, v) : v;
                    expectedMin = any ? std::min(expectedMin, v) : v;
                    any = true;
                }
                ASSERT_EQ(max, expectedMax);
                ASSERT_EQ(min, expectedMin);
                // The maximum is also remembered under the slot passed to the call and must read
                // back the same from there.
                ASSERT_EQ(s.GetMaxValue(c, slot), expectedMax);
                break;
            }
            }
            ASSERT_NO_FATAL_FAILURE(ExpectSameStore(s, m, step)) << "seed " << seed;
            if (r.below(300) == 0) {
                CPacketMemory copy;
                // The copy is given the same type before the values are copied, so that both have
                // the same columns when compared.
                copy.ResetPacket(type);
                copy.CopyPacket(s);
                ASSERT_NO_FATAL_FAILURE(ExpectSameStore(copy, m, step));
            }
        }
    }
}
