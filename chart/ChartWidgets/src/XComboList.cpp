/*
 * Shows a frameless pop-up list that paints its own rows and reports mouse, key and focus events
 * to an owner window by messages. It never closes itself; that is left to the owner. Draw mode 1
 * shows the text entries and mode 2 line thickness samples, and both the painting and the hit test
 * take their row height from step(). The selection follows clicks, the arrow keys and a timer that
 * polls the mouse, and the first Activate starts that timer.
 */
#include "ChartWidgets/XComboList.h"

#include "ChartWidgets/XListMessages.h"
#include "XListPainting.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/Window.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QTimerEvent>

CXComboList::CXComboList(HWND owner, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_owner(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    // Showing the list must activate it, because the keys and the focus loss that ends it reach
    // only a window with the focus.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

CXComboList::~CXComboList() = default;

int CXComboList::AddEntry(const QString& text)
{
    m_entries.append(text);
    return int(m_entries.size()) - 1;
}

int CXComboList::FindEntry(int start, const QString& text) const
{
    // A negative start searches from the first entry; a start past the end finds nothing and gives
    // -1.
    for (int i = std::max(start, 0); i < m_entries.size(); ++i) {
        if (m_entries[i] == text)
            return i;
    }
    return -1;
}

int CXComboList::EntryCount() const
{
    // In mode 2 the text entries don't count, so the selection and the hit test range over the
    // thickness rows.
    return m_nDrawMode == 2 ? m_nThicknessRows : int(m_entries.size());
}

int CXComboList::SetSelection(int index)
{
    // An index out of range selects row 0, even in an empty list, so the result is not proof that
    // a row exists.
    m_nSelection = index >= 0 && index < EntryCount() ? index : 0;
    update();
    return m_nSelection;
}

void CXComboList::GetEntryText(int index, QString& text) const
{
    // An index out of range leaves the caller's text as it was.
    if (index >= 0 && index < m_entries.size())
        text = m_entries[index];
}

void CXComboList::Activate(int)
{
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    if (!m_bFirstActivation)
        return;
    m_bFirstActivation = false;
    // Fits the height to whole rows of 14 pixels plus 4, once only: a height of 100 has 7 rows and
    // becomes 102.
    resize(width(), 4 + 14 * (height() / 14));
    m_hoverTimer.start(80, this);
}

int CXComboList::step() const
{
    const int rows = EntryCount();
    // Seven rows in a height of 102 give 100 / 7 + 1 = 15 pixels. An empty list gives 0 instead of
    // dividing by zero.
    return rows > 0 ? (height() - 2) / rows + 1 : 0;
}

int CXComboList::HitTest(const QPoint& point) const
{
    const int rows = EntryCount();
    const int s = step();
    for (int i = 0; i < rows; ++i) {
        // The lower bound belongs to the row and the upper one to the next, so no point hits two
        // rows: with a step of 15, y = 15 is row 0 and y = 16 is row 1.
        if (point.x() >= 0 && point.x() < width() && point.y() >= 1 + i * s && point.y() < 1 + (i + 1) * s)
            return i;
    }
    return -1;
}

void CXComboList::sendOwner(UINT message, WPARAM wParam)
{
    // The owner may be gone before the list, hence the IsWindow test. SendMessage returns only
    // when the owner has handled the message, so the event handlers send last and touch no member
    // afterwards.
    if (m_owner && IsWindow(m_owner))
        SendMessage(m_owner, message, wParam, 0);
}

void CXComboList::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    FillSolidRect(&dc, CRect(0, 0, width(), height()), RGB(255, 255, 255));
    const int s = step();
    if (m_nDrawMode == 1) {
        if (m_bHasFont) {
            dc.setFont(m_font);
        } else {
            QFont font(FontFamilyForFace(QStringLiteral("굴림체")));
            font.setPixelSize(12);
            dc.setFont(font);
        }
        for (int i = 0; i < m_entries.size(); ++i) {
            CRect row(0, 1 + i * s, width(), 1 + (i + 1) * s);
            SetBkMode(&dc, TRANSPARENT);
            if (i == m_nSelection) {
                FillSolidRect(&dc, CRect(row.left, row.top - 1, row.right, row.bottom - 1), GetSysColor(COLOR_HIGHLIGHT));
                SetTextColor(&dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                SetTextColor(&dc, GetSysColor(COLOR_WINDOWTEXT));
            }
            DrawText(&dc, m_entries[i], &row, DT_VCENTER);
        }
    } else if (m_nDrawMode == 2) {
        for (int i = 0; i < m_nThicknessRows; ++i) {
            const CRect row(0, i * s, width() - 1, (i + 1) * s);
            const bool selected = i == m_nSelection;
            if (selected)
                FillSolidRect(&dc, row, GetSysColor(COLOR_HIGHLIGHT));
            CRect inner = row;
            inner.DeflateRect(2, 1);
            inner.bottom -= 1;
            DrawThicknessSample(&dc, inner, i, GetSysColor(selected ? COLOR_BTNFACE : COLOR_3DSHADOW),
                                selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
        }
    }
}

void CXComboList::mousePressEvent(QMouseEvent* event)
{
    const int row = HitTest(event->position().toPoint());
    if (row >= 0 && row != m_nSelection) {
        m_nSelection = row;
        update();
    }
    // Sent after the selection is set, so that the owner finds the new row when it asks.
    sendOwner(XListMessages().comboLButtonUp, 0);
}

void CXComboList::mouseReleaseEvent(QMouseEvent*)
{
    sendOwner(XListMessages().comboLButtonUp, 0);
}

void CXComboList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sendOwner(XListMessages().comboReturn, 0);
        break;
    case Qt::Key_Escape:
        sendOwner(XListMessages().comboEscape, 0);
        break;
    case Qt::Key_Up:
        // The arrows stop at both ends instead of wrapping, and a move by key tells the owner
        // nothing until Return.
        if (m_nSelection > 0)
            SetSelection(m_nSelection - 1);
        break;
    case Qt::Key_Down:
        if (m_nSelection + 1 < EntryCount())
            SetSelection(m_nSelection + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void CXComboList::focusOutEvent(QFocusEvent* event)
{
    // The message sent below carries the selection in its wParam, whereas the Escape key sends the
    // same message with 0.
    QWidget::focusOutEvent(event);
    // The first two losses come from the list's own opening and re-activation.
    if (++m_nFocusLosses >= 3)
        sendOwner(XListMessages().comboEscape, WPARAM(m_nSelection));
}

void CXComboList::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_hoverTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Polling the cursor needs no mouse tracking. Off the rows the hit test gives -1 and the last
    // selection stays.
    const int row = HitTest(mapFromGlobal(QCursor::pos()));
    if (row >= 0 && row != m_nSelection) {
        m_nSelection = row;
        update();
    }
}
