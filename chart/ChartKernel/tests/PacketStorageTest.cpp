// Construction, copying, growth and element access of a value series.
#include "SeriesTestUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>

// An empty series is spelled by its indices as well as its size: the start index is 0 and the end
// index -1, so end - start + 1 gives 0 values. The valid range and the recorded extremes use -1
// for "nothing recorded yet", because 0 would name a real position.
TEST(PacketStorage, NewSeriesHasTheInitialState)
{
    const CPacket p;
    EXPECT_EQ(p.GetPacket(), nullptr);
    EXPECT_EQ(p.GetShiftXSize(), 0);
    EXPECT_EQ(p.GetValidStartIndex(), -1);
    EXPECT_EQ(p.GetValidEndIndex(), -1);
    EXPECT_EQ(p.GetStartIndex(), 0);
    EXPECT_EQ(p.GetEndIndex(), -1);
    EXPECT_EQ(p.GetDayChangeSize(), 0);
    EXPECT_EQ(p.IsTurnUpDnReal(), 0);
    EXPECT_EQ(p.GetBlockCount(), 0);
    EXPECT_EQ(p.GetMaxPacketSize(), 0);
    EXPECT_EQ(p.GetPacketSize(), 0);
    EXPECT_EQ(p.GetRealPacketSize(), 0);
    EXPECT_EQ(p.GetMaxPacketIndex(), -1);
    EXPECT_EQ(p.GetMinPacketIndex(), -1);
    // This literal is -1e30 rounded to a float and widened back to double. Comparing with a plain
    // -1e30 would fail.
    EXPECT_EQ(p.GetMaxPacketValue(), -1.0000000150474662e30);
    // The minimum starts at the largest finite double, so no finite value compares above it.
    EXPECT_EQ(p.GetMinPacketValue(), E);
}

TEST(PacketStorage, NoMaximumIsTheWidenedSingle)
{
    const double noMax = CHART_NO_MAXIMUM;
    std::uint64_t bits;
    std::memcpy(&bits, &noMax, sizeof bits);
    // The comparison is made on bits because a nearby double would print almost the same. The
    // lowest 29 bits are zero, as they must be in a double that was widened from a float.
    EXPECT_EQ(bits, 0xC6293E5940000000ull);
    // The "no value" mark is an ordinary finite number and not a NaN. It equals itself, so the
    // tests can compare it with EXPECT_EQ.
    EXPECT_EQ(E, 1.7976931348623157e308);
}

TEST(PacketStorage, SizedConstruction)
{
    // A zero or negative size gives a series without storage, and the negative number is not kept
    // as the size.
    for (int size : {0, -5}) {
        const CPacket p(size, 1);
        EXPECT_EQ(p.GetPacket(), nullptr) << size;
        EXPECT_EQ(p.GetPacketSize(), 0) << size;
    }
    const CPacket p(3, 1);
    // A sized series starts with its values marked as absent, not with zeros, which would read as
    // real data.
    EXPECT_EQ(ValuesOf(p), (Values{E, E, E}));
    EXPECT_EQ(p.GetMaxPacketSize(), 1024);
    EXPECT_EQ(p.GetBlockCount(), 1);
    // 2049 is one more than two full blocks of 1024, so a third block is opened and the capacity
    // is 3 * 1024 = 3072.
    const CPacket big(2049, 0);
    EXPECT_EQ(big.GetBlockCount(), 3);
    EXPECT_EQ(big.GetMaxPacketSize(), 3072);
}

TEST(PacketStorage, OneValueSeries)
{
    CPacket p(4.5);
    EXPECT_EQ(ValuesOf(p), (Values{4.5}));
    // A series made from one number has room for exactly that number and stands outside the block
    // count, which stays 0.
    EXPECT_EQ(p.GetMaxPacketSize(), 1);
    EXPECT_EQ(p.GetBlockCount(), 0);

    // Assigning a number, then appending, gives two values.
    CPacket q = AppendedSeries({1, 2, 3});
    // Assignment drops the three values and their 1024-value block too: the capacity falls to 1.
    q = 7.0;
    EXPECT_EQ(ValuesOf(q), (Values{7}));
    EXPECT_EQ(q.GetMaxPacketSize(), 1);
    // Add returns the number of values after the append. The single slot is full here, so the
    // series has to move to block storage and carry the 7 along.
    EXPECT_EQ(q.Add(8), 2);
    EXPECT_EQ(ValuesOf(q), (Values{7, 8}));
    EXPECT_EQ(q.GetMaxPacketSize(), 1024);
}

TEST(PacketStorage, AppendGrowsInBlocksAndKeepsValues)
{
    CPacket p;
    EXPECT_EQ(p.Add(0.0), 1);
    EXPECT_EQ(p.GetEndIndex(), 0);
    EXPECT_EQ(p.GetMaxPacketSize(), 1024);
    EXPECT_EQ(p.GetBlockCount(), 1);
    // Fills the first block exactly, positions 0 to 1023. The capacity must not grow until a value
    // needs the room.
    for (int i = 1; i < 1024; ++i)
        p.Add(i);
    EXPECT_EQ(p.GetMaxPacketSize(), 1024);
    // The 1025th value is the first that does not fit, so the second block appears here.
    p.Add(1024);
    EXPECT_EQ(p.GetMaxPacketSize(), 2048);
    EXPECT_EQ(p.GetBlockCount(), 2);
    EXPECT_EQ(p.GetEndIndex(), 1024);
    for (int i = 0; i <= 1024; ++i)
        ASSERT_EQ(p.GetValue(i), i);
}

TEST(PacketStorage, AppendingReallocatesGeometrically)
{
    // The reported capacity grows by 1024-value blocks; the storage underneath must not be
    // copied on every block, or appending N values costs O(N^2).
    CPacket p;
    // Collects the distinct buffer addresses seen. An address that is freed and handed out again
    // counts once, so the set's size is at most the number of buffers used.
    std::set<const double*> storages;
    for (int i = 0; i < 200000; ++i) {
        p.Add(i);
        storages.insert(p.GetPacket());
    }
    // Doubling from 1024 reaches 262144 after eight steps, which makes nine buffers for 200000
    // values. One buffer per block could make as many as 196, so the limit of 20 tells the two
    // apart and still allows a smaller growth factor.
    EXPECT_LE(storages.size(), 20u);
    // Rounds up: 201023 / 1024 gives 196 blocks, so the reported capacity is 200704, whatever the
    // buffer underneath really holds.
    EXPECT_EQ(p.GetBlockCount(), (200000 + 1023) / 1024);
    EXPECT_EQ(p.GetMaxPacketSize(), 1024 * p.GetBlockCount());
    EXPECT_EQ(p.GetValue(123456), 123456);
}

TEST(PacketStorage, AllocPacketKeepsValuesOnlyForTheSameSize)
{
    CPacket p = MakeSeries({1, 2, 3});
    p.AllocPacket(3);
    EXPECT_EQ(ValuesOf(p), (Values{1, 2, 3}));
    // Any other size remakes the series, even one that is only a single value larger.
    p.AllocPacket(4);
    EXPECT_EQ(p.GetPacketSize(), 4);
    EXPECT_NE(p.GetValue(0), 1); // the old values are gone
}

TEST(PacketStorage, ReAllocKeepsOrRemakes)
{
    CPacket empty;
    empty.ReAllocPacket(5, 1);
    EXPECT_EQ(empty.GetPacketSize(), 5);

    CPacket p = MakeSeries({1, 2, 3});
    p.ReAllocPacket(3, 1); // same size: left alone
    EXPECT_EQ(ValuesOf(p), (Values{1, 2, 3}));
    // A larger size does not resize or reserve anything once the series has values, so a caller
    // must not write up to the requested size afterwards.
    p.ReAllocPacket(4096, 1); // keeps values, size and capacity as they are
    EXPECT_EQ(ValuesOf(p), (Values{1, 2, 3}));
    EXPECT_EQ(p.GetMaxPacketSize(), 1024);
    p.ReAllocPacket(0, 1);
    EXPECT_EQ(p.GetPacket(), nullptr);
    EXPECT_EQ(p.GetPacketSize(), 0);
}

TEST(PacketStorage, ClearDeleteReset)
{
    CPacket p = AppendedSeries({1, 2});
    // These fields are set to values of their own to show which of them clearing leaves alone: the
    // shift and the valid end survive, the real size does not.
    p.SetShiftXSize(3);
    p.SetValidEndIndex(9);
    p.SetRealPacketSize(4);
    p.ClearPacket();
    EXPECT_EQ(p.GetPacket(), nullptr);
    // The capacity still reads 1024 although the buffer is gone, so it can't be used to tell
    // whether storage exists.
    EXPECT_EQ(p.GetMaxPacketSize(), 1024);
    EXPECT_EQ(p.GetBlockCount(), 0);
    EXPECT_EQ(p.GetPacketSize(), 0);
    EXPECT_EQ(p.GetEndIndex(), -1);
    EXPECT_EQ(p.GetShiftXSize(), 3);
    EXPECT_EQ(p.GetValidEndIndex(), 9);
    EXPECT_EQ(p.GetRealPacketSize(), 0);

    CPacket q = AppendedSeries({1, 2});
    // Only the buffer goes and the size stays 2. Element reads therefore have to check the storage
    // as well as the index.
    q.DeletePacket();
    EXPECT_EQ(q.GetPacket(), nullptr);
    EXPECT_EQ(q.GetPacketSize(), 2);
    EXPECT_EQ(q.GetValue(0), E); // no storage: nothing to read
    EXPECT_EQ(q[1], E);

    CPacket r = AppendedSeries({1, 2});
    // The reverse of DeletePacket: the buffer stays while size, capacity and block count drop to
    // 0. The next Add must start at position 0 and not bring back the old 1 and 2.
    r.ResetPacket();
    EXPECT_NE(r.GetPacket(), nullptr);
    EXPECT_EQ(r.GetPacketSize(), 0);
    EXPECT_EQ(r.GetMaxPacketSize(), 0);
    EXPECT_EQ(r.GetBlockCount(), 0);
    r.Add(5);
    EXPECT_EQ(ValuesOf(r), (Values{5}));
}

TEST(PacketStorage, CopyTakesEverythingButTheEmptySlotAndRealSize)
{
    CPacket source = AppendedSeries({1, 2, 3});
    source.SetShiftXSize(-1);
    source.SetValidStartIndex(1);
    source.SetValidEndIndex(2);
    source.SetStartIndex(1);
    source.SetDayChangeSize(4);
    source.SetTurnUpDnReal(1);
    source.SetRealPacketSize(9);
    // Called for its side effect: it records where the maximum lies, position 2, so the copies
    // have something other than -1 to take over.
    source.GetMaxIndex(0, 2);
    source[-1] = 42; // a stray write into the spare slot

    // Runs the same checks on a copy-constructed series and on one assigned to a fresh object. The
    // elements are const, so the read at -1 below goes through the const operator.
    for (const CPacket& copy : {CPacket(source), [&] { CPacket c; c = source; return c; }()}) {
        EXPECT_EQ(ValuesOf(copy), ValuesOf(source));
        EXPECT_EQ(copy.GetShiftXSize(), -1);
        EXPECT_EQ(copy.GetValidStartIndex(), 1);
        EXPECT_EQ(copy.GetValidEndIndex(), 2);
        EXPECT_EQ(copy.GetStartIndex(), 1);
        EXPECT_EQ(copy.GetEndIndex(), 2);
        EXPECT_EQ(copy.GetDayChangeSize(), 4);
        EXPECT_EQ(copy.IsTurnUpDnReal(), 1);
        EXPECT_EQ(copy.GetMaxPacketSize(), 1024);
        EXPECT_EQ(copy.GetBlockCount(), 1);
        EXPECT_EQ(copy.GetMaxPacketIndex(), 2);
        EXPECT_EQ(copy.GetRealPacketSize(), 0);
        EXPECT_EQ(copy[-1], E);
    }

    CPacket target = AppendedSeries({7});
    // A null source returns 0 and also empties the target, so the 7 is lost. A failed copy is not
    // a copy that did nothing.
    EXPECT_EQ(target.CopyPacket(static_cast<const CPacket*>(nullptr)), 0);
    EXPECT_EQ(target.GetPacketSize(), 0);
    EXPECT_EQ(target.CopyPacket(CPacket()), 0);
}

TEST(PacketStorage, SelfAssignmentKeepsTheValues)
{
    CPacket p = AppendedSeries({1, 2, 3});
    CPacket& alias = p;
    p = alias;
    EXPECT_EQ(ValuesOf(p), (Values{1, 2, 3}));
    // Source and target are one object here, so the range has to be read before the storage is
    // replaced. Both bounds are inclusive: positions 1 to 2 give 2 and 3.
    EXPECT_EQ(p.CopyPacket(&p, 1, 2), 1);
    EXPECT_EQ(ValuesOf(p), (Values{2, 3}));
}

TEST(PacketStorage, MoveGivesWhatACopyGives)
{
    CPacket source = AppendedSeries({1, 2, 3});
    source.SetRealPacketSize(5);
    // Taken before the move, because the source has no values left after it.
    const CPacket copy(source);
    CPacket moved(std::move(source));
    EXPECT_EQ(ValuesOf(moved), ValuesOf(copy));
    EXPECT_EQ(moved.GetEndIndex(), copy.GetEndIndex());
    EXPECT_EQ(moved.GetRealPacketSize(), 0);
    EXPECT_EQ(source.GetPacketSize(), 0); // NOLINT(bugprone-use-after-move): left without values
    source.Add(4);
    EXPECT_EQ(ValuesOf(source), (Values{4}));
}

TEST(PacketStorage, CopyFromArrayAndRange)
{
    const double values[] = {5, 6, 7, 8};
    CPacket p;
    p.Copy(values, 4);
    EXPECT_EQ(ValuesOf(p), (Values{5, 6, 7, 8}));
    EXPECT_EQ(p.GetValidStartIndex(), 0);
    EXPECT_EQ(p.GetValidEndIndex(), 3);
    EXPECT_EQ(p.GetEndIndex(), 3);
    // The capacity is exactly the array's length, with no rounding up to a block.
    EXPECT_EQ(p.GetMaxPacketSize(), 4);
    EXPECT_EQ(p.GetBlockCount(), 0);
    p.Copy(nullptr, 3);
    EXPECT_EQ(p.GetPacketSize(), 0);

    CPacket source = AppendedSeries({1, 2, 3, 4, 5});
    source.SetStartIndex(1);
    source.SetDayChangeSize(2);
    CPacket part;
    // The range is given in the source's positions, but the part counts from 0 again: positions 1
    // to 3 become 0 to 2, and the source's start index of 1 is not carried over.
    EXPECT_EQ(part.CopyPacket(&source, 1, 3), 1);
    EXPECT_EQ(ValuesOf(part), (Values{2, 3, 4}));
    EXPECT_EQ(part.GetStartIndex(), 0);
    EXPECT_EQ(part.GetEndIndex(), 2);
    EXPECT_EQ(part.GetDayChangeSize(), 2);
    // Below the start index, above the end index, or a backwards range: refused.
    EXPECT_EQ(part.CopyPacket(&source, 0, 3), 0);
    EXPECT_EQ(part.CopyPacket(&source, 1, 5), 0);
    EXPECT_EQ(part.CopyPacket(&source, 3, 2), 0);
    // A series whose end index lies past its last value cannot be read past it.
    source.SetEndIndex(9);
    EXPECT_EQ(part.CopyPacket(&source, 1, 7), 0);
    EXPECT_EQ(part.CopyPacket(&source, 1, 4), 1);
    EXPECT_EQ(ValuesOf(part), (Values{2, 3, 4, 5}));
}

TEST(PacketStorage, ElementAccess)
{
    CPacket p = MakeSeries({1, 2, 3});
    p.SetStartIndex(1);
    // The operator hides what lies before the start index, while GetValue looks only at the
    // storage and still finds the 1.
    EXPECT_EQ(p[0], E);
    EXPECT_EQ(p.GetValue(0), 1);
    EXPECT_EQ(p[1], 2);
    p[2] = 9;
    EXPECT_EQ(p.GetValue(2), 9);
    const CPacket& readOnly = p;
    EXPECT_EQ(readOnly[0], E);
    EXPECT_EQ(readOnly[3], E);
    EXPECT_EQ(p->GetPacketSize(), 3);
    EXPECT_EQ((*p).GetPacketSize(), 3);
}

TEST(PacketStorage, StrayWriteOutsideDoesNotChangeLaterReads)
{
    CPacket p = MakeSeries({1, 2});
    // The writable operator has to return a reference for any index. Outside the series it refers
    // to the spare slot, which must read as E again at the next access.
    p[-1] = 5;
    p[2] = 6;
    p[100] += 7;
    EXPECT_EQ(p[-1], E);
    EXPECT_EQ(p[2], E);
    EXPECT_EQ(p[1000], E);
    EXPECT_EQ(ValuesOf(p), (Values{1, 2}));
    // The operators read the other operand through element access.
    p[5] = 0;
    // The third sum reads p[2], which lies outside p. Had the 0 written just before stayed in the
    // spare slot, the sum would be 1 + 0 = 1 instead of E.
    EXPECT_EQ(ValuesOf(MakeSeries({1, 1, 1}) + p), (Values{2, 3, E}));
}

TEST(PacketStorage, SingleValues)
{
    const CPacket one = MakeSeries({4});
    const CPacket two = MakeSeries({4, 5});
    const CPacket three = MakeSeries({1, 2, 3});
    const CPacket none;
    EXPECT_EQ(one.GetLastPrevValue(), E);
    EXPECT_EQ(two.GetLastPrePrevValue(), E);
    EXPECT_EQ(three.GetLastPrePrevValue(), 1);
    EXPECT_EQ(three.GetFirstValue(), 1);
    EXPECT_EQ(none.GetFirstValue(), E);
    EXPECT_EQ(none.GetLastValue(), E);
    // This count from the end begins at 1, while GetReverseValue begins at 0, so 1 here and 0
    // there both name the last value.
    EXPECT_EQ(three.GetLastFromIndexValue(1), 3);
    EXPECT_EQ(three.GetLastFromIndexValue(3), 1);
    EXPECT_EQ(three.GetLastFromIndexValue(0), E);
    EXPECT_EQ(three.GetLastFromIndexValue(4), E);
    EXPECT_EQ(three.GetReverseValue(0), 3);
    EXPECT_EQ(three.GetReverseValue(2), 1);
    EXPECT_EQ(three.GetReverseValue(3), E);
    EXPECT_EQ(three.GetValue(-1), E);
    EXPECT_EQ(three.CheckBoundaryRange(2), 1);
    EXPECT_EQ(three.CheckBoundaryRange(3), 0);
}

TEST(PacketStorage, AvailableValues)
{
    CPacket p = AppendedSeries({E, 2, E, 4, E});
    EXPECT_EQ(p.GetFirstAvailIndex(), 1);
    EXPECT_EQ(p.GetLastAvailIndex(), 3);
    int index = 0;
    EXPECT_EQ(p.GetFirstAvailValue(index), 2);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(p.GetLastAvailValue(index), 4);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(p.GetFirstAvailValue(2, 4, index), 4);
    EXPECT_EQ(p.GetLastAvailValue(0, 2, index), 2);
    // The only position in this range holds E, so nothing is found: the result is E and the index
    // is set to -1, not left at its earlier value.
    EXPECT_EQ(p.GetLastAvailValue(4, 4, index), E);
    EXPECT_EQ(index, -1);
    // Ranges are clamped to the series.
    EXPECT_EQ(p.GetLastAvailValue(-3, 99, index), 4);
    EXPECT_EQ(p.GetFirstAvailValue(-3, 99, index), 2);

    // Scans from the end index stop at the last position (a lead puts it past the end).
    p.SetEndIndex(12);
    EXPECT_EQ(p.GetLastAvailIndex(), 3);
    EXPECT_EQ(MakeSeries({1, 2}).GetLastAvailIndex(), -1); // end index -1: nothing recorded
    EXPECT_EQ(CPacket().GetFirstAvailIndex(), -1);
}
