#pragma once

#include "DataKeeper/MenuItemData.h"
#include "platform/Export.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QTreeWidget;
class CMenuItem;

// A tab group of the menu: the entries sharing one tab group number.
class KAVRA_EXPORT CMenuGroup {
public:
    explicit CMenuGroup(int number) : m_number(number) {}
    int GetNumber() const { return m_number; }
    const QList<IMenuItemData*>& GetItems() const { return m_items; }

private:
    friend class CMenuStore;
    int m_number;
    QList<IMenuItemData*> m_items;
};

// The screen menu with its per-role rights (the screen catalogue, menu table and menu
// manager of the callers are this one store).
//
// Menu file (XML, "MainMenu<language>.xml"): nested <Item> elements under the root with
// the attributes screen, name, tr, file, type (0-7), kind, display, multi, tabgroup,
// reuse, and rights="role:HH;role:HH" (a hex rights byte per role value). An item without
// a screen number is a folder.
//
// Rights: right n (1 to 6) is the bit 0x80 >> (n - 1) of a role's byte. A user holds it
// on an entry when one of the user's roles (Memory "Login::USERSYSTEM", role values
// separated by commas) has the bit; an entry without any rights bytes, and a folder, is
// open to everyone.
class KAVRA_EXPORT CMenuStore {
public:
    CMenuStore();
    ~CMenuStore();
    CMenuStore(const CMenuStore&) = delete;
    CMenuStore& operator=(const CMenuStore&) = delete;

    // Replaces the menu with the file's; FALSE (and the menu unchanged) when the file is
    // missing or broken (logged).
    BOOL Load(const QString& path);
    BOOL LoadFromText(const QByteArray& xml);
    // Writes the menu (UTF-8 XML) through a temporary file; FALSE when it cannot.
    BOOL Save(const QString& path) const;
    QByteArray SaveToText() const;
    void Clear();

    const QList<IMenuItemData*>& GetRoots() const { return m_roots; }
    IMenuItemData* FindByScreenNo(const QString& screenNo) const;
    IMenuItemData* FindScreen(const QString& screenNo) const { return FindByScreenNo(screenNo); }
    IMenuItemData* FindNode(const QString& screenNo) const { return FindByScreenNo(screenNo); }
    IMenuItemData* FindByTrCode(const QString& trCode) const;
    // By form file text: "\" and "/" alike, case ignored, with or without the form folder.
    IMenuItemData* FindByFormFile(const QString& file) const;
    // Menu command ids run from 1000 in menu order over the entries with screen numbers.
    IMenuItemData* FindByCommandId(int commandId) const;
    // Appends the entries of the group in menu order.
    void GetGroupItems(const CMenuGroup* group, QList<IMenuItemData*>& list) const;

    // Non-zero when the user holds right n (1 to 6) on the entry.
    int HasRight(const IMenuItemData* entry, int right) const;
    int HasMenuRight(const IMenuItemData* entry, int right) const { return HasRight(entry, right); }
    // By TR code; a TR code the menu does not know is not restricted.
    int HasRight(const QString& trCode, int right) const;
    // The roles of the user; read from Memory unless set here.
    void SetUserRoles(const QList<int>& roles);
    QList<int> GetUserRoles() const;

    // Fills the tree with one item per entry, the entry as item data (TreeItemData.h).
    // includeScreens 0 puts folders only; rightsOnly leaves out screens the user may not
    // open; displayNames shows "[number] title" instead of the title.
    void FillTree(QTreeWidget* tree, int includeScreens = 1, int rightsOnly = 0, int displayNames = 1) const;
    // Puts the menu into a menu: folders as submenus, screens as commands with their
    // command ids (disabled without the right to open, or switched off).
    void FillMenu(QMenu* menu) const;

    // Switches the entry of the TR code on or off; FALSE when no entry has that code.
    BOOL EnableByTrCode(const QString& trCode, BOOL enable);
    // The entry's mark by its TR code, or by its screen number when it has none; FALSE
    // when there is no such entry.
    BOOL SetMarkOf(const IMenuItemData* entry, bool marked);
    // Tells the menus made from the store to show it again (a script changed entries);
    // each holder of such a menu listens with its own key and stops before it goes.
    using RefreshListener = std::function<void()>;
    void AddRefreshListener(const void* key, RefreshListener listener);
    void RemoveRefreshListener(const void* key);
    void Refresh();

    // Texts handed to the store by the rights dialog; kept in order.
    void AddString(const QString& text) { m_strings << text; }
    const QStringList& GetStrings() const { return m_strings; }

private:
    void index();

    QList<IMenuItemData*> m_roots;
    std::vector<std::unique_ptr<CMenuItem>> m_items;
    QHash<QString, IMenuItemData*> m_byScreen;
    QHash<QString, IMenuItemData*> m_byTrCode;
    QHash<int, IMenuItemData*> m_byCommand;
    std::vector<std::unique_ptr<CMenuGroup>> m_groups;
    QStringList m_strings;
    QList<QPair<const void*, RefreshListener>> m_refreshListeners;
    bool m_rolesSet = false;
    QList<int> m_roles;
};
