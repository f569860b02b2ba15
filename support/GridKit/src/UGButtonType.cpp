/*
 * Draws and runs three cell types: a push button, a drop list and an arrow marker. One type object
 * serves many cells, so the button keeps the pressed cell's column and row between press and
 * release. The drop list works on the press alone: it opens a menu, writes the chosen text into
 * the grid and then notifies. The arrow only draws.
 */
#include "GridKit/UGCellType.h"

#include "GridKit/UGCtrl.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>

QString CUGButtonType::GetName() const
{
    return QStringLiteral("Button");
}

void CUGButtonType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    // Both column and row must match, or other button cells would look sunken too.
    const bool down = m_pressed && m_pressedCol == col && m_pressedRow == row;
    // For a rect from x 0 to 99 the face runs from 1 to 97, which leaves the right and bottom
    // edges to DrawBorder.
    const QRect face = rect.adjusted(1, 1, -2, -2);
    dc->fillRect(face, down ? QColor(200, 200, 200) : QColor(230, 230, 230));
    dc->setPen(down ? QColor(96, 96, 96) : QColor(Qt::white));
    dc->drawLine(face.topLeft(), face.topRight());
    dc->drawLine(face.topLeft(), face.bottomLeft());
    dc->setPen(down ? QColor(Qt::white) : QColor(96, 96, 96));
    dc->drawLine(face.bottomLeft(), face.bottomRight());
    dc->drawLine(face.topRight(), face.bottomRight());
    // A copy takes the centred alignment, so the caller's cell keeps its own.
    CUGCell shown = *cell;
    shown.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    DrawText(dc, face, down ? 1 : 0, &shown, text);
    DrawBorder(dc, rect, cell);
}

bool CUGButtonType::OnLClicked(int col, long row, int updn, const QRect&, const QPoint&)
{
    if (!m_ctrl)
        return false;
    if (updn) {
        m_pressed = true;
        m_pressedCol = col;
        m_pressedRow = row;
        m_ctrl->RedrawCell(col, row);
        return true;
    }
    const bool same = m_pressed && m_pressedCol == col && m_pressedRow == row;
    // The release can come over another cell; the one to redraw is the one that was pressed.
    if (m_pressed)
        m_ctrl->RedrawCell(m_pressedCol, m_pressedRow);
    m_pressed = false;
    m_pressedCol = -1;
    m_pressedRow = -1;
    // The pressed state is cleared before the notification, so a handler already finds the button
    // up.
    if (same)
        Notify(col, row, UGCT_BUTTONCLICK, 0);
    return same;
}

QString CUGDropListType::GetName() const
{
    return QStringLiteral("DropList");
}

void CUGDropListType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    // A row 12 pixels high gives a 10 pixel button; from 17 pixels on it stays at 15.
    const int side = qMin(rect.height() - 2, 15);
    const QRect button(rect.right() - side - 1, rect.top() + (rect.height() - side) / 2, side, side);
    DrawText(dc, rect.adjusted(0, 0, -side - 2, 0), 0, cell, text);
    dc->fillRect(button, QColor(230, 230, 230));
    dc->setPen(text);
    const QPoint c = button.center();
    dc->setBrush(text);
    dc->drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)}));
    dc->setBrush(Qt::NoBrush);
    DrawBorder(dc, rect, cell);
}

bool CUGDropListType::OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint&)
{
    CUGCell cell;
    // GetEditableCell also fails without a grid, so m_ctrl can be used freely below.
    if (!updn || !GetEditableCell(col, row, cell))
        return false;
    QMenu menu(m_ctrl);
    // Empty entries are dropped before numbering: "A,,B" gives A index 0 and B index 1.
    const QStringList choices = cell.GetLabelText().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < choices.size(); ++i)
        menu.addAction(choices[i])->setData(i);
    QWidget* area = m_ctrl->GetDataWindow();
    QAction* chosen = menu.exec(area ? area->mapToGlobal(rect.bottomLeft()) : QCursor::pos());
    // A dismissed menu changes nothing, but the press still counts as handled.
    if (!chosen)
        return true;
    // The text is stored before the notification, so a handler reads the new choice.
    m_ctrl->QuickSetText(col, row, chosen->text());
    m_ctrl->RedrawCell(col, row);
    Notify(col, row, UGCT_DROPLISTSELECT, chosen->data().toInt());
    return true;
}

QString CUGArrowType::GetName() const
{
    return QStringLiteral("Arrow");
}

void CUGArrowType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    const QPoint c(rect.left() + 6, rect.center().y());
    dc->setPen(Qt::NoPen);
    dc->setBrush(text);
    dc->drawPolygon(QPolygon({QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()), QPoint(c.x() - 2, c.y() + 4)}));
    dc->setBrush(Qt::NoBrush);
    // The arrow's tip is at left + 8; the offset of 10 starts the text beyond it.
    DrawText(dc, rect, 10, cell, text);
    DrawBorder(dc, rect, cell);
}
