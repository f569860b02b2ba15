#pragma once

#include "platform/Window.h"

#include <QComboBox>

class CStdComboCtrl;

namespace formcontrols {

// The window of a combo control: a combo box whose selection field, rows and dropped list
// the control draws and sizes, and whose choices, edits, focus and hover it hands to the
// control.
class CComboWindow : public QComboBox, private IWindowProc {
public:
    CComboWindow(CStdComboCtrl* ctrl, QWidget* parent, bool editable);

    // The container of the dropped list (a popup window).
    QWidget* ListWindow() const;
    bool IsDropped() const;
    // Places the edit child (DropDown style) at the rectangle.
    void PlaceEdit(const QRect& rect);

    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The wheel moves the selection without ending it (no OnSelchange).
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edit child's window procedure: the default handling.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CStdComboCtrl* m_pCtrl;
    // The edit child (DropDown style) is a window of the class "Edit", as a combo box's is.
    CWindowHandle m_editHandle;
    QRect m_rcEdit;
    // An empty list drops its frame without rows, which the combo box itself never shows.
    bool m_bEmptyDropped = false;
    bool m_bWheeling = false;
};

} // namespace formcontrols
