#pragma once

#include "FormDialogs/ComDialogBase.h"

class CRecordInfo;
class QComboBox;
class QLineEdit;
class QRadioButton;

// Edits the record-level settings of one record of a request definition: whether it
// repeats, its name, its length mode and, by mode, its fixed length or the field that
// carries its length ("..." chooses one of the owner data source's fields).
//
// Values: SetValuePtr "record" (CRecordInfo*; other names ignored, success); GetValuePtr
// gives nothing back.
class CRecordInform : public CComDialogBase {
public:
    enum { IDD = 4023, IDC_NAME = 1000, IDC_ARRAY = 1005, IDC_SINGLE = 1006, IDC_SIZEFIELD = 1009, IDC_LENGTHMODE = 1010,
           IDC_CHOOSE = 4004 };

    explicit CRecordInform(QWidget* parent = nullptr);

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override { return 1; }

    QComboBox* GetLengthModeList() const { return m_pLengthMode; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetSizeFieldEdit() const { return m_pSizeField; }
    QRadioButton* GetKindButton(int kind) const { return kind == 0 ? m_pArray : m_pSingle; }
    // The "..." button: the field selection dialog over the record's owner.
    void OnChooseField();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRecordInfo* m_pRecord = nullptr;
    QComboBox* m_pLengthMode = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pSizeField = nullptr;
    QRadioButton* m_pArray = nullptr;
    QRadioButton* m_pSingle = nullptr;
};
