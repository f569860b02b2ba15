/*
 * Runs the settings page of one chart type, whose checks, band size and time choice belong to the
 * chart's price part. The table of check ids and member pointers serves showing, clicking and
 * saving alike, so a check joins all three through one row. A click writes its flag to the chart
 * at once and redraws the preview, while the time choice waits for SavePropertyInfo. Values are
 * shown under m_bShowing, which the base page's band size handler tests before it writes to the
 * chart.
 */
#include "ChartDialogs/ConfigSubChartTypeMP.h"

#include "config/charttype/ChartTypePaneTemplates.h"

#include "ChartDialogs/ConfigSubChartTypePaneIds.h"

#include "platform/MessageBox.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace chart_type_mp {

using namespace chart_type_pane::mp;

constexpr int kBandLow = 2;
constexpr int kBandHigh = 20;

// The checks and the profile flags they store as they are clicked.
struct ProfileCheck {
    UINT id;
    qint32 CProperty_PRICE::*field;
};
constexpr ProfileCheck kChecks[] = {
    {IDC_AUTO_BAND, &CProperty_PRICE::m_autoBand},         {IDC_TPO, &CProperty_PRICE::m_profileTPO},
    {IDC_VALUE_BAND, &CProperty_PRICE::m_profileValueBand}, {IDC_START_END, &CProperty_PRICE::m_profileStartEnd},
    {IDC_TIME_RATIO, &CProperty_PRICE::m_profileTimeVRatio}, {IDC_TPO_COLOUR, &CProperty_PRICE::m_profileTPOColor},
    {IDC_TPO_LEFT, &CProperty_PRICE::m_profileTPOLeft},     {IDC_TICK_CHART, &CProperty_PRICE::m_profileTickChart},
};

const ProfileCheck* FindCheck(UINT id)
{
    for (const ProfileCheck& check : kChecks) {
        if (check.id == id)
            return &check;
    }
    return nullptr;
}

} // namespace chart_type_mp


CConfigSubChartTypeMP::CConfigSubChartTypeMP(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}

CConfigSubChartTypeMP::~CConfigSubChartTypeMP() = default;

BOOL CConfigSubChartTypeMP::OnInitDialog()
{
    using namespace chart_type_pane::mp;
    CConfigSubChartTypePane::OnInitDialog();
    // Has to come before ShowChartValues, since ShowBandSize does nothing until the edit is bound.
    BindBandSize(IDC_BAND_SIZE, IDC_BAND_SPIN, chart_type_mp::kBandLow, chart_type_mp::kBandHigh);
    m_pTime = BindDlgItem<QComboBox>(IDC_TIME);
    if (m_pTime)
        m_pTime->addItems(chart_dialogs::ChartTypeProfileTimes());
    ShowChartValues();
    return TRUE;
}

void CConfigSubChartTypeMP::ShowChartValues()
{
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated())
        return;
    // The flag goes back to its former value on return. ShowBandSize raises it again inside and
    // restores it to true, so the two nest.
    const QScopedValueRollback showing(m_bShowing, true);
    const CProperty_PRICE& price = chart->m_price;
    for (const chart_type_mp::ProfileCheck& check : chart_type_mp::kChecks)
        SetChecked(check.id, price.*check.field != 0);
    ShowBandSize(price.m_bandSize);
    if (m_pTime)
        m_pTime->setCurrentIndex(price.m_profileTime);
}

void CConfigSubChartTypeMP::OnCommand(UINT id)
{
    using namespace chart_type_pane::mp;
    const chart_type_mp::ProfileCheck* check = chart_type_mp::FindCheck(id);
    CProperty_BASE* chart = GetChart();
    // Ids outside the table, and clicks while no chart is set, are left to the base page.
    if (!check || !chart) {
        CConfigSubChartTypePane::OnCommand(id);
        return;
    }
    // A profile without its letters and without its bands would show nothing.
    if ((id == IDC_TPO || id == IDC_VALUE_BAND) && !IsChecked(IDC_TPO) && !IsChecked(IDC_VALUE_BAND)) {
        MessageBox(this, QStringLiteral("TPo와 매물대를 둘다 해제할수는 없습니다"), QStringLiteral("오류"), MB_OK | MB_ICONSTOP);
        // The clicked check is ticked again before the store below reads it: unticking TPO while
        // the value bands are off ends with m_profileTPO at 1.
        SetChecked(id, true);
    }
    chart->m_price.*check->field = IsChecked(id) ? 1 : 0;
    RefreshPreview();
}

void CConfigSubChartTypeMP::SavePropertyInfo(int)
{
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated())
        return;
    CProperty_PRICE& price = chart->m_price;
    const CProperty_PRICE& reference = GetORGChart()->m_price;
    for (const chart_type_mp::ProfileCheck& check : chart_type_mp::kChecks)
        StoreCompared(price.*check.field, reference.*check.field, IsChecked(check.id) ? 1 : 0, 0);
    SaveBandSize();
    // An index of -1 means that no entry is chosen, and the stored time then stays as it was.
    if (m_pTime && m_pTime->currentIndex() >= 0)
        StoreCompared(price.m_profileTime, reference.m_profileTime, m_pTime->currentIndex(), 0);
}
