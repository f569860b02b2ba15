#pragma once

#include <QWidget>

class CPushBtnCtrl;

namespace formcontrols {

// The window of a push-button bar: it hands its paint, mouse and focus events to the
// control, which draws every button itself.
class CPushBtnWindow : public QWidget {
public:
    CPushBtnWindow(CPushBtnCtrl* ctrl, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A fast second click is one more click: the bar fires OnClick for each.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CPushBtnCtrl* m_pCtrl;
};

} // namespace formcontrols
