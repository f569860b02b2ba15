// The left release over the pane: it ends the gesture the press began (an axis resized, a
// zoom region applied, undone or handed to the host) and tells the chart control the bar of
// the press.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QWidget>

#include <algorithm>
#include <cfloat>
#include <cstdlib>

namespace {

// The chart control's event of the bar a release follows (lParam its date-time).
constexpr WPARAM CTRL_EVENT_RELEASE_DATETIME = 14;
// The host's event of a dragged region's bars (lParam a tagSIRegionData*).
constexpr WPARAM CHART_HOST_DRAG_REGION = 45;
// The wParam of WM_CHART_ZOOM, sent after a zoom is applied or undone.
constexpr WPARAM ZOOM_CHANGED = 4;
// The host takes at most this many bars of a dragged region.
constexpr int MAX_REGION_BARS = 200;
// The time axis does not grow or shrink by this much or more in one drag.
constexpr int MAX_X_LAYER_STEP = 100;
// A region that cannot be a zoom: under this many bars (bars of a pixel or more, narrower).
constexpr int MIN_ZOOM_BARS = 2;
constexpr int MIN_ZOOM_BARS_NARROW = 5;
// A drag to the left shows all data when the view is this small or the drag this wide.
constexpr int SHOW_ALL_VIEW_BARS = 20;

} // namespace

// Posted rather than sent, so the data windows refresh after the current handler has returned to
// the message loop.
void CBasicBlock::PostDataWindowUpdates() const
{
    PostMessage(m_ParentWnd, WM_CHART_DATAGRID_UPDATE, 1, 1);
    PostMessage(m_ParentWnd, WM_CHART_DATATRACE_UPDATE, 1, 1);
    PostMessage(m_ParentWnd, WM_CHART_DATAWATCH_UPDATE, 1, 1);
}

// Reads the view from the members, so a caller changes m_StartIndex and m_PacketViewSize first, as
// UndoZoom and ApplyZoom do.
void CBasicBlock::UpdateHScrollRange()
{
    // The scroll bar's position is the view's first bar, as the chart area keeps it.
    if (m_pBlockChain)
        m_pBlockChain->SetHScrollRange(0, m_PacketTotSize, m_PacketViewSize, m_StartIndex);
}

// Reports the bar StorePressData found at the press, not the one under the release. Without a
// packet, or with the index outside it (-1 after a press that hit no bar), the control still gets
// the event, with 0 as the date-time.
void CBasicBlock::PostReleaseDateTime() const
{
    const CPacketMemory* packet = m_PacketMemory[0];
    double dateTime = 0;
    if (packet && m_CurrentDataIndex >= 0 && m_CurrentDataIndex < packet->GetPacketSize())
        dateTime = packet->GetValue(PDT_DATETIME, m_CurrentDataIndex);
    // DBL_MAX marks a missing value and lies far outside the range of qint64, so it must not reach
    // the cast below.
    if (dateTime == DBL_MAX)
        return;
    // The whole date-time (14 digits for intraday bars) fits the pointer-sized parameter.
    PostMessage(m_ParentCtrl, WM_CHART_CTRL_EVENT, CTRL_EVENT_RELEASE_DATETIME, LPARAM(qint64(dateTime)));
}

void CBasicBlock::OnLButtonUp(UINT flags, CPoint point)
{
    if (PaneMouse::IgnoresMouse(m_PriceKind))
        return;
    // Ends grab-and-pan: DragCatchBlock does nothing while the block index is negative.
    m_CatchBlockIndex = m_CatchStartIndex = m_CatchStartY = -1;
    SetSelectablePrice(0);
    SetSelectableVolBand(0);
    // Has to come before the region is released, because ApplyZoom moves m_CurrentDataIndex to the
    // last bar of the new view.
    PostReleaseDateTime();
    // The Qt widget's implicit grab ends with the release.
    if (m_PriceKind == 42)
        return;
    m_MouseRegionDrawStart = 1;
    bool zoomCursor = false;
    if (IsHighLowLabelHover() == 1) {
        LoadRBlockCursor(PaneMouse::CURSOR_HIDDEN);
    } else {
        // Read before the cursor goes back to the arrow. DragMouseRegion sets these cursors once
        // the drag is at least two pixels wide, so they tell a real zoom drag from a click.
        zoomCursor = m_RBlockCursor == PaneMouse::CURSOR_REGION_RIGHT || m_RBlockCursor == PaneMouse::CURSOR_REGION_LEFT;
        // A tool that goes on drawing keeps its cursor for the next object.
        if (!(m_ANALContinue == 1 && m_ANALNewDraw == 1))
            LoadRBlockCursor(PaneMouse::CURSOR_ARROW);
        m_MouseTraceDrawStart = 1;
        m_OldMouseTracePos = m_OldMouseRegionPos = CPoint(-1, -1);
    }
    if (!ReleaseDateTimeLineAndTool(flags, point))
        return;
    // Short-circuit order matters: a finished axis resize returns true and so keeps the same
    // release from being taken as a zoom region.
    if (!ReleaseYLayerResize(point) && !ReleaseXLayerResize(point))
        ReleaseMouseRegion(point, zoomCursor);
    bool ended = false;
    if (!ReleaseSelectedObject(point, &ended)) {
        m_LButtonDownStatus = 0;
        ReleaseBlockYLayer(point);
    }
    if (ended)
        return;
    ReleaseCaptionButton(point);
    if (m_ReleaseRedraw == 1 || IsANALSelected())
        RedrawBlockChain();
    else if (IsMouseOverTrace() == 1 && GetMouseTraceType() == 2)
        CopyMemDC();
    m_ReleaseRedraw = 0;
    m_EventRedrawn = 0;
    m_BoundaryIndex = -1;
}

// Returns true for a refused resize as well, since the gesture was this one and nothing else may
// use the release.
bool CBasicBlock::ReleaseYLayerResize(CPoint point)
{
    if (m_YLayerResizing != 1 || m_BoundaryIndex != PaneMouse::BORDER_Y_LAYER)
        return false;
    m_LButtonDownStatus = 0;
    m_YLayerResizing = 0;
    const bool left = m_YLayerLeftDragX >= 0;
    const bool right = m_YLayerRightDragX >= 0;
    // An edge dragged onto or past the opposite edge would leave the chart no width, so the old
    // width stays.
    const bool refused = (!left && !right) || (right && point.x <= m_NowBasicBlock.left)
                         || (left && point.x >= m_NowBasicBlock.right);
    if (!refused) {
        if (left) {
            // A left edge pressed at 60 and released at 75 widens the axis by 15; for the right
            // axis the sign turns, and 500 to 480 widens it by 20.
            m_YLayerLeftWidth -= m_YLayerLeftDragX - point.x;
            ResizeYLayerWidth(0, point.x);
        } else {
            m_YLayerRightWidth += m_YLayerRightDragX - point.x;
            ResizeYLayerWidth(1, point.x);
        }
        // The plot area has moved, so the pane rectangle is renewed first and then the bar and
        // value under the point, which StorePressData works out from the new geometry.
        RefreshNowBasicBlock(point);
        StorePressData(point);
    }
    if (m_EventRedrawn == 0)
        RedrawBlockChain();
    m_YLayerLeftDragX = m_YLayerRightDragX = -1;
    m_EventRedrawn = 0;
    return true;
}

bool CBasicBlock::ReleaseXLayerResize(CPoint point)
{
    if (m_XLayerResizing != 1 || m_BoundaryIndex != PaneMouse::BORDER_X_LAYER)
        return false;
    m_LButtonDownStatus = 0;
    m_XLayerResizing = 0;
    // Positive when dragged upwards: from 400 to 380 the axis grows by 20.
    const int d = m_XLayerResizeStartY - point.y;
    if (std::abs(d) < MAX_X_LAYER_STEP && point.y > m_NowBasicBlock.top && point.y >= GetLastChartTopPos()) {
        m_XLayerSize += d;
        ResizeBasicBlock(CRect(), 100);
    }
    if (m_EventRedrawn == 0)
        RedrawBlockChain();
    m_EventRedrawn = 0;
    return true;
}

// Turns the dragged pixels into bars, then chooses: hand them to the host, undo the last zoom, or
// zoom. A true result means the release was used up, even if the view did not change.
bool CBasicBlock::ReleaseMouseRegion(CPoint point, bool zoomCursor)
{
    if (m_MouseRegionExpand != 1 || m_MouseRegionMoveStart != 0)
        return false;
    if (m_PriceKind == 18 && m_MKProfie_PriceLine != 1)
        return false;
    m_LButtonDownStatus = 0;
    m_MouseRegionMoveStart = 1;
    // A release on the press column counts as rightwards, so a plain click cannot ask for all
    // data.
    const bool toRight = point.x >= m_PressPoint.x;
    const int leftX = std::min(m_PressPoint.x, point.x);
    int rightX = std::max(m_PressPoint.x, point.x);
    CRect bounds = m_NowBasicBlock;
    if (!m_AnalysisChart) {
        if (const CDrawBlock* block = GetChtBlockOfPos(m_PressPoint, 0))
            bounds = block->m_rcBlock;
    } else if (const CCalcBlock* special = GetCalcBlock(std::max(GetGrpBlockOfPos(point, 0), 0))) {
        bounds = special->m_rcBlock;
    }
    rightX = std::min(rightX, int(bounds.right));
    const int firstRelative = CalcXIdx(leftX);
    // With a view of bars 100 to 199, columns 20 to 50 give bars 120 to 150. A negative column
    // falls back to the view's own first or last bar.
    const int first = firstRelative < 0 ? m_StartIndex : firstRelative + m_StartIndex;
    const int lastRelative = CalcXIdx(rightX);
    const int last = lastRelative < 0 ? m_EndIndex : std::min(lastRelative + m_StartIndex, m_EndIndex);

    // The drag lay in the blank space after the last bar: with the view ending at 199, first may
    // be 205 while last is held at 199. Only the band is wiped.
    if (toRight && first >= m_EndIndex && last >= m_EndIndex && std::abs(last - first) > 1) {
        RedrawBlockChain();
        return true;
    }
    if (m_SI_NeedDragRegion == 1) {
        ReleaseRegionToHost(first, last, toRight);
        return true;
    }
    const int bars = std::abs(last - first) + 1;
    if (m_MouseRegionReExpand == 1 && (bars <= 1 || std::abs(point.x - m_PressPoint.x) <= 1)) {
        const bool undone = UndoZoom();
        // With no press point, OfferDragToBlock goes by the mouse position itself.
        m_PressPoint = CPoint(-1, -1);
        if (m_EventRedrawn == 0)
            RedrawBlockChain();
        m_EventRedrawn = 0;
        if (undone && m_ParentCtrl)
            SendMessage(m_ParentWnd, WM_CHART_ZOOM, ZOOM_CHANGED, 0);
        return true;
    }
    const bool showsAll = m_pBlockChain && m_pBlockChain->IsShowAllStatus() != 0;
    // Lifts the minimum bar count tested below. In a pane 800 pixels wide a leftward drag of 200
    // qualifies, as 4 * 200 reaches 800.
    const bool showAll = !toRight && !showsAll
                         && (m_PacketViewSize <= SHOW_ALL_VIEW_BARS
                             || 4 * std::abs(point.x - m_PressPoint.x) >= m_NowBasicBlock.Width());
    const bool narrow = CalcXWidth(0) < 1.0;
    if (!showAll && bars < (narrow ? MIN_ZOOM_BARS_NARROW : MIN_ZOOM_BARS)) {
        RedrawBlockChain();
        m_PressPoint = CPoint(-1, -1);
        return true;
    }
    if (zoomCursor)
        ApplyZoom(first, last, toRight);
    return true;
}

void CBasicBlock::ReleaseRegionToHost(int first, int last, bool toRight)
{
    int lo = std::min(first, last);
    int hi = std::max(first, last);
    if (hi - lo + 1 < MIN_ZOOM_BARS) {
        MessageDisplay(QStringLiteral("최소 두개이상을 드래그 해주세요"), 0);
        RedrawBlockChain();
        return;
    }
    // The bars are counted from where the drag began.
    if (hi - lo + 1 > MAX_REGION_BARS) {
        // Dragging right over bars 100 to 399 keeps 100 to 299; dragging left over them keeps 200
        // to 399.
        if (toRight)
            hi = lo + MAX_REGION_BARS - 1;
        else
            lo = hi - MAX_REGION_BARS + 1;
    }
    tagSIRegionData data = GetSIRegionData(lo, hi);
    const auto* control = qobject_cast<QWidget*>(WindowOwner(m_ParentCtrl));
    const HWND host = control && control->parentWidget() ? WindowFromObject(control->parentWidget()) : HWND(0);
    if (host && m_ParentMger) {
        const int id = GetDlgCtrlID(qobject_cast<QWidget*>(WindowOwner(m_ParentMger)));
        // The manager's control id goes in the high word and the event in the low word. The data
        // is a local variable, so the message must be sent, not posted, and the pointer is valid
        // only during the call.
        SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(unsigned(id) & 0xFFFF) << 16) | CHART_HOST_DRAG_REGION,
                    reinterpret_cast<LPARAM>(&data));
    }
}

// The two lists form one stack of earlier views, filled in pairs by ApplyZoom; each undo goes back
// one zoom.
bool CBasicBlock::UndoZoom()
{
    if (m_MouseRegionStart.isEmpty() || m_MouseRegionEnd.isEmpty())
        return false;
    m_StartIndex = m_MouseRegionStart.takeLast();
    m_EndIndex = m_MouseRegionEnd.takeLast();
    m_PacketViewSize = std::max(2, std::abs(m_EndIndex - m_StartIndex) + 1);
    UpdateHScrollRange();
    RecalcEquiXWidthSize();
    return true;
}

// A rightward drag narrows the view to the given bars; a leftward one ignores them and shows all
// data.
void CBasicBlock::ApplyZoom(int first, int last, bool toRight)
{
    // Saved before the indices change, and only in the mode in which ReleaseMouseRegion can undo.
    if (m_MouseRegionReExpand == 1) {
        m_MouseRegionStart.append(m_StartIndex);
        m_MouseRegionEnd.append(m_EndIndex);
    }
    if (toRight) {
        if (m_pBlockChain)
            m_pBlockChain->SetShowAllStatus(0);
        m_FullSizeStatus = 0;
        m_StartIndex = std::min(first, last);
        m_EndIndex = std::max(first, last);
        m_PacketViewSize = std::max(2, m_EndIndex - m_StartIndex + 1);
    } else {
        if (m_pBlockChain)
            m_pBlockChain->SetShowAllStatus(1);
        m_FullSizeStatus = 1;
        m_StartIndex = 0;
        m_PacketViewSize = m_PacketTotSize;
        m_EndIndex = m_PacketTotSize - 1;
        if (!m_AnalysisChart)
            MoveDateTimeLineTo(m_EndIndex);
    }
    // Needs the new view, so it follows both branches.
    RecalcEquiXWidthSize();
    m_CurrentDataIndex = m_EndIndex;
    UpdateHScrollRange();
    if (m_EventRedrawn == 0)
        RedrawBlockChain();
    m_EventRedrawn = 0;
    // Sent last, so the host finds the view, scroll range and picture already up to date.
    SendMessage(m_ParentWnd, WM_CHART_ZOOM, ZOOM_CHANGED, 0);
}
