// A chart's own look per period type: the control keeps the setting of each period in a
// settings file of the save folder ("<period>_LastChartPeriod.lcp") and applies the new
// period's file after a period change. The file is a chart record in its full form with
// the data part; the drawing tools are kept by the trend-line files.
#include "ChartWnd.h"

#include "ChartWndCtrlNotices.h"

#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWndStatusFields.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Paths.h"

#include <QFileInfo>

using namespace chart_status;

using namespace chart_notices;

namespace {

// The market code an FX order chart's setting always carries.
const QString kFXOrderMarket = QStringLiteral("1193");
// The packet of the currency rates.
constexpr int kCurrencyRatePacket = 9;

} // namespace

bool CChartWnd::SaveChartPropertyFile(const QString& strPath)
{
    CProperty_BASE record;
    FillRecordFromChart(record, 1);
    const int p = m_nPeriodType;
    if (IsValidPeriodType(p)) {
        record.m_data.m_viewCount = m_CommRequest.nViewUser[p] >= 1 ? m_CommRequest.nViewUser[p] : m_CommRequest.nView[p];
        record.m_data.m_totalCount = m_CommRequest.nTotUser[p] >= 1 ? m_CommRequest.nTotUser[p]
                                     : GetPacketTotSize() > 0          ? GetPacketTotSize()
                                                                     : m_CommRequest.nTot[p];
    }
    // The full form with the data part, the price part and the Y layers in the template
    // form: the drawings stay in the trend-line files.
    record.m_objectsOnly = 0;
    record.m_dataLeftOut = 0;
    record.m_price.m_analTools.clear();
    for (int i = 0; i < int(record.m_yLayers.size()); ++i)
        record.m_yLayers[i].m_analTools.clear();
    QString error;
    if (!StoreChartFile(strPath, record, &error)) {
        qCWarning(lcChartHost).noquote() << "period setting not saved:" << error;
        return false;
    }
    return true;
}

bool CChartWnd::LoadChartPropertyFile(const QString& strPath, int nReserved, int nFXBuySellType)
{
    Q_UNUSED(nReserved);
    if (!m_pBasicBlock || !m_pBlockChain)
        return false;
    CProperty_BASE record;
    QString error;
    bool opened = false;
    // A missing file gives the default setting; a damaged one is refused and the chart
    // keeps its setting.
    if (QFileInfo(ResolvePath(strPath)).isFile()) {
        if (!LoadChartFile(strPath, record, &error)) {
            qCWarning(lcChartHost).noquote() << "period setting not read:" << error;
            return false;
        }
        opened = true;
    }
    CProperty_BASE& p = record;
    if (m_nFXOrderChart == 0 || m_nFXOrderChart == 1)
        RecordMarket(p) = kFXOrderMarket;
    CBasicBlock& pane = *m_pBasicBlock;
    m_bKeepZeroVolume = RecordKeepZeroVolume(p);
    m_nDataOption = RecordDataOption(p);
    m_bAdjustGap = RecordAdjustGap(p);
    m_bMatchGap = RecordMatchGap(p);
    p.m_data.m_buySellType = nFXBuySellType;
    pane.SetFXBuySellType(EnFXBuySellType(nFXBuySellType));
    pane.Set1TickBSImpType(EnFXBuySellType(p.m_data.m_tickBuySellType));
    m_bGridNewestFirst = RecordGridNewestFirst(p);

    const bool wasCompare = pane.GetPriceKind() == kPriceKindCompare;
    const bool toCompare = RecordPriceKind(p) == kPriceKindCompare;
    const HWND owner = WindowFromObject(m_pOwnerCtrl);
    if (wasCompare != toCompare && owner)
        SendMessage(owner, WM_CHART_CTRL_EVENT, kCompareChart, toCompare ? 1 : 0);

    // The other period's panes may differ: no pane stays expanded across the change.
    pane.SetExpandExButton(0);
    const int currencyScale = pane.GetCurrencyScaleType();
    const int scrollQuote = pane.IsExistScrollQuote();
    // Without a readable file the frame takes the default setting.
    if (opened)
        m_pBlockChain->ChangeChtGlobalProperty(&p, 1, 1, -1);
    else
        InitChartStatus(0, 0, 0, 0);
    ChangeToolTipSkin();
    if (scrollQuote == 1 && pane.IsExistScrollQuote() != scrollQuote && m_pParentMger)
        m_pParentMger->ChangeShowQuoteWnd(0);
    LoadAnalFrameSetting();
    if (pane.GetCurrencyScaleType() != currencyScale) {
        m_dCurrencyRate = 1.0;
        pane.ClearPacketType(ENPacketMemoryType(kCurrencyRatePacket));
    }
    if (m_bFrameFocus == 1 && owner)
        SendMessage(owner, WM_CHART_CTRL_EVENT, kFrameFocus, kFocusSetting);
    return true;
}
