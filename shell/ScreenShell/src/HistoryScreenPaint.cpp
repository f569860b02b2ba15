/*
 * Loads the bar's colours and font and paints the visible entries of the current group.
 * ChangeTheme fills one colour and one flag per slot, and GetThemeColor picks the theme's colour
 * or a system colour from them, so the drawing code deals in slot numbers alone. DrawPage trusts
 * the cached m_nVisibleCount and the rectangles from GetPageRect, which keeps the picture in line
 * with hit testing.
 */
#include "ScreenShell/HistoryScreen.h"

#include "ScreenShell/NButton.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

// The code history bar's theme and drawing.

namespace {

// Theme colours 0 to 8: 0 background, 1 hovered entry, 2 active entry, 3 separator,
// 4 hover frames, 5 active outline and close glyph, 6 inactive text, 7 unused, 8 active text.
constexpr int kHistoryFirstColorId = 400;
constexpr int kHistoryCaptionFont = 5;

// An outline of a rectangle whose right and bottom edges lie outside it.
void outlineHistoryRect(QPainter* painter, const CRect& rect, COLORREF colour)
{
    Draw3dRect(painter, rect, colour, colour);
}

} // namespace

void CHistoryScreen::ChangeTheme()
{
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    for (size_t slot = 0; slot < m_crColors.size(); ++slot) {
        const int id = kHistoryFirstColorId + int(slot);
        CColorRes color;
        // The flag is kept per slot, so a theme that defines only some of the colours still has
        // those used.
        m_bHasColor[slot] = palette.HasColor(id) && color.FromID(id);
        m_crColors[slot] = color.GetColor();
    }
    CFontRes base;
    // Font 0 stands in when the caption font is missing. The zoom is a percentage: a scale of 1.25
    // asks for 125. If neither font loads, m_font stays as it was, and DrawPage uses the widget's
    // font while it is empty.
    if (base.FromID(kHistoryCaptionFont) || base.FromID(0))
        base.GetZoomFont(m_font, CMemoryImpl::m_fdpi * 100.0);
    if (m_pBtnClose)
        m_pBtnClose->set_Image(int(kCloseButton), 2, -1);
    if (m_pBtnPage)
        m_pBtnPage->set_Image(int(kPageButton), 2, -1);
    update();
}

COLORREF CHistoryScreen::GetThemeColor(int slot) const
{
    if (slot < 0 || slot >= int(m_crColors.size()))
        return 0;
    if (m_bHasColor[size_t(slot)])
        return m_crColors[size_t(slot)];
    // A theme without the bar's colours: the system's button face and text.
    switch (slot) {
    case 0:
        return GetSysColor(COLOR_BTNFACE);
    case 1:
    case 2:
        return GetSysColor(COLOR_WINDOW);
    case 6:
    case 8:
        return GetSysColor(COLOR_BTNTEXT);
    default:
        return GetSysColor(COLOR_BTNSHADOW);
    }
}

void CHistoryScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPage(&painter);
}

void CHistoryScreen::DrawPage(QPainter* painter)
{
    const PageList* pages = pageList(m_nGroup);
    // A cached count larger than the list would make at() read past its end.
    if (!pages || m_nVisibleCount > pages->size())
        return;
    FillSolidRect(painter, CRect(rect()), GetThemeColor(0));
    painter->setFont(m_font.IsEmpty() ? font() : m_font.GetFont());
    for (int index = 0; index < m_nVisibleCount; ++index) {
        const CHistoryPageScreen* page = pages->at(index);
        const CRect rect = GetPageRect(index);
        const bool hover = page->GetHover() != 0;
        // Active wins over hover for the face, while the hover frame below is drawn after the
        // active outline and so covers it.
        const int face = page->IsActive() ? 2 : hover ? 1 : 0;
        FillSolidRect(painter, rect, GetThemeColor(face));
        outlineHistoryRect(painter,
                           CRect(rect.right - Scaled(1), rect.top + Scaled(4), rect.right, rect.bottom - Scaled(4)),
                           GetThemeColor(3));
        if (page->IsActive())
            outlineHistoryRect(painter, rect, GetThemeColor(5));
        if (hover)
            outlineHistoryRect(painter, rect, GetThemeColor(4));

        // The clip must not outlast the caption, or it would cut off the close glyph and the next
        // entries.
        painter->save();
        painter->setPen(ColorFromRef(GetThemeColor(page->IsActive() ? 8 : 6)));
        // Entry 0 spans 24 to 124 at scale 1, so its caption runs from 32 to 109 and ends short of
        // the glyph at 113.
        CRect caption(rect.left + Scaled(8), rect.top + Scaled(5), rect.right - Scaled(15),
                            rect.bottom - Scaled(4));
        painter->setClipRect(caption.ToQRect());
        DrawText(painter, page->GetCode(), &caption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        painter->restore();

        if (page->IsActive() || hover)
            DrawCloseButton(painter, GetPageCloseRect(index), hover);
    }
}

void CHistoryScreen::DrawCloseButton(QPainter* painter, const CRect& close, bool hover)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(ColorFromRef(GetThemeColor(5)), 1));
    // A cross from corner to corner, its rising stroke one pixel up.
    painter->drawLine(close.left, close.top, close.right - 1, close.bottom - 1);
    painter->drawLine(close.left, close.bottom - 2, close.right - 1, close.top - 1);
    painter->restore();
    if (hover) {
        CRect frame = close;
        // The same 3 pixels as in OnLButtonDown, so the frame shows the area that takes the click;
        // change both together.
        frame.InflateRect(3, 3);
        outlineHistoryRect(painter, frame, GetThemeColor(4));
    }
}
