#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

class CReportListCtrl;
class QLineEdit;

// The pane of the point-and-figure chart (kind 11): the box size and the reversal box
// count, from the presets of the price level or typed by the user.
//
// The preset rows are the chart's own (the box sizes the chart computes for the price
// level), the last row "User" lets the two fields be typed; a level without presets leaves the
// fields open. Everything is stored when the pane saves: a box size of 0 or below is refused
// with "전환값은 0이 될수 없습니다" and the fourth preset's box taken (the chart's value kept
// when the level has no presets), a count below 1 with "전환칸은 0보다 적을수 없습니다" and
// 3 boxes taken.
class KAVRA_EXPORT CConfigSubChartTypePnF : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25235;

    explicit CConfigSubChartTypePnF(QWidget* parent = nullptr);
    ~CConfigSubChartTypePnF() override;

    BOOL OnInitDialog() override;
    void SavePropertyInfo(int flag) override;

protected:
    // The chart's values, the preset rows and the chart's row into the controls.
    void ShowChartValues() override;
    void OnPriceRangeChanged() override;

private:
    void onPresetClicked(int row);
    // The fields are typed only on the "User" row, or when the level has no presets.
    void enableFields(int selectedRow);

    CReportListCtrl* m_pPresets = nullptr;
    QLineEdit* m_pBoxSize = nullptr;
    QLineEdit* m_pReversal = nullptr;
};
