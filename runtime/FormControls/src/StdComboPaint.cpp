// The combo box's look: the selection field, rows, frame and arrow, sizes under zoom,
// design-time hit testing, theme changes and report printing.
#include "FormControls/StdComboCtrl.h"

#include "ComboWindow.h"
#include "CommonKit/MemDC.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/SystemMetrics.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

using namespace formcontrols;

namespace {

// The arrow button's width before zoom.
int ArrowWidth()
{
    // With a thumb of 17 pixels the button is 13 wide. Callers multiply this by the zoom or print
    // scale themselves.
    return GetSystemMetrics(SM_CXHTHUMB) - 4;
}

// The text of a row is drawn from 5 pixels in.
constexpr int kComboTextInset = 5;

} // namespace


// ---- sizes

void CStdComboCtrl::MeasureItem(CComboMeasureItem* item)
{
    // Without a form the height isn't zoomed. The product is cut to a whole number, 15 at 1.5
    // giving 22, and never goes below 1, so a strong zoom-out can't make rows vanish.
    const double zoomY = m_pFormCtrl ? m_pFormCtrl->GetZoomRate().m_dY : 1.0;
    item->itemHeight = UINT(std::max(1, int(m_nItemHeight * zoomY)));
}

void CStdComboCtrl::OnParentZoom(CZoomRate& zoom)
{
    // The base class handles the new zoom first; the field height is applied on top of what it has
    // set.
    CCtrlBindableBase::OnParentZoom(zoom);
    ApplyFieldHeight();
}

// ---- painting

void CStdComboCtrl::OnPaint(QPainter* dc)
{
    // Draws the closed combo: background, frame, arrow and, when there is no line edit, the
    // selected text through DrawItem. With a line edit, that widget shows the text and is only
    // placed and coloured here.
    auto* window = static_cast<CComboWindow*>(GetComboWindow());
    if (!window || !m_pSkinPainter)
        return;
    CheckMousePos();
    const CRect client(window->rect());

    // Inside a panel that does not resize, the arrow keeps its size whatever the zoom.
    CZoomRate zoom(1.0);
    if (m_pFormCtrl)
        zoom = m_pFormCtrl->GetZoomRate();
    CCtrlBase* parent = GetParentControl();
    const bool fixedPanel = parent && (parent->GetControlType() & CTL_TYPE_CONTAINER)
                            && parent->GetTag().compare(QLatin1String("panel"), Qt::CaseInsensitive) == 0
                            && parent->GetResizeTypeX() == 0;
    if (fixedPanel)
        zoom = CZoomRate(1.0);

    const bool enabled = window->isEnabled();
    COLORREF back = enabled ? COLORREF(m_BackColor) : COLORREF(m_Color8);
    COLORREF frame = enabled ? COLORREF(m_BorderColor) : COLORREF(m_Color7);
    COLORREF arrow = enabled ? COLORREF(m_ForeColor) : COLORREF(m_Color9);
    // The hover colour applies to enabled combos only; a disabled one keeps its frame and arrow
    // colours under the mouse.
    if (enabled && m_bMouseOver)
        frame = arrow = m_Color4;

    CMemDC memory(dc, client.ToQRect());
    FillSolidRect(memory, client, back);
    const int w = int(ArrowWidth() * zoom.m_dX);

    if (window->lineEdit()) {
        // The edit stays clear of the frame and the arrow. With client.left 0, client.right 100
        // and w 13, it runs from 5 to 82. It is placed at each paint, so it follows changes of
        // size and zoom.
        m_rcEdit = CRect(client.left + 5, client.top + 6, client.right - 2 * client.left - w - 5, client.bottom - 4);
        window->PlaceEdit(m_rcEdit.ToQRect());
        OnCtlColor(window->lineEdit());
    }

    // DrawEdit takes the rectangle by pointer, so it gets a copy; the arrow and the text are laid
    // out from the unchanged client.
    CRect frameRect = client;
    const COLORREF parentBack = m_pFormCtrl ? m_pFormCtrl->GetBackColor() : back;
    m_pSkinPainter->DrawEdit(memory, &frameRect, back, frame, parentBack, 0);
    CRect arrowRect(client.right - w, client.top, client.right, client.bottom);
    CZoomRate arrowZoom(zoom.m_dX * CMemoryImpl::m_fdpi, zoom.m_dY * CMemoryImpl::m_fdpi);
    m_pSkinPainter->DrawComboArrow(memory, &arrowRect, arrow, 0, arrowZoom, 1);

    if (!window->lineEdit()) {
        // The selected text is drawn as if it were a list row. The rectangle is one pixel in on
        // the left, top and bottom, so that filling it doesn't cover the frame, and it ends where
        // the arrow begins.
        CComboDrawItem item;
        item.dc = memory;
        item.ctrlId = m_nCtrlId;
        item.itemID = window->currentIndex();
        // ODS_FOCUS doesn't contain the ODS_SELECTED bit, so DrawItem paints the focused field in
        // its normal colours.
        item.itemState = window->hasFocus() && !window->IsDropped() ? ODS_FOCUS : ODS_DEFAULT;
        item.rcItem = CRect(client.left + 1, client.top + 1, client.right - w, client.bottom - 1);
        DrawItem(&item);
    }
}

void CStdComboCtrl::DrawItem(CComboDrawItem* item)
{
    QPainter* dc = item->dc;
    QComboBox* window = GetComboWindow();
    if (!dc || !window)
        return;
    CDCStateGuard guard(dc);
    dc->setFont(window->font());
    const bool enabled = window->isEnabled();
    COLORREF text = enabled ? COLORREF(m_ForeColor) : COLORREF(m_Color9);
    COLORREF back = enabled ? COLORREF(m_BackColor) : COLORREF(m_Color8);
    if (item->itemState & ODS_SELECTED) {
        text = RGB(255, 255, 255);
        back = m_clrOver;
    }
    // The background is filled before the index is checked, so a field without a selection (itemID
    // -1) is still painted, just without text.
    FillSolidRect(dc, item->rcItem, back);
    if (item->itemID < 0 || item->itemID >= window->count() || !m_pSkinPainter)
        return;
    SetTextColor(dc, text);
    CRect textRect = item->rcItem;
    textRect.top += 1;
    textRect.right -= kComboTextInset;
    textRect.left = item->rcItem.left + kComboTextInset;
    // DT_NOPREFIX shows an "&" in an item as it is instead of underlining the next character.
    m_pSkinPainter->DrawTextTransparent(dc, &textRect, window->itemText(item->itemID),
                                        DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER, 1);
}

void CStdComboCtrl::ComboBoxListProc(QWidget* list, QPainter* dc)
{
    // OnCtlColor puts this property on the list window. A list that hasn't been through it gets no
    // frame.
    const QVariant over = list->property("OverColor");
    if (!over.isValid())
        return;
    const COLORREF color = COLORREF(over.toUInt());
    Draw3dRect(dc, CRect(list->rect()), color, color);
}

// Colours the line edit or the drop-down list. The list window also gets its colours as
// properties, for ComboBoxListProc to read, and its view gets the palette too. A null child is
// ignored, which OnThemeChanged relies on when it passes ListWindow() unchecked.
void CStdComboCtrl::OnCtlColor(QWidget* child)
{
    if (!child)
        return;
    QPalette palette = child->palette();
    palette.setColor(QPalette::Text, ColorFromRef(m_ForeColor));
    palette.setColor(QPalette::Base, ColorFromRef(m_hBackBrush));
    palette.setColor(QPalette::Window, ColorFromRef(m_hBackBrush));
    child->setPalette(palette);
    if (auto* window = static_cast<CComboWindow*>(GetComboWindow()); window && child == window->ListWindow()) {
        child->setProperty("BackColor", uint(m_hBackBrush));
        child->setProperty("OverColor", uint(COLORREF(m_clrOver)));
        window->view()->setPalette(palette);
    }
}

void CStdComboCtrl::OnThemeChanged()
{
    m_BackColor.FromID(412);
    m_ForeColor.FromID(413);
    m_BorderColor.FromID(414);
    m_Color4.FromID(415);
    m_clrOver.FromID(429);
    // m_hBackBrush and m_clrOver have to be up to date before the OnCtlColor calls below, which
    // copy them into the child widgets.
    m_hBackBrush = m_BackColor;
    if (auto* window = static_cast<CComboWindow*>(GetComboWindow())) {
        OnCtlColor(window->ListWindow());
        if (window->lineEdit())
            OnCtlColor(window->lineEdit());
    }
    ReDraw();
}

// ---- design-time hit testing

void CStdComboCtrl::GetRectForHitTest(RECT* rect)
{
    const CRect r = m_rcReal.GetRect();
    rect->left = r.left;
    rect->top = r.top;
    rect->right = r.right;
    // The height comes from the field, not from the bottom of m_rcReal: a field height of 20 gives
    // an area 26 high.
    rect->bottom = r.top + FieldHeight() + 6;
}

BOOL CStdComboCtrl::CtrlHitTest(CPoint& point)
{
    // A hidden or disabled combo can't be hit, wherever the point lies.
    if (!m_bShow || !m_bEnable)
        return FALSE;
    RECT rect;
    GetRectForHitTest(&rect);
    return CRect(rect).PtInRect(point);
}

void CStdComboCtrl::GetGrapRectForHitTest(RECT* rect)
{
    CCtrlBindableBase::GetGrapRectForHitTest(rect);
    // The base class sets all four sides; the bottom is then replaced, which gives the same height
    // as in GetRectForHitTest.
    rect->bottom = rect->top + FieldHeight() + 6;
}

// ---- printing

int CStdComboCtrl::ReportGetMaxPage(int pageHeight)
{
    // Turns a page index counted from 0 into a number of pages: a bottom edge on page 0 needs 1
    // page.
    return PageOfBottom(m_rcPrint, pageHeight) + 1;
}

void CStdComboCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                int textOnly)
{
    // PrintReportText takes the scale from this member, so it has to be set before any printing
    // below.
    m_dPrintScale = scale;
    CRect rect;
    // ReportTargetOnPage also fills rect, so rect is usable only after this check has passed.
    if (!dc || !m_bShow || !ReportTargetOnPage(m_rcPrint, info, pageHeight, scale, printAll, rect))
        return;
    // The printed box is one item high at the given scale, whatever height the target rectangle
    // had.
    rect.bottom = rect.top + int(m_nItemHeight * scale);
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(m_Font, scale));
    // Text-only printing leaves out the background, frame and arrow and uses black; otherwise the
    // control's own colours are used.
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
        PrintReportText(dc, rect);
    } else {
        SetTextColor(dc, m_ForeColor);
        PrintReportImage(dc, rect, scale);
    }
}

void CStdComboCtrl::PrintReportImage(QPainter* dc, CRect rect, double scale)
{
    CMemDC memory(dc, rect.ToQRect());
    SetBkMode(memory, TRANSPARENT);
    FillSolidRect(memory, rect, m_BackColor);
    if (m_pSkinPainter) {
        const COLORREF parentBack = m_pFormCtrl ? m_pFormCtrl->GetBackColor() : COLORREF(m_BackColor);
        m_pSkinPainter->DrawEdit(memory, &rect, m_BackColor, m_BorderColor, parentBack, 0);
    }
    const int w = int(ArrowWidth() * scale);
    // The arrow is centred on the button's width w at the right edge. With right 200, w 13 and
    // scale 1, x0 is 193 - 4 = 189; with top 10 and bottom 30, y0 is 19. The triangle then has its
    // upper corners at (189, 19) and (193, 19) and its tip at (191, 21).
    const int x0 = int((2 * rect.right - w) / 2 - 4 * scale);
    const int y0 = int((rect.top + rect.bottom) / 2 - scale);
    const POINT points[] = {{x0 + int(2 * scale), y0 + int(2 * scale)},
                            {x0 + int(4 * scale), y0},
                            {x0, y0},
                            {x0 + int(2 * scale), y0 + int(2 * scale)}};
    {
        // The inner block ends the guard before the text is printed, so the arrow's pen and brush
        // don't carry over.
        CDCStateGuard guard(memory);
        memory->setPen(QPen(ColorFromRef(m_ForeColor), 1));
        memory->setBrush(ColorFromRef(m_ForeColor));
        Polygon(memory, points, 4);
    }
    PrintReportText(memory, rect);
}

void CStdComboCtrl::PrintReportText(QPainter* dc, CRect rect)
{
    QComboBox* window = GetComboWindow();
    const int row = window ? window->currentIndex() : -1;
    // Without a selected row the box is printed empty.
    if (row < 0 || !m_pSkinPainter)
        return;
    // The inset grows with the print scale: at scale 4 the text starts 20 units in, in proportion
    // to the 5 pixels on screen.
    rect.left += int(kComboTextInset * m_dPrintScale);
    rect.right -= int(kComboTextInset * m_dPrintScale);
    m_pSkinPainter->DrawTextTransparent(dc, &rect, window->itemText(row), DT_SINGLELINE | DT_VCENTER, 1);
}
