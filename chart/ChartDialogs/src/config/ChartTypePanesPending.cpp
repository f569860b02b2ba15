// The panes of the chart type page are being built; until they land their members here do
// nothing, so that the page makes, shows and destroys them (without templates of their own
// no pane window is made).
#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/ConfigSubChartTypeComp.h"
#include "ChartDialogs/ConfigSubChartTypeETC.h"
#include "ChartDialogs/ConfigSubChartTypeMP.h"
#include "ChartDialogs/ConfigSubChartTypePnF.h"
#include "ChartDialogs/ConfigSubChartTypeRT.h"

// ===== the comparison pane
CConfigSubChartTypeComp::CConfigSubChartTypeComp(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}
CConfigSubChartTypeComp::~CConfigSubChartTypeComp() = default;
int CConfigSubChartTypeComp::IsCompareCandle() const
{
    return GetChart() ? chart_type::CompareCandle(*GetChart()) : 1;
}

// ===== the other special charts
CConfigSubChartTypeETC::CConfigSubChartTypeETC(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}
CConfigSubChartTypeETC::~CConfigSubChartTypeETC() = default;
void CConfigSubChartTypeETC::ArrangeForKind(int) {}

// ===== point and figure
CConfigSubChartTypePnF::CConfigSubChartTypePnF(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}
CConfigSubChartTypePnF::~CConfigSubChartTypePnF() = default;

// ===== the counter-clockwise curve
CConfigSubChartTypeRT::CConfigSubChartTypeRT(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}
CConfigSubChartTypeRT::~CConfigSubChartTypeRT() = default;

// ===== the market profile
CConfigSubChartTypeMP::CConfigSubChartTypeMP(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}
CConfigSubChartTypeMP::~CConfigSubChartTypeMP() = default;
