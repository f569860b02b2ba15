/*
 * Moves one colour, border style, border thickness and area style between a page's four controls
 * and plain values. Bind comes first, FillLists next so that the lists have entries to select, and
 * then Show and Collect carry values in and out. A control pointer that is null is passed over, so
 * the other controls still work without it.
 */
#include "formulapages/AreaLookControls.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"

#include "ChartDialogs/Dialog.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/RectStyleComboBox.h"

void AreaLookControls::Bind(CDialog& page)
{
    colour = page.BindDlgItem<CColourPicker>(formula_page_ids::IDC_COLOUR);
    lineStyle = page.BindDlgItem<CLineStyleComboBox>(formula_page_ids::IDC_COMBO_LINE_STYLE);
    thickness = page.BindDlgItem<CLineThickComboBox>(formula_page_ids::IDC_COMBO_LINE_THICK);
    area = page.BindDlgItem<CRectStyleComboBox>(formula_page_ids::IDC_COMBO_AREA);
}

void AreaLookControls::FillLists()
{
    // Style 5 is the hidden line: an area may go without a border.
    if (lineStyle)
        lineStyle->SetDefaultLineStyles(1, formula_pages::kComboItemHeight);
    if (thickness)
        thickness->SetDefaultLineThicks(formula_pages::kComboItemHeight);
    if (area)
        area->SetDefaultRectStyles(formula_pages::kComboItemHeight);
}

void AreaLookControls::SetNew(COLORREF newColour)
{
    // Border style 0, thickness 1 and area style 0 go through Show like the values of a saved
    // record.
    Show(newColour, 0, 1, 0);
}

void AreaLookControls::Show(COLORREF colourValue, int style, int thick, int areaStyle)
{
    if (colour)
        colour->SetColour(colourValue);
    if (lineStyle)
        lineStyle->SetCurLineStyle(DWORD(style));
    if (thickness)
        thickness->SetCurLineThick(thick);
    if (area)
        area->SetCurRectStyle(DWORD(areaStyle));
}

void AreaLookControls::Enable(BOOL enable)
{
    // The colour picker is made read-only instead of disabled, so its flag is the reverse of the
    // one given.
    if (colour)
        colour->SetReadOnly(!enable);
    for (QWidget* control : {static_cast<QWidget*>(lineStyle), static_cast<QWidget*>(thickness), static_cast<QWidget*>(area)}) {
        if (control)
            control->setEnabled(enable);
    }
}

// Where a control is null the caller's value stays as it was, so a record keeps what it held
// before for that part.
void AreaLookControls::Collect(COLORREF& colourValue, qint32& style, qint32& thick, qint32& areaStyle) const
{
    if (colour)
        colourValue = colour->GetColour();
    if (lineStyle)
        style = qint32(lineStyle->GetCurLineStyle());
    if (thickness)
        thick = thickness->GetCurLineThick();
    if (area)
        areaStyle = qint32(area->GetCurRectStyle());
}
