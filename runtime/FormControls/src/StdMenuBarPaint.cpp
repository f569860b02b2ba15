// The menu bar's picture: items by state, the selected item over the others, the arrow of
// a hovered or selected child.
#include "FormControls/StdMenuBarCtrl.h"

#include "CommonKit/MemDC.h"
#include "CtrlWindowOps.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

using namespace formcontrols;

// Works on a copy of the stored rectangle, so zoom and clamping never accumulate in m_arrRect from
// one paint to the next. Without a form the unzoomed rectangle is used.
CRealRect CStdMenuBarCtrl::PaintRect(int i) const
{
    CRealRect r(m_arrRect[i]);
    if (m_pFormCtrl)
        m_pFormCtrl->AdjustZoom(r);
    // An item never reaches past the control's own right and bottom edges.
    const int width = m_rcReal.Width();
    const int height = m_rcReal.Height();
    // An item wider than the control gets a right edge of width - 1, whatever its left: in a
    // control 200 wide, an item from 10 to 260 ends at 199.
    if (r.Width() > width)
        r.m_dRight = width - 1;
    if (r.Height() > height)
        r.m_dBottom = height + r.Top();
    return r;
}

// Each padding is applied one pixel further left or up than its value. With paddings of 4, an
// inner rectangle from 10 to 110 across gives text from 13 to 105.
CRect CStdMenuBarCtrl::TextArea(const CRealRect& inner) const
{
    return CRect(inner.Left() + m_nPadLeft - 1, inner.Top() + m_nPadTop - 1, inner.Right() - (m_nPadRight + 1),
                 inner.Bottom() - (m_nPadBottom + 1));
}

void CStdMenuBarCtrl::DrawItemText(QPainter* dc, const CRealRect& inner, const QString& name, COLORREF color)
{
    CRect text = TextArea(inner);
    SetTextColor(dc, color);
    DrawText(dc, name, &text, DT_SINGLELINE | DT_VCENTER);
}

void CStdMenuBarCtrl::OnPaint(QPainter* target, const CRect& client)
{
    CMemDC dc(target, client.ToQRect());
    dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
    // The whole client is filled with the border colour first; the fill inset by one pixel then
    // leaves a one-pixel border.
    FillSolidRect(dc, client, m_BorderColor);
    CRect inside = client;
    inside.DeflateRect(1, 1);
    FillSolidRect(dc, inside, m_Color5);

    const int count = GetCountMenu();
    const bool run = IsRunMode();
    const int bottom = client.Height();
    for (int i = 0; i < count; ++i) {
        if (i == m_nSelected || m_arrShow[i] == QLatin1String("0"))
            continue;
        CRealRect r = PaintRect(i);
        // m_nHover counts only while the mouse is tracked, so an index left over from earlier
        // highlights nothing.
        const bool hovered = m_bTracking && i == m_nHover;
        COLORREF fore;
        if (m_arrLevel[i] == QLatin1String("1")) {
            COLORREF back;
            COLORREF frame;
            if (!m_bEnable) {
                fore = m_Color9, back = m_Color8, frame = m_Color7;
            } else if (hovered) {
                fore = m_clrForeOver, back = m_clrBackOver, frame = m_clrBoardOver;
            } else {
                fore = m_clrForeNormal, back = m_clrBackNormal, frame = m_clrBoardNormal;
            }
            // With a client height of 30, a bottom of 30 or more becomes 29, which leaves the
            // bar's own bottom border row unpainted by the item.
            if (r.Bottom() >= bottom)
                r.m_dBottom = bottom - 1;
            FillSolidRect(dc, r.GetRect(), frame);
            r.DeflateRect(1, 1, -1, -1);
            FillSolidRect(dc, r.GetRect(), back);
        } else {
            // Items of other levels have no frame and no disabled colours. They are reduced after
            // the fill only so that their text sits at the same inset as in framed items.
            fore = hovered ? COLORREF(m_clrSubForeOver) : COLORREF(m_clrSubFore);
            FillSolidRect(dc, r.GetRect(), hovered ? m_clrSubBackOver : m_clrSubBack);
            r.DeflateRect(1, 1, -1, -1);
        }
        DrawItemText(dc, r, run ? I18NScreen(m_arrName[i]) : m_arrName[i], fore);
        if (hovered && m_arrLevel[i] != QLatin1String("1"))
            DrawArrow(dc, TextArea(r), fore);
    }

    // The selected item is drawn last, over the others, whatever its level or state.
    if (m_nSelected >= 0 && m_nSelected < count) {
        CRealRect outer = PaintRect(m_nSelected);
        CRealRect inner = outer;
        inner.DeflateRect(1, 1, -1, -1);
        const COLORREF frame = m_bPressed ? m_clrBoardDown : m_clrBoardSelect;
        const COLORREF back = m_bPressed ? m_clrBackDown : m_clrBackSelect;
        const COLORREF fore = m_bPressed ? m_clrForeDown : m_clrForeSelect;
        FillSolidRect(dc, outer.GetRect(), frame);
        FillSolidRect(dc, inner.GetRect(), back);
        DrawItemText(dc, inner, I18NScreen(m_arrName[m_nSelected]), fore);
        if (m_arrLevel[m_nSelected] != QLatin1String("1"))
            DrawArrow(dc, TextArea(inner), m_clrForeSelect);
    }
}

// Draws the chevron against the right edge of the text area, centred vertically. The base size of
// 7 by 5 is scaled by m_fdpi and truncated (10 by 7 at 1.5), then zoomed with the form.
void CStdMenuBarCtrl::DrawArrow(QPainter* dc, const CRect& rect, COLORREF color)
{
    int height = int(7 * CMemoryImpl::m_fdpi);
    int width = int(5 * CMemoryImpl::m_fdpi);
    if (m_pFormCtrl) {
        m_pFormCtrl->AdjustZoom(height, 'y');
        m_pFormCtrl->AdjustZoom(width, 'x');
    }
    // The tip row is fixed before an even height is made odd: a height of 10 gives half 5 and
    // height 11.
    const int half = height / 2;
    if (height % 2 == 0)
        ++height;
    const int x0 = rect.right - width;
    const int top = rect.top + (rect.bottom - rect.top - height) / 2;
    dc->save();
    dc->setPen(QPen(ColorFromRef(color), 1));
    // A chevron two pixels thick: down-right to the tip, then back down-left.
    for (int i = 0; i <= height; ++i) {
        // For height 7 and width 5, row 0 starts at right - 5, row 3 ends at the right edge, and
        // row 4 starts back at right - 1.
        if (i <= half)
            dc->drawLine(x0 + i, top + i, x0 + i + 2, top + i);
        else
            dc->drawLine(rect.right + half - i, top + i, rect.right + half - i - 2, top + i);
    }
    dc->restore();
}
