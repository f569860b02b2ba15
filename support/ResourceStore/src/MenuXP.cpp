/*
 * A QMenu that is driven with Windows-style menu flags and command numbers. Items become QActions
 * that carry their command number as data, which searching, state queries and tracking read back.
 * A submenu enters through its own menu action, so removal has to treat it differently from a
 * plain item. The colours are kept as fields and turned into one style sheet whenever one of the
 * sheet's colours is set.
 */
#include "ResourceStore/MenuXP.h"

#include "ResourceStore/ColorRes.h"
#include "platform/Window.h"

#include <QAction>

namespace {

// Returned where no item matches, and by GetMenuItemID for a submenu. All bits are set, so it
// cannot be mistaken for a set of state flags.
constexpr UINT kNoItem = UINT(-1);

QString cssColor(COLORREF color)
{
    return ColorFromRef(color).name();
}

constexpr char kXPLookProperty[] = "menuXPLook";

// The basic colours, used both for a new CMenuXP and for plain menus styled by
// ApplyXPLookToWindowMenu.
struct MenuColors {
    COLORREF back = RGB(255, 255, 255);
    COLORREF text = RGB(0, 0, 0);
    COLORREF disabledText = RGB(160, 160, 160);
    COLORREF selectedBar = RGB(204, 228, 247);
    COLORREF selectedText = RGB(0, 0, 0);
    COLORREF separator = RGB(200, 200, 200);
};

QString styleSheetOf(const MenuColors& c)
{
    return QStringLiteral("QMenu { background: %1; color: %2; }"
                          "QMenu::item:disabled { color: %3; }"
                          "QMenu::item:selected { background: %4; color: %5; }"
                          "QMenu::separator { height: 1px; background: %6; margin: 2px 4px; }")
        .arg(cssColor(c.back), cssColor(c.text), cssColor(c.disabledText), cssColor(c.selectedBar),
             cssColor(c.selectedText), cssColor(c.separator));
}

} // namespace

CMenuXP::CMenuXP(QWidget* parent)
    : QMenu(parent)
{
    SetBasicMenuColor();
}

void CMenuXP::SetBasicMenuColor()
{
    const MenuColors basic;
    m_back = basic.back;
    m_text = basic.text;
    m_disabledText = basic.disabledText;
    m_selectedBar = basic.selectedBar;
    m_selectedText = basic.selectedText;
    m_separator = basic.separator;
    m_iconArea = RGB(240, 240, 240);
    m_sideBarStart = RGB(0, 0, 128);
    m_sideBarEnd = RGB(0, 0, 255);
    applyColors();
}

void CMenuXP::applyColors()
{
    // The values fill MenuColors by position, so their order must match the order of its fields.
    setStyleSheet(styleSheetOf({m_back, m_text, m_disabledText, m_selectedBar, m_selectedText, m_separator}));
}

void CMenuXP::EnableXPLook(QWidget* window, BOOL enable)
{
    // Setting an invalid QVariant removes the dynamic property, and HasXPLook then reads false.
    if (window)
        window->setProperty(kXPLookProperty, enable ? QVariant(true) : QVariant());
}

BOOL CMenuXP::HasXPLook(const QWidget* window)
{
    return window && window->property(kXPLookProperty).toBool() ? TRUE : FALSE;
}

void CMenuXP::ApplyXPLookToWindowMenu(const QWidget* window, QMenu* menu)
{
    // The menu may be any QMenu with no colours of its own, so it gets the basic ones.
    if (menu && HasXPLook(window))
        menu->setStyleSheet(styleSheetOf(MenuColors()));
}

void CMenuXP::SetBackColor(COLORREF color) { m_back = color; applyColors(); }
void CMenuXP::SetTextColor(COLORREF color) { m_text = color; applyColors(); }
void CMenuXP::SetDisabledTextColor(COLORREF color) { m_disabledText = color; applyColors(); }
void CMenuXP::SetSelectedBarColor(COLORREF color) { m_selectedBar = color; applyColors(); }
void CMenuXP::SetSelectedTextColor(COLORREF color) { m_selectedText = color; applyColors(); }
void CMenuXP::SetSeparatorColor(COLORREF color) { m_separator = color; applyColors(); }

// Makes the action but does not add it. For MF_POPUP the id is the address of a QMenu, and the
// action returned belongs to that menu, not to this one. Returns null only for a null submenu.
// MF_SEPARATOR is tested first and wins if both flags are set.
QAction* CMenuXP::makeItem(UINT flags, UINT_PTR id, const QString& text, const QIcon& icon)
{
    QAction* action = nullptr;
    if (flags & MF_SEPARATOR) {
        action = new QAction(this);
        action->setSeparator(true);
    } else if (flags & MF_POPUP) {
        auto* sub = reinterpret_cast<QMenu*>(id);
        if (!sub)
            return nullptr;
        sub->setTitle(text);
        if (!icon.isNull())
            sub->setIcon(icon);
        action = sub->menuAction();
    } else {
        action = new QAction(icon, text, this);
        action->setData(QVariant::fromValue<qulonglong>(id));
        // Only a checkable action can show a check, so both settings follow the same flag. An item
        // added unchecked becomes checkable later in CheckMenuItem.
        action->setCheckable((flags & MF_CHECKED) != 0);
        action->setChecked((flags & MF_CHECKED) != 0);
    }
    action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
    return action;
}

int CMenuXP::AppendMenuX(UINT flags, UINT_PTR id, const QString& text, const QIcon& icon)
{
    QAction* action = makeItem(flags, id, text, icon);
    if (!action)
        return 0;
    addAction(action);
    return 1;
}

int CMenuXP::InsertMenuX(UINT position, UINT flags, UINT_PTR id, const QString& text, const QIcon& icon)
{
    // The position is an index with MF_BYPOSITION and otherwise the command number of the item to
    // insert before. An index of UINT(-1) turns into -1, which matches nothing, so the new item
    // goes to the end.
    QAction* before = (flags & MF_BYPOSITION) ? actions().value(int(position)) : FindItem(position, MF_BYCOMMAND);
    QAction* action = makeItem(flags & ~MF_BYPOSITION, id, text, icon);
    if (!action)
        return 0;
    insertAction(before, action); // appends when there is no such item
    return 1;
}

QAction* CMenuXP::FindItem(UINT item, UINT flags) const
{
    const QList<QAction*> items = actions();
    if (flags & MF_BYPOSITION)
        return items.value(int(item));
    for (QAction* action : items) {
        // Separators and submenus carry no command number; their empty data would read as 0 and
        // match a search for item 0. Submenus are not searched.
        if (!action->isSeparator() && !action->menu() && action->data().toULongLong() == item)
            return action;
    }
    return nullptr;
}

QString CMenuXP::GetStringX(UINT item, UINT flags) const
{
    const QAction* action = FindItem(item, flags);
    return action ? action->text() : QString();
}

// Takes the action out and frees only what this menu owns. A submenu's action belongs to the
// submenu, so it is never deleted directly: it goes with the submenu, and only if that is a child
// of this menu.
void CMenuXP::discard(QAction* action, bool deleteSubmenu)
{
    removeAction(action);
    if (QMenu* sub = action->menu()) {
        if (deleteSubmenu && sub->parent() == this)
            delete sub;
    } else if (action->parent() == this) {
        delete action;
    }
}

void CMenuXP::Clear(bool deleteSubmenus)
{
    // Works on a copy of the list, as each discard changes the menu's own.
    const QList<QAction*> items = actions();
    for (QAction* action : items)
        discard(action, deleteSubmenus);
}

BOOL CMenuXP::DeleteMenu(UINT item, UINT flags)
{
    QAction* action = FindItem(item, flags);
    if (!action)
        return FALSE;
    discard(action, true);
    return TRUE;
}

BOOL CMenuXP::RemoveMenu(UINT item, UINT flags)
{
    QAction* action = FindItem(item, flags);
    if (!action)
        return FALSE;
    // Unlike DeleteMenu this frees nothing: the action or submenu lives on with its owner and can
    // be added again.
    removeAction(action);
    return TRUE;
}

UINT CMenuXP::GetMenuState(UINT item, UINT flags) const
{
    const QAction* action = FindItem(item, flags);
    if (!action)
        return kNoItem;
    UINT state = 0;
    if (!action->isEnabled())
        state |= MF_GRAYED;
    if (action->isChecked())
        state |= MF_CHECKED;
    if (action->isSeparator())
        state |= MF_SEPARATOR;
    if (action->menu())
        state |= MF_POPUP;
    return state;
}

UINT CMenuXP::EnableMenuItem(UINT item, UINT flags)
{
    QAction* action = FindItem(item, flags);
    if (!action)
        return kNoItem;
    // Taken before the change, because the caller gets the old state back. The flags serve twice:
    // MF_BYPOSITION says how to find the item, the others what to set.
    const UINT previous = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
    return previous;
}

UINT CMenuXP::CheckMenuItem(UINT item, UINT flags)
{
    QAction* action = FindItem(item, flags);
    if (!action)
        return kNoItem;
    const UINT previous = action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    // Needed for items added without MF_CHECKED, which are not checkable yet.
    action->setCheckable(true);
    action->setChecked((flags & MF_CHECKED) != 0);
    return previous;
}

// 0 stands for a separator or a position outside the menu, kNoItem for a submenu.
UINT CMenuXP::GetMenuItemID(int position) const
{
    const QAction* action = actions().value(position);
    if (!action || action->isSeparator())
        return 0;
    if (action->menu())
        return kNoItem;
    return UINT(action->data().toULongLong());
}

int CMenuXP::GetMenuString(UINT item, QString& text, UINT flags) const
{
    text = GetStringX(item, flags);
    return int(text.size());
}

QMenu* CMenuXP::GetSubMenu(int position) const
{
    const QAction* action = actions().value(position);
    return action ? action->menu() : nullptr;
}

// Blocks until the menu closes. With TPM_RETURNCMD the result is the command number, so an item
// numbered 0 looks the same as no choice. Otherwise 1 means that something was chosen, and the
// command is posted to the owner unless TPM_NONOTIFY is set.
int CMenuXP::TrackPopupMenu(UINT flags, int x, int y, HWND owner)
{
    QAction* chosen = exec(QPoint(x, y));
    if (!chosen || chosen->menu() || chosen->isSeparator())
        return 0;
    const UINT id = UINT(chosen->data().toULongLong());
    if (flags & TPM_RETURNCMD)
        return int(id);
    if (!(flags & TPM_NONOTIFY) && owner)
        PostMessage(owner, WM_COMMAND, id, 0);
    return 1;
}
