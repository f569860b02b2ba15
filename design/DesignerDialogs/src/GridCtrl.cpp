/*
 * Shows a tree of items in a flat table view and handles its selection, cell editing and drag
 * reordering. The whole tree hangs from m_roots, while the model's m_rows lists just the shown
 * items, parents before their children. Code that changes the tree must keep m_rows and the
 * m_bCollapsed flags in step, as expanding, collapsing and row lookup rely on both. Mouse and key
 * events end in a few shared operations: SelectRow, EditCell, ToggleItem and DropRow. A drop
 * changes the record behind the rows first and the rows only if that succeeds.
 */
#include "GridCtrl.h"

#include "GridDelegate.h"
#include "GridModel.h"
#include "RecordLayout.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimerEvent>
#include <QMouseEvent>
#include <QScrollBar>

CGridCtrl::CGridCtrl(QWidget* parent) : QTableView(parent), m_pModel(new CGridModel(this))
{
    setModel(m_pModel);
    setItemDelegate(new CGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only typing starts an edit through Qt itself; clicks and Enter go through EditCell, which
    // checks the cell first.
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    const QFontMetrics metrics(font());
    verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.leading() + 4);
    horizontalHeader()->setHighlightSections(false);
    m_hWnd.Create(this, this);
}

CGridCtrl::~CGridCtrl()
{
    m_hWnd.Reset();
    qDeleteAll(m_roots);
}

void CGridCtrl::InsertColumn(const QString& caption, int width, Qt::Alignment alignment)
{
    // The column must exist before its width is set, as the width belongs to the new last section.
    m_pModel->addColumn(caption, alignment);
    setColumnWidth(m_pModel->columnCount() - 1, width);
}

int CGridCtrl::GetColumnCount() const
{
    return m_pModel->columnCount();
}

void CGridCtrl::SetImageList(const QList<QPixmap>& images)
{
    m_images = images;
    // The first image sets the size used for indents, the expand box and the drag scroll zones. An
    // empty list keeps the previous size.
    if (!images.isEmpty()) {
        m_nImageWidth = images.first().width();
        m_nImageHeight = images.first().height();
    }
    viewport()->update();
}

// ---- tree

void CGridCtrl::InsertRows(int at, const QList<CTreeItem*>& items)
{
    m_pModel->insertItems(at, items);
}

void CGridCtrl::RemoveRows(int at, int count)
{
    m_pModel->removeItems(at, count);
}

int CGridCtrl::ShownDescendants(int row) const
{
    const CTreeItem* item = GetTreeItem(row);
    if (!item)
        return 0;
    // Counts the rows below that are indented deeper, up to the first that is not. For a row of
    // indent 1 followed by indents 2, 3, 2, 1 the answer is 3. This works because a subtree's
    // shown rows are contiguous.
    int count = 0;
    while (row + 1 + count < m_pModel->m_rows.size() && m_pModel->m_rows.at(row + 1 + count)->m_nIndent > item->m_nIndent)
        ++count;
    return count;
}

void CGridCtrl::MarkCollapsed(CTreeItem* item)
{
    // Sets flags only, through the whole subtree; the caller sees to it that the descendants have
    // no rows.
    item->m_bCollapsed = 1;
    for (CTreeItem* child : std::as_const(item->m_children))
        MarkCollapsed(child);
}

CGridCtrl::CTreeItem* CGridCtrl::InsertRootItem(CItemInfo* info)
{
    auto* item = new CTreeItem;
    // The item takes ownership of info; null is replaced by an empty one, so a new item has
    // content.
    item->m_pInfo.reset(info ? info : new CItemInfo);
    item->m_nIndent = 1;
    m_roots.append(item);
    InsertRows(int(m_pModel->m_rows.size()), {item});
    return item;
}

CGridCtrl::CTreeItem* CGridCtrl::InsertChildItem(CTreeItem* parent, CItemInfo* info, bool show)
{
    if (!parent) {
        // Ownership of info passes in even when the call fails, so it is freed here.
        delete info;
        return nullptr;
    }
    auto* item = new CTreeItem;
    item->m_pInfo.reset(info ? info : new CItemInfo);
    item->m_pParent = parent;
    item->m_nIndent = parent->m_nIndent + 1;
    parent->m_children.append(item);
    const int parentRow = GetRowOfItem(parent);
    // The new row goes after everything shown under the parent: with the parent at row 2 and 3
    // shown descendants, it becomes row 6. Under a hidden or collapsed parent the item only joins
    // the tree and gets its row when the parent is expanded.
    if (show && parentRow >= 0 && !parent->m_bCollapsed)
        InsertRows(parentRow + 1 + ShownDescendants(parentRow), {item});
    else if (!show)
        parent->m_bCollapsed = 1;
    return item;
}

void CGridCtrl::DeleteRootItem(CTreeItem* root)
{
    if (m_roots.contains(root))
        RemoveTreeItem(root, true);
}

void CGridCtrl::RemoveTreeItem(CTreeItem* item, bool free)
{
    if (!item)
        return;
    // The rows go first, while the item is still whole; a hidden item has no row and is only
    // unlinked.
    const int row = GetRowOfItem(item);
    if (row >= 0)
        RemoveRows(row, 1 + ShownDescendants(row));
    if (item->m_pParent)
        item->m_pParent->m_children.removeOne(item);
    else
        m_roots.removeOne(item);
    // With free false the item stays alive, and the caller must take care of it.
    if (free)
        delete item;
}

// Opens one level and returns the last row it filled: an item at row 4 with 3 children returns 7.
// When no rows are added, the given row comes back unchanged.
int CGridCtrl::ExpandItem(CTreeItem* item, int row)
{
    if (!item || !item->m_bCollapsed || item->m_children.isEmpty()) {
        // There is nothing to insert for a childless item, so clearing its flag is the whole
        // expansion.
        if (item && item->m_children.isEmpty())
            item->m_bCollapsed = 0;
        return row;
    }
    item->m_bCollapsed = 0;
    // A hidden item, or a row that holds another item, gets no rows inserted; only the flag
    // changes. Expanding the parent later marks the item collapsed again.
    if (row < 0 || GetTreeItem(row) != item)
        return row;
    // Only the direct children get rows, so each must count as collapsed, or its flag would claim
    // rows that do not exist.
    for (CTreeItem* child : std::as_const(item->m_children))
        MarkCollapsed(child);
    InsertRows(row + 1, item->m_children);
    return row + int(item->m_children.size());
}

void CGridCtrl::ExpandAll(CTreeItem* item)
{
    if (!item)
        return;
    // The parent is opened before its children, since a child needs a row of its own to be
    // expanded. Rows are looked up afresh for each item because every expansion shifts those
    // below.
    ExpandItem(item, GetRowOfItem(item));
    for (CTreeItem* child : std::as_const(item->m_children))
        ExpandAll(child);
}

void CGridCtrl::CollapseItem(CTreeItem* item)
{
    if (!ItemHasChildren(item) || item->m_bCollapsed)
        return;
    // The descendants are counted from the rows, and the flags are set afterwards. Marking the
    // whole subtree means that the next expansion shows one level again.
    const int row = GetRowOfItem(item);
    if (row >= 0)
        RemoveRows(row + 1, ShownDescendants(row));
    MarkCollapsed(item);
}

CGridCtrl::CTreeItem* CGridCtrl::GetTreeItem(int row) const
{
    return row >= 0 && row < m_pModel->m_rows.size() ? m_pModel->m_rows.at(row) : nullptr;
}

int CGridCtrl::GetRowOfItem(const CTreeItem* item) const
{
    // A linear search by pointer; -1 means null or not shown at present.
    return item ? int(m_pModel->m_rows.indexOf(const_cast<CTreeItem*>(item))) : -1;
}

bool CGridCtrl::ItemHasChildren(const CTreeItem* item) const
{
    // A marker other than -1 counts as having children, so an item whose children are not inserted
    // yet can still show an expand box.
    return item && (item->m_nChildMarker != -1 || !item->m_children.isEmpty());
}

void CGridCtrl::SetItemInfo(CTreeItem* item, CItemInfo* info)
{
    if (!item)
        return;
    // Frees the old content and takes ownership of the new.
    item->m_pInfo.reset(info);
    const int row = GetRowOfItem(item);
    if (row >= 0)
        m_pModel->rowChanged(row);
}

void CGridCtrl::SetChildMarker(CTreeItem* item, int marker)
{
    if (item)
        item->m_nChildMarker = marker;
}

void CGridCtrl::RefreshRowIndices()
{
    // Only shown items are numbered; hidden ones keep the index they had.
    for (int row = 0; row < m_pModel->m_rows.size(); ++row)
        m_pModel->m_rows.at(row)->m_nRowIndex = row;
}

CGridCtrl::CTreeItem* CGridCtrl::GetRootOf(CTreeItem* item) const
{
    while (item && item->m_pParent)
        item = item->m_pParent;
    return item;
}

int CGridCtrl::GetRowCount() const
{
    return int(m_pModel->m_rows.size());
}

QString CGridCtrl::GetRowText(int row, int column) const
{
    const CItemInfo* info = GetItemInfo(GetTreeItem(row));
    return info ? info->GetText(column) : QString();
}

void CGridCtrl::SetRowText(int row, int column, const QString& text)
{
    CItemInfo* info = GetItemInfo(GetTreeItem(row));
    if (!info)
        return;
    info->SetText(column, text);
    m_pModel->rowChanged(row);
}

int CGridCtrl::GetSelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CGridCtrl::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount()) {
        clearSelection();
        return;
    }
    // The current column may still be negative before any cell was chosen; column 0 is used then.
    const int column = qMax(0, m_nCurrentColumn);
    selectionModel()->setCurrentIndex(m_pModel->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CGridCtrl::SetCurrentColumn(int column)
{
    if (GetColumnCount() == 0)
        return;
    // Clamped to the existing columns, so moving left from column 0 asks for -1 and stays at 0.
    m_nCurrentColumn = qBound(0, column, GetColumnCount() - 1);
    const int row = GetSelectedRow();
    if (row >= 0) {
        // NoUpdate moves the current cell without touching the selected row.
        selectionModel()->setCurrentIndex(m_pModel->index(row, m_nCurrentColumn), QItemSelectionModel::NoUpdate);
        scrollTo(m_pModel->index(row, m_nCurrentColumn));
    }
    viewport()->update();
}

bool CGridCtrl::IsCellEditable(int row, int column) const
{
    // Column 0 holds the row's kind. The group and record rows are read-only throughout, a "field"
    // row locks just its kind, and rows of another kind can be edited in every column.
    const QString kind = GetRowText(row, 0);
    if (!GetTreeItem(row) || kind == QLatin1String("input") || kind == QLatin1String("output") || kind == QLatin1String("record"))
        return false;
    return !(column == 0 && kind == QLatin1String("field"));
}

void CGridCtrl::EditCell(int row, int column)
{
    if (!IsCellEditable(row, column))
        return;
    const QModelIndex index = m_pModel->index(row, column);
    scrollTo(index);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // AllEditTriggers makes Qt open the editor although the view's own triggers allow typing only.
    edit(index, QAbstractItemView::AllEditTriggers, nullptr);
}

CRecordInfo* CGridCtrl::RecordOfItem(CTreeItem* item, IDataSource* source) const
{
    const CItemInfo* info = GetItemInfo(item);
    // Only a "record" row below an "input" or "output" root stands for a record. The root's text
    // chooses the side, and the row's m_nChildMarker is the number it is looked up by.
    if (!info || info->m_strText != QLatin1String("record") || !source)
        return nullptr;
    const QString root = GetItemInfo(GetRootOf(item))->m_strText;
    if (root != QLatin1String("input") && root != QLatin1String("output"))
        return nullptr;
    return recordlayout::RecordAt(source->GetParseInfo(), root == QLatin1String("output"), item->m_nChildMarker);
}

bool CGridCtrl::DropRow(int sourceRow, int targetRow)
{
    CTreeItem* source = GetTreeItem(sourceRow);
    CTreeItem* target = GetTreeItem(targetRow);
    if (!source || !target || source == target || IsRootItem(source) || IsRootItem(target))
        return false;
    // Rows may only change places among siblings, so a field cannot move into another record.
    if (source->m_pParent != target->m_pParent || source->m_nIndent != target->m_nIndent)
        return false;
    for (CTreeItem* up = target; up; up = up->m_pParent) {
        if (up == source)
            return false;
    }
    CTreeItem* parent = source->m_pParent;
    CRecordInfo* record = RecordOfItem(parent, m_pDataSource);
    if (!record)
        return false;
    const int from = int(parent->m_children.indexOf(source));
    const int targetIndex = int(parent->m_children.indexOf(target));
    // The row lands directly after the target either way. Moving up from 4 onto 1 gives 2; moving
    // down from 1 onto 3 gives 3, because taking the row out shifts the target to 2.
    const int to = from > targetIndex ? targetIndex + 1 : targetIndex;
    // The record is changed before the list, so a refused move leaves the rows as they were.
    if (!recordlayout::MoveField(record, from, to))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RemoveRows(sourceRow, 1 + ShownDescendants(sourceRow));
    parent->m_children.move(from, to);
    // The moved row carries a copy of its content, when the owner makes one.
    if (CItemInfo* copy = CloneItemInfo(source->m_pInfo.get()))
        source->m_pInfo.reset(copy);
    if (!source->m_pParent->m_bCollapsed) {
        // Looked up again, because removing the source row may have shifted the target.
        const int targetNow = GetRowOfItem(target);
        InsertRows(targetNow + 1 + ShownDescendants(targetNow), {source});
        // Only the item's own row was put back, so it must count as collapsed even if it was open
        // before.
        source->m_bCollapsed = 1;
    }
    QApplication::restoreOverrideCursor();
    SelectRow(GetRowOfItem(source));
    return true;
}

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GRID_COMMITCELL) {
        OnCommitCellMessage(int(wParam), int(lParam));
        return 0;
    }
    return 0;
}

void CGridCtrl::OnCellTextChanged(CTreeItem* item, int row, int column, const QString& text)
{
    // Text for an item that is no longer at this row is dropped, so it cannot end up in another
    // item's cell.
    if (GetTreeItem(row) == item)
        SetRowText(row, column, text);
}

void CGridCtrl::OnCellClicked(int row, int column)
{
    EditCell(row, column);
}

QRect CGridCtrl::ExpandBoxRect(int row) const
{
    const CTreeItem* item = GetTreeItem(row);
    if (!ItemHasChildren(item))
        return {};
    const QRect rect = visualRect(m_pModel->index(row, 0));
    const int w = m_nImageWidth;
    // The box is centred in the item's last indent step. With 16 by 16 images, indent 2, and a row
    // at left 0, top 40 and height 20, the centre is (24, 50) and the box is 11 by 11 from (19,
    // 45).
    const int centreX = item->m_nIndent * w - w / 2 + rect.left();
    const int centreY = rect.top() + (rect.height() - m_nImageHeight) / 2 + w / 2;
    const int boxW = w / 2 + 3;
    const int boxH = m_nImageHeight / 2 + 3;
    return {centreX - boxW / 2, centreY - boxH / 2, boxW, boxH};
}

bool CGridCtrl::ToggleItem(CTreeItem* item, int row)
{
    if (!ItemHasChildren(item))
        return false;
    // The Can hooks may refuse, in which case nothing changes and false is returned. CanExpand
    // runs before ExpandItem reads the children, so children inserted during the hook, while the
    // item is still collapsed, are shown by the same expansion.
    if (!item->m_bCollapsed) {
        if (!CanCollapse(item))
            return false;
        CollapseItem(item);
        AfterCollapse(item);
    } else {
        if (!CanExpand(item, row))
            return false;
        const int last = ExpandItem(item, row);
        AfterExpand(item, row);
        // Scrolls to the last child, so that the newly opened rows come into view.
        scrollTo(m_pModel->index(last, 0));
    }
    viewport()->update();
    return true;
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool left = event->button() == Qt::LeftButton;
    // Other buttons and clicks outside the rows go to the base view.
    if ((!left && event->button() != Qt::RightButton) || !index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    // The right button does what the left one does, behind its own hook, but starts
    // neither an edit nor a drag.
    if (!(left ? OnLeftClickItem(index.row(), index.column()) : OnRightClickItem(index.row(), index.column())))
        return;
    // Tested with one pixel of margin and before the selection, so toggling a row neither selects
    // it nor starts an edit.
    if (ExpandBoxRect(index.row()).adjusted(-1, -1, 1, 1).contains(event->position().toPoint())) {
        ToggleItem(GetTreeItem(index.row()), index.row());
        return;
    }
    // Set before SelectRow, which makes this column's cell the current one.
    m_nCurrentColumn = index.column();
    SelectRow(index.row());
    scrollTo(index);
    if (!left) {
        viewport()->update();
        return;
    }
    // Remembers where a drag could start; mouseMoveEvent begins it once the pointer has moved far
    // enough.
    m_pressPoint = event->position().toPoint();
    m_nDragSource = index.row();
    OnCellClicked(index.row(), index.column());
}

QPixmap CGridCtrl::MakeDragImage(int row)
{
    const CItemInfo* info = GetItemInfo(GetTreeItem(row));
    if (!info)
        return {};
    // The image is as wide as the first column and shows the item's icon and text. An item without
    // content gives a null image, which stops the drag from starting.
    QPixmap image(columnWidth(0), rowHeight(row));
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    const int index = GetItemImage(GetTreeItem(row));
    if (index >= 0 && index < m_images.size())
        painter.drawPixmap(0, (image.height() - m_nImageHeight) / 2, m_images.at(index));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(m_nImageWidth + 4, 0, image.width(), image.height()), int(Qt::AlignVCenter | Qt::TextSingleLine),
                     info->m_strText);
    return image;
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Letting go of the left button or pressing another one cancels a drag.
    if (!(event->buttons() & Qt::LeftButton) || (event->buttons() & (Qt::RightButton | Qt::MiddleButton)) || m_nDragSource < 0) {
        if (m_bDragging)
            EndDrag();
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // Small movements during a click do not count: with a start distance of 10, moving 6 right and
    // 4 down is just enough.
    if (!m_bDragging && (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        const QPixmap image = MakeDragImage(m_nDragSource);
        if (image.isNull()) {
            m_nDragSource = -1;
            return;
        }
        m_bDragging = 1;
        m_pDragImage = new QLabel(viewport());
        m_pDragImage->setPixmap(image);
        m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pDragImage->resize(image.size());
        m_pDragImage->show();
    }
    if (!m_bDragging)
        return;
    m_dragPoint = point;
    m_pDragImage->move(point + QPoint(8, 8));
    // Outside the rows this is -1, which marks no drop target.
    const int target = indexAt(point).row();
    if (target != m_nDropTarget) {
        m_nDropTarget = target;
        viewport()->update();
    }
    // Near the edges the list scrolls; over a collapsed row it opens after a while.
    const CTreeItem* item = GetTreeItem(target);
    if (point.y() < m_nImageHeight || point.y() > viewport()->height() - m_nImageHeight
        || (ItemHasChildren(item) && item->m_bCollapsed))
        m_dragTimer.start(300, this);
}

void CGridCtrl::timerEvent(QTimerEvent* event)
{
    // Qt's views run timers of their own, which must reach the base class.
    if (event->timerId() != m_dragTimer.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    if (!m_bDragging) {
        m_dragTimer.stop();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    if (m_dragPoint.y() < m_nImageHeight)
        bar->setValue(before - 1);
    else if (m_dragPoint.y() > viewport()->height() - m_nImageHeight)
        bar->setValue(before + 1);
    // While the list still scrolls, the timer keeps running and moves it one step per tick. Once
    // the bar cannot move, or the pointer is away from the edges, the timer stops and the row
    // under the pointer may open.
    if (bar->value() != before)
        return;
    m_dragTimer.stop();
    const int row = indexAt(m_dragPoint).row();
    CTreeItem* item = GetTreeItem(row);
    if (ItemHasChildren(item) && item->m_bCollapsed && CanExpand(item, row)) {
        const int last = ExpandItem(item, row);
        AfterExpand(item, row);
        scrollTo(m_pModel->index(last, 0));
    }
}

void CGridCtrl::EndDrag()
{
    // Also called when no drag is running, to forget a remembered press; deleting a null label
    // does nothing.
    m_dragTimer.stop();
    delete m_pDragImage;
    m_pDragImage = nullptr;
    m_bDragging = 0;
    m_nDragSource = m_nDropTarget = -1;
    viewport()->update();
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bDragging && event->button() == Qt::LeftButton) {
        const int target = indexAt(event->position().toPoint()).row();
        // Copied first, because EndDrag resets m_nDragSource.
        const int source = m_nDragSource;
        EndDrag();
        if (m_pDataSource)
            DropRow(source, target);
        return;
    }
    EndDrag();
    QTableView::mouseReleaseEvent(event);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base ignores double clicks; owners give them a meaning.
    event->accept();
}

bool CGridCtrl::TranslateEnterKey()
{
    // The owner's hook comes first. Otherwise Enter edits the current cell and counts as handled
    // even where the cell is read-only.
    if (OnEnterKey())
        return true;
    const int row = GetSelectedRow();
    if (m_nCurrentColumn < 0 || row < 0)
        return false;
    EditCell(row, m_nCurrentColumn);
    return true;
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    // Escape during a drag cancels it: nothing is dropped.
    if (event->key() == Qt::Key_Escape && (m_bDragging || m_nDragSource >= 0)) {
        EndDrag();
        return;
    }
    const int row = GetSelectedRow();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        SetCurrentColumn(qMax(0, m_nCurrentColumn) + (event->key() == Qt::Key_Left ? -1 : 1));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // What a cell's editor leaves of its Enter ends there: the edit ends by itself.
        if (state() == EditingState || TranslateEnterKey())
            return;
        // An unhandled Enter goes on to the base view; its text is not printable, so it starts no
        // edit below.
        break;
    default:
        break;
    }
    if (row >= 0 && m_nCurrentColumn >= 0 && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        // Typing starts an edit of the current cell where editing is allowed; the key goes
        // on to the new editor.
        if (!IsCellEditable(row, m_nCurrentColumn))
            return;
        // The base view opens its editor at the current index, so that must first be moved to the
        // current column.
        selectionModel()->setCurrentIndex(m_pModel->index(row, m_nCurrentColumn), QItemSelectionModel::NoUpdate);
    }
    QTableView::keyPressEvent(event);
}
