/*
 * Builds the environment options dialog for the tests and drives it. SetUp redirects the
 * process-wide user settings to a temporary folder, loads the stores and hooks the message box;
 * Open, RunModal and Close then manage one dialog at a time, and the static helpers work on its
 * trees and buttons. TearDown undoes the shared changes in an order that lets the pages still
 * save.
 */
#include "EnvOptionFixture.h"

#include "Memory/MemoryImpl.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void EnvOptionTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    previousUserData = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("UserData"));
    previousUser = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), folder.path());
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("tester"));
    ASSERT_TRUE(menu.LoadFromText(kDialogTestMenu));
    ASSERT_TRUE(favorites.Load());
    // The hot keys are loaded against the menu, so the menu has to be filled first.
    hotKeys.Load(menu);
    app.menuStore = &menu;
    app.favorites = &favorites;
    app.hotKeys = &hotKeys;
    // The hook answers at once, so no real box blocks a test, and it keeps the texts for checking.
    // It captures this fixture, so TearDown must take it out again.
    previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
        messages << text;
        return IDOK;
    });
}

void EnvOptionTest::TearDown()
{
    // Close comes first: the pages save as they go and still need the temporary folder and the
    // hook.
    Close();
    SetMessageBoxHook(previousHook);
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), previousUserData);
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), previousUser);
}

DLGenvoption* EnvOptionTest::Open(const QString& screenName, bool show)
{
    Close();
    entry = CreateComDialog(u"Runtime.DlgEnvOption.1", nullptr);
    dialog = entry ? dynamic_cast<DLGenvoption*>(entry->AsCDialog()) : nullptr;
    if (!dialog)
        return nullptr;
    dialog->SetValuePtr(QStringLiteral("Application"), &app);
    if (!screenName.isEmpty())
        dialog->SetValueString(QStringLiteral("Name"), screenName);
    if (show) {
        // After a failed Create the entry stays set, so the next Close() still deletes the dialog.
        if (!dialog->Create(DLGenvoption::IDD, nullptr))
            return nullptr;
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    return dialog;
}

void EnvOptionTest::Close()
{
    if (entry)
        DestroyComDialog(u"Runtime.DlgEnvOption.1", entry);
    entry = nullptr;
    dialog = nullptr;
    ProcessEvents();
}

int EnvOptionTest::RunModal(const std::function<void(DLGenvoption*)>& steps)
{
    DLGenvoption* dlg = dialog;
    // The timer is queued before the modal call blocks and fires inside its loop. The steps must
    // end the dialog, or DoModalDlg does not return.
    QTimer::singleShot(0, dlg, [dlg, steps] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
        steps(dlg);
    });
    return entry->DoModalDlg(nullptr);
}

QTreeWidgetItem* EnvOptionTest::Item(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void EnvOptionTest::Select(QTreeWidget* tree, const QString& text)
{
    QTreeWidgetItem* item = Item(tree, text);
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_NE(item, nullptr) << text.toStdString();
    tree->setCurrentItem(item);
}

void EnvOptionTest::Press(COptionPage* page, int id)
{
    auto* button = qobject_cast<QPushButton*>(page->GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

DropResult EnvOptionTest::Drop(QTreeWidget* target, QTreeWidgetItem* onto, const QMimeData& data,
                               Qt::KeyboardModifiers modifiers)
{
    if (onto)
        target->scrollToItem(onto);
    // Without an item the point lies 20 pixels above the viewport's bottom, y 280 for a height of
    // 300, so the tree's rows must not reach that far.
    const QPoint at = onto ? target->visualItemRect(onto).center()
                           : QPoint(20, target->viewport()->height() - 20);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    DropResult result;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, modifiers);
    // Each event starts out refused, so an accepted state afterwards comes from its handling and
    // not from a default.
    enter.setAccepted(false);
    QApplication::sendEvent(target->viewport(), &enter);
    result.entered = enter.isAccepted();
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, modifiers);
    move.setAccepted(false);
    QApplication::sendEvent(target->viewport(), &move);
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, modifiers);
    drop.setAccepted(false);
    QApplication::sendEvent(target->viewport(), &drop);
    result.dropped = drop.isAccepted();
    result.action = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    return result;
}

QStringList EnvOptionTest::ChildTexts(const QTreeWidgetItem* parent)
{
    QStringList texts;
    // A null parent gives an empty list.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        texts << parent->child(i)->text(0);
    return texts;
}
