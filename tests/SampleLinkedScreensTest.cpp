// The linked screens of a screen in the running terminal, end to end: the screen menu of
// the order entry screen offers "Linked Screens...", which runs the linked-screen dialog of
// the form dialogs library; the quote screen picked in its menu tree and added goes to the
// user's form links after OK, the screen menu then offers it under "Linked Menu", and
// choosing it there opens the quote screen. A second run that adds the same screen is told
// it is there already, and Cancel keeps the links as they were.
#include "SampleRunSupport.h"

#include "CommonKit/ContextMenu.h"
#include "DataKeeper/UserFormLinks.h"
#include "FormContainers/StdFormContainer.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/MessageBox.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

QTreeWidgetItem* ItemNamed(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

QStringList MenuTexts(CStdFormContainer* form, CContextMenu& menu)
{
    CPoint far(-5000, -5000);
    form->OnContextMenu(&menu, far);
    QStringList texts;
    for (int i = 0; i < menu.GetCount(); ++i)
        texts << menu.GetText(i);
    return texts;
}

TEST(ScreenLinks, TheScreenMenuEditsTheLinkedScreensAndOffersThem)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0201"),
                                                     QStringLiteral("Order Entry"));
    ASSERT_TRUE(screen);
    auto* form = dynamic_cast<CStdFormContainer*>(screen->GetActiveForm());
    ASSERT_TRUE(form);
    CUserFormLinks* links = g_pApplication->GetUserFormLinks();
    ASSERT_TRUE(links);
    ASSERT_TRUE(links->GetLinks(QStringLiteral("0201")).isEmpty());

    CContextMenu menu;
    const QStringList before = MenuTexts(form, menu);
    ASSERT_TRUE(before.contains(QStringLiteral("Linked Screens..."))) << before.join(u'|').toStdString();
    EXPECT_FALSE(before.contains(QStringLiteral("Linked Menu")));

    // The user picks the quote screen in the menu tree, adds it and confirms.
    QString root;
    QStringList chosen;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }));
        auto* menuTree = DialogControlById<QTreeWidget>(dialog, 21225);
        auto* chosenTree = DialogControlById<QTreeWidget>(dialog, 21224);
        auto* add = DialogControlById<QPushButton>(dialog, 21265);
        QTreeWidgetItem* quote = menuTree ? ItemNamed(menuTree, QStringLiteral("[0101] Quote")) : nullptr;
        if (quote && chosenTree && add) {
            menuTree->setCurrentItem(quote);
            add->click();
            root = chosenTree->topLevelItemCount() == 1 ? chosenTree->topLevelItem(0)->text(0) : QString();
            for (int i = 0; !root.isEmpty() && i < chosenTree->topLevelItem(0)->childCount(); ++i)
                chosen << chosenTree->topLevelItem(0)->child(i)->text(0);
        }
        if (auto* ok = DialogControlById<QPushButton>(dialog, IDOK))
            ok->click();
        else
            dialog->close();
    });
    CContextMenu first;
    MenuTexts(form, first);
    CPoint far(-5000, -5000);
    ASSERT_TRUE(first.Invoke(CStdFormContainer::LinkedFormConfigId, far));
    EXPECT_EQ(root, QStringLiteral("Linked Screen"));
    EXPECT_EQ(chosen, QStringList{QStringLiteral("[0101] Quote")});
    EXPECT_EQ(links->GetLinks(QStringLiteral("0201")), QStringList{QStringLiteral("0101")});

    // The screen menu now offers the quote screen, and choosing it opens the screen.
    CContextMenu after;
    const QStringList texts = MenuTexts(form, after);
    const qsizetype linked = texts.indexOf(QStringLiteral("Linked Menu"));
    ASSERT_GE(linked, 0) << texts.join(u'|').toStdString();
    ASSERT_LT(linked + 1, texts.size());
    EXPECT_EQ(texts.at(linked + 1), QStringLiteral("[0101] Quote"));
    ASSERT_EQ(ScreenNo(*terminal.frame, QStringLiteral("0101")), nullptr);
    ASSERT_TRUE(after.Invoke(CStdFormContainer::LinkedFormUserBase, far));
    EXPECT_TRUE(WaitUntil([&] { return ScreenNo(*terminal.frame, QStringLiteral("0101")) != nullptr; }));

    // Adding the same screen again is refused with a message; Cancel keeps the links.
    QStringList boxes;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }));
        auto* menuTree = DialogControlById<QTreeWidget>(dialog, 21225);
        auto* add = DialogControlById<QPushButton>(dialog, 21265);
        QTreeWidgetItem* quote = menuTree ? ItemNamed(menuTree, QStringLiteral("[0101] Quote")) : nullptr;
        if (quote && add) {
            menuTree->setCurrentItem(quote);
            add->click();
        }
        if (auto* cancel = DialogControlById<QPushButton>(dialog, IDCANCEL))
            cancel->click();
        else
            dialog->close();
    });
    CContextMenu second;
    MenuTexts(form, second);
    ASSERT_TRUE(second.Invoke(CStdFormContainer::LinkedFormConfigId, far));
    SetMessageBoxHook(previous);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Already added screen")});
    EXPECT_EQ(links->GetLinks(QStringLiteral("0201")), QStringList{QStringLiteral("0101")});
}

} // namespace
