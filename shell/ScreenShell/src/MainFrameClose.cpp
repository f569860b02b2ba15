// The end of the main frame: the questions before closing, the saves in their order, the
// timers, the world clock and the LinkManager stopped, the close record the launcher reads,
// and the removal of old log files.
#include "ScreenShell/MainFrame.h"

#include "LinkRecord.h"
#include "platform/MessageBox.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/FramePosition.h"
#include "ScreenShell/ShellGlobals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// WS_POPUP | DS_CENTER | DS_SETFOREGROUND: the style of the close confirmation.
constexpr DWORD kCloseDialogStyle = 0x80000A00;

} // namespace

// Runs the close dialog modally and hands back its result, or -1 when there is no application
// object or the dialog cannot be created. OnClose takes any negative value like IDCANCEL, so
// without the dialog the frame stays open.
int CMainFrame::RunCloseConfirmation()
{
    if (!g_pApplication)
        return -1;
    const QString path =
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"), QStringLiteral("."))
        + QStringLiteral("/System/DUVCloseDlg.xml");
    IComDialog* dialog = g_pApplication->CreateFormDialogForFile(path, nullptr);
    if (!dialog)
        return -1;
    DWORD style = kCloseDialogStyle;
    // The style is passed by address, so the local has to stay in scope until the modal run is
    // over.
    dialog->SetValuePtr(QStringLiteral("STYLE"), &style);
    const int result = dialog->DoModalDlg(nullptr);
    g_pApplication->DestroyDialogByType(kFormDialogType, dialog, 1);
    return result;
}

// Returns true when the close may go on and false when the user chose to look at the orders first.
// A state of zero or below means there is nothing to ask about.
bool CMainFrame::AskAboutPendingOrders()
{
    const int state = PendingConditionOrderState();
    if (state <= 0 || !g_pApplication)
        return true;
    const int answer = g_pApplication->MessageBoxDlg(
        QStringLiteral("Order notification for remaining conditions"),
        CMemoryImpl::I18NScreen(QStringLiteral("There is a condition order that is active.\\n\\nIf you select No, you "
                                               "will be able to see\\n\\na list of orders.")),
        QStringLiteral("Are you sure you want to exit?"), QStringLiteral("width=320|height=120|type=yesno"));
    // Zero is the No answer: the close is given up and the order list opens instead.
    if (answer != 0)
        return true;
    // State 2 reads WaitOrderF (3329 by default); any other positive state, such as 1, reads
    // WaitOrderD (1325 by default).
    const QString screen = state == 2
        ? CMemoryImpl::GetValue2(QStringLiteral("TickerScreen"), QStringLiteral("WaitOrderF"), QStringLiteral("3329"))
        : CMemoryImpl::GetValue2(QStringLiteral("TickerScreen"), QStringLiteral("WaitOrderD"), QStringLiteral("1325"));
    if (!screen.isEmpty()) {
        g_pApplication->OpenScreen(0, screen, QString(), 0);
    } else {
        g_pApplication->MessageBoxDlg(
            QStringLiteral("Standby order lookup error"),
            CMemoryImpl::I18NScreen(
                QStringLiteral("There is no screen definition for standby order\\n\\nexecution in preferences.")),
            QString(), QStringLiteral("width=320|height=100|type=ok"));
    }
    return false;
}

// Returns FALSE only from the questions at the top, before anything is stopped or saved, so a
// refused close leaves the frame as it was. Once past them it runs to the end, and a later call
// returns TRUE at once.
BOOL CMainFrame::OnClose()
{
    if (m_bClosed)
        return TRUE;
    // 1-2. The questions, unless a path that closes without asking cleared confirm close.
    if (m_pTickerBar && m_bConfirmClose && !AskAboutPendingOrders())
        return FALSE;
    if (m_nLinkWatchTimer && m_bConfirmClose) {
        const int answer = RunCloseConfirmation();
        if (answer < 0 || answer == IDCANCEL)
            return FALSE;
    }

    // 3-4. From here on the frame closes.
    m_nRelogin[0] = 1;
    hide();
    for (UINT_PTR timer : {UINT_PTR(TM_CAPTION_CLOCK), UINT_PTR(TM_USER_ALARM), UINT_PTR(TM_SHOW_VSCREEN)})
        KillTimer(m_hWnd, timer);
    g_hTopMostChild = 0;
    if (m_nMMTimerState)
        StopLinkTimer();
    if (m_nCloseTimer) {
        KillTimer(m_hWnd, m_nCloseTimer);
        m_nCloseTimer = 0;
    }

    // 5-8.
    DestroyConditionWatchWindow();
    if (m_pAcntToolBar) {
        // The form gets its event before the account bar's settings are written, and the write
        // depends on m_bSaveLayout.
        if (m_pAcntBarForm)
            m_pAcntBarForm->CallOnUserEvent(0, QStringLiteral("Destroy_AcntBar"));
        if (m_bSaveLayout == 1)
            CMemoryImpl::SaveNSKeyToFile(QStringLiteral("AccountBarConfig"), QStringLiteral("AccountBar"));
    }
    CMemoryImpl::SaveConfig(QStringLiteral("MainConfig"));
    if (g_pApplication)
        g_pApplication->SaveHistories();
    MinimizeWorldTimePopup();
    // The emergency popups stand on the desktop: they close with the frame.
    CloseEmergencyPopups();

    // 9-11. No layout is saved and no screen closed first during print preview.
    if (m_bPrintPreview) {
        m_bPrintPreview = 0;
    } else {
        SavePaneLayout();
        SaveFramePosition();
        // The forms' layout has to be written while the screens are still open, so this stands
        // before OnCloseAllScreens.
        if (StartScreenSetting() == u"CLOSETIME" && m_bSaveLayout == 1)
            SaveFormsLayout(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/LastFormLayout.xml"));
        OnCloseAllScreens();
    }

    // 12-14.
    WriteCloseInfo(CMemoryImpl::GetMainDir() + QStringLiteral("/LastCloseInfo.ini"), m_nThemeNo);
    ZoneClockCommand(QStringLiteral("stop"), QString());
    if (g_pLinkRecord && g_pLinkRecord->linkManager.load()) {
        // A LinkManager that hangs must not hang the close.
        LRESULT ignored = 0;
        // Waits at most 5000 ms for the window to handle WM_CLOSE; the result is not used.
        SendMessageTimeout(g_pLinkRecord->linkManager.load(), WM_CLOSE, 0, 0, 5000, &ignored);
    } else if (g_pApplication) {
        g_pApplication->CloseLinkManager();
    }
    // Freed only here because the branch above still reads the LinkManager's handle from the
    // record.
    FreeLinkRecord();

    // 15-17.
    DeleteOldLogs(CMemoryImpl::GetMainDir() + QStringLiteral("/Log"),
                  CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LogKeepDays"),
                                         QStringLiteral("30"))
                      .toInt(),
                  QDateTime::currentDateTime());
    ShellLog(__LINE__, CLog::LOG_INFO, "Closed Valmora Futures!!!");
    m_bClosed = true;
    return TRUE;
}

// Deletes the *.log files directly in the folder, hidden ones included, and returns how many went.
// Subfolders are not searched, and a missing folder gives an empty list and 0.
int CMainFrame::DeleteOldLogs(const QString& folder, int keepDays, const QDateTime& now)
{
    QStringList old;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        if (file.isDir())
            continue;
        // The division drops the part day. With keepDays 30, a file aged 30 days and 23 hours
        // counts as 30 and stays; at 31 full days it goes. A modification time in the future never
        // gives a positive age.
        const qint64 ageDays = file.lastModified().secsTo(now) / 86400;
        if (ageDays > keepDays)
            old.append(file.absoluteFilePath());
    }
    int removed = 0;
    // A file that cannot be removed is just not counted, and the loop goes on to the next.
    for (const QString& path : old)
        removed += QFile::remove(path) ? 1 : 0;
    return removed;
}

// Upper-cased so that OnClose's comparison with CLOSETIME ignores the case of the stored text; an
// unset value is empty and matches nothing there.
QString CMainFrame::StartScreenSetting()
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                   QStringLiteral("StartScreen"), QString())
        .toUpper();
}
