/*
 * Shows a popup grid of named colours, with an optional automatic box above it and an optional
 * other-colour box below. The constructor computes the layout, marks the cell of the opening
 * colour, shows the window and grabs mouse and keyboard. Mouse and keys move the current cell
 * through ChangeSelection, which reports to the parent handle at once. EndSelection closes the
 * popup and sends one final message, accepted or cancelled. Cells and boxes share one index space,
 * which hit testing, keys and drawing all rely on.
 */
#include "ChartWidgets/ColourPopup.h"

#include "ChartWidgets/WidgetMessages.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/SystemMetrics.h"
#include "platform/Window.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

// The position in this table is the cell index, laid out row by row with eight to a row: Blue is
// entry 13, so it sits in row 1, column 5, counted from 0. The names are shown as tooltips.
// Reordering entries moves cells on screen.
const CColourPopup::ColourTableEntry CColourPopup::m_crColours[kColourCount] = {
    {RGB(0, 0, 0), "Black"},
    {RGB(165, 42, 0), "Brown"},
    {RGB(0, 64, 64), "Dark Olive Green"},
    {RGB(0, 85, 0), "Dark Green"},
    {RGB(0, 0, 94), "Dark Teal"},
    {RGB(0, 0, 139), "Dark blue"},
    {RGB(75, 0, 130), "Indigo"},
    {RGB(40, 40, 40), "Dark grey"},
    {RGB(139, 0, 0), "Dark red"},
    {RGB(255, 104, 32), "Orange"},
    {RGB(139, 139, 0), "Dark yellow"},
    {RGB(0, 147, 0), "Green"},
    {RGB(56, 142, 142), "Teal"},
    {RGB(0, 0, 255), "Blue"},
    {RGB(123, 123, 192), "Blue-grey"},
    {RGB(102, 102, 102), "Grey - 40"},
    {RGB(255, 0, 0), "Red"},
    {RGB(255, 173, 91), "Light orange"},
    {RGB(50, 205, 50), "Lime"},
    {RGB(60, 179, 113), "Sea green"},
    {RGB(127, 255, 212), "Aqua"},
    {RGB(125, 158, 192), "Light blue"},
    {RGB(128, 0, 128), "Violet"},
    {RGB(127, 127, 127), "Grey - 50"},
    {RGB(255, 192, 203), "Pink"},
    {RGB(255, 215, 0), "Gold"},
    {RGB(255, 255, 0), "Yellow"},
    {RGB(0, 255, 0), "Bright green"},
    {RGB(64, 224, 208), "Turquoise"},
    {RGB(192, 255, 255), "Skyblue"},
    {RGB(72, 0, 72), "Plum"},
    {RGB(192, 192, 192), "Light grey"},
    {RGB(255, 228, 225), "Rose"},
    {RGB(210, 180, 140), "Tan"},
    {RGB(255, 255, 224), "Light yellow"},
    {RGB(152, 251, 152), "Pale green "},
    {RGB(175, 238, 238), "Pale turquoise"},
    {RGB(104, 131, 139), "Pale blue"},
    {RGB(230, 230, 250), "Lavender"},
    {RGB(255, 255, 255), "White"},
};

namespace {

// Negative indices for the two text boxes, kept apart from the cells, which start at 0, and from
// -1, which means no cell. A plain test for below 0 therefore catches the boxes too, so code that
// treats them specially must check for them first.
constexpr int kCustomBox = -2;
constexpr int kDefaultBox = -3;

bool SystemColourDialog(COLORREF& colour, QWidget* owner)
{
    // Cancelling the dialog yields an invalid colour; the caller's value is then left untouched.
    const QColor chosen = QColorDialog::getColor(ColorFromRef(colour), owner, QString());
    if (!chosen.isValid())
        return false;
    colour = RefFromColor(chosen);
    return true;
}

CColourPopup::OtherColourDialog& OtherDialog()
{
    // One dialog function shared by all popups, created on first use with the system dialog as its
    // start value.
    static CColourPopup::OtherColourDialog dialog = SystemColourDialog;
    return dialog;
}

QWidget* WidgetOf(HWND hWnd)
{
    // Gives null when the handle's owner is not a widget; the popup is then created without a
    // parent widget.
    return qobject_cast<QWidget*>(WindowOwner(hWnd));
}

} // namespace

CColourPopup::OtherColourDialog CColourPopup::SetOtherColourDialog(OtherColourDialog dialog)
{
    OtherColourDialog previous = OtherDialog();
    // Passing an empty function brings back the system dialog. The previous function is returned
    // so that a caller can put it back.
    OtherDialog() = dialog ? std::move(dialog) : OtherColourDialog(SystemColourDialog);
    return previous;
}

CColourPopup::CColourPopup(CPoint point, COLORREF colour, HWND parent, const QString& defaultText,
                           const QString& customText)
    : QWidget(WidgetOf(parent), Qt::Popup | Qt::FramelessWindowHint),
      m_nMargin(GetSystemMetrics(SM_CXEDGE)),
      m_strDefaultText(defaultText),
      m_strCustomText(customText),
      m_crInitialColour(colour),
      m_crColour(colour),
      m_pParent(parent),
      m_ResourceHandle(QStringLiteral("CHARTWIDGETS.DLL"))
{
    // A swatch is inset by the margin plus one pixel on both sides, and this keeps at least 5
    // pixels of it. With a margin of 2 the smallest box is 11: 11 - 2 * 3 = 5.
    if (m_nBoxSize - 2 * m_nMargin - 2 < 5)
        m_nBoxSize = 2 * m_nMargin + 7;
    m_Font.setFamily(FontFamilyForFace(QStringLiteral("굴림")));
    m_Font.setPixelSize(13);
    m_Font.setWeight(QFont::Normal);
    setFont(m_Font);
    setMouseTracking(true);
    // The popup deletes itself once closed, so it has to be created with new, as CColourPicker
    // does.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette face = palette();
    face.setColor(QPalette::Window, ColorFromRef(GetSysColor(COLOR_BTNFACE)));
    setPalette(face);
    setAutoFillBackground(true);
    // SetWindowSize keeps just the top left corner of this rectangle; the 100 by 100 size is a
    // placeholder.
    m_WindowRect = CRect(point.x, point.y, point.x + 100, point.y + 100);
    SetWindowSize();
    FindCellFromColour(colour);
    show();
    // The grabs come after show() because Qt lets only visible widgets grab the mouse. They also
    // bring presses outside the popup here, which is how such a press can end it. EndSelection
    // releases both.
    grabMouse();
    grabKeyboard();
}

CColourPopup::~CColourPopup() = default;

COLORREF CColourPopup::GetColour(int index)
{
    // Any index outside the table, including those of the two boxes, gives CLR_DEFAULT.
    return index >= 0 && index < kColourCount ? m_crColours[index].crColour : CLR_DEFAULT;
}

QString CColourPopup::GetColourName(int index)
{
    return index >= 0 && index < kColourCount ? QString::fromLatin1(m_crColours[index].szName) : QString();
}

void CColourPopup::SetWindowSize()
{
    CSize textSize(0, 0);
    if (!m_strDefaultText.isEmpty() || !m_strCustomText.isEmpty()) {
        const QFontMetrics metrics(m_Font);
        const QSize custom = metrics.size(Qt::TextSingleLine, m_strCustomText);
        const QSize automatic = metrics.size(Qt::TextSingleLine, m_strDefaultText);
        // Both boxes are sized for the larger of the two texts, so they come out equally high.
        textSize.cx = std::max(custom.width(), automatic.width()) + 2 * m_nMargin;
        textSize.cy = std::max(custom.height(), automatic.height()) + 4 * m_nMargin + 2;
    }
    m_nNumColumns = 8;
    // Rounds up so that a partly filled last row still gets space: 40 colours in 8 columns make 5
    // rows, 41 would make 6.
    m_nNumRows = m_nNumColours / m_nNumColumns + (m_nNumColours % m_nNumColumns ? 1 : 0);
    const int x = m_WindowRect.left;
    const int y = m_WindowRect.top;
    m_WindowRect = CRect(x, y, x + m_nNumColumns * m_nBoxSize + 2 * m_nMargin,
                         y + m_nNumRows * m_nBoxSize + 2 * m_nMargin);
    if (!m_strDefaultText.isEmpty()) {
        if (textSize.cx > m_WindowRect.Width())
            m_WindowRect.right = m_WindowRect.left + textSize.cx;
        // After this, textSize.cx is below the window width, so the custom text cannot widen the
        // window again; that check matters when there is no default text.
        textSize.cx = m_WindowRect.Width() - 2 * m_nMargin;
        // With a margin of 2, boxes of 18 and a text size cy of 23, the window starts at 148 by
        // 94. This rectangle runs from y 2 to 27, and the window grows by 25 + 4 to a height of
        // 123.
        m_DefaultTextRect = CRect(m_nMargin, m_nMargin, m_WindowRect.Width() - m_nMargin, 2 * m_nMargin + textSize.cy);
        m_WindowRect.bottom += m_DefaultTextRect.Height() + 2 * m_nMargin;
    }
    if (!m_strCustomText.isEmpty()) {
        if (textSize.cx > m_WindowRect.Width())
            m_WindowRect.right = m_WindowRect.left + textSize.cx;
        // The custom box starts at the bottom of the window as computed so far, so the default box
        // must have been added before. In the same example it runs from y 123 to 148 and the final
        // height is 152.
        const int height = m_WindowRect.Height();
        m_CustomTextRect = CRect(m_nMargin, height, m_WindowRect.Width() - m_nMargin, height + m_nMargin + textSize.cy);
        m_WindowRect.bottom += m_CustomTextRect.Height() + 2 * m_nMargin;
    }
    setGeometry(m_WindowRect.left, m_WindowRect.top, m_WindowRect.Width(), m_WindowRect.Height());
}

int CColourPopup::GetRow(int index) const
{
    // The boxes and -1 have no row, so they yield -1, as does an index past the last colour.
    return index < 0 || index >= m_nNumColours ? -1 : index / m_nNumColumns;
}

int CColourPopup::GetColumn(int index) const
{
    return index < 0 || index >= m_nNumColours ? -1 : index % m_nNumColumns;
}

int CColourPopup::GetIndex(int row, int col) const
{
    // A box code in either argument selects that box, provided its text exists. Without the text,
    // the negative value falls through to the range check and gives -1.
    if ((row == kCustomBox || col == kCustomBox) && !m_strCustomText.isEmpty())
        return kCustomBox;
    if ((row == kDefaultBox || col == kDefaultBox) && !m_strDefaultText.isEmpty())
        return kDefaultBox;
    if (row < 0 || col < 0 || row >= m_nNumRows || col >= m_nNumColumns)
        return -1;
    // Row 2, column 3 gives 2 * 8 + 3 = 19. The check that follows rejects the empty places at the
    // end of a partly filled last row.
    const int index = row * m_nNumColumns + col;
    return index >= m_nNumColours ? -1 : index;
}

CRect CColourPopup::GetCellRect(int index) const
{
    if (index == kCustomBox)
        return m_strCustomText.isEmpty() ? CRect() : m_CustomTextRect;
    if (index == kDefaultBox)
        return m_strDefaultText.isEmpty() ? CRect() : m_DefaultTextRect;
    if (index < 0 || index >= m_nNumColours)
        return CRect();
    const int left = GetColumn(index) * m_nBoxSize + m_nMargin;
    int top = GetRow(index) * m_nBoxSize + m_nMargin;
    // The cells move down to make room for the default box. With a margin of 2 and a box height of
    // 25, the first row starts at 2 + 25 + 2 = 29.
    if (!m_strDefaultText.isEmpty())
        top += m_DefaultTextRect.Height() + m_nMargin;
    return CRect(left, top, left + m_nBoxSize, top + m_nBoxSize);
}

void CColourPopup::FindCellFromColour(COLORREF colour)
{
    // CLR_DEFAULT belongs to the automatic box, if there is one. Otherwise the first cell with
    // exactly this colour is marked, and a colour missing from the table marks the other-colour
    // box or, without that box, nothing.
    if (colour == CLR_DEFAULT && !m_strDefaultText.isEmpty()) {
        m_nChosenColourSel = kDefaultBox;
        return;
    }
    for (int i = 0; i < m_nNumColours; ++i) {
        if (m_crColours[i].crColour == colour) {
            m_nChosenColourSel = i;
            return;
        }
    }
    m_nChosenColourSel = m_strCustomText.isEmpty() ? -1 : kCustomBox;
}

void CColourPopup::ChangeSelection(int index)
{
    m_nCurrentSel = index;
    update();
    if (index == kDefaultBox)
        m_crColour = CLR_DEFAULT;
    else if (index >= 0 && index < m_nNumColours)
        m_crColour = m_crColours[index].crColour;
    // The other-colour box reports the opening colour until the dialog has chosen one.
    const COLORREF reported = index == kCustomBox ? m_crInitialColour : m_crColour;
    // The message is sent synchronously: the receiver has handled it, and may have recoloured its
    // button, before this method returns.
    if (m_pParent)
        SendMessage(m_pParent, WM_COLOURPICKER_SELCHANGE, WPARAM(reported), 0);
}

void CColourPopup::EndSelection(bool accepted)
{
    // close() below leads to closeEvent, which calls this method again with false. Without this
    // guard an accepted choice would be followed by a cancel message.
    if (m_bEnded)
        return;
    m_bEnded = true;
    // The grabs must go before the colour dialog opens, or mouse and keyboard input would keep
    // coming to this popup instead.
    releaseMouse();
    releaseKeyboard();
    // The dialog starts from the opening colour. Cancelling it turns the whole selection into a
    // cancel, so the parent gets the opening colour back.
    if (accepted && m_nCurrentSel == kCustomBox) {
        COLORREF chosen = m_crInitialColour;
        if (OtherDialog()(chosen, this))
            m_crColour = chosen;
        else
            accepted = false;
    }
    if (!accepted)
        m_crColour = m_crInitialColour;
    // This goes out before close(), while the popup still exists and its chosen colour can be
    // read.
    if (m_pParent)
        SendMessage(m_pParent, accepted ? WM_COLOURPICKER_SELENDOK : WM_COLOURPICKER_SELENDCANCEL, WPARAM(m_crColour), 0);
    close();
}

int CColourPopup::indexAt(const QPoint& client) const
{
    const CPoint point(client.x() - m_nMargin, client.y() - m_nMargin);
    if (!m_strCustomText.isEmpty() && m_CustomTextRect.PtInRect(point))
        return kCustomBox;
    if (!m_strDefaultText.isEmpty() && m_DefaultTextRect.PtInRect(point))
        return kDefaultBox;
    const int y = point.y - (m_strDefaultText.isEmpty() ? 0 : m_DefaultTextRect.Height());
    // Negative values must be caught before the division, because C++ rounds toward zero: -3 / 18
    // is 0 and would wrongly hit the first row or column.
    if (point.x < 0 || y < 0)
        return -1;
    return GetIndex(y / m_nBoxSize, point.x / m_nBoxSize);
}

bool CColourPopup::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int i = 0; i < m_nNumColours; ++i) {
            const CRect cell = GetCellRect(i);
            if (cell.PtInRect(CPoint(help->pos()))) {
                // Passing the cell's rectangle makes Qt hide the tip once the cursor leaves that
                // cell.
                QToolTip::showText(help->globalPos(), GetColourName(i), this, cell.ToQRect());
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void CColourPopup::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAt(event->position().toPoint());
    // Gaps and margins leave the current cell as it is, and moving within one cell sends nothing,
    // so the parent gets one message per change.
    if (index != -1 && index != m_nCurrentSel)
        ChangeSelection(index);
}

void CColourPopup::mousePressEvent(QMouseEvent* event)
{
    // A press outside ends the popup at once, as the release outside would.
    if (!rect().contains(event->position().toPoint()))
        EndSelection(false);
}

void CColourPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // A release anywhere inside accepts the current selection, even if the cursor is over a gap at
    // that moment; outside it cancels.
    EndSelection(rect().contains(event->position().toPoint()));
}

void CColourPopup::keyPressEvent(QKeyEvent* event)
{
    const bool hasDefault = !m_strDefaultText.isEmpty();
    const bool hasCustom = !m_strCustomText.isEmpty();
    const int current = m_nCurrentSel;
    const int last = m_nNumColours - 1;
    // Where a move past the cells lands: the other-colour box, the automatic box or cell 0.
    const int pastEnd = hasCustom ? kCustomBox : hasDefault ? kDefaultBox : 0;
    // Where a move before the cells lands: the automatic box, the other-colour box or 39.
    const int beforeStart = hasDefault ? kDefaultBox : hasCustom ? kCustomBox : last;
    // Down and Right: from the automatic box to cell 0, from the other-colour box to the
    // automatic box (or cell 0), from a cell by the step, past the last cell to pastEnd.
    const auto forward = [&](int step) {
        // The other-colour box has to be tested before the general test for below 0, which covers
        // the automatic box and no selection.
        if (current == kCustomBox)
            return hasDefault ? int(kDefaultBox) : 0;
        if (current < 0)
            return 0;
        // With 40 cells, Down from 31 reaches 39, while Down from 35 would give 43 and so goes to
        // pastEnd. The column is not kept when moving past the end.
        return current + step > last ? pastEnd : current + step;
    };
    int next = current;
    switch (event->key()) {
    case Qt::Key_Down:
        next = forward(m_nNumColumns);
        break;
    case Qt::Key_Up:
        // Up from cell 8 gives 0, and from cell 3 it leaves the grid through beforeStart. From the
        // other-colour box, or with nothing selected, it lands on the last cell.
        if (current >= m_nNumColumns)
            next = current - m_nNumColumns;
        else if (current >= 0)
            next = beforeStart;
        else if (current == kDefaultBox)
            next = hasCustom ? kCustomBox : last;
        else
            next = last;
        break;
    case Qt::Key_Right:
        next = forward(1);
        break;
    case Qt::Key_Left:
        // Left runs through the cells in index order, so from cell 16 at the start of a row it
        // goes to 15 at the end of the row above.
        if (current > 0)
            next = current - 1;
        else if (current == 0)
            next = beforeStart;
        else if (current == kDefaultBox)
            next = hasCustom ? kCustomBox : last;
        else
            next = last;
        break;
    case Qt::Key_Escape:
        m_crColour = m_crInitialColour;
        EndSelection(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Ends with the current selection; if that is the other-colour box, the colour dialog
        // opens at this point.
        EndSelection(true);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Reached by the arrow keys alone, as the other cases return earlier. Moving by key reports to
    // the parent just as moving the mouse does.
    ChangeSelection(next);
}

void CColourPopup::closeEvent(QCloseEvent* event)
{
    // Closed by the window system (another window activated): the choice is abandoned.
    EndSelection(false);
    QWidget::closeEvent(event);
}

void CColourPopup::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    dc.setFont(m_Font);
    if (!m_strDefaultText.isEmpty())
        DrawCell(&dc, kDefaultBox);
    for (int i = 0; i < m_nNumColours; ++i)
        DrawCell(&dc, i);
    if (!m_strCustomText.isEmpty())
        DrawCell(&dc, kCustomBox);
    // The raised frame is drawn last so that it lies over the cells and boxes.
    CRect client(0, 0, width(), height());
    DrawEdge(&dc, &client, EDGE_RAISED, BF_RECT);
}

void CColourPopup::DrawCell(QPainter* dc, int index)
{
    // Current is the cell the user is on, and chosen is the cell that matched the opening colour.
    // When both are the same cell, current wins, so the lighter background is left out and the
    // edge is raised.
    const bool current = m_nCurrentSel == index;
    const bool chosen = m_nChosenColourSel == index && !current;
    // Raised for the current cell, sunken for the opening one and none for the rest. The rectangle
    // is taken by value, so the caller's copy stays unchanged for the drawing that follows.
    auto drawEdgeRule = [&](CRect rect) {
        if (current)
            DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        else if (m_nChosenColourSel == index)
            DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
    };
    auto drawBoxText = [&](CRect rect, const QString& text) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawText(dc, text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    if (index == kDefaultBox) {
        CRect rect = m_DefaultTextRect;
        FillSolidRect(dc, rect, GetSysColor(COLOR_3DFACE));
        CRect inner = rect;
        inner.DeflateRect(1, 1);
        FillSolidRect(dc, inner, GetSysColor(chosen ? COLOR_3DLIGHT : COLOR_3DFACE));
        CRect outline = inner;
        // With a margin of 2 and a box from (2, 2) to (146, 27), inner is (3, 3) to (145, 26) and
        // this outline (7, 7) to (141, 22).
        outline.DeflateRect(2 * m_nMargin, 2 * m_nMargin);
        dc->setPen(MakePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW)));
        dc->setBrush(Qt::NoBrush);
        Rectangle(dc, outline);
        drawEdgeRule(inner);
        drawBoxText(inner, m_strDefaultText);
        return;
    }
    if (index == kCustomBox) {
        CRect rect = m_CustomTextRect;
        // The top strip of two margins is left for the separator, a dark line with a light one
        // directly below it that looks like a groove. With a margin of 2 and a box starting at y
        // 123, the lines lie at 123 and 124 and the button area starts at 127.
        rect.top += 2 * m_nMargin;
        FillSolidRect(dc, rect, GetSysColor(COLOR_3DFACE));
        const int lineLeft = m_CustomTextRect.left + 2 * m_nMargin;
        const int lineWidth = m_CustomTextRect.Width() - 4 * m_nMargin;
        FillSolidRect(dc, lineLeft, m_CustomTextRect.top, lineWidth, 1, GetSysColor(COLOR_3DSHADOW));
        FillSolidRect(dc, lineLeft, m_CustomTextRect.top + 1, lineWidth, 1, GetSysColor(COLOR_3DHILIGHT));
        rect.DeflateRect(1, 1);
        FillSolidRect(dc, rect, GetSysColor(chosen ? COLOR_3DLIGHT : COLOR_3DFACE));
        drawEdgeRule(rect);
        drawBoxText(rect, m_strCustomText);
        return;
    }
    // After the two boxes have been handled, any other index without a colour, such as -1, draws
    // nothing; this also protects the table access below.
    if (index < 0 || index >= m_nNumColours)
        return;
    const CRect rect = GetCellRect(index);
    FillSolidRect(dc, rect, GetSysColor(chosen ? COLOR_3DHILIGHT : COLOR_3DFACE));
    drawEdgeRule(rect);
    CRect swatch = rect;
    // Leaves room around the colour for the edge drawn just before: a cell of 18 with a margin of
    // 2 shows a 12 pixel swatch.
    swatch.DeflateRect(m_nMargin + 1, m_nMargin + 1);
    dc->setPen(MakePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW)));
    dc->setBrush(MakeBrush(m_crColours[index].crColour));
    Rectangle(dc, swatch);
}
