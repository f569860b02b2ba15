// The message map of the main frame: every message, command and update the frame takes,
// and the handler it goes to.
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellApp.h"

#include "ShellLog.h"

#include "RuntimeInterfaces/CaptionCommands.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LinkManagerMessages.h"

#include <QAction>
#include <QMenu>

namespace {

// Both ends belong to the range, so the last id of a command range is handled like the ones before
// it.
bool inRange(UINT id, UINT first, UINT last)
{
    return id >= first && id <= last;
}

// Compares the process that sent the message now being handled with this one. A sender id of 0
// does not count as another process, so such a message goes on to its handler.
bool fromOtherProcess()
{
    const DWORD sender = GetMessageSenderProcessId();
    return sender != 0 && sender != GetCurrentProcessId();
}

} // namespace

// Tells whether a parameter of the message is a pointer that its handler will read: OnSnapWindow
// casts lParam to a WINDOWPOS, for example, and WM_INITMENUPOPUP brings a QMenu in wParam. A new
// message of this kind has to be entered here as well as in the dispatch switch, or WindowProc
// will pass it on from any process. WM_COPYDATA is not in the list, because the system itself
// carries its data across processes.
bool CMainFrame::CarriesAddresses(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_SHELL_OPEN_SCREEN:
    case WM_SHELL_DOCK_DIALOG:
    case WM_SHELL_MAIN_COMMAND:
    case WM_SHELL_SNAP_WINDOW:
    case WM_SHELL_CODE_LINK:
    case WM_SHELL_REAL_NOTICE:
    case WM_SHELL_LOGIN_NOTICE:
    case WM_SHELL_MARKET_INFO:
    case WM_CONDITION_POPUP:
    case WM_SHELL_MESSAGE_POPUP:
    case WM_DOCKINGPANE_NOTIFY:
    case WM_INITMENUPOPUP:
        return true;
    case WM_SYSCOMMAND:
        // Just this one system command is held back; the others reach OnSysCommand whichever
        // process sent them.
        return wParam == caption::kFloatingDialog;
    default:
        return false;
    }
}

// A message passes through fixed stages, and the first that takes it ends the walk: the refusal of
// foreign addresses, PreWindowProc, the window messages below, DispatchUserMessage and last
// DefWindowProc. The refusal has to stay first, since the later stages may already read what the
// parameters point to.
LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An address means nothing in another process (and reading it could crash the
    // terminal): such messages are taken only from this process.
    if (CarriesAddresses(message, wParam) && fromOtherProcess()) {
        ShellLog(__LINE__, CLog::LOG_WARNING, "Message %d from process %d refused: it carries addresses.",
                 int(message), int(GetMessageSenderProcessId()));
        // The sender gets 0, and no later stage sees the message.
        return 0;
    }

    // PreWindowProc can take any message away from the switch below; its result in early counts
    // only when it returns true.
    if (LRESULT early = 0; PreWindowProc(message, wParam, lParam, &early))
        return early;

    switch (message) {
    case WM_CLOSE:
        // Closing goes through the window, whose close handler decides.
        close();
        // Returning here keeps the message from DefWindowProc, which would destroy the window
        // whatever the close handler decided. The close that OnLoginNotice posts comes this way
        // too.
        return 0;
    case WM_COPYDATA:
        return OnCopyData(HWND(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_SHOWWINDOW:
        OnShowWindow(BOOL(wParam), UINT(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        // Taken without action, so the default handling of a double click does not run.
        return 0;
    case WM_SYSCOMMAND:
        OnSysCommand(UINT(wParam), lParam);
        return 0;
    case WM_COMMAND:
        // Only the low word is the command id. OnCommand's own result is dropped: a command that
        // nobody knows is still answered with 0 and does not go to DefWindowProc.
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_SIZE:
        // The new client width is in the low word of lParam and the height in the high word.
        OnSize(UINT(wParam), LOWORD(DWORD_PTR(lParam)), HIWORD(DWORD_PTR(lParam)));
        return 0;
    case WM_ERASEBKGND:
        // The MDI area covers the whole client area: nothing to erase.
        return 1;
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        return 0;
    case WM_INITMENUPOPUP:
        // Runs just before a popup opens, so its entries show the state of that moment.
        UpdateMenuCommands(reinterpret_cast<QMenu*>(wParam));
        return 0;
    default:
        break;
    }

    // The result alone cannot tell whether a message was taken, because 0 is also a valid answer;
    // hence the separate flag.
    bool handled = false;
    const LRESULT result = DispatchUserMessage(message, wParam, lParam, &handled);
    if (handled)
        return result;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Sends the shell's and the link manager's own messages to their handlers. The flag is set before
// the switch so that a case can simply return its handler's result; only the default branch clears
// it, which sends the message on to DefWindowProc.
LRESULT CMainFrame::DispatchUserMessage(UINT message, WPARAM wParam, LPARAM lParam, bool* handled)
{
    *handled = true;
    switch (message) {
    case WM_SHELL_OPEN_SEARCH:
        return OnOpenSearchForm(wParam, lParam);
    case WM_SHELL_OPEN_SCREEN:
        return OnOpenScreen(wParam, lParam);
    case WM_SHELL_SCREEN_CLOSED:
        return OnScreenClosed(wParam, lParam);
    case WM_SHELL_SHOW_PAGE:
        return OnShowPage(wParam, lParam);
    case WM_SHELL_BRING_SCREEN:
        return OnBringScreen(wParam, lParam);
    case WM_SHELL_CODE_LINK:
        return OnCodeLink(wParam, lParam);
    case WM_SHELL_CLOSE_SCREEN:
        return OnCloseScreen(wParam, lParam);
    case WM_SHELL_HIDE_TOPMOST:
        return OnHideTopmost(wParam, lParam);
    case WM_SHELL_GET_ACTIVE_FORM:
        return OnGetActiveForm(wParam, lParam);
    case WM_LM_CONN_STATE:
        return OnConnState(wParam, lParam);
    case WM_LM_REGISTER_CLIENT:
        return OnRegisterClient(wParam, lParam);
    case WM_LM_KEEPALIVE:
        return OnLinkKeepAlive(wParam, lParam);
    case WM_SHELL_DOCK_DIALOG:
        return OnDockDialog(wParam, lParam);
    case WM_SHELL_RELOAD_USER_MENU:
        return OnReloadUserMenu(wParam, lParam);
    case WM_DOCKINGPANE_NOTIFY:
        return OnDockingPaneNotify(wParam, lParam);
    case WM_SHELL_APP_START:
        return OnApplicationStart(wParam, lParam);
    case WM_SHELL_TAB_MOUSE:
        return OnTabStripMouse(wParam, lParam);
    case WM_SHELL_MAIN_COMMAND:
        return OnMainCommand(wParam, lParam);
    case WM_SHELL_SNAP_WINDOW:
        return OnSnapWindow(wParam, lParam);
    case WM_SHELL_REAL_NOTICE:
        return OnRealNotice(wParam, lParam);
    case WM_SHELL_MARKET_INFO:
        return OnMarketInfo(wParam, lParam);
    case WM_SHELL_REFUSAL:
        return OnRefusal(wParam, lParam);
    case WM_SHELL_RELOAD_BAR:
        return OnReloadBar(wParam, lParam);
    case WM_SHELL_RELAYOUT_BARS:
        return OnRelayoutBars(wParam, lParam);
    case WM_SHELL_IGNORED:
        // Counts as handled, so the message stops here instead of reaching DefWindowProc.
        return 0;
    case WM_SHELL_USER_EVENT:
        return OnUserEvent(wParam, lParam);
    case WM_SHELL_LOGIN_NOTICE:
        return OnLoginNotice(wParam, lParam);
    case WM_SHELL_RESTORE_LAYOUT:
        return OnRestoreStartLayout(wParam, lParam);
    case WM_SHELL_UNLOCK:
        return OnUnlock(wParam, lParam);
    case WM_SHELL_IS_LOCKED:
        return OnIsLocked(wParam, lParam);
    case WM_SHELL_SYSCMD_CHILD:
        return OnSysCommandChild(wParam, lParam);
    case WM_SHELL_QUICKORDER_RELOAD:
        return OnQuickOrderReload(wParam, lParam);
    case WM_CONDITION_POPUP:
        return OnConditionPopup(wParam, lParam);
    case WM_SHELL_MESSAGE_POPUP:
        return OnMessagePopup(wParam, lParam);
    default:
        *handled = false;
        return 0;
    }
}

// Looks for a taker in a fixed order: the tab client, the single commands, the id ranges, then the
// application. Should ranges overlap, the branch that stands first gets the id. A tab command that
// OnTabClientCommand declines goes on through the rest like any other id.
BOOL CMainFrame::OnCommand(UINT id)
{
    // The MDI tab client sees its own commands first.
    if (inRange(id, ID_TAB_CLIENT_FIRST, ID_TAB_CLIENT_LAST) && OnTabClientCommand(id))
        return TRUE;

    switch (id) {
    case ID_VIEW_MENU_TREE:
        OnShowMenuTreePane();
        return TRUE;
    case ID_VIEW_USER_MENU:
        OnShowUserMenuPane();
        return TRUE;
    case ID_VIEW_WORKSPACE_TABS:
        OnToggleWorkspaceTabs();
        return TRUE;
    case ID_LAYOUT_SAVE:
        OnSaveLayout();
        return TRUE;
    case ID_LAYOUT_LOAD:
        OnLoadLayout();
        return TRUE;
    case ID_CUSTOMIZE:
        OnCustomize();
        return TRUE;
    case ID_CONFIG_DIALOG:
        OnConfigDialog();
        return TRUE;
    case ID_MASTER_RECEIVE:
        OnReloadMaster();
        return TRUE;
    case ID_MINIMIZE_SCREENS:
        OnMinimizeScreens();
        return TRUE;
    case ID_CLOSE_ALL_SCREENS:
        OnCloseAllScreens();
        return TRUE;
    case ID_ACCOUNT_BAR:
        OnToggleAccountBar();
        return TRUE;
    case ID_COPY_SCREEN_IMAGE:
        OnCaptureScreen();
        return TRUE;
    case ID_FILE_PRINT_ACTIVE:
        OnPrintActiveScreen();
        return TRUE;
    case ID_APP_EXIT:
        OnAppExit();
        return TRUE;
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR:
        OnToggleBar(id);
        return TRUE;
    case ID_VIEW_WORLD_TIME:
        OnWorldTimeCommand();
        return TRUE;
    default:
        break;
    }

    // The command ranges.
    if (inRange(id, ID_THEME_FIRST, ID_THEME_LAST))
        OnChangeTheme(id);
    else if (inRange(id, ID_USER_MENU_FIRST, ID_USER_MENU_LAST))
        OnUserMenuCommand(id);
    else if (inRange(id, ID_CUSTOM_TAB_FIRST, ID_CUSTOM_TAB_LAST))
        OnCustomTabCommand(id);
    else if (inRange(id, ID_MENU_FIRST, ID_MENU_LAST))
        OnMenuCommand(id);
    else if (inRange(id, ID_TOOLBAR_FIRST, ID_TOOLBAR_LAST))
        OnToolbarCommand(id);
    else if (inRange(id, ID_VSCREEN_FIRST, ID_VSCREEN_LAST))
        OnVirtualScreenCommand(id);
    else
        // What the frame does not handle goes to the application's command table.
        return ShellApp() ? ShellApp()->OnCommand(id) : FALSE;
    // An id within a range counts as handled even if its handler finds nothing to do, as
    // OnToolbarCommand does for a button missing from the catalogue. The application's table is
    // not asked then.
    return TRUE;
}

// Brings the entries of a menu up to date by asking OnUpdateCommandUI about each command id, and
// goes down into submenus by calling itself. The id is the number stored as the action's data, the
// way BuildUserMyMenu stores ID_USER_MENU_FIRST plus the screen number.
void CMainFrame::UpdateMenuCommands(QMenu* menu)
{
    if (!menu)
        return;
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu()) {
            UpdateMenuCommands(submenu);
            // The entry that opens a submenu is no command itself, so its own state is not
            // touched.
            continue;
        }
        bool numbered = false;
        const UINT id = action->data().toUInt(&numbered);
        // An entry whose data is missing, not a number or 0 has no command to ask about.
        if (action->isSeparator() || !numbered || !id)
            continue;
        // A handler that says nothing of a state leaves it as it is.
        CCmdUI state;
        state.m_nID = id;
        state.enabled = action->isEnabled();
        state.checked = action->isChecked();
        OnUpdateCommandUI(&state);
        action->setEnabled(state.enabled);
        // Qt shows a mark only on a checkable action, so that is switched on first. Entries whose
        // mark does not change are skipped, which keeps plain commands from becoming checkable.
        if (state.checked != action->isChecked()) {
            action->setCheckable(true);
            action->setChecked(state.checked);
        }
        if (state.textSet)
            action->setText(state.text);
    }
}

// The counterpart of OnCommand for the state of an entry. Ids without a branch here, such as those
// of the user menu and the custom tabs, keep the state they came with.
void CMainFrame::OnUpdateCommandUI(CCmdUI* cmdUI)
{
    if (!cmdUI)
        return;
    const UINT id = cmdUI->m_nID;
    if (inRange(id, ID_THEME_FIRST, ID_THEME_LAST))
        OnUpdateTheme(cmdUI);
    else if (inRange(id, ID_MENU_FIRST, ID_MENU_LAST))
        OnUpdateMenuCommand(cmdUI);
    else if (inRange(id, ID_TOOLBAR_FIRST, ID_TOOLBAR_LAST))
        OnUpdateToolbarCommand(cmdUI);
    else if (inRange(id, ID_VSCREEN_FIRST, ID_VSCREEN_LAST))
        OnUpdateVirtualScreen(cmdUI);
    else if (id == ID_ACCOUNT_BAR)
        OnUpdateAccountBar(cmdUI);
    else if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR)
        cmdUI->SetCheck(IsBarShown(id));
}
