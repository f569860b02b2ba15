// The issue dialog: the display settings it sends, and its editor of the note lists with the
// files it writes, read back by Python's configparser in code page 949.
#include "ObjectDialogTestSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/ObjectDialogs.h"
#include "ChartDialogs/ObjectIssueDlg.h"

#include "ChartDataStore/ObjectIndex.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/IssueNoteFiles.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

namespace issue_note_dialog_test {

using namespace logic_dialog_ids;
using object_dialog_tests::ChartWindowOf;
using object_dialog_tests::RunModal;
using IssueWindow = ChartWindowOf<tagIssueInfo>;

// The click goes through the control's own mouse handling, so a disabled button swallows it. A
// test that clicks Add or Save therefore needs a list whose buttons are enabled. The id must
// belong to a control of the dialog.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// Emits the list's signal directly instead of sending a mouse event, so just the slots connected
// to itemClicked run, with no hit testing or scrolling. The row must exist, because its item is
// fetched by index.
void ClickRow(CObjectIssueDlg& dialog, int row)
{
    CReportListCtrl* list = dialog.IssueList();
    emit list->itemClicked(list->Row(row), 0);
}

// One line of the note list as plain values. They are copied out of the widgets, so they can still
// be compared after the dialog has closed.
struct Row {
    QString date;
    QString text;
    bool checked = false;
    // The defaulted comparison covers date, text and check state, so comparing two QList<Row>
    // values also checks the order of the rows.
    bool operator==(const Row&) const = default;
};

// Reads the rows from top to bottom. Column 0 carries both the date and the check box, and column
// 1 the text.
QList<Row> RowsOf(const CObjectIssueDlg& dialog)
{
    QList<Row> rows;
    const CReportListCtrl* list = dialog.IssueList();
    for (int row = 0; row < list->GetItemCount(); ++row)
        rows.append({list->GetItemText(row, 0), list->GetItemText(row, 1), list->Row(row)->checkState(0) == Qt::Checked});
    return rows;
}

// A system and a user chart folder in a temporary folder.
struct Folders {
    Folders()
    {
        QDir().mkpath(dir.path() + QStringLiteral("/sys"));
        QDir().mkpath(dir.path() + QStringLiteral("/user"));
    }
    QString Sys() const { return dir.path() + QStringLiteral("/sys"); }
    QString User() const { return dir.path() + QStringLiteral("/user"); }
    // Removes the whole tree when it is destroyed. The tests declare Folders ahead of their
    // dialogs, so the folders outlive the dialogs that point into them.
    QTemporaryDir dir;
};

// The file is written from outside, changed through the dialog's controls, then read back twice:
// by Python, to check the format on disk, and by a second dialog, to check that it can load what
// the first one wrote.
TEST(IssueNoteDialog, UserNotesRoundTripThroughTheirFileInListOrderAndAKnownDateIsNotAddedTwice)
{
    Folders folders;
    const QString file = ResolvePath(IssueNoteFile(1, folders.User(), QString()));
    // The second note comes without Check_1, and the dates are not in ascending order. This shows
    // how a missing key is read and that rows keep the order of the file.
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(file,
                                                  QStringLiteral("[UserIssue]\nItemCount=2\nCheck_0=1\nDate_0=2024-01-05\n"
                                                                 "Text_0=실적 발표\nDate_1=2023-12-28\nText_1=배당락\n"),
                                                  "cp949"));
    dialog_tests::MessageLog boxes;
    IssueWindow chart(WM_CHART_ISSUE_APPLY);
    CObjectIssueDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_strPathChtSys = folders.Sys();
    dialog.m_strPathChtUser = folders.User();
    QList<Row> opened;
    QList<Row> saved;
    QString dateAfterClick;
    // The steps just gather values into locals, and the expectations run after the modal loop has
    // ended. The user list must be chosen first, since the rows read next and the file saved later
    // are those of the chosen list.
    RunModal<CObjectIssueDlg>(dialog, [&](CObjectIssueDlg& d) {
        Click(d, IDC_ISSUE_RADIO_USER);
        opened = RowsOf(d);
        ClickRow(d, 1);
        // Clicking a row loads its date into the picker. That is what makes the next Add a
        // duplicate: the picker still holds 2023-12-28.
        dateAfterClick = d.DatePicker()->date().toString(QStringLiteral("yyyy-MM-dd"));
        // The clicked row's date again: the row is chosen, nothing added.
        qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_ISSUE_EDIT_TEXT))->setText(QStringLiteral("중복"));
        Click(d, IDC_ISSUE_BUTTON_ADD);
        // This date is in neither row, so Add succeeds. The text holds an equals sign on purpose:
        // a line such as Text_0=a=b must be split at its first sign to come back whole.
        d.DatePicker()->setDate(QDate(2024, 3, 5));
        qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_ISSUE_EDIT_TEXT))->setText(QStringLiteral("주총=결의"));
        Click(d, IDC_ISSUE_BUTTON_ADD);
        Click(d, IDC_ISSUE_BUTTON_SAVE);
        saved = RowsOf(d);
        Click(d, IDC_ISSUE_BUTTON_CLOSE);
    });
    const QList<Row> expectedOpen{{QStringLiteral("2024-01-05"), QStringLiteral("실적 발표"), true},
                                  {QStringLiteral("2023-12-28"), QStringLiteral("배당락"), false}};
    EXPECT_EQ(opened, expectedOpen) << "a note without its check key opens unchecked";
    EXPECT_EQ(dateAfterClick, QStringLiteral("2023-12-28"));
    // Compares the full list of messages, so a further box from the second Add or from the save
    // would fail here too.
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("동일한 날짜가 이미 존재합니다.")});
    // Stops the test here if the count is wrong, because the next check indexes the list.
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0], (Row{QStringLiteral("2024-03-05"), QStringLiteral("주총=결의"), true})) << "new notes go on top";
    EXPECT_TRUE(chart.records.isEmpty()) << "the list's own save sends nothing";

    const QJsonObject ini = dialog_tests::ReadIniWithPython(file, "cp949");
    const QJsonObject section = ini.value(QStringLiteral("UserIssue")).toObject();
    EXPECT_EQ(section.value(QStringLiteral("ItemCount")).toString(), QStringLiteral("3"));
    EXPECT_EQ(section.value(QStringLiteral("Date_0")).toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(section.value(QStringLiteral("Text_0")).toString(), QStringLiteral("주총=결의"));
    EXPECT_EQ(section.value(QStringLiteral("Check_0")).toString(), QStringLiteral("1"));
    EXPECT_EQ(section.value(QStringLiteral("Text_1")).toString(), QStringLiteral("실적 발표"));
    // The new note took index 0, so the old note 1 is now note 2. It had no check key before and
    // is now written with an explicit 0.
    EXPECT_EQ(section.value(QStringLiteral("Check_2")).toString(), QStringLiteral("0"));
    EXPECT_EQ(section.value(QStringLiteral("Date_2")).toString(), QStringLiteral("2023-12-28"));
    // Three notes with Date, Text and Check make nine keys, and ItemCount is the tenth.
    EXPECT_EQ(section.size(), 10) << "no key of the old list is left";

    // Opened again, the list is as saved.
    CObjectIssueDlg again;
    again.m_strPathChtUser = folders.User();
    // Type 1 opens straight on the user list, with no radio button clicked. It is the same number
    // that was given to IssueNoteFile above.
    again.m_nIssueType = 1;
    QList<Row> reopened;
    RunModal<CObjectIssueDlg>(again, [&](CObjectIssueDlg& d) { reopened = RowsOf(d); });
    EXPECT_EQ(reopened, saved);
}

TEST(IssueNoteDialog, TheCommonListIsEditableOnlyInTheSystemModeAndCheckAllStaysOffered)
{
    struct Case {
        const char* settings; // the system folder's MainProperty.inf, null for none
        bool editable;
    } cases[] = {{nullptr, false}, {"[SysManager]\nMode=0\n", false}, {"[SysManager]\nMode=1\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "none");
        // New folders for each case, so a settings file written for one case can't be seen by the
        // next.
        Folders folders;
        if (c.settings) {
            ASSERT_TRUE(dialog_tests::WriteTextWithPython(ResolvePath(GetPath(folders.Sys()) + "MainProperty.inf"),
                                                          QString::fromUtf8(c.settings), "cp949"));
        }
        CObjectIssueDlg dialog;
        dialog.m_strPathChtSys = folders.Sys();
        dialog.m_strPathChtUser = folders.User();
        // Starts at the opposite of the expected value, as do the flags below, so the test fails
        // if the steps never run.
        bool addEnabled = !c.editable;
        bool saveEnabled = !c.editable;
        bool checkAllEnabled = false;
        bool userAddEnabled = false;
        QString checkAllText;
        RunModal<CObjectIssueDlg>(dialog, [&](CObjectIssueDlg& d) {
            addEnabled = d.GetDlgItem(IDC_ISSUE_BUTTON_ADD)->isEnabled();
            saveEnabled = d.GetDlgItem(IDC_ISSUE_BUTTON_SAVE)->isEnabled();
            checkAllEnabled = d.GetDlgItem(IDC_ISSUE_BUTTON_ALLCHECK)->isEnabled();
            // The caption turns to the one for unchecking everything, even while the common list
            // can't be edited.
            Click(d, IDC_ISSUE_BUTTON_ALLCHECK);
            checkAllText = d.GetDlgItem(IDC_ISSUE_BUTTON_ALLCHECK)->property("text").toString();
            // The user list accepts notes in all three cases, whatever the mode says.
            Click(d, IDC_ISSUE_RADIO_USER);
            userAddEnabled = d.GetDlgItem(IDC_ISSUE_BUTTON_ADD)->isEnabled();
        });
        EXPECT_EQ(addEnabled, c.editable);
        EXPECT_EQ(saveEnabled, c.editable);
        EXPECT_TRUE(checkAllEnabled);
        EXPECT_EQ(checkAllText, QStringLiteral("전체해제"));
        EXPECT_TRUE(userAddEnabled);
    }
}

// An item's list is stored in a file named after its code, so a code with a separator or a parent
// reference could point elsewhere. The dialog answers with an empty file name, and Save then shows
// a message instead of writing.
TEST(IssueNoteDialog, AnItemCodeThatWouldLeaveTheFolderNamesNoFileAndItsSaveIsRefused)
{
    for (const char* code : {"../005930", "..\\x", "a/b", "a\\b", ".."}) {
        SCOPED_TRACE(code);
        Folders folders;
        dialog_tests::MessageLog boxes;
        CObjectIssueDlg dialog;
        // One level deeper than the user folder, so that a name climbing one step up would land in
        // the user folder, still inside the temporary tree and where the last check looks.
        dialog.m_strPathChtUser = folders.User() + QStringLiteral("/nested");
        QDir().mkpath(dialog.m_strPathChtUser);
        dialog.m_strBaseCode = QString::fromUtf8(code);
        dialog.m_nIssueType = 2;
        // A marker that is not empty, so the check for an empty name can't pass unless the dialog
        // was really read.
        QString file = QStringLiteral("unset");
        RunModal<CObjectIssueDlg>(dialog, [&](CObjectIssueDlg& d) {
            file = d.m_strIssueFile;
            d.DatePicker()->setDate(QDate(2024, 1, 2));
            qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_ISSUE_EDIT_TEXT))->setText(QStringLiteral("x"));
            // Adding works without a file and shows no message. The single message expected below
            // comes from the save.
            Click(d, IDC_ISSUE_BUTTON_ADD);
            Click(d, IDC_ISSUE_BUTTON_SAVE);
        });
        EXPECT_TRUE(file.isEmpty());
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("이슈목록을 저장할 수 없습니다.")});
        const QStringList written = QDir(folders.dir.path()).entryList(QStringList{QStringLiteral("*.ini")},
                                                                       QDir::Files);
        EXPECT_TRUE(written.isEmpty()) << written.join(u',').toStdString();
        EXPECT_TRUE(QDir(folders.User()).entryList(QStringList{QStringLiteral("*.ini")}, QDir::Files).isEmpty());
    }
}

// In the arrays of the record sent, index 0 is the common list, 1 the user list and 2 the item
// list. Changes made under one type must stay in its slot, while the font settings are shared by
// all three.
TEST(IssueNoteDialog, ChoosingWithoutARowIsToldAndTheSettingsOfEachTypeAreKeptAcrossSwitches)
{
    dialog_tests::MessageLog boxes;
    IssueWindow chart(WM_CHART_ISSUE_APPLY);
    CObjectIssueDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_Issue.FontSize = 13; // not in the list: written as the combo's text
    bool openAfterEscape = false;
    QString sizeText;
    QString detailText;
    int collapsedHeight = 0;
    int expandedHeight = 0;
    const int result = RunModal<CObjectIssueDlg>(dialog, [&](CObjectIssueDlg& d) {
        sizeText = d.SizeCombo()->currentText();
        detailText = d.GetDlgItem(IDC_ISSUE_BUTTON_DETAIL)->property("text").toString();
        collapsedHeight = d.height();
        Click(d, IDC_ISSUE_BUTTON_DETAIL);
        expandedHeight = d.height();
        Click(d, IDC_ISSUE_RADIO_USER); // the common list is not editable here
        // With no row chosen, Edit and Delete each show their own message, in this order.
        Click(d, IDC_ISSUE_BUTTON_EDIT);
        Click(d, IDC_ISSUE_BUTTON_DEL);
        Click(d, IDC_ISSUE_RADIO_ITEM);
        d.BackColour()->SetColour(0x111111);
        qobject_cast<QCheckBox*>(d.GetDlgItem(IDC_ISSUE_CHECK_FILL))->setChecked(false);
        d.PositionCombo()->setCurrentIndex(0);
        // Leaving the item type and coming back makes the dialog store the controls and load them
        // again. The three values set just before must survive this.
        Click(d, IDC_ISSUE_RADIO_COMMON);
        Click(d, IDC_ISSUE_RADIO_ITEM);
        // Toggles the display of the user list while the item type is chosen, so it is Show[1]
        // that changes, not the slot of the current type.
        qobject_cast<QCheckBox*>(d.GetDlgItem(IDC_ISSUE_CHECK_SHOW_USER))->click();
        d.StyleCombo()->setCurrentIndex(3);
        // Escape in the text field must leave the dialog open. Return, sent to the same field
        // afterwards, closes it with IDOK and sends the record.
        QTest::keyClick(d.GetDlgItem(IDC_ISSUE_EDIT_TEXT), Qt::Key_Escape);
        openAfterEscape = d.isVisible();
        QTest::keyClick(d.GetDlgItem(IDC_ISSUE_EDIT_TEXT), Qt::Key_Return);
    });
    EXPECT_EQ(sizeText, QStringLiteral("13"));
    EXPECT_EQ(detailText, QStringLiteral("자세히▽"));
    EXPECT_GT(expandedHeight, collapsedHeight);
    EXPECT_EQ(boxes.texts, QStringList({QStringLiteral("변경할 항목을 선택해 주시기 바랍니다."),
                                        QStringLiteral("삭제할 항목을 선택해 주시기 바랍니다.")}));
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(result, IDOK) << "Enter is OK";
    ASSERT_EQ(chart.records.size(), 1);
    EXPECT_EQ(chart.flags, QList<int>{1});
    const tagIssueInfo& sent = chart.records[0];
    // A default record to compare with, so the checks on untouched values don't repeat the
    // defaults.
    const tagIssueInfo fresh;
    EXPECT_EQ(sent.BACK_Color[2], COLORREF(0x111111));
    EXPECT_EQ(sent.Fill[2], 0);
    EXPECT_EQ(sent.DrawYPos[2], 0);
    EXPECT_EQ(sent.BACK_Color[0], fresh.BACK_Color[0]);
    EXPECT_EQ(sent.Fill[0], 1);
    EXPECT_EQ(sent.DrawYPos[0], 0);
    // The item's position was set to 0, so a 1 here shows that the change did not spill into the
    // user slot.
    EXPECT_EQ(sent.DrawYPos[1], 1);
    EXPECT_EQ(sent.Show[1], 0);
    // Entry 3 of the style combo is bold italic: weight 700 together with the italic flag.
    EXPECT_EQ(sent.FontWeight, 700);
    EXPECT_EQ(sent.FontItalic, 1);
    EXPECT_EQ(sent.FontSize, 13);
    EXPECT_EQ(sent.FontName, fresh.FontName) << "a face that is not installed is kept";
}

} // namespace issue_note_dialog_test
