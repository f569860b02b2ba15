/*
 * Offers one dotted pen and solid pens of width 1 to 5 in a single combo box, each drawn as a
 * sample line. An entry's data is 0 for the dotted pen and otherwise the width, and the overloads
 * with a style and a width translate to and from that number.
 */
#include "ChartWidgets/LineStyleWeightCombo.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>

CLineStyleWeightCombo::CLineStyleWeightCombo(QWidget* parent) : CFlatComboBox(parent) {}

int CLineStyleWeightCombo::AddLineIndex(DWORD n)
{
    return AddItemWithData(QString::number(n), n);
}

void CLineStyleWeightCombo::SetDefaultLineIndex(int itemHeight)
{
    TakeParentFont();
    clear();
    for (DWORD n = 0; n <= 5; ++n)
        AddLineIndex(n);
    SetItemHeights(itemHeight + 1);
}

int CLineStyleWeightCombo::GetCurLineIndex() const
{
    return currentIndex();
}

void CLineStyleWeightCombo::SetCurLineIndex(int index)
{
    setCurrentIndex(index);
}

BOOL CLineStyleWeightCombo::GetCurLineIndex(int& penStyle, int& width) const
{
    // Both results are set before the checks, so even a FALSE return leaves a usable dotted pen of
    // width 1.
    penStyle = PS_DOT;
    width = 1;
    if (currentIndex() < 0)
        return FALSE;
    const int data = int(GetCurData());
    // Data 0 keeps the dotted defaults, while data 3 goes on to a solid pen of width 3.
    if (data < 1)
        return TRUE;
    penStyle = PS_SOLID;
    width = data;
    return TRUE;
}

void CLineStyleWeightCombo::SetCurLineIndex(int penStyle, int width)
{
    // Dotted with width 1 is the first entry. Other pairs are looked up by width alone, without
    // regard to the style.
    if (penStyle == PS_DOT && width == 1)
        setCurrentIndex(0);
    else
        SelectByData(DWORD_PTR(width));
}

void CLineStyleWeightCombo::DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF)
{
    m_crText = text;
    DrawLine(item, selected);
}

void CLineStyleWeightCombo::DrawLine(LPDRAWITEMSTRUCT item, BOOL)
{
    if (count() == 0 || int(item->itemData) == -1)
        return;
    QPainter* dc = item->hDC;
    const CRect& r = item->rcItem;
    const int data = int(item->itemData);
    dc->setPen(data == 0 ? MakePen(PS_DOT, 1, m_crText) : MakePen(PS_SOLID, data, m_crText));
    const int mid = (r.top + r.bottom) / 2;
    LineSegment(dc, r.left + 5, mid, r.right - 5, mid);
}
