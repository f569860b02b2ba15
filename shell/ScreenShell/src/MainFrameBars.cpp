// The frame's bars: the top menu bar and the screen bar, the bars that host forms
// (quick order at the bottom, the account bar at the left), their sizes, and the MDI tab
// strip with its popup.
#include "ScreenShell/MainFrame.h"

#include "ScreenHelpers.h"
#include "ScreenShell/BarScreen.h"
#include "ScreenShell/CustomTheme.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/QuickMenuBar.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"
#include "ScreenShell/ToolBarNoExp.h"
#include "WorkspaceTabs.h"

#include "CommonKit/XmlNode.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/Paths.h"
#include "platform/WinMessages.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include <memory>

namespace {

constexpr int kTopMenuBaseCommand = 70000;
constexpr int kQuickOrderBarId = 601;
constexpr int kAccountBarId = 200;
constexpr int kAccountBarWidth = 272;
// Unscaled lengths: the side bar's width, the bottom bars' height, the account bar's
// width when its form has no right edge, and what the bar adds to the form's width.
constexpr int kSideBarWidth = 57;
constexpr int kBottomBarHeight = 30;
constexpr int kAccountFormRight = 265;
constexpr int kAccountBarMargin = 6;
// The screen bar's quick-menu state while the quick menu bar is shown.
constexpr int kQuickMenuShown = 115;

// The window a bar's form lives in: the form needs a handle for its parent.
class CFormBarHost : public QWidget, public IWindowProc {
public:
    explicit CFormBarHost(QWidget* parent)
        : QWidget(parent)
    {
        m_handle.Create(this, this);
    }
    HWND GetSafeHwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

QToolBar* newBar(const QString& title, const QString& name, QWidget* parent)
{
    auto* bar = new CXTPToolBarNoExp(title, name, parent);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    return bar;
}

int scaled(int length)
{
    return int(length * CMemoryImpl::m_fdpi);
}

// A bar across the bottom: the dock area gives it the frame's width, the bar its height.
void setBottomBarHeight(QToolBar* bar, int height)
{
    bar->setMinimumWidth(0);
    bar->setMaximumWidth(QWIDGETSIZE_MAX);
    bar->setFixedHeight(height);
}

bool shownInConfig(const char* configKey)
{
    return CMemoryImpl::GetConfig(QStringLiteral("MainConfig"), QString::fromLatin1(configKey), QStringLiteral("1"))
           != u"0";
}

void layoutBottomBar(QToolBar* bar, const char* configKey, int height)
{
    if (!bar)
        return;
    if (!shownInConfig(configKey))
        bar->setFixedSize(0, 1);
    else
        setBottomBarHeight(bar, height);
}

// Opens a bar's form in its host window, which takes the form's size.
IFormCtrl* openHostedForm(CFormBarHost* host, const QString& formPath)
{
    IFormCtrl* form = g_pApplication->OpenFormFile(host->GetSafeHwnd(), formPath, TRUE, QString(), QString(),
                                                   nullptr, CXmlNode(), 0);
    if (form) {
        const CRect root = form->GetFormRect();
        host->setMinimumSize(root.Width(), root.Height());
    }
    return form;
}

} // namespace

// ---- the top menu bar and the screen bar

void CMainFrame::CreateMenuAndScreenBars()
{
    if (!m_pTopMenu) {
        m_pTopMenu = new CTMenu(this, m_hWnd);
        m_pTopMenu->SetApplication(g_pApplication);
        m_pTopMenu->InitMenu(IDR_MAINFRAME, kTopMenuBaseCommand);
        setMenuWidget(m_pTopMenu);
    }
    if (!m_pScreenBar) {
        auto* screenBar = new CDBarScreen(this, m_hWnd);
        if (screenBar->OnCreate() != 0) {
            delete screenBar;
            return;
        }
        m_pScreenToolBar = newBar(QStringLiteral("Screen Bar"), QStringLiteral("ScreenBar"), this);
        m_pScreenToolBar->addWidget(screenBar);
        addToolBar(Qt::TopToolBarArea, m_pScreenToolBar);
        m_pScreenBar = screenBar;
    }
    ApplyScreenTitleType(FALSE);
    CreateQuickMenuBar();
}

// ---- the command bars' paint theme

void CMainFrame::InstallPaintTheme()
{
    m_pPaintTheme = std::make_unique<CCustomTheme>();
    for (QToolBar* bar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        UsePaintTheme(bar);
    UsePaintTheme(statusBar());
}

void CMainFrame::UsePaintTheme(QWidget* bar)
{
    // The style paints the bar's own background only; what the bar hosts keeps its look.
    if (bar && m_pPaintTheme)
        bar->setStyle(m_pPaintTheme.get());
}

// ---- the quick menu panel

void CMainFrame::CreateQuickMenuBar()
{
    if (m_pQuickMenuBar)
        return;
    m_pQuickMenuBar = new CQuickMenuBar(this);
    m_pQuickMenuBar->SetMainFrame(this, m_hWnd, m_wndMDIClient);
    if (m_pScreenBar && m_pScreenBar->GetBarScreen())
        m_pQuickMenuBar->SetBarScreenWnd(m_pScreenBar->GetBarScreen()->GetSafeHwnd());
    m_pQuickMenuBar->LoadConfig();
    m_pQuickMenuBar->LoadColors();
}

// ---- the MDI tab strip

void CMainFrame::CreateWorkspaceTabs()
{
    if (m_pWorkspaceTabs)
        return;
    m_pTabToolBar = newBar(QStringLiteral("Screen Tabs"), QStringLiteral("WorkspaceTabs"), this);
    m_pWorkspaceTabs = new CWorkspaceTabs(m_wndMDIClient, m_hWnd, m_pTabToolBar);
    m_pTabToolBar->addWidget(m_pWorkspaceTabs);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_pTabToolBar);
    // The strip starts hidden: the flag is set and flipped once.
    m_bWorkspaceTabs = 1;
    OnToggleWorkspaceTabs();
}

void CMainFrame::OnToggleWorkspaceTabs()
{
    m_bWorkspaceTabs = m_bWorkspaceTabs ? 0 : 1;
    if (m_pTabToolBar)
        m_pTabToolBar->setVisible(m_bWorkspaceTabs != 0);
}

LRESULT CMainFrame::OnTabStripMouse(WPARAM wParam, LPARAM lParam)
{
    if (!m_pWorkspaceTabs || wParam != WM_RBUTTONUP)
        return 0;
    const QPoint point{short(LOWORD(DWORD_PTR(lParam))), short(HIWORD(DWORD_PTR(lParam)))};
    QMdiSubWindow* screen = m_pWorkspaceTabs->SubWindowAt(m_pWorkspaceTabs->tabAt(point));
    if (!screen)
        return 0;
    m_wndMDIClient->setActiveSubWindow(screen);
    m_pWorkspaceTabs->Refresh();
    const std::unique_ptr<QMenu> resource(LoadMenuResource(IDR_TAB_POPUP, this));
    QMenu* popup = resource->actions().value(0) ? resource->actions().value(0)->menu() : nullptr;
    const QAction* chosen = popup ? popup->exec(m_pWorkspaceTabs->mapToGlobal(point)) : nullptr;
    // The close command goes to the active screen, as a command of the frame does.
    if (chosen && chosen->data().toUInt() == ID_FILE_CLOSE) {
        if (auto* active = dynamic_cast<CShellChildFrame*>(m_wndMDIClient->activeSubWindow()))
            SendMessage(active->GetSafeHwnd(), WM_CLOSE);
    }
    if (m_pWorkspaceTabs)
        m_pWorkspaceTabs->Refresh();
    return 1;
}

// ---- the bars that host forms

QToolBar* CMainFrame::AddFormBar(const QString& name, int barId, Qt::ToolBarArea area, const QString& formPath,
                                 IFormCtrl** form)
{
    // A bar without its form file is not made: there is nothing to host.
    if (!g_pApplication || !QFileInfo::exists(ResolvePath(formPath)))
        return nullptr;
    QToolBar* bar = newBar(name, name, this);
    UsePaintTheme(bar);
    bar->setProperty("BarId", barId);
    auto* host = new CFormBarHost(bar);
    bar->addWidget(host);
    addToolBar(area, bar);
    *form = openHostedForm(host, formPath);
    if (!*form) {
        removeToolBar(bar);
        delete bar;
        return nullptr;
    }
    return bar;
}

CMyXTPDialogBar* CMainFrame::AddDialogBar(const QString& name, int barId, Qt::DockWidgetArea area, QWidget* child)
{
    auto* bar = new CMyXTPDialogBar(name, this);
    bar->setObjectName(name);
    addDockWidget(area, bar);
    bar->SetFramed(0);
    bar->SetCaptionVisible(FALSE);
    bar->SetBarID(barId);
    bar->EnableDocking(CMyXTPDialogBar::kFlagHideWrap | CMyXTPDialogBar::kFlagStretched);
    bar->SetChild(child);
    return bar;
}

CMyXTPDialogBar* CMainFrame::AddFormDialogBar(const QString& name, int barId, Qt::DockWidgetArea area,
                                              const QString& formPath, IFormCtrl** form)
{
    if (!g_pApplication || !QFileInfo::exists(ResolvePath(formPath)))
        return nullptr;
    auto* host = new CFormBarHost(nullptr);
    CMyXTPDialogBar* bar = AddDialogBar(name, barId, area, host);
    *form = openHostedForm(host, formPath);
    if (!*form) {
        removeDockWidget(bar);
        delete bar;
        return nullptr;
    }
    return bar;
}

void CMainFrame::CreateBars()
{
    // Side toolbar: the strip at the left edge.
    CreateSideToolbar();
    // code history: bar 0, the recently viewed codes.
    CreateHistoryBar();
    if (!m_pQuickOrderToolBar) {
        m_pQuickOrderToolBar = AddFormDialogBar(QStringLiteral("QuicOrder"), kQuickOrderBarId,
                                                Qt::BottomDockWidgetArea,
                                                screens::FormFolder() + QStringLiteral("\\QuickOrder.xml"),
                                                &m_pQuickOrderForm);
        if (m_pQuickOrderForm) {
            const bool accountsOnly = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("MenuKind")) == u"07";
            m_pQuickOrderToolBar->SetClientSize(width(), accountsOnly ? 1 : scaled(kBottomBarHeight));
            m_pQuickOrderForm->CallOnLoad(0);
            m_pQuickOrderForm->CallOnLoadAfter();
        }
    }
    CreateTickerBar();

    const QString accountBar = CMemoryImpl::GetValue2(QStringLiteral("File"), QStringLiteral("AccountBar")).trimmed();
    if (accountBar.isEmpty() || m_pAcntToolBar)
        return;
    m_pAcntToolBar = AddFormBar(QStringLiteral("AcntToolbar"), kAccountBarId, Qt::LeftToolBarArea, accountBar,
                                &m_pAcntBarForm);
    if (!m_pAcntToolBar)
        return;
    m_pAcntToolBar->setWindowTitle(QStringLiteral("Account Bar"));
    m_pAcntToolBar->setFixedWidth(kAccountBarWidth);
    m_pAcntToolBar->show();
    screens::FireLoadEvent(m_pAcntBarForm, false);
    screens::FireLoadEvent(m_pAcntBarForm, true);
    // Toggled once: the bar starts hidden, and each virtual screen shows it as configured.
    m_pAcntToolBar->setVisible(!m_pAcntToolBar->isVisibleTo(this));
    m_bAcntBarVisible = m_pAcntToolBar->isVisibleTo(this) ? 1 : 0;
}

void CMainFrame::LayoutToolBars(int sizeType)
{
    const QRect client = m_wndMDIClient->rect();
    if (m_pAcntToolBar && m_pAcntBarForm && m_pAcntToolBar->isVisibleTo(this)) {
        const CRect root = m_pAcntBarForm->GetFormRect();
        m_pAcntToolBar->setFixedWidth((root.right == 0 ? kAccountFormRight : root.right) - root.left
                                      + kAccountBarMargin);
    }
    layoutBottomBar(m_pRecentToolBar, "BottomBar::RecentItemBar", scaled(kBottomBarHeight));
    const bool accountsOnly = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("MenuKind")) == u"07";
    // The dialog bars across the bottom are as wide as the frame; a bar switched off is one
    // pixel high.
    if (m_pQuickOrderToolBar)
        m_pQuickOrderToolBar->SetClientSize(width(), shownInConfig("BottomBar::QuicOrderBar") && !accountsOnly
                                                         ? scaled(kBottomBarHeight)
                                                         : 1);
    if (m_pTickerToolBar) {
        const QWidget* ticker = m_pTickerToolBar->findChild<QWidget*>(QStringLiteral("TckerBar"));
        const bool shown = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ToolbarConfig"),
                                                   QStringLiteral("Show"), QStringLiteral("1"))
                               .startsWith(QLatin1Char('1'));
        m_pTickerToolBar->SetClientSize(width(), shown && ticker ? ticker->height() : 1);
    }
    if (m_pSideToolBar)
        m_pSideToolBar->SetClientSize(scaled(kSideBarWidth), client.height());
    if (m_pQuickMenuBar) {
        if (sizeType == 1)
            m_pQuickMenuBar->ShowBar(SW_HIDE);
        else if (sizeType == 0 && m_pScreenBar && m_pScreenBar->GetBarScreen()
                 && m_pScreenBar->GetBarScreen()->GetQuickMenuStatus() == kQuickMenuShown)
            m_pQuickMenuBar->ShowBar(SW_SHOW);
    }
    update();
}
