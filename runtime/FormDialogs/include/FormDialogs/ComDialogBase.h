#pragma once

#include "ResourceStore/FontRes.h"
#include "ResourceStore/ThemeHelper.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Export.h"
#include "platform/InputMessages.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QString>

class CComboBoxMsg;
class IApplication;

// The base of every dialog a dialog library makes by type id: a Qt dialog that is also
// an IComDialog and a window with a handle (messages sent to GetHwnd reach WindowProc).
// It gives the dialog the standard font, the light grey background, the program icon,
// the themed frame's settings, texts per language, registration with the application
// object while it runs, and an optional message combo.
//
// The dialog object lives apart from its window, as the design has it: the window is
// created by DoModalDlg or DoModelessDlg (OnInitDialog then runs) and destroyed when the
// dialog ends (OnDestroy then runs). A modal dialog is deleted by its caller through
// DestroyComDialog; a modeless one deletes itself (deferred) once its window is gone,
// after clearing the owner's variable given with SetMyPtr. The parent window given at
// creation is not the Qt parent: the dialog is a window of its own, kept above its
// parent, and ends when the parent goes.
//
// Derived dialogs build their controls in OnInitDialog (after calling the base) and give
// those that have a numeric id in the language files the id with SetDlgCtrlID.
class KAVRA_EXPORT CComDialogBase : public QDialog, public IComDialog, public IWindowProc {
public:
    CComDialogBase(UINT templateId, QWidget* parent);
    explicit CComDialogBase(QWidget* parent = nullptr);
    ~CComDialogBase() override;

    // ---- IComDialog
    int Create(QWidget* parent) override;
    void Destroy() override;
    int Init(void* data) override;
    int Exit(int result, const QString& retString, void* retData) override;
    void SetTrCode(const QString& trCode) override;
    int DoModalDlg(IFormCtrl* caller) override;
    int DoModelessDlg(QWidget* parent, IFormCtrl* caller, CComboBoxMsg* msgCombo, int show, int center) override;
    int GetValueLong(const QString& key, LONG& value) override;
    int SetValueLong(const QString& key, LONG value) override;
    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override;
    int GetValuePtr(const QString& key, void*& value) override;
    int SetValuePtr(const QString& key, void* value) override;
    QString GetRetString() override;
    void* GetRetData() override;
    CComboBoxMsg* DetachMsgCombo() override;
    void AttachMsgCombo(CComboBoxMsg* combo) override;
    int AddControl(const QString& name, CCtrlBase* control) override;
    HWND GetHwnd() override;
    IFormCtrl* GetFormCtrl() override;
    QDialog* AsCDialog() override;
    void SetDialogBase(int base) override;
    void ShowCaptionSystemButton(int show) override;
    void SetStandAloneMode(int mode) override;
    int GetStandAloneMode() override;
    void SetGroupNo(int group) override;
    int GetGroupNo() override;
    void SetCollectNo(int collect) override;
    int GetCollectNo() override;
    void ShowSpotWin(int seconds, int topMost) override;
    void ShowDialog(int show, int topMost) override;
    void SetFrameRect(RECT* rect) override;
    int* GetLockFlag() override;
    void SetMyPtr(IComDialog** owner) override;
    void SetEscThenHide(int hide) override;
    int IsModal() override;
    void IProcessZoom(int level, int notify) override;

    // ---- the window
    // Creates the window with the parent (OnInitDialog runs); non-zero on success.
    int Create(UINT templateId, QWidget* parent);
    // Sets the texts of the dialog's controls from "<I18N folder>/<name>.xml"; 0 when
    // the file cannot be read.
    virtual int LoadI18NResource(const QString& name);
    // Messages sent or posted to GetHwnd: the themed frame first, then OnMessage.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Sees the dialog's key, mouse-button and wheel input (and that of its children)
    // before the widgets do; TRUE swallows it.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Ends a modal dialog with the result (the last call wins).
    void EndDialog(int result);

    // Numeric control ids, as the language files name the controls (0 is the dialog).
    static void SetDlgCtrlID(QWidget* widget, int id);
    static int GetDlgCtrlID(const QWidget* widget);
    QWidget* GetDlgItem(int id);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    CThemeHelper& GetTheme() { return m_Theme; }
    CComboBoxMsg* GetMsgCombo() const { return m_pMsgCombo; }
    QWidget* GetParentWnd() const { return m_pParentWnd; }
    const QIcon& GetDialogIcon() const { return m_hIcon; }
    // Makes the window topmost or not, keeping its place and without activating it.
    void SetTopMost(bool topMost);
    // The window's frame rectangle and client rectangle, in screen coordinates.
    CRect GetWindowRect() const;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnDestroy();
    virtual LRESULT OnChangeCaption();
    // The dialog's own message handling; derived dialogs handle theirs and pass the rest
    // here.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Destroys the window (WM_DESTROY, WM_NCDESTROY); the object of a modeless dialog
    // goes afterwards.
    void DestroyDialogWindow();
    // Moves and sizes the frame (the outer window) to the rectangle.
    void MoveFrame(const CRect& frame);
    // Centres the frame on the rectangle, without resizing or activating.
    void CenterOn(const CRect& area);

    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_bModal = 0;
    CFontRes m_Font;
    bool m_bBrushCreated = false;
    void* m_pRetData = nullptr;
    QString m_strRetString;
    QIcon m_hIcon;
    CThemeHelper m_Theme;
    CComboBoxMsg* m_pMsgCombo = nullptr;
    int m_nLockFlag = 0;
    IComDialog** m_ppMyPtr = nullptr;
    int m_bEscThenHide = 0;
    QString m_strTrCode;
    IApplication* m_pApp = nullptr;

private:
    void OnNcDestroy();
    LRESULT DefSysCommand(WPARAM command, LPARAM argument);
    void TakeApplication(IFormCtrl* caller);
    void AdoptMsgCombo(CComboBoxMsg* combo);
    void LoadDialogIcon();
    void OnParentDestroyed();
    bool ToMessage(QWidget* receiver, QEvent* event, MSG& message);

    UINT m_nIDTemplate = 100;
    QPointer<QWidget> m_pParentWnd;
    HWND m_hWnd = 0;
    bool m_bEnded = false;
    int m_nModalResult = 0;
    // The last button or wheel event given to PreTranslateMessage.
    CInputSeen m_lastInput;
};
