#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

class CReportListCtrl;
class QLineEdit;

// The pane of the counter-clockwise curve (kind 12): the moving-average method and period.
// Both are stored when the pane saves, and only while the chart is of kind 12; a period of 0
// or below is refused with "기간은 0보다 적을수 없습니다" and 20 taken.
class KAVRA_EXPORT CConfigSubChartTypeRT : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25250;

    explicit CConfigSubChartTypeRT(QWidget* parent = nullptr);
    ~CConfigSubChartTypeRT() override;

    BOOL OnInitDialog() override;
    void SavePropertyInfo(int flag) override;

protected:
    void ShowChartValues() override;

private:

    CReportListCtrl* m_pMethods = nullptr;
    QLineEdit* m_pPeriod = nullptr;
};
