/*
 * Shows a one-column tree and passes what the user does in it to the owning CStdTreeCtrl.
 * Selection, clicks and Enter are direct calls, while a changed item is posted as a message, and
 * just when check boxes are on and the control has a window. The control is held by a plain
 * pointer and must outlive the signals.
 */
#include "TreeWindow.h"

#include "FormControls/StdTreeCtrl.h"
#include "platform/Window.h"
#include "platform/WinMessages.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace formcontrols {

CTreeWindow::CTreeWindow(CStdTreeCtrl* ctrl, QWidget* parent) : QTreeWidget(parent), m_pCtrl(ctrl)
{
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* now, QTreeWidgetItem* before) { m_pCtrl->OnSelChanged(now, before); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { m_pCtrl->OnItemClicked(item); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { m_pCtrl->OnItemDblClicked(item); });
    // The mark is read once the view has changed it: the change is posted to the control.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (m_pCtrl->m_bCheckBox && m_pCtrl->m_hWnd)
            PostMessage(m_pCtrl->m_hWnd, WM_USER + 52, WPARAM(m_pCtrl->HandleOf(item)), 0);
    });
}

void CTreeWindow::keyPressEvent(QKeyEvent* event)
{
    // The tree handles the key first, so OnEnterKey sees the state that the key press left behind.
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_pCtrl->OnEnterKey();
}

} // namespace formcontrols
