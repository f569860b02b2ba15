// Dragging a tree node of the composition page: an object onto another pane (or onto the
// tree's empty space, a pane of its own), a pane onto another pane's place, and either out
// of the tree to delete it. The tree holds the mouse while a node is dragged, and what lies
// under the mouse decides the drop; nothing waits in a drag loop of its own.
#include "ChartDialogs/ConfigSubSetting.h"

#include "ChartDialogs/PreviewChart.h"
#include "config/composition/CompositionRules.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

namespace rules = composition_rules;

namespace {


// The cursors of the drop zones: over a node, over the tree's empty space, outside.
const QCursor& CompositionDropCursor(int zone)
{
    static const QCursor cursors[] = {QCursor(Qt::DragMoveCursor), QCursor(Qt::ForbiddenCursor),
                                      QCursor(Qt::DragLinkCursor)};
    return cursors[std::clamp(zone, 0, 2)];
}

} // namespace

bool CConfigSubSetting::TreeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !m_pDragItem) {
            m_pressPos = mouse->position().toPoint();
            m_pPressItem = m_pTree->itemAt(m_pressPos);
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pDragItem) {
            DragMove(mouse->globalPosition().toPoint());
            return true;
        }
        if (m_pPressItem && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            QTreeWidgetItem* item = m_pPressItem;
            m_pPressItem = nullptr;
            if (CanDrag(item)) {
                BeginDrag(item);
                DragMove(mouse->globalPosition().toPoint());
                return true;
            }
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pPressItem = nullptr;
        if (m_pDragItem && mouse->button() == Qt::LeftButton) {
            EndDrag(mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool CConfigSubSetting::CanDrag(const QTreeWidgetItem* item) const
{
    if (!item || !m_pWorkChart)
        return false;
    if (!item->parent()) {
        // A pane moves whole, unless it holds the price object.
        for (int i = 0; i < item->childCount(); ++i) {
            if (rules::NodeKind(item->child(i)->data(0, rules::kNodeDataRole).toInt()) == rules::kPriceKind)
                return false;
        }
        return item->childCount() > 0;
    }
    // The price object and the overlapped objects stay where they are.
    const int kind = rules::NodeKind(item->data(0, rules::kNodeDataRole).toInt());
    return kind != rules::kPriceKind && kind != rules::kOverlapKind;
}

void CConfigSubSetting::BeginDrag(QTreeWidgetItem* item)
{
    m_pDragItem = item;
    m_pTree->setCurrentItem(item);
    // The node's text follows the mouse; it never stands between the mouse and what is below.
    m_pDragImage = new QLabel(item->text(0), window());
    m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDragImage->setFrameShape(QFrame::Box);
    m_pDragImage->setAutoFillBackground(true);
    m_pDragImage->adjustSize();
    m_pDragImage->show();
    m_pDragImage->raise();
    m_dropZone = DropZone::Tree;
    m_pTree->viewport()->grabMouse(CompositionDropCursor(0));
}

void CConfigSubSetting::DragMove(const QPoint& global)
{
    if (m_pDragImage)
        m_pDragImage->move(m_pDragImage->parentWidget()->mapFromGlobal(global) + QPoint(12, 8));
    QWidget* under = QApplication::widgetAt(global);
    QWidget* viewport = m_pTree->viewport();
    if (under && (under == m_pTree || m_pTree->isAncestorOf(under))) {
        QTreeWidgetItem* item = m_pTree->itemAt(viewport->mapFromGlobal(global));
        m_dropZone = item ? DropZone::Tree : DropZone::TreeNoItem;
        SetDropHighlight(item ? (item->parent() ? item->parent() : item) : nullptr);
    } else {
        m_dropZone = DropZone::Outside;
        SetDropHighlight(nullptr);
    }
    viewport->setCursor(CompositionDropCursor(m_dropZone == DropZone::Tree         ? 0
                                              : m_dropZone == DropZone::TreeNoItem ? 1
                                                                                   : 2));
}

void CConfigSubSetting::SetDropHighlight(QTreeWidgetItem* pane)
{
    if (m_pDropItem == pane)
        return;
    if (m_pDropItem)
        m_pDropItem->setBackground(0, QBrush());
    m_pDropItem = pane;
    if (m_pDropItem)
        m_pDropItem->setBackground(0, m_pTree->palette().highlight().color().lighter(160));
}

void CConfigSubSetting::EndDrag(const QPoint& global)
{
    DragMove(global);
    QWidget* viewport = m_pTree->viewport();
    viewport->releaseMouse();
    viewport->unsetCursor();
    delete m_pDragImage;
    m_pDragImage = nullptr;
    SetDropHighlight(nullptr);
    QTreeWidgetItem* dragged = m_pDragItem;
    m_pDragItem = nullptr;
    const DropZone zone = m_dropZone;
    m_dropZone = DropZone::None;
    if (zone == DropZone::Outside) {
        DeleteSelectedObject();
        return;
    }
    const bool pane = !dragged->parent();
    const int source = pane ? dragged->data(0, rules::kNodeDataRole).toInt() : dragged->parent()->data(0, rules::kNodeDataRole).toInt();
    const int object = pane ? -1 : rules::NodePosition(dragged->data(0, rules::kNodeDataRole).toInt());
    QTreeWidgetItem* at = m_pTree->itemAt(viewport->mapFromGlobal(global));
    // A pane dropped on no node stays; an object there gets a pane of its own.
    if (!at && pane)
        return;
    const int target = at ? (at->parent() ? at->parent() : at)->data(0, rules::kNodeDataRole).toInt() : -1;
    if (!m_pWorkChart || m_pWorkChart->MoveFMChartObj(source, object, target, -1) != 1)
        return;
    RaiseAfterEvent(1);
    ReadBackWorkChart();
}
