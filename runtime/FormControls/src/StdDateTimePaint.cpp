// The date picker's look: the flat box, the drop-down button, the masked edit's place
// and report printing.
#include "FormControls/StdDateTimeCtrl.h"

#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "FormControls/MaskedEdit.h"
#include "Memory/MemoryImpl.h"
#include "OneLinePrint.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"

#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <algorithm>

using namespace formcontrols;

namespace {

// The masked edit's insets from the left edge and from the button.
constexpr int kDateEditLeft = 7;
constexpr int kDateEditRight = 6;

// A drop-down arrow where the theme has no button bitmap.
void drawPlainDropButton(QPainter* dc, const CRect& rect, int state)
{
    // State 3 is the disabled look and state 0 the resting one; hot and pressed share the last
    // colour.
    FillSolidRect(dc, rect, state == 3 ? RGB(240, 240, 240) : state == 0 ? RGB(236, 236, 236) : RGB(210, 225, 245));
    const QPoint centre = rect.ToQRect().center();
    QPolygon arrow;
    // A downward triangle around the centre: with the centre at (50, 10) its corners are (46, 8),
    // (54, 8) and (50, 12).
    arrow << QPoint(centre.x() - 4, centre.y() - 2) << QPoint(centre.x() + 4, centre.y() - 2)
          << QPoint(centre.x(), centre.y() + 2);
    // The painter is the caller's, so its pen and brush are put back after the arrow.
    dc->save();
    dc->setPen(Qt::NoPen);
    dc->setBrush(state == 3 ? QColor(160, 160, 160) : QColor(64, 64, 64));
    dc->drawPolygon(arrow);
    dc->restore();
}

} // namespace

// Turns the button hot in run mode. An open drop-down keeps its state, and a repaint is asked for
// only when the state changes, since this runs on every mouse move.
void CStdDateTimeCtrl::OnMouseMove()
{
    if (!IsRunMode() || m_bDropped)
        return;
    if (m_nButtonState != 1) {
        m_nButtonState = 1;
        if (QWidget* window = GetPickerWindow())
            window->update();
    }
}

// While the calendar is dropped the state stays, though the mouse has left the box.
void CStdDateTimeCtrl::OnMouseLeave()
{
    if (m_bDropped || m_nButtonState == 0)
        return;
    m_nButtonState = 0;
    if (QWidget* window = GetPickerWindow())
        window->update();
}

// Paint and PlaceEdit both take the width from here, so the edit ends where the button begins. A
// bitmap 68 wide holds four images of 17, which is then zoomed; innerHeight counts only without a
// bitmap.
int CStdDateTimeCtrl::ButtonWidth(int innerHeight)
{
    // Without a theme bitmap the drawn button is square.
    return m_bmpButton.GetWidth() > 0 ? Zoomed(*this, m_bmpButton.GetWidth() / 4, 'x') : innerHeight;
}

void CStdDateTimeCtrl::Paint(QPainter* dc, const QRect& area)
{
    const CRect client(area);
    const bool enabled = m_bEnable != 0;
    // The masked edit covers part of the box, so a mouse over it still counts as over the picker.
    if (IsRunMode() && enabled && !m_bDropped && GetEditWindow() && GetEditWindow()->underMouse())
        m_nButtonState = 1;
    // The disabled look is chosen for this painting only; m_nButtonState keeps its value.
    const int state = enabled ? m_nButtonState : 3;
    COLORREF frame = m_BorderColor;
    if (!enabled)
        frame = m_Color7;
    else if (state == 1)
        frame = m_clrHotFrame;
    else if (state == 2)
        frame = m_clrPressedFrame;
    // The fill covers the whole box, so the frame has to be drawn after it.
    FillSolidRect(dc, client, enabled ? COLORREF(m_BackColor) : COLORREF(m_Color8));
    Draw3dRect(dc, client, frame, frame);

    // The button: one of four images side by side, a quarter of the bitmap wide, at the
    // right edge inside the frame.
    const CRect inner(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1);
    const int imageWidth = ButtonWidth(inner.Height());
    // A bitmap taller than the box is squeezed to the inner height; a lower one is centred. With
    // an inner height of 21 and an image of 17, the image starts 2 below the inner top.
    const int imageHeight = m_bmpButton.GetHeight() > 0 ? std::min(m_bmpButton.GetHeight(), inner.Height()) : inner.Height();
    const int imageTop = inner.top + (inner.Height() - imageHeight) / 2;
    m_rcButton = CRect(inner.right - imageWidth, imageTop, inner.right, imageTop + imageHeight);
    if (m_bmpButton.GetWidth() > 0)
        m_bmpButton.Stretch(dc, state, m_rcButton.TopLeft().ToQPoint(), m_rcButton.Size().ToQSize(), 0, 1, 4);
    else
        drawPlainDropButton(dc, m_rcButton, state);
}

// Lays the masked edit between the left inset and the button, centred vertically; does nothing
// until both windows exist.
void CStdDateTimeCtrl::PlaceEdit()
{
    QWidget* window = GetPickerWindow();
    CMaskedEdit* edit = GetEditWindow();
    if (!window || !edit)
        return;
    const CRect client(window->rect());
    // A scale not yet set counts as 1, so the text height can't become zero through it.
    const double dpi = CMemoryImpl::m_fdpi > 0 ? CMemoryImpl::m_fdpi : 1.0;
    const int textHeight = std::min(client.Height(), int((QFontMetrics(window->font()).height() + 1) * dpi));
    const int offset = std::max(0, (client.Height() - textHeight) / 2);
    // The 2 takes off the top and bottom frame lines, giving the same inner height Paint uses; the
    // 1 is the right frame line. For a box 200 by 23 without bitmap or zoom the button takes 22,
    // so the edit runs from 7 to 172.
    const int buttonWidth = ButtonWidth(client.Height() - 2) + 1;
    const int x = client.left + Zoomed(*this, kDateEditLeft, 'x');
    const int right = client.right - buttonWidth - Zoomed(*this, kDateEditRight, 'x');
    // In a box too narrow for insets and button the width stops at zero instead of going negative.
    edit->setGeometry(x, client.top + offset, std::max(0, right - x), textHeight);
    ApplyFont(edit, m_ZoomFont);
}

// ---- printing

int CStdDateTimeCtrl::ReportGetMaxPage(int pageHeight)
{
    return PageOfBottom(m_rcPrint, pageHeight) + 1;
}

void CStdDateTimeCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                   int textOnly)
{
    m_dPrintScale = scale;
    CMaskedEdit* edit = GetEditWindow();
    // The box: its frame and the normal button image scaled by the print scale.
    const auto box = [this, scale](QPainter* memory, const CRect& rect) {
        Draw3dRect(memory, rect, m_BorderColor, m_BorderColor);
        // Without a bitmap only the frame is printed; the plain arrow is for the screen.
        if (m_bmpButton.GetWidth() <= 0)
            return;
        const QSize size(int(m_bmpButton.GetWidth() / 4 * scale), int(m_bmpButton.GetHeight() * scale));
        m_bmpButton.Stretch(memory, 0, QPoint(rect.right - size.width(), rect.top), size, 0, 1, 4);
    };
    // The edit's text is printed as it is shown; without a window the stored text stands in. The
    // box is handed over as a callback that draws into whichever painter it is given.
    PrintOneLine(*this, dc, info, pageHeight, scale, printAll, textOnly, edit ? edit->text() : m_strText, 0, box);
}
