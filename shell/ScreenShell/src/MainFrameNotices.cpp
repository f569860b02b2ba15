// The handlers of the server notices that the frame copied and posted to itself: real-time
// notices (alarm, emergency or plain text), login notices (another login with the same user,
// the server ending the session) and market-operation records. Every field is read within
// the copied bytes, and every copy is freed on every path.
#include "ScreenShell/MainFrame.h"

#include "NoticeCopy.h"
#include "NoticeSound.h"
#include "ShellLog.h"

#include "LogService/PrintfFormat.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "ScreenShell/ShellGlobals.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"

#include <memory>
#include <utility>

namespace {

// A posted copy, freed when the handler leaves.
struct NoticeCopyHolder {
    explicit NoticeCopyHolder(LPARAM copy)
        : bytes(reinterpret_cast<const BYTE*>(copy))
        , size(NoticeCopy::Size(copy))
        , m_copy(copy)
    {
    }
    ~NoticeCopyHolder() { NoticeCopy::Free(m_copy); }
    NoticeCopyHolder(const NoticeCopyHolder&) = delete;
    NoticeCopyHolder& operator=(const NoticeCopyHolder&) = delete;

    const BYTE* bytes;
    DWORD size;

private:
    LPARAM m_copy;
};

// Offsets of the real-time notice record.
constexpr DWORD kNoticeRecord = NoticeCopy::kRealNoticeRecord;
constexpr DWORD kNoticeKind = kNoticeRecord + 3;
constexpr DWORD kNoticeClass = kNoticeRecord + 4;
constexpr DWORD kNoticeSecondText = kNoticeRecord + 16;
constexpr DWORD kNoticeHeadline = kNoticeRecord + 28;
constexpr DWORD kNoticeBody = kNoticeRecord + 140;
constexpr DWORD kPlainNoticeText = LocalPacketHeader::kSize;
// The texts before the headline and the body end where the next field begins.
constexpr int kSecondTextWidth = 12;
constexpr int kHeadlineWidth = 112;
constexpr int kFirstAlarmClass = 11;
constexpr int kLastAlarmClass = 14;

// The login notice's record follows the local header and the server frame's 16-byte head.
constexpr DWORD kLoginRecord = LocalPacketHeader::kSize + 16;

// The market-operation record.
constexpr DWORD kMarketDate = 1;
constexpr int kMarketDateWidth = 8;
constexpr DWORD kMarketNotifyFlag = 10;
constexpr DWORD kMarketMasterFlag = 11;
// The market-change flag once both of its events happened.
constexpr int kMarketChangeReady = 3;

QString noticeScreenConfig(const char* key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                   QString::fromLatin1(key));
}

QString noticeMainConfig(const char* twoPartKey)
{
    return CMemoryImpl::GetConfig(QStringLiteral("MainConfig"), QString::fromLatin1(twoPartKey),
                                  QStringLiteral("0"));
}

// A fixed-width field of the login record, without its padding.
QString loginField(const NoticeCopyHolder& copy, DWORD offset, int width)
{
    return NoticeCopy::AnsiText(copy.bytes, copy.size, kLoginRecord + offset, width).trimmed();
}

} // namespace

LRESULT CMainFrame::OnRealNotice(WPARAM, LPARAM lParam)
{
    if (!TakeNoticeCopy(lParam))
        return 0;
    const NoticeCopyHolder copy(lParam);
    if (copy.size <= kNoticeKind)
        return 0;
    switch (copy.bytes[kNoticeKind]) {
    case '0': {
        const int noticeClass = NoticeCopy::Int32(copy.bytes, copy.size, kNoticeClass);
        if (noticeClass < kFirstAlarmClass || noticeClass > kLastAlarmClass)
            break;
        PassAlarmNotice(QStringLiteral("10"),
                        NoticeCopy::AnsiText(copy.bytes, copy.size, kNoticeHeadline, kHeadlineWidth),
                        NoticeCopy::AnsiText(copy.bytes, copy.size, kNoticeSecondText, kSecondTextWidth),
                        NoticeCopy::AnsiText(copy.bytes, copy.size, kNoticeBody));
        if (g_pApplication)
            g_pApplication->BroadMessage(nullptr, QString(), QString(), QString(), 0);
        break;
    }
    case '7': {
        const QString text = NoticeCopy::AnsiText(copy.bytes, copy.size, kNoticeHeadline, kHeadlineWidth);
        PassEmergencyNotice(NoticeCopy::Int32(copy.bytes, copy.size, kNoticeClass), text, text);
        if (noticeScreenConfig("EmergPopup.UseSound") == u"1")
            PlayNoticeSound(noticeScreenConfig("EmergPopup.SoundFile"));
        break;
    }
    default: {
        // A plain notice's text starts at the delivery's frame head (byte 568). The
        // channel's frames begin there with their length, its real-time deliveries with
        // zeros, so a record of real type 120 that is neither an alarm nor an emergency
        // notice, such as a headline for the news ticker, raises no box.
        const QString text = NoticeCopy::AnsiText(copy.bytes, copy.size, kPlainNoticeText);
        if (!text.isEmpty())
            MessageBox(this, text, QStringLiteral("Unknown Message"), MB_OK);
        break;
    }
    }
    return 0;
}

LRESULT CMainFrame::OnLoginNotice(WPARAM wParam, LPARAM lParam)
{
    QString mode, first, second, address;
    if (!TakeNoticeCopy(lParam))
        return 1;
    {
        const NoticeCopyHolder copy(lParam);
        if (!copy.bytes)
            return 1;
        mode = loginField(copy, 15, 1);
        first = loginField(copy, 16, 4);
        second = loginField(copy, 20, 4);
        address = loginField(copy, 24, 15);
    }
    const auto closeWithoutAsking = [this] {
        m_bConfirmClose = 0;
        PostMessage(m_hWnd, WM_CLOSE, 0, 0);
    };
    const QString disconnect = FormatString(
        CMemoryImpl::I18NScreen(QStringLiteral(
            "Other Person connected using this ID (%s / %s). New Connected PC IP is %s, you will be disconnected.")),
        second, first, address);
    if (wParam == LCD_FORCED_CLOSE) {
        AfxMessageBox(FormatString(CMemoryImpl::I18NScreen(QStringLiteral(
                                       "Your session (%s) are disconnected from our system. Please contact administrator!")),
                                   address),
                      MB_OK);
        closeWithoutAsking();
    } else if (wParam == LCD_DUP_CONNECT || wParam == NoticeCopy::kDupConnectAlt) {
        if (mode == u"M") {
            if (second.toInt() > first.toInt()) {
                AfxMessageBox(disconnect, MB_OK);
                closeWithoutAsking();
            } else {
                AfxMessageBox(FormatString(CMemoryImpl::I18NScreen(QStringLiteral(
                                               "Other Person connected using this ID (%s / %s). New Connected PC IP is %s.")),
                                           second, first, address),
                              MB_OK);
            }
        } else {
            AfxMessageBox(disconnect, MB_OK);
            m_nRelogin[0] = 1;
            closeWithoutAsking();
        }
    }
    return 1;
}

void CMainFrame::ApplyMarketChange(char kind, const QString& date)
{
    switch (kind) {
    case '1':
        CMemoryImpl::SetValue(QStringLiteral("Login::DomeOperTp"), QStringLiteral("2"));
        ShellLog(__LINE__, CLog::LOG_INFO, "Change in domestic market operation: Start of weekly market");
        break;
    case '2':
        CMemoryImpl::SetValue(QStringLiteral("Login::GlobBsnsDT"), date);
        ShellLog(__LINE__, CLog::LOG_INFO, "Change business day: international business day, '%s'", date);
        break;
    case '4':
        CMemoryImpl::SetValue(QStringLiteral("Login::DomeBsnsDT"), date);
        CMemoryImpl::SetValue(QStringLiteral("Login::DomeOperTp"), QStringLiteral("1"));
        ShellLog(__LINE__, CLog::LOG_INFO, "Business day change: Domestic DUV business day, '%s'", date);
        break;
    case '5':
        CMemoryImpl::SetValue(QStringLiteral("Login::DomeBackBsnsDT"), date);
        ShellLog(__LINE__, CLog::LOG_INFO, "Business day change: Domestic Back business day, '%s'", date);
        break;
    default:
        break;
    }
}

LRESULT CMainFrame::OnMarketInfo(WPARAM, LPARAM lParam)
{
    if (!TakeNoticeCopy(lParam))
        return 0;
    const NoticeCopyHolder copy(lParam);
    if (copy.size < NoticeCopy::kMarketRecordSize)
        return 0;
    const char kind = char(copy.bytes[0]);
    ApplyMarketChange(kind, NoticeCopy::AnsiText(copy.bytes, copy.size, kMarketDate, kMarketDateWidth));

    const char notify = char(copy.bytes[kMarketNotifyFlag]);
    const char master = char(copy.bytes[kMarketMasterFlag]);
    if ((notify == '0' && master == '0') || m_nMarketChange != kMarketChangeReady)
        return 0;
    if (noticeScreenConfig("NotifyPopup.Sound") == u"1")
        PlayNoticeSound(noticeScreenConfig("NotifyPopup.SoundFile"));
    const bool domestic = kind == '1' || kind == '3' || kind == '4' || kind == '5';
    if ((domestic && noticeMainConfig("ScreenConfig::DomeBatchOff") == u"1")
        || (kind == '2' && noticeMainConfig("ScreenConfig::GlobBatchOff") == u"1"))
        return 0;
    bool reloadMaster = master == '1';
    if (noticeScreenConfig("NotifyPopup") == u"1") {
        // The box runs events: a notice that comes while it is open is answered with it.
        if (m_bAskingMarketInfo) {
            m_bMarketInfoMaster = m_bMarketInfoMaster || reloadMaster;
            return 0;
        }
        m_bAskingMarketInfo = 1;
        m_bMarketInfoMaster = reloadMaster;
        const int answer = g_pApplication
            ? g_pApplication->MessageBoxDlg(
                  QStringLiteral("market operation Information Incoming Alarm"),
                  CMemoryImpl::I18NScreen(QStringLiteral("Market operation information was received.")),
                  QStringLiteral("Update information."),
                  QStringLiteral("width=320|height=100|timersec=10|type=yesno|timeret=ok"))
            : 0;
        m_bAskingMarketInfo = 0;
        reloadMaster = std::exchange(m_bMarketInfoMaster, 0) != 0;
        if (answer != 1)
            return 0;
    }
    m_bMasterReloadPending = 1;
    if (reloadMaster)
        OnReloadMaster();
    return 0;
}
