/*
 * Drives the two user tool wizards against a real list file in a temporary folder and checks what
 * reaches the disk, the owner window and the bars that read the list back. Each test first
 * exercises the plain list class, then the dialog, and last a reader of the saved file. Both lists
 * share one file, a section each, so the byte comparisons also show that saving one keeps the
 * other. The fixture records messages, beeps and window messages in place of real ones.
 */
#include "ChartScrollBar.h"
#include "ChartToolLists.h"
#include "UserToolLists.h"
#include "UserToolWizardDlg.h"

#include "ChartHost/ToolBarBase.h"

#include "RecordingWindow.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

QByteArray ReadAll(const QString& path)
{
    // A file that cannot be opened gives the same empty array as an empty one, so a comparison
    // with non-empty bytes also fails when nothing was saved.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper: the calling test is marked failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Rows are positions in the list, not tool ids, and must exist: topLevelItem gives null past the
// end.
void Select(QTreeWidget* list, const QList<int>& rows)
{
    list->clearSelection();
    for (int row : rows)
        list->topLevelItem(row)->setSelected(true);
}

// The tool ids in display order, read from the user data of column 0.
QList<int> Ids(QTreeWidget* list)
{
    QList<int> ids;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        ids.append(list->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    return ids;
}

class Wizard : public ::testing::Test {
protected:
    QString User() const { return dir.path() + '/'; }
    QString File() const { return User() + "UserToolLists.utl"; }
    QTemporaryDir dir;
    // Declared in the fixture, so it outlives the dialogs local to a test that hold its address.
    RecordingWindow owner;
    QStringList messages;
    int beeps = 0;
    // A template, so one body fills the equally named members of both wizard classes.
    template <class Dialog> void Prepare(Dialog& dialog)
    {
        dialog.m_strPathChtUser = User();
        dialog.m_strChtTRNumber = QStringLiteral("0501");
        dialog.m_pOwnerWnd = &owner;
        dialog.showMessage = [this](const QString& text) { messages.append(text); };
        dialog.beep = [this] { ++beeps; };
    }
};

} // namespace

TEST_F(Wizard, ToolWizardSavesItsListAndTheUserStripReadsIt)
{
    // An old list with a hidden function, the order line and an id of neither table.
    WriteAll(File(), "[UserScroll]\r\nCount=2\r\nIndex0=0\r\nIndex1=13\r\n"
                     "[UserTool]\r\nCount=6\r\nIndex0=4\r\nIndex1=120\r\nIndex2=69\r\nIndex3=80\r\nIndex4=38\r\nIndex5=55\r\n");
    CUserToolWizardDlg dialog;
    Prepare(dialog);
    dialog.AddToolButtonID(120);
    dialog.AddToolButtonID(5);
    dialog.show();
    dialog.ShowOffered(true);
    user_tools::ToolWizardLists lists;
    // Set before Load, which leaves out hidden ids: 120 goes for that reason. 80 goes too, while
    // 69 stays chosen although OfferedAnal does not list it.
    lists.hidden = {120, 5};
    lists.Load(File());
    EXPECT_EQ(lists.chosen, (QList<int>{4, 69, 38, 55}));
    EXPECT_FALSE(lists.OfferedAnal().contains(5));
    EXPECT_FALSE(lists.OfferedFunc().contains(120));
    EXPECT_FALSE(lists.OfferedFunc().contains(133));
    EXPECT_FALSE(lists.OfferedAnal().contains(69));
    lists.Defaults();
    EXPECT_EQ(lists.chosen, (QList<int>{100, 101, 104, 106, 107, 110, 4, 38, 55, 122, 124, 126, 127}));

    // Through the dialog: the function tools offered, two added (one already chosen: one beep).
    dialog.ShowOffered(false);
    EXPECT_EQ(Ids(dialog.Offered()).first(), 100);
    // Emptied first, so the 13 rows counted below come from the defaults alone.
    dialog.OnRemoveAll();
    dialog.OnDefaults();
    EXPECT_EQ(Ids(dialog.Chosen()).size(), 13);
    Select(dialog.Offered(), {0, 3}); // 100 (chosen already) and 103
    QTest::mouseClick(dialog.Button(user_tool_wizard::IDC_ADD), Qt::LeftButton);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Ids(dialog.Chosen()).last(), 103);
    // Two neighbours moved down keep their order and their selection.
    Select(dialog.Chosen(), {1, 2});
    // Rows 1 and 2 hold 101 and 104; 106 from row 3 moves above them, and they end in rows 2 and
    // 3.
    dialog.OnMove(1);
    EXPECT_EQ(Ids(dialog.Chosen()).mid(0, 4), (QList<int>{100, 106, 101, 104}));
    EXPECT_TRUE(dialog.Chosen()->topLevelItem(2)->isSelected());
    EXPECT_TRUE(dialog.Chosen()->topLevelItem(3)->isSelected());
    // Fewer rows than before: no old key is left behind.
    Select(dialog.Chosen(), {4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    dialog.OnRemove();
    QTest::mouseClick(dialog.Button(user_tool_wizard::IDC_APPLY), Qt::LeftButton);
    EXPECT_EQ(ReadAll(File()), QByteArray("[UserScroll]\r\nCount=2\r\nIndex0=0\r\nIndex1=13\r\n"
                                          "[UserTool]\r\nCount=4\r\nIndex0=100\r\nIndex1=106\r\nIndex2=101\r\nIndex3=104\r\n"));
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(owner.Last(WM_CHART_USER_TOOLBAR_RELOAD), nullptr);
    EXPECT_EQ(owner.Last(WM_CHART_USER_TOOLBAR_RELOAD)->wParam, WPARAM(0));

    CToolBarBase strip;
    strip.SetToolBarKindType(2);
    strip.SetPathChtInfo(User());
    strip.ReloadToolList();
    QList<int> ids;
    // A button's toolId is the list id plus 1100, so tool 100 reads as 1200.
    for (QPushButton* button : strip.GetButtons())
        ids.append(button->property("toolId").toInt() - 1100);
    EXPECT_EQ(ids, (QList<int>{100, 106, 101, 104}));

    // An empty list: "Count" = "0" and no keys; the strip shows nothing.
    dialog.OnRemoveAll();
    dialog.OnApply();
    EXPECT_EQ(ReadAll(File()), QByteArray("[UserScroll]\r\nCount=2\r\nIndex0=0\r\nIndex1=13\r\n[UserTool]\r\nCount=0\r\n"));
    strip.ReloadToolList();
    EXPECT_EQ(strip.GetBtnListSize(), 0);
}

TEST_F(Wizard, ScrollWizardKeepsItsMandatoryItemsAndTheScrollBarReadsTheList)
{
    struct Row {
        QByteArray file;
        QList<int> chosen;
    };
    // An empty text means no file at all. In the third row 2 and 15 are dropped, but 14 stays. In
    // the last row -1 ends the reading, so the 13 behind it is lost.
    const Row rows[] = {
        {"", {0, 1, 3, 4, 5, 13}},
        {"[UserScroll]\r\nCount=1\r\nIndex0=6\r\n", {0, 1, 3, 4, 5, 13}},
        {"[UserScroll]\r\nCount=5\r\nIndex0=0\r\nIndex1=2\r\nIndex2=14\r\nIndex3=15\r\nIndex4=13\r\n", {0, 14, 13}},
        {"[UserScroll]\r\nCount=4\r\nIndex0=0\r\nIndex1=6\r\nIndex2=-1\r\nIndex3=13\r\n", {0, 6}},
    };
    for (const Row& row : rows) {
        QFile::remove(File());
        if (!row.file.isEmpty())
            WriteAll(File(), row.file);
        user_tools::ScrollWizardLists lists;
        lists.Load(File());
        EXPECT_EQ(lists.chosen, row.chosen) << row.file.toStdString();
    }
    user_tools::ScrollWizardLists lists;
    EXPECT_FALSE(lists.Offered().contains(2));
    EXPECT_FALSE(lists.Offered().contains(14));
    lists.designMode = true;
    EXPECT_TRUE(lists.Offered().contains(14));

    // Otherwise the last row's file would open the dialog with 0 and 6 instead of the defaults.
    QFile::remove(File());
    CUserScrollWizardDlg dialog;
    Prepare(dialog);
    // The user folder without its backslash: the scroll wizard adds it.
    dialog.m_strPathChtUser = dir.path();
    dialog.show();
    // Queued before DoModal, which blocks: the steps run inside its event loop, and the OK click
    // at their end lets it return.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(Ids(dialog.Chosen()), (QList<int>{0, 1, 3, 4, 5, 13}));
        // The scroll bar and the settings button stay.
        Select(dialog.Chosen(), {0, 1, 5});
        dialog.OnRemove();
        EXPECT_EQ(messages, (QStringList{QStringLiteral("스크롤바는 제거될수 없습니다"),
                                         QStringLiteral("환경설정 버튼은 제거될수 없습니다")}));
        EXPECT_EQ(Ids(dialog.Chosen()), (QList<int>{0, 3, 4, 5, 13}));
        // An item already chosen stops the add there.
        messages.clear();
        // Id 2 is not offered, so row 2 holds 3. That duplicate stands above 6 and 7, and neither
        // is added.
        Select(dialog.Offered(), {5, 2, 6}); // 6 "[추세선]직선", 3 chosen, 7
        dialog.OnAdd();
        EXPECT_EQ(messages, QStringList{QStringLiteral("이미 존재합니다")});
        EXPECT_EQ(Ids(dialog.Chosen()), (QList<int>{0, 3, 4, 5, 13}));
        // With 6 alone the add succeeds and appends it after 13.
        Select(dialog.Offered(), {5});
        dialog.OnAdd();
        QTest::mouseClick(dialog.Button(user_tool_wizard::IDC_OK), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ReadAll(File()),
              QByteArray("[UserScroll]\r\nCount=6\r\nIndex0=0\r\nIndex1=3\r\nIndex2=4\r\nIndex3=5\r\nIndex4=13\r\nIndex5=6\r\n"));
    ASSERT_NE(owner.Last(WM_CHART_USER_TOOLBAR_RELOAD), nullptr);
    // The scroll wizard reports 1 here, where the tool wizard reports 0.
    EXPECT_EQ(owner.Last(WM_CHART_USER_TOOLBAR_RELOAD)->wParam, WPARAM(1));
    EXPECT_EQ(chart_host::ReadScrollToolRow(dir.path(), 0, false), (QList<int>{0, 3, 4, 5, 13, 6}));
}
