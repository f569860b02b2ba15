#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

// The pane of the other special charts: volume at price (4), dot (9), three-line break (10),
// Renko (13), Kagi swing (14), scatter (15) and polyline (16); its controls are arranged by
// the kind, its presets scaled by the price level.
class KAVRA_EXPORT CConfigSubChartTypeETC : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25251;

    explicit CConfigSubChartTypeETC(QWidget* parent = nullptr);
    ~CConfigSubChartTypeETC() override;

    // Shows the controls the price kind uses, filled from the chart.
    void ArrangeForKind(int priceKind);
};
