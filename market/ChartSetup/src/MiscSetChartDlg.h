#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <memory>

class CSubFrame;
class CShChart;
class CComboBoxColor;
class CPreviewBox;
class QCheckBox;
class QLabel;
class QLineEdit;

// The chart setting dialog: colours and vertical margins of a pane and its sheet's colours.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*, the host's pane). The controls change the
// preview at once; OK copies the preview's values to the source sheet and to the source
// pane, or to every pane of the sheet while "Apply all" is set.
class CMiscSetChartDlg : public CComDialogBase {
public:
    enum { IDD = 23012 };

    explicit CMiscSetChartDlg(QWidget* parent = nullptr);
    ~CMiscSetChartDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

    CShChart* GetPreview() const { return m_pPreview.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    CSubFrame* m_pSubFrame = nullptr;
    std::unique_ptr<CShChart> m_pPreview;

private:
    void BuildControls();
    void FillFromSource();
    // The margin rule of a changed edit: clamps it to what the pane can give and shows it
    // in the preview.
    void OnMarginChanged(bool top);
    void OnColorChanged(CComboBoxColor* combo);

    CPreviewBox* m_pBox = nullptr;
    CComboBoxColor* m_cmbFrameBorder = nullptr;
    CComboBoxColor* m_cmbFrameBack = nullptr;
    CComboBoxColor* m_cmbSheetBorder = nullptr;
    CComboBoxColor* m_cmbSheetBack = nullptr;
    QLineEdit* m_editTop = nullptr;
    QLineEdit* m_editBottom = nullptr;
    QLabel* m_lblTopRange = nullptr;
    QLabel* m_lblBottomRange = nullptr;
    QCheckBox* m_chkApplyAll = nullptr;
};
