#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <QString>

class CCtrlBase;
class CRealRect;
class CFontRes;
class IFormCtrl;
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

// ---- creation
// Keeps the form, gives the control the form's script, notes the holding window and the
// control id, and lets the form zoom the current rectangle.
void TakeForm(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id);
// The first steps of a windowed control's Create: TakeForm. Answers the holding window; without one, logs "Cannot Create
// <source>" at error level under the source and answers null (a window without a holder
// would float as a window of its own).
QWidget* BeginCreate(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id, const char* source);

// ---- window text
// Answers WM_GETTEXT and WM_GETTEXTLENGTH of a control's window from the text the control
// shows (the control, not the window directory, holds it). True when the message was one
// of these.
bool AnswerTextMessage(UINT message, WPARAM wParam, LPARAM lParam, const QString& text, LRESULT& result);

// ---- tooltips
// The tooltip text the form shows: translated for the screen while the control is
// designed on a parent window, as stored otherwise; "^" becomes a line break.
QString ShownTooltip(CCtrlBase& ctrl);
// Registers the text with the form: a windowless control for its place and id (the empty
// text while hidden), a windowed one for its window. Nothing without a form.
void RegisterTooltip(CCtrlBase& ctrl, const QString& text);

} // namespace formcontrols
