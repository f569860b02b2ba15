// The time zones of a chart frame: the host sets the frame's base zone, the GMT task page
// picks an entry of "GMTTime.ini"; the frame keeps the hour difference between the two,
// shows the zone's name in its title bar and moves its intraday records by each change (the
// real-time path converts incoming times by the same difference).

#include "ChartManager.h"
#include "ChartWnd.h"
#include "GMTTimeList.h"

#include "ChartTitleBar.h"

#include "ChartPaint/BasicBlock.h"

QString CChartWnd::GetGMTName(int index) { return GetGMTTimeName(GMTTimeFile(m_strPathChtSys), index); }

int CChartWnd::GetGMTTimeDiff(int index) { return GetGMTTimeOffset(GMTTimeFile(m_strPathChtSys), index); }

void CChartWnd::SetMainGMTBaseTime(int base)
{
    m_nGMTBase = base;
    int zone = GetGMTTimeDiff(m_nGMTIndex);
    if (zone == kGMTExchangeZone)
        zone = base;
    m_nGMTDiff = zone - base;
    if (m_pParentMger)
        m_pParentMger->SetGMTTimeName(GetGMTName(m_nGMTIndex));
    m_nGMTCurrent = zone;
}

void CChartWnd::SetMainGMTTime(int index, int offset)
{
    if (index == m_nGMTIndex)
        return;
    m_nGMTIndex = index;
    if (m_pParentMger)
        m_pParentMger->SetGMTTimeName(GetGMTName(index));
    if (offset == m_nGMTCurrent)
        return;
    if (offset == kGMTExchangeZone)
        offset = m_nGMTCurrent - m_nGMTDiff;
    const int hours = offset - m_nGMTCurrent;
    // The pane subtracts the hours it is given: -hours moves the records by the change.
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeMainGMTTimeDiff(-hours);
    m_nGMTDiff += hours;
    m_nGMTCurrent = offset;
}

void CChartManager::SetGMTTimeName(const QString& name)
{
    if (!m_pTitleBar)
        return;
    m_pTitleBar->SetMainGMTBaseName(name);
    m_pTitleBar->update();
}
