// The main pane switched to another chart kind with what the switch needs: the control
// told of comparison charts, other data asked for around the cycle chart, the view sized
// for charts without a time axis, the new drawing tools kept, the open data grid refilled.
#include "ChartWnd.h"

#include "ChartWndCtrlNotices.h"

#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWndStatusFields.h"

#include "ChartDialogs/DataGridDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartMessages.h"

#include <algorithm>

using namespace chart_notices;
using namespace chart_status;

namespace {

constexpr int kRefusedKind = 21;
// Kinds from here on are special charts.
constexpr int kFirstSpecialKind = 10;
// Analysis charts that keep the time chart's data size.
bool KeepsTimeSize(int kind)
{
    return kind == 15 || kind == 36 || kind == 18;
}
// Charts of open, high, low and close, and charts of one value: a switch within one group
// shows the same grid columns.
bool SameGridGroup(int a, int b)
{
    static const int kBars[] = {0, 2, 4, 5, 6, 19};
    static const int kLines[] = {1, 4, 7, 8};
    const auto in = [](const auto& group, int kind) { return std::find(std::begin(group), std::end(group), kind) != std::end(group); };
    return (in(kBars, a) && in(kBars, b)) || (in(kLines, a) && in(kLines, b));
}

} // namespace

int CChartWnd::ChangePriceKindType(int kind, int mode)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return -1;
    CBasicBlock& pane = *m_pBasicBlock;
    CBlockChain& area = *m_pBlockChain;
    const int old = pane.GetObjPriceType();
    if (mode == 1) {
        // The price pane draws and calculates by this kind over its own (-1: none).
        pane.SetCalcPriceKind(ENPriceKindType(kind));
        if (kind >= kFirstSpecialKind)
            pane.AddComplexCalcObject(ENPriceKindType(kind), 1);
        area.DrawBlockChain(ENDataParsingType(0));
        return old;
    }
    if (kind == -1 || kind == old)
        return old;
    if ((kind == kPriceKindCompare || old == kPriceKindCompare) && m_eOwnerType == ChartFrameOwner::Chart)
        if (HWND owner = WindowFromObject(m_pOwnerCtrl))
            SendMessage(owner, WM_CHART_CTRL_EVENT, kCompareChart, kind == kPriceKindCompare ? 1 : 0);
    if (kind == kRefusedKind) {
        ShowChartMessage(QStringLiteral("작업중~~"), 1500);
        return old;
    }
    const bool wasAnalysis = pane.IsAnalysisChart();
    QList<CANALDraw*>* newTools = pane.GetANALNewObjectList();
    pane.ChangePriceKindType(ENPriceKindType(kind));
    // The window's record keeps the kind: the status and the workspace the screen saves
    // open as this chart again.
    if (m_pGlobalProperty)
        RecordPriceKind(*m_pGlobalProperty) = kind;
    const bool analysis = pane.IsAnalysisChart();

    // A chart frame's market map names its tiles (a graph frame's label switch is its own
    // setting), whichever kind it comes from: the cycle chart's switch below included.
    if (kind == kPriceKindMarketMap && m_nFrameType != 6)
        pane.SetShowLabelText(1);
    const int p = m_nPeriodType;
    const bool valid = IsValidPeriodType(p);
    if (p > 0 && kind == kPriceKindCycle) {
        m_nLastViewSize = pane.GetPacketViewSize();
        m_nReqTotCount = pane.GetPacketTotSize(ENPacketMemoryType(0), ENPacketDataType(4));
        ReRequestCommData(0, 18, -1, -1);
    } else if (p > 0 && old == kPriceKindCycle) {
        if (valid && m_nLastViewSize > 0)
            m_CommRequest.nView[p] = m_CommRequest.nViewUser[p] = m_nLastViewSize;
        if (valid)
            m_CommRequest.nTot[p] = m_nReqTotCount;
        ReRequestCommData(0, 11, -1, -1);
    } else if (old == kPriceKindCompare && pane.DeleteCompareSubList() == 1) {
        ReRequestCommData(0, -1, -1, -1);
    } else if (kind == kPriceKindMarketMap || old == kPriceKindMarketMap) {
        // A market map's data are its market's items, a chart's its item's bars.
        ReRequestCommData(0, -1, -1, -1);
    } else {
        if (analysis || wasAnalysis) {
            if (analysis && !wasAnalysis)
                m_nLastViewSize = pane.GetPacketViewSize();
            int v = m_nLastViewSize;
            if (!analysis || KeepsTimeSize(kind))
                area.InitPacketSize(-1, 0);
            if (!KeepsTimeSize(kind))
                pane.Calculate();
            if (analysis && !KeepsTimeSize(kind)) {
                FitSpecialView();
            } else {
                if (area.IsShowAllStatus() && analysis && wasAnalysis)
                    v = GetPacketTotSize(0);
                area.InitPacketSize(-1, 0);
                pane.SetPacketViewSize(v);
                area.CalcEquiXWidthSize(v);
                // The view keeps its right edge: the newest bars show.
                DoZoomChange(2, v, 0);
            }
            if (m_pParentMger)
                m_pParentMger->SetScrollBoundary(4, pane.GetPacketTotSize(), pane.GetPacketViewSize(), 1, 1);
        }
        if (analysis && kind != 36 && kind != 12 && !KeepsTimeSize(kind))
            area.CalcEquiXWidthSize(pane.GetPacketViewSize());
        if (newTools && !newTools->isEmpty()) {
            pane.DeleteANALList_PriceBlock(1, 0);
            pane.SetANALObjectLists(newTools, ENANALToolType(-1), 1);
            pane.ReSetANALLists(1);
            newTools = nullptr;
        }
        area.DrawBlockChain(ENDataParsingType(0));
    }
    // Copies of the tools that were not put back are this call's to delete.
    DeleteANALObjectLists(newTools);
    // The grid window exists from the first switch on; only a grid the user sees is refilled,
    // and only when the new kind shows other columns.
    if (!m_pDataGridDlg)
        CreateDataGridDlg();
    if (m_pDataGridDlg && m_bShowDataGrid == 1 && m_pDataGridDlg->isVisible() && !SameGridGroup(old, kind)) {
        CDataGridDlg& grid = *m_pDataGridDlg;
        grid.ClearBlockObjDataList(1, 1);
        grid.SetBaseCodeName(m_strItemName, GetPeriodText());
        grid.SetPacketPeriod(m_nPeriodType);
        grid.SetPacketFreqValue(GetPeriodValue(m_nPeriodType));
        FillDataGrid(grid);
        grid.ResizeViewColumnSize();
        grid.update();
    }
    return old;
}
