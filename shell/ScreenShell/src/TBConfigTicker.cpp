// The configuration cell at the ticker bar's right edge: the settings and alarm buttons
// (four state images side by side) and the blinking pending-order indicator.
#include "ScreenShell/TickerCells.h"

#include "ScreenShell/TickerBar.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"

#include <QPainter>

namespace {

constexpr int kConfigBorderColor = 293;
constexpr int kIndicatorImage = 136;
// The indicator shows for 30 of every 40 frames.
constexpr int kBlinkPeriod = 40;
constexpr int kBlinkShown = 30;

} // namespace

CTBConfigTicker::CTBConfigTicker()
{
    m_nKind = KindConfig;
}

void CTBConfigTicker::ApplyThemeColors()
{
    int settings = 0;
    int alarm = 0;
    switch (m_nLines) {
    case 3:
        settings = 189;
        alarm = 190;
        break;
    case 2:
        settings = 133;
        alarm = 134;
        break;
    case 1:
        settings = 191;
        alarm = 192;
        break;
    default:
        break;
    }
    if (settings) {
        m_nSettingsId = settings;
        m_nAlarmId = alarm;
        m_bmpSettings.FromID(settings);
        m_bmpAlarm.FromID(alarm);
    }
    m_bmpIndicator.FromID(kIndicatorImage);
    m_clrBorder.FromID(kConfigBorderColor);
    CTickerBase::ApplyThemeColors();
}

void CTBConfigTicker::SetLineCount(int lines)
{
    if (lines == m_nLines)
        return;
    m_nLines = lines;
    ApplyThemeColors();
}

int CTBConfigTicker::SettingsWidth() const
{
    return int(m_bmpSettings.GetWidth() * CMemoryImpl::m_fdpi * 0.25);
}

int CTBConfigTicker::AlarmWidth() const
{
    return int(m_bmpAlarm.GetWidth() * CMemoryImpl::m_fdpi * 0.25);
}

void CTBConfigTicker::Layout(const QSize& size)
{
    const double dpi = CMemoryImpl::m_fdpi;
    const int width = int((dpi * m_bmpAlarm.GetWidth() + dpi * m_bmpSettings.GetWidth()) * 0.25 + dpi * 3);
    m_rcCell = CRect(0, 0, width, size.height());
}

int CTBConfigTicker::HitTest(const QPoint& point)
{
    if (m_pBar)
        m_pBar->SetHotTicker(this);
    const int x0 = m_nOriginX;
    const int height = int(m_rcCell.Height() * CMemoryImpl::m_fdpi);
    const CRect settings(x0, 0, x0 + SettingsWidth(), height);
    const CRect alarm(settings.right + 1, 0, settings.right + 1 + AlarmWidth(), height);
    const CPoint p(point.x(), point.y());
    if (settings.PtInRect(p))
        return CTickerBar::HitSettings;
    if (alarm.PtInRect(p))
        return CTickerBar::HitAlarm;
    if (m_pBar)
        m_pBar->SetHotTicker(nullptr);
    return 0;
}

void CTBConfigTicker::DrawFrame(QPainter* dc)
{
    const int x0 = m_nOriginX;
    const int hit = m_pBar ? m_pBar->GetHit() : 0;
    const int state = m_pBar ? m_pBar->GetMouseState() : 0;
    const int height = m_rcCell.Height();
    dc->save();
    dc->setPen(QPen(ColorFromRef(m_clrBorder), 1));
    m_bmpSettings.Draw(dc, hit == CTickerBar::HitSettings ? state : 0, QPoint(x0, 0), 0, 0, 4);
    dc->drawLine(x0, 0, x0, height - 1);
    const int alarmLeft = x0 + SettingsWidth() + 1;
    m_bmpAlarm.Draw(dc, hit == CTickerBar::HitAlarm ? state : 0, QPoint(alarmLeft, 0), 0, 0, 4);
    dc->drawLine(alarmLeft, 0, alarmLeft, height - 1);
    const int alarmRight = alarmLeft + AlarmWidth();
    if (m_nPending1 || m_nPending2) {
        const int blink = m_nBlink++;
        if (blink % kBlinkPeriod < kBlinkShown)
            m_bmpIndicator.Draw(dc, QPoint(alarmRight + 28, m_nLines == 3 ? 18 : 7));
    }
    dc->drawLine(alarmRight + 1, 0, alarmRight + 1, height - 1);
    dc->restore();
}
