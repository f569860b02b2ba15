#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QDateTimeEdit>

// A date-time picker with a thin green and highlight frame instead of the 3D border, and a
// separator before its drop-down button while enabled.
class KAVRA_EXPORT CFlatDateTimeCtrl : public QDateTimeEdit {
public:
    enum STATE { FD_NORMAL = 0, FD_RAISED = 1, FD_PRESSED = 2 };

    explicit CFlatDateTimeCtrl(QWidget* parent = nullptr);
    ~CFlatDateTimeCtrl() override;

    void SetBkgColor(COLORREF colour);
    void EnableAutoCompletion(BOOL on) { m_bAutoComp = on; }
    bool IsLeftButtonDown() const { return m_bLBtnDown; }
    int ButtonWidth() const { return m_nButtonWidth; }

protected:
    void DrawCombo(QPainter* dc, STATE state, COLORREF topLeft, COLORREF bottomRight);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_nButtonWidth;
    BOOL m_bLBtnDown = FALSE;
    BOOL m_bAutoComp = TRUE;
    COLORREF m_crHighlight;
    COLORREF m_crBack = 0xFFFFFF;
};
