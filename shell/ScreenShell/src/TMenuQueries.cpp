// The top menu bar's questions about the menu its strip shows: the application's screen
// menu, whose screen entries in menu order are the bar's map list.
#include "ScreenShell/TMenu.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/IApplication.h"
#include "ScreenShell/IMenu.h"


namespace {

void appendScreens(const QList<IMenuItemData*>& entries, QList<IMenuItemData*>& screens)
{
    for (IMenuItemData* entry : entries) {
        if (!entry->GetScreenNo().isEmpty())
            screens.append(entry);
        appendScreens(entry->GetChildren(), screens);
    }
}

} // namespace

QList<IMenuItemData*> CTMenu::MenuScreens() const
{
    QList<IMenuItemData*> screens;
    CMenuStore* menu = m_pMenuBar && m_pApplication ? m_pApplication->GetMenu() : nullptr;
    if (menu)
        appendScreens(menu->GetRoots(), screens);
    return screens;
}

IMenuItemData* CTMenu::FindEntry(const QString& code) const
{
    CMenuStore* menu = m_pMenuBar && m_pApplication ? m_pApplication->GetMenu() : nullptr;
    return menu && !code.isEmpty() ? menu->FindByScreenNo(code) : nullptr;
}

BOOL CTMenu::ExistMenu(const QString& code) const
{
    return FindEntry(code) != nullptr;
}

BOOL CTMenu::IsValidMap(const QString& code) const
{
    return ExistMenu(code);
}

QString CTMenu::GetMenuName(const QString& code) const
{
    IMenuItemData* entry = FindEntry(code);
    return entry ? entry->GetName() : QString();
}

QString CTMenu::GetDispN(const QString& code) const
{
    IMenuItemData* entry = FindEntry(code);
    return entry ? entry->GetDisplayName() : QString();
}

QString CTMenu::GetMap(int index) const
{
    const QList<IMenuItemData*> screens = MenuScreens();
    return index >= 0 && index < screens.size() ? screens.at(index)->GetScreenNo() : QString();
}

QString CTMenu::GetMap(const QString& code) const
{
    IMenuItemData* entry = FindEntry(code);
    return entry ? entry->GetFormFile() : QString();
}

int CTMenu::GetCountMap() const
{
    return int(MenuScreens().size());
}

int CTMenu::GetCountRootMenu() const
{
    return m_pMenuBar ? int(m_pMenuBar->GetCaptions().size()) : 0;
}

BOOL CTMenu::GetSelectList(const QString& text, QStringList& list, bool sort) const
{
    for (IMenuItemData* entry : MenuScreens()) {
        if (entry->GetDisplayName().contains(text, Qt::CaseInsensitive))
            list.append(entry->GetDisplayName());
    }
    if (sort)
        list.sort(Qt::CaseInsensitive);
    return !list.isEmpty();
}

CMenuXP* CTMenu::GetPopupMenu(int index) const
{
    if (!m_pMenuBar)
        return nullptr;
    return m_pMenuBar->GetPopup(index == -1 ? int(m_pMenuBar->GetCaptions().size()) - 1 : index);
}

void CTMenu::SelectedMenuItem()
{
    if (m_pMenuBar)
        m_pMenuBar->ResetTracking();
}

int CTMenu::PreTranslateMsg(MSG* message)
{
    if (!m_pMenuBar)
        return FALSE;
    return m_pMenuBar->PreTranslateMsg(message) ? TRUE : FALSE;
}
