#pragma once

#include "ScreenShell/ShellChildFrame.h"

#include "ResourceStore/ThemeHelper.h"
#include "RuntimeInterfaces/CaptionCommands.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "platform/InputMessages.h"

#include <QMenu>
#include <QRect>
#include <QString>

class CMainFrame;
class CScreenShellDoc;
class CScreenShellView;
class CZoomRate;
class IComDialog;
class QAction;

// The frame of one screen in the main frame's MDI area (frame type 1 of IFormFrame). It
// holds the screen's view, which holds the form, and adds what belongs to the window: the
// caption's commands and state, the screen-history rows written at close, zoom, virtual
// screens, always on top, moving collected frames together, handing the form to a
// floating dialog, fitting to one monitor, the Esc close and copying its image.
//
// It is made hidden (the screen opening shows it) and deletes itself once closed. While
// its lock flag or its close lock is set it refuses to close.
class CChildFrame : public CShellChildFrame, public IFormFrame {
public:
    // Zoom levels 0 to 4 and the caption's command of each.
    static constexpr int kZoomLevels = 5;
    static constexpr double kZoomFactors[kZoomLevels] = {0.8, 0.9, 1.0, 1.1, 1.2};
    static constexpr UINT kZoomCommandFirst = caption::kZoomFirst; // then 91090 ... 91120
    static constexpr UINT kGroupCommandFirst = caption::kGroupFirst; // groups 0 to 10
    static constexpr UINT kVScreenCommandFirst = caption::kVScreenFirst; // items 1 to 10 of the popup

    explicit CChildFrame(CMainFrame* mainFrame);
    ~CChildFrame() override;

    // Makes the view for the document (the view owns it from then on) and puts the frame,
    // hidden, into the main frame's MDI area. FALSE when the view could not be made; the
    // frame is then closed again.
    BOOL LoadFrame(CScreenShellDoc* document);
    CScreenShellView* GetActiveView() const;
    CScreenShellDoc* GetDocument() const;
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }

    // ---- IFormFrame
    IFormCtrl* GetFormCtrl() override;
    int GetFrameType() override;
    QWidget* GetView() override;
    void IProcessZoom(int level, int notify) override;
    int GetSizeType() override;
    void SetDisableZoom(int disable) override;
    void SetLockFormClose(int lock) override;
    int GetLockFormClose() override;
    CCtrlBase* FindControl(const QString& name) override;
    int* GetLockFlag() override;
    void SetModalDialog(IComDialog* dialog) override;
    BOOL PreTranslateMessage(MSG* message) override;
    HWND GetHwnd() override;

    // ---- CShellChildFrame
    int GetVirtualScreen() const override { return m_nVirtualScreen; }
    void SetVirtualScreen(int screen) override { m_nVirtualScreen = screen; }
    void ShowFrame(int showCommand) override;
    int GetDisableStandalone() override { return m_nDisableStandalone; }
    bool IsAlwaysTopMost() override;
    IFormCtrl* GetActiveForm() override;
    QString GetDocumentTitle() override;
    void OnFrameDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- operations of the shell
    // The rectangle the frame has when neither maximized nor minimized.
    QRect GetRestoreGeometry() const;
    // The size a frame that was maximized before it ever showed normally takes when it is
    // restored: the first size that holds its form, which it could not take while
    // maximized. A frame that showed normally keeps its own.
    void SetRestoreSize(const QSize& size);
    // A maximized frame keeps its size: the view lays the form out in it again and the
    // automatic zoom follows, as when the frame's size changes (for a form that came, or
    // changed its zoom, after the frame was maximized).
    void FitFormToFrame();
    // Makes the frame the MDI area's active screen.
    void ActivateInMdi();
    // Moves and sizes the frame to a rectangle of the MDI area.
    void MoveToRect(const QRect& rect, bool repaint);
    // The form, taken from the view on first use; null while the view reloads its form.
    IFormCtrl* GetFormCtrlCached();
    void SetFormCtrlCached(IFormCtrl* form) { m_pForm = form; }

    // Zoom level 0 to 4 for the form and the view's copy; with refit the view lays the form
    // out again. The caption's zoom items mark the level.
    void SetZoomLevel(CScreenShellView* view, IFormCtrl* form, int level, int refit);
    // One zoom step from the form's current factors; refused when a factor would leave
    // [0.1, 20].
    void ZoomBy(double dx, double dy, int refit);
    // Shows the frame when it belongs to virtual screen n (0 the first) or to all of them.
    void MoveToVirtualScreen(int n);
    // Item i (1 to 10) of the virtual-screen popup: virtual screen i - 1.
    void SelectVirtualScreen(int item);
    void SetGroupFromMenu(int group);
    void ChangeToFloatingWindow();
    void ToggleFitToMonitor();
    // The whole frame's image to the clipboard.
    void OnCopyImage();

    // ---- state set by the screen opening and the view
    const QString& GetTrCode() const { return m_strTrCode; }
    void SetTrCode(const QString& trCode) { m_strTrCode = trCode; }
    void SetCreating(int creating) { m_bCreating = creating; }
    int IsCreating() const { return m_bCreating; }
    // Set while the view replaces the form: no automatic zoom meanwhile.
    void SetFormReloading(int reloading) { m_bFormReloading = reloading; }
    int IsFloated() const { return m_bFloated; }
    int IsFittedToMonitor() const { return m_bFitted; }
    void SetFileTimeText(const QString& text) { m_strFileTime = text; }
    const QString& GetFileTimeText() const { return m_strFileTime; }
    IComDialog* GetModalDialog() const { return m_pComDialog; }

    // ---- the caption and its state
    CThemeHelper& GetCaptionTheme() { return m_Theme; }
    // The resize type of the caption: 0 and 1 zoom with the window, 3 horizontal sizing
    // only, 4 vertical only, 5 none.
    void SetResizeType(int type) { m_nResizeType = type; }
    int GetResizeType() const { return m_nResizeType; }
    void SetSizeRate(int rate) { m_Theme.SetSizeType(rate); }
    void SetMbyNMode(bool on) { m_Theme.SetMbyNMode(on); }
    void SetCannotResize(bool on) { m_bCannotResize = on; }
    void SetShownOnEveryVScreen(bool on) { m_bEveryVScreen = on; }
    bool IsShownOnEveryVScreen() const { return m_bEveryVScreen; }
    // With a collect number above 0, frames of the same number move together.
    void SetMoveTogether(bool on);
    // Maximizing and restoring are reported to the main frame.
    void SetReportMaximize(int on) { m_nReportMaximize = on; }
    QMenu* GetZoomMenu() { return &m_zoomMenu; }
    QMenu* GetGroupMenu() { return &m_groupMenu; }
    QMenu* GetVScreenMenu() { return &m_vscreenMenu; }

    // What lies under a point of the frame: HTCLIENT, HTCAPTION or a border (HTLEFT to
    // HTBOTTOMRIGHT).
    int HitTest(const QPoint& position) const;
    // True when the resize type or the caption forbids sizing on that border.
    bool IsBorderBlocked(int hitTest);

    // Key, wheel and button input of the frame and everything in it, before the widgets
    // see it; TRUE swallows it.
    BOOL PreTranslateInput(QWidget* receiver, QEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // While the user drags the caption with "Magnetic" on, the main frame may move the
    // new place so that the screen clings to its neighbours; true when it did.
    bool SnapWhileDragged();
    // Makes the frame a participant of the input's pre-translation chain.
    void JoinPreTranslateChain();
    void ShowWindowCommand(int command);
    void NoteNormalGeometry();
    void BuildMenus();
    void SendSysCommand(UINT code);
    // The caption's codes (WM_SYSCOMMAND); FALSE for a code that is none of them.
    BOOL OnCaptionCommand(WPARAM code, LPARAM lParam);
    void OnSysCommand(UINT code);
    void OnClose(QCloseEvent* event);
    void OnSize();
    void OnActivationChanged(bool active);
    void KeepTopMostAbove();
    void SwitchAlwaysTopMost();
    void MoveCollectedFrames();
    void MarkZoomItems(const CZoomRate& zoom);
    void MarkOneItem(QMenu& menu, UINT command);
    // The MSG of a Qt input event, or false when the event is none this frame looks at.
    bool ToMessage(QWidget* receiver, QEvent* event, MSG& message);
    BOOL PreTranslateFrameMessage(MSG* message, Qt::KeyboardModifiers modifiers);

    CMainFrame* m_pMainFrame = nullptr;
    // ---- fields
    int m_nVirtualScreen = 1;
    CThemeHelper m_Theme;
    IFormCtrl* m_pForm = nullptr;
    QMenu m_vscreenMenu;
    int m_bFitted = 0;
    QRect m_rcBeforeFit;
    int m_bBorderBlocked = 0;
    int m_bCaptionDrag = 0; // the left button went down on the caption
    int m_bFormReloading = 0;
    int m_nDisableZoom = 0;
    int m_nDisableStandalone = 0;
    IComDialog* m_pComDialog = nullptr;
    QString m_strTrCode;
    int m_bFloated = 0;
    int m_nLockFlag = 0;

    // ---- the caption's own state
    int m_nResizeType = 0;
    bool m_bCannotResize = false;
    bool m_bEveryVScreen = false;
    int m_nReportMaximize = 0;
    QRect m_rcLastWindow;
    QRect m_rcNormal;
    QSize m_restoreSize;
    // Resized while hidden: the form follows the size once the frame shows.
    bool m_bSizePending = false;
    QMenu m_zoomMenu;
    QMenu m_groupMenu;
    QMenu m_collectMenu;
    // Rows by columns of a screen that repeats a form in a grid; offered while the caption
    // is in M-by-N mode.
    QMenu m_gridMenu;
    QAction* m_pFitAction = nullptr;
    QAction* m_pTopMostAction = nullptr;

    int m_bCreating = 0;
    QString m_strFileTime;
    bool m_bDestroyed = false;
    bool m_bInAutoZoom = false;
    // The last button or wheel event handed on.
    CInputSeen m_lastInput;
};
