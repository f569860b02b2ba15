#pragma once

#include "LadderGrid/CellHost.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDNCell_Base;
class CDNCellClass;
class CGridPanelBase;
class CHOGridBase;
class CHogaScrollBar;
class IGridWindowManager;
class QPainter;

// The class of a panel kind, so the grid manager chooses the kind the grid window makes.
class KAVRA_EXPORT CGridPanelClass {
public:
    using Creator = CGridPanelBase* (*)();
    CGridPanelClass(const char* name, Creator create) : m_lpszClassName(name), m_pfnCreateObject(create) {}
    CGridPanelBase* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    const char* GetName() const { return m_lpszClassName; }

    const char* m_lpszClassName;
    Creator m_pfnCreateObject;
};

// One horizontal band of the grid window: rows of cells in panel coordinates (cell (r, c)
// starts at the sum of the widths of columns 0..c-1 and the heights of rows 0..r-1), its
// own vertical scroll position, an optional scroll bar, grid lines and border lines. The
// panel owns its rows and cells; cells keep their panel coordinates while the panel
// scrolls, only the scroll offset changes.
class KAVRA_EXPORT CGridPanelBase : public ICellPanel {
public:
    // Width of the scroll bar at the panel's right edge.
    static constexpr int kScrollBarWidth = 13;
    // Colour of the border lines.
    static constexpr COLORREF kBorderColor = 0x646464;
    // Border flags.
    enum { BorderLeft = 1, BorderRight = 2, BorderTop = 4, BorderBottom = 8 };

    CGridPanelBase();
    ~CGridPanelBase() override;
    CGridPanelBase(const CGridPanelBase&) = delete;
    CGridPanelBase& operator=(const CGridPanelBase&) = delete;

    static const CGridPanelClass* Class();
    virtual const CGridPanelClass* GetClass() const;

    // ---- virtual operations
    // Moves an existing scroll bar to the panel's right edge.
    virtual void PlaceScrollBar();
    // Deletes the rows, then the scroll bar.
    virtual void ClearPanel();

    // ---- owners, set by the grid window
    void SetPanelIndex(int index) { m_nPanel = index; }
    void SetGridWindow(CHOGridBase* grid) { m_pGrid = grid; }
    void SetGridManager(IGridWindowManager* manager) { m_pGridMan = manager; }
    CHOGridBase* GetGridWindow() const { return m_pGrid; }
    IGridWindowManager* GetGridManager() const { return m_pGridMan; }

    // ---- ICellPanel
    int GetPanelIndex() const override { return m_nPanel; }
    CDNCell_Base* CellOf(int row, int col) const override;
    ICellGridManager* GetCellGridManager() const override;
    QWidget* GetGridWindowWidget() const override;
    void StartBlink(CDNCell_Base* cell) override;
    CRect PanelToWindow(const CRect& rect) const override { return ToPanelCoords(rect); }

    // ---- rows made on demand
    // While on, BuildGrid makes no cells: a row gets its cells when something asks for one
    // of them (CellOf, painting, a press), and then takes the changes every row took since
    // (ForEachRow), so it ends as it would have been made at once. A ladder's day holds up
    // to thousands of price rows, of which a trader sees a few dozen. Set on an empty panel.
    void SetRowsOnDemand(int on);
    // Whether a row has its cells (every row does unless rows are made on demand).
    int IsRowMade(int row) const; // test seam
    int GetMadeRowCount() const; // test seam
    // Applies a change to every row: at once to the rows that have their cells and, when
    // rows are made on demand, to each row as it is made, in order with the other changes
    // kept. A change under a key replaces the one kept under it, so it must write all that
    // one wrote. BuildGrid and ClearRows forget the changes kept.
    void ForEachRow(quint64 key, std::function<void(int row)> change);
    // Applies a change to the rows from `from` to `to`: at once to those with their cells,
    // and to each of the others when it is made, in its place among the changes kept (a
    // day's high-to-low band makes no rows out of view). A change under a key drops the
    // ones kept under it whose rows it covers all, so it must write all that they wrote.
    void ForRowsBetween(quint64 key, int from, int to, std::function<void(int row)> change);
    // The class a row made on demand makes a column's cell of, for a layout whose kept
    // changes replace the row class's fresh cell there with a fresh one of that class: until
    // something asks for the cell it stands for the row class's fresh one (asked for first,
    // it becomes one), and the replacement finds it made. Rows end as they would without it;
    // a day's snapshot makes the rows of its quotes, each cell only once. Null: the row class.
    void SetMadeCellClass(int column, const CDNCellClass* cls);
    // Every panel makes its rows' cells of the row class, whatever its layout names: the
    // tests compare both ways.
    static void AllowMadeCellClasses(bool allowed); // test seam
    // The key of a change: what it changes, and the column or other numbers it names.
    enum RowChangeKind {
        RowBackColor = 1,
        RowTextColor,
        RowAttribute,
        RowCellClass,
        RowFrameColors,
        RowPriceTexts,
        RowPriceColors,
        RowLayoutColors,
    };
    static quint64 RowChangeKey(int kind, int a = 0, int b = 0)
    {
        return quint64(quint16(kind)) << 48 | quint64(quint32(a) & 0xFFFFFFu) << 24 | (quint32(b) & 0xFFFFFFu);
    }
    // Every panel made from now on makes its cells at once, whatever its owner asks: the
    // tests compare both ways.
    static void AllowRowsOnDemand(bool allowed); // test seam

    // ---- keeping the cells
    // Keeps the rows as they are: each cell made (its kind and values) and, for rows made on
    // demand, their places and the changes kept. False, keeping nothing, when a cell cannot
    // be kept (a merged one) or column widths are being batched.
    bool KeepCells();
    // Goes back to the rows kept: each cell takes its kept values (a cell of another kind is
    // replaced first), the rows made on demand since lose their cells, and the view is the
    // one kept. False when nothing is kept or the rows' shape is not the one kept (nothing
    // changed then, but for the cells of another kind that took values before a merged one).
    bool ReturnToKeptCells();

    // ---- building and shape
    void BuildGrid(const CDNCellClass* cls, int rows, int columns);
    int AddRow();
    void DeleteRow(int row);
    void ClearRows();
    CDNCell_Base* ReplaceCell(int row, int column, const CDNCellClass* cls);
    void ReplaceColumnCells(int column, int fromRow, int toRow, const CDNCellClass* cls);
    void ReplaceRowCells(int row, int fromColumn, int toColumn, const CDNCellClass* cls);
    void MergeRowCells(int row, int fromColumn, int toColumn, int merge);
    void MergeColumnCells(int column, int fromRow, int toRow, int merge);
    void SetColumnWidth(int column, int width);
    // Widths set between these two calls move the later cells of each row once, at the
    // end, instead of at every width: a ladder sets every column's width over thousands of
    // rows, which cell by cell costs rows times columns squared. Calls nest.
    void BeginColumnWidths() { ++m_nColumnWidthBatch; }
    void EndColumnWidths();
    void SetRowHeight(int row, int height);
    void SetRowHeights(int fromRow, int height);

    // ---- the names the derivatives boards use
    CDNCell_Base* GetCell(int row, int column) const { return CellOf(row, column); }
    void CreateCells(const CDNCellClass* cls, int rows, int columns) { BuildGrid(cls, rows, columns); }
    // Replaces the cells of one column in every row.
    void SetColumnCellClass(int column, const CDNCellClass* cls);
    // The top cell of the column spans the rows.
    void SpanRows(int column, int fromRow, int toRow, int span);
    // The anchor cell of the row spans the columns from anchorColumn to otherColumn
    // (either order); the anchor's text is drawn over the span.
    void SpanCols(int row, int anchorColumn, int otherColumn, int span);
    void SetAllRowHeights(int height, int fromRow) { SetRowHeights(fromRow, height); }
    void SetResizeLines(int on) { m_bResizeLines = on; }
    int HasResizeLines() const { return m_bResizeLines; }
    void Invalidate(int update) { InvalidatePanel(update); }
    // While set, RepaintCell draws a cell on the window at once.
    void SetImmediatePaint(int on) { m_bImmediatePaint = on; }
    void RepaintCell(int row, int column);

    // ---- colours and attributes
    void SetColumnBackColor(int column, COLORREF color);
    void SetColumnTextColor(int column, COLORREF color);
    void SetColumnAttr(int kind, int index, int value);
    void SetRowBackColor(int row, int column1, int column2, COLORREF color);
    void SetRowTextColor(int row, int column1, int column2, COLORREF color);

    // ---- queries
    // Panel coordinates; the first cell in row-major order that contains the point.
    CDNCell_Base* HitTest(int x, int y) const;
    int GetRowCount() const { return int(m_rows.size()); }
    int GetColCount() const
    {
        return m_rows.isEmpty() ? 0 : m_bRowsOnDemand ? m_nColumns : int(m_rows[0].size());
    }
    // The width of a column's cells (row 0's cell; 0 without rows).
    int GetColumnWidth(int column) const;
    // The highest column whose row-0 cell has a positive width, -1 if none.
    int GetLastUsedColumn() const;
    const CRect& GetRect() const { return m_rect; }
    int GetRowHeightOf(int row) const;
    int GetTotalWidth() const;
    int GetTotalHeight() const;
    int GetScrollBarWidth() const;
    int GetVisibleRowSpan() const { return m_nLastRow - m_nFirstRow; }
    int GetFirstRow() const { return m_nFirstRow; }
    int GetLastRow() const { return m_nLastRow; }
    int GetFirstCol() const { return m_nFirstCol; }
    int GetLastCol() const { return m_nLastCol; }
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }
    int IsPanelVisible() const { return m_bVisible; }
    CHogaScrollBar* GetScrollBar() const { return m_pScrollBar; }
    int GetBorders() const { return m_nBorders; }

    // ---- layout and visibility
    void SetPanelVisible(int visible);
    void HideScrollBar(int hide);
    void CreateScrollBar(int show);
    void SetBorders(int flags) { m_nBorders = flags; }
    void SetRect(int left, int top, int right, int bottom);
    void SetRect(const CRect& rect) { SetRect(rect.left, rect.top, rect.right, rect.bottom); }

    // ---- scrolling
    void ScrollToRow(int row);
    void OnScrollCode(int code, int position = 0);
    void RecalcVisibleRows();

    // ---- painting
    void PaintPanel(QPainter* dc);
    void InvalidatePanel(int update);
    // A rectangle moved from panel to window coordinates.
    CRect ToPanelCoords(const CRect& rect) const;
    // A window point moved into panel coordinates.
    CPoint ToPanelPoint(int x, int y) const;

    // ---- mouse (window client coordinates)
    CDNCell_Base* PressAt(int x, int y);
    void ReleaseCell(int button, int x, int y, CCellXY pressed);
    void DoubleClickCell(int button, int x, int y, CCellXY pressed);

protected:
    // The width of physical column c for the grid lines: this panel's row-0 cell, else
    // panel 2's, else the grid manager's scaled width of the kind.
    int GridLineColumnWidth(int column) const;
    CDNCell_Base* MakeCell(const CDNCellClass* cls, int row, int column, int x, int y, int width, int height);
    void SetScrollRange();
    // Gives a row made on demand its cells and the changes kept.
    void MakeRow(int row);
    // The row being made has done with its stand-ins: each cell no one asked for that is of
    // another class than the row class becomes the row class's fresh cell.
    void SettleMadeRow();
    // A cell of the row being made that no one asked for, asked for now: the row class's
    // fresh cell it stands for.
    CDNCell_Base* TouchMadeCell(int row, int column);
    // Puts a fresh cell of the class in the place of the old one, which goes.
    CDNCell_Base* PutFreshCell(int row, int column, CDNCell_Base* old, const CDNCellClass* cls);
    // The row whose band holds a panel y, -1 when none does (rows made on demand).
    int RowAtY(int y) const;
    // The cell a press named, looked up through the grid window (it may lie in another
    // panel); null when it is gone.
    CDNCell_Base* PressedCellOf(const CCellXY& pressed) const;

    CHogaScrollBar* m_pScrollBar = nullptr;
    int m_bScrollBarHidden = 0;
    int m_nFirstCol = 0;
    int m_nLastCol = 0;
    int m_nFirstRow = 0;
    int m_nLastRow = 0;
    // The rows' cell lists and whether each row was made (rows made on demand). The lists
    // and flags past the rows in use are kept, empty, for the next grid: a snapshot lays out
    // thousands of rows of which a few dozen get cells, so a grid of no more rows than one
    // before takes its rows without making a list for each, and rows whose lists are all
    // empty go without a pass over them.
    class RowLists {
    public:
        using Row = QVector<CDNCell_Base*>;
        // Always inlined: a panel looks a row up for every cell it hands out.
        Q_ALWAYS_INLINE int size() const { return m_count; }
        bool isEmpty() const { return m_count == 0; }
        Q_ALWAYS_INLINE const Row& operator[](int row) const { return m_lists[size_t(row)]; }
        Row& operator[](int row) { return m_lists[size_t(row)]; }
        const Row& last() const { return m_lists[size_t(m_count - 1)]; }
        const Row* begin() const { return m_lists.data(); }
        const Row* end() const { return m_lists.data() + m_count; }
        Q_ALWAYS_INLINE bool IsMade(int row) const { return m_made[size_t(row)] != 0; }
        void SetMade(int row) { m_made[size_t(row)] = 1; }
        void Append(Row row, bool made);
        void Remove(int row);
        // The row loses its list and is no longer made.
        void Unmake(int row);
        // Every row in use goes; each must have lost its list and flag (Unmake) before.
        void DropEmpty() { m_count = 0; }
        // As many rows in use, none made, from none in use.
        void StartEmpty(int count);

    private:
        std::vector<Row> m_lists;
        std::vector<char> m_made;
        int m_count = 0;
    };
    RowLists m_rows;
    // While widths are batched: per row, the width change of each column that the later
    // cells of the row have yet to follow, and the first column set (-1: none).
    int m_nColumnWidthBatch = 0;
    // The width changes a batch of column widths left for each row it reached (a panel
    // whose rows are made on demand reaches only the rows made), in the order the rows were
    // first reached (a row whose widths did not change keeps no shifts); m_pendingSlot holds
    // each row's place in that list plus one (0: none), and stays all 0 between batches.
    struct PendingShifts {
        int row = 0;
        QVector<int> shifts;
        int first = -1;
    };
    PendingShifts& PendingShiftsOf(int row);
    std::vector<PendingShifts> m_pendingShifts;
    std::vector<int> m_pendingSlot;
    int m_nPanel = -1;
    CHOGridBase* m_pGrid = nullptr;
    IGridWindowManager* m_pGridMan = nullptr;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    CRect m_rect;
    int m_nBorders = 0;
    int m_bVisible = 1;
    int m_bResizeLines = 0;
    int m_bImmediatePaint = 0;

    // Rows made on demand: the cell class and column count of BuildGrid, the columns'
    // widths, every row's top and height, which rows have their cells, and the changes a
    // row takes as it is made.
    struct RowChange {
        quint64 key;
        std::function<void(int)> change;
        quint64 order = 0;
    };
    struct RangeChange {
        quint64 key;
        int from;
        int to;
        std::function<void(int)> change;
        quint64 order = 0;
    };
    int m_bRowsOnDemand = 0;
    const CDNCellClass* m_pRowClass = nullptr;
    int m_nColumns = 0;
    QVector<int> m_colWidth;
    // Every row has one height (m_nUniformHeight) and lies at its number times it: the
    // rows' tops and heights are not stored (a snapshot lays out thousands), and the rows'
    // heights set again to that height change no place. Otherwise each row's top and
    // height are stored.
    bool m_bUniformRows = true;
    int m_nUniformHeight = 0;
    QVector<int> m_rowTop;
    QVector<int> m_rowHeight;
    int RowTop(int row) const { return m_bUniformRows ? row * m_nUniformHeight : m_rowTop[row]; }
    int RowHeight(int row) const { return m_bUniformRows ? m_nUniformHeight : m_rowHeight[row]; }
    // Stores every row's top and height, before a row takes another height.
    void StoreRowPlaces();
    // The rows all have the height and lie at their numbers times it.
    void SetUniformRows(int height);
    QVector<int> m_madeRows; // the rows with cells, in the order they were made
    QVector<RowChange> m_rowChanges;
    QVector<RangeChange> m_rangeChanges; // in the order they came, as m_rowChanges
    quint64 m_nChangeOrder = 0;
    // The classes a layout names for its columns' cells (SetMadeCellClass), the row whose
    // kept changes are being replayed (-1: none) and, of its cells, those no one asked for.
    QVector<const CDNCellClass*> m_madeCellClass;
    int m_nMakingRow = -1;
    std::vector<char> m_untouched;

    struct KeptCells;
    std::shared_ptr<const KeptCells> m_kept;
};

// The panel kind of the grouped layout: the same behaviour under a class of its own.
class KAVRA_EXPORT CGridPanelMiche : public CGridPanelBase {
public:
    static const CGridPanelClass* Class();
    const CGridPanelClass* GetClass() const override;
};
