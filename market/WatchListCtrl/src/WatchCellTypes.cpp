/*
 * Draws two kinds of grid cell whose single text holds two parts. The Diff type puts a symbol at
 * the left edge and a value at the right, while the Symbol type puts a one-character marker in a
 * narrow strip before the name. Both follow the same path: PrepareCell fills the background and
 * selects the font, the text is split and drawn, and DrawGridLines comes last so that its lines
 * lie on top. The painter state is saved and restored around each draw.
 */
#include "WatchListCtrl/WatchCellTypes.h"

#include "GridKit/UGCtrl.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// A text "<first> <rest>" split at its first blank when that blank is not its first
// character; false for any other text.
bool SplitAtBlank(const QString& text, QString& first, QString& rest)
{
    // A missing blank gives -1 and a leading one gives 0, and both are refused. Later blanks stay
    // in the rest, since only the first one splits.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    first = text.left(blank);
    rest = text.mid(blank + 1);
    return true;
}

// Background and text colour of the cell, its own font selected.
QColor PrepareCell(QPainter* dc, const CUGCtrl* grid, const QRect& rect, int col, long row, CUGCell* cell,
                   int selected)
{
    QColor text;
    QColor back;
    grid->GetDrawColors(col, row, *cell, selected, text, back);
    dc->fillRect(rect, back);
    // The font must be selected here, before the caller measures or draws text. The pen is left to
    // the caller, which gets the text colour back.
    dc->setFont(cell->IsSet(UGCELL_FONT_SET) ? cell->GetFont() : grid->GetDefFont());
    return text;
}

// Only the right and bottom edges are drawn, so adjoining cells do not double their lines.
void DrawGridLines(QPainter* dc, const CUGCtrl* grid, const QRect& rect)
{
    dc->setPen(grid->GetGridLineColor());
    dc->drawLine(rect.topRight(), rect.bottomRight());
    dc->drawLine(rect.bottomLeft(), rect.bottomRight());
}

} // namespace

QString CUGDiffCellType::GetName() const
{
    return QStringLiteral("Diff");
}

void CUGDiffCellType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int)
{
    if (!m_ctrl)
        return;
    dc->save();
    const QColor color = PrepareCell(dc, m_ctrl, rect, col, row, cell, selected);
    QString symbol;
    QString value;
    // A text that does not split, such as the two blanks GetCellText builds for a zero change with
    // an unlisted sign, leaves just background and grid lines.
    if (SplitAtBlank(cell->GetText(), symbol, value)) {
        const int margin = m_ctrl->GetMargin();
        const QRect inner = rect.adjusted(margin, 0, -margin, 0);
        dc->setPen(color);
        dc->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, symbol);
        dc->drawText(inner, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, value);
    }
    DrawGridLines(dc, m_ctrl, rect);
    dc->restore();
}

int CUGDiffCellType::GetBestWidth(QPainter*, CUGCell* cell)
{
    // A null cell counts as extended type 0 and so gets the width 10.
    const long extended = cell ? cell->GetCellTypeEx() : 0;
    return extended == 64 || extended == 128 ? 14 : 10;
}

QString CUGSymbolCellType::GetName() const
{
    return QStringLiteral("Symbol");
}

CUGSymbolCellType::Layout CUGSymbolCellType::LayoutText(const QString& text, const QRect& rect,
                                                        const QFontMetrics& metrics, int margin) const
{
    Layout layout;
    // Same test as CItem::IsFuturesCode. Such a text takes the whole rectangle, with neither
    // margin nor marker strip.
    if (text.size() > 5 && text.startsWith(QLatin1String("VN30F"))) {
        layout.name = text;
        layout.nameRect = rect;
        return layout;
    }
    // The list writes a marker as one character and a blank before the name ("* ABC"); a
    // name with blanks of its own ("SK Hynix") has no marker and is drawn whole.
    if (!SplitAtBlank(text, layout.marker, layout.name) || layout.marker.size() != 1) {
        // SplitAtBlank may already have filled both parts: "SK Hynix" gives the marker "SK", which
        // is too long, so the marker is emptied and the full text restored.
        layout.marker.clear();
        layout.name = text.trimmed();
    }
    const int markerWidth = metrics.horizontalAdvance(QLatin1Char('U'));
    const QRect inner = rect.adjusted(margin, 0, -margin, 0);
    if (!layout.marker.isEmpty())
        layout.markerRect = QRect(inner.left(), inner.top(), markerWidth, inner.height());
    // The strip is reserved even without a marker, so that names line up down the column. With a
    // margin of 2 and a "U" 8 wide, the name starts 2 + 8 + 4 = 14 from the left edge.
    layout.nameRect = inner.adjusted(markerWidth + 2 * margin, 0, 0, 0);
    return layout;
}

void CUGSymbolCellType::OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int)
{
    if (!m_ctrl)
        return;
    dc->save();
    const QColor color = PrepareCell(dc, m_ctrl, rect, col, row, cell, selected);
    // The metrics are those of the font PrepareCell has just selected, so this cannot move above
    // it.
    const Layout layout = LayoutText(cell->GetText(), rect, dc->fontMetrics(), m_ctrl->GetMargin());
    dc->setPen(color);
    if (!layout.markerRect.isEmpty())
        dc->drawText(layout.markerRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, layout.marker);
    dc->drawText(layout.nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, layout.name);
    DrawGridLines(dc, m_ctrl, rect);
    dc->restore();
}

int CUGSymbolCellType::GetBestWidth(QPainter* dc, CUGCell*)
{
    const int margin = m_ctrl ? m_ctrl->GetMargin() : 2;
    const QFontMetrics metrics = dc ? dc->fontMetrics() : QFontMetrics(m_ctrl ? m_ctrl->GetDefFont() : QFont());
    // Four margins match LayoutText: one at each side and two between marker and name.
    return metrics.horizontalAdvance(QStringLiteral("XXXX")) + 4 * margin;
}
