// The settings dialogs a block opens for its objects, marks and tools, through the chart
// dialog factory.
#include "OrderLineFixture.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

using Dialog = ChartObjectDialog;

TEST(PropertyDialog, TheDialogFollowsTheObjectKindAndTheFrame)
{
    struct Case {
        ENObjectKindType kind;
        int yScale;
        const char* name;
        // Line elements given to the object before the call. The two-element MACD row expects
        // IndicaNLine, the one-element RSI row at the same scale and frame Indica1Line.
        int elements;
        int frame;
        // Empty when no request may reach the factory. The call still returns 1 in those rows, so
        // its result says that an object was selected, not that a dialog opened.
        std::optional<Dialog> dialog;
        // Compared with the request, so it has no effect in rows without a dialog. Of the three
        // moving average rows, the single line on scale 0 expects 1; the one on scale 1 and the
        // six-line one expect 0.
        int priceRatio;
    };
    const Case cases[] = {
        {OBJECT_KIND_INDICATOR, 0, "가격이동평균", 1, 0, Dialog::IndicaMA, 1},
        {OBJECT_KIND_INDICATOR, 1, "거래량이동평균", 1, 0, Dialog::IndicaMA, 0},
        {OBJECT_KIND_INDICATOR, 0, "이평그물지표", 6, 0, Dialog::IndicaMA, 0},
        {OBJECT_KIND_INDICATOR, 2, "MACD", 2, 0, Dialog::IndicaNLine, 0},
        {OBJECT_KIND_INDICATOR, 2, "RSI", 1, 0, Dialog::Indica1Line, 0},
        {OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, "뉴스", 1, 0, Dialog::News, 0},
        {OBJECT_KIND_INDICATOR, 2, "RSI", 1, 2, Dialog::IndicaCOM, 0},
        {OBJECT_KIND_INDICATOR, 2, "RSI", 1, 7, std::nullopt, 0},
        {OBJECT_KIND_INDICATOR, 2, "RSI", 1, 8, std::nullopt, 0},
        {OBJECT_KIND_COMPARE, 4, "비교", 1, 0, Dialog::IndicaCOM, 0},
        {OBJECT_KIND_MARKET, 5, "시장", 1, 0, Dialog::IndicaCOM, 0},
        {OBJECT_KIND_COMPARE_ANALYSIS, 9, "Spread", 1, 0, Dialog::IndicaCOM, 0},
        {OBJECT_KIND_STRATEGY, 16, "전략", 4, 0, Dialog::Optimize, 0},
        {OBJECT_KIND_SIGNAL, 0, "신호", 1, 0, Dialog::Signal, 0},
        {OBJECT_KIND_PATTERN, 0, "패턴", 1, 0, Dialog::Pattern, 0},
        {OBJECT_KIND_REGION, 0, "영역", 1, 0, Dialog::Region, 0},
        {OBJECT_KIND_FILL, 0, "채우기", 1, 0, std::nullopt, 0},
        {OBJECT_KIND_VOLUME, 1, "거래량", 1, 1, Dialog::IndicaCOM, 0},
        {OBJECT_KIND_VOLUME, 1, "거래량", 1, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        OrderLineFixture f;
        f.pane.SetChartFrameType(c.frame);
        CObjectIndex* object = f.Add(0, c.kind, c.yScale, QString::fromUtf8(c.name));
        for (int i = 0; i < c.elements; ++i)
            object->AddObjElement(QStringLiteral("line"), PST_CLOSE);
        const QString label =
            QStringLiteral("%1 kind %2 frame %3").arg(QString::fromUtf8(c.name)).arg(c.kind).arg(c.frame);
        f.Price().m_nSelObject = -1;
        EXPECT_EQ(f.Price().CallLogicProperty(), 0) << label.toStdString(); // nothing selected
        // The added object stands at index 1, behind one the block already holds at 0.
        f.Price().m_nSelObject = 1;
        EXPECT_EQ(f.Price().CallLogicProperty(), 1) << label.toStdString();
        // Counts the requests of both calls, so it also proves that the call with nothing selected
        // asked for no dialog. It has to be an ASSERT: first() below must not run on an empty
        // list.
        ASSERT_EQ(f.dialogs.objectRequests.size(), c.dialog ? 1 : 0) << label.toStdString();
        if (!c.dialog)
            continue;
        const ChartObjectDialogRequest& request = f.dialogs.objectRequests.first();
        EXPECT_EQ(request.dialog, *c.dialog) << label.toStdString();
        EXPECT_EQ(request.object, object) << label.toStdString();
        EXPECT_EQ(request.parent, f.chartWindow.hwnd) << label.toStdString();
        EXPECT_EQ(request.withPriceRatio, c.priceRatio) << label.toStdString();
        // The user's files go to the user folder; the news dialog knows no other.
        EXPECT_EQ(request.userFolder, f.userDir.path()) << label.toStdString();
        const QString system = c.dialog == Dialog::News ? QString() : QStringLiteral("/opt/kavra/chart-system");
        EXPECT_EQ(request.systemFolder, system) << label.toStdString();
    }
}

TEST(PropertyDialog, TheSwingAndIssueMarksOpenTheirOwnDialogs)
{
    struct Case {
        const char* name;
        bool swing;
        // Two elements open the swing dialog, one does not, though the pane's call returns 1
        // either way.
        int swingElements;
        std::optional<Dialog> dialog;
    };
    const Case cases[] = {
        {"swing marks", true, 2, Dialog::Swing},
        {"swing marks of one element", true, 1, std::nullopt},
        {"issue marks", false, 0, Dialog::Issue},
    };
    for (const Case& c : cases) {
        OrderLineFixture f;
        CDrawBlock& block = f.Price();
        // With no object selected, the marks are what is left to answer the call.
        block.m_nSelObject = -1;
        // Each row shows and selects one kind of mark and switches the other off, so the dialog
        // requested can come from that kind alone.
        block.m_bShowSwing = block.m_bSwingSelected = c.swing ? 1 : 0;
        block.m_bShowIssue = block.m_bIssueSelected = c.swing ? 0 : 1;
        for (int i = 0; i < c.swingElements; ++i)
            block.m_SwingObject.AddObjElement(QStringLiteral("swing"), PST_CLOSE);
        // The chart window asks the pane, which finds the block of the selected marks.
        EXPECT_EQ(f.pane.CallLogicProperty(), 1) << c.name;
        ASSERT_EQ(f.dialogs.objectRequests.size(), c.dialog ? 1 : 0) << c.name;
        if (c.dialog) {
            EXPECT_EQ(f.dialogs.objectRequests.first().dialog, *c.dialog) << c.name;
            // Compares addresses: the request must carry the block's own mark object, not a copy.
            EXPECT_EQ(f.dialogs.objectRequests.first().object, c.swing ? &block.m_SwingObject : &block.m_IssueObject);
            EXPECT_EQ(f.dialogs.objectRequests.first().trNumber, QStringLiteral("0101")) << c.name;
        }
    }
}

TEST(PropertyDialog, ADrawingToolsDialogIsTheChartWindowsAndAnAppliedOneCanBeUndone)
{
    struct Case {
        LRESULT answer;
        int historyAdded;
    };
    // Answer 1 adds one history entry and clears the moving tool; answer 0 leaves both as they
    // were.
    for (const Case c : {Case{1, 1}, Case{0, 0}}) {
        OrderLineFixture f;
        // A value unlike the other indexes here, so that it can be recognised in the message's
        // lParam.
        f.Price().m_byBlockIndex = 3;
        f.AddTrendLine();
        f.Price().AddANALTool(ENANALToolType(25), 1, -1);
        f.Price().m_nSelTool = 1;
        // The block gets a raw pointer that the test never deletes. It must be non-null
        // beforehand, or its clearing after an applied dialog would prove nothing.
        f.Price().m_pMovingTool = new CANALDraw();
        f.chartWindow.answer = c.answer;
        // Read after both tools are added, so entries made by adding them do not count towards the
        // difference.
        const int before = f.pane.GetANALHistoryCount(0);
        EXPECT_EQ(f.Price().CallANALProperty(), int(c.answer));
        const RecordingWindow::Message* sent = f.chartWindow.Last(WM_CHART_ANAL_PROPERTY);
        ASSERT_NE(sent, nullptr);
        // The high word is one less than the number of points: (2 << 16) | 25 = 131097.
        EXPECT_EQ(sent->wParam, (WPARAM(2) << 16) | 25); // three points, kind 25
        // The low word matches the block index 3 set above and the high word the selected tool's
        // index 1, giving 65539.
        EXPECT_EQ(sent->lParam, LPARAM((1 << 16) | 3));
        EXPECT_EQ(f.pane.GetANALHistoryCount(0), before + c.historyAdded) << c.answer;
        EXPECT_EQ(f.Price().m_pMovingTool == nullptr, c.historyAdded == 1);
        // The tools stand at 0 and 1, so 2 is the first index without one.
        f.Price().m_nSelTool = 2;
        EXPECT_EQ(f.Price().CallANALProperty(), 0); // past the end
    }
}

TEST(PropertyDialog, AnOrderLinesDialogChangesTheOrderOrPutsTheLineBack)
{
    struct Case {
        const char* name;
        // 0 takes the order dialog and can end in a modify request; the rows with 1 take the
        // payoff dialog, and their line stays at 103.0 with quantity 10 whatever is entered.
        int fillKind;
        int answer;
        double price;   // what the user leaves in the dialog
        int quantity;
        // Copied into the record's bEvent. With 0 the line still moves to the entered 106.0, but
        // no request goes to the host.
        BYTE orderRequest;
        double linePrice; // afterwards
        int lineQuantity;
        int request;      // -1 none
        // Rows that leave out the last two members get these defaults: a grabbed price of 101.0
        // and a close that modifies the order.
        double grabbed = 101.0; // the price the last press grabbed (DBL_MAX: none)
        bool modify = true;     // closed with "정정주문" (else with "확인")
    };
    // The host answers the line's start with its price, 104.5, which moves the selected line
    // there before the dialog opens.
    const Case cases[] = {
        {"cancelled: back to the grabbed price", 0, 0, 106.0, 12, 1, 101.0, 4, -1},
        {"cancelled with nothing grabbed: the line stays", 0, 0, 106.0, 12, 1, 104.5, 10, -1, DBL_MAX},
        {"a new price", 0, 1, 106.0, 10, 1, 106.0, 10, ORDER_REQUEST_MODIFY},
        // "확인" moves the line to the price and quantity entered; only "정정주문" modifies the
        // order.
        {"a new price closed with OK", 0, 1, 106.0, 12, 1, 106.0, 12, -1, 101.0, false},
        {"a new quantity", 0, 1, 104.5, 12, 1, 104.5, 12, ORDER_REQUEST_MODIFY},
        {"nothing changed", 0, 1, 104.5, 10, 1, 104.5, 10, -1},
        {"changed, not to be ordered", 0, 1, 106.0, 10, 0, 106.0, 10, -1},
        // A limit buy moved above the last close (109) would become a stop order: refused
        // with its message, no request goes and the line goes back to the order it shows.
        {"a limit order kept a limit order", 0, 1, 110.0, 10, 1, 101.0, 4, -1},
        {"a position: the payoff dialog", 1, 1, 106.0, 10, 1, 103.0, 10, ORDER_REQUEST_PAYOFF},
        {"a position, cancelled", 1, 0, 106.0, 10, 1, 103.0, 10, -1},
    };
    for (const Case& c : cases) {
        OrderLineFixture f;
        f.pane.DoOrderAddEvent(f.HostOrder("K1", 1, c.fillKind, 10, 103.0));
        f.Price().m_nSelTool = 0;
        f.Price().m_dDownValue = c.grabbed;
        // The quantity to restore travels in this index. The first row shows it: the host's start
        // puts the line at 104.5 with 10, the user enters 106.0 and 12, and cancelling brings back
        // 101.0 with 4.
        f.Price().m_nDownIndex = c.grabbed == DBL_MAX ? -1 : 4;
        f.dialogs.orderAnswer = c.answer;
        f.dialogs.editOrder = [&](tagANALOrderInfo& record) {
            record.dPrice = c.price;
            record.nVolume = c.quantity;
            record.bEvent = c.orderRequest;
            if (c.modify)
                record.nExtra = 1;
        };
        // An order line returns 0 whether the dialog is applied or cancelled, unlike a drawing,
        // which passes on the chart window's answer.
        EXPECT_EQ(f.Price().CallANALProperty(), 0) << c.name;
        const CANALDraw* line = f.Tool(0);
        EXPECT_EQ(line->GetDataYValue(0), c.linePrice) << c.name;
        // Points 0 and 2 must move together to keep the line level.
        EXPECT_EQ(line->GetDataYValue(2), c.linePrice) << c.name;
        EXPECT_EQ(line->m_nFullRegExtend, c.lineQuantity) << c.name;
        EXPECT_EQ(f.dialogs.orderRecords.size(), c.fillKind == 0 ? 1 : 0) << c.name;
        EXPECT_EQ(f.dialogs.payoffRecords.size(), c.fillKind == 0 ? 0 : 1) << c.name;
        if (c.fillKind == 0) {
            ASSERT_EQ(f.host.starts.size(), 1) << c.name;
            EXPECT_EQ(f.host.starts.first().nChange, 1) << c.name;
            EXPECT_EQ(f.dialogs.orderRecords.first().dPrice, 104.5) << c.name; // the host's price
        } else {
            EXPECT_EQ(f.dialogs.lastCloses.first(), 109.0) << c.name;
            EXPECT_EQ(f.Price().m_bDragStarted, 0) << c.name;
        }
        ASSERT_EQ(f.host.requests.size(), c.request < 0 ? 0 : 1) << c.name;
        if (c.request >= 0)
            EXPECT_EQ(f.host.requests.first().nRequest, c.request) << c.name;
        // True for the 110.0 row alone, as the other prices stay at or below 106.0. The check
        // below therefore also proves that the message is absent elsewhere.
        const bool refused = c.price > 109.0 && c.answer == 1 && c.fillKind == 0;
        EXPECT_EQ(f.ShownMessages().contains(QStringLiteral("정정시 주문 유형은 변경 할수 없습니다(지정가->역지정가)")), refused)
            << c.name;
    }
}

TEST(PropertyDialog, WithoutAFactoryNoDialogOpensAndNoOrderIsPlaced)
{
    OrderLineFixture f;
    SetChartDialogFactory(nullptr);
    tagANALOrderInfo record;
    EXPECT_EQ(f.Price().CallOrderDlg(&record), 0);
    EXPECT_EQ(f.Price().AddOrderSignal(CPoint(70, 90), 1, 0), 0);
    EXPECT_EQ(f.Price().AddANALTool(ANAL_TOOL_ORDER_LINE, 1, 1), 1); // restored lines need no dialog
    f.Price().m_nSelObject = 0;
    // Still 1 with no factory to open anything, since an object is selected.
    EXPECT_EQ(f.Price().CallLogicProperty(), 1);
}

} // namespace

// The pane opens the dialog of the drawing its blocks have selected, none without one.
TEST(PropertyDialog, ThePaneOpensTheSelectedDrawingsDialog)
{
    OrderLineFixture f;
    f.AddTrendLine();
    // Set before the first call, so that its 0 comes from the missing selection and not from the
    // window's answer.
    f.chartWindow.answer = 1;
    f.Price().m_nSelTool = -1;
    EXPECT_EQ(f.pane.CallANALProperty(), 0);
    EXPECT_EQ(f.chartWindow.Count(WM_CHART_ANAL_PROPERTY), 0);
    f.Price().m_nSelTool = 0;
    f.Price().m_nSelToolPart = 0;
    EXPECT_EQ(f.pane.CallANALProperty(), 1);
    // The count runs over both calls, so the single message belongs to the second.
    EXPECT_EQ(f.chartWindow.Count(WM_CHART_ANAL_PROPERTY), 1);
}
