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

#include <QTimer>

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
    const int lines = OrderLineCount(s);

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
    // One watch for the whole test counts the order dialogs and closes each with "종료"
    // from inside its modal loop, so that the double click returns.
    int dialogs = 0;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&dialogs] {
        auto* dialog = OpenDialog<CAnalysisOrderDlg>();
        auto* close = dialog && dialog->isVisible()
                          ? qobject_cast<QAbstractButton*>(dialog->GetDlgItem(order_dialog_ids::IDC_ORDER_CLOSE))
                          : nullptr;
        if (!close)
            return;
        ++dialogs;
        QTest::mouseClick(close, Qt::LeftButton);
    });
    watch.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(static_cast<CShChart*>(s.control)->setOrderStatus(QString::fromLatin1(c.orderMode)), 1);
        if (c.doubleClickOrders)
            WritePrivateProfileString(QStringLiteral("ORDER"), QStringLiteral("LBtnDBClk"),
                                      QString::fromLatin1(c.doubleClickOrders), defaults);
        const int before = dialogs;
        // The screen takes input once it has its answers; a click before is not a double one.
        ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000));
        // The account and password a host gives the chart (the screen has no fields for
        // them), given again: the login's accounts may reach the chart after the first.
        s.chart->SetOrderAccount(s.chart->GetChartID(0), QStringLiteral("000198765401"));
        s.chart->SetOrderPassword(s.chart->GetChartID(0), QStringLiteral("1234"));
        ASSERT_FALSE(s.pane->GetOrderPassword().isEmpty());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The middle of the price pane as it lies now.
        const CRect area = price->m_rcBlock;
        const QPoint at(area.left + area.Width() / 2, area.top + area.Height() / 2);
        // The order dialog is modal: it has come and gone when the double click returns.
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(dialogs - before, c.asked ? 1 : 0);
        EXPECT_EQ(OpenDialog<CAnalysisOrderDlg>(), nullptr);
        EXPECT_EQ(OrderLineCount(s), lines) << "a closed order dialog leaves no line";
    }
}
