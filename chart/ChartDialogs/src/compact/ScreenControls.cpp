/*
 * Moves screen settings between a chart record, plain member values and the dialog's controls.
 * Checks, margin unit and margin numbers pass through the values: TakeValues and Push bring them
 * to the dialog, Read and Store take them back. Colours, grid styles and thicknesses skip the
 * values, as LoadControls and Store use the controls directly. Bind has to come first, because it
 * stores the control pointers and the pixel limit. Store does not look at the checks or edits
 * itself, so Read must run before it for those changes to count.
 */
#include "compact/ScreenControls.h"

#include "ChartDialogs/Dialog.h"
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

using namespace mini_ids;

namespace compact {

void ScreenControls::Bind(CDialog& dialog, UINT yBackId, int pixelHigh)
{
    // Kept because Read clamps the pixel margin to the same limit that the spin gets here.
    m_nPixelHigh = pixelHigh;
    m_pChartBack = dialog.BindDlgItem<CColourPicker>(IDC_MINI_CHART_BACK);
    m_pChartText = dialog.BindDlgItem<CColourPicker>(IDC_MINI_CHART_TEXT);
    m_pXBack = dialog.BindDlgItem<CColourPicker>(IDC_MINI_X_AXIS_BACK);
    m_pXText = dialog.BindDlgItem<CColourPicker>(IDC_MINI_X_AXIS_TEXT);
    m_pYBack = dialog.BindDlgItem<CColourPicker>(yBackId);
    m_pYText = dialog.BindDlgItem<CColourPicker>(IDC_MINI_Y_AXIS_TEXT);
    m_pVertGridColor = dialog.BindDlgItem<CColourPicker>(IDC_MINI_VERT_GRID_COLOR);
    m_pHorzGridColor = dialog.BindDlgItem<CColourPicker>(IDC_MINI_HORZ_GRID_COLOR);
    m_pVertGridStyle = dialog.BindDlgItem<CLineStyleComboBox>(IDC_MINI_VERT_GRID_STYLE);
    m_pVertGridThick = dialog.BindDlgItem<CLineThickComboBox>(IDC_MINI_VERT_GRID_THICK);
    m_pHorzGridStyle = dialog.BindDlgItem<CLineStyleComboBox>(IDC_MINI_HORZ_GRID_STYLE);
    m_pHorzGridThick = dialog.BindDlgItem<CLineThickComboBox>(IDC_MINI_HORZ_GRID_THICK);
    // The grid lists need their entries now, as LoadControls only chooses among them.
    for (CLineStyleComboBox* styles : {m_pVertGridStyle, m_pHorzGridStyle})
        styles->SetDefaultLineStyles(0, 14);
    for (CLineThickComboBox* thicks : {m_pVertGridThick, m_pHorzGridThick})
        thicks->SetDefaultLineThicks(14);

    m_pMarginDataSpin = dialog.BindDlgItem<CSpinButtonCtrl>(IDC_MINI_MARGIN_DATA_SPIN);
    m_pMarginPixelSpin = dialog.BindDlgItem<CSpinButtonCtrl>(IDC_MINI_MARGIN_PIXEL_SPIN);
    m_pMarginDataSpin->SetBuddy(qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_MINI_MARGIN_DATA)));
    m_pMarginPixelSpin->SetBuddy(qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_MINI_MARGIN_PIXEL)));
    m_pMarginDataSpin->SetRange(0, kMarginDataHigh);
    m_pMarginPixelSpin->SetRange(0, pixelHigh);
    MakeRadioGroup(dialog, kMarginRadios);
    SetDigitsOnly(dialog, IDC_MINI_MARGIN_DATA);
    SetDigitsOnly(dialog, IDC_MINI_MARGIN_PIXEL);
}

void ScreenControls::TakeValues(const CProperty_BASE& chart)
{
    m_bXAxis = chart.m_frame.m_xAxisShown != 0;
    m_nSavedYAxisPos = chart.m_frame.m_yAxisPresence;
    // Position -1 stands for hidden Y axes. The position is saved apart from the check, so
    // clearing the check and setting it again does not lose it.
    m_bYAxis = m_nSavedYAxisPos != -1;
    m_bVertGrid = chart.m_xLayer.m_gridShown != 0;
    m_bHorzGrid = chart.m_price.m_horizontalGrid != 0;
    m_bShowScroll = chart.m_frame.m_scrollBarShown != 0;
    m_nMarginUnit = chart.m_draw.m_rightMarginKind;
    m_nMarginData = chart.m_draw.m_rightMarginRecords;
    m_nMarginPixel = chart.m_draw.m_rightMarginPixels;
}

void ScreenControls::LoadControls(CProperty_BASE& chart)
{
    const CProperty_XLAYER& x = chart.m_xLayer;
    m_pChartBack->SetColour(chart.m_draw.m_backgroundColor);
    m_pChartText->SetColour(chart.m_draw.m_textColor);
    m_pXBack->SetColour(x.m_backgroundColor);
    m_pXText->SetColour(x.m_textColor);
    m_pVertGridColor->SetColour(x.m_gridColor);
    m_pVertGridStyle->SetCurLineStyle(DWORD(x.m_gridStyle));
    m_pVertGridThick->SetCurLineThick(x.m_gridWeight);
    // Without a Y layer these five controls keep what they show. Further layers are not read, so
    // differences between layers do not appear in the dialog.
    if (const CProperty_YLAYER* y = YLayerAt(&chart, 0)) {
        m_pYBack->SetColour(y->m_backColor);
        m_pYText->SetColour(y->m_textColor);
        m_pHorzGridColor->SetColour(y->m_gridColor);
        m_pHorzGridStyle->SetCurLineStyle(DWORD(y->m_gridStyle));
        m_pHorzGridThick->SetCurLineThick(y->m_gridWeight);
    }
}

void ScreenControls::Read(const CDialog& dialog)
{
    m_bXAxis = IsChecked(dialog, IDC_MINI_X_AXIS_SHOW);
    m_bYAxis = IsChecked(dialog, IDC_MINI_Y_AXIS_SHOW);
    m_bVertGrid = IsChecked(dialog, IDC_MINI_VERT_GRID_SHOW);
    m_bHorzGrid = IsChecked(dialog, IDC_MINI_HORZ_GRID_SHOW);
    m_bShowScroll = IsChecked(dialog, IDC_MINI_SCROLL_SHOW);
    m_nMarginUnit = RadioIndex(dialog, kMarginRadios);
    // An empty edit falls back to the current value, which is clamped as well. With a pixel limit
    // of 200, a typed 350 gives 200, and an empty edit over a value of 40 gives 40.
    m_nMarginData = std::clamp(EditInt(dialog, IDC_MINI_MARGIN_DATA).value_or(m_nMarginData), 0, kMarginDataHigh);
    m_nMarginPixel = std::clamp(EditInt(dialog, IDC_MINI_MARGIN_PIXEL).value_or(m_nMarginPixel), 0, m_nPixelHigh);
}

void ScreenControls::Push(CDialog& dialog) const
{
    SetChecked(dialog, IDC_MINI_X_AXIS_SHOW, m_bXAxis);
    SetChecked(dialog, IDC_MINI_Y_AXIS_SHOW, m_bYAxis);
    SetChecked(dialog, IDC_MINI_VERT_GRID_SHOW, m_bVertGrid);
    SetChecked(dialog, IDC_MINI_HORZ_GRID_SHOW, m_bHorzGrid);
    SetChecked(dialog, IDC_MINI_SCROLL_SHOW, m_bShowScroll);
    SetRadioIndex(dialog, kMarginRadios, m_nMarginUnit);
    SetEditInt(dialog, IDC_MINI_MARGIN_DATA, m_nMarginData);
    SetEditInt(dialog, IDC_MINI_MARGIN_PIXEL, m_nMarginPixel);
}

void ScreenControls::EnableMarginEdits(CDialog& dialog) const
{
    // The unit comes from the member, not from the radios, so after a radio click Read has to run
    // first.
    if (m_nMarginUnit != 0 && m_nMarginUnit != 1)
        return;
    EnableItem(dialog, IDC_MINI_MARGIN_DATA, m_nMarginUnit == 0);
    EnableItem(dialog, IDC_MINI_MARGIN_PIXEL, m_nMarginUnit == 1);
}

int ScreenControls::YAxisPosition() const
{
    if (!m_bYAxis)
        return -1;
    // With a saved position of 2, a set check gives 2 and a cleared one -1. With -1 saved there is
    // no earlier place to return to, so setting the check gives 3.
    return m_nSavedYAxisPos == -1 ? 3 : m_nSavedYAxisPos;
}

void ScreenControls::Store(CProperty_BASE& chart) const
{
    chart.m_draw.m_backgroundColor = m_pChartBack->GetColour();
    chart.m_draw.m_textColor = m_pChartText->GetColour();
    chart.m_frame.m_xAxisShown = m_bXAxis;
    chart.m_frame.m_yAxisPresence = YAxisPosition();
    chart.m_frame.m_scrollBarShown = m_bShowScroll;

    CProperty_XLAYER& x = chart.m_xLayer;
    x.m_backgroundColor = m_pXBack->GetColour();
    x.m_textColor = m_pXText->GetColour();
    x.m_gridColor = m_pVertGridColor->GetColour();
    x.m_gridShown = m_bVertGrid;
    // A negative style or thickness means that no entry is chosen, for instance when the record
    // holds a style the list lacks; skipping it preserves the record's own.
    if (const int style = int(m_pVertGridStyle->GetCurLineStyle()); style >= 0)
        x.m_gridStyle = style;
    if (const int thick = m_pVertGridThick->GetCurLineThick(); thick >= 0)
        x.m_gridWeight = thick;

    const int horzStyle = int(m_pHorzGridStyle->GetCurLineStyle());
    const int horzThick = m_pHorzGridThick->GetCurLineThick();
    // Every Y layer gets the same colours although LoadControls showed only layer 0, so layers
    // that differed become alike here. With no layers the loop does nothing.
    for (int i = 0; i < chart.GetYLayerSize(); ++i) {
        CProperty_YLAYER* y = YLayerAt(&chart, i);
        y->m_backColor = m_pYBack->GetColour();
        y->m_textColor = m_pYText->GetColour();
        y->m_gridColor = m_pHorzGridColor->GetColour();
        y->m_horizontalGrid = m_bHorzGrid;
        if (horzStyle >= 0)
            y->m_gridStyle = horzStyle;
        if (horzThick >= 0)
            y->m_gridWeight = horzThick;
    }

    // A negative unit means that no radio is set. Both margin numbers are written whatever the
    // unit, so a later switch of unit finds the other number still there.
    if (m_nMarginUnit >= 0)
        chart.m_draw.m_rightMarginKind = m_nMarginUnit;
    chart.m_draw.m_rightMarginRecords = m_nMarginData;
    chart.m_draw.m_rightMarginPixels = m_nMarginPixel;
}

} // namespace compact
