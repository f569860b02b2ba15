/*
 * Recognises the start of a drag from the tree by hand. A left press on an item is kept in
 * m_pPressed, a move that goes far enough clears it and calls the handler, and a release clears it
 * too, so one press gives at most one call. The drop highlight is separate state, set from
 * outside.
 */
#include "objects/IndicateObjectTree.h"

#include <QApplication>
#include <QMouseEvent>

namespace indicate_page {

ObjectTree::ObjectTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setExpandsOnDoubleClick(false);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ObjectTree::SetDropHighlight(QTreeWidgetItem* item)
{
    if (item == m_pDropHighlight)
        return;
    if (m_pDropHighlight)
        m_pDropHighlight->setBackground(0, QBrush());
    m_pDropHighlight = item;
    if (item)
        item->setBackground(0, palette().highlight().color().lighter(150));
}

void ObjectTree::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    m_pPressed = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    m_pressPoint = event->position().toPoint();
}

void ObjectTree::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: with a limit of 10, 6 across and 4 down is enough.
    if (m_pPressed && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        QTreeWidgetItem* item = m_pPressed;
        // Cleared before the call, so that moves arriving while the handler runs do not start a
        // second drag.
        m_pPressed = nullptr;
        if (m_beginDrag)
            m_beginDrag(item, m_pressPoint);
        return;
    }
    // The view's own move handling would select the items under a held button.
    if (!(event->buttons() & Qt::LeftButton))
        QTreeWidget::mouseMoveEvent(event);
}

void ObjectTree::mouseReleaseEvent(QMouseEvent* event)
{
    m_pPressed = nullptr;
    QTreeWidget::mouseReleaseEvent(event);
}

} // namespace indicate_page
