/*
 * A push button that paints its whole look from style bits, colours, a caption and an image. Init
 * and the setters store these values and ask for a repaint; paintEvent then layers background,
 * frame, image, focus mark and caption. The mouse handlers keep the pressed and toggled states
 * that choose fill and frame, and pass each event on so that QPushButton still raises its signals.
 */
#include "ChartWidgets/fxButton.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

// Only the pointer to the font is kept, so the font has to live as long as the button uses it.
// With null, painting takes the widget's own font.
CfxButton::CfxButton(const QFont* font, QWidget* parent)
    : QPushButton(parent),
      m_crBk(GetSysColor(COLOR_BTNFACE)),
      m_crFg(GetSysColor(COLOR_BTNTEXT)),
      m_crToggle(GetSysColor(COLOR_BTNFACE)),
      m_crDisableBk(GetSysColor(COLOR_BTNFACE)),
      m_crDisableFg(GetSysColor(COLOR_GRAYTEXT)),
      m_pFont(font)
{
}

CfxButton::~CfxButton() = default;

// The style is always replaced, but text, image and colours change only if their bit is set in it;
// arguments without their bit are ignored.
void CfxButton::Init(DWORD style, const QString& text, const QString& bitmapPath, COLORREF face, COLORREF textColour,
                     COLORREF toggle)
{
    const bool changed = style != m_dwStyle;
    m_dwStyle = style;
    if (style & FXS_TEXT)
        m_strText = text;
    if (style & FXS_BITMAP) {
        m_bitmap = bitmapPath.isEmpty() ? QImage() : QImage(bitmapPath);
        // The text is kept with the image because paintEvent shows it when the image could not be
        // loaded.
        m_strText = text;
    }
    if (style & FXS_FACE) {
        m_crBk = face;
        // The disabled background follows the face colour, while the disabled text colour stays as
        // it was.
        m_crDisableBk = face;
        m_crFg = textColour;
        m_crToggle = toggle;
    }
    if (changed || (style & (FXS_TEXT | FXS_FACE | FXS_BITMAP)))
        update();
}

void CfxButton::ModifyBtnStyle(DWORD remove, DWORD add, bool redraw)
{
    // Bits are removed before others are added, so a bit in both masks ends up set.
    SetStyle((m_dwStyle & ~remove) | add, redraw);
}

void CfxButton::SetStyle(DWORD style, bool redraw)
{
    m_dwStyle = style;
    if (redraw)
        update();
}

void CfxButton::setColour(COLORREF& field, COLORREF colour, bool redraw)
{
    if (field != colour)
        field = colour;
    if (redraw)
        update();
}

void CfxButton::SetBkColor(COLORREF colour, bool redraw) { setColour(m_crBk, colour, redraw); }
void CfxButton::SetFgColor(COLORREF colour, bool redraw) { setColour(m_crFg, colour, redraw); }
void CfxButton::SetToggleColor(COLORREF colour, bool redraw) { setColour(m_crToggle, colour, redraw); }
void CfxButton::SetDisableBkColor(COLORREF colour, bool redraw) { setColour(m_crDisableBk, colour, redraw); }
void CfxButton::SetDisableFgColor(COLORREF colour, bool redraw) { setColour(m_crDisableFg, colour, redraw); }

void CfxButton::SetFont(const QFont* font, bool redraw)
{
    m_pFont = font;
    if (redraw)
        update();
}

void CfxButton::SetToggleStatus(bool on, bool redraw)
{
    m_bToggle = on;
    if (redraw)
        update();
}

void CfxButton::SetText(const QString& text, bool redraw)
{
    // A text that differs only in case counts as unchanged and is not stored.
    if (text.compare(m_strText, Qt::CaseInsensitive) == 0)
        return;
    m_strText = text;
    setText(text);
    if (redraw)
        update();
}

void CfxButton::SetBitmap(const QString& path, bool redraw)
{
    // An empty path clears the image. A file that cannot be read also gives a null image, and the
    // FXS_BITMAP style then draws the caption instead.
    m_bitmap = path.isEmpty() ? QImage() : QImage(path);
    if (redraw)
        update();
}

// The step per row is a whole number, so the last row can stop short of the bottom colour. From
// 200 to 100 over 30 rows the step is 3 and row 29 gets 113; a difference smaller than the row
// count gives step 0 and an even fill.
COLORREF CfxButton::GradientRowColour(COLORREF top, COLORREF bottom, int rows, int row)
{
    if (rows <= 0)
        return top;
    auto channel = [&](int from, int to) { return (from - row * ((from - to) / rows)) & 0xFF; };
    return RGB(channel(GetRValue(top), GetRValue(bottom)), channel(GetGValue(top), GetGValue(bottom)),
               channel(GetBValue(top), GetBValue(bottom)));
}

void CfxButton::paintEvent(QPaintEvent*)
{
    if (!isVisible())
        return;
    QPainter dc(this);
    CRect item(0, 0, width(), height());
    const bool toggle = m_dwStyle & FXS_TOGGLE;
    if (m_dwStyle & FXS_FACE) {
        // A toggled button's colour wins over the gradient, and the gradient over the plain fill;
        // only the plain fill has a disabled colour.
        if (toggle && m_bToggle) {
            FillSolidRect(&dc, item, m_crToggle);
        } else if (m_dwStyle & FXS_GRADIENT) {
            const int rows = item.Height();
            for (int row = 0; row < rows; ++row)
                FillSolidRect(&dc, CRect(0, row, item.right, row + 1), GradientRowColour(m_crBk, m_crToggle, rows, row));
        } else {
            FillSolidRect(&dc, item, isEnabled() ? m_crBk : m_crDisableBk);
        }
    }
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    // The first matching style decides the frame. The black rectangle at the end is left for a
    // pressed button with none of these bits.
    if (toggle) {
        Draw3dRect(&dc, item, m_bToggle ? shadow : light, m_bToggle ? light : shadow);
    } else if (m_dwStyle & FXS_THIN3D) {
        Draw3dRect(&dc, item, m_bPressed ? shadow : light, m_bPressed ? light : shadow);
    } else if (m_dwStyle & FXS_EDGE) {
        CRect edge = item;
        DrawEdge(&dc, &edge, m_bPressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    } else if ((m_dwStyle & FXS_FLAT) || !m_bPressed) {
        CRect edge = item;
        DrawEdge(&dc, &edge, EDGE_BUMP, BF_RECT);
    } else {
        Draw3dRect(&dc, item, 0x000000, 0x000000);
    }
    CRect caption = item;
    if ((m_dwStyle & FXS_BITMAP) && !m_bitmap.isNull()) {
        dc.drawImage(QPoint(2, 2), m_bitmap);
        // The caption is centred in the space right of the image: for one 16 pixels wide it starts
        // at 20.
        caption.left += 4 + m_bitmap.width();
    }
    if (hasFocus() && !toggle) {
        CRect focus = item;
        focus.DeflateRect(3, 3);
        DrawFocusRect(&dc, focus);
    }
    const bool drawCaption = ((m_dwStyle & FXS_TEXT) || ((m_dwStyle & FXS_BITMAP) && m_bitmap.isNull()));
    if (!m_strText.isEmpty() && drawCaption) {
        dc.setFont(m_pFont ? *m_pFont : font());
        SetBkMode(&dc, TRANSPARENT);
        ::SetTextColor(&dc, isEnabled() ? m_crFg : m_crDisableFg);
        DrawText(&dc, m_strText, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CfxButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A toggle button flips on the press, not the release, so dragging away does not undo it.
        // A flat button never gets the pressed look.
        if (m_dwStyle & FXS_TOGGLE)
            m_bToggle = !m_bToggle;
        else if (!(m_dwStyle & FXS_FLAT))
            m_bPressed = true;
        update();
    }
    QPushButton::mousePressEvent(event);
}

void CfxButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Cleared before the base class raises clicked, so a slot that opens a dialog leaves the
        // button painted as raised.
        m_bPressed = false;
        update();
    }
    QPushButton::mouseReleaseEvent(event);
}

void CfxButton::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is held, moves still arrive from outside the widget. Dragging out drops the
    // pressed look, and coming back does not restore it, since only a press sets it.
    if (m_bPressed && QApplication::widgetAt(event->globalPosition().toPoint()) != this
        && !rect().contains(event->position().toPoint())) {
        m_bPressed = false;
        update();
    }
    QPushButton::mouseMoveEvent(event);
}

void CfxButton::focusInEvent(QFocusEvent* event)
{
    update();
    QPushButton::focusInEvent(event);
}
