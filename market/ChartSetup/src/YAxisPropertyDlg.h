#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <memory>

class CSubFrame;
class CShChart;
class CYAxis;
class CPreviewBox;
class CComboBoxColor;
class CComboBoxLineStyle;
class CComboBoxLineWidth;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The Y-axis property dialog: grid lines, label colour and value range of a pane's Y axes.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*, the host's pane). Line changes show on the
// preview's Y axis at once; OK writes the controls to the source axes that "Apply All" and
// "Apply Current Frame" choose, and the range to the pane's current Y axis.
class CYAxisPropertyDlg : public CComDialogBase {
public:
    enum { IDD = 21018 };

    explicit CYAxisPropertyDlg(QWidget* parent = nullptr);
    ~CYAxisPropertyDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

    CShChart* GetPreview() const { return m_pPreview.get(); }
    // The message of a manual range whose minimum is above its maximum.
    static QString RangeRefusedText();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    CSubFrame* m_pSubFrame = nullptr;
    std::unique_ptr<CShChart> m_pPreview;

private:
    void BuildControls();
    void SwitchGrid(bool on);
    void SetManualState(bool manual);
    void FillFromSource();
    void WritePreview(const QString& key, const QString& value);
    void WriteBack(CYAxis* axis) const;

    CPreviewBox* m_pBox = nullptr;
    QCheckBox* m_chkUse = nullptr;
    CComboBoxLineStyle* m_cmbLineType = nullptr;
    CComboBoxLineWidth* m_cmbLineWidth = nullptr;
    CComboBoxColor* m_cmbLineColor = nullptr;
    CComboBoxColor* m_cmbTextColor = nullptr;
    QCheckBox* m_chkApplyAll = nullptr;
    QCheckBox* m_chkApplyCurrent = nullptr;
    QComboBox* m_cmbRange = nullptr;
    QLineEdit* m_editMax = nullptr;
    QLineEdit* m_editMin = nullptr;
};
