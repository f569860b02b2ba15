#pragma once

// The environment options dialog over a real menu, favourites and hot-key store, with
// the user's folder in a temporary directory; drops are synthesised as Qt delivers them.

#include "DialogTestSupport.h"

#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuStore.h"
#include "DlgEnvOption.h"
#include "OptionPage.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>

// An application that hands out the favourites and hot-key stores.
class EnvOptionApp : public FakeApplication {
public:
    CFavoriteStore* GetMenu2() override { return favorites; }
    CHotKeyStore* GetMenu3() override { return hotKeys; }
    CFavoriteStore* favorites = nullptr;
    CHotKeyStore* hotKeys = nullptr;
};

// The outcome of a synthesised drag over a tree.
struct DropResult {
    bool entered = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

class EnvOptionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog made by type id and given the application and the screen's name; with
    // `show` its window is created and shown (not run modally).
    DLGenvoption* Open(const QString& screenName = QString(), bool show = true);
    // Deletes the dialog through the library entry (its pages save on the way).
    void Close();
    // Runs the dialog modally; the steps run inside its loop and end it.
    int RunModal(const std::function<void(DLGenvoption*)>& steps);

    template <class Page>
    Page* PageOf(int index)
    {
        return dialog ? dynamic_cast<Page*>(dialog->GetPage(index)) : nullptr;
    }
    static QTreeWidget* Tree(COptionPage* page, int id) { return qobject_cast<QTreeWidget*>(page->GetDlgItem(id)); }
    static QTreeWidgetItem* Item(QTreeWidget* tree, const QString& text);
    static void Select(QTreeWidget* tree, const QString& text);
    static void Press(COptionPage* page, int id);
    // Drags data over the tree onto the item (or an empty place) and drops it.
    static DropResult Drop(QTreeWidget* target, QTreeWidgetItem* onto, const QMimeData& data,
                           Qt::KeyboardModifiers modifiers = {});
    static QStringList ChildTexts(const QTreeWidgetItem* parent);

    QTemporaryDir folder;
    QString previousUserData;
    QString previousUser;
    CMenuStore menu;
    CFavoriteStore favorites;
    CHotKeyStore hotKeys;
    EnvOptionApp app;
    IComDialog* entry = nullptr;
    DLGenvoption* dialog = nullptr;
    QStringList messages;
    MessageBoxHook previousHook;
};
