/*
 * A push button that shows a colour and opens a popup to choose another. A click creates a
 * CColourPopup and gives it m_hWnd; the popup's messages come back through WindowProc to the OnSel
 * handlers, which store the colour and pass the event to the parent with notify. m_nSelectionMode
 * decides whether the choice applies to the text or the background colour. DDX_ColourPicker copies
 * a colour between a dialog's variable and the picker with a given control id.
 */
#include "ChartWidgets/ColourPicker.h"

#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/WidgetMessages.h"
#include "Notify.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/SystemMetrics.h"

#include <QPainter>
#include <QResizeEvent>

#include "ArrowButton.h"

CColourPicker::CColourPicker(QWidget* parent)
    : QPushButton(parent),
      m_crColourBk(GetSysColor(COLOR_3DFACE)),
      m_crColourText(GetSysColor(COLOR_BTNTEXT)),
      m_crHighlight(GetSysColor(COLOR_3DHILIGHT)),
      m_crFrame(GetSysColor(COLOR_GRAYTEXT)),
      m_strDefaultText(QStringLiteral("자동선택")),
      m_strCustomText(QStringLiteral("다른색..."))
{
    // This handle is the address the popup sends its messages to, so it has to exist before the
    // first click.
    m_hWnd.Create(this, this, {}, QStringLiteral("CColourPicker"));
    connect(this, &QPushButton::clicked, this, [this] { OnClicked(); });
    SetWindowSize();
}

CColourPicker::~CColourPicker()
{
    delete m_pPopup;
}

int CColourPicker::arrowSize() const
{
    const int cx = GetSystemMetrics(SM_CXEDGE);
    const int cy = GetSystemMetrics(SM_CYEDGE);
    // The arrow is as large as the scroll bar thumb but at least five edge widths: with an edge of
    // 2 and a thumb of 17, max(17, 10) gives 17.
    const int arrowWidth = std::max(GetSystemMetrics(SM_CXHTHUMB), 5 * cx);
    const int arrowHeight = std::max(GetSystemMetrics(SM_CYVTHUMB), 5 * cy);
    return std::max(arrowWidth, arrowHeight);
}

QSize CColourPicker::sizeHint() const
{
    const int arrow = arrowSize();
    // The current width is part of the hint, so SetWindowSize can widen the button but not narrow
    // it. With an arrow of 17 and edges of 2, the minimum width is 38 and the height is 17 + 4 - 1
    // = 20.
    return QSize(std::max(width(), 2 * (arrow + GetSystemMetrics(SM_CXEDGE))),
                 arrow + 2 * GetSystemMetrics(SM_CYEDGE) - 1);
}

void CColourPicker::SetWindowSize()
{
    resize(sizeHint());
}

void CColourPicker::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    const int cx = GetSystemMetrics(SM_CXEDGE);
    const int cy = GetSystemMetrics(SM_CYEDGE);
    const int arrow = arrowSize();
    // For a 100 by 20 button with an arrow of 17 and edges of 2, this gives left 82, top 1, right
    // 99 and bottom 19. paintEvent derives the separator and the swatch from this rectangle's
    // width.
    m_ArrowRect = CRect(width() - arrow - cx + 1, cy - 1, width() - cx + 1, height() - cy + 1);
}

COLORREF CColourPicker::GetColour() const
{
    // Mode 1 means the text colour and any other value the background. SetColour splits the same
    // way, so the popup opens on the colour it will change.
    return m_nSelectionMode == 1 ? m_crColourText : m_crColourBk;
}

void CColourPicker::SetColour(COLORREF colour)
{
    if (m_nSelectionMode == 1)
        SetTextColour(colour);
    else
        SetBkColour(colour);
}

void CColourPicker::SetBkColour(COLORREF colour)
{
    m_crColourBk = colour;
    redraw();
}

void CColourPicker::SetTextColour(COLORREF colour)
{
    m_crColourText = colour;
    redraw();
}

void CColourPicker::redraw()
{
    repaint();
}

LRESULT CColourPicker::notify(UINT message, WPARAM colour)
{
    // The parent gets the colour in wParam and this button's control id in lParam, which lets it
    // tell several pickers apart.
    return SendToParent(this, message, colour, LPARAM(GetDlgCtrlID(this)));
}

void CColourPicker::OnClicked()
{
    if (m_bReadOnly)
        return;
    m_bActive = TRUE;
    // The bottom left corner of the button in screen coordinates becomes the popup's top left
    // corner.
    const QPoint corner = mapToGlobal(QPoint(0, height()));
    // The previous popup goes first, so the picker holds one at a time. The new one shows itself
    // and grabs the input in its constructor, before the parent hears of the drop-down.
    delete m_pPopup;
    m_pPopup = new CColourPopup(CPoint(corner), GetColour(), m_hWnd, m_strDefaultText, m_strCustomText);
    notify(WM_COLOURPICKER_DROPDOWN, GetColour());
    update();
}

LRESULT CColourPicker::OnSelChange(WPARAM colour)
{
    // Without tracking, the button keeps its colour while the user moves over the cells, but the
    // parent is still told of each change.
    if (m_bTrackSelection)
        SetColour(COLORREF(colour));
    notify(WM_COLOURPICKER_SELCHANGE, colour);
    return TRUE;
}

LRESULT CColourPicker::OnSelEndOK(WPARAM colour)
{
    m_bActive = FALSE;
    SetColour(COLORREF(colour));
    notify(WM_COLOURPICKER_CLOSEUP, colour);
    notify(WM_COLOURPICKER_SELENDOK, colour);
    if (GetColour() != COLORREF(colour))
        notify(WM_COLOURPICKER_SELCHANGE, colour);
    return TRUE;
}

LRESULT CColourPicker::OnSelEndCancel(WPARAM colour)
{
    m_bActive = FALSE;
    // On cancel the popup sends back the colour it was opened with, so storing it undoes what
    // tracking changed in the meantime.
    SetColour(COLORREF(colour));
    notify(WM_COLOURPICKER_CLOSEUP, colour);
    notify(WM_COLOURPICKER_SELENDCANCEL, colour);
    return TRUE;
}

LRESULT CColourPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COLOURPICKER_SELCHANGE:
        return OnSelChange(wParam);
    case WM_COLOURPICKER_SELENDOK:
        return OnSelEndOK(wParam);
    case WM_COLOURPICKER_SELENDCANCEL:
        return OnSelEndCancel(wParam);
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CColourPicker::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const bool disabled = !isEnabled();
    const bool selected = m_bActive || isDown();
    const CRect item(0, 0, width(), height());
    const int cx = GetSystemMetrics(SM_CXEDGE);

    DrawDropArrow(&dc, m_ArrowRect, selected, disabled);

    dc.setBrush(Qt::NoBrush);
    dc.setPen(MakePen(PS_SOLID, 1, m_crFrame));
    Rectangle(&dc, item);
    CRect inner = item;
    inner.DeflateRect(1, 1);
    dc.setPen(MakePen(PS_SOLID, 1, m_crHighlight));
    Rectangle(&dc, inner);
    // Lines the separator up with the arrow. For a 100 wide button, arrow width 17 and edge 2,
    // inner.right is 99, so the separator spans 83 to 85.
    const int separatorRight = inner.right + 1 - m_ArrowRect.Width() + cx;
    Rectangle(&dc, CRect(separatorRight - cx, inner.top, separatorRight, inner.bottom));

    CRect swatch = item;
    swatch.DeflateRect(3, 3);
    // Ends the swatch left of the separator: in the same example its right side moves from 97 to
    // 83, and the fill stops at 82.
    swatch.right = swatch.right + 1 - m_ArrowRect.Width() + cx;
    swatch.bottom += 1;
    // CLR_DEFAULT is a marker rather than a paintable colour, so it is replaced by the button face
    // here and by black for the text below.
    const COLORREF fill = disabled || m_crColourBk == CLR_DEFAULT ? GetSysColor(COLOR_3DFACE) : m_crColourBk;
    FillSolidRect(&dc, CRect(swatch.left, swatch.top, swatch.right - 1, swatch.bottom - 1), fill);

    if (!text().isEmpty()) {
        SetBkMode(&dc, TRANSPARENT);
        const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        // Disabled text is drawn twice, first light and shifted by one pixel, then in the shadow
        // colour on top, which makes it look engraved.
        if (disabled) {
            CRect shifted = swatch;
            shifted.OffsetRect(1, 1);
            SetTextColor(&dc, GetSysColor(COLOR_3DHILIGHT));
            DrawText(&dc, text(), &shifted, format);
            SetTextColor(&dc, GetSysColor(COLOR_3DSHADOW));
        } else {
            SetTextColor(&dc, m_crColourText == CLR_DEFAULT ? RGB(0, 0, 0) : m_crColourText);
        }
        DrawText(&dc, text(), &swatch, format);
    }
}

void DDX_ColourPicker(bool saveAndValidate, QWidget* dialog, int controlId, COLORREF& colour)
{
    if (!dialog)
        return;
    // The search covers nested children as well and stops at the first picker with this id;
    // without a match, colour is left as it was.
    for (CColourPicker* picker : dialog->findChildren<CColourPicker*>()) {
        if (GetDlgCtrlID(picker) != controlId)
            continue;
        if (saveAndValidate)
            colour = picker->GetColour();
        else
            picker->SetColour(colour);
        return;
    }
}

CColourPopup* CColourPicker::GetPopup() const
{
    return m_pPopup;
}
