/*
 * Reads ladder grid windows through their own cell model and looks for faults in what they show.
 * LadderGridsIn finds the grids, ShownLadderCells turns the panels of one grid into cells placed
 * in window coordinates, and LadderFaults holds those cells against a picture. The cell rectangles
 * index straight into that picture, so both must come from the same window with the same origin.
 */
#include "SampleScreenLadders.h"

#include "SampleScreens.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"

#include <QWidget>

QList<CHOGridBase*> LadderGridsIn(QWidget* window)
{
    QList<CHOGridBase*> grids;
    if (!window)
        return grids;
    // Visibility is taken relative to the given window, so a grid still counts when only that
    // window itself is hidden.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* grid = dynamic_cast<CHOGridBase*>(child); grid && grid->isVisibleTo(window) && !grid->size().isEmpty())
            grids << grid;
    return grids;
}

QList<LadderCell> ShownLadderCells(const CHOGridBase& grid)
{
    QList<LadderCell> cells;
    const QRect window = grid.rect();
    for (int p = 0; p < CHOGridBase::kPanelCount; ++p) {
        const CGridPanelBase* panel = grid.GridPanel(p);
        if (!panel || !panel->IsPanelVisible() || panel->GetRect().IsRectEmpty())
            continue;
        const QRect shown = panel->GetRect().ToQRect().intersected(window);
        // The rows and columns the panel paints.
        const int lastRow = qMin(panel->GetLastRow(), panel->GetRowCount() - 1);
        for (int row = qMax(panel->GetFirstRow(), 0); row <= lastRow; ++row)
            for (int col = qMax(panel->GetFirstCol(), 0); col <= panel->GetLastCol() && col < panel->GetColCount(); ++col) {
                const CDNCell_Base* cell = panel->CellOf(row, col);
                if (!cell || cell->Width() <= 0 || cell->Height() <= 0)
                    continue;
                const QRect rect = panel->PanelToWindow(cell->GetRect()).ToQRect();
                // The centre decides: a cell whose centre is out of sight is dropped, while one
                // merely cut at an edge stays with its visible part as its rectangle.
                if (!shown.contains(rect.center()))
                    continue;
                cells << LadderCell{cell->GetText(), cell->GetTextColor(), cell->GetBackColor(), rect.intersected(shown)};
            }
    }
    return cells;
}

QStringList LadderFaults(const QList<LadderCell>& cells, const QImage& picture)
{
    QStringList faults;
    QRect painted;
    for (const LadderCell& cell : cells) {
        // This grows a bounding box, so gaps between cells count in the share taken at the end.
        painted |= cell.rect;
        const QString where = QStringLiteral("%1,%2").arg(cell.rect.x()).arg(cell.rect.y());
        if (!cell.text.trimmed().isEmpty() && cell.textColour == cell.backColour)
            faults << QStringLiteral("\"%1\" at %2 in its background colour").arg(cell.text, where);
        // Inside its border a cell painted black is a colour the theme does not have.
        const QRect inside = cell.rect.adjusted(1, 1, -1, -1);
        // More than 2 pixels must be left inside the border each way, so a cell below 5 by 5 is
        // not judged.
        if (inside.width() > 2 && inside.height() > 2 && ColourShare(picture, inside, qRgb(0, 0, 0)) > 0.9)
            faults << QStringLiteral("the cell at %1%2 painted black")
                          .arg(where, cell.text.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(cell.text));
    }
    if (!painted.isEmpty() && LargestColourShare(picture, painted) > 0.9)
        faults << QStringLiteral("%1% of its cells in one colour").arg(int(LargestColourShare(picture, painted) * 100));
    return faults;
}
