// What the chart status reads from and writes into the frame's request record: the counts
// of a period, the item and the today-only and classification values. The record itself
// comes with the window's requests; until then these keep nothing and read its defaults.
#include "ChartWnd.h"

void CChartWnd::KeepRequestTotCount(int, int) {}

void CChartWnd::KeepRequestViewCount(int, int, int) {}

void CChartWnd::KeepRequestItem() {}

int CChartWnd::GetRequestTodayOnly(int) const
{
    return 0;
}

int CChartWnd::GetRequestGubun() const
{
    return -1;
}
