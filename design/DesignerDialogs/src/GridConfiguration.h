#pragma once

#include "FormDialogs/ComDialogBase.h"

class QLineEdit;

// The width and height of a design form's grid. Values (long): "x" and "y", exact names.
class CGridConfiguration : public CComDialogBase {
public:
    enum { IDD = 4038, IDC_WIDTH = 1000, IDC_HEIGHT = 1001 };

    explicit CGridConfiguration(QWidget* parent = nullptr);

    int GetValueLong(const QString& key, LONG& value) override;
    int SetValueLong(const QString& key, LONG value) override;
    QLineEdit* GetWidthEdit() const { return m_pWidth; }
    QLineEdit* GetHeightEdit() const { return m_pHeight; }


protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    LONG m_nX = 0;
    LONG m_nY = 0;
    QLineEdit* m_pWidth = nullptr;
    QLineEdit* m_pHeight = nullptr;
};
