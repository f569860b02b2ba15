#pragma once

#include "ChartDialogs/KDialog.h"

#include <QString>

class CReportListCtrl;
class QAbstractButton;
class QComboBox;
class QLineEdit;

// The data import wizard "데이터 관리 마법사" (template data_wizard::IDD_DATA_WIZARD_DLG),
// modal. The opener reads a user's text file and hands over its first three lines and the
// column count; the wizard finds the delimiter and the date and time columns, shows the
// first row, and lets the user choose how the data come in (m_nImportKind: 0 basic, the file
// replaces the prices; 1 all; 2 individual, one column as a series of its own; 3 overlay,
// one column over the compare chart), which column and under which name. After IDOK the
// opener reads the members back. The wizard reads and writes no file but its transparency
// setting; Enter and Escape do nothing.
class KAVRA_EXPORT CDataWizardDlg : public CKDialog {
public:
    explicit CDataWizardDlg(QWidget* parent = nullptr);
    ~CDataWizardDlg() override;

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnCommand(UINT id) override;
    // The frame's close box closes as the close button does.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The preview of the file's head and the columns found in it.
    void InitImportDlg();
    // A kind button: its control state and m_nImportKind.
    void OnKindButton(int kind);
    // "확인": the choices checked, IDOK; a refusal keeps the dialog open.
    void OnLogicButtonSave();
    void OnLogicButtonClose();
    void OnClickPreview(int row);

    CReportListCtrl* Preview() const { return m_pPreview; }
    QComboBox* Combo(UINT id) const;
    QAbstractButton* Button(UINT id) const;
    QLineEdit* Edit(UINT id) const;

    QString m_strLine1;
    QString m_strLine2;
    QString m_strLine3;
    int m_nColumnCount = -1;
    int m_nImportKind = 0;
    int m_bKindSelectable = 1;
    int m_nPriceKind = 0;
    QString m_strDataName;
    int m_bRecentOnTop = 1;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    QString m_strDelimiter;
    QString m_strDateField;
    QString m_strTimeField;
    QString m_strInputField;
    int m_bDateCheck = 0;
    int m_bTimeCheck = 0;
    int m_nCurListRow = -1;

private:
    void enable(UINT id, bool on) const;
    void check(UINT id, bool on) const;
    bool isChecked(UINT id) const;
    void refuse(const QString& text) const;

    CReportListCtrl* m_pPreview = nullptr;
};
