// The WM_COPYDATA codes of the LinkManager window.
#include "LinkManagerDlg.h"

#include "LogService/Log.h"
#include "WireProtocol/LinkManagerMessages.h"

#include <cstring>

namespace {

void logWarning(int line, const QString& text)
{
    CLog::SetInfo(line, "LinkManagerDlg", CLog::LOG_WARNING);
    CLog::Write(text);
}

// A heap block for the channel: count bytes of the record from offset, then a zero byte.
BYTE* recordPiece(const BYTE* record, int offset, int count)
{
    BYTE* block = AllocChannelBlock(std::size_t(count) + 1);
    if (block)
        std::memcpy(block, record + offset, std::size_t(count));
    return block;
}

// Overwrites a block that held a secret before it is released.
void wipe(void* block, std::size_t size)
{
    volatile BYTE* bytes = static_cast<volatile BYTE*>(block);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

} // namespace

LRESULT CLinkManagerDlg::OnCopyData(HWND sender, const COPYDATASTRUCT* data)
{
    if (!data)
        return 0;
    CLog::SetInfo(__LINE__, "LinkManagerDlg", CLog::LOG_INFO);
    CLog::Log("OnCopyData (%x) with data(%d)", sender, LONG(data->dwData));

    switch (data->dwData) {
    case CHANNEL_FORM_DOWNLOAD:
    case LCD_CHANNEL_PACKET:
        return ForwardPacket(sender, data);
    case LCD_CERT_INFO:
        return ForwardCertInfo(data);
    case LCD_PROXY_INFO:
    case LCD_LOG_STATE:
        return PostToChannelOf(data);
    case LCD_SECURITY:
        return 1;
    case LCD_EXT_INTERFACE_COUNT:
        m_workers->SetStopFlag(int(data->cbData));
        InsertStatusTop(FormatString("** External Interface ** : %d", LONG(data->cbData)));
        return 1;
    case DEF_IPINFO_DISCONNECT: {
        IChannelPlugIn* plugIn = m_channels.Find(CHANNEL_NET);
        if (!plugIn)
            return 0;
        // The application object sends no data and means the login socket (0); the data
        // source sends the socket number as the byte count, with the channel as data.
        const WPARAM selector = data->lpData ? WPARAM(data->cbData) : 0;
        PostMessage(plugIn->GetWnd(), WM_CHANNEL_REQUEST, selector, DEF_IPINFO_DISCONNECT);
        return 1;
    }
    case DEF_PORTINFO_CHANGE: {
        if (!data->lpData || data->cbData < sizeof(PortChange)) {
            logWarning(__LINE__, FormatString("Port change of %d bytes refused: two ports expected.",
                                              LONG(data->cbData)));
            return 0;
        }
        PortChange ports;
        std::memcpy(&ports, data->lpData, sizeof ports);
        bool found = false;
        const LRESULT result = SendToNetChannel(WPARAM(&ports), DEF_PORTINFO_CHANGE, &found);
        return found && result != 0 ? 1 : 0;
    }
    case DEF_LOGIN_PRECONNECT: {
        bool found = false;
        const LRESULT result = SendToNetChannel(0, DEF_LOGIN_PRECONNECT, &found);
        return found ? result : 0;
    }
    case DEF_RECONNECT_SERVER: {
        bool found = false;
        SendToNetChannel(0, DEF_RECONNECT_SERVER, &found);
        return found ? 1 : 0;
    }
    case LCD_SESSION_KEY: {
        if (!FromRegisteredClient(LCD_SESSION_KEY) || !m_channels.Find(CHANNEL_NET))
            return 0;
        const std::size_t length = data->lpData ? data->cbData : 0;
        BYTE* block = AllocChannelBlock(length + 1);
        if (!block)
            return 0;
        if (length)
            std::memcpy(block, data->lpData, length);
        bool found = false;
        SendToNetChannel(WPARAM(block), LCD_SESSION_KEY, &found);
        wipe(block, length + 1);
        FreeChannelBlock(block);
        return 1;
    }
    case LCD_REG_ORDER_REAL:
        if (!FromRegisteredClient(LCD_REG_ORDER_REAL))
            return 0;
        for (IChannelPlugIn* plugIn : m_channels.All())
            plugIn->SetOrderRealHandle(sender);
        return 1;
    case LCD_REG_REAL:
        for (IChannelPlugIn* plugIn : m_channels.All())
            plugIn->SetRealHandle(sender);
        return 1;
    case LCD_REAL_NOTICE:
    case LCD_MARKET_OPER_INFO:
    case LCD_DUP_CONNECT:
        RelayToClients(data);
        return 1;
    default:
        return 1;
    }
}

LRESULT CLinkManagerDlg::ForwardPacket(HWND sender, const COPYDATASTRUCT* data)
{
    IChannelPlugIn* plugIn = m_channels.Find(int(data->dwData));
    if (!plugIn) {
        InsertStatusTop(QStringLiteral("Invalid Channel"));
        return 0;
    }
    InsertStatusTop(FormatString("HWND %x, Len %d", sender, LONG(data->cbData)));
    ChannelRequest* request = NewChannelRequest(sender, data->lpData, LONG(data->cbData));
    if (!request)
        return 0;
    // From the post on the channel owns the request; a post that fails leaves it here.
    if (!PostMessage(plugIn->GetWnd(), WM_CHANNEL_REQUEST, WPARAM(request), CHANNEL_REQUEST_PACKET)) {
        FreeChannelRequest(request);
        return 0;
    }
    return 1;
}

LRESULT CLinkManagerDlg::ForwardCertInfo(const COPYDATASTRUCT* data)
{
    if (!data->lpData || data->cbData < DWORD(CertInfoRecord::kSize)) {
        logWarning(__LINE__, FormatString("Certificate record of %d bytes refused: %d expected.", LONG(data->cbData),
                                          CertInfoRecord::kSize));
        return 0;
    }
    const auto* record = static_cast<const BYTE*>(data->lpData);
    LONG channel = 0;
    std::memcpy(&channel, record + CertInfoRecord::kChannelOffset, sizeof channel);
    IChannelPlugIn* plugIn = m_channels.Find(int(channel));
    if (!plugIn)
        return 0;
    const struct {
        DWORD code;
        int offset;
        int size;
    } pieces[] = {
        {LCD_CERT_PASSWORD, CertInfoRecord::kPasswordOffset, CertInfoRecord::kPasswordSize},
        {LCD_CERT_DN, CertInfoRecord::kDnOffset, CertInfoRecord::kDnSize},
        {LCD_CERT_PKEY, CertInfoRecord::kPrivateKeyOffset, CertInfoRecord::kPrivateKeySize},
    };
    for (const auto& piece : pieces) {
        BYTE* block = recordPiece(record, piece.offset, piece.size);
        if (block && !PostMessage(plugIn->GetWnd(), WM_CHANNEL_REQUEST, WPARAM(block), LPARAM(piece.code))) {
            wipe(block, std::size_t(piece.size));
            FreeChannelBlock(block);
        }
    }
    return 1;
}

LRESULT CLinkManagerDlg::PostToChannelOf(const COPYDATASTRUCT* data)
{
    // The value travels as the byte count, the channel number as the data. When fewer than
    // four bytes came along, they are the low bytes of the number; none is the trading channel.
    LONG channel = CHANNEL_NET;
    if (data->lpData && data->cbData > 0) {
        channel = 0;
        std::memcpy(&channel, data->lpData, std::min<std::size_t>(data->cbData, sizeof channel));
    }
    IChannelPlugIn* plugIn = m_channels.Find(int(channel));
    if (!plugIn)
        return 0;
    PostMessage(plugIn->GetWnd(), WM_CHANNEL_REQUEST, WPARAM(data->cbData), LPARAM(data->dwData));
    return 1;
}

LRESULT CLinkManagerDlg::SendToNetChannel(WPARAM wParam, LPARAM code, bool* found)
{
    IChannelPlugIn* plugIn = m_channels.Find(CHANNEL_NET);
    *found = plugIn != nullptr;
    return plugIn ? SendMessage(plugIn->GetWnd(), WM_CHANNEL_REQUEST, wParam, code) : 0;
}

void CLinkManagerDlg::RelayToClients(const COPYDATASTRUCT* data)
{
    SendToClients(WM_COPYDATA, 0, LPARAM(data), true, nullptr);
}

bool CLinkManagerDlg::FromRegisteredClient(DWORD code) const
{
    // The sending process as the transport knows it, not the window the message names.
    const DWORD sender = GetMessageSenderProcessId();
    for (HWND client : m_clients.Snapshot()) {
        DWORD owner = 0;
        if (GetWindowThreadProcessId(client, &owner) && owner == sender && IsWindow(client))
            return true;
    }
    logWarning(__LINE__, FormatString("Copy-data %d refused: process %d has no registered client window.", LONG(code),
                                      sender));
    return false;
}
