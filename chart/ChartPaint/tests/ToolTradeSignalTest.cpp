// The trade signal and the arrow marks: the nine marks and their boxes, the order text
// and its place, the value line, the price alert over the price region, arrow sizes and
// the not-XOR round trip.
#include "ToolMeasureSupport.h"

#include "ChartKernel/ChartMessages.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QObject>

#include <cfloat>
#include <optional>

namespace {

// The chart window of the signal's pane: keeps a copy of each order request.
class SignalChartWindow : public IWindowProc {
public:
    SignalChartWindow() : m_hwnd(RegisterWindow(&m_owner, this)) {}
    ~SignalChartWindow() { UnregisterWindow(m_hwnd); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The order arrives as a pointer in lParam, so the struct is copied here and the test can
        // read it after the send has ended. A later request overwrites an earlier one: the window
        // tells that an order came, not how many.
        if (message == WM_CHART_ANAL_ORDER_REQUEST && wParam == ANAL_ALERT_ORDER_REQUEST)
            order = *reinterpret_cast<const tagANALAlertOrder*>(lParam);
        return 0;
    }
    HWND Handle() const { return m_hwnd; }
    // Empty until a request arrives, which is how a row without an order is recognised.
    std::optional<tagANALAlertOrder> order;

private:
    // Declared before m_hwnd because members are built in this order: the constructor passes its
    // address to RegisterWindow, and it is destroyed only after the destructor body has
    // unregistered the handle. As a QObject it also keeps the window from being copied, which
    // would leave two objects with one handle.
    QObject m_owner;
    HWND m_hwnd;
};

// A buy signal at (150, 100) over the price region, its bar 15 ("2026/12/16"), with no
// text lines, no quantity and no alert.
std::unique_ptr<CANALDraw> MakeSignal(FakeToolPane& pane, CPoint point = CPoint(150, 100))
{
    auto tool = MakeMeasuredTool(pane, ANAL_TOOL_SIGNAL);
    tool->SetDataPoint(0, point);
    tool->SetDataXIndex(0, 15);
    // The value the alert compares with the closes. It comes back as "100.000000" in the message
    // and as dPrice in the order request.
    tool->SetDataYValue(0, 100.0);
    tool->m_crBackColor = 0x00FF00;
    // For a signal these general settings have their own meanings, as the tests below use them:
    // m_nFillRegion is the mark's shape, m_nRightExtend the order kind, m_nFullRegExtend the
    // quantity, m_nFullMoving the alert's action, m_nRightValue its condition, m_nLeftRatio the
    // date switch, m_nIndexInterval the comment switch and m_nFillStyle the value line. All start
    // at 0, so a test turns on just what it checks.
    tool->m_nFillRegion = 0;
    tool->m_nRightExtend = 0;
    tool->m_nFullRegExtend = 0;
    tool->m_nFullMoving = 0;
    tool->m_nRightValue = 0;
    tool->m_nLeftRatio = 0;
    tool->m_nIndexInterval = 0;
    tool->m_nFillStyle = 0;
    return tool;
}

} // namespace

TEST(ToolTradeSignal, NineMarksAndTheirBoxes)
{
    // A bar 8 pixels wide gives marks of size 5: a shaft a third as wide, t = 1.
    const struct {
        int shape;
        CRect box;
        // One letter for each record in drawing order. Shape 9 is no mark, so it expects no record
        // and an empty box.
        const char* drawn; // polygons, rectangles, ellipses
    } rows[] = {
        {0, {149, 230, 152, 241}, "P R"}, {1, {149, 219, 152, 230}, "P R"}, {2, {149, 230, 151, 240}, "P P"},
        {3, {149, 220, 151, 230}, "P P"}, {4, {149, 230, 152, 241}, "P E"}, {5, {149, 219, 152, 230}, "P E"},
        {6, {145, 231, 155, 241}, "R"},   {7, {145, 231, 155, 241}, "E"},   {8, {145, 231, 155, 241}, "P"},
        {9, {}, ""},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        // Below the price region, with no date or comment: the mark alone.
        const auto tool = MakeSignal(pane, CPoint(150, 230));
        // Made taller so that y = 230 still lies inside the pane's region. With the default region
        // the point would be too far down to be drawn, as y = 202 is in
        // OnlyWithinAPixelOfThePaneAndTheValueLine.
        tool->m_rcANALRegion = CRect(0, 0, 300, 260);
        tool->m_nFillRegion = row.shape;
        // A box no mark could produce. It shows that drawing writes the box, and for shape 9 that
        // it is emptied instead of being left from before.
        tool->m_rcText_Sym_Rect = CRect(1, 2, 3, 4);
        QStringList drawn;
        // Drawing happens here and also fills m_rcText_Sym_Rect, so the box can be checked only
        // after this loop.
        for (const PaintRecord& record : DrawnRecords(*tool)) {
            // No row expects a "T", so any text drawn below the price region fails the comparison.
            if (record.kind == PaintRecord::Text)
                drawn << QStringLiteral("T");
            if (record.kind == PaintRecord::Polygon)
                drawn << QStringLiteral("P");
            if (record.kind == PaintRecord::Rect)
                drawn << QStringLiteral("R");
            if (record.kind == PaintRecord::Ellipse)
                drawn << QStringLiteral("E");
            if (record.kind != PaintRecord::Text) {
                EXPECT_EQ(RefFromColor(record.brush.color()), 0x00FF00u) << row.shape;
            }
        }
        EXPECT_EQ(drawn.join(QLatin1Char(' ')), QString::fromLatin1(row.drawn)) << row.shape;
        EXPECT_EQ(tool->m_rcText_Sym_Rect, row.box) << row.shape;
    }

    // The mark in the background's colour on a plain pane is drawn in its complement.
    FakeToolPane pane;
    const auto white = MakeSignal(pane);
    white->m_crBackColor = 0xFFFFFF;
    const QList<PaintRecord> records = DrawnRecords(*white);
    // Stops here when nothing was drawn, because first() must not be called on an empty list.
    ASSERT_FALSE(records.isEmpty());
    // White on white would be invisible. The complement of 0xFFFFFF is 0, so the brush is black.
    EXPECT_EQ(RefFromColor(records.first().brush.color()), 0u);
}

TEST(ToolTradeSignal, OrderTextDateAndCommentAndTheirPlace)
{
    const struct {
        const char* name;
        CPoint point;
        int shape, orderKind, quantity, date, comment;
        // A quantity of 0 leaves out the brackets: kind 1 with 10 gives "지정가매도(10주)", kind 3 with
        // 0 just "시장가매도". Kind 7 has no text, so the quantity is not shown either.
        QStringList texts;
        // With fewer than two lines of text the left and top edges move in by one: (149, 100, 152,
        // 111) becomes (150, 101, 152, 111). The right and bottom edges stay. Text under the mark
        // starts two pixels below the box, so 111 gives 113 and 241 gives 243.
        CRect box;
        QPoint textAt; // top, and left when not -1
    } rows[] = {
        {"order with its quantity and the date under the mark", {150, 100}, 0, 1, 10, 1, 0,
         {"지정가매도(10주)", "2026/12/16"}, {149, 100, 152, 111}, {-1, 113}},
        {"one line: the box moves in by a pixel", {150, 100}, 0, 3, 0, 0, 0, {"시장가매도"}, {150, 101, 152, 111},
         {-1, 113}},
        {"a sell mark: the text above it", {150, 100}, 1, 1, 0, 0, 0, {"지정가매도"}, {150, 90, 152, 100}, {-1, 77}},
        {"near the right edge: kept two pixels inside", {296, 100}, 0, 0, 100, 0, 0, {"지정가매수(100주)"},
         {296, 101, 298, 111}, {232, 113}},
        {"below the price region: the date and the comment, no order", {150, 230}, 0, 1, 10, 1, 1,
         {"2026/12/16", "memo"}, {149, 230, 152, 241}, {-1, 243}},
        {"an unknown order kind", {150, 100}, 0, 7, 10, 0, 0, {}, {150, 101, 152, 111}, {-1, -1}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = MakeSignal(pane, row.point);
        tool->m_rcANALRegion = CRect(0, 0, 300, 260);
        tool->m_nFillRegion = row.shape;
        tool->m_nRightExtend = row.orderKind;
        tool->m_nFullRegExtend = row.quantity;
        tool->m_nLeftRatio = row.date;
        tool->m_nIndexInterval = row.comment;
        // Set in each row, though just the row with the comment switch on expects "memo": the
        // switch decides, not whether there is a comment.
        tool->m_strUserComment = QStringLiteral("memo");
        // This call draws the tool, so the box checked below belongs to this drawing.
        const QList<DrawnText> drawn = DrawnTexts(*tool);
        EXPECT_EQ(TextsOf(drawn), row.texts) << row.name;
        EXPECT_EQ(tool->m_rcText_Sym_Rect, row.box) << row.name;
        // The unknown order kind draws no text, and drawn[0] would then be out of range.
        if (drawn.isEmpty())
            continue;
        EXPECT_EQ(drawn[0].rect.top(), row.textAt.y()) << row.name;
        if (row.textAt.x() >= 0) {
            EXPECT_EQ(drawn[0].rect.left(), row.textAt.x()) << row.name;
        }
    }
}

TEST(ToolTradeSignal, OnlyWithinAPixelOfThePaneAndTheValueLine)
{
    FakeToolPane pane;
    // The last row that is still drawn and the first that is not. At 202 the draw leaves even the
    // old box alone, so a mark outside the pane keeps the box of its last drawing.
    for (int y : {201, 202}) {
        const auto tool = MakeSignal(pane, CPoint(150, y));
        tool->m_rcText_Sym_Rect = CRect(1, 2, 3, 4);
        const bool drawn = !DrawnRecords(*tool).isEmpty();
        EXPECT_EQ(drawn, y == 201) << y;
        EXPECT_EQ(tool->m_rcText_Sym_Rect == CRect(1, 2, 3, 4), y == 202) << y;
    }

    const auto tool = MakeSignal(pane);
    tool->m_nFillStyle = 1;
    tool->m_nLeftExtend = PS_SOLID;
    // The pen width is cut, not rounded: 2.7 gives a pen of 2, where rounding would give 3.
    tool->m_dValueInterval = 2.7;
    bool valueLine = false;
    // The mark's own shapes are recorded as well, so the loop looks for one line with the right
    // width and colour, whatever its place in the list.
    for (const PaintRecord& record : DrawnRecords(*tool)) {
        if (record.kind == PaintRecord::Line && record.pen.width() == 2
            && RefFromColor(record.pen.color()) == 0x00FF00u)
            valueLine = true;
    }
    EXPECT_TRUE(valueLine) << "in the mark's colour, its width truncated";
    // Drawing also leaves the value line as one tool element: it runs across the whole pane, x
    // from 0 to 300, at the signal's y of 100.
    ASSERT_EQ(tool->GetANALElement()->GetToolElementCount(), 1);
    const CANALToolElement* line = tool->GetANALElement()->GetToolElement(0);
    EXPECT_EQ(line->m_ptPoint[0].x, 0);
    EXPECT_EQ(line->m_ptPoint[1].x, 300);
    EXPECT_EQ(line->m_ptPoint[1].y, 100);
}

TEST(ToolTradeSignal, AlertOverThePriceRegionFiresOnce)
{
    const struct {
        const char* name;
        double previous, current;
        // Condition 0 fires on a rise through the value, 1 on a fall through it and 2 on reaching
        // it. Action 0 does nothing, 1 shows a message with a beep and 2 sends the order request
        // without either.
        int condition, action;
        CPoint point;
        int mode;
        const char* message;
        bool order, fired;
    } rows[] = {
        {"crossing up", 99, 101, 0, 1, {150, 100}, ANAL_DRAW_COPY, "100.000000 값 상향돌파", false, true},
        {"crossing down", 101, 99, 1, 1, {150, 100}, ANAL_DRAW_COPY, "100.000000 값 하향돌파", false, true},
        {"touch", 99, 100, 2, 1, {150, 100}, ANAL_DRAW_COPY, "100.000000 값 도달", false, true},
        {"not crossed", 98, 99, 0, 1, {150, 100}, ANAL_DRAW_COPY, "", false, false},
        {"the first update: no previous close", DBL_MAX, 101, 0, 1, {150, 100}, ANAL_DRAW_COPY, "", false, false},
        {"below the price region", 99, 101, 0, 1, {150, 230}, ANAL_DRAW_COPY, "", false, false},
        {"while dragged", 99, 101, 0, 1, {150, 100}, ANAL_DRAW_NOT_XOR, "", false, false},
        {"no action: stays armed", 99, 101, 0, 0, {150, 100}, ANAL_DRAW_COPY, "", false, false},
        {"order request", 99, 101, 0, 2, {150, 100}, ANAL_DRAW_COPY, "", true, true},
    };
    for (const auto& row : rows) {
        // Recorder, window and pane are new for each row, so a beep, message or order from one row
        // cannot count in the next.
        CSoundRecorder beeps;
        SignalChartWindow window;
        ChartWindowPane pane;
        pane.chartWindow = window.Handle();
        pane.previousClose = row.previous;
        pane.newestClose = row.current;
        const auto tool = MakeSignal(pane, row.point);
        tool->m_rcANALRegion = CRect(0, 0, 300, 260);
        tool->m_nRightExtend = 1;
        tool->m_nFullRegExtend = 10;
        tool->m_nRightValue = row.condition;
        tool->m_nFullMoving = row.action;
        // The closes are the same in both rounds, so the crossing is still there at the second
        // draw. An alert that did not disarm itself would give two messages and two beeps.
        for (int round = 0; round < 2; ++round) {
            PixelCanvas canvas(300, 260);
            tool->DrawANALTool(row.mode, &canvas.painter);
        }
        const QString message = QString::fromUtf8(row.message);
        EXPECT_EQ(pane.messages, message.isEmpty() ? QStringList() : QStringList{message}) << row.name << ": once";
        EXPECT_EQ(beeps.BeepCount(), message.isEmpty() ? 0 : 1) << row.name;
        // Stops on a mismatch, so that the optional is read below only when it holds an order.
        ASSERT_EQ(window.order.has_value(), row.order) << row.name;
        if (row.order) {
            EXPECT_EQ(window.order->dPrice, 100.0) << row.name;
            // The request carries the quantity as it was before firing set the tool's own to 0.
            EXPECT_EQ(window.order->nQuantity, 10) << row.name;
            EXPECT_EQ(window.order->nOrderKind, 1) << row.name;
        }
        EXPECT_EQ(tool->m_nFullRegExtend, row.fired ? 0 : 10) << row.name << ": disarmed once fired";
        if (row.fired) {
            // Draws a third time, after messages and beeps have been checked. With the quantity at
            // 0 the text loses its "(10주)".
            EXPECT_EQ(TextsOf(DrawnTexts(*tool)), QStringList{QStringLiteral("지정가매도")})
                << row.name << ": the quantity has gone from the text";
        }
    }
}

TEST(ToolTradeSignal, ArrowSizesAndBoxes)
{
    const struct {
        // For kinds 65 and 66 the length is the height, for 67 and 68 the width. The two pairs are
        // not exact mirrors: choice 2 gives 10 by 27 upright but 27 by 11 sideways.
        int kind, sizeChoice;
        double barWidth;
        int width, height;
    } rows[] = {
        {65, 0, 8, 6, 15},  {65, 1, 8, 8, 21},  {65, 2, 8, 10, 27}, {65, 3, 30, 14, 41},
        {66, 2, 8, 10, 27}, {67, 2, 8, 27, 11}, {68, 2, 8, 27, 11},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        pane.barWidth = row.barWidth;
        const auto arrow = MakeMeasuredTool(pane, row.kind);
        arrow->SetDataPoint(0, CPoint(150, 100));
        // For an arrow m_nLeftRatio is the size choice, while for a signal the same setting
        // switches the date on.
        arrow->m_nLeftRatio = row.sizeChoice;
        const QList<PaintRecord> records = DrawnRecords(*arrow);
        ASSERT_FALSE(records.isEmpty()) << row.kind;
        EXPECT_EQ(RefFromColor(records.first().brush.color()), 0x0000FFu) << "the text colour, red by default";
        EXPECT_EQ(arrow->m_rcText_Sym_Rect.Height(), row.height) << row.kind << " " << row.sizeChoice;
        EXPECT_EQ(arrow->m_rcText_Sym_Rect.Width(), row.width) << row.kind << " " << row.sizeChoice;
    }
    FakeToolPane pane;
    const auto outside = MakeMeasuredTool(pane, 65);
    // Two pixels left of the pane, the counterpart of y = 202 for the signal: nothing is drawn and
    // the old box stays.
    outside->SetDataPoint(0, CPoint(-2, 100));
    outside->m_rcText_Sym_Rect = CRect(1, 2, 3, 4);
    EXPECT_TRUE(DrawnRecords(*outside).isEmpty());
    EXPECT_EQ(outside->m_rcText_Sym_Rect, CRect(1, 2, 3, 4));
}

// Not-XOR undoes itself when the same pixels are drawn again: pen bit 0 on picture bit 1 gives 0,
// and a second time gives 1 again. Both drawings must therefore cover exactly the same pixels.
TEST(ToolTradeSignal, MarksTwiceInNotXorModeLeaveThePicture)
{
    FakeToolPane pane;
    // Stops at 8 because shape 9 has no mark whose round trip could be tested.
    for (int shape = 0; shape <= 8; ++shape) {
        ExpectTwiceInNotXorLeavesThePicture(
            [&] {
                auto tool = MakeSignal(pane);
                tool->SetTextFontInfo(QStringLiteral("Sans"), 9, 400, 0);
                tool->m_nFillRegion = shape;
                // The date and the value line are switched on as well, so text and a line take
                // part in the round trip along with the mark.
                tool->m_nLeftRatio = 1;
                tool->m_nFillStyle = 1;
                tool->m_nLeftExtend = PS_SOLID;
                tool->m_dValueInterval = 1;
                return tool;
            },
            QStringLiteral("signal %1").arg(shape).toUtf8().constData());
    }
    for (int kind = 65; kind <= 68; ++kind) {
        ExpectTwiceInNotXorLeavesThePicture(
            [&] {
                auto tool = MakeMeasuredTool(pane, kind);
                tool->SetDataPoint(0, CPoint(150, 100));
                return tool;
            },
            QStringLiteral("arrow %1").arg(kind).toUtf8().constData());
    }
}
