// Dragging in the objects page's tree: an object or pane is dragged with the mouse held by
// the page (no blocking drag loop); a drop on another pane moves it there, on empty tree
// space into a new pane, and outside the tree deletes it. Which panes were open is kept
// over the rebuild that follows a move.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "objects/IndicateObjectTree.h"
#include "objects/TextDragImage.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/PreviewChart.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace indicate_drag {

// The kinds (item data modulo 100, also of a pane's index) that are never dragged.
bool IsFixed(int kind)
{
    // Kinds 2 and 4, for example, can be dragged, while the strategies, signals, patterns, regions
    // and fills of kinds 8 to 12 stay where they are.
    switch (kind) {
    case 0: case 3: case 5: case 8: case 9: case 10: case 11: case 12:
        return true;
    default:
        return false;
    }
}

Qt::CursorShape ShapeOf(UINT cursor)
{
    // Cursor ids without a case, among them the one for empty tree space, show the plain arrow.
    switch (cursor) {
    case indicate_page::IDCUR_DRAG_OVER_TREE: return Qt::DragMoveCursor;
    case indicate_page::IDCUR_DRAG_OUTSIDE: return Qt::ForbiddenCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace indicate_drag

// Starts a drag. From here mouseMoveEvent follows the pointer and mouseReleaseEvent ends the drag
// through finishDrag, which undoes the mouse grab and the state set here.
void CConfigSubIndicate::OnBegindragTree(QTreeWidgetItem* item, const QPoint& point)
{
    if (!m_bEnableDrag || !item || !m_pTree)
        return;
    // The item becomes the selected one even when its kind turns out not to be draggable.
    m_hSelItem = item;
    if (indicate_drag::IsFixed(ItemKind(item)))
        return;
    MakeDragImage(item->text(0));
    // The distance from the row's corner to the pointer, both in viewport coordinates. A row at
    // (20, 40) pressed at (30, 46) gives (10, 6), and the image then stays that far up and left of
    // the pointer, so it seems to be lifted from its row.
    m_ptDragHotSpot = point - m_pTree->visualItemRect(item).topLeft();
    if (m_pDragImage) {
        QWidget* frame = m_pDragImage->parentWidget();
        // The point goes by way of global coordinates because the image is a child of the frame,
        // not of the tree.
        m_pDragImage->move(frame->mapFromGlobal(m_pTree->viewport()->mapToGlobal(point)) - m_ptDragHotSpot);
        m_pDragImage->show();
        m_pDragImage->raise();
    }
    // With the grab the page gets the moves and the release even when the pointer is over the tree
    // or outside the window. Each grab needs the releaseMouse in finishDrag.
    grabMouse();
    m_hDragItem = item;
    m_bDragging = 1;
    m_pTree->setCurrentItem(item);
}

void CConfigSubIndicate::setDragCursor(UINT cursor)
{
    // The id is kept as well as shown, because finishDrag reads the outcome of the last move from
    // it. An id of 0 ends the drag cursor.
    m_nDragCursor = cursor;
    if (cursor)
        setCursor(indicate_drag::ShapeOf(cursor));
    else
        unsetCursor();
}

void CConfigSubIndicate::setDropHighlight(QTreeWidgetItem* item)
{
    if (m_pTree)
        m_pTree->SetDropHighlight(item);
    m_pDropHilite = item;
}

void CConfigSubIndicate::mouseMoveEvent(QMouseEvent* event)
{
    // The left button must be the only one down; while another is held too, neither image nor
    // cursor follows.
    if (m_bDragging && m_pTree && event->buttons() == Qt::LeftButton) {
        const QPoint global = event->globalPosition().toPoint();
        if (m_pDragImage)
            m_pDragImage->move(m_pDragImage->parentWidget()->mapFromGlobal(global) - m_ptDragHotSpot);
        // The tree's own rectangle in global coordinates, so that it can be compared with the
        // pointer whatever widget lies under it.
        const QRect tree(m_pTree->mapToGlobal(QPoint(0, 0)), m_pTree->size());
        if (!tree.contains(global)) {
            setDragCursor(indicate_page::IDCUR_DRAG_OUTSIDE);
        } else {
            setDragCursor(indicate_page::IDCUR_DRAG_OVER_TREE);
            QTreeWidgetItem* over = m_pTree->itemAt(m_pTree->viewport()->mapFromGlobal(global));
            if (!over) {
                // This replaces the cursor set just above. Empty space is still a valid drop, so
                // it must differ from the outside cursor, which means deletion.
                setDragCursor(indicate_page::IDCUR_DRAG_NO_ITEM);
                setDropHighlight(nullptr);
            } else {
                // A drop on an object counts for the pane holding it, so the pane is highlighted.
                setDropHighlight(over->parent() ? over->parent() : over);
            }
        }
    }
    TStackedPage::mouseMoveEvent(event);
}

void CConfigSubIndicate::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bDragging && event->button() == Qt::LeftButton)
        finishDrag(event->globalPosition().toPoint());
    TStackedPage::mouseReleaseEvent(event);
}

void CConfigSubIndicate::finishDrag(const QPoint& global)
{
    if (m_pDragImage)
        m_pDragImage->hide();
    setDropHighlight(nullptr);
    DragImageClear();
    releaseMouse();
    m_bDragging = 0;
    // The cursor id is taken before setDragCursor(0) clears it, since it decides below between
    // deleting and moving.
    const UINT cursor = m_nDragCursor;
    setDragCursor(0);
    // The item is taken out of the member now because the tree is rebuilt further down, after
    // which the pointer could no longer be used.
    QTreeWidgetItem* dragged = m_hDragItem;
    m_hDragItem = nullptr;
    if (cursor == indicate_page::IDCUR_DRAG_OUTSIDE) {
        // The deletion takes no argument; the start of the drag had already made the dragged item
        // the selected and current one.
        DeleteChartObject();
        return;
    }
    // Only a drop on this page's own tree moves anything.
    QWidget* under = QApplication::widgetAt(global);
    if (!dragged || !m_pTree || !under || under == this || (under != m_pTree && !m_pTree->isAncestorOf(under)))
        return;
    QTreeWidgetItem* hit = m_pTree->itemAt(m_pTree->viewport()->mapFromGlobal(global));
    // In these three, -1 has a meaning of its own: an object of -1 stands for the whole pane, and
    // a target of -1 for a new pane.
    int source = -1;
    int object = -1;
    int target = -1;
    if (!dragged->parent()) {
        // A whole pane moves only onto another pane.
        source = ItemData(dragged);
        if (!hit || hit->parent())
            return;
        target = ItemData(hit);
    } else {
        source = ItemData(dragged->parent());
        object = ItemObjectIndex(dragged);
        if (hit)
            target = ItemData(hit->parent() ? hit->parent() : hit);
    }
    // The receiving pane is opened before the open rows are collected, so that it is open again
    // after the rebuild and shows what was dropped.
    if (hit && !hit->parent() && hit->childCount() > 0)
        hit->setExpanded(true);
    const int last = lastPaneIndex();
    // A target of -1 passes this test on purpose; a source must be an existing pane.
    if (!m_pPreview || target > last || source < 0 || source > last)
        return;
    // Counted before the move, because afterwards the object is no longer in its old pane.
    const int sourceCount = m_pPreview->GetBlockObjectSize(source, -1);
    if (!m_pPreview->MoveFMChartObj(source, object, target, -1))
        return;
    // The move is added to the pending event: -1 and 0 become 1, 2 becomes 3, and other values
    // stay.
    if (m_eAfterEvent == -1 || m_eAfterEvent == 0)
        m_eAfterEvent = 1;
    else if (m_eAfterEvent == 2)
        m_eAfterEvent = 3;
    m_pPreview->GetChartGlobalProperty(GetChart(), 1);
    // If the dragged object was the only one of its pane, that pane's row is left out. A pane's
    // row is its index plus one, so the only object of pane 2 leaves out row 3. This has to run
    // before the reload, while the old rows still exist.
    GetExpanItemLists(object >= 0 && sourceCount == 1 ? source + 1 : -1);
    ReloadObjectTreeList(nullptr, 0);
    SetExpanItemLists();
}

void CConfigSubIndicate::GetExpanItemLists(int skip)
{
    // Rows are kept as numbers, not as item pointers, since the rebuild replaces the items.
    m_arrExpandedPane.clear();
    if (!m_pTree)
        return;
    for (int r = 0; r < m_pTree->topLevelItemCount(); ++r) {
        if (r != skip && m_pTree->topLevelItem(r)->isExpanded())
            m_arrExpandedPane.append(r);
    }
}

void CConfigSubIndicate::SetExpanItemLists()
{
    if (!m_pTree)
        return;
    for (const int r : std::as_const(m_arrExpandedPane)) {
        // A remembered row beyond the end of the new tree gives null and is passed over.
        if (QTreeWidgetItem* root = m_pTree->topLevelItem(r))
            root->setExpanded(true);
    }
}

void CConfigSubIndicate::MakeDragImage(const QString& text)
{
    // Any image left from an earlier drag is deleted first, so at most one label exists.
    DragImageClear();
    m_dragBitmap = chart_dialogs::TextDragImage(font(), text);
    // Shown in the frame's window, under the pointer and never in the way of it.
    QWidget* frame = parentWidget() ? parentWidget() : this;
    m_pDragImage = new QLabel(frame);
    m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDragImage->setPixmap(m_dragBitmap);
    m_pDragImage->resize(m_dragBitmap.size());
    m_pDragImage->hide();
}

void CConfigSubIndicate::DragImageClear()
{
    // Deleting null is harmless, so this may be called without a drag. The pointer must then be
    // cleared, because the move and release handlers test it.
    delete m_pDragImage;
    m_pDragImage = nullptr;
    m_dragBitmap = QPixmap();
}
