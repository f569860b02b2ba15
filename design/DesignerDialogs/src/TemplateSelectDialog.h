#pragma once

#include "FormDialogs/ComDialogBase.h"

class QListWidget;

// Picks one template file ("*.xml") of the installation's template folder (Memory
// "Directory" / "Template"). Values (string, any name): the full path of the chosen file,
// also settable; Cancel keeps it.
class CTemplateSelectDialog : public CComDialogBase {
public:
    enum { IDD = 4001, IDC_FILES = 4023 };

    explicit CTemplateSelectDialog(QWidget* parent = nullptr);

    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override;
    QListWidget* GetList() const { return m_listFiles; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QString m_strPath;
    QString m_strFolder;
    QListWidget* m_listFiles = nullptr;
};
