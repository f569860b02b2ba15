/*
 * Implements a one-column list whose rows can carry a check mark, held as the row's image number
 * and not as a separate state. EnableMarks must run first, since SetRowChecked does nothing until
 * then. Presses are handed to the onPress callback, and it is up to its owner to change a mark.
 */
#include "config/composition/CheckRowList.h"

#include "ChartWidgets/ListNotify.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace composition_page {

namespace {

// The check marks: image 0 an empty box, image 1 a box with its tick.
QPixmap CompositionCheckMark(bool checked)
{
    QPixmap mark(16, 16);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 2, 11, 11);
    if (checked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(4, 8, 7, 11);
        painter.drawLine(7, 11, 12, 4);
    }
    return mark;
}

} // namespace

CheckRowList::CheckRowList(QWidget* parent) : COddColorListCtrl(parent)
{
    SetHighlightType(HIGHLIGHT_ROW);
    SetShowSelAlways(true);
}

void CheckRowList::EnableMarks()
{
    m_bWithMarks = true;
    // The order matters: SetRowChecked and IsRowChecked take image 0 as empty and image 1 as
    // ticked.
    SetSmallImages({CompositionCheckMark(false), CompositionCheckMark(true)});
}

void CheckRowList::SetSingleColumn(const QString& heading, int margin)
{
    // Dropping the old column first lets a second call replace the heading and width.
    while (GetColumnCount() > 0)
        setColumnCount(0);
    // A view 150 wide with a margin of 20 gives 130; a very narrow one still gets 20.
    InsertColumn(0, heading, LVCFMT_LEFT, std::max(20, viewport()->width() - margin));
}

void CheckRowList::SetRowChecked(int row, bool checked)
{
    if (m_bWithMarks && row >= 0 && row < GetItemCount()) {
        SetRowImage(row, checked ? 1 : 0);
        viewport()->update();
    }
}

bool CheckRowList::IsRowChecked(int row) const
{
    return row >= 0 && row < GetItemCount() && GetRowImage(row) == 1;
}

void CheckRowList::SelectRow(int row)
{
    if (row >= 0 && row < GetItemCount())
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CheckRowList::ClearSelection()
{
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void CheckRowList::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first, so the callback runs after the list's own reaction
    // to it.
    COddColorListCtrl::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !onPress)
        return;
    const QPoint at = event->position().toPoint();
    onPress(HitTest(at), at.x());
}

} // namespace composition_page
