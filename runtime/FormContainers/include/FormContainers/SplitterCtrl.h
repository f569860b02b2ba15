#pragma once

#include "FormContainers/SplitterLayout.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QPointer>
#include <QWidget>

class CArchive;
class CWinApp;
class QPainter;

// Where a grid is anchored: columns from the left or right edge, rows from the top or
// bottom edge.
enum SPLITTERCTRL_SNAP : int {
    SPLITTERCTRL_SNAP_LEFTTOP = 0,
    SPLITTERCTRL_SNAP_LEFTBOTTOM = 1,
    SPLITTERCTRL_SNAP_RIGHTTOP = 2,
    SPLITTERCTRL_SNAP_RIGHTBOTTOM = 3,
};

using splitterlayout::SPLITTERCTRL_RESIZE;
using splitterlayout::SPLITTERCTRL_RESIZE_DYNAMIC;
using splitterlayout::SPLITTERCTRL_RESIZE_STATIC;
using splitterlayout::SPLITTERCTRL_RESIZE_STATICFULL;

// How a drag shows: a tracking band that follows the mouse (cells change at release), or
// cells and their windows that follow the mouse at once.
enum SPLITTERCTRL_DRAGGING : int {
    SPLITTERCTRL_DRAGGING_STATIC = 0,
    SPLITTERCTRL_DRAGGING_DYNAMIC = 1,
};

// The metrics of a splitter. Each operation gets the splitter's built-in metrics, so that
// an override can build on them.
class ISplitterCtrlRecalc {
public:
    virtual int GetSplitterWidth(ISplitterCtrlRecalc* base) = 0;
    virtual int GetSplitterHeight(ISplitterCtrlRecalc* base) = 0;
    virtual int GetBorderWidth(ISplitterCtrlRecalc* base) = 0;

protected:
    ~ISplitterCtrlRecalc() = default;
};

// The painting of a splitter; every operation of the base draws nothing.
class KAVRA_EXPORT SplitterCtrlDraw {
public:
    virtual ~SplitterCtrlDraw() = default;
    virtual void DrawBegin(QPainter* dc);
    virtual void DrawSplitter(QPainter* dc, bool horizontal, int index, const CRect* rect);
    // The band of a running tracking drag. Its layer is painted anew each time, so an
    // earlier band is already gone: `nothingToErase` is true and `previous` empty.
    virtual void DrawDragRect(QPainter* dc, bool horizontal, bool nothingToErase, const CRect* previous,
                              const CRect* current);
    virtual void DrawBorder(QPainter* dc, const CRect* rect);
    virtual void DrawEnd(QPainter* dc);
};

// A window that divides its client area into a grid of cells separated by bars the user
// drags. Each cell may hold one window, which the splitter keeps on the cell's rectangle.
// Coordinates of cells and bars are the splitter's widget coordinates; a shown border
// insets the client area by its width.
//
// None of the size setters lays out again: a batch of changes ends with Update.
class KAVRA_EXPORT SplitterCtrlBase : public QWidget {
public:
    // Hit codes of the bars: a row bar, a column bar, a crossing of both.
    static constexpr UINT kHitRowBar = 0xFFF0;
    static constexpr UINT kHitColumnBar = 0xFFF1;
    static constexpr UINT kHitCrossing = 0xFFF2;
    // The answer for a point on no active bar.
    static constexpr UINT kHitClient = 1;

    struct GEOMETRY {
        CRect rc;
        int nStaticWidth = 100;
        int nStaticHeight = 100;
        double dDynamicWidth = 1.0;
        double dDynamicHeight = 1.0;
    };
    struct CELL {
        QPointer<QWidget> window;
        // Of row r in cell (r, 0): the bar after row r reacts to the mouse.
        bool bRowActive = true;
        // Of column c in cell (0, c): the bar after column c reacts to the mouse.
        bool bColumnActive = true;
        GEOMETRY cur;
        // A copy of cur from the start of a drag: the result of a tracking drag, the
        // sizes to go back to for a live one.
        GEOMETRY drag;
    };

    // The built-in metrics: bars 2 pixels wide and high, a 1-pixel border.
    class Service : public ISplitterCtrlRecalc {
    public:
        int GetSplitterWidth(ISplitterCtrlRecalc*) override { return 2; }
        int GetSplitterHeight(ISplitterCtrlRecalc*) override { return 2; }
        int GetBorderWidth(ISplitterCtrlRecalc*) override { return 1; }
    };

    explicit SplitterCtrlBase(QWidget* parent = nullptr);
    ~SplitterCtrlBase() override;

    // Places the window on the parent with the rectangle; WS_VISIBLE shows it and
    // WS_DISABLED disables it. False without a parent.
    bool Create(QWidget* parent, DWORD style, const RECT& rect, UINT id);
    UINT GetDlgCtrlID() const { return m_nId; }

    // ---- grid
    bool AddRow();
    bool AddColumn();
    // Before the existing row (column) at the index.
    bool InsertRow(int row);
    bool InsertColumn(int column);
    void DeleteRow(int row);
    void DeleteColumn(int column);
    void DeleteAll();
    int GetCountRow() const { return m_nRows; }
    int GetCountColumn() const { return m_nCols; }

    // ---- windows of cells; a cell's window belongs to whoever set it.
    void SetWindow(int row, int column, HWND window);
    void SetWindow(int row, int column, QWidget* window);
    QWidget* GetWindow(int row, int column) const;
    void GetWindowRect(int row, int column, RECT* rect) const;

    // ---- sizes
    void SetWidthForStatic(int column, int width);
    void SetHeightForStatic(int row, int height);
    void SetWidthForDynamic(int column, float percent);
    void SetHeightForDynamic(int row, float percent);
    // One percent per column (row); nothing changes unless they add up to exactly 100.
    void SetWidthsForDynamic(const QList<int>& percents);
    void SetHeightsForDynamic(const QList<int>& percents);
    void SetEqualWidthColumns();
    void SetEqualHeightRows();
    void SetMinWidth(int width) { m_nMinWidth = width; }
    int GetMinWidth() const { return m_nMinWidth; }
    void SetMinHeight(int height) { m_nMinHeight = height; }
    int GetMinHeight() const { return m_nMinHeight; }

    // ---- modes
    void SetSnapMode(SPLITTERCTRL_SNAP mode) { m_nSnapMode = mode; }
    SPLITTERCTRL_SNAP GetSnapMode() const { return m_nSnapMode; }
    void SetResizeMode(SPLITTERCTRL_RESIZE mode) { m_nResizeMode = mode; }
    SPLITTERCTRL_RESIZE GetResizeMode() const { return m_nResizeMode; }
    void SetDraggingMode(SPLITTERCTRL_DRAGGING mode) { m_nDraggingMode = mode; }
    SPLITTERCTRL_DRAGGING GetDraggingMode() const { return m_nDraggingMode; }
    void ShowBorder(bool show);
    bool IsShowBorder() const { return m_bShowBorder; }
    // An inactive bar is drawn but does not react to the mouse.
    void ActiveRowSplitter(int bar, bool active);
    bool IsActiveRowSplitter(int bar) const;
    void ActiveColumnSplitter(int bar, bool active);
    bool IsActiveColumnSplitter(int bar) const;

    // ---- managers
    // Null draws nothing.
    void SetDrawManager(SplitterCtrlDraw* manager);
    SplitterCtrlDraw* GetDrawManager() const { return m_pDrawManager; }
    // Null restores the built-in metrics.
    void SetRecalcManager(ISplitterCtrlRecalc* manager);
    ISplitterCtrlRecalc* GetRecalcManager() const { return m_pRecalcManager; }
    // Cursors over row bars, column bars and crossings.
    void SetCursors(const QCursor& row, const QCursor& column, const QCursor& crossing);

    // ---- hit testing and dragging
    // The bars under a client point; -1 for none (or without rows or columns).
    void HitTest(QPoint point, int* row, int* column) const;
    // kHitRowBar, kHitColumnBar or kHitCrossing for active bars under the point, else
    // kHitClient.
    UINT HitCode(QPoint point) const;
    void GetSplitterRect(bool horizontal, int bar, RECT* rect) const;
    void IsDraggingState(bool* row, bool* column, bool* crossing) const;
    // Ends a running drag as Escape does.
    void CancelDragging();

    // ---- the size record: rows and columns (int32), then per column its static width
    // (int32) and share (double), then per row the same, all little-endian.
    void SaveState(CArchive* archive) const;
    // Reads exactly one record and applies the columns and rows that both the record and
    // the grid have; nothing is applied from a record that ends early. Does not lay out.
    // False when the record could not be read whole.
    bool LoadState(CArchive* archive);
    // Application-profile forms: nothing is stored.
    bool SaveState(CWinApp* app, const char* section, const char* entry) const;
    bool LoadState(CWinApp* app, const char* section, const char* entry);

    // Lays out again and repaints.
    void Update();

    // Cells, for hosts that read the geometry.
    const CELL& GetCell(int row, int column) const { return m_grid[row][column]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int BarWidth() const;
    int BarHeight() const;
    bool SnappedRight() const;
    bool SnappedBottom() const;
    // The client area: the widget less the border.
    CRect ClientRect() const;

private:
    // One direction of the grid: rows (heights between top and bottom) or columns (widths
    // between left and right).
    struct Axis {
        bool rows;
        LONG RECT::*low;
        LONG RECT::*high;
        int GEOMETRY::*size;
        double GEOMETRY::*share;
        bool fromHigh;
        int minimum;
        int count;  // rows or columns
        int across; // cells in each of them
    };
    Axis AxisOf(bool rows) const;
    // The cell at position `across` of row or column `index`.
    const CELL& CellOf(const Axis& axis, int index, int across) const;
    CELL& CellOf(const Axis& axis, int index, int across);
    // Sizes and shares of the first rows or columns, in every cell of them.
    void SetSizes(const Axis& axis, const QList<QPair<int, double>>& sizes);
    void SetStaticSize(const Axis& axis, int index, int size);
    void SetDynamicShare(const Axis& axis, int index, float percent, int total);
    // New sizes of the two neighbours of a bar, in every cell of them: the edges facing
    // the bar move, shares split their former sum in proportion to `total`.
    void ApplySplit(const Axis& axis, int bar, splitterlayout::Split split, int total, double share, bool toDrag,
                    bool moveWindows);
    // The client band of the two neighbours of a bar (their current or drag geometry):
    // the bar between them, or both together with it.
    CRect PairBand(const Axis& axis, int bar, bool drag, bool barOnly) const;

    void RecalcLayout();
    // Moves every cell's window onto its cell when it is not there already.
    void MoveWindows();
    void MoveWindow(const CELL& cell);
    void StartDragging(QPoint point);
    void TrackDragging(QPoint point);
    void StopDragging(bool apply);
    // The two rows (columns) beside the bar as the bar moves by delta from its place at
    // the start of the drag.
    void DragAt(bool rows, int bar, int delta);
    // The two rows (columns) beside the bar sharing their space equally.
    void HalveAt(bool rows, int bar);
    // The row and column under a point as a drag would take them: inactive bars are -1.
    void ActiveHit(QPoint point, int& row, int& column) const;
    bool IsDragging() const { return m_bDragRow || m_bDragColumn || m_bDragCross; }
    bool IsTracking() const { return m_nDraggingMode == SPLITTERCTRL_DRAGGING_STATIC; }
    void UpdateCursor(QPoint point);
    // The tracking bands through the draw manager.
    void PaintTracking(QPainter* dc);
    void RepaintTracking();

    SplitterCtrlDraw* m_pDrawManager = nullptr;
    ISplitterCtrlRecalc* m_pRecalcManager = nullptr;
    QList<QList<CELL>> m_grid;
    int m_nRows = 0;
    int m_nCols = 0;
    SPLITTERCTRL_SNAP m_nSnapMode = SPLITTERCTRL_SNAP_LEFTTOP;
    SPLITTERCTRL_RESIZE m_nResizeMode = SPLITTERCTRL_RESIZE_STATIC;
    SPLITTERCTRL_DRAGGING m_nDraggingMode = SPLITTERCTRL_DRAGGING_STATIC;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    bool m_bShowBorder = true;
    QCursor m_hCursorRow;
    QCursor m_hCursorColumn;
    QCursor m_hCursorCross;
    int m_nTotalWidth = 0;
    int m_nTotalHeight = 0;
    bool m_bDragRow = false;
    bool m_bDragColumn = false;
    bool m_bDragCross = false;
    int m_nDragColumn = -1;
    int m_nDragRow = -1;
    QPoint m_ptStart;
    // Shows the tracking bands above the cells' windows while a tracking drag runs.
    QPointer<QWidget> m_pTrackOverlay;
    UINT m_nId = 0;
    Service m_Service;

    // The tracking bands last drawn, one per orientation, shared by every splitter: only
    // one drag runs at a time because it holds the mouse.
    static CRect s_rcTrackRow;
    static CRect s_rcTrackColumn;
};

// The splitter with its own metrics and painting: 4-pixel bars in the window colour, a
// 1-pixel border and lines in the button-shadow colour around cells that face a bar.
class KAVRA_EXPORT SplitterCtrl : public SplitterCtrlBase, public ISplitterCtrlRecalc, public SplitterCtrlDraw {
public:
    explicit SplitterCtrl(QWidget* parent = nullptr);

    int GetSplitterWidth(ISplitterCtrlRecalc* base) override;
    int GetSplitterHeight(ISplitterCtrlRecalc* base) override;
    int GetBorderWidth(ISplitterCtrlRecalc* base) override;
    virtual QColor GetSplitterColor();
    virtual QColor GetInnerBorderColor();
    virtual QColor GetOuterBorderColor();

    void DrawSplitter(QPainter* dc, bool horizontal, int index, const CRect* rect) override;
    void DrawDragRect(QPainter* dc, bool horizontal, bool nothingToErase, const CRect* previous,
                      const CRect* current) override;
    void DrawBorder(QPainter* dc, const CRect* rect) override;
    void DrawEnd(QPainter* dc) override;
};
