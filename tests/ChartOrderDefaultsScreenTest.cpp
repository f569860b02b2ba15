// The FX order chart's (screen 1405) settings menu "주문설정": the order-line defaults the trader
// confirms with "확인" are what the dialog shows when he opens it again; "종료" keeps them.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/AnalysisOrderIds.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Drives the settings dialog through three openings of one chart screen and compares what its
// controls show each time. WithOrderDefaults clicks through the menu and runs a callback on the
// dialog. Each callback first takes a snapshot with Shown, then may edit, and must press a button
// that closes the dialog. The openings depend on their order, since each one reads what the one
// before it left behind.
struct OrderDefaults {
    QString volume;
    // No valid selection has this index, so a missing combo box cannot pass for entry 0.
    int event = -1;
    bool doubleClickOrders = false;
};

// Null when the dialog has no such item or the item is of another widget type.
template <class Widget> Widget* ItemOf(CDialog& dialog, UINT id)
{
    return qobject_cast<Widget*>(dialog.GetDlgItem(id));
}

// A control that is not found leaves its field at the struct's initial value, so the comparisons
// in the test report it.
OrderDefaults Shown(CAnalysisOrderConfigDlg& dialog)
{
    OrderDefaults shown;
    if (auto* volume = ItemOf<QLineEdit>(dialog, order_config_ids::IDC_VOLUME))
        shown.volume = volume->text();
    if (auto* event = ItemOf<QComboBox>(dialog, order_config_ids::IDC_EVENT))
        shown.event = event->currentIndex();
    if (auto* box = ItemOf<QCheckBox>(dialog, order_config_ids::IDC_DBLCLK_ORDER))
        shown.doubleClickOrders = box->isChecked();
    return shown;
}

// "환경설정" > "주문설정", then `inside` on the order defaults dialog it opens.
void WithOrderDefaults(const ChartScreen& s, std::function<void(CAnalysisOrderConfigDlg&)> inside)
{
    bool ran = false;
    QStringList entries;
    // Set up before the click below, which is what brings up the menu.
    ChooseFromChartMenu(QStringLiteral("주문설정"), entries, [&] { OnNextDialog<CAnalysisOrderConfigDlg>(inside, ran); });
    CCtrlBase* button = s.control->GetFormCtrl()->FindControl(QStringLiteral("settingsMenu"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    // Waits for both: the callback has run and the dialog is gone, so the next opening cannot pick
    // up this one.
    ASSERT_TRUE(WaitUntil([&] { return ran && !OpenDialog<CAnalysisOrderConfigDlg>(); }))
        << "no order defaults; the menu offered: " << entries.join(u' ').toStdString();
}

} // namespace

TEST(ChartOrderDefaultsScreen, TheDefaultsConfirmedWithOKAreShownAgainAndCloseKeepsThem)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1405"), QStringLiteral("FX Order Chart"));
    // A fatal assertion in a helper returns from that helper only, so the test has to stop itself.
    if (HasFatalFailure())
        return;
    OrderDefaults first;
    WithOrderDefaults(s, [&](CAnalysisOrderConfigDlg& dialog) {
        first = Shown(dialog);
        auto* volume = ItemOf<QLineEdit>(dialog, order_config_ids::IDC_VOLUME);
        auto* event = ItemOf<QComboBox>(dialog, order_config_ids::IDC_EVENT);
        auto* doubleClick = ItemOf<QCheckBox>(dialog, order_config_ids::IDC_DBLCLK_ORDER);
        ASSERT_TRUE(volume && event && doubleClick);
        // Each edit differs from the value expected at first (1 to 7, 1 to 0, checked to
        // unchecked), so the second opening can tell saved values from initial ones.
        volume->setText(QStringLiteral("7"));
        event->setCurrentIndex(0);
        // Near the left edge at mid-height, where the check indicator is; the click toggles the
        // box, so the result depends on its starting state.
        QTest::mouseClick(doubleClick, Qt::LeftButton, {}, QPoint(6, doubleClick->height() / 2));
        QTest::mouseClick(ItemOf<QAbstractButton>(dialog, order_dialog_ids::IDC_ORDER_OK), Qt::LeftButton);
    });
    // A fresh screen's defaults: one share, orders executed, a double click orders.
    EXPECT_EQ(first.volume, QStringLiteral("1"));
    EXPECT_EQ(first.event, 1);
    EXPECT_TRUE(first.doubleClickOrders);

    // Opened again: what OK wrote; changed and closed with "종료", nothing is written.
    OrderDefaults second;
    WithOrderDefaults(s, [&](CAnalysisOrderConfigDlg& dialog) {
        second = Shown(dialog);
        if (auto* volume = ItemOf<QLineEdit>(dialog, order_config_ids::IDC_VOLUME))
            volume->setText(QStringLiteral("3"));
        QTest::mouseClick(ItemOf<QAbstractButton>(dialog, order_dialog_ids::IDC_ORDER_CLOSE), Qt::LeftButton);
    });
    EXPECT_EQ(second.volume, QStringLiteral("7"));
    EXPECT_EQ(second.event, 0);
    EXPECT_FALSE(second.doubleClickOrders);

    OrderDefaults third;
    WithOrderDefaults(s, [&](CAnalysisOrderConfigDlg& dialog) {
        third = Shown(dialog);
        QTest::mouseClick(ItemOf<QAbstractButton>(dialog, order_dialog_ids::IDC_ORDER_CLOSE), Qt::LeftButton);
    });
    // 7 and not the 3 typed before closing: the abandoned edit was not kept.
    EXPECT_EQ(third.volume, QStringLiteral("7"));
}
