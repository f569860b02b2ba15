// The chart window's strategy optimizer: the dialog over the frame's item and bars, in its
// optimizer use ("최적화전략") and in its variable-setting use for one strategy object.

#include "ChartWnd.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartDialogs/OptimizeMainDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include "ChartKernel/PacketMemory.h"
#include "platform/MessageBox.h"

bool CChartWnd::FillOptimizeDlg(COptimizeMainDlg& dialog)
{
    CPacketMemory* store = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    if (!store)
        return false;
    static const char* const kUnits[] = {"틱", "초", "분", "시", "일", "주", "월", "분기", "년"};
    dialog.SetParentWnd(GetSafeHwnd());
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    if (CChartCtrl* control = OwnerChartCtrl()) {
        dialog.SetSysTrdUserAccept(control->IsSysTrdUserAccept());
        QStringList accounts;
        control->GetAccountList(0, accounts);
        dialog.SetAccountList(accounts);
        dialog.SetPathChtCommon(control->GetPathChtCommon());
    }
    dialog.m_nMarketCode = m_strMarketCode.toInt();
    dialog.m_nPeriodType = m_nPeriodType;
    if (m_nPeriodType >= 0 && m_nPeriodType < 9)
        dialog.m_strPeriodText =
            QString::number(std::max(1, GetPeriodValue(m_nPeriodType))) + QString::fromUtf8(kUnits[m_nPeriodType]);
    dialog.m_strItemName = m_pBasicBlock->GetBaseCodeName().isEmpty() ? m_strItemName : m_pBasicBlock->GetBaseCodeName();
    dialog.m_nDataCount = MainRecordCount();
    // The report charts write prices as the chart does; the leading-price count shifts the bars.
    dialog.m_nPriceFormat = m_pBasicBlock->GetPacketFloatingPoint();
    dialog.m_nDataOffset = m_pBasicBlock->GetWeightSize();
    // An FX chart of 1-tick prices tests on the side it shows.
    if (m_pBasicBlock->IsFX1TickBuySellType() == 1)
        dialog.m_n1TickBuySell = int(m_pBasicBlock->Get1TickBSImpType());
    dialog.m_pPacketMemory[0] = store;
    // The packets of kinds 1, 2, 3 and 6 follow the main data.
    const int kinds[] = {1, 2, 3, 6};
    for (int i = 0; i < 4; ++i)
        dialog.m_pPacketMemory[i + 1] = m_pBasicBlock->GetPacket(ENPacketMemoryType(kinds[i]));
    return true;
}

void CChartWnd::RunOptimizeDlg()
{
    // Graph frames have no strategies to test; the accounts and the common folder are the
    // chart control's.
    if (m_nFrameType == 6 || !OwnerChartCtrl())
        return;
    COptimizeMainDlg dialog(this);
    if (FillOptimizeDlg(dialog))
        dialog.DoModal();
}

int CChartWnd::DoOptimizeDlg(const QString& name, tagOptimizeTradeInfo* trade, int useTrade)
{
    COptimizeMainDlg dialog(this);
    if (!trade || !FillOptimizeDlg(dialog))
        return 0;
    // The strategy's own variables, conditions and exits, edited and handed back on OK.
    dialog.m_nVariableSetting = 1;
    dialog.m_strStrategyName = name;
    if (useTrade == 1) {
        dialog.m_nRecordsHandedIn = 1;
        dialog.m_OptimizeLogic = trade->logic;
        dialog.m_OptimizeSetup = trade->setup;
        dialog.m_OptimizePayoff = trade->payoff;
    }
    if (dialog.DoModal() != IDOK)
        return 0;
    trade->logic = dialog.m_OptimizeLogic;
    trade->setup = dialog.m_OptimizeSetup;
    trade->payoff = dialog.m_OptimizePayoff;
    return 1;
}

void CChartWnd::OptimizeSelectedStrategy()
{
    if (!m_pBasicBlock)
        return;
    const QString name = m_pBasicBlock->GetObjectSelectedName();
    tagOptimizeTradeInfo trade = m_pBasicBlock->GetOptimizeTradeInfo(nullptr);
    if (DoOptimizeDlg(name, &trade, 1) == 1 && m_pBasicBlock->ChangeFMOptimiObj(name, &trade) == 1)
        RedrawChart();
}
