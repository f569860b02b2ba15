// The adjustment-ratio tool's dialog, opened by its third click through the chart dialog
// factory (none registered: nothing opens); afterwards the pane forgets its mouse trace,
// redraws and, outside continuous drawing, leaves the drawing mode.
#include "CalcBlock.h"

#include "ChartDialogs/ChartDialogFactory.h"

void CCalcBlock::OpenAnalysisAdjustDlg(double dValue1, double dValue2, double dValue3)
{
    IChartDialogFactory* factory = GetChartDialogFactory();
    if (!factory || !m_pBasicBlock)
        return;
    ChartAdjustDialogRequest request;
    request.values[0] = dValue1;
    request.values[1] = dValue2;
    request.values[2] = dValue3;
    request.floatPoint = GetFirstFloatPoint();
    request.userFolder = m_pBasicBlock->GetPathChtUser();
    request.trNumber = m_pBasicBlock->GetChtTRNumber();
    factory->RunAdjustRatioDialog(request);
    m_pBasicBlock->InitOldMouseTracePos();
    m_pBasicBlock->RedrawBlockChain();
    if (m_pBasicBlock->IsANALContinue() == 0)
        m_pBasicBlock->SetANALToolType(-1);
}
