// The chart window's floating value windows: the data watch, the data trace and the data
// tool tip (its mini chart of the bars around the selected bar), and the chart area's
// requests that show the tool tip or ask for data again.
#include "ChartDataWindows.h"
#include "ChartDetailToolTip.h"
#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWnd.h"

#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include <QCursor>

namespace {

// The delayed request of the period detail after the tool tip's bar changed.
constexpr int kReRequestDelayMs = 300;

// Goes by width and height because a QRect made from two corners counts the right and bottom edges
// as inside, while CRect does not. A CRect from 10 to 110 is 100 wide, and the QRect then ends at
// pixel 109.
QRect ToQRect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

QPoint RectCentre(const QRect& r)
{
    return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
}

} // namespace

// SendMessage returns only after the control has handled the event, so the control's handler may
// call back into this frame in between. The members a handler might read have to be set before
// this call, as the callers do with their show flags.
void CChartWnd::NotifyDataWindowShown(int code, int show)
{
    const HWND control = WindowFromObject(m_pOwnerCtrl);
    if (!control)
        return;
    ::SendMessage(control, WM_CHART_CTRL_EVENT, WPARAM(code), LPARAM(show));
}

// Only the focused frame reports, so a change in a chart without the focus sends no toolbar event.
void CChartWnd::NotifyToolBarState()
{
    if (const HWND control = WindowFromObject(m_pOwnerCtrl); control && m_bFrameFocus)
        ::SendMessage(control, WM_CHART_CTRL_EVENT, 26, 0);
}

QString CChartWnd::DataWindowValues(QPoint point) const
{
    return m_pBasicBlock ? m_pBasicBlock->GetMousePosDatas(CPoint(point.x(), point.y()), 1) : QString();
}

QPoint CChartWnd::ScreenCentre() const
{
    return mapToGlobal(rect().center());
}

// The window is made at the first call, even one that hides it, and is then kept and only shown or
// hidden. The x and y are handed to InitMousePosition, while the values come from m_ptMouse.
void CChartWnd::ChangeShowDataWatchDlg(int show, int x, int y)
{
    if (!m_pBasicBlock)
        return;
    if (!m_pDataWatchDlg) {
        m_pDataWatchDlg = new CDataWatchDlg(this);
        m_pDataWatchDlg->SetPathChtInfo(m_strPathChtUser);
        m_pDataWatchDlg->SetChtTRNumber(m_strChtTRNumber);
        m_pDataWatchDlg->CreateDataWatchDlg(this);
    }
    m_bShowDataWatch = show;
    NotifyDataWindowShown(19, show);
    if (show == 1) {
        m_pDataWatchDlg->SetBaseCodeName(m_strItemName, GetPeriodText());
        const QRect chart = ToQRect(m_pBasicBlock->GetBasicBlockRegion());
        // A mouse position outside the pane is replaced by the pane's centre, and the member
        // itself is changed, so later refreshes in OnDataWatchChange start from the same point.
        if (!chart.contains(m_ptMouse))
            m_ptMouse = RectCentre(chart);
        const QString values = DataWindowValues(m_ptMouse);
        if (!m_pDataWatchDlg->isVisible())
            m_pDataWatchDlg->show();
        m_pDataWatchDlg->SetMousePosDatas(values);
        m_pDataWatchDlg->SetTransParent();
        m_pDataWatchDlg->update();
        m_pDataWatchDlg->InitMousePosition(chart, QPoint(x, y));
    } else {
        m_pDataWatchDlg->hide();
    }
    NotifyToolBarState();
}

// Does nothing when the window exists, so callers need not check. The path and the TR number are
// set before CreateDataTraceDlg is called.
void CChartWnd::CreateDataTraceDlg()
{
    if (m_pDataTraceDlg)
        return;
    m_pDataTraceDlg = new CDataTraceDlg(this);
    m_pDataTraceDlg->SetPathChtInfo(m_strPathChtUser);
    m_pDataTraceDlg->SetChtTRNumber(m_strChtTRNumber);
    m_pDataTraceDlg->CreateDataTraceDlg(this);
}

// Takes x and y in screen coordinates and turns them into the frame's own. The values shown first
// are those at the centre of the chart area, not at the given point.
void CChartWnd::ChangeShowDataTraceDlg(int show, int x, int y, int hidden)
{
    if (!m_pBasicBlock)
        return;
    CreateDataTraceDlg();
    m_bShowDataTrace = show;
    NotifyDataWindowShown(18, show);
    if (show == 1) {
        QRect reference = ToQRect(m_pBasicBlock->GetBasicBlockRegion());
        QPoint point(x, y);
        if (reference.isEmpty()) {
            // No chart drawn yet: the control's window places the trace.
            QWidget* control = m_pOwnerCtrl ? m_pOwnerCtrl : this;
            // The control's corner goes through screen coordinates because it is a different
            // widget from this frame. The given point is dropped here in favour of the centre.
            reference = QRect(mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
            point = RectCentre(reference);
        } else {
            point = mapFromGlobal(point);
        }
        const QString values = DataWindowValues(RectCentre(reference));
        // The property is set before the values are checked, so the trace counts as switched on
        // even if it stays hidden for now; FollowTraceOnMove can then show it once the mouse meets
        // a bar.
        SetDataWindowFlag(&CProperty_EVENT::m_dataTraceWindow, 1);
        if (values.isEmpty()) {
            // No bar there: an empty list is not shown.
            m_pDataTraceDlg->hide();
            // m_bShowDataTrace stays 1, and the toolbar event at the end is not sent on this path.
            return;
        }
        // With hidden at 1 the window is still filled and placed, but not shown by this call.
        if (hidden != 1)
            m_pDataTraceDlg->show();
        m_pDataTraceDlg->SetMousePosDatas(values);
        m_pDataTraceDlg->SetTransParent();
        m_pDataTraceDlg->InitMousePosition(reference, point);
        m_pDataTraceDlg->DrawCurrentDataList();
    } else {
        m_pDataTraceDlg->hide();
        SetDataWindowFlag(&CProperty_EVENT::m_dataTraceWindow, 0);
    }
    NotifyToolBarState();
}

// Every path that needs the tool tip window may call this, since an existing window is left alone.
// The period type and transparency given here are those at creation time; RefreshDataToolTip sets
// them again on each full fill.
void CChartWnd::CreateDataToolTipDlg()
{
    if (m_pDataToolTipDlg)
        return;
    m_pDataToolTipDlg = new CDataToolTipDlg(this);
    m_pDataToolTipDlg->SetPathChtSys(m_strPathChtSys);
    m_pDataToolTipDlg->SetPathChtUser(m_strPathChtUser);
    m_pDataToolTipDlg->SetChtTRNumber(m_strChtTRNumber);
    m_pDataToolTipDlg->SetPacketPeriodType(m_nPeriodType);
    m_pDataToolTipDlg->SetTransParent(ToolTipTransparency());
    m_pDataToolTipDlg->CreateDataToolTipDlg(this);
    m_pDataToolTipDlg->InitDataToolTipDlg();
}

// Showing can end early while m_bShowDataToolTip is already 1, so the flag says that the tip is
// wanted, not that it is visible. Paths that end early also leave the re-request timer running.
void CChartWnd::ChangeShowDataToolTipDlg(int show)
{
    if (!m_pBasicBlock)
        return;
    m_bShowDataToolTip = show;
    if (show == 1) {
        CreateDataToolTipDlg();
        QPoint point = m_ptToolTip;
        const int type = m_pBasicBlock->GetToolTipEx();
        // The detail view stays where it was asked for; the magnifier follows the cursor.
        if (type == 2 && QCursor::pos() != m_ptToolTip)
            return;
        if (type == 3)
            point = QCursor::pos();
        const QRect region = ToQRect(m_pBasicBlock->GetBasicBlockRegion());
        // The pane's region is in frame coordinates and the point in screen coordinates, so the
        // region is mapped before the comparison.
        if (!QRect(mapToGlobal(region.topLeft()), region.size()).contains(point))
            return;
        m_pDataToolTipDlg->InitMousePosition(region, point);
        m_pDataToolTipDlg->SetBaseCodeName(m_strItemName);
        m_pDataToolTipDlg->show();
        // The tip hides itself after its time.
        m_pDataToolTipDlg->StartTTTimer(-1);
        if (m_pBlockChain)
            m_pBlockChain->SetShowToolTipDlg(1);
    } else {
        // A tip that is not visible ends the call here, so the selection and the timer are not
        // reset. OnChartPaneRequest therefore resets both itself before it asks for hiding.
        if (!m_pDataToolTipDlg || !m_pDataToolTipDlg->isVisible())
            return;
        m_pDataToolTipDlg->StopTTTimer();
        m_pDataToolTipDlg->hide();
        // Forgetting the bar lets the same bar open the tip again; otherwise OnChartPaneRequest
        // would take it as unchanged and ignore it.
        m_nSelBarIndex = -1;
        if (m_pBlockChain)
            m_pBlockChain->SetShowToolTipDlg(0);
    }
    StopReRequestTimer();
}

LRESULT CChartWnd::OnDataWatchChange(WPARAM wParam, LPARAM lParam)
{
    if (!m_pDataWatchDlg || !m_pBasicBlock)
        return 0;
    // The two halves of lParam choose the action: 0x00010000 has 1 in the high word and sets the
    // show state from wParam, while 0x00000001 has it in the low word and refreshes the values.
    const int low = LOWORD(DWORD(lParam)), high = HIWORD(DWORD(lParam));
    // Tested before the words of lParam, so -1 switches the watch off whatever they hold. It
    // clears the flag and the property and reports both, but does not call hide on the window.
    if (int(wParam) == -1) {
        m_bShowDataWatch = 0;
        SetDataWindowFlag(&CProperty_EVENT::m_dataWatchWindow, 0);
        NotifyDataWindowShown(19, 0);
        NotifyToolBarState();
    } else if (high == 1) {
        const QPoint centre = ScreenCentre();
        ChangeShowDataWatchDlg(int(wParam), centre.x(), centre.y());
    } else if (low == 1 && m_bShowDataWatch == 1 && m_pDataWatchDlg->isVisible()) {
        const QRect chart = ToQRect(m_pBasicBlock->GetBasicBlockRegion());
        if (!chart.contains(m_ptMouse))
            m_ptMouse = RectCentre(chart);
        m_pDataWatchDlg->SetMousePosDatas(DataWindowValues(m_ptMouse));
        m_pDataWatchDlg->SetMousePosition(m_ptMouse, 1);
        m_pDataWatchDlg->DrawCurrentDataList();
        m_pDataWatchDlg->update();
    }
    return 0;
}

// Uses the same split of lParam as the watch, without its case for -1. A refresh does not need the
// window to be visible, only the show flag.
LRESULT CChartWnd::OnDataTraceChange(WPARAM wParam, LPARAM lParam)
{
    if (!m_pDataTraceDlg || !m_pBasicBlock)
        return 0;
    const int low = LOWORD(DWORD(lParam)), high = HIWORD(DWORD(lParam));
    if (high == 1) {
        const QPoint centre = ScreenCentre();
        ChangeShowDataTraceDlg(int(wParam), centre.x(), centre.y(), 0);
    } else if (low == 1 && m_bShowDataTrace == 1) {
        m_pDataTraceDlg->SetMousePosDatas(DataWindowValues(m_ptMouse));
        m_pDataTraceDlg->SetMousePosition(ToQRect(m_pBasicBlock->GetBasicBlockRegion()), m_ptMouse, 1);
        m_pDataTraceDlg->DrawCurrentDataList();
        m_pDataTraceDlg->update();
    }
    return 0;
}

// Called with a mouse position, it moves and fills the trace window and returns the text under the
// mouse, which FollowWatchOnMove can take over instead of asking the pane again. An empty result
// means no text or no room for the window.
QString CChartWnd::FollowTraceOnMove(CPoint point)
{
    if (m_bShowDataTrace != 1 || !m_pDataTraceDlg || !m_pBasicBlock)
        return QString();
    CDataTraceDlg& trace = *m_pDataTraceDlg;
    const QRect chart = ToQRect(m_pBasicBlock->GetBasicBlockRegion());
    const QPoint mouse(point.x, point.y);
    // A chart not much wider than the window has no room for it to stand aside.
    if (qint64(chart.width()) * 10 <= qint64(trace.width()) * 13) {
        // The limit is a ratio of 1.3 in whole numbers: a trace 200 wide is hidden in a chart up
        // to 260 wide and may show from 261. The 64-bit products cannot overflow.
        trace.hide();
        return QString();
    }
    // The rows from 0 to 3 at the top count as outside too.
    if (!chart.contains(mouse) || mouse.y() <= 3) {
        // Hiding and copying only when the window is really shown spares a copy for every mouse
        // move outside the chart.
        if (trace.isVisible()) {
            trace.hide();
            if (m_pBlockChain)
                m_pBlockChain->CopyToMemDC();
        }
        return QString();
    }
    const QString text = m_pBasicBlock->GetMousePosDatas(point, 0);
    if (text.isEmpty()) {
        // With the key cleared, the next text counts as changed even if it equals the last one
        // drawn. The window itself stays as it is.
        m_strTraceKey.clear();
        return text;
    }
    const bool changed = text != m_strTraceKey;
    if (changed)
        trace.SetMousePosDatas(text);
    if (!trace.isVisible()) {
        // InitMousePosition is needed only when the window appears; on other moves
        // SetMousePosition alone places it, and its result of 1 asks for a fresh copy of the chart
        // picture.
        trace.show();
        trace.InitMousePosition(chart, mouse);
    }
    if (trace.SetMousePosition(chart, mouse, 0) == 1 && m_pBlockChain)
        m_pBlockChain->CopyToMemDC();
    if (changed) {
        // The list is drawn after the window has been placed, and only for a new text; the key is
        // stored last so that moves within the same bar text skip this work.
        trace.DrawCurrentDataList();
        m_strTraceKey = text;
    }
    return text;
}

// traceText must come from FollowTraceOnMove for the same point, because it is used unread from
// the pane whenever the trace is on. It is ignored while the trace is off.
void CChartWnd::FollowWatchOnMove(CPoint point, const QString& traceText)
{
    if (m_bShowDataWatch != 1 || !m_pBasicBlock)
        return;
    const QPoint mouse(point.x, point.y);
    if (!m_pDataWatchDlg) {
        // The watch is made on the first move over a chart that has records.
        // ChangeShowDataWatchDlg then fills it, so this move needs nothing more.
        if (m_pBasicBlock->GetPacketTotSize() > 0) {
            const QPoint screen = mapToGlobal(mouse);
            ChangeShowDataWatchDlg(1, screen.x(), screen.y());
        }
        return;
    }
    if (!m_pDataWatchDlg->isVisible())
        return;
    // While the trace is on, an empty trace text also stops the watch from updating, for instance
    // when the chart is too narrow for the trace.
    const QString text = m_bShowDataTrace == 1 ? traceText : m_pBasicBlock->GetMousePosDatas(point, 0);
    if (text.isEmpty()) {
        m_strWatchKey.clear();
        return;
    }
    if (text == m_strWatchKey)
        return;
    m_pDataWatchDlg->SetMousePosDatas(text);
    m_pDataWatchDlg->SetMousePosition(mouse, 0);
    m_pDataWatchDlg->DrawCurrentDataList();
    m_strWatchKey = text;
}

// Hides the trace once the cursor has left the frame, compared in screen coordinates. The show
// flag stays 1, so the next mouse move over the chart can bring the window back.
LRESULT CChartWnd::OnDataTraceShow(WPARAM, LPARAM)
{
    if (m_bShowDataTrace == 1 && m_pDataTraceDlg && m_pDataTraceDlg->isVisible() &&
        !QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos())) {
        m_pDataTraceDlg->hide();
        if (m_pBlockChain)
            m_pBlockChain->CopyToMemDC();
    }
    return 0;
}

void CChartWnd::InitTraceToolTip()
{
    if (!m_pBasicBlock)
        return;
    // Set when the trace window or the mouse trace was on, so that the chart picture is copied
    // once at the end, after everything is hidden, and not at all if neither was.
    bool restore = false;
    if (m_bShowDataTrace == 1 && m_pDataTraceDlg && m_pDataTraceDlg->isVisible()) {
        m_pDataTraceDlg->hide();
        restore = true;
    }
    if (m_pBasicBlock->IsMouseTraceActive()) {
        m_pBasicBlock->ChangeMouseTraceActive(0, 0);
        restore = true;
    }
    m_pBasicBlock->InitOldMouseTracePos();
    if (m_pBlockChain)
        m_pBlockChain->SetHideToolTipWnd();
    if (m_pDataToolTipDlg)
        ChangeShowDataToolTipDlg(0);
    if (restore && m_pBlockChain)
        m_pBlockChain->CopyToMemDC();
}

void CChartWnd::StartReRequestTimer()
{
    // The flag and the timer are changed together, here and in StopReRequestTimer, so that
    // IsReRequestPending matches the timer. Arming with a delay of 0 is how the stop is done.
    m_bReRequestPending = 1;
    ArmChartTimer(kReRequestTimer, kReRequestDelayMs);
}

void CChartWnd::StopReRequestTimer()
{
    m_bReRequestPending = 0;
    ArmChartTimer(kReRequestTimer, 0);
}

int CChartWnd::IsReRequestPending() const
{
    return m_bReRequestPending;
}

// Answers 1 after a request for data, 0 after filling the tool tip from records at hand, and -1
// when nothing was asked for yet, the bar is unchanged or there is no pane.
LRESULT CChartWnd::OnChartPaneRequest(WPARAM code, LPARAM value)
{
    if (!m_pBasicBlock)
        return -1;
    const int view = GetPacketViewSize();
    switch (int(code)) {
    case 10: {
        // A negative value means that no bar is selected. The timer is stopped first so that no
        // delayed request follows for the bar just left.
        if (int(value) < 0) {
            StopReRequestTimer();
            m_nSelBarIndex = -1;
            ChangeShowDataToolTipDlg(0);
            return -1;
        }
        if (int(value) == m_nSelBarIndex)
            return -1;
        m_nSelBarIndex = int(value);
        const int type = m_pBasicBlock->GetToolTipEx();
        // These tips can be built from the loaded price records: the magnifier for every period,
        // the detail view for period types below 4. The rest need data from a request and go on
        // below.
        if (type == 3 || (type == 2 && m_nPeriodType < 4)) {
            RefreshDataToolTip(0, -1);
            return 0;
        }
        CreateDataToolTipDlg();
        m_bShowDataToolTip = 1;
        m_pDataToolTipDlg->RedrawToolTipChart();
        // The request for the detail waits for the timer, so the mouse leaving the bar, which
        // arrives as a negative value, can still cancel it.
        StartReRequestTimer();
        return -1;
    }
    case 6:
        if (int(value) < 0) {
            // Clearing the index lets the same bar ask for its detail again later; otherwise the
            // comparison below would stop it.
            m_nDetailIndex = -1;
            return -1;
        }
        if (int(value) == m_nDetailIndex)
            return -1;
        m_nDetailIndex = int(value);
        ReRequestCommData(6, 19, view, -1);
        return 1;
    case 0:
        // A fresh start asks for the period's default span again.
        if (IsValidPeriodType(m_CommRequest.nPeriodType))
            m_CommRequest.nTot[m_CommRequest.nPeriodType] = comm_request_defaults::kDefaultTot[m_CommRequest.nPeriodType];
        ReRequestCommData(0, 19, view, -1);
        return 1;
    case 11:
        // The host is told before the new request goes out. The high word of the first argument is
        // the manager's control id and the low word is 24, so id 5 gives 0x00050018; without a
        // manager the id is 0.
        if (QWidget* host = m_pOwnerCtrl ? m_pOwnerCtrl->parentWidget() : nullptr)
            ::SendMessage(WindowFromObject(host), WM_CHART_HOST_EVENT, WPARAM((DWORD(m_pParentMger ? m_pParentMger->GetDlgCtrlID() : 0) << 16) | 24), value);
        ReRequestCommData(0, 25, view, -1);
        return 1;
    default:
        ReRequestCommData(int(code), 19, view, -1);
        return 1;
    }
}

// Mode 0 fills the tip from scratch, mode 2 appends the newest bar, mode 1 updates the newest bar
// in place, and mode 3 only moves the selection. The window is shown last, once its bars are in.
void CChartWnd::RefreshDataToolTip(int mode, int delta)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* main = pane.GetPacket(ENPacketMemoryType(0));
    if (!main)
        return;
    const int n = main->GetPacketSize();
    const int type = pane.GetToolTipEx();
    const int half = chart_data_windows::MagnifierHalfWidth(m_nPeriodType);
    // Modes 1 to 3 carry real-time records to the magnifier. With 100 records and a half width of
    // 5, a selection at 94 or later follows them, while one at 93 ends the call.
    if (type == 3 && mode >= 1 && mode <= 3) {
        // A selection away from the newest bars does not follow real-time records.
        if (m_nSelBarIndex < n - half - 1)
            return;
        // When the oldest record leaves a series, each remaining index falls by one, so a delta of
        // -1 keeps the selection on the same bar. This has to come before the range is worked out
        // from the selection.
        if (mode >= 2)
            m_nSelBarIndex += delta;
    }
    const chart_data_windows::MagnifierRange range = chart_data_windows::MagnifierRangeOf(m_nSelBarIndex, n, m_nPeriodType);
    CreateDataToolTipDlg();
    CDataToolTipDlg& tip = *m_pDataToolTipDlg;
    if (mode == 0) {
        tip.ClearAllBasicPacket();
        // Declared outside the branches because the bars are added now and the selection is read
        // further down, after the tip's settings.
        chart_data_windows::DetailToolTipBars detail;
        if (type == 3) {
            for (int i = range.first; i <= range.last; ++i)
                tip.AddBasicPacket(main->GetBasic(i));
        } else if (type == 2) {
            detail = DetailToolTipBars(*main);
            for (const tagPacketCoreData& bar : std::as_const(detail.bars))
                tip.AddBasicPacket(bar);
        }
        tip.SetExistOnlyClose(m_bOnlyCloseExist);
        tip.SetExistVolumeData(pane.IsExistVolumeData());
        tip.SetPrevCloseValue(pane.GetPrevCloseValue(-1));
        // The magnifier keeps the chart's own period type; the other view is always given type 4.
        tip.SetPacketPeriodType(type == 3 ? m_nPeriodType : 4);
        tip.SetShowLastPrevLine(pane.IsShowLastPrevLine());
        tip.SetPacketFloatingPoint(pane.GetPacketFloatingPoint());
        if (type == 3)
            tip.SetCurrentToolTipIdx(range.mark);
        else if (type == 2)
            tip.SetCurrentToolTipIdx(detail.selection);
        tip.SetTransParent(ToolTipTransparency());
        tip.CompleteReceiveData(5, delta == -1);
    } else if (mode == 2) {
        tip.AddBasicPacket(main->GetLastBasic());
        tip.CompleteReceiveData(5, delta == -1);
    } else if (mode == 1) {
        // A copy of the newest record is blanked in its time and open, so the price series itself
        // keeps both values.
        tagPacketCoreData newest = main->GetLastBasic();
        newest.dDateTime = CHART_EMPTY_VALUE;
        newest.dOpen = CHART_EMPTY_VALUE;
        tip.UpdateBasicPacket(newest);
        tip.RedrawToolTipChart();
    }
    if (!tip.isVisible())
        ChangeShowDataToolTipDlg(1);
}

// With exact at 0 the answer is the bar before the selected one: 7 for a selection of 8. With no
// selection the results are -2 and -1, so callers have to check for a negative index.
int CChartWnd::GetTooltipIndex(int exact)
{
    return exact == 0 ? m_nSelBarIndex - 1 : m_nSelBarIndex;
}

double CChartWnd::GetTooltipDate(int exact)
{
    const int index = GetTooltipIndex(exact);
    const CPacketMemory* prices = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    // Covers the negative indexes of an empty selection, and a selection past the end if the
    // series has become shorter since.
    if (!prices || index < 0 || index >= prices->GetPacketSize())
        return DBL_MAX;
    return prices->GetValue(PDT_DATETIME, index);
}

// The tip window is hidden before the chain shows its text tip, so the two do not stand side by
// side. The result is 1 even without a chain.
int CChartWnd::SetForceTextTooltip()
{
    ChangeShowDataToolTipDlg(0);
    if (m_pBlockChain)
        m_pBlockChain->ShowForceToolTipWnd();
    return 1;
}
