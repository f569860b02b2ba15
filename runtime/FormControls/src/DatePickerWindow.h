#pragma once

#include "FormControls/MaskedEdit.h"
#include "platform/WinTypes.h"

#include <QCalendarWidget>
#include <QWidget>

class CStdDateTimeCtrl;

namespace formcontrols {

// The numeric keypad's "+" and "-" as the picker hears them.
inline constexpr UINT kVkAdd = 0x6B;
inline constexpr UINT kVkSubtract = 0x6D;

// The date picker's box: paints the frame and the button, opens the calendar from the
// button.
class CDateTimePickerWindow : public QWidget {
public:
    CDateTimePickerWindow(CStdDateTimeCtrl* ctrl, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CStdDateTimeCtrl* m_pCtrl;
};

// The masked edit over the box: Enter and the keypad's "+" and "-" hand the window text
// (without "-") to the picker and then the key.
class CDateTimeCtrlBuddyEdit : public CMaskedEdit {
public:
    CDateTimeCtrlBuddyEdit(CStdDateTimeCtrl* ctrl, QWidget* parent);
    void SetColors(COLORREF back, COLORREF text);

protected:
    bool PreKeyDown(QKeyEvent* event) override;
    void OnDataChanged() override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStdDateTimeCtrl* m_pCtrl;
    COLORREF m_clrBack = 0xFFFFFF;
};

// The calendar that drops down under the box; closing it tells the control.
class CDatePickerCalendar : public QCalendarWidget {
public:
    CDatePickerCalendar(CStdDateTimeCtrl* ctrl, QWidget* anchor);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    CStdDateTimeCtrl* m_pCtrl;
    bool m_bClosed = false;
};

} // namespace formcontrols
