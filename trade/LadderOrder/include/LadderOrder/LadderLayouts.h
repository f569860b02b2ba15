#pragma once

#include "platform/Export.h"

#include <QVector>

class CGridManBase;
class CGridPanelClass;
class CParseProperty;
class ILadderControl;

// The shape a ladder variant gives its layout: the number of price levels with the two
// column numbers that go with it, the panels (index, class, height in pixels) and the
// columns (kind, width weight) from left to right.
struct KAVRA_EXPORT SLadderLayout {
    struct Panel {
        int index;
        const CGridPanelClass* cls;
        int height;
    };
    struct Column {
        int kind;
        int weight;
    };

    int levels = 0;
    int columnA = 0;
    int columnB = 0;
    QVector<Panel> panels;
    QVector<Column> columns;
};

// The layout of a control type and its argument (the subtype, or the depth of the
// current-price and spread ladders, kept within 1 … 10). False for a type or argument
// that has no layout (type 2 with an argument other than 0, 1, 2, 3 and 5).
KAVRA_EXPORT bool LadderLayoutFor(int controlType, int argument, SLadderLayout& layout);

// A new grid manager of the type and argument, with its marker registry and quote input
// manager, for the control; null when there is no layout.
KAVRA_EXPORT CGridManBase* CreateLadderLayout(int controlType, int argument, ILadderControl* control);

// Gives a new grid manager its levels, panels and columns.
KAVRA_EXPORT void ShapeLadderLayout(CGridManBase* grid, const SLadderLayout& layout);

// The rest of the building, in the order a ladder control builds: the grid's cells, the
// column widths, the colours, the bitmaps and the properties of the bag. The ladder window
// runs these steps itself (CLadderOrderBase::InitLadder); this builds a layout without one.
KAVRA_EXPORT void FinishLadderLayout(CGridManBase* grid, CParseProperty* bag); // test seam
