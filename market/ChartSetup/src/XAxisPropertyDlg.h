#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <memory>

class CSubFrame;
class CShChart;
class CXAxis;
class CPreviewBox;
class CComboBoxColor;
class CComboBoxLineStyle;
class CComboBoxLineWidth;
class CUpDownCtrl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The X-axis setting dialog: scale lines per time unit and the right margin of a pane's X axis.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*, the host's pane). The scale controls write into
// the preview's X axis at once and OK copies its scale to the source axis; the right margin
// reaches the source axis while it is typed (and once more at OK).
class CXAxisPropertyDlg : public CComDialogBase {
public:
    enum { IDD = 23011 };
    // The largest right margin, in positions.
    static constexpr int kMaxRightSpan = 1000;

    explicit CXAxisPropertyDlg(QWidget* parent = nullptr);
    ~CXAxisPropertyDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

    CShChart* GetPreview() const { return m_pPreview.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    CSubFrame* m_pSubFrame = nullptr;
    std::unique_ptr<CShChart> m_pPreview;

private:
    // The controls of one time unit (YEAR, MONTH, WEEK, TIME).
    struct Unit {
        QString key;
        QCheckBox* use = nullptr;
        CComboBoxLineStyle* lineType = nullptr;
        CComboBoxLineWidth* lineWidth = nullptr;
        CComboBoxColor* lineColor = nullptr;
        CComboBoxColor* textColor = nullptr;
    };
    void BuildControls();
    void SwitchUnit(Unit& unit, bool on);
    void FillFromSource();
    // Writes one property of the preview's X axis and redraws the preview.
    void WritePreview(const QString& key, const QString& value);
    void OnRightMarginChanged();
    void OnUpDown(int delta);
    CXAxis* PreviewAxis() const;

    CPreviewBox* m_pBox = nullptr;
    Unit m_units[4];
    QLabel* m_lblRightMargin = nullptr;
    QLineEdit* m_editRightMargin = nullptr;
    CUpDownCtrl* m_pUpDown = nullptr;
};
