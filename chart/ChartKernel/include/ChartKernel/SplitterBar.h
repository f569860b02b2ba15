#pragma once

#include "ChartKernel/ChartMessages.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinMessages.h"

#include <QPointer>
#include <QWidget>

class CTrackerOverlay;

// A thin bar on the border between two panes of a panel that moves that border with the
// mouse: orientation 0 is a vertical bar moved left and right, 1 a horizontal bar moved up
// and down, a negative one is inactive. While the mouse drags it an inverted rectangle
// shows where it goes; on release the bar moves there (within the limits) and the panel is
// told by WM_SPLITTER_MOVED; the panel moves the panes.
class KAVRA_EXPORT CSplitterBar : public QWidget {
public:
    enum DRAGFLAG { DRAG_DRAW = 0, DRAG_REDRAW = 1 };

    CSplitterBar();
    ~CSplitterBar() override;

    // The parent becomes the parent panel; rect is in its coordinates.
    int Create(DWORD style, const RECT& rect, QWidget* parent, UINT id, int orientation);
    // Places the bar on the first pane's bottom (1) or right (0) edge, takes the panes'
    // outer edges as the limits and moves the panes to the bar.
    void SetPanes(QWidget* first, QWidget* second);
    void MovePanes();
    // True only for an active, enabled bar when the point (on the screen) lies in the full
    // chart region and on the bar or within a pixel of it.
    int IsCursorOverSplitter(const CPoint& screenPoint) const;
    // Shows the drag rectangle with its top (1) or left (0) at the point (on the screen);
    // DRAG_REDRAW takes away the one shown before in the same step.
    void DrawDraggingBar(CPoint screenPoint, DRAGFLAG flag);

    void SetParentPanel(QWidget* panel) { m_pParentPanel = panel; }
    // In the bar's client coordinates.
    void SetFullChartRegion(CRect region) { m_rcFullChartRegion = region; }
    void SetFullVertResize(int on) { m_bFullVertResize = on; }
    void SetFullHorzResize(int on) { m_bFullHorzResize = on; }
    void SetResizableFrame(int on) { m_bResizableFrame = on; }
    void SetSplitEnable(int on) { m_bSplitEnable = on; }

    int GetOrientation() const { return m_nOrientation; }
    int GetLowLimit() const { return m_nLowLimit; }
    int GetHighLimit() const { return m_nHighLimit; }
    bool IsTracking() const { return m_bTracking; }
    // The drag rectangle shown now, in the panel's coordinates (empty when none).
    QRect GetDragRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect screenRect() const;
    QRect toPanel(const QRect& screen) const;

    QRect m_rcBar;      // on the screen, taken at creation and at each press
    QRect m_rcDragged;  // the drag rectangle shown, on the screen
    bool m_bTracking = false;
    QPoint m_ptPressed;
    QPointer<QWidget> m_pParentPanel;
    QPointer<QWidget> m_pFirst;
    QPointer<QWidget> m_pSecond;
    int m_nLowLimit = 0;
    int m_nHighLimit = 0;
    int m_bResizableFrame = 1;
    int m_nOrientation = -1;
    int m_bFullVertResize = 0;
    int m_bFullHorzResize = 0;
    CRect m_rcFullChartRegion;
    int m_bSplitEnable = 1;
    QPointer<CTrackerOverlay> m_pOverlay;
};
