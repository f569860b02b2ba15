#pragma once

// Operations of concerns still to come, with empty bodies until they land: the control
// bars (CreateDlgBars, CreateDlgTabBar, DestroyChtCtrlBar), workspaces
// (LoadTotChartProperty) and drawing tools (ChangeANALToolType).
// The owner of each builds it here and deletes its stub lines.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"

template <class Interface> void CChartCtrlBase<Interface>::CreateDlgBars(ENTopBarStatus, ENTaskBarPos, ENToolBarPos) {}
template <class Interface> void CChartCtrlBase<Interface>::CreateDlgTabBar(int, int) {}
template <class Interface> void CChartCtrlBase<Interface>::DestroyChtCtrlBar() {}
// The loader starts with no frame in use; a workspace brings its frames.
template <class Interface> void CChartCtrlBase<Interface>::LoadTotChartProperty(const QString&, int)
{
    m_nChartFrameSize = 0;
}
template <class Interface> void CChartCtrlBase<Interface>::ChangeANALToolType(ENANALToolType, int, int) {}
