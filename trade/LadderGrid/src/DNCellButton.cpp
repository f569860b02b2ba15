/*
 * Paints button-like cells and the CDNCell_X cell, and lets the latter reach the markers of an
 * order cell it is linked to. Both Draw methods take text and colours through the base getters, so
 * merging, alternative texts and drawer layers apply here too. The order of fills and frames
 * matters, because each later call paints over the earlier ones.
 */
#include "LadderGrid/DNCellButton.h"

#include "CellPaintHelpers.h"
#include "LadderGrid/DNCellOrder.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {
// Dark button faces get a white corner mark so that it stays visible.
bool isDarkFace(COLORREF back)
{
    static const COLORREF dark[] = {RGB(92, 92, 92),  RGB(82, 105, 149), RGB(167, 82, 84), RGB(230, 55, 60),
                                    RGB(35, 100, 230), RGB(10, 109, 103), RGB(185, 107, 38)};
    for (COLORREF c : dark)
        if (c == back)
            return true;
    return false;
}
} // namespace

CDNCell_Button::CDNCell_Button()
{
    m_color[1] = RGB(200, 200, 200);
}

void CDNCell_Button::Draw(QPainter* dc)
{
    if (!dc || Width() <= 0)
        return;
    const CRect paint = PaintRect();
    // With no area of its own to paint, the cell hands the drawing to its merge leader, if it has
    // one.
    if (paint.IsRectEmpty()) {
        if (CDNCell_Base* leader = MergeLeader())
            leader->Draw(dc);
        return;
    }
    const CRect inner(paint.left + 1, paint.top + 1, paint.right, paint.bottom);
    const COLORREF back = GetBackColor();
    if (m_nPressed) {
        FillSolidRect(dc, inner, back);
        Draw3dRect(dc, inner, RGB(120, 120, 120), RGB(255, 255, 255));
    } else {
        // The fill follows the frame and covers its right and bottom lines, so the left and top
        // lines remain. In the pressed case the bevel comes last and stays whole.
        Draw3dRect(dc, paint, m_color[5], m_color[5]);
        FillSolidRect(dc, inner, back);
    }
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, GetText(), inner);
    FillCornerMark(dc, paint, isDarkFace(back) ? RGB(255, 255, 255) : RGB(120, 120, 120));
    if (m_nMarked) {
        CDCStateGuard guard(dc);
        dc->setPen(MakePen(PS_SOLID, 1, RGB(255, 174, 201)));
        dc->setBrush(MakeBrush(RGB(255, 174, 201)));
        // Both sides of the box are the height less 14, which gives a circle: 16 by 16 in a cell
        // 30 high.
        Ellipse(dc, CRect(paint.left + 3, paint.top + 7, paint.left + paint.Height() - 11, paint.bottom - 7));
    }
}

CDNCell_X::CDNCell_X()
{
    for (int i = 5; i <= 8; ++i)
        m_color[i] = 0;
}

void CDNCell_X::Draw(QPainter* dc)
{
    if (!dc || Width() <= 0)
        return;
    const CRect paint = PaintRect();
    const CRect widened = Widened(paint);
    const QString text = GetText();
    if (text.isEmpty()) {
        FillSolidRect(dc, widened, GetBackColor());
        SetBkMode(dc, TRANSPARENT);
    } else {
        CRect inner = paint;
        inner.DeflateRect(1, 1);
        FillSolidRect(dc, inner, GetBackColor());
        const COLORREF white = RGB(255, 255, 255);
        // Swapping dark and light edges makes the raised face look sunken.
        if (m_nPressed)
            Draw3dRect(dc, inner, 0, white);
        else
            Draw3dRect(dc, inner, white, 0);
        SetBkMode(dc, TRANSPARENT);
        DrawText(dc, text, inner);
    }
    Draw3dRect(dc, widened, m_color[5], m_color[5]);
}

void CDNCell_X::OnRemoving()
{
    if (GetGridManager() && GetGridManager()->GetShowerMan())
        UnlinkPartner();
}

// Storing the address without calling the partner ends the mutual call that the base version
// starts.
void CDNCell_X::LinkTo(const CCellXY& address)
{
    m_link = address;
}

const QVector<SHWKEYANDTYPE>* CDNCell_X::LinkedMarkers() const
{
    // The cast gives null both for no linked cell and for a cell of another type. The result
    // points at the order cell's markers and is no copy, so it must not outlive that cell.
    const auto* order = dynamic_cast<const CDNCell_Order*>(GetLinkedCell());
    return order ? &order->Markers() : nullptr;
}

SHWKEYANDTYPE CDNCell_X::LastLinkedMarker() const
{
    const QVector<SHWKEYANDTYPE>* markers = LinkedMarkers();
    return markers && !markers->isEmpty() ? markers->last() : SHWKEYANDTYPE();
}
