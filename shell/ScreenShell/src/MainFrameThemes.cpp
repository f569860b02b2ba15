// The theme switch of the main frame: the resource store, the skinned caption, the bars,
// the top menu, the forms and the screens' views take the chosen theme in that order; and
// the four theme commands of the View menu with their names and check marks.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/HistoryScreen.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/QuickMenuBar.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/SideToolbar.h"
#include "ScreenShell/TMenu.h"
#include "ScreenShell/TabClientWnd.h"
#include "ScreenShell/TickerBar.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

namespace {

// Themes 1 to 4 are the built-in ones, whose files come with the installation.
constexpr int kBuiltInThemeCount = 4;

const QStringList* themeFolders()
{
    const CScreenShellApp* app = ShellApp();
    return app ? &app->m_arrThemeFolders : nullptr;
}

void storeThemeIndex(int n)
{
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenSetting"), QStringLiteral("ThemeIdx"),
                           QString::number(n));
    CMemoryImpl::SaveConfig(QStringLiteral("MainConfig"));
}

} // namespace

QString CMainFrame::ThemeResourceFile(int n)
{
    const CScreenShellApp* app = ShellApp();
    if (!app || n < 1 || n > app->m_arrThemeResources.size())
        return {};
    const QString name = app->m_arrThemeResources.at(n - 1);
    if (n <= kBuiltInThemeCount)
        return QStringLiteral("%1/I18N/vi/%2.xml").arg(CMemoryImpl::GetDataDir(), name);
    // The user's themes lie in the user's own folder, where the theme list found them.
    return QStringLiteral("%1/%2.xml").arg(CMemoryImpl::GetPrivateUserDataDir(), name);
}

void CMainFrame::ChangeTheme(int n, int force)
{
    const QStringList* folders = themeFolders();
    if (!folders) {
        // A frame without the program's application object has no theme table: the
        // number is kept and nothing is loaded.
        m_nThemeNo = n;
        return;
    }
    if (n > folders->size()) {
        ShellLog(__LINE__, CLog::LOG_WARNING, "Theme %d is not in the theme list (%d themes); theme 1 is stored.", n,
                 int(folders->size()));
        m_nThemeNo = 1;
        storeThemeIndex(1);
        return;
    }
    if (n < 1 || (!force && n == m_nThemeNo))
        return;

    m_nThemeNo = n;
    const QString folder = folders->at(n - 1);
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"),
                          QStringLiteral("%1/%2/").arg(CMemoryImpl::GetImageDir(), folder));
    CResourceFactory::DoThemeChange(ThemeResourceFile(n));
    m_themeHelper.DoThemeChange(folder);
    // The desktop takes the theme's picture; the user's desktop settings stay in front of it.
    if (auto* desktop = dynamic_cast<CMyXTPTabClientWnd*>(m_wndMDIClient))
        desktop->SetThemeBitmap(QStringLiteral("\\%1\\%2").arg(folder, QStringLiteral("frame_bg.bmp")));
    if (m_pTopMenu)
        m_pTopMenu->DoThemeChange(folder);
    ThemeBars();
    if (g_pApplication)
        g_pApplication->NotifyThemeChanged();
    update();
    ThemeScreenViews();
}

void CMainFrame::ThemeBars()
{
    // Each bar that exists: the quick menu bar takes the theme's colours, the screen bar
    // loads its pictures again, the ticker and side bars repaint.
    if (m_pQuickMenuBar)
        m_pQuickMenuBar->LoadColors();
    if (m_pScreenBar)
        m_pScreenBar->ChangeTheme();
    // code history: its bar takes the theme's colours and button pictures.
    if (m_pHistoryBar)
        m_pHistoryBar->ChangeTheme();
    if (m_pTickerBar)
        m_pTickerBar->ApplyTheme();
    if (m_pTickerToolBar)
        m_pTickerToolBar->update();
    if (m_pSideToolBar)
        m_pSideToolBar->update();
    // Side toolbar: its colours and button pictures from the new theme.
    if (m_pSideToolbarWnd)
        m_pSideToolbarWnd->LoadColors();
}

void CMainFrame::ThemeScreenViews()
{
    if (!m_wndMDIClient)
        return;
    // The stacking order lists the topmost window last.
    const QList<QMdiSubWindow*> windows = m_wndMDIClient->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        auto* child = dynamic_cast<CChildFrame*>(*it);
        if (!child)
            continue;
        if (CScreenShellView* view = child->GetActiveView()) {
            view->ReloadComboTheme();
            view->update();
        }
        child->update();
    }
}

// ---- the theme commands

void CMainFrame::OnChangeTheme(UINT id)
{
    ChangeTheme(int(id - ID_THEME_FIRST) + 1, 0);
    if (m_pMainMenu)
        UpdateThemeEntries(m_pMainMenu);
}

void CMainFrame::OnUpdateTheme(CCmdUI* cmdUI)
{
    const int index = int(cmdUI->m_nID - ID_THEME_FIRST);
    if (index < 0 || index >= kBuiltInThemeCount)
        return;
    if (!m_bThemeNameRead[index]) {
        m_bThemeNameRead[index] = true;
        m_strThemeNames[index] =
            CMemoryImpl::GetValue2(QStringLiteral("Theme"), QStringLiteral("Name%1").arg(index + 1), QString());
    }
    if (!m_strThemeNames[index].isEmpty())
        cmdUI->SetText(m_strThemeNames[index]);
    cmdUI->SetCheck(m_nThemeNo == index + 1);
}

void CMainFrame::UpdateThemeEntries(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu()) {
            UpdateThemeEntries(submenu);
            continue;
        }
        const UINT id = UINT(action->data().toInt());
        if (id < ID_THEME_FIRST || id > ID_THEME_LAST)
            continue;
        CCmdUI state;
        state.m_nID = id;
        OnUpdateTheme(&state);
        if (state.textSet)
            action->setText(state.text);
        action->setCheckable(true);
        action->setChecked(state.checked);
        // The top menu bar's popups are copies made when the menu loaded.
        if (m_pTopMenu && m_pTopMenu->GetMenuBar())
            m_pTopMenu->GetMenuBar()->CheckCommand(id, state.checked);
    }
}
