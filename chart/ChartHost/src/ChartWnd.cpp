/*
 * Runs the chart window of one frame from creation to teardown: its window handle, its chart area
 * and main pane, its context menus, its message routing and its painting. CreateEx must succeed
 * first, since it makes the handle that the chart area is built on; until then the pane pointer is
 * null, which is why the small accessors test it and fall back to a neutral value. WindowProc
 * passes each message to the handler of its concern. Painting and resizing both go through
 * CBlockChain::DrawBlockChain, and paintEvent then copies the finished surface to the widget.
 */
#include "ChartWnd.h"

#include "ChartManager.h"
#include "MenuImages.h"

#include "ChartHost/ChartHostResources.h"
#include "ChartHost/ChartHostTypes.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/OrderMessages.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include "ChartWidgets/TreeListMessages.h"

#include "ResourceStore/MenuXP.h"

#include "platform/DlgCtrlId.h"
#include "platform/InputMessages.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include "platform/InputMessages.h"
#include "platform/WinScroll.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr UINT kContinueMode = WM_USER + 1005;
constexpr UINT kScrollRange = WM_USER + 1001;
constexpr UINT kTextNotice = WM_USER + 1160;
constexpr UINT kMarketMapApply = WM_USER + 1054;

// The main pane's packets: kind and the columns each holds, in the order they are made.
constexpr struct {
    // Cast to ENPacketMemoryType when the packet is made. The rows are not in numeric order (2
    // comes before 1, 8 before 7), so a row's position must not be taken for its kind.
    int kind;
    ENPacketStructType columns;
} kPackets[] = {
    {0, PST_OHLCV}, {2, PST_CLOSE}, {1, PST_CLOSE},           {3, PST_OHLCV}, {5, PST_DATETIME_CLOSE_VOLUME},
    {4, PST_OHLC},  {6, PST_OHLCV_EXTRA}, {8, PST_OHLCV_EXTRA}, {7, PST_OHLCV_EXTRA}, {9, PST_DATETIME_CLOSE},
};

constexpr int kMenuChart = 23110;
constexpr int kMenuChartSmall = 23113;
constexpr int kMenuMini = 23117;
constexpr COLORREF kWindowMenuImagesMask = 0xF0F0F0;

// The menu has no Qt parent, so the returned pointer is its only owner. Id 0 leaves the object
// name empty, as for the popup that is filled at run time.
std::unique_ptr<QMenu> NamedMenu(int id)
{
    auto menu = std::make_unique<QMenu>();
    if (id)
        menu->setObjectName(QString::number(id));
    return menu;
}

// The id becomes the resource's file name: 28438 reads ":/ChartHost/bitmaps/28438.bmp", with cells
// of the given size.
QList<QPixmap> MenuStrip(int id, QSize cell)
{
    return chart_host::ResourceMaskedImages(QStringLiteral(":/ChartHost/bitmaps/%1.bmp").arg(id), cell,
                                            kWindowMenuImagesMask);
}

} // namespace

// Makes neither handle nor chart area; both wait for CreateEx, so a window that was only
// constructed paints nothing.
CChartWnd::CChartWnd()
{
    // The chart area's picture covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking Qt reports mouse moves only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The order matters: the request sizes and the drawings are saved while the pane still exists, and
// the chart area goes before the handle it was built on.
CChartWnd::~CChartWnd()
{
    // The focused frame's request sizes are the screen's for its next opening.
    if ((m_nFrameType == 0 || m_nFrameType == 1) && m_bFrameFocus == 1 && OwnerSavesForm())
        SaveCommProperty();
    // Revokes only in the frame with index 0; in other frames the call changes nothing.
    DragDropRegister(0);
    FreeDragImage();
    // Trend lines kept across a restart.
    SaveToolsOfItemLink();
    KillCompareAutoRotate();
    LastRealDrawer::Forget(this);
    // The pane belongs to the chart area, so this plain pointer is cleared before the area is
    // destroyed and never dangles.
    m_pBasicBlock = nullptr;
    m_pBlockChain.reset();
    m_hWnd.Reset();
}

// Wraps CreateEx and records the parent only after it succeeded. GetParentMger is therefore still
// null while CreateEx runs, its show() included, and stays null for a caller that uses CreateEx
// directly.
BOOL CChartWnd::Create(DWORD style, const CRect& rect, CChartManager* parent, UINT id)
{
    if (!CreateEx(0, style, rect, parent, id))
        return 0;
    m_pParentMger = parent;
    return 1;
}

// Refuses a null parent and a second call on a window that already has its handle, so the chart
// area and the menu look are set up once. The extended style is not used, and of the style only
// WS_VISIBLE is read.
BOOL CChartWnd::CreateEx(DWORD, DWORD style, const CRect& rect, CChartManager* parent, UINT id)
{
    chart_host::DllInstanceSwitcher resources;
    if (!parent || m_hWnd.Get())
        return 0;
    setParent(parent);
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    SetDlgCtrlID(this, int(id));
    m_hWnd.Create(this, this);
    if (!m_hWnd.Get())
        return 0;
    // Needs the handle made above, which the chart area receives in its constructor.
    CreateBlockChain();
    // The context menus are drawn in the chart's menu colours.
    CMenuXP::EnableXPLook(this, TRUE);
    // From here on MakeMenus may build the menus; an earlier GetMenu gives null.
    m_bMenusWanted = 1;
    if (style & WS_VISIBLE)
        show();
    return 1;
}

// Runs at the first request for a menu or an image list. m_menuChart doubles as the mark that
// everything was made, so the seven members have to be filled together. The method is const
// because the getters are; the members it fills are mutable.
void CChartWnd::MakeMenus() const
{
    if (!m_bMenusWanted || m_menuChart)
        return;
    chart_host::DllInstanceSwitcher resources;
    // The menus' items and their owner-drawn look come with the context menu.
    m_menuChart = NamedMenu(kMenuChart);
    m_menuChartSmall = NamedMenu(kMenuChartSmall);
    m_menuMini = NamedMenu(kMenuMini);
    m_menuPopup = NamedMenu(0);
    for (QMenu* menu : {m_menuChart.get(), m_menuChartSmall.get(), m_menuMini.get(), m_menuPopup.get()})
        CMenuXP::ApplyXPLookToWindowMenu(this, menu);
    m_imgMenu1 = MenuStrip(28438, QSize(16, 15));
    m_imgMenu2 = MenuStrip(28039, QSize(16, 16));
    m_imgMenu3 = MenuStrip(28042, QSize(16, 16));
}

// Calls itself for each submenu, so nested menus of any depth get the look before they open.
void CChartWnd::OnInitMenuPopup(QMenu* popup) const
{
    if (!popup)
        return;
    CMenuXP::ApplyXPLookToWindowMenu(this, popup);
    for (QAction* action : popup->actions())
        if (action->menu())
            OnInitMenuPopup(action->menu());
}

// 0 full, 1 reduced, 2 mini, 3 the run-time popup. The window keeps ownership, so callers must not
// delete the result.
QMenu* CChartWnd::GetMenu(int which) const
{
    MakeMenus();
    switch (which) {
    case 0:
        return m_menuChart.get();
    case 1:
        return m_menuChartSmall.get();
    case 2:
        return m_menuMini.get();
    case 3:
        return m_menuPopup.get();
    default:
        return nullptr;
    }
}

// Any value other than 0 and 1 gives the third list. The reference is to a member and is an empty
// list before the window is made.
const QList<QPixmap>& CChartWnd::GetMenuImages(int which) const
{
    MakeMenus();
    return which == 0 ? m_imgMenu1 : which == 1 ? m_imgMenu2 : m_imgMenu3;
}

// Gives 1 for a new area, even if it has no main pane, and 0 when one exists. The area starts at 1
// x 1 and gets its real size from resizeEvent.
int CChartWnd::CreateBlockChain()
{
    if (m_pBlockChain)
        return 0;
    m_pBlockChain = std::make_unique<CBlockChain>(m_hWnd.Get(), CRect(0, 0, 1, 1));
    m_pBasicBlock = m_pBlockChain->GetBasicBlock();
    if (m_pBasicBlock) {
        // The list comes first, then the ten packets are added to the pane one by one.
        m_pBasicBlock->CreatePacketAllList();
        for (const auto& packet : kPackets)
            m_pBasicBlock->CreatePacketType(ENPacketMemoryType(packet.kind), packet.columns);
    }
    return 1;
}

// A failed registration is kept as 0, not -1, so further calls with 1 do not try again until a
// revoke resets the state. Any argument other than 0 and 1 just reads the state.
int CChartWnd::DragDropRegister(int registerTarget)
{
    if (registerTarget == 1) {
        if (m_nDropRegister == -1) {
            m_nDropRegister = m_DropTarget.Register(this) ? 1 : 0;
            // One more try, as after initialising the drop machinery.
            if (m_nDropRegister == 0)
                m_nDropRegister = m_DropTarget.Register(this) ? 1 : 0;
        }
    } else if (registerTarget == 0 && m_nDropRegister != -1 && m_nFrameIndex == 0) {
        // The destructor comes through here, and an exception leaving a destructor would end the
        // program.
        try {
            m_DropTarget.Revoke();
        } catch (...) {
        }
        m_nDropRegister = -1;
    }
    return m_nDropRegister;
}

void CChartWnd::SetFramePaths(const QString& system, const QString& user, const QString& number, QWidget* owner,
                              ChartFrameOwner ownerType)
{
    m_strPathChtSys = system;
    m_strPathChtUser = user;
    m_strChtTRNumber = number;
    m_pOwnerCtrl = owner;
    m_eOwnerType = ownerType;
}

void CChartWnd::SetFrameCount(int count)
{
    // The main pane learns the count when it keeps one.
    m_nFrameCount = count;
}

// The pane learns the focus first. Losing it drops a selection and redraws; gaining it tells a
// chart owner, with code 12, whether the pane's price kind is 3.
void CChartWnd::SetFrameFocus(int focus)
{
    m_bFrameFocus = focus;
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->SetFocusChart(focus);
    if (!focus) {
        // A frame losing the focus gives up its selected tool or object.
        if (m_pBasicBlock->GetANALSelectedType() != -1 || m_pBasicBlock->GetObjectSelectedKind() != -1) {
            m_pBasicBlock->FreeAllSelected();
            if (m_pBlockChain)
                m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
            // The area has just been drawn, so the redraw at the end is skipped.
            return;
        }
    } else if (HWND owner = WindowFromObject(m_pOwnerCtrl); owner && m_eOwnerType == ChartFrameOwner::Chart) {
        SendMessage(owner, WM_CHART_CTRL_EVENT, 12, m_pBasicBlock->GetPriceKind() == 3 ? 1 : 0);
    }
    if (!m_pBasicBlock->IsShowTitleBar() && m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

// Types outside 0-8 are ignored, as the period values have nine slots. Going from type 4 to 3
// leaves 4 as the previous type; a second call with 3 keeps that 4 and only stores the value.
void CChartWnd::SetPeriodTypeValue(int type, int value)
{
    if (type < 0 || type > 8)
        return;
    // The frame's title repeats the type the request record has just set: the type before
    // it stays the previous one, which the answer's drawing re-set compares against.
    if (type != m_nPeriodType) {
        m_nPrevPeriodType = m_nPeriodType;
        m_nPeriodType = type;
    }
    SetDataPeriodValue(type, value);
}

int CChartWnd::GetPacketTotSize(int kind) const
{
    const CPacketMemory* packet = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(kind)) : nullptr;
    return packet ? packet->GetPacketSize() : -1;
}

int CChartWnd::GetObjPriceType()
{
    return m_pBasicBlock ? int(m_pBasicBlock->GetPriceKind()) : 0;
}

void CChartWnd::SetObjPriceType(int kind)
{
    if (m_pBasicBlock)
        m_pBasicBlock->ChangePriceKindType(ENPriceKindType(kind));
}

// The view size passed in is not used; the pane works from its own.
void CChartWnd::CalcEquiXWidthSize(int)
{
    if (m_pBasicBlock)
        m_pBasicBlock->RecalcEquiXWidthSize();
}

int CChartWnd::GetChartBlockCount()
{
    return m_pBasicBlock ? m_pBasicBlock->GetBlockCount() : 0;
}

void CChartWnd::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

int CChartWnd::GetPacketViewSize()
{
    return m_pBasicBlock ? m_pBasicBlock->GetPacketViewSize() : 0;
}

// The tool and object handler sees every message first, and one it takes never reaches the switch.
// Messages without a case give 0.
LRESULT CChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Drawing tools: the object dialogs' apply messages and the item rotation's timer.
    if (LRESULT handled = 0; OnToolObjectMessage(message, wParam, lParam, handled))
        return handled;
    switch (message) {
    case WM_ERASEBKGND:
        return 0;
    case kContinueMode:
        return OnAnalContinueMode(wParam);
    case WM_CHART_HIDE_TRACE:
        return OnTraceToolTipHide(wParam);
    case kScrollRange:
        return OnMsgScrollRange(wParam, lParam);
    case WM_TREELIST_DROP:
        return OnMsgIndicaAdd(wParam, lParam);
    case WM_CHART_PAYOFF_DLG_NOTIFY:
        m_pPayoffDlg = lParam;
        return 1;
    case WM_CHART_BASELINE_DLG:
        return CallNoticeLineDlg();
    case kTextNotice:
        return 0;
    case WM_CHART_INDICA_APPLY:
    case WM_CHART_MARKET_INDICA_APPLY:
        return OnObjectDialogApply(message, wParam, lParam);
    case WM_CHART_MESSAGE_DLG_END:
        return OnMessageDlgEnd(wParam, lParam);
    case WM_CHART_PROPERTY_CHANGE:
        return OnChartPropertyChange(wParam, lParam);
    case WM_CHART_HSCROLL:
        // The scroll bar's codes, and the chart area's own keys asking for one step.
        return OnChartHScroll(wParam, lParam);
    case WM_CHART_ZOOM:
        return OnChartZoomChange(int(wParam), int(lParam));
    case WM_CHART_DATA_DROP:
        return OnDataDropEvent(wParam, lParam);
    case WM_CHART_ANAL_PROPERTY:
        return OnANALPropertyCall(wParam, lParam);
    case WM_CHART_ANAL_ONEPOINT_APPLY:
    case WM_CHART_ANAL_NPOINT_APPLY:
    case WM_CHART_ANAL_NEXPOINT_APPLY:
    // The marks' dialogs.
    case WM_CHART_ANAL_ARROW_APPLY:
    case WM_CHART_ANAL_VALUE_APPLY:
    case WM_CHART_ANAL_TEXT_APPLY:
    case WM_CHART_ANAL_SYMBOL_APPLY:
    case WM_CHART_ANAL_POINTS_APPLY:
    case WM_CHART_ANAL_SIGNAL_APPLY:
    case WM_CHART_ANAL_FREEPOINT_APPLY:
        return OnANALToolApply(message, wParam, lParam);
    // The low word is the command id and the high word is dropped: 0x00018003 runs command 0x8003
    // (32771). Code 0 asks OnCmdMsg to run it.
    case WM_COMMAND:
        // Menu commands and tool buttons go through the command table.
        return OnCmdMsg(UINT(wParam & 0xFFFF), 0) ? 1 : 0;
    // Replay, alerts and user messages.
    case WM_TIMER:
        return OnTimer(UINT_PTR(wParam));
    case WM_CHART_REPLAY_CONTROL:
        return OnDataRepeatEvent(wParam, lParam);
    case WM_CHART_ORDER_LINE_ALERT:
        return OnSignalAlert(wParam, lParam);
    case WM_CHART_ANAL_ORDER_REQUEST:
        return OnMsgSignalAlert(wParam, lParam);
    case WM_CHART_USER_MESSAGE:
        return OnUserMessageDlg(wParam, lParam);
    // The data windows' messages.
    case WM_CHART_DATAGRID_UPDATE:
        return OnDataGridChange(wParam, lParam);
    case WM_CHART_DATAGRID_EDIT:
        return OnDataGridEvent(wParam, lParam);
    case WM_CHART_DATAWATCH_UPDATE:
        return OnDataWatchChange(wParam, lParam);
    case WM_CHART_DATATRACE_UPDATE:
        return OnDataTraceChange(wParam, lParam);
    case WM_CHART_DATATRACE_SHOW:
        return OnDataTraceShow(wParam, lParam);
    case WM_CHART_DATATIP_EVENT:
        return OnChartPaneRequest(wParam, lParam);
    // lParam is the address of the sender's record, so it must stay valid until the call returns.
    // The answer is 1 even without a pane.
    case kMarketMapApply:
        if (m_pBasicBlock)
            m_pBasicBlock->ChangeMMConfigProperty(reinterpret_cast<const tagMarketMapConfigInfo*>(lParam));
        return 1;
    default:
        return 0;
    }
}

void CChartWnd::paintEvent(QPaintEvent* event)
{
    if (!m_pBlockChain || !isVisible())
        return;
    // Returns before the pending draw type and price are cleared, so both wait for the first paint
    // after the hold ends.
    if (m_bHoldChartPaint == 1 && m_nFrameType == 0)
        return;
    ChartWindowSurface& surface = m_pBlockChain->GetWindowSurface();
    surface.BeginPaint(event->region());
    // A pending type from real-time data limits what is drawn; -1 means none is pending and draws
    // type 0.
    m_pBlockChain->DrawBlockChain(ENDataParsingType(m_nPendingDrawType == -1 ? 0 : m_nPendingDrawType));
    surface.EndPaint();
    m_nPendingDrawType = -1;
    if (m_dPendingRealPrice != DBL_MAX && m_pBasicBlock) {
        m_pBasicBlock->SetLastRealPrice(m_dPendingRealPrice);
        m_dPendingRealPrice = DBL_MAX;
    }
    ++m_nPaintCount;
    QPainter painter(this);
    surface.Paint(painter, event->rect());
}

// Lays the area out again at the new size. Events before the handle and area exist, or with an
// empty size, stop after the base class call.
void CChartWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    if (!m_hWnd.Get() || !m_pBlockChain || size.width() <= 0 || size.height() <= 0)
        return;
    // Read before the area is resized, because the test below needs the former width. From 800 x
    // 600 to 800 x 400 the bar widths stay; to 900 x 600 they are calculated again, unless all
    // data is shown or the view holds fewer than two bars.
    const int oldWidth = m_pBlockChain->GetBlockChain().Width();
    m_pBlockChain->ResizeMemDC(size.width(), size.height());
    m_pBlockChain->ResizeBlockChain(0);
    if (m_pBasicBlock && m_pBlockChain->IsShowAllStatus() != 1 && m_pBasicBlock->GetPacketViewSize() > 1
        && size.width() != oldWidth) {
        m_pBasicBlock->RecalcEquiXWidthSize();
        m_pBasicBlock->ResizeEquiViewSize(1);
    }
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
