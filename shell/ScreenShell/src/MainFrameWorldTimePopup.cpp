// The world-time popup of the main frame: the list of cities under the caption's clock.
#include "ScreenShell/MainFrame.h"

void CMainFrame::ShowWorldTimePopup(int show)
{
    if (m_nCityCount < 1)
        return;
    m_nClockSlot = show ? 0 : -1;
}

void CMainFrame::MinimizeWorldTimePopup() {}

QRect CMainFrame::CaptionClockRect() const
{
    return {};
}
