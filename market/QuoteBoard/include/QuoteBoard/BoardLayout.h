#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

#include <vector>

// The two fixed layouts of the quote board: 35 stock columns and 31 futures columns, their
// headings, their weights and the column mask that shows and hides them.

inline constexpr int kStockColumns = 35;
inline constexpr int kFuturesColumns = 31;

// One heading cell: the text and the columns and rows it covers (rows -2 and -1).
struct BoardHeading {
    int startCol;
    int endCol;
    int startRow;
    int endRow;
    QString text;
    // The English key goes through the screen-text translation.
    bool translate;
};

// The headings of a layout in the language ("vi" as it stands, else translated keys).
KAVRA_EXPORT std::vector<BoardHeading> BoardHeadings(bool stockLayout, bool vietnamese);

// The weights of a column: W1 counts into the total, W2 shares the width out (the futures
// layout has one table for both).
KAVRA_EXPORT double BoardWeight1(bool stockLayout, int col);
KAVRA_EXPORT double BoardWeight2(bool stockLayout, int col);

// Which columns a mask shows: one character per column, columns 13 and 14 (stock) or 14
// and 15 (futures) sharing one. A mask that ends early hides the columns it lacks.
KAVRA_EXPORT std::vector<bool> BoardShownColumns(bool stockLayout, const QString& mask);

// The widths of the columns for a client width: hidden columns 0, every shown column at
// least 1 pixel, together exactly the available width (client width less 15 on a stock
// board that is not a scroll board, less 13 on a futures board) when that is reachable.
KAVRA_EXPORT std::vector<int> BoardColumnWidths(bool stockLayout, bool scrollBoard, const std::vector<bool>& shown,
                                                int clientWidth);
