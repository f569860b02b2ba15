#pragma once

#include "ChartKernel/OutlookRecords.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QPair>

// The layout rules of the outlook-style bar as functions of their inputs, so that the bar
// and its tests compute the same rectangles.

// The folder buttons in an area: mode 0 stacks every button at the bottom (the last
// folder lowest); mode 1 puts the buttons up to the current folder's at the top and the
// later ones at the bottom. buttons holds one rectangle per folder (empty for one not laid
// out); itemsArea is what is left for the current folder's content.
struct OutlookButtonLayout {
    QList<CRect> buttons;
    CRect itemsArea;
};
KAVRA_EXPORT OutlookButtonLayout LayoutOutlookButtons(int mode, int folderCount, int current, int buttonHeight,
                                                      const CRect& area);

// Where an embedded window goes, and whether it is shown (30 pixels high or more) or
// hidden.
struct OutlookWindowPlacement {
    COLTLSubItem* subItem = nullptr;
    QRect geometry;
    bool visible = false;
};

// A folder's items and sub-items laid out in the area from the top row on. The rectangles
// of what is laid out are set in the records (clear them first; the others stay empty).
struct OutlookItemsLayout {
    int rowsDrawn = 0;
    QList<COLTLItem*> drawnItems;        // items whose row is at or after the top row
    QList<COLTLSubItem*> drawnSubItems;  // text sub-items laid out, in order
    QList<OutlookWindowPlacement> windows;
    bool laidOut = false; // false when not even one item row fits
};
KAVRA_EXPORT OutlookItemsLayout LayoutOutlookItems(COLTLFolder& folder, const CRect& area, int topRow,
                                                   int itemHeight, int subItemHeight);

// What the scroll bar does after a layout.
enum class OutlookScrollAction { Keep, Show, Hide };
KAVRA_EXPORT OutlookScrollAction DecideOutlookScrollBar(bool shown, int lastRow, int rowsDrawn, int page,
                                                        int maximum);

// The scroll codes of WM_VSCROLL.
enum : int {
    OLTL_SB_LINEUP = 0,
    OLTL_SB_LINEDOWN = 1,
    OLTL_SB_PAGEUP = 2,
    OLTL_SB_PAGEDOWN = 3,
    OLTL_SB_THUMBPOSITION = 4,
    OLTL_SB_THUMBTRACK = 5,
};

// The top row after a scroll code, and whether the bar is repainted.
struct OutlookScrollStep {
    int topRow = 0;
    bool repaint = false;
};
KAVRA_EXPORT OutlookScrollStep OutlookScrollTo(int code, int position, int topRow, int lastRow, int rowsDrawn);

// The slide-in of a new folder: (y, rows) of each step: the top rows of the new picture are
// copied to y. About eight steps for the items area's bottom.
KAVRA_EXPORT QList<QPair<int, int>> OutlookAnimationSteps(int itemsBottom);
