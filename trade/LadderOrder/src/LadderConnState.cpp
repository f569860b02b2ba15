// The ladder follows the query connection through the LinkManager: its window is one of the
// LinkManager's clients, so it hears every connection state. The ladder registers after the
// terminal has logged in, so a report that the query connection is up means it came back
// after a loss: the ladder then asks for the account's open-order list again, once, so that
// an order accepted while the connection was down shows (and shows once: the list replaces
// the map). The loss itself need not have been heard first: the LinkManager may pass the
// loss on after the return, when the loss starts a relogin inside its own report. The report
// comes from inside the channel's connect, before the channel has the connection in place for
// requests, so the list is asked for once the reports have settled. No order is ever sent
// again from here.
#include "LadderOrder/LadderOrderBase.h"

#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Window.h"

static_assert(CLadderOrderBase::WM_LADDER_CONN_STATE == WM_LM_CONN_STATE);

namespace {

// The LinkManager's connection states of a connection that is up.
constexpr LPARAM kQueryUp = -100;
constexpr LPARAM kQueryReconnected = -103;

} // namespace

void CLadderOrderBase::RegisterForConnState()
{
    // Without a LinkManager there is no connection to follow; the LinkManager drops the
    // window from its clients by itself once it is gone.
    const HWND linkManager = FindWindow(QString(), CMemoryImpl::GetValue2(QStringLiteral("Application"),
                                                                          QStringLiteral("LinkManager"),
                                                                          QStringLiteral("LinkManager")));
    if (linkManager && GetSafeHwnd())
        PostMessage(linkManager, WM_LM_REGISTER_CLIENT, 0, LPARAM(GetSafeHwnd()));
}

void CLadderOrderBase::OnConnState(WPARAM channel, LPARAM state)
{
    if (channel != WPARAM(CHANNEL_NET) || (state != kQueryUp && state != kQueryReconnected))
        return;
    // Reports that come together ask for one list: each one restarts the wait.
    if (GetSafeHwnd())
        SetTimer(GetSafeHwnd(), RECONNECT_TIMER, RECONNECT_SETTLE_MS);
}

LRESULT CLadderOrderBase::OnRelayedRecord(LPARAM copyData)
{
    // The LinkManager relays server notices to every client and drops each client that
    // answers 0: the ladder would hear no connection state after a notice. It takes them.
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(copyData);
    if (!data)
        return 0;
    switch (data->dwData) {
    case LCD_REAL_NOTICE:
    case LCD_MARKET_OPER_INFO:
    case LCD_DUP_CONNECT:
        return 1;
    default:
        return 0;
    }
}

void CLadderOrderBase::OnReconnectTimer()
{
    KillTimer(GetSafeHwnd(), RECONNECT_TIMER);
    m_nReconnectAsks = 1;
    OnDataReconnected();
    SetTimer(GetSafeHwnd(), RECONNECT_CHECK_TIMER, RECONNECT_CHECK_MS);
}

void CLadderOrderBase::OnReconnectCheckTimer()
{
    // An answer (OnOpenOrderList) clears the count; a list still unanswered is asked for
    // again, a few times at most.
    if (m_nReconnectAsks == 0 || m_nReconnectAsks >= RECONNECT_MAX_ASKS) {
        KillTimer(GetSafeHwnd(), RECONNECT_CHECK_TIMER);
        m_nReconnectAsks = 0;
        return;
    }
    ++m_nReconnectAsks;
    OnDataReconnected();
}
