/*
 * Copies a tree node with its subtree from one tree widget to another, or within one tree, by drag
 * and drop. The dragging tree starts in startDrag, makes the node current, highlights it and waits
 * while Qt runs the drag. Meanwhile the drop target, an event filter on the viewport, turns Qt's
 * drag events into the OnDrag and OnDrop calls. Dragging over a node highlights it, and that
 * highlight is what OnDrop later takes as the new parent. A drop only ever copies; for a move the
 * dragging tree deletes its own node once the drag has returned.
 */
#include "ChartWidgets/DragDropTreeCtrl.h"

#include "platform/WinStyles.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>

namespace {

// How near an edge (pixels) a drag scrolls the tree.
constexpr int kScrollMargin = 10;

DWORD keyStateOf(Qt::KeyboardModifiers modifiers)
{
    return modifiers & Qt::ShiftModifier ? MK_SHIFT : 0;
}

Qt::DropAction actionOf(DWORD effect)
{
    // Anything but a move, a link or no effect included, becomes a copy here.
    return effect == DROPEFFECT_MOVE ? Qt::MoveAction : Qt::CopyAction;
}

DWORD effectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::MoveAction:
        return DROPEFFECT_MOVE;
    case Qt::CopyAction:
        return DROPEFFECT_COPY;
    case Qt::LinkAction:
        return DROPEFFECT_LINK;
    // QDrag::exec reports a cancelled drag as IgnoreAction, which lands here as no effect, so the
    // dragged node is kept.
    default:
        return DROPEFFECT_NONE;
    }
}

CDragDropTreeCtrl* dragTreeOf(QObject* object)
{
    // Gives null for a plain QTreeWidget as well as for null. Callers use that to skip
    // highlighting and image lists, while the copying itself works with either kind of tree.
    return dynamic_cast<CDragDropTreeCtrl*>(object);
}

} // namespace

CTreeDropTarget::CTreeDropTarget() = default;
CTreeDropTarget::~CTreeDropTarget() = default;

BOOL CTreeDropTarget::Register(QTreeWidget* tree)
{
    if (!tree)
        return FALSE;
    tree->setAcceptDrops(true);
    tree->viewport()->setAcceptDrops(true);
    // In a scrolling view the viewport receives the drag events, so the filter sits there and the
    // event positions are already in the coordinates that itemAt expects.
    tree->viewport()->installEventFilter(this);
    return TRUE;
}

// Shift means move, anything else copy. OnDragOver and the drop event ask again through this
// method, so pressing or releasing Shift during the drag changes the outcome.
DWORD CTreeDropTarget::OnDragEnter(QWidget*, const QMimeData*, DWORD keyState, CPoint)
{
    return keyState & MK_SHIFT ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

DWORD CTreeDropTarget::OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point)
{
    m_pTargetTree = qobject_cast<QTreeWidget*>(window);
    if (QTreeWidget* tree = m_pTargetTree) {
        if (HTREEITEM node = tree->itemAt(QPoint(point.x, point.y))) {
            // Opening the node under the pointer lets the user reach nested targets without
            // letting go.
            node->setExpanded(true);
            if (CDragDropTreeCtrl* target = dragTreeOf(tree))
                target->SelectDropTarget(node);
        }
        // Near an edge (or past it) the tree scrolls a line or a column that way.
        const QRect client = tree->viewport()->rect();
        QScrollBar* vertical = tree->verticalScrollBar();
        QScrollBar* horizontal = tree->horizontalScrollBar();
        // QRect::bottom() is the last row inside. In a viewport 100 pixels high it is 99, so y
        // from 89 on scrolls down and y up to 10 scrolls up. One drag event moves one step, and
        // the scroll bar itself stops at its ends.
        if (point.y >= client.bottom() - kScrollMargin)
            vertical->setValue(vertical->value() + 1);
        else if (point.y <= client.top() + kScrollMargin)
            vertical->setValue(vertical->value() - 1);
        if (point.x <= client.left() + kScrollMargin)
            horizontal->setValue(horizontal->value() - horizontal->singleStep());
        else if (point.x >= client.right() - kScrollMargin)
            horizontal->setValue(horizontal->value() + horizontal->singleStep());
    }
    return OnDragEnter(window, data, keyState, point);
}

void CTreeDropTarget::OnDragLeave(QWidget* window)
{
    m_pTargetTree = qobject_cast<QTreeWidget*>(window);
    if (CDragDropTreeCtrl* target = dragTreeOf(window))
        target->SelectDropTarget(nullptr);
}

// Returns FALSE, with nothing changed in either tree, when no source window is set, no target tree
// is found or the source has no current item. eventFilter then ignores the drop.
BOOL CTreeDropTarget::OnDrop(QWidget* window, const QMimeData*, DWORD, CPoint)
{
    if (!m_hSourceTree)
        return FALSE;
    m_pSourceTree = qobject_cast<QTreeWidget*>(WindowOwner(m_hSourceTree));
    if (!m_pTargetTree)
        m_pTargetTree = qobject_cast<QTreeWidget*>(window);
    QTreeWidget* source = m_pSourceTree;
    QTreeWidget* target = m_pTargetTree;
    // The mime data carries nothing of the node. OnBegindrag made the dragged node current, and
    // that is how it is found here.
    HTREEITEM node = source ? source->currentItem() : nullptr;
    if (!target || !node)
        return FALSE;
    CDragDropTreeCtrl* targetTree = dragTreeOf(target);
    // Must be read before the highlight is cleared below. Without a highlighted node the copy goes
    // to the top level.
    HTREEITEM parent = targetTree ? targetTree->GetDropHilightItem() : nullptr;
    const CDragDropTreeCtrl* sourceTree = dragTreeOf(source);
    // The target borrows the source's images only when it has none, so a list of its own is never
    // replaced.
    if (targetTree && sourceTree && !sourceTree->GetImageList().isEmpty() && targetTree->GetImageList().isEmpty())
        targetTree->SetImageList(sourceTree->GetImageList());

    auto* copy = new QTreeWidgetItem(QStringList{node->text(0)});
    copy->setData(0, CDragDropTreeCtrl::ImageRole, 0);
    copy->setData(0, CDragDropTreeCtrl::SelectedImageRole, 0);
    if (targetTree && !targetTree->GetImageList().isEmpty())
        copy->setIcon(0, targetTree->GetImageList().first());
    if (parent)
        parent->addChild(copy);
    else
        target->addTopLevelItem(copy);
    // Set before the walk so that AddItem can recognise the new copy, and cleared after it because
    // the pointer has meaning only during one drop.
    m_hCopyRoot = copy;
    // The count is taken after the copy was added. A leaf dropped on itself now has one child, the
    // copy, and AddItem stops at it at once.
    if (node->childCount() > 0)
        AddItem(node->child(0), copy);
    m_hCopyRoot = nullptr;
    if (targetTree)
        targetTree->SelectDropTarget(nullptr);
    return TRUE;
}

// Copies the given node and the siblings after it under targetParent, descending into children by
// recursion. Callers therefore pass the first child to get a whole level.
void CTreeDropTarget::AddItem(HTREEITEM source, HTREEITEM targetParent)
{
    CDragDropTreeCtrl* targetTree = dragTreeOf(m_pTargetTree.data());
    for (HTREEITEM node = source; node;) {
        // The copy of the dragged node itself ends the walk: a drop into the node's own
        // subtree copies it once.
        if (node == m_hCopyRoot)
            return;
        int image = 0;
        int selectedImage = 0;
        GetItemImages(node, image, selectedImage);
        auto* copy = new QTreeWidgetItem(QStringList{node->text(0)});
        copy->setData(0, CDragDropTreeCtrl::ImageRole, 0);
        copy->setData(0, CDragDropTreeCtrl::SelectedImageRole, 0);
        if (targetTree && !targetTree->GetImageList().isEmpty())
            copy->setIcon(0, targetTree->GetImageList().first());
        targetParent->addChild(copy);
        if (node->childCount() > 0)
            AddItem(node->child(0), copy);
        // The next sibling is looked up by index in the parent. A node without a parent, or the
        // last child, ends the loop.
        QTreeWidgetItem* parent = node->parent();
        const int next = parent ? parent->indexOfChild(node) + 1 : -1;
        node = parent && next < parent->childCount() ? parent->child(next) : nullptr;
    }
}

void CTreeDropTarget::GetItemImages(HTREEITEM node, int& image, int& selectedImage) const
{
    image = node->data(0, CDragDropTreeCtrl::ImageRole).toInt();
    selectedImage = node->data(0, CDragDropTreeCtrl::SelectedImageRole).toInt();
}

// Returns true for the four drag events, so the view's own drag and drop handling never sees them.
// Other events pass through.
bool CTreeDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    auto* viewport = qobject_cast<QWidget*>(watched);
    QWidget* tree = viewport ? viewport->parentWidget() : nullptr;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QPoint at = drag->position().toPoint();
        const DWORD keys = keyStateOf(drag->modifiers());
        const DWORD effect = event->type() == QEvent::DragEnter
                                 ? OnDragEnter(tree, drag->mimeData(), keys, CPoint(at.x(), at.y()))
                                 : OnDragOver(tree, drag->mimeData(), keys, CPoint(at.x(), at.y()));
        // The action is set before accept(), which keeps it; Qt shows the matching cursor and
        // reports it to the dragging side.
        drag->setDropAction(actionOf(effect));
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        OnDragLeave(tree);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QPoint at = drop->position().toPoint();
        // The keys held at release decide. The action set on the event comes back from QDrag::exec
        // in the source tree and tells it whether to delete its node.
        const DWORD effect = OnDragEnter(tree, drop->mimeData(), keyStateOf(drop->modifiers()), CPoint(at.x(), at.y()));
        if (OnDrop(tree, drop->mimeData(), effect, CPoint(at.x(), at.y()))) {
            drop->setDropAction(actionOf(effect));
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

CDragDropTreeCtrl::CDragDropTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setDragEnabled(true);
    m_hWnd.Create(this, this, {}, QStringLiteral("CDragDropTreeCtrl"));
    m_dropTarget.Register(this);
}

CDragDropTreeCtrl::~CDragDropTreeCtrl()
{
    // Unhooks the filter while the viewport and the drop target both still exist; the member goes
    // before the base class does.
    viewport()->removeEventFilter(&m_dropTarget);
    m_hWnd.Reset();
}

LRESULT CDragDropTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Note the order of the arguments: selectedImage comes before image. An insertAfter that is null
// or no child of parent appends the item; after the first of three children, index 0, it is
// inserted at 1. The tree owns the result.
HTREEITEM CDragDropTreeCtrl::AddItem(HTREEITEM parent, const QString& text, HTREEITEM insertAfter, int selectedImage,
                                     int image, long data)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, ImageRole, image);
    item->setData(0, SelectedImageRole, selectedImage);
    // QVariant has no constructor for long, so without the cast the call would be ambiguous.
    item->setData(0, DataRole, qlonglong(data));
    // An image number outside the list is still stored but gives no icon.
    if (image >= 0 && image < m_images.size())
        item->setIcon(0, m_images[image]);
    const int count = parent ? parent->childCount() : topLevelItemCount();
    int at = count;
    if (insertAfter) {
        const int index = parent ? parent->indexOfChild(insertAfter) : indexOfTopLevelItem(insertAfter);
        if (index >= 0)
            at = index + 1;
    }
    if (parent)
        parent->insertChild(at, item);
    else
        insertTopLevelItem(at, item);
    return item;
}

// Only stores the list. Items already in the tree keep their icons, so set it before adding items.
void CDragDropTreeCtrl::SetImageList(const QList<QIcon>& images)
{
    m_images = images;
}

// Keeps at most one node highlighted, by its background. The old node is written to on the next
// call, so a node must lose the highlight before it is deleted.
void CDragDropTreeCtrl::SelectDropTarget(HTREEITEM item)
{
    if (m_hDropHilite)
        m_hDropHilite->setData(0, Qt::BackgroundRole, QVariant());
    m_hDropHilite = item;
    if (item)
        item->setData(0, Qt::BackgroundRole, palette().highlight());
}

int CDragDropTreeCtrl::OnBegindrag(HTREEITEM item)
{
    if (!item)
        return 0;
    setCurrentItem(item);
    SelectDropTarget(item);
    // Blocks until the drag ends. When a tree is dropped on itself, OnDrop runs inside this call.
    const DWORD effect = DoDragDrop(new QMimeData, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    SelectDropTarget(nullptr);
    if (effect == DROPEFFECT_MOVE) {
        if (m_hDropHilite == item)
            m_hDropHilite = nullptr;
        // Completes a move: deleting the item takes it and its subtree out of the tree.
        delete item;
    }
    return 0;
}

// The QDrag takes ownership of data. The second argument is not used: copy, move and link are
// offered every time, with copy as the default.
DWORD CDragDropTreeCtrl::DoDragDrop(QMimeData* data, DWORD)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    return effectOf(drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction));
}

// Replaces the view's own startDrag, which would pack the selected items and remove them itself
// after a move.
void CDragDropTreeCtrl::startDrag(Qt::DropActions)
{
    OnBegindrag(currentItem());
}
