// The host's order events on the order lines of the price block, and the requests the
// lines send back.
#include "OrderLineFixture.h"

#include "pane/PaneToolLink.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QStringEncoder>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Drives a price block through the pane's order events and checks its tool list, the fields of its
// order lines and the requests that reach the scripted host. Events enter through the pane, while
// user actions go straight to the block and act on the tool in m_nSelTool. Requests are sent
// synchronously, so the host's answer can change the tool list before the sending call returns.
// The tests are tables of rows, each on its own OrderLineFixture, because lines, selection and
// settings would otherwise carry over. The last tests check the fields of each request kind and
// where the password may appear.
COLORREF LineColor(const CANALDraw* line)
{
    return line->GetANALElmProperty(0).crColor;
}

// The order lines' edge cases, each a short story on a fresh fixture.
TEST(OrderEvent, EdgeCasesOfTheOrderLines)
{
    // The story takes the row's name because its checks run inside a lambda, where the streamed
    // text tells which row failed. An ASSERT there returns from that lambda only, so the loop
    // still goes on to the next row.
    struct Row {
        const char* name;
        std::function<void(OrderLineFixture&, const char*)> story;
    };
    const Row rows[] = {
        {"the same order key twice adds one line",
         [](OrderLineFixture& f, const char* name) {
             EXPECT_EQ(f.pane.DoOrderAddEvent(f.HostOrder("K1", 1, 0, 10)), 0) << name;
             // The second report differs in side and quantity, so the checks below also prove that
             // a refused duplicate does not overwrite the line: quantity 10 and the buy colour
             // stay, not 4 and a sell colour.
             EXPECT_EQ(f.pane.DoOrderAddEvent(f.HostOrder("K1", 2, 0, 4)), -1) << name;
             ASSERT_EQ(f.Tools().size(), 1) << name;
             EXPECT_EQ(f.Tool(0)->m_nFullRegExtend, 10) << name;
             EXPECT_EQ(LineColor(f.Tool(0)), 0x654321u) << name; // "Buy_New_Color"
         }},
        {"an open order of side 4 finds no colour keys",
         [](OrderLineFixture& f, const char* name) {
             // A tool built by hand, outside the block's list, supplies the default colour to
             // compare with, so the test does not hard-code it.
             const CANALDraw fresh(f.pane.GetToolLink(), nullptr, ANAL_TOOL_ORDER_LINE, 1);
             const COLORREF before = fresh.GetANALElmProperty(0).crColor;
             f.pane.DoOrderAddEvent(f.HostOrder("K2", 4, 0, 3));
             const CANALDraw* line = f.Tool(0);
             EXPECT_EQ(LineColor(line), before) << name;
             EXPECT_EQ(line->GetANALElmProperty(0).nStyle, 0) << name;
             EXPECT_EQ(line->GetANALElmProperty(0).nWidth, 1) << name;
             EXPECT_EQ(line->m_nRightExtend, 1) << name; // 4 stored as a buy
             EXPECT_EQ(line->m_crBackColor, 0x111111u) << name; // "BackColor"
             EXPECT_EQ(line->m_nFullMoving, 1) << name;
         }},
        {"a position of side 4 takes the buy position's keys and keeps its fill",
         [](OrderLineFixture& f, const char* name) {
             tagOrderLinkInfo position = f.HostOrder("K3", 4, 1, 3);
             // HostOrder leaves the accept key empty, so a story that needs a fill number sets it
             // on the returned copy.
             position.strAcceptKey = QStringLiteral("1001");
             f.pane.DoOrderAddEvent(position);
             const CANALDraw* line = f.Tool(0);
             EXPECT_EQ(line->m_strOrderAcceptKey, QStringLiteral("1001")) << name << ": the liquidation dialog's fill number";
             EXPECT_EQ(LineColor(line), 0x123456u) << name;
             EXPECT_EQ(line->GetANALElmProperty(0).nStyle, 2) << name;
             EXPECT_EQ(line->GetANALElmProperty(0).nWidth, 3) << name;
             EXPECT_EQ(line->m_crBackColor, 0x222222u) << name; // "BackColor_ACC"
             // 103.0 is HostOrder's default price. Points 0 and 2 both carry the line's price and
             // have to agree.
             EXPECT_EQ(line->GetDataYValue(0), 103.0) << name;
             EXPECT_EQ(line->GetDataYValue(2), 103.0) << name;
         }},
        {"a fill of an unknown order adds a line only with a quantity",
         [](OrderLineFixture& f, const char* name) {
             // Quantity 0 under an unknown key must be ignored, not drawn as an empty line; the
             // same key with quantity 5 then adds one.
             f.pane.DoOrderAcceptReal(f.HostOrder("K4", 1, 0, 0));
             EXPECT_TRUE(f.Tools().isEmpty()) << name;
             f.pane.DoOrderAcceptReal(f.HostOrder("K4", 1, 0, 5));
             ASSERT_EQ(f.Tools().size(), 1) << name;
             EXPECT_EQ(f.Tool(0)->m_nFullRegExtend, 5) << name;
         }},
        {"a buy position report on an open buy line shows a position that can still be cancelled",
         [](OrderLineFixture& f, const char* name) {
             f.pane.DoOrderAddEvent(f.HostOrder("K5", 1, 0, 10));
             // The open order is side 1 for 10 at 103.0; the report comes as side 4, fill kind 1,
             // 3 at 102.0. The line takes the new price, quantity and position colours, yet
             // m_nOrderChegyulKind stays 0, and the delete further down still sends a
             // cancellation.
             tagOrderLinkInfo fill = f.HostOrder("K5", 4, 1, 3, 102.0);
             fill.strAcceptKey = QStringLiteral("A9");
             f.pane.DoOrderAcceptReal(fill);
             CANALDraw* line = f.Tool(0);
             EXPECT_EQ(LineColor(line), 0x123456u) << name;
             EXPECT_EQ(line->m_crBackColor, 0x333333u) << name; // "BackColor_ACD"
             EXPECT_EQ(line->m_nOrderChegyulKind, 0) << name;
             EXPECT_EQ(line->m_strOrderAcceptKey, QStringLiteral("A9")) << name;
             EXPECT_EQ(line->GetDataYValue(0), 102.0) << name;
             EXPECT_EQ(line->m_nFullRegExtend, 3) << name << ": the quantity left open";
             // DeleteSelectedANALTool works on the selected tool, so the story sets the selection
             // by hand instead of relying on what the events left there.
             f.Price().m_nSelTool = 0;
             EXPECT_EQ(f.Price().DeleteSelectedANALTool(0), 1) << name;
             ASSERT_EQ(f.host.requests.size(), 1) << name;
             EXPECT_EQ(f.host.requests.first().nRequest, ORDER_REQUEST_CANCEL) << name;
             EXPECT_EQ(f.host.requests.first().nQuantity, 3) << name << ": the cancellation names what is left";
         }},
        {"no quantity left deletes the line of the key",
         [](OrderLineFixture& f, const char* name) {
             f.pane.DoOrderAddEvent(f.HostOrder("K6", 2, 0, 10));
             f.pane.DoOrderAddEvent(f.HostOrder("K7", 2, 0, 10));
             // K7 is selected at index 1 while K6 at index 0 is the line to go. K7 moves down to
             // index 0, and the selection is cleared to -1 rather than following it.
             f.Price().m_nSelTool = 1;
             f.pane.DoOrderAcceptReal(f.HostOrder("K6", 2, 0, 0));
             ASSERT_EQ(f.Tools().size(), 1) << name;
             EXPECT_EQ(f.Tool(0)->m_strOrderKey, QStringLiteral("K7")) << name;
             EXPECT_EQ(f.Price().m_nSelTool, -1) << name;
         }},
        {"delete event 1 removes every order line and leaves the user's tools",
         [](OrderLineFixture& f, const char* name) {
             f.pane.DoOrderAddEvent(f.HostOrder("K8", 1, 0, 1));
             CANALDraw* trend = f.AddTrendLine();
             // Puts a line placed by the user among the host's lines. With K8 open and K9 a
             // position, delete event 1 has to find all three kinds around the trend line.
             f.Price().AddOrderSignal(CPoint(70, 90), 2, 0);
             f.pane.DoOrderAddEvent(f.HostOrder("K9", 2, 1, 1));
             f.pane.DoOrderDeleteEvent(1);
             ASSERT_EQ(f.Tools().size(), 1) << name;
             EXPECT_EQ(f.Tool(0), trend) << name;
         }},
        {"a cancelled line whose cancellation fails comes back at the end",
         [](OrderLineFixture& f, const char* name) {
             f.pane.DoOrderAddEvent(f.HostOrder("K10", 1, 0, 6, 101.5));
             CANALDraw* trend = f.AddTrendLine();
             f.Price().m_nSelTool = 0;
             // The line leaves the list as soon as the cancellation is sent, without waiting for
             // the host to confirm it. That is why error 2 must be able to bring it back.
             EXPECT_EQ(f.Price().DeleteSelectedANALTool(0), 1) << name;
             EXPECT_EQ(f.Tools(), QList<CANALDraw*>{trend}) << name;
             f.pane.DoOrderErrorEvent(2);
             ASSERT_EQ(f.Tools().size(), 2) << name;
             // The list was order, trend; after the failure it is trend, order, so the returned
             // line sits at index 1 with its key, price and quantity intact. Code that holds a
             // tool index across a cancellation cannot count on it.
             const CANALDraw* back = f.Tool(1);
             EXPECT_EQ(back->m_strOrderKey, QStringLiteral("K10")) << name;
             EXPECT_EQ(back->GetDataYValue(0), 101.5) << name;
             EXPECT_EQ(back->m_nFullRegExtend, 6) << name;
         }},
        {"a position cannot be cancelled",
         [](OrderLineFixture& f, const char* name) {
             f.pane.DoOrderAddEvent(f.HostOrder("K11", 2, 1, 4));
             f.Price().m_nSelTool = 0;
             EXPECT_EQ(f.Price().DeleteSelectedANALTool(0), 0) << name;
             EXPECT_EQ(f.Tools().size(), 1) << name;
             EXPECT_TRUE(f.host.requests.isEmpty()) << name;
         }},
        {"with Event 0 the user's lines send nothing, the host's lines still carry the flag",
         [](OrderLineFixture& f, const char* name) {
             // The setting is written before the line is placed. It decides the user's line only:
             // m_nFullMoving is 0 there, but 1 on the line the host reports afterwards.
             f.SetOrderKey("Event", 0);
             ASSERT_EQ(f.Price().AddOrderSignal(CPoint(70, 90), 1, 0), 1) << name;
             EXPECT_EQ(f.Tool(0)->m_nFullMoving, 0) << name;
             EXPECT_EQ(f.Price().DeleteSelectedANALTool(0), 1) << name; // a plain delete
             EXPECT_TRUE(f.host.requests.isEmpty()) << name;
             f.pane.DoOrderAddEvent(f.HostOrder("K12", 1, 0, 1));
             EXPECT_EQ(f.Tool(0)->m_nFullMoving, 1) << name;
         }},
        {"a special-chart pane has no order lines",
         [](OrderLineFixture& f, const char* name) {
             f.pane.DoOrderAddEvent(f.HostOrder("K13", 1, 0, 1));
             // The switch comes after K13 is in the list, so the events below have a line they
             // could act on. On an ordinary pane the fill with quantity 0 or delete event 1 would
             // remove it; here it must survive them.
             f.pane.SetAnalysisChart(1);
             EXPECT_EQ(f.pane.DoOrderAddEvent(f.HostOrder("K14", 1, 0, 1)), -1) << name;
             f.pane.DoOrderAcceptReal(f.HostOrder("K13", 1, 0, 0));
             f.pane.DoOrderDeleteEvent(1);
             f.pane.DoOrderAcceptEvent(0, QString());
             EXPECT_EQ(f.Tools().size(), 1) << name;
         }},
        {"error 2 without a cancelled line changes nothing",
         [](OrderLineFixture& f, const char* name) {
             // The trend line is the only tool, so a handler that took the first or last tool for
             // an order line would show up here.
             f.AddTrendLine();
             f.pane.DoOrderErrorEvent(2);
             f.pane.DoOrderErrorEvent(5);
             EXPECT_EQ(f.Tools().size(), 1) << name;
         }},
    };
    for (const Row& row : rows) {
        OrderLineFixture f;
        // Each key gets a value of its own, so a colour found on a line tells which key it was
        // read from. The keys go in before the story adds its first line.
        f.SetOrderKey("Buy_New_Color", 0x654321);
        f.SetOrderKey("Buy_Hold_Color", 0x123456);
        f.SetOrderKey("Buy_Hold_Style", 2);
        f.SetOrderKey("Buy_Hold_Width", 3);
        f.SetOrderKey("BackColor", 0x111111);
        f.SetOrderKey("BackColor_ACC", 0x222222);
        f.SetOrderKey("BackColor_ACD", 0x333333);
        row.story(f, row.name);
    }
}

// A pending line the user placed, then a trend line drawn and selected after it: each
// event reaches the order line it concerns and leaves the trend line as it was.
TEST(OrderEvent, EventsActOnlyOnTheOrderLineTheyConcern)
{
    // orderKey is compared only where orderLineStays is true; in the other rows it is a filler.
    struct Row {
        const char* name;
        std::function<void(OrderLineFixture&)> event;
        bool orderLineStays;
        const char* orderKey;
    };
    const Row rows[] = {
        {"accepted with a key", [](OrderLineFixture& f) { f.pane.DoOrderAcceptEvent(0, QStringLiteral("K1")); }, true,
         "K1"},
        {"not accepted", [](OrderLineFixture& f) { f.pane.DoOrderAcceptEvent(0, QString()); }, false, ""},
        // The order's notice came before the answer and added its line: one line an order.
        {"accepted after the order's own line came",
         [](OrderLineFixture& f) {
             // The user's line was a stop order, which the notice cannot tell.
             f.Tool(0)->m_nFillStyle = 2;
             // The notice cannot be matched to the user's line, which has no key yet, so it adds a
             // second line under K1. The acceptance with the same key then drops the user's line
             // and hands its stop type 2 to the one that stays, leaving one line.
             f.pane.DoOrderAcceptReal(f.HostOrder("K1", 1, 0, 10));
             f.pane.DoOrderAcceptEvent(0, QStringLiteral("K1"));
             EXPECT_EQ(f.pane.GetANALTypeCount(0, ANAL_TOOL_ORDER_LINE), 1);
             for (const CANALDraw* tool : f.Tools())
                 if (tool->m_strOrderKey == QStringLiteral("K1"))
                     EXPECT_EQ(tool->m_nFillStyle, 2) << "the order's line keeps the stop type";
         },
         false, ""},
        {"code 1", [](OrderLineFixture& f) { f.pane.DoOrderAcceptEvent(1, QStringLiteral("K2")); }, true, ""},
        {"the new order failed", [](OrderLineFixture& f) { f.pane.DoOrderErrorEvent(0); }, false, ""},
        {"delete event 0", [](OrderLineFixture& f) { f.pane.DoOrderDeleteEvent(0); }, false, ""},
        {"a modification failed", [](OrderLineFixture& f) { f.pane.DoOrderErrorEvent(1); }, true, ""},
        {"a move failed", [](OrderLineFixture& f) { f.pane.DoOrderErrorEvent(7); }, true, ""},
    };
    for (const Row& row : rows) {
        OrderLineFixture f;
        ASSERT_EQ(f.Price().AddOrderSignal(CPoint(70, 90), 1, 0), 1);
        CANALDraw* order = f.Tool(0);
        CANALDraw* trend = f.AddTrendLine();
        // The trend line gets values unlike those of the press set below: 105.0 against 100.5, and
        // (120, 40) against (60, 150). An undo that lands on the wrong tool therefore changes
        // something the checks see.
        trend->SetDataYValue(0, 105.0);
        trend->SetDataPoint(2, CPoint(120, 40));
        // Index 1 is the trend line, so an event that simply used the selected tool would hit it
        // instead of the order line.
        f.Price().m_nSelTool = 1;
        f.Price().m_dDownValue = 100.5;
        f.Price().m_nDownIndex = 2;
        f.Price().m_ptDown = CPoint(60, 150);

        row.event(f);
        ASSERT_TRUE(f.Tools().contains(trend)) << row.name;
        EXPECT_EQ(trend->GetDataYValue(0), 105.0) << row.name;
        EXPECT_EQ(trend->GetDataPoint(2), CPoint(120, 40)) << row.name;
        EXPECT_TRUE(trend->m_strOrderKey.isEmpty()) << row.name;
        // The order line may be gone from the list by now, so it is only compared by address here
        // and read only in the rows where it stays.
        EXPECT_EQ(f.Tools().contains(order), row.orderLineStays) << row.name;
        // When the order line at index 0 goes, the trend line moves from 1 to 0 and m_nSelTool
        // must move with it. A selection left at 1 would be past the end of the list.
        EXPECT_EQ(f.Tools().at(f.Price().m_nSelTool), trend) << row.name; // still the selected tool
        if (row.orderLineStays)
            EXPECT_EQ(order->m_strOrderKey, QString::fromUtf8(row.orderKey)) << row.name;
    }
    // The lines' own undo: the failed modification puts back what the press grabbed.
    OrderLineFixture f;
    f.Price().AddOrderSignal(CPoint(70, 90), 1, 0);
    f.Price().m_dDownValue = 100.5;
    // Despite its name, m_nDownIndex supplies a quantity here: error 1 copies it to
    // m_nFullRegExtend, and m_dDownValue to points 0 and 2.
    f.Price().m_nDownIndex = 2;
    f.pane.DoOrderErrorEvent(1);
    EXPECT_EQ(f.Tool(0)->GetDataYValue(0), 100.5);
    EXPECT_EQ(f.Tool(0)->GetDataYValue(2), 100.5);
    EXPECT_EQ(f.Tool(0)->m_nFullRegExtend, 2);
    // DBL_MAX and -1 mean that nothing is grabbed. The undo has to reset both, or a second failure
    // would apply an old press again.
    EXPECT_EQ(f.Price().m_dDownValue, DBL_MAX);
    EXPECT_EQ(f.Price().m_nDownIndex, -1);
    f.pane.DoOrderErrorEvent(1); // nothing grabbed any more: the line stays where it is
    EXPECT_EQ(f.Tool(0)->GetDataYValue(0), 100.5);
    EXPECT_EQ(f.Tool(0)->m_nFullRegExtend, 2);
    // A failed move: the label goes back to the press point and its bar.
    f.Price().m_ptDown = CPoint(132, 60);
    // A non-empty rectangle to start with, so the check for an empty one at the end proves that
    // the failed move cleared it.
    f.Tool(0)->m_rcText_Sym_Rect = CRect(1, 2, 3, 4);
    f.pane.DoOrderErrorEvent(7);
    const int bar = f.Price().CalcXDataIdx(132);
    // A bar above 0 keeps the index check from passing on a value that was never set. The x value
    // is one more than the index: bar 3 would give 4.0.
    ASSERT_GT(bar, 0);
    EXPECT_EQ(f.Tool(0)->GetDataPoint(2), CPoint(132, 60));
    EXPECT_EQ(f.Tool(0)->GetDataXIndex(2), bar);
    EXPECT_EQ(f.Tool(0)->GetDataXValue(2), bar + 1.0);
    EXPECT_TRUE(f.Tool(0)->m_rcText_Sym_Rect.IsRectEmpty());
}

// The host answers a request inside the synchronous send, before the block goes on.
TEST(OrderEvent, AHostAnsweringInsideTheRequestIsSeenByTheLine)
{
    // A null key skips the check of the first line, for the rows that leave no line; an empty key
    // demands that the line has none yet.
    struct Row {
        const char* name;
        std::function<void(OrderLineFixture&)> answer;
        int lines;
        const char* key;
    };
    const Row rows[] = {
        {"accepted", [](OrderLineFixture& f) { f.pane.DoOrderAcceptEvent(0, QStringLiteral("K-77")); }, 1, "K-77"},
        {"refused", [](OrderLineFixture& f) { f.pane.DoOrderAcceptEvent(0, QString()); }, 0, nullptr},
        {"failed", [](OrderLineFixture& f) { f.pane.DoOrderErrorEvent(0); }, 0, nullptr},
        {"reported by the trading side first",
         [](OrderLineFixture& f) { f.pane.DoOrderAddEvent(f.HostOrder("K-78", 1, 0, 1)); }, 2, ""},
    };
    for (const Row& row : rows) {
        OrderLineFixture f;
        // Has to be set before the order is placed, because ScriptedHost calls it from within the
        // message that carries the request.
        f.host.onRequest = [&](const tagOrderLinkInfo& request) {
            // The line is in the list while the host handles the request.
            EXPECT_EQ(f.Tools().size(), 1) << row.name;
            EXPECT_EQ(request.strPassword, OrderLineFixture::kPassword) << row.name;
            row.answer(f);
        };
        // The result is 1 even where the host has refused and the line is already gone, so it does
        // not tell whether the order was accepted.
        EXPECT_EQ(f.Price().AddOrderSignal(CPoint(70, 90), 1, 0), 1) << row.name;
        ASSERT_EQ(f.Tools().size(), row.lines) << row.name;
        // The user's line keeps index 0 and the selection as long as it exists. In the last row
        // the report adds K-78 behind it, and the user's line still waits for its own key.
        EXPECT_EQ(f.Price().m_nSelTool, row.lines > 0 ? 0 : -1) << row.name;
        if (row.key)
            EXPECT_EQ(f.Tool(0)->m_strOrderKey, QString::fromUtf8(row.key)) << row.name;
    }

    // A cancellation the host refuses at once brings the line back before the delete
    // returns.
    OrderLineFixture f;
    f.pane.DoOrderAddEvent(f.HostOrder("K-79", 2, 0, 3));
    f.Price().m_nSelTool = 0;
    f.host.onRequest = [&](const tagOrderLinkInfo& request) {
        EXPECT_EQ(request.nRequest, ORDER_REQUEST_CANCEL);
        // Unlike a new order, a cancelled line is out of the list before the request goes out.
        // What is needed to restore it must be kept before the send too, or error 2 would find
        // nothing in this nested call.
        EXPECT_TRUE(f.Tools().isEmpty());
        f.pane.DoOrderErrorEvent(2);
    };
    EXPECT_EQ(f.Price().DeleteSelectedANALTool(0), 1);
    ASSERT_EQ(f.Tools().size(), 1);
    EXPECT_EQ(f.Tool(0)->m_strOrderKey, QStringLiteral("K-79"));
}

TEST(OrderEvent, RequestsCarryWhatTheirKindNeeds)
{
    // The sent side folds the record's side: 1 and 4 go out as 1, 2 and 5 as 2, and 3 as -1.
    struct Row {
        int kind;
        BYTE side;
        const char* orderKey;
        const char* reOrderKey;
        int sentSide;
        const char* sentKey;
        double price2;
        bool payoff;
    };
    // The modify row holds both keys and sends O1; the cancel row has only R1 and sends that; a
    // new order sends none, although its record holds O1.
    const Row rows[] = {
        {ORDER_REQUEST_NEW, 1, "O1", "", 1, "", DBL_MAX, false},
        {ORDER_REQUEST_MODIFY, 4, "O1", "R1", 1, "O1", DBL_MAX, false},
        {ORDER_REQUEST_CANCEL, 5, "", "R1", 2, "R1", DBL_MAX, false},
        {ORDER_REQUEST_PAYOFF, 4, "O1", "", 1, "O1", 99.5, true},
        {ORDER_REQUEST_PAYOFF, 2, "O1", "", 2, "O1", 98.5, true},
        {ORDER_REQUEST_PAYOFF, 3, "O1", "", -1, "O1", DBL_MAX, true},
    };
    for (const Row& row : rows) {
        OrderLineFixture f;
        // The two quotes differ so that price2 shows which one was read. Paying off side 4 sends
        // the 99.5 of SetCurrentSell, side 2 the 98.5 of SetCurrentBuy, and side 3 leaves DBL_MAX.
        f.pane.SetCurrentBuy(98.5);
        f.pane.SetCurrentSell(99.5);
        // The record is filled the same way for every kind, accept key and extras included, so the
        // checks can prove that a request other than a payoff leaves those fields out.
        tagANALOrderInfo record;
        record.bSide = row.side;
        record.strOrderKey = QString::fromUtf8(row.orderKey);
        record.strReOrderKey = QString::fromUtf8(row.reOrderKey);
        record.strAcceptKey = QStringLiteral("AC");
        record.strAccount = QStringLiteral("12345-01");
        record.strPassword = OrderLineFixture::kPassword;
        record.strExtra = QStringLiteral("005930");
        record.dPrice = 99.0;
        record.nVolume = 3;
        record.bFillStyle = 2;
        record.bExtra1 = 1;
        record.bExtra2 = 2;
        EXPECT_EQ(f.Price().DoOrderSendEvent(row.kind, record), 1);
        ASSERT_EQ(f.host.requests.size(), 1) << row.kind;
        const tagOrderLinkInfo& sent = f.host.requests.first();
        // The high word names the chart manager's control and the low word the event: 0x2A shifted
        // by 16, with 27 (0x1B) added, is 0x2A001B. The host masks the low word to recognise a
        // request.
        EXPECT_EQ(f.host.requestWParams.first(), (WPARAM(OrderLineFixture::kManagerId) << 16) | 27);
        EXPECT_EQ(sent.nCtrlID, OrderLineFixture::kManagerId);
        EXPECT_EQ(sent.nRequest, row.kind);
        EXPECT_EQ(sent.nSide, row.sentSide) << row.kind << " side " << int(row.side);
        EXPECT_EQ(sent.strOrderKey, QString::fromUtf8(row.sentKey)) << row.kind;
        EXPECT_EQ(sent.strOrgOrderKey, QString::fromUtf8(row.sentKey)) << row.kind;
        EXPECT_EQ(sent.dPrice, 99.0);
        EXPECT_EQ(sent.dPrice2, row.price2) << row.kind << " side " << int(row.side);
        EXPECT_EQ(sent.nQuantity, 3);
        EXPECT_EQ(sent.byOrderType, 2);
        EXPECT_EQ(sent.strItemCode, QStringLiteral("005930"));
        EXPECT_EQ(sent.strAcceptKey, row.payoff ? QStringLiteral("AC") : QString());
        EXPECT_EQ(sent.byPayoff1, row.payoff ? 1 : 0);
        EXPECT_EQ(sent.byPayoff2, row.payoff ? 2 : 0);
    }
}

// Every message the process logs while the handler lives, debug included.
struct LogSpy {
    // Debug output is switched on first, since a disabled category would never reach the handler,
    // and texts from an earlier spy are dropped.
    LogSpy()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        s_texts.clear();
        // Qt takes a plain function pointer here, so the lambda cannot capture the spy and writes
        // to the static list instead. It does not pass messages on, so they are not printed while
        // the spy lives.
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            s_texts.append(text);
        });
    }
    // Puts back the handler that was saved, so that later messages go where they went before.
    ~LogSpy()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static inline QStringList s_texts;
    QtMessageHandler m_previous = nullptr;
};

// The password travels with the requests only: no dialog, message, log or file sees it.
TEST(OrderEvent, ThePasswordGoesOnlyToTheTradingSide)
{
    // Declared before the fixture, the spy also hears what the fixture logs while it is built and
    // torn down.
    LogSpy logs;
    OrderLineFixture f;
    f.SetOrderKey("Event", 1);
    // Accepting the new order inside the request gives its line the key P1 before the steps that
    // modify and cancel it.
    f.host.onRequest = [&](const tagOrderLinkInfo& request) {
        if (request.nRequest == ORDER_REQUEST_NEW)
            f.pane.DoOrderAcceptEvent(0, QStringLiteral("P1"));
    };
    // The fake factory runs this edit for the payoff dialog as well, but copies each record first,
    // so the lists keep what the block handed over.
    f.dialogs.editOrder = [](tagANALOrderInfo& record) {
        record.dPrice = 106.0;
        record.nExtra = 1; // "정정주문"
    };
    ASSERT_EQ(f.Price().AddOrderSignal(CPoint(70, 90), 1, 0), 1);
    EXPECT_EQ(f.Price().CallANALProperty(), 0); // the order dialog: a modification
    f.pane.DoOrderAddEvent(f.HostOrder("P2", 2, 1, 2));
    // P1 is at index 0 and the position P2 at index 1, so this selects the position for the
    // payoff. The cancellation below then takes P1, and error 2 brings it back behind P2.
    f.Price().m_nSelTool = 1;
    f.Price().CallANALProperty(); // the payoff dialog of the position
    f.Price().m_nSelTool = 0;
    f.Price().DeleteSelectedANALTool(0);
    f.pane.DoOrderErrorEvent(2);
    f.pane.DoOrderErrorEvent(9);
    f.pane.DoOrderAcceptReal(f.HostOrder("P2", 5, 1, 0));

    // The steps above send a new order, a modification, a payoff and a cancellation. Fewer than
    // four requests would mean that a path was not exercised and the searches below prove less.
    ASSERT_GE(f.host.requests.size(), 4);
    EXPECT_EQ(f.host.requests.first().strPassword, OrderLineFixture::kPassword);
    ASSERT_FALSE(f.dialogs.orderRecords.isEmpty());
    for (const tagANALOrderInfo& shown : f.dialogs.orderRecords + f.dialogs.payoffRecords)
        EXPECT_TRUE(shown.strPassword.isEmpty());
    EXPECT_EQ(f.Tool(0)->m_strOrderPassword, OrderLineFixture::kPassword); // kept for the next request
    for (const QString& text : f.ShownMessages() + f.host.startCodes + LogSpy::s_texts)
        EXPECT_FALSE(text.contains(OrderLineFixture::kPassword)) << text.toStdString();
    // The files are searched as raw bytes, so the password is looked for in both encodings; a
    // search for one would miss text stored in the other.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray wide = utf16(OrderLineFixture::kPassword);
    const QByteArray narrow = OrderLineFixture::kPassword.toUtf8();
    // The search includes subdirectories because the settings are kept in a folder of the screen
    // below the user folder, not at its top.
    QDirIterator files(f.userDir.path(), QDir::Files, QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(narrow) || bytes.contains(wide)) << file.fileName().toStdString();
        ++scanned;
    }
    EXPECT_GE(scanned, 1); // the settings file the test wrote at least
}

} // namespace
