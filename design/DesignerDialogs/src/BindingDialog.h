#pragma once

#include "FormDialogs/ComDialogBase.h"

#include "CommonKit/DropTarget.h"

#include <QStringList>

class CTreeListCtrl;
class IBindable;
class IDataSource;
class IFormCtrl;
class QComboBox;

// Binds the items of one bindable control to fields of a data source: the items with
// their current fields on the left, the records and fields of the chosen data source on
// the right; a field dragged onto an item replaces its field, Delete clears it, and OK
// writes every item's binding back (an empty field deletes the binding).
//
// Values (SetValuePtr, any other name accepted and ignored): "BINDABLE" (IBindable*),
// "DATASOURCE" (IDataSource*), "STRINGS" (QStringList* of item names), "FORMCTRL"
// (IFormCtrl*, the screen's data sources). GetValueString answers every name with "".
class CBindingDialog : public CComDialogBase {
public:
    enum { IDD = 4040, IDC_BINDABLES = 4001, IDC_FIELDS = 4005, IDC_DATASOURCE = 4006 };

    explicit CBindingDialog(QWidget* parent = nullptr);
    ~CBindingDialog() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValueString(const QString& key, QString& value) override;

    CTreeListCtrl* GetBindableList() const { return m_pBindables; }
    CTreeListCtrl* GetFieldList() const { return m_pFields; }
    QComboBox* GetSourceCombo() const { return m_pSources; }
    // The text a drag from the field list's row carries: the field's full name; empty
    // for a record row (no drag starts).
    QString DragTextOfRow(int row) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillSources();
    void FillBindables();
    void FillFields();
    void OnSourceChosen(int index);
    void StartDrag(int row);

    IBindable* m_pBindable = nullptr;
    IDataSource* m_pSource = nullptr;
    QStringList* m_pNames = nullptr;
    IFormCtrl* m_pForm = nullptr;
    QList<IDataSource*> m_arrSources;

    CTreeListCtrl* m_pBindables = nullptr;
    CTreeListCtrl* m_pFields = nullptr;
    QComboBox* m_pSources = nullptr;
    CDropTarget m_dropTarget;
    QPoint m_dragStart;
    bool m_bDragArmed = false;
};
