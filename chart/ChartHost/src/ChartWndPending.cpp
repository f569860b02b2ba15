// Chart window operations whose concerns are still being built, with neutral bodies until
// they land: each owner builds its operation in its own file and deletes the stub here.

#include "ChartWnd.h"

#include "ChartHostLog.h"

// Bar-time arithmetic: no step until the bar grid is known.
double CChartWnd::CalcNextDateTime(double dKey, int, int)
{
    return dKey;
}
double CChartWnd::CalcNextDateTime(double, double dRealKey, int, int, int)
{
    return dRealKey;
}

void CChartWnd::InitCalcChart(int, int, int, int) {}
void CChartWnd::RefreshDataGrid() {}
void CChartWnd::RefreshDataWatch() {}

// The strategy optimizer dialog comes with the command table: without it nothing is confirmed.
int CChartWnd::DoOptimizeDlg(const QString&, tagOptimizeTradeInfo*, int)
{
    return 0;
}

// The chart frame's time zone: no shift until the time-zone settings are read.
double CChartWnd::GetConvertGMTDateTime(double dateTime)
{
    return dateTime;
}
