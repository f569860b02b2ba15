#pragma once

// The control's geometry pass: the frames share the client area. The control bars and the
// tiling by layout code come with their own concerns; until then the frames take the whole
// client, one frame alone filling it and several sharing it as a grid filled row by row
// (the maximised mode comes with the layout engine too).
// Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include <cmath>

namespace chart_host_geometry {

// Moves the frame's window onto the rectangle (client coordinates of the control) and lets
// it lay out its bars and chart window for the new size.
inline void PlaceFrame(ChartFrame* frame, const CRect& rect)
{
    if (!frame || !frame->GetSafeHwnd())
        return;
    if (auto* widget = qobject_cast<QWidget*>(WindowOwner(frame->GetSafeHwnd())))
        widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    ::SendMessage(frame->GetSafeHwnd(), WM_SIZE, 0, MAKELPARAM(WORD(rect.Width()), WORD(rect.Height())));
}

// The tile of frame `index` of `count` in the area: a grid of ceil(sqrt(count)) columns,
// filled row by row; edges at L + k * (R - L) / n, so that neighbours share them exactly.
inline CRect GridTile(const CRect& area, int index, int count)
{
    const int columns = qMax(1, int(std::ceil(std::sqrt(double(count)))));
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    const int column = index % columns;
    auto x = [&](int k) { return area.left + k * area.Width() / columns; };
    auto y = [&](int k) { return area.top + k * area.Height() / rows; };
    return CRect(x(column), y(row), x(column + 1), y(row + 1));
}

} // namespace chart_host_geometry

template <class Interface> void CChartCtrlBase<Interface>::OnSize(UINT, int, int)
{
    if (!m_hWnd.Get() || m_arChartManager.isEmpty())
        return;
    const CRect client(0, 0, width(), height());
    if (client.IsRectEmpty() || client.Width() < 20)
        return;
    m_rcChartArea = client;
    const int count = int(m_arChartManager.size());
    for (int i = 0; i < count; ++i)
        chart_host_geometry::PlaceFrame(m_arChartManager[i], chart_host_geometry::GridTile(m_rcChartArea, i, count));
}
