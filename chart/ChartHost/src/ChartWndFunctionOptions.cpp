// The chart window's function tools that keep a state of their own: the cross-hair modes,
// the Y axis (hidden and restored), the adjusted prices, the turning points and the reset,
// and the swing-point and issue dialogs they open.
#include "ChartWnd.h"

#include "ChartHostLog.h"
#include "ChartWndStatusFields.h"

#include "ChartDialogs/ObjectIssueDlg.h"
#include "ChartDialogs/ObjectSwingDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

namespace {

constexpr int kAlwaysTraceTool = 112;
constexpr int kCrossTrace = 2;
constexpr int kNoTrace = -1;
constexpr int kHiddenYAxis = -1;

// The turning points TimeFractal mode switches on without asking: by percentage, no
// title, a 3 % turn, no value, ratio or automatic-trend labels, trend and high-low marks.
tagSwingPointInfo TimeFractalSwing()
{
    tagSwingPointInfo swing;
    swing.CalcType = 1;
    swing.SwingTitle = 0;
    swing.SwingValue = 3.0;
    swing.Value = 0;
    swing.Ratio = 0;
    swing.AutoTrend = 0;
    swing.Trend = 1;
    swing.HighLow = 1;
    return swing;
}

} // namespace

void CChartWnd::ChangeCrossHairTool(int tool, int value)
{
    // 112 keeps the values shown whatever the mouse does, 113 only while dragging.
    const int always = tool == kAlwaysTraceTool ? 1 : 0;
    const int kind = value == 1 ? kCrossTrace : kNoTrace;
    if (m_pGlobalProperty) {
        m_pGlobalProperty->m_event.m_crossHairKind = kind;
        if (value == 1)
            m_pGlobalProperty->m_event.m_crossHair = always;
    }
    m_pBlockChain->ChangeMouseTraceType(kind, always);
    if (value == 1)
        m_pBasicBlock->ChangeMouseTraceActive(1, 1);
}

bool CChartWnd::ChangeYAxisTool(int value)
{
    if (!m_pGlobalProperty || (value != 0 && value != 1))
        return false;
    qint32& layout = m_pGlobalProperty->m_frame.m_yAxisPresence;
    if (value == 1) {
        if (layout != kHiddenYAxis)
            return false;
        // An axis hidden before any layout was remembered comes back in the default one.
        layout = m_nSavedYLayer != kHiddenYAxis ? m_nSavedYLayer : CProperty_FRAME().m_yAxisPresence;
    } else {
        if (layout == kHiddenYAxis)
            return false;
        m_nSavedYLayer = m_pBasicBlock->GetYLayerExist();
        layout = kHiddenYAxis;
    }
    m_pBlockChain->SetYLayerExist(layout);
    ResizeBlockChain(0);
    RedrawChart();
    return true;
}

bool CChartWnd::ChangeAdjustedPriceTool(int value)
{
    if (m_pGlobalProperty)
        chart_status::RecordDataOption(*m_pGlobalProperty) = value;
    if (value == m_nDataOption)
        return false;
    m_nDataOption = value;
    ReRequestCommData(0, -1, -1, -1);
    return true;
}

void CChartWnd::ChangeSwingTool(int value)
{
    // In TimeFractal mode the turning points are switched without a dialog.
    if (!m_bTimeFractal) {
        ShowSwingDlg();
        return;
    }
    tagSwingPointInfo swing;
    if (value == 1)
        swing = TimeFractalSwing();
    m_pBasicBlock->ChangeLogicSwingPoint(&swing, value == 1 ? 1 : 0);
    RedrawChart();
}

void CChartWnd::ResetChartTool()
{
    // The setting is made anew from the defaults before the chart takes them.
    m_pGlobalProperty.reset(new CProperty_BASE);
    InitChartProperty(0, m_strItemCode, m_strMarketCode, 0);
}

void CChartWnd::ShowSwingDlg()
{
    if (!m_pBasicBlock || m_pBasicBlock->IsAnalysisChart())
        return;
    int shown = 0;
    CObjectSwingDlg dialog(this);
    dialog.m_pChartWnd = m_hWnd.Get();
    dialog.m_strPathChtUser = m_strPathChtUser;
    dialog.m_strChtTRNumber = m_strChtTRNumber;
    dialog.m_Swing = m_pBasicBlock->GetSwingPointInfo(shown);
    dialog.m_nPeriodType = m_pBasicBlock->GetPacketPeriodType();
    dialog.DoModal();
}

void CChartWnd::ShowIssueDlg()
{
    if (!m_pBasicBlock || m_pBasicBlock->IsAnalysisChart())
        return;
    int shown = 0;
    CObjectIssueDlg dialog(this);
    dialog.m_pChartWnd = m_hWnd.Get();
    dialog.m_strPathChtSys = m_strPathChtSys;
    dialog.m_strPathChtUser = m_strPathChtUser;
    dialog.m_strChtTRNumber = m_strChtTRNumber;
    dialog.m_strBaseCode = m_strItemCode;
    dialog.m_Issue = m_pBasicBlock->GetPriceIssueInfo(shown);
    dialog.DoModal();
}
