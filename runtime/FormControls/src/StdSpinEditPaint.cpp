// The spin edit's buttons: layout, painting, the mouse and report printing.
#include "FormControls/StdSpinEditCtrl.h"

#include "CommonKit/MemDC.h"
#include "CommonKit/RealRect.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "EditWindow.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/SystemMetrics.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

using namespace formcontrols;

namespace {

// Button width before the display scale and the zoom: three quarters of a spin width of 23.
constexpr double kSpinButtonWidth = 23 * 3 * 0.25;
// Button width and text margin of a printed spin edit, before the print scale.
constexpr int kPrintButtonWidth = 17;
constexpr int kPrintTextMargin = 20;
// Button states of the skin painter.
constexpr int kSpinStateNormal = 1;
constexpr int kSpinStateHot = 3;
// These values go to the painter. The control's own m_nButtonState counts differently: 0 is idle,
// 1 is the pointer over the control and 2 is a pressed button. DrawButtons translates between
// them.
constexpr int kSpinStatePushed = 4;

} // namespace

void CStdSpinEditCtrl::SetEditMargin(QPainter*)
{
    LayoutSpin();
}

// Works out the button rectangles and the text rectangle from the current client size. Painting
// and hit testing both use the stored m_rcUp and m_rcDown, so this has to run again after a change
// of size, font or zoom.
void CStdSpinEditCtrl::LayoutSpin()
{
    IEditWindow* edit = EditWindow();
    if (!edit)
        return;
    const CRect client(edit->Widget()->rect());
    // At a display scale of 1 the width of 17.25 is cut to 17; the zoom is applied afterwards.
    int width = int(CMemoryImpl::m_fdpi * kSpinButtonWidth);
    if (m_pFormCtrl)
        width = Zoomed(*this, width, 'x');
    const int middle = client.top + client.Height() / 2;
    // The two buttons overlap by one row. In a client 21 high, with its top at 0, the middle is
    // 10: the upper button covers 0 to 11 and the lower one 10 to 21.
    m_rcUp = CRect(client.right - width, client.top, client.right, middle + 1);
    m_rcDown = CRect(client.right - width, middle, client.right, client.bottom);

    // The text keeps clear of the buttons and stands in the middle of the height.
    const int lineHeight = QFontMetrics(edit->Widget()->font()).height();
    CRect format = client;
    format.right -= 2 * GetSystemMetrics(SM_CXHTHUMB) + 1;
    format.left += 1;
    // With a height of 30 and a line of 16 the text runs from 7 to 23. A line taller than the
    // client starts at the top and is cut at the bottom.
    format.top = client.top + std::max(0, (client.Height() - lineHeight) / 2);
    format.bottom = std::min(client.bottom, format.top + lineHeight);
    m_rcFormat = edit->GetFormatRect();
    // The edit window is given the rectangle only when it differs from the one it has, so repeated
    // layouts do not set it again.
    if (format != m_rcFormat) {
        m_rcFormat = format;
        edit->SetFormatRect(format);
    }
}

// ---- painting

void CStdSpinEditCtrl::DrawButtons(QPainter* dc, const CRect& up, const CRect& down, int buttonState)
{
    if (!m_pSkinPainter)
        return;
    CZoomRate zoom = m_pFormCtrl ? m_pFormCtrl->GetZoomRate() : CZoomRate();
    const QWidget* window = GetEditWindow();
    // Printing can come here without a window; then the control's own enabled flag decides alone.
    const bool enabled = m_bEnable && (!window || window->isEnabled());
    COLORREF face = enabled ? COLORREF(m_BackColor) : COLORREF(m_Color8);
    COLORREF border = enabled ? COLORREF(m_BorderColor) : COLORREF(m_Color7);
    COLORREF arrow = border;
    if (enabled && buttonState == 1 && m_bHoverColor)
        border = arrow = m_Color4;
    // A pressed state is drawn as normal in this first pass; the second pass further down paints
    // over it.
    const int state = buttonState == 1 ? kSpinStateHot : kSpinStateNormal;
    // The painter takes pointers to the rectangles, so it is given copies.
    CRect upRect = up;
    CRect downRect = down;
    m_pSkinPainter->DrawSpinButton(dc, &upRect, 1, face, border, arrow, m_BackColor, state, zoom);
    m_pSkinPainter->DrawSpinButton(dc, &downRect, 0, face, border, arrow, m_BackColor, state, zoom);
    // Only an enabled control with a button held down gets the second pass.
    if (!enabled || buttonState != 2 || !(m_bUpPressed || m_bDownPressed))
        return;
    // The pressed button in the hover colour with a white arrow; the other one outlined.
    const COLORREF pressed = m_Color4;
    CRect& hit = m_bUpPressed ? upRect : downRect;
    CRect& other = m_bUpPressed ? downRect : upRect;
    m_pSkinPainter->DrawSpinButton(dc, &hit, m_bUpPressed ? 1 : 0, pressed, pressed, RGB(255, 255, 255), m_BackColor,
                                   kSpinStatePushed, zoom);
    m_pSkinPainter->DrawSpinButton(dc, &other, m_bUpPressed ? 0 : 1, m_BackColor, pressed, m_BorderColor, m_BackColor,
                                   kSpinStateNormal, zoom);
}

void CStdSpinEditCtrl::PaintButtons(QPainter* dc, const CRect& client)
{
    const QWidget* window = GetEditWindow();
    const bool enabled = window && window->isEnabled();
    DrawButtons(dc, m_rcUp, m_rcDown, m_nButtonState);
    COLORREF frame = enabled ? COLORREF(m_BorderColor) : COLORREF(m_Color7);
    if (enabled && (m_nButtonState == 2 || (m_nButtonState == 1 && m_bHoverColor)))
        frame = m_Color4;
    // The frame comes last, so it lies over the outer edges of the buttons.
    Draw3dRect(dc, client, frame, frame);
}

// ---- the mouse and the window's paint

bool CStdSpinEditCtrl::OnMouse(QEvent* event)
{
    // True means the event is used up and WindowEvent does not hand it to the base class. False
    // lets the normal edit handling follow, even where the state was changed here.
    QWidget* window = GetEditWindow();
    if (!window)
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        // The edit paints itself first, because the buttons and the frame have to lie on top of
        // its text area.
        PassToWindow(event);
        QPainter painter(window);
        PaintButtons(&painter, CRect(window->rect()));
        return true;
    }
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it is handled as a press; otherwise
    // every other quick click would be lost.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const CPoint at(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || !IsRunMode())
            return false;
        // The upper button is tested first, so the row shared by both buttons counts as up and
        // never as both.
        m_bUpPressed = m_rcUp.PtInRect(at);
        m_bDownPressed = !m_bUpPressed && m_rcDown.PtInRect(at);
        if (!m_bUpPressed && !m_bDownPressed)
            return false;
        m_nButtonState = 2;
        window->update();
        // The focus and OnClick as for a press on the text; the caret stays where it is.
        OnLButtonDown(window->hasFocus());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const CPoint at(mouse->position().toPoint());
        // A step needs press and release on the same button. Pressing up and letting go over down
        // does nothing.
        const bool up = m_bUpPressed && m_rcUp.PtInRect(at);
        const bool down = m_bDownPressed && m_rcDown.PtInRect(at);
        // Read before the flags are cleared: a release that ends a button press is used up even
        // when the pointer has left the button.
        const bool wasPressed = m_bUpPressed || m_bDownPressed;
        m_bUpPressed = m_bDownPressed = false;
        m_nButtonState = 0;
        window->update();
        // The pressed state is reset before the step, since ButtonStep runs script events that
        // should find the mouse handling finished.
        if (up || down)
            ButtonStep(up);
        return wasPressed;
    }
    case QEvent::MouseMove: {
        m_ptMouse = CPoint(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!IsRunMode())
            return false;
        // A pressed button keeps its state while the pointer moves; only the idle state turns into
        // hover.
        if (m_nButtonState != 2 && m_nButtonState != 1) {
            m_nButtonState = 1;
            window->update();
        }
        const bool overButton = m_rcUp.PtInRect(m_ptMouse) || m_rcDown.PtInRect(m_ptMouse);
        window->setCursor(overButton && window->isEnabled() ? Qt::PointingHandCursor : Qt::IBeamCursor);
        return false;
    }
    case QEvent::Leave:
        if (m_nButtonState != 0) {
            m_nButtonState = 0;
            window->update();
        }
        return false;
    default:
        return false;
    }
}

// ---- printing

void CStdSpinEditCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                   int textOnly)
{
    // The scale is stored even when nothing is printed. ReportTargetOnPage then fills rect with
    // the target area, or ends the work for this page.
    m_dPrintScale = scale;
    CRect rect;
    if (!dc || !m_bShow || !ReportTargetOnPage(m_rcPrint, info, pageHeight, scale, printAll, rect))
        return;
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(m_Font, scale));
    CRect textRect = rect;
    // The margin is taken from both sides. At a scale of 2 it is 40, which clears the printed
    // button of 34.
    textRect.DeflateRect(int(kPrintTextMargin * scale), 0);
    const int format = DT_RIGHT | DT_SINGLELINE | DT_VCENTER;
    // Text-only printing uses black and leaves out background, buttons and frame.
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
        if (m_pSkinPainter)
            m_pSkinPainter->DrawTextTransparent(dc, &textRect, m_strText, format, 0);
        return;
    }
    FillSolidRect(dc, rect, m_BackColor);
    const int width = int(kPrintButtonWidth * scale);
    const int middle = rect.top + rect.Height() / 2;
    // The same split as on screen, with one shared row, and always in the idle state.
    DrawButtons(dc, CRect(rect.right - width, rect.top, rect.right, middle + 1),
                CRect(rect.right - width, middle, rect.right, rect.bottom), 0);
    Draw3dRect(dc, rect, m_BorderColor, m_BorderColor);
    SetTextColor(dc, m_ForeColor);
    SetBkMode(dc, TRANSPARENT);
    if (m_pSkinPainter)
        m_pSkinPainter->DrawTextTransparent(dc, &textRect, m_strText, format, 0);
}
