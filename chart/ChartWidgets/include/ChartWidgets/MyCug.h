#pragma once

#include "ChartWidgets/MyCugCellTypes.h"
#include "GridKit/UGCtrl.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QSize>

#include <functional>
#include <memory>

class CFont;
class CPen;
class QTimer;

// What the chart's grid tells its parent window (SendMessage); "cell" is the row in the
// high word of lParam and the column in the low word.
enum : UINT {
    WM_MYCUG_CHECK_CHANGED = 1001,  // wParam: the check box's new state; lParam: cell
    WM_MYCUG_BUTTON_CLICKED = 1003, // wParam: the button's notification parameter; lParam: cell
    WM_MYCUG_CELL_CLICKED = 1005,   // wParam 1 at the press, 0 when the click is confirmed; lParam: cell
    WM_MYCUG_CELL_DBLCLICKED = 1006, // lParam: cell
    WM_MYCUG_HEAD_DBLCLICKED = 1007, // lParam: cell
    WM_MYCUG_HEAD_CLICKED = 1008,    // wParam: column; lParam: row
    WM_MYCUG_MOUSE_MOVED = 1009,     // wParam: the mouse-move flags; lParam: cell
    WM_MYCUG_DELETE_KEY = 1010,      // wParam: current column; lParam: current row
    WM_MYCUG_MENU_COMMAND = 2000,    // wParam 2001; lParam: cell
    // To the parent's parent, in read-only notify mode:
    WM_MYCUG_READONLY_PRESSED = 3001, // wParam 1; lParam: cell
    WM_MYCUG_HEAD_RELEASED = 3002,    // wParam: column; lParam: row
};

// Cell parameters (CUGCell::SetParam) the grid reads, and its menu command.
enum : int {
    MYCUG_PARAM_CHECK = 1000,  // a check box whose changes are reported
    MYCUG_PARAM_BUTTON = 1002, // a push button whose clicks are reported
    MYCUG_PARAM_SORT = 1004,   // a heading cell that sorts
    MYCUG_MENU_REPORT = 2001,  // the menu item reported as WM_MYCUG_MENU_COMMAND
};

// The grid's three timers: 1 refreshes the highlight, 2 confirms a single click (250 ms),
// 3 confirms a heading click (180 ms).
enum : UINT {
    MYCUG_TIMER_HIGHLIGHT = 1,
    MYCUG_TIMER_CLICK = 2,
    MYCUG_TIMER_SORT = 3,
};

// Runs the grid's timers. The grid's own runs window timers; tests put one of theirs in
// its place and fire a timer with MyCug::OnTimer when they choose.
class KAVRA_EXPORT CGridTimerSource {
public:
    virtual ~CGridTimerSource();
    virtual void Start(UINT id, int ms) = 0;
    virtual void Stop(UINT id) = 0;
};

// The chart's grid, used for the optimizer's and the back test's result tables: a
// highlighted row, striped rows or columns, click, double-click and heading-click
// notifications to the parent (a single click is told from a double click by a 250 ms
// timer, a heading click waits 180 ms), sorting with sort marks in the heading,
// read-only switches and bulk setters. The rest is the grid kit's.
class KAVRA_EXPORT MyCug : public CUGCtrl {
public:
    explicit MyCug(QWidget* parent = nullptr);
    ~MyCug() override;

    // ---- timers (each runs at most once)
    void DoSetTimer(int ms);
    void DoSetToolTipTimer(int ms);
    void DoSetSortingTimer(int ms);
    void DoKillTimer();
    void DoKillToolTipTimer();
    void DoKillSortingTimer();
    // A timer came due (the window timer's message).
    void OnTimer(UINT id);
    // Null: the grid's own timers again. The source is not owned.
    void SetTimerSource(CGridTimerSource* source);

    // ---- highlight
    void SetHighLightColor(COLORREF color) { m_clrHighLight = color; }
    void SetHighLightType(int type) { m_nHighLightType = type; }
    void SetHighLightRow(long row) { m_nHighLightRow = row; }
    long GetHighLightRow() const { return m_nHighLightRow; }
    // The colour un-highlighted rows go back to, and the grid's background where there are
    // no cells (white until it is set).
    void SetGridBackColor(COLORREF color)
    {
        m_clrGridBack = color;
        m_bGridBackSet = true;
        update();
    }
    void DoRowHighLight(int redraw);
    void SetForceHighLightRow();
    void InitRowHighLight(COLORREF back, int redraw);

    // ---- selection marker, sorting
    void InitSelRowState(long row, int redraw);
    void SetDataSorting(int col, long row, int descending, int redraw);
    void InitSortingState(int redraw);

    // ---- read-only and content
    void GridCellAllReadOnly(int readOnly);
    void GridCellColReadOnly(int readOnly, int col);
    void GridCellRowReadOnly(int readOnly, long row);
    void GridCellTextClearAll();
    void QuickSetDataType(int col, long row, short type);
    void QuickSetDataTypeAll(short type);
    void QuickSetParam(int col, long row, long param);
    void QuickSetParamAll(long param);

    // ---- appearance
    void SetGridBackColorAll(COLORREF color);
    void SetGridFontAll(CFont* font);
    void SetHeadFontAll(CFont* font);
    void SetGridBorderColorAll(CPen* pen, int kind, int once);
    void SetHeadBorderColorAll(CPen* pen, int kind);
    void SetEvenRow(int on) { m_bEvenRow = on; }
    void SetEvenRowColor(COLORREF color) { m_clrEvenRow = color; }
    void SetOddRow(int on) { m_bOddRow = on; }
    void SetOddRowColor(COLORREF color) { m_clrOddRow = color; }
    void SetEvenCol(int on) { m_bEvenCol = on; }
    void SetEvenColColor(COLORREF color) { m_clrEvenCol = color; }
    void SetOddCol(int on) { m_bOddCol = on; }
    void SetOddColColor(COLORREF color) { m_clrOddCol = color; }
    void SetHeadTextEdit(int on) { m_bHeadTextEdit = on; }

    // ---- multi-mark cells
    void SetMultiCTMarkType(int col, long row, int type);
    void SetMultiCTArrowType(int col, long row, int type);
    void SetMultiCTAlarmState(int col, long row, int state);
    void SetMultiCTMarkColor(int col, long row, COLORREF set, COLORREF compare);
    void SetMultiCTToolTipState(int state);

    // ---- measuring: the text's extent in the font on the grid's window, -1 for no text
    int GetCellTextWidth(int col, long row, CFont* font) const;
    int GetCellTextHeight(int col, long row, CFont* font) const;
    int GetCellTextWidth(const QString& text, CFont* font) const;

    // ---- the grid's callbacks
    int OnCellTypeNotify(int id, int col, long row, long msg, long long param) override;
    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, int processed) override;
    void OnMouseMove(int col, long row, QPoint* point, UINT flags, int processed) override;
    void OnTH_LClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnTH_DClicked(int col, long row, const QRect& rect, const QPoint& point, int processed) override;
    void OnTH_RClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnKeyDown(int* vcKey, int processed) override;
    void OnCharDown(int* vcKey, int processed) override;
    int OnEditStart(int col, long row) override;
    void OnGetCell(int col, long row, CUGCell* cell) const override;
    int OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, QString* string) override;
    void OnDrawFocusRect(QPainter* dc, QRect* rect) override;
    QColor OnGetDefBackColor(int section) const override;

    // The indices the grid gave its cell types, for the owners' cells.
    int m_nButtonIndex = -1;
    int m_nAdvProgressIndex[3] = {-1, -1, -1};
    int m_nMultiIndex = -1;
    int m_nChartIndex = -1;
    int m_nStrengthIndex = -1;

    // ---- set by the owners after creation
    COLORREF m_clrGridBack = 0x000000;
    bool m_bGridBackSet = false;
    COLORREF m_clrHighLight = 0x7F7F7F;
    int m_nHighLightType = 0; // 0 the whole row, 1 the first two columns, other: none coloured
    long m_nHighLightRow = -1;
    long m_nHighLightedRow = -1;
    int m_bHeadTextEdit = 0;
    int m_bOddRow = 0;
    int m_bEvenRow = 0;
    COLORREF m_clrOddRow = 0xFFFFFF;
    COLORREF m_clrEvenRow = 0xFFFFFF;
    int m_bOddCol = 0;
    int m_bEvenCol = 0;
    COLORREF m_clrOddCol = 0xFFFFFF;
    COLORREF m_clrEvenCol = 0xFFFFFF;
    int m_bClickNotify = 0;    // clicks, double clicks and heading clicks go to the parent
    int m_bReadOnlyNotify = 0; // read-only presses and sortable heading clicks go to the grandparent

private:
    void StartTimer(UINT id, int ms);
    void StopTimer(UINT id);
    bool IsTimerRunning(UINT id) const;
    // Gives the row the colour (whole row or first two columns by the highlight type).
    void ColourRow(long row, COLORREF color, int redraw);
    LRESULT NotifyParent(UINT message, WPARAM wParam, LPARAM lParam) const;
    LRESULT NotifyGrandparent(UINT message, WPARAM wParam, LPARAM lParam) const;
    int CellTypeOf(int col, long row) const;
    void SetCellBorders(CPen* pen, long firstRow, long lastRow, int kind, int once);
    QSize TextExtent(const QString& text, CFont* font, QWidget* window) const;

    int m_bTimer = 0;
    long m_nDownRow = -1;
    int m_nDownCol = -1;
    long m_nUpRow = -1;
    int m_nUpCol = -1;
    int m_bToolTipTimer = 0;
    long m_nTHDownRow = -1;
    int m_nTHDownCol = -1;
    long m_nTHUpRow = -1;
    int m_nTHUpCol = -1;
    int m_bSortTimer = 0;
    // A double click came after the last press: the release that ends it confirms nothing.
    bool m_bAfterDouble = false;
    bool m_bAfterHeadDouble = false;

    QFont m_defaultFont;
    UGCTMulti m_multi;
    UGCTChart m_chart;
    UGCTStrength m_strength;
    CUGButtonType m_button;
    CUGAdvProgressType m_advProgress[3];

    CGridTimerSource* m_pTimers = nullptr;
    std::unique_ptr<CGridTimerSource> m_ownTimers;
};
