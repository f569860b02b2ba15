#pragma once

#include "LadderGrid/CellHost.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

class CDNCell_Base;
class QPainter;

// What the grid window and its panels ask of the ladder's grid manager. The grid window
// takes no trading decision itself: presses, releases, drags, hovers, scrolls and finished
// edits all end here. The grid manager implements it beside ICellGridManager (the two
// share GetColIndex and GetColor); tests use recording fakes. A missing grid manager
// turns off background filling, overlays, blinking and all notifications.
class KAVRA_EXPORT IGridWindowManager {
public:
    virtual ~IGridWindowManager();

    // ---- columns and rows, for building and painting panels
    // The number of column kinds registered, and the kind shown in physical column j.
    virtual int GetColCount() const = 0;
    virtual int GetColKindAt(int column) const = 0;
    // The physical column of a kind, -1 when not shown.
    virtual int GetColIndex(int kind) const = 0;
    // The current width of a column kind and the height of a price row.
    virtual int GetColWidth(int kind) const = 0;
    virtual int GetRowHeight() const = 0;
    // The width of a column kind when no panel has cells: the configured width scaled by
    // (client width - 13) / (design width - 13), times the kind's visible flag.
    virtual int GetScaledColWidth(int kind) const = 0;

    // ---- panels
    // Places the panels again (a panel was shown or hidden).
    virtual void RecalcPanels() = 0;
    // A panel's new height after its rows changed height.
    virtual void SetPanelHeight(int panel, int height) = 0;
    virtual void OnPanelScrolled(int panel, int oldFirst, int newFirst, int oldLast, int newLast) = 0;

    // ---- the grid window
    // The cell at an address, null when it does not exist.
    virtual CDNCell_Base* GetCell(CCellXY* address) const = 0;
    // A colour of the loaded set; 22 is the window background.
    virtual COLORREF GetColor(int index) const = 0;
    // The blink option (the control's "SetUseFlash") and the suppression the control
    // sets while it loads a data reply.
    virtual int IsBlinkEnabled() const = 0;
    virtual int IsBlinkSuppressed() const = 0;
    // button 0 left, 1 right; the point in window client coordinates.
    virtual void TrackDrag(int button, CCellXY* pressed, int x, int y) = 0;
    virtual void TrackHover(int x, int y, int reset) = 0;
    virtual void ClearHover() = 0;
    // A released or double-clicked cell; the point in panel coordinates. release is 1
    // for a release, 0 for a double click.
    // Answers what the action did (the grid window ignores it).
    virtual int OnCellAction(int button, CCellXY* cell, int x, int y, int lineType, int release) = 0;
    virtual void OnInputCellChanged(CDNCell_Base* cell) = 0;
    virtual void DrawOverlay(QPainter* dc) = 0;
    virtual void DrawOrderPreview(QPainter* dc) = 0;

    // What the cells of the panels reach of the grid manager (the same object in the
    // ladder), null when there is none.
    virtual ICellGridManager* GetCellGridManager() const = 0;
};
