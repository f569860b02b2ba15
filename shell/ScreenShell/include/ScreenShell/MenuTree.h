#pragma once

#include "platform/Window.h"

#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

class CImageListRes;
class CMenuStore;
class IMenuItemData;

// The menu tree of the frame's menu pane: one node per menu entry, the entry as the node's
// item data (DataKeeper/TreeItemData.h). Entries the user may not open are drawn in the
// system's grey-text colour but stay live: a double-click on a screen asks the main window
// to open it (WM_USER+1, wParam the screen number text), and the main window decides.
// Double-clicking a folder only expands or collapses it.
class CMainMenuTree : public QTreeWidget {
public:
    explicit CMainMenuTree(QWidget* parent = nullptr);

    // Empties the tree and fills it with the menu's entries ("[number] title" texts);
    // nothing without a menu.
    void LoadMenu(CMenuStore* menu);
    // The entry a node shows, or null.
    static IMenuItemData* EntryOf(const QTreeWidgetItem* item);
    // True when the node's entry is a screen the user may not open (drawn grey).
    static bool IsRestricted(const QTreeWidgetItem* item);
    // The double-click on the selected node: a screen without child entries is posted to
    // the main window. The window is the application's main window unless one is set.
    void OnDblClick();
    void SetNotifyWindow(HWND window) { m_hNotify = window; }
    // Folders show image 0 and screens image 2 of the list, now and after each load.
    void SetImages(const CImageListRes& images);

private:
    HWND NotifyWindow() const;
    void applyImages();

    HWND m_hNotify = 0;
    QList<QIcon> m_images;
    // The posted texts stay alive until the main window reads them: one per screen
    // number, kept as long as the tree.
    QSet<QString> m_postedScreens;
};

// The user tree of the frame's user-menu pane: the user's favourites (filled by the frame)
// followed by the node "User Layout" with one node per saved screen layout
// ("<private user data>/Layout/*.xml"). A double-click on a layout loads it into the main
// window.
class CUserMenuTree : public QTreeWidget {
public:
    // A node's image index (template nodes 1, file nodes 2) in this role of column 0.
    static constexpr int kImageRole = Qt::UserRole + 1;
    // The file of a layout node (its shown title may be cut) in this role.
    static constexpr int kLayoutPathRole = Qt::UserRole + 2;
    // Titles are shown cut to this many characters.
    static constexpr int kMaxTitleLength = 59;

    explicit CUserMenuTree(QWidget* parent = nullptr);

    // Appends the built-in template's nodes: "User Layout" with the layout files.
    void LoadUserLayouts();
    // Appends the nodes of a template: a line's leading tabs are its level; "FILE|<pattern>"
    // one level below a node lists the layout folder's matching files under that node
    // (the folder is created when missing); "//" lines are comments; empty lines are skipped.
    void LoadTemplate(const QStringList& lines);
    // "<private user data>/Layout/".
    static QString LayoutFolder();

    // The double-click on the selected node: a layout file node is loaded, the top node
    // does nothing. The loader is the main frame's layout load unless one is set.
    void OnDblClick();
    using LayoutLoader = std::function<void(const QString& path)>;
    // test seam
    void SetLayoutLoader(LayoutLoader loader) { m_loader = std::move(loader); }
    void SetImages(const CImageListRes& images);

private:
    // Adds the lines from `index` on at `level` below `parent` (top level when null);
    // returns at the first line above that level.
    void addLines(const QStringList& lines, int& index, QTreeWidgetItem* parent, int level);
    void addFiles(const QString& pattern, QTreeWidgetItem* parent);
    QTreeWidgetItem* newNode(QTreeWidgetItem* parent, const QString& text, int image);

    LayoutLoader m_loader;
    QList<QIcon> m_images;
};
