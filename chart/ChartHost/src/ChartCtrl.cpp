/*
 * Counts the live controls and frees the GDI objects they share. The constructor raises
 * m_nChartRefCount; the destructor and OnDeleteChartGDIs lower it through LowerLiveCount, whose
 * answer decides whether DeleteAllStaticGDI runs. The two Init methods differ in the arguments
 * they give InitControl.
 */
#include "ChartHost/ChartCtrl.h"

#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "LiveCount.h"

int CChartCtrl::m_nChartRefCount = 0;

CChartCtrl::CChartCtrl()
{
    ++m_nChartRefCount;
}

CChartCtrl::~CChartCtrl()
{
    delete m_pSymbolDlg.data();
    if (chart_host::LowerLiveCount(m_nChartRefCount))
        DeleteAllStaticGDI();
}

void CChartCtrl::InitChartCtrl(int)
{
    InitControl(false, 0, 0, 0, 0);
}

void CChartCtrl::InitMiniChartCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load)
{
    InitControl(true, top, task, tool, load);
}

int CChartCtrl::OnDeleteChartGDIs()
{
    // With no control counted there is nothing to lower, so the count is left alone and 0 is
    // returned.
    if (m_nChartRefCount < 1)
        return 0;
    if (chart_host::LowerLiveCount(m_nChartRefCount))
        DeleteAllStaticGDI();
    return 1;
}

void CChartCtrl::DeleteAllStaticGDI()
{
    chart_host::ReleaseStaticGdiIfNoControl();
}

void CChartCtrl::SetWarningStatusOnTitlebar(int frameId, QString text)
{
    if (ChartFrame* frame = GetChartManger(frameId))
        frame->ShowWarningStatus(text);
}
