#include "ChartDialogs/ConfigMiniChartScreen.h"

#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QLineEdit>

#include <algorithm>
#include <array>

using namespace mini_ids;

namespace {

constexpr int kScreenPagePagePixelHigh = 2000;

} // namespace

CConfigMiniChartScreen::CConfigMiniChartScreen(QWidget* parent)
    : CConfigMiniChartPage(IDD_CONFIG_MINI_CHART_SCREEN, parent)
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
    m_pChartBack = BindDlgItem<CColourPicker>(IDC_CHART_BACK);
    m_pChartText = BindDlgItem<CColourPicker>(IDC_CHART_TEXT);
    m_pXBack = BindDlgItem<CColourPicker>(IDC_X_AXIS_BACK);
    m_pXText = BindDlgItem<CColourPicker>(IDC_X_AXIS_TEXT);
    m_pYBack = BindDlgItem<CColourPicker>(IDC_Y_AXIS_BACK_PAGE);
    m_pYText = BindDlgItem<CColourPicker>(IDC_Y_AXIS_TEXT);
    m_pVertGridColor = BindDlgItem<CColourPicker>(IDC_VERT_GRID_COLOR);
    m_pHorzGridColor = BindDlgItem<CColourPicker>(IDC_HORZ_GRID_COLOR);
    m_pDateSepColor = BindDlgItem<CColourPicker>(IDC_DATE_SEP_COLOR);
    m_pVertGridStyle = BindDlgItem<CLineStyleComboBox>(IDC_VERT_GRID_STYLE);
    m_pVertGridThick = BindDlgItem<CLineThickComboBox>(IDC_VERT_GRID_THICK);
    m_pHorzGridStyle = BindDlgItem<CLineStyleComboBox>(IDC_HORZ_GRID_STYLE);
    m_pHorzGridThick = BindDlgItem<CLineThickComboBox>(IDC_HORZ_GRID_THICK);
    m_pMarginDataSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MARGIN_DATA_SPIN);
    m_pMarginPixelSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MARGIN_PIXEL_SPIN);
    m_pMarginDataSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_MARGIN_DATA)));
    m_pMarginPixelSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_MARGIN_PIXEL)));
    m_pMarginDataSpin->SetRange(0, compact::kMarginDataHigh);
    m_pMarginPixelSpin->SetRange(0, kScreenPagePagePixelHigh);
    compact::MakeRadioGroup(*this, compact::kMarginRadios);
    compact::SetDigitsOnly(*this, IDC_MARGIN_DATA);
    compact::SetDigitsOnly(*this, IDC_MARGIN_PIXEL);
    // A record given before the window existed is loaded now.
    if (m_pChart)
        SetChart(m_pChart);
    else
        pushControls();
    return TRUE;
}

void CConfigMiniChartScreen::SetChart(CProperty_BASE* chart)
{
    m_pChart = chart;
    if (!chart || !IsCreated())
        return;
    m_pChartBack->SetColour(chart->m_draw.m_backgroundColor);
    m_pChartText->SetColour(chart->m_draw.m_textColor);
    m_bXAxis = chart->m_frame.m_xAxisShown != 0;
    m_nSavedYAxisPos = chart->m_frame.m_yAxisPresence;
    m_bYAxis = m_nSavedYAxisPos != -1;
    const CProperty_XLAYER& x = chart->m_xLayer;
    m_pXBack->SetColour(x.m_backgroundColor);
    m_pXText->SetColour(x.m_textColor);
    m_bVertGrid = x.m_gridShown != 0;
    m_pHorzGridStyle->SetDefaultLineStyles(0, 14);
    m_pHorzGridThick->SetDefaultLineThicks(14);
    if (const CProperty_YLAYER* y = GetYLayer(0)) {
        m_pYBack->SetColour(y->m_backColor);
        m_pYText->SetColour(y->m_textColor);
        m_bHorzGrid = y->m_horizontalGrid != 0;
        m_pHorzGridStyle->SetCurLineStyle(DWORD(y->m_gridStyle));
        m_pHorzGridThick->SetCurLineThick(y->m_gridWeight);
        m_pHorzGridColor->SetColour(y->m_gridColor);
    }
    m_pVertGridStyle->SetDefaultLineStyles(0, 14);
    m_pVertGridThick->SetDefaultLineThicks(14);
    m_pVertGridStyle->SetCurLineStyle(DWORD(x.m_gridStyle));
    m_pVertGridThick->SetCurLineThick(x.m_gridWeight);
    m_pVertGridColor->SetColour(x.m_gridColor);
    m_bDateSep = x.m_categoryLinesShown != 0;
    m_pDateSepColor->SetColour(x.m_categoryColor);
    m_bShowScroll = chart->m_frame.m_scrollBarShown != 0;
    m_nMarginUnit = chart->m_draw.m_rightMarginKind;
    m_nMarginData = chart->m_draw.m_rightMarginRecords;
    m_nMarginPixel = chart->m_draw.m_rightMarginPixels;
    enableMarginEdits();
    pushControls();
}

void CConfigMiniChartScreen::enableMarginEdits()
{
    if (m_nMarginUnit != 0 && m_nMarginUnit != 1)
        return;
    compact::EnableItem(*this, IDC_MARGIN_DATA, m_nMarginUnit == 0);
    compact::EnableItem(*this, IDC_MARGIN_PIXEL, m_nMarginUnit == 1);
}

void CConfigMiniChartScreen::readControls()
{
    m_bXAxis = compact::IsChecked(*this, IDC_X_AXIS_SHOW);
    m_bYAxis = compact::IsChecked(*this, IDC_Y_AXIS_SHOW);
    m_bVertGrid = compact::IsChecked(*this, IDC_VERT_GRID_SHOW);
    m_bHorzGrid = compact::IsChecked(*this, IDC_HORZ_GRID_SHOW);
    m_bDateSep = compact::IsChecked(*this, IDC_DATE_SEP_SHOW);
    m_bShowScroll = compact::IsChecked(*this, IDC_SCROLL_SHOW);
    m_nMarginUnit = compact::RadioIndex(*this, compact::kMarginRadios);
    // An empty edit keeps the value it was filled with.
    m_nMarginData = std::clamp(compact::EditInt(*this, IDC_MARGIN_DATA).value_or(m_nMarginData), 0, compact::kMarginDataHigh);
    m_nMarginPixel =
        std::clamp(compact::EditInt(*this, IDC_MARGIN_PIXEL).value_or(m_nMarginPixel), 0, kScreenPagePagePixelHigh);
}

void CConfigMiniChartScreen::pushControls()
{
    compact::SetChecked(*this, IDC_X_AXIS_SHOW, m_bXAxis);
    compact::SetChecked(*this, IDC_Y_AXIS_SHOW, m_bYAxis);
    compact::SetChecked(*this, IDC_VERT_GRID_SHOW, m_bVertGrid);
    compact::SetChecked(*this, IDC_HORZ_GRID_SHOW, m_bHorzGrid);
    compact::SetChecked(*this, IDC_DATE_SEP_SHOW, m_bDateSep);
    compact::SetChecked(*this, IDC_SCROLL_SHOW, m_bShowScroll);
    compact::SetRadioIndex(*this, compact::kMarginRadios, m_nMarginUnit);
    compact::SetEditInt(*this, IDC_MARGIN_DATA, m_nMarginData);
    compact::SetEditInt(*this, IDC_MARGIN_PIXEL, m_nMarginPixel);
}

void CConfigMiniChartScreen::OnCommand(UINT id)
{
    if (id == IDC_MARGIN_DATA_UNIT || id == IDC_MARGIN_PIXEL_UNIT) {
        readControls();
        enableMarginEdits();
        return;
    }
    CConfigMiniChartPage::OnCommand(id);
}

void CConfigMiniChartScreen::SavePropertyInfo()
{
    readControls();
    if (!m_pChart || !IsCreated())
        return;
    CProperty_BASE& chart = *m_pChart;
    chart.m_draw.m_backgroundColor = m_pChartBack->GetColour();
    chart.m_draw.m_textColor = m_pChartText->GetColour();
    chart.m_frame.m_xAxisShown = m_bXAxis;
    if (m_bYAxis) {
        if (m_nSavedYAxisPos == -1)
            m_nSavedYAxisPos = 3;
        chart.m_frame.m_yAxisPresence = m_nSavedYAxisPos;
    } else {
        chart.m_frame.m_yAxisPresence = -1;
    }
    CProperty_XLAYER& x = chart.m_xLayer;
    x.m_backgroundColor = m_pXBack->GetColour();
    x.m_textColor = m_pXText->GetColour();
    x.m_gridShown = m_bVertGrid;
    // A style or thickness that no entry offers is kept as the record holds it.
    if (const int style = int(m_pVertGridStyle->GetCurLineStyle()); style >= 0)
        x.m_gridStyle = style;
    if (const int thick = m_pVertGridThick->GetCurLineThick(); thick >= 0)
        x.m_gridWeight = thick;
    const int horzStyle = int(m_pHorzGridStyle->GetCurLineStyle());
    const int horzThick = m_pHorzGridThick->GetCurLineThick();
    for (int i = 0; i < chart.GetYLayerSize(); ++i) {
        CProperty_YLAYER* y = GetYLayer(i);
        y->m_backColor = m_pYBack->GetColour();
        y->m_textColor = m_pYText->GetColour();
        y->m_horizontalGrid = m_bHorzGrid;
        if (horzStyle >= 0)
            y->m_gridStyle = horzStyle;
        if (horzThick >= 0)
            y->m_gridWeight = horzThick;
        y->m_gridColor = m_pHorzGridColor->GetColour();
    }
    x.m_gridColor = m_pVertGridColor->GetColour();
    x.m_categoryLinesShown = m_bDateSep;
    x.m_categoryColor = m_pDateSepColor->GetColour();
    chart.m_frame.m_scrollBarShown = m_bShowScroll;
    if (m_nMarginUnit >= 0)
        chart.m_draw.m_rightMarginKind = m_nMarginUnit;
    chart.m_draw.m_rightMarginRecords = m_nMarginData;
    chart.m_draw.m_rightMarginPixels = m_nMarginPixel;
}
