#pragma once

// A frame's title bar reports presses and drags to the control: a release focuses the
// frame under the point, a title dropped on another frame swaps the two. The points come
// in screen coordinates packed in two signed 16-bit halves (a screen left of or above the
// primary one has negative coordinates). Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"
#include "ChartScreenPoint.h"

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnUserLButtonUp(WPARAM wParam, LPARAM lParam)
{
    m_nToolTipOwnerID = 0;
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

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnDataDropEvent(WPARAM wParam, LPARAM lParam)
{
    const QString text = lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)) : QString();
    if (text.isEmpty())
        return -1;
    const int found = FrameIndexAtScreenPoint(chart_host::UnpackScreenPoint(DWORD(wParam)));
    if (found < 0)
        return -1;
    const QString frameWord = IsGraph ? QStringLiteral("Frame") : QStringLiteral("[Frame");
    if (!text.contains(frameWord)) {
        // Indicator, object and item drops come with the chart's drag and drop.
        qCInfo(lcChartHost) << "drop not taken:" << text;
        return -1;
    }
    const int close = text.indexOf(u']');
    const QString body = close >= 0 ? text.mid(close + 1) : QString();
    if (body.isEmpty())
        return 0;
    bool ok = false;
    const int source = body.toInt(&ok);
    if (!ok || source < 0 || source >= m_nChartFrameSize) {
        qCWarning(lcChartHost) << "frame drop names no frame:" << text;
        return 0;
    }
    if (source == found)
        return 0;
    return SwapChartFrame(source, found, 1) == 1 ? 1 : 0;
}
