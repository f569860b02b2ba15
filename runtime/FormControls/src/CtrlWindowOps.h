#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

class CCtrlBase;
class CRealRect;
class CFontRes;
class QWidget;

// What the control base does to windows and forms on its way: zooming values by the form,
// scroll positions, invalidating, coordinate mapping and tooltips.
namespace formcontrols {

// ---- zoom: only a control with a form that is not imported zooms.
bool CanZoom(CCtrlBase& ctrl);
// The value through the form's AdjustZoom on the axis ('x' or 'y').
int Zoomed(CCtrlBase& ctrl, int value, char axis);
void ZoomRect(CCtrlBase& ctrl, CRect& rect);
void NormalizeRect(CCtrlBase& ctrl, CRect& rect);
// The rounded current rectangle moved to the zoomed design left (top) with its rounded
// width (height) kept.
CRealRect PlaceAtLeft(CCtrlBase& ctrl, int designLeft);
CRealRect PlaceAtTop(CCtrlBase& ctrl, int designTop);

// ---- windows
// The window that ReposWindow moves: the control's window, or with an outer window the
// window two parent levels above it. Null when there is none.
QWidget* MovedWindow(CCtrlBase& ctrl);
// The horizontal and vertical scroll positions of a window; (0, 0) without one.
CPoint ScrollPosition(HWND window);
// Marks a part of a window's client area for repainting (with its background).
void InvalidateOn(HWND window, const CRect& rect);
void InvalidateWhole(QWidget* window);
// The client rectangle, (0, 0, width, height); empty for an unknown window.
CRect ClientRectOf(HWND window);
// Client to screen coordinates and back; an unknown window leaves the point as it is.
CPoint ClientToScreen(HWND window, CPoint point);
CPoint ScreenToClient(HWND window, CPoint point);
// The zoomed font on the window (the default font when there is none).
void ApplyFont(QWidget* window, const CFontRes& font);
// Shows or hides a window and repaints it with its children.
void ShowAndRedraw(QWidget* window, int show);

// ---- tooltips
// The tooltip text the form shows: translated for the screen while the control is
// designed on a parent window, as stored otherwise; "^" becomes a line break.
QString ShownTooltip(CCtrlBase& ctrl);
// Registers the text with the form: a windowless control for its place and id (the empty
// text while hidden), a windowed one for its window. Nothing without a form.
void RegisterTooltip(CCtrlBase& ctrl, const QString& text);

} // namespace formcontrols
