#include "ChartWidgets/ListCtrlExSubEdit.h"

#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

CListCtrlEx_SubEdit::CListCtrlEx_SubEdit(CListCtrlEx* list, int row, int column, const QString& text)
    : QLineEdit(list->viewport()), m_pListCtrl(list), m_nRow(row), m_nColumn(column), m_strInitText(text)
{
    SetDlgCtrlID(this, CListCtrlEx::kEditBoxId);
    setFont(list->font());
    setFrame(true);
    setText(text);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& current) {
        if (m_pListCtrl && m_pListCtrl->m_hChangeListener && IsWindow(m_pListCtrl->m_hChangeListener)) {
            QString copy = current;
            SendMessage(m_pListCtrl->m_hChangeListener, WM_LISTCTRLEX_EDITCHANGE, 0, LPARAM(&copy));
        }
    });
}

CListCtrlEx_SubEdit::~CListCtrlEx_SubEdit() = default;

// Tab and Shift+Tab stay with the box instead of moving the dialog's focus.
bool CListCtrlEx_SubEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CListCtrlEx_SubEdit::MoveTo(int row, int column)
{
    QPointer<CListCtrlEx> list = m_pListCtrl;
    if (!list)
        return;
    list->setFocus(Qt::OtherFocusReason); // ends this edit
    list->EditSubItem(row, column);
}

void CListCtrlEx_SubEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_pListCtrl) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int columns = m_pListCtrl->header() ? m_pListCtrl->GetColumnCount() : 2;
    const int rows = m_pListCtrl->GetItemCount();
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        m_bESC = true;
        m_pListCtrl->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        MoveTo(m_nRow + 1, 0);
        return;
    case Qt::Key_Tab:
        if (m_nColumn + 1 < columns)
            MoveTo(m_nRow, m_nColumn + 1);
        else
            MoveTo(m_nRow + 1, 0);
        return;
    case Qt::Key_Backtab:
        if (m_nColumn > 0)
            MoveTo(m_nRow, m_nColumn - 1);
        else if (m_nRow > 0)
            MoveTo(m_nRow - 1, 2);
        return;
    case Qt::Key_Up:
        if (m_nRow > 0)
            MoveTo(m_nRow - 1, m_nColumn);
        return;
    case Qt::Key_Down:
        MoveTo(m_nRow + 1, m_nColumn);
        return;
    case Qt::Key_Home:
        if (control) {
            MoveTo(0, m_nColumn);
            return;
        }
        break;
    case Qt::Key_End:
        if (control) {
            MoveTo(rows - 1, m_nColumn);
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return; // moves on the release
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
    if (!event->text().isEmpty())
        WidenToText();
}

void CListCtrlEx_SubEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (m_pListCtrl && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int page = m_pListCtrl->GetCountPerPage();
        const int last = m_pListCtrl->GetItemCount() - 1;
        const int row = event->key() == Qt::Key_PageUp ? std::max(0, m_nRow - page) : std::min(last, m_nRow + page);
        MoveTo(row, m_nColumn);
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

// A text longer than the box widens it, up to the list's width.
void CListCtrlEx_SubEdit::WidenToText()
{
    if (!m_pListCtrl)
        return;
    const int needed = QFontMetrics(m_pListCtrl->font()).horizontalAdvance(text()) + 5;
    if (needed <= width())
        return;
    const int room = m_pListCtrl->viewport()->width() - x();
    resize(std::min(needed, room), height());
}

void CListCtrlEx_SubEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (m_bEnded)
        return;
    m_bEnded = true;
    const QString current = text();
    if (m_pListCtrl)
        m_pListCtrl->EndInPlaceEdit(CListCtrlEx::kEditBoxId, m_nRow, m_nColumn, m_bESC ? nullptr : &current);
    hide();
    deleteLater();
}
