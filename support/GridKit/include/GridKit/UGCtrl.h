#pragma once

#include "GridKit/UGCell.h"
#include "GridKit/UGCellType.h"
#include "GridKit/UGDefs.h"
#include "GridKit/UGDrawHint.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QSet>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class CUGModel;
class CUGView;
class QLineEdit;
class QMimeData;
class QPainter;

enum : int {
    UG_SORT_ASCENDING = 1,
    UG_SORT_DESCENDING = 2,
};

// The parts of the grid a menu or a hint is asked for.
enum : int {
    UG_GRID = 1,
    UG_TOPHEADING = 2,
};

// The grid: columns and rows of cells drawn by their cell types, with heading rows above
// the data (rows -1, -2, ... counting upward from the data), joined cells, per-cell text,
// colours and alignment, hidden columns (width 0), a current cell and row, and the
// notifications a grid window gives its owner (clicks, cell-type notifications, drag and
// drop). Derived classes override the On... operations.
//
// The window holds two table views over the grid's cells: the heading rows and, below
// them, the data rows; both are painted cell by cell by the cell types. Points given to
// GetCellFromPoint and the click notifications are in the data area's coordinates (the
// top-left corner of the first shown data cell is (0, 0)); points above the data area
// lie in the heading rows.
class KAVRA_EXPORT CUGCtrl : public QFrame {
public:
    explicit CUGCtrl(QWidget* parent = nullptr);
    ~CUGCtrl() override;

    // Places the grid in parent at rect; WS_BORDER in style draws a one-pixel frame and
    // WS_VISIBLE shows it. Calls OnSetup.
    BOOL CreateGrid(DWORD style, const QRect& rect, QWidget* parent, UINT id);
    UINT GetGridId() const { return m_id; }

    // ---- columns and rows
    int SetNumberCols(int cols, BOOL redraw = TRUE);
    int GetNumberCols() const { return m_cols; }
    int SetNumberRows(long rows, BOOL redraw = TRUE);
    long GetNumberRows() const { return long(m_rows.size()); }
    int AppendRow(BOOL redraw = TRUE);
    int InsertRow(long row);
    int DeleteRow(long row);
    // Width 0 or less hides the column.
    int SetColWidth(int col, int width);
    int GetColWidth(int col) const;
    int SetDefRowHeight(int height);
    int GetDefRowHeight() const { return m_defRowHeight; }
    int SetRowHeight(long row, int height);
    int GetRowHeight(long row) const;
    // Number and height of the heading rows (every heading row is this high); a new grid
    // has one.
    int SetTH_NumberRows(int rows);
    int GetTH_NumberRows() const { return int(m_heading.size()); }
    int SetTH_Height(int height);
    int GetTH_Height() const { return m_thHeight; }
    // One heading row's own height (row -1 is the one next to the data); 0 gives it the
    // heading height again.
    int SetTH_RowHeight(long row, int height);

    // ---- cells (row < 0: heading rows)
    int QuickSetText(int col, long row, const QString& text);
    QString QuickGetText(int col, long row) const;
    int QuickGetText(int col, long row, QString* text) const;
    int QuickSetNumber(int col, long row, double value);
    int QuickSetTextColor(int col, long row, const CColorRes& color);
    int QuickSetBackColor(int col, long row, const CColorRes& color);
    int QuickSetAlignment(int col, long row, int alignment);
    int QuickSetCellType(int col, long row, int type);
    int QuickSetReadOnly(int col, long row, bool readOnly);
    // The cell as shown: grid default, then heading default (heading rows) or column
    // default (data rows), then the cell's own properties, then OnGetCell.
    int GetCell(int col, long row, CUGCell* cell) const;
    // Replaces the cell's own properties.
    int SetCell(int col, long row, const CUGCell* cell);
    // Only what was set on the cell itself (no defaults, no OnGetCell): read, change one
    // property and store it back with SetCell.
    int GetOwnCell(int col, long row, CUGCell* cell) const;
    // Lets `change` alter the cell's own properties where the grid keeps them: the same as
    // GetOwnCell, the change and SetCell, without copying the whole cell out and back.
    template <class Change>
    int ChangeOwnCell(int col, long row, Change&& change)
    {
        CUGCell* own = OwnCell(col, row);
        if (!own)
            return UG_ERROR;
        change(*own);
        OwnCellChanged(col, row);
        return UG_SUCCESS;
    }
    int GetColDefault(int col, CUGCell* cell) const;
    int SetColDefault(int col, const CUGCell* cell);
    int GetGridDefault(CUGCell* cell) const;
    // The properties set on cell replace the default's.
    int SetGridDefault(const CUGCell* cell);
    int GetHeadingDefault(CUGCell* cell) const;
    // The properties set on cell replace the default's.
    int SetHeadingDefault(const CUGCell* cell);

    // ---- joined cells: one cell drawn over the range, showing the first cell's content
    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    // Undoes the join that holds the cell; UG_ERROR when none does.
    int UnJoinCells(int col, long row);
    // Moves (col, row) to the first cell of its join; UG_ERROR when it is in none.
    int GetJoinStartCell(int* col, long* row) const;

    // ---- cell types
    // Adds a type (the caller keeps it); returns its number, UGCT_FIRSTADDED for the first.
    int AddCellType(CUGCellType* type);
    CUGCellType* GetCellType(int id) const;

    // ---- current cell, selection and highlighting
    int GotoCell(int col, long row);
    int GotoRow(long row);
    int GotoCol(int col);
    long GetCurrentRow() const { return m_currentRow; }
    int GetCurrentCol() const { return m_currentCol; }
    void ClearCurrent();
    int SetMultiSelectMode(int mode);
    // On: the current row is drawn highlighted.
    int SetHighlightRow(int mode, BOOL extend = TRUE);
    // 1: the current cell shows a focus frame; 2: it is highlighted; 3: both.
    int SetCurrentCellMode(int mode);
    // Whether the cell is drawn highlighted now.
    bool IsHighlighted(int col, long row) const;
    // The texts of the highlighted cells: cells of a row separated by tabs, rows by line
    // breaks (the current row's shown cells, or the current cell).
    QString CreateSelectedString() const;

    // ---- drawing
    // Off: painting is suspended until switched on again.
    void EnableUpdate(BOOL enable);
    void RedrawAll();
    void RedrawCell(int col, long row);
    void RedrawRow(long row);
    // Changed cells wait here; PaintDrawHintsNow repaints exactly them.
    CUGDrawHint& GetDrawHint() { return m_hints; }
    void PaintDrawHintsNow();
    void SetDefFont(const QFont& font);
    const QFont& GetDefFont() const { return m_defFont; }
    int SetMargin(int margin);
    int GetMargin() const { return m_margin; }
    QColor GetOddColor() const { return m_oddColor.GetQColor(); }
    int GetOddInterval() const { return m_oddInterval; }
    bool GetUseOddColor() const { return m_useOddColor; }
    // The colours a cell is drawn with: highlight, odd-row and update colouring included.
    void GetDrawColors(int col, long row, const CUGCell& cell, int selected, QColor& text, QColor& back) const;
    QColor GetGridLineColor() const { return m_lineColor.GetQColor(); }
    // The grid's own colours as theme colour ids, resolved whenever the grid is drawn; an id
    // of 0 keeps the kit's colour. Entry 0 is the background where there are no cells (the
    // left margin and below the last row), 1 the grid lines, 2 odd rows, 3 and 4 the
    // highlighted row and its text, 5 changed cells; the others are not used.
    using ColorSet = std::array<int, 12>;
    void SetDefColorSet(const ColorSet& ids);
    const ColorSet& GetDefColorSet() const { return m_colorSet; }
    // The background where there are no cells.
    QColor GetBackgroundColor() const;
    // Pixels left free left of the first column (in the background colour); 0 by default.
    int SetLeftMargin(int pixels);
    int GetLeftMargin() const { return m_leftMargin; }

    // ---- in-place editing: an edit box over the cell; Enter or leaving it keeps the
    // text (unless OnEditFinish refuses it), Escape drops it. Read-only cells refuse.
    int StartEdit(int col, long row);
    // The same, the edit box starting with the typed key's text in place of the cell's.
    int StartEdit(int col, long row, const QString& typed);
    bool IsEditing() const { return m_editCol >= 0; }
    QLineEdit* GetEditBox() const { return m_edit; }
    // Ends an edit in progress (cancel: drop the text).
    void EndEdit(bool cancel);

    // ---- sorting: the rows are ordered by OnSortEvaluate on the column's cells
    int SortBy(int col, int flag = UG_SORT_ASCENDING);

    // ---- pop-up menu: the items shown on a right click (none: no menu); a chosen item
    // goes to OnMenuCommand
    int AddMenuItem(int id, const QString& text);
    int EmptyMenu();
    int GetMenuItemCount() const { return int(m_menuItems.size()); }

    // ---- hints: while on, a cell whose OnHint answers TRUE shows that text as its tip
    int UseHints(BOOL state);
    bool GetUseHints() const { return m_useHints; }

    // ---- geometry
    int GetCellFromPoint(int x, int y, int* col, long* row) const;
    // The cell's rectangle (the whole join) in data-area coordinates.
    int GetCellRect(int col, long row, QRect* rect) const;
    long GetTopRow() const;
    long GetBottomRow() const;
    // The vertical scroll bar's width while it is shown, else 0.
    int GetVS_Width() const;
    // The views (heading rows and data rows); tests and painting helpers use them.
    QWidget* GetHeadingWindow() const;
    QWidget* GetDataWindow() const;

    // ---- text settings (as the control properties give them; each returns 1)
    int setAllowSort(const QString& text);
    int setUseLiveUpdatesColor(const QString& text);
    int setFullRowSelect(const QString& text);
    int setHeadRows(const QString& text);
    int setScrollBar(const QString& text);
    int setRows(const QString& text);
    int setCols(const QString& text);
    int setTailRows(const QString& text);
    int setUseColsInitRMenu(const QString& text);
    int setDblClickEditEnable(const QString& text);
    int setUseDragAndDrop(const QString& text);
    int setUseOddColor(const QString& text);
    int setOddColor(const QString& text);
    int setClickColor(const QString& text);
    int setLiveUpdatesColor(const QString& text);
    int setGridLineColor(const QString& text);
    // -1: no check-box column; n: column n shows check boxes, its heading one for all.
    int setCheckBoxColumn(const QString& text);
    // Colours of the grid default cell ("#RRGGBB" or "res:N").
    int setBackColor(const QString& text);
    int setTextColor(const QString& text);
    bool GetAllowSort() const { return m_allowSort; }
    bool GetFullRowSelect() const { return m_fullRowSelect; }
    bool GetUseDragAndDrop() const { return m_useDragAndDrop; }
    bool GetDblClickEditEnable() const { return m_dblClickEdit; }
    bool GetUseColsInitRMenu() const { return m_useColsInitRMenu; }
    bool GetUseLiveUpdatesColor() const { return m_useLiveColor; }
    int GetCheckBoxColumn() const { return m_checkBoxCol; }
    int GetTailRows() const { return m_tailRows; }
    int GetScrollBarMode() const { return m_scrollBar; }

    // ---- notifications (override)
    virtual void OnSetup();
    // updn 1 pressed, 0 released; processed: a cell type handled it.
    virtual void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed);
    virtual void OnRClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed);
    virtual void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, int processed);
    virtual void OnTH_LClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed);
    // Double and right clicks on the heading rows; the defaults pass them to OnDClicked and
    // OnRClicked (rows below 0).
    virtual void OnTH_DClicked(int col, long row, const QRect& rect, const QPoint& point, int processed);
    virtual void OnTH_RClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed);
    // A move over the data rows (col -1 off the cells); flags: MK_LBUTTON and the other
    // button flags. Moves without a button come only while the data window tracks the mouse.
    virtual void OnMouseMove(int col, long row, QPoint* point, UINT flags, int processed);
    // A key pressed on the grid's windows, before the grid handles it; setting *vcKey to 0
    // keeps the grid from seeing it.
    virtual void OnKeyDown(int* vcKey, int processed);
    // A key that types a character (*vcKey its first character's code), after OnKeyDown
    // let it through and the grid did not move with it.
    virtual void OnCharDown(int* vcKey, int processed);
    // Where rows are ordered: negative when cell1 goes first, positive when cell2 does,
    // 0 for equal (the rows keep their order); flags holds UG_SORT_DESCENDING for a
    // descending sort. The default compares the texts as numbers when both are numbers,
    // else as texts. A null cell stands for a cell that is not there.
    virtual int OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags);
    // Whether the pop-up menu opens on a right click (the default: yes).
    virtual int OnMenuStart(int col, long row, int section);
    virtual void OnMenuCommand(int col, long row, int section, int item);
    // The tip of a cell while hints are on; FALSE shows none (the default).
    virtual int OnHint(int col, long row, int section, QString* string);
    // Draws the current cell's focus frame inside rect.
    virtual void OnDrawFocusRect(QPainter* dc, QRect* rect);
    // The background where there are no cells; an invalid colour keeps the window's own.
    virtual QColor OnGetDefBackColor(int section) const;
    virtual int OnCellTypeNotify(int id, int col, long row, long msg, long long param);
    // Last word on a cell before it is shown.
    virtual void OnGetCell(int col, long row, CUGCell* cell) const;
    // FALSE keeps the current cell where it is.
    virtual int OnCanMove(int oldCol, long oldRow, int newCol, long newRow);
    // FALSE keeps the data area from scrolling.
    virtual int OnCanViewMove(int oldCol, long oldRow, int newCol, long newRow);
    virtual void OnRowChange(long oldRow, long newRow);
    // FALSE keeps the edit from starting.
    virtual int OnEditStart(int col, long row);
    // The edited text; FALSE drops it (the cell keeps its text).
    virtual int OnEditFinish(int col, long row, const QString& text, BOOL cancel);
    virtual void OnCellChange(int oldCol, int newCol, long oldRow, long newRow);
    // Drag and drop of rows (setUseDragAndDrop "1"). StartDrag runs when a row is dragged
    // with the left button; the default drags CreateSelectedString as text/plain.
    virtual int StartDrag();
    virtual QMimeData* CreateDragData() const;
    virtual int OnDragEnter(const QMimeData* data);
    virtual int OnDragOver(const QMimeData* data, int col, long row);
    virtual int OnDragDrop(const QMimeData* data, int col, long row);
    virtual void OnDragLeave();

    // ---- used by the views
    int DataRowToModel(long row, bool heading) const { return heading ? int(row + GetTH_NumberRows()) : int(row); }
    long ModelRowToGrid(int modelRow, bool heading) const { return heading ? modelRow - GetTH_NumberRows() : modelRow; }
    void PaintCell(QPainter* dc, const QRect& rect, int col, long row);
    void MouseEvent(CUGView* view, int kind, const QPoint& viewportPoint, Qt::MouseButton button,
                    Qt::MouseButtons buttons = Qt::NoButton);
    // The tip of the cell at the view's point (empty: none).
    QString HintAt(CUGView* view, const QPoint& viewportPoint);
    // Arrow, page, Home and End keys move the current cell (as OnCanMove allows); false
    // for other keys.
    bool MoveByKey(int key);

protected:
    CUGDrawHint m_hints;

private:
    friend class CUGModel;
    friend class CUGView;

    using Row = std::vector<CUGCell>;
    struct Join {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
        bool Contains(int col, long row) const
        {
            return col >= startCol && col <= endCol && row >= startRow && row <= endRow;
        }
    };

    CUGCell* OwnCell(int col, long row);
    const CUGCell* OwnCell(int col, long row) const;
    bool ValidCell(int col, long row) const;
    void CellChanged(int col, long row);
    // What SetCell does after storing a cell: a background of its own ends the update
    // colouring, and the cell is repainted.
    void OwnCellChanged(int col, long row);
    void ScheduleHints();
    void ResetViews();
    void ApplyColumns();
    void ApplyColumn(int col);
    void ApplySpans();
    void ApplyRowHeights();
    void LayoutViews();
    void ApplyBackground();
    void resizeEvent(QResizeEvent* event) override;
    void ShowMenu(CUGView* view, int col, long row, const QPoint& viewportPoint);
    QRect ViewportRect(int col, long row) const;

    UINT m_id = 0;
    int m_cols = 0;
    std::vector<Row> m_rows;
    std::vector<Row> m_heading; // index 0 is the top heading row
    std::vector<CUGCell> m_colDefaults;
    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights; // 0: default
    std::vector<int> m_thRowHeights; // as m_heading, 0: the heading height
    CUGCell m_gridDefault;
    CUGCell m_headingDefault;
    QList<Join> m_joins;

    std::vector<std::unique_ptr<CUGCellType>> m_builtIn;
    std::vector<CUGCellType*> m_types;

    long m_currentRow = -1;
    int m_currentCol = -1;
    int m_multiSelect = 0;
    bool m_highlightRow = false;
    int m_currentCellMode = 1;
    bool m_allowSort = false;
    bool m_useLiveColor = false;
    bool m_fullRowSelect = false;
    bool m_useOddColor = false;
    bool m_useDragAndDrop = false;
    bool m_dblClickEdit = false;
    bool m_useColsInitRMenu = false;
    int m_scrollBar = 0;
    int m_tailRows = 0;
    int m_checkBoxCol = -1;
    int m_oddInterval = 1;
    int m_defRowHeight = 20;
    int m_thHeight = 20;
    int m_margin = 2;
    int m_defColWidth = 75;
    int m_leftMargin = 0;
    ColorSet m_colorSet{};
    CColorRes m_backColor;
    int m_sortCol = -1;
    bool m_sortAscending = true;
    QFont m_defFont;
    CColorRes m_oddColor;
    CColorRes m_clickColor;
    CColorRes m_clickTextColor;
    CColorRes m_liveColor;
    CColorRes m_lineColor;
    QSet<QPair<int, long>> m_liveCells;
    std::vector<std::pair<int, QString>> m_menuItems;
    bool m_useHints = false;
    bool m_hintsScheduled = false;
    bool m_updating = true;

    // The cell being edited (-1: none) and its edit box.
    int m_editCol = -1;
    long m_editRow = -1;
    QLineEdit* m_edit = nullptr;

    // Mouse state of the data area.
    QPoint m_pressPoint;
    int m_pressCol = -1;
    long m_pressRow = -1;
    bool m_pressed = false;
    bool m_dragStarted = false;

    CUGModel* m_headModel = nullptr;
    CUGModel* m_bodyModel = nullptr;
    CUGView* m_headView = nullptr;
    CUGView* m_bodyView = nullptr;
};
