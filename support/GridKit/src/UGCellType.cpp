/*
 * Gives the base drawing and click behaviour of cells, and the text type that wraps or shortens
 * its text. Drawing runs in a fixed order: background, which also yields the text colour, then
 * text, then border, so that the lines end up on top. The other types reuse these steps and the
 * helpers for reading an editable cell and notifying the grid. Most helpers fall back to fixed
 * values when no grid is attached.
 */
#include "GridKit/UGCellType.h"

#include "GridKit/UGCtrl.h"

#include <QPainter>

CUGCellType::~CUGCellType() = default;

QString CUGCellType::GetName() const
{
    return QStringLiteral("Normal");
}

// The grid decides the colours when there is one, since selection and other states lie with it;
// the cell's own colours serve only without a grid.
void CUGCellType::DrawColors(int col, long row, CUGCell* cell, int selected, QColor& text, QColor& back) const
{
    if (m_ctrl) {
        m_ctrl->GetDrawColors(col, row, *cell, selected, text, back);
        return;
    }
    text = cell->GetTextColor().GetQColor();
    back = cell->GetBackColor().GetQColor();
}

void CUGCellType::DrawBackground(QPainter* dc, const QRect& rect, const QColor& back)
{
    dc->fillRect(rect, back);
}

QColor CUGCellType::DrawCellBackground(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected)
{
    QColor text, back;
    DrawColors(col, row, cell, selected, text, back);
    DrawBackground(dc, rect, back);
    return text;
}

void CUGCellType::DrawBorder(QPainter* dc, const QRect& rect, const CUGCell* cell)
{
    // A border of its own replaces the grid lines entirely: 9 (1 + 8) draws left and bottom, and 0
    // draws no line at all.
    if (cell && cell->IsSet(UGCELL_BORDER_SET)) {
        const short border = cell->GetBorder();
        QPen pen = cell->GetBorderColor();
        pen.setWidth(1);
        dc->setPen(pen);
        if (border & UG_BDR_LTHIN)
            dc->drawLine(rect.topLeft(), rect.bottomLeft());
        if (border & UG_BDR_TTHIN)
            dc->drawLine(rect.topLeft(), rect.topRight());
        if (border & UG_BDR_RTHIN)
            dc->drawLine(rect.topRight(), rect.bottomRight());
        if (border & UG_BDR_BTHIN)
            dc->drawLine(rect.bottomLeft(), rect.bottomRight());
        return;
    }
    // Each cell draws only its right and bottom grid line, so neighbours do not double them.
    const QColor line = m_ctrl ? m_ctrl->GetGridLineColor() : QColor(192, 192, 192);
    dc->setPen(line);
    dc->drawLine(rect.topRight(), rect.bottomRight());
    dc->drawLine(rect.bottomLeft(), rect.bottomRight());
}

void CUGCellType::DrawText(QPainter* dc, const QRect& rect, int offset, CUGCell* cell, const QColor& color, int flags)
{
    const int margin = m_ctrl ? m_ctrl->GetMargin() : 2;
    // One more pixel is left free on the right and bottom for the grid line: with margin 2, a rect
    // from x 0 to 99 gives text from 2 to 96.
    QRect area = rect.adjusted(margin + offset, 0, -margin - 1, -1);
    const int align = cell->GetAlignment();
    int qt = 0;
    // Right wins over centre if both flags are set, and left is used when neither is.
    if (align & UG_ALIGNRIGHT)
        qt |= Qt::AlignRight;
    else if (align & UG_ALIGNCENTER)
        qt |= Qt::AlignHCenter;
    else
        qt |= Qt::AlignLeft;
    // Without a top or bottom flag the text is centred vertically.
    if (align & UG_ALIGNTOP)
        qt |= Qt::AlignTop;
    else if (align & UG_ALIGNBOTTOM)
        qt |= Qt::AlignBottom;
    else
        qt |= Qt::AlignVCenter;
    if (cell->IsSet(UGCELL_FONT_SET))
        dc->setFont(cell->GetFont());
    dc->setPen(color);
    // Texts may hold line breaks (two-line headings); they are drawn as such.
    dc->drawText(area, qt | flags, cell->GetText());
}

void CUGCellType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    DrawText(dc, rect, 0, cell, text);
    DrawBorder(dc, rect, cell);
}

bool CUGCellType::OnLClicked(int, long, int, const QRect&, const QPoint&)
{
    return false;
}

bool CUGCellType::OnDClicked(int, long, const QRect&, const QPoint&)
{
    return false;
}

// Mirrors the space DrawText takes away: a 50 pixel text with margin 2 needs 55.
int CUGCellType::GetBestWidth(QPainter* dc, CUGCell* cell)
{
    const int margin = m_ctrl ? m_ctrl->GetMargin() : 2;
    return dc->fontMetrics().horizontalAdvance(cell->GetText()) + 2 * margin + 1;
}

// Reads the merged cell, so a read-only default blocks editing just as the cell's own setting
// does.
bool CUGCellType::GetEditableCell(int col, long row, CUGCell& cell) const
{
    return m_ctrl && m_ctrl->GetCell(col, row, &cell) == UG_SUCCESS && !cell.GetReadOnly();
}

// The type's id goes along so that the grid's handler can tell which type sent the message;
// without a grid the result is 0.
int CUGCellType::Notify(int col, long row, int msg, long long param)
{
    return m_ctrl ? m_ctrl->OnCellTypeNotify(m_ID, col, row, msg, param) : 0;
}

QString CUGTextType::GetName() const
{
    return m_multiLine ? QStringLiteral("Multi-line") : QStringLiteral("Ellipsis");
}

void CUGTextType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current)
{
    const QColor text = DrawCellBackground(dc, rect, col, row, cell, selected);
    if (m_multiLine) {
        DrawText(dc, rect, 0, cell, text, Qt::TextWordWrap);
    } else {
        const int margin = m_ctrl ? m_ctrl->GetMargin() : 2;
        // Only a copy gets the shortened text; the cell keeps the full one.
        CUGCell shown = *cell;
        shown.SetText(dc->fontMetrics().elidedText(cell->GetText(), Qt::ElideRight, rect.width() - 2 * margin - 1));
        DrawText(dc, rect, 0, &shown, text);
    }
    DrawBorder(dc, rect, cell);
}
