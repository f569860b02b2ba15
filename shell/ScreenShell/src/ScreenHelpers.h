#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinStyles.h"
#include "platform/WinTypes.h"

#include <QPoint>
#include <QString>

class CChildFrame;
class CZoomRate;
class IApplication;
class IFormCtrl;

// What the screen opening, the floating screens and the screen frames share.
namespace screens {

// Where a screen whose corner lies outside the MDI area is put back.
constexpr QPoint kBroughtBackPosition(10, 10);

// The style words of a floating screen's dialog, read while its window is made.
inline DWORD g_dwFloatingStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline DWORD g_dwFloatingExStyle = WS_EX_APPWINDOW;

// The rectangle moved inside the area: right when its left edge is out, up when its bottom
// is, down when its top is, left when its right edge is (the left edge is not checked again).
CRect PushedInside(CRect rect, const CRect& area);
// The form folder (Directory / Form).
QString FormFolder();
// The screen frame that holds a form's window, or null (a floating screen).
CChildFrame* FrameOfForm(IFormCtrl* form);
// The zoom level 0, 1, 3 or 4 of a zoom of 0.8, 0.9, 1.1 or 1.2; -1 for any other zoom.
int ZoomLevelOf(const CZoomRate& zoom);
// The size rate of a new screen: 1 keeps its size, 0 zooms with its window.
int SizeRateFor(int resizeType, const QString& screenNo);
// The load event (or the load-after event) of a form's own control.
void FireLoadEvent(IFormCtrl* form, bool after);
// The screen's row of the local table HistoryMenuScreen: "O" opened, "C" closed. The
// name is the display name without its first seven characters ("[0101] ").
void WriteScreenHistory(IApplication* application, const QString& screenNo, const QString& displayName,
                        const QString& openType);

} // namespace screens
