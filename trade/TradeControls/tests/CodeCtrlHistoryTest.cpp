// The code combo's history list, the script's view of it and the favourite groups, driven
// through the list, the buttons and the menus a user sees.
#include "CodeCtrlFixture.h"

#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

using CodeCtrlHistory = CodeCtrlFixture;

// VNM, VNINDEX and FPT are entered with no type filter, then type 5 is set and the script asks
// again. VNINDEX drops out, so three stored codes give the two lines FPT and VNM, the last one
// entered first.
TEST_F(CodeCtrlHistory, ScriptSeesHistoryOfItsProductsNewestFirst)
{
    Start();
    QString text;
    // With an empty history the call returns 0 and still fills the text, so a script has to look
    // at the return value to tell "No result" from a code.
    EXPECT_EQ(Call("GetCodeHistory", {}, &text), 0);
    EXPECT_EQ(text, QStringLiteral("No result"));
    for (const char* each : {"VNM", "VNINDEX", "FPT"})
        code.setText(QString::fromLatin1(each));
    // The type is set after the codes are entered, because setText refuses a code that the current
    // type does not admit. Set earlier, the filter would keep codes out of the history instead of
    // hiding them from the reader.
    code.setCodeDlgType(QStringLiteral("5"));
    EXPECT_EQ(Call("GetCodeHistory", {}, &text), 1);
    EXPECT_EQ(text, QStringLiteral("FPT\nVNM"));
    // The optional argument caps how many codes come back, counted from the newest: 1 leaves FPT
    // and cuts VNM.
    EXPECT_EQ(Call("GetCodeHistory", {1}, &text), 1);
    EXPECT_EQ(text, QStringLiteral("FPT"));
}

// The list holds the codes of the current type plus one closing entry that clears the history.
// Under type 5 VN30F1M is left out, so the count of 3 is FPT, VNM and the clearing entry at row 2.
TEST_F(CodeCtrlHistory, DroppedListShowsCodesAndItsLastEntryClearsAll)
{
    Start();
    for (const char* each : {"VNM", "VN30F1M", "FPT"})
        code.setText(QString::fromLatin1(each));
    code.setCodeDlgType(QStringLiteral("5"));
    QComboBox* combo = code.GetCodeWindow();
    combo->showPopup();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("FPT"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("VNM"));
    // Drops the events fired by the three setText calls, so that the check below sees what the
    // pick alone causes.
    script.calls.clear();
    // Picking a code applies it; picking the last entry clears every product's history.
    combo->view()->setCurrentIndex(combo->model()->index(1, 0));
    // Moving the view's current index only highlights a row. Return on the view is what commits
    // it, as it would for a user.
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList({"OnSelchange VNM Sua Viet Nam"}));
    combo->showPopup();
    // The pick of VNM may reorder the codes but adds none, so the clearing entry is still at row
    // 2.
    combo->view()->setCurrentIndex(combo->model()->index(2, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    // The query has no product condition: the VN30F1M row, hidden by the filter, must be gone as
    // well.
    EXPECT_TRUE(Select("SELECT * FROM HistoryCode").isEmpty());
    // Stock codes only: one notice of a cleared history, lParam 0.
    const auto cleared = [&] {
        // wParam 2 marks a cleared history. The same message with wParam 0 is sent when a code
        // becomes current, so without this test the earlier setText calls would be counted too.
        QList<LPARAM> lParams;
        for (const auto& m : mainWindow.messages) {
            if (m.message == WM_MAINFRAME_NOTIFY && m.wParam == 2)
                lParams << m.lParam;
        }
        return lParams;
    };
    // The notice arrives through the event loop and not during the key press, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cleared().isEmpty(); }));
    // Gives a surplus second notice time to arrive. Without this pause the exact comparison below
    // could pass too early.
    QTest::qWait(20);
    EXPECT_EQ(cleared(), QList<LPARAM>({0}));
}

// Favourite groups live in one table: a row without an item code names the group, and rows with a
// code are its items. The groups here are Banks and Empty without items, and Tech with FPT, VNM
// and VNINDEX as items 00 to 02.
class CodeCtrlFavorites : public CodeCtrlFixture {
protected:
    void SetUp() override
    {
        // The Tech group row carries a trailing blank that its item rows lack. Group and items
        // therefore belong together by number, or by a name compared without outer blanks, not by
        // the exact name.
        Exec("INSERT INTO InterestCategories VALUES ('01', 'Banks', NULL, NULL, NULL), "
             "('02', 'Tech ', NULL, NULL, NULL), ('02', 'Tech', '00', 'FPT', ''), ('02', 'Tech', '01', 'VNM', ''), "
             "('02', 'Tech', '02', 'VNINDEX', ''), ('03', 'Empty', NULL, NULL, NULL)");
        // Started after the rows are in place, so the menus of a started control already hold the
        // three groups.
        Start();
    }
    QStringList GroupEntries()
    {
        // Joins command number and text, so that one comparison covers the order, the numbering
        // and the exact name with its blanks.
        QStringList entries;
        for (QAction* action : code.GroupMenu()->actions())
            entries << QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text());
        return entries;
    }
    void Click(CCodeCtrl::Area area)
    {
        // Aims at the centre of the area's current rectangle. The spin areas are empty outside
        // spin mode, so a group has to be chosen before they can be clicked.
        QTest::mouseClick(code.GetCodeWindow(), Qt::LeftButton, {}, code.m_rcArea[area].center());
    }
};

// Commands count up from 10001 in group order, so the third group gets 10003 and a fourth 10004.
// The menu text keeps the trailing blank of "Tech " as stored.
TEST_F(CodeCtrlFavorites, GroupsBecomeMenuEntriesFromTenThousandOne)
{
    EXPECT_EQ(GroupEntries(), QStringList({"10001 Banks", "10002 Tech ", "10003 Empty"}));
    // The list menu has the recent codes entry first and the submenu of groups second. The submenu
    // is the same object that GroupMenu() returns.
    ASSERT_EQ(code.ListMenu()->actions().size(), 2);
    EXPECT_EQ(code.ListMenu()->actions()[1]->menu(), code.GroupMenu());
    // A reload keeps one entry a group.
    EXPECT_EQ(Call("UserGroupReload", {}), 1);
    EXPECT_EQ(GroupEntries().size(), 3);
    // A row written straight to the table reaches the menu through the rebuild that follows.
    Exec("INSERT INTO InterestCategories VALUES ('04', 'New', NULL, NULL, NULL)");
    code.RebuildFavoriteGroupMenu();
    EXPECT_EQ(GroupEntries().last(), QStringLiteral("10004 New"));
    // The rebuild refills the existing submenu. A count of 3 here would mean that a second submenu
    // had been attached.
    EXPECT_EQ(code.ListMenu()->actions().size(), 2);
}

// Follows one favourite from the click to the table, the script event, the position map, the
// broadcast and the message box, then shows the two ways it is refused.
TEST_F(CodeCtrlFavorites, AddingWritesNextItemFiresEventAndTellsAllScreens)
{
    code.setText(QStringLiteral("O'K"));
    script.calls.clear();
    // The choice is set up before the click, because the menu opens and is answered while the
    // click is being handled.
    ChooseNextMenuEntry(10002);
    Click(CCodeCtrl::AreaFavorite);
    // Tech ends at item 02, so the new row gets 03. The doubled quote belongs to the SQL text; the
    // stored code is O'K with a single one.
    EXPECT_EQ(Select("SELECT item_no, item_name FROM InterestCategories WHERE item_code = 'O''K'"),
              MASTER_RESULT({{"03", ""}}));
    EXPECT_EQ(Events(), QStringList({"OnFavoriteCodeAdded O'K Quote"}));
    // The map counts from 1 while item numbers count from 00, so item 03 is found under key 4.
    EXPECT_EQ(code.m_mapFavorite.value(4), QStringLiteral("O'K"));
    ASSERT_EQ(app.linkInfos.size(), 1);
    EXPECT_EQ(app.linkInfos[0].scope, 4);
    EXPECT_EQ(app.linkInfos[0].linkData, QStringLiteral("MainConfig\tID_5000\n"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("O'K")));

    // The same code again, kept in the group in other letters, is refused with the notice.
    // (A code typed in other letters is not in the master: it is refused before the menu.)
    Exec("UPDATE InterestCategories SET item_code = 'o''k' WHERE item_code = 'O''K'");
    boxes.clear();
    script.calls.clear();
    // Writing to the edit skips setText and its events. The click that follows works from the text
    // in the edit.
    Edit()->setText(QStringLiteral("O'K"));
    ChooseNextMenuEntry(10002);
    Click(CCodeCtrl::AreaFavorite);
    // The code is compared with the group's items regardless of case: o'k in the table blocks O'K.
    EXPECT_EQ(boxes, QStringList({"codectrl_code_already_exists_in_the_selected_group"}));
    EXPECT_TRUE(Events().isEmpty());
    EXPECT_EQ(app.linkInfos.size(), 1);
    // Four items means FPT, VNM, VNINDEX and the one added above: the refused attempt wrote
    // nothing.
    EXPECT_EQ(Select("SELECT COUNT(*) FROM InterestCategories WHERE grp_no = '02' AND item_code IS NOT NULL"),
              MASTER_RESULT({{"4"}}));

    boxes.clear();
    Edit()->setText(QStringLiteral("o'k"));
    Click(CCodeCtrl::AreaFavorite);
    EXPECT_EQ(boxes, QStringList({"core_CodeCtrl_Invalid_Code"}));
    EXPECT_TRUE(Events().isEmpty());
}

// A group with no items starts at 00, which the map holds under key 1. The group name is matched
// and stored without outer blanks, so " Empty " finds Empty.
TEST_F(CodeCtrlFavorites, EmptyGroupTakesItemZero)
{
    code.setText(QStringLiteral("VNM"));
    ASSERT_TRUE(code.AddFavoriteCode(QStringLiteral(" Empty "), QStringLiteral("VNM")));
    EXPECT_EQ(Select("SELECT grp_no, grp_nm, item_no FROM InterestCategories "
                     "WHERE item_code = 'VNM' AND grp_no = '03'"),
              MASTER_RESULT({{"03", "Empty", "00"}}));
    EXPECT_EQ(code.m_mapFavorite.value(1), QStringLiteral("VNM"));
    // An unknown group name is reported by false; the call does not create a group for it.
    EXPECT_FALSE(code.AddFavoriteCode(QStringLiteral("Nowhere"), QStringLiteral("VNM")));
}

// Choosing a group makes its first code current and replaces the list button's drop-down role with
// up and down areas. Choosing the recent codes undoes this.
TEST_F(CodeCtrlFavorites, GroupTurnsHistoryButtonIntoSpinThatStepsThroughIt)
{
    ChooseNextMenuEntry(10002);
    Click(CCodeCtrl::AreaList);
    EXPECT_EQ(code.m_bSpinMode, 1);
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
    EXPECT_FALSE(code.m_rcArea[CCodeCtrl::AreaSpinUp].isEmpty());
    Click(CCodeCtrl::AreaSpinDown);
    EXPECT_EQ(Edit()->text(), QStringLiteral("VNM"));
    Click(CCodeCtrl::AreaSpinDown);
    // From FPT the first click down led to VNM, the second to VNINDEX. This third one finds no
    // further item, leaves the code alone and raises the notice; there is no wrap to the start.
    Click(CCodeCtrl::AreaSpinDown);
    EXPECT_EQ(Edit()->text(), QStringLiteral("VNINDEX"));
    EXPECT_EQ(boxes, QStringList({"Last item in the favorite group!"}));
    // Two steps lead from VNINDEX over VNM to FPT, and the third meets the start of the group and
    // raises the other notice.
    for (int i = 0; i < 3; ++i)
        Click(CCodeCtrl::AreaSpinUp);
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
    // The position counts from 1, like the keys of the favourite map.
    EXPECT_EQ(code.m_nFavoritePos, 1);
    EXPECT_EQ(boxes.last(), QStringLiteral("First item in the favorite group!"));
    // Down is the spin's, not the list's.
    Press(Qt::Key_Down);
    EXPECT_FALSE(code.GetCodeWindow()->view()->isVisible());

    // The recent codes end spin mode.
    ChooseNextMenuEntry(CCodeCtrl::kRecentCommand);
    // The list button still opens its menu in spin mode, which is the way back out of it.
    Click(CCodeCtrl::AreaList);
    EXPECT_EQ(code.m_bSpinMode, 0);
    EXPECT_TRUE(code.m_rcArea[CCodeCtrl::AreaSpinUp].isEmpty());
}

// A button acts when press and release fall on the same area. Here they differ, so neither the
// list menu nor the favourite action may start.
TEST_F(CodeCtrlFavorites, PressReleasedOverAnotherButtonDoesNothing)
{
    QWidget* window = code.GetCodeWindow();
    QTest::mousePress(window, Qt::LeftButton, {}, code.m_rcArea[CCodeCtrl::AreaList].center());
    QTest::mouseRelease(window, Qt::LeftButton, {}, code.m_rcArea[CCodeCtrl::AreaFavorite].center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // The value-initialised array is all zeros: the release must also reset the pressed state of
    // the area where the press began, or that button would stay drawn as held down.
    EXPECT_EQ(code.m_bPressed, (std::array<int, CCodeCtrl::AreaCount>{}));
}

} // namespace
