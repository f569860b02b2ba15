#pragma once

// A frame's title bar reports presses and drags to the control: a release focuses the
// frame under the point (drops are read in ChartCtrlDrop.h). The points come
// in screen coordinates packed in two signed 16-bit halves (a screen left of or above the
// primary one has negative coordinates). Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"
#include "ChartScreenPoint.h"

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnUserLButtonUp(WPARAM wParam, LPARAM lParam)
{
    HideTitleTip();
    if (!IsGraph && (m_bChartFrameMax || m_nChartFrameSize < 2))
        return -1;
    const int index = FrameIndexAtScreenPoint(chart_host::UnpackScreenPoint(DWORD(lParam)));
    if (index >= 0 && index != m_nCurrentChartIndex) {
        m_nCurrentChartIndex = index;
        if constexpr (IsGraph)
            ChangeFrameFocus(1, 1);
        else
            ChangeFrameFocus(1, wParam == 100 ? 1 : 0);
    }
    return 0;
}
