// Appending, inserting, removing, updating, trimming and shifting a value series.
#include "SeriesTestUtil.h"

#include <gtest/gtest.h>

TEST(PacketEdit, AppendForms)
{
    CPacket p;
    p.AddLast(); // empty series: appends the empty value
    EXPECT_EQ(ValuesOf(p), (Values{E}));
    p = AppendedSeries({1, 2});
    // The append forms return the new size, and repeating the last value also moves the end index
    // to the new position.
    EXPECT_EQ(p.AddSameLast(), 3);
    p.AddLast();
    EXPECT_EQ(ValuesOf(p), (Values{1, 2, 2, 2}));
    EXPECT_EQ(p.GetEndIndex(), 3);
    // This leaves the packet size alone: it is still 4 afterwards.
    EXPECT_EQ(p.AddRealPacketSize(), 1);
    EXPECT_EQ(p.GetPacketSize(), 4);
}

TEST(PacketEdit, AddLastAvail)
{
    // A series ending in empty positions takes the value in its first empty position and
    // grows by one empty position.
    CPacket p = AppendedSeries({1, 2, E, E});
    // The last available value is at 1, so 9 goes to position 2, and the result is the new size,
    // 5.
    EXPECT_EQ(p.AddLastAvail(9), 5);
    EXPECT_EQ(ValuesOf(p), (Values{1, 2, 9, E, E}));
    EXPECT_EQ(p.GetEndIndex(), 4);
    // When the last value is available, the value goes into the new last position.
    CPacket q = AppendedSeries({1, 2});
    q.AddLastAvail(9);
    EXPECT_EQ(ValuesOf(q), (Values{1, 2, 9}));
    // No available value: written after the end index.
    CPacket r = AppendedSeries({E, E});
    r.AddLastAvail(9);
    EXPECT_EQ(ValuesOf(r), (Values{E, E, 9}));
    // An end index past the last value writes no further than the new position.
    CPacket s = AppendedSeries({E, E});
    // Writing right after the end index would mean position 51 of a series of three; the write is
    // held to position 2.
    s.SetEndIndex(50);
    s.AddLastAvail(9);
    EXPECT_EQ(ValuesOf(s), (Values{E, E, 9}));
}

TEST(PacketEdit, AccumAddGrowsBeforeWriting)
{
    CPacket p;
    // 1024 appends fill the first block exactly, so the next write has no room until the capacity
    // has grown.
    for (int i = 0; i < 1024; ++i)
        p.Add(1);
    ASSERT_EQ(p.GetMaxPacketSize(), 1024);
    p.AccumAdd(5); // the position just past the series is beyond the first block
    EXPECT_EQ(p.GetPacketSize(), 1025);
    EXPECT_EQ(p.GetMaxPacketSize(), 2048);
    EXPECT_EQ(p.GetEndIndex(), 1024);
    EXPECT_EQ(p.GetLastValue(), 5);

    CPacket q;
    // With nothing pending the sum starts from zero, so the appended value is exactly 3.
    q.AccumAdd(3);
    EXPECT_EQ(ValuesOf(q), (Values{3}));
    // A value removed from the end leaves nothing behind for the next AccumAdd.
    CPacket r = AppendedSeries({1, 2, 3});
    r.Remove(0, 1);
    r.AccumAdd(4);
    EXPECT_EQ(ValuesOf(r), (Values{2, 3, 4}));
}

TEST(PacketEdit, ShiftAppend)
{
    struct Case {
        int mode;
        Values expected;
    };
    // The length stays 3 in every mode. Mode 1 moves the values left and drops the oldest; mode 0
    // moves them right, doubling the first, before 9 overwrites the last position; another number
    // moves nothing and only overwrites the last value.
    for (const Case& c : {Case{1, {2, 3, 9}}, Case{0, {1, 1, 9}}, Case{7, {1, 2, 9}}}) {
        CPacket p = AppendedSeries({1, 2, 3});
        EXPECT_EQ(p.AddShift(9, c.mode), 3);
        EXPECT_EQ(ValuesOf(p), c.expected) << c.mode;
    }
    CPacket two = AppendedSeries({1, 2});
    two.AddShift(9, 0);
    EXPECT_EQ(ValuesOf(two), (Values{1, 9}));
    CPacket empty;
    // An empty series has no window to shift, so the result is -1 and nothing is appended.
    EXPECT_EQ(empty.AddShift(9, 1), -1);
    EXPECT_EQ(empty.AddShiftSameLast(), -1);

    CPacket p = AppendedSeries({1, 2, 3});
    p.AddShiftLast(1);
    EXPECT_EQ(ValuesOf(p), (Values{2, 3, 3}));
    CPacket q = AppendedSeries({1, 2, 3});
    // Unlike AddShiftLast this also grows: the values move left, the last is repeated, and one
    // more copy is appended, which makes four.
    EXPECT_EQ(q.AddShiftSameLast(), 4);
    EXPECT_EQ(ValuesOf(q), (Values{2, 3, 3, 3}));
}

TEST(PacketEdit, ShiftAppendAfterLastAvailable)
{
    // The value goes after the last available value; the window keeps its length.
    struct Case {
        int mode;
        Values expected;
    };
    // The place of 9 follows the moved values. Mode 1 puts 2 at position 0 and 9 at 1; mode 0
    // moves 2 to position 2 and 9 to 3; mode 5 moves nothing and fills position 2.
    for (const Case& c : {Case{1, {2, 9, E, E}}, Case{0, {1, 1, 2, 9}}, Case{5, {1, 2, 9, E}}}) {
        CPacket p = AppendedSeries({1, 2, E, E});
        p.AddShiftLastAvail(9, c.mode);
        EXPECT_EQ(ValuesOf(p), c.expected) << c.mode;
    }
    // With no available value there is no place to write after, and the series is left as it is.
    CPacket none = AppendedSeries({E, E});
    none.AddShiftLastAvail(9, 1);
    EXPECT_EQ(ValuesOf(none), (Values{E, E}));
}

TEST(PacketEdit, Insert)
{
    CPacket p = AppendedSeries({1, 2, 3});
    // A position equal to the size is allowed and acts as an append; the end index grows with each
    // insert.
    EXPECT_EQ(p.Insert(3, 4), 1);
    EXPECT_EQ(ValuesOf(p), (Values{1, 2, 3, 4}));
    EXPECT_EQ(p.GetEndIndex(), 3);
    CPacket q = AppendedSeries({1, 2, 3});
    EXPECT_EQ(q.Insert(0, 9), 1);
    EXPECT_EQ(ValuesOf(q), (Values{9, 1, 2, 3}));
    EXPECT_EQ(q.GetEndIndex(), 3);
    // A position outside 0..size is refused.
    EXPECT_EQ(q.Insert(5, 1), 0);
    EXPECT_EQ(q.Insert(-1, 1), 0);
    EXPECT_EQ(q.GetPacketSize(), 4);
}

TEST(PacketEdit, RemoveOne)
{
    CPacket p = AppendedSeries({1, 2, 3});
    // The 0 here is no failure: removing the last value returns 0 although the series shrinks,
    // because nothing behind it has to move.
    EXPECT_EQ(p.Remove(2, 1), 0);
    EXPECT_EQ(ValuesOf(p), (Values{1, 2}));
    CPacket q = AppendedSeries({1, 2, 3});
    // With a second argument of 0 the size stays: 2 and 3 move down and the last position keeps
    // its old 3.
    EXPECT_EQ(q.Remove(0, 0), 1);
    EXPECT_EQ(ValuesOf(q), (Values{2, 3, 3}));
    CPacket r = AppendedSeries({1, 2, 3});
    // Removing the last value without shrinking empties its position instead.
    EXPECT_EQ(r.Remove(2, 0), 0);
    EXPECT_EQ(ValuesOf(r), (Values{1, 2, E}));
    // Refused positions return 0 too, so only the size tells a refusal from the removal of the
    // last value.
    EXPECT_EQ(r.Remove(3, 1), 0);
    EXPECT_EQ(r.Remove(-1, 1), 0);
    EXPECT_EQ(r.GetPacketSize(), 3);
}

TEST(PacketEdit, RemoveBlockRemovesWhatItSays)
{
    struct Case {
        const char* name;
        int (*remove)(CPacket&);
        int result;
        Values expected;
    };
    // The result is 1 when values behind the block moved down and 0 otherwise, also when a block
    // at the end was removed. Without shrinking, {1,2,3,4,5} minus positions 1..2 becomes
    // {1,4,5,4,5}: the tail keeps its old values. A block at the right end is emptied instead. A
    // count past the end is cut to the values there are.
    const Case cases[] = {
        {"middle", [](CPacket& p) { return p.Remove(1, 2, 1); }, 1, {1, 4, 5}},
        {"middle, no shrink", [](CPacket& p) { return p.Remove(1, 2, 0); }, 1, {1, 4, 5, 4, 5}},
        {"left", [](CPacket& p) { return p.RemoveLeft(2, 1); }, 1, {3, 4, 5}},
        {"right", [](CPacket& p) { return p.RemoveRight(2, 1); }, 0, {1, 2, 3}},
        {"right, no shrink", [](CPacket& p) { return p.RemoveRight(2, 0); }, 0, {1, 2, 3, E, E}},
        {"one before the last", [](CPacket& p) { return p.Remove(3, 1, 1); }, 1, {1, 2, 3, 5}},
        {"count past the end", [](CPacket& p) { return p.Remove(3, 9, 1); }, 0, {1, 2, 3}},
        {"right, more than all", [](CPacket& p) { return p.RemoveRight(9, 1); }, 0, {}},
        {"bad position", [](CPacket& p) { return p.Remove(5, 1, 1); }, 0, {1, 2, 3, 4, 5}},
        {"no count", [](CPacket& p) { return p.RemoveLeft(0, 1); }, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        CPacket p = AppendedSeries({1, 2, 3, 4, 5});
        EXPECT_EQ(c.remove(p), c.result) << c.name;
        EXPECT_EQ(ValuesOf(p), c.expected) << c.name;
    }
}

TEST(PacketEdit, Updates)
{
    CPacket p = MakeSeries({1, 2, 3});
    EXPECT_EQ(p.Update(1, 7), 1);
    EXPECT_EQ(p.Update(3, 7), 0);
    EXPECT_EQ(p.SetValue(-1, 7), 0);
    // One double argument means the last value; two arguments mean a position and a value.
    EXPECT_EQ(p.Update(9.0), 1);
    EXPECT_EQ(p.UpdatePrev(8), 1);
    EXPECT_EQ(ValuesOf(p), (Values{1, 8, 9}));
    // The argument orders differ: UpdateAdd takes the position first, UpdateSum the value first,
    // with -1 for the last position. So 1+1 = 2, 9+1 = 10, 8+2 = 10 and 10+1 = 11.
    EXPECT_EQ(p.UpdateAdd(0, 1), 1);
    EXPECT_EQ(p.UpdateAdd(1.0), 1);
    EXPECT_EQ(p.UpdateSum(2, 1), 1);
    EXPECT_EQ(p.UpdateSum(1, -1), 1);
    EXPECT_EQ(p.UpdateSum(1, 3), 0);
    EXPECT_EQ(ValuesOf(p), (Values{2, 10, 11}));
    EXPECT_EQ(p.SetLastValue(5), 1);
    EXPECT_EQ(p.SetLastPrevValue(4), 1);
    EXPECT_EQ(ValuesOf(p), (Values{2, 4, 5}));

    CPacket one = MakeSeries({1});
    EXPECT_EQ(one.UpdatePrev(3), 0);
    CPacket empty;
    EXPECT_EQ(empty.Update(1.0), 0);
    EXPECT_EQ(empty.UpdateAdd(1.0), 0);
    EXPECT_EQ(empty.UpdateSum(1, -1), 0);
    EXPECT_EQ(empty.UpdateAll(1), 0);
    EXPECT_EQ(empty.UpdateLastAvail(1), 0);

    CPacket avail = AppendedSeries({1, 2, E});
    // The value lands at position 1, the last one that is not empty, and the empty tail stays.
    // UpdateAll below writes to empty positions too.
    EXPECT_EQ(avail.UpdateLastAvail(7), 1);
    EXPECT_EQ(ValuesOf(avail), (Values{1, 7, E}));
    EXPECT_EQ(avail.UpdateAll(3), 1);
    EXPECT_EQ(ValuesOf(avail), (Values{3, 3, 3}));
    avail.Fill(E);
    EXPECT_EQ(ValuesOf(avail), (Values{E, E, E}));
}

TEST(PacketEdit, ReplaceVShiftSwap)
{
    CPacket p = MakeSeries({1, 2, 1, E});
    // Replacing a value by itself changes nothing and reports 0.
    EXPECT_EQ(p.Replace(1, 1), 0);
    EXPECT_EQ(p.Replace(1, 5), 1);
    EXPECT_EQ(ValuesOf(p), (Values{5, 2, 5, E}));
    p.VShift(0);
    EXPECT_EQ(ValuesOf(p), (Values{5, 2, 5, E}));
    p.VShift(5);
    EXPECT_EQ(ValuesOf(p), (Values{10, 7, 10, E})); // empty stays empty
    EXPECT_EQ(p.Swap(0, 1), 1);
    EXPECT_EQ(ValuesOf(p), (Values{7, 10, 10, E}));
    // Position 4 is one past the last, so nothing is swapped.
    EXPECT_EQ(p.Swap(0, 4), 0);
    EXPECT_EQ(CPacket().Replace(1, 2), 0);
}

TEST(PacketEdit, Trim)
{
    CPacket p = AppendedSeries({0, 1, 0, 2, 0});
    p.SetValidEndIndex(4);
    // Every value equal to 0.0 in the range goes, the one in the middle too, not only those at the
    // edges. The end index follows the new size, and the valid indices go back to 0 and -1.
    EXPECT_EQ(p.Trim(0, 4, 0.0, 1), 1);
    EXPECT_EQ(ValuesOf(p), (Values{1, 2}));
    EXPECT_EQ(p.GetEndIndex(), 1);
    EXPECT_EQ(p.GetValidStartIndex(), 0);
    EXPECT_EQ(p.GetValidEndIndex(), -1);

    CPacket q = AppendedSeries({0, 1, 0, 2, 0});
    // Without shrinking, the kept 1 and 2 move to the front and the old values stay behind them.
    EXPECT_EQ(q.Trim(0, 4, 0.0, 0), 1);
    EXPECT_EQ(ValuesOf(q), (Values{1, 2, 0, 2, 0}));
    EXPECT_EQ(q.GetEndIndex(), 4);

    CPacket r = AppendedSeries({0, 1, 0, 2, 0});
    EXPECT_EQ(r.Trim(1, 5, 0.0, 1), 0); // to past the end
    EXPECT_EQ(r.Trim(-1, 2, 0.0, 1), 0);
    // The first three values {0,1,0} are trimmed to {1}, and the untouched {2,0} closes up behind
    // it.
    EXPECT_EQ(r.TrimLeft(3, 0.0, 1), 1);
    EXPECT_EQ(ValuesOf(r), (Values{1, 2, 0}));
    EXPECT_EQ(r.TrimRight(1, 0.0, 1), 1);
    EXPECT_EQ(ValuesOf(r), (Values{1, 2}));
    // A count larger than the series is refused here, not cut down as in RemoveRight.
    EXPECT_EQ(r.TrimRight(3, 0.0, 1), 0);
    EXPECT_EQ(r.TrimLeft(0, 0.0, 1), 0);
}

TEST(PacketEdit, Shift)
{
    CPacket p = AppendedSeries({1, 2, 3, 4});
    // Direction 1 moves the values left and empties the freed places, keeping the size; a distance
    // beyond the size empties everything.
    p.Shift(1, 2);
    EXPECT_EQ(ValuesOf(p), (Values{3, 4, E, E}));
    p.Shift(1, 9);
    EXPECT_EQ(ValuesOf(p), (Values{E, E, E, E}));

    CPacket q = AppendedSeries({1, 2, 3, 4});
    q.SetStartIndex(1);
    q.SetDayChangeSize(3);
    // Direction 0 lengthens the series instead of dropping values: 4 + 2 = 6 positions, with the
    // start index moved from 1 to 3. The end index and the day change size are reset, and the
    // distance is recorded as the shift.
    q.Shift(0, 2);
    EXPECT_EQ(q.GetPacketSize(), 6);
    EXPECT_EQ(q.GetStartIndex(), 3);
    EXPECT_EQ(q.GetShiftXSize(), 2);
    EXPECT_EQ(q.GetEndIndex(), -1);
    EXPECT_EQ(q.GetDayChangeSize(), 0);
    EXPECT_EQ(q.GetValue(3), 2);
    EXPECT_EQ(q.GetValue(4), 3);
    EXPECT_EQ(q.GetValue(5), 4);

    CPacket r = AppendedSeries({1, 2});
    // A distance of 0, or a direction other than 0 and 1, changes nothing.
    r.Shift(0, 0);
    r.Shift(3, 1);
    EXPECT_EQ(ValuesOf(r), (Values{1, 2}));
}
