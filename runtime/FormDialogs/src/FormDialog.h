#pragma once

#include "FormDialogs/ComDialogBase.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "platform/WinGeometry.h"
#include "platform/WinStyles.h"

#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>

class CCtrlBase;
class CZoomRate;
class IFormCtrl;

// The dialog that shows one form ("Runtime.FormDialog.1"): a form opened by path through
// the application object, or a form handed over with its view by the main frame. It
// places itself (centred, at a point, as a slide-in or spot window, kept on the
// monitor), keeps a status line under the form, runs the form's load and activation
// events, closes under the form's control, and is the form's frame (frame type 2).
// While open it docks to its neighbours, moves with its collect group, zooms the form
// and locks resizing by the form's resize type.
class CFormDialog : public CComDialogBase, public IFormFrame {
public:
    explicit CFormDialog(QWidget* parent);
    ~CFormDialog() override;

    // ---- IComDialog
    int GetValueLong(const QString& key, LONG& value) override;
    int SetValueLong(const QString& key, LONG value) override;
    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override;
    int GetValuePtr(const QString& key, void*& value) override;
    int SetValuePtr(const QString& key, void* value) override;
    int AddControl(const QString& name, CCtrlBase* control) override;
    void ShowSpotWin(int seconds, int topMost) override;
    void SetFrameRect(RECT* rect) override;

    // ---- both interfaces
    HWND GetHwnd() override;
    IFormCtrl* GetFormCtrl() override;
    void IProcessZoom(int level, int notify) override;
    int* GetLockFlag() override;
    BOOL PreTranslateMessage(MSG* message) override;

    // ---- IFormFrame
    int GetFrameType() override;
    QWidget* GetView() override;
    int GetSizeType() override;
    void SetDisableZoom(int disable) override;
    void SetLockFormClose(int lock) override;
    int GetLockFormClose() override;
    CCtrlBase* FindControl(const QString& name) override;
    void SetModalDialog(IComDialog* dialog) override;

    // Changes the form's zoom by a step; refused when a factor would leave [0.1, 20].
    void ZoomBy(double dx, double dy, int notify);

    // The caption's menus: zoom levels (91080 to 91120), groups (93010 to 93020) and
    // the window menu ("Attach To main", 21403). Choosing an item sends the command.
    QMenu* GetZoomMenu() { return &m_zoomMenu; }
    QMenu* GetGroupMenu() { return &m_groupMenu; }
    QMenu* GetSystemMenu() { return &m_systemMenu; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // placement (FormDialog.cpp)
    void AfterFormSet(BOOL fireLoad);
    void CreateMsgCombo();
    CSize CalcWindowSize() const;
    int CaptionHeight() const;
    void SetWindowSize(CSize size);
    // Moves and sizes the frame, past the size locks of the window system.
    void SetFrame(const CRect& frame);
    void PlaceWindow();
    void CenterOnParent();
    void PlaceOnMonitor();
    void ApplyStyle();
    void ApplySizeConstraints();
    QWidget* FormWidget() const;
    QWidget* MainWindow() const;
    void SendToView(UINT message);

    // closing, keys, timers, status line (FormDialogClose.cpp)
    bool IsLocked() const;
    void OnClose();
    void OnTimer(UINT_PTR id);
    LRESULT OnStatusText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysCommand(WPARAM command, LPARAM argument);
    void OnActivate(bool active);
    BOOL TranslateKey(UINT key);

    // window behaviour (FormDialogWindow.cpp)
    void BuildMenus();
    void CheckZoomItem(int level);
    void CheckGroupItem(int group);
    void SetZoom(const CZoomRate& zoom, int notify);
    void DockToNeighbours();
    void MoveCollectGroup();
    void HandOverToMain();
    BOOL TranslateMouse(MSG* message);

    // ---- state
    IFormCtrl* m_pForm = nullptr;
    QString m_strForm;
    QString m_strArgs;
    QString m_strTitle;
    QString m_strFormTrCode;
    DWORD m_dwStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER;
    DWORD m_dwExStyle = 0;
    // The style the window got in OnInitDialog.
    DWORD m_dwWindowStyle = WS_POPUP;
    HWND m_hCtrlWnd = 0;
    QPointer<QWidget> m_pView;
    int m_nLeft = CW_USEDEFAULT;
    int m_nTop = CW_USEDEFAULT;
    int m_nWidth = CW_USEDEFAULT;
    int m_nHeight = CW_USEDEFAULT;
    int m_nPosition = CW_USEDEFAULT;
    int m_bSlide = 0;
    int m_bSpotWin = 0;
    int m_nDispTime = 0;
    int m_bPosMust = 0;
    int m_bCodeDlg = 0;
    int m_nSizeType = 0;
    int m_nReSizeType = 0;
    int m_nNbyM = 0;
    int m_nVScreen = -1;
    int m_nDisableZoom = 0;
    int m_bLockFormClose = 0;
    int m_bFormPtrSet = 0;
    int m_bFormReady = 0;
    int m_bExStyleSet = 0;
    int m_bChangedToMdi = 0;
    QHash<QString, QString> m_mapValues;
    QHash<QString, void*> m_mapPtrs;
    QHash<QString, CCtrlBase*> m_mapControls;
    QList<IComDialog*>* m_pSiblings = nullptr;
    CRect m_rcSlide;
    int m_nSlideHeight = 0;
    int m_bCaptionDrag = 0;

    // The window size the placement asked for, kept until the window system's frame is
    // known (it is applied to the frame, not the client area).
    CSize m_szWindow;
    bool m_bWindowSizePending = false;
    // Our own moves and state changes, which docking and the maximise rule leave alone.
    int m_nOwnMoves = 0;
    bool m_bOwnStateChange = false;

    QMenu m_zoomMenu;
    QMenu m_groupMenu;
    QMenu m_systemMenu;
};
