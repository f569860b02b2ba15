#pragma once

#include "platform/Window.h"

#include <QWidget>

class CPreviewWnd;

// The preview's window: a plain child widget with a window handle, the parent of the
// preview's chart area. Its paint, size and left-button events, and the same messages sent
// to its handle (the configuration dialog forwards its mouse that way), go to the preview;
// the chart area's notifications end here unhandled.
class PreviewWindow : public QWidget, public IWindowProc {
public:
    PreviewWindow(CPreviewWnd& preview, QWidget* parent);
    ~PreviewWindow() override;

    HWND Handle() const { return m_hWnd.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CPreviewWnd& m_preview;
    CWindowHandle m_hWnd;
};
