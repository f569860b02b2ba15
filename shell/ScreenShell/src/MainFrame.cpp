#include "ScreenShell/MainFrame.h"

#include "ScreenShell/CustomTheme.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TabClientWnd.h"
#include "ShellLog.h"

#include "DataKeeper/MenuStore.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/SharedMemory.h"
#include "RuntimeInterfaces/IComDialog.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

QString applicationName()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("Name"), QString());
}

} // namespace

CMainFrame::CMainFrame()
    : m_wndMDIClient(new CMyXTPTabClientWnd(this))
{
    setCentralWidget(m_wndMDIClient);
    connect(m_wndMDIClient, &QMdiArea::subWindowActivated, this, [this] { OnUpdateFrameTitle(TRUE); });
}

CMainFrame::~CMainFrame()
{
    // A frame that goes is closing, also when it was not closed first: what its parts send
    // on their way out lets messages in (a lost connection among them), and no relogin form
    // may be offered to it then.
    m_nRelogin[0] = 1;
    UnregisterRawInput();
    ReleaseFrameStatusBar();
    CloseEmergencyPopups();
    FreePendingNoticeCopies();
    m_hMainIcon = QIcon();
    if (g_pApplication) {
        if (CMenuStore* catalogue = g_pApplication->GetMenu())
            catalogue->RemoveRefreshListener(this);
        // The tickers' controls belong to the hidden form: they go first.
        if (m_pTickerBar)
            m_pTickerBar->ReleaseTickers();
        for (IFormCtrl** form : {&m_pAcntBarForm, &m_pHiddenForm, &m_pQuickOrderForm}) {
            if (*form)
                g_pApplication->CloseForm(*form);
            *form = nullptr;
        }
        for (IComDialog** dialog : {&m_pNewsPopup, &m_pOrderPopup, &m_pLockDialog}) {
            if (*dialog)
                g_pApplication->DestroyDialogByType(kFormDialogType, *dialog, 1);
            *dialog = nullptr;
        }
    }
    // The bars and windows of the shell are Qt children of the frame and go with it; the
    // floating dialogs belong to the application.
    m_arrFloatingDialogs.clear();
    FreeLinkRecord();
    m_hWnd.Reset();
}

void CMainFrame::PreCreateWindow()
{
    // The title is the frame's own (no document name is added), and the window is
    // published under the application's main-window class.
    const CScreenShellApp* app = ShellApp();
    m_strWndClass = app ? app->m_strWndClass : kMainWindowClass;
}

BOOL CMainFrame::LoadFrame()
{
    PreCreateWindow();
    if (!m_hWnd.Create(this, this, applicationName(), m_strWndClass)) {
        ShellLog(__LINE__, CLog::LOG_ERROR, "The main window could not be registered.");
        return FALSE;
    }
    if (OnCreate() != 0) {
        m_hWnd.Reset();
        return FALSE;
    }
    return TRUE;
}

int CMainFrame::LoggingMaskFor(const QString& logLevel)
{
    if (logLevel.isEmpty())
        return 0;
    switch (logLevel.at(0).unicode()) {
    case u'C':
        return 0xF8;
    case u'E':
        return 0xFC;
    case u'F':
        return 0xF0;
    case u'I':
        return 0xFFFF;
    case u'W':
        return 0xFE;
    default:
        return 0;
    }
}

// ---- IMainIF

IApplication* CMainFrame::GetApplication()
{
    return g_pApplication;
}

int CMainFrame::GetVScreenNo()
{
    return m_nCurVScreen;
}

void CMainFrame::OnBroadMessage(CCtrlBase* sender, const QString& code, const QString& text1, const QString& text2,
                                int)
{
    if (m_pTickerBar)
        BroadcastToTicker(sender, code, text1, text2);
}

void CMainFrame::ShowAlarm(IFormCtrl* owner, const QString& title, const QString& text, int position, int slide,
                           int dispTime, const QString& textA, const QString& textB, const QString& formFile)
{
    ShowSpotWindow(title, text, position, slide, dispTime, textB, textA, owner, formFile);
}

QToolBar* CMainFrame::GetAccountBar()
{
    return m_pAcntToolBar;
}

IFormCtrl* CMainFrame::GetAccountBarForm()
{
    return m_pAcntBarForm;
}

// ---- screens and title

QList<CShellChildFrame*> CMainFrame::ChildFrames() const
{
    QList<CShellChildFrame*> frames;
    // Front to back, as the windows lie on each other.
    const QList<QMdiSubWindow*> windows = m_wndMDIClient->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (auto* frame = dynamic_cast<CShellChildFrame*>(*it))
            frames.append(frame);
    }
    return frames;
}

CShellChildFrame* CMainFrame::ChildFrameOf(WPARAM wParam) const
{
    CShellChildFrame* frame = CShellChildFrame::FromHandle(HWND(wParam));
    return frame && frame->mdiArea() == m_wndMDIClient ? frame : nullptr;
}

IFormCtrl* CMainFrame::GetActiveForm()
{
    auto* frame = dynamic_cast<CShellChildFrame*>(m_wndMDIClient->currentSubWindow());
    return frame ? frame->GetActiveForm() : nullptr;
}

void CMainFrame::OnUpdateFrameTitle(BOOL)
{
    QString title = applicationName();
    if (m_bDevelopment)
        title += QStringLiteral(": ***개발서버***");
    if (g_bScreensMaximized) {
        auto* frame = dynamic_cast<CShellChildFrame*>(m_wndMDIClient->currentSubWindow());
        // Without an active screen the title stays as it was.
        if (!frame)
            return;
        title += QStringLiteral(" - ") + frame->GetDocumentTitle();
    }
    if (m_hWnd)
        SetWindowText(m_hWnd, title);
    else
        setWindowTitle(title);
}

void CMainFrame::SetVScreenMaxState(int vscreen, bool maximized)
{
    if (vscreen < 0 || vscreen >= m_strMaxStates.size())
        return;
    m_strMaxStates[vscreen] = maximized ? QLatin1Char('1') : QLatin1Char('0');
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"), QStringLiteral("VSMaxState"),
                           m_strMaxStates);
}

void CMainFrame::OnSetPreviewMode(BOOL preview)
{
    // The close reads the flag; the preview itself is the view's dialog. The screen tabs
    // stay hidden while it is open.
    m_bPrintPreview = preview ? 1 : 0;
    if (m_pTabToolBar)
        m_pTabToolBar->setVisible(!preview && m_bWorkspaceTabs != 0);
}

// ---- Qt events that stand for window messages

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    OnShowWindow(TRUE, 0);
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const UINT type = isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    OnSize(type, event->size().width(), event->size().height());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (OnClose())
        event->accept();
    else
        event->ignore();
}
