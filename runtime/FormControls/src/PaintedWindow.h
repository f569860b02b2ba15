#pragma once

#include "platform/WinGeometry.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace formcontrols {

// What a control whose window it paints itself hears of that window; empty hooks are
// left out.
struct PaintedWindowHooks {
    // Paints the client area (the window less its border) with the origin at its top-left.
    std::function<void(QPainter& painter, const CRect& client)> paint;
    // Points are in client coordinates.
    std::function<void(CPoint point)> mouseMove;
    std::function<void()> mouseLeave;
    // A press and release of the left button inside the window.
    std::function<void()> clicked;
    std::function<void()> doubleClicked;
};

// The window of the marquee and the image control: a plain widget that its control
// paints, with an optional one-pixel black border around the client area (WS_BORDER).
class CPaintedWindow : public QWidget {
public:
    CPaintedWindow(PaintedWindowHooks hooks, QWidget* parent);

    void SetBorder(bool border);
    bool HasBorder() const { return m_bBorder; }
    // The client area in window coordinates.
    QRect ClientRect() const { return contentsRect(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CPoint ToClient(const QPointF& point) const;

    PaintedWindowHooks m_hooks;
    bool m_bBorder = false;
    bool m_bPressed = false;
    // The release that ends a double click is not a click of its own.
    bool m_bAfterDouble = false;
};

} // namespace formcontrols
