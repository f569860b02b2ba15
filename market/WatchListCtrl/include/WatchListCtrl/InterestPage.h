#pragma once

#include "WatchListCtrl/WatchCellTypes.h"
#include "WatchListCtrl/WatchColumns.h"
#include "CommonKit/RealRect.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class CInterestGrid;
class CWatchListCtrl;
class IFormCtrl;
class QWidget;

// One page of the watch list: its grid, the two cell types of the name and change columns
// and the cells that flash after a change. A flashing cell keeps the grid's update colour
// for a second and then gets the page background back.
class KAVRA_EXPORT CInterestPage {
public:
    CInterestPage(CWatchListCtrl* owner, int index);
    ~CInterestPage();
    CInterestPage(const CInterestPage&) = delete;
    CInterestPage& operator=(const CInterestPage&) = delete;

    // Makes the grid window under parent.
    bool CreateGrid(QWidget* parent, IFormCtrl* form, int id);
    void SetupColumns(const QList<const CColumn*>& columns);
    // The column widths over the grid's base rectangle.
    void FitColumnWidths();
    void SetRows(int rows);
    void EmptyAll();
    void EmptyRow(int row);
    void SetCell(int column, int row, const QString& text, const CColorRes& color, bool flash, bool hint);
    // Restores the cells that flashed for a second; the number still flashing.
    int FlashStep();
    void ApplyColors();
    void SetZoom(CZoomRate& zoom);

    int GetIndex() const { return m_nIndex; }
    CWatchListCtrl* GetOwner() const { return m_pOwner; }
    CInterestGrid* GetGrid() const { return m_pGrid; }
    int GetRowCount() const;
    int GetColCount() const;
    int GetRowHeight() const;
    bool IsRowEmpty(int row) const;
    bool IsFlashing(int column, int row) const;
    int FlashCount() const { return int(m_flash.size()); } // test seam
    QColor Background() const { return m_clrBack.GetQColor(); }

    // The clock of the flashes in milliseconds; tests put their own.
    using TickSource = std::function<quint32()>;
    static TickSource SetTickSource(TickSource source);
    static quint32 Ticks();

    int m_nMenuRow = -1;
    int m_nFirstColWidth = 0;
    int m_nDragCol = -1;
    int m_nDragRow = -1;

private:
    CWatchListCtrl* m_pOwner;
    int m_nIndex;
    QList<int> m_colTypes;
    QList<int> m_colAligns;
    CInterestGrid* m_pGrid = nullptr;
    CColorRes m_clrBack;
    // Key row x 256 + column with the tick of its change, oldest first.
    QList<QPair<int, quint32>> m_flash;
    CUGDiffCellType m_diffType;
    CUGSymbolCellType m_symbolType;
    CZoomRate m_zoom;

    friend class CInterestGrid;
};
