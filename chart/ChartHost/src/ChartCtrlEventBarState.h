#pragma once

// The event bar's shown state: made on first show, placed by the control's layout.

#include "ChartHost/ChartCtrlBase.h"

template <class Interface> void CChartCtrlBase<Interface>::CreateDlgEventBar(int show, int relayout)
{
    m_nShowEventBar = show;
    if (!m_pEventBar && show == 1)
        CreateEventBar();
    if (relayout == 1)
        SendSize(0);
}

template <class Interface> void CChartCtrlBase<Interface>::ResizeEventBar(int state)
{
    if (m_pEventBar && m_nShowEventBar == state)
        return;
    if (!m_pEventBar)
        CreateDlgEventBar(state, 0);
    m_nShowEventBar = state;
    SendSize(0);
    if (state == 1)
        RedrawAllFrameBars();
}
