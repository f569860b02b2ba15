#pragma once

#include "FormDialogs/ComDialogBase.h"

#include "ChartBox/ChartPropRecords.h"

#include <memory>

class CSheet;
class CDataSet;
class CShChart;
class IApplication;
class CPreviewBox;
class CColorRichEdit;
class CComboBoxColor;
class CComboBoxLineStyle;
class CComboBoxLineWidth;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QGroupBox;

// The chart object property dialog: a chart line's arguments, formula, lines and preview.
// Keys: SetValuePtr "SHEET", "DATASET", "CHARTPROPDATA" (the host's record, copied); GetValuePtr
// "CHARTPROPDATA" (the out-argument designates the caller's CChartPropData, which receives a
// copy) and "APPLICATION" (read as an input: the caller's IApplication*); Get/SetValueLong
// "SELECTEDREMARK". Every edit goes into the dialog's own record and redraws the preview;
// the host reads the record after OK.
class CChartProperty : public CComDialogBase {
public:
    explicit CChartProperty(QWidget* parent = nullptr);
    ~CChartProperty() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;
    int GetValueLong(const QString& key, LONG& value) override;
    int SetValueLong(const QString& key, LONG value) override;

    // The prefix of the message about an argument too long for its kind.
    static QString InvalidNumberPrefix();
    // Argument texts of this many characters or more are refused (real, integer).
    static constexpr int kMaxRealChars = 10;
    static constexpr int kMaxIntChars = 6;

    const CChartPropData& GetRecord() const { return m_record; }
    CShChart* GetPreview() const { return m_pPreview.get(); }

protected:
    BOOL OnInitDialog() override;

    CSheet* m_pSheet = nullptr;
    CDataSet* m_pDataSet = nullptr;
    IApplication* m_pApplication = nullptr;
    LONG m_nSelectedRemark = 0;
    CChartPropData m_record;
    // The host's record set with "CHARTPROPDATA", not yet copied into m_record.
    const CChartPropData* m_pHostRecord = nullptr;
    // The kind's template record, or the own record when the chart library has none.
    const CChartPropData* m_pTemplate = nullptr;
    QString m_strCpMethod;
    QString m_strCpData;
    std::unique_ptr<CShChart> m_pPreview;

private:
    void TakeHostRecord();
    void BuildControls();
    void FillControls();
    void ShowChartLine();
    void ShowBaseLine();
    void RefreshFormula();
    // The controls' values into the record; long argument texts are refused with a message.
    void CollectRecord();
    void BuildPreview();
    void RefreshPreview();
    CGraphLineProp* SelectedLine();
    CBaseLineProp* SelectedBaseLine();
    int SelectedBaseIndex() const;
    void OnDrawType(int index);
    void OnBaseTitleDone();
    void OnAddBaseLine();
    void OnDeleteBaseLine();

    CPreviewBox* m_pBox = nullptr;
    CColorRichEdit* m_pFormula = nullptr;
    QGroupBox* m_grpBasics = nullptr;
    QGroupBox* m_grpLines = nullptr;
    QGroupBox* m_grpFill = nullptr;
    QGroupBox* m_grpBase = nullptr;
    QLabel* m_lblArgs[5] = {};
    QLineEdit* m_editArgs[5] = {};
    QLabel* m_lblCpMethod = nullptr;
    QComboBox* m_cmbCpMethod = nullptr;
    QLabel* m_lblCpData = nullptr;
    QComboBox* m_cmbCpData = nullptr;
    QListWidget* m_listLines = nullptr;
    QLabel* m_lblLine[6] = {};
    QLineEdit* m_editLineTitle = nullptr;
    CComboBoxLineStyle* m_cmbLineType = nullptr;
    CComboBoxLineWidth* m_cmbLineWidth = nullptr;
    QComboBox* m_cmbDrawType = nullptr;
    CComboBoxColor* m_cmbColor1 = nullptr;
    CComboBoxColor* m_cmbColor2 = nullptr;
    QListWidget* m_listBase = nullptr;
    QLabel* m_lblBase[5] = {};
    QLineEdit* m_editBaseTitle = nullptr;
    QLineEdit* m_editBaseValue = nullptr;
    CComboBoxLineStyle* m_cmbBaseType = nullptr;
    CComboBoxLineWidth* m_cmbBaseWidth = nullptr;
    CComboBoxColor* m_cmbBaseColor = nullptr;
    QCheckBox* m_chkFill[3] = {};
    CComboBoxColor* m_cmbFill[3] = {};
    QLabel* m_lblUpper = nullptr;
    QLineEdit* m_editUpper = nullptr;
    QLabel* m_lblLower = nullptr;
    QLineEdit* m_editLower = nullptr;
};
