// The order line: its label for each state, the percentage and price labels, the
// triangles of orders out of view, a dragged label, the trial trigger's message to the
// chart window with its 64-bit price, and the not-XOR round trip.
#include "ToolMeasureSupport.h"

#include "ChartKernel/ChartMessages.h"
#include "RecordingWindow.h"
#include "platform/Sound.h"

#include <QCoreApplication>

#include <cfloat>
#include <cmath>

namespace {

// An unfilled limit buy of 10 shares at 100 from (40, 100), its label on the line, the
// bar 10, not in trial mode; no percentage or price label.
std::unique_ptr<CANALDraw> MakeOrderLine(FakeToolPane& pane, int y = 100)
{
    // An order line reuses general tool fields: m_nOrderChegyulKind is the fill state,
    // m_nFillStyle the order type, m_nRightExtend the side and m_nFullRegExtend the quantity.
    // m_nFullMoving at 0 means trial mode, and m_nTextMemo at 1 limits the trigger to the last
    // bar. Changing one of them changes the order, not the drawing style its name suggests.
    auto tool = MakeMeasuredTool(pane, ANAL_TOOL_ORDER_LINE);
    // Slot 0 holds the order's own height and price, slot 2 those of its label. While both are
    // equal the label sits on its line.
    tool->SetDataPoint(0, CPoint(40, y));
    tool->SetDataPoint(2, CPoint(40, y));
    tool->SetDataYValue(0, 100.0);
    tool->SetDataYValue(2, 100.0);
    tool->SetDataXIndex(0, 10);
    tool->m_nOrderChegyulKind = 0;
    tool->m_nFillStyle = 1;
    tool->m_nRightExtend = 1;
    tool->m_nFullRegExtend = 10;
    tool->m_nFullMoving = 1;
    tool->m_nIndexInterval = 0;
    tool->m_nTextMemo = 0;
    tool->m_nLeftRatio = 0;
    tool->m_nRightValue = 0;
    tool->m_nFillRegion = 0;
    tool->m_nBorderShow = 1;
    return tool;
}

// Delivers what was posted to windows of this thread.
void DeliverOrderLinePosts()
{
    // The trigger's message is posted and waits in the queue, so a count taken before this
    // delivery would miss it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(ToolOrderLine, LabelOfEachStateWithoutThePassword)
{
    // A label reads state, order type and side, then price and quantity after slashes. A quantity
    // of 0 drops the number but keeps the slash. An unfilled order with side 4 loses everything
    // before the first slash, while an open position with side 4 reads as a buy.
    const struct {
        const char* name;
        int filled, type, side, quantity, event, comment;
        QStringList texts;
    } rows[] = {
        {"unfilled limit buy", 0, 1, 1, 10, 1, 0, {"[미체결]지정가매수/100.00/10주"}},
        {"unfilled stop sell without quantity: the slash stays", 0, 2, 2, 0, 1, 0, {"[미체결]역지정가매도/100.00/"}},
        {"quote watch in trial mode", 0, 3, 1, 5, 0, 0, {"[미체결]호가감시매수/100.00/5주<시험적용>"}},
        {"open buy position, side 4", 1, 0, 4, 3, 1, 0, {"[미결제]매수/100.00/3주"}},
        {"open sell position, side 5", 2, 0, 5, 0, 1, 0, {"[미결제]매도/100.00/"}},
        {"unfilled with side 4: no state", 0, 1, 4, 1, 1, 0, {"/100.00/1주"}},
        {"with the comment line", 1, 0, 1, 2, 1, 1, {"[미결제]매수/100.00/2주", "메모"}},
        {"no fill state and no order type: nothing", 0, 0, 1, 10, 1, 0, {}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = MakeOrderLine(pane);
        tool->m_strOrderAccount = QStringLiteral("5005-01");
        tool->m_strOrderPassword = QStringLiteral("pw-4711");
        // Starts with a leftover box, because drawing an order that is in view has to empty it and
        // an already empty one would prove nothing.
        tool->m_rcOrderSignalHideRegion = CRect(1, 2, 3, 4);
        tool->m_nOrderChegyulKind = row.filled;
        tool->m_nFillStyle = row.type;
        tool->m_nRightExtend = row.side;
        tool->m_nFullRegExtend = row.quantity;
        tool->m_nFullMoving = row.event;
        tool->m_nIndexInterval = row.comment;
        tool->m_strUserComment = QStringLiteral("메모");
        const QList<PaintRecord> records = DrawnRecords(*tool);
        QList<DrawnText> drawn = DrawnTexts(*tool);
        EXPECT_EQ(TextsOf(drawn), row.texts) << row.name;
        for (const DrawnText& text : drawn)
            EXPECT_FALSE(text.text.contains(QStringLiteral("pw-4711"))) << row.name;
        EXPECT_TRUE(tool->m_rcOrderSignalHideRegion.IsRectEmpty()) << row.name;
        if (row.texts.isEmpty()) {
            EXPECT_TRUE(records.isEmpty()) << row.name;
            continue;
        }
        // The label box is centred on the anchor and sized to the text.
        const CRect box = tool->m_rcText_Sym_Rect;
        // Slot 1 holds the label's size and not a position. The width is raised to an odd number:
        // 80 becomes 81, and 81 stays 81.
        EXPECT_EQ(tool->GetDataPoint(1), CPoint(box.Width() + 1 - box.Width() % 2, box.Height())) << row.name;
        EXPECT_LE(std::abs(box.left + box.Width() / 2 - 40), 1) << row.name;
    }
}

TEST(ToolOrderLine, PercentageAndPriceLabels)
{
    // The percentage is taken of the order's price, not of the market's: (100 - 95) / 100 gives
    // +5.00%, where dividing by 95 would give 5.26%. An order at 0 would mean a division by zero,
    // hence N/A.
    const struct {
        const char* name;
        double price, newest;
        const char* percent;
        const char* priceText;
    } rows[] = {
        {"the order above the market", 100, 95, "+5.00%", "100.00"},
        {"below it", 100, 105, "-5.00%", "100.00"},
        {"at it", 100, 100, "0.00%", "100.00"},
        {"no market price: the order's price", 100, DBL_MAX, "100.00", "100.00"},
        {"an order at 0 has no percentage", 0, 5, "N/A%", "0.00"},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        pane.newestClose = row.newest;
        const auto tool = MakeOrderLine(pane);
        tool->SetDataYValue(0, row.price);
        tool->SetDataYValue(2, row.price);
        tool->m_nLeftRatio = 1;
        tool->m_nRightValue = 1;
        const QList<DrawnText> drawn = DrawnTexts(*tool);
        // The indices below follow the drawing order: percentage, price, then the order's own
        // label.
        ASSERT_EQ(drawn.size(), 3) << row.name;
        EXPECT_EQ(drawn[0].text, QString::fromUtf8(row.percent)) << row.name;
        EXPECT_EQ(drawn[0].rect.left(), 1) << row.name << ": at the pane's left edge";
        EXPECT_LE(drawn[0].rect.bottom(), 100) << row.name << ": on the line";
        EXPECT_EQ(drawn[1].text, QString::fromUtf8(row.priceText)) << row.name;
        EXPECT_EQ(drawn[1].rect.right(), 298) << row.name << ": at the right edge";
        EXPECT_TRUE(drawn[2].text.contains(QString::fromUtf8(row.priceText))) << row.name;
    }
}

TEST(ToolOrderLine, TrianglesOfOrdersOutOfViewCountedPerPane)
{
    // Three orders below the pane, drawn in turn in one paint: apexes 14, 26 and 39 pixels
    // from the right edge.
    FakeToolPane pane;
    // All three orders share one pane, because each drawing raises the pane's counter and the
    // counter shifts the next triangle to the left. With a fresh pane for each order every apex
    // would be at 286.
    const int apexes[3] = {286, 274, 261};
    for (int i = 0; i < 3; ++i) {
        const auto tool = MakeOrderLine(pane, 250);
        tool->m_nOrderChegyulKind = i == 2 ? 1 : 0;
        const QList<PaintRecord> records = DrawnRecords(*tool);
        ASSERT_EQ(records.size(), 1) << i << ": the triangle alone";
        EXPECT_EQ(records[0].kind, PaintRecord::Polygon);
        EXPECT_EQ(records[0].points.value(1), QPoint(apexes[i], 189)) << i;
        EXPECT_EQ(records[0].brush.style(), i == 2 ? Qt::SolidPattern : Qt::NoBrush) << i << ": a position is filled";
        EXPECT_EQ(tool->m_rcOrderSignalHideRegion, CRect(apexes[i] - 6, 189, apexes[i] + 6, 198)) << i;
        EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), 0) << i << ": no line";
    }
    EXPECT_EQ(pane.bottomHidden, 3);
    EXPECT_EQ(pane.topHidden, 0);

    // Above the pane the triangle points down; its hide box reaches four pixels higher.
    const auto above = MakeOrderLine(pane, -20);
    const QList<PaintRecord> records = DrawnRecords(*above);
    ASSERT_EQ(records.size(), 1);
    // The pane counts orders above and below separately, so this first one above starts at 286
    // again although three below were already drawn.
    EXPECT_EQ(records[0].points.value(1), QPoint(286, 11));
    EXPECT_EQ(above->m_rcOrderSignalHideRegion, CRect(280, -2, 292, 7));
    EXPECT_EQ(pane.topHidden, 1);
}

TEST(ToolOrderLine, ADraggedLabelKeepsItsLineAndAnchor)
{
    FakeToolPane pane;
    // The order price out of view, its label dragged onto another price in view.
    const auto tool = MakeOrderLine(pane, 250);
    // At x 400 the label lies past the right edge of the 300 pixel wide pane, which forces the
    // pull back to 150. Its height of 120 is in view, and that is enough to draw the label instead
    // of a triangle for an order at 250.
    tool->SetDataPoint(2, CPoint(400, 120));
    tool->SetDataYValue(2, 98.0);
    const QList<DrawnText> drawn = DrawnTexts(*tool);
    // The text keeps the order's price of 100.00 from slot 0; the 98.0 under the dragged label
    // does not enter it.
    EXPECT_EQ(TextsOf(drawn), QStringList{QStringLiteral("[미체결]지정가매수/100.00/10주")});
    EXPECT_TRUE(tool->m_rcOrderSignalHideRegion.IsRectEmpty());
    EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), 1) << "the line is drawn";
    EXPECT_EQ(tool->GetDataPoint(2), CPoint(150, 120)) << "pulled back to the pane's middle";
    EXPECT_LE(std::abs(tool->m_rcText_Sym_Rect.left + tool->m_rcText_Sym_Rect.Width() / 2 - 150), 1);

    // While dragged, the line alone, and only in view.
    for (int y : {100, 250}) {
        tool->SetDataPoint(0, CPoint(40, y));
        RecordingPaintDevice device(QSize(300, 200));
        {
            // The painter has a scope of its own so that it has ended before the device's records
            // are read.
            QPainter dc(&device);
            tool->DrawOrderSignalSelect(&dc);
        }
        EXPECT_EQ(device.Describe(PaintRecord::Line).size(), y == 100 ? 1 : 0) << y;
    }
}

TEST(ToolOrderLine, TrialTriggerPostsOnceWithTheFullPrice)
{
    constexpr double none = DBL_MAX;
    // Events 0, 1 and 2 are a crossing upward, a crossing downward and a touch. A move from 100 to
    // 101 only leaves the order's price and posts nothing. With market and order price both
    // missing, DBL_MAX equals DBL_MAX, and a bare comparison would take that for a touch.
    const struct {
        const char* name;
        double previous, market, price;
        int event; // -1: nothing
        int trial, quantity, memo, bar;
    } rows[] = {
        {"the first check only keeps the price", none, 105, 100, -1, 0, 10, 0, 10},
        {"crossed upward", 99, 101, 100, 0, 0, 10, 0, 10},
        {"crossed downward", 101, 99, 100, 1, 0, 10, 0, 10},
        {"touched from below", 99, 100, 100, 2, 0, 10, 0, 10},
        {"touched from above", 101, 100, 100, 2, 0, 10, 0, 10},
        {"unchanged", 101, 101, 100, -1, 0, 10, 0, 10},
        {"moved, not crossed", 98, 99, 100, -1, 0, 10, 0, 10},
        {"leaving the price", 100, 101, 100, -1, 0, 10, 0, 10},
        {"no market price", 99, none, 100, -1, 0, 10, 0, 10},
        {"no market price and no order price: not a touch", 99, none, none, -1, 0, 10, 0, 10},
        {"a price beyond 32 bits of 1/100000", 29999, 30001, 30000.5, 0, 0, 10, 0, 10},
        {"not in trial mode", 99, 101, 100, -1, 1, 10, 0, 10},
        {"no quantity", 99, 101, 100, -1, 0, 0, 0, 10},
        {"last bar only, off it", 99, 101, 100, -1, 0, 10, 1, 10},
        {"last bar only, on it", 99, 101, 100, 0, 0, 10, 1, 29},
    };
    for (const auto& row : rows) {
        CSoundRecorder beeps;
        RecordingWindow window;
        ChartWindowPane pane;
        pane.chartWindow = window.hwnd;
        pane.newestClose = row.market;
        const auto tool = MakeOrderLine(pane);
        tool->SetDataYValue(0, row.price);
        tool->SetDataYValue(2, row.price);
        tool->SetDataYValue(3, row.previous);
        tool->SetDataXIndex(0, row.bar);
        tool->m_nFullMoving = row.trial;
        tool->m_nFullRegExtend = row.quantity;
        tool->m_nTextMemo = row.memo;
        // Each paint runs the check again, so the second round shows that one crossing gives one
        // message and one beep.
        for (int round = 0; round < 2; ++round) {
            PixelCanvas canvas(300, 200);
            tool->DrawANALTool(ANAL_DRAW_COPY, &canvas.painter);
            DeliverOrderLinePosts();
        }
        ASSERT_EQ(window.Count(WM_CHART_ORDER_LINE_ALERT), row.event >= 0 ? 1 : 0) << row.name << ": once";
        EXPECT_EQ(beeps.BeepCount(), row.event >= 0 ? 1 : 0) << row.name;
        const bool checked = row.trial == 0 && row.quantity > 0;
        // Slot 3 takes the market price only when the check ran; bar 29 is the last one because
        // the pane reports 30 bars. A missing price is stored as well, so the next real price is
        // treated like a first check and only kept.
        EXPECT_EQ(tool->GetDataYValue(3), checked && (row.memo == 0 || row.bar == 29) ? row.market : row.previous)
            << row.name << ": the last price seen";
        if (row.event < 0)
            continue;
        const RecordingWindow::Message* message = window.Last(WM_CHART_ORDER_LINE_ALERT);
        EXPECT_EQ(message->wParam, WPARAM(row.event)) << row.name;
        // The price travels as a whole number of 1/100000: 30000.5 becomes 3000050000, more than
        // the 2147483647 a signed 32-bit value can hold.
        EXPECT_EQ(message->lParam, LPARAM(std::llround(row.price * 100000))) << row.name;
        EXPECT_EQ(tool->m_nFullRegExtend, 0) << row.name << ": disarmed";
    }
}

TEST(ToolOrderLine, TrialTriggerOnABuySellTickPaneWatchesItsSide)
{
    // A buy at 100 last seen at 99.8 meets the high of 101 and posts. A sell coming from 100.2
    // posts at a low of 99 but not at 100.5, which is still above the price. Side 4 has the
    // figures of the first row and stays quiet.
    const struct {
        int side;
        double high, low, previous;
        int events;
    } rows[] = {// a buy watches the high, a sell the low, another side nothing
                {1, 101, 99, 99.8, 1}, {2, 101, 99, 100.2, 1}, {2, 101, 100.5, 100.2, 0}, {4, 101, 99, 99.8, 0}};
    for (const auto& row : rows) {
        RecordingWindow window;
        ChartWindowPane pane;
        pane.chartWindow = window.hwnd;
        pane.fxBuySell = 1;
        // A close of 100 would be a touch from 99.8 as well as from 100.2, so the rows that expect
        // no message would fail if the close were compared.
        pane.newestClose = 100; // the close is not what such a pane compares
        pane.bars.push_back({100, row.high, row.low, 100, 1});
        const auto tool = MakeOrderLine(pane);
        tool->m_nOrderChegyulKind = 1;
        tool->m_nRightExtend = row.side;
        tool->m_nFullMoving = 0;
        tool->SetDataYValue(3, row.previous);
        PixelCanvas canvas(300, 200);
        tool->DrawANALTool(ANAL_DRAW_COPY, &canvas.painter);
        DeliverOrderLinePosts();
        EXPECT_EQ(window.Count(WM_CHART_ORDER_LINE_ALERT), row.events) << row.side << " " << row.low;
    }
}

TEST(ToolOrderLine, OrderLineTwiceInNotXorModeLeavesThePicture)
{
    FakeToolPane pane;
    // A market price of 95 makes the left label read +5.00%; without one it would repeat the
    // order's price.
    pane.newestClose = 95;
    for (int fill : {0, 1}) {
        // Drawing with a not-XOR pen undoes itself only if both passes cover exactly the same
        // pixels. A second pass that placed the line, a label or a text elsewhere would leave
        // traces in the picture.
        ExpectTwiceInNotXorLeavesThePicture(
            [&] {
                auto tool = MakeOrderLine(pane);
                tool->SetTextFontInfo(QStringLiteral("Sans"), 9, 400, 0);
                tool->m_nFillRegion = fill;
                tool->m_nLeftRatio = 1;
                tool->m_nRightValue = 1;
                // Moving slot 2 away from (40, 100) brings the dragged label into the round trip
                // too.
                tool->SetDataPoint(2, CPoint(150, 60));
                return tool;
            },
            fill ? "filled label" : "framed label");
    }
}
