#pragma once

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/ObjectDialogFrame.h"

#include <cfloat>

class CPacketMemory;
class CReportListCtrl;
class QComboBox;

// The calculation settings of the main pane's special price chart (kinds 10 three-line
// break, 11 point and figure, 12 counter-clockwise curve, 13 Renko, 14 Kagi swing, 15
// scatter), one template for all six: only the kind's controls are shown. Apply and OK send
// WM_CHART_COMPLEX_PRICE_APPLY with the fields of the kind (and mode) written, the others
// unset; a second Apply still carries the fields the first wrote. A reversal count, box
// value, period, ratio or value of 0 or below is refused with the dialog's message. The
// dialog does not filter keys: Enter and Escape close it without a report.
class KAVRA_EXPORT CObjectPriceDlg : public CObjectDialog<CKDialog> {
public:
    explicit CObjectPriceDlg(QWidget* parent = nullptr);

    int m_enPriceKind = -1;
    // The pane's data store; its highest close chooses the preset lists.
    CPacketMemory* m_pPacketMemory = nullptr;
    int m_nCalcType = -1;
    int m_nCalcInfo = -1;
    double m_dCalcInfo = DBL_MAX;
    double m_dCalcValue = DBL_MAX;
    int m_nScatterStyle = 0;
    int m_bKagi = 1;

    // What the dialog sends.
    tagComplexPriceInfo m_Info;

    BOOL OnInitDialog() override;

    CReportListCtrl* PresetList() const { return m_list; } // test seam
    QComboBox* Combo() const { return m_combo; }

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override {}
    bool CheckBeforeSave() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Info; }

private:
    double HighestClose() const;
    void FillList(const QStringList& rows);
    void ShowReverseValue(int mode);
    void OnListClick(int row);
    void OnComboChange(int selection);
    int SelectedRow() const;
    bool Refuse(const QString& text, UINT edit);

    CReportListCtrl* m_list = nullptr;
    QComboBox* m_combo = nullptr;
};
