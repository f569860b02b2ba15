// The world-time popup of the main frame: the stand-alone clock and every city with its
// time, under the caption's clock, made at its first show and kept afterwards.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/WorldTime.h"

void CMainFrame::ShowWorldTimePopup(int show)
{
    if (m_nCityCount < 1)
        return;
    if (!show) {
        m_nClockSlot = -1;
        if (m_pWorldTime)
            m_pWorldTime->hide();
        return;
    }
    if (!m_themeHelper.IsInit())
        return;
    OpenWorldTimePopup();
}

void CMainFrame::OpenWorldTimePopup()
{
    if (m_nCityCount < 1)
        return;
    // The caption has one clock, so the clicked one is slot 0.
    m_nClockSlot = 0;
    const QRect item = CaptionClockRect();
    const QRect rect(item.right() + 1 - CWorldTime::kWindowWidth, item.top(), CWorldTime::kWindowWidth,
                     CWorldTime::WindowHeight(m_nCityCount));
    if (!m_pWorldTime) {
        m_pWorldTime = new CWorldTime(this, GetSafeHwnd());
        m_pWorldTime->Create(rect);
        m_pWorldTime->DoThemeChange();
        m_pWorldTime->add_Button(QStringLiteral("*Standalone Clock*"), 0);
        for (int i = 0; i < m_nCityCount; ++i)
            m_pWorldTime->add_Button(CityName(i), GmtOffsetSeconds(i));
    } else {
        m_pWorldTime->hide();
        m_pWorldTime->setGeometry(rect);
    }
    // The row of the city the caption's clock shows stands out.
    m_pWorldTime->active_Button(m_strClockCity);
    m_pWorldTime->show();
}

void CMainFrame::MinimizeWorldTimePopup()
{
    if (m_pWorldTime)
        m_pWorldTime->showMinimized();
}

QRect CMainFrame::CaptionClockRect() const
{
    // The window system draws the caption; its clock stands for the top right corner of
    // the frame's client area, where the popup opens below and to the left.
    const QPoint topRight = mapToGlobal(QPoint(width() - 1, 0));
    return {QPoint(topRight.x() - CWorldTime::kWindowWidth + 1, topRight.y()), topRight};
}
