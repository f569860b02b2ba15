#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

// The pane of the comparison and cycle charts (kinds 3 and 17): how the compared series are
// normalised, where the comparison starts and how the start is marked, and whether the
// series are drawn as candles. A change of the candle check is told to the chart type page
// (WM_COMPARE_CANDLE_CHANGE, wParam the check).
class KAVRA_EXPORT CConfigSubChartTypeComp : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25121;

    explicit CConfigSubChartTypeComp(QWidget* parent = nullptr);
    ~CConfigSubChartTypeComp() override;

    // 1 while the candle check "Candle차트" is set.
    int IsCompareCandle() const;
};
