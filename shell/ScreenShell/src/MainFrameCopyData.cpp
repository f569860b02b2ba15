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
constexpr DWORD kRealNoticeMinimum = NoticeCopy::kRealNoticeRecord + 8;
constexpr DWORD kAlarmNoticeMinimum = NoticeCopy::kRealNoticeRecord + 140;
constexpr DWORD kEmergencyNoticeMinimum = NoticeCopy::kRealNoticeRecord + 28;
// A login notice: the header, the 16-byte server frame head and the 39-byte record.
constexpr DWORD kLoginNoticeSize = LocalPacketHeader::kSize + 16 + 39;

DWORD realNoticeMinimum(const BYTE* data, DWORD size)
{
    if (size < kRealNoticeMinimum)
        return kRealNoticeMinimum;
    switch (data[NoticeCopy::kRealNoticeRecord + 3]) {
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

int CMainFrame::LiveNoticeCopies()
{
    return NoticeCopy::LiveCount();
}

void CMainFrame::PostNoticeCopy(UINT message, WPARAM wParam, BYTE* copy)
{
    const LPARAM posted = LPARAM(copy);
    m_pendingNoticeCopies.insert(posted);
    if (!PostMessage(m_hWnd, message, wParam, posted)) {
        m_pendingNoticeCopies.remove(posted);
        NoticeCopy::Free(posted);
    }
}

bool CMainFrame::TakeNoticeCopy(LPARAM copy)
{
    return m_pendingNoticeCopies.remove(copy);
}

void CMainFrame::FreePendingNoticeCopies()
{
    for (LPARAM copy : std::as_const(m_pendingNoticeCopies))
        NoticeCopy::Free(copy);
    m_pendingNoticeCopies.clear();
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
        PostNoticeCopy(WM_SHELL_REAL_NOTICE, LCD_REAL_NOTICE, copy);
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
        PostNoticeCopy(WM_SHELL_LOGIN_NOTICE, WPARAM(data->dwData), copy);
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
        PostNoticeCopy(WM_SHELL_MARKET_INFO, 0, copy);
        break;
    }
    default:
        break;
    }
    return TRUE;
}
