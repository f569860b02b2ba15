#pragma once

// The control's geometry pass: the bars first, then the frames in what is left (tiled by
// the layout code, or the focused frame alone while maximised); the bar messages and the
// splitter between frames. Bars the control has not made are simply not placed.
// Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartTabBar.h"
#include "ChartTaskAllBar.h"

#include "ChartControlBarLayout.h"
// The event bar's window.
#include "ChartEventBar.h"
#include "ChartHostLog.h"

#include "ChartKernel/ChartMessages.h"

template <class Interface> void CChartCtrlBase<Interface>::OnSize(UINT, int, int)
{
    if (!m_hWnd.Get() || m_arChartManager.isEmpty())
        return;
    const CRect client(0, 0, width(), height());
    if (client.IsRectEmpty() || client.Width() < 20)
        return;
    if constexpr (IsGraph)
        OnGraphCtrlReSize(client);
    else
        OnChartCtrlReSize(client);
}

namespace chart_host_geometry {

template <class Control> chart_host::ControlBarState BarStateOf(const Control& c)
{
    chart_host::ControlBarState s;
    s.hasToolBar = c.m_pToolBar != nullptr;
    s.hasTaskBar = c.m_pTaskBar != nullptr;
    s.hasTabBar = c.m_pTabBar != nullptr;
    s.hasEventBar = c.m_pEventBar != nullptr;
    s.toolBarStatus = c.m_nToolBarStatus;
    s.taskBarStatus = c.m_nTaskBarStatus;
    s.topBarStatus = c.m_nTopBarStatus;
    s.taskBarWidth = c.m_nTaskBarWidth;
    s.eventBarHeight = c.m_nEventBarHeight;
    s.showTabBar = c.m_bShowTabBar;
    s.frameMax = c.m_bChartFrameMax;
    s.frameCount = c.m_nChartFrameSize;
    s.showEventBar = c.m_nShowEventBar;
    s.graph = Control::IsGraph;
    return s;
}

} // namespace chart_host_geometry

template <class Interface> void CChartCtrlBase<Interface>::OnChartCtrlReSize(CRect rcClient)
{
    // The event bar's window is made the first time the bar is to be shown.
    if (m_nShowEventBar == 1)
        CreateEventBar();
    // The bars' own windows come with the bars; their places are computed all the same.
    const chart_host::ControlBarPlaces places = chart_host::PlaceControlBars(rcClient, chart_host_geometry::BarStateOf(*this));
    m_rcChartArea = places.chartArea;
    // The event bar's window in its area.
    PlaceEventBar(places.eventBar);
    // The tool bar's window in its area.
    PlaceToolBar(places.toolBar);
    // The task bar's window in its area.
    PlaceTaskBar(places.taskBar);

    // The tab bar below the frames of a maximised set.
    PlaceTabBar(places.tabBar);
    const CRect r = places.chartArea;
    if (m_nChartFrameSize <= 1) {
        if (!m_arChartManager.isEmpty() && m_arChartManager[0])
            m_arChartManager[0]->MoveFrame(r);
        return;
    }
    if (m_bChartFrameMax) {
        const int focused = m_nCurrentChartIndex >= 0 && m_nCurrentChartIndex < m_arChartManager.size()
            ? m_nCurrentChartIndex
            : 0;
        for (int i = 0; i < m_arChartManager.size(); ++i) {
            ChartFrame* frame = m_arChartManager[i];
            if (!frame || i == focused)
                continue;
            frame->SetFrameMaxStatus(0);
            frame->HideBars();
            frame->MoveFrame(CRect());
        }
        if (ChartFrame* frame = m_arChartManager[focused]) {
            frame->SetFrameMaxStatus(1);
            frame->MoveFrame(r);
        }
        return;
    }
    ChangeRePosition(r);
}

template <class Interface> void CChartCtrlBase<Interface>::OnGraphCtrlReSize(CRect rcClient)
{
    OnChartCtrlReSize(rcClient);
}

template <class Interface> void CChartCtrlBase<Interface>::RedrawAllFrameBars()
{
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        if (!frame)
            continue;
        frame->RedrawBars(1, 1);
        if (auto* widget = qobject_cast<QWidget*>(WindowOwner(frame->GetSafeHwnd())))
            widget->update();
    }
    // The bars around the frames moved with them: each repaints its controls.
    if (m_pEventBar)
        m_pEventBar->RedrawControls();
    if (m_pTabBar) {
        m_pTabBar->RedrawTabs();
        m_pTabBar->repaint();
    }
    if (m_pTaskBar)
        m_pTaskBar->RedrawControls();
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnMsgBarResize(WPARAM wParam, LPARAM lParam)
{
    if (m_arChartManager.isEmpty())
        return -1;
    if (m_nCurrentChartIndex < 0 || m_nCurrentChartIndex >= m_arChartManager.size())
        m_nCurrentChartIndex = 0;
    ChartFrame* focused = m_arChartManager[m_nCurrentChartIndex];
    const int value = int(lParam);
    switch (int(wParam)) {
    case 1: // task bar: 0 left, 1 right, 2 hidden, 3 the last place, 4 its new width
        // Shown again before it was ever made: it is made first, at its last place (the
        // left when it never had one).
        if (!m_pTaskBar && value == 3)
            CreateDlgTaskBar(ENTaskBarPos(m_nTaskBarPrevStatus == 1 ? 1 : 0), 0);
        if (value == m_nTaskBarStatus)
            return 1;
        if (value == 4) {
            // The user dragged the bar's edge: the bar's client width is kept.
            if (m_pTaskBar)
                m_nTaskBarWidth = m_pTaskBar->width();
        } else if (value == 3) {
            m_nTaskBarStatus = m_nTaskBarPrevStatus;
        } else {
            m_nTaskBarStatus = value;
            if (value != 2)
                m_nTaskBarPrevStatus = value;
        }
        SendSize(0);
        if (value != 2 && value != 4)
            RedrawAllFrameBars();
        return 1;
    case 2: { // tool bar: 0 left, 1 right, 2 hidden
        int place = value;
        // Without a tool bar it goes to the right, made first when it was hidden.
        if (!m_pToolBar) {
            place = 1;
            if (m_nToolBarStatus == 2)
                CreateDlgToolBar(ENToolBarPos(0), 0);
        }
        if (place == m_nToolBarStatus)
            return 1;
        if ((m_nToolBarStatus == 0 && place == 1) || (m_nToolBarStatus == 1 && place == 0))
            m_nToolBarPrevStatus = place;
        m_nToolBarStatus = place;
        SendSize(0);
        if constexpr (IsGraph) {
            if (place == 2 && focused)
                focused->RedrawBars(1, 0);
        } else if (place != 2) {
            RedrawAllFrameBars();
        }
        return 1;
    }
    case 3: // the focused frame's scroll bar
    case 6: // the focused frame's title bar
        if (focused) {
            const bool scroll = wParam == 3;
            const int current = scroll ? focused->GetShowScrollBar() : focused->GetShowTitleBar();
            if (current != value) {
                if (scroll)
                    focused->SetShowBars(value, focused->GetShowTitleBar());
                else
                    focused->SetShowBars(focused->GetShowScrollBar(), value);
                SendSize(0);
                ::SendMessage(m_hWnd.Get(), WM_CHART_CTRL_EVENT, 26, 0);
            }
        }
        return 1;
    case 4: // event bar: 0 hide, 1 show, 2 its new height
        if (value == 2) {
            // The height the bar was dragged to, with the gap above it.
            if (m_pEventBar)
                m_nEventBarHeight = m_pEventBar->height() + 3;
            SendSize(0);
            return 1;
        }
        if (value == m_nShowEventBar) {
            SendSize(0);
            if (value == 1)
                RedrawAllFrameBars();
            return 1;
        }
        // A bar never made is made to be shown; a hide asks for none.
        if (!m_pEventBar)
            CreateDlgEventBar(value == 1 ? 1 : 0, 0);
        m_nShowEventBar = value;
        if (value == 0)
            for (ChartFrame* frame : std::as_const(m_arChartManager))
                if (frame) {
                    frame->SetEventObserveStatus(0);
                    if (frame->GetChartWnd())
                        frame->GetChartWnd()->InitEventHistoryData();
                }
        SendSize(0);
        SendSize(0);
        if (value == 1)
            RedrawAllFrameBars();
        return 1;
    case 5: // tab bar
        if (m_bShowTabBar == value)
            return 1;
        // A missing bar is made (and wanted) first.
        if (!m_pTabBar)
            CreateDlgTabBar(1, 0);
        else
            m_bShowTabBar = value;
        SendSize(0);
        return 1;
    case 7: // hide (1) or restore the side bars
        if (value == 1) {
            m_nSavedTopBarStatus = m_nTopBarStatus;
            m_nSavedTaskBarStatus = m_nTaskBarStatus;
            m_nSavedToolBarStatus = m_nToolBarStatus;
            m_nTaskBarStatus = 2;
            m_nToolBarStatus = 2;
        } else {
            m_nTaskBarStatus = m_nSavedTaskBarStatus;
            m_nToolBarStatus = m_nSavedToolBarStatus;
        }
        SendSize(0);
        return 1;
    default:
        return 1;
    }
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnSplitterMoved(WPARAM wParam, LPARAM lParam)
{
    const int distance = int(lParam);
    ChartFrame* own = GetChartManger(long(HIWORD(DWORD(wParam))));
    if (distance == 0 || !own)
        return -1;
    const bool vertical = LOWORD(DWORD(wParam)) == 0;
    const CRect area = m_rcChartArea;
    const CRect s = own->GetFrameRect();
    auto clampX = [&](int x) { return qBound(area.left + 20, x, area.right - 20); };
    auto clampY = [&](int y) { return qBound(area.top + 20, y, area.bottom - 20); };
    auto ratioX = [&](int x) { return area.Width() ? double(x - area.left) / area.Width() : 0.0; };
    auto ratioY = [&](int y) { return area.Height() ? double(y - area.top) / area.Height() : 0.0; };
    bool ownMoved = false;
    for (ChartFrame* other : std::as_const(m_arChartManager)) {
        if (!other || other == own)
            continue;
        CRect r = other->GetFrameRect();
        const double* ratio = other->GetFrameRatio();
        double rl = ratio[0], rt = ratio[1], rr = ratio[2], rb = ratio[3];
        int edge = 0;
        if (vertical) {
            if (r.left == s.right) {
                edge = r.left = clampX(r.left + distance);
                rl = ratioX(edge);
            } else if (r.left == s.left && r.right == s.right) {
                edge = r.right = clampX(r.right + distance);
                rr = ratioX(edge);
            } else {
                continue;
            }
        } else {
            if (r.top == s.bottom) {
                edge = r.top = clampY(r.top + distance);
                rt = ratioY(edge);
            } else if (r.top == s.top && r.bottom == s.bottom) {
                edge = r.bottom = clampY(r.bottom + distance);
                rb = ratioY(edge);
            } else {
                continue;
            }
        }
        other->MoveFrame(r);
        other->SetFrameRatio(rl, rt, rr, rb);
        if (!ownMoved) {
            // The splitter's own frame follows the clamped edge of its first neighbour.
            ownMoved = true;
            CRect mine = s;
            const double* own_ratio = own->GetFrameRatio();
            double ol = own_ratio[0], ot = own_ratio[1], orr = own_ratio[2], ob = own_ratio[3];
            if (vertical) {
                mine.right = edge;
                orr = ratioX(edge);
            } else {
                mine.bottom = edge;
                ob = ratioY(edge);
            }
            own->MoveFrame(mine);
            own->SetFrameRatio(ol, ot, orr, ob);
        }
    }
    SendSize(0);
    return 1;
}
