#pragma once

#include "ScreenShell/MainFrame.h"
#include "ScreenShell/MyXTPDialogBar.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QToolBar>

// The frame's menus and bars as its start-up leaves them.
class MainFrameMenuAccess {
public:
    static QMenu* mainMenu(CMainFrame& frame) { return frame.m_pMainMenu; }
    static int menuLoaded(CMainFrame& frame) { return frame.m_bMenuLoaded; }
    static CTMenu* topMenu(CMainFrame& frame) { return frame.m_pTopMenu; }
    static CDBarScreen* screenBar(CMainFrame& frame) { return frame.m_pScreenBar; }
    static QToolBar* screenToolBar(CMainFrame& frame) { return frame.m_pScreenToolBar; }
    static QToolBar* tabToolBar(CMainFrame& frame) { return frame.m_pTabToolBar; }
    static CWorkspaceTabs* workspaceTabs(CMainFrame& frame) { return frame.m_pWorkspaceTabs; }
    static CMyXTPDialogBar* quickOrderBar(CMainFrame& frame) { return frame.m_pQuickOrderToolBar; }
    static IFormCtrl* quickOrderForm(CMainFrame& frame) { return frame.m_pQuickOrderForm; }
    static QToolBar* accountBar(CMainFrame& frame) { return frame.m_pAcntToolBar; }
    static IFormCtrl* accountBarForm(CMainFrame& frame) { return frame.m_pAcntBarForm; }
    static int accountBarVisible(CMainFrame& frame) { return frame.m_bAcntBarVisible; }
    static int workspaceTabsShown(CMainFrame& frame) { return frame.m_bWorkspaceTabs; }
};

// The captions of a menu's entries, separators as "-".
inline QStringList MenuCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}
