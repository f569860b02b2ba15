#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>

// A label whose text and background colours can be set and made to blink (one timer for
// both kinds); on each "on" phase a window may be told.
class KAVRA_EXPORT CColorStatic : public QLabel {
public:
    explicit CColorStatic(QWidget* parent = nullptr);
    ~CColorStatic() override;

    // 0xFFFFFFFF picks the system's button text or face colour.
    void SetTextColor(COLORREF colour);
    void SetBkColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_crTextColor; }
    COLORREF GetBkColor() const { return m_crBkColor; }
    void SetBlinkTextColors(COLORREF first, COLORREF second);
    void SetBlinkBkColors(COLORREF first, COLORREF second);
    // speed 0: every 2000 ms, 1: 1000 ms, 2: 500 ms, other values that many ms.
    void StartTextBlink(BOOL start, UINT speed);
    void StartBkBlink(BOOL start, UINT speed);
    // The window is posted the message (wParam the control id) on each "on" phase.
    void EnableNotify(QWidget* window, UINT message);
    static int GetVersionI() { return 10; }
    static const char* GetVersionC() { return "1.0"; }

    // The period of the running timer in ms, 0 when none runs. // test seam
    int BlinkPeriod() const { return m_timer.isActive() ? m_nPeriod : 0; }
    // The colours shown now, with the blink phases.
    COLORREF CurrentTextColor() const;
    COLORREF CurrentBkColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void startBlink(BOOL start, UINT speed, BOOL& blinking, int& phase);

    QBasicTimer m_timer;
    int m_nPeriod = 0;
    COLORREF m_crTextColor;
    COLORREF m_crBlinkTextColors[2];
    BOOL m_bTextBlink = FALSE;
    int m_nTextBlinkStep = 0;
    COLORREF m_crBkColor;
    COLORREF m_crBlinkBkColors[2];
    BOOL m_bBkBlink = FALSE;
    int m_nBkBlinkStep = 0;
    QPointer<QWidget> m_pWndNotify;
    UINT m_nMsgNotify = 0x0400;
};
