// What a real-time batch brings along besides the chart area: the title's limit mark and
// price, the live sheet's rows, and the open data windows (tool tip, grid, watch, trace and
// the chart area's tool-tip window), each refreshed with the chart's draw of the batches that
// changed the bars.

#include "ChartWnd.h"
#include "ChartWndRealTick.h"

#include "ChartDataWindows.h"
#include "ChartManager.h"

#include "ChartHost/ChartCtrlBase.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

namespace {

// The title bar shows prices of the newest bar with this title change type.
constexpr int kTitleFollowsLastBar = 3;
constexpr int kToolTipMagnifier = 3, kToolTipDetail = 2, kToolTipNewest = 1;

bool IsSet(double limit)
{
    return limit != DBL_MAX && limit != 0.0;
}

} // namespace

void CChartWnd::RealTitleLimitMark(const RealTick& tick)
{
    if (!tick.bMain || !m_pParentMger || !IsStockCodeMarket(m_strMarketCode.toInt()))
        return;
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    if (!main || main->GetPacketSize() < 1)
        return;
    const double close = main->GetLastValue(PDT_CLOSE);
    const double upper = m_pBasicBlock->GetTodayHighest(), lower = m_pBasicBlock->GetTodayLowest();
    int mark = 0;
    if (close != DBL_MAX && IsSet(upper) && close >= upper)
        mark = 1;
    else if (close != DBL_MAX && IsSet(lower) && close <= lower)
        mark = -1;
    // The title is painted again only when its mark changes.
    if (mark != m_pParentMger->GetChartTitleHighLowest())
        m_pParentMger->SetChartTitleHighLowest(mark, 1);
}

void CChartWnd::RealSheetAppend(const RealBatchMarks& marks)
{
    if (!(marks.bNewBarCalc || marks.bAppended) || m_pBlockChain->IsExcelOpened() != 1)
        return;
    const int n = MainRecordCount();
    if (m_pBlockChain->IsRealExcelTopDown() == 1)
        m_pBlockChain->ExcelAddRecordDisplay(0, n);
    else
        m_pBlockChain->ExcelAddRecordDisplay(UINT(n), n);
}

void CChartWnd::RealSheetUpdate(const RealBatchMarks& marks)
{
    if (marks.bAppended || marks.bNewBarCalc || m_pBlockChain->IsExcelOpened() != 1)
        return;
    const int n = MainRecordCount();
    if (n < 1)
        return;
    if (m_pBlockChain->IsRealExcelTopDown() == 1)
        m_pBlockChain->ExcelUpdateRecordDisplay(0, n);
    else
        m_pBlockChain->ExcelUpdateRecordDisplay(UINT(n - 1), n);
}

bool CChartWnd::IsHiddenByMaximisedFrame() const
{
    // With one frame shown maximised only the focused frame draws.
    int maximised = 0;
    if (m_eOwnerType == ChartFrameOwner::Chart) {
        if (auto* control = dynamic_cast<CChartCtrlBase<IChartCtrl>*>(m_pOwnerCtrl))
            maximised = control->IsChartFrameMax();
    } else if (auto* control = dynamic_cast<CChartCtrlBase<IGraphCtrl>*>(m_pOwnerCtrl)) {
        maximised = control->IsChartFrameMax();
    }
    return maximised == 1 && m_bFrameFocus != 1;
}

bool CChartWnd::IsRotationShowingOther(const QString& code) const
{
    return m_bBlink == 1 && !m_strBlinkCode.isEmpty() && m_strBlinkCode != code;
}

void CChartWnd::RefreshRealTitlePrice(const RealTick& last)
{
    if (!last.bMain)
        return;
    if (m_nPendingDrawType != -1)
        m_dPendingRealPrice = last.dClose; // the paint to come draws this batch
    else
        m_pBasicBlock->SetLastRealPrice(last.dClose);
}

void CChartWnd::NoteRealWindows(int drawType, int added)
{
    m_nRealWindowsDrawType = qMax(m_nRealWindowsDrawType, drawType);
    m_nRealWindowsAdded += added;
}

void CChartWnd::FlushRealWindows()
{
    if (m_bRealTitleDue == 1) {
        m_bRealTitleDue = 0;
        if (m_pParentMger && m_pBasicBlock->GetTitleChgType() == kTitleFollowsLastBar)
            m_pParentMger->SetTitlePriceText(m_pBasicBlock->GetMousePosPrcDatas(CPoint(-1, -1), 1));
    }
    if (m_nRealWindowsDrawType == 0)
        return;
    const int drawType = m_nRealWindowsDrawType, added = m_nRealWindowsAdded;
    m_nRealWindowsDrawType = m_nRealWindowsAdded = 0;
    RefreshRealDataWindows(drawType, added);
}

void CChartWnd::RefreshRealDataWindows(int drawType, int added)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const int n = MainRecordCount();
    if (n < 1)
        return;
    const int tipType = pane.GetToolTipEx();

    // The data tool tip's bars around the selection follow the newest bar: the selection
    // moves on by the bars added.
    if (m_bShowDataToolTip == 1 && m_pDataToolTipDlg && m_pDataToolTipDlg->isVisible()
        && (tipType == kToolTipMagnifier || (tipType == kToolTipDetail && m_nPeriodType < 4)))
        RefreshDataToolTip(drawType, drawType == 1 ? 0 : qMax(1, added));

    // The grid's newest row, newest first after the shifted slots; several bars since the
    // last refresh fill it again.
    if (m_bShowDataGrid == 1 && m_pDataGridDlg && m_pDataGridDlg->isVisible()) {
        const QString values = pane.GetBlockObjValueList(n - 1);
        const int shift = qMax(0, pane.GetShiftXSize() - 1);
        if (drawType == 1)
            m_pDataGridDlg->UpdateBlockObjValueList(values, shift, 1);
        else if (shift > 0 || added > 1)
            FillDataGrid(*m_pDataGridDlg);
        else if (drawType == 2)
            m_pDataGridDlg->AddBlockObjValueList(values, 1);
        else
            m_pDataGridDlg->AddShiftBlockObjValueList(values);
    }

    // The watch, the trace and the tool-tip window follow the bar under the mouse when it
    // is the newest bar (or the empty room after it).
    const CPoint mouse(m_ptMouse.x(), m_ptMouse.y());
    if (pane.GetCurrentPosIndex(mouse, 0) < n - 1)
        return;
    const bool watch = m_bShowDataWatch == 1 && m_pDataWatchDlg && m_pDataWatchDlg->isVisible();
    const bool trace = m_bShowDataTrace == 1 && m_pDataTraceDlg && m_pDataTraceDlg->isVisible();
    if (watch || trace) {
        const QString text = pane.GetMousePosDatas(mouse, 1);
        if (watch) {
            if (text.isEmpty()) {
                m_strWatchKey.clear();
            } else if (text != m_strWatchKey) {
                m_pDataWatchDlg->SetMousePosDatas(text);
                m_pDataWatchDlg->SetMousePosition(m_ptMouse, 0);
                m_pDataWatchDlg->DrawCurrentDataList();
                m_strWatchKey = text;
            }
        }
        if (trace) {
            if (text.isEmpty()) {
                m_strTraceKey.clear();
            } else if (text != m_strTraceKey) {
                m_pDataTraceDlg->SetMousePosDatas(text);
                m_pDataTraceDlg->DrawCurrentDataList();
                m_strTraceKey = text;
            }
        }
    }
    if ((tipType == kToolTipNewest || tipType == kToolTipDetail) && m_pBlockChain->IsShowToolTipWnd() == 1) {
        pane.GetBlockTotToolTipIndex(mouse, -1);
        m_pBlockChain->ReloadToolTipExText();
    }
}
