// Geometry of the control base. The design rectangle is the form file's, unzoomed; the
// current rectangle (doubles) is the zoomed, docked and anchored place in the parent
// window's unscrolled client coordinates. Every change of the current rectangle goes
// through ReposWindow, which moves the window or repaints the painted area.
#include "FormControls/CtrlBase.h"

#include "CtrlWindowOps.h"
#include "RuntimeInterfaces/IControlGrapperWnd.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QWidget>

using namespace formcontrols;

namespace {

// Margin repainted round a control in the designer, where the selection frame is drawn.
constexpr int kDesignMargin = 5;

} // namespace

// Ends with m_rcReal equal to the target on every path; the control type only decides what moves
// on screen. An ActiveX window fills its holder from 0,0, a windowless control has its areas
// repainted, and a windowed one has its window moved.
void CCtrlBase::ReposWindow(const CRealRect& rect)
{
    // A copy: the rectangle may be the current rectangle itself.
    const CRealRect target(rect);
    // Saved before m_rcReal changes, because the area the control leaves has to be repainted as
    // well as the one it enters.
    const CRect oldPlace = m_rcReal.GetRect();
    QWidget* window = MovedWindow(*this);
    const int flags = GetControlType();
    const bool windowless = flags & CTL_TYPE_WINDOWLESS;

    // OnParentZoom returns early for import controls, so their zoomed font is renewed here
    // instead, whenever they are placed.
    if (IsImportCtrl() && m_pFormCtrl && !windowless) {
        RecalcZoomFont();
        ApplyFont(window, m_ZoomFont);
    }

    CPoint scroll;
    if (flags & CTL_TYPE_ACTIVEX) {
        if (window)
            window->setGeometry(0, 0, target.Width(), target.Height());
    } else if (windowless) {
        InvalidateOn(m_hParentWnd, oldPlace);
        m_rcReal = target;
        InvalidateOn(m_hParentWnd, m_rcReal.GetRect());
    } else if (flags & CTL_TYPE_WINDOWED) {
        // The rectangle is in unscrolled coordinates while a child window sits in scrolled ones: a
        // left side of 100 with the parent scrolled by 30 puts the window at 70.
        scroll = ScrollPosition(m_hParentWnd);
        if (window)
            window->setGeometry(target.Left() - scroll.x, target.Top() - scroll.y, target.Width(), target.Height());
    }

    // Both the old and the new place are repainted with the margin, so no trace of the selection
    // frame stays behind: sides at 10 and 110 are repainted from 5 to 115.
    if (IsDesignMode() && m_hParentWnd) {
        CRect margin = oldPlace;
        margin.InflateRect(kDesignMargin, kDesignMargin);
        margin.OffsetRect(-scroll.x, -scroll.y);
        InvalidateOn(m_hParentWnd, margin);
        m_rcReal = target;
        margin = m_rcReal.GetRect();
        margin.InflateRect(kDesignMargin, kDesignMargin);
        margin.OffsetRect(-scroll.x, -scroll.y);
        InvalidateOn(m_hParentWnd, margin);
        if (IControlGrapperWnd* grapper = m_pFormCtrl ? m_pFormCtrl->GetControlGrapperWnd() : nullptr)
            InvalidateWhole(grapper->GetWnd());
    } else {
        m_rcReal = target;
        // Registered only after m_rcReal holds the new place, since a windowless control has no
        // window of its own that would carry the tooltip along.
        if (windowless && !m_strTooltip.isEmpty())
            RegisterTooltip(*this, ShownTooltip(*this));
    }
}

// Takes an unzoomed rectangle: the design rectangle keeps it as given and the current one gets its
// zoomed copy. Docking is not applied here, and null changes nothing.
void CCtrlBase::SetRect(RECT* rect)
{
    if (!rect)
        return;
    m_rcDesign = *rect;
    CRect zoomed(*rect);
    ZoomRect(*this, zoomed);
    ReposWindow(CRealRect(zoomed));
}

// Changes the design rectangle only and moves nothing. Null adopts the current rectangle, rounded
// to whole pixels.
void CCtrlBase::SetDesignRect(RECT* rect)
{
    m_rcDesign = rect ? CRect(*rect) : m_rcReal.GetRect();
}

void CCtrlBase::SetLeftTop(int x, int y)
{
    m_rcDesign = CRect(CPoint(x, y), m_rcDesign.Size());
    const int zx = Zoomed(*this, x, 'x');
    const int zy = Zoomed(*this, y, 'y');
    // The current size is reused rather than zoomed again from the design size, so a size that
    // docking or anchors gave stays. At a zoom of 1.5, x = 10 gives a left side of 15, and a
    // current width of 90 puts the right side at 105.
    ReposWindow(CRealRect(zx, zy, zx + m_rcReal.Width(), zy + m_rcReal.Height()));
}

void CCtrlBase::SetLeftTop(CPoint point)
{
    SetLeftTop(point.x, point.y);
}

// Gives the control's place in the form window's client coordinates, by way of the screen, because
// the parent may be another window than the form. A left side of 100, a scroll of 30 and a parent
// 20 pixels inside the form give 90.
void CCtrlBase::GetGrapRect(RECT* rect)
{
    if (!rect)
        return;
    const HWND formWindow = m_pFormCtrl ? m_pFormCtrl->GetFormHwnd() : HWND(0);
    const HWND holder = m_hParentWnd ? m_hParentWnd : formWindow;
    const CRect place = m_rcReal.GetRect();
    const CPoint scroll = ScrollPosition(holder);
    CPoint topLeft = ClientToScreen(holder, place.TopLeft());
    topLeft.Offset(-scroll.x, -scroll.y);
    topLeft = ScreenToClient(formWindow, topLeft);
    *rect = CRect(topLeft, place.Size());
}

// The way back from GetGrapRect: the scroll is added after the conversion, where GetGrapRect takes
// it off. Docking comes before the design rectangle is stored, so both rectangles describe the
// docked place.
void CCtrlBase::SetGrapRect(RECT* rect)
{
    if (!rect)
        return;
    const HWND formWindow = m_pFormCtrl ? m_pFormCtrl->GetFormHwnd() : HWND(0);
    const HWND holder = m_hParentWnd ? m_hParentWnd : formWindow;
    const CRect grap(*rect);
    const CPoint scroll = ScrollPosition(holder);
    CPoint topLeft = ScreenToClient(holder, ClientToScreen(formWindow, grap.TopLeft()));
    topLeft.Offset(scroll.x, scroll.y);
    CRect place(topLeft, grap.Size());
    AdjustDocking(place);
    if (m_pFormCtrl) {
        m_rcDesign = place;
        NormalizeRect(*this, m_rcDesign);
    }
    ReposWindow(CRealRect(place));
}

// A side dock keeps the width and takes the parent's full height; top and bottom keep the height
// and take the full width. Docked right in a parent from 0 to 400, a width of 80 becomes 320 to
// 400. Any other number leaves the rectangle alone.
void CCtrlBase::AdjustDocking(CRect& rect)
{
    if (!m_hParentWnd)
        return;
    const CRect p = m_pFormCtrl && m_hParentWnd == m_pFormCtrl->GetFormHwnd() ? m_pFormCtrl->GetFormRect()
                                                                               : ClientRectOf(m_hParentWnd);
    const int width = rect.Width();
    const int height = rect.Height();
    switch (m_nDocking) {
    case 1: // Left
        rect = CRect(p.left, p.top, p.left + width, p.bottom);
        break;
    case 2: // Top
        rect = CRect(p.left, p.top, p.right, p.top + height);
        break;
    case 3: // Right
        rect = CRect(p.right - width, p.top, p.right, p.bottom);
        break;
    case 4: // Bottom
        rect = CRect(p.left, p.bottom - height, p.right, p.bottom);
        break;
    case 5: // Body
        rect = p;
        break;
    default:
        break;
    }
}

// Works on the current rectangle, so successive size changes add up while the design rectangle
// stays. With anchor 2 and dx = 20, sides 10 and 110 become 10 and 130. Docking is applied last
// and overrides the anchors.
void CCtrlBase::OnParentSize(int dx, int dy)
{
    if (IsImportCtrl())
        return;
    CRect place = m_rcReal.GetRect();
    // Anchors: 1 moves the side pair, 2 moves only the far side.
    if (m_nHAnchor == 1) {
        place.left += dx;
        place.right += dx;
    } else if (m_nHAnchor == 2) {
        place.right += dx;
    }
    if (m_nVAnchor == 1) {
        place.top += dy;
        place.bottom += dy;
    } else if (m_nVAnchor == 2) {
        place.bottom += dy;
    }
    AdjustDocking(place);
    ReposWindow(CRealRect(place));
}

// Starts from the design rectangle, not the current one, so repeated zooming gathers no rounding
// error; a left side of 15 at 1.25 is kept as 18.75.
void CCtrlBase::OnParentZoom(CZoomRate& zoom)
{
    if (IsImportCtrl())
        return;
    CRealRect zoomed;
    zoomed.m_dLeft = m_rcDesign.left * zoom.m_dX;
    zoomed.m_dTop = m_rcDesign.top * zoom.m_dY;
    zoomed.m_dRight = m_rcDesign.right * zoom.m_dX;
    zoomed.m_dBottom = m_rcDesign.bottom * zoom.m_dY;
    if (m_pFormCtrl)
        RecalcZoomFont();
    if (!(GetControlType() & CTL_TYPE_WINDOWLESS))
        ApplyFont(GetCtrlWindow(), m_ZoomFont);
    ReposWindow(zoomed);
}

// Works in run mode only, and the right neighbour's name is looked at first. With a neighbour at
// 200, a gap of 5 and a width of 60 the control's left side is 135. A name that finds no control
// leaves the place as it is.
void CCtrlBase::SetLinkControlPosition()
{
    if (!IsRunMode() || !m_pFormCtrl)
        return;
    CCtrlBase* other = nullptr;
    int designLeft = 0;
    const int width = m_rcDesign.Width();
    if (!m_strRightCtrlName.isEmpty()) {
        other = m_pFormCtrl->FindControl(m_strRightCtrlName);
        if (!other)
            return;
        CRect o;
        other->GetRect(o);
        // A neighbour as wide as the form counts from the form's left side.
        designLeft = o.Width() == m_pFormCtrl->GetDesignFormRect().Width() ? o.Width() - m_nCtrlGap - width
                                                                            : o.left - m_nCtrlGap - width;
    } else if (!m_strLeftCtrlName.isEmpty()) {
        other = m_pFormCtrl->FindControl(m_strLeftCtrlName);
        if (!other)
            return;
        CRect o;
        other->GetRect(o);
        designLeft = o.right + m_nCtrlGap;
    } else {
        return;
    }
    m_rcDesign = CRect(CPoint(designLeft, m_rcDesign.top), m_rcDesign.Size());
    ReposWindow(PlaceAtLeft(*this, designLeft));
}
