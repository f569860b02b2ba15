// The application's side of the LinkManager: naming its window, starting the program when
// the window is missing, the connection commands and the close at exit.
#include "AppImpl.h"
#include "Application/LinkManagerTitle.h"

#include "AppLog.h"
#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

namespace {

// Window searches after a start, each followed by this pause.
constexpr int kFindTries = 3;
constexpr int kFindPauseMs = 30;
// A program that is still starting gets this long to publish its window before the search
// gives up, so that a slow start never leads to a second LinkManager.
constexpr int kStartGraceMs = 5000;
// How long the close at exit waits for each answer of the LinkManager, and then for its
// window to go, looking this often.
constexpr UINT kCloseTimeoutMs = 5000;
constexpr int kGonePollMs = 5;

QString linkManagerTitleSetting()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"),
                                  QStringLiteral("LinkManager"));
}

} // namespace

QString CAppImpl::LinkManagerTitle(const QString& programPath)
{
    QString path = programPath;
    path.remove(QLatin1Char(' '));
    return QStringLiteral("CM_") + path;
}

bool CAppImpl::IsDesignerInstalled()
{
    return !ResolveProgramPath(CMemoryImpl::GetBinDir() + QStringLiteral("/ScreenComposer.exe")).isEmpty();
}

bool CAppImpl::StartLinkManager(const QString& title)
{
    const QString configured =
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Bin"), QStringLiteral("."))
        + QStringLiteral("/LinkManager.exe");
    const QString program = ResolveProgramPath(configured);
    QString error;
    qint64 processId = 0;
    if (!program.isEmpty()
        && StartProgram(program, {QStringLiteral("-main"), QStringLiteral("-run"), title}, &processId, {}, &error)) {
        m_startedLinkManager = processId;
        m_linkManagerFailureShown = false;
        return true;
    }
    if (program.isEmpty())
        error = QStringLiteral("no LinkManager program in %1").arg(configured);
    AppLog(__LINE__, CLog::LOG_ERROR, "Cannot start the LinkManager: %s", error);
    if (m_linkManagerFailureShown)
        return false;
    m_linkManagerFailureShown = true;
    AfxMessageBox(program.isEmpty()
                      ? QStringLiteral("The specified file was not found.")
                      : QStringLiteral(" The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."));
    return false;
}

HWND CAppImpl::GetLinkManagerWnd()
{
    const QString title = linkManagerTitleSetting();
    HWND window = FindWindow({}, title);
    if (window)
        return window;

    // A LinkManager this object started earlier may still be coming up: wait for it
    // rather than starting another one.
    if (!IsProcessRunning(m_startedLinkManager) && !StartLinkManager(title))
        return 0;
    QElapsedTimer waited;
    waited.start();
    for (int tries = 0;; ++tries) {
        window = FindWindow({}, title);
        if (window)
            return window;
        QThread::msleep(kFindPauseMs);
        if (tries + 1 >= kFindTries
            && (waited.elapsed() >= kStartGraceMs || !IsProcessRunning(m_startedLinkManager)))
            return 0;
    }
}

HWND CAppImpl::FindLinkManagerWnd()
{
    return FindWindow({}, linkManagerTitleSetting());
}

void CAppImpl::CloseLinkManager()
{
    const HWND window = FindLinkManagerWnd();
    if (!window)
        return;
    LRESULT answer = 0;
    SendMessageTimeout(window, WM_LM_SET_REAL_STOP, WPARAM(CHANNEL_NET), 1, kCloseTimeoutMs, &answer);
    if (!SendMessageTimeout(window, WM_CLOSE, 0, 0, kCloseTimeoutMs, &answer))
        return;
    // The LinkManager ends after it has answered: until its window is gone it must not be
    // found again, or a command meant for a running LinkManager would reach the closing
    // one (and a search for a new one would find the old). Messages it sends this thread
    // while it ends are answered meanwhile.
    QDeadlineTimer deadline(kCloseTimeoutMs);
    while (IsWindow(window) && !deadline.hasExpired()) {
        ProcessSentMessages();
        QThread::msleep(kGonePollMs);
    }
}

LRESULT CAppImpl::SendLinkManagerCommand(DWORD code, const QByteArray& data)
{
    const HWND window = GetLinkManagerWnd();
    if (!window)
        return 0;
    if (code == DEF_IPINFO_DISCONNECT)
        AppLog(__LINE__, CLog::LOG_INFO, "DisConnectLogin....");
    COPYDATASTRUCT copy{code, DWORD(data.size()), data.isEmpty() ? nullptr : const_cast<char*>(data.constData())};
    return SendMessage(window, WM_COPYDATA, 0, LPARAM(&copy));
}

LRESULT CAppImpl::ReConnectLogin()
{
    return SendLinkManagerCommand(DEF_RECONNECT_SERVER, {});
}

LRESULT CAppImpl::PreConnectLogin()
{
    return SendLinkManagerCommand(DEF_LOGIN_PRECONNECT, {});
}

LRESULT CAppImpl::DisConnectLogin()
{
    return SendLinkManagerCommand(DEF_IPINFO_DISCONNECT, {});
}

BOOL CAppImpl::SetServerPort(int requestPort, int realTimePort)
{
    // Without a LinkManager there is nothing to change, which is no failure.
    if (!GetLinkManagerWnd())
        return TRUE;
    const PortChange ports{LONG(requestPort), LONG(realTimePort)};
    const QByteArray data(reinterpret_cast<const char*>(&ports), sizeof ports);
    return SendLinkManagerCommand(DEF_PORTINFO_CHANGE, data) != 0 ? TRUE : FALSE;
}

QString LinkManagerWindowTitle(const QString& programPath)
{
    return CAppImpl::LinkManagerTitle(programPath);
}
