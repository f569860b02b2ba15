#pragma once

#include "RuntimeInterfaces/IComDialog.h"

#include <QHash>
#include <QStringList>

// A dialog without a window: DoModalDlg answers `modalResult` at once, the named values
// the caller sets are kept, and GetValueString answers from `strings`. For dialogs that
// take a list ("Strings", a QStringList*), the list as it was when the dialog ran is kept
// in `shownStrings`.
class FakeComDialog : public IComDialog {
public:
    FakeComDialog() = default;
    virtual ~FakeComDialog() = default;

    int modalResult = 1;
    int modalRuns = 0;
    QHash<QString, QString> strings;
    QHash<QString, LONG> longs;
    QHash<QString, void*> pointers;
    QStringList shownStrings;
    // The controls the caller handed to the dialog by name.
    QHash<QString, CCtrlBase*> controls;
    // The parents DoModelessDlg was given, one per showing.
    QList<QWidget*> modelessParents;

    int Create(QWidget*) override { return 0; }
    void Destroy() override {}
    int Init(void*) override { return 0; }
    int Exit(int, const QString& text, void* data) override { retString = text; retData = data; return 1; }
    void SetTrCode(const QString& code) override { trCode = code; }
    int DoModalDlg(IFormCtrl*) override;
    int DoModelessDlg(QWidget* parent, IFormCtrl*, CComboBoxMsg*, int, int) override
    {
        modelessParents.append(parent);
        return 0;
    }
    int GetValueLong(const QString& key, LONG& value) override;
    int SetValueLong(const QString& key, LONG value) override { longs.insert(key, value); return 1; }
    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override { strings.insert(key, value); return 1; }
    int GetValuePtr(const QString& key, void*& value) override;
    int SetValuePtr(const QString& key, void* value) override { pointers.insert(key, value); return 1; }
    QString GetRetString() override { return retString; }
    void* GetRetData() override { return retData; }
    CComboBoxMsg* DetachMsgCombo() override { return nullptr; }
    void AttachMsgCombo(CComboBoxMsg*) override {}
    int AddControl(const QString& name, CCtrlBase* control) override
    {
        controls.insert(name, control);
        return control ? 1 : 0;
    }
    HWND GetHwnd() override { return 0; }
    IFormCtrl* GetFormCtrl() override { return nullptr; }
    QDialog* AsCDialog() override { return nullptr; }
    void SetDialogBase(int) override {}
    void ShowCaptionSystemButton(int) override {}
    void SetStandAloneMode(int) override {}
    int GetStandAloneMode() override { return 0; }
    void SetGroupNo(int) override {}
    int GetGroupNo() override { return 0; }
    void SetCollectNo(int) override {}
    int GetCollectNo() override { return 0; }
    void ShowSpotWin(int, int) override {}
    void ShowDialog(int, int) override {}
    void SetFrameRect(RECT*) override {}
    int* GetLockFlag() override { return &lockFlag; }
    void SetMyPtr(IComDialog**) override {}
    void SetEscThenHide(int) override {}
    int IsModal() override { return 1; }
    void IProcessZoom(int, int) override {}

    QString trCode;
    QString retString;
    void* retData = nullptr;
    int lockFlag = 0;
};
