#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QList>

class IFormCtrl;

// The cells of an M-by-N form: one record per cell, in creation (index) order. The owner
// window creates and destroys a cell's form when the list asks with these messages
// (wParam: the cell index, lParam 0).
inline constexpr UINT WM_MBYN_CREATECELL = 0x0400 + 11;
inline constexpr UINT WM_MBYN_DESTROYCELL = 0x0400 + 12;

class KAVRA_EXPORT CCellInfo {
public:
    explicit CCellInfo(int index) : m_nIndex(index), m_nMaster(index) {}
    virtual ~CCellInfo() = default;

    // row * column count + column.
    int m_nIndex = 0;
    // The cell whose area this one belongs to: no operation merges cells, so itself.
    int m_nMaster = 0;
    IFormCtrl* m_pForm = nullptr;
};

class KAVRA_EXPORT CCellList {
public:
    explicit CCellList(HWND owner) : m_hOwner(owner) {}
    virtual ~CCellList();
    CCellList(const CCellList&) = delete;
    CCellList& operator=(const CCellList&) = delete;

    // Cells beyond rows * cols lose their form and go; new cells are appended in index
    // order and their forms asked for. Existing cells keep index and form.
    void SetGridSize(int rows, int cols);
    // On an empty list the grid becomes 1 x 1 with cell 0 holding the form.
    void SetCellForm(int index, IFormCtrl* form);
    IFormCtrl* FormOfCell(int index) const;
    int CellCount() const { return int(m_cells.size()); }
    // The area of the cells of a master inside (x, y, right, bottom): pitches
    // (right - gap - x) / cols and (bottom - gap - y) / rows, the gap left out at the
    // right and bottom of every cell. Empty when no cell has that master.
    CRect CellRect(int master, int x, int y, int right, int bottom) const;
    // The form of the first cell whose area holds the point, or null.
    IFormCtrl* FormAtPoint(int x, int y, int right, int bottom, CPoint point) const;
    IFormCtrl* FormAt(int row, int col) const;
    // Destroys every cell's form (through the owner) and forgets the cells.
    void RemoveAll();

    int m_nRows = 0;
    int m_nCols = 0;
    int m_nGap = 2;

private:
    HWND m_hOwner;
    QList<CCellInfo*> m_cells;
};

class KAVRA_EXPORT CCellManager {
public:
    explicit CCellManager(HWND owner) : m_list(owner), m_hOwner(owner) {}
    // The cells' forms are destroyed through the owner window first.
    virtual ~CCellManager() { m_list.RemoveAll(); }

    CCellList m_list;
    HWND m_hOwner;
};
