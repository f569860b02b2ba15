/*
 * Draws a check box in a cell and toggles it on a press. The state lives in the cell's text as "0"
 * or "1", so a toggle reads the merged cell, writes the opposite text, asks for a redraw and then
 * notifies with the new state.
 */
#include "GridKit/UGCellType.h"

#include "GridKit/UGCtrl.h"

#include <QPainter>

namespace {

constexpr int kCheckBoxSide = 13;

// In a cell 40 wide and 20 high at the origin the box starts at x 13, y 3; left-aligned at x 2,
// right-aligned at x 24.
QRect CheckBoxRect(const QRect& cell, int alignment)
{
    int x = cell.left() + (cell.width() - kCheckBoxSide) / 2;
    if (alignment & UG_ALIGNLEFT)
        x = cell.left() + 2;
    else if (alignment & UG_ALIGNRIGHT)
        x = cell.right() - kCheckBoxSide - 2;
    const int y = cell.top() + (cell.height() - kCheckBoxSide) / 2;
    return QRect(x, y, kCheckBoxSide, kCheckBoxSide);
}

} // namespace

QString CUGCheckBoxType::GetName() const
{
    return QStringLiteral("CheckBox");
}

void CUGCheckBoxType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current)
{
    DrawCellBackground(dc, rect, col, row, cell, selected);
    const QRect box = CheckBoxRect(rect, cell->GetAlignment());
    dc->fillRect(box, cell->GetReadOnly() ? QColor(224, 224, 224) : QColor(Qt::white));
    dc->setPen(QColor(96, 96, 96));
    // drawRect's outline reaches one pixel past the given width and height, so the rect is shrunk
    // to stay on the box.
    dc->drawRect(box.adjusted(0, 0, -1, -1));
    if (cell->IsChecked()) {
        QPen pen{QColor(Qt::black)};
        pen.setWidth(2);
        dc->setPen(pen);
        const QPoint a(box.left() + 3, box.top() + 6);
        const QPoint b(box.left() + 5, box.bottom() - 3);
        const QPoint c(box.right() - 3, box.top() + 3);
        dc->drawLine(a, b);
        dc->drawLine(b, c);
    }
    DrawBorder(dc, rect, cell);
}

bool CUGCheckBoxType::OnLClicked(int col, long row, int updn, const QRect&, const QPoint&)
{
    CUGCell cell;
    // Releases and read-only cells are left unhandled.
    if (!updn || !GetEditableCell(col, row, cell))
        return false;
    const int state = cell.IsChecked() ? 0 : 1;
    m_ctrl->QuickSetText(col, row, QString::number(state));
    m_ctrl->RedrawCell(col, row);
    Notify(col, row, UGCT_CHECKBOXSET, state);
    return true;
}

bool CUGCheckBoxType::OnDClicked(int col, long row, const QRect& rect, const QPoint& point)
{
    // The second press of a double click toggles again, as two single clicks would.
    return OnLClicked(col, row, 1, rect, point);
}

int CUGCheckBoxType::GetBestWidth(QPainter*, CUGCell*)
{
    // The cell's text is not drawn, so the width is fixed: 13 + 6 = 19.
    return kCheckBoxSide + 6;
}
