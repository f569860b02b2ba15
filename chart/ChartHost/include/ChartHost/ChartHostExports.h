#pragma once

#include "platform/Export.h"

class IChartCtrl;
class IGraphCtrl;
class QWidget;

// The library's creation exports. A host makes a control as a child of one of its windows,
// drives it only through the returned interface, sizes it itself and hands the same
// pointer back to the delete export. Null when the control's window cannot be made (the
// control is then gone already and not counted).
extern "C" {
KAVRA_EXPORT IChartCtrl* MakeChartCtrl(QWidget* parent);
KAVRA_EXPORT void DeleteChartCtrl(IChartCtrl* control);
// The number of chart controls alive.
KAVRA_EXPORT int GetChartRefCount();
KAVRA_EXPORT IGraphCtrl* MakeGraphCtrl(QWidget* parent);
KAVRA_EXPORT void DeleteGraphCtrl(IGraphCtrl* control);
KAVRA_EXPORT int GetGraphRefCount();
// The graph control's frame title (its class's ChangeChartTitle, which IGraphCtrl has not);
// null texts are empty.
// A chart frame's value-axis user texts (a market map's item keys): the control class's
// AddUserYDTString, which IChartCtrl has not. -1 without a control or frame.
KAVRA_EXPORT int AddChartCtrlUserYDTString(IChartCtrl* control, int frameId, const char16_t* text, int front);
KAVRA_EXPORT void ChangeGraphCtrlTitle(IGraphCtrl* control, int frameId, const char16_t* title, const char16_t* code,
                                       int periodType, int periodValue);
}
