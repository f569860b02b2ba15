// What the user does in the tree list's trees: selecting, double-clicking, label editing,
// the Delete and F2 keys, and dragging an item out onto another window.
#include "ChartWidgets/TreeListCtrl.h"

#include "ChartWidgets/TreeListMessages.h"

#include "TreeListNode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

// Turns what the user does on the trees into control state, record changes and messages to the
// host. eventFilter takes key presses from a tree and mouse events from its viewport, and hands
// them to onTreeKey and the drag handlers. A drag runs from press through onBeginDrag and
// onDragMove to onDragEnd. A label edit runs from EditLabel through the delegate's setModelData to
// onEndLabelEdit, then onLabelEditClosed. Both hold raw node pointers between events, which
// forgetNode clears for a node that is going away.
CTreeListNode::CTreeListNode(const QString& text, int image, int selectedImage, int data)
    : m_image(image), m_selectedImage(selectedImage), m_data(data)
{
    setText(0, text);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

int* CTreeListNode::number(int column, int role)
{
    // Null means the value is not held here, and data and setData then fall back to the base
    // class.
    if (column != 0)
        return nullptr;
    switch (role) {
    case ImageRole:
        return &m_image;
    case SelectedImageRole:
        return &m_selectedImage;
    case DataRole:
        return &m_data;
    default:
        return nullptr;
    }
}

QVariant CTreeListNode::data(int column, int role) const
{
    // The cast is needed because number hands out a writable pointer for setData; here it is only
    // read.
    if (const int* held = const_cast<CTreeListNode*>(this)->number(column, role))
        return *held;
    return QTreeWidgetItem::data(column, role);
}

void CTreeListNode::setData(int column, int role, const QVariant& value)
{
    int* held = number(column, role);
    if (!held) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    // A value that does not convert to an integer is stored as 0.
    const int changed = value.toInt();
    if (changed == *held)
        return;
    *held = changed;
    // The base setData was bypassed, so the model must be told here or views would keep showing
    // the old value.
    emitDataChanged();
}

bool CTreeListNode::operator<(const QTreeWidgetItem& other) const
{
    // Texts differing only in case count as equal, so loadSection's stable sort keeps "abc" and
    // "ABC" in the order they came.
    return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
}

void CTreeListTree::focusInEvent(QFocusEvent* event)
{
    if (currentItem()) {
        QTreeWidget::focusInEvent(event);
        return;
    }
    // The view would make its first node current here.
    QAbstractScrollArea::focusInEvent(event);
    // The skipped view handler would also have repainted the viewport for the new focus state.
    viewport()->update();
}

void CTreeListTree::ScrollToNew(QTreeWidgetItem* item)
{
    if (isVisible()) {
        // An immediate scroll cancels one still waiting for the tree to be shown.
        m_scrollOnShow = QPersistentModelIndex();
        scrollToItem(item);
        return;
    }
    const QModelIndex index = indexFromItem(item);
    // A hidden tree gets its parents expanded at once, while the scroll itself waits for
    // showEvent.
    for (QModelIndex parent = index.parent(); parent.isValid() && state() == NoState && itemsExpandable();
         parent = parent.parent()) {
        if (!isExpanded(parent))
            expand(parent);
    }
    // Only the latest request is kept; the persistent index follows its row if other rows are
    // inserted or removed.
    m_scrollOnShow = index;
}

void CTreeListTree::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    // (A node gone since is an index no longer valid.)
    if (m_scrollOnShow.isValid())
        scrollTo(m_scrollOnShow);
    // Cleared after use, so a later show does not jump back to this node.
    m_scrollOnShow = QPersistentModelIndex();
}

CTreeListCtrl::LabelDelegate::LabelDelegate(CTreeListCtrl* owner, QObject* parent)
    : QStyledItemDelegate(parent), m_pOwner(owner)
{
    // closeEditor comes after a cancelled edit as well as a committed one, so the edit state is
    // reset either way.
    connect(this, &QAbstractItemDelegate::closeEditor, owner, [owner] { owner->onLabelEditClosed(); });
}

void CTreeListCtrl::LabelDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const QString text = line ? line->text() : QString();
    // The model is not written here: the text goes to the control, which renames through the
    // record. An editor that is no line edit yields an empty text, which onEndLabelEdit ignores.
    m_pOwner->onEndLabelEdit(m_pOwner->m_hEditItem, &text);
}

void CTreeListCtrl::forgetNode(HTREEITEM item)
{
    // Must run before the node is deleted, since these members are plain pointers that later
    // events would follow.
    if (m_hPressItem == item)
        m_hPressItem = nullptr;
    // The drag itself goes on, but onDragEnd then finds no item and sends no drop.
    if (m_hDragItem == item)
        m_hDragItem = nullptr;
    if (m_hEditItem == item) {
        m_hEditItem = nullptr;
        m_bLabelEditing = false;
    }
}

void CTreeListCtrl::onSelectionChanged(QTreeWidget* tree, HTREEITEM current)
{
    // Changes in folders that are not open, and a cleared current item, are not reported.
    if (current && tree == GetTreeCtrl(m_nCurFolder))
        Notify(TREELIST_NOTIFY_SELCHANGE, reinterpret_cast<LPARAM>(GetPosTreeInfo(current)));
}

void CTreeListCtrl::onDoubleClick(QTreeWidget* tree, HTREEITEM item)
{
    // Roots have no parent, so double-clicking one is not reported.
    if (tree != GetTreeCtrl(m_nCurFolder) || !item || item != tree->currentItem() || !item->parent())
        return;
    Notify(TREELIST_NOTIFY_DBLCLICK, reinterpret_cast<LPARAM>(GetPosTreeInfo(item)));
}

bool CTreeListCtrl::EditLabel(HTREEITEM item)
{
    QTreeWidget* tree = GetTreeCtrl(m_nCurFolder);
    if (m_bLabelEditing || !m_bRename || !item || !tree || item->treeWidget() != tree)
        return false;
    const tagOUTBARTREEINFO* record = GetPosTreeInfo(item);
    // Roots have no parent record and section 0 is the system library, so neither can be renamed.
    if (!record || !GetParentNodeInfo(record) || record->nSection == 0)
        return false;
    // Set before the editor opens, because setModelData passes m_hEditItem on and onTreeKey checks
    // the flag.
    m_bLabelEditing = true;
    m_hEditItem = item;
    tree->editItem(item, 0);
    return true;
}

void CTreeListCtrl::onEndLabelEdit(HTREEITEM item, const QString* text)
{
    // A message box of the rename takes the editor's focus and commits it again: once only.
    if (!item || item != m_hEditItem)
        return;
    // Cleared before RenameItem, so a second commit arriving during the rename fails the check
    // above.
    m_hEditItem = nullptr;
    m_bLabelEditing = false;
    tagOUTBARTREEINFO* record = GetPosTreeInfo(item);
    if (!record || !GetParentNodeInfo(record) || record->nSection == 0)
        return;
    // An empty text leaves the old name in place.
    if (!text || text->isEmpty())
        return;
    RenameItem(record, *text);
    WPARAM code = TREELIST_NOTIFY_LABELEDIT;
    // The new-item mark is used up by one rename; the next one reports an ordinary label edit.
    if (m_bEditNewItem == 1) {
        code = TREELIST_NOTIFY_NEWLABELEDIT;
        m_bEditNewItem = 0;
    }
    Notify(code, reinterpret_cast<LPARAM>(record));
}

void CTreeListCtrl::onLabelEditClosed()
{
    m_hEditItem = nullptr;
    m_bLabelEditing = false;
}

bool CTreeListCtrl::onTreeKey(QTreeWidget* tree, int key)
{
    // During an edit, Delete and F2 must not act on the item.
    if (m_bLabelEditing || tree != GetTreeCtrl(m_nCurFolder))
        return false;
    if (key == Qt::Key_Delete) {
        // The key deletes user items only; the system library changes through the host.
        tagOUTBARTREEINFO* record = GetCurNodeInfo();
        if (record && record->nSection == 1)
            DeleteNode(record);
    } else if (key == Qt::Key_F2) {
        if (GetPosTreeInfo(tree->currentItem()))
            EditLabel(tree->currentItem());
    }
    // False lets the tree handle the key as well.
    return false;
}

BOOL CTreeListCtrl::MakeDragImage(const QString& text)
{
    DragImageClear();
    const QFontMetrics metrics(font());
    const QSize size = metrics.size(Qt::TextSingleLine, text);
    // A margin of 2 pixels on each side: a 40 by 14 text gives a 44 by 18 pixmap.
    m_dragBitmap = QPixmap(size.width() + 4, size.height() + 4);
    m_dragBitmap.fill(Qt::black);
    QPainter painter(&m_dragBitmap);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(QRect(2, 2, size.width(), size.height()), Qt::TextSingleLine, text);
    // Painting must end before the pixmap is handed to the label.
    painter.end();
    m_pDragImage = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    m_pDragImage->setAttribute(Qt::WA_ShowWithoutActivating);
    m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDragImage->setPixmap(m_dragBitmap);
    m_pDragImage->resize(m_dragBitmap.size());
    return TRUE;
}

void CTreeListCtrl::DragImageClear()
{
    m_pDragImage.reset();
    m_dragBitmap = QPixmap();
}

void CTreeListCtrl::onBeginDrag(QTreeWidget* tree, HTREEITEM item, QPoint viewportPos)
{
    if (!m_bDrag || !item)
        return;
    const tagOUTBARTREEINFO* record = GetPosTreeInfo(item);
    // A root has no parent item and cannot be dragged.
    if (!record || !record->hParentItem)
        return;
    MakeDragImage(item->text(0));
    const QRect textRect = tree->visualItemRect(item);
    // The offset from the item's corner to the press keeps the image under the pointer. A press at
    // (50, 30) on an item at (40, 20) gives (10, 10), subtracted from each later position.
    m_dragHotSpot = viewportPos - textRect.topLeft();
    m_pDragImage->move(tree->viewport()->mapToGlobal(viewportPos) - m_dragHotSpot);
    m_pDragImage->show();
    m_nDragFolder = m_nCurFolder;
    m_hDragItem = item;
    m_bDragging = true;
    tree->setCurrentItem(item);
}

void CTreeListCtrl::onDragMove(QPoint globalPos)
{
    if (m_bDragging && m_pDragImage && m_nDragFolder != -1)
        m_pDragImage->move(globalPos - m_dragHotSpot);
}

void CTreeListCtrl::onDragEnd(QPoint globalPos)
{
    // Every left release arrives here, so one without a drag stops at this check.
    if (!m_bDragging || !m_pDragImage)
        return;
    // Hidden before widgetAt is asked, so the image is not in the way of the window beneath.
    m_pDragImage->hide();
    DragImageClear();
    m_bDragging = false;
    m_nDragFolder = -1;
    // The drag state is fully reset before SendMessage, which runs the receiver's handler before
    // it returns.
    HTREEITEM item = m_hDragItem;
    m_hDragItem = nullptr;
    HWND target = 0;
    // Climbs from the widget under the pointer to the nearest one that has a window handle.
    for (const QWidget* w = QApplication::widgetAt(globalPos); w && !target; w = w->parentWidget())
        target = WindowFromObject(w);
    if (target && target != m_hWnd && item) {
        // Each coordinate is cut to 16 bits, so x = -10 travels as 65526 and the receiver has to
        // read it as signed.
        SendMessage(target, WM_TREELIST_DROP, MAKEWPARAM(WORD(globalPos.x()), WORD(globalPos.y())),
                    reinterpret_cast<LPARAM>(GetPosTreeInfo(item)));
    }
}

bool CTreeListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    for (int f = 0; f < m_nFolderCount; ++f) {
        QTreeWidget* tree = m_folders[f].tree;
        if (!tree)
            continue;
        if (watched == tree && event->type() == QEvent::KeyPress)
            return onTreeKey(tree, static_cast<QKeyEvent*>(event)->key());
        if (watched != tree->viewport())
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_pressPos = mouse->position().toPoint();
                // A press on empty space stores null, which keeps the following moves from
                // starting a drag.
                m_hPressItem = tree->itemAt(m_pressPos);
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Moves are swallowed during a drag, so the tree does not act on them.
            if (m_bDragging) {
                onDragMove(mouse->globalPosition().toPoint());
                return true;
            }
            // The distance is the sum of both axes: with a start distance of 10, a move of 6
            // across and 4 down begins the drag.
            if ((mouse->buttons() & Qt::LeftButton) && m_hPressItem &&
                (mouse->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
                onBeginDrag(tree, m_hPressItem, m_pressPos);
                // Cleared even when onBeginDrag refuses, so it is not tried again on each further
                // move.
                m_hPressItem = nullptr;
                if (m_bDragging)
                    return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_hPressItem = nullptr;
                onDragEnd(mouse->globalPosition().toPoint());
            }
            break;
        }
        default:
            break;
        }
        // The tree still gets the event, so its own press and release handling stays complete.
        return false;
    }
    return QFrame::eventFilter(watched, event);
}
