/*
 * Builds and drives a preview chart. Create makes the window, CreateBlockChain makes the chart
 * area and its data stores, and InitPreviewWnd then gives the chart its paths, period and sample
 * limits. The chart area is owned through m_pChain, while m_pBlock only points at the pane inside
 * it, so the two are set and cleared together and a test of either covers both. Calls made before
 * the chart exists do nothing or return a neutral value. When the settings or the price kind
 * change, the view is sized to the price data (store 0) or to the special charts' store 7.
 */
#include "ChartOverlay/PreviewWnd.h"

#include "OverlayLog.h"
#include "ChartAreaWindow.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "platform/DlgCtrlId.h"
#include "platform/WinStyles.h"

namespace {

// The pane's stores and the columns each holds, in the order they are made (store 3 is
// left out).
constexpr struct {
    int store;
    ENPacketStructType columns;
} kStores[] = {
    {0, PST_OHLCV}, {7, PST_OHLCV_EXTRA}, {6, PST_OHLC}, {4, PST_OHLC},
    {5, PST_DATETIME_CLOSE_VOLUME}, {1, PST_CLOSE}, {2, PST_CLOSE},
};

// Today's high and low the pane is given with an intraday sample, and with a daily one.
constexpr double kIntradayHighest = 26850.0;
constexpr double kIntradayLowest = 2400.0;
constexpr double kDailyHighest = 1725.0;
constexpr double kDailyLowest = 1275.0;

// Kinds the special-chart block draws over the price data (store 0) instead of bars of
// its own: the scatter and the market profile.
bool DrawsOverPriceData(int kind)
{
    return kind == 15 || kind == 18;
}

int RecordPriceKind(const CProperty_BASE& record)
{
    return chart_record::PriceKind(record);
}

QString RecordMarketCode(const CProperty_BASE& record)
{
    return chart_record::MarketCode(record);
}

} // namespace

CPreviewWnd::CPreviewWnd() = default;

CPreviewWnd::~CPreviewWnd()
{
    // The chart was given the window's handle, so it goes before the window. Once it is reset, the
    // window's chain source returns null.
    m_pBlock = nullptr;
    m_pChain.reset();
    delete m_pWindow.data();
}

QWidget* CPreviewWnd::GetWindow() const
{
    return m_pWindow.data();
}

HWND CPreviewWnd::GetSafeHwnd() const
{
    // 0 while there is no window.
    return m_pWindow ? m_pWindow->Handle() : 0;
}

BOOL CPreviewWnd::Create(DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    return CreateEx(0, style, rect, parent, id);
}

BOOL CPreviewWnd::CreateEx(DWORD, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    // One window per preview: a second call fails and leaves the first window as it is.
    if (m_pWindow) {
        qCWarning(lcChartOverlay) << "Create: the preview has its window already";
        return FALSE;
    }
    if ((style & WS_CHILD) && !parent) {
        qCWarning(lcChartOverlay) << "Create: a child window needs a parent";
        return FALSE;
    }
    // The source reads m_pChain at each call, so the window can be made before the chart and finds
    // it once CreateBlockChain has run. It captures this, which is why the destructor deletes the
    // window.
    m_pWindow = ChartAreaWindow::Make([this] { return m_pChain.get(); }, style, rect, parent, id);
    if (!m_pWindow)
        return FALSE;
    return TRUE;
}

int CPreviewWnd::CreateBlockChain(int chartFrameType)
{
    // A second call changes nothing, and its frame type is not applied.
    if (m_pChain)
        return 0;
    // Without a window this is 1 x 1, and the chart is made with a handle of 0.
    const CRect client = ChartAreaWindow::ChainRect(m_pWindow);
    m_pChain = std::make_unique<CBlockChain>(GetSafeHwnd(), client);
    m_pBlock = m_pChain->GetBasicBlock();
    for (const auto& store : kStores)
        m_pBlock->CreatePacketType(ENPacketMemoryType(store.store), store.columns);
    m_pBlock->SetChartFrameType(chartFrameType);
    return 1;
}

void CPreviewWnd::SetChartDesignMode(int designMode)
{
    if (m_pBlock)
        m_pBlock->SetChartDesignMode(designMode);
}

void CPreviewWnd::InitPreviewWnd()
{
    // CreateBlockChain must have run, or the settings are not passed on.
    if (!m_pChain)
        return;
    CBlockChain& chain = *m_pChain;
    CBasicBlock& pane = *m_pBlock;
    chain.SetPathChtSys(m_strPathChtSys);
    chain.SetPathChtUser(m_strPathChtUser);
    // The market category travels as decimal text: 3 becomes "3".
    pane.SetBaseCodeMarket(QString::number(m_nMarketCateType));
    chain.InitBlockChain(nullptr);
    // Read after InitBlockChain, so the scroll range and the view both match what store 0 then
    // holds.
    const int size = StoreSize(0);
    chain.InitPacketSize(size, 1);
    pane.SetPacketViewSize(size);
    // The area's notifications end in the preview's own window, never in the dialog.
    chain.SetParentWnd(GetSafeHwnd());
    chain.SetPacketPeriodType(ENPacketPeriodType(m_nPacketPeriodType));
    pane.SetPacketFloatingPoint(m_nPacketFloatingPoint);
    pane.SetPrevClose(m_dPrevClose);
    pane.SetFXBuySellType(EnFXBuySellType(m_nFXBuySellType));
    // Periods below PPT_DAY count as intraday and take the 26850 / 2400 pair; PPT_DAY and longer
    // take 1725 / 1275.
    const bool intraday = m_nPacketPeriodType < PPT_DAY;
    pane.SetTodayHighest(intraday ? kIntradayHighest : kDailyHighest);
    pane.SetTodayLowest(intraday ? kIntradayLowest : kDailyLowest);
    pane.SetBaseCodeName(QStringLiteral("종합"));
}

void CPreviewWnd::SetChartGlobalProperty(CProperty_BASE* property, int a, int b)
{
    if (!m_pChain || !property)
        return;
    CBlockChain& chain = *m_pChain;
    CBasicBlock& pane = *m_pBlock;
    // The settings are applied before the binding test, so a general graph gets them too but none
    // of the sizing or drawing below.
    const EnPropertyAfterType after = chain.ChangeChtGlobalProperty(property, a, b, -1);
    // A general graph is drawn again by the graph operations.
    if (m_nGraphBindingType == 1)
        return;
    pane.SetBaseCodeMarket(RecordMarketCode(*property));
    if (after == 0)
        chain.ResizeBlockChain(0);
    // -1.0 marks a bar width that has not been worked out.
    if (pane.GetEquiXWidthSize() == -1.0)
        pane.RecalcEquiXWidthSize();
    int store = 0;
    // A special chart with bars of its own is calculated first, because store 7's size is read
    // just after. Kinds 15 and 18 stay on store 0.
    if (pane.IsAnalysisChart() == 1 && !DrawsOverPriceData(RecordPriceKind(*property))) {
        pane.Calculate();
        store = 7;
    }
    const int size = StoreSize(store);
    chain.InitPacketSize(size, 1);
    chain.ResizePacketScroll(1, size);
    chain.DrawBlockChain(ENDataParsingType(0));
}

int CPreviewWnd::GetChartGlobalProperty(CProperty_BASE* property, int)
{
    if (!m_pChain || !property)
        return 0;
    return m_pChain->GetChtGlobalProperty(property, -1, 1);
}

void CPreviewWnd::InitChartGlobalProperty()
{
    if (!m_pChain)
        return;
    // A default-made record puts the chart on its standard settings.
    CProperty_BASE defaults;
    m_pChain->ChangeChtGlobalProperty(&defaults, 0, 1, -1);
    // The optimizer report's preview shows the trade results.
    if (m_pBlock->GetChartFrameType() == 6) {
        m_pBlock->AddFMChartObj(OBJECT_KIND_INDICATOR, 4, QStringLiteral("매매손익"), -1, 0, nullptr, 1);
        m_pBlock->AddFMChartObj(OBJECT_KIND_INDICATOR, 4, QStringLiteral("누적손익"), -1, 0, nullptr, 1);
    }
    // The layout comes last so that it takes in the objects added above.
    m_pChain->ResizeBlockChain(0);
}

int CPreviewWnd::ChangePriceKindType(int priceKind)
{
    // Returns the kind before the change, except for a general graph, which returns the new one.
    // Kind -1, or the kind already shown, changes nothing.
    const int old = GetObjPriceType();
    if (!m_pChain || priceKind == -1 || priceKind == old)
        return old;
    if (m_nGraphBindingType == 1) {
        ChangeGraphPreview(priceKind);
        return priceKind;
    }
    CBlockChain& chain = *m_pChain;
    CBasicBlock& pane = *m_pBlock;
    const int wasSpecial = pane.IsAnalysisChart();
    pane.ChangePriceKindType(priceKind);
    const int isSpecial = pane.IsAnalysisChart();
    // Leaving a special kind needs this as much as entering one, because the view may still be
    // sized to store 7. Kind 18 is only recalculated and 15 is not; other kinds first get the
    // scroll range of store 0 and are calculated when below 22.
    if (isSpecial == 1 || wasSpecial == 1) {
        if (priceKind == 18) {
            pane.Calculate();
        } else if (priceKind != 15) {
            chain.InitPacketSize(StoreSize(0), 1);
            if (priceKind < 22)
                pane.Calculate();
        }
        // For example, going from a special kind to 15 shows store 0, while going to a special
        // kind with its own bars shows store 7.
        ShowStore(isSpecial == 1 && !DrawsOverPriceData(priceKind) ? 7 : 0);
    }
    chain.DrawBlockChain(ENDataParsingType(0));
    return old;
}

int CPreviewWnd::GetObjPriceType()
{
    // -1 means there is no pane, the same value ChangePriceKindType refuses as a kind.
    return m_pBlock ? m_pBlock->GetObjPriceType() : -1;
}

int CPreviewWnd::SetObjPriceType(int priceKind)
{
    // Unlike ChangePriceKindType, this only sets the pane's kind: no calculation, no sizing and no
    // drawing is asked for here.
    const int old = GetObjPriceType();
    if (m_pBlock)
        m_pBlock->ChangePriceKindType(priceKind);
    return old;
}

void CPreviewWnd::RedrawChart()
{
    if (m_pChain)
        m_pChain->DrawBlockChain(ENDataParsingType(0));
}

void CPreviewWnd::ResizeChartBlock(int a)
{
    if (m_pChain)
        m_pChain->ResizeBlockChain(a);
}

void CPreviewWnd::RedrawIf(int redraw)
{
    // Only exactly 1 redraws; other non-zero values do not.
    if (redraw == 1)
        RedrawChart();
}

int CPreviewWnd::StoreSize(int store) const
{
    const CPacketMemory* packet = m_pBlock ? m_pBlock->GetPacket(ENPacketMemoryType(store)) : nullptr;
    return packet ? packet->GetPacketSize() : 0;
}

void CPreviewWnd::ShowStore(int store)
{
    // Callers must have checked m_pChain. Scroll range and view get the same size, so the whole
    // store is in view.
    const int size = StoreSize(store);
    m_pChain->InitPacketSize(size, 1);
    m_pBlock->SetPacketViewSize(size);
}

