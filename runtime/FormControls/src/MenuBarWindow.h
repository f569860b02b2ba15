#pragma once

#include <QWidget>

class CStdMenuBarCtrl;

namespace formcontrols {

// The window of a menu bar: it hands painting and the mouse to the control, which draws
// and lays out the items itself.
class CMenuBarWindow : public QWidget {
public:
    CMenuBarWindow(CStdMenuBarCtrl* ctrl, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A fast second click is a click of its own: it toggles the group again.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CStdMenuBarCtrl* m_pCtrl;
};

} // namespace formcontrols
