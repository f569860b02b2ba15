#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

class CReportListCtrl;
class QComboBox;
class QLineEdit;

// The pane of the other special charts: volume at price (4), dot (9), three-line break (10),
// Renko (13), Kagi swing (14), scatter (15) and polyline (16); its controls are arranged by
// the kind, its presets scaled by the price level.
//
// The band settings, the Kagi or swing choice and the symbol go into the chart at once; the
// rest when the pane saves. The reversal charts (13, 14, 16) reverse by a ratio or by a value,
// a preset of the price level's row (the chart's own table) or a step typed under "User". A
// ratio or step of 0 or below is refused with "전환값은 0이 될수 없습니다" and the chart keeps
// its value; a band count is kept within 2-100.
class KAVRA_EXPORT CConfigSubChartTypeETC : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25251;

    explicit CConfigSubChartTypeETC(QWidget* parent = nullptr);
    ~CConfigSubChartTypeETC() override;

    // Shows the controls the price kind uses, filled from the chart.
    void ArrangeForKind(int priceKind);

    BOOL OnInitDialog() override;
    void SavePropertyInfo(int flag) override;
    void OnCommand(UINT id) override;

protected:
    void ShowChartValues() override;
    void OnPriceRangeChanged() override;

private:
    void bindControls();
    void fillPresets();
    void fillMethods(const QStringList& items);
    // Kinds 13, 14 and 16: the ratio in the edit, or the preset list with the row of the
    // chart (the "User" row with the typed step).
    void showMethod(int method);
    void onMethodChanged(int index);
    void onPresetClicked(int row);
    bool isReversalKind() const { return m_nKind == 13 || m_nKind == 14 || m_nKind == 16; }
    int userRow() const;
    void saveReversal(CProperty_BASE& chart, CProperty_BASE& reference);

    // The kind the controls are arranged for.
    int m_nKind = -1;

    CReportListCtrl* m_pPresets = nullptr;
    QComboBox* m_pMethod = nullptr;
    QLineEdit* m_pAmount = nullptr;
};
