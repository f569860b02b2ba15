#pragma once

#include "platform/WinTypes.h"

#include <QString>

// Command numbers of the main frame's menus, tool bars and bands (WM_COMMAND), and the
// state an update handler gives a command's menu item or button.

constexpr UINT ID_VIEW_MENU_TREE = 32773;      // show the menu-tree pane
constexpr UINT ID_VIEW_USER_MENU = 32774;      // show the user-menu pane
constexpr UINT ID_VIEW_WORKSPACE_TABS = 32782; // show or hide the MDI tabs
constexpr UINT ID_THEME_FIRST = 32790;         // themes 1 to 4
constexpr UINT ID_THEME_LAST = 32793;
constexpr UINT ID_LAYOUT_SAVE = 32795;
constexpr UINT ID_LAYOUT_LOAD = 32796;
constexpr UINT ID_CONFIG_DIALOG = 32772;
constexpr UINT ID_CLOSE_ALL_SCREENS = 32800;
constexpr UINT ID_MINIMIZE_SCREENS = 32801;
constexpr UINT ID_MASTER_RECEIVE = 32803;
constexpr UINT ID_ACCOUNT_BAR = 32805;
constexpr UINT ID_VIEW_WORLD_TIME = 32806; // the world-time popup (the caption's clock is the desktop's)
constexpr UINT ID_CUSTOMIZE = 35001;
constexpr UINT ID_COPY_SCREEN_IMAGE = 57654; // a screen frame's image to the clipboard; the main
                                             // menu's Capture Screen saves it in a file
constexpr UINT ID_FILE_PRINT_ACTIVE = 57607; // the main menu's Print: the active screen prints
constexpr UINT ID_APP_ABOUT = 57664;         // Help > About: the program's about box
constexpr UINT ID_APP_EXIT = 57665;          // the main menu's Exit: the frame closes
constexpr UINT ID_VIEW_TOOLBAR = 59392;      // the tool bar (the side tool bar) shown or hidden
constexpr UINT ID_VIEW_STATUS_BAR = 59393;   // the status bar shown or hidden
constexpr UINT ID_USER_MENU_FIRST = 9970; // user-menu commands
constexpr UINT ID_USER_MENU_LAST = 19969;
constexpr UINT ID_CUSTOM_TAB_FIRST = 9950; // custom tab settings, then the ten tab screens
constexpr UINT ID_CUSTOM_TAB_LAST = 9960;
constexpr UINT ID_MENU_FIRST = 1000; // screens of the main menu
constexpr UINT ID_MENU_LAST = 2999;
constexpr UINT ID_TOOLBAR_FIRST = 3000; // tool-bar buttons
constexpr UINT ID_TOOLBAR_LAST = 4000;
constexpr UINT ID_VSCREEN_FIRST = 33001; // virtual screens
constexpr UINT ID_VSCREEN_LAST = 33011;
constexpr UINT ID_TAB_CLIENT_FIRST = 9420; // commands of the MDI tab client
constexpr UINT ID_TAB_CLIENT_LAST = 9423;

// The notification of the docking panes to the main frame (wParam the code, lParam the pane).
constexpr UINT WM_DOCKINGPANE_NOTIFY = 0x89E6;

// What an update handler sets on a command's menu item or button; the caller applies it.
struct CCmdUI {
    UINT m_nID = 0;
    bool enabled = true;
    bool checked = false;
    bool textSet = false;
    QString text;

    void Enable(bool on = true) { enabled = on; }
    void SetCheck(int check = 1) { checked = check != 0; }
    void SetText(const QString& newText)
    {
        text = newText;
        textSet = true;
    }
};
