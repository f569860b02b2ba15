// The server's hidden window: the link's messages, the refresh timer and the search for
// the link's window.
#include "KavraRTD.h"

#include "platform/CopyDataText.h"
#include "platform/WindowTree.h"

#include <QCoreApplication>

namespace {

const QString kLinkClass = QStringLiteral("TradeControls.ExcelLink.1");
// Tried in this order; the first class with an open window decides where the link is looked for.
const QStringList kHostClasses = {QStringLiteral("ZORA.ScreenHost.1"), QStringLiteral("ZORA.ScreenComposer.1")};
constexpr UINT kRefreshMs = 50;
// The timer's id is 0, which is why "not running" is marked by -1.
constexpr UINT_PTR kTimerEvent = 0;

// Codes the link sends to this window, apart from those the server sends out.
enum : ULONG_PTR { kCodeValues = 1, kCodeStartTimer = 4, kCodeStopTimer = 5 };

} // namespace

CMsgWindowImpl::CMsgWindowImpl()
{
    m_hWnd.Create(this, this);
}

CMsgWindowImpl::~CMsgWindowImpl()
{
    // The timer goes first, as KillTimer needs the window's handle.
    StopTimer();
    m_hWnd.Reset();
    Detach();
}

void CMsgWindowImpl::Attach(CKavraRTD* server, IRTDUpdateEvent* callback)
{
    m_pServer = server;
    m_pCallback = callback;
}

void CMsgWindowImpl::Detach()
{
    m_pServer = nullptr;
    m_pCallback = nullptr;
}

HWND CMsgWindowImpl::FindLink()
{
    // The found window is reused while it exists. Once it is gone, as after a restart of the
    // terminal, the next send searches anew.
    if (m_hLink && IsWindow(m_hLink))
        return m_hLink;
    m_hLink = 0;
    for (const QString& hostClass : kHostClasses) {
        if (const HWND host = FindWindow(hostClass, QString())) {
            m_hLink = FindDescendantWindow(host, kLinkClass);
            break;
        }
    }
    return m_hLink;
}

bool CMsgWindowImpl::SendToLink(ULONG_PTR code, const QString& text)
{
    const HWND link = FindLink();
    if (!link)
        return false;
    // The size is in bytes and includes the closing zero: "17.A.price" has 10 characters and gives
    // 22. The data points into the text itself, which stays alive until SendMessage returns.
    COPYDATASTRUCT data{code, DWORD((text.size() + 1) * 2), const_cast<void*>(static_cast<const void*>(text.utf16()))};
    SendMessage(link, WM_COPYDATA, WPARAM(GetSafeHwnd()), LPARAM(&data));
    // True says that a link was found; its reply is not looked at.
    return true;
}

void CMsgWindowImpl::StartTimer()
{
    // A second start changes nothing, so each value list may call this.
    if (m_nTimerId != -1)
        return;
    SetTimer(GetSafeHwnd(), kTimerEvent, kRefreshMs);
    m_nTimerId = int(kTimerEvent);
}

void CMsgWindowImpl::StopTimer()
{
    if (m_nTimerId == -1)
        return;
    KillTimer(GetSafeHwnd(), UINT_PTR(m_nTimerId));
    m_nTimerId = -1;
}

LRESULT CMsgWindowImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        // Ticks without an attached server and callback are swallowed.
        if (m_pServer && m_pCallback)
            m_pCallback->UpdateNotify();
        return 0;
    }
    if (message != WM_COPYDATA)
        return DefWindowProc(GetSafeHwnd(), message, wParam, lParam);
    if (!m_pServer)
        return 1;
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // A null pointer becomes a code that matches no case and is answered 1, like an unknown code.
    switch (data ? data->dwData : ~ULONG_PTR(0)) {
    case kCodeValues:
        m_pServer->TakeValues(CopyDataText(data));
        // The link never asks for the timer (code 4): values start it, code 5 stops it.
        StartTimer();
        return 1;
    case kCodeStartTimer:
        StartTimer();
        return 0;
    case kCodeStopTimer:
        StopTimer();
        return 0;
    }
    return 1;
}
