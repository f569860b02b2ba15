#pragma once

#include "platform/InputMessages.h"
#include "platform/Window.h"

#include <QPointer>
#include <QWidget>

class CControlGrapperWnd;

// The transparent window of the handle window: it paints the handles and hands its mouse
// and key input to HandleMessage as the form's messages.
class CGrapperWidget : public QWidget, public IWindowProc {
public:
    CGrapperWidget(CControlGrapperWnd* owner, QWidget* parent);
    // Lies over the form's window from now on, following its moves and resizes.
    void Follow(QWidget* form);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND Handle() const { return m_handle.Get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Forward(QMouseEvent* event);
    // A mouse event the handle window did not take (in-place mode) goes to the form's
    // window under the cursor, as if this window were not there; a press keeps its target
    // until the buttons are released.
    void PassOn(QMouseEvent* event);
    // The cursor over the handles, asked for whenever the mouse moves.
    void ChooseCursor(const QPoint& global);
    CControlGrapperWnd* m_pOwner;
    CWindowHandle m_handle;
    QPointer<QWidget> m_passTarget;
    QPointer<QWidget> m_followed;
};
