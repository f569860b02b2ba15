/*
 * A date and time field with a calendar popup and a flat coloured frame of its own. The Qt base
 * class paints the content and handles the input; this class then draws two frames and a button
 * divider over the result.
 */
#include "ChartWidgets/FlatDateTimeCtrl.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiPen.h"
#include "platform/SystemMetrics.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr COLORREF kDateTimeFrame = RGB(58, 118, 88);
}

CFlatDateTimeCtrl::CFlatDateTimeCtrl(QWidget* parent)
    : QDateTimeEdit(parent), m_nButtonWidth(GetSystemMetrics(SM_CXHTHUMB)), m_crHighlight(GetSysColor(COLOR_3DHILIGHT))
{
    // Turns off Qt's own frame, since DrawCombo supplies one.
    setFrame(false);
    setCalendarPopup(true);
}

CFlatDateTimeCtrl::~CFlatDateTimeCtrl() = default;

void CFlatDateTimeCtrl::SetBkgColor(COLORREF colour)
{
    m_crBack = colour;
    QPalette colours = palette();
    // Base is the palette entry behind the text, so the base class paints the new colour itself.
    colours.setColor(QPalette::Base, ColorFromRef(colour));
    setPalette(colours);
    update();
}

void CFlatDateTimeCtrl::DrawCombo(QPainter* dc, STATE, COLORREF topLeft, COLORREF bottomRight)
{
    CRect client(0, 0, width(), height());
    Draw3dRect(dc, client, topLeft, bottomRight);
    client.DeflateRect(1, 1);
    Draw3dRect(dc, client, m_crHighlight, m_crHighlight);
    if (isEnabled()) {
        // Divider left of the button: at width 100 with a button of 17, client.right is 99 and x
        // is 81.
        const int x = client.right - m_nButtonWidth - 1;
        dc->setPen(MakePen(PS_SOLID, 1, m_crHighlight));
        LineSegment(dc, x, client.top, x, client.bottom);
    }
}

void CFlatDateTimeCtrl::paintEvent(QPaintEvent* event)
{
    // The base class has to paint first, or it would cover the frame.
    QDateTimeEdit::paintEvent(event);
    QPainter dc(this);
    DrawCombo(&dc, FD_RAISED, kDateTimeFrame, kDateTimeFrame);
}

void CFlatDateTimeCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bLBtnDown = TRUE;
    QDateTimeEdit::mousePressEvent(event);
    update();
}

void CFlatDateTimeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bLBtnDown = FALSE;
    update();
    QDateTimeEdit::mouseReleaseEvent(event);
}
