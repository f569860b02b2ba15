#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QPointer>
#include <QString>

#include <QLabel>
#include <QLineEdit>

// The prompt dialog ("Runtime.PromptDialog.1"): asks for one line of text, with a label
// before the edit and the previous value filled in.
//
// Values: string "OLDVALUE" (exact) sets the value; any other name sets the label
// (callers use "Title", "LABEL" and the older "LAVEL"). GetValueString answers the value
// whatever the name. Run modally: the run answers non-zero for OK, and after OK the
// value (and the dialog's return string) is the entered text; Cancel keeps the value
// set before the run.
class CPromptDlg : public CComDialogBase {
public:
    enum {
        IDD = 5001,
        IDC_EDIT_VALUE = 5000,
        IDC_STATIC_LABEL = 5001,
    };

    explicit CPromptDlg(QWidget* parent);

    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override;

    const QString& GetLabel() const { return m_strLabel; }
    const QString& GetValue() const { return m_strValue; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void BuildControls();

    QString m_strLabel;
    QString m_strValue;
    // The controls go with the window; the fields outlive it.
    QPointer<QLabel> m_staticLabel;
    QPointer<QLineEdit> m_editValue;
};
