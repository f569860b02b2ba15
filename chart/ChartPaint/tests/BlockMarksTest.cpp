// Signal marks, pattern signals and trade marks a block finds again under the mouse.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

// The rectangle comes back only when the element's value at the bar is exactly 1.0 and the point
// lies in its mark, so the two marks overlap in time but not in place and a wrong pick shows.
TEST(BlockMarks, SignalMarkOnlyAtExactlyOne)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* signal = f.Add(0, OBJECT_KIND_SIGNAL, YSCALE_PRICE, QStringLiteral("S"));
    CObjectElement* buy = signal->AddObjElement(QStringLiteral("buy"), PST_CLOSE);
    CObjectElement* sell = signal->AddObjElement(QStringLiteral("sell"), PST_CLOSE);
    for (double v : {0.0, 1.0, 0.999})
        signal->AddObjLogicData(0, v);
    for (double v : {1.0, 1.0, 1.0})
        signal->AddObjLogicData(1, v);
    buy->SetSignal(0, CRect(10, 10, 20, 20));
    sell->SetSignal(0, CRect(40, 40, 50, 50));

    struct Case {
        const char* name;
        int bar, x, y;
        CRect expected;
    };
    // The hit area is the stored rectangle grown by one pixel up and down: 10 to 20 becomes 9 to
    // 21, so y = 9 hits and y = 8 misses. The right edge is exclusive, which is why x = 20 misses.
    const Case cases[] = {
        {"inside the buy mark", 1, 15, 15, CRect(10, 9, 20, 21)},
        {"a pixel above: widened", 1, 15, 9, CRect(10, 9, 20, 21)},
        {"two pixels above", 1, 15, 8, CRect()},
        {"not widened sideways", 1, 20, 15, CRect()},
        {"0.999 is no signal; the sell mark holds 1.0", 2, 15, 15, CRect()},
        {"the sell mark", 2, 45, 45, CRect(40, 39, 50, 51)},
        {"0 is no signal", 0, 15, 15, CRect()},
        {"past the data", 3, 15, 15, CRect()},
    };
    for (const Case& c : cases) {
        // Filled with junk first, so a miss passes only if the call empties the rectangle itself.
        CRect found(1, 2, 3, 4);
        block.GetSignalMarkRect(found, signal, 0, c.bar, c.x, c.y);
        EXPECT_EQ(found, c.expected) << c.name;
    }
    CRect none(1, 2, 3, 4);
    block.GetSignalMarkRect(none, nullptr, 0, 1, 15, 15);
    EXPECT_EQ(none, CRect());
}

// The search has two sources: the pattern lines once the element has some, otherwise the values of
// the series. The last argument receives the number of the line that answered, or -1 when no line
// did.
TEST(BlockMarks, PatternSignalsForwardAndBack)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* pattern = f.Add(0, OBJECT_KIND_PATTERN, YSCALE_PRICE, QStringLiteral("P"));
    CObjectElement* element = pattern->AddObjElement(QStringLiteral("p"), PST_CLOSE);
    // Bars 2, 6 and 9 are positive. DBL_MAX at bar 4 marks a missing value: the backward search
    // from bar 6 passes over it and reaches 2, although the number itself is above zero.
    const double values[] = {0, 0, 2, 0, DBL_MAX, 0, 3, 0, 0, 5};
    for (double v : values)
        pattern->AddObjLogicData(0, v);

    // Without pattern lines the series' positive bars answer.
    int signal = 7;
    EXPECT_EQ(block.FindNextPatternIndex(element, 5, 0, signal), 2); // from bar 0
    EXPECT_EQ(signal, -1);
    EXPECT_EQ(block.FindPrevPatternIndex(element, 6, 0, signal), 2); // from the bar before
    EXPECT_EQ(block.FindPrevPatternIndex(element, 2, 0, signal), -1);

    element->SetPatternLine(0, {3});
    element->SetPatternLine(1, {5, 6});
    struct Case {
        const char* name;
        bool next;
        int index;
        int expected, expectedSignal;
    };
    const Case cases[] = {
        {"next at the line", true, 3, 3, 0},
        {"next after the first", true, 4, 5, 1},
        {"next past the lines: after the last line's bar", true, 6, 6, -1},
        {"prev: the first line at or before", false, 8, 3, 0},
        {"prev before every line", false, 2, -1, -1},
        {"prev at the first line", false, 3, 3, 0},
    };
    for (const Case& c : cases) {
        // 7 is no valid answer here, so both searches must write the line number even when they
        // find nothing.
        signal = 7;
        const int found = c.next ? block.FindNextPatternIndex(element, c.index, 0, signal)
                                 : block.FindPrevPatternIndex(element, c.index, 0, signal);
        EXPECT_EQ(found, c.expected) << c.name;
        EXPECT_EQ(signal, c.expectedSignal) << c.name;
    }
    EXPECT_EQ(block.FindNextPatternIndex(nullptr, 0, 0, signal), -1);
}

// Marks are kept by key, and setting a key again replaces its mark, so three calls with two keys
// count as two. The number given to InitReplySignal does not add to that count.
TEST(BlockMarks, TradeMarks)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    EXPECT_EQ(block.FindReplySignal(10, 10, 0), -1);
    EXPECT_EQ(block.IsReplySignalAt(3, 0, 0, 1), 1); // an absent key: the empty rectangle at 0
    block.InitReplySignal(3);
    block.SetReplySignal(0, 4, 2, CRect(10, 0, 10, 20)); // a line of no width
    block.SetReplySignal(1, 5, 1, CRect(30, 30, 40, 40));
    block.SetReplySignal(1, 6, 1, CRect(30, 30, 40, 40)); // replaces
    EXPECT_EQ(block.GetReplySignalCount(), 2);
    EXPECT_EQ(block.GetReplySignal(1).m_signalIndex, 6);
    EXPECT_EQ(block.GetReplySignal(0).m_signalList, 2);

    struct Case {
        int x, y, xOnly;
        int expected;
    };
    // With xOnly set the height is ignored. The line of no width at x = 10 answers from 9 to 11.
    // The mark from 30 to 40 answers from 29, one pixel early, up to and including 40.
    const Case finds[] = {
        {8, 5, 1, -1}, {9, 5, 1, 0}, {10, 500, 1, 0}, {11, 5, 1, 0}, {12, 5, 1, -1},
        {29, 29, 0, 1}, {40, 40, 0, 1}, {41, 35, 0, -1}, {35, 28, 0, -1}, {40, 99, 1, 1}, {41, 35, 1, -1},
    };
    for (const Case& c : finds)
        EXPECT_EQ(block.FindReplySignal(c.x, c.y, c.xOnly), c.expected) << c.x << "," << c.y << "," << c.xOnly;
    EXPECT_EQ(block.IsReplySignalAt(1, 40, 99, 1), 1); // the right edge counts
    EXPECT_EQ(block.IsReplySignalAt(1, 41, 35, 1), 0);
    EXPECT_EQ(block.IsReplySignalAt(1, 29, 29, 0), 1);
    EXPECT_EQ(block.IsReplySignalAt(1, 28, 35, 0), 0);
    block.RemoveAllReplySignal();
    EXPECT_EQ(block.GetReplySignalCount(), 0);
    block.SetReplySignal(0, 1, 0, CRect(0, 0, 5, 5));
    // Initialising again drops the mark set just before, so earlier marks do not survive it.
    block.InitReplySignal(0);
    EXPECT_EQ(block.GetReplySignalCount(), 0);
}

} // namespace
