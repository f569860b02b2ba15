// The screen lock after the step-out time: the frame and its dialogs go out of sight behind
// the lock form, which hands the frame back with WM_USER+271 once the password is typed.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"
#include "LinkRecord.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QDialog>

namespace {

// WS_EX_TOPMOST | WS_EX_APPWINDOW: the lock form stays above everything, with a task-bar
// entry. The dialog reads the style through the pointer it is given.
const DWORD kLockFormExStyle = 0x40008;

// Overwrites the text's characters before it is released, so that no copy of the
// password outlives the hand-over.
void wipe(QString& text)
{
    text.fill(QChar(u' '));
    text.clear();
}

} // namespace

void CMainFrame::EnterLockMode()
{
    // Step-out by closing: the terminal ends without asking.
    if (CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                QStringLiteral("StepOutAction"))
            .toInt()
        != 0) {
        m_bConfirmClose = 0;
        PostMessage(m_hWnd, WM_CLOSE);
        return;
    }

    m_nLockMode = 1;
    hide();
    ShowDialogScreens(SW_HIDE);
    if (m_pSearchForm && m_pSearchForm->AsCDialog() && m_pSearchForm->AsCDialog()->isVisible())
        m_pSearchForm->AsCDialog()->hide();
    KillTimer(m_hWnd, TM_STEP_OUT);

    m_pLockDialog = OpenFormInDialog(QStringLiteral("System/DUVLock.xml"), QString());
    if (!m_pLockDialog) {
        // Without the lock form the terminal must not stay hidden and locked.
        ShellLog(__LINE__, CLog::LOG_ERROR,
                 "Could not create screen for screen lock. Do not enter screen lock mode.");
        m_nLockMode = 0;
        show();
        ShowDialogScreens(SW_SHOW);
        StartStepOutTimer(1);
        return;
    }

    m_pLockDialog->SetMyPtr(&m_pLockDialog);
    m_pLockDialog->SetValueString(QStringLiteral("Title"), QStringLiteral("Lock Screen"));
    m_pLockDialog->SetValuePtr(QStringLiteral("EXSTYLE"), const_cast<DWORD*>(&kLockFormExStyle));
    // The lock form compares the typed password with the text after the comma.
    QString args = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"), QString())
        + QLatin1Char(',')
        + CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERPW"), QString()).trimmed();
    m_pLockDialog->SetValueString(QStringLiteral("Args"), args);
    wipe(args);
    m_pLockDialog->ShowCaptionSystemButton(0);

    // Every form dialog of the application goes out of sight too; the unlock shows them.
    if (g_pApplication)
        g_pApplication->ShowModelessDialogs(FALSE);
    hide();
    m_pLockDialog->DoModelessDlg(nullptr, m_pLockDialog->GetFormCtrl(), nullptr, 1, 1);
}
