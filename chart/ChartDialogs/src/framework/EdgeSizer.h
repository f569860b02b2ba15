#pragma once

#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

namespace chart_dialogs {

// Sizing a window without a system frame at its edges: a press on an edge (HTLEFT, HTRIGHT,
// HTTOP or HTBOTTOM) hands the window to the window system's own sizing, or, where it
// gives none, sizes the window with the mouse until the release; without a button the
// cursor shows the edge under the mouse.
class EdgeSizer {
public:
    explicit EdgeSizer(QWidget& window) : m_window(window) {}

    // True when the press started sizing.
    bool Press(QMouseEvent* event, int hit);
    // True while the window follows the mouse.
    bool Move(QMouseEvent* event, int hit);
    // True when the release ended sizing.
    bool Release();

private:
    QWidget& m_window;
    int m_nEdge = 0;
    QPoint m_from;
    QRect m_geometry;
};

} // namespace chart_dialogs
