// A pane's messages to its chart window and its table of volume candles.
#include "PaneFixture.h"

#include "TextRecordingWindow.h"

#include <gtest/gtest.h>

namespace {

// Checks two independent parts of a pane: what it sends to its parent window as a message, and how
// it maps a point to a volume candle. Messages are recorded by a window that keeps their texts,
// and only those sent after the parent is set arrive. Candles are stored by slot, counted from the
// view's start index, and looked up through two overloads: one searches all slots, the other tests
// a given slot.
TEST(PaneMessages, AMessageGoesToTheChartWindowWithItsTime)
{
    TextRecordingWindow window;
    PaneFixture f;
    f.pane.MessageDisplay(QStringLiteral("no window yet"), 0); // no parent: nothing sent
    f.pane.SetParentWnd(window.hwnd);
    f.pane.MessageDisplay(QStringLiteral("MACD의 DB를 찾을수 없습니다!"), 0);
    f.pane.MessageDisplay(QStringLiteral("두 번째"), 3000);
    ASSERT_EQ(window.Count(WM_CHART_USER_MESSAGE), 2);
    EXPECT_EQ(window.messages.at(0).wParam, WPARAM(0));
    EXPECT_EQ(window.messages.at(1).wParam, WPARAM(3000));
    EXPECT_EQ(window.texts, QStringList({QStringLiteral("MACD의 DB를 찾을수 없습니다!"), QStringLiteral("두 번째")}));
    struct Case {
        int duration, shown;
    };
    // Durations of 1 or less, negative ones included, become 1500; from 2 on the value is used as
    // it is.
    for (const Case c : {Case{0, 1500}, Case{1, 1500}, Case{-5, 1500}, Case{2, 2}, Case{4000, 4000}})
        EXPECT_EQ(ChartMessageShowTime(c.duration), c.shown) << c.duration;
}

TEST(PaneMessages, VolumeCandlesAreFoundFromTheNearerSide)
{
    PaneFixture f;
    f.pane.SetBlockRegion(CRect(0, 0, 300, 200), CRect(0, 0, 300, 200));
    f.pane.SetStartIndex(10);
    f.pane.SetEndIndex(13);
    // Bars 10 to 13 are in view, so four slots are needed; slot 0 belongs to bar 10.
    f.pane.ResetVolCandle(4);
    f.pane.SetVolumeCandle(0, CRect(10, 0, 100, 200));
    f.pane.SetVolumeCandle(1, CRect(100, 0, 100, 200)); // one pixel wide at 100
    f.pane.SetVolumeCandle(2, CRect(150, 0, 200, 200));
    f.pane.SetVolumeCandle(3, CRect(200, 0, 290, 200));
    struct Case {
        const char* name;
        CPoint point;
        int xOnly;
        int expected;
    };
    const Case cases[] = {
        {"a shared edge in the left half: the lower index", CPoint(100, -1), 1, 0},
        {"a shared edge in the right half: the higher index", CPoint(200, -1), 1, 3},
        {"the thin candle from 99", CPoint(101, -1), 1, 1},
        {"between candles", CPoint(130, -1), 1, -1},
        {"a pixel above a candle still hits", CPoint(160, -1), 0, 2},
        {"a pixel below the bottom does not", CPoint(160, 201), 0, -1},
        {"a pixel left of a candle hits", CPoint(9, 50), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.pane.LookupVolumeCandle(c.point, c.xOnly), c.expected) << c.name;
    // With a slot given the result is 1 or 0 and the edges are exact: 101 misses here, while the
    // search above finds the thin candle from 101. The y of 500 plays no part when only x counts.
    for (int x : {99, 100, 101})
        EXPECT_EQ(f.pane.LookupVolumeCandle(1, CPoint(x, 500), 1), x == 100 ? 1 : 0) << x;
    EXPECT_EQ(f.pane.LookupVolumeCandle(0, CPoint(100, 200), 0), 1);
    EXPECT_EQ(f.pane.GetVolumeCandle(7), CRect());
    // An end before the start (9 < 10) is an empty view: nothing is found, though slot 0 still
    // covers x 50.
    f.pane.SetEndIndex(9);
    EXPECT_EQ(f.pane.LookupVolumeCandle(CPoint(50, 50), 1), -1);
}

} // namespace
