#pragma once

#include "WireProtocol/LocalPacketHeader.h" // LCD_REAL_NOTICE, LCD_DUP_CONNECT, LCD_FORCED_CLOSE

#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <cstddef>

// The messages between the terminal's client windows, the LinkManager window and the
// channel plug-ins the LinkManager hosts.

// Window messages received by the LinkManager window.
constexpr UINT WM_LM_REGISTER_CLIENT = WM_USER + 200;  // 1224: wParam log mode, lParam client window
constexpr UINT WM_LM_CONN_STATE = WM_USER + 201;       // 1225: wParam socket id, lParam state
constexpr UINT WM_LM_QUERY_CONN_STATE = WM_USER + 202; // 1226: wParam socket id, lParam client window
constexpr UINT WM_LM_SET_REAL_STOP = WM_USER + 203;    // 1227: wParam channel number, lParam flag
constexpr UINT WM_LM_GET_CHANNEL_WND = WM_USER + 204;  // 1228: wParam channel number
constexpr UINT WM_LM_KEEPALIVE = WM_USER + 206;        // 1230: wParam watchdog seconds (0 means 5)
constexpr UINT WM_LM_SHUTDOWN = WM_USER + 207;         // 1231
constexpr UINT WM_LM_PING = WM_USER + 208;             // 1232

// To a channel plug-in's window: lParam the request code, wParam its argument.
constexpr UINT WM_CHANNEL_REQUEST = WM_USER + 1; // 1025

// Log modes of WM_LM_REGISTER_CLIENT; any other value switches the real-time log off.
constexpr WPARAM LM_LOG_REALTIME = 1;
constexpr WPARAM LM_LOG_BINARY = 2;

// Channel numbers under which plug-ins are registered.
constexpr int CHANNEL_NET = 120;           // the network channel; its sockets report ids 120-122
constexpr int CHANNEL_FORM_DOWNLOAD = 102; // form downloads

// WM_COPYDATA codes (dwData) received by the LinkManager window, and the request codes
// (lParam of WM_CHANNEL_REQUEST) it hands on to a channel.
enum : DWORD {
    CHANNEL_REQUEST_PACKET = 0,    // WM_CHANNEL_REQUEST only: wParam a ChannelRequest
    LCD_CHANNEL_PACKET = 120,      // a packet for the channel of this number (also 102)
    LCD_CERT_INFO = 112,           // a CertInfoRecord
    LCD_CERT_PASSWORD = 113,       // its password block, to the channel
    LCD_CERT_DN = 114,             // its DN block, to the channel
    LCD_CERT_PKEY = 115,           // its private-key block, to the channel
    LCD_PROXY_INFO = 116,          // cbData the proxy port (0 none), data the channel number
    LCD_LOG_STATE = 117,           // cbData the log flag, data the channel number
    LCD_SECURITY = 118,            // cbData the security state; no effect
    LCD_EXT_INTERFACE_COUNT = 119, // cbData the number of external interfaces
    DEF_IPINFO_DISCONNECT = 121,   // close sockets (selector below)
    DEF_PORTINFO_CHANGE = 122,     // data: two int32 ports (request, real-time)
    DEF_LOGIN_PRECONNECT = 123,    // connect the login socket
    DEF_RECONNECT_SERVER = 124,    // reconnect the login socket
    LCD_SESSION_KEY = 125,         // data: the enciphered session-key block as text
    LCD_REG_ORDER_REAL = 190,      // the sender window receives order notices
    LCD_REG_REAL = 200,            // the sender window receives market real-time records
    LCD_MARKET_OPER_INFO = 10001,  // market-operation record, relayed to every client
};

// Socket selector of DEF_IPINFO_DISCONNECT: 0 login, 1 request, 2 real-time, or all three.
constexpr WPARAM DISCONNECT_ALL_SOCKETS = 99;

// A port of DEF_PORTINFO_CHANGE at or above this leaves that socket's port unchanged.
constexpr LONG PORT_UNCHANGED = 65535;

// The data of DEF_PORTINFO_CHANGE, and what wParam points to at the channel.
struct PortChange {
    LONG requestPort = 0;
    LONG realTimePort = 0;
};
static_assert(sizeof(PortChange) == 8);

// The 1324-byte record of LCD_CERT_INFO (zero-filled by the sender; texts zero-padded).
struct CertInfoRecord {
    static constexpr int kSize = 1324;
    static constexpr int kChannelOffset = 0; // int32 channel number
    static constexpr int kPasswordOffset = 4;
    static constexpr int kPasswordSize = 20;
    static constexpr int kDnOffset = 24;
    static constexpr int kDnSize = 100;
    static constexpr int kPrivateKeyOffset = 124;
    static constexpr int kPrivateKeySize = 1200;
};

// A request handed to a channel with WM_CHANNEL_REQUEST (lParam 0). The LinkManager makes
// it; from the post on the channel owns the record and its data and releases both with
// FreeChannelRequest.
struct ChannelRequest {
    LONG length = 0;      // byte count of data (the cbData received)
    HWND sender = 0;      // the window that sent the copy-data (not used to answer)
    LONG reserved1 = 0;
    LONG reserved2 = 0;
    BYTE* data = nullptr; // copy of the received bytes, null when length <= 0
};

// Heap blocks that pass from the LinkManager to a channel by posting come from the C heap,
// which the program and every plug-in module share: allocate and release them with these.
// A block is zero-filled.
BYTE* AllocChannelBlock(std::size_t size);
void FreeChannelBlock(void* block);
// A request with a copy of length bytes at data (no copy when length <= 0); null when out
// of memory.
ChannelRequest* NewChannelRequest(HWND sender, const void* data, LONG length);
void FreeChannelRequest(ChannelRequest* request);
