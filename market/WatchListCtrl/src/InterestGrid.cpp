/*
 * Turns mouse input on one page's grid into calls on the owning control. A press on a filled row
 * announces a drag through OnDragStart, StartDrag then runs the drag loop, and a drop inside that
 * loop reaches OnDropRow before OnDragEnd closes the drag. The control's IsDragging state gates
 * which drags a grid accepts and whether its current cell may move.
 */
#include "WatchListCtrl/InterestGrid.h"

#include "WatchListCtrl/InterestPage.h"
#include "WatchListCtrl/WatchListCtrl.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// One runner shared by all grids; while it is empty, StartDrag uses QDrag::exec.
CInterestGrid::DragRunner& GridDragRunner()
{
    static CInterestGrid::DragRunner runner;
    return runner;
}

// Notes an Escape pressed during the drag loop: a cancelled drag deletes nothing.
class DragCancelWatch : public QObject {
public:
    bool cancelled = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key is only noted, and the base result lets it travel on, so the drag loop still
        // sees the Escape and ends itself.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            cancelled = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

CInterestGrid::CInterestGrid(CInterestPage* page) : m_pPage(page) {}

CInterestGrid::~CInterestGrid() = default;

CInterestGrid::DragRunner CInterestGrid::SetDragRunner(DragRunner runner)
{
    DragRunner previous = GridDragRunner();
    GridDragRunner() = std::move(runner);
    return previous;
}

int CInterestGrid::OnCanViewMove(int oldCol, long oldRow, int newCol, long newRow)
{
    if (m_pPage->GetOwner()->IsDragging())
        return 0;
    return CUGridCtrl::OnCanViewMove(oldCol, oldRow, newCol, newRow);
}

void CInterestGrid::OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed)
{
    if (row < 0)
        return;
    CUGridCtrl::OnLClicked(col, row, updn, rect, point, processed);
    CWatchListCtrl* owner = m_pPage->GetOwner();
    // updn is nonzero for the press. A blank row never starts a drag.
    if (updn && GetUseDragAndDrop() && !m_pPage->IsRowEmpty(int(row))) {
        m_pPage->m_nDragCol = col;
        m_pPage->m_nDragRow = int(row);
        m_nDragCol = col;
        m_nDragRow = row;
        owner->OnDragStart(m_pPage, col, int(row));
    } else if (!updn && owner->IsDragging()) {
        // Released without moving far enough to drag: nothing was dragged.
        owner->OnDragEnd(false);
    }
}

void CInterestGrid::OnDClicked(int col, long row, const QRect&, const QPoint&, int)
{
    if (col == -1 || row == -1 || QuickGetText(0, row).isEmpty())
        return;
    // The page index counts from 0: with 15 rows per page, row 2 of page 1 gives 1 * 15 + 2 = 17.
    CWatchListCtrl* owner = m_pPage->GetOwner();
    // The position in the list, so that the script finds the row on every page.
    const QString position =
        QString::asprintf("%ld", long(m_pPage->GetIndex()) * owner->GetRowCountValue() + row);
    // SendMessage returns after the message is handled, so the address of the local text stays
    // valid for the receiver.
    SendMessage(owner->m_hWnd, WM_WATCH_VIEW_ITEM, WPARAM(&position), 0);
}

void CInterestGrid::OnGetCell(int col, long row, CUGCell* cell) const
{
    if (row < 0 || col < 0 || col >= m_pPage->m_colTypes.size())
        return;
    cell->SetCellType(m_pPage->m_colTypes[col]);
    cell->SetAlignment(m_pPage->m_colAligns[col]);
}

int CInterestGrid::OnDragEnter(const QMimeData* data)
{
    if (!m_pPage->GetOwner()->IsDragging())
        return 0;
    return data && data->hasText() ? 1 : 0;
}

int CInterestGrid::OnDragOver(const QMimeData* data, int, long)
{
    m_bMouseOver = true;
    return OnDragEnter(data);
}

void CInterestGrid::OnDragLeave()
{
    m_bMouseOver = false;
}

int CInterestGrid::OnDragDrop(const QMimeData* data, int col, long row)
{
    const QString text = data ? data->text() : QString();
    // The control gets the drop before the script event fires; the answer "Cancel" only changes
    // the return value.
    m_pPage->GetOwner()->OnDropRow(m_pPage, col, int(row));
    QString answer;
    EventCallV(QStringLiteral("OnGridDragAndDrop"), &answer, QStringLiteral("iiiis"),
               {m_nDragCol, int(m_nDragRow), col, int(row), text}, false);
    return answer == QLatin1String("Cancel") ? 0 : 1;
}

int CInterestGrid::StartDrag()
{
    // The drag begins inside this grid, so without a leave event it counts as still over it.
    m_bMouseOver = true;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(CreateSelectedString());
    drag->setMimeData(data);
    DragCancelWatch cancel;
    qApp->installEventFilter(&cancel);
    const Qt::DropAction action = GridDragRunner() ? GridDragRunner()(drag) : drag->exec(Qt::MoveAction);
    qApp->removeEventFilter(&cancel);
    drag->deleteLater();
    // Deletion needs all three: the pointer left this grid, no target took the drop, and Escape
    // was not pressed. A drop accepted by another page returns an action other than IgnoreAction
    // and so deletes nothing.
    m_pPage->GetOwner()->OnDragEnd(!m_bMouseOver && action == Qt::IgnoreAction && !cancel.cancelled);
    return 0;
}
