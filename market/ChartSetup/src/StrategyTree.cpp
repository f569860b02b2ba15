/*
 * Selects strategies, edits their labels and reports double-clicks, handling presses on labels
 * itself and leaving the rest to QTreeWidget. A left press on the label that was already current
 * starts m_editTimer; a drag or a double-click stops it, and otherwise its timeout opens the label
 * editor through BeginLabelEdit. The text typed there goes through the delegate to EndLabelEdit,
 * which renames the file before it touches the item.
 */
#include "StrategyTree.h"

#include "StrategyLibrary.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// The label editor: the edited text goes to the tree's rename step, never straight into
// the item, so that a label changes only with its file.
class StrategyLabelDelegate : public QStyledItemDelegate {
public:
    explicit StrategyLabelDelegate(CStrategyTree* tree)
        : QStyledItemDelegate(tree)
        , m_tree(tree)
    {
    }
    // The edit starts from the whole name; the cut label is only for showing.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(CStrategyLibrary::StrategyName(m_tree->itemFromIndex(index)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // An empty text is dropped here, so the label and the file stay as they were.
        auto* edit = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* item = m_tree->itemFromIndex(index);
        if (edit && item && !edit->text().isEmpty())
            m_tree->EndLabelEdit(item, edit->text());
    }

private:
    CStrategyTree* m_tree;
};

} // namespace

CStrategyTree::CStrategyTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    // A press on the selected label edits it once no second click made it a double-click.
    m_editTimer.setSingleShot(true);
    m_editTimer.setInterval(QApplication::doubleClickInterval());
    // m_pPressed is followed only when it equals the current item, so an item deleted since the
    // press is not touched.
    connect(&m_editTimer, &QTimer::timeout, this, [this] {
        if (m_pPressed && m_pPressed == currentItem())
            BeginLabelEdit(m_pPressed);
    });
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new StrategyLabelDelegate(this));
}

bool CStrategyTree::BeginLabelEdit(QTreeWidgetItem* item)
{
    if (!item || item->treeWidget() != this || m_bDragging || !CStrategyLibrary::CanRename(item))
        return false;
    m_editTimer.stop();
    // Qt opens an editor only on an editable item. The flag is set just for this call and the
    // editor stays open without it, so no other route can start an edit.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item, 0);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return state() == EditingState;
}

void CStrategyTree::EndLabelEdit(QTreeWidgetItem* item, const QString& text)
{
    const QString oldName = CStrategyLibrary::StrategyName(item);
    if (text == oldName)
        return;
    QStringList messages;
    if (CStrategyLibrary::RenameSystem(oldName, text, &messages)) {
        CStrategyLibrary::RenameItem(item, text);
        if (onRenamed)
            onRenamed(oldName, text);
        return;
    }
    for (const QString& message : messages)
        MessageBox(this, message, windowTitle());
}

QTreeWidgetItem* CStrategyTree::LabelAt(const QPoint& point) const
{
    // itemAt finds an item anywhere along its row. The rectangle leaves out the indentation, so a
    // press on the expand arrow goes to the base class.
    QTreeWidgetItem* item = itemAt(point);
    return item && visualItemRect(item).contains(point) ? item : nullptr;
}

void CStrategyTree::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = LabelAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !item) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // Must be read before setCurrentItem; afterwards every pressed item would count as already
    // selected and a first click would start an edit.
    const bool wasSelected = item == currentItem();
    m_bPressed = true;
    m_pressAt = event->position().toPoint();
    setCurrentItem(item);
    m_pPressed = item;
    if (wasSelected && CStrategyLibrary::CanRename(item))
        m_editTimer.start();
}

void CStrategyTree::mouseMoveEvent(QMouseEvent* event)
{
    // With a drag distance of 10, a move of 6 across and 4 down (6 + 4 = 10) already counts as a
    // drag.
    if (m_bPressed && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_bDragging = true;
        m_editTimer.stop();
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CStrategyTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = false;
        m_bDragging = false;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CStrategyTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = LabelAt(event->position().toPoint());
    if (!item) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    m_editTimer.stop();
    setCurrentItem(item);
    // Top-level items are the two branches, which cannot be taken. The item was made current
    // first, so handlers of the selection have run before onTake.
    if (item->parent() && onTake)
        onTake(item);
}

void CStrategyTree::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        BeginLabelEdit(currentItem());
        // Accepted even when no edit starts, so that Enter does not travel on to the parent
        // widget.
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
