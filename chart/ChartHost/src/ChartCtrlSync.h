/*
 * Keeps linked frames in step along two paths that share one link test, IsSyncFrame. ChangeSync
 * merges the focused frame's item or period into a copy of a linked frame's request, writes it
 * back and restarts that frame through the host. OnScrollSync turns a frame's visible range into
 * full date-times, remembers it in the control and hands it to linked frames of the same period
 * class; a range equal to the remembered one goes no further. The counting and id queries bound
 * their loops by both m_nChartFrameSize and the list's length, so neither has to be exact.
 */
#pragma once

// Frame synchronisation: linked frames (their title bar's sync box ticked) take the focused
// frame's item and period, scroll to the same date range, and the host hears when a box
// changes. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"

#include "ChartKernel/MarketCodes.h"

#include "platform/Profile.h"

namespace chart_host_sync {

// Travels to the host as a pointer in lParam; its static storage keeps the text valid whenever it
// is read.
inline const char16_t kReleaseAll[] = u"ALL";

// Intraday periods (tick to hour) are linked only with intraday ones, the others with the others.
inline bool SamePeriodClass(int a, int b)
{
    return IsIntradayPeriod(a) == IsIntradayPeriod(b);
}

// A date without time (YYYYMMDD) in the form YYYYMMDDhhmmss.
inline double AsDateTime(double value)
{
    // The bound separates 8 digits from 14: 20240315 becomes 20240315000000, 20240315093000 is
    // kept, and 0 stays 0.
    return value < 100000000.0 ? value * 1000000.0 : value;
}

} // namespace chart_host_sync

// A null frame or one without a window handle counts as not linked, so list entries can be passed
// unchecked.
template <class Interface> bool CChartCtrlBase<Interface>::IsSyncFrame(ChartFrame* frame)
{
    return frame && frame->GetSafeHwnd() && frame->IsFrameSync() == 1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetSyncFrameSize()
{
    int count = 0;
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i)
        count += IsSyncFrame(m_arChartManager[i]) ? 1 : 0;
    return count;
}

// Hands out the frame's own sync value without comparing it with 1, unlike IsSyncFrame; a bad
// index, an empty entry or a frame without a handle gives 0.
template <class Interface> int CChartCtrlBase<Interface>::GetIsSyncFrame(int index)
{
    if (index < 0 || index >= m_arChartManager.size() || !m_arChartManager[index]
        || !m_arChartManager[index]->GetSafeHwnd())
        return 0;
    return m_arChartManager[index]->IsFrameSync();
}

// The frame at index sets the period class and is counted itself if it is linked. For an unlinked
// intraday frame beside one linked intraday and two linked daily frames the result is 1.
template <class Interface> int CChartCtrlBase<Interface>::GetSyncAvailFrameSize(int index)
{
    if (index < 0 || index >= m_arChartManager.size() || !m_arChartManager[index]
        || !m_arChartManager[index]->GetChartWnd())
        return 0;
    const int period = m_arChartManager[index]->GetChartWnd()->GetPacketPeriodType();
    int count = 0;
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (IsSyncFrame(frame) && frame->GetChartWnd()
            && chart_host_sync::SamePeriodClass(frame->GetChartWnd()->GetPacketPeriodType(), period))
            ++count;
    }
    return count;
}

// n counts from 0 over the linked frames, or over all non-null ones when bAll is 1. With A
// unlinked and B and C linked, n = 1 gives C's id, or B's with bAll = 1. Too large or negative an
// n gives -1.
template <class Interface> int CChartCtrlBase<Interface>::GetSyncChartID(int n, int bAll)
{
    int counted = 0;
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (!frame || !(bAll == 1 || IsSyncFrame(frame)))
            continue;
        if (counted == n)
            return frame->GetDlgCtrlID();
        ++counted;
    }
    return -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetFrameSyncEvent(int bSync)
{
    // A file that cannot be written leaves the setting in force for this session.
    WritePrivateProfileString(QStringLiteral("FRAME"), QStringLiteral("FrameSync"), QString::number(bSync),
                              MainPropertyPath());
    m_bFrameSyncEvent = bSync;
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i)
        if (m_arChartManager[i] && m_arChartManager[i]->GetSafeHwnd())
            m_arChartManager[i]->SetFrameSync(bSync);
}

// Either flag acts at the value 1, and both may be set together. An unlinked focused frame is
// counted alone, so linked stays at 1 and the call ends without a message.
template <class Interface> void CChartCtrlBase<Interface>::ChangeSync(int bCode, int bPeriod)
{
    if (m_nChartFrameSize <= 1 || m_arChartManager.isEmpty())
        return;
    ChartFrame* focused = m_arChartManager[FocusedIndexInRange()];
    if (!focused || !focused->GetChartWnd())
        return;
    const bool focusedSync = IsSyncFrame(focused);
    int linked = 0;
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetSafeHwnd() && (frame == focused || (focusedSync && IsSyncFrame(frame))))
            ++linked;
    if (linked <= 1)
        return;

    const tagCommRequest source = focused->GetChartWnd()->GetCommRequest(1, 0, 0);
    const int sp = source.nPeriodType;
    for (int i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (frame == focused || !IsSyncFrame(frame) || !frame->GetChartWnd())
            continue;
        ChartFrameWindow* window = frame->GetChartWnd();
        // The chart control keeps the linked frame's own view count; the graph control
        // takes the frame's request as it stands.
        tagCommRequest target = window->GetCommRequest(1, IsGraph ? 0 : 1, 0);
        // The graph control titles the frame with its own period value unless the period
        // itself goes over.
        const int ownValue = IsValidPeriodType(target.nPeriodType) ? target.nPrdValue[target.nPeriodType] : 1;
        if (bPeriod == 1 && IsValidPeriodType(sp)) {
            // When just the period goes over, a frame already on it is left alone. Intraday types
            // must also agree in value: 5 against 1 goes on, while two frames of the same
            // non-intraday type are equal whatever their values.
            if (bCode != 1 && target.nPeriodType == sp
                && (!IsIntradayPeriod(sp) || target.nPrdValue[sp] == source.nPrdValue[sp]))
                continue;
            target.nPeriodType = sp;
            target.nPrdValue[sp] = source.nPrdValue[sp];
        }
        if (bCode == 1) {
            // With the period going over too, a frame that already has the item still continues,
            // since its period may be new.
            if (target.strCode == source.strCode && bPeriod == 0)
                continue;
            target.strCode = source.strCode;
            target.strName = source.strName;
            target.nMarket = source.nMarket;
            target.nGubun = source.nGubun;
            target.nContinueState = 0;
            if (IsValidPeriodType(target.nPeriodType)) {
                // The period type may have been replaced above, so it is the new type's range that
                // is cleared.
                target.dStartDate[target.nPeriodType] = 0.0;
                target.dEndDate[target.nPeriodType] = 0.0;
            }
        }
        const int tp = target.nPeriodType;
        if (!IsValidPeriodType(tp)) {
            qCWarning(lcChartHost) << "ChangeSync: frame" << frame->GetDlgCtrlID() << "has no period";
            continue;
        }
        // The order of these tests matters: sp may be invalid when just the item goes over, and
        // nPrdValue is read at it only after tp, already checked, was found equal.
        const bool same = target.strCode == source.strCode && tp == sp && target.nPrdValue[tp] == source.nPrdValue[tp];
        const bool itemLinked = window->IsANALItemLink() == 1;
        // target is a copy, so until SetCommRequest below the window still has its old item and
        // period. An item-linked frame's drawings are therefore saved here, before the change, and
        // loaded again after ReInitChartData.
        if (!same && itemLinked) {
            if (m_bEachPeriodProperty == 1 || IsGraph)
                window->SaveANALToolsOfCode(-1);
        } else if (!IsGraph && m_bEachPeriodProperty == 0) {
            window->ClearAllANALData(0, 0);
        }
        int value = IsIntradayPeriod(tp) ? target.nPrdValue[tp] : 1;
        // With the period going over the graph control shows the source's value, otherwise the
        // frame's own. The chart control shows 1 for non-intraday types, even if the array holds
        // 3.
        if constexpr (IsGraph)
            value = bPeriod == 1 && IsValidPeriodType(sp) ? source.nPrdValue[sp] : ownValue;
        if constexpr (!IsGraph) {
            QString message;
            // A refused market and period pair ends the whole pass: frames earlier in the list
            // keep their change, later ones are not visited.
            if (IsValidMarket_Period(target.nMarket, tp, value, message) == 0) {
                DisplayUserMessage(message, 1500);
                return;
            }
        }
        QString title = target.strName;
        if constexpr (!IsGraph)
            title += GetMarketCateInfo(target.nMarket);
        frame->SetCodePeriodValue(target.strCode, title, tp, value);
        if (bPeriod == 1)
            window->SetCommRequest(target, 8);
        if (bCode == 1)
            window->SetCommRequest(target, 5);
        // The frame's tab takes its new title; without a tab bar the linking ends here.
        if (m_bShowTabBar && !RenameFrameTab(i))
            return;
        // The timer and the host's hold on the frame end before its data is cleared, and the
        // request comes last. It points at this turn's local target, so the address must not be
        // kept beyond it.
        DeleteTimerID(frame->GetDlgCtrlID());
        NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_FRAME_RELEASE,
                   reinterpret_cast<LPARAM>(chart_host_sync::kReleaseAll));
        window->ReInitChartData(0, -1, 0);
        if (itemLinked)
            window->LoadAutoAnalList(QString(), 0);
        NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_REQUEST, reinterpret_cast<LPARAM>(&target));
    }
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnScrollSync(WPARAM wParam, LPARAM lParam)
{
    const int index = int(wParam);
    if (m_nChartFrameSize <= 1 || m_arChartManager.isEmpty() || index < 0 || index >= m_arChartManager.size()
        || !m_arChartManager[index] || !m_arChartManager[index]->GetChartWnd())
        return 0;
    ChartFrameWindow* sourceWnd = m_arChartManager[index]->GetChartWnd();
    const int period = sourceWnd->GetPacketPeriodType();
    const double start = chart_host_sync::AsDateTime(sourceWnd->GetPacketStartDateTime(0, 1));
    const double end = chart_host_sync::AsDateTime(sourceWnd->GetPacketEndDateTime(0, 1));
    // Comparing doubles exactly works here: 14-digit whole numbers are below 2^53 and are held
    // without rounding.
    if (start == m_dSyncStartDateTime && end == m_dSyncEndDateTime)
        return 0;
    // Stored before the loop, so a report of the same range that arrives while the frames are
    // being moved is dropped by the test above.
    m_dSyncStartDateTime = start;
    m_dSyncEndDateTime = end;
    for (int i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (i == index || !IsSyncFrame(frame) || !frame->GetChartWnd())
            continue;
        if (!chart_host_sync::SamePeriodClass(frame->GetChartWnd()->GetPacketPeriodType(), period))
            continue;
        // lParam carries two 16-bit values that pass through unchanged: 0x00030002 arrives as 2
        // and 3.
        frame->GetChartWnd()->DoMatchViewDateTime(start, end, LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
    }
    return 1;
}

// Both message parameters are ignored, so the host learns that a box changed but not which; a
// constant stands where other notices carry the frame's id.
template <class Interface> LRESULT CChartCtrlBase<Interface>::OnFrameSync(WPARAM, LPARAM)
{
    if (m_nChartFrameSize <= 1 || m_arChartManager.isEmpty())
        return 0;
    NotifyHost(CHART_HOST_FRAME_SYNC_HIGH, CHART_HOST_FRAME_SYNC, 0);
    return 1;
}
