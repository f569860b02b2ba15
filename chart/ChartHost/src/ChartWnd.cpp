#include "ChartWnd.h"

#include "ChartManager.h"
#include "MenuImages.h"

#include "ChartHost/ChartHostResources.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/OrderMessages.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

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
constexpr UINT kTextNotice = WM_USER + 1160;
constexpr UINT kMarketMapApply = WM_USER + 1054;
constexpr UINT kOptimizeCommand = 32911; // "최적화전략"

// The main pane's packets: kind and the columns each holds, in the order they are made.
constexpr struct {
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

std::unique_ptr<QMenu> NamedMenu(int id)
{
    auto menu = std::make_unique<QMenu>();
    if (id)
        menu->setObjectName(QString::number(id));
    return menu;
}

QList<QPixmap> MenuStrip(int id, QSize cell)
{
    return chart_host::SplitMaskedImages(QImage(QStringLiteral(":/ChartHost/bitmaps/%1.bmp").arg(id)), cell,
                                         kWindowMenuImagesMask);
}

} // namespace

CChartWnd::CChartWnd()
{
    // The chart area's picture covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CChartWnd::~CChartWnd()
{
    DragDropRegister(0);
    // Trend lines kept across a restart.
    SaveToolsOfItemLink();
    m_pBasicBlock = nullptr;
    m_pBlockChain.reset();
    m_hWnd.Reset();
}

BOOL CChartWnd::Create(DWORD style, const CRect& rect, CChartManager* parent, UINT id)
{
    if (!CreateEx(0, style, rect, parent, id))
        return 0;
    m_pParentMger = parent;
    return 1;
}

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
    CreateBlockChain();
    // The menus' items and their owner-drawn look come with the context menu.
    m_menuChart = NamedMenu(kMenuChart);
    m_menuChartSmall = NamedMenu(kMenuChartSmall);
    m_menuMini = NamedMenu(kMenuMini);
    m_menuPopup = NamedMenu(0);
    m_imgMenu1 = MenuStrip(28438, QSize(16, 15));
    m_imgMenu2 = MenuStrip(28039, QSize(16, 16));
    m_imgMenu3 = MenuStrip(28042, QSize(16, 16));
    if (style & WS_VISIBLE)
        show();
    return 1;
}

QMenu* CChartWnd::GetMenu(int which) const
{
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

const QList<QPixmap>& CChartWnd::GetMenuImages(int which) const
{
    return which == 0 ? m_imgMenu1 : which == 1 ? m_imgMenu2 : m_imgMenu3;
}

int CChartWnd::CreateBlockChain()
{
    if (m_pBlockChain)
        return 0;
    m_pBlockChain = std::make_unique<CBlockChain>(m_hWnd.Get(), CRect(0, 0, 1, 1));
    m_pBasicBlock = m_pBlockChain->GetBasicBlock();
    if (m_pBasicBlock) {
        m_pBasicBlock->CreatePacketAllList();
        for (const auto& packet : kPackets)
            m_pBasicBlock->CreatePacketType(ENPacketMemoryType(packet.kind), packet.columns);
    }
    return 1;
}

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
            return;
        }
    } else if (HWND owner = WindowFromObject(m_pOwnerCtrl); owner && m_eOwnerType == ChartFrameOwner::Chart) {
        SendMessage(owner, WM_CHART_CTRL_EVENT, 12, m_pBasicBlock->GetPriceKind() == 3 ? 1 : 0);
    }
    if (!m_pBasicBlock->IsShowTitleBar() && m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CChartWnd::SetPeriodTypeValue(int type, int value)
{
    if (type < 0 || type > 8)
        return;
    m_nPeriodType = type;
    m_arPeriodValue[type] = value;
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

void CChartWnd::CalcEquiXWidthSize(int)
{
    if (m_pBasicBlock)
        m_pBasicBlock->RecalcEquiXWidthSize();
}

void CChartWnd::LoadDesignSampleData(int)
{
    // The design-time sample data comes with its own concern.
}

int CChartWnd::GetChartBlockCount()
{
    return m_pBasicBlock ? m_pBasicBlock->GetBlockCount() : 0;
}

void CChartWnd::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void CChartWnd::ChangeShowDataGridDlg(int show)
{
    // The data grid window comes with its own concern; the state is kept.
    m_bShowDataGrid = show;
}

int CChartWnd::GetPacketViewSize()
{
    return m_pBasicBlock ? m_pBasicBlock->GetPacketViewSize() : 0;
}

LRESULT CChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 0;
    case kContinueMode:
        m_bContinueDraw = int(wParam);
        return 1;
    case WM_CHART_PAYOFF_DLG_NOTIFY:
        m_pPayoffDlg = lParam;
        return 1;
    case kTextNotice:
        return 0;
    case WM_CHART_INDICA_APPLY:
    case WM_CHART_MARKET_INDICA_APPLY:
        return OnObjectDialogApply(message, lParam);
    case WM_CHART_MESSAGE_DLG_END:
        return OnMessageDlgEnd(wParam, lParam);
    case WM_CHART_PROPERTY_CHANGE:
        return OnChartPropertyChange(wParam, lParam);
    case WM_CHART_HSCROLL:
        // The chart area's own keys ask for one step.
        if (m_pBlockChain)
            m_pBlockChain->OnHScroll(wParam == 0 ? SB_LINELEFT : SB_LINERIGHT, 0, 0);
        return 0;
    case WM_CHART_ZOOM:
        if (m_pBlockChain)
            m_pBlockChain->OnZoomChange(int(wParam) == 1 ? 1 : -1, 0, -1, 1, 0);
        return 0;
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
    case WM_COMMAND:
        // The optimizer's menu command; the window's other commands come with its table.
        if ((wParam & 0xFFFF) == kOptimizeCommand) {
            RunOptimizeDlg();
            return 1;
        }
        return 0;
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
    if (m_bHoldChartPaint == 1 && m_nFrameType == 0)
        return;
    ChartWindowSurface& surface = m_pBlockChain->GetWindowSurface();
    surface.BeginPaint(event->region());
    m_pBlockChain->DrawBlockChain(ENDataParsingType(m_nPendingDrawType == -1 ? 0 : m_nPendingDrawType));
    surface.EndPaint();
    m_nPendingDrawType = -1;
    ++m_nPaintCount;
    QPainter painter(this);
    surface.Paint(painter, event->rect());
}

void CChartWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    if (!m_hWnd.Get() || !m_pBlockChain || size.width() <= 0 || size.height() <= 0)
        return;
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

namespace {

// The window message's key state (MK_* bits) and client point of a mouse event.
UINT MouseFlags(const QMouseEvent* event)
{
    return MouseKeyState(event);
}

CPoint MousePoint(const QMouseEvent* event)
{
    return CPoint(int(event->position().x()), int(event->position().y()));
}

} // namespace

void CChartWnd::mousePressEvent(QMouseEvent* event)
{
    if (!m_pBlockChain)
        return;
    if (event->button() == Qt::LeftButton)
        m_pBlockChain->OnLButtonDown(MouseFlags(event), MousePoint(event));
    else if (event->button() == Qt::RightButton)
        m_pBlockChain->OnRButtonDown(MouseFlags(event), MousePoint(event));
}

void CChartWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pBlockChain)
        m_pBlockChain->OnMouseMove(MouseFlags(event), MousePoint(event));
}

void CChartWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pBlockChain && event->button() == Qt::LeftButton)
        m_pBlockChain->OnLButtonUp(MouseFlags(event), MousePoint(event));
}

void CChartWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_pBlockChain)
        return;
    if (event->button() == Qt::LeftButton) {
        if (m_pBlockChain->OnLButtonDblClk(MouseFlags(event), MousePoint(event)) == 1)
            OnObjectDoubleClicked();
    } else if (event->button() == Qt::RightButton)
        m_pBlockChain->OnRButtonDblClk(MouseFlags(event), MousePoint(event));
}

void CChartWnd::keyPressEvent(QKeyEvent* event)
{
    if (!m_pBlockChain)
        return;
    // + and - zoom from the main keys as from the keypad.
    const int key = event->key() == Qt::Key_Plus ? 107 : event->key() == Qt::Key_Minus ? 109 : int(VirtualKeyOf(event->key()));
    if (key != 0)
        m_pBlockChain->TranslateKeyMessage(key);
}
