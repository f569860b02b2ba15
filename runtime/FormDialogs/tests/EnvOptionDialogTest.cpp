// The environment options dialog: a list picks one of the three pages, the pages keep
// their state while the user switches, and they save their data however the dialog
// ends; only OK answers 1.
#include "EnvOptionFixture.h"

#include "FavoriteDlg.h"
#include "HotKeyDlg.h"
#include "StartScreenDlg.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class EnvOptionDialog : public EnvOptionTest {
protected:
    QListWidget* List() { return qobject_cast<QListWidget*>(dialog->GetDlgItem(DLGenvoption::IDC_LIST_PAGES)); }
    // isVisible() is true only when the parents are shown too, so this tells the pages apart only
    // while the dialog itself is on screen.
    QList<bool> Visible()
    {
        QList<bool> shown;
        for (int i = 0; i < DLGenvoption::PageCount; ++i)
            shown << dialog->GetPage(i)->isVisible();
        return shown;
    }
};

TEST_F(EnvOptionDialog, ListPicksThePageAndThePagesKeepTheirState)
{
    ASSERT_NE(Open(QStringLiteral("[0101] Quote")), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Config"));
    QListWidget* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("My Favorities"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Hotkey"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Start Screen"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Visible(), (QList<bool>{true, false, false}));
    // Every page is embedded in the frame and got the screen's name.
    for (int i = 0; i < DLGenvoption::PageCount; ++i) {
        EXPECT_FALSE(dialog->GetPage(i)->isWindow());
        EXPECT_EQ(dialog->GetPage(i)->parentWidget(), dialog->GetDlgItem(DLGenvoption::IDC_STATIC_FRAME));
    }
    // The hot-key page is still hidden here, yet its menu tree must already stand on the screen
    // named at opening.
    QTreeWidget* hotKeyMenu = Tree(dialog->GetPage(1), COptionPage::IDC_TREE_MENU);
    ASSERT_NE(hotKeyMenu->currentItem(), nullptr);
    EXPECT_EQ(hotKeyMenu->currentItem()->text(0), QStringLiteral("[0101] Quote"));

    // A new group on the favourites page survives a visit to the other pages.
    COptionPage* favorites = dialog->GetPage(0);
    Select(Tree(favorites, COptionPage::IDC_TREE_TARGET), QStringLiteral("My Menu"));
    Press(favorites, COptionPage::IDC_BTN_NEWGROUP);
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to
    // the list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(Visible(), (QList<bool>{false, true, false}));
    list->setCurrentRow(2);
    EXPECT_EQ(Visible(), (QList<bool>{false, false, true}));
    // Valid indexes are 0 to 2. With 3 and -1 the call must change nothing, so page 2 stays
    // visible.
    dialog->ShowPage(3);
    dialog->ShowPage(-1);
    EXPECT_EQ(Visible(), (QList<bool>{false, false, true}));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Visible(), (QList<bool>{true, false, false}));
    // The group made before the switches is still there, so the page was hidden and shown again,
    // not rebuilt from the store.
    EXPECT_EQ(ChildTexts(Tree(favorites, COptionPage::IDC_TREE_TARGET)->topLevelItem(0)),
              QStringList{QStringLiteral("New Group")});
}

TEST_F(EnvOptionDialog, PagesSaveHoweverTheDialogEndsAndOnlyOkAnswersOne)
{
    // Each row ends the dialog from inside its modal loop. Escape is sent to the menu tree on the
    // first page, not to the dialog, so the key also has to find its way up from a child control.
    const struct {
        const char* name;
        std::function<void(DLGenvoption*)> end;
        int result;
    } rows[] = {
        {"Escape", [](DLGenvoption* dlg) { QTest::keyClick(dlg->GetPage(0)->GetDlgItem(COptionPage::IDC_TREE_MENU),
                                                            Qt::Key_Escape); },
         IDCANCEL},
        {"the OK button",
         [](DLGenvoption* dlg) {
             auto* ok = qobject_cast<QPushButton*>(dlg->GetDlgItem(DLGenvoption::IDC_BTN_OK));
             QTest::mouseClick(ok, Qt::LeftButton);
         },
         IDOK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both files are removed before each row, so finding them afterwards proves that this run
        // wrote them and not the row before.
        QFile::remove(CStartScreenDlg::StartScreenPath());
        QFile::remove(favorites.GetFilePath());
        // With show false, Open stops before Create and leaves the window to the modal run.
        ASSERT_NE(Open(QString(), false), nullptr);
        const int result = RunModal([this, &row](DLGenvoption* dlg) {
            COptionPage* page = dlg->GetPage(0);
            Select(Tree(page, COptionPage::IDC_TREE_TARGET), QStringLiteral("My Menu"));
            // The new group changes the store, which gives the check of IsModified() below
            // something to prove: it is false again only once the change was saved.
            Press(page, COptionPage::IDC_BTN_NEWGROUP);
            row.end(dlg);
        });
        EXPECT_EQ(result, row.result);
        // The pages go with the window and saved their data on the way.
        ProcessEvents();
        // The pages are gone although the dialog object lives on until Close().
        EXPECT_EQ(dialog->GetPage(0), nullptr);
        EXPECT_TRUE(QFile::exists(CStartScreenDlg::StartScreenPath()));
        EXPECT_TRUE(QFile::exists(CStartScreenDlg::DefaultZoomPath()));
        CFavoriteStore reread;
        ASSERT_TRUE(reread.Load(favorites.GetFilePath()));
        // The count is compared with the live store and not with a fixed number, because that
        // store is a fixture member that outlives each row's dialog.
        EXPECT_EQ(reread.GetRoots().size(), favorites.GetRoots().size());
        EXPECT_FALSE(favorites.IsModified());
        Close();
    }
}

} // namespace
