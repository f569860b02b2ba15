#pragma once

// Every cell of the price panel described as a line per row, to compare two ladders.

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/Drawer.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"

#include <QStringList>

// Everything a cell shows or keeps that its row's making decides.
inline QString Describe(const CDNCell_Base* cell)
{
    if (!cell)
        return QStringLiteral("none");
    QStringList parts{QLatin1String(cell->GetClass()->GetName()), cell->GetRawText(), cell->GetText(),
                      cell->GetSubText(0), cell->GetSubText(1)};
    const CRect& rect = cell->GetRect();
    parts << QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom);
    for (int i = 0; i < CDNCell_Base::COLOR_COUNT; ++i)
        parts << QString::number(cell->GetColorAt(i), 16);
    for (int i = 0; i < CDNCell_Base::ATTR_COUNT; ++i)
        parts << QString::number(cell->GetAttr(i));
    parts << QString::number(cell->GetBackColor(), 16) << QString::number(cell->GetTextColor(), 16)
          << QString::number(cell->IsMarked()) << QString::number(cell->IsMerged())
          << QString::number(cell->GetLineType()) << QString::number(cell->GetAltTextIndex());
    // The colour layers a quote cell stacks (price marks, levels, the day's band).
    if (const CDrawer* drawer = cell->GetDrawer()) {
        for (int layer = 0; layer < CDrawer::LAYERS; ++layer)
            parts << QString::number(drawer->GetLayerValue(0, layer), 16) + QLatin1Char('/')
                         + QString::number(drawer->GetLayerValue(1, layer), 16);
    }
    return parts.join(QLatin1Char('|'));
}

// Every cell of every row of the price panel, row by row (asking makes the rows).
inline QStringList DescribeRows(CGridManBase* grid)
{
    QStringList rows;
    CGridPanelBase* body = grid->GetPanel(2);
    for (int r = 0; body && r < body->GetRowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < body->GetColCount(); ++c)
            cells << Describe(body->CellOf(r, c));
        rows << QString::number(r) + QLatin1String(": ") + cells.join(QLatin1String(" ; "));
    }
    return rows;
}
