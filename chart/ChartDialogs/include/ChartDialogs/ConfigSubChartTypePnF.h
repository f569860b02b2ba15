#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

// The pane of the point-and-figure chart (kind 11): the box size and the reversal box
// count, from the presets of the price level or typed by the user.
class KAVRA_EXPORT CConfigSubChartTypePnF : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25235;

    explicit CConfigSubChartTypePnF(QWidget* parent = nullptr);
    ~CConfigSubChartTypePnF() override;
};
