#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinStyles.h"
#include "platform/WinTypes.h"

#include <QList>

// The placement arithmetic of the form dialog, free of windows so that it can be checked
// with fixed screens. Rectangles are window rectangles in screen coordinates, right and
// bottom edges outside.
namespace formdialogs {

// What the size of a form dialog's window is made of.
struct WindowSizeInput {
    CRect form;              // the form's rectangle
    CSize window;            // the dialog's current window (frame) size
    CSize client;            // and client size
    int width = CW_USEDEFAULT; // requested form area, or CW_USEDEFAULT
    int height = CW_USEDEFAULT;
    bool modal = false;
    bool formPtrSet = false; // the form was handed over rather than opened by path
    DWORD style = 0;
    bool themed = false;     // the themed frame is initialised
    int captionHeight = 0;
    CSize dialogFrame;       // the dialog-frame and border metrics
    CSize border;
};
// The window size for the form (without the status line).
CSize CalcWindowSize(const WindowSizeInput& in);

// One monitor for keeping a dialog on screen: its rectangle, and the taskbar on it (empty
// for none). A monitor whose settings cannot be read is not valid.
struct MonitorInfo {
    bool valid = true;
    CRect rect;
    CRect taskbar;
};
// The top-left corner that keeps a window of the size on the monitor that holds the
// point (the first monitor when none does), clear of a taskbar that spans the monitor's
// width at its bottom. Only the right and bottom edges are corrected; with posMust, or
// on an unreadable monitor, the point stays.
CPoint KeepOnMonitor(CPoint pos, CSize window, const QList<MonitorInfo>& monitors, bool posMust);

// Magnetic docking: snaps the proposed top-left (x, y) of a window of size (w, h)
// against a neighbour's rectangle. The flags say whether a vertical or horizontal snap
// happened (they stay set once set, across neighbours).
void SnapToRect(int& x, int& y, int w, int h, const CRect& other, bool& vSnap, bool& hSnap);
// Snaps to the edges of a work area within the distance.
void SnapToWorkArea(int& x, int& y, int w, int h, const CRect& work, int distance);
// The fixed distance of the dialog-to-dialog snap.
constexpr int kSnapDistance = 10;

// The corner of a slide-in or spot window: 0 top-left, 1 bottom-left, 2 top-right, any
// other value bottom-right at (left, top).
CPoint CornerTopLeft(int left, int top, int position, CSize window);
// The finished rectangle of a slide-in window; it grows upward from its bottom edge.
CRect SlideTarget(int left, int top, int position, CSize window);

// The fixed zoom levels 0 to 4 (the zoom menu's commands are caption::kZoomFirst on).
constexpr int kZoomLevelCount = 5;
constexpr double kZoomLevels[kZoomLevelCount] = {0.8, 0.9, 1.0, 1.1, 1.2};
// The level whose factor both zoom factors equal (within 0.001), or -1.
int ZoomLevelOf(double x, double y);
// Step zooming keeps both factors within [0.1, 20.0].
bool ZoomAllowed(double x, double y);

// Whether a resize border (hit codes 10 to 17) is blocked: every border under the size
// lock; else by the form's resize type (3 width only, 4 height only, 5 fixed).
bool IsResizeBorderBlocked(int hitCode, bool sizeLock, int resizeType);

} // namespace formdialogs
