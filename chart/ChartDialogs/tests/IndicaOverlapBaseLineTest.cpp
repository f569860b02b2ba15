// The overlap Y-axis dialog's answer read from its members, and the base-line dialog that
// sends the pane's base lines with only their show flag changed.
#include "ObjectDialogTestSupport.h"

#include "ChartDialogs/NoticeLineDlg.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectIndicaOverlap.h"

#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

namespace overlap_baseline_test {

using namespace object_dialog_ids;
using object_dialog_tests::RunModal;

// Clicks near the top left corner, not at the centre that QTest uses by default. A check box or
// radio button can be wider than its box and text, and a click in the empty part would not toggle
// it.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton, {}, QPoint(4, 4));
}

// A name alone cannot identify an indicator that occurs twice, so the answer also holds how many
// rows above the chosen one have the same name. With RSI, MACD, RSI, row 2 gives "RSI" and 1, and
// row 0 gives "RSI" and 0.
TEST(IndicatorObjectDialog, OverlapSharesTheChosenIndicatorsAxisCountingTheSameNamesAbove)
{
    // The result -7 goes with the one case that raises a message box: saving without a chosen row
    // is refused, so the dialog does not end with IDOK.
    struct Case {
        const char* name;
        bool second;   // the second radio
        int row;       // the row chosen, -1 none
        int result;
        int mode;
        const char* shareName;
        int shareIndex;
        int boxes;
    } cases[] = {
        {"the third row, the second RSI", true, 2, IDOK, 1, "RSI", 1, 0},
        {"the first row", true, 0, IDOK, 1, "RSI", 0, 0},
        {"no row chosen", true, -1, -7, 1, "", 0, 1},
        {"the own axis whatever the list holds", false, 1, IDOK, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        QStringList boxes;
        const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        CObjectIndicaOverlap dialog;
        // AddObjectItem returns the number of items after the addition. MACD sits between the two
        // RSI entries so that the row number, 2, and the count of equal names, 1, cannot be mixed
        // up.
        EXPECT_EQ(dialog.AddObjectItem(QStringLiteral("RSI")), 1);
        dialog.AddObjectItem(QStringLiteral("MACD"));
        EXPECT_EQ(dialog.AddObjectItem(QStringLiteral("RSI")), 3);
        bool listEnabledAtOpening = true, listEnabledAfter = false;
        QString caption;
        const int result = RunModal<CObjectIndicaOverlap>(dialog, [&](CObjectIndicaOverlap& d) {
            caption = d.Caption();
            // The dialog opens with the own axis chosen, so the list must be disabled until the
            // second radio is clicked.
            listEnabledAtOpening = d.List()->isEnabled();
            if (c.second)
                Click(d, IDC_LOGIC_RADIO_BASE_UPPER);
            listEnabledAfter = d.List()->isEnabled();
            if (c.row >= 0) {
                // Enabled by force for the case that stays on the first radio, as a disabled list
                // would ignore the click. That case chooses row 1 and must still answer mode 0
                // with an empty name.
                d.List()->setEnabled(true);
                // Item views take mouse input on their viewport, and visualItemRect gives its
                // rectangle in the same coordinates.
                QTest::mouseClick(d.List()->viewport(), Qt::LeftButton, {},
                                  d.List()->visualItemRect(d.List()->Row(c.row)).center());
            }
            Click(d, IDC_LOGIC_BUTTON_SAVE);
        });
        SetMessageBoxHook(previous);
        EXPECT_EQ(caption, QStringLiteral("Y축 표시 방법")) << c.name;
        EXPECT_FALSE(listEnabledAtOpening) << c.name;
        EXPECT_EQ(listEnabledAfter, c.second) << c.name << ": the second radio enables the list";
        EXPECT_EQ(result, c.result) << c.name;
        // The answer is read from the members after the dialog has ended, in the way a caller gets
        // it.
        EXPECT_EQ(dialog.m_nShareMode, c.mode) << c.name;
        EXPECT_EQ(dialog.m_strShareName, QString::fromLatin1(c.shareName)) << c.name;
        EXPECT_EQ(dialog.m_nShareIndex, c.shareIndex) << c.name;
        EXPECT_EQ(boxes.size(), c.boxes) << c.name;
        if (c.boxes)
            EXPECT_EQ(boxes[0], QStringLiteral("Y축을 공유할 지표를 선택하세요")) << c.name;
    }
}

// The pane's record goes in whole and must come out whole, except for nShow. Slot 3 carries
// recognisable values that show whether anything was lost on the way.
TEST(IndicatorObjectDialog, BaseLineDialogSendsOnlyTheShowFlagAndCloseSendsNothing)
{
    tagBaseLineInfo shown;
    shown.strName = QStringLiteral("price");
    shown.lines[3].nKind = 3;
    shown.lines[3].nOn = 1;
    shown.lines[3].dValue = 1234.5;
    shown.lines[3].strText.SetText(QStringLiteral("전일종가"));

    object_dialog_tests::ChartWindowOf<tagBaseLineInfo> chart(WM_CHART_BASELINE_APPLY);
    CNoticeLineDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.SetPathChtUser(QStringLiteral("/nowhere"));
    dialog.m_BaseLineInfo = shown;
    bool checkedAtOpening = false, openAfterKeys = false;
    const int result = RunModal<CNoticeLineDlg>(dialog, [&](CNoticeLineDlg& d) {
        auto* show = qobject_cast<QCheckBox*>(d.GetDlgItem(IDC_NOTICE_CHECK_SHOW));
        checkedAtOpening = show->isChecked();
        // Return and Escape commonly close a dialog. Here neither may, and this is checked before
        // any button gets the chance to.
        QTest::keyClick(show, Qt::Key_Return);
        QTest::keyClick(show, Qt::Key_Escape);
        openAfterKeys = d.isVisible();
        Click(d, IDC_NOTICE_CHECK_SHOW); // cleared
        // Apply goes out while the check is clear and the save button while it is set, so the two
        // records must hold nShow 0 and then 1, with flags 0 and 1.
        Click(d, IDC_NOTICE_BUTTON_APPLY);
        Click(d, IDC_NOTICE_CHECK_SHOW); // set again
        Click(d, IDC_NOTICE_BUTTON_SAVE);
    });
    EXPECT_TRUE(checkedAtOpening) << "the check shows the pane's base lines as shown";
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(result, IDOK);
    // Asserting both flags protects the reads of records[0] and records[1] that follow.
    ASSERT_EQ(chart.flags, QList<int>({0, 1}));
    EXPECT_EQ(chart.records[0].nShow, 0);
    EXPECT_EQ(chart.records[1].nShow, 1);
    for (const tagBaseLineInfo& sent : chart.records) {
        EXPECT_EQ(sent.strName, QStringLiteral("price"));
        EXPECT_EQ(sent.lines[3].dValue, 1234.5);
        EXPECT_EQ(sent.lines[3].strText.Text(), QStringLiteral("전일종가"));
        EXPECT_EQ(sent.lines[3].nOn, 1);
        // The colours of all kinds are compared with the input, including the slots this test
        // never filled.
        for (int k = 0; k < BASE_LINE_KIND_COUNT; ++k)
            EXPECT_EQ(sent.lines[size_t(k)].crColor, shown.lines[size_t(k)].crColor) << "line " << k << " unchanged";
    }

    // A separate window, so the two records above do not count. Its list of messages is checked,
    // not just its records: Cancel must send nothing at all.
    object_dialog_tests::ChartWindowOf<tagBaseLineInfo> quiet(WM_CHART_BASELINE_APPLY);
    CNoticeLineDlg closed;
    closed.m_pChartWnd = quiet.hwnd;
    EXPECT_EQ(RunModal<CNoticeLineDlg>(closed, [](CNoticeLineDlg& d) { Click(d, IDC_NOTICE_BUTTON_CANCEL); }), IDCANCEL);
    EXPECT_TRUE(quiet.messages.isEmpty());
}

} // namespace overlap_baseline_test
