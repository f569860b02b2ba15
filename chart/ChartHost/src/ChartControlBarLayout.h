#pragma once

// Where the control's bars go in its client area and what is left for the frames: the tool
// bar and the task bar at a side, the tab bar and the event bar at the bottom. A bar that
// is not to be shown gets the empty rectangle; a bar that does not exist is not placed.

#include "platform/WinGeometry.h"

namespace chart_host {

struct ControlBarState {
    bool hasToolBar = false;
    bool hasTaskBar = false;
    bool hasTabBar = false;
    bool hasEventBar = false;
    int toolBarStatus = 1; // 0 left, 1 right, 2 hidden
    int taskBarStatus = 0; // 0 left, 1 right, 2 hidden
    int topBarStatus = 0;  // 0 and 1 lift the task bar by a pixel
    int taskBarWidth = 160;
    int eventBarHeight = 120;
    bool showTabBar = false;
    bool frameMax = false;
    int frameCount = 0;
    int showEventBar = 0;
    bool graph = false;
};

struct ControlBarPlaces {
    CRect toolBar, taskBar, tabBar, eventBar;
    // The frames area.
    CRect chartArea;
};

inline ControlBarPlaces PlaceControlBars(const CRect& rc, const ControlBarState& s)
{
    ControlBarPlaces out;
    CRect r = rc;
    const int taskWidth = s.taskBarStatus == 2 ? 0 : s.taskBarWidth;
    if (s.hasToolBar && s.toolBarStatus >= 0) {
        const int toolWidth = s.graph ? 26 : 27;
        if (s.toolBarStatus != 2 && rc.Width() > taskWidth + toolWidth) {
            const int height = s.graph ? rc.Height() : rc.bottom - 1 - rc.top;
            if (s.toolBarStatus == 0) {
                const int w = s.graph ? 26 : 28;
                out.toolBar = CRect(rc.left, rc.top, rc.left + w, rc.top + height);
                r.left = rc.left + (s.graph ? 26 : 29);
            } else {
                const int x = rc.right - (s.graph ? 26 : 28);
                out.toolBar = CRect(x, rc.top, x + (s.graph ? 26 : 27), rc.top + height);
                r.right = x;
            }
        }
    }
    if (s.hasTaskBar && s.taskBarStatus >= 0 && s.taskBarStatus != 2) {
        const int top = s.topBarStatus == 0 || s.topBarStatus == 1 ? r.top - 1 : r.top;
        if (s.taskBarStatus == 0) {
            out.taskBar = CRect(r.left - 1, top, r.left + s.taskBarWidth, r.bottom + 1);
            r.left += s.taskBarWidth;
        } else {
            out.taskBar = CRect(r.right - s.taskBarWidth, top, r.right, r.bottom + 1);
            r.right -= s.taskBarWidth;
        }
    }
    if (s.hasTabBar && s.showTabBar && s.frameMax && s.frameCount > 1) {
        out.tabBar = CRect(r.left, r.bottom - 19, r.right, r.bottom);
        r.bottom -= 19;
    }
    if (s.hasEventBar && s.showEventBar == 1) {
        out.eventBar = CRect(r.left, r.bottom - s.eventBarHeight, r.right, r.bottom);
        r.bottom -= s.eventBarHeight;
    }
    out.chartArea = r;
    return out;
}

} // namespace chart_host
