/*
 * Lets the user choose the calculation method and the period of chart kind 12. The method is the
 * row number in the list, stored as m_calcType, and the period goes to m_calcSize. Nothing reaches
 * the chart before SavePropertyInfo, which leaves charts of other kinds alone.
 */
#include "ChartDialogs/ConfigSubChartTypeRT.h"

#include "config/charttype/ChartTypeFields.h"
#include "config/charttype/ChartTypePaneTemplates.h"

#include "ChartDialogs/ConfigSubChartTypePaneIds.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

namespace chart_type_rt {

constexpr int kCurveKind = 12;
constexpr int kDefaultPeriod = 20;

inline const QString kZeroPeriodText = QStringLiteral("기간은 0보다 적을수 없습니다");

} // namespace chart_type_rt


CConfigSubChartTypeRT::CConfigSubChartTypeRT(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}

CConfigSubChartTypeRT::~CConfigSubChartTypeRT() = default;

BOOL CConfigSubChartTypeRT::OnInitDialog()
{
    using namespace chart_type_pane::rt;
    CConfigSubChartTypePane::OnInitDialog();
    SwallowEnterAndEscape();
    auto* period = BindDlgItem<CNumberEditBox>(IDC_PERIOD);
    if (period)
        period->SetType(2);
    m_pPeriod = period;
    m_pMethods = BindDlgItem<CReportListCtrl>(IDC_METHODS);
    // Filled before ShowChartValues, because SelectRow finds no row to select in an empty list.
    FillPresetList(m_pMethods, chart_dialogs::ChartTypeCurveMethods());
    ShowChartValues();
    return TRUE;
}

void CConfigSubChartTypeRT::ShowChartValues()
{
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated() || !m_pPeriod)
        return;
    m_pPeriod->setText(CountText(chart->m_price.m_calcSize));
    SelectRow(m_pMethods, chart->m_price.m_calcType);
}

void CConfigSubChartTypeRT::SavePropertyInfo(int)
{
    CProperty_BASE* chart = GetChart();
    // The two fields written here also serve other kinds, the point and figure page among them, so
    // saving for another kind would overwrite its settings.
    if (!chart || !IsCreated() || chart_type::PriceKind(*chart) != chart_type_rt::kCurveKind)
        return;
    CProperty_BASE& reference = *GetORGChart();
    CProperty_PRICE& price = chart->m_price;
    // With no row selected the stored method stays.
    if (const int row = SelectedRow(m_pMethods); row >= 0)
        StoreCompared(price.m_calcType, reference.m_price.m_calcType, row, 2);
    int period = WholeNumberOf(m_pPeriod);
    // A refused period does not end the save: an entry of 0 shows the message, turns into 20 in
    // the field and is stored as 20.
    if (period <= 0) {
        AfxMessageBox(chart_type_rt::kZeroPeriodText);
        period = chart_type_rt::kDefaultPeriod;
        m_pPeriod->setText(QString::number(period));
    }
    StoreCompared(price.m_calcSize, reference.m_price.m_calcSize, period, 2);
}
