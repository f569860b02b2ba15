// The connection states the LinkManager reports: recorded in the login values that other
// modules read, and the relogin form offered once when the query connection is lost. The
// reload forms of masters and accounts.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TickerBar.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QFileInfo>

namespace {

// Channels of the LinkManager and the states it reports.
constexpr WPARAM kQueryChannel = 120;
constexpr WPARAM kRealTimeChannel = 121;
constexpr LPARAM kConnected = -100;
constexpr LPARAM kReconnected = -103;
constexpr LPARAM kDisconnected = -104;
constexpr LPARAM kLost = -105;
// Indexes of the relogin state: the closing flag, then the two connections.
constexpr int kClosing = 0;
constexpr int kQueryUp = 1;
constexpr int kRealTimeUp = 2;
// How long the frame keeps dispatching messages after showing the relogin form.
constexpr DWORD kReloginSettleMs = 500;

void setServerValue(const char* key, int up)
{
    CMemoryImpl::SetValue(QStringLiteral("Application"), QLatin1String(key),
                          up ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

LRESULT CMainFrame::OnConnState(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kQueryChannel && wParam != kRealTimeChannel)
        return 0;
    const bool query = wParam == kQueryChannel;
    switch (lParam) {
    case kConnected:
    case kReconnected:
        setServerValue(query ? "NetServer" : "AutoServer", 1);
        m_nRelogin[query ? kQueryUp : kRealTimeUp] = 1;
        break;
    case kDisconnected:
        setServerValue(query ? "NetServer" : "AutoServer", 0);
        m_nRelogin[query ? kQueryUp : kRealTimeUp] = 0;
        break;
    case kLost:
        // Whichever connection broke, the user has to log in again to query.
        OfferRelogin();
        break;
    default:
        break;
    }
    return 0;
}

void CMainFrame::OfferRelogin()
{
    setServerValue("NetServer", 0);
    m_nRelogin[kQueryUp] = 0;

    // One relogin form at a time (it carries the translated title), and none while closing.
    if (m_nRelogin[kClosing] || FindWindow({}, CMemoryImpl::I18N(QStringLiteral("relogin_tilte"))) || !g_pApplication)
        return;
    IComDialog* dialog = OpenFormInDialog(QStringLiteral("relogin_auto.xml"), QString());
    if (!dialog)
        return;
    dialog->DoModelessDlg(g_pApplication->GetMainWnd(), nullptr, nullptr, 0, 0);
    g_pApplication->SleepWithMessages(kReloginSettleMs);
}

IComDialog* CMainFrame::OpenFormInDialog(const QString& relativePath, const QString& title)
{
    const QString path = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"), QStringLiteral("."))
        + QLatin1Char('/') + relativePath;
    // A missing form shows nothing.
    if (!g_pApplication || !QFileInfo::exists(ResolvePath(path)))
        return nullptr;
    IComDialog* dialog = g_pApplication->CreateFormDialogForFile(path, nullptr);
    if (dialog && !title.isEmpty())
        dialog->SetValueString(QStringLiteral("Title"), title);
    return dialog;
}

void CMainFrame::RunFormDialogModal(IComDialog* dialog)
{
    dialog->DoModalDlg(nullptr);
    g_pApplication->DestroyDialogByType(kFormDialogType, dialog, 1);
}

void CMainFrame::OnReloadMaster()
{
    IComDialog* dialog = OpenFormInDialog(QStringLiteral("System\\MasterDown.xml"),
                                          CMemoryImpl::I18N(QStringLiteral("Receive Master Data again")));
    if (!dialog)
        return;
    if (m_bMasterReloadPending == 1) {
        // The form downloads by itself and closes itself; the frame keeps no reference.
        dialog->SetValueString(QStringLiteral("Args"), QStringLiteral("auto"));
        dialog->DoModelessDlg(g_pApplication->GetMainWnd(), nullptr, nullptr, 1, 0);
        return;
    }
    // The index ticker asks for data only while the masters are not being reloaded.
    if (m_pTickerBar)
        m_pTickerBar->m_bMasterReady = 0;
    RunFormDialogModal(dialog);
    if (m_pTickerBar)
        m_pTickerBar->m_bMasterReady = 1;
}

void CMainFrame::ReloadAccounts()
{
    if (IComDialog* dialog =
            OpenFormInDialog(QStringLiteral("System\\AcctCode_ReLoad.xml"), QStringLiteral("Receive the account again")))
        RunFormDialogModal(dialog);
}
