#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

// The type id of the dialog that shows one form.
inline const QString kFormDialogType = QStringLiteral("Runtime.FormDialog.1");

class CCtrlBase;
class CComboBoxMsg;
class IFormCtrl;
class QDialog;
class QWidget;

// A dialog that a dialog library makes by type id ("Runtime.FormDialog.1"). The caller
// sets named values before the window exists, runs the dialog modally or modelessly and
// reads its result. The order of the operations is shared by every dialog library and
// every caller.
//
// A modal dialog is destroyed by its caller through the DestroyComDialog of the library
// that made it; a modeless one deletes itself when its window is destroyed and then
// clears the owner's variable given with SetMyPtr.
//
// Named values answer 1 when the dialog knows the key and 0 otherwise, unless a dialog
// says differently.
class KAVRA_EXPORT IComDialog {
public:
    virtual int Create(QWidget* parent) = 0;
    virtual void Destroy() = 0;
    virtual int Init(void* data) = 0;
    // Ends the dialog: 1 confirms, any other value cancels and, for a modal dialog, is
    // the modal result.
    virtual int Exit(int result, const QString& retString, void* retData) = 0;
    virtual void SetTrCode(const QString& trCode) = 0;
    // Runs the dialog modally; the modal result. The caller form (may be null) becomes
    // the script object "Caller" of the dialog's form.
    virtual int DoModalDlg(IFormCtrl* caller) = 0;
    // Creates the window; non-zero on success. The message combo, when given, becomes
    // the dialog's own.
    virtual int DoModelessDlg(QWidget* parent, IFormCtrl* caller, CComboBoxMsg* msgCombo, int show, int center) = 0;
    virtual int GetValueLong(const QString& key, LONG& value) = 0;
    virtual int SetValueLong(const QString& key, LONG value) = 0;
    virtual int GetValueString(const QString& key, QString& value) = 0;
    virtual int SetValueString(const QString& key, const QString& value) = 0;
    virtual int GetValuePtr(const QString& key, void*& value) = 0;
    virtual int SetValuePtr(const QString& key, void* value) = 0;
    virtual QString GetRetString() = 0;
    virtual void* GetRetData() = 0;
    // Hands the message combo to the caller (null when there is none); its widget then
    // has no parent.
    virtual CComboBoxMsg* DetachMsgCombo() = 0;
    // Takes a message combo over (null is ignored), deleting the one it had.
    virtual void AttachMsgCombo(CComboBoxMsg* combo) = 0;
    virtual int AddControl(const QString& name, CCtrlBase* control) = 0;
    // The dialog's window handle; 0 while it has no window.
    virtual HWND GetHwnd() = 0;
    virtual IFormCtrl* GetFormCtrl() = 0;
    // The dialog widget, which is also the object's start.
    virtual QDialog* AsCDialog() = 0;
    virtual void SetDialogBase(int base) = 0;
    virtual void ShowCaptionSystemButton(int show) = 0;
    virtual void SetStandAloneMode(int mode) = 0;
    virtual int GetStandAloneMode() = 0;
    virtual void SetGroupNo(int group) = 0;
    virtual int GetGroupNo() = 0;
    virtual void SetCollectNo(int collect) = 0;
    virtual int GetCollectNo() = 0;
    virtual void ShowSpotWin(int seconds, int topMost) = 0;
    virtual void ShowDialog(int show, int topMost) = 0;
    // Moves and sizes the window (its frame) to the rectangle in screen coordinates.
    virtual void SetFrameRect(RECT* rect) = 0;
    virtual int* GetLockFlag() = 0;
    virtual void SetMyPtr(IComDialog** owner) = 0;
    virtual void SetEscThenHide(int hide) = 0;
    virtual int IsModal() = 0;
    // Zoom level 0 to 4 (0.8, 0.9, 1.0, 1.1, 1.2).
    virtual void IProcessZoom(int level, int notify) = 0;

protected:
    ~IComDialog() = default;
};

// The exports of a dialog library, by name:
//
//   KAVRA_EXTERN_C IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent);
//   KAVRA_EXTERN_C void DestroyComDialog(const char16_t* typeId, IComDialog* dialog);
//
// CreateComDialog makes the dialog of an exact, case-sensitive type id (its window comes
// later) or answers null; DestroyComDialog deletes a dialog of one of the library's ids
// (null and other libraries' ids are ignored).
using PFN_CreateComDialog = IComDialog* (*)(const char16_t* typeId, QWidget* parent);
using PFN_DestroyComDialog = void (*)(const char16_t* typeId, IComDialog* dialog);
