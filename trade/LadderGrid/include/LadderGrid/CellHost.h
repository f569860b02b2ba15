#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <limits>

class CDNCell_Base;
class CInShowerMan;
class CMapHogaRow;
class QFont;
class QPixmap;
class QWidget;

// The address of a cell: row, column and panel index; all -1 for "no cell".
struct CCellXY {
    int m_nRow = -1;
    int m_nCol = -1;
    int m_nPanel = -1;

    bool IsValid() const { return m_nRow >= 0 && m_nCol >= 0 && m_nPanel >= 0; }
    void Clear() { m_nRow = m_nCol = m_nPanel = -1; }
    friend bool operator==(const CCellXY& a, const CCellXY& b)
    {
        return a.m_nRow == b.m_nRow && a.m_nCol == b.m_nCol && a.m_nPanel == b.m_nPanel;
    }
};

// The order book as the quote input managers read it: the prices of the levels shown,
// the largest quantity of any level (the value-bar maximum) and the trading-phase code.
struct SHogaBook {
    int m_nDepth = 0;
    double m_dSell[10] = {};
    double m_dBuy[10] = {};
    double m_dMaxQty = 0.0;
    QString m_strPhase;

    // The largest quantity as a value bar's maximum (a cell attribute): rounded up past a
    // rounding error, and held to the range of an int, which a quantity of billions
    // passes.
    int MaxQtyAttribute() const
    {
        return int(std::clamp(m_dMaxQty + 5e-9, double(std::numeric_limits<int>::min()),
                              double(std::numeric_limits<int>::max())));
    }
};

// What cells, markers and input managers ask of the grid manager. The grid manager of
// the ladder implements it (next to the interface the grid window talks to); tests use
// small fakes. Every answer may be "nothing" (null, -1, 0): callers then skip the step.
class KAVRA_EXPORT ICellGridManager {
public:
    virtual ~ICellGridManager();

    // The physical column of a column kind (19 price, 20 rate ...), -1 when not shown.
    virtual int GetColIndex(int kind) const = 0;
    virtual CDNCell_Base* GetPanelCell(int panel, int row, int col) const = 0;
    // Applies a change to the price rows from `from` to `to` (the key as the panel's
    // ForRowsBetween takes it): the grid manager's price panel defers it for rows it has
    // not made; by default every row of the range takes it at once.
    virtual void ForPriceRows(quint64 key, int from, int to, const std::function<void(int row)>& change)
    {
        (void)key;
        for (int row = std::min(from, to); row <= std::max(from, to); ++row)
            change(row);
    }
    // Twenty zoomed fonts, ten sizes regular then ten bold (CFontMan fills the table the
    // control owns); null without a control.
    virtual const QFont* const* GetFontTable() const = 0;
    virtual CInShowerMan* GetShowerMan() const = 0;
    virtual CMapHogaRow* GetMapHogaRow() const = 0;
    // The icons that quote cells show by their top colour layer.
    virtual BOOL IsBitmapListEnabled() const { return FALSE; }
    virtual const QPixmap* GetLayerBitmap(int /*index*/) const { return nullptr; }

    // Order and quote handling.
    virtual CDNCell_Base* GetCellAtPrice(int panel, double price, int kind) const = 0;
    virtual int RowDistance(double price, double trigger, int side) const = 0;
    virtual int GetRowMark(int index) const = 0;
    virtual COLORREF GetColor(int index) const = 0;
    virtual int GetOption(int index) const = 0;
    virtual const SHogaBook* GetBook() const = 0;
};

// What a cell asks of the panel that owns it. The grid panels implement it. Blinking:
// `StartBlink` reaches the grid window, which keeps the cell's address and lowers the
// cell's counter on its timer; an address that no longer resolves to a cell (the row or
// panel was deleted) is dropped from the list instead of being tried again.
class KAVRA_EXPORT ICellPanel {
public:
    virtual ~ICellPanel();

    virtual int GetPanelIndex() const = 0;
    // The cell at (row, column) of this panel, null outside the grid.
    virtual CDNCell_Base* CellOf(int row, int col) const = 0;
    virtual ICellGridManager* GetCellGridManager() const = 0;
    // The grid window (parent of the combo boxes), null before it exists.
    virtual QWidget* GetGridWindowWidget() const = 0;
    virtual void StartBlink(CDNCell_Base* cell) = 0;
    // A rectangle in panel coordinates moved into the grid window's coordinates.
    virtual CRect PanelToWindow(const CRect& rect) const = 0;
};
