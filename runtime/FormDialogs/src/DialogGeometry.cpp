#include "DialogGeometry.h"

#include <cmath>
#include <cstdlib>

namespace formdialogs {

namespace {

bool within(int a, int b, int distance)
{
    return std::abs(a - b) <= distance;
}

// The span [x, x + w] meets [lo, hi]: one of its ends lies inside, or it covers it.
bool overlaps(int x, int w, int lo, int hi)
{
    return (x >= lo && x <= hi) || (x + w >= lo && x + w <= hi) || (x <= lo && x + w >= hi);
}

} // namespace

CSize CalcWindowSize(const WindowSizeInput& in)
{
    int w = in.width != CW_USEDEFAULT ? in.width + 2 : in.form.Width() + (in.window.cx - in.client.cx);
    int h = in.height != CW_USEDEFAULT ? in.height + 2 : in.form.Height() + (in.window.cy - in.client.cy);
    const bool handedOver = in.modal && in.formPtrSet;
    if (handedOver)
        w += 8;
    const bool captionBit = (in.style & (WS_BORDER | WS_DLGFRAME)) != 0;
    if (in.modal && (in.style & WS_CAPTION) == WS_CAPTION) {
        h += in.captionHeight;
        if (!in.formPtrSet)
            w += 8;
    } else if (in.themed) {
        if (handedOver) {
            w += 9;
        } else if (captionBit) {
            w += 8;
        } else {
            w -= 2;
            h -= 2;
        }
        if (captionBit)
            h += in.captionHeight;
    } else if (in.style & WS_THICKFRAME) {
        // the resizing frame is already part of the window
    } else if (in.style & WS_DLGFRAME) {
        w += in.dialogFrame.cx;
        h += in.dialogFrame.cy;
    } else if (in.style & WS_BORDER) {
        w += in.border.cx;
        h += in.border.cy;
    }
    return CSize(w, h);
}

CPoint KeepOnMonitor(CPoint pos, CSize window, const QList<MonitorInfo>& monitors, bool posMust)
{
    if (monitors.isEmpty())
        return pos;
    const MonitorInfo* monitor = &monitors.first();
    for (const MonitorInfo& m : monitors) {
        if (m.valid && m.rect.PtInRect(pos)) {
            monitor = &m;
            break;
        }
    }
    if (!monitor->valid || posMust)
        return pos;
    const CRect& r = monitor->rect;
    const CRect& bar = monitor->taskbar;
    int horizontal = 0;
    int vertical = 0;
    if (!bar.IsRectEmpty() && bar.left <= r.left && r.right <= bar.right && bar.top >= r.top
        && r.bottom <= bar.bottom) {
        if (bar.Width() >= bar.Height())
            horizontal = bar.Height();
        else
            vertical = bar.Width();
    }
    const int rightLimit = r.right - vertical;
    const int bottomLimit = r.bottom - horizontal;
    if (pos.x + window.cx > rightLimit)
        pos.x -= pos.x + window.cx - rightLimit;
    if (pos.y + window.cy > bottomLimit)
        pos.y -= pos.y + window.cy - bottomLimit;
    return pos;
}

void SnapToRect(int& x, int& y, int w, int h, const CRect& o, bool& vSnap, bool& hSnap)
{
    const int d = kSnapDistance;
    if (overlaps(x, w, o.left, o.right)) {
        if (within(y + h, o.top, d)) {
            y = o.top - h + 1;
            vSnap = true;
        } else if (within(y, o.bottom, d)) {
            y = o.bottom - 1;
            vSnap = true;
        }
    }
    if (vSnap) {
        if (within(x, o.left, d))
            x = o.left;
        else if (within(x + w, o.right, d))
            x = o.right - w;
    }
    if (overlaps(y, h, o.top, o.bottom)) {
        if (within(x, o.right, d)) {
            x = o.right - 1;
            hSnap = true;
        } else if (within(x + w, o.left, d)) {
            x = o.left - w + 1;
            hSnap = true;
        }
    }
    if (hSnap) {
        if (within(y + h, o.bottom, d))
            y = o.bottom - h;
        else if (within(y, o.top, d))
            y = o.top;
    }
}

void SnapToWorkArea(int& x, int& y, int w, int h, const CRect& work, int distance)
{
    if (within(x, work.left, distance))
        x = work.left;
    if (within(x + w, work.right, distance))
        x = work.right - w;
    if (within(y, work.top, distance))
        y = work.top;
    if (within(y + h, work.bottom, distance))
        y = work.bottom - h;
}

CPoint CornerTopLeft(int left, int top, int position, CSize window)
{
    switch (position) {
    case 0:
        return CPoint(left, top);
    case 1:
        return CPoint(left, top - window.cy);
    case 2:
        return CPoint(left - window.cx, top);
    default:
        return CPoint(left - window.cx, top - window.cy);
    }
}

CRect SlideTarget(int left, int top, int position, CSize window)
{
    const bool growsFromTop = position == 0 || position == 2;
    const bool startsAtLeft = position == 0 || position == 1;
    const int x = startsAtLeft ? left : left - window.cx;
    const int base = growsFromTop ? top + window.cy : top;
    return CRect(x, base - window.cy, x + window.cx, base);
}

int ZoomLevelOf(double x, double y)
{
    for (int level = 0; level < kZoomLevelCount; ++level) {
        if (std::fabs(x - kZoomLevels[level]) <= 0.001 && std::fabs(y - kZoomLevels[level]) <= 0.001)
            return level;
    }
    return -1;
}

bool ZoomAllowed(double x, double y)
{
    // Steps of 0.05 add up with rounding errors; a hair below the floor is the floor.
    constexpr double kSlack = 1e-9;
    return x >= 0.1 - kSlack && y >= 0.1 - kSlack && x <= 20.0 + kSlack && y <= 20.0 + kSlack;
}

bool IsResizeBorderBlocked(int hitCode, bool sizeLock, int resizeType)
{
    if (hitCode < HTLEFT || hitCode > HTBOTTOMRIGHT)
        return false;
    if (sizeLock)
        return true;
    switch (resizeType) {
    case 3:
        return hitCode >= HTTOP;
    case 4:
        return hitCode != HTTOP && hitCode != HTBOTTOM;
    case 5:
        return true;
    default:
        return false;
    }
}

} // namespace formdialogs
