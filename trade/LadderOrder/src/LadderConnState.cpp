// The ladder follows the query connection through the LinkManager: its window is one of the
// LinkManager's clients, so it hears every connection state. When the query connection comes
// back after it was lost, the ladder asks for the account's open-order list again, once, so
// that an order accepted while the connection was down shows (and shows once: the list
// replaces the map). No order is ever sent again from here.
#include "LadderOrder/LadderOrderBase.h"

#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Window.h"

static_assert(CLadderOrderBase::WM_LADDER_CONN_STATE == WM_LM_CONN_STATE);

namespace {

// The LinkManager's connection states of the query connection.
constexpr LPARAM kQueryUp = -100;
constexpr LPARAM kQueryReconnected = -103;
constexpr LPARAM kQueryClosed = -104;
constexpr LPARAM kQueryLost = -105;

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
    if (channel != WPARAM(CHANNEL_NET))
        return;
    switch (state) {
    case kQueryClosed:
    case kQueryLost:
        m_bQueryLost = true;
        break;
    case kQueryUp:
    case kQueryReconnected:
        if (m_bQueryLost && GetSafeHwnd()) {
            m_bQueryLost = false;
            PostMessage(GetSafeHwnd(), WM_LADDER_RECONNECTED, 0, 0);
        }
        break;
    default:
        break;
    }
}
