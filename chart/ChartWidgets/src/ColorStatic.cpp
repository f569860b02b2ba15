/*
 * Shows a label whose text and background can each have a fixed colour or alternate between two.
 * The Start methods both go through startBlink, which sets a phase to 0 and runs the timer;
 * timerEvent flips the phases, and paintEvent asks CurrentTextColor and CurrentBkColor what to
 * draw. Text and background have separate flags and phases but share one timer. A window
 * registered with EnableNotify is sent a message as the blinking runs.
 */
#include "ChartWidgets/ColorStatic.h"

#include "Notify.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/Window.h"

#include <QPainter>
#include <QTimerEvent>

namespace {
// Passed as a colour to SetTextColor or SetBkColor, this selects the system colour, which is
// looked up once during the call and then stored.
constexpr COLORREF kSystemDefault = 0xFFFFFFFF;
}

CColorStatic::CColorStatic(QWidget* parent)
    : QLabel(parent),
      m_crTextColor(GetSysColor(COLOR_BTNTEXT)),
      m_crBlinkTextColors{GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNTEXT)},
      m_crBkColor(GetSysColor(COLOR_3DFACE)),
      m_crBlinkBkColors{GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE)}
{
}

CColorStatic::~CColorStatic() = default;

void CColorStatic::SetTextColor(COLORREF colour)
{
    m_crTextColor = colour == kSystemDefault ? GetSysColor(COLOR_BTNTEXT) : colour;
    update();
}

void CColorStatic::SetBkColor(COLORREF colour)
{
    m_crBkColor = colour == kSystemDefault ? GetSysColor(COLOR_3DFACE) : colour;
    update();
}

void CColorStatic::SetBlinkTextColors(COLORREF first, COLORREF second)
{
    m_crBlinkTextColors[0] = first;
    m_crBlinkTextColors[1] = second;
}

void CColorStatic::SetBlinkBkColors(COLORREF first, COLORREF second)
{
    m_crBlinkBkColors[0] = first;
    m_crBlinkBkColors[1] = second;
    update();
}

void CColorStatic::startBlink(BOOL start, UINT speed, BOOL& blinking, int& phase)
{
    // One timer serves both blinks, so the latest start sets the pace for both: text started at
    // speed 0 and then background at speed 2 both flip every 500 ms.
    m_timer.stop();
    blinking = start;
    phase = 0;
    if (start != 1)
        return;
    switch (speed) {
    case 0:
        m_nPeriod = 2000;
        break;
    case 1:
        m_nPeriod = 1000;
        break;
    case 2:
        m_nPeriod = 500;
        break;
    // Speeds above 2 are taken as the period in milliseconds, so 750 flips the colour every 750
    // ms.
    default:
        m_nPeriod = int(speed);
        break;
    }
    m_timer.start(m_nPeriod, this);
}

void CColorStatic::StartTextBlink(BOOL start, UINT speed)
{
    startBlink(start, speed, m_bTextBlink, m_nTextBlinkStep);
}

void CColorStatic::StartBkBlink(BOOL start, UINT speed)
{
    startBlink(start, speed, m_bBkBlink, m_nBkBlinkStep);
}

void CColorStatic::EnableNotify(QWidget* window, UINT message)
{
    m_pWndNotify = window;
    m_nMsgNotify = message;
}

COLORREF CColorStatic::CurrentTextColor() const
{
    return m_bTextBlink ? m_crBlinkTextColors[m_nTextBlinkStep] : m_crTextColor;
}

COLORREF CColorStatic::CurrentBkColor() const
{
    return m_bBkBlink ? m_crBlinkBkColors[m_nBkBlinkStep] : m_crBkColor;
}

void CColorStatic::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    if (m_bTextBlink)
        m_nTextBlinkStep ^= 1;
    if (m_bBkBlink)
        m_nBkBlinkStep ^= 1;
    if (!m_bTextBlink && !m_bBkBlink)
        return;
    update();
    // Posts on ticks that leave a phase at 1. With a single blink running that is every second
    // tick: the phase goes 0, 1, 0, 1. Posting does not wait for the receiver to handle the
    // message.
    if (m_pWndNotify && (m_nTextBlinkStep == 1 || m_nBkBlinkStep == 1)) {
        if (const HWND target = WindowFromObject(m_pWndNotify))
            PostMessage(target, m_nMsgNotify, WPARAM(ControlIdOf(this)), 0);
    }
}

void CColorStatic::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel::paintEvent opens its own, because a
        // widget may have just one active painter at a time.
        QPainter dc(this);
        FillSolidRect(&dc, CRect(0, 0, width(), height()), CurrentBkColor());
    }
    const QColor text = ColorFromRef(CurrentTextColor());
    // Setting a palette schedules another paint, so it is done just when the colour differs;
    // otherwise each paint would trigger the next.
    if (palette().color(QPalette::WindowText) != text) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, text);
        setPalette(colours);
    }
    QLabel::paintEvent(event);
}
