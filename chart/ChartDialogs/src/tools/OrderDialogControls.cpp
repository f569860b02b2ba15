#include "tools/OrderDialogControls.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

namespace order_dialogs {

namespace {

// The item height the tool dialogs give the pen lists.
constexpr int kOrderPenItemHeight = 14;

} // namespace

void ShowPen(CColourPicker* colour, CLineStyleComboBox* style, CLineThickComboBox* width, const tagANALPenInfo& pen)
{
    if (colour)
        colour->SetColour(pen.crColor);
    if (style) {
        style->SetDefaultLineStyles(0, kOrderPenItemHeight);
        style->SetCurLineStyle(DWORD(pen.nStyle));
    }
    if (width) {
        width->SetDefaultLineThicks(kOrderPenItemHeight);
        width->SetCurLineThick(pen.nWidth);
    }
}

void ReadPen(
    const CColourPicker* colour, const CLineStyleComboBox* style, const CLineThickComboBox* width, tagANALPenInfo& pen)
{
    if (colour)
        pen.crColor = colour->GetColour();
    if (style && style->currentIndex() >= 0)
        pen.nStyle = int(style->GetCurLineStyle());
    if (width && width->currentIndex() >= 0)
        pen.nWidth = width->GetCurLineThick();
}

} // namespace order_dialogs
