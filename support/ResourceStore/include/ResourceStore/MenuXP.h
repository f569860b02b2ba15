#pragma once

#include "platform/Export.h"
#include "platform/WinMenu.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QString>

// A popup menu drawn in the store's colours. Items carry their command ids; the usual
// menu operations address an item by command id (MF_BYCOMMAND) or by position
// (MF_BYPOSITION). A popup item's id is the submenu (a QMenu pointer), as on Windows.
class KAVRA_EXPORT CMenuXP : public QMenu {
public:
    explicit CMenuXP(QWidget* parent = nullptr);

    // The theme's standard menu colours.
    void SetBasicMenuColor();

    // The XP look of a window's menus: a property of the window that its menus follow.
    static void EnableXPLook(QWidget* window, BOOL enable);
    static BOOL HasXPLook(const QWidget* window);
    // Gives the menu the XP look in the standard colours when the window has the property.
    static void ApplyXPLookToWindowMenu(const QWidget* window, QMenu* menu);
    // Non-zero when the item was added.
    int AppendMenuX(UINT flags, UINT_PTR id = 0, const QString& text = QString(), const QIcon& icon = QIcon());
    int InsertMenuX(UINT position, UINT flags, UINT_PTR id = 0, const QString& text = QString(),
                    const QIcon& icon = QIcon());
    QString GetStringX(UINT item, UINT flags = MF_BYCOMMAND) const;
    // Removes every item; with deleteSubmenus the submenus this menu owns are freed too.
    void Clear(bool deleteSubmenus = true);
    void SetFont(const QFont& font) { setFont(font); }

    void SetBackColor(COLORREF color);
    void SetTextColor(COLORREF color);
    void SetDisabledTextColor(COLORREF color);
    void SetSelectedBarColor(COLORREF color);
    void SetSelectedTextColor(COLORREF color);
    void SetSeparatorColor(COLORREF color);
    void SetIconAreaColor(COLORREF color) { m_iconArea = color; }
    void SetSideBarStartColor(COLORREF color) { m_sideBarStart = color; }
    void SetSideBarEndColor(COLORREF color) { m_sideBarEnd = color; }
    void SetMenuStyle(int style) { m_style = style; }
    int GetMenuStyle() const { return m_style; }
    COLORREF GetBackColor() const { return m_back; }
    COLORREF GetTextColor() const { return m_text; }

    // The menu operations of the class library.
    BOOL CreatePopupMenu() { return TRUE; }
    BOOL DestroyMenu() { Clear(true); return TRUE; }
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const QString& text = QString())
    {
        return AppendMenuX(flags, id, text);
    }
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const QString& text = QString())
    {
        return InsertMenuX(position, flags, id, text);
    }
    BOOL DeleteMenu(UINT item, UINT flags);
    BOOL RemoveMenu(UINT item, UINT flags);
    // Previous state (MF_GRAYED / MF_CHECKED) or -1 when there is no such item.
    UINT EnableMenuItem(UINT item, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuItemCount() const { return int(actions().size()); }
    // The command id at the position; -1 for a popup, 0 for a separator or none.
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT item, QString& text, UINT flags) const;
    QMenu* GetSubMenu(int position) const;
    // Shows the menu at (x, y). With TPM_RETURNCMD the chosen command id is returned
    // (0 for none); otherwise the choice is posted to the owner as WM_COMMAND (unless
    // TPM_NONOTIFY) and the result is non-zero when something was chosen.
    int TrackPopupMenu(UINT flags, int x, int y, HWND owner = 0);

    // The action of an item, or null.
    QAction* FindItem(UINT item, UINT flags) const;

private:
    QAction* makeItem(UINT flags, UINT_PTR id, const QString& text, const QIcon& icon);
    void applyColors();
    // Takes the item out of the menu and frees what this menu owns of it.
    void discard(QAction* action, bool deleteSubmenu);

    COLORREF m_back;
    COLORREF m_text;
    COLORREF m_disabledText;
    COLORREF m_selectedBar;
    COLORREF m_selectedText;
    COLORREF m_separator;
    COLORREF m_iconArea;
    COLORREF m_sideBarStart;
    COLORREF m_sideBarEnd;
    int m_style = 0;
};
