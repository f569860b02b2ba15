#pragma once

#include "platform/WinGeometry.h"
#include "platform/Window.h"

#include <QWidget>

#include <functional>

class CBlockChain;

// The window of an overlay chart (the preview, the tooltip's mini chart): a plain child
// widget with a window handle, the parent of the chart's own chart area. Its paint, size
// and left-button events, and the same messages sent to its handle (a dialog forwards its
// mouse that way), go to the chart area; the area's notifications end here unhandled.
class ChartAreaWindow : public QWidget, public IWindowProc {
public:
    // The chart area of the moment (null while there is none).
    using ChainSource = std::function<CBlockChain*()>;
    ChartAreaWindow(ChainSource chain, QWidget* parent);
    ~ChartAreaWindow() override;

    // A window on the parent at rect (WS_VISIBLE shows it) with the control id; null when
    // it cannot be made.
    static ChartAreaWindow* Make(ChainSource chain, DWORD style, const QRect& rect, QWidget* parent, UINT id);
    // The chart area over a window: its client area, 1 x 1 while it has no size yet (its
    // first size change gives the area the real size).
    static CRect ChainRect(const QWidget* window);

    HWND Handle() const { return m_hWnd.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnSize(int cx, int cy);

    ChainSource m_chain;
    CWindowHandle m_hWnd;
};
