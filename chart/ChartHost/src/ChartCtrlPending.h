#pragma once

// Operations of concerns still to come, with empty bodies until they land: the control
// bars (CreateDlgBars, DestroyChtCtrlBar).
// The owner of each builds it here and deletes its stub lines.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"

template <class Interface> void CChartCtrlBase<Interface>::CreateDlgBars(ENTopBarStatus, ENTaskBarPos, ENToolBarPos) {}
template <class Interface> void CChartCtrlBase<Interface>::DestroyChtCtrlBar() {}
