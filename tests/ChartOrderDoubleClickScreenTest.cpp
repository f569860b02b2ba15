// A double click on the FX order chart (screen 1405) asks for an order only while the chart
// is in order mode and the user's order defaults let a double click order: the order line's
// dialog opens, and closing it with "종료" leaves no line. Otherwise it asks for nothing.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartPaint/ANALDraw.h"
#include "pane/DrawBlock.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QAbstractButton>

#include <iterator>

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

TEST(ChartOrderDoubleClickScreen, ADoubleClickAsksForAnOrderOnlyInOrderModeWhenTheDefaultsLetIt)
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

    // The order defaults' "double click orders" as the settings dialog writes it.
    const QString defaults =
        ResolvePath(GetPath_Local(s.chart->GetPathChtUser(), QStringLiteral("1405"))) + QStringLiteral("MainProperty.inf");
    const struct {
        const char* what;
        const char* orderMode;
        const char* doubleClickOrders; // nullptr: not written (a double click orders)
        bool asked;
    } cases[] = {
        {"order mode", "1", nullptr, true},
        {"order mode off", "0", nullptr, false},
        {"double click orders switched off", "1", "0", false},
        {"and on again", "1", "1", true},
    };
    // The watches outlive the test (static): one that sees no dialog keeps looking after it,
    // and closes a dialog opened by mistake so that the double click returns.
    static bool asked[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_EQ(static_cast<CShChart*>(s.control)->setOrderStatus(QString::fromLatin1(c.orderMode)), 1);
        if (c.doubleClickOrders)
            WritePrivateProfileString(QStringLiteral("ORDER"), QStringLiteral("LBtnDBClk"),
                                      QString::fromLatin1(c.doubleClickOrders), defaults);
        asked[i] = false;
        OnNextDialog<CAnalysisOrderDlg>([](CAnalysisOrderDlg& dialog) {
            QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(order_dialog_ids::IDC_ORDER_CLOSE)),
                              Qt::LeftButton);
        }, asked[i]);
        // The screen takes input once it has its answers; a click before is not a double one.
        ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The order dialog is modal: it has come and gone when the double click returns.
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(asked[i], c.asked);
        EXPECT_EQ(OpenDialog<CAnalysisOrderDlg>(), nullptr);
        EXPECT_EQ(OrderLineCount(s), before) << "a closed order dialog leaves no line";
    }
}
