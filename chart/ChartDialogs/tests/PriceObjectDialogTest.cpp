// The price dialog of the special price charts: each kind's layout and presets, the
// refused values and the fields each report carries.
#include "ObjectDialogTestSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/ObjectPriceDlg.h"

#include "ChartKernel/PacketMemory.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cfloat>

namespace price_object_dialog_test {

using namespace logic_dialog_ids;
using namespace object_dialog_ids;
using object_dialog_tests::ChartWindowOf;
using object_dialog_tests::RunModal;
using PriceWindow = ChartWindowOf<tagComplexPriceInfo>;

// Sends a real left press and release to the control, so a button's own click handling runs
// instead of the test calling a handler of the dialog directly.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// Gives null when the id belongs to a control that is not a line edit. The tests use the result
// unchecked, so pass only ids of edits.
QLineEdit* EditOf(CDialog& dialog, UINT id)
{
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
}

// Stands in for a mouse click on a preset row. Making an item current does not emit itemClicked,
// so the signal is emitted by hand, and the row is made current first so that a handler reading
// the current row finds the clicked one. No mouse event is sent, so this does not depend on the
// row being scrolled into view.
void ClickRow(CObjectPriceDlg& dialog, int row)
{
    CReportListCtrl* list = dialog.PresetList();
    list->setCurrentItem(list->Row(row));
    emit list->itemClicked(list->Row(row), 0);
}

// Copies the first column as plain strings, which stay valid after the dialog and its list are
// gone.
QStringList Rows(const CReportListCtrl* list)
{
    QStringList rows;
    for (int row = 0; row < list->GetItemCount(); ++row)
        rows << list->GetItemText(row, 0);
    return rows;
}

// A store whose closes rise to the highest.
CPacketMemory StoreUpTo(double highest)
{
    // Two closes are enough: 25.0 stores 12.5 and then 25.0, so the last one added is also the
    // maximum.
    CPacketMemory store;
    store.Add(PDT_CLOSE, highest / 2, 1);
    store.Add(PDT_CLOSE, highest, 1);
    return store;
}

// The step of the presets scales with the highest close: Renko at 25 begins 0.05, 0.1, 0.15, while
// Kagi at 25000 begins 50, 100, 150, a thousand times as much. The counts include the closing
// "User" row, so 13 rows are 12 values and "User".
TEST(PriceObjectDialog, PresetListsFollowTheDecadeOfTheHighestCloseAndAreEmptyOutsideIt)
{
    struct Case {
        const char* name;
        int kind;
        double highest; // 0: no data store
        QStringList first;
        int count;
    } cases[] = {
        {"Renko at 25", 13, 25.0, {"0.05", "0.1", "0.15"}, 13},
        {"Kagi at 25000", 14, 25000.0, {"50.0", "100.0", "150.0"}, 13},
        {"P&F at 25", 11, 25.0, {"0.5x2", "0.5x3", "0.5x4"}, 16},
        {"Renko below the decades", 13, 0.005, {}, 0},
        {"P&F without a store", 11, 0.0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built for the 0.0 case too, where the dialog gets a null pointer instead. It is declared
        // before the dialog, which keeps only its address, and so outlives it.
        CPacketMemory store = StoreUpTo(c.highest);
        CObjectPriceDlg dialog;
        dialog.m_enPriceKind = c.kind;
        dialog.m_pPacketMemory = c.highest > 0 ? &store : nullptr;
        dialog.m_nCalcInfo = 0;
        dialog.m_nCalcType = 0;
        QStringList rows;
        // The rows are taken while the dialog is up; the checks wait until RunModal has returned.
        RunModal<CObjectPriceDlg>(dialog, [&](CObjectPriceDlg& d) { rows = Rows(d.PresetList()); });
        EXPECT_EQ(rows.size(), c.count);
        EXPECT_EQ(rows.mid(0, 3), c.first);
        // last() must not be called on an empty list, so the two cases without presets skip this
        // check.
        if (c.count > 0)
            EXPECT_EQ(rows.last(), QStringLiteral("User"));
    }
}

// Each kind fills one field of the shared record and leaves the others at their defaults. A
// receiver can therefore tell which setting was changed, and a field filled by mistake shows up
// here.
TEST(PriceObjectDialog, ThreeLineBreakAndScatterSendOnlyTheirOwnField)
{
    PriceWindow chart(WM_CHART_COMPLEX_PRICE_APPLY);
    CObjectPriceDlg lines;
    lines.m_pChartWnd = chart.hwnd;
    lines.m_enPriceKind = 10;
    lines.m_nCalcInfo = 4;
    QString shown;
    QString caption;
    RunModal<CObjectPriceDlg>(lines, [&](CObjectPriceDlg& d) {
        shown = d.Combo()->currentText();
        caption = d.GetDlgItem(IDC_PRICE_GROUP)->property("title").toString();
        // Opens on "4" and moves to index 3, which is reported as 5: the record carries the
        // entry's number and not its index.
        d.Combo()->setCurrentIndex(3);
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    EXPECT_EQ(shown, QStringLiteral("4"));
    EXPECT_EQ(caption, QStringLiteral("삼선전환도"));
    // An ASSERT, since it leaves the test before records[0] is read from an empty list.
    ASSERT_EQ(chart.records.size(), 1);
    const tagComplexPriceInfo fresh;
    EXPECT_EQ(chart.records[0].CalcObjI_Info, 5);
    EXPECT_EQ(chart.records[0].CalcObjD_Info, fresh.CalcObjD_Info);
    EXPECT_EQ(chart.records[0].CalcObjD_Value, fresh.CalcObjD_Value);
    EXPECT_EQ(chart.records[0].CalcObj_Type, -1);
    EXPECT_EQ(chart.records[0].CalcObj_Scatter, -1);

    PriceWindow scatterChart(WM_CHART_COMPLEX_PRICE_APPLY);
    CObjectPriceDlg scatter;
    scatter.m_pChartWnd = scatterChart.hwnd;
    scatter.m_enPriceKind = 15;
    scatter.m_nScatterStyle = 1;
    int marks = 0;
    RunModal<CObjectPriceDlg>(scatter, [&](CObjectPriceDlg& d) {
        marks = d.Combo()->count();
        // A mark missing from the combo gives index -1, which the check for 3 below would catch.
        // The dialog starts with style 1, so 3 can only come from this choice.
        d.Combo()->setCurrentIndex(d.Combo()->findText(QStringLiteral("┼")));
        Click(d, IDC_LOGIC_BUTTON_SAVE);
    });
    EXPECT_EQ(marks, 5);
    ASSERT_EQ(scatterChart.records.size(), 1);
    EXPECT_EQ(scatterChart.flags, QList<int>{1});
    EXPECT_EQ(scatterChart.records[0].CalcObj_Scatter, 3);
    EXPECT_EQ(scatterChart.records[0].CalcObjI_Info, -1);
}

TEST(PriceObjectDialog, PointAndFigurePresetsFillTheEditsAndUserOpensThem)
{
    CPacketMemory store = StoreUpTo(25.0);
    PriceWindow chart(WM_CHART_COMPLEX_PRICE_APPLY);
    CObjectPriceDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_enPriceKind = 11;
    dialog.m_pPacketMemory = &store;
    // Opening on the user preset leaves both edits empty and enabled, even though a count of 3 and
    // a box value of 1.0 are handed in.
    dialog.m_nCalcType = PNF_USER_PRESET;
    dialog.m_nCalcInfo = 3;
    dialog.m_dCalcInfo = 1.0;
    dialog_tests::MessageLog boxes;
    struct Seen {
        QString box, count;
        bool enabledAtOpen = false;
        QString clickedBox, clickedCount;
        // Starts as the opposite of what is expected, like the other two flags, so a callback that
        // never ran would fail the checks.
        bool enabledAfterPreset = true;
        bool enabledAfterUser = false;
    } seen;
    RunModal<CObjectPriceDlg>(dialog, [&](CObjectPriceDlg& d) {
        seen.box = EditOf(d, IDC_PRICE_EDIT_PERIOD)->text();
        seen.count = EditOf(d, IDC_PRICE_EDIT_BOXES)->text();
        seen.enabledAtOpen = EditOf(d, IDC_PRICE_EDIT_PERIOD)->isEnabled();
        Click(d, IDC_LOGIC_BUTTON_SAVE); // both empty: refused
        // Presets run through three counts for each box value, in steps of 0.5: row 7 is the third
        // box value (7 / 3 = 2, so 1.5) with the second count (7 % 3 = 1, so 3).
        ClickRow(d, 7);                  // "1.5x3"
        seen.clickedBox = EditOf(d, IDC_PRICE_EDIT_PERIOD)->text();
        seen.clickedCount = EditOf(d, IDC_PRICE_EDIT_BOXES)->text();
        seen.enabledAfterPreset = EditOf(d, IDC_PRICE_EDIT_BOXES)->isEnabled();
        Click(d, IDC_LOGIC_BUTTON_APPLY);
        ClickRow(d, PNF_USER_PRESET);
        seen.enabledAfterUser = EditOf(d, IDC_PRICE_EDIT_BOXES)->isEnabled();
        // A box value of 0 or below is refused as well as a count of 0 or below.
        EditOf(d, IDC_PRICE_EDIT_PERIOD)->setText(QStringLiteral("-2"));
        Click(d, IDC_LOGIC_BUTTON_APPLY);
        EditOf(d, IDC_PRICE_EDIT_PERIOD)->setText(QStringLiteral("2"));
        EditOf(d, IDC_PRICE_EDIT_BOXES)->setText(QStringLiteral("0"));
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    EXPECT_TRUE(seen.box.isEmpty());
    EXPECT_TRUE(seen.count.isEmpty());
    EXPECT_TRUE(seen.enabledAtOpen);
    EXPECT_EQ(seen.clickedBox, QStringLiteral("1.5"));
    EXPECT_EQ(seen.clickedCount, QStringLiteral("3"));
    EXPECT_FALSE(seen.enabledAfterPreset);
    EXPECT_TRUE(seen.enabledAfterUser);
    // The order shows that the count is checked before the value: with both empty only the count
    // is reported. The value is reported for -2 because the count of 3 from the preset is still in
    // its edit.
    EXPECT_EQ(boxes.texts, QStringList({QStringLiteral("전환칸은 0보다 적을수 없습니다"),
                                        QStringLiteral("전환값은 0이 될수 없습니다"),
                                        QStringLiteral("전환칸은 0보다 적을수 없습니다")}));
    ASSERT_EQ(chart.records.size(), 1);
    EXPECT_EQ(chart.records[0].CalcObjD_Info, 1.5);
    EXPECT_EQ(chart.records[0].CalcObjI_Info, 3);
    // The type is the index of the clicked preset row.
    EXPECT_EQ(chart.records[0].CalcObj_Type, 7);
}

TEST(PriceObjectDialog, RenkoRefusesNoBrickInBothModesAndASecondApplyKeepsTheFirstsRatio)
{
    CPacketMemory store = StoreUpTo(25.0);
    PriceWindow chart(WM_CHART_COMPLEX_PRICE_APPLY);
    CObjectPriceDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_enPriceKind = 13;
    dialog.m_pPacketMemory = &store;
    dialog.m_nCalcInfo = 1; // ratio
    dialog.m_nCalcType = 2;
    dialog.m_dCalcInfo = 0.5;
    dialog_tests::MessageLog boxes;
    QString ratioShown;
    bool listEnabledInRatio = true;
    QString valueShown;
    RunModal<CObjectPriceDlg>(dialog, [&](CObjectPriceDlg& d) {
        // One edit serves both modes: here it holds the ratio with three decimals, and after the
        // switch to value mode the value of a brick.
        ratioShown = EditOf(d, IDC_PRICE_EDIT_RATIO)->text();
        listEnabledInRatio = d.PresetList()->isEnabled();
        EditOf(d, IDC_PRICE_EDIT_RATIO)->setText(QStringLiteral("0"));
        Click(d, IDC_LOGIC_BUTTON_APPLY); // refused
        EditOf(d, IDC_PRICE_EDIT_RATIO)->setText(QStringLiteral("1.25"));
        Click(d, IDC_LOGIC_BUTTON_APPLY);
        // Value mode shows the stored preset row's value.
        d.Combo()->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // test emits it to make the dialog change its mode.
        emit d.Combo()->activated(0);
        valueShown = EditOf(d, IDC_PRICE_EDIT_RATIO)->text();
        ClickRow(d, 4);
        Click(d, IDC_LOGIC_BUTTON_APPLY);
        // "User" with no value typed sends no brick of 0.
        ClickRow(d, REVERSE_USER_PRESET);
        EditOf(d, IDC_PRICE_EDIT_RATIO)->setText(QStringLiteral("0"));
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    EXPECT_EQ(ratioShown, QStringLiteral("0.500"));
    EXPECT_FALSE(listEnabledInRatio);
    // The stored type 2 is the third preset of a store reaching 25: 0.05, 0.1, 0.15.
    EXPECT_EQ(valueShown, QStringLiteral("0.15"));
    EXPECT_EQ(boxes.texts, QStringList({QStringLiteral("전환값은 0이 될수 없습니다"),
                                        QStringLiteral("전환값은 0이 될수 없습니다")}));
    // Four Applies were clicked; the two with 0, one in each mode, showed a box and sent nothing.
    ASSERT_EQ(chart.records.size(), 2);
    EXPECT_EQ(chart.records[0].CalcObjI_Info, 1);
    EXPECT_EQ(chart.records[0].CalcObjD_Info, 1.25);
    // DBL_MAX marks the brick value as not set, since the first Apply was made in ratio mode.
    EXPECT_EQ(chart.records[0].CalcObjD_Value, DBL_MAX);
    EXPECT_EQ(chart.records[1].CalcObjI_Info, 0);
    EXPECT_EQ(chart.records[1].CalcObj_Type, 4);
    EXPECT_EQ(chart.records[1].CalcObjD_Value, 0.15);
    EXPECT_EQ(chart.records[1].CalcObjD_Info, 1.25) << "the first Apply's ratio is still carried";
}

TEST(PriceObjectDialog, CounterClockwisePeriodsBelowOneAreRefused)
{
    struct Case {
        const char* period;
        bool sent;
    } cases[] = {{"0", false}, {"-3", false}, {"", false}, {"1", true}, {"20", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        // A new log and a new chart window for each case, so that no text or record carries over
        // from the one before.
        dialog_tests::MessageLog boxes;
        PriceWindow chart(WM_CHART_COMPLEX_PRICE_APPLY);
        CObjectPriceDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_enPriceKind = 12;
        dialog.m_nCalcType = 2;
        dialog.m_nCalcInfo = 10;
        int rows = 0;
        RunModal<CObjectPriceDlg>(dialog, [&](CObjectPriceDlg& d) {
            rows = d.PresetList()->GetItemCount();
            EditOf(d, IDC_PRICE_EDIT_PERIOD)->setText(QString::fromUtf8(c.period));
            Click(d, IDC_LOGIC_BUTTON_SAVE);
        });
        // The list is filled although this test assigns no data store.
        EXPECT_EQ(rows, 11);
        if (c.sent) {
            ASSERT_EQ(chart.records.size(), 1);
            EXPECT_EQ(chart.records[0].CalcObjI_Info, QString::fromUtf8(c.period).toInt());
            // A typed period leaves the preset index the dialog was opened with in the record.
            EXPECT_EQ(chart.records[0].CalcObj_Type, 2);
        } else {
            EXPECT_TRUE(chart.records.isEmpty());
            EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("기간값은 0이 될수 없습니다")});
        }
    }
}

} // namespace price_object_dialog_test
