// The data tool tip's setting: its transparency, its colours rebuilt from the chart's
// setting, the detail view's daily bars, and the data windows' open flags in the setting.
#include "ChartDetailToolTip.h"
#include "ChartWnd.h"

#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartPaint/BasicBlock.h"

namespace {

constexpr int kDefaultToolTipTransparency = 80;
// The Y-layer colour of a setting without a Y layer.
constexpr COLORREF kNoLayerColor = 0x7F7F7F;
constexpr int kNoVolumeMarket = 1193;

} // namespace

int CChartWnd::ToolTipTransparency() const
{
    return m_pGlobalProperty ? m_pGlobalProperty->m_event.m_tooltipTransparency : kDefaultToolTipTransparency;
}

void CChartWnd::SetDataWindowFlag(BOOL CProperty_EVENT::*flag, int value)
{
    if (m_pGlobalProperty)
        m_pGlobalProperty.get()->m_event.*flag = value;
}

chart_data_windows::DetailToolTipBars CChartWnd::DetailToolTipBars(const CPacketMemory& main) const
{
    chart_data_windows::TodayBar today;
    if (m_pBasicBlock) {
        today.date = m_nTodayDate;
        today.open = m_pBasicBlock->GetTodayOpen();
        today.high = m_pBasicBlock->GetTodayHigh();
        today.low = m_pBasicBlock->GetTodayLow();
        today.close = main.GetLastBasic().dClose;
    }
    const CPacketMemory* daily = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(6)) : nullptr;
    return chart_data_windows::DetailToolTipBarsOf(main, daily, m_nSelBarIndex, today);
}

void CChartWnd::FinishToolTipAnswer()
{
    if (!m_pDataToolTipDlg || !m_pBasicBlock)
        return;
    ChangeShowDataToolTipDlg(1);
    m_pDataToolTipDlg->SetPacketFloatingPoint(m_pBasicBlock->GetPacketFloatingPoint());
    m_pDataToolTipDlg->SetTransParent(ToolTipTransparency());
    // The market whose daily answers carry no volume.
    if (m_strMarketCode.toInt() == kNoVolumeMarket)
        m_pDataToolTipDlg->SetExistVolumeData(0);
    m_pDataToolTipDlg->CompleteReceiveData(4, 1);
}

void CChartWnd::ChangeToolTipSkin()
{
    // Only an existing tip of a shown chart is rebuilt; a new one takes the setting anyway.
    if (!m_pDataToolTipDlg || !m_pGlobalProperty || !isVisible())
        return;
    const bool shown = m_pDataToolTipDlg->isVisible();
    if (shown && m_pBlockChain)
        m_pBlockChain->SetShowToolTipDlg(0);
    delete m_pDataToolTipDlg;
    m_pDataToolTipDlg = nullptr;
    m_bShowDataToolTip = 0;
    m_nSelBarIndex = -1;
    CreateDataToolTipDlg();
    const CProperty_BASE& p = *m_pGlobalProperty;
    const COLORREF layer = p.m_yLayers.size() > 0 ? p.m_yLayers[0].m_gridColor : kNoLayerColor;
    m_pDataToolTipDlg->SetSkinColor(p.m_draw.m_textColor, p.m_draw.m_backgroundColor, p.m_xLayer.m_gridColor, layer,
                                    layer, p.m_price.m_upOutColor, p.m_price.m_dnOutColor, p.m_price.m_lineColor,
                                    p.m_price.m_priceColor1);
}
