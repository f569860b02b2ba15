#pragma once

#include "platform/InputMessages.h"
#include "platform/Window.h"

#include <QWidget>

class CControlGrapperWnd;

// The transparent window of the handle window: it paints the handles and hands its mouse
// and key input to HandleMessage as the form's messages.
class CGrapperWidget : public QWidget, public IWindowProc {
public:
    CGrapperWidget(CControlGrapperWnd* owner, QWidget* parent);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND Handle() const { return m_handle.Get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Forward(QSinglePointEvent* event);
    CControlGrapperWnd* m_pOwner;
    CWindowHandle m_handle;
};
