// The chart data store: structure types, bar records, column operations and extremes.
#include "ChartKernel/PacketMemory.h"
#include "SeriesTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Every price follows from the close, so an expected value can be worked out by hand: a close of
// 10 has open 9, high 12 and low 8.
tagPacketCoreData Bar(double dateTime, double close, double volume = 100)
{
    tagPacketCoreData bar;
    bar.dDateTime = dateTime;
    bar.dOpen = close - 1;
    bar.dHigh = close + 2;
    bar.dLow = close - 2;
    bar.dClose = close;
    bar.dVolume = volume;
    bar.dExtra = 0;
    return bar;
}

// Bar i closes at 10 + i with the volume 100, so five bars hold the closes 10 to 14. The date-time
// is a plain running number: it only has to differ from bar to bar.
CPacketMemory StoreOf(ENPacketStructType type, int bars)
{
    CPacketMemory store;
    store.ResetPacket(type);
    for (int i = 0; i < bars; ++i)
        store.AddBasic(Bar(20240101 + i, 10 + i));
    return store;
}

// Reads through GetValue up to the store's size, so a column the structure lacks comes back as
// empty values of the same length, and values pending past the size are not seen.
Values Column(const CPacketMemory& store, ENPacketDataType type)
{
    Values values;
    for (int p = 0; p < store.GetPacketSize(); ++p)
        values.push_back(store.GetValue(type, p));
    return values;
}

} // namespace

TEST(PacketMemory, StructureTypesHoldExactlyTheirColumns)
{
    // Bit c stands for column c, and the index is the structure type. 0x010 is the close alone,
    // 0x011 adds the date-time at bit 0, 0x01F is date-time and the four prices, and 0x1FF is all
    // nine columns.
    const unsigned expected[] = {0x010, 0x011, 0x031, 0x01F, 0x03F, 0x07F, 0x1FF};
    for (int type = PST_CLOSE; type <= PST_ALL; ++type) {
        CPacketMemory store;
        store.ResetPacket(static_cast<ENPacketStructType>(type));
        tagPacketCoreDataExtra bar;
        // Each field holds its column number plus one, so a value stored in the wrong column
        // shows.
        for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
            bar.field(c) = c + 1;
        store.AddExtra(bar);
        unsigned present = 0;
        for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
            const auto column = static_cast<ENPacketDataType>(c);
            // An absent column has a null pointer and reads as empty, and its size is -1, which
            // tells it apart from a present column without bars.
            if (store.GetPacket(column)) {
                present |= 1u << c;
                EXPECT_EQ(store.GetValue(column, 0), c + 1);
                EXPECT_EQ(store.GetPacketSize(column), 1);
            } else {
                EXPECT_EQ(store.GetValue(column, 0), E);
                EXPECT_EQ(store.GetPacketSize(column), -1);
            }
        }
        EXPECT_EQ(present, expected[type]) << "structure type " << type;
    }
    // A structure type outside 0..6 gets no columns.
    CPacketMemory odd;
    odd.SetPacketStructType(static_cast<ENPacketStructType>(9));
    odd.AddBasic(Bar(1, 2));
    EXPECT_EQ(odd.GetPacket(PDT_CLOSE), nullptr);
}

TEST(PacketMemory, NewStoreAndRecords)
{
    const CPacketMemory fresh;
    EXPECT_EQ(fresh.GetPacketStructType(), PST_CLOSE);
    EXPECT_EQ(fresh.GetPacketDataType(), PDT_CLOSE);
    EXPECT_EQ(fresh.GetVShiftIndex(), -1);
    EXPECT_EQ(fresh.GetMaxPacketSize(), 0);
    EXPECT_EQ(fresh.GetMaxValue(PDT_HIGH, 1), CHART_NO_MAXIMUM);
    EXPECT_EQ(fresh.GetMinValue(PDT_HIGH, 1), E);

    // The plain record starts with an extra value of 1.0 while its other fields are empty; in the
    // larger record all nine fields start empty.
    const tagPacketCoreData plain;
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(plain.field(c), E);
    EXPECT_EQ(plain.dExtra, 1.0);
    const tagPacketCoreDataExtra extra;
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(extra.field(c), E);

    // The first bar allocates a whole block, so one bar already has room for 1024.
    CPacketMemory store = StoreOf(PST_OHLC, 1);
    EXPECT_EQ(store.GetMaxPacketSize(), 1024);
    EXPECT_EQ(store.GetBlockCount(), 1);
    // A position outside the bars returns an untouched default record, which is why the extra
    // value is 1.0 and not empty.
    const tagPacketCoreData none = store.GetBasic(-1);
    EXPECT_EQ(none.dClose, E);
    EXPECT_EQ(none.dExtra, 1.0);
    const tagPacketCoreData first = store.GetBasic(0);
    EXPECT_EQ(first.dClose, 10);
    EXPECT_EQ(first.dVolume, E); // absent column keeps its default
    EXPECT_EQ(first.dExtra, 1.0);

    const CPacketMemory sized(3, 1);
    EXPECT_EQ(Column(sized, PDT_CLOSE), (Values{E, E, E}));
    EXPECT_EQ(sized.GetPacket(PDT_DATETIME), nullptr);
    // The value sits in the column, but the size is still 0: it is pending in the first bar, which
    // is not counted yet. It can therefore only be seen through the column's pointer.
    const CPacketMemory one(PDT_VOLUME, 7.0);
    EXPECT_EQ(one.GetPacketSize(), 0);
    EXPECT_EQ(one.GetMaxPacketSize(), 1);
    EXPECT_EQ(one.GetPacket(PDT_VOLUME)[0], 7.0);
}

TEST(PacketMemory, ColumnAppendsFillOneBar)
{
    CPacketMemory store;
    store.ResetPacket(PST_OHLC);
    // A last argument of 0 writes into the pending bar and leaves the size; 1 completes the bar
    // and counts it. The columns of one bar must all be written before the call that passes 1, or
    // they land in different bars.
    EXPECT_EQ(store.Add(PDT_CLOSE, 5, 0), 0);
    EXPECT_EQ(store.Add(PDT_DATETIME, 20240101, 1), 1);
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 0), 5);
    EXPECT_EQ(store.GetValue(PDT_DATETIME, 0), 20240101);
    EXPECT_EQ(store.GetEndIndex(), 0);
    // A column outside the structure type: nothing, the size.
    EXPECT_EQ(store.Add(PDT_VOLUME, 1, 1), 1);
    EXPECT_EQ(store.GetPacket(PDT_VOLUME), nullptr);

    // Filling a new bar at the edge of the capacity: the pending values survive the growth.
    CPacketMemory full;
    full.ResetPacket(PST_DATETIME_CLOSE);
    // 1024 bars use up the first block, so the pending bar at position 1024 is the first that
    // needs the second one.
    for (int i = 0; i < 1024; ++i)
        full.AddBasic(Bar(i, i));
    full.Add(PDT_CLOSE, 77, 0);
    // AccumAdd adds to the pending close, 77 + 3 = 80, and the date-time written next completes
    // the bar. The close must not be lost when the columns grow to 2048.
    full.AccumAdd(PDT_CLOSE, 3, 0);
    full.Add(PDT_DATETIME, 5000, 1);
    EXPECT_EQ(full.GetPacketSize(), 1025);
    EXPECT_EQ(full.GetMaxPacketSize(), 2048);
    EXPECT_EQ(full.GetLastValue(PDT_CLOSE), 80);
    EXPECT_EQ(full.GetLastValue(PDT_DATETIME), 5000);
    EXPECT_EQ(full.GetValue(PDT_CLOSE, 1023), 1023);
}

TEST(PacketMemory, ColumnAppendForms)
{
    CPacketMemory store = StoreOf(PST_OHLCV, 2);
    // The close is repeated into the pending bar, then the volume is repeated and completes it, so
    // both land in bar 2.
    store.AddLast(PDT_CLOSE, 0);
    store.AddSameLast(PDT_VOLUME, 1);
    EXPECT_EQ(store.GetPacketSize(), 3);
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 2), 11);
    EXPECT_EQ(store.GetValue(PDT_VOLUME, 2), 100);
    EXPECT_EQ(store.AccumAdd(PDT_VOLUME, 5, 1), 4);
    EXPECT_EQ(store.GetValue(PDT_VOLUME, 3), 5);

    // Only the high column moves: its 13 goes from position 1 to 2. The size becomes 5, yet the
    // end index is still 1, so these column forms do not keep the two in step.
    EXPECT_EQ(store.Insert(PDT_HIGH, 1, 99, 1), 5);
    EXPECT_EQ(store.GetValue(PDT_HIGH, 1), 99);
    EXPECT_EQ(store.GetValue(PDT_HIGH, 2), 13);
    EXPECT_EQ(store.GetEndIndex(), 1);

    CPacketMemory shifting = StoreOf(PST_CLOSE, 3);
    // The closes 10, 11, 12 move left, the last is repeated and one more copy is appended, so the
    // size grows to 4.
    EXPECT_EQ(shifting.AddShiftSameLast(PDT_CLOSE, 1), 4);
    EXPECT_EQ(Column(shifting, PDT_CLOSE), (Values{11, 12, 12, 12}));

    // Filled from the newest bar backwards.
    CPacketMemory reverse;
    reverse.ResetPacket(PST_DATETIME_CLOSE);
    // The third argument n places the value at position n - 1: 3 goes to position 2, then 2 to 1
    // and 1 to 0. Counting down therefore leaves the bars in ascending order.
    reverse.AddReverse(PDT_DATETIME, 3, 3, 0);
    reverse.AddReverse(PDT_CLOSE, 30, 3, 1);
    reverse.AddBasicReverse(Bar(2, 20), 2);
    reverse.AddBasicReverse(Bar(1, 10), 1);
    EXPECT_EQ(Column(reverse, PDT_DATETIME), (Values{1, 2, 3}));
    EXPECT_EQ(Column(reverse, PDT_CLOSE), (Values{10, 20, 30}));
}

TEST(PacketMemory, InsertBasicChecksTheDateTime)
{
    CPacketMemory store = StoreOf(PST_OHLCV, 3);
    // The shift index marks a bar, so an insertion at or before it has to move the mark along: 2
    // becomes 3 below.
    store.SetVShiftIndex(2);
    const tagPacketCoreData duplicate = Bar(20240102, 50);
    // The date-time 20240102 is already held by bar 1. With the last argument 1 the insertion is
    // refused and nothing changes; with 0 the duplicate goes in.
    EXPECT_EQ(store.InsertBasic(2, duplicate, 1), 0);
    EXPECT_EQ(store.GetPacketSize(), 3);
    EXPECT_EQ(store.InsertBasic(2, duplicate, 0), 1);
    EXPECT_EQ(store.GetPacketSize(), 4);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{10, 11, 50, 12}));
    EXPECT_EQ(store.GetEndIndex(), 3);
    EXPECT_EQ(store.GetVShiftIndex(), 3);
    // The check looks for an equal date-time, not for ascending order: 1 is smaller than the dates
    // in the store and is still accepted.
    EXPECT_EQ(store.InsertBasic(4, Bar(1, 60), 1), 1); // at the size: appended
    // The size is now 5, so position 6 would leave a gap and is refused.
    EXPECT_EQ(store.InsertBasic(6, Bar(1, 60), 0), 0);
    EXPECT_EQ(store.InsertBasic(-1, Bar(1, 60), 0), 0);
}

TEST(PacketMemory, InsertPacketKeepsTheSourceOrder)
{
    CPacketMemory store = StoreOf(PST_DATETIME_CLOSE, 2);
    CPacketMemory source;
    source.ResetPacket(PST_DATETIME_CLOSE);
    source.AddBasic(Bar(1, 100));
    source.AddBasic(Bar(2, 200));
    // The source's bars stay in their order, 100 before 200. Inserting each at the same position
    // would turn them round.
    EXPECT_EQ(store.InsertPacket(source, 1), 1);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{10, 100, 200, 11}));
    // A position of -1 appends the source at the end.
    EXPECT_EQ(store.InsertPacket(source, -1), 1);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{10, 100, 200, 11, 100, 200}));
    EXPECT_EQ(store.InsertPacket(nullptr, 0), 0);
    EXPECT_EQ(store.InsertPacket(source, 99), 0);
}

TEST(PacketMemory, RemoveBars)
{
    CPacketMemory store = StoreOf(PST_OHLC, 3);
    // -1 means the last bar. The result is 0 although the bar is removed, as with a bad position,
    // so compare the size to know which it was.
    EXPECT_EQ(store.RemoveBasic(-1), 0);
    EXPECT_EQ(store.GetPacketSize(), 2);
    // The pointer is read just past the size, which the allocated block still covers. An emptied
    // bar leaves no old values for a later column append to meet.
    EXPECT_EQ(store.GetPacket(PDT_CLOSE)[2], E); // the removed bar's fields are empty
    EXPECT_EQ(store.RemoveBasic(0), 1);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{11}));
    EXPECT_EQ(store.RemoveBasic(5), 0);
    EXPECT_EQ(store.GetPacketSize(), 1);

    struct Case {
        const char* name;
        int (*remove)(CPacketMemory&);
        int result;
        Values closes;
    };
    // The forms with a count return the number of bars left, unlike RemoveBasic with a position
    // alone. 0 can thus mean that all bars are gone or that the position was bad, and the closes
    // tell the two apart. A count of 9 is cut to the five bars.
    const Case cases[] = {
        {"middle", [](CPacketMemory& s) { return s.RemoveBasic(1, 2); }, 3, {10, 13, 14}},
        {"left", [](CPacketMemory& s) { return s.RemoveLeftBasic(2); }, 3, {12, 13, 14}},
        {"right", [](CPacketMemory& s) { return s.RemoveRightBasic(2); }, 3, {10, 11, 12}},
        {"right, extra", [](CPacketMemory& s) { return s.RemoveRightExtra(1); }, 4, {10, 11, 12, 13}},
        {"all", [](CPacketMemory& s) { return s.RemoveLeftExtra(9); }, 0, {}},
        {"bad position", [](CPacketMemory& s) { return s.RemoveBasic(7, 1); }, 0, {10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        CPacketMemory s = StoreOf(PST_OHLC, 5);
        EXPECT_EQ(c.remove(s), c.result) << c.name;
        EXPECT_EQ(Column(s, PDT_CLOSE), c.closes) << c.name;
        // The date-time column must shrink with the close, or the bars would lose their dates.
        EXPECT_EQ(Column(s, PDT_DATETIME).size(), c.closes.size()) << c.name;
    }

    CPacketMemory column = StoreOf(PST_CLOSE, 4);
    // The column form takes position, count and shrink, and returns 1 when later values moved: 13
    // comes down next to 10.
    EXPECT_EQ(column.Remove(PDT_CLOSE, 1, 2, 1), 1);
    EXPECT_EQ(Column(column, PDT_CLOSE), (Values{10, 13}));
    // A column outside the structure has nothing to remove, so the result is 0.
    EXPECT_EQ(column.Remove(PDT_VOLUME, 0, 1), 0);
}

TEST(PacketMemory, RemovingBarsFromAFullStoreMovesTheDateAndTimeColumnsToo)
{
    // In a store of all nine columns a removed bar takes its date and time with it, so that
    // every later bar keeps its own date and time.
    const auto fullStore = [] {
        // The hundreds name the column and the last digit the bar: 703 is column 7 of bar 3. A
        // column that failed to move with the others shows at once.
        CPacketMemory store;
        store.ResetPacket(PST_ALL);
        for (int i = 0; i < 5; ++i) {
            tagPacketCoreDataExtra bar;
            for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
                bar.field(c) = 100 * c + i;
            store.AddExtra(bar);
        }
        return store;
    };
    const struct {
        const char* name;
        int (*remove)(CPacketMemory&);
        // The original numbers of the bars that must remain, in order; the expected value in each
        // column is 100 times the column plus this number.
        Values bars;
    } cases[] = {
        {"one bar", [](CPacketMemory& s) { return s.RemoveBasic(1); }, {0, 2, 3, 4}},
        {"a block", [](CPacketMemory& s) { return s.RemoveBasic(1, 2); }, {0, 3, 4}},
        {"from the left", [](CPacketMemory& s) { return s.RemoveLeftBasic(2); }, {2, 3, 4}},
        {"from the right", [](CPacketMemory& s) { return s.RemoveRightBasic(2); }, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        CPacketMemory store = fullStore();
        c.remove(store);
        for (int column = 0; column < PACKET_COLUMN_COUNT; ++column) {
            // All nine columns are compared, including the two that only the larger record
            // carries.
            Values expected;
            for (double bar : c.bars)
                expected.push_back(100 * column + bar);
            EXPECT_EQ(Column(store, static_cast<ENPacketDataType>(column)), expected) << c.name << " column " << column;
        }
    }
}

TEST(PacketMemory, CopyAndFillTakeTheDestinationStructure)
{
    CPacketMemory source = StoreOf(PST_ALL, 3);
    source.SetShiftXSize(2);
    // This search is run for what it leaves behind: the kept position 2 must reach the copy below.
    source.GetMaxIndex(0, 2, PDT_CLOSE);

    CPacketMemory closeOnly;
    // The destination keeps its own structure type, so only the close is copied from a source of
    // nine columns. The shift and the kept extremes come along.
    EXPECT_EQ(closeOnly.CopyPacket(&source), 1);
    EXPECT_EQ(Column(closeOnly, PDT_CLOSE), (Values{10, 11, 12}));
    EXPECT_EQ(closeOnly.GetPacket(PDT_OPEN), nullptr);
    EXPECT_EQ(closeOnly.GetPacket(PDT_DATETIME), nullptr);
    EXPECT_EQ(closeOnly.GetShiftXSize(), 2);
    EXPECT_EQ(closeOnly.GetMaxPacketIndex(PDT_CLOSE), 2);
    EXPECT_EQ(closeOnly.GetPacketStructType(), PST_CLOSE);

    CPacketMemory ohlc;
    ohlc.ResetPacket(PST_OHLC);
    // One source column fills all four prices, so each bar is flat at its close, while the
    // date-time is copied as it is. The volume is not created, since the destination's structure
    // has none.
    EXPECT_EQ(ohlc.FillPacket(&source, PDT_CLOSE), 1);
    for (ENPacketDataType price : {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE})
        EXPECT_EQ(Column(ohlc, price), (Values{10, 11, 12})) << price;
    EXPECT_EQ(Column(ohlc, PDT_DATETIME), Column(source, PDT_DATETIME));
    EXPECT_EQ(ohlc.GetPacket(PDT_VOLUME), nullptr);

    CPacketMemory part;
    part.ResetPacket(PST_DATETIME_CLOSE);
    // Both ends are included: bars 1 and 2 become bars 0 and 1, and the end index is set to match.
    EXPECT_EQ(part.CopyPacket(&source, 1, 2), 1);
    EXPECT_EQ(Column(part, PDT_CLOSE), (Values{11, 12}));
    EXPECT_EQ(part.GetEndIndex(), 1);
    // Position 3 is outside the three bars. The copy fails as a whole and leaves the destination
    // empty, not with its earlier bars.
    EXPECT_EQ(part.CopyPacket(&source, 1, 3), 0);
    EXPECT_EQ(part.GetPacketSize(), 0);

    // A copy-constructed or assigned store is a whole copy, whatever CopyPacket would keep.
    CPacketMemory copy(source);
    EXPECT_EQ(copy.GetPacketStructType(), PST_ALL);
    EXPECT_EQ(Column(copy, PDT_TIME), Column(source, PDT_TIME));
    CPacketMemory assigned = StoreOf(PST_CLOSE, 1);
    // Assignment replaces the structure too: a store of closes gains the open column, which
    // CopyPacket would not give it.
    assigned = source;
    EXPECT_EQ(Column(assigned, PDT_OPEN), Column(source, PDT_OPEN));
    EXPECT_EQ(Column(copy, PDT_CLOSE), (Values{10, 11, 12}));
    copy = copy; // self-assignment keeps the bars
    EXPECT_EQ(copy.GetPacketSize(), 3);
    // A null source empties the store before the call reports 0.
    EXPECT_EQ(copy.CopyPacket(static_cast<const CPacketMemory*>(nullptr)), 0);
    EXPECT_EQ(copy.GetPacketSize(), 0);
}

TEST(PacketMemory, AddAccumCloneCopyValues)
{
    CPacketMemory store = StoreOf(PST_OHLCV, 1);
    CPacketMemory closes = StoreOf(PST_CLOSE, 2);
    // Both bars are appended although the source has only closes; the store's other columns get
    // empty values there.
    EXPECT_EQ(store.AddPacket(closes), 1);
    EXPECT_EQ(store.GetPacketSize(), 3);
    EXPECT_EQ(store.GetValue(PDT_DATETIME, 2), E); // the source lacks the column
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 2), 11);
    // Appending a store to itself needs the bar count fixed beforehand: 3 become 6, while a loop
    // up to the growing size would never end.
    EXPECT_EQ(store.AddPacket(store), 1); // the store's own bars, once
    EXPECT_EQ(store.GetPacketSize(), 6);

    CPacketMemory sums;
    sums.ResetPacket(PST_DATETIME_CLOSE);
    // As in the single series, each bar holds the sum of the earlier ones: 0, then 10. The
    // date-time is empty because the source has no such column.
    EXPECT_EQ(sums.AccumPacket(&closes), 1);
    EXPECT_EQ(Column(sums, PDT_CLOSE), (Values{0, 10}));
    EXPECT_EQ(sums.GetValue(PDT_DATETIME, 0), E);

    // An empty value adds nothing to the running sum of its column.
    CPacketMemory gaps;
    gaps.ResetPacket(PST_CLOSE);
    for (double close : {1.0, E, 2.0, 3.0})
        gaps.Add(PDT_CLOSE, close, 1);
    CPacketMemory gapSums;
    gapSums.ResetPacket(PST_CLOSE);
    EXPECT_EQ(gapSums.AccumPacket(&gaps), 1);
    EXPECT_EQ(Column(gapSums, PDT_CLOSE), (Values{0, 1, 1, 3}));

    EXPECT_EQ(store.ClonePacket(PDT_OPEN, PDT_CLOSE), 1);
    EXPECT_EQ(Column(store, PDT_OPEN), Column(store, PDT_CLOSE));
    // This store holds only closes, so the other column of the pair does not exist and the copy
    // reports 0.
    EXPECT_EQ(closes.ClonePacket(PDT_OPEN, PDT_CLOSE), 0);

    const double values[] = {1, 2, 3, 4, 5, 6, 7};
    // The values are read at the positions they are written to, and the end is exclusive:
    // positions 1 and 2 get values[1] = 2 and values[2] = 3. The result is that end position.
    EXPECT_EQ(store.CopyValues(PDT_VOLUME, values, 1, 3), 3);
    EXPECT_EQ(store.GetValue(PDT_VOLUME, 1), 2);
    EXPECT_EQ(store.GetValue(PDT_VOLUME, 2), 3);
    EXPECT_EQ(store.GetValue(PDT_VOLUME, 3), 100); // beyond the range: kept
    // An end of -1 or beyond the bars is cut to the size, 6, so the source must hold at least as
    // many values as there are bars.
    EXPECT_EQ(store.CopyValues(PDT_VOLUME, values, 4, -1), 6);
    EXPECT_EQ(store.CopyValues(PDT_VOLUME, values, 4, 99), 6); // never past the bars
    EXPECT_EQ(store.CopyValues(PDT_EXTRA, values, 0, 1), -1);
    // A start equal to the size has no bar to write to and gives -1, as an absent column does.
    EXPECT_EQ(store.CopyValues(PDT_VOLUME, values, 6, 7), -1);
}

TEST(PacketMemory, VerticalShifts)
{
    CPacketMemory store = StoreOf(PST_OHLCV, 2);
    const tagPacketCoreData before = store.GetBasic(1);
    // The last argument chooses the operation: 0 adds, 2 multiplies, 3 divides. Multiplying by 1.0
    // changes nothing, so the shift index stays at -1.
    store.VShiftBasicRatio(1, 1.0, 2);
    EXPECT_EQ(store.GetVShiftIndex(), -1);
    store.VShiftBasicRatio(1, 10, 0);
    const tagPacketCoreData after = store.GetBasic(1);
    EXPECT_EQ(after.dOpen, before.dOpen + 10);
    EXPECT_EQ(after.dHigh, before.dHigh + 10);
    EXPECT_EQ(after.dLow, before.dLow + 10);
    EXPECT_EQ(after.dClose, before.dClose + 10);
    // Only the four prices are adjusted; volume and date-time stay as they were.
    EXPECT_EQ(after.dVolume, before.dVolume);
    EXPECT_EQ(after.dDateTime, before.dDateTime);
    EXPECT_EQ(store.GetVShiftIndex(), 1);
    // The close goes from 10 to 20, stays at 20 when the divisor is 0, and then becomes 20 / 4 =
    // 5.
    store.VShiftBasicRatio(0, 2, 2);
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 0), 20);
    store.VShiftBasicRatio(0, 0, 3); // no division by zero
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 0), 20);
    store.VShiftBasicRatio(0, 4, 3);
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 0), 5);

    store.SetValue(PDT_OPEN, 0, E);
    store.VShiftBasicRatio(0, 3, 2);
    EXPECT_EQ(store.GetValue(PDT_OPEN, 0), E); // a missing price stays missing

    // The loop is needed because a record's fields do not start at zero: an untouched field would
    // shift its column by the empty value.
    tagPacketCoreData shift{};
    for (int c = 0; c < PACKET_BASIC_COLUMN_COUNT; ++c)
        shift.field(c) = 0;
    shift.dVolume = 1;
    store.VShiftBasic(shift);
    EXPECT_EQ(Column(store, PDT_VOLUME), (Values{101, 101}));
    // Shifting the whole store sets the index to 0, the first bar affected.
    EXPECT_EQ(store.GetVShiftIndex(), 0);
    store.VShift(1, PDT_VOLUME, 4);
    EXPECT_EQ(store.GetValue(PDT_VOLUME, 1), 105);
    EXPECT_EQ(store.GetVShiftIndex(), 1);
    store.VShiftRatio(0, PDT_VOLUME, 2);
    EXPECT_EQ(store.GetValue(PDT_VOLUME, 0), 202);
    // This form adds the same amount to every basic column, so the date-time moves as well, from
    // 20240102 to 20240103; the ratio form leaves it alone.
    store.VShiftBasic(1, 1);
    EXPECT_EQ(store.GetValue(PDT_DATETIME, 1), 20240103);
}

TEST(PacketMemory, ShiftsAndSwaps)
{
    CPacketMemory store = StoreOf(PST_OHLC, 5);
    // The store keeps its size, unlike the single series, which grows: the closes 13 and 14 fall
    // off the right end.
    store.ShiftBasic(0, 2);
    EXPECT_EQ(store.GetPacketSize(), 5);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{E, E, 10, 11, 12}));
    // Direction 1 moves left. The dates stood at positions 2 to 4, so a distance of 3 drops the
    // first of them and leaves two.
    store.ShiftBasic(1, 3);
    EXPECT_EQ(Column(store, PDT_DATETIME), (Values{20240102, 20240103, E, E, E}));
    store.Shift(PDT_CLOSE, 1, 9);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{E, E, E, E, E}));

    CPacketMemory swapped = StoreOf(PST_OHLC, 2);
    EXPECT_EQ(swapped.SwapBasic(0, 1), 1);
    EXPECT_EQ(Column(swapped, PDT_CLOSE), (Values{11, 10}));
    EXPECT_EQ(swapped.SwapBasic(0, 2), 0);
    // Reversing undoes the swap here, because with two bars both exchange the same pair.
    EXPECT_EQ(swapped.ReversePacket(), 1);
    EXPECT_EQ(Column(swapped, PDT_CLOSE), (Values{10, 11}));
}

TEST(PacketMemory, RecordReadersAndWriters)
{
    CPacketMemory store = StoreOf(PST_OHLCV_EXTRA, 3);
    EXPECT_EQ(store.GetFirstBasic().dClose, 10);
    EXPECT_EQ(store.GetLastBasic().dClose, 12);
    EXPECT_EQ(store.GetLastPrevBasic().dClose, 11);
    EXPECT_EQ(store.GetLastPrePrevBasic().dClose, 10);
    // This counter starts at 1 for the last bar, so 3 is the first of three bars and 4 is outside.
    // GetReverseBasic starts at 0.
    EXPECT_EQ(store.GetLastFromIndexBasic(3).dClose, 10);
    EXPECT_EQ(store.GetLastFromIndexBasic(4).dClose, E);
    EXPECT_EQ(store.GetReverseBasic(0).dClose, 12);
    EXPECT_EQ(store.GetReverseExtra(3).dClose, E);

    EXPECT_EQ(store.SetBasic(3, Bar(1, 1)), 0);
    // -1 stands for the last bar, whereas SetBasic above refuses 3, the position just past it.
    EXPECT_EQ(store.UpdateBasic(-1, Bar(1, 50)), 1);
    EXPECT_EQ(store.GetLastValue(PDT_CLOSE), 50);
    EXPECT_EQ(store.UpdatePrevBasic(Bar(1, 40)), 1);
    EXPECT_EQ(store.GetLastPrevValue(PDT_CLOSE), 40);
    // The named column keeps its value and the others are overwritten, so prices can be replaced
    // without moving the bar in time.
    EXPECT_EQ(store.UpdateBasicExcept(0, Bar(7, 30), PDT_DATETIME), 1);
    EXPECT_EQ(store.GetValue(PDT_DATETIME, 0), 20240101);
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 0), 30);

    store.AddLastBasic();
    EXPECT_EQ(store.GetPacketSize(), 4);
    EXPECT_EQ(store.GetLastBasic().dClose, 50);
    // Only the date-time and the close are written; the other columns of the new bar are empty.
    // The result is the new size.
    EXPECT_EQ(store.AddDateValue(99, 7), 5);
    EXPECT_EQ(store.GetValue(PDT_DATETIME, 4), 99);
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 4), 7);
    EXPECT_EQ(store.GetValue(PDT_OPEN, 4), E);

    // The last available bar: the first column's last available position.
    CPacketMemory lagging;
    lagging.ResetPacket(PST_DATETIME_CLOSE);
    lagging.AddBasic(Bar(1, 10));
    // The second bar has an empty close, and emptying its date-time as well makes bar 0 the last
    // available one.
    lagging.AddBasic(Bar(2, E));
    lagging.SetValue(PDT_DATETIME, 1, E);
    const tagPacketCoreData last = lagging.GetLastAvailBasic();
    EXPECT_EQ(last.dDateTime, 1);
    EXPECT_EQ(last.dClose, 10);
    EXPECT_EQ(lagging.UpdateLastAvailBasic(Bar(5, 50)), 1);
    EXPECT_EQ(lagging.GetValue(PDT_CLOSE, 0), 50);
    // The record fills the empty bar 1, and a new empty bar is appended behind it, so the store
    // still ends in an empty bar.
    lagging.AddLastAvailBasic(Bar(6, 60));
    EXPECT_EQ(Column(lagging, PDT_CLOSE), (Values{50, 60, E}));
}

TEST(PacketMemory, ShiftAppendRecords)
{
    CPacketMemory store = StoreOf(PST_DATETIME_CLOSE, 3);
    // All columns move together: the oldest bar leaves, date included, and the size stays 3.
    EXPECT_EQ(store.AddShiftBasic(Bar(9, 90), 1), 3);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{11, 12, 90}));
    EXPECT_EQ(Column(store, PDT_DATETIME), (Values{20240102, 20240103, 9}));
    // Mode 0 moves the bars right, doubling the first one, and the last bar's record is written
    // back at the end: {11,12,90} becomes {11,11,90}.
    store.AddShiftLastBasic(0);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{11, 11, 90}));
    CPacketMemory empty;
    // An empty store returns 0 here, where the single series returns -1.
    EXPECT_EQ(empty.AddShiftBasic(Bar(1, 1), 1), 0);
}

TEST(PacketMemory, ColumnReadersAndUpdates)
{
    CPacketMemory store = StoreOf(PST_OHLCV, 4);
    EXPECT_EQ(store.GetFirstValue(PDT_CLOSE), 10);
    EXPECT_EQ(store.GetLastPrePrevValue(PDT_CLOSE), 11);
    // This counts from 1 at the last bar, so 4 reaches the first of four bars; GetReverseValue on
    // the next line counts from 0.
    EXPECT_EQ(store.GetLastFromIndexValue(PDT_CLOSE, 4), 10);
    EXPECT_EQ(store.GetReverseValue(PDT_CLOSE, 1), 12);
    // The sums return the new value, 100 + 5, and not a success flag. An absent column therefore
    // answers with the empty value.
    EXPECT_EQ(store.UpdateSum(PDT_VOLUME, 5, -1), 105);
    EXPECT_EQ(store.UpdatePrevSum(PDT_VOLUME, 1), 101);
    EXPECT_EQ(store.UpdateSum(PDT_EXTRA, 5, -1), E);
    // The value comes before the index: 1 is written to the fourth bar from the end, at position
    // 0.
    EXPECT_EQ(store.SetLastFromIndexValue(PDT_CLOSE, 1, 4), 1);
    EXPECT_EQ(store.GetValue(PDT_CLOSE, 0), 1);
    EXPECT_EQ(store.Update(PDT_CLOSE, 8), 1);
    EXPECT_EQ(store.UpdateAdd(PDT_CLOSE, 1), 1);
    EXPECT_EQ(store.GetLastValue(PDT_CLOSE), 9);
    EXPECT_EQ(store.Update(0, PDT_EXTRA, 1), 0);

    int first = -1, last = -1;
    // The highs are 12, 13, 14 and 15, so both bounds are included and positions 1 to 3 match.
    EXPECT_EQ(store.FindIndexsBetweenValues(PDT_HIGH, 13, 15, first, last), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(store.FindValuePos(PDT_LOW, 10, 0), 2);
    EXPECT_EQ(store.FindIndexOverValue(PDT_OPEN, 11), 2);
    // An empty position is no value above any other.
    CPacketMemory gaps;
    gaps.ResetPacket(PST_CLOSE);
    for (double close : {1.0, E, 5.0})
        gaps.Add(PDT_CLOSE, close, 1);
    EXPECT_EQ(gaps.FindIndexOverValue(PDT_CLOSE, 2), 2);
    // The empty value is a huge number, so without being skipped it would wrongly answer for 6 at
    // position 1.
    EXPECT_EQ(gaps.FindIndexOverValue(PDT_CLOSE, 6), -1);
    EXPECT_EQ(store.FindIndexBetweenValues(PDT_OPEN, 9.5, 10.5), 1);
    EXPECT_EQ(store.FindIndexClosestValues(PDT_OPEN, 10.5), 1);

    // Element access reads the column chosen here, so the same index gives another value after a
    // change of column.
    store.SetPacketDataType(PDT_HIGH);
    EXPECT_EQ(store[1], 13);
    store[9] = 3; // a stray write into the spare slot
    // An index outside the bars refers to a spare slot. It is set back to empty at each such
    // access, so the 3 written before never reads back.
    EXPECT_EQ(store[9], E);
    // Positions below the start index read as empty, though the bar at position 1 still holds its
    // value.
    store.SetStartIndex(2);
    EXPECT_EQ(store[1], E);

    // The last available position needs an end index inside the bars.
    store.SetStartIndex(0);
    EXPECT_EQ(store.GetLastAvailIndex(PDT_CLOSE), 3);
    // There are four bars, so an end index of 4 is one too far and the store answers -1. A single
    // series stops its scan at the last position instead.
    store.SetEndIndex(4);
    EXPECT_EQ(store.GetLastAvailIndex(PDT_CLOSE), -1);
    // A column whose last value is available takes the new value in the new bar.
    CPacketMemory full = StoreOf(PST_DATETIME_CLOSE, 2);
    full.AddLastAvail(PDT_CLOSE, 9, 1);
    EXPECT_EQ(Column(full, PDT_CLOSE), (Values{10, 11, 9}));
    CPacketMemory records = StoreOf(PST_DATETIME_CLOSE, 2);
    records.AddLastAvailBasic(Bar(7, 70));
    EXPECT_EQ(Column(records, PDT_CLOSE), (Values{10, 11, 70}));
    EXPECT_EQ(Column(records, PDT_DATETIME), (Values{20240101, 20240102, 7}));

    // The end index is still 4 and the store has four bars, so the new bar is at position 4 and
    // takes the 70.
    store.AddLastAvail(PDT_CLOSE, 70, 1); // writes no further than the new bar
    EXPECT_EQ(store.GetPacketSize(), 5);
    EXPECT_EQ(store.GetLastValue(PDT_CLOSE), 70);
}

TEST(PacketMemory, TrimAndReplace)
{
    CPacketMemory store;
    store.ResetPacket(PST_CLOSE);
    for (double v : {0.0, 1.0, 0.0, 2.0, 0.0})
        store.Add(PDT_CLOSE, v, 1);
    // The zero between 1 and 2 is removed as well, and the end index follows the shorter column.
    EXPECT_EQ(store.Trim(PDT_CLOSE, 0, 4, 0.0, 1), 1);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{1, 2}));
    EXPECT_EQ(store.GetEndIndex(), 1);
    EXPECT_EQ(store.Replace(PDT_CLOSE, 2, 5), 1);
    EXPECT_EQ(store.Replace(PDT_OPEN, 2, 5), 0);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{1, 5}));
    // Only the last position is looked at; it holds the 5 that Replace has just put there.
    EXPECT_EQ(store.TrimRight(PDT_CLOSE, 1, 5, 1), 1);
    EXPECT_EQ(Column(store, PDT_CLOSE), (Values{1}));
}

TEST(PacketMemory, GetPacketIndexBothWays)
{
    CPacketMemory store;
    store.ResetPacket(PST_DATETIME_CLOSE);
    for (double t : {10.0, 20.0, 30.0})
        store.AddBasic(Bar(t, 1));
    struct Case {
        double value;
        int forward;
        int backward;
    };
    // Searching backwards, 15 and 35 find nothing, yet a value before the first bar still gives 0.
    // A result of 0 is therefore no proof of an exact match.
    const Case cases[] = {
        {20, 1, 1},   // exact
        {15, 1, -1},  // between: forwards the later bar; backwards only an exact match
        {5, 0, 0},    // before the first
        {35, -1, -1}, // after the last
        {30, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetPacketIndex(PDT_DATETIME, c.value, 1), c.forward) << c.value;
        EXPECT_EQ(store.GetPacketIndex(PDT_DATETIME, c.value, 0), c.backward) << c.value;
    }
    EXPECT_EQ(store.GetPacketIndex(PDT_VOLUME, 10, 1), -1);
    EXPECT_EQ(CPacketMemory().GetPacketIndex(PDT_CLOSE, 1, 1), -1);
}

TEST(PacketMemory, ExtremesCacheHasTwoSlots)
{
    CPacketMemory store = StoreOf(PST_OHLC, 5);
    // The gap at position 2 must not count as the maximum, although the empty value is larger than
    // every close.
    store.SetValue(PDT_CLOSE, 2, E);
    double max = 0, min = 0;
    // An end of -1 means the last bar. The last two arguments are whether to keep the result and
    // in which slot, so 14 and 10 go to slot 1 and slot 0 still has its defaults.
    EXPECT_EQ(store.GetMaxMinValue(0, -1, PDT_CLOSE, max, min, 1, 1), 4);
    EXPECT_EQ(max, 14);
    EXPECT_EQ(min, 10);
    EXPECT_EQ(store.GetMaxValue(PDT_CLOSE, 1), 14);
    EXPECT_EQ(store.GetMinValue(PDT_CLOSE, 1), 10);
    EXPECT_EQ(store.GetMaxValue(PDT_CLOSE, 0), CHART_NO_MAXIMUM);
    EXPECT_EQ(store.GetMinValue(PDT_CLOSE, 0), E);

    // Slot 0 keeps the visible window while slot 1 keeps the whole data.
    EXPECT_EQ(store.GetMaxValue(3, 4, PDT_CLOSE, 1, 0), 14);
    EXPECT_EQ(store.GetMinValue(3, 4, PDT_CLOSE, 1, 0), 13);
    EXPECT_EQ(store.GetMaxMinValue(PDT_CLOSE, max, min, 0), 1);
    EXPECT_EQ(store.GetMaxMinValue(PDT_CLOSE, max, min, 1), 4);

    int index = -1;
    // The position forms without a slot keep the value along with the position, so the maximum can
    // be read back as 13.
    EXPECT_EQ(store.GetMaxIndex(0, 1, PDT_HIGH), 1);
    EXPECT_EQ(store.GetMaxPacketIndex(PDT_HIGH), 1);
    EXPECT_EQ(store.GetMaxPacketValue(PDT_HIGH), 13);
    EXPECT_EQ(store.GetMinIndex(0, 4, PDT_LOW), 0);
    EXPECT_EQ(store.GetMinValueIndex(PDT_LOW, index), 8);
    EXPECT_EQ(index, 0);
    // Only the maximum of the lows is kept in slot 1; no minimum has been put there for this
    // column.
    EXPECT_EQ(store.GetMaxValueIndex(0, 4, PDT_LOW, index, 1, 1), 12);
    EXPECT_EQ(index, 4);
    int maxIndex = -1, minIndex = -1;
    // The spread is therefore 12 minus the default minimum, which is the empty value. Callers must
    // fill both sides of a slot before using the difference.
    EXPECT_EQ(store.GetMaxMinValueIndex(PDT_LOW, max, min, maxIndex, minIndex, 1), 12 - E);
    EXPECT_EQ(maxIndex, 4);
    EXPECT_EQ(store.GetMaxMinValueIndex(0, 4, PDT_OPEN, max, min, maxIndex, minIndex, 0, 0), 4);
    EXPECT_EQ(minIndex, 0);

    // An absent column or a range outside the bars.
    EXPECT_EQ(store.GetMaxIndex(0, 4, PDT_VOLUME), -1);
    EXPECT_EQ(store.GetMaxValue(0, 5, PDT_CLOSE, 1, 0), CHART_NO_MAXIMUM);
    EXPECT_EQ(store.GetMaxMinValue(-1, 3, PDT_CLOSE, max, min, 0, 0), E);
    // A column number beyond the nine is answered like an absent column, with no access to the
    // cache.
    EXPECT_EQ(store.GetMaxPacketIndex(static_cast<ENPacketDataType>(12)), -1);
}

namespace {

// The extremes of a window as a plain scan in bar order finds them: the first of equal
// values, empty values left out, a NaN that comes first kept as both.
struct PlainExtremes {
    // These defaults are what the store reports for a window without values, so such windows need
    // no special case in the comparison.
    double max = CHART_NO_MAXIMUM, min = E;
    int maxIndex = -1, minIndex = -1;
};

PlainExtremes ScanInOrder(const CPacketMemory& store, ENPacketDataType type, int from, int to)
{
    PlainExtremes r;
    for (int p = from; p <= to; ++p) {
        const double v = store.GetValue(type, p);
        if (v == E)
            continue;
        // The position is tested first so that the first value counts whatever it is, even
        // +infinity as a minimum. Strict comparisons then keep the first of equal values. A NaN
        // that comes later compares false and is skipped; one that comes first is never replaced.
        if (r.maxIndex < 0 || v > r.max)
            r.max = v, r.maxIndex = p;
        if (r.minIndex < 0 || v < r.min)
            r.min = v, r.minIndex = p;
    }
    return r;
}

// Has to return void, because the ASSERT macros return from the function they stand in. A failure
// therefore ends this helper only, and the calling test goes on to its next step.
void ExpectExtremesOfWindows(CPacketMemory& store, std::mt19937& random, const std::string& what)
{
    const int size = store.GetPacketSize();
    // The upper bound is held at 0, since the distribution requires its bounds in ascending order.
    std::uniform_int_distribution<int> position(0, std::max(size - 1, 0));
    for (int w = 0; w < 24; ++w) {
        // The whole store, a tail (the newest bars in view) and windows anywhere.
        int from = w == 0 ? 0 : position(random), to = w == 0 ? size - 1 : w == 1 ? from : position(random);
        if (w == 2)
            to = size - 1;
        if (from > to)
            std::swap(from, to);
        for (const ENPacketDataType type : {PDT_HIGH, PDT_LOW}) {
            const PlainExtremes plain = ScanInOrder(store, type, from, to);
            double max = 0, min = 0;
            int maxIndex = -2, minIndex = -2;
            // The 1 and the 0 keep the result in slot 0, where it is read back below, so each call
            // replaces what that slot held for the column.
            store.GetMaxMinValueIndex(from, to, type, max, min, maxIndex, minIndex, 1, 0);
            const std::string where = what + " " + std::to_string(from) + ".." + std::to_string(to) + " column " +
                                      std::to_string(int(type));
            ASSERT_EQ(maxIndex, plain.maxIndex) << where;
            ASSERT_EQ(minIndex, plain.minIndex) << where;
            // Bit for bit: a NaN stays a NaN, -0.0 stays -0.0.
            ASSERT_EQ(std::memcmp(&max, &plain.max, sizeof max), 0) << where << " max " << max << " " << plain.max;
            ASSERT_EQ(std::memcmp(&min, &plain.min, sizeof min), 0) << where << " min " << min << " " << plain.min;
            const double kept = store.GetMaxValue(type, 0);
            ASSERT_EQ(std::memcmp(&kept, &max, sizeof max), 0) << where << " kept";
        }
    }
}

} // namespace

TEST(PacketMemory, WindowExtremesAreThoseOfAPlainScanOverRandomStores)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        int bars;
        int levels;      // values drawn from this many prices (few: many equal extremes)
        double gaps;     // share of empty values
        double specials; // share of NaN, infinities and signed zeros
        int firstSpecial = 0, specialKinds = 5; // which of them: NaN, inf, -inf, 0.0, -0.0
    };
    // The sizes sit on and beside powers of two, such as 257 and 1024, where a partly filled last
    // block is most easily mishandled. With specials at 1.0 and a single kind, every value that is
    // not empty is +infinity, which no search for a minimum finds by comparing with the empty
    // value alone.
    const Case cases[] = {
        {"walk", 3000, 0, 0.0, 0.0},           {"few levels", 1500, 3, 0.0, 0.0},
        {"gaps", 2100, 7, 0.3, 0.0},           {"mostly empty", 1100, 0, 0.97, 0.0},
        {"specials", 900, 4, 0.1, 0.02},       {"short", 5, 2, 0.2, 0.0},
        {"one block and one", 257, 0, 0.0, 0.0}, {"block edge", 1024, 2, 0.5, 0.01},
        // Blocks whose only values are +infinity among empty ones, and infinities without NaN.
        {"infinity among gaps", 2600, 0, 0.9, 1.0, 1, 1}, {"infinities", 2600, 0, 0.3, 0.01, 1, 2},
    };
    // The fixed seed makes the generator repeat the same sequence, so a failing window comes up
    // again on the next run.
    std::mt19937 random(205);
    for (const Case& c : cases) {
        CPacketMemory store;
        store.ResetPacket(PST_OHLC);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        double price = 1000;
        auto next = [&] {
            const double u = unit(random);
            if (u < c.gaps)
                return E;
            if (unit(random) < c.specials) {
                const double special[] = {nan, inf, -inf, 0.0, -0.0};
                // The kinds are counted from firstSpecial, so the pair 1, 2 draws only inf or -inf
                // and 1, 1 only inf.
                return special[c.firstSpecial + random() % c.specialKinds];
            }
            // The walk moves by a whole step from -10 to 10. When levels is set the walk is
            // ignored and one of a few numbers is drawn, which gives many ties.
            price += std::floor(unit(random) * 21) - 10;
            return c.levels > 0 ? double(random() % c.levels) : price;
        };
        // High and low are drawn independently, so a high may lie below its low; each column is
        // checked by itself.
        auto bar = [&](int i) {
            tagPacketCoreData b = Bar(20240101 + i, 1000);
            b.dHigh = next();
            b.dLow = next();
            return b;
        };
        for (int i = 0; i < c.bars; ++i)
            store.AddBasic(bar(i));
        ExpectExtremesOfWindows(store, random, c.name);
        // Ticks that move the newest bar's high and low, and bars appended.
        for (int t = 0; t < 6; ++t) {
            const int last = store.GetPacketSize() - 1;
            store.SetValue(PDT_HIGH, last, t % 3 == 0 ? E : next() + 50);
            // Even ticks set a low far beneath the walk, which makes the newest bar the minimum of
            // every window that reaches it.
            store.SetValue(PDT_LOW, last, t % 2 == 0 ? -5000.0 + t : next());
            ExpectExtremesOfWindows(store, random, std::string(c.name) + " tick " + std::to_string(t));
            for (int a = 0; a < 1 + t * 40; ++a)
                store.AddBasic(bar(last + 1 + a));
            ExpectExtremesOfWindows(store, random, std::string(c.name) + " append " + std::to_string(t));
        }
    }
}

// A scan of many bars keeps each block's extremes; every way the store's values are written
// afterwards must leave the next scans with the plain scan's answer. Each case first scans
// the whole store (the blocks' extremes kept), writes, and compares windows of every size.
TEST(PacketMemory, KeptBlockExtremesFollowEveryWriteOfTheStore)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 random(2051);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Values with gaps, ties (few levels), NaN, infinities and signed zeros now and then.
    auto value = [&](bool specials) {
        const double u = unit(random);
        if (u < 0.1)
            return E;
        if (specials && u < 0.14) {
            const double special[] = {nan, inf, -inf, 0.0, -0.0};
            return special[random() % 5];
        }
        return double(int(unit(random) * 40) - 20);
    };
    auto bar = [&](int i, bool specials) {
        tagPacketCoreData b = Bar(20240101 + i, 1000);
        b.dHigh = value(specials);
        b.dLow = value(specials);
        return b;
    };
    // The lower limit of 1 avoids a remainder by zero for a store without bars; the position is
    // then 0.
    auto at = [&](const CPacketMemory& store) {
        return int(random() % unsigned(std::max(store.GetPacketSize(), 1)));
    };
    // A value far above (below) the rest: it becomes the window's extreme where it lands.
    auto extreme = [&] { return random() % 2 ? 1e6 + double(random() % 3) : -1e6 - double(random() % 3); };
    using Write = std::function<void(CPacketMemory&)>;
    // Each entry writes in its own way and expects nothing itself; the comparison with the plain
    // scan afterwards is the check. A new method that changes values belongs in this table. The
    // lambdas hold references to the generator and helpers above, so they are only usable inside
    // this test.
    const std::pair<const char*, Write> writes[] = {
        {"SetValue in the middle", [&](CPacketMemory& s) { s.SetValue(PDT_HIGH, at(s), extreme()); }},
        {"Update of the last bar (a tick)", [&](CPacketMemory& s) { s.Update(PDT_LOW, extreme()); }},
        {"Update to empty", [&](CPacketMemory& s) { s.Update(at(s), PDT_HIGH, E); }},
        {"Update to NaN", [&](CPacketMemory& s) { s.Update(at(s), PDT_LOW, nan); }},
        {"UpdateAdd", [&](CPacketMemory& s) { s.UpdateAdd(PDT_HIGH, at(s), 5e5); }},
        {"UpdateSum of the last bar", [&](CPacketMemory& s) { s.UpdateSum(PDT_LOW, -3e5, -1); }},
        {"UpdatePrev", [&](CPacketMemory& s) { s.UpdatePrev(PDT_HIGH, extreme()); }},
        {"UpdateLastAvail", [&](CPacketMemory& s) { s.UpdateLastAvail(PDT_LOW, extreme()); }},
        {"UpdateBasic of the last bar",
         [&](CPacketMemory& s) {
             tagPacketCoreData b = bar(1, true);
             b.dHigh = extreme();
             s.UpdateBasic(b);
         }},
        {"UpdateBasic at a bar", [&](CPacketMemory& s) { s.UpdateBasic(at(s), bar(2, true)); }},
        {"SetBasic at a bar",
         [&](CPacketMemory& s) {
             tagPacketCoreData b = bar(3, false);
             b.dLow = extreme();
             s.SetBasic(at(s), b);
         }},
        {"UpdateLastAvailBasic", [&](CPacketMemory& s) { s.UpdateLastAvailBasic(bar(4, true)); }},
        {"VShiftBasic at a bar", [&](CPacketMemory& s) { s.VShiftBasic(at(s), 7e5); }},
        {"VShiftBasicRatio at a bar", [&](CPacketMemory& s) { s.VShiftBasicRatio(at(s), -4e4, 2); }},
        {"VShift of a column", [&](CPacketMemory& s) { s.VShift(PDT_HIGH, 3.0); }},
        {"VShiftRatio at a bar", [&](CPacketMemory& s) { s.VShiftRatio(at(s), PDT_LOW, 1e5); }},
        {"AddBasic", [&](CPacketMemory& s) { s.AddBasic(bar(s.GetPacketSize(), true)); }},
        {"AddBasic of an extreme",
         [&](CPacketMemory& s) {
             tagPacketCoreData b = bar(s.GetPacketSize(), false);
             b.dHigh = 2e6;
             s.AddBasic(b);
         }},
        {"Add column by column",
         [&](CPacketMemory& s) {
             // The high goes into the pending bar and the low completes it, so the new bar must
             // count in both columns.
             s.Add(PDT_HIGH, extreme(), 0);
             s.Add(PDT_LOW, extreme(), 1);
         }},
        {"AccumAdd", [&](CPacketMemory& s) { s.AccumAdd(PDT_HIGH, 9e5, 1); }},
        {"size cut back, then bars appended over kept blocks",
         [&](CPacketMemory& s) {
             // The first bars appended go where kept blocks lie, the later ones make those
             // blocks whole in the windows again.
             s.SetPacketSize(s.GetPacketSize() - 700);
             for (int k = 0; k < 600; ++k) {
                 tagPacketCoreData b = bar(s.GetPacketSize(), false);
                 // Only the first three new bars are extreme, and they overwrite positions whose
                 // block extremes were kept earlier. If the kept ones survived the cut, the 3e6
                 // values would be overlooked once the block is full again.
                 if (k < 3) {
                     b.dHigh = 3e6 + k;
                     b.dLow = -3e6 - k;
                 }
                 s.AddBasic(b);
             }
         }},
        {"AddLastBasic", [&](CPacketMemory& s) { s.AddLastBasic(); }},
        {"AddLastAvailBasic", [&](CPacketMemory& s) { s.AddLastAvailBasic(bar(5, true)); }},
        {"AddShiftBasic", [&](CPacketMemory& s) { s.AddShiftBasic(bar(6, true), 1); }},
        {"InsertBasic in the middle", [&](CPacketMemory& s) { s.InsertBasic(at(s), bar(7, true), 0); }},
        {"Insert into a column", [&](CPacketMemory& s) { s.Insert(PDT_LOW, at(s), extreme(), 0); }},
        {"RemoveBasic in the middle", [&](CPacketMemory& s) { s.RemoveBasic(at(s), 300); }},
        {"Remove from a column", [&](CPacketMemory& s) { s.Remove(PDT_HIGH, at(s), 40, 0); }},
        {"RemoveLeftBasic", [&](CPacketMemory& s) { s.RemoveLeftBasic(517); }},
        {"RemoveRightBasic", [&](CPacketMemory& s) { s.RemoveRightBasic(600); }},
        {"Replace", [&](CPacketMemory& s) { s.Replace(PDT_HIGH, 7.0, 8e5); }},
        {"Trim", [&](CPacketMemory& s) { s.Trim(PDT_LOW, 0, s.GetPacketSize() - 1, -3.0, 0); }},
        {"Swap", [&](CPacketMemory& s) { s.SwapBasic(at(s), at(s)); }},
        {"Shift", [&](CPacketMemory& s) { s.ShiftBasic(1, 300); }},
        {"ReversePacket", [&](CPacketMemory& s) { s.ReversePacket(); }},
        {"Fill", [&](CPacketMemory& s) { s.Fill(PDT_LOW, 4.0); }},
        {"CopyValues",
         [&](CPacketMemory& s) {
             // The values are read at the positions they go to.
             std::vector<double> values(size_t(s.GetPacketSize()), -0.0);
             const int from = at(s);
             for (int k = from; k < std::min(from + 5, s.GetPacketSize()); ++k)
                 values[size_t(k)] = k == from + 2 ? nan : extreme();
             // The end may pass the last bar when the start is near it; CopyValues cuts it to the
             // size.
             s.CopyValues(PDT_HIGH, values.data(), from, from + 5);
         }},
        {"written through the column's pointer",
         [&](CPacketMemory& s) {
             // The store sees only the request for the pointer, not the three writes that follow
             // it, so extremes kept for this column cannot be relied on once the pointer is handed
             // out.
             double* high = s.GetPacket(PDT_HIGH);
             for (int k = 0; k < 3; ++k)
                 high[at(s)] = extreme();
         }},
        {"written through element access",
         [&](CPacketMemory& s) {
             // Element access returns a reference, and the value is assigned after the call, so
             // here too the store does not see the write itself.
             s.SetPacketDataType(PDT_LOW);
             s[at(s)] = extreme();
         }},
        {"cleared and filled again",
         [&](CPacketMemory& s) {
             // Clearing keeps the structure type, so the same columns come back. Extremes of the
             // former bars must not be applied to the 1500 new ones at the same positions.
             s.ClearPacket();
             for (int i = 0; i < 1500; ++i)
                 s.AddBasic(bar(i, false));
         }},
        {"copied from another store",
         [&](CPacketMemory& s) {
             // The other store has never been scanned, so nothing the destination kept about its
             // own bars may outlive the copy.
             CPacketMemory other;
             other.ResetPacket(PST_OHLC);
             for (int i = 0; i < 2200; ++i)
                 other.AddBasic(bar(i, true));
             s.CopyPacket(other);
         }},
        {"assigned", [&](CPacketMemory& s) {
             // The copy is taken from a store whose blocks have already been scanned. Its one
             // changed high, 5e6, must be found in the copy's values after they are assigned back.
             CPacketMemory other = s;
             other.SetValue(PDT_HIGH, at(other), 5e6);
             s = other;
         }},
    };
    for (const bool specials : {false, true}) {
        for (const auto& [name, write] : writes) {
            // Every write gets a fresh store, so one failing entry cannot affect the next.
            CPacketMemory store;
            store.ResetPacket(PST_OHLC);
            // Between 3072 and 3771 bars: several full blocks and, as a rule, one partly filled at
            // the end.
            const int bars = 1024 * 3 + int(random() % 700);
            for (int i = 0; i < bars; ++i)
                store.AddBasic(bar(i, specials));
            const std::string what = std::string(name) + (specials ? " (specials)" : "");
            // Twice: the second write meets blocks whose extremes the scans after the first kept.
            for (int round = 0; round < 2; ++round) {
                // Both whole-store scans have to come before the write, since they are what makes
                // the store keep the extremes of its blocks. The results are not used, and the
                // last two arguments leave the window cache alone.
                double max, min;
                store.GetMaxMinValue(0, -1, PDT_HIGH, max, min, 0, 0);
                store.GetMaxMinValue(0, -1, PDT_LOW, max, min, 0, 0);
                write(store);
                ExpectExtremesOfWindows(store, random, what + " round " + std::to_string(round));
            }
        }
    }
}

TEST(PacketMemory, ClearPacket)
{
    // A store without bars and without columns: nothing changes.
    CPacketMemory fresh;
    // The valid end index is set only as a marker: a full reset would change it, so finding 4
    // again proves that the call did nothing.
    fresh.SetValidEndIndex(4);
    fresh.ClearPacket();
    EXPECT_EQ(fresh.GetMaxPacketSize(), 0);
    EXPECT_EQ(fresh.GetValidEndIndex(), 4);
    EXPECT_EQ(fresh.GetVShiftIndex(), -1);

    // A store whose bars were all removed still releases its columns.
    CPacketMemory emptied = StoreOf(PST_OHLC, 2);
    // Two removals bring the size to 0 while the columns stay allocated. Clearing must therefore
    // look at the columns and not only at the size.
    emptied.RemoveBasic(-1);
    emptied.RemoveBasic(-1);
    ASSERT_EQ(emptied.GetPacketSize(), 0);
    ASSERT_NE(emptied.GetPacket(PDT_CLOSE), nullptr);
    emptied.ClearPacket();
    EXPECT_EQ(emptied.GetPacket(PDT_CLOSE), nullptr);
    EXPECT_EQ(emptied.GetBlockCount(), 0);
    // Appending to a cleared store allocates the columns again from the structure type that was
    // kept.
    EXPECT_EQ(emptied.AddBasic(Bar(1, 5)), 1);
    EXPECT_EQ(emptied.GetValue(PDT_CLOSE, 0), 5);

    CPacketMemory first;
    // Choosing a structure type creates its columns before there is any bar.
    first.ResetPacket(PST_OHLCV);
    EXPECT_NE(first.GetPacket(PDT_VOLUME), nullptr); // columns for zero values
    first.ClearPacket();
    EXPECT_EQ(first.GetPacket(PDT_VOLUME), nullptr);
    EXPECT_EQ(first.GetPacketStructType(), PST_OHLCV);

    CPacketMemory full = StoreOf(PST_OHLC, 3);
    // The two settings part ways: the horizontal shift survives the clearing, while the index of
    // the vertically shifted bar goes back to -1, as its bar no longer exists.
    full.SetShiftXSize(2);
    full.SetVShiftIndex(1);
    full.ClearPacket();
    EXPECT_EQ(full.GetPacketSize(), 0);
    EXPECT_EQ(full.GetMaxPacketSize(), 0);
    EXPECT_EQ(full.GetShiftXSize(), 2);
    EXPECT_EQ(full.GetVShiftIndex(), -1);

    // After DeletePacket the store still appends safely.
    CPacketMemory deleted = StoreOf(PST_OHLC, 2);
    // Only the values are released; the size still counts two bars. The next append therefore
    // returns 3 and writes at position 2, and the new columns must have room for that position,
    // not just for one bar.
    deleted.DeletePacket();
    EXPECT_EQ(deleted.GetValue(PDT_CLOSE, 0), E);
    EXPECT_EQ(deleted.AddBasic(Bar(1, 5)), 3);
    EXPECT_EQ(deleted.GetValue(PDT_CLOSE, 2), 5);
}

// Two stores alike: size, indices, capacity, every column's readable values, room and values.
namespace {

// Compares what Column cannot show as well: the capacity, the readable count and the room of every
// column, present or not. A bulk append that stores the right values but grows differently fails
// here.
void ExpectSameStore(CPacketMemory& run, CPacketMemory& one, const std::string& what)
{
    EXPECT_EQ(run.GetPacketSize(), one.GetPacketSize()) << what;
    EXPECT_EQ(run.GetMaxPacketSize(), one.GetMaxPacketSize()) << what;
    EXPECT_EQ(run.GetBlockCount(), one.GetBlockCount()) << what;
    EXPECT_EQ(run.GetStartIndex(), one.GetStartIndex()) << what;
    EXPECT_EQ(run.GetEndIndex(), one.GetEndIndex()) << what;
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        int readableOne = 0, readableRun = 0;
        // Only the count written through the second argument is used; the returned pointer is
        // ignored, since two stores have different addresses.
        one.ColumnValues(ENPacketDataType(c), &readableOne);
        run.ColumnValues(ENPacketDataType(c), &readableRun);
        EXPECT_EQ(readableRun, readableOne) << what << ", column " << c;
        EXPECT_EQ(run.ColumnRoom(ENPacketDataType(c)), one.ColumnRoom(ENPacketDataType(c))) << what << ", column " << c;
        EXPECT_EQ(Column(run, ENPacketDataType(c)), Column(one, ENPacketDataType(c))) << what << ", column " << c;
    }
}

} // namespace

// A run of values appended at once leaves the store as the same values appended one by one:
// size, indices, capacity, every column's values and room, from stores empty or holding bars,
// of every structure, into a column inside the structure or outside it.
TEST(PacketMemory, AddValuesEqualsAddingEachValue)
{
    // The bars already present decide where the run starts in a block: 1024 leaves no room at all,
    // 1000 leaves 24 places, and 0 begins without any bars. The volume in a structure of prices is
    // the absent column, where nothing may be added.
    const struct {
        ENPacketStructType structure;
        int bars;
        ENPacketDataType column;
    } stores[] = {{PST_CLOSE, 0, PDT_CLOSE},   {PST_CLOSE, 1, PDT_CLOSE},     {PST_OHLC, 0, PDT_CLOSE},
                  {PST_OHLCV, 37, PDT_CLOSE},  {PST_ALL, 5, PDT_EXTRA},       {PST_OHLC, 3, PDT_VOLUME},
                  {PST_DATETIME_CLOSE, 2, PDT_DATETIME}, {PST_OHLCV_EXTRA, 1000, PDT_HIGH},
                  {PST_CLOSE, 1024, PDT_CLOSE}, {PST_OHLCV, 1500, PDT_CLOSE}};
    for (const auto& s : stores) {
        // The lengths lie on both sides of 256 and 1024. 3071 values after one bar make exactly 3
        // * 1024, and 0 must change nothing.
        for (const int count : {0, 1, 2, 7, 255, 256, 257, 1023, 1024, 1025, 3000, 3071, 10000}) {
            // Both stores are built alike and separately, so the single appends and the run start
            // from the same state.
            CPacketMemory one = StoreOf(s.structure, s.bars);
            CPacketMemory run = StoreOf(s.structure, s.bars);
            Values values;
            // Every eleventh value is empty, beginning with the first; the others are multiples of
            // a half, which a double holds exactly, so comparing them for equality is sound.
            for (int k = 0; k < count; ++k)
                values.push_back(k % 11 == 0 ? CHART_EMPTY_VALUE : 0.5 * k - 40);
            // Starts with the present size, because for a count of 0 the loop makes no call that
            // would set it.
            int sizeOne = one.GetPacketSize();
            for (double v : values)
                sizeOne = one.Add(s.column, v, 1);
            const int sizeRun = run.AddValues(s.column, values.data(), count);
            const std::string what = "structure " + std::to_string(s.structure) + ", " + std::to_string(s.bars)
                                     + " bars, column " + std::to_string(s.column) + ", " + std::to_string(count)
                                     + " values";
            EXPECT_EQ(sizeRun, sizeOne) << what;
            ExpectSameStore(run, one, what);
        }
    }
}

// A run of bar records appended at once leaves the store as AddBasic of each record: the same
// stores and lengths as above, with random records (empty values among them).
TEST(PacketMemory, AddBasicsEqualsAddingEachRecord)
{
    // The full structure appears with and without bars because a basic record has no fields for
    // its last two columns; the run must leave those as single appends do.
    const struct {
        ENPacketStructType structure;
        int bars;
    } stores[] = {{PST_CLOSE, 0},    {PST_CLOSE, 1},        {PST_OHLC, 0},      {PST_OHLCV, 37},
                  {PST_ALL, 5},      {PST_DATETIME_CLOSE, 2}, {PST_OHLCV_EXTRA, 1000}, {PST_CLOSE, 1024},
                  {PST_OHLCV, 1500}, {PST_ALL, 0}};
    std::mt19937 random(205);
    std::uniform_real_distribution<double> value(-50.0, 50.0);
    // About one field in nine is empty, independently of the others, so a bar can lack one price
    // and have the rest.
    const auto field = [&] { return random() % 9 == 0 ? CHART_EMPTY_VALUE : value(random); };
    for (const auto& s : stores) {
        for (const int count : {0, 1, 2, 7, 255, 256, 257, 1023, 1024, 1025, 3000, 3071, 10000}) {
            CPacketMemory one = StoreOf(s.structure, s.bars);
            CPacketMemory run = StoreOf(s.structure, s.bars);
            std::vector<tagPacketCoreData> records(static_cast<size_t>(count));
            // The date-times are random too and neither ascending nor distinct, so appending must
            // not depend on their order.
            for (tagPacketCoreData& r : records) {
                r.dDateTime = field();
                r.dOpen = field();
                r.dHigh = field();
                r.dLow = field();
                r.dClose = field();
                r.dVolume = field();
                r.dExtra = field();
            }
            int sizeOne = one.GetPacketSize();
            // The single appends are the reference. They run on their own store, so the bulk call
            // cannot profit from room they have made.
            for (const tagPacketCoreData& r : records)
                sizeOne = one.AddBasic(r);
            // The result must also equal what the last AddBasic returned, the new size, so callers
            // can replace the loop by the one call.
            const int sizeRun = run.AddBasics(records.data(), count);
            const std::string what = "structure " + std::to_string(s.structure) + ", " + std::to_string(s.bars)
                                     + " bars, " + std::to_string(count) + " records";
            EXPECT_EQ(sizeRun, sizeOne) << what;
            ExpectSameStore(run, one, what);
        }
    }
}
