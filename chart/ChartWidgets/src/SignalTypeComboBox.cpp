/*
 * Offers signal styles 0 to 8 in a combo box and paints each as a small arrow, double triangle,
 * square, circle or diamond. The style number is the item's data, and DrawSignal picks the shape
 * from it, so the items need no text. Shapes are placed around the item's centre at a fixed size,
 * whatever the item's height.
 */
#include "ChartWidgets/SignalTypeComboBox.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>

namespace {

void Triangle(QPainter* dc, POINT a, POINT b, POINT c)
{
    const POINT points[3] = {a, b, c};
    Polygon(dc, points, 3);
}

} // namespace

CSignalTypeComboBox::CSignalTypeComboBox(QWidget* parent) : CFlatComboBox(parent) {}

int CSignalTypeComboBox::AddSignalStyle(DWORD style)
{
    return AddItemWithData(QString(), style);
}

void CSignalTypeComboBox::SetDefaultSignalStyles(int itemHeight)
{
    TakeParentFont();
    clear();
    for (DWORD style = 0; style <= 8; ++style)
        AddSignalStyle(style);
    SetItemHeights(itemHeight + 1);
}

DWORD CSignalTypeComboBox::GetCurSignalStyle() const
{
    return DWORD(GetCurData());
}

void CSignalTypeComboBox::SetCurSignalStyle(DWORD style)
{
    SelectByData(style);
}

void CSignalTypeComboBox::DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF, COLORREF)
{
    DrawSignal(item, selected);
}

void CSignalTypeComboBox::DrawSignal(LPDRAWITEMSTRUCT item, int selected)
{
    // As an int, item data of -1 shows up as negative and is skipped below.
    const int style = int(item->itemData);
    if (currentIndex() < 0 || count() == 0 || style < 0)
        return;
    QPainter* dc = item->hDC;
    const CRect& r = item->rcItem;
    // The colour depends on the selection alone; the text colours given to DrawSample are ignored.
    const COLORREF colour = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
    dc->setPen(MakePen(PS_SOLID, 1, colour));
    dc->setBrush(MakeBrush(colour));
    const int cx = r.left + 1 + (r.right - r.left) / 2;
    const int cy = r.top + (r.bottom - r.top) / 2;
    // An item from (0, 0) to (40, 20) gives cx = 21 and cy = 10, so the box runs from (16, 6) to
    // (26, 16).
    const CRect box(cx - 5, cy - 4, cx + 5, cy + 6);
    switch (style) {
    case 0:
    case 4:
        // Smaller y is higher, so the tip at cy - 5 points up; style 0 gets a square stem, style 4
        // a round one.
        Triangle(dc, {cx - 5, cy}, {cx, cy - 5}, {cx + 5, cy});
        if (style == 0)
            Rectangle(dc, CRect(cx - 2, cy, cx + 3, cy + 5));
        else
            Ellipse(dc, CRect(cx - 2, cy, cx + 3, cy + 5));
        break;
    case 1:
    case 5:
        // The same arrow pointing down, its stem above the head.
        Triangle(dc, {cx - 5, cy}, {cx, cy + 5}, {cx + 5, cy});
        if (style == 1)
            Rectangle(dc, CRect(cx - 2, cy - 4, cx + 3, cy + 1));
        else
            Ellipse(dc, CRect(cx - 2, cy - 4, cx + 3, cy + 1));
        break;
    case 2:
        // Two triangles 5 pixels apart, the lower one's tip touching the upper one's base.
        Triangle(dc, {cx - 5, cy}, {cx, cy - 5}, {cx + 5, cy});
        Triangle(dc, {cx - 5, cy + 5}, {cx, cy}, {cx + 5, cy + 5});
        break;
    case 3:
        Triangle(dc, {cx - 5, cy - 5}, {cx, cy}, {cx + 5, cy - 5});
        Triangle(dc, {cx - 5, cy}, {cx, cy + 5}, {cx + 5, cy});
        break;
    case 6:
        Rectangle(dc, box);
        break;
    case 7:
        Ellipse(dc, box);
        break;
    case 8: {
        const int midX = (box.left + box.right) / 2;
        const int midY = (box.top + box.bottom) / 2;
        // Corners lie at the middle of the box's sides: with the box above, (21, 6), (26, 11),
        // (21, 16) and (16, 11).
        const POINT diamond[4] = {{midX, box.top}, {box.right, midY}, {midX, box.bottom}, {box.left, midY}};
        Polygon(dc, diamond, 4);
        break;
    }
    default:
        break;
    }
}
