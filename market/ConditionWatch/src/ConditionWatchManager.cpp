/*
 * Ties the condition items to the hidden window that receives hub messages, to the data link and
 * to the list controls. Create fixes the file path, registers the window and then loads the saved
 * items; OnDestroy undoes this in reverse, saving before the items go. Events reach the controls
 * through SendMessage, so they are handled before the senders return.
 */
#include "ConditionWatch/ConditionWatchManager.h"

#include "ConditionDataWnd.h"
#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "Memory/MemoryImpl.h"

ConditionWatchManager::ConditionWatchManager()
{
    for (int item = 0; item < kItemTypeCount; ++item)
        for (int control = 0; control < kControlTypeCount; ++control)
            m_keepers[item][control] =
                std::make_unique<conditionwatch::CDataKeeper>(typeItem(item), typeControl(control));
}

ConditionWatchManager::~ConditionWatchManager()
{
    // Without a registered window nothing was loaded here, so nothing is saved and the items are
    // just freed.
    if (m_hWnd) {
        OnDestroy();
        UnregisterWindow(m_hWnd);
        m_hWnd = 0;
    }
    RemoveAllData();
}

int ConditionWatchManager::Create(QWidget* parent, IApplication* app)
{
    m_pApp = app;
    // The path is set once, and before OnCreate, which reads the file. Without an application it
    // stays empty, and the dictionary is then neither read nor written. With no user id, the
    // folder under the user-data directory is Guest.
    if (app && m_strDictPath.isEmpty()) {
        QString user = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID")).trimmed();
        // The user id becomes one folder name that cannot climb out of the user-data folder.
        user = user.isEmpty() ? QStringLiteral("Guest") : CMemoryImpl::SafeFolderName(user);
        m_strDictPath = QStringLiteral("%1\\%2\\%3").arg(CMemoryImpl::GetUserDataDir(), user,
                                                        QStringLiteral("SCDictEnc.dat"));
    }
    // A repeated call takes over the application object but does not load the items again.
    if (m_hWnd)
        return 1;
    setParent(parent);
    setGeometry(0, 0, 0, 0);
    hide();
    m_hWnd = RegisterWindow(this, this);
    if (m_hWnd)
        OnCreate();
    return 1;
}

int ConditionWatchManager::OnCreate()
{
    ReadDict();
    return 0;
}

IConditionDataLink* ConditionWatchManager::DataLink()
{
    // The data window (and the data sources it loads) is made with the first request, so
    // that a user without conditions runs no hub of the condition watch.
    if (!m_pLink && m_hWnd && !m_bLinkTried) {
        // Set before the attempt, so a failed Create is not tried again with each request; the
        // local pointer then frees the window.
        m_bLinkTried = true;
        auto link = std::make_unique<CConditionDataWnd>(m_hWnd);
        if (link->Create(m_hWnd, nullptr, kDataWindowId)) {
            m_pLink = link.get();
            m_ownLink = std::move(link);
        }
    }
    return m_pLink;
}

// Order matters: real-time registrations are dropped while the link still exists, and the list is
// written before RemoveAllData, which would otherwise leave an empty list to save.
void ConditionWatchManager::OnDestroy()
{
    if (m_pLink)
        m_pLink->DoUnRegisterAll();
    if (m_ownLink) {
        // Cleared before the window is destroyed, so nothing reaches it through m_pLink meanwhile.
        // A link not held by m_ownLink keeps its pointer.
        m_pLink = nullptr;
        m_ownLink.reset();
    }
    // ReadDict sets the flag when the file could not be read; skipping the write keeps that file
    // from being replaced by a list that lacks its items.
    if (!m_bKeepUnreadFile)
        WriteDict();
    RemoveAllData();
}

LRESULT ConditionWatchManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HUB_RQ_DATA:
        return OnRecvRQData2(wParam, lParam);
    case WM_HUB_REAL_DATA:
        return OnRecvRealData(wParam, lParam);
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// ---- list controls

int ConditionWatchManager::FindCSCtrl(int itemType, int controlType, HWND window) const
{
    if (itemType < 0 || itemType >= kItemTypeCount || controlType < 0 || controlType >= kControlTypeCount)
        return 0;
    return m_arrCtrl[itemType][controlType].contains(window) ? 1 : 0;
}

// Out-of-range types and a zero window are ignored, and a window registered twice is kept once, so
// it gets an event once.
void ConditionWatchManager::RegistCSCtrl(int itemType, int controlType, HWND window)
{
    if (!window || itemType < 0 || itemType >= kItemTypeCount || controlType < 0 || controlType >= kControlTypeCount)
        return;
    if (!FindCSCtrl(itemType, controlType, window))
        m_arrCtrl[itemType][controlType].append(window);
}

void ConditionWatchManager::UnregistCSCtrl(HWND window)
{
    for (auto& lists : m_arrCtrl)
        for (QList<HWND>& list : lists)
            list.removeAll(window);
}

// Reaches the controls registered under the stock item type; SendEventToControl picks the list by
// the item's own type instead.
void ConditionWatchManager::SendEventToAllControl(int controlType, const QString& event, void* p)
{
    if (controlType < 0 || controlType >= kControlTypeCount)
        return;
    // A control may unregister itself while it handles the event: walk a copy.
    const QList<HWND> windows = m_arrCtrl[typeItemStock][controlType];
    for (HWND window : windows)
        SendMessage(window, WM_CONDITION_EVENT, WPARAM(event.utf16()), LPARAM(p));
}

void ConditionWatchManager::SendEventToControl(const QString& event, CDataBase* item)
{
    if (!item)
        return;
    const int itemType = item->GetItemType();
    const int controlType = item->GetControlType();
    if (itemType < 0 || itemType >= kItemTypeCount || controlType < 0 || controlType >= kControlTypeCount)
        return;
    const QList<HWND> windows = m_arrCtrl[itemType][controlType];
    // The event text and the item are passed as bare pointers, which hold because SendMessage
    // returns after the control has handled them. A control that needs the text later must copy
    // it.
    for (HWND window : windows)
        SendMessage(window, WM_CONDITION_EVENT, WPARAM(event.utf16()), LPARAM(item));
}

void ConditionWatchManager::SendSiseToControl(CSise* sise)
{
    const int itemType = sise->GetItemType();
    if (itemType < 0 || itemType >= kItemTypeCount)
        return;
    const QList<HWND> windows = m_arrCtrl[itemType][typeControlCondition];
    for (HWND window : windows)
        SendMessage(window, WM_CONDITION_QUOTE, 0, LPARAM(sise));
}

void ConditionWatchManager::RefreshData()
{
    SendEventToAllControl(typeControlCondition, QStringLiteral("REFRESH"), nullptr);
}
