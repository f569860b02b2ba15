#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QStringList>

class QListWidget;

// Picks one string of a list the caller supplies. Values: SetValuePtr (any name) a
// QStringList* of the choices (not owned); GetValueString (any name) the chosen string,
// empty until OK.
class CListBoxSelDlg : public CComDialogBase {
public:
    enum { IDD = 4006, IDC_LIST = 4012 };

    explicit CListBoxSelDlg(QWidget* parent = nullptr);

    int SetValuePtr(const QString& key, void* value) override;
    int GetValueString(const QString& key, QString& value) override;
    QListWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QStringList* m_pStrings = nullptr;
    QString m_strChosen;
    QListWidget* m_pList = nullptr;
};
