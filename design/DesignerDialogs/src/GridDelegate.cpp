/*
 * Draws the grid's cells by hand and runs its in-place editors. Painting works from the row's tree
 * item: paint fills the background, has paintTree draw image, lines and expand box in column 0,
 * then puts the shortened text on top. An edit passes through createEditor, setEditorData and
 * updateEditorGeometry, then setModelData on a commit and destroyEditor at the end. Results go to
 * the grid's hook, callback and message instead of the model's setData. Escape is noted on the
 * editor by eventFilter and read back in destroyEditor.
 */
#include "GridDelegate.h"

#include "GridCtrl.h"
#include "InPlaceEditors.h"
#include "ShortenText.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor kLineColour(192, 192, 192);
const QColor kBoxColour(198, 198, 198);

// A cell's text as drawn: at most 519 characters, shortened to the cell.
QString cellText(const QFontMetrics& metrics, const QString& text, int width, int offset)
{
    return ShortenText(metrics, text.left(519), width, offset);
}

} // namespace

CGridDelegate::CGridDelegate(CGridCtrl* grid) : QStyledItemDelegate(grid), m_pGrid(grid) {}

QSize CGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics metrics(option.font);
    return {QStyledItemDelegate::sizeHint(option, index).width(), metrics.height() + metrics.leading() + 4};
}

void CGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    CGridCtrl::CTreeItem* item = m_pGrid->GetTreeItem(row);
    const CItemInfo* info = m_pGrid->GetItemInfo(item);
    // GetItemInfo answers null for a null item too, so past this check the item can be used
    // without a test, here and in paintTree.
    if (!info)
        return;
    const bool selected = (option.state & QStyle::State_Selected) || row == m_pGrid->GetDropTarget();
    const QPalette& palette = option.palette;
    painter->save();
    QRect cell = option.rect;
    painter->fillRect(cell, selected ? palette.highlight() : palette.base());
    const int column = index.column();
    QRect label = cell;
    if (column == 0) {
        paintTree(painter, option, row);
        // The label starts after the image slot whether or not an image is drawn: indent 1 and
        // 16-pixel images give (1 + 1) * 16 + 2 = 34 pixels from the cell's edge.
        label.setLeft(cell.left() + (item->m_nIndent + 1) * m_pGrid->GetImageWidth() + 2);
        if (info->m_itemColor.isValid())
            painter->fillRect(label, info->m_itemColor);
    } else if (info->GetCellColor(column).isValid()) {
        painter->fillRect(cell, info->GetCellColor(column));
    }
    // Painted after the row's own colours, so it hides them in the current cell. A drop target
    // counts as selected above, hence the dragging test, which keeps the focus colour away during
    // a drag.
    if (selected && !m_pGrid->IsDragging() && column == m_pGrid->GetCurrentColumn()) {
        painter->fillRect(label, m_pGrid->GetFocusCellColor());
        QStyleOptionFocusRect focus;
        focus.rect = label;
        focus.state = QStyle::State_None;
        m_pGrid->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_pGrid);
    }
    painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    const QFontMetrics metrics(option.font);
    const int inset = column == 0 ? 2 : 6;
    const QRect textRect = label.adjusted(inset, 0, -inset, 0);
    const QString text = info->GetText(column);
    const QString shown = cellText(metrics, text, textRect.width(), column == 0 ? 4 : 12);
    Qt::Alignment alignment = Qt::AlignLeft;
    // Only an unshortened text follows its column's alignment; a shortened one, and any text in
    // column 0, stays left-aligned.
    if (column > 0 && shown == text)
        alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    painter->drawText(textRect, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    painter->restore();
}

void CGridDelegate::paintTree(QPainter* painter, const QStyleOptionViewItem& option, int row) const
{
    CGridCtrl::CTreeItem* item = m_pGrid->GetTreeItem(row);
    const QRect rect = option.rect;
    const int w = m_pGrid->GetImageWidth();
    const int h = w;
    const int indent = item->m_nIndent;
    const int imageIndex = m_pGrid->GetItemImage(item);
    const int imageY = rect.top() + (rect.height() - h) / 2;
    if (imageIndex >= 0 && imageIndex < m_pGrid->Images().size()) {
        painter->save();
        // The clip keeps a deeply indented image out of the next column; the inner save and
        // restore lift it again before the lines are drawn.
        painter->setClipRect(QRect(rect.left(), rect.top(), m_pGrid->columnWidth(0) - 2, rect.height()));
        painter->drawPixmap(rect.left() + indent * w, imageY, m_pGrid->Images().at(imageIndex));
        painter->restore();
    }
    const int lineY = imageY + w / 2;
    painter->setPen(kLineColour);
    if (item->m_pParent) {
        // The item's own level: a line that stops at the middle for a last child.
        const int x = indent * w - w / 2 + rect.left();
        // Indent 2 with 16-pixel images puts x at 2 * 16 - 8 = 24, the middle of the image slot of
        // indent 1.
        const bool last = item->m_pParent->m_children.last() == item;
        painter->drawLine(x, rect.top(), x, last ? lineY : rect.bottom());
        painter->drawLine(x, lineY, qMin(x + w / 2, rect.left() + m_pGrid->columnWidth(0)), lineY);
        // Levels above: a line through the row for every ancestor with a later sibling.
        int level = indent - 1;
        // The walk stops before the root, which gets no line of its own. The level drops by one
        // per ancestor, so this counts on a parent's indent being one less than its child's: from
        // indent 3 the parent's line falls at 2 * 16 - 8 = 24.
        for (const CGridCtrl::CTreeItem* up = item->m_pParent; up && up->m_pParent; up = up->m_pParent, --level) {
            if (up->m_pParent->m_children.last() != up) {
                const int ux = level * w - w / 2 + rect.left();
                painter->drawLine(ux, rect.top(), ux, rect.bottom());
            }
        }
    }
    if (!m_pGrid->ItemHasChildren(item))
        return;
    const QRect box = m_pGrid->ExpandBoxRect(row);
    painter->fillRect(box, Qt::white);
    painter->setPen(kBoxColour);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so the outline is shrunk to stay inside the box.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    const QPoint centre = box.center();
    painter->setPen(Qt::black);
    painter->drawLine(centre.x() - 2, centre.y(), centre.x() + 3, centre.y());
    if (item->m_bCollapsed) {
        painter->drawLine(centre.x(), centre.y() - 2, centre.x(), centre.y() + 3);
    } else {
        painter->setPen(kLineColour);
        const int childX = centre.x() + w;
        painter->drawLine(childX, imageY + h, childX, rect.bottom());
    }
}

QWidget* CGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CItemInfo* info = m_pGrid->GetItemInfo(m_pGrid->GetTreeItem(index.row()));
    if (!info)
        return nullptr;
    QWidget* editor;
    if (index.column() > 0 && info->GetControlType(index.column()) == CItemInfo::combobox)
        editor = new CComboInListView(parent, index.row(), index.column(), info->GetListData(index.column()));
    else
        editor = new CListEditCtrl(parent, index.row(), index.column(), info->GetText(index.column()));
    editor->setFont(m_pGrid->font());
    return editor;
}

void CGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = dynamic_cast<CComboInListView*>(editor)) {
        // A text missing from the list makes findText return -1, which leaves the list without a
        // choice. Unless one is picked, setModelData then stores nothing and destroyEditor skips
        // the callback.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    } else if (auto* edit = dynamic_cast<CListEditCtrl*>(editor)) {
        // Typing that started the edit replaces the text; the key reaches the editor next.
        edit->setText(text);
        edit->selectAll();
    }
}

void CGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    QString text;
    if (auto* combo = dynamic_cast<CComboInListView*>(editor)) {
        if (combo->currentIndex() < 0)
            return;
        text = combo->currentText();
    } else if (auto* edit = dynamic_cast<CListEditCtrl*>(editor)) {
        text = edit->text();
    } else {
        return;
    }
    m_pGrid->OnCellTextChanged(m_pGrid->GetTreeItem(index.row()), index.row(), index.column(), text);
}

void CGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QRect rect = option.rect;
    CGridCtrl::CTreeItem* item = m_pGrid->GetTreeItem(index.row());
    // Uses the same left edge as the label in paint, so the editor lies over the text and leaves
    // the image uncovered.
    if (index.column() == 0 && item)
        rect.setLeft(rect.left() + (item->m_nIndent + 1) * m_pGrid->GetImageWidth() + 2);
    rect.setRight(qMin(rect.right(), m_pGrid->viewport()->width() - 1));
    editor->setGeometry(rect);
}

void CGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    int row = index.row();
    int column = index.column();
    bool post = true;
    QString text;
    bool escaped = false;
    bool notify = true;
    if (auto* combo = dynamic_cast<CComboInListView*>(editor)) {
        row = combo->m_nRow;
        column = combo->m_nColumn;
        escaped = combo->m_bEscape;
        text = combo->currentText();
        // Without a current choice there is nothing to report; the cell is posted anyway.
        notify = combo->currentIndex() >= 0;
    } else if (auto* edit = dynamic_cast<CListEditCtrl*>(editor)) {
        row = edit->m_nRow;
        column = edit->m_nColumn;
        escaped = edit->m_bEscape;
        text = edit->text();
        // Compared even after Escape: changing abc to abd and pressing Escape still posts the
        // message, though the callback gets null.
        post = text != edit->m_strInitial;
    }
    // The callback runs at once, while the editor still exists. Its text pointer refers to a local
    // variable, so the text must be copied to outlive the call.
    if (notify && m_pGrid->m_onEndLabelEdit)
        m_pGrid->m_onEndLabelEdit(row, column, escaped ? nullptr : &text);
    if (post)
        PostMessage(m_pGrid->GetSafeHwnd(), WM_GRID_COMMITCELL, WPARAM(row), LPARAM(column));
    // Comes last because the base class schedules the editor for deletion, and the values above
    // are read from it.
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool CGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (key && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        // A drop-down list fails this cast, so its Up and Down go on to the default handling.
        if (auto* edit = dynamic_cast<CListEditCtrl*>(object)) {
            // Up and Down end the edit as losing the focus does and move in the grid.
            emit commitData(edit);
            // The commit has to come before this, since setModelData reads the text from the
            // editor being closed.
            emit closeEditor(edit, QAbstractItemDelegate::NoHint);
            QKeyEvent forward(QEvent::KeyPress, key->key(), key->modifiers());
            QApplication::sendEvent(m_pGrid, &forward);
            return true;
        }
    }
    if (key && key->key() == Qt::Key_Escape) {
        if (auto* combo = dynamic_cast<CComboInListView*>(object))
            combo->m_bEscape = 1;
        else if (auto* edit = dynamic_cast<CListEditCtrl*>(object))
            edit->m_bEscape = 1;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
