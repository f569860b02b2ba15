// The chart window's strategy optimizer: the dialog over the frame's item and bars.

#include "ChartWnd.h"

#include "ChartDialogs/OptimizeMainDlg.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

void CChartWnd::RunOptimizeDlg()
{
    // Graph frames have no strategies to test.
    if (m_nFrameType == 6 || !m_pBasicBlock)
        return;
    CPacketMemory* store = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    if (!store)
        return;
    static const char* const kUnits[] = {"틱", "초", "분", "시", "일", "주", "월", "분기", "년"};
    COptimizeMainDlg dialog(this);
    dialog.SetParentWnd(GetSafeHwnd());
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.m_nPeriodType = m_nPeriodType;
    if (m_nPeriodType >= 0 && m_nPeriodType < 9)
        dialog.m_strPeriodText =
            QString::number(std::max(1, GetPeriodValue(m_nPeriodType))) + QString::fromUtf8(kUnits[m_nPeriodType]);
    dialog.m_strItemName = m_strItemName;
    dialog.m_nDataCount = MainRecordCount();
    dialog.m_pPacketMemory[0] = store;
    dialog.DoModal();
}
