// The numbered main commands by which scripts, the configuration dialog and other
// libraries ask the frame for whole-terminal work, the user event of the active screen,
// and the theme and font settings applied again to every open screen.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/TMenu.h"
#include "ShellLog.h"

#include "LogService/PrintfFormat.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "platform/Process.h"

#include "LinkRecord.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Floating form dialogs repaint their caption theme on this message.
constexpr UINT kDialogThemeMessage = WM_USER + 20;
// Link texts go to every open top-level form.
constexpr int kLinkScopeAll = 4;
constexpr int kMaxVirtualScreenIndex = 9;
constexpr UINT kRerunScreensDelayMs = 1000;

// wParam is a small number or the address of a text.
QString commandArgument(WPARAM wParam)
{
    if (wParam < 32)
        return QString();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
}

} // namespace

LRESULT CMainFrame::OnMainCommand(WPARAM wParam, LPARAM lParam)
{
    const auto* raw = reinterpret_cast<const char16_t*>(lParam);
    const int command = raw ? QString::fromUtf16(raw).trimmed().toInt() : 0;
    switch (command) {
    case -9001:
        ReloadUserResources(1);
        break;
    case 1001:
        ApplyScreenTitleType(TRUE);
        StartStepOutTimer(1);
        BroadcastMainLink("TimeSync\tID_1001\n");
        break;
    case 1002:
        ApplyVirtualScreenCount();
        break;
    case 1004:
        BroadcastMainLink("MainConfig\tID_1004\n");
        break;
    case 1007:
        LoadUserHotKeys();
        break;
    case 1009:
        LoadDesktopBackground();
        if (m_wndMDIClient)
            m_wndMDIClient->viewport()->update();
        BroadcastMainLink("MainConfig\tID_1009\n");
        break;
    case 1011:
        BroadcastMainLink("MainConfig\tID_1011\n");
        break;
    case 1013:
        RefreshScreenThemes();
        break;
    case 1020:
        LinkHiddenForm("RTD_Start\tID_1001\t1212");
        break;
    case 1030:
        LinkHiddenForm("RTD_STOP\tID_1001\t1212");
        break;
    case 3000:
        RestartThroughDataComm();
        break;
    case 3001:
        AskRerunScreens();
        break;
    case 3002:
        SaveAllLayouts();
        break;
    case 5000:
        BroadcastMainLink("MainConfig\tID_5000\n");
        break;
    case 8888:
        SyncServerTime(commandArgument(wParam));
        break;
    case 9000:
        RebuildMainMenu();
        break;
    case 9001:
        ReloadUserResources(0);
        break;
    case 9003:
        // The order data source sends the order type as wParam after each order notice.
        ShowOrderPopup(int(wParam < 32 ? wParam : 0));
        break;
    case 9999:
        LoadMasters();
        break;
    case 10021:
        LoadFontConfig(1);
        ApplyFontToScreens();
        break;
    default:
        break;
    }
    return 1;
}

void CMainFrame::BroadcastMainLink(const char* text)
{
    if (g_pApplication)
        g_pApplication->BroadLinkInfo(nullptr, kLinkScopeAll, QString(), QString::fromLatin1(text));
}

void CMainFrame::LinkHiddenForm(const char* text)
{
    if (!m_pHiddenForm)
        return;
    QString link = QString::fromLatin1(text);
    m_pHiddenForm->ApplyLinkInfo(nullptr, kLinkScopeAll, link);
}

void CMainFrame::ReloadUserResources(int force)
{
    // The user's own theme files are listed again before the stored theme is applied.
    if (CScreenShellApp* app = ShellApp())
        app->LoadThemeList();
    const QString theme = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenSetting"),
                                                  QStringLiteral("ThemeIdx"), QStringLiteral("1"));
    ChangeTheme(theme.toInt(), force);
    RebuildMainMenu();
}

void CMainFrame::ApplyVirtualScreenCount()
{
    const int count = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                              QStringLiteral("VSNumDisp"))
                          .toInt();
    CBarScreen* pages = m_pScreenBar ? m_pScreenBar->GetBarScreen() : nullptr;
    if (count <= kMaxVirtualScreenIndex && pages) {
        // The highest virtual screen that still holds screens stays.
        for (int i = kMaxVirtualScreenIndex; i >= count; --i) {
            if (pages->GetPageCount(i) <= 0)
                continue;
            if (g_pApplication)
                g_pApplication->MessageBoxDlg(
                    QStringLiteral("Screen Redundant Error"),
                    FormatString(I18NScreen(QStringLiteral("In the Virtualization screen (%d), there is an open "
                                                           "screen.\\nYou can change the settings on the virtual "
                                                           "screen after you close them all")),
                                 i + 1),
                    QString(), QStringLiteral("width=320|height=100|type=ok"));
            if (m_nCurVScreen > i)
                m_nCurVScreen = i;
            CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                   QStringLiteral("VSNumDisp"), QString::number(i + 1));
            CMemoryImpl::SaveConfig(QStringLiteral("MainConfig"));
            break;
        }
    }
    if (m_nCurVScreen > count - 1) {
        m_nCurVScreen = count - 1;
        SwitchVirtualScreen(ID_VSCREEN_FIRST + UINT(std::max(count - 1, 0)));
    }
    if (m_pTopMenu)
        m_pTopMenu->ApplySetup();
}

QString CMainFrame::RestartArgument()
{
    const QString userId = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"));
    const QString password = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERPW"));
    const QString enciphered = g_pApplication ? g_pApplication->EncryptSeedText(userId) : QString();
    return QStringLiteral("restart:") + enciphered + QLatin1Char(',') + password;
}

void CMainFrame::RestartThroughDataComm()
{
    // One argument, no shell and no file: the line holds the password, so it is never
    // logged either.
    const QString program = CMemoryImpl::GetMainDir() + QLatin1Char('\\') + QString::fromLatin1(kRestartProgram);
    QString error;
    if (!StartProgram(program, {RestartArgument()}, nullptr, {}, &error))
        ShellLog(__LINE__, CLog::LOG_ERROR, "The restart program %s cannot be started: %s", program, error);
    else
        ShellLog(__LINE__, CLog::LOG_INFO, "The restart program %s was started.", program);
    // The terminal closes whether or not the program started.
    m_bConfirmClose = 0;
    m_bSaveLayout = 0;
    PostMessage(m_hWnd, WM_CLOSE, 0, 0);
}

void CMainFrame::AskRerunScreens()
{
    if (!g_pApplication)
        return;
    const int answer = g_pApplication->MessageBoxDlg(
        QStringLiteral("Account list renewal notification"),
        I18NScreen(QStringLiteral("Your account list has been updated.\\nDo you want to rerun all screens?")), QString(),
        QStringLiteral("width=320|height=100|type=yesno|timersec=10|timeret=ok"));
    if (answer == 1)
        m_nCloseTimer = SetTimer(m_hWnd, TM_RERUN_SCREENS, kRerunScreensDelayMs);
}

// ---- the user event and the screens' theme and font

LRESULT CMainFrame::OnUserEvent(WPARAM wParam, LPARAM)
{
    auto* child = m_wndMDIClient ? dynamic_cast<CChildFrame*>(m_wndMDIClient->activeSubWindow()) : nullptr;
    CScreenShellView* view = child ? child->GetActiveView() : nullptr;
    IFormCtrl* form = view ? view->GetFormCtrl() : nullptr;
    if (form)
        form->CallOnUserEvent(0, QString::asprintf("%d", int(wParam)));
    return 0;
}

void CMainFrame::RefreshScreenThemes()
{
    if (m_wndMDIClient && m_wndMDIClient->activeSubWindow()) {
        for (QMdiSubWindow* window : m_wndMDIClient->subWindowList()) {
            auto* child = dynamic_cast<CChildFrame*>(window);
            if (!child)
                continue;
            CThemeHelper& theme = child->GetCaptionTheme();
            theme.LoadConfig();
            theme.ChangeStandAloneMode();
            theme.OnNcPaint(nullptr);
        }
    }
    for (IComDialog* dialog : std::as_const(m_arrFloatingDialogs)) {
        if (HWND window = dialog ? dialog->GetHwnd() : 0)
            PostMessage(window, kDialogThemeMessage, 0, 0);
    }
}

void CMainFrame::ApplyFontToScreens()
{
    QList<IFormCtrl*>* forms = g_pApplication ? g_pApplication->GetForms() : nullptr;
    if (!forms)
        return;
    // Newest first; a copy, since a zoom may open or close forms.
    const QList<IFormCtrl*> list = *forms;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        IFormCtrl* form = *it;
        IFormFrame* host = nullptr;
        if (!form || form->GetTopMostParent(&host) != form || !host)
            continue;
        form->SetBoldUse(m_bBoldOnly);
        host->IProcessZoom(m_nFontSizeStep, 1);
    }
}
