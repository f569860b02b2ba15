// The tree list: a flat node list, of which only the shown rows are list rows.
#include "TreeListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

const QString CTreeListCtrl::kDropMimeType = QStringLiteral("application/x-kavra-tree-list-text");

namespace {

constexpr int kNodeRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

// Column 0 starts level × 16 pixels further right, as a report list indents its rows.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only a copy of the option is shifted: a level 2 row draws column 0 from 32 pixels further
    // right, while the view still takes the cell as starting at the left edge. The hit test in
    // mousePressEvent therefore adds the level's offset itself.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        if (index.column() == 0)
            shifted.rect.setLeft(option.rect.left() + index.data(kLevelRole).toInt() * CTreeListCtrl::kIndent);
        QStyledItemDelegate::paint(painter, shifted, index);
    }
};

} // namespace

CTreeListCtrl::CTreeListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    // A report list: no tree decoration of its own, whole rows selected, grid-like lines.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Every row is a top-level item to Qt, so the indentation seen comes from the delegate alone.
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(kIndent, kIndent));
    setColumnCount(0);
    header()->setStretchLastSection(false);
    setItemDelegate(new IndentDelegate(this));
}

CTreeListCtrl::~CTreeListCtrl() = default;

void CTreeListCtrl::InsertColumn(const QString& caption, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    QTreeWidgetItem* head = headerItem();
    head->setText(column, caption);
    setColumnWidth(column, width);
}

// Images are looked up when a row is made, so rows already shown keep the icon they have.
void CTreeListCtrl::SetImageList(const QList<QPixmap>& images)
{
    m_images = images;
}

// Builds a row from the node's stored texts, so a row removed by Collapse can be made again at any
// time. The item has no owner until the caller inserts it. An image number outside the list gives
// a row without an icon.
QTreeWidgetItem* CTreeListCtrl::MakeRow(int node) const
{
    const Node& n = m_arrNodes.at(node);
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < n.texts.size(); ++column)
        item->setText(column, n.texts.at(column));
    // The index stays valid because nodes are only appended, or all dropped together with the
    // rows.
    item->setData(0, kNodeRole, node);
    item->setData(0, kLevelRole, n.level);
    if (n.image >= 0 && n.image < m_images.size())
        item->setIcon(0, QIcon(m_images.at(n.image)));
    return item;
}

// Nodes must be added in display order, a parent before its children: a subtree is the run of
// deeper levels that follows a node. A node below level 0 gets its row only when an expansion
// reaches it.
int CTreeListCtrl::AddItem(const QString& text, int image, int level)
{
    Node node;
    node.level = level;
    node.image = image;
    // At least one text, so that text 0 exists even before a column is added. The count is fixed
    // here, and SetItemText ignores columns beyond it.
    node.texts = QStringList(qMax(1, columnCount()), QString());
    node.texts[0] = text;
    m_arrNodes.append(node);
    const int index = int(m_arrNodes.size()) - 1;
    if (level == 0)
        addTopLevelItem(MakeRow(index));
    return index;
}

void CTreeListCtrl::SetItemText(int index, int column, const QString& text)
{
    if (index < 0 || index >= m_arrNodes.size() || column < 0 || column >= m_arrNodes.at(index).texts.size())
        return;
    m_arrNodes[index].texts[column] = text;
    // A node hidden by a collapsed parent has no row; its stored text appears when MakeRow next
    // builds one.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (NodeOfRow(row) == index) {
            topLevelItem(row)->setText(column, text);
            break;
        }
    }
}

QString CTreeListCtrl::GetRowText(int row, int column) const
{
    const QTreeWidgetItem* item = row >= 0 && row < topLevelItemCount() ? topLevelItem(row) : nullptr;
    return item ? item->text(column) : QString();
}

int CTreeListCtrl::NodeOfRow(int row) const
{
    const QTreeWidgetItem* item = row >= 0 && row < topLevelItemCount() ? topLevelItem(row) : nullptr;
    return item ? item->data(0, kNodeRole).toInt() : -1;
}

// The selection comes in no promised row order, so the smallest row number is searched for.
int CTreeListCtrl::GetFirstSelectedRow() const
{
    int first = -1;
    for (const QTreeWidgetItem* item : selectedItems()) {
        const int row = indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

void CTreeListCtrl::SelectRow(int row)
{
    if (QTreeWidgetItem* item = row >= 0 && row < topLevelItemCount() ? topLevelItem(row) : nullptr) {
        setCurrentItem(item);
        item->setSelected(true);
    }
}

// Rows refer to nodes by index, so both lists are emptied together. The columns stay.
void CTreeListCtrl::DeleteAllItems()
{
    m_arrNodes.clear();
    clear();
}

// Walks the deeper nodes after `node` and inserts a row for each that is to be shown. Take levels
// 0, 1, 2, 1 with node 1 collapsed, expanded from row 0: node 1 goes to row 1, node 2 is skipped,
// node 3 goes to row 2, and 3 is returned. With `all`, node 2 is inserted at row 2 by the
// recursion, node 3 follows at row 3, and 4 is returned.
int CTreeListCtrl::ExpandFrom(int node, int insertAt, bool all)
{
    m_arrNodes[node].collapsed = false;
    const int level = m_arrNodes.at(node).level;
    int child = node + 1;
    while (child < m_arrNodes.size() && m_arrNodes.at(child).level > level) {
        if (all)
            m_arrNodes[child].collapsed = false;
        insertTopLevelItem(insertAt, MakeRow(child));
        if (!all && m_arrNodes.at(child).collapsed) {
            // The child's own subtree stays hidden.
            const int childLevel = m_arrNodes.at(child).level;
            ++child;
            while (child < m_arrNodes.size() && m_arrNodes.at(child).level > childLevel)
                ++child;
            ++insertAt;
        } else {
            const int childLevel = m_arrNodes.at(child).level;
            insertAt = ExpandFrom(child, insertAt + 1, all);
            // The recursion has already inserted these descendants; stepping over them keeps them
            // from being inserted twice.
            ++child;
            while (child < m_arrNodes.size() && m_arrNodes.at(child).level > childLevel)
                ++child;
        }
    }
    return insertAt;
}

// Inserts rows without looking for ones already there, so the mouse and key handlers call it only
// for a collapsed node.
void CTreeListCtrl::Expand(int row, bool all)
{
    const int node = NodeOfRow(row);
    if (node < 0)
        return;
    setUpdatesEnabled(false);
    ExpandFrom(node, row + 1, all);
    setUpdatesEnabled(true);
}

void CTreeListCtrl::Collapse(int row)
{
    const int node = NodeOfRow(row);
    if (node < 0)
        return;
    setUpdatesEnabled(false);
    m_arrNodes[node].collapsed = true;
    // The row after the collapsed one is removed until a row of the same or a smaller level moves
    // up into its place: with levels 0, 1, 2, 0, collapsing row 0 deletes two rows. A taken item
    // belongs to the caller, hence the delete.
    const int level = m_arrNodes.at(node).level;
    // The descendants keep their own flags, so a later expansion restores them.
    while (row + 1 < topLevelItemCount() && m_arrNodes.at(NodeOfRow(row + 1)).level > level)
        delete takeTopLevelItem(row + 1);
    setUpdatesEnabled(true);
}

void CTreeListCtrl::ExpandAll()
{
    // Rows inserted on the way are visited too.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        // Only level 0 is opened; a child that is itself collapsed keeps its subtree hidden.
        const int node = NodeOfRow(row);
        if (node >= 0 && m_arrNodes.at(node).level == 0)
            Expand(row, false);
    }
}

// The nearest row above with a smaller level: among levels 0, 1, 2, 2, row 3 has its parent in row
// 1. A top-level row gives -1.
int CTreeListCtrl::ParentRow(int row) const
{
    const int node = NodeOfRow(row);
    if (node < 0)
        return -1;
    const int level = m_arrNodes.at(node).level;
    for (int above = row - 1; above >= 0; --above) {
        if (m_arrNodes.at(NodeOfRow(above)).level < level)
            return above;
    }
    return -1;
}

void CTreeListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so the selection is settled before rows are inserted or removed.
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    const int row = item ? indexOfTopLevelItem(item) : -1;
    const int node = NodeOfRow(row);
    if (node < 0)
        return;
    // The toggle area: right of the indentation, up to the icon's right edge.
    const int left = visualItemRect(item).left();
    const int x = event->position().toPoint().x() - left;
    const int level = m_arrNodes.at(node).level;
    // For level 2 this is 2 × 16 + 16 + 4 = 52, so a click toggles at x from 33 to 51.
    const int iconRight = level * kIndent + iconSize().width() + 4;
    if (x > level * kIndent && x < iconRight) {
        if (m_arrNodes.at(node).collapsed)
            Expand(row, false);
        else
            Collapse(row);
    }
}

void CTreeListCtrl::keyPressEvent(QKeyEvent* event)
{
    const int row = GetFirstSelectedRow();
    const int node = NodeOfRow(row);
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // "*" opens the whole subtree, clearing the collapsed flags inside it, and the key still goes
    // on to the base class.
    if (node >= 0 && event->key() == Qt::Key_Asterisk) {
        if (m_arrNodes.at(node).collapsed)
            Expand(row, true);
        QTreeWidget::keyPressEvent(event);
        return;
    }
    if (node < 0) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    const bool collapsed = m_arrNodes.at(node).collapsed;
    switch (event->key()) {
    case Qt::Key_Left:
        // A leaf starts out collapsed too, so Left on a new leaf goes straight to its parent.
        if (!collapsed) {
            Collapse(row);
        } else if (const int parent = ParentRow(row); parent >= 0) {
            clearSelection();
            SelectRow(parent);
        }
        return;
    case Qt::Key_Right:
        if (collapsed) {
            // A deeper next node is the first child, and as this node is expanded, the child's row
            // is the next one.
            Expand(row, false);
        } else if (node + 1 < m_arrNodes.size() && m_arrNodes.at(node + 1).level > m_arrNodes.at(node).level) {
            clearSelection();
            SelectRow(row + 1);
        }
        return;
    case Qt::Key_Plus:
        // Plus and minus from the main keyboard fall through to the base class.
        if (keypad) {
            if (collapsed)
                Expand(row, false);
            return;
        }
        break;
    case Qt::Key_Minus:
        if (keypad) {
            if (!collapsed)
                Collapse(row);
            return;
        }
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

// ---- drops

DWORD CTreeListCtrl::OnDragEnter(QWidget*, const QMimeData*, DWORD, CPoint)
{
    // Every drag is welcomed as a copy, whatever it carries; the format is checked in OnDrop.
    return DROPEFFECT_COPY;
}

DWORD CTreeListCtrl::OnDragOver(QWidget*, const QMimeData*, DWORD, CPoint)
{
    return DROPEFFECT_COPY;
}

void CTreeListCtrl::OnDragLeave(QWidget*) {}

BOOL CTreeListCtrl::OnDrop(QWidget*, const QMimeData* data, DWORD, CPoint point)
{
    if (!data || !data->hasFormat(kDropMimeType))
        return TRUE;
    const QString text = QString::fromUtf8(data->data(kDropMimeType));
    // The point is in the viewport's coordinates; a drop outside every row writes nothing.
    QTreeWidgetItem* item = itemAt(QPoint(point.x, point.y));
    const int row = item ? indexOfTopLevelItem(item) : -1;
    // Written through the node, so the text survives collapsing and expanding.
    if (row >= 0)
        SetItemText(NodeOfRow(row), 1, text);
    viewport()->update();
    return TRUE;
}
