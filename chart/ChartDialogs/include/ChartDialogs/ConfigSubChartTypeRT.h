#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

// The pane of the counter-clockwise curve (kind 12): the moving-average method and period.
class KAVRA_EXPORT CConfigSubChartTypeRT : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25250;

    explicit CConfigSubChartTypeRT(QWidget* parent = nullptr);
    ~CConfigSubChartTypeRT() override;
};
