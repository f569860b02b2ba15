/*
 * Lays a drop-down over a cell of the list and reports the chosen text, or a cancel, when it
 * closes. Choosing an entry, Escape and losing the focus lead to Finish(), which sends the result
 * to the list and deletes the box. The flag set there makes later calls harmless, since one
 * closing can reach it more than once.
 */
#include "ChartWidgets/ListCtrlExSubCombo.h"

#include "ChartWidgets/InListEdit.h"
#include "ChartWidgets/ListCtrlEx.h"

#include "platform/DlgCtrlId.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

CListCtrlEx_SubCombo::CListCtrlEx_SubCombo(CListCtrlEx* list, int row, int column, const QStringList& texts,
                                           int selection)
    : QComboBox(list->viewport()), m_pListCtrl(list), m_nRow(row), m_nColumn(column), m_nSel(selection)
{
    SetDlgCtrlID(this, CListCtrlEx::kDropListId);
    setFont(list->font());
    setMaxVisibleItems(15);
    addItems(texts);
    setCurrentIndex(selection >= 0 && selection < texts.size() ? selection : -1);
    // Escape in the open list gives up, as in the closed drop-down.
    view()->installEventFilter(this);
}

CListCtrlEx_SubCombo::~CListCtrlEx_SubCombo() = default;

bool CListCtrlEx_SubCombo::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is noted here and passed on, so the list still closes and hidePopup() queues the end.
    if (watched == view() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_bESC = true;
    return QComboBox::eventFilter(watched, event);
}

void CListCtrlEx_SubCombo::hidePopup()
{
    QComboBox::hidePopup();
    if (m_bEnded)
        return;
    // The list closes before the combo box takes the chosen entry: the focus goes back once
    // it has.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // With nothing selected the first entry is taken.
            if (currentIndex() < 0 && count() > 0)
                setCurrentIndex(0);
            // Moving the focus normally ends the box through focusOutEvent(); the call below
            // covers the case where it did not.
            if (m_pListCtrl)
                m_pListCtrl->setFocus(Qt::OtherFocusReason);
            Finish();
        },
        Qt::QueuedConnection);
}

void CListCtrlEx_SubCombo::keyPressEvent(QKeyEvent* event)
{
    if (!CInListEdit::EndsWithKey(event, m_pListCtrl, m_bESC))
        QComboBox::keyPressEvent(event);
}

void CListCtrlEx_SubCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down's own list takes the focus while it is open.
    if (event->reason() == Qt::PopupFocusReason || view()->isVisible())
        return;
    Finish();
}

void CListCtrlEx_SubCombo::Finish()
{
    if (m_bEnded)
        return;
    // Set before the message and hide(), as either may take the focus away and come back here.
    m_bEnded = true;
    const QString current = currentText();
    // A null text tells the receiver that the edit was cancelled.
    CInListEdit::SendEndLabelEdit(m_pListCtrl, CListCtrlEx::kDropListId, m_nRow, m_nColumn, m_bESC ? nullptr : &current);
    hide();
    deleteLater();
}
