// Starting an item on the frame: the main road (a new or restarted main item, the chart
// cleared for its answer) or an overlay as a comparison item; and the housekeeping the
// request path uses (reset, real-time keys, cancel).

#include "ChartWnd.h"

#include "ChartManager.h"
#include "ChartWndStatusFields.h"

#include "ChartDialogs/DataGridDlg.h"

#include "ChartHost/ChartCtrlBase.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/WinMessages.h"

namespace {

constexpr int kComparePriceKind = 3;
// The screen that keeps no analysis drawings per item.
constexpr int kNoItemDrawingsScreen = 5122;
// The frame types that show no foreign item.
constexpr int kOwnItemFrameTypes[] = {7, 8};
// The owning control's event: the main pane was switched to the comparison chart.
constexpr WPARAM kCtrlEventCompareKind = 26;

// Every pending request of the frame cancelled (the control forwards "ALL" to the host).
void SendCancelAll(QWidget* owner)
{
    if (HWND control = WindowFromObject(owner)) {
        static const char16_t kAll[] = u"ALL";
        SendMessage(control, WM_CHART_DATA_EVENT, WPARAM(0x140008), reinterpret_cast<LPARAM>(kAll));
    }
}

} // namespace

void CChartWnd::StartRequestCode(const QString& strCode, const QString& strName, int nMarket, int nGubun,
                                 int bAnalLink, int nEvent, int nValue)
{
    const int frameMarket = m_strMarketCode.toInt();
    const bool mainRoad = nEvent == 1 || nEvent == 200 || (strCode == m_strItemCode && nMarket == frameMarket);
    if (!mainRoad) {
        if (std::find(std::begin(kOwnItemFrameTypes), std::end(kOwnItemFrameTypes), m_nFrameType)
            != std::end(kOwnItemFrameTypes))
            return;
        if (!m_pBasicBlock)
            return;
        if (m_pBasicBlock->GetPriceKind() != kComparePriceKind) {
            m_pBasicBlock->ChangePriceKindType(ENPriceKindType(kComparePriceKind));
            if (HWND control = WindowFromObject(m_pOwnerCtrl))
                SendMessage(control, WM_CHART_CTRL_EVENT, kCtrlEventCompareKind, 0);
        }
        if (m_pBasicBlock->GetCompareObjCount(0) >= m_nMaxOverlap - 1) {
            ShowChartMessage(QString::asprintf("최대 중복 갯수는 %d를 초과할수 없습니다", m_nMaxOverlap), 1500);
            return;
        }
        int block = -1, object = -1;
        if (CheckCompareItem(strCode, nMarket) || m_pBasicBlock->FindFmChartObj(strName, block, object) != -1)
            return;
        const int eventType = m_pBasicBlock->GetCompareEventType();
        m_pBasicBlock->AddCompareChartObj(strCode, strName, QString::number(nMarket), QString(),
                                          QString::number(nGubun), 0, eventType == 0 || eventType == 2 ? 100 : -1);
        return;
    }

    bool bChanged = !(strCode == m_strItemCode && nMarket == frameMarket && nGubun == m_strCodeGubun.toInt());
    const bool bMarketChanged = !(nMarket == frameMarket && nGubun == m_strCodeGubun.toInt());
    const bool bSpecial = m_strChtTRNumber.toInt() == kNoItemDrawingsScreen;
    const bool drawingsFollowItem = !bSpecial && m_bItemLink == 1 && bAnalLink == 1;
    const bool eachPeriod = EachPeriodProperty() != 0;
    const bool toolsFollowPeriod = m_pBasicBlock && m_pBasicBlock->GetANALPeriodChange() != 0;
    // The outgoing item's drawings are saved under the period they were drawn on (nValue).
    if (drawingsFollowItem && nEvent != 100 && (bChanged || !eachPeriod))
        SaveANALToolsOfCode(nValue);

    const int P = m_CommRequest.nPeriodType;
    if (bChanged && IsValidPeriodType(P) && m_CommRequest.nViewUser[P] > 0) {
        m_arShowAllPrev[P] = 0;
        if (m_pBlockChain)
            m_pBlockChain->SetShowAllStatus(0);
        if (m_pBasicBlock) {
            m_pBasicBlock->SetFullSizeStatus(0);
            m_pBasicBlock->SetPacketViewSize(m_CommRequest.nViewUser[P]);
        }
    }

    // A continuous-contract code (".1") keeps the item code it follows.
    if (!strCode.contains(QStringLiteral(".1")))
        m_strItemCode = strCode;
    m_strItemName = WithoutTrailingBlanks(strName);
    m_strMarketCode = QString::number(nMarket);
    m_strCodeGubun = QString::number(nGubun);
    if (isVisible())
        m_bHoldChartPaint = 1;

    int clearMode = -1;
    if (bChanged) {
        clearMode = bSpecial ? -1 : 1;
        if (m_pBasicBlock)
            m_pBasicBlock->FreeAllSelected();
        if (nEvent <= 1)
            SendCancelAll(m_pOwnerCtrl);
        else
            clearMode = -1;
    } else if (nEvent == 100) {
        // A restored frame whose settings named another item takes this one as new.
        if (!bSpecial && m_pGlobalProperty && strCode != m_pGlobalProperty->m_data.m_itemCode) {
            clearMode = 1;
            bChanged = true;
        }
    } else {
        const bool drawingsFollow = !bSpecial && !eachPeriod && !toolsFollowPeriod && m_bItemLink == 1 && bAnalLink == 1;
        clearMode = drawingsFollow ? 1 : -1;
    }

    if (nEvent <= 1 && (bChanged || bMarketChanged)) {
        if (m_pParentMger) {
            m_pParentMger->SetChartTitleHighLowest(0, 0);
            m_pParentMger->SetEventObserveStatus(0);
        }
        if (m_pBasicBlock) {
            m_pBasicBlock->InitEventHistoryData();
            m_pBasicBlock->InitSystemTrading();
        }
    }
    if (m_nEmptyChartKind == 0 && m_pBlockChain)
        m_pBlockChain->ClearAllBlockData(0, clearMode, -1);

    // The incoming item's drawings are placed by their dates: they come back with its first
    // answer. A restored frame that keeps its item keeps the drawings it shows: none of them
    // were saved, and its file would bring back only the older ones.
    if (drawingsFollowItem && (bChanged || (nEvent != 100 && !eachPeriod && !toolsFollowPeriod))) {
        m_bLoadToolsAfterAnswer = 1;
        m_bLoadToolsKeep = nValue >= 1000 || (nValue >= 0 && nValue <= 999 && nValue != m_nPeriodType) ? 1 : 0;
    }

    ResetDataGridFor(m_strItemName, false);
    HandIdentityToPane();
    if (bMarketChanged && m_pBasicBlock)
        m_pBasicBlock->LoadObjBasicInfo_PriceRatio();
    if (m_pGlobalProperty) {
        CProperty_BASE& record = *m_pGlobalProperty;
        record.m_data.m_itemCode = strCode;
        record.m_data.m_itemName = strName;
        chart_status::RecordMarket(record) = QString::number(nMarket);
        chart_status::RecordGubun(record) = QString::number(nGubun);
    }
}

int CChartWnd::CheckCompareItem(const QString& code, int market) const
{
    if (!m_pBasicBlock)
        return 0;
    for (int n = 0; n < m_pBasicBlock->GetCompareObjCount(0); ++n) {
        QString itemCode, itemMarket;
        if (m_pBasicBlock->GetCompareQueryInfo(n, itemCode, itemMarket) && itemCode == code
            && itemMarket.toInt() == market)
            return 1;
    }
    return 0;
}

int CChartWnd::EachPeriodProperty() const
{
    if (m_eOwnerType == ChartFrameOwner::Chart)
        if (auto* control = dynamic_cast<CChartCtrlBase<IChartCtrl>*>(m_pOwnerCtrl))
            return control->m_bEachPeriodProperty;
    if (auto* control = dynamic_cast<CChartCtrlBase<IGraphCtrl>*>(m_pOwnerCtrl))
        return control->m_bEachPeriodProperty;
    return 0;
}

void CChartWnd::ReInitChartData(int nMode, int nViewSize, int nClear)
{
    if (nMode != 0 && nMode != 1)
        return;
    m_bHoldChartPaint = 1;
    if (nMode == 0)
        m_dCurrencyRate = 1.0;
    if (nViewSize > 0)
        m_nLastViewSize = nViewSize;
    if (m_pParentMger)
        m_pParentMger->SetChartTitleHighLowest(0, 0);
    if (m_pBlockChain)
        m_pBlockChain->ClearAllBlockData(1, nClear, -1);
    ResetDataGridFor(m_strItemName, true);
    HandIdentityToPane();
}

int CChartWnd::RegisterRealKey(const QString& szCode, const QString& szName, const QString& szRealKey, int nMarket,
                               int nType)
{
    if (nType <= 1) {
        m_strRealKey = szRealKey;
        return 1;
    }
    int block = -1, object = -1;
    if (nType == 2) {
        if (!m_pBasicBlock || m_pBasicBlock->FindChartObj(szCode, 0, block, object) == -1
            || m_pBasicBlock->GetCompareSubMarket(block, object) != nMarket)
            return 0;
    } else if (nType == 3 || nType == 6 || nType == 15 || nType == 19) {
        if (!m_pBasicBlock || m_pBasicBlock->FindFmChartObj(szName, block, object) == -1)
            return 0;
    } else {
        return 1;
    }
    m_pBasicBlock->SetObjRealTRKey(block, object, szRealKey);
    return 1;
}

void CChartWnd::CancelRequest(int nKeep)
{
    if (nKeep == 1)
        return;
    SetRealCommStatus(0);
    SendCancelAll(m_pOwnerCtrl);
}

void CChartWnd::ResetDataGridFor(const QString& name, bool create)
{
    if (create)
        CreateDataGridDlg();
    if (!m_pDataGridDlg)
        return;
    if (m_bShowDataGrid == 1 && m_pDataGridDlg->isVisible())
        m_pDataGridDlg->ClearBlockObjDataList(1, 1);
    m_pDataGridDlg->SetBaseCodeName(name, GetPeriodText());
}
