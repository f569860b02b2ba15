/*
 * Shows the screen settings of a chart record and writes them back when SavePropertyInfo is
 * called. Values pass through copies: SetChart takes them from the record and pushControls shows
 * them, while readControls collects them again before saving. ScreenControls does this for its own
 * controls, and the page adds the date separator's check and colour. The controls must be bound
 * before a record can be loaded into them.
 */
#include "ChartDialogs/ConfigMiniChartScreen.h"

#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "compact/CompactControls.h"
#include "compact/ScreenControls.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"

using namespace mini_ids;

namespace {

constexpr int kScreenPagePixelHigh = 2000;

} // namespace

CConfigMiniChartScreen::CConfigMiniChartScreen(QWidget* parent)
    : CConfigMiniChartPage(IDD_CONFIG_MINI_CHART_SCREEN, parent),
      m_pScreen(std::make_unique<compact::ScreenControls>())
{
}

CConfigMiniChartScreen::~CConfigMiniChartScreen() = default;

CProperty_YLAYER* CConfigMiniChartScreen::GetYLayer(int index)
{
    return compact::YLayerAt(m_pChart, index);
}

BOOL CConfigMiniChartScreen::OnInitDialog()
{
    CConfigMiniChartPage::OnInitDialog();
    m_pScreen->Bind(*this, IDC_MINI_Y_AXIS_BACK_PAGE, kScreenPagePixelHigh);
    // SetChart writes to this picker, so it is bound before a waiting record is loaded.
    m_pDateSepColor = BindDlgItem<CColourPicker>(IDC_MINI_DATE_SEP_COLOR);
    // A record given before the window existed is loaded now.
    if (m_pChart)
        SetChart(m_pChart);
    else
        pushControls();
    return TRUE;
}

void CConfigMiniChartScreen::SetChart(CProperty_BASE* chart)
{
    // The record is kept even when there is no window yet; OnInitDialog then calls SetChart again
    // with it.
    m_pChart = chart;
    if (!chart || !IsCreated())
        return;
    m_pScreen->TakeValues(*chart);
    m_pScreen->LoadControls(*chart);
    m_bDateSep = chart->m_xLayer.m_categoryLinesShown != 0;
    m_pDateSepColor->SetColour(chart->m_xLayer.m_categoryColor);
    m_pScreen->EnableMarginEdits(*this);
    pushControls();
}

void CConfigMiniChartScreen::readControls()
{
    m_pScreen->Read(*this);
    m_bDateSep = compact::IsChecked(*this, IDC_MINI_DATE_SEP_SHOW);
}

void CConfigMiniChartScreen::pushControls()
{
    m_pScreen->Push(*this);
    compact::SetChecked(*this, IDC_MINI_DATE_SEP_SHOW, m_bDateSep);
}

void CConfigMiniChartScreen::OnCommand(UINT id)
{
    // The unit only enables its edit; the record takes it when the frame saves.
    if (id == IDC_MINI_MARGIN_DATA_UNIT || id == IDC_MINI_MARGIN_PIXEL_UNIT) {
        readControls();
        m_pScreen->EnableMarginEdits(*this);
        return;
    }
    CConfigMiniChartPage::OnCommand(id);
}

void CConfigMiniChartScreen::SavePropertyInfo()
{
    readControls();
    if (!m_pChart || !IsCreated())
        return;
    m_pScreen->Store(*m_pChart);
    m_pChart->m_xLayer.m_categoryLinesShown = m_bDateSep;
    // The page keeps no copy of the colour: the picker holds it from SetChart until it is stored
    // here.
    m_pChart->m_xLayer.m_categoryColor = m_pDateSepColor->GetColour();
}
