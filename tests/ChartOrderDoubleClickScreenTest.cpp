// A double click on the FX order chart (screen 1405) asks for an order only while the chart
// is in order mode: the order line's dialog opens at the clicked price, and closing it with
// "종료" leaves no line. Out of order mode the same double click asks for nothing.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartPaint/ANALDraw.h"
#include "pane/DrawBlock.h"

#include <QAbstractButton>

namespace {

int OrderLineCount(const ChartScreen& s)
{
    CDrawBlock* price = s.pane ? s.pane->GetDrawBlock(0) : nullptr;
    int count = 0;
    for (const CANALDraw* tool : price ? price->m_arrTool : decltype(price->m_arrTool)())
        count += tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE ? 1 : 0;
    return count;
}

} // namespace

TEST(ChartOrderDoubleClickScreen, ADoubleClickAsksForAnOrderOnlyInOrderMode)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1405"), QStringLiteral("FX Order Chart"));
    if (HasFatalFailure())
        return;
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    const CRect area = price->m_rcBlock;
    const QPoint at(area.left + area.Width() / 2, area.top + area.Height() / 2);
    const int before = OrderLineCount(s);
    // The account and password a host gives the chart (the screen has no fields for them).
    s.chart->SetOrderAccount(100, QStringLiteral("000198765401"));
    s.chart->SetOrderPassword(100, QStringLiteral("1234"));

    // The watches outlive the test (static): the one out of order mode keeps looking after
    // it, and closes a dialog opened by mistake so that the double click returns.
    static bool asked[2];
    asked[0] = asked[1] = false;
    for (const bool orderMode : {true, false}) {
        SCOPED_TRACE(orderMode ? "order mode" : "order mode off");
        ASSERT_EQ(static_cast<CShChart*>(s.control)->setOrderStatus(orderMode ? QStringLiteral("1") : QStringLiteral("0")), 1);
        bool& seen = asked[orderMode ? 0 : 1];
        OnNextDialog<CAnalysisOrderDlg>([](CAnalysisOrderDlg& dialog) {
            QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(order_dialog_ids::IDC_ORDER_CLOSE)),
                              Qt::LeftButton);
        }, seen);
        // The screen takes input once it has its answers; a click before is not a double one.
        ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The order dialog is modal: it has come and gone when the double click returns.
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(seen, orderMode);
        EXPECT_EQ(OpenDialog<CAnalysisOrderDlg>(), nullptr);
        EXPECT_EQ(OrderLineCount(s), before) << "a closed order dialog leaves no line";
    }
}
