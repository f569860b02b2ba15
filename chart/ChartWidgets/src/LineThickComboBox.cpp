/*
 * Offers line widths in a combo box, each entry showing a label such as 3pt beside a sample line
 * of that width. The width is stored as the entry's data, and reading or setting the choice goes
 * by that value and not by position.
 */
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

CLineThickComboBox::CLineThickComboBox(QWidget* parent) : CFlatComboBox(parent) {}

int CLineThickComboBox::AddLineThick(int width)
{
    return AddItemWithData(QStringLiteral("%1pt").arg(width), DWORD_PTR(width));
}

void CLineThickComboBox::SetDefaultLineThicks(int itemHeight)
{
    clear();
    // Position and width do not run in step: index 6 holds width 7, but index 7 holds 9 and index
    // 8 holds 11.
    for (int width : {1, 2, 3, 4, 5, 6, 7, 9, 11})
        AddLineThick(width);
    SetItemHeights(itemHeight + 1);
}

int CLineThickComboBox::GetCurLineThick() const
{
    return int(GetCurData());
}

void CLineThickComboBox::SetCurLineThick(int width)
{
    SelectByData(DWORD_PTR(width));
}

void CLineThickComboBox::DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF)
{
    m_crText = text;
    DrawLine(item, selected);
}

void CLineThickComboBox::DrawLine(LPDRAWITEMSTRUCT item, BOOL)
{
    if (count() == 0 || int(item->itemData) == -1)
        return;
    QPainter* dc = item->hDC;
    const CRect& r = item->rcItem;
    // The label ends at 22 pixels and the sample starts at 25, which leaves a gap of 3.
    CRect label(r.left, r.top, r.left + 22, r.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_crText);
    DrawText(dc, itemText(item->itemID), &label, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    const int mid = (r.top + r.bottom) / 2;
    dc->setPen(MakePen(PS_SOLID, int(item->itemData), m_crText));
    LineSegment(dc, r.left + 25, mid, r.right - 5, mid);
}
