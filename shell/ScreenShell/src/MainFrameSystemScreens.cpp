// Menu entries that name functions of the terminal instead of forms (configuration pages,
// printing, the lock, closing, help), and the configuration dialog most of them open; what
// the dialog returns on OK is applied as a main command.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/CaptionCommands.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/Paths.h"

#include <QDesktopServices>
#include <QMdiArea>
#include <QUrl>

namespace {

const char* const kConfigForm = "MainConfig\\ConfigMain.xml";

} // namespace

void CMainFrame::ShowConfigurationDialog(const QString& page, const QString& title)
{
    const QString start = page.isEmpty() ? QStringLiteral("1001,") + I18NScreen(QStringLiteral("Basic Settings")) : page;
    IComDialog* dialog = OpenFormInDialog(QString::fromLatin1(kConfigForm),
                                          title.isEmpty() ? I18NScreen(QStringLiteral("Configuration")) : title);
    if (!dialog) {
        ShellLog(__LINE__, CLog::LOG_WARNING, "The configuration form %s cannot be opened.", kConfigForm);
        return;
    }
    dialog->SetValueString(QStringLiteral("Args"), start);
    ++m_nConfigDlgState;
    const int result = dialog->DoModalDlg(nullptr);
    --m_nConfigDlgState;
    QString returned;
    if (result == 1)
        dialog->GetValueString(QStringLiteral("ReturnValue"), returned);
    g_pApplication->DestroyDialogByType(kFormDialogType, dialog, 1);
    if (result != 1)
        return;
    const QString none;
    OnMainCommand(WPARAM(none.utf16()), LPARAM(returned.utf16()));
}

void CMainFrame::OnConfigDialog()
{
    ShowConfigurationDialog(QString());
}

void CMainFrame::ShowConfigPage(int page, LPARAM argument)
{
    const auto* raw = reinterpret_cast<const char16_t*>(argument);
    OpenSystemScreen(page, raw ? QString::fromUtf16(raw) : QString());
}

void CMainFrame::OpenSystemScreen(int screenNo, const QString& argument)
{
    const QString configuration = QStringLiteral("Configuration");
    const QString translated = I18NScreen(configuration);
    switch (screenNo) {
    case 1:
        ShowConfigurationDialog(argument);
        break;
    case 2:
        ShowConfigurationDialog(QStringLiteral("1004,Order Settings"), translated);
        break;
    case 5:
        ShowConfigurationDialog(QStringLiteral("1007,HotKey"), configuration);
        break;
    case 6:
    case 16: {
        auto* child = m_wndMDIClient ? dynamic_cast<CChildFrame*>(m_wndMDIClient->activeSubWindow()) : nullptr;
        if (screenNo == 6) {
            if (CScreenShellView* view = child ? child->GetActiveView() : nullptr)
                view->OnFilePrint();
        } else if (child) {
            SendMessage(child->GetSafeHwnd(), WM_COMMAND, ID_COPY_SCREEN_IMAGE, 0);
            if (g_pApplication)
                g_pApplication->MessageBoxDlg(
                    QString(), I18NScreen(QStringLiteral("The contents of the screen have been copied to the clipboard")),
                    QString(), QStringLiteral("width=300|height=100|type=ok"));
        }
        break;
    }
    case 7:
    case 9000:
        ShowConfigurationDialog(QStringLiteral("1012,Custom Tab Settings"), configuration);
        break;
    case 8:
        ShowConfigurationDialog(QStringLiteral("1010,User Menu Settings"), configuration);
        break;
    case 9:
        if (CScreenShellApp* app = ShellApp())
            app->OnFilePrintSetup();
        break;
    case 11:
        EnterLockMode();
        break;
    case 12:
        PostMessage(m_hWnd, WM_SHELL_OPEN_SEARCH, 0, 0);
        break;
    case 13:
        g_bScreensMaximized = false;
        SendMessage(m_hWnd, WM_SYSCOMMAND, caption::kMaximizedChild, 0);
        OnMinimizeScreens();
        break;
    case 14:
        CloseVirtualScreenScreens();
        break;
    case 15:
        m_bMasterReloadPending = 0;
        OnReloadMaster();
        break;
    case 17:
        OnToggleAccountBar();
        break;
    case 18:
        PostMessage(m_hWnd, WM_CLOSE, 0, 0);
        break;
    case 20:
        ShowConfigurationDialog(QStringLiteral("1001,Basic Settings"), translated);
        break;
    case 21:
        ShowConfigurationDialog(QStringLiteral("5000,Iterest Settings"), translated);
        break;
    case 22:
        ShowConfigurationDialog(QStringLiteral("2001,Quick Menubar Settings"), translated);
        break;
    case 23:
        ShowConfigurationDialog(QStringLiteral("1007,HotKey Settings"), translated);
        break;
    case 1022:
    case 3022:
        if (g_pApplication)
            g_pApplication->MessageBoxDlg(QString(), QStringLiteral("Another ID connection is being implemented."),
                                          QString(), QStringLiteral("width=300|height=100|type=ok"));
        break;
    case 1028:
        ReloadAccounts();
        break;
    case 2104:
    case 4104: {
        const QString help = ResolvePath(CMemoryImpl::GetDataDir() + QStringLiteral("\\DUV 도움말.pdf"));
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
            ShellLog(__LINE__, CLog::LOG_WARNING, "The help document %s cannot be opened.", help);
        break;
    }
    case 7000:
        ShowConfigurationDialog(QStringLiteral("1011,External Program Registration"), translated);
        break;
    default:
        break;
    }
}
