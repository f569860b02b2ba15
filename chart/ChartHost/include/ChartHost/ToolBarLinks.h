#pragma once

// What the tool bar and its strips need of the control that owns them and of the focused
// frame's chart window: two narrow interfaces, so that both the chart control and the graph
// control can own a tool bar, and tests can stand in for either.

#include "platform/Export.h"
#include "platform/WinTypes.h"

class QWidget;

// The owning control (chart or graph control).
class KAVRA_EXPORT ToolBarOwner {
public:
    virtual ~ToolBarOwner();
    // The control's window: the bar's position message goes to it, the host notification to
    // its parent.
    virtual QWidget* OwnerWindow() = 0;
    virtual void ChangeANALToolType(int tool, int param, int keepToolBar) = 0;
    virtual void ChangeFUNCToolType(int type, int on, int onlyCurrent) = 0;
    virtual int IsHideChartFuncion(int id) = 0;
    // The on/off state the control keeps for 130 and 131.
    virtual int GetFuncToolType(int unused, int type) = 0;
    virtual int GetHideFunctionCount() = 0;
    virtual int GetHideFunctionID(int position) = 0;
};

// The focused frame's chart window.
class KAVRA_EXPORT ToolBarWindow {
public:
    virtual ~ToolBarWindow();
    virtual void ChangeANALToolType(int tool, int param) = 0;
    virtual int GetANALToolType() = 0;
    virtual void ChangeFUNCToolType(int type, int on, double value) = 0;
    // 0 off, 1 on, -1 no state.
    virtual int GetFuncToolStatus(int type) = 0;
};
