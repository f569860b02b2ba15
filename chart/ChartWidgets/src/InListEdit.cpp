/*
 * Edits one cell of a report list in a box laid over the list's viewport and reports the outcome
 * as an end-of-label-edit notification. The ending keys only move the focus to the list; losing
 * the focus is what sends the text, hides the box and schedules its deletion.
 */
#include "ChartWidgets/InListEdit.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "Notify.h"

#include "platform/DlgCtrlId.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QFontMetrics>
#include <QKeyEvent>

CInListEdit::CInListEdit(CReportListCtrl* list, int item, int subItem, const QString& text, int controlId)
    : QLineEdit(list->viewport()), m_pList(list), m_iItem(item), m_iSubItem(subItem), m_sInitText(text)
{
    SetDlgCtrlID(this, controlId);
    setFont(list->font());
    setText(text);
}

CInListEdit::~CInListEdit() = default;

void CInListEdit::SendEndLabelEdit(CReportListCtrl* list, int controlId, int item, int subItem, const QString* text)
{
    if (!list)
        return;
    NMLVDISPINFO info;
    info.hdr.hwndFrom = list->GetSafeHwnd();
    info.hdr.idFrom = UINT_PTR(controlId);
    info.hdr.code = LVN_ENDLABELEDITW;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = item;
    info.item.iSubItem = subItem;
    // A null pointer tells the receiver that the edit was cancelled. Otherwise this points into
    // the caller's string, which must outlive both sends.
    info.item.pszText = text ? reinterpret_cast<const char16_t*>(text->utf16()) : nullptr;
    info.item.cchTextMax = text ? int(text->size()) : 0;
    const WPARAM listId = WPARAM(GetDlgCtrlID(list));
    SendMessage(list->GetSafeHwnd(), WM_NOTIFY, listId, LPARAM(&info));
    SendToParent(list, WM_NOTIFY, listId, LPARAM(&info));
}

bool CInListEdit::EndsWithKey(const QKeyEvent* event, QWidget* list, bool& cancelled)
{
    const int key = event->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Set before the focus moves, because setFocus can run focusOutEvent at once and that reads
    // the flag.
    if (key == Qt::Key_Escape)
        cancelled = true;
    if (list)
        list->setFocus(Qt::OtherFocusReason);
    return true;
}

void CInListEdit::keyPressEvent(QKeyEvent* event)
{
    if (EndsWithKey(event, m_pList, m_bESC))
        return;
    QLineEdit::keyPressEvent(event);
    if (!event->text().isEmpty())
        WidenToText();
}

// A text longer than the box widens it, up to the list's right edge.
void CInListEdit::WidenToText()
{
    if (!m_pList)
        return;
    // Text 70 wide wants 75. A box 40 wide at x 100 in a viewport of 160 then grows to 60, where
    // the viewport ends.
    const int wanted = QFontMetrics(m_pList->font()).horizontalAdvance(text()) + 5;
    if (wanted <= width())
        return;
    resize(std::min(wanted, m_pList->viewport()->width() - x()), height());
}

void CInListEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (m_bEnded)
        return;
    // Set before the notification, so that a further loss of focus while it is handled does not
    // report the edit twice.
    m_bEnded = true;
    const QString current = text();
    SendEndLabelEdit(m_pList, GetDlgCtrlID(this), m_iItem, m_iSubItem, m_bESC ? nullptr : &current);
    hide();
    // Deletion waits for the event loop, since the box is still inside its own event handler.
    deleteLater();
}
