/*
 * Paints the quote cells of the ladder. A hoga cell takes its back and text colours from the top
 * layer of its drawer, then paints from the background up: side lines, optional frame, text, side
 * dot, value bar. The icon comes separately through DrawExtras.
 */
#include "LadderGrid/DNCellHoga.h"

#include "CellPaintHelpers.h"
#include "LadderGrid/Drawer.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

void CDNCell_CurPrice::Draw(QPainter* dc)
{
    DrawPlain(dc, true);
}

CDNCell_Hoga::CDNCell_Hoga()
{
    // The pointer refers to the cell's own member, so it must not be deleted, and copying values
    // between cells copies the layers, not this pointer.
    m_pDrawer = &m_drawer;
}

COLORREF CDNCell_Hoga::GetBackColor() const
{
    return m_pDrawer->LayerColor(1);
}

COLORREF CDNCell_Hoga::GetTextColor() const
{
    return m_pDrawer->LayerColor(0);
}

void CDNCell_Hoga::OnPlaced()
{
    // DrawIcon paints nothing until the drawer has a manager to fetch bitmaps from.
    m_pDrawer->SetDrawerManager(GetGridManager());
}

void CDNCell_Hoga::SetDot(int side, int on)
{
    if (on) {
        m_nDot = 1;
        m_nDotSide = side;
        return;
    }
    if (side == m_nDotSide)
        m_nDot = 0;
    m_nDotSide = side;
}

void CDNCell_Hoga::Draw(QPainter* dc)
{
    CRect paint;
    CRect widened;
    if (!PaintArea(dc, paint, widened))
        return;
    FillSolidRect(dc, widened, GetBackColor());
    SetBkMode(dc, TRANSPARENT);
    DrawSideLines(dc, widened);
    if (m_nFrame) {
        CRect frame = widened;
        frame.DeflateRect(1, 1);
        const COLORREF color = ResourceColor(431);
        Draw3dRect(dc, frame, color, color);
    }
    DrawText(dc, GetText(), m_rect);
    if (m_nDot) {
        const COLORREF color = m_nDotSide ? RGB(230, 55, 60) : RGB(35, 100, 230);
        const int middle = (widened.top + widened.bottom) / 2;
        CDCStateGuard guard(dc);
        dc->setPen(MakePen(PS_SOLID, 1, color));
        dc->setBrush(MakeBrush(color));
        // The dot is 8 pixels across: with left 0 and middle 10 it spans 4 to 12 and 6 to 14.
        Ellipse(dc, CRect(widened.left + 4, middle - 4, widened.left + 12, middle + 4));
    }
    DrawValueBar(dc, paint);
}

void CDNCell_Hoga::DrawExtras(QPainter* dc)
{
    m_pDrawer->DrawIcon(dc, m_rect, nullptr);
}

void CDNCell_HogaTitle::Draw(QPainter* dc)
{
    CDNCell_Base::Draw(dc);
    if (dc && m_nCorner && Width() > 0)
        FillCornerMark(dc, m_rect, RGB(120, 120, 120));
}
