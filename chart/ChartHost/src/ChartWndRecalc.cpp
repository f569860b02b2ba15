// The chart window's recalculation after a query or a real-time record, and the refill of the
// data grid and the data watch from the main pane.
#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/CommRequest.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/DataWatchDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

namespace {

// The special charts that show every record of their own series whatever the view asks.
bool ShowsAllRecords(int priceKind)
{
    return priceKind == 15 || priceKind == 36 || priceKind == 18;
}

// The special charts that keep the main series' view instead of sizing it by their own series.
bool KeepsMainView(int priceKind)
{
    return ShowsAllRecords(priceKind) || priceKind == 24 || priceKind == 25 || priceKind == 39;
}

} // namespace

// The value and the unit name are joined without a space. The heading texts of both the data grid
// and the data watch come from here.
QString CChartWnd::GetPeriodText() const
{
    return QStringLiteral("%1%2").arg(GetPeriodValue(m_nPeriodType)).arg(PeriodTypeName(m_nPeriodType));
}

// Sizes the pane by series 7 instead of the main series. With 100 own records and a fit of 40, the
// view is 40 and runs from element 60 to element 99. A negative fit takes the whole series, so the
// view is 100 and starts at 0. An empty series gives -1 for view, start and end alike.
void CChartWnd::FitSpecialView()
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    CBlockChain& chain = *m_pBlockChain;
    const int own = qMax(0, GetPacketTotSize(7));
    chain.InitPacketSize(own, 0);
    const int fit = pane.GetSpecialFitViewSize();
    const int view = own == 0 ? -1 : fit < 0 ? own : fit;
    // The newest elements stay at the right edge.
    pane.SetStartIndex(own == 0 ? -1 : own - view);
    pane.SetEndIndex(own - 1);
    pane.SetPacketViewSize(view);
    // Both flags go on when the view covers the whole own series. An empty series has a view of -1
    // against a size of 0, so it does not count as showing all.
    chain.SetShowAllStatus(view == own ? 1 : 0);
    pane.SetFullSizeStatus(view == own ? 1 : 0);
    if (m_pParentMger)
        m_pParentMger->SetScrollBoundary(4, own, view, 0, 1);
    chain.OnZoomChange(2, view, own == 0 ? -1 : own - view, 0, 0);
}

// Mode 0 recalculates everything and takes its view from viewSize; param is not read there. The
// other modes update what a real-time record touched, ignore viewSize and pass param on in modes 2
// and 3. The analysis state then selects the calculation: 0 is an ordinary chart, 1 a special one.
void CChartWnd::InitCalcChart(int mode, int viewSize, int param, int redraw)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    CBlockChain& chain = *m_pBlockChain;
    const int priceKind = GetObjPriceType();
    const int analysis = pane.IsAnalysisChart();

    if (mode == 0) {
        int view = viewSize;
        // The period type is checked before it indexes the array, so the order of the two tests
        // matters.
        const bool showAllPrev = IsValidPeriodType(m_nPeriodType) && m_arShowAllPrev[m_nPeriodType] == 1;
        if (chain.IsShowAllStatus() == 1 || showAllPrev)
            view = -1;
        const int count = GetPacketTotSize(0) < 0 ? 0 : GetPacketTotSize(0);
        chain.InitPacketSize(count, 0);
        // A view larger than the data is cut to it: 500 asked of 300 records gives 300. The -1 for
        // showing all is not larger than any count, so it passes through to the pane as it is,
        // except for the charts that take every record.
        if (view > count || ShowsAllRecords(priceKind))
            view = count;
        pane.SetPacketViewSize(view);
        if (m_pParentMger)
            m_pParentMger->SetScrollBoundary(0, count, view, 0, 1);
        chain.OnZoomChange(2, view, -1, 0, 0);
        if (!analysis) {
            if (m_nFrameType != 2)
                pane.Calculate();
        } else if (analysis == 1 && priceKind != 15 && priceKind != 36 && priceKind != 18) {
            // Kinds 15, 36 and 18 do not reach this branch. Kinds 24, 25 and 39 are calculated
            // here but keep the main view. For the rest the fit comes after the calculation,
            // because it reads the size series 7 has by then.
            if (m_nFrameType != 2)
                pane.Calculate();
            // The special chart's own series decides the view.
            if (!KeepsMainView(priceKind))
                FitSpecialView();
        }
    } else {
        if (mode == 2) {
            // A forced space shrinks by one bar per appended bar until it is used up.
            if (m_bForceSpace) {
                // A space of 3 goes to 2, 1 and 0 over three appended bars. At 0 the flag is
                // dropped too, so later bars skip this step.
                const int space = qMax(0, pane.GetForceSpaceSize() - 1);
                pane.SetForceSpaceSize(space);
                if (space == 0)
                    m_bForceSpace = 0;
            }
            const int count = qMax(0, GetPacketTotSize(0));
            chain.ReloadPacketData(0, param, 1);
            // A pane without a usable view size takes all records, and both show-all flags must
            // agree with that. This comes before the scroll range is set, which reads the view
            // size back from the pane.
            if (pane.GetPacketViewSize() < 1) {
                pane.SetPacketViewSize(count);
                chain.SetShowAllStatus(1);
                pane.SetFullSizeStatus(1);
            }
            if (m_pParentMger)
                m_pParentMger->SetScrollBoundary(4, count, pane.GetPacketViewSize(), 0, 1);
        } else if (mode == 3) {
            pane.ReSetANALLists(1);
        }
        // Special charts get no incremental calculation in these modes; for them only the steps
        // above and the repaint apply.
        if (!analysis) {
            const ENDataParsingType parsing = ENDataParsingType(mode);
            if (mode == 2 || mode == 3) {
                pane.CalculateReal(parsing, param, 0);
                pane.CalculateEventReal(parsing, 0);
                // Price kind 12 needs one more pass, which is given an empty record instead of the
                // new trade.
                if (pane.GetCalcPriceKind() == 12)
                    pane.CalculateNPReal(parsing, tagPacketCoreData(), 0);
            } else if (mode == 1 || mode == 4) {
                pane.CalculateReal(parsing, 1, 0);
            }
        }
    }
    // Set in every mode and ahead of the drawing, so that a redraw in this same call already finds
    // the title marked as changed.
    pane.SetRealPacketTitleChg(1);
    if (redraw == 1)
        chain.DrawBlockChain(ENDataParsingType(mode));
}

// Takes a snapshot of what the grid would show, for the case that no grid dialog exists. It is
// built in a local and assigned at the end, so the member does not hold a half-filled state.
void CChartWnd::CollectDataGridFill()
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    pane.CalcShiftXSize();
    // The shift is recalculated just before it is read. With a shift of 3 and 100 records, start
    // is 2 and the rows run from 101 down to 0, which makes 102 rows. A shift of 0 or 1 gives
    // start 0 and rows 99 to 0. Without records and shift there are no rows.
    const int start = qMax(0, pane.GetShiftXSize() - 1);
    const int total = pane.GetPacketTotSize();
    DataGridFill fill;
    fill.nFloatPoint = pane.GetPacketFloatingPoint();
    fill.nStart = start;
    fill.strName = m_strItemName;
    fill.strPeriod = GetPeriodText();
    fill.nPeriodType = m_nPeriodType;
    fill.nPeriodValue = GetPeriodValue(m_nPeriodType);
    fill.strTitles = pane.GetBlockObjNameList();
    // The rows run from the last shifted slot after the data back to the first record.
    for (int i = start + total - 1; i >= 0; --i)
        fill.arRows.append(pane.GetBlockObjValueList(i));
    m_DataGridFill = fill;
}

void CChartWnd::RefreshDataGrid()
{
    if (!m_pBasicBlock)
        return;
    if (!m_pDataGridDlg) {
        CollectDataGridFill();
        return;
    }
    // The open grid takes the new answer: its heading, settings and every row again.
    CDataGridDlg& grid = *m_pDataGridDlg;
    grid.SetFloatPoint(m_pBasicBlock->GetPacketFloatingPoint());
    grid.SetBaseCodeName(m_strItemName, GetPeriodText());
    // Without the shared properties the grid keeps the edit mode and fixed position it already
    // has.
    if (m_pGlobalProperty) {
        grid.SetEditDataViewMode(m_pGlobalProperty->m_event.m_gridEditMode);
        grid.SetFixDataViewPos(m_pGlobalProperty->m_event.m_gridFixedPosition);
    }
    if (grid.InitMousePosition() == 1)
        grid.show();
    grid.SetPacketPeriod(m_nPeriodType);
    grid.SetPacketFreqValue(GetPeriodValue(m_nPeriodType));
    grid.SetPathChtSys(m_strPathChtSys);
    grid.SetPathChtUser(m_strPathChtUser);
    grid.SetChtTRNumber(m_strChtTRNumber);
    // The rows go in after the period, paths and code are set, and the column widths are fitted
    // afterwards, when the new contents are there to measure.
    FillDataGrid(grid);
    grid.ResizeViewColumnSize();
    grid.update();
}

void CChartWnd::RefreshDataWatch()
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const CRect region = pane.GetBasicBlockRegion();
    // A mouse position outside the pane would have no values to show, so the centre stands in: a
    // region from 100 with width 400 gives x 300. The member itself is changed, so later readers
    // see the centre as well.
    if (!region.PtInRect(CPoint(m_ptMouse.x(), m_ptMouse.y())))
        m_ptMouse = QPoint(region.left + region.Width() / 2, region.top + region.Height() / 2);
    DataWatchFill fill;
    fill.strName = m_strItemName;
    fill.strPeriod = GetPeriodText();
    fill.ptMouse = m_ptMouse;
    fill.strValues = pane.GetMousePosDatas(CPoint(m_ptMouse.x(), m_ptMouse.y()), 1);
    // Unlike the grid's snapshot, this one is also kept when the dialog is open.
    m_DataWatchFill = fill;
    if (!m_pDataWatchDlg)
        return;
    m_pDataWatchDlg->SetBaseCodeName(fill.strName, fill.strPeriod);
    m_pDataWatchDlg->SetMousePosDatas(fill.strValues);
    m_pDataWatchDlg->SetMousePosition(m_ptMouse, 1);
    m_pDataWatchDlg->DrawCurrentDataList();
    m_pDataWatchDlg->update();
}
