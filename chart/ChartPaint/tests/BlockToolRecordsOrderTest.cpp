// Order lines of a block through their record: a new line at the mouse, limit or stop
// against the last price, the record written into a line and read back, and the hover text
// of every tool with its dates and prices and, for order lines, the order's state, type,
// quantity and number. The order password travels in the record alone.
#include "ToolPassBlock.h"

#include <gtest/gtest.h>

namespace {

const QString kPassword = QStringLiteral("s3cr3tPW");

// An unfilled limit buy of 10 at 104 whose label sits at 106 over bar 7.
CANALDraw* AddOrderLine(ToolBlock& f)
{
    CANALDraw* line = f.AddTool(ANAL_TOOL_ORDER_LINE);
    line->m_nRightExtend = 1;
    line->m_nFillStyle = 1;
    line->m_nOrderChegyulKind = 0;
    line->m_nFullRegExtend = 10;
    line->m_nFullMoving = 1;
    line->m_strOrderKey = QStringLiteral("ABCDE00000012345   XYZ");
    line->m_strOrderAcceptKey = QStringLiteral("A-77");
    line->m_strOrderAccount = QStringLiteral("1234-56");
    line->m_strOrderPassword = kPassword;
    line->SetDataYValue(0, 104);
    line->SetDataYValue(2, 106);
    line->SetDataXIndex(2, 7);
    line->SetDataPoint(2, CPoint(125, 40));
    return line;
}

} // namespace

TEST(BlockToolRecordsOrderInfo, NewLineAtTheMouse)
{
    const struct {
        const char* name;
        int side, paneSide;
        bool percent;
        int y;
        double price;
        int side_out, type;
    } rows[] = {
        // The last close is 109: a buy at 100 is a limit, a sell there a stop.
        {"the given side", 1, 2, false, 109, 100.0, 1, 1},
        {"side -1 takes the pane's default side", -1, 2, false, 109, 100.0, 2, 2},
        // Row 159 is 5 % on a 0-17.9 % scale: 5 % over the base 20000.
        {"a percent block turns the percentage into the price", 1, 1, true, 159, 21000.0, 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ToolBlock f;
        f.pane.SetOrderPosImpType(EnFXBuySellType(row.paneSide));
        f.pane.SetBlockFontName(QStringLiteral("돋움"));
        f.pane.SetBlockFontSize(11);
        f.pane.SetBlockTextColor(0x123456);
        if (row.percent) {
            f.pane.SetRatioScaleType(0);
            f.B().m_dCompareBaseValue = 20000;
            f.B().m_dLeftYMax = 17.9;
            f.B().m_dLeftYMin = 0;
        }
        f.B().m_ptOrderSignal = CPoint(77, row.y);
        const tagANALOrderInfo info = f.B().GetANALOrderInfo(-1, row.side);
        EXPECT_EQ(info.nKind, ANAL_TOOL_ORDER_LINE);
        EXPECT_EQ(info.nBlock, 0);
        EXPECT_EQ(info.bSide, row.side_out);
        EXPECT_NEAR(info.dPrice, row.price, 1e-9);
        EXPECT_EQ(info.dLinePrice, info.dPrice);
        EXPECT_EQ(info.nLineX, 77);
        EXPECT_EQ(info.font.strFontName, QStringLiteral("돋움"));
        EXPECT_EQ(info.font.nFontSize, 11);
        EXPECT_EQ(info.crTextColor, COLORREF(0x123456));
        EXPECT_EQ(info.bFillStyle, row.type);
    }
}

TEST(BlockToolRecordsOrderInfo, LimitOrStopAgainstTheLastPrice)
{
    ToolBlock f;
    f.Bars({1, 2}, {9000, 10000});
    const struct {
        int side;
        double price;
        int type;
    } rows[] = {
        {1, 10100, 2}, {1, 10000, 1}, {1, 9900, 1}, {2, 9900, 2}, {2, 10000, 1}, {2, 10100, 1}, {3, 10100, 1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(f.B().GetOrderPriceType(row.side, row.price), row.type) << row.side << " at " << row.price;

    // A two-price one-tick chart of market 1193 compares a buy with the high (buy) column
    // and a sell with the low (sell) column.
    f.Candles({{1, 1, 1, 1}, {10000, 10050, 9950, 10000}});
    f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
    f.pane.SetPacketPeriodType(0);
    f.pane.SetPacketFreqValues(0, 1);
    f.pane.SetFXBuySellType(EnFXBuySellType(0));
    EXPECT_EQ(f.B().GetOrderPriceType(1, 10040), 1) << "below the buy side's 10050";
    EXPECT_EQ(f.B().GetOrderPriceType(2, 9960), 1) << "above the sell side's 9950";
    EXPECT_EQ(f.B().GetOrderPriceType(2, 9940), 2);
}

TEST(BlockToolRecordsOrderInfo, RecordWrittenIntoTheLineAndReadBack)
{
    ToolBlock f;
    f.pane.SetBaseCode(QStringLiteral("005930"));
    CANALDraw* line = AddOrderLine(f);
    line->m_strReOrderKey = QStringLiteral("R-1");
    line->SetANALElmProperty(0, 1, DBL_MAX, 0x0000FF, 1, 2);

    tagANALOrderInfo info = f.B().GetANALOrderInfo(0, -1);
    EXPECT_EQ(info.strExtra, QStringLiteral("005930"));
    EXPECT_EQ(info.strAcceptKey, QStringLiteral("A-77"));
    EXPECT_EQ(info.strReOrderKey, QStringLiteral("R-1"));
    EXPECT_EQ(info.strAccount, QStringLiteral("1234-56"));
    EXPECT_EQ(info.strPassword, kPassword) << "the record carries the password to the order";
    EXPECT_EQ(info.nFillState, 0);
    EXPECT_EQ(info.bSide, 1);
    EXPECT_EQ(info.penSide1.crColor, COLORREF(0x0000FF));
    EXPECT_EQ(info.penSide1.nStyle, 1);
    EXPECT_EQ(info.penSide1.nWidth, 2);
    EXPECT_EQ(info.penSide2.crColor, COLORREF(0xFF0000)) << "the other side's pen keeps its default";
    EXPECT_DOUBLE_EQ(info.dPrice, 104);
    EXPECT_DOUBLE_EQ(info.dLinePrice, 106);
    EXPECT_EQ(info.nLineX, 125);
    EXPECT_EQ(info.nVolume, 10);

    // A quote-watch line reads as the limit or stop its price is against the last close 109.
    line->m_nFillStyle = 3;
    EXPECT_EQ(f.B().GetANALOrderInfo(0, -1).bFillStyle, 1);
    line->SetDataYValue(0, 120);
    EXPECT_EQ(f.B().GetANALOrderInfo(0, -1).bFillStyle, 2);
    EXPECT_EQ(f.B().GetANALOrderInfo(0, 2).bFillStyle, 1) << "the side given instead of the line's";
    // A line without a password of its own takes the pane's.
    line->m_strOrderPassword.clear();
    f.pane.SetOrderPassword(QStringLiteral("panePW"));
    EXPECT_EQ(f.B().GetANALOrderInfo(0, -1).strPassword, QStringLiteral("panePW"));

    // Written back: side 2 takes the sell pen, the label lands on the bar under its x (10
    // pixels a bar from x = 50) at the row of its price; the keys the line was given stay.
    info.bSide = 2;
    info.penSide2 = {0x00FF00, 2, 3};
    info.dPrice = 90;
    info.dLinePrice = 100;
    info.nLineX = 70;
    info.strPassword = QStringLiteral("newPW");
    info.strExtra = QStringLiteral("000660");
    info.strReOrderKey = QStringLiteral("R-2");
    info.strAcceptKey = QStringLiteral("A-88");
    EXPECT_EQ(f.B().SetANALOrderInfo(&info, 0), 1);
    EXPECT_EQ(line->m_nRightExtend, 2);
    EXPECT_EQ(line->GetANALElmProperty(0).crColor, COLORREF(0x00FF00));
    EXPECT_EQ(line->GetANALElmProperty(0).nWidth, 3);
    EXPECT_DOUBLE_EQ(line->GetDataYValue(0), 90);
    EXPECT_DOUBLE_EQ(line->GetDataYValue(2), 100);
    EXPECT_EQ(line->GetDataXIndex(2), 2);
    EXPECT_EQ(line->GetDataPoint(2), CPoint(70, 109));
    EXPECT_EQ(line->m_strOrderPassword, QStringLiteral("newPW"));
    EXPECT_EQ(line->m_strReOrderKey, QStringLiteral("R-1"));
    EXPECT_EQ(line->m_strOrderAcceptKey, QStringLiteral("A-77"));

    // Side 3 leaves the pen alone; a label off the bars goes to the middle of the view.
    info.bSide = 3;
    info.penSide1 = {0x111111, 0, 1};
    info.nLineX = -500;
    EXPECT_EQ(f.B().SetANALOrderInfo(&info, 0), 1);
    EXPECT_EQ(line->GetANALElmProperty(0).crColor, COLORREF(0x00FF00));
    EXPECT_EQ(line->GetDataXIndex(2), 5);

    // No tool there: nothing written.
    EXPECT_EQ(f.B().SetANALOrderInfo(&info, 3), 0);
    EXPECT_EQ(f.B().SetANALOrderInfo(&info, -1), 0) << "nothing selected";
    f.B().m_nSelTool = 0;
    EXPECT_EQ(f.B().SetANALOrderInfo(&info, -1), 1);
    EXPECT_EQ(f.B().GetSelANALOrderACCKey(), QStringLiteral("A-77"));
    f.B().m_nSelTool = 1;
    EXPECT_TRUE(f.B().GetSelANALOrderACCKey().isEmpty()) << "the compare base line";
}

TEST(BlockToolRecordsOrderText, PiecesByPointType)
{
    ToolBlock f;
    f.Bars({20261214, 20261215, 20261216}, {100, 101, 102});
    CANALDraw* trend = f.AddTool(ANAL_TOOL_TREND_LINE);
    trend->SetDataXIndex(0, 0);
    trend->SetDataYValue(0, 100);
    trend->SetDataXIndex(1, 2);
    trend->SetDataYValue(1, 102.5);
    CANALDraw* horizontal = f.AddTool(ANAL_TOOL_HORZ_LINE);
    horizontal->SetDataXIndex(0, 1);
    horizontal->SetDataYValue(0, 1234567);
    CANALDraw* vertical = f.AddTool(ANAL_TOOL_VERT_LINE);
    vertical->SetDataXIndex(0, 5); // past the end: no future area
    vertical->SetDataYValue(0, 100);
    CANALDraw* future = f.AddTool(ANAL_TOOL_VERT_LINE);
    future->SetDataXIndex(0, 4);
    f.B().m_nForcedDecimals = 1;

    const struct {
        int position;
        bool futureArea;
        QString text;
    } rows[] = {
        {0, false, QStringLiteral("직선추세선$\n일시:2026/12/14\n가격:100.0\n일시:2026/12/16\n가격:102.5\n")},
        {1, false, QStringLiteral("수평선$\n가격:1,234,567.0\n")},
        {2, false, QStringLiteral("수직선$\n일시:N/A\n")},
        {3, true, QStringLiteral("수직선$\n일시:2026/12/18\n")},
    };
    for (const auto& row : rows) {
        f.pane.SetShiftXSize(row.futureArea ? 5 : 0);
        int width = 3;
        EXPECT_EQ(f.B().GetANALValueText(row.position, width), row.text);
        EXPECT_GT(width, 3) << "the widest piece";
    }
}

TEST(BlockToolRecordsOrderText, OrderStateTypeQuantityAndNumber)
{
    const struct {
        const char* name;
        int executed, side, type, fullMoving;
        QString key;
        QString text;
    } rows[] = {
        {"unfilled limit buy: the number from the key", 0, 1, 1, 1, QStringLiteral("ABCDE00000012345   XYZ"),
         QStringLiteral("주문선<미체결>$\n주문유형:지정가매수\n주문가격:104\n주문수량:1,200주\n주문번호:12345\n")},
        {"unfilled stop sell", 0, 2, 2, 1, QStringLiteral("12345000000000077"),
         QStringLiteral("주문선<미체결>$\n주문유형:역지정가매도\n주문가격:104\n주문수량:1,200주\n주문번호:77\n")},
        {"quote watch buy in trial mode", 0, 1, 3, 0, QString(),
         QStringLiteral("주문선<미체결>$\n주문유형:호가감시매수\n주문가격:104\n주문수량:1,200주\n주문번호:시험적용\n")},
        {"quote watch sell, no key, not trial: no number", 0, 2, 3, 1, QString(),
         QStringLiteral("주문선<미체결>$\n주문유형:호가감시매도\n주문가격:104\n주문수량:1,200주\n")},
        {"open sell position: the accept key", 1, 2, 1, 1, QStringLiteral("ABCDE00000012345"),
         QStringLiteral("주문선<미결제>$\n주문유형:매도\n주문가격:104\n주문수량:1,200주\n체결번호:A-77\n")},
        // Unknown order types and sides have no word: no type line rather than an empty one.
        {"unknown order type", 0, 1, 7, 1, QString(),
         QStringLiteral("주문선<미체결>$\n주문가격:104\n주문수량:1,200주\n")},
        {"open position of an unknown side", 1, 4, 1, 1, QString(),
         QStringLiteral("주문선<미결제>$\n주문가격:104\n주문수량:1,200주\n체결번호:A-77\n")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ToolBlock f;
        CANALDraw* line = AddOrderLine(f);
        line->m_nOrderChegyulKind = row.executed;
        line->m_nRightExtend = row.side;
        line->m_nFillStyle = row.type;
        line->m_nFullMoving = row.fullMoving;
        line->m_nFullRegExtend = 1200;
        line->m_strOrderKey = row.key;
        f.pane.SetOrderPassword(kPassword);
        int width = -1;
        const QString text = f.B().GetANALValueText(0, width);
        EXPECT_EQ(text, row.text);
        EXPECT_FALSE(text.contains(kPassword));
        EXPECT_EQ(f.B().GetANALTipInfo(10, 20, 0), 1);
        EXPECT_FALSE(f.B().m_strANALTipText.contains(kPassword));
    }
}

TEST(BlockToolRecordsOrderText, TooltipRectangleHoldsEveryLine)
{
    ToolBlock f;
    AddOrderLine(f);
    ASSERT_EQ(f.B().GetANALTipInfo(30, 40, 0), 1);
    int width = -1;
    EXPECT_EQ(f.B().m_strANALTipText, f.B().GetANALValueText(0, width));
    const int lineHeight = f.B().GetTextHeight(f.B().m_pDC, QStringLiteral("차트"));
    ASSERT_GT(lineHeight, 0);
    EXPECT_EQ(f.B().m_rcANALTipRect, CRect(30, 40, 30 + width, 40 + 5 * lineHeight)) << "five lines";
    EXPECT_GE(width, f.B().GetTextWidth(f.B().m_pDC, QStringLiteral("주문선<미체결>$\n")));
    EXPECT_EQ(f.B().GetANALTipInfo(30, 40, 1), 0) << "past the list";
}
