#pragma once

#include "FormDialogs/ComDialogBase.h"

class CTreeListCtrl;
class IDataSource;

// Chooses one field of a data source: the records and fields listed, the result the
// chosen row's "record.field" (a record row gives the record's name). Made directly by
// the record information dialog, not by type id.
//
// Values: SetValuePtr "DATASOURCE" (IDataSource*; other names ignored, success);
// GetValueString (any name) the result.
class CFieldSelectDialog : public CComDialogBase {
public:
    enum { IDD = 4042, IDC_FIELDS = 4005, IDC_DATASOURCE = 4006 };

    explicit CFieldSelectDialog(QWidget* parent = nullptr);

    int SetValuePtr(const QString& key, void* value) override;
    int GetValueString(const QString& key, QString& value) override;
    CTreeListCtrl* GetFieldList() const { return m_pFields; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    IDataSource* m_pSource = nullptr;
    QString m_strResult;
    CTreeListCtrl* m_pFields = nullptr;
};
