// The chart window's side of the data grid: showing, refilling and the grid's edits.
#include "ChartDataWindows.h"
#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWnd.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

#include <cfloat>

namespace {

// The grid's edit record: date-time, open, high, low, close, volume, row; DBL_MAX leaves a
// value as it is, row -1 is a new bar.
struct GridEditRecord {
    double values[7];
};

constexpr int kComparePriceKind = 3;

} // namespace

int CChartWnd::CreateDataGridDlg()
{
    // Only a chart frame (type 0) or a market map has a grid.
    if (m_nFrameType != 0 && !(m_pBasicBlock && m_pBasicBlock->GetPriceKind() == 42))
        return 0;
    if (m_pDataGridDlg)
        return 1;
    m_pDataGridDlg = new CDataGridDlg(this);
    m_pDataGridDlg->SetPathChtSys(m_strPathChtSys);
    m_pDataGridDlg->SetPathChtUser(m_strPathChtUser);
    m_pDataGridDlg->SetChtTRNumber(m_strChtTRNumber);
    if (!m_pDataGridDlg->CreateDataGridDlg(this)) {
        qCWarning(lcChartHost) << "the data grid window could not be made";
        delete m_pDataGridDlg;
        m_pDataGridDlg = nullptr;
        return 0;
    }
    return 1;
}

void CChartWnd::SaveDataGridModes(CProperty_BASE& record) const
{
    if (!m_pDataGridDlg)
        return;
    record.m_event.m_gridEditMode = m_pDataGridDlg->IsEditDataViewMode();
    record.m_event.m_gridFixedPosition = m_pDataGridDlg->IsFixDataViewPos();
}

void CChartWnd::FollowGridRow(CPoint point, int follow)
{
    if (m_bShowDataGrid != 1 || !m_pBasicBlock)
        return;
    if (!m_pDataGridDlg) {
        CreateDataGridDlg();
        return;
    }
    CBasicBlock& pane = *m_pBasicBlock;
    if (!m_pDataGridDlg->isVisible()) {
        // A grid the setting keeps on comes back once there are bars to show.
        if (follow == 0 && pane.GetPacketTotSize() > 0) {
            m_bShowDataGrid = 0;
            ChangeShowDataGridDlg(1);
        }
        return;
    }
    if (m_pDataGridDlg->IsFixDataViewPos() != follow)
        return;
    const int index = pane.GetCurrentPosIndex(point, 0);
    if (index < 0)
        return;
    // The rows run newest first from the last shifted slot, as the fill put them.
    const int row = m_DataGridFill.nStart + pane.GetPacketTotSize() - 1 - index;
    if (row >= 0 && row != m_pDataGridDlg->m_nCurrentPosIndex)
        m_pDataGridDlg->SetCurrentPosIndex(row);
}

void CChartWnd::FillDataGrid(CDataGridDlg& grid)
{
    // The rows as the data windows' refresh takes them from the main pane.
    CollectDataGridFill();
    grid.SetShiftXSize(m_DataGridFill.nStart);
    grid.ClearViewData_List();
    grid.SetBlockObjTitles(m_DataGridFill.strTitles);
    for (const QString& row : std::as_const(m_DataGridFill.arRows))
        grid.AddBlockObjValueList(row, 0);
    grid.SetBlockObjValues();
    // The special kinds cannot be edited in the grid.
    if (m_pBasicBlock)
        grid.ReloadDataModify(m_pBasicBlock->GetPriceKind());
}

void CChartWnd::ChangeShowDataGridDlg(int show)
{
    if (!m_pBasicBlock)
        return;
    if (!m_pDataGridDlg && show == 1 && !CreateDataGridDlg())
        return;
    if (m_bShowDataGrid == show)
        return;
    m_bShowDataGrid = show;
    const HWND control = WindowFromObject(m_pOwnerCtrl);
    if (control)
        ::SendMessage(control, WM_CHART_CTRL_EVENT, 19, show);
    if (m_pDataGridDlg) {
        if (show == 1) {
            m_pDataGridDlg->SetFloatPoint(m_pBasicBlock->GetPacketFloatingPoint());
            m_pDataGridDlg->SetBaseCodeName(m_strItemName, GetPeriodText());
            m_pDataGridDlg->SetPacketPeriod(m_nPeriodType);
            m_pDataGridDlg->SetPacketFreqValue(GetPeriodValue(m_nPeriodType));
            // The setting's two display values: editing in the grid, a fixed place.
            if (m_pGlobalProperty) {
                m_pDataGridDlg->SetEditDataViewMode(m_pGlobalProperty->m_event.m_gridEditMode);
                m_pDataGridDlg->SetFixDataViewPos(m_pGlobalProperty->m_event.m_gridFixedPosition);
            }
            FillDataGrid(*m_pDataGridDlg);
            SetDataWindowFlag(&CProperty_EVENT::m_dataGridWindow, 1);
            if (m_pDataGridDlg->InitMousePosition() == 1)
                m_pDataGridDlg->show();
        } else {
            m_pDataGridDlg->hide();
            SetDataWindowFlag(&CProperty_EVENT::m_dataGridWindow, 0);
            // The next show starts in the modes the user left the grid in.
            if (m_pGlobalProperty)
                SaveDataGridModes(*m_pGlobalProperty);
        }
    }
    if (m_bFrameFocus && control)
        ::SendMessage(control, WM_CHART_CTRL_EVENT, 26, 0);
}

void CChartWnd::ReloadGridCompareList(int rebuild)
{
    // A comparison chart with a compared item redraws the comparison from the edited data.
    if (m_pBasicBlock && m_pBasicBlock->GetPriceKind() == kComparePriceKind && m_pBasicBlock->GetCompareObjCount(0) > 0)
        m_pBasicBlock->ReloadCompareANALList(ENObjectYScaleType(9), rebuild);
}

LRESULT CChartWnd::OnDataGridChange(WPARAM wParam, LPARAM lParam)
{
    const int low = LOWORD(DWORD(lParam)), high = HIWORD(DWORD(lParam));
    if (!m_pDataGridDlg || (low == 1 && !m_pDataGridDlg->isVisible()))
        return -1;
    if (int(wParam) == -1) {
        m_bShowDataGrid = 0;
        SetDataWindowFlag(&CProperty_EVENT::m_dataGridWindow, 0);
        if (m_pGlobalProperty)
            SaveDataGridModes(*m_pGlobalProperty);
        if (const HWND control = WindowFromObject(m_pOwnerCtrl)) {
            ::SendMessage(control, WM_CHART_CTRL_EVENT, 19, 0);
            if (m_bFrameFocus)
                ::SendMessage(control, WM_CHART_CTRL_EVENT, 26, 0);
        }
        return 1;
    }
    if (high == 1)
        ChangeShowDataGridDlg(int(wParam));
    else if (low == 1 && m_bShowDataGrid == 1 && m_pBasicBlock) {
        m_pDataGridDlg->SetPacketPeriod(m_nPeriodType);
        m_pDataGridDlg->SetPacketFreqValue(GetPeriodValue(m_nPeriodType));
        FillDataGrid(*m_pDataGridDlg);
        m_pDataGridDlg->ResizeViewColumnSize();
    }
    return 1;
}

LRESULT CChartWnd::OnDataGridEvent(WPARAM wParam, LPARAM lParam)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return 1;
    CBasicBlock& pane = *m_pBasicBlock;
    const bool gridShown = m_pDataGridDlg && m_bShowDataGrid == 1 && m_pDataGridDlg->isVisible();
    const int market = m_strMarketCode.toInt();
    const bool domesticFO = IsF_O_DomesticMarket(market, 0, 0, 0) != 0;
    switch (int(wParam)) {
    case 4:
        if (lParam)
            SaveImageForHtml(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        return 1;
    case 0:
        // A clicked row puts the cross-hair on its bar, switching it on first.
        if (pane.IsMouseTraceActive() != 1)
            m_pBlockChain->ChangeMouseTraceType(2, 1);
        pane.ReposMouseTrace(int(lParam));
        return 1;
    case 1: {
        if (!lParam)
            return 1;
        const GridEditRecord& edit = *reinterpret_cast<const GridEditRecord*>(lParam);
        // Edited data cannot follow the real-time feed any more.
        if (const HWND control = WindowFromObject(m_pOwnerCtrl))
            ::SendMessage(control, WM_CHART_DATA_EVENT, CHART_DATA_EVENT_STOP_REAL, 0);
        ShowChartMessage(QStringLiteral("장중 리얼 데이터 수신이 중지됩니다"), 1500);
        const CPacketMemory* kind2 = pane.GetPacket(ENPacketMemoryType(2));
        const tagPacketCoreData last2 = kind2 ? kind2->GetLastBasic() : tagPacketCoreData();
        tagPacketCoreData bar;
        for (int c = 0; c < 6; ++c)
            bar.field(c) = edit.values[c];
        const CPacketMemory* main = pane.GetPacket(ENPacketMemoryType(0));
        if (m_nPeriodType < 4 && main && main->GetPacketSize() > 0 && bar.dDateTime != DBL_MAX) {
            const double newest = main->GetLastBasic().dDateTime;
            if (newest != CHART_EMPTY_VALUE && qint64(newest / 1000000) != qint64(bar.dDateTime / 1000000))
                pane.AddDateChangeInfo(main->GetPacketSize(), bar.dDateTime);
        }
        pane.AddTimerPacket(ENPacketMemoryType(0), bar, 0);
        pane.AddDataGridEvent(bar.dDateTime, 1);
        // The futures' side series grow with the main series.
        if (domesticFO) {
            pane.AddPacket(ENPacketMemoryType(2), last2);
            pane.AddPacket(ENPacketMemoryType(1), ENPacketDataType(4), 0.0, 1);
        }
        m_pBlockChain->ReloadPacketData(0, 1, 0);
        if (m_pParentMger)
            m_pParentMger->SetScrollBoundary(4, pane.GetPacketTotSize(), pane.GetPacketViewSize(), 1, 1);
        // The counter-clockwise curve and the cycle chart build their points bar by bar.
        const int kind = pane.GetObjPriceType();
        if (kind == 12 || kind == 17)
            pane.CalculateNPReal(ENDataParsingType(2), bar.dDateTime, bar.dClose, 0.0);
        if (!pane.IsAnalysisChart())
            pane.CalculateReal(ENDataParsingType(2), 1, 0);
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        if (gridShown) {
            ReloadGridCompareList(1);
            m_pDataGridDlg->AddBlockObjValueList(pane.GetBlockObjValueList(pane.GetPacketTotSize() - 1), 1);
            m_pDataGridDlg->SetCurrentPosIndex(0);
        }
        return 1;
    }
    case 2:
    case 3: {
        if (!lParam)
            return 1;
        const GridEditRecord& edit = *reinterpret_cast<const GridEditRecord*>(lParam);
        pane.CalcShiftXSize();
        const int row = int(edit.values[6]);
        const int index = chart_data_windows::GridRowDataIndex(row, pane.GetPacketTotSize(),
                                                               qMax(0, pane.GetShiftXSize() - 1), m_bGridNewestFirst);
        const CPacketMemory* main = pane.GetPacket(ENPacketMemoryType(0));
        if (!main || index < 0 || index >= main->GetPacketSize()) {
            qCWarning(lcChartHost) << "grid edit of row" << row << "outside the data";
            return 1;
        }
        if (wParam == 2) {
            for (int c = 0; c < 6; ++c)
                if (edit.values[c] != DBL_MAX)
                    pane.UpdatePacket(ENPacketMemoryType(0), ENPacketDataType(c), edit.values[c], index);
            if (edit.values[0] != DBL_MAX)
                pane.AddDataGridEvent(edit.values[0], 2);
        } else {
            pane.RemovePacket(ENPacketMemoryType(0), index);
            if (domesticFO)
                pane.RemovePacket(ENPacketMemoryType(2), index);
            pane.RemovePacket(ENPacketMemoryType(1), index);
            m_pBlockChain->ReloadPacketData(1, 1, 0);
        }
        // The charts drawn from the time chart's data as they stand keep their objects.
        const int kind = pane.GetObjPriceType();
        if (!pane.IsAnalysisChart() || (kind != 15 && kind != 36 && kind != 18))
            pane.Calculate();
        if (wParam == 3) {
            if (m_pParentMger)
                m_pParentMger->SetScrollBoundary(4, pane.GetPacketTotSize(), pane.GetPacketViewSize(), 1, 1);
            m_pBlockChain->OnZoomChange(ENZoomEventType(3), pane.GetPacketViewSize(), -1, 0, 1);
        }
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        if (gridShown) {
            // A change keeps the comparison's drawing list, a deletion rebuilds it.
            ReloadGridCompareList(wParam == 3 ? 1 : 0);
            m_pDataGridDlg->ClearBlockObjDataList(0, 1);
            FillDataGrid(*m_pDataGridDlg);
            m_pDataGridDlg->SetCurrentPosIndex(row);
        }
        return 1;
    }
    default:
        return 1;
    }
}
