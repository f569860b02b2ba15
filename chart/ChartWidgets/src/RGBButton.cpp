/*
 * Paints a flat button from plain colours: an optional square or rounded frame, a fill that
 * follows the enabled and pressed state, and a centred caption. SetFillColor stores its colours
 * and asks for a repaint, in which paintEvent does the drawing.
 */
#include "ChartWidgets/RGBButton.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

// The system colours are read once, so a later change of theme does not reach a button already
// built.
CRGBButton::CRGBButton(QWidget* parent)
    : QPushButton(parent),
      m_crFrame(GetSysColor(COLOR_BTNSHADOW)),
      m_crFill(GetSysColor(COLOR_BTNFACE)),
      m_crPressed(GetSysColor(COLOR_3DLIGHT)),
      m_crText(GetSysColor(COLOR_BTNTEXT))
{
}

void CRGBButton::SetFillColor(COLORREF fill, COLORREF pressed)
{
    m_crFill = fill;
    m_crPressed = pressed;
    update();
}

void CRGBButton::SetTooltipText(const QString& text, BOOL activate)
{
    // An empty text leaves the current tip in place; to remove it, pass some text with activate
    // off.
    if (text.isEmpty())
        return;
    setToolTip(activate ? text : QString());
}

void CRGBButton::enterEvent(QEnterEvent* event)
{
    m_bHover = true;
    update();
    QPushButton::enterEvent(event);
}

void CRGBButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QPushButton::leaveEvent(event);
}

void CRGBButton::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const bool enabled = isEnabled();
    const bool pressed = isDown();
    const CRect item(0, 0, width(), height());
    if (m_bDrawFrame) {
        dc.setPen(MakePen(PS_SOLID, 1, enabled ? m_crFrame : RGB(128, 128, 128)));
        dc.setBrush(Qt::NoBrush);
        if (m_bRound)
            RoundRect(&dc, item, 2, 2);
        else
            Rectangle(&dc, item);
    }
    CRect inside = item;
    // Keeps the fill off the frame; a rounded one gets 2 pixels because its corners reach further
    // in.
    const int inset = m_bRound ? 2 : 1;
    inside.DeflateRect(inset, inset);
    FillSolidRect(&dc, inside, !enabled ? RGB(115, 115, 115) : pressed ? m_crPressed : m_crFill);
    // m_strCaption, when set, replaces the button's own text.
    const QString caption = m_strCaption.isEmpty() ? text() : m_strCaption;
    if (caption.isEmpty())
        return;
    if (m_bHasFont)
        dc.setFont(m_font);
    CRect textRect = item;
    if (pressed)
        textRect.OffsetRect(1, 1);
    SetBkMode(&dc, TRANSPARENT);
    ::SetTextColor(&dc, enabled ? m_crText : RGB(128, 128, 128));
    DrawText(&dc, caption, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
