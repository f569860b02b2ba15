#include "ScreenShell/BarScreen.h"

#include "ScreenShell/NButton.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>

// The bar's theme resources and its drawing.

namespace {

// Theme colours 0 to 8: 0 the background, 6 an inactive caption, 8 the active caption.
constexpr int kScreenBarColorIds[9] = {250, 251, 252, 253, 254, 255, 256, 257, 258};
// Theme bitmaps: the left part and middle of a page (normal, hover, active), then its
// right part with the close glyph (normal, hover, active).
constexpr int kScreenBarBitmapIds[6] = {251, 249, 250, 254, 252, 253};
constexpr int kScreenBarCaptionFont = 5;
// The middle of a page bitmap is its middle third, stretched across the page.
constexpr int kScreenBarMiddleCell = 1;
constexpr int kScreenBarBitmapCells = 3;
// Where a page's right-hand bitmap starts, from the page's right edge.
constexpr int kScreenBarRightPart = 22;

// A page drawn without theme bitmaps.
constexpr COLORREF kScreenBarPlainFace = RGB(218, 218, 218);
constexpr COLORREF kScreenBarPlainHover = RGB(234, 234, 234);
constexpr COLORREF kScreenBarPlainActive = RGB(255, 255, 255);
constexpr COLORREF kScreenBarPlainLight = RGB(160, 160, 160);
constexpr COLORREF kScreenBarPlainDark = RGB(110, 110, 110);

} // namespace

void CBarScreen::ChangeTheme()
{
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    for (size_t slot = 0; slot < m_crColors.size(); ++slot) {
        CColorRes color;
        m_bHasColor[slot] = palette.HasColor(kScreenBarColorIds[slot]) && color.FromID(kScreenBarColorIds[slot]);
        m_crColors[slot] = color.GetColor();
    }
    for (size_t slot = 0; slot < m_bitmaps.size(); ++slot)
        m_bitmaps[slot].FromID(kScreenBarBitmapIds[slot]);
    // A theme without the caption font gives the standard font at the screen scale.
    CFontRes base;
    if (base.FromID(kScreenBarCaptionFont) || base.FromID(0))
        base.GetZoomFont(m_font, CMemoryImpl::m_fdpi * 100.0);

    if (m_pBtnToolbar)
        m_pBtnToolbar->set_Image(int(kToolbarShown), 2, -1);
    if (m_pBtnQuick)
        m_pBtnQuick->set_Image(int(m_nQuickStatus == int(kQuickShow) ? kQuickHide : kQuickShow), 2, -1);
    if (m_pBtnPage)
        m_pBtnPage->set_Image(128, 2, -1);
    if (m_pBtnRestore) {
        m_pBtnRestore->set_Image(170, 2, -1);
        if (m_pBtnMinimize)
            m_pBtnMinimize->set_Image(212, 2, -1);
    }
    update();
}

COLORREF CBarScreen::themeColor(int slot) const
{
    if (m_bHasColor[size_t(slot)])
        return m_crColors[size_t(slot)];
    return slot == 0 ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_BTNTEXT);
}

void CBarScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPage(&painter);
}

void CBarScreen::DrawPage(QPainter* painter)
{
    const PageList* pages = pageList(m_nVirtualScreen);
    if (!pages || m_nVisibleCount > pages->size())
        return;
    FillSolidRect(painter, CRect(rect()), themeColor(0));
    painter->setFont(m_font.IsEmpty() ? font() : m_font.GetFont());
    const bool plain = std::any_of(
        m_bitmaps.begin(), m_bitmaps.end(), [](const CBitmapRes& bitmap) { return !bitmap.GetSafeHandle(); });
    // One set is a left part with its stretched middle and a right part.
    auto drawSet = [&](const CRect& page, int y, int left, int right, bool scaled) {
        const CBitmapRes& leftPart = m_bitmaps[size_t(left)];
        leftPart.Draw(painter, QPoint(page.left, y), 0, 1);
        const QSize middle = scaled ? QSize(page.Width() - Scaled(10), Scaled(leftPart.GetHeight()))
                                    : QSize(page.Width() - 10, leftPart.GetHeight());
        leftPart.Stretch(painter, kScreenBarMiddleCell, QPoint(page.left + 10, y), middle, 1, 1, kScreenBarBitmapCells);
        m_bitmaps[size_t(right)].Draw(painter, QPoint(page.right - kScreenBarRightPart, y), 0, 1);
    };
    for (int index = 0; index < m_nVisibleCount; ++index) {
        const CPageScreen* page = pages->at(index);
        if (!page)
            continue;
        const CRect rect = GetPageRect(index);
        if (plain) {
            drawPlainPage(painter, rect, page);
        } else {
            const int y = rect.top + 3;
            drawSet(rect, y, 0, 3, true);
            if (page->GetHover() && !page->IsActive())
                drawSet(rect, y, 1, 4, false);
            if (page->IsActive())
                drawSet(rect, y, 2, 5, false);
        }
        painter->save();
        painter->setPen(ColorFromRef(themeColor(page->IsActive() ? 8 : 6)));
        CRect caption(rect.left + 8, rect.top + 5, rect.right - 30, rect.bottom - 4);
        painter->setClipRect(caption.ToQRect());
        DrawText(painter, page->GetCaption(), caption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        painter->restore();
    }
}

void CBarScreen::drawPlainPage(QPainter* painter, const CRect& rect, const CPageScreen* page) const
{
    const COLORREF face = page->IsActive() ? kScreenBarPlainActive
        : page->GetHover()                 ? kScreenBarPlainHover
                                           : kScreenBarPlainFace;
    const CRect body(rect.left + 1, rect.top + 3, rect.right - 1, rect.bottom);
    FillSolidRect(painter, body, face);
    Draw3dRect(painter, body, kScreenBarPlainLight, kScreenBarPlainDark);
    // The close glyph: a small cross inside the close rectangle.
    const int x = rect.right - 18;
    const int y = rect.top + 11;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(ColorFromRef(kScreenBarPlainDark), 1));
    painter->drawLine(x, y, x + 6, y + 6);
    painter->drawLine(x, y + 6, x + 6, y);
    painter->restore();
}
