#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QStringList>

// The system-trading wizard: builds a strategy text from chosen conditions.
// Keys: Get/SetValuePtr "LIST" (QStringList*, copied either way); GetValueString with any key
// gives the generated strategy text.
class CSysTradeWizard : public CComDialogBase {
public:
    explicit CSysTradeWizard(QWidget* parent = nullptr);
    ~CSysTradeWizard() override;

    int GetValuePtr(const QString& key, void*& value) override;
    int SetValuePtr(const QString& key, void* value) override;
    int GetValueString(const QString& key, QString& value) override;

protected:
    BOOL OnInitDialog() override;

    QStringList m_arrConditions;
    QString m_strResult;
};
