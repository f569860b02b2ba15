#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

// The pane of the market profile (kind 18): bands, TPO letters, the time slice and the
// profile's display options.
class KAVRA_EXPORT CConfigSubChartTypeMP : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25234;

    explicit CConfigSubChartTypeMP(QWidget* parent = nullptr);
    ~CConfigSubChartTypeMP() override;
};
