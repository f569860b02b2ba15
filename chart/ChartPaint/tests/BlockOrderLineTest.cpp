// Adding drawing tools and order lines to a block: the refusals, what the host hears, the
// order side and the "Event" switch.
#include "OrderLineFixture.h"

#include <gtest/gtest.h>

namespace {

// The checks run in a fixed order. A block without a price is refused before the host is asked
// anything; a missing account or password is refused after codes 34 and 35. Code 27, the order
// request, goes out only for an added line.
TEST(BlockOrderLine, RefusalsComeWithTheirMessageAndABeepAfterTheHostHeardOfTheLine)
{
    struct Case {
        const char* name;
        bool priceBlock;
        const char* account;
        const char* password;
        const char* message; // nullptr: the line is added
        QList<int> hostCodes;
    };
    // With both account and password missing, the account message alone appears, so the account is
    // checked first and the first refusal ends the call.
    const Case cases[] = {
        {"not the price block", false, "1-01", "pw", "주문선은 가격차트에서만 동작합니다", {}},
        {"no account, no password", true, "", "", "계좌 정보가 없습니다", {34, 35}},
        {"no account", true, "", "pw", "계좌 정보가 없습니다", {34, 35}},
        {"no password", true, "1-01", "", "비밀 번호 정보가 없습니다", {34, 35}},
        {"both", true, "1-01", "pw", nullptr, {34, 35, 27}},
    };
    for (const Case& c : cases) {
        OrderLineFixture f;
        // Before its first drawing (order lines from a saved chart) the block knows the
        // price chart by its price object alone.
        f.Price().m_bHasPrice = 0;
        // Taken out of the list before it is deleted, so the block keeps no pointer to a dead
        // object. With the flag at 0 as well, nothing marks this as the price block any more.
        if (!c.priceBlock)
            delete f.Price().m_arrObject.takeFirst();
        f.pane.SetOrderAccount(QString::fromUtf8(c.account));
        f.pane.SetOrderPassword(QString::fromUtf8(c.password));
        const int added = f.Price().AddOrderSignal(CPoint(80, 100), 1, 0);
        EXPECT_EQ(added, c.message ? 0 : 1) << c.name;
        EXPECT_EQ(f.Tools().size(), c.message ? 0 : 1) << c.name;
        EXPECT_EQ(f.ShownMessages(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.name;
        EXPECT_EQ(f.sounds.BeepCount(), c.message ? 1 : 0) << c.name;
        EXPECT_EQ(f.host.codes, c.hostCodes) << c.name;
    }
}

// One path serves drawn and restored lines. The loaded flag skips the dialog and the selection but
// not the request, while the "Event" key alone holds the request back.
TEST(BlockOrderLine, TheLineTakesTheHostsPriceTheSideAndTheEventSwitch)
{
    struct Case {
        const char* name;
        int side;
        unsigned char position;
        int eventKey; // -1: no key in the file
        int loaded;
        int storedSide;
        int requests;
    };
    // A side of -1 is filled from the pane's position: 0 becomes side 1 and 1 becomes side 2. A
    // side that is given wins over the position, as in the third row, where position 0 would have
    // meant 1.
    const Case cases[] = {
        {"the pane's buy position", -1, 0, -1, 0, 1, 1},
        {"the pane's sell position", -1, 1, -1, 0, 2, 1},
        {"a side given", 2, 0, 1, 0, 2, 1},
        {"a side of 4 stays 4", 4, 1, 1, 0, 4, 1},
        {"a side of 5 stays 5", 5, 0, 1, 0, 5, 1},
        {"Event 0: drawn, no request", 1, 0, 0, 0, 1, 0},
        {"restored: no dialog, not selected", 1, 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        OrderLineFixture f;
        f.pane.SetOrderPosition(c.position);
        // Without the key the request still goes out, so a missing "Event" counts as switched on.
        if (c.eventKey >= 0)
            f.SetOrderKey("Event", c.eventKey);
        // AddANALTool takes no point, so the place of the line has to be in the block before the
        // call.
        f.Price().m_ptOrderSignal = CPoint(90, 60);
        ASSERT_EQ(f.Price().AddANALTool(ANAL_TOOL_ORDER_LINE, c.loaded, c.side), 1) << c.name;
        ASSERT_EQ(f.Tools().size(), 1) << c.name;
        const CANALDraw* line = f.Tool(0);
        EXPECT_EQ(line->m_eANALToolType, ANAL_TOOL_ORDER_LINE) << c.name;
        EXPECT_EQ(line->m_eANALPointType, 0) << c.name;
        EXPECT_EQ(line->GetANALElement()->GetToolElement(0)->m_nTag, ANAL_TOOL_ORDER_LINE) << c.name;
        EXPECT_EQ(line->GetDataYValue(0), 104.5) << c.name; // the host's answer to code 34
        EXPECT_EQ(line->GetDataYValue(2), 104.5) << c.name;
        EXPECT_EQ(line->m_nRightExtend, c.storedSide) << c.name;
        // The line keeps the "Event" switch in this member: 0 for a key of 0, otherwise 1.
        EXPECT_EQ(line->m_nFullMoving, c.eventKey == 0 ? 0 : 1) << c.name;
        EXPECT_EQ(line->m_nOrderChegyulKind, 0) << c.name;
        EXPECT_EQ(line->m_strOrderAccount, QStringLiteral("12345-01")) << c.name;
        // A line just drawn becomes the selected tool, index 0 here; a restored one leaves the
        // selection at -1.
        EXPECT_EQ(f.Price().m_nSelTool, c.loaded ? -1 : 0) << c.name;
        EXPECT_EQ(f.dialogs.orderRecords.size(), c.loaded ? 0 : 1) << c.name;
        ASSERT_EQ(f.host.requests.size(), c.requests) << c.name;
        ASSERT_EQ(f.host.startCodes, QStringList{QStringLiteral("005930")}) << c.name;
        EXPECT_EQ(f.host.starts.first().nChange, 0) << c.name;
        // With "Event" at 0 the request list is empty, and first() below needs an entry.
        if (c.requests == 0)
            continue;
        const tagOrderLinkInfo& request = f.host.requests.first();
        // The manager's id sits in the high 16 bits and the message code 27 in the low ones. The
        // id is widened to WPARAM before the shift.
        EXPECT_EQ(f.host.requestWParams.first(), (WPARAM(OrderLineFixture::kManagerId) << 16) | 27) << c.name;
        EXPECT_EQ(request.nCtrlID, OrderLineFixture::kManagerId) << c.name;
        EXPECT_EQ(request.nRequest, ORDER_REQUEST_NEW) << c.name;
        // Sides 4 and 5 stay on the line as they are, but the request knows only 1 and 2: 4 goes
        // out as 1 and 5 as 2.
        EXPECT_EQ(request.nSide, c.storedSide == 4 ? 1 : c.storedSide == 5 ? 2 : c.storedSide) << c.name;
        EXPECT_EQ(request.dPrice, 104.5) << c.name;
        EXPECT_EQ(request.strItemCode, QStringLiteral("005930")) << c.name;
        EXPECT_EQ(request.strAccount, QStringLiteral("12345-01")) << c.name;
        EXPECT_EQ(request.strPassword, OrderLineFixture::kPassword) << c.name; // the trading side needs it
        EXPECT_TRUE(request.strOrderKey.isEmpty()) << c.name;
    }
}

// The dialog stands between the host's answers (34, 35) and the request (27). An answer of 0 ends
// the call there and, unlike a refusal, shows no message.
TEST(BlockOrderLine, ACancelledOrderDialogAddsNothingAndSendsNothing)
{
    OrderLineFixture f;
    f.dialogs.orderAnswer = 0;
    EXPECT_EQ(f.Price().AddOrderSignal(CPoint(80, 100), 1, 0), 0);
    EXPECT_TRUE(f.Tools().isEmpty());
    EXPECT_EQ(f.host.codes, (QList<int>{34, 35}));
    EXPECT_TRUE(f.ShownMessages().isEmpty());
}

// The line has three points on one bar: 0 and 1 are its ends and 2 is the click. The ends differ
// in pixels but share the click's bar index and date, so the line's data hold one moment while it
// spans the block's width.
TEST(BlockOrderLine, AnOrderSignalStandsAcrossTheBlockAtTheClickedBar)
{
    OrderLineFixture f;
    const CPoint click(95, 77);
    f.Price().m_nSelToolPart = 2; // a tool drawing under way ends with the placed line
    ASSERT_EQ(f.pane.AddOrderSignal(click, 1, 1), 1);
    EXPECT_EQ(f.Price().m_nSelToolPart, -1);
    const CANALDraw* line = f.Tool(0);
    const int bar = f.Price().CalcXDataIdx(click.x);
    // The loop compares the points with this bar, so the click has to fall on a real one.
    ASSERT_GE(bar, 0);
    for (int order : {0, 1, 2}) {
        EXPECT_EQ(line->GetDataXIndex(order), bar) << order;
        EXPECT_EQ(line->GetDataXValue(order), bar + 1.0) << order; // bars are dated 1, 2, ...
    }
    EXPECT_EQ(line->GetDataPoint(2), click);
    EXPECT_EQ(line->GetDataPoint(0), CPoint(50, 77));
    EXPECT_EQ(line->GetDataPoint(1), CPoint(150, 77));
    // A special-chart pane places none.
    f.pane.SetAnalysisChart(1);
    EXPECT_EQ(f.pane.AddOrderSignal(click, 1, 1), 0);
    EXPECT_EQ(f.Tools().size(), 1);
}

// Tools other than order lines skip the account checks and the dialog with the host, so the list
// of host codes stays empty to the end.
TEST(BlockOrderLine, OtherToolsAreAddedInAnyBlockAndOnlyDrawnOnesAreSelected)
{
    OrderLineFixture f;
    f.Price().m_bHasPrice = 0;
    f.Price().m_pMovingTool = new CANALDraw();
    struct Case {
        ENANALToolType type;
        int loaded;
        int pointClass;
        int selected;
    };
    // The selection follows the index of the tool just drawn: the first gets 0, the second is
    // loaded and leaves it at 0, the third is drawn and moves it to 2.
    const Case cases[] = {
        {ANAL_TOOL_TREND_LINE, 0, 1, 0}, {ENANALToolType(25), 1, 2, 0}, {ENANALToolType(55), 0, 4, 2}};
    for (const Case& c : cases) {
        ASSERT_EQ(f.Price().AddANALTool(c.type, c.loaded, -1), 1) << c.type;
        const CANALDraw* tool = f.Tools().last();
        EXPECT_EQ(tool->m_eANALToolType, c.type);
        EXPECT_EQ(tool->m_eANALPointType, c.pointClass) << c.type;
        EXPECT_EQ(tool->m_rcANALRegion, f.Price().m_rcBlock) << c.type;
        EXPECT_EQ(f.Price().m_nSelTool, c.selected) << c.type;
        // The tool being moved is dropped with the first addition and stays null through the later
        // ones.
        EXPECT_EQ(f.Price().m_pMovingTool, nullptr);
    }
    EXPECT_TRUE(f.host.codes.isEmpty());
}

} // namespace
