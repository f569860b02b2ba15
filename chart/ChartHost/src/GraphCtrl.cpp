#include "ChartHost/GraphCtrl.h"

#include "ChartHost/ChartCtrl.h"

#include "LiveCount.h"

int CGraphCtrl::m_nGraphRefCount = 0;

CGraphCtrl::CGraphCtrl()
{
    ++m_nGraphRefCount;
}

CGraphCtrl::~CGraphCtrl()
{
    if (chart_host::LowerLiveCount(m_nGraphRefCount))
        DeleteAllStaticGDI();
}

void CGraphCtrl::InitGraphCtrl(int)
{
    InitControl(false, 0, 0, 0, 0);
}

void CGraphCtrl::InitMiniGraphCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load)
{
    InitControl(true, top, task, tool, load);
}

int CGraphCtrl::OnDeleteChartGDIs()
{
    if (m_nGraphRefCount < 1)
        return 0;
    if (chart_host::LowerLiveCount(m_nGraphRefCount))
        DeleteAllStaticGDI();
    return 1;
}

void CGraphCtrl::DeleteAllStaticGDI()
{
    chart_host::ReleaseStaticGdiIfNoControl();
}
