#pragma once

#include <QComboBox>
#include <QLineEdit>

class CCodeCtrl;
class IFormCtrl;

namespace tradecontrols {

// The code combo's window: a combo box whose face (frame, buttons, background) the control
// paints, whose mouse the control's buttons take and whose list shows the code history.
class CCodeComboWindow : public QComboBox {
public:
    CCodeComboWindow(CCodeCtrl* ctrl, QWidget* parent);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CCodeCtrl* m_pCtrl;
};

// The code edit inside the combo (id 9999): free text, no input method; its keys pass the
// combo's rules first.
class CCodeEditCtrl : public QLineEdit {
public:
    CCodeEditCtrl(CCodeCtrl* ctrl, QWidget* parent);

    IFormCtrl* m_pFormCtrl = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CCodeCtrl* m_pCtrl;
};

} // namespace tradecontrols
