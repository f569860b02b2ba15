// The chart window's command rows that open dialogs or print: the special chart's price
// settings, the main pane's base lines, the selected drawing's settings and the print of the
// whole control.

#include "ChartWnd.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartDialogs/NoticeLineDlg.h"
#include "ChartDialogs/ObjectPriceDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartWidgets/PrntScreen.h"

int CChartWnd::CallCalcPriceDlg()
{
    if (!m_pBasicBlock)
        return 1;
    CObjectPriceDlg dialog(this);
    dialog.m_enPriceKind = int(m_pBasicBlock->GetCalcPriceKind());
    dialog.m_pPacketMemory = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    dialog.m_nCalcType = m_pBasicBlock->GetCalcObj_Type();
    dialog.m_nCalcInfo = m_pBasicBlock->GetCalcObjI_Info();
    dialog.m_dCalcInfo = m_pBasicBlock->GetCalcObjD_Info();
    dialog.m_dCalcValue = m_pBasicBlock->GetCalcObjD_Value();
    dialog.m_bKagi = m_pBasicBlock->IsCalcObj_KagiSwing();
    dialog.m_nScatterStyle = m_pBasicBlock->GetCalcObj_Scatter();
    // Apply and OK reach this window as the complex-price message.
    dialog.m_pChartWnd = GetSafeHwnd();
    dialog.DoModal();
    return 1;
}

int CChartWnd::CallNoticeLineDlg()
{
    if (!m_pBasicBlock)
        return 0;
    CNoticeLineDlg dialog(this);
    dialog.m_BaseLineInfo = m_pBasicBlock->GetBaseLineInfo();
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.m_pChartWnd = GetSafeHwnd();
    dialog.DoModal();
    return 1;
}

void CChartWnd::CallDrawingProperty()
{
    // The drawing's block asks this window for the dialog by message; an order line opens
    // its order dialog instead.
    if (m_pBasicBlock && m_pBasicBlock->CallANALProperty() == 1)
        RedrawChart();
}

void CChartWnd::PrintChart()
{
    if (m_pBlockChain)
        m_pBlockChain->CopyToMemDC();
    QWidget* target = m_pOwnerCtrl ? m_pOwnerCtrl : static_cast<QWidget*>(this);
    CPrntScreen printer;
    printer.DoPrntScreen(target, 1, 2, true);
}
