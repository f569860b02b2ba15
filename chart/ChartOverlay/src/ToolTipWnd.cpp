/*
 * Runs a mini chart in a window of its own: a block chain does the drawing, its basic block holds
 * the bars and a property record holds the styling. The usual course is Create, CreateBlockChain
 * and InitToolTipWnd, then bars through the packet methods, CompleteReceiveData to fit the view to
 * them and RedrawChart to show them. The chain owns the pane that m_pBlock points to, so the two
 * are valid for the same time. Calls that need the chain or pane do nothing while it is absent.
 * Styling is kept in the property record, which can be filled before the chain exists.
 */
#include "ChartOverlay/ToolTipWnd.h"

#include "ChartAreaWindow.h"
#include "OverlayLog.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "platform/WinStyles.h"

CToolTipWnd::CToolTipWnd() = default;

CToolTipWnd::~CToolTipWnd()
{
    // The borrowed pane pointer is dropped before the chain that owns the pane. The window goes
    // last, because the chain was built on its handle; by then the window's callback finds a null
    // chain.
    m_pBlock = nullptr;
    m_pChain.reset();
    m_pProperty.reset();
    delete m_pWindow.data();
}

QWidget* CToolTipWnd::GetWindow() const
{
    return m_pWindow.data();
}

HWND CToolTipWnd::GetSafeHwnd() const
{
    return m_pWindow ? m_pWindow->Handle() : 0;
}

BOOL CToolTipWnd::Create(DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    // Refuses a second window, and a child style without a parent, before anything is changed.
    if (m_pWindow || ((style & WS_CHILD) && !parent)) {
        qCWarning(lcChartOverlay) << "Create: the mini chart has a window already or no parent";
        return FALSE;
    }
    // The window asks for the chain through this callback at the time of use, so it can be created
    // before the chain and sees null until then. The callback captures this, so the object must
    // stay at its address while the window lives.
    m_pWindow = ChartAreaWindow::Make([this] { return m_pChain.get(); }, style, rect, parent, id);
    if (!m_pWindow)
        return FALSE;
    // The paging keys reach the mini chart while it has the focus.
    m_pWindow->setFocusPolicy(Qt::StrongFocus);
    return TRUE;
}

// Call it after Create: the handle and the rectangle come from the window. A second call returns 0
// and leaves the existing chain and its frame type as they are.
int CToolTipWnd::CreateBlockChain(int chartFrameType)
{
    if (m_pChain)
        return 0;
    const CRect client = ChartAreaWindow::ChainRect(m_pWindow);
    m_pChain = std::make_unique<CBlockChain>(GetSafeHwnd(), client);
    m_pBlock = m_pChain->GetBasicBlock();
    m_pBlock->CreatePacketType(ENPacketMemoryType(0), PST_OHLCV);
    m_pBlock->SetChartFrameType(chartFrameType);
    return 1;
}

// Copies the paths, period, decimals and previous close from the members, so these have to be set
// beforehand. CompleteReceiveData passes on all of them again except the paths.
void CToolTipWnd::InitToolTipWnd()
{
    if (!m_pChain)
        return;
    m_pChain->SetPathChtSys(m_strPathChtSys);
    m_pChain->SetPathChtUser(m_strPathChtUser);
    m_pChain->InitBlockChain(nullptr);
    // The area's notices end in the mini chart's own window.
    m_pChain->SetParentWnd(GetSafeHwnd());
    m_pChain->SetPacketPeriodType(ENPacketPeriodType(m_nPacketPeriodType));
    m_pBlock->SetPacketFloatingPoint(m_nPacketFloatingPoint);
    m_pBlock->SetPrevClose(m_dPrevClose);
    m_pChain->ResizeBlockChain(1);
}

// Needs both the chain and the record. Settings made before the chain exists stay in m_pProperty
// until a later call here, since creating the chain does not apply them.
void CToolTipWnd::ApplyProperty()
{
    if (!m_pChain || !m_pProperty)
        return;
    m_pChain->ChangeChtGlobalProperty(m_pProperty.get(), 0, 1, -1);
    m_pChain->ResizeBlockChain(0);
}

void CToolTipWnd::InitChartGlobalProperty()
{
    if (!m_pProperty)
        m_pProperty = std::make_unique<CProperty_BASE>();
    // Starts from a fresh record, not the current one, so values set earlier are copied over.
    // Colours from SetSkinColor therefore belong after this call.
    CProperty_BASE defaults;
    defaults.m_frame.m_frameMargin = 3;
    defaults.m_event.m_dragZoom = 1;
    defaults.m_event.m_crossHair = 1;
    m_pProperty->CopyProperty(&defaults, 0, 1);
    ApplyProperty();
}

void CToolTipWnd::SetChartGlobalProperty(const CProperty_BASE* property)
{
    if (!property)
        return;
    if (!m_pProperty)
        m_pProperty = std::make_unique<CProperty_BASE>();
    // The values are copied into the member record and the caller's pointer is not kept.
    m_pProperty->CopyProperty(property, 0, 1);
    ApplyProperty();
}

void CToolTipWnd::SetSkinColor(COLORREF text, COLORREF back, COLORREF xGrid, COLORREF grid0, COLORREF grid1,
                               COLORREF up, COLORREF down, COLORREF line, COLORREF volumeExtra)
{
    if (!m_pProperty)
        m_pProperty = std::make_unique<CProperty_BASE>();
    CProperty_BASE& r = *m_pProperty;
    r.m_draw.m_textColor = text;
    r.m_draw.m_backgroundColor = back;
    r.m_xLayer.m_textColor = text;
    r.m_xLayer.m_backgroundColor = back;
    r.m_xLayer.m_gridColor = xGrid;
    for (int i = 0; i < r.GetYLayerSize(); ++i) {
        CProperty_YLAYER* layer = r.GetYLayer(i);
        if (!layer)
            continue;
        layer->m_textColor = text;
        layer->m_backColor = back;
        // Layer 0 and layer 1 have separate grid colours, and layer 1 shows no decimals. Further
        // layers get only the text and background colours.
        if (i == 0) {
            layer->m_gridColor = grid0;
        } else if (i == 1) {
            layer->m_gridColor = grid1;
            layer->m_decimals = 0;
        }
    }
    CProperty_PRICE& price = r.m_price;
    price.m_upOutColor = price.m_upInColor = up;
    price.m_dnOutColor = price.m_dnInColor = down;
    price.m_lineColor = line;
    price.m_offOutColor = price.m_offInColor = line;
    // The colours go to two volume records, the general one and the one attached to the price
    // record; the latter can be null, hence the test in the loop.
    for (CProperty_VOLUME* volume : {&r.m_volume, price.m_volume.get()}) {
        if (!volume)
            continue;
        volume->m_barGroup1OutlineColor = volume->m_barGroup1InsideColor = up;
        volume->m_barGroup2OutlineColor = volume->m_barGroup2InsideColor = down;
        volume->m_barGroup3OutlineColor = volume->m_barGroup3InsideColor = volumeExtra;
    }
    if (m_pBlock)
        m_pBlock->ChangeChtGlobalSkin(m_pProperty.get());
}

void CToolTipWnd::SetBaseCodeName(const QString& name)
{
    if (m_pBlock)
        m_pBlock->SetBaseCodeName(name);
}

void CToolTipWnd::SetChartFrameType(int chartFrameType)
{
    if (m_pBlock)
        m_pBlock->SetChartFrameType(chartFrameType);
}

void CToolTipWnd::SetCurrentToolTipIdx(int index)
{
    if (m_pBlock)
        m_pBlock->SetCurrentToolTipIdx(index);
}

void CToolTipWnd::TranslateKeyMessage(int key)
{
    if (m_pChain)
        m_pChain->TranslateKeyMessage(key);
}

void CToolTipWnd::ClearAllPacketMemory()
{
    if (m_pChain)
        m_pChain->ClearAllBlockData(1, -1, -1);
}

void CToolTipWnd::AddBasicPacket(const tagPacketCoreData& bar)
{
    if (m_pBlock)
        m_pBlock->AddPacket(ENPacketMemoryType(0), bar);
}

void CToolTipWnd::AddBasicPacketReverse(const tagPacketCoreData& bar, int position)
{
    if (m_pBlock)
        m_pBlock->AddPacketReverse(ENPacketMemoryType(0), bar, position);
}

void CToolTipWnd::InsertBasicPacket(int index, const tagPacketCoreData& bar)
{
    if (m_pBlock)
        m_pBlock->InsertPacket(ENPacketMemoryType(0), index, bar);
}

// Merges a live tick into the last bar. A field holding CHART_EMPTY_VALUE leaves its column alone,
// and the tick's own high and low are not read: both are worked out from its close.
void CToolTipWnd::UpdateBasicPacket(const tagPacketCoreData& bar)
{
    const CPacketMemory* data = m_pBlock ? m_pBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    // A live tick before any bar has nothing to update.
    if (!data || data->GetPacketSize() <= 0)
        return;
    const int last = data->GetPacketSize() - 1;
    const auto set = [&](int column, double value) {
        m_pBlock->UpdatePacket(ENPacketMemoryType(0), ENPacketDataType(column), value);
    };
    if (bar.dDateTime != CHART_EMPTY_VALUE)
        set(0, bar.dDateTime);
    if (bar.dOpen != CHART_EMPTY_VALUE)
        set(1, bar.dOpen);
    // The old high and low are read first, then widened to include the new close. A bar with high
    // 105 and low 98 that receives a close of 107 ends with high 107 and low 98. An empty high or
    // low simply takes the close.
    if (bar.dClose != CHART_EMPTY_VALUE) {
        const double high = data->GetValue(ENPacketDataType(2), last);
        const double low = data->GetValue(ENPacketDataType(3), last);
        set(4, bar.dClose);
        set(2, high == CHART_EMPTY_VALUE ? bar.dClose : std::max(high, bar.dClose));
        set(3, low == CHART_EMPTY_VALUE ? bar.dClose : std::min(low, bar.dClose));
    }
    // Volume takes the summing update instead of set, because a tick brings only its own share of
    // the bar's volume.
    if (bar.dVolume != CHART_EMPTY_VALUE)
        m_pBlock->UpdateSumLastPacket(ENPacketMemoryType(0), ENPacketDataType(5), bar.dVolume);
}

// Call it once the bars are loaded and the members are set: it passes the members on and then
// sizes the view to show all n bars.
void CToolTipWnd::CompleteReceiveData(int chartFrameType)
{
    if (!m_pChain)
        return;
    m_pBlock->SetPrevClose(m_dPrevClose);
    m_pChain->SetPacketPeriodType(ENPacketPeriodType(m_nPacketPeriodType));
    m_pBlock->SetPacketFloatingPoint(m_nPacketFloatingPoint);
    m_pBlock->SetOnlyCloseExist(m_bExistOnlyClose);
    m_pBlock->SetExistVolumeData(m_bExistVolumeData);
    m_pBlock->SetShowLastPrevLine(m_bShowLastPrevLine);
    // Comes after SetExistVolumeData, so the new layout already knows that there is no volume.
    if (m_bExistVolumeData == 0)
        m_pChain->ResizeBlockChain(1);
    m_pBlock->SetChartFrameType(chartFrameType);
    const CPacketMemory* data = m_pBlock->GetPacket(ENPacketMemoryType(0));
    const int n = data ? data->GetPacketSize() : 0;
    m_pChain->InitPacketSize(n, 1);
    m_pBlock->SetPacketViewSize(n);
}

void CToolTipWnd::RedrawChart()
{
    if (!m_pChain)
        return;
    // The window's paint event draws the whole mini chart: asking it for a repaint draws it
    // once (and not at all while it is hidden), where a draw here would be drawn again there.
    if (m_pWindow) {
        m_pWindow->update();
        return;
    }
    m_pChain->DrawBlockChain(ENDataParsingType(0));
}
