#pragma once

#include <QPushButton>

class CStdButtonCtrl;

namespace formcontrols {

// The window of a button control: a push button whose face the control paints and whose
// clicks, mouse, keys and focus the control handles.
class CButtonWindow : public QPushButton {
public:
    CButtonWindow(CStdButtonCtrl* ctrl, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A fast second click is an ordinary click: the double click presses the button again.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Enter runs the click at once.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CStdButtonCtrl* m_pCtrl;
};

} // namespace formcontrols
