#pragma once

#include "ScreenShell/CommandIds.h"
#include "ScreenShell/FramePosition.h"
#include "ScreenShell/ProcessorMeter.h"

#include "ResourceStore/ThemeHelper.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "platform/Window.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CChildFrame;
class CSharedMemory;
struct FormLayoutEntry;
class QDateTime;

class CCustomTheme;
class CShellChildFrame;
class CXmlNode;
class CZoomRate;
class IComDialog;
class IFormCtrl;
class IMenuItemData;
class QMdiArea;
class QMenu;
class QToolBar;
// Bars and windows of the shell that the frame makes at start-up.
class CDBarScreen;
class CDHistoryScreen;
class CProcWnd;
// dockbar: the quick menu panel and the docking dialog bars
class CMyXTPDialogBar;
class CQuickMenuBar;
class CSideToolbar;
class CTickerBar;
class CTMenu;
class CWorkspaceTabs;
class CMainMenuTree;
class CUserMenuTree;
class CXTPDockingPane;
class CWorldTime;

// The main window of the terminal: hosts every screen in its MDI area, owns the bars, and
// is the window to which the libraries and the other processes send their requests. Its
// window is published under the class "ZORA.ScreenHost.1".
class CMainFrame : public QMainWindow, public IMainIF, public IWindowProc {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The master download form: automatic and modeless while a reload is pending, else modal.
    void OnReloadMaster();
    // The account reload form, run modally.
    void ReloadAccounts();

    // Makes the window: registers its handle under the main-window class and runs the
    // creation. FALSE when either fails (nothing is shown).
    BOOL LoadFrame();
    HWND GetSafeHwnd() const { return m_hWnd; }

    // ---- IMainIF
    IApplication* GetApplication() override;
    int GetVScreenNo() override;
    void OnBroadMessage(CCtrlBase* sender, const QString& code, const QString& text1, const QString& text2,
                        int flag) override;
    void ShowAlarm(IFormCtrl* owner, const QString& title, const QString& text, int position, int slide,
                   int dispTime, const QString& textA, const QString& textB, const QString& formFile) override;

    // ---- the frame's message map
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A WM_COMMAND id; TRUE when a handler took it.
    BOOL OnCommand(UINT id);
    // Fills in the state of a command's menu item or button.
    void OnUpdateCommandUI(CCmdUI* cmdUI);
    // The states of every command entry of a menu (and its submenus) from the update
    // handlers: WM_INITMENUPOPUP, which the top menu bar sends before a popup shows.
    void UpdateMenuCommands(QMenu* menu);

    // The account tool bar and the form it hosts (null while there is none).
    virtual QToolBar* GetAccountBar();
    virtual IFormCtrl* GetAccountBarForm();

    // The form of the active screen, or null.
    IFormCtrl* GetActiveForm();
    // The title: Application / Name, with the active screen's name while screens are shown
    // maximized.
    void OnUpdateFrameTitle(BOOL addToTitle);
    // Print preview starts (TRUE) or ends.
    void OnSetPreviewMode(BOOL preview);

    // The log mask of a LogLevel value: "C" 0xF8, "E" 0xFC, "F" 0xF0, "I" 0xFFFF, "W" 0xFE
    // by its first letter (exact case), anything else 0.
    static int LoggingMaskFor(const QString& logLevel);

    // ---- screens
    // Opens a screen by screen number (or "Tab<n>" argument) in a new frame of the MDI
    // area; null when nothing new was opened (also when an open screen came forward). The
    // zoom may be changed; a virtual screen of -1 is the current one.
    CChildFrame* OpenScreen(const QString& screenNo, const QString& args, CZoomRate& zoom, int keepZoom, int sizeRate,
                            const CXmlNode& layoutNode, int vscreen, int resizeType);
    // Opens a screen in a floating form dialog; null when none was made.
    IComDialog* OpenScreenAsDialog(const QString& screenNo, const QString& args, CZoomRate& zoom, int restoring,
                                   int sizeType, const CXmlNode& layoutNode, int vscreen, int resizeType);
    // True when one more screen may be opened (MainConfig / BasicConfig / OpenCount, 50).
    bool CheckOpenCount();
    // True when the form file exists, after asking for a download when it does not.
    bool EnsureFormFile(const QString& path);
    // The screens that are never opened twice.
    static bool IsSingleInstanceScreen(const QString& screenNo);
    // The list of floating form dialogs.
    IComDialog* AddDialogScreen(IComDialog* dialog);
    void RemoveDialogScreen(HWND dialogWindow);
    QList<IComDialog*>* GetDialogScreens() { return &m_arrFloatingDialogs; }

    // The graphic objects of the process; no screen opens above 9000 of either kind. The
    // running system has no such quota here (both 0) unless a test gives a source.
    struct GuiResources {
        int gdiObjects = 0;
        int userObjects = 0;
    };
    // test seam
    static void SetGuiResourceSource(std::function<GuiResources()> source);
    static GuiResources CurrentGuiResources();

    // ---- what the screens' frames and views ask of the frame
    int GetFontSizeStep() const { return m_nFontSizeStep; }
    int GetBoldOnly() const { return m_bBoldOnly; }
    const QIcon& GetMainIcon() const { return m_hMainIcon; }
    // The maximized state of a virtual screen (0 the first) in MainConfig / ScreenConfig /
    // VSMaxState.
    void SetVScreenMaxState(int vscreen, bool maximized);
    const QString& GetMaxStates() const { return m_strMaxStates; }
    // The screen bar's pages of the screens (one page per virtual screen).
    void AddScreenPage(HWND frame, const QString& screenNo, const QString& title, int vscreen);
    void DeleteScreenPage(HWND frame, int vscreen);
    // The number of screens on the current virtual screen.
    int GetCurScreenPageCount();
    void SetScreenBarChildMaximized(bool maximized);
    // The top menu bar's history of opened screens.
    void AddHistoryMenu(const QString& screenNo, const QString& displayName);

    QMdiArea* GetMDIClient() const { return m_wndMDIClient; }
    CThemeHelper& GetThemeHelper() { return m_themeHelper; }
    CProcessorMeter& GetProcessorMeter() { return m_cpuMeter; }
    // The paint theme of the command bars (made with the window).
    CCustomTheme* GetPaintTheme() const { return m_pPaintTheme.get(); }
    int GetLockMode() const { return m_nLockMode; }
    int GetRegistrationConfirmed() const { return m_bRegistered; }

protected:
    // Tests set the frame's members that its later start-up fills.
    friend class MainFrameTestAccess;
    friend class MainFrameLifeAccess;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // ---- creation
    void PreCreateWindow();
    int OnCreate();

    // ---- handlers of messages
    LRESULT DispatchUserMessage(UINT message, WPARAM wParam, LPARAM lParam, bool* handled);
    void OnShowWindow(BOOL show, UINT status);
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnShowPage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetActiveForm(WPARAM wParam, LPARAM lParam);
    LRESULT OnDockDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnRelayoutBars(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysCommandChild(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsLocked(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuickOrderReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnBringScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnHideTopmost(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterClient(WPARAM wParam, LPARAM lParam);
    // The screens' frame of a message's handle argument, when it is one of this frame's.
    CShellChildFrame* ChildFrameOf(WPARAM wParam) const;
    QList<CShellChildFrame*> ChildFrames() const;
    // Messages whose parameters are addresses in the sender's memory: taken only from this
    // process.
    static bool CarriesAddresses(UINT message, WPARAM wParam);

    // ---- handlers of the frame's messages and commands
    BOOL OnClose();
    BOOL OnCopyData(HWND sender, const COPYDATASTRUCT* data);
    BOOL OnSysCommand(UINT id, LPARAM lParam);
    void OnTimer(UINT_PTR id);
    LRESULT OnOpenSearchForm(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenClosed(WPARAM wParam, LPARAM lParam);
    LRESULT OnCodeLink(WPARAM wParam, LPARAM lParam);
    LRESULT OnConnState(WPARAM wParam, LPARAM lParam);
    // The relogin form after a lost connection: at most one, and none while closing.
    void OfferRelogin();
    // A form of the form folder in a new form dialog with its title; null when the file is
    // missing or no dialog can be made.
    IComDialog* OpenFormInDialog(const QString& relativePath, const QString& title);
    // Runs a form dialog modally and destroys it.
    void RunFormDialogModal(IComDialog* dialog);
    LRESULT OnLinkKeepAlive(WPARAM wParam, LPARAM lParam);
    LRESULT OnReloadUserMenu(WPARAM wParam, LPARAM lParam);
    LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplicationStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabStripMouse(WPARAM wParam, LPARAM lParam);
    LRESULT OnMainCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnSnapWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnRealNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnMarketInfo(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefusal(WPARAM wParam, LPARAM lParam);
    LRESULT OnReloadBar(WPARAM wParam, LPARAM lParam);
    LRESULT OnUserEvent(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoginNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnRestoreStartLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnConditionPopup(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessagePopup(WPARAM wParam, LPARAM lParam);
    void OnShowMenuTreePane();
    void OnShowUserMenuPane();
    void OnToggleWorkspaceTabs();
    void OnChangeTheme(UINT id);
    void OnSaveLayout();
    void OnLoadLayout();
    void OnCustomize();
    void OnUserMenuCommand(UINT id);
    void OnCustomTabCommand(UINT id);
    void OnMenuCommand(UINT id);
    void OnToolbarCommand(UINT id);
    void OnConfigDialog();
    void OnMinimizeScreens();
    void OnCloseAllScreens();
    void OnToggleAccountBar();
    BOOL OnTabClientCommand(UINT id);
    void OnUpdateTheme(CCmdUI* cmdUI);
    void OnUpdateMenuCommand(CCmdUI* cmdUI);
    void OnUpdateToolbarCommand(CCmdUI* cmdUI);
    void OnUpdateVirtualScreen(CCmdUI* cmdUI);
    void OnUpdateAccountBar(CCmdUI* cmdUI);
    // The tool bars laid out again; a floating screen docked into the MDI area.
    void LayoutToolBars(int sizeType);
    BOOL DockDialogScreen(IComDialog* dialog, HWND view);
    // ---- screen opening
    // The zoom level a new screen starts with (-1: the zoom itself is given to the form).
    int PrepareScreenZoom(IFormCtrl* form, CZoomRate& zoom, int keepZoom);
    // An open screen asked for again: it takes the argument and comes forward.
    void BringOpenScreenForward(IFormCtrl* form, bool reused, bool tabScreen, const QString& args, int vscreen);
    // Runs a program, or opens a document or address with the desktop's program for it.
    static bool RunShellFile(const QString& file);
    void RunModalScreen(IMenuItemData* entry);
    // A page of the configuration dialog.
    void ShowConfigPage(int page, LPARAM argument);
    // Where the screen search form goes: the left and bottom of the menu bar's search box.
    QPoint GetSearchBoxPos() const;
    // Closes the top menu bar's open menu.
    void CloseTopMenu();
    void SetActiveScreenBarPage(int page);
    BOOL RestoreFramePlacement(bool* sideToolBarVisible);
    // Without a saved position the window system places the frame; one that gives it no
    // place (the corner of the screen, as without a window manager) has the frame centred
    // on the primary screen's work area once it is first exposed.
    void CentreUnplacedFrame();
    void SpanAllMonitorsKeepingPlacement();
    void ToggleSideToolBar();
    void StartStepOutTimer(int reason);
    void CreateTickerBar();
    void StartTickerRefreshTimer();
    void ReloadTickerItems();
    void BroadcastToTicker(CCtrlBase* sender, const QString& code, const QString& text1, const QString& text2);

    CWindowHandle m_hWnd;
    QMdiArea* m_wndMDIClient = nullptr;
    QString m_strWndClass;
    std::unique_ptr<CCustomTheme> m_pPaintTheme;

    // ---- members, in declaration order
    int m_bOpeningScreen = 0;           // 1 while a screen is being opened
    IComDialog* m_pNewsPopup = nullptr; // real-time news popup
    IComDialog* m_pOrderPopup = nullptr; // real-time order popup
    int m_nMarketChange = 0;            // market-change flag
    int m_bRegistered = 0;              // the channel manager confirmed the registration
    // The docking panes (user menu and menu tree) and their images are made with the panes.
    int m_bWorkspaceTabs = 0;           // MDI tabs shown
    int m_bPrintPreview = 0;
    QIcon m_hMainIcon;                  // made from the theme's main icon picture
    int m_nCurVScreen = 0;              // current virtual screen (0 the first)
    int m_nThemeNo = 1;                 // 1-based theme number
    CMyXTPDialogBar* m_pTickerToolBar = nullptr;
    CMyXTPDialogBar* m_pSideToolBar = nullptr;
    QToolBar* m_pAcntToolBar = nullptr;
    IFormCtrl* m_pAcntBarForm = nullptr; // the form the account tool bar hosts
    int m_bAcntBarVisible = 0;
    QToolBar* m_pRecentToolBar = nullptr;
    CMyXTPDialogBar* m_pQuickOrderToolBar = nullptr;
    IFormCtrl* m_pQuickOrderForm = nullptr; // the form the quick-order tool bar hosts
    CThemeHelper m_themeHelper;         // skinned caption
    WindowPlacement m_savedPlacement;   // placement kept while spanning all monitors
    UINT_PTR m_nLinkWatchTimer = 0;
    IFormCtrl* m_pHiddenForm = nullptr;
    CQuickMenuBar* m_pQuickMenuBar = nullptr;
    CTickerBar* m_pTickerBar = nullptr;
    CSideToolbar* m_pSideToolbarWnd = nullptr;
    int m_nRelogin[3] = {0, 0, 0};      // [0] is the closing flag
    int m_nFontSizeStep = 2;            // 1, 2, 3: zoom 0.9, 1.0, 1.1 of new screens
    int m_bBoldOnly = 0;
    IComDialog* m_pSearchForm = nullptr;
    // The frame-position record is made with the layout files.
    IComDialog* m_pLockDialog = nullptr;
    UINT_PTR m_nCloseTimer = 0;         // id of the close timer while it runs
    int m_bSaveLayout = 1;
    CTMenu* m_pTopMenu = nullptr;
    CDBarScreen* m_pScreenBar = nullptr;
    CDHistoryScreen* m_pHistoryBar = nullptr;
    // The data-load check's shared memory is opened with the timers.
    int m_nMMTimerState = 0;
    CProcessorMeter m_cpuMeter;
    CProcWnd* m_pProcWnd = nullptr;
    // The condition watch manager is embedded when its library joins the program.
    int m_bSpanAllMonitors = 0;
    CWorldTime* m_pWorldTime = nullptr;
    int m_nClockSlot = -1;              // caption clock
    int m_nClockValues[3] = {0, 0, 0};
    QString m_strClockCity;
    int m_nClockShown = 0;
    int m_nLockMode = 0;                // 1 while the screen lock is shown
    int m_nConfigDlgState = 0;
    int m_bConfirmClose = 1;            // 0 closes without asking
    int m_nKeyState[2] = {0, 0};
    QList<IComDialog*> m_arrFloatingDialogs; // every floating form dialog
    QList<HWND> m_arrPopupWindows;
    int m_bMenuLoaded = 1;
    int m_bMasterReloadPending = 0;
    // The market-information question is open (its box runs events), and whether a notice
    // answered with it asks for the master's reload.
    int m_bAskingMarketInfo = 0;
    int m_bMarketInfoMaster = 0;
    QString m_strMaxStates = QStringLiteral("0000000000"); // per virtual screen, "1" maximized

    // The first show restores the saved placement once.
    bool m_bFirstShow = true;

    // ---- menus and bars
public:
    // The frame's menu resources, built in code: 128 the main menu (File and View), 140 the
    // popup of the MDI tabs. The caller owns the menu; null for another id.
    static constexpr int IDR_MAINFRAME = 128;
    static constexpr int IDR_TAB_POPUP = 140;
    static constexpr UINT ID_FILE_CLOSE = 57602; // closes the active screen
    static QMenu* LoadMenuResource(int resourceId, QWidget* parent);
    // The main menu's last popup, Help with the about box; after the catalogue's menus.
    static void AppendHelpMenu(QMenu* menu);
    // The user's own menu (MainConfig / UserMyMenu) in a "MyMenu" popup of the menu: 0 when
    // built, -1 when it is off or has no lines.
    static int BuildUserMyMenu(QMenu* menu);
    // Removes the "MyMenu" popup with its entries; -1 when there is none.
    static int ClearMyMenu(QMenu* menu);
    // The position of the first top-level entry whose trimmed caption contains the text, or -1.
    static int FindMenuItemByText(QMenu* menu, const QString& text);
    // The main menu file of the user's language: "<Data>/MainMenu<language>.xml".
    static QString MainMenuPath();
    // Builds the menu anew from the resource, the catalogue and the user's menu and hands
    // it to the top menu bar.
    void RebuildMainMenu();

private:
    friend class MainFrameMenuAccess;
    // The top menu bar and the screen bar.
    void CreateMenuAndScreenBars();
    // dockbar: the quick menu panel, hidden until the screen bar's button shows it.
    void CreateQuickMenuBar();
    // The MDI tab strip (hidden until command 32782 shows it).
    void CreateWorkspaceTabs();
    // Makes the command bars' paint theme and gives it to the bars made so far and the
    // status bar; the bars made later take it as they are made (UsePaintTheme).
    void InstallPaintTheme();
    void UsePaintTheme(QWidget* bar);
    // The menu of the resource with the catalogue's screens; the catalogue reads its file
    // first when asked (start-up).
    QMenu* MakeMainMenu(bool loadCatalogue);
    // The user's menu joins the menu while the top menu bar takes it; the frame keeps the menu.
    void ShowMainMenu(QMenu* menu, bool refresh);
    // The tool-bar catalogue and the user's form links read from their files.
    void LoadToolbarCatalogues();
    // The theme folder of the current theme.
    QString CurrentThemeFolder() const;
    // A bar of the frame that hosts a form; null when the form does not open.
    QToolBar* AddFormBar(const QString& name, int barId, Qt::ToolBarArea area, const QString& formPath,
                         IFormCtrl** form);
    // dockbar: the frame's docking dialog bars (quick order 601, ticker 201, side tool bar
    // 300): no frame, no caption, fixed in place, hosting the child; and one that hosts a
    // form (null when the form does not open).
    CMyXTPDialogBar* AddDialogBar(const QString& name, int barId, Qt::DockWidgetArea area, QWidget* child);
    CMyXTPDialogBar* AddFormDialogBar(const QString& name, int barId, Qt::DockWidgetArea area,
                                      const QString& formPath, IFormCtrl** form);
    // Opens a screen by number, with an argument or none, as the frame's own menus ask.
    void SendOpenScreen(const QString& screenNo, const QString& args);

    QMenu* m_pMainMenu = nullptr;        // the menu the top menu bar shows
    QToolBar* m_pScreenToolBar = nullptr; // hosts the screen bar
    QToolBar* m_pTabToolBar = nullptr;   // hosts the MDI tab strip
    CWorkspaceTabs* m_pWorkspaceTabs = nullptr;

public:
    // ---- start-up, timers, the LinkManager, layouts and close
    // The pause after each registration attempt at start-up (1000 ms; tests shorten it).
    static int s_registrationPauseMs;
    // Writes the layout of all open screens; FALSE when the file cannot be written.
    BOOL SaveFormsLayout(const QString& path);
    // Closes all screens and opens those of the file; 1 on success, 0 when the file cannot
    // be parsed or is malformed.
    int LoadFormsLayout(const QString& path);
    // Where "Save Layout..." and "Load Layout..." write and read a user layout: the file the
    // user picks in the layout folder (save: suggested name "MyLayout.xml"), empty when
    // cancelled. Tests answer instead of the dialog.
    using LayoutFileChooser = std::function<QString(QWidget* parent, bool save, const QString& folder)>;
    // test seam
    static void SetLayoutFileChooser(LayoutFileChooser chooser);
    // Deletes the "*.log" files of the folder older than keepDays whole days; the count.
    static int DeleteOldLogs(const QString& folder, int keepDays, const QDateTime& now);
    // The user id of per-user paths ("Guest" when none is logged in).
    static QString UserId();
    const FramePositionRecord& GetFramePositionRecord() const;
    // The placement of the main window as the position file keeps it.
    WindowPlacement GetFramePlacement() const;

private:
    void CopyUserConfigFiles();
    void CopyBoardConfigFiles();
    void LoadMasters();
    void OpenHiddenForm();
    // The LinkManager: registration, the link timer and the data-load counters.
    void RegisterWithLinkManager(HWND linkManager);
    void ConfirmLinkManagerRegistration(int attempts, int pauseMs);
    void OpenDataLoadCheck();
    void StartLinkTimer();
    void StopLinkTimer();
    void FreeLinkRecord();
    void OnLinkWatchTick();
    // Timers and the idle counter.
    void AdvanceIdleCounter();
    void CallApplicationScript(const QString& function, int argument, bool withArgument);
    void CloseModalWindows();
    void ShowScreensOfCurrentVScreen();
    // Close.
    // SC_MINIMIZE, SC_RESTORE and SC_CLOSE of the frame itself; TRUE when the command is
    // swallowed.
    BOOL OnFrameSysCommand(UINT id);
    int RunCloseConfirmation();
    bool AskAboutPendingOrders();
    static QString StartScreenSetting();
    // Frame position.
    void SaveFramePosition();
    // Main command 3002: the account bar's settings, the pane layout, the frame position,
    // the last layout and the close record.
    void SaveAllLayouts();
    void ReadFramePositionRecord();
    void ApplyFramePlacement(const WindowPlacement& placement);
    // Layouts.
    void SaveLastLayoutAndCloseAll();
    void RestoreLastLayout();
    // What a layout keeps of a screen's frame, or of a form in no frame; false to skip it.
    bool DescribeLayoutScreen(CShellChildFrame* frame, IFormCtrl* form, FormLayoutEntry* entry);
    bool DescribeFloatingLayoutScreen(IFormCtrl* form, FormLayoutEntry* entry);
    // Opens one screen of a layout file where it was.
    void OpenLayoutScreen(const FormLayoutEntry& entry);
    // The screen position of the MDI area's top-left corner.
    QPoint MdiClientOrigin() const;
    // Copies of server notices posted to the frame itself are freed with this.
    static void FreeNoticeCopy(LPARAM copy);
    // Steps of the start-up and the close: the bars, the world time and its caption clock
    // text, the code history.
    void CreateBars();
    void LoadWorldTime();
    void RefreshCaptionClock();
    void LoadCodeHistory();
    // The condition watch manager: made by its library (loaded by name), handed to the
    // application object as its shared pointer, destroyed (saving its file) at the close.
    void CreateConditionWatchManager();
    void DestroyConditionWatchWindow();
    // The hidden order-notice window, made once the login succeeded.
    void CreateProcWnd();
    int PendingConditionOrderState();
    void MinimizeWorldTimePopup();

    void* m_pConditionWatch = nullptr;
    void (*m_pDestroyConditionWatch)(void* manager) = nullptr; // the library's ConditionWatchDestroyManager
    std::unique_ptr<CSharedMemory> m_pDataLoad[2]; // the data-load counters "Socket1.shm", "Socket2.shm"
    FramePositionRecord m_framePosition;
    int m_bRestoringLayout = 0;
    bool m_bDevelopment = false;
    bool m_bClosed = false;

    // ---- popups
public:
    // The alarm popup ("System/Alarm.xml" unless a form file is given) beside the ticker and
    // side bars: 0 shown, -1 while minimized or locked, or when the form is missing.
    int ShowSpotWindow(const QString& title, const QString& text, int position, int slide, int dispTime,
                       const QString& text3, const QString& text4, IFormCtrl* owner, const QString& formFile);
    // The server's alarm notice in the alarm popup, with its sound (AlarmConfig).
    void ShowAlarmNotice(const QString& code, const QString& headline, const QString& text, const QString& body);
    // The server's emergency notice ("System/Emergency.xml"), shown even while locked: 1
    // shown, 0 when the form is missing.
    int ShowEmergencyNotice(int level, const QString& text1, const QString& text2);
    // The stacking message popup: 1 shown, 0 disabled (NewsPopup), -1 suppressed.
    int ShowMessagePopup(const QString& argument);
    // Brings the order popup forward: 0 disabled (OrderPopup), 1 otherwise.
    int ShowOrderPopup(int orderType);
    // The news and order popups, made once and kept hidden.
    void CreateRealPopups();
    // The user alarm due now, run every second.
    void CheckUserAlarm();

    // What a condition popup shows of a condition item.
    struct ConditionPopupItem {
        QString movingScreen;    // "MovingScreen"
        QString targetIndexDisp; // "TargetIndex__Disp"
        QString targetValue;     // the target value as text
        QString code;            // "Code"
        QString contents;        // the item's contents
    };
    // Finds a condition item by its ID text; false when there is none. The condition
    // watch manager sets it when it joins the frame. WM_CONDITION_POPUP carries the item ID
    // (wParam) and its contents (lParam, may be null) as zero-terminated UTF-16 texts made
    // with new char16_t[]; the frame frees both.
    using ConditionItemLookup = std::function<bool(const QString& id, ConditionPopupItem* item)>;
    void SetConditionItemLookup(ConditionItemLookup lookup) { m_conditionLookup = std::move(lookup); }
    // The work area of the monitor nearest to a window; tests give their own.
    using WorkAreaSource = std::function<QRect(const QWidget* window)>;
    // test seam
    static void SetWorkAreaSource(WorkAreaSource source);
    static QRect WorkAreaNear(const QWidget* window);

private:
    friend class PopupTestAccess;
    // The form of the form folder in a dialog; null when missing, which EnsureFormFile
    // reports unless the popup is optional (report false).
    IComDialog* OpenPopupDialog(const QString& relativePath, QWidget* parent, bool report = true);
    // Where the stacking popups go, in screen coordinates: the area of the screens, below
    // the menu bar and the bars (the whole frame before it has that area).
    QRect PopupStackArea() const;
    // Top of the next stacking popup; with wrap, a popup reaching below the area starts
    // the walk again at its top edge. Dead windows leave the list.
    int NextPopupTop(bool wrap);
    // Shows a stacking popup at the area's left edge and remembers its window.
    void ShowStackingPopup(IComDialog* dialog, int top);
    bool PopupsSuppressed() const;

    ConditionItemLookup m_conditionLookup;

    // ---- short keys, pre-translation and virtual screens
public:
    // WM_ACTIVATEAPP: wParam 1 when the terminal becomes the active program, 0 when it is
    // left.
    static constexpr UINT kActivateAppMessage = 0x001C;
    // A key or mouse message of the frame or of a window inside it, before that window
    // gets it; TRUE when the frame consumed it.
    BOOL PreTranslateMessage(MSG* message);
    // The user's short-key file into the application's short-key table; a file that
    // cannot be opened leaves the table as it was.
    void LoadUserHotKeys();
    // "UserHotKeys.xml" in the user's folder.
    static QString UserHotKeysPath();
    // The text before the first delimiter, cut from the line together with the delimiter;
    // without one the whole line, which is emptied.
    static QString SplitToken(QString& line, const QString& delimiter);
    // Virtual screen id - 33001 (at least 0) becomes the current one: its screens are
    // shown, the others hidden, and the bars follow.
    void SwitchVirtualScreen(UINT id);
    // The screen bar's caption mode from MainConfig / BasicConfig / ScrTitleType.
    void ApplyScreenTitleType(BOOL redraw);
    // Closes the screens and floating dialogs of the current virtual screen.
    void CloseVirtualScreenScreens();
    void CloseFloatingDialogs();
    // The frame over the work areas of all monitors and back; 0 with one monitor.
    int SpanAllMonitors(BOOL keep);
    int RestoreFromSpan();

private:
    friend class CFrameInputFilter;
    // A key consumed, passed on at once, or left to the menu model.
    enum class KeyOutcome { Consumed, PassOn, Continue };

    // Step 29 of the start-up: the short-key table knows the screen catalogue and the file.
    void InitShortKeyTable();
    // The terminal's input: pre-translation and the idle counter, until the frame goes.
    void RegisterRawInput();
    void UnregisterRawInput();
    // The pre-translation of a message for a widget (which may have no handle of its own).
    BOOL PreTranslateInput(QWidget* target, MSG* message);
    // Step 2 for a key: the short keys.
    KeyOutcome PreTranslateShortKey(MSG* message);
    bool IsAccountBarCorner(QWidget* target, const QPoint& point) const;
    // The cursor seen with an input: a new position restarts the step-out countdown.
    void NoteInputPosition(const QPoint& position);
    void OnFunctionKey(UINT virtualKey);
    void OnCtrlShortKey(UINT virtualKey);
    // Ctrl with the right Shift and M, S or T: true when the form was shown.
    bool OpenDeveloperTestForm(UINT virtualKey);
    void ShowScreenHistoryMenu(const QPoint& point);
    // Application activation, the skinned caption and the caption commands, before the
    // message map; true with the result when the message was handled.
    bool PreWindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Caption command 79: the maximized screen restored (lParam 0) or closed (1).
    LRESULT OnMaximizedChildCommand(LPARAM lParam);
    // Commands 33001-33011.
    void OnVirtualScreenCommand(UINT id);
    bool IsVScreenMaximized(int vscreen) const;
    // The account bar per virtual screen (AccountBarConfig / VSCREEN<n>::SHOW).
    static QString AccountBarValue(int vscreen);
    static void SetAccountBarValue(int vscreen, const QString& value);
    void ApplyAccountBarOfVScreen(int vscreen);
    void ToggleAccountBarWindow();

    QObject* m_pInputFilter = nullptr;
    QPoint m_ptLastCursor{0, 0};
    Qt::KeyboardModifiers m_inputModifiers;
    bool m_bRightShift = false;

    // ---- notices
public:
    // Where the server's alarm and emergency notices go, and how the process ends at once
    // after a network failure. Empty members take the frame's own popups and the real end
    // of the process; tests set them to see what the notices ask for.
    struct NoticeSinks {
        std::function<void(const QString& code, const QString& headline, const QString& text, const QString& body)>
            alarm;
        std::function<int(int level, const QString& text1, const QString& text2)> emergency;
        std::function<void()> endProcess;
    };
    NoticeSinks m_noticeSinks;
    // The notice copies of the process not freed yet (each frame frees its own, handled or
    // not, by the time it is gone).
    // test seam
    static int LiveNoticeCopies();

private:
    friend class NoticeTestAccess;
    // The server's alarm and emergency notices handed to their popups (or to the sinks).
    void PassAlarmNotice(const QString& code, const QString& headline, const QString& text, const QString& body);
    int PassEmergencyNotice(int level, const QString& text1, const QString& text2);
    // Ends the process at once (a script's close after a network failure); false when the
    // process could not be ended this way.
    bool EndProcessAtOnce();
    // A market-operation record's change of the login values, with its log line.
    static void ApplyMarketChange(char kind, const QString& date);
    // The copies posted to the frame and not handled yet: a handler takes its copy (false
    // for one the frame did not post), and those still waiting when the frame goes are
    // freed with it, their messages being dropped with the window.
    bool TakeNoticeCopy(LPARAM copy);
    void PostNoticeCopy(UINT message, WPARAM wParam, BYTE* copy);
    void FreePendingNoticeCopies();
    QSet<LPARAM> m_pendingNoticeCopies;
    // The emergency popups shown; they close with the frame.
    QList<QPointer<QWidget>> m_emergencyPopups;
    void CloseEmergencyPopups();

    // ---- main commands, system screens and the server time
public:
    // The program that restarts the terminal (command 3000), in the main folder.
    static constexpr const char* kRestartProgram = "OrvaneDataComm.exe";
    // The configuration dialog at a page ("<id>,<caption>"; empty: the basic settings)
    // under a title (empty: the translated "Configuration"); an OK applies its return
    // value as a main command.
    void ShowConfigurationDialog(const QString& page, const QString& title = QString());
    // A menu entry that names a function of the terminal by its number.
    void OpenSystemScreen(int screenNo, const QString& argument);
    // The caption themes of the screens again, and the floating dialogs told to repaint.
    void RefreshScreenThemes();
    // The font settings (bold only, size step) to every open top-level form.
    void ApplyFontToScreens();
    // A server time "YYYYMMDDhhmmss" becomes the clock's offset from this machine's clock
    // (which is never set); 1 when taken or empty, 0 when the text is refused.
    int SyncServerTime(const QString& serverTime);
    // The clock's time in UTC: this machine's time corrected by the server offset.
    QDateTime ServerCorrectedUtc() const;
    qint64 GetServerTimeOffset() const { return m_nServerTimeOffsetMs; }
    // The restart line "restart:<enciphered user id>,<password>" that the restart program
    // and the login form read.
    static QString RestartArgument();

private:
    friend class MainCommandTestAccess;
    // Command 1002: the number of virtual screens after the settings changed.
    void ApplyVirtualScreenCount();
    // Command 3000: the restart program starts, and the terminal closes.
    void RestartThroughDataComm();
    // Command 3001: the question whether to rerun all screens after the accounts changed.
    void AskRerunScreens();
    // Commands -9001 and 9001: the user's resources, the theme and the menu again.
    void ReloadUserResources(int force);
    // The link text to every open form.
    void BroadcastMainLink(const char* text);
    // The link text to the hidden form.
    void LinkHiddenForm(const char* text);

    qint64 m_nServerTimeOffsetMs = 0; // server time minus this machine's time
    // ---- window services
public:
    // Moves the position so that a window of the current rectangle clings to the
    // reference rectangle within MainConfig / ScreenConfig / MagneticVal pixels (20 when
    // empty). The flags are set when a vertical or horizontal snap happened; a flag set
    // by an earlier call lets the window line up its edges with the next reference.
    static void SnapWindowRect(QPoint& position, const CRect& reference, const CRect& current, int& vertical,
                               int& horizontal);
    static int MagneticDistance();
    // MainConfig / Desktop: the image and its position (empty and -1 unless ImageFileUse
    // is "1"), the colour (BackColor with "#" removed, -1 unless BackColorUse is "1").
    struct DesktopBackground {
        QString imageFile;
        int color = -1;
        int position = -1;
    };
    static DesktopBackground ReadDesktopBackground();
    void LoadDesktopBackground();
    const DesktopBackground& GetDesktopBackground() const { return m_desktopBackground; }
    // Mode 0 or 1: FontSize 0, 1, 2 gives the step 1, 2, 3 and BoldOnly the bold flag;
    // other modes do nothing.
    void LoadFontConfig(int mode);
    // Application / CPUName and Application / Memory ("16GB"); values not found stay.
    static void CollectSystemInfo();
    // The frame's icon from the theme picture "MainIcon.bmp"; none without the picture.
    void SetMainIcon();
    // The screen lock: the frame and its dialogs hidden behind "System/DUVLock.xml", or the
    // terminal closed when MainConfig / BasicConfig / StepOutAction is set.
    void EnterLockMode();
    // Shows or hides (SW_HIDE) every floating form dialog that still has its window.
    void ShowDialogScreens(int showCommand);

private:
    friend class WindowServicesAccess;
    DesktopBackground m_desktopBackground;

    // ---- panes: snapping screens, bar reloads and the two menu-tree panes
public:
    // The docking panes: 4000 holds the user-menu tree, 4001 the menu tree.
    static constexpr int kUserMenuPaneId = 4000;
    static constexpr int kMenuTreePaneId = 4001;
    // The docking pane of an id, made (hidden, on the left) on first use; null for an
    // unknown id.
    CXTPDockingPane* GetDockingPane(int id);
    // Shows a pane; its tree is made and filled when it is first shown.
    void ShowDockingPane(int id);
    CUserMenuTree* GetUserMenuTree() const { return m_pUserMenuTree; }
    CMainMenuTree* GetMenuTree() const { return m_pMenuTree; }
    // Writes the layout of both panes to "ScreenShellPaneLayout.xml" of the private user
    // folder (section "ScreenHostLayout"): at the close and with main command 3002.
    void SavePaneLayout();

private:
    friend class PanesTestAccess;
    // The trees of the panes as children of the frame, filled from the catalogues.
    void CreateUserMenuTree();
    void CreateMenuTree();
    // The user's menu into the user-menu tree.
    void FillUserMenuTree();

    CXTPDockingPane* m_pUserMenuPane = nullptr;
    CXTPDockingPane* m_pMenuTreePane = nullptr;
    CUserMenuTree* m_pUserMenuTree = nullptr;
    CMainMenuTree* m_pMenuTree = nullptr;

    // ---- themes and world time
public:
    // Switches the terminal to theme n (1 the first) of the application's theme lists:
    // resources, caption, bars, top menu, forms and screens. Nothing happens when n is
    // the current theme and force is 0; a number beyond the table stores ThemeIdx "1"
    // and switches nothing.
    void ChangeTheme(int n, int force);
    int GetThemeNo() const { return m_nThemeNo; }
    // The resource file of theme n: the data folder's "I18N/vi/<name>.xml" for the four
    // built-in themes, the user's own folder for the user's themes; empty outside the table.
    static QString ThemeResourceFile(int n);

    // The world cities of Memory "WorldTime" (CITY<i>, GMT<i> "h:mm").
    void CountCities();
    int GetCityCount() const { return m_nCityCount; }
    // The name of city i, empty outside [0, count).
    QString CityName(int index) const;
    // The offset of city i from UTC in seconds; -1 outside [0, count) or when not given.
    // The minutes keep their own sign: "-3:30" is -3 h + 30 min.
    int GmtOffsetSeconds(int index) const;
    // The first city whose name contains the normalized name, or -1.
    int FindCityIndex(const QString& name) const;
    // Without "*" and outer blanks, in upper case.
    static QString NormalizeCityName(const QString& name);
    // 0 while the caption shows a clock, -1 when it shows none.
    int ActiveClockSlot() const { return m_nClockShown > 0 ? 0 : -1; }
    // The caption clock's time "hh:mm:ss" of a slot: the server-corrected UTC plus the
    // city's offset (and an hour in daylight-saving time), 12-hour when so set.
    QString GetClockText(int slot) const;
    // The same for a given UTC time.
    static QString ClockTextAt(const QDateTime& utc, int offsetSeconds, bool daylightSaving, bool twelveHour);
    // The popup of the cities below the caption's clock (caption command 201).
    void ShowWorldTimePopup(int show);
    // The caption clock shows city i (caption command 73).
    void SelectCity(int index);
    // The popup once it was shown, else null.
    CWorldTime* GetWorldTimePopup() const { return m_pWorldTime; }
    // Starts ZoneClock in place of the program; tests see the program and its arguments.
    using ZoneClockStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    // test seam
    static void SetZoneClockStarter(ZoneClockStarter starter);
    // The ZoneClock program beside this one.
    static QString ZoneClockProgram();
    void ZoneClockCommand(const QString& verb, const QString& argument);
    BOOL IsZoneClockRunning();

private:
    friend class ThemeTestAccess;
    // Step of the theme switch: the bars take the theme.
    void ThemeBars();
    // Step of the theme switch: every screen's view takes it, topmost first.
    void ThemeScreenViews();
    // Caption command 73: lParam 1000 the stand-alone clock, else a city.
    void OnWorldTimeChoice(LPARAM lParam);
    // The rectangle (screen coordinates) of the caption's clock item.
    QRect CaptionClockRect() const;
    // Applies the update handler of the theme commands to a menu's entries.
    void UpdateThemeEntries(QMenu* menu);

    int m_nCityCount = 0;
    int m_bTwelveHour = 0;
    int m_bClockOn = 0;
    int m_nClockOffset = 0;     // seconds of the shown city
    // Theme / Name1-Name4, read at the first update of each command.
    QString m_strThemeNames[4];
    bool m_bThemeNameRead[4] = {false, false, false, false};

    // ---- side toolbar
public:
    // The strip of buttons at the left edge (null before the bars are made).
    CSideToolbar* GetSideToolbar() const { return m_pSideToolbarWnd; }
    // Its buttons read again from the user's file (message 1041 with wParam 1).
    void ReloadSideToolbar();

private:
    // The bar "SideToolbar" (id 300) at the left edge with the strip in it.
    void CreateSideToolbar();

    // ---- code history and board code lists
public:
    // The code history bar (null until the bars are made).
    CDHistoryScreen* GetHistoryBar() const { return m_pHistoryBar; }

private:
    // The code history bar in its bottom command bar "최근조회종목" (501).
    void CreateHistoryBar();

    // ---- the main menu's file and view commands
public:
    // Where Capture Screen saves the active screen's picture: the file the user picks (a
    // suggested name is given), empty when cancelled. Tests answer instead of the dialog.
    using CaptureFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    // test seam
    static void SetCaptureFileChooser(CaptureFileChooser chooser);
    // True while the bar of ID_VIEW_TOOLBAR or ID_VIEW_STATUS_BAR is shown.
    bool IsBarShown(UINT id) const;

private:
    friend class FileCommandsAccess;
    CChildFrame* ActiveScreenFrame() const;
    void OnCaptureScreen();
    void OnPrintActiveScreen();
    void OnAppExit();
    // The status bar with "Ready", which shows the libraries' status texts.
    void CreateFrameStatusBar();
    void ReleaseFrameStatusBar();
    void OnToggleBar(UINT id);
    // The check marks of the bar commands in a menu and in the top menu bar.
    void UpdateBarEntries(QMenu* menu);
    void OnWorldTimeCommand();
    // The popup of the cities below the frame's top right corner.
    void OpenWorldTimePopup();
};
