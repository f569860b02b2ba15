#include "MenuTreeDrag.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>

namespace {

const QString kMenuDragFormat = QStringLiteral("application/x-kavra-menu-tree");
// Within this many pixels of an edge, a drag scrolls the target tree.
constexpr int kScrollMargin = 10;

// The process and the tree: a drag from another process or another tree never matches.
QByteArray dragToken(const QTreeWidget* tree)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':'
        + QByteArray::number(quintptr(tree), 16);
}

} // namespace

namespace MenuTreeDrag {

QMimeData* MimeFor(const QTreeWidget* sourceTree)
{
    auto* data = new QMimeData;
    data->setData(kMenuDragFormat, dragToken(sourceTree));
    return data;
}

bool IsFromTree(const QMimeData* data, const QTreeWidget* sourceTree)
{
    return data && sourceTree && data->hasFormat(kMenuDragFormat)
        && data->data(kMenuDragFormat) == dragToken(sourceTree);
}

void SetDropHilite(QTreeWidgetItem* item, bool on)
{
    if (!item)
        return;
    const QTreeWidget* tree = item->treeWidget();
    const QPalette palette = tree ? tree->palette() : QPalette();
    item->setData(0, Qt::BackgroundRole, on ? QVariant(palette.brush(QPalette::Highlight)) : QVariant());
    item->setData(0, Qt::ForegroundRole, on ? QVariant(palette.brush(QPalette::HighlightedText)) : QVariant());
}

} // namespace MenuTreeDrag

// ---- the drag source

CMenuDragTree::CMenuDragTree(QWidget* parent) : QTreeWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void CMenuDragTree::startDrag(Qt::DropActions)
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    setCurrentItem(item);
    MenuTreeDrag::SetDropHilite(item, true);
    auto* drag = new QDrag(this);
    drag->setMimeData(MenuTreeDrag::MimeFor(this));
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
    MenuTreeDrag::SetDropHilite(item, false);
}

// ---- the drop target

CTreeDropTarget::CTreeDropTarget(IControlParent* owner, QTreeWidget* sourceTree, QTreeWidget* targetTree)
    : QObject(targetTree)
    , m_pOwner(owner)
    , m_pSourceTree(sourceTree)
    , m_pTargetTree(targetTree)
{
    targetTree->setAcceptDrops(true);
    targetTree->viewport()->setAcceptDrops(true);
    targetTree->viewport()->installEventFilter(this);
}

bool CTreeDropTarget::Accepts(const QMimeData* data) const
{
    return m_pSourceTree && MenuTreeDrag::IsFromTree(data, m_pSourceTree);
}

void CTreeDropTarget::Hilite(QTreeWidgetItem* item)
{
    if (item == m_hHilite)
        return;
    MenuTreeDrag::SetDropHilite(m_hHilite, false);
    m_hHilite = item;
    MenuTreeDrag::SetDropHilite(m_hHilite, true);
}

void CTreeDropTarget::AutoScroll(const QPoint& position)
{
    const QRect area = m_pTargetTree->viewport()->rect();
    QScrollBar* vertical = m_pTargetTree->verticalScrollBar();
    QScrollBar* horizontal = m_pTargetTree->horizontalScrollBar();
    if (position.y() > area.bottom() - kScrollMargin)
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (position.y() < area.top() + kScrollMargin)
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
    if (position.x() < area.left() + kScrollMargin)
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (position.x() > area.right() - kScrollMargin)
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

bool CTreeDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pTargetTree || watched != m_pTargetTree->viewport())
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        // Drags from anything but the page's own menu tree are refused.
        if (!Accepts(move->mimeData())) {
            move->ignore();
            return true;
        }
        if (event->type() == QEvent::DragMove) {
            const QPoint position = move->position().toPoint();
            QTreeWidgetItem* item = m_pTargetTree->itemAt(position);
            if (item)
                item->setExpanded(true);
            Hilite(item);
            AutoScroll(position);
        }
        move->setDropAction(move->modifiers().testFlag(Qt::ShiftModifier) ? Qt::MoveAction : Qt::CopyAction);
        move->accept();
        return true;
    }
    case QEvent::DragLeave:
        Hilite(nullptr);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!Accepts(drop->mimeData())) {
            drop->ignore();
            Hilite(nullptr);
            return true;
        }
        QTreeWidgetItem* target = m_hHilite ? m_hHilite : m_pTargetTree->itemAt(drop->position().toPoint());
        Hilite(nullptr);
        QTreeWidget* source = m_pSourceTree;
        // A target tree without images takes the source tree's size of them.
        if (m_pTargetTree->iconSize().isEmpty())
            m_pTargetTree->setIconSize(source->iconSize());
        drop->setDropAction(drop->modifiers().testFlag(Qt::ShiftModifier) ? Qt::MoveAction : Qt::CopyAction);
        drop->accept();
        QTreeWidgetItem* dragged = source->currentItem();
        if (dragged && !dragged->isSelected())
            dragged = nullptr;
        if (m_pOwner)
            m_pOwner->OnDropItem(source, dragged, m_pTargetTree, target);
        return true;
    }
    default:
        return false;
    }
}
