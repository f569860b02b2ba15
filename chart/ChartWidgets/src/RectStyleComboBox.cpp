/*
 * Offers area fill styles in a combo box and draws a sample of each. The style number is stored as
 * the item's data, which selection, reading back and drawing all use; the text is a label only.
 */
#include "ChartWidgets/RectStyleComboBox.h"

#include "SamplePictures.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

CRectStyleComboBox::CRectStyleComboBox(QWidget* parent) : CFlatComboBox(parent) {}

int CRectStyleComboBox::AddRectStyle(DWORD style)
{
    QString text;
    if (int(style) == kSolidFill)
        text = QStringLiteral("영역채움");
    else if (int(style) == kEmptyFill)
        text = QStringLiteral("영역비움");
    else
        text = QString::number(int(style));
    // The cast to int first makes a negative style widen with its sign. SetCurRectStyle converts
    // the same way, so the two values match in SelectByData.
    return AddItemWithData(text, DWORD_PTR(int(style)));
}

void CRectStyleComboBox::SetDefaultRectStyles(int itemHeight)
{
    TakeParentFont();
    clear();
    AddRectStyle(DWORD(kSolidFill));
    // The list runs solid, hatches 0 to 5, empty: eight items.
    for (DWORD hatch = 0; hatch <= 5; ++hatch)
        AddRectStyle(hatch);
    AddRectStyle(DWORD(kEmptyFill));
    SetItemHeights(itemHeight + 1);
}

DWORD CRectStyleComboBox::GetCurRectStyle() const
{
    return DWORD(GetCurData());
}

void CRectStyleComboBox::SetCurRectStyle(DWORD style)
{
    SelectByData(DWORD_PTR(int(style)));
}

void CRectStyleComboBox::DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF)
{
    // DrawRect takes the colour from m_crText, so it must be stored before the call.
    m_crText = text;
    DrawRect(item, selected);
}

void CRectStyleComboBox::DrawRect(LPDRAWITEMSTRUCT item, int)
{
    if (count() == 0)
        return;
    QPainter* dc = item->hDC;
    const CRect& r = item->rcItem;
    const int style = int(item->itemData);
    if (style == kSolidFill) {
        CRect label(r.left + 3, r.top, r.right, r.bottom);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, m_crText);
        DrawText(dc, QStringLiteral("영역채움"), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // The pen draws the outline even when the box is disabled, where the hatch is left out.
    dc->setPen(MakePen(PS_SOLID, 1, m_crText));
    // The hatch of 0-5; any other value keeps the item's background brush, so 100 is an
    // empty box.
    if (isEnabled() && style >= 0 && style <= 5)
        dc->setBrush(MakeHatchBrush(style, m_crText));
    Rectangle(dc, CRect(r.left + 5, r.top + 1, r.right - 5, r.bottom - 1));
}
