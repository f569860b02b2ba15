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

int CChartWnd::GetDefTotCount(int nPeriod)
{
    return nPeriod < 0 ? -1 : 0;
}
int CChartWnd::GetDefViewCount(int nPeriod)
{
    return nPeriod < 0 ? -1 : 0;
}
void CChartWnd::ReRequestCommData(int, int, int, int) {}
double CChartWnd::GetMarketOpenTime(int)
{
    return 90000;
}
double CChartWnd::GetMarketEndTime(int)
{
    return 153000;
}

void CChartWnd::ShowChartMessage(const QString& text, int)
{
    qCWarning(lcChartHost).noquote() << text;
}

// The chart frame's time zone: no shift until the time-zone settings are read.
double CChartWnd::GetConvertGMTDateTime(double dateTime)
{
    return dateTime;
}
