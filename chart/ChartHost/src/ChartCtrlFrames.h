/*
 * Keeps the frame list in step with the values that describe it: m_nChartFrameSize, the layout
 * code and the focused index. Adding builds a frame, appends it, tells the frames the new count
 * and lays them out; deleting undoes that bookkeeping and destroys the frame. An id is the frame
 * window's control id and stays with the frame, while its index shifts on a delete or a swap. A
 * focus change reaches the frames first, then the event bar and the task bar. A full rebuild
 * empties the list before the new layout is built.
 */
#pragma once

// The control's list of chart frames: ids, lookup, adding, deleting, swapping, focus and
// the rebuild of the whole set. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/ChartHostResources.h"

#include "ChartHostLog.h"

#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

namespace chart_host_frames {

// The layout code after adding a frame to a set of count frames; the code stays for 0 and
// for 12 frames or more.
inline int LayoutCodeAfterAdd(int count, int code)
{
    // Indexed by the count before the add: 2 frames becoming 3 gives 12, and 5 becoming 6 gives
    // 40.
    static constexpr int kCodes[] = {0, 0, 12, 26, 30, 40, 50, 60, 70, 80, 90, 100};
    return count >= 1 && count <= 11 ? kCodes[count] : code;
}

// The layout code after deleting one frame of a set of count frames; a single frame (and
// a count beyond twelve) keeps the code.
inline int LayoutCodeAfterDelete(int count, int code)
{
    // The add table shifted by two places, so both agree on the resulting size: 5 frames less one
    // gives 26, as does adding to 3. Two frames less one gives -1.
    static constexpr int kCodes[] = {0, 0, -1, 0, 12, 26, 30, 40, 50, 60, 70, 80, 90};
    // Must come before the table, which would turn every set of 3 into code 0.
    if (count == 3 && code == 11)
        return 1;
    return count >= 2 && count <= 12 ? kCodes[count] : code;
}

// The text the host gets with a frame's release, valid during the call.
inline const char16_t kReleaseAll[] = u"ALL";

} // namespace chart_host_frames

template <class Interface> ChartFrame* CChartCtrlBase<Interface>::GetChartManger(long frameId)
{
    ChartFrame* result = nullptr;
    // Stops at the first match. An entry without a window that comes before the match is logged
    // and shown in a message box on each lookup, then skipped.
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        if (!frame || !frame->GetSafeHwnd()) {
            qCWarning(lcChartHost) << "a frame of the list has no window";
            MessageBox(this, QStringLiteral("Error"), QStringLiteral("Error"), MB_OK);
            continue;
        }
        if (frame->GetDlgCtrlID() == frameId) {
            result = frame;
            break;
        }
    }
    return result;
}

template <class Interface> ChartFrame* CChartCtrlBase<Interface>::GetChartIndexManger(long index)
{
    // Checks against the list itself, not m_nChartFrameSize. The entry returned can still be null,
    // so callers test it.
    if (index < 0 || index >= m_arChartManager.size())
        return nullptr;
    return m_arChartManager[index];
}

template <class Interface> ChartFrame* CChartCtrlBase<Interface>::GetNowChartManger()
{
    return GetChartIndexManger(GetCurrentChartIndex());
}

template <class Interface> int CChartCtrlBase<Interface>::GetCurrentChartIndex()
{
    // Returns 0 for a negative or stale index, and also for an empty set, so the result alone does
    // not prove that a frame exists. With 3 frames, index 3 reads as 0.
    if (m_nCurrentChartIndex > 0 && m_nCurrentChartIndex < m_nChartFrameSize)
        return m_nCurrentChartIndex;
    return 0;
}

template <class Interface> int CChartCtrlBase<Interface>::GetCurrentChartID()
{
    const int index = GetCurrentChartIndex();
    if (m_arChartManager.isEmpty() || index >= m_arChartManager.size() || !m_arChartManager[index])
        return -1;
    return m_arChartManager[index]->GetDlgCtrlID();
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartID(int index)
{
    ChartFrame* frame = GetChartIndexManger(index);
    return frame ? frame->GetDlgCtrlID() : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartIndex(int frameId)
{
    // The counter and the list can differ for a while: ReleaseAllFrames zeroes the counter before
    // it destroys the frames, so a lookup made during the release finds nothing.
    const int inUse = qMin<int>(m_nChartFrameSize, int(m_arChartManager.size()));
    for (int i = 0; i < inUse; ++i)
        if (m_arChartManager[i] && m_arChartManager[i]->GetDlgCtrlID() == frameId)
            return i;
    return -1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartBlockCount(int frameId)
{
    ChartFrame* frame = GetChartManger(frameId);
    if (!frame || !frame->GetChartWnd())
        return -1;
    return frame->GetChartWnd()->GetChartBlockCount();
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartFrameSize()
{
    // In the graph control, asking for the size also calls ChangeShowDataGridDlg(0) on every chart
    // window.
    if constexpr (IsGraph) {
        for (ChartFrame* frame : std::as_const(m_arChartManager))
            if (frame && frame->GetChartWnd())
                frame->GetChartWnd()->ChangeShowDataGridDlg(0);
    }
    return int(m_arChartManager.size());
}

template <class Interface> ChartFrame* CChartCtrlBase<Interface>::MakeChartFrame(int showScrollBar, int showTitleBar, int mode)
{
    // The unique_ptr deletes the frame if creation fails and null is returned. On success the raw
    // pointer passes to the caller, who must put it in the list; this method does not.
    std::unique_ptr<ChartFrame> frame(::MakeChartFrame());
    {
        // The switcher lives only to the end of this block, so it covers the window's creation and
        // not the set-up below.
        chart_host::DllInstanceSwitcher resources;
        // Raised before the attempt and not taken back on failure, so the next try uses another
        // id.
        ++m_nFrameCreateCount;
        if (!frame || !frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this,
                                     UINT(m_nFrameCreateCount + FirstFrameId()),
                                     IsGraph ? ChartFrameOwner::Graph : ChartFrameOwner::Chart))
            return nullptr;
    }
    frame->SetShowBars(showScrollBar, showTitleBar);
    frame->SetPathChtSys(m_strPathChtSys);
    frame->SetPathChtUser(m_strPathChtUser);
    frame->SetChtTRNumber(m_strChtTRNumber);
    // The chart window can be null, so each later use tests it, while the frame itself is set up
    // regardless.
    ChartFrameWindow* window = frame->GetChartWnd();
    if (window)
        window->SetFX_Order_Chart(m_nFXOrderChart);
    frame->SetControlTools(FrameTools());
    if constexpr (IsGraph)
        frame->CreateGraphDlgBars(this, 0);
    else
        frame->CreateDlgBars(this, 0);
    frame->InitChartManager(m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber, mode);
    if (window)
        window->SetShowTopBar(m_nTopBarStatus != CHART_BAR_HIDDEN ? 1 : 0);
    frame->SetAutoScroll(m_bAutoScroll);
    frame->SetFrameSync(m_bFrameSyncEvent);
    if (m_bAutoScroll == 1)
        frame->SetScrollBarHolder(0);
    if (window) {
        window->SetLoginToDate(m_nLoginDate);
        if constexpr (!IsGraph) {
            window->SetLogoWallPaper(m_bLogoWallPaper);
            window->SetLogoPathWallPaper(m_strLogoPathWallPaper);
        }
    }
    return frame.release();
}

template <class Interface> int CChartCtrlBase<Interface>::AddChartFrame(int copyCurrent)
{
    int showScrollBar = 1;
    int showTitleBar = 1;
    ChartFrame* source = nullptr;
    if (copyCurrent == 1) {
        source = GetNowChartManger();
        if (source) {
            // The new frame starts from the source's chart status (initialisation mode 0).
            if (ChartFrameWindow* window = source->GetChartWnd()) {
                window->SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
                window->SaveCommProperty();
            }
            showScrollBar = source->GetShowScrollBar();
            showTitleBar = source->GetShowTitleBar();
            // A lone frame gives up its maximised status before a second one joins it.
            if (m_arChartManager.size() == 1)
                source->SetFrameMaxStatus(0);
        }
    }
    ChartFrame* frame = MakeChartFrame(showScrollBar, showTitleBar, 0);
    // On failure the list, the counter and the layout code are still as they were.
    if (!frame)
        return -1;
    if constexpr (!IsGraph) {
        if (frame->GetChartWnd())
            frame->GetChartWnd()->SetChartFrameType(m_nChartFrameType);
    }
    frame->SetFrameFocus(0);
    // Taken before the append, so the size is the new frame's own index: the third frame gets 2.
    frame->SetFrameIndex(int(m_arChartManager.size()));

    // Needs the count before the increment below, because the table is indexed by the old size.
    m_nChartFrameStatus = chart_host_frames::LayoutCodeAfterAdd(m_nChartFrameSize, m_nChartFrameStatus);
    m_nChartFrameSize += 1;
    m_arChartManager.append(frame);
    for (ChartFrame* each : std::as_const(m_arChartManager))
        if (each)
            each->SetFrameCount(int(m_arChartManager.size()));

    ChangeANALToolType(ANAL_TOOL_NONE, 0, 0);
    // While a set is maximised one frame fills the area, so the tiling is left alone here.
    if (!(m_bChartFrameMax && m_arChartManager.size() > 1)) {
        ResetFrameRatio();
        SendSize(0);
    }
    CopyViewSize(source, frame);
    return frame->GetDlgCtrlID();
}

template <class Interface> void CChartCtrlBase<Interface>::DeleteChartFrame(int index)
{
    if (index < 0 || index >= m_arChartManager.size()) {
        qCWarning(lcChartHost) << "DeleteChartFrame: no frame at index" << index << "of" << m_arChartManager.size();
        return;
    }
    // Later frames move down one place: deleting index 1 of 4 renumbers frames 2 and 3 to 1 and 2.
    for (int i = index + 1; i < m_arChartManager.size(); ++i)
        if (m_arChartManager[i])
            m_arChartManager[i]->SetFrameIndex(i - 1);

    ChartFrame* frame = m_arChartManager[index];
    // Read while the frame still exists, because the id is needed again for the host after the
    // frame is destroyed.
    const int frameId = frame ? frame->GetDlgCtrlID() : -1;
    DeleteTimerID(frameId);

    m_nChartFrameStatus = chart_host_frames::LayoutCodeAfterDelete(m_nChartFrameSize, m_nChartFrameStatus);
    m_nChartFrameSize -= 1;
    // Compared with the reduced size: deleting from 3 frames with index 2 focused leaves size 2,
    // so the focus falls back to 0.
    if (m_nCurrentChartIndex >= m_nChartFrameSize)
        m_nCurrentChartIndex = 0;

    // The tool bar lets go of the frame's chart window first.
    ToolBarForgetFrame(frame);
    // The list still holds the pointer until removeAt, so no pass over the frames may come between
    // these two steps.
    DestroyFrame(frame);
    m_arChartManager.removeAt(index);
    for (ChartFrame* each : std::as_const(m_arChartManager))
        if (each)
            each->SetFrameCount(int(m_arChartManager.size()));

    // Sent once the frame has left the list and the counts are updated, so a host that calls back
    // sees the reduced set.
    NotifyHost(frameId, CHART_HOST_FRAME_DELETED, 0);
    ResetFrameRatio();
    SendSize(0);
    update();
}

template <class Interface> int CChartCtrlBase<Interface>::SwapChartFrame(int index1, int index2, int relayout)
{
    // Both indexes must fit the counter and the list. Equal or unfit indexes return 0 and change
    // nothing.
    if (index1 == index2 || index1 < 0 || index2 < 0 || index1 >= m_nChartFrameSize || index2 >= m_nChartFrameSize
        || index1 >= m_arChartManager.size() || index2 >= m_arChartManager.size())
        return 0;
    if (m_arChartManager[index1])
        m_arChartManager[index1]->SetFrameIndex(index2);
    if (m_arChartManager[index2])
        m_arChartManager[index2]->SetFrameIndex(index1);
    // The focused index follows the frame that was at index1: after swapping 0 and 2, that frame
    // sits at 2 and is the current one. ChangeFrameFocus is not run here.
    m_nCurrentChartIndex = index2;
    m_arChartManager.swapItemsAt(index1, index2);
    if (relayout == 1) {
        ResetFrameRatio();
        SendSize(0x10001);
    }
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeFrameFocus(int bNotify, LPARAM value)
{
    const int count = int(m_arChartManager.size());
    // The size is read again on each turn, so the loop stays in range if the host shortens the
    // list during the notification. Frames appended meanwhile are not visited.
    for (int i = 0; i < count && i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (!frame)
            continue;
        const int focused = i == m_nCurrentChartIndex ? 1 : 0;
        if (focused && bNotify == 1) {
            NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_FRAME_FOCUS, IsGraph ? 1 : value);
            // The task bar and the tool bar learn of the chart window with the bars.
            if (frame->GetChartWnd())
                frame->GetChartWnd()->SetFocus();
            // The tool bar follows the focused frame.
            ToolBarFollowFrame(frame);
        }
        frame->SetFrameFocus(focused);
        // The focused frame alone holds the scroll bar. The WM_SIZE that follows carries 0x10001,
        // which packs a width and height of 1, not the frame's real size.
        frame->SetScrollBarHolder(focused);
        if (frame->GetSafeHwnd())
            ::SendMessage(frame->GetSafeHwnd(), WM_SIZE, 0, 0x10001);
        frame->RedrawBars(1, 0);
    }
    m_nScrollBarFrameIndex = m_nCurrentChartIndex;
    // Event bar
    FollowEventBarFrame();
    // The task bar's pages follow the focused frame.
    TaskBarFollowFrame();
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeFrameFocusDrag(long frameId, int bNotify)
{
    int found = -1;
    for (int i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (!frame)
            continue;
        const int match = frame->GetDlgCtrlID() == frameId ? 1 : 0;
        if (match) {
            found = i;
            if (bNotify == 1) {
                NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_FRAME_FOCUS, IsGraph ? 1 : 0);
                // The tool bar's buttons act on the newly focused frame.
                ToolBarFollowFrame(frame);
            }
        }
        frame->SetFrameFocus(match);
        // Unlike ChangeFrameFocus, only frames whose holder state changes get the size message,
        // usually the old and the new holder.
        if (frame->IsScrollBarHolder() != match) {
            frame->SetScrollBarHolder(match);
            if (frame->GetSafeHwnd())
                ::SendMessage(frame->GetSafeHwnd(), WM_SIZE, 0, 0x10001);
        }
    }
    // Stays -1 when no frame has the id. All frames have then lost the focus, and
    // GetCurrentChartIndex reads the index as 0.
    m_nCurrentChartIndex = found;
    m_nScrollBarFrameIndex = m_nCurrentChartIndex;
    // Event bar
    FollowEventBarFrame();
    // The task bar's pages follow the focused frame.
    TaskBarFollowFrame();
}

template <class Interface> void CChartCtrlBase<Interface>::SetCurrentChartIndex(int index)
{
    if (index == m_nCurrentChartIndex)
        return;
    // Stored without a range check: an index outside the list leaves every frame unfocused.
    // Setting the same index again returns above and does not notify the host.
    m_nCurrentChartIndex = index;
    ChangeFrameFocus(1, 0);
}

template <class Interface> void CChartCtrlBase<Interface>::DoCurrentChartFocus(int frameId)
{
    ChartFrame* frame = nullptr;
    // A negative id means the focused frame. The raw index is used, so a stale one ends in a
    // warning instead of falling back to the first frame.
    if (frameId < 0) {
        // The host's focused index may be stale or negative: the frame then is none.
        if (m_nCurrentChartIndex < 0 || m_nCurrentChartIndex >= m_arChartManager.size()) {
            qCWarning(lcChartHost) << "DoCurrentChartFocus: the focused index" << m_nCurrentChartIndex
                                   << "is outside the" << m_arChartManager.size() << "frames";
            return;
        }
        frame = m_arChartManager[m_nCurrentChartIndex];
    } else {
        frame = GetChartManger(frameId);
    }
    if (!frame)
        return;
    if (frame->GetChartWnd())
        frame->GetChartWnd()->SetFocus();
    frame->SetFrameFocus(1);
}

template <class Interface> void CChartCtrlBase<Interface>::SetChartFrameType(int frameId, ENChartFrameType type)
{
    // Kept even when no frame has the id, because AddChartFrame hands it to new frames in the
    // chart control.
    m_nChartFrameType = type;
    if (ChartFrame* frame = GetChartManger(frameId))
        if (frame->GetChartWnd())
            frame->GetChartWnd()->SetChartFrameType(type);
}

template <class Interface> void CChartCtrlBase<Interface>::ReleaseAllFrames()
{
    DeleteTimerID(-1);
    // Zeroed before the loop, so index lookups by a host that calls back during the release no
    // longer reach frames being destroyed through GetChartIndex.
    m_nChartFrameSize = 0;
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        // Guards each frame separately, so one that throws is logged and the others are still
        // released.
        try {
            NotifyHost(frame ? frame->GetDlgCtrlID() : -1, CHART_HOST_FRAME_RELEASE,
                       reinterpret_cast<LPARAM>(chart_host_frames::kReleaseAll));
            // The tool bar lets go of the frame's chart window first.
            ToolBarForgetFrame(frame);
            DestroyFrame(frame);
        } catch (...) {
            qCWarning(lcChartHost) << "a frame failed while it was destroyed";
        }
    }
    m_arChartManager.clear();
    m_arChartManager.squeeze();
    // The same code that LayoutCodeAfterDelete gives when two frames shrink to one.
    m_nChartFrameStatus = -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetMultiChart(int layoutCode)
{
    // Set before the rebuild because MakeChartFrame copies m_bAutoScroll and m_bFrameSyncEvent
    // into each frame it makes. With auto scroll at 1, such a frame starts without holding the
    // scroll bar.
    m_bAutoScroll = 1;
    m_bScrollSync = 0;
    m_bFrameSyncEvent = 0;
    m_nShowEventBar = 0;
    ReleaseAllFrames();
    m_totProperty.m_charts.clear();
    ChangeFrameSize(layoutCode, -1, 0);
    SendSize(0x10001);
    // Comes last, so the host hears of the new set after the old frames are gone and the size pass
    // has been requested.
    NotifyHost(layoutCode, CHART_HOST_MULTI_CHART, 0);
}
