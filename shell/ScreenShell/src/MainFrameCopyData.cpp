// Server notices that the LinkManager passes on by WM_COPYDATA: each is copied and posted
// to the frame itself, so that nothing works on the sender's buffer after the send. A
// notice shorter than the record it must carry is refused here, so that no handler reads
// past its end.
#include "ScreenShell/MainFrame.h"

#include "NoticeCopy.h"
#include "ShellLog.h"

#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"

namespace {

using NoticeCopy::kDupConnectAlt;
using NoticeCopy::kMarketRecordSize;
// A real notice: the kind byte and the 32-bit class or level come first; an alarm's body
// begins at offset 140 and an emergency notice's text at offset 28.
constexpr DWORD kRealNoticeMinimum = LocalPacketHeader::kSize + 8;
constexpr DWORD kAlarmNoticeMinimum = LocalPacketHeader::kSize + 140;
constexpr DWORD kEmergencyNoticeMinimum = LocalPacketHeader::kSize + 28;
// A login notice: the header, the 16-byte server frame head and the 39-byte record.
constexpr DWORD kLoginNoticeSize = LocalPacketHeader::kSize + 16 + 39;

DWORD realNoticeMinimum(const BYTE* data, DWORD size)
{
    if (size < kRealNoticeMinimum)
        return kRealNoticeMinimum;
    switch (data[LocalPacketHeader::kSize + 3]) {
    case '0':
        return kAlarmNoticeMinimum;
    case '7':
        return kEmergencyNoticeMinimum;
    default:
        return kRealNoticeMinimum;
    }
}

} // namespace

void CMainFrame::FreeNoticeCopy(LPARAM copy)
{
    NoticeCopy::Free(copy);
}

BOOL CMainFrame::OnCopyData(HWND, const COPYDATASTRUCT* data)
{
    if (!data)
        return TRUE;
    const auto* bytes = static_cast<const BYTE*>(data->lpData);
    const DWORD size = bytes ? data->cbData : 0;
    switch (data->dwData) {
    case LCD_REAL_NOTICE: {
        if (size < realNoticeMinimum(bytes, size)) {
            ShellLog(__LINE__, CLog::LOG_ERROR, "Real notice size is wrong. Ignores the data received.(size; %d)",
                     int(size));
            break;
        }
        BYTE* copy = NoticeCopy::Make(bytes, size);
        if (!copy) {
            ShellLog(__LINE__, CLog::LOG_ERROR, "Failed to allocate memory for Real Notice processing.(size; %d)",
                     int(size));
            break;
        }
        PostMessage(m_hWnd, WM_SHELL_REAL_NOTICE, LCD_REAL_NOTICE, LPARAM(copy));
        break;
    }
    case LCD_DUP_CONNECT:
    case kDupConnectAlt:
    case LCD_FORCED_CLOSE: {
        if (size < kLoginNoticeSize) {
            ShellLog(__LINE__, CLog::LOG_ERROR, "Login notice size is wrong. Ignores the data received.(size; %d)",
                     int(size));
            break;
        }
        BYTE* copy = NoticeCopy::Make(bytes, size);
        if (!copy) {
            ShellLog(__LINE__, CLog::LOG_ERROR,
                     "Failed to allocate memory for redundant connection processing.(size; %d)", int(size));
            break;
        }
        PostMessage(m_hWnd, WM_SHELL_LOGIN_NOTICE, WPARAM(data->dwData), LPARAM(copy));
        break;
    }
    case LCD_MARKET_OPER_INFO: {
        if (size < kMarketRecordSize) {
            ShellLog(__LINE__, CLog::LOG_ERROR,
                     "Market operation information size is wrong. Ignores the data received.(size; %d)", int(size));
            break;
        }
        BYTE* copy = NoticeCopy::Make(bytes, kMarketRecordSize);
        if (!copy)
            break;
        PostMessage(m_hWnd, WM_SHELL_MARKET_INFO, 0, LPARAM(copy));
        break;
    }
    default:
        break;
    }
    return TRUE;
}
