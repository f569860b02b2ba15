// The favourites in the running terminal, end to end: the screen menu of a sample screen
// offers "Add to Favorites", which runs the environment options dialog of the form
// dialogs library on the current screen; a group made there is in the user menu after OK.
#include "SampleRunSupport.h"

#include "CommonKit/ContextMenu.h"
#include "DataKeeper/FavoriteStore.h"
#include "FormContainers/StdFormContainer.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

TEST(ScreenFavorites, ScreenMenuOpensTheOptionsAndTheUserMenuKeepsTheNewGroup)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0201"),
                                                     QStringLiteral("Order Entry"));
    ASSERT_TRUE(screen);
    auto* form = dynamic_cast<CStdFormContainer*>(screen->GetActiveForm());
    ASSERT_TRUE(form);

    CContextMenu menu;
    CPoint far(-5000, -5000);
    form->OnContextMenu(&menu, far);
    QStringList texts;
    for (int i = 0; i < menu.GetCount(); ++i)
        texts << menu.GetText(i);
    ASSERT_TRUE(texts.contains(QStringLiteral("Add to Favorites"))) << texts.join(u'|').toStdString();

    QString title;
    QStringList pages;
    QString preselected;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }));
        title = dialog->windowTitle();
        auto* list = DialogControlById<QListWidget>(dialog, 4006);
        for (int i = 0; list && i < list->count(); ++i)
            pages << list->item(i)->text();
        // The favourites page is the one whose user-menu tree has the root "My Menu".
        QTreeWidget* userMenu = nullptr;
        for (QTreeWidget* tree : dialog->findChildren<QTreeWidget*>()) {
            if (tree->property("kavraDlgCtrlId").toInt() == 21224 && tree->topLevelItemCount() == 1
                && tree->topLevelItem(0)->text(0) == u"My Menu")
                userMenu = tree;
        }
        if (userMenu) {
            QWidget* page = userMenu->parentWidget();
            if (auto* menuTree = DialogControlById<QTreeWidget>(page, 21225); menuTree && menuTree->currentItem())
                preselected = menuTree->currentItem()->text(0);
            userMenu->setCurrentItem(userMenu->topLevelItem(0));
            if (auto* newGroup = DialogControlById<QPushButton>(page, 21278))
                newGroup->click();
        }
        if (auto* ok = DialogControlById<QPushButton>(dialog, 4005))
            ok->click();
        else
            dialog->close();
    });
    ASSERT_TRUE(menu.Invoke(CStdFormContainer::AddToFavoriteId, far));

    EXPECT_EQ(title, QStringLiteral("Config"));
    EXPECT_EQ(pages, (QStringList{"My Favorities", "Hotkey", "Start Screen"}));
    EXPECT_EQ(preselected, QStringLiteral("[0201] Order Entry"));
    // The dialog saved the user menu and the form had the store read it again.
    CFavoriteStore* favorites = g_pApplication->GetMenu2();
    ASSERT_TRUE(favorites);
    QStringList groups;
    for (const CFavoriteNode* node : favorites->GetRoots())
        groups << node->GetName();
    EXPECT_TRUE(groups.contains(QStringLiteral("New Group"))) << groups.join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(favorites->GetFilePath()));
}

} // namespace
