// The chart window's mouse, wheel and keys: which reactions the host switched off, what the
// owning control hears of presses, releases and moves (it moves the focus between frames),
// double clicks on orders, news marks, strategies and objects, one view step per wheel
// message, and the key table the control hands the focused frame's keys to.

#include "ChartWnd.h"

#include "ChartHostLog.h"
#include "ChartKeys.h"
#include "ChartManager.h"
#include "ChartScrollBar.h"
#include "ChartScreenPoint.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostTypes.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/Profile.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// Drawing tools the mouse and the keys treat apart.
constexpr int kTextBoxTool = 38;
constexpr int kSymbolTool = 39;
// The news marks' Y scale and the strategy results' object kind.
constexpr int kNewsScale = 7;
constexpr int kStrategyKind = 8;
// The market map takes no property dialog from a double click.
constexpr int kMarketMapPrice = 42;
constexpr double kNoNewsDateTime = 99999999;


} // namespace

int CChartWnd::IsEventDisabled(int type) const
{
    if (!m_pBasicBlock)
        return 0;
    return m_pBasicBlock->IsDisableChartEvent(0) || m_pBasicBlock->IsDisableChartEvent(type) ? 1 : 0;
}

LRESULT CChartWnd::SendToControl(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A graph control's frames tell their control nothing.
    if (m_eOwnerType != ChartFrameOwner::Chart)
        return 0;
    const HWND owner = WindowFromObject(m_pOwnerCtrl);
    return owner ? ::SendMessage(owner, message, wParam, lParam) : 0;
}

void CChartWnd::NotifyUnfocusedPress(UINT flags, const QPoint& screen)
{
    if (m_bFrameFocus)
        return;
    SendToControl(WM_CHART_USER_LBUTTONDOWN, flags, chart_host::PackScreenPoint(screen));
    // Without a title bar the focus mark is the frame's border, drawn by the control.
    if (m_nFrameCount > 1 && (!m_pParentMger || m_pParentMger->GetShowTitleBar() <= 0) && m_pOwnerCtrl)
        m_pOwnerCtrl->update();
}

void CChartWnd::OnLButtonDown(UINT flags, CPoint point)
{
    const QPoint screen = mapToGlobal(QPoint(point.x, point.y));
    if (IsEventDisabled(2)) {
        NotifyUnfocusedPress(flags, screen);
        return;
    }
    if (!m_pBlockChain || !m_pBasicBlock || m_pBasicBlock->IsHighLowestDrawing(point))
        return;
    FollowTitleOnPress(point);
    if (m_bShowDataToolTip)
        ChangeShowDataToolTipDlg(0);
    m_ptDrop = screen;
    m_bDragActive = m_bCursorReplaced = 0;
    const int tool = m_pBasicBlock->GetANALToolType();
    if (tool == kSymbolTool)
        SendToControl(WM_CHART_ANAL_SYMBOL_APPLY, 100, 0);
    if (!m_bFrameFocus) {
        NotifyUnfocusedPress(flags, screen);
        m_pBasicBlock->InitMouseRegionPos();
    }
    m_pBlockChain->OnLButtonDown(flags, point);
    // The text box keeps the keyboard for its edit.
    if (tool != kTextBoxTool)
        QWidget::setFocus(Qt::MouseFocusReason);
    m_strDragText.clear();
    m_nSelObjKind = m_pBasicBlock->GetObjectSelectedKind();
    m_nSelObjYScale = m_pBasicBlock->GetObjectSelectedYScale();
    FreeDragImage();
}

void CChartWnd::OnLButtonUp(UINT flags, CPoint point)
{
    const QPoint screen = mapToGlobal(QPoint(point.x, point.y));
    if (IsEventDisabled(2)) {
        SendToControl(WM_CHART_USER_LBUTTONUP, flags, chart_host::PackScreenPoint(screen));
        return;
    }
    const int draggedOut = m_bCursorReplaced;
    if (draggedOut && !DeleteDraggedOut())
        return;
    const bool dropElsewhere = m_nFrameCount > 1 && m_bDragActive && QApplication::widgetAt(screen) != this;
    if (m_pBlockChain && !dropElsewhere)
        m_pBlockChain->OnLButtonUp(flags, point);
    FollowGridRow(point, 1);
    if (!draggedOut)
        EndObjectDrag(point);
    m_bCursorReplaced = 0;
    // The press keeps the mouse, so a release over another frame comes here: the control
    // finds the frame under the point itself.
    if (m_nFrameCount > 1)
        SendToControl(WM_CHART_USER_LBUTTONUP, flags, chart_host::PackScreenPoint(screen));
}

void CChartWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (IsEventDisabled(4) || !m_pBlockChain || !m_pBasicBlock)
        return;
    const bool orderLineSelected =
        m_pBasicBlock->IsANALSelected() && m_pBasicBlock->GetANALSelectedType() == ANAL_TOOL_ORDER_LINE;
    const CChartCtrl* control = OwnerChartCtrl();
    const bool orderMode = control && control->IsOrderStatus() == 1;
    if (m_nFXOrderChart == 1 && orderMode && !orderLineSelected) {
        // An order chart in order mode places an order signal unless the user switched it
        // off; out of order mode a double click never makes an order.
        if (GetPrivateProfileInt(QStringLiteral("ORDER"), QStringLiteral("LBtnDBClk"), 1, MainPropertyPath()) == 1) {
            const int position = m_pBasicBlock->GetOrderPosition();
            const int side = position == 0 ? 1 : position == 1 ? 2 : -1;
            m_pBasicBlock->AddOrderSignal(point, side, 1);
            return;
        }
    }
    if (m_pBlockChain->OnLButtonDblClk(flags, point) != 1)
        return;
    // The hit object's dialog or link takes over: a tip waiting for its bar's detail, or one
    // shown, would stand over it.
    if (IsReRequestPending() || m_bShowDataToolTip) {
        StopReRequestTimer();
        m_nSelBarIndex = -1;
        ChangeShowDataToolTipDlg(0);
    }
    m_nSelObjKind = m_pBasicBlock->GetObjectSelectedKind();
    m_nSelObjYScale = m_pBasicBlock->GetObjectSelectedYScale();
    if (m_nSelObjYScale == kNewsScale) {
        SendNewsLink();
    } else if (m_nSelObjKind == kStrategyKind) {
        OptimizeSelectedStrategy();
    } else if (m_nSelObjKind != -1 && !IsEventDisabled(17) && GetObjPriceType() != kMarketMapPrice) {
        OnObjectDoubleClicked();
    }
}

void CChartWnd::SendNewsLink()
{
    double dateTime = kNoNewsDateTime;
    const int index = m_pBasicBlock->GetNewsSelectedDTIndex();
    if (CPacketMemory* store = m_pBasicBlock->GetPacket(ENPacketMemoryType(0)); store && index >= 0
        && index < store->GetPacketSize()) {
        const double value = store->GetBasic(index).dDateTime;
        if (value != DBL_MAX)
            dateTime = value;
    }
    tagFormLinkInfo link;
    link.nKind = 3;
    link.strText2 = m_strItemCode;
    link.dValue = dateTime;
    link.nCommandID = -1;
    SendHostEvent(CHART_HOST_NEWS_SCREEN, reinterpret_cast<LPARAM>(&link));
}

void CChartWnd::OnRButtonDblClk(UINT flags, CPoint point)
{
    if (!IsEventDisabled(5) && m_pBlockChain)
        m_pBlockChain->OnRButtonDblClk(flags, point);
}

void CChartWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (IsEventDisabled(6) || (flags == MK_LBUTTON && IsEventDisabled(7))
        || (flags == MK_RBUTTON && IsEventDisabled(8)))
        return;
    if (m_nFrameCount > 1 && flags != MK_LBUTTON)
        SendToControl(WM_CHART_USER_MOUSEMOVE, flags,
                      chart_host::PackScreenPoint(mapToGlobal(QPoint(point.x, point.y))));
    m_ptMouse = QPoint(point.x, point.y);
    if (m_pBlockChain)
        m_pBlockChain->OnMouseMove(flags, point);
    const QString traceText = FollowTraceOnMove(point);
    FollowGridRow(point, 0);
    FollowWatchOnMove(point, traceText);
    FollowTitleOnMove(point);
    if (flags == MK_LBUTTON && m_pBasicBlock && (m_nSelObjKind != -1 || m_pBasicBlock->IsANALSelected()))
        TrackObjectDrag(point);
    RequestMouseTracking();
}

int CChartWnd::DoMouseWheel(UINT, short delta, CPoint)
{
    if (IsEventDisabled(9) || !m_pBlockChain)
        return 0;
    // One step per message, whatever the delta's size.
    const int moved = delta > 0 ? m_pBlockChain->MoveToRight1Step(0) : m_pBlockChain->MoveToLeft1Step(0);
    if (moved == 1)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    return moved;
}

int CChartWnd::TranslateChartKey(UINT key)
{
    if (!m_pBlockChain || !m_pBasicBlock)
        return 0;
    if (key == VK_ESCAPE) {
        if (m_bContinueDraw == 1 && m_pBasicBlock->IsANALContinue()) {
            m_pBlockChain->OnRbtnReleaseContinue();
            SendToControl(WM_CHART_CTRL_EVENT, 11, 0);
        }
        return 0;
    }
    if (key == chart_host::VK_CHART_MULTIPLY) {
        const int showAll = m_pBlockChain->IsShowAllStatus() ? 0 : 1;
        OnChartZoomChange(0, showAll);
        SetShowAllStatus(showAll);
        // The frame's scroll bar shows the state too.
        if (CChartScrollBar* bar = m_pParentMger ? m_pParentMger->GetScrollBar() : nullptr)
            bar->SetShowAllStatus(showAll);
        return 1;
    }
    // Home is not one of the chart's keys.
    if (!chart_host::IsConsumedChartKey(key))
        return 0;
    if (m_pBasicBlock->GetANALToolType() == kTextBoxTool && m_pBasicBlock->IsANALNewDraw())
        return 0;
    const bool selected = m_pBasicBlock->IsANALSelected();
    m_pBlockChain->TranslateKeyMessage(int(key));
    // The last drawing deleted with Delete takes the item's trend-line file of the period
    // with it: otherwise the drawing comes back wherever the file is read before this chart
    // saves again (another chart of the item, a start after a crash).
    if (key == VK_DELETE && selected && m_pBasicBlock->GetANALToolCount() == 0)
        DeletePeriodTrendLineFile();
    return 1;
}

int CChartWnd::PreTranslateKeyMessage(MSG* message)
{
    if (!message || message->message != WM_KEYDOWN)
        return 0;
    return TranslateChartKey(UINT(message->wParam));
}

void CChartWnd::DoTranslateMessage(MSG* message)
{
    if (!message || message->message != WM_KEYDOWN)
        return;
    const UINT key = UINT(message->wParam);
    // The keys that move the view or delete a drawing are the chart's only while a chart
    // window has the keyboard focus: Delete typed into an edit of the screen stays there.
    if (key != chart_host::VK_CHART_MULTIPLY && chart_host::IsConsumedChartKey(key)
        && !dynamic_cast<CChartWnd*>(QApplication::focusWidget()))
        return;
    TranslateChartKey(key);
    // The key event itself still reaches the window when the control lets it pass.
    m_nTranslatedKey = int(message->wParam);
}

void CChartWnd::mousePressEvent(QMouseEvent* event)
{
    if (!m_pBlockChain)
        return;
    const CPoint point(event->position().toPoint().x(), event->position().toPoint().y());
    const UINT flags = MouseKeyState(event);
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(flags, point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(flags, point);
}

void CChartWnd::OnRButtonDown(UINT flags, CPoint point)
{
    if (IsEventDisabled(1) || !m_pBlockChain)
        return;
    m_pBlockChain->OnRButtonDown(flags, point);
    // The context menu for the chart's state at this press.
    OnContextMenuPress(QPoint(point.x, point.y), 1);
}

void CChartWnd::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseKeyState(event), CPoint(event->position().toPoint().x(), event->position().toPoint().y()));
}

void CChartWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseKeyState(event), CPoint(event->position().toPoint().x(), event->position().toPoint().y()));
}

void CChartWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    const CPoint point(event->position().toPoint().x(), event->position().toPoint().y());
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(MouseKeyState(event), point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDblClk(MouseKeyState(event), point);
}

void CChartWnd::wheelEvent(QWheelEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    OnMouseWheel(MouseKeyState(event), short(event->angleDelta().y()), CPoint(global.x(), global.y()));
    event->accept();
}

void CChartWnd::OnMouseWheel(UINT flags, short delta, CPoint screenPoint)
{
    DoMouseWheel(flags, delta, screenPoint);
}

void CChartWnd::keyPressEvent(QKeyEvent* event)
{
    const UINT key = chart_host::ChartVirtualKey(event);
    // The control handed this press to the window already.
    if (std::exchange(m_nTranslatedKey, 0) == int(key) && key != 0)
        return;
    if (key != 0)
        TranslateChartKey(key);
}
