#pragma once

#include <QComboBox>

class CAcctCtrl;

// The account combo's window: a combo box whose selection field the control paints itself
// (frame, buttons) with the number field on top. Mouse, focus, paint and list events go to
// the control; the list opens only through the control.
class CAcctComboWnd : public QComboBox {
public:
    CAcctComboWnd(CAcctCtrl* ctrl, QWidget* parent);

    QWidget* ListWindow() const;
    bool IsDropped() const;
    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CAcctCtrl* m_pCtrl;
    bool m_bDropped = false;
};
