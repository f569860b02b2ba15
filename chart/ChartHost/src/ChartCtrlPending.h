#pragma once

// Operations of concerns still to come, with empty bodies until they land: the control
// bars' tab bar (CreateDlgTabBar).
// The owner of each builds it here and deletes its stub lines.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"

template <class Interface> void CChartCtrlBase<Interface>::CreateDlgTabBar(int, int) {}
