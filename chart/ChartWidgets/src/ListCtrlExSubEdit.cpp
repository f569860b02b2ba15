/*
 * Edits a list cell in place and lets the keyboard carry the edit from cell to cell. Key presses
 * compute a target row and column and hand it to MoveTo(), which ends this edit by moving the
 * focus to the list and then opens one on the target. Each change of the text is also sent to the
 * listener window the list names, if it still exists.
 */
#include "ChartWidgets/ListCtrlExSubEdit.h"

#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

CListCtrlEx_SubEdit::CListCtrlEx_SubEdit(CListCtrlEx* list, int row, int column, const QString& text)
    : CInListEdit(list, row, column, text, CListCtrlEx::kEditBoxId)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& current) {
        CListCtrlEx* owner = ListCtrl();
        if (owner && owner->m_hChangeListener && IsWindow(owner->m_hChangeListener)) {
            QString copy = current;
            // The message carries the address of a local copy, so the listener must take the text
            // before it returns.
            SendMessage(owner->m_hChangeListener, WM_LISTCTRLEX_EDITCHANGE, 0, LPARAM(&copy));
        }
    });
}

CListCtrlEx* CListCtrlEx_SubEdit::ListCtrl() const
{
    return static_cast<CListCtrlEx*>(List());
}

CListCtrlEx_SubEdit::~CListCtrlEx_SubEdit() = default;

// Tab and Shift+Tab stay with the box instead of moving the dialog's focus.
bool CListCtrlEx_SubEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Handled before QLineEdit sees it, because the base class would use Tab to move the
            // focus.
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CListCtrlEx_SubEdit::MoveTo(int row, int column)
{
    // Taken into a local first: once the focus has moved this edit is over, and the next call
    // should not depend on it.
    QPointer<CListCtrlEx> list = ListCtrl();
    if (!list)
        return;
    list->setFocus(Qt::OtherFocusReason); // ends this edit
    list->EditSubItem(row, column);
}

void CListCtrlEx_SubEdit::keyPressEvent(QKeyEvent* event)
{
    CListCtrlEx* owner = ListCtrl();
    if (!owner) {
        CInListEdit::keyPressEvent(event);
        return;
    }
    // Without a header the list counts as having two columns.
    const int columns = owner->header() ? owner->GetColumnCount() : 2;
    const int rows = owner->GetItemCount();
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        CInListEdit::keyPressEvent(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        MoveTo(Row() + 1, 0);
        return;
    case Qt::Key_Tab:
        // With three columns, Tab in column 1 of row 4 goes to column 2, and from there to column
        // 0 of row 5.
        if (Column() + 1 < columns)
            MoveTo(Row(), Column() + 1);
        else
            MoveTo(Row() + 1, 0);
        return;
    case Qt::Key_Backtab:
        if (Column() > 0)
            MoveTo(Row(), Column() - 1);
        else if (Row() > 0)
            MoveTo(Row() - 1, 2);
        return;
    case Qt::Key_Up:
        if (Row() > 0)
            MoveTo(Row() - 1, Column());
        return;
    case Qt::Key_Down:
        MoveTo(Row() + 1, Column());
        return;
    case Qt::Key_Home:
        // Without Ctrl, Home and End fall through to the edit box and move the caret.
        if (control) {
            MoveTo(0, Column());
            return;
        }
        break;
    case Qt::Key_End:
        if (control) {
            MoveTo(rows - 1, Column());
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return; // moves on the release
    default:
        break;
    }
    CInListEdit::keyPressEvent(event);
}

void CListCtrlEx_SubEdit::keyReleaseEvent(QKeyEvent* event)
{
    CListCtrlEx* owner = ListCtrl();
    if (owner && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int page = owner->GetCountPerPage();
        const int last = owner->GetItemCount() - 1;
        // The target is held inside the list. With 20 rows and a page of 8, Page Down from row 15
        // gives min(19, 23) = 19, and Page Up from row 5 gives max(0, -3) = 0.
        const int row = event->key() == Qt::Key_PageUp ? std::max(0, Row() - page) : std::min(last, Row() + page);
        MoveTo(row, Column());
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}
