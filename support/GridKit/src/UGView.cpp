/*
 * Joins Qt's table view classes to the grid: the model answers for shape and text, the delegate
 * paints, and the view hands key, tooltip, mouse and drag events to the grid. Model and delegate
 * turn a view row into a grid row through ModelRowToGrid with their heading flag. Hooks on the
 * grid decide what happens, and their results tell the view whether to accept an event or pass it
 * on.
 */
#include "UGView.h"

#include "GridKit/UGCtrl.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

int CUGModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so only the invisible root may report any.
    if (parent.isValid())
        return 0;
    return m_heading ? m_grid->GetTH_NumberRows() : int(m_grid->GetNumberRows());
}

int CUGModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid->GetNumberCols();
}

QVariant CUGModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return m_grid->QuickGetText(index.column(), m_grid->ModelRowToGrid(index.row(), m_heading));
}

void CUGDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // Drawing that runs past the cell is cut off here; restore() lifts the clip before the next
    // cell.
    painter->setClipRect(option.rect);
    m_grid->PaintCell(painter, option.rect, index.column(), m_grid->ModelRowToGrid(index.row(), m_heading));
    painter->restore();
}

CUGView::CUGView(CUGCtrl* grid, bool heading, QWidget* parent) : QTableView(parent), m_grid(grid), m_heading(heading)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without a minimum of 0 the style's own minimum would keep very narrow columns from their set
    // width.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // setItemDelegate does not take ownership, so the view is passed as parent and deletes the
    // delegate.
    setItemDelegate(new CUGDelegate(grid, heading, this));
    if (heading) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Qt then sends moves only while a button is held.
    viewport()->setMouseTracking(false);
}

void CUGView::keyPressEvent(QKeyEvent* event)
{
    // The hook gets a pointer to this copy and may change it. A 0 ends the handling; otherwise the
    // possibly changed key goes to MoveByKey, and only a key that moves nothing is offered as a
    // character.
    int key = event->key();
    m_grid->OnKeyDown(&key, 0);
    if (key == 0) {
        event->accept();
        return;
    }
    if (!m_heading && m_grid->MoveByKey(key))
        return;
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint()) {
        int typed = text.at(0).unicode();
        m_grid->OnCharDown(&typed, 0);
        if (typed == 0) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

bool CUGView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_grid->GetUseHints()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = m_grid->HintAt(this, help->pos());
        // An empty hint must also take down the tip of the cell visited before.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

void CUGView::mousePressEvent(QMouseEvent* event)
{
    // Key events arrive at this view, so a press has to bring the focus here.
    setFocus(Qt::MouseFocusReason);
    m_grid->MouseEvent(this, Press, event->position().toPoint(), event->button());
}

void CUGView::mouseReleaseEvent(QMouseEvent* event)
{
    m_grid->MouseEvent(this, Release, event->position().toPoint(), event->button());
}

void CUGView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_grid->MouseEvent(this, DoubleClick, event->position().toPoint(), event->button());
}

void CUGView::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is NoButton, so a held left button is read from buttons().
    m_grid->MouseEvent(this, Move, event->position().toPoint(),
                       (event->buttons() & Qt::LeftButton) ? Qt::LeftButton : Qt::NoButton, event->buttons());
}

void CUGView::dragEnterEvent(QDragEnterEvent* event)
{
    const int effect = m_grid->OnDragEnter(event->mimeData());
    if (effect) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CUGView::dragMoveEvent(QDragMoveEvent* event)
{
    // The -1 values stand for no cell until GetCellFromPoint fills them in.
    int col = -1;
    long row = -1;
    const QPoint p = event->position().toPoint();
    m_grid->GetCellFromPoint(p.x(), p.y(), &col, &row);
    if (m_grid->OnDragOver(event->mimeData(), col, row)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CUGView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_grid->OnDragLeave();
    event->accept();
}

void CUGView::dropEvent(QDropEvent* event)
{
    int col = -1;
    long row = -1;
    const QPoint p = event->position().toPoint();
    m_grid->GetCellFromPoint(p.x(), p.y(), &col, &row);
    // The drop's own position picks the target, not the last move's. A zero result refuses the
    // drop.
    if (m_grid->OnDragDrop(event->mimeData(), col, row)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
