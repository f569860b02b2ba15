// The tooltip of a drawing tool on a special-chart block: its name and its points' dates and
// prices by point kind, the dates read from the chart's own bars.
#include "SpecialTextFixture.h"

#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using special_series::kRenko;
using special_series::kScatter;

// Whole date lines, label and line break included, for the chart's bars 0, 1 and 2.
const QString kTipDate1 = "일시:" + SpecialTextDay(20261201) + "\n";
const QString kTipDate2 = "일시:" + SpecialTextDay(20261202) + "\n";
const QString kTipDate3 = "일시:" + SpecialTextDay(20261203) + "\n";

// Each row places one tool and checks its text twice, once as returned and once as stored in the
// pane by the tooltip call, together with the measured width and the rectangle.
TEST(SpecialTextToolTip, LinesByPointKind)
{
    using Points = std::initializer_list<std::pair<int, double>>;
    // A point is a bar index and a price; the index is turned into a date, the price is printed as
    // given.
    struct Case {
        const char* name;
        ENANALToolType type;
        Points points;
        std::function<void(SpecialTextCanvas&)> setUp;
        QString text;
    };
    // The loop builds a Renko canvas for every row, so this switches the block's kind afterwards.
    const auto scatter = [](SpecialTextCanvas& f) {
        f.block->m_nPriceKind = kScatter;
        f.PriceData();
    };
    // Points are listed in the order they were placed, not by date: the three-point tool given
    // bars 2, 0, 1 shows the third day first. A missing point or a bar index below 0 reads N/A
    // instead of dropping its line.
    const Case cases[] = {
        {"a trend line: both points, dated by the bricks", ANAL_TOOL_TREND_LINE, Points{{0, 100}, {2, 99}}, {},
         "직선추세선$\n" + kTipDate1 + "가격:100\n" + kTipDate3 + "가격:99\n"},
        {"a horizontal line: its price only", ANAL_TOOL_HORZ_LINE, Points{{1, 105}}, {}, "수평선$\n가격:105\n"},
        {"a vertical line: its date only", ANAL_TOOL_VERT_LINE, Points{{1, 105}}, {}, "수직선$\n" + kTipDate2},
        {"a one-point tool: date and price", ENANALToolType(69), Points{{2, 98}}, {}, "주문선$\n" + kTipDate3 + "가격:98\n"},
        {"a free line: its name without a line break", ANAL_TOOL_FREE_LINE, Points{{0, 100}, {1, 110}}, {}, "연필$"},
        {"a double trend line lists a third point, missing here", ANAL_TOOL_DOUBLE_TREND, Points{{0, 100}, {1, 110}}, {},
         "이중추세선$\n" + kTipDate1 + "가격:100\n" + kTipDate2 + "가격:110\n일시:N/A\n가격:N/A\n"},
        {"a double range with its third point", ANAL_TOOL_DOUBLE_BAND, Points{{0, 100}, {1, 110}, {2, 99}}, {},
         "이중구간$\n" + kTipDate1 + "가격:100\n" + kTipDate2 + "가격:110\n" + kTipDate3 + "가격:99\n"},
        {"a three-point tool", ENANALToolType(52), Points{{2, 99}, {0, 95}, {1, 112}}, {},
         "조정백분율$\n" + kTipDate3 + "가격:99\n" + kTipDate1 + "가격:95\n" + kTipDate2 + "가격:112\n"},
        {"prices in the block's decimals after the unit digits", ANAL_TOOL_HORZ_LINE, Points{{1, 105}},
         [](SpecialTextCanvas& f) {
             // One decimal and values in tens turn the price of 105 into 10.5.
             f.price->SetObjFloatPoint(1);
             f.block->m_nVolFmtOption = 1;
         },
         "수평선$\n가격:10.5\n"},
        {"a scatter chart dates its points by the price data", ANAL_TOOL_TREND_LINE, Points{{0, 100}, {2, 99}}, scatter,
         "직선추세선$\n일시:" + SpecialTextDay(20261101) + "\n가격:100\n일시:" + SpecialTextDay(20261103) + "\n가격:99\n"},
        {"a point before the bars", ANAL_TOOL_VERT_LINE, Points{{-1, 105}}, {}, "수직선$\n일시:N/A\n"},
    };
    for (const Case& c : cases) {
        SpecialTextCanvas f(kRenko);
        // The November price data is present in every row, so the December dates of the Renko rows
        // prove that they come from the bricks.
        f.PriceData();
        if (c.setUp)
            c.setUp(f);
        f.Tool(c.type, c.points);
        // Starts at -1 so that a call which left the width alone would fail the comparison below.
        int width = -1;
        EXPECT_EQ(f.block->GetANALToolTipText(0, &width), c.text) << c.name;
        EXPECT_EQ(width, SpecialTextCanvas::Widest(c.text)) << c.name;
        EXPECT_EQ(f.block->MakeANALToolTipEx(CPoint(20, 30), 0), 1) << c.name;
        EXPECT_EQ(f.pane.GetToolTipExText(), c.text) << c.name;
        // The height counts line breaks, 12 pixels each. The trend line has five, so its rectangle
        // runs from y 30 to 90; the free line's name has none, so its rectangle has no height.
        EXPECT_EQ(f.pane.GetToolTipExRect(),
                  CRect(20, 30, 20 + SpecialTextCanvas::Widest(c.text), 30 + 12 * int(c.text.count(u'\n'))))
            << c.name;
    }
}

TEST(SpecialTextToolTip, FutureDatesAndIndexesPastTheList)
{
    SpecialTextCanvas f(kRenko);
    f.PriceData();
    // The chart has bars 0 to 2, so index 5 is the third bar after the last.
    f.Tool(ANAL_TOOL_VERT_LINE, {{5, 0}});
    // Without a future span the bar past the last one has no date; with one, the pane's own.
    EXPECT_EQ(f.block->GetANALToolTipText(0, nullptr), "수직선$\n일시:N/A\n");
    // A span of five bars past the last one covers index 5.
    f.pane.SetShiftXSize(5);
    // Asked from the pane instead of written out, so the check is that the tooltip and the pane
    // agree on the future date.
    const double future = f.pane.GetPostSpanDateTime(5);
    // Stops the test here if the pane has no date, since the comparison after it would then mean
    // nothing.
    ASSERT_NE(future, DBL_MAX);
    EXPECT_EQ(f.block->GetANALToolTipText(0, nullptr), "수직선$\n일시:" + SpecialTextDay(future) + "\n");

    // An index past the list makes no tooltip and leaves the pane's one.
    f.pane.SetToolTipExText(QStringLiteral("kept"));
    // The list holds one tool, so 1 is the first index past it; -1 is refused in the same way, and
    // both return 0.
    EXPECT_EQ(f.block->MakeANALToolTipEx(CPoint(0, 0), 1), 0);
    EXPECT_EQ(f.block->MakeANALToolTipEx(CPoint(0, 0), -1), 0);
    EXPECT_EQ(f.pane.GetToolTipExText(), QStringLiteral("kept"));
    // The text function gives an empty text for such an index instead of failing.
    EXPECT_EQ(f.block->GetANALToolTipText(3, nullptr), QString());
}

} // namespace

namespace {

// The moves run in order on one pane, since whether a tooltip is made again depends on the tool
// found by the move before.
TEST(SpecialTextToolTip, TheToolUnderTheMouseOfASpecialPane)
{
    SpecialTextCanvas f(kRenko);
    f.pane.InitPacketSize(3);
    f.pane.SetToolTipEx(1);
    // Sets the screen points directly, giving a level line from x 20 to 300 at height y. The
    // region is the whole block for both tools, so only the distance to the line can tell them
    // apart.
    const auto placed = [&](int y, std::initializer_list<std::pair<int, double>> points) {
        CANALDraw* tool = f.Tool(ANAL_TOOL_TREND_LINE, points);
        tool->SetDataPoint(0, CPoint(20, y));
        tool->SetDataPoint(1, CPoint(300, y));
        tool->m_rcANALRegion = f.block->m_rcBlock;
    };
    // Placed in this order, the tools get list indexes 0 and 1, the numbers expected as the last
    // tool.
    placed(50, {{0, 100}, {2, 99}});
    placed(150, {{1, 110}, {2, 99}});
    const QString first = f.block->GetANALToolTipText(0, nullptr);
    const QString second = f.block->GetANALToolTipText(1, nullptr);
    struct Case {
        const char* name;
        UINT flags;
        CPoint point;
        QString text;
        CPoint corner;
        int tool;
    };
    // At (90, 51) the mouse is a pixel off the first line and still on it, and the corner staying
    // at (30, 50) shows that nothing was rebuilt. At y 100 it is 50 pixels from both lines, which
    // clears text, corner and tool. The drag then crosses the first line with the button down and
    // must leave them cleared.
    const Case cases[] = {
        {"onto the first line", 0, {30, 50}, first, {30, 50}, 0},
        {"along it: not made again", 0, {90, 51}, first, {30, 50}, 0},
        {"onto the second line", 0, {40, 150}, second, {40, 150}, 1},
        {"off the lines: emptied", 0, {40, 100}, QString(), {0, 0}, -1},
        {"a drag makes none", MK_LBUTTON, {30, 50}, QString(), {0, 0}, -1},
    };
    for (const Case& c : cases) {
        f.pane.OnMouseMove(c.flags, c.point);
        EXPECT_EQ(f.pane.GetToolTipExText(), c.text) << c.name;
        EXPECT_EQ(f.pane.GetToolTipExRect().TopLeft(), c.corner) << c.name;
        EXPECT_EQ(f.pane.GetLastToolTipTool(), c.tool) << c.name;
    }
}

} // namespace
