#pragma once

#include "LadderGrid/CellHost.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <QWidget>

class CDNCell_Base;
class CGridPanelBase;
class CGridPanelClass;
class IGridWindowManager;
class QPainter;

// The drawing surface of a ladder: up to five horizontal panels (0 titles and input,
// 1 upper band, 2 price rows, 3 lower band, 4 totals), painted through one off-screen
// buffer. Mouse input becomes presses, releases, drags, hovers and scrolls of cells; all
// of them go to the grid manager, which decides what they mean. The window also keeps the
// cells that blink after a change and commits the in-place combo edits of panel 0.
class KAVRA_EXPORT CHOGridBase : public QWidget, public IWindowProc {
public:
    static constexpr UINT kGridWindowId = 1100;
    static constexpr UINT_PTR kBlinkTimer = 2000;
    static constexpr UINT kBlinkPeriod = 200;
    // Ticks a change blinks for.
    static constexpr int kBlinkTicks = 3;
    static constexpr int kPanelCount = 5;

    explicit CHOGridBase(IGridWindowManager* manager);
    ~CHOGridBase() override;

    // Creates the child window of `parent` (empty rectangle) and starts the blink timer.
    virtual int Create(QWidget* parent, UINT id = kGridWindowId);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND GetSafeHwnd() const { return m_hWnd.Get(); }

    // ---- panels
    void CreatePanel(int index, const CGridPanelClass* cls);
    void DeletePanel(int index);
    CGridPanelBase* GridPanel(int index) const;
    // The first existing, visible panel whose rectangle holds the window point.
    CGridPanelBase* PanelAt(int x, int y) const;
    CDNCell_Base* CellAt(int x, int y) const;
    CDNCell_Base* CellAtRef(int row, int column, int panel) const;

    // ---- shape and colours of every panel
    void SetFrameColors(COLORREF blink, COLORREF left, COLORREF right, COLORREF top, COLORREF bottom);
    void SetGridRowHeight(int height);
    void SetGridColumnWidth(int column, int width);
    // Column widths of every panel set in the guard's life are laid out once, at its end.
    class ColumnWidthBatch {
    public:
        explicit ColumnWidthBatch(CHOGridBase* grid);
        ~ColumnWidthBatch();
        ColumnWidthBatch(const ColumnWidthBatch&) = delete;
        ColumnWidthBatch& operator=(const ColumnWidthBatch&) = delete;

    private:
        QPointer<CHOGridBase> m_grid;
    };

    // ---- blinking and edits
    // Adds 3 blink ticks to the cell; an address already in the list is not added again,
    // so a second change lengthens the blink instead of counting it down twice as fast.
    void StartBlink(CDNCell_Base* cell);
    // One tick: lowers every listed cell's counter and drops the finished ones and those
    // whose cell no longer exists.
    void OnBlinkTimer();
    const QVector<CCellXY>& GetBlinkList() const { return m_arrBlink; }
    void CommitEdits();

    // ---- state
    int IsLeftPressed() const { return m_bLeftPressed; }
    int IsRightPressed() const { return m_bRightPressed; }
    int IsLeftDragging() const { return m_bLeftDragging; }
    int IsRightDragging() const { return m_bRightDragging; }
    const CCellXY& GetPressedCell() const { return m_pressed; }
    IGridWindowManager* GetGridManager() const { return m_pGridMan; }
    int IsCreated() const { return m_bCreated; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnButtonDown(int button, CPoint point);
    void OnLButtonUp(CPoint point);
    void OnRButtonUp(CPoint point);
    void OnLButtonDblClk(CPoint point);
    void OnMouseMove(CPoint point);
    void OnMouseLeave();
    void OnMouseWheel(int delta, CPoint client);
    void OnPanelScroll(WPARAM wParam, LPARAM lParam);
    void EndMousePress(CPoint point);
    // The mouse the window took at a button press goes back.
    void ReleaseMouseCapture();
    // A combo box over a cell reports a change: 1 a list selection, 4 focus lost.
    void OnChildNotify(QWidget* child, int code);
    void HookChild(QObject* child);
    void Paint(QPainter* dc);
    void ClearPanels();

    CGridPanelBase* m_pPanels[kPanelCount] = {};
    int m_bLeftPressed = 0;
    int m_bRightPressed = 0;
    int m_bLeftDragging = 0;
    int m_bRightDragging = 0;
    CCellXY m_pressed;
    IGridWindowManager* m_pGridMan = nullptr;
    QVector<CCellXY> m_arrBlink;
    int m_bCreated = 0;

    CWindowHandle m_hWnd;
    int m_bTrackLeave = 0;
    bool m_bNotifying = false;
    QSet<QObject*> m_hooked;
    // The memory picture the grid is painted on, kept from one repaint to the next.
    QImage m_buffer;
};
