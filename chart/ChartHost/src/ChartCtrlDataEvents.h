/*
 * Carries a frame's data request from an event to either the frame or the host. OnChartDataEvent
 * picks the frame, copies its current request into cur, overlays the fields the event brings, and
 * then lets the frame ask again through ReRequestCommData or sends cur out with NotifyHost.
 * StartRequestCtrl puts an item into a new or existing frame, depending on m_nChartNavigate, and
 * events 5 and 24 use it for a new item. The period type indexes the arrays of a request, so it is
 * checked before such use, and titles and tabs are updated after the request is settled.
 */
#pragma once

// The frames' chart data events (message 0x828): the control picks the frame, merges the
// incoming record into the frame's current request, enforces the limits and either lets
// the frame request again or hands the request to the host (codes 3, 5, 8, 37). And the
// item start of a frame by the host (StartRequestCtrl). Compiled once for both controls
// by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartCtrlRequests.h"
#include "ChartHostLog.h"

#include "platform/Profile.h"
#include "platform/Sound.h"

#include <QDate>

#include <string>

namespace chart_host_data_events {

// The early events: handled before the frame's request is read; the result is -1.
constexpr int kEarlyEvents[] = {19, 20, 21, 22, 35};
// The events whose low word names the frame.
constexpr int kFrameIdEvents[] = {2, 3, 4, 24, 30, 35};
// The events whose lParam is a request record.
constexpr int kRecordEvents[] = {1, 2, 3, 4, 5, 9, 10, 11, 14, 15, 16, 17, 18, 24, 30};
constexpr int kComparePriceKind = 3;
constexpr int kCyclePriceKind = 17;

template <std::size_t N> bool Among(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace chart_host_data_events

// Returns the id of the frame that took the item, or -1 when the frame or its tab could not be
// served. Navigate mode 0 opens a new frame for the item; the other modes reuse the frame named by
// frameId.
template <class Interface>
int CChartCtrlBase<Interface>::StartRequestCtrl(int frameId, const QString& code, const QString& name, int market,
                                                int kind, int startKind)
{
    // The graph control shows an item of its own with start kind 1.
    const int ownStart = IsGraph ? 1 : 200;
    if (m_nChartNavigate == 0) {
        // At the limit no frame is added: after the notice the item goes into the named frame and
        // that frame's id is returned, so the caller carries on as with a normal start.
        if (m_arChartManager.size() >= CHART_FRAME_MAX) {
            MessageBeep(0xFFFFFFFF);
            DisplayUserMessage(QString::fromUtf8("더이상 차트를 추가할수 없습니다"), 1000);
            if (ChartFrame* frame = GetChartManger(frameId); frame && frame->GetChartWnd())
                frame->GetChartWnd()->StartRequestCode(code, name, market, kind, 1, ownStart, -1);
            return frameId;
        }
        const int newId = AddChartFrame(1);
        if (ChartFrame* frame = GetChartManger(newId); frame && frame->GetChartWnd()) {
            ChartFrameWindow* wnd = frame->GetChartWnd();
            wnd->StartRequestCode(code, name, market, kind, 1, ownStart, -1);
            frame->SetFrameMaxStatus(0);
            // Read back after the start, so the title shows the new item. The period type is
            // checked before it indexes nPrdValue; -1 stands for no period value.
            const tagCommRequest cur = wnd->GetCommRequest(1, 0, 0);
            SetFrameTitle(frame, cur, IsValidPeriodType(cur.nPeriodType) ? cur.nPrdValue[cur.nPeriodType] : -1);
        }
        // The added frame is taken to be the last in the list. The index has to be set before the
        // focus change and the tab refill that follow.
        m_nCurrentChartIndex = int(m_arChartManager.size()) - 1;
        ChangeFrameFocus(1, 0);
        // Maximised frames are reached by tabs, so the tab bar is switched on and refilled before
        // the control is laid out again.
        if (m_bChartFrameMax) {
            ResetFrameRatio();
            m_bShowTabBar = TRUE;
            // The new frame's tab, selected; without a tab bar the start fails here.
            if (!RefillTabBar())
                return -1;
            SendSize(0x10001);
            ChangeFrameFocus(1, 0);
        }
        update();
        return newId;
    }

    ChartFrame* frame = GetChartManger(frameId);
    if (!frame || !frame->GetChartWnd())
        return -1;
    ChartFrameWindow* wnd = frame->GetChartWnd();
    // Start kind 0, which events 5 and 24 pass, leaves the title to the caller; mode 2 leaves it
    // alone as well.
    const bool titled = startKind >= 1 && m_nChartNavigate != 2;
    tagCommRequest cur;
    if (titled)
        cur = wnd->GetCommRequest(1, 0, 0);
    wnd->StartRequestCode(code, name, market, kind, 1, startKind, -1);
    if (titled) {
        SetFrameTitle(frame, cur, IsValidPeriodType(cur.nPeriodType) ? cur.nPrdValue[cur.nPeriodType] : -1);
        // The frame's tab takes the new title.
        if (m_bShowTabBar) {
            // A frame that is not found in the list falls back to the tab of the current frame.
            const int index = GetChartIndex(frameId);
            if (!RenameFrameTab(index >= 0 ? index : m_nCurrentChartIndex))
                return -1;
        }
    }
    return frameId;
}

// The high word of wParam is the event; the low word is a frame id or a host code, depending on
// the event. The result is 1 for an event carried through and -1 for one that was refused, but the
// early events also return -1 after doing their work.
template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartDataEvent(WPARAM wParam, LPARAM lParam)
{
    using namespace chart_host_data_events;
    if (m_nChartFrameSize < 1 || m_arChartManager.isEmpty())
        return -1;
    int event = int(HIWORD(DWORD(wParam)));
    const int low = int(LOWORD(DWORD(wParam)));
    // An index outside the list falls back to the first frame, which exists because an empty list
    // was turned away above.
    auto focusedIndex = [this] {
        return m_nCurrentChartIndex < 0 || m_nCurrentChartIndex >= m_arChartManager.size() ? 0 : m_nCurrentChartIndex;
    };

    // 1. The frame.
    ChartFrame* frame = nullptr;
    // The frame named by the event must have the focus first, since later steps such as renaming
    // the tab work on the focused index. The focus moves only if another frame holds it, and the
    // frame is then read again from the list.
    if (event == 24) {
        if (!GetChartManger(low))
            return -1;
        ChartFrame* focused = m_arChartManager.value(focusedIndex());
        if (!focused || focused->GetDlgCtrlID() != low)
            ChangeFrameFocusDrag(low, 1);
        frame = m_arChartManager.value(focusedIndex());
    } else if (Among(kFrameIdEvents, event)) {
        frame = GetChartManger(low);
    } else {
        frame = m_arChartManager.value(focusedIndex());
    }
    if (!frame || !frame->GetChartWnd())
        return -1;
    ChartFrameWindow* wnd = frame->GetChartWnd();
    const int frameId = frame->GetDlgCtrlID();
    // Most events pass their low word on as the host code. For event 30 that word is the frame id,
    // so a fixed code takes its place.
    int forwarded = low;
    if (event == 28 || event == 29 || event == 30 || (event == 32 && m_arChartManager.size() > 1))
        forwarded = CHART_HOST_REQUEST;

    // 2. The early events.
    switch (event) {
    case 22:
        // The old mode is saved before the new one overwrites it.
        m_nChartNavigateNow = m_nChartNavigate;
        m_nChartNavigate = int(lParam);
        return -1;
    case 19:
        DeleteTimerID(frameId);
        wnd->ReRequestCommData(0, 19, -1, -1);
        return -1;
    case 20:
        DeleteTimerID(frameId);
        NotifyHost(frameId, WORD(forwarded), lParam);
        return -1;
    case 21:
        // The frame's real-time state is cleared before the host is told.
        wnd->SetRealCommStatus(0);
        DeleteTimerID(frameId);
        NotifyHost(frameId, WORD(forwarded), 0);
        return -1;
    case 35:
        NotifyHost(frameId, CHART_HOST_MARKET_OBJECT, lParam);
        return -1;
    default:
        break;
    }

    // 3. The frame's current request and the incoming record.
    tagCommRequest cur = wnd->GetCommRequest(event != 9 ? 1 : 0, 0, 0);
    // Copied now because the cases below overwrite cur.strCode, while the host is still to be told
    // which item the frame gives up.
    const std::u16string oldCode = cur.strCode.toStdU16String();
    const bool carriesRecord = Among(kRecordEvents, event);
    // lParam is read as a pointer below, so a null one ends here. An event whose case reads req
    // must be listed in kRecordEvents, or it sees just a default record.
    if (carriesRecord && !lParam) {
        qCWarning(lcChartHost) << "chart data event" << event << "came without its request record";
        return -1;
    }
    const tagCommRequest req = carriesRecord ? *reinterpret_cast<const tagCommRequest*>(lParam) : tagCommRequest();
    const int p = req.nPeriodType;
    // Events 5 and 24 index with the frame's own period type and check it in their case, so the
    // record's type does not matter for them.
    const bool periodFields = carriesRecord && event != 5 && event != 24;
    if (periodFields && !IsValidPeriodType(p)) {
        qCWarning(lcChartHost) << "chart data event" << event << "names the period type" << p
                               << "outside 0-8; it is ignored";
        return -1;
    }
    // The host receives the address of a local, cur or oldCode, which is valid only until this
    // handler returns.
    auto notify = [this](int id, WORD code, const void* data) {
        NotifyHost(id, code, reinterpret_cast<LPARAM>(data));
    };
    auto title = [this, &focusedIndex](ChartFrame* target, const tagCommRequest& record) {
        if (!target)
            return 1;
        const int period = record.nPeriodType;
        SetFrameTitle(target, record, IsValidPeriodType(period) ? record.nPrdValue[period] : -1);
        // The tab of the frame takes the title.
        if (m_bShowTabBar && !RenameFrameTab(focusedIndex()))
            return -1;
        return 1;
    };
    // Stores the merged request first, so that the frame asks with the new values, and drops the
    // frame's timer before the new request goes out. takeEvent and requestEvent tell the frame
    // which change it is.
    auto takeAndRequest = [&](int takeEvent, int requestEvent, int value) {
        wnd->SetCommRequest(cur, takeEvent);
        DeleteTimerID(frameId);
        wnd->ReRequestCommData(0, requestEvent, -1, value);
    };
    // The graph control does not use the record's event value and passes -1 instead.
    const int reserved = IsGraph ? -1 : req.nEventValue;
    // A start that ended without a frame (no tab bar could be made) asks for nothing.
    auto notifyStarted = [&](int newId) {
        if (newId < 0) {
            qCWarning(lcChartHost) << "the item" << cur.strCode << "could not be started for the frame" << frameId;
            return false;
        }
        notify(newId, CHART_HOST_REQUEST, &cur);
        return true;
    };

    // 4. Per event.
    switch (event) {
    case 1:
    case 30: {
        cur.strCode = req.strCode;
        cur.strName = req.strName;
        if constexpr (!IsGraph)
            cur.nGubun = req.nGubun;
        cur.nTot[p] = req.nTot[p];
        cur.nTotUser[p] = req.nTotUser[p];
        cur.dStartDate[p] = req.dStartDate[p];
        cur.dEndDate[p] = req.dEndDate[p];
        if (IsIntradayPeriod(p))
            cur.nToday[p] = req.nToday[p];
        cur.nIntradayCycle = req.nIntradayCycle;
        cur.nDailyCycle = req.nDailyCycle;
        cur.nQueryType = req.nQueryType;
        // In modes 1 and 2 a range request releases the old item at the host before the frame is
        // started with the new one.
        if ((m_nChartNavigate == 1 || m_nChartNavigate == 2) && event == 30)
            notify(frameId, CHART_HOST_FRAME_RELEASE, oldCode.c_str());
        // The event goes along as the drawings flag: only the frame's own request (1) swaps
        // the item's drawings; a range request (30) keeps them.
        wnd->StartRequestCode(cur.strCode, cur.strName, cur.nMarket, cur.nGubun, event, 1,
                              IsGraph ? -1 : cur.nEventValue);
        notify(frameId, WORD(forwarded), &cur);
        // A range request keeps the title; event 1 sets it again from the merged request.
        return event == 1 ? title(frame, cur) : 1;
    }
    // Events 2, 3 and 4 change just the copy in cur and send it to the host; the frame's stored
    // request is not written here.
    case 2:
        cur.strCode = req.strCode;
        cur.strName = req.strName;
        cur.nMarket = req.nMarket;
        cur.nGubun = req.nGubun;
        cur.nPeriodType = p;
        cur.nTotUser[p] = req.nTotUser[p];
        cur.nTot[p] = req.nTot[p];
        // Query type 14 is kept; every other value becomes 2.
        cur.nQueryType = req.nQueryType == 14 ? 14 : 2;
        // Tick charts are asked for with an open range, whatever dates the record carries.
        cur.dStartDate[p] = p == PPT_TICK ? COMM_DATE_OPEN_START : req.dStartDate[p];
        cur.dEndDate[p] = p == PPT_TICK ? COMM_DATE_OPEN_END : req.dEndDate[p];
        notify(frameId, CHART_HOST_REQUEST, &cur);
        return 1;
    case 3:
    case 4:
        cur.strCode = req.strCode;
        cur.strName = req.strName;
        cur.nMarket = req.nMarket;
        cur.nGubun = req.nGubun;
        cur.nPeriodType = p;
        cur.nPrdValue[p] = req.nPrdValue[p];
        cur.nTot[p] = req.nTot[p];
        cur.dStartDate[p] = req.dStartDate[p];
        cur.dEndDate[p] = req.dEndDate[p];
        // The request goes out with real-time off, whatever the frame had before.
        cur.nRealComm = 0;
        cur.nQueryType = req.nQueryType;
        notify(frameId, 5, &cur);
        return 1;
    case 5:
    // Only the code and the name come from the record; market, period type and counts stay those
    // of the frame.
    case 24: {
        cur.strCode = req.strCode;
        cur.strName = req.strName;
        const int period = cur.nPeriodType;
        if (!IsValidPeriodType(period)) {
            qCWarning(lcChartHost) << "the frame" << frameId << "has no period type for a new item";
            return -1;
        }
        int newId = frameId;
        // A cycle chart with a period from PPT_SECOND up gets its dates from SetCycleChartRange,
        // counted from today. This branch skips the mode rules and the overlap check of the other
        // one.
        if (wnd->GetObjPriceType() == kCyclePriceKind && period >= PPT_SECOND) {
            chart_host_requests::SetCycleChartRange(cur, wnd, QDate::currentDate());
            DeleteTimerID(frameId);
            notify(frameId, CHART_HOST_FRAME_RELEASE, oldCode.c_str());
            newId = StartRequestCtrl(frameId, cur.strCode, cur.strName, cur.nMarket, cur.nGubun, 0);
            if (!notifyStarted(newId))
                return -1;
        } else {
            // Mode 2 keeps the frame's dates and sets the count to 0. The other modes clear the
            // dates and raise the count to at least the default: with a default of 500, a count of
            // 300 becomes 500 and 800 stays.
            if (m_nChartNavigate == 2) {
                cur.nQueryType = 2;
                cur.nTot[period] = 0;
                cur.nRealComm = cur.nRealComm == 1 ? 1 : 0;
            } else {
                cur.dStartDate[period] = 0.0;
                cur.dEndDate[period] = 0.0;
                cur.nTot[period] = qMax(cur.nTot[period], DefaultTotCount(0, period));
            }
            // Checked before the old item is released, so a refused duplicate leaves the frame
            // with the item it has.
            if ((m_nChartNavigate == 1 || m_nChartNavigate == 2) && wnd->CheckOverlapCode(cur.strCode, cur.nMarket) == 1) {
                DisplayUserMessage(QString::fromUtf8("이미 존재하는 종목입니다"), 1000);
                MessageBeep(0xFFFFFFFF);
                return -1;
            }
            if (m_nChartNavigate == 1) {
                DeleteTimerID(frameId);
                notify(frameId, CHART_HOST_FRAME_RELEASE, oldCode.c_str());
                // A comparison chart that already holds compared items is not started anew: it
                // takes the request and asks again itself, and the title is left as it is.
                if (wnd->GetObjPriceType() == kComparePriceKind && wnd->GetCompareObjCount(0) > 0) {
                    wnd->SetCommRequest(cur, 5);
                    wnd->ReRequestCommData(0, -1, -1, -1);
                    return 1;
                }
            }
            newId = StartRequestCtrl(frameId, cur.strCode, cur.strName, cur.nMarket, cur.nGubun, 0);
            // Stored after the start, so that the merged request is the last one written to the
            // frame.
            if (m_nChartNavigate == 1)
                wnd->SetCommRequest(cur, 5);
            if (!notifyStarted(newId))
                return -1;
        }
        // Requests of another query type leave the title alone; in mode 2 the branch above has set
        // the type to 2, so they end here.
        if (cur.nQueryType != 1)
            return 1;
        // In mode 0 the item went to newId, which is a new frame or, at the frame limit, the old
        // one; in the other modes it is the frame itself.
        return title(m_nChartNavigate == 0 ? GetChartManger(newId) : frame, cur);
    }
    case 9: {
        cur.nPeriodType = p;
        cur.nTot[p] = req.nTot[p];
        int taken = 9;
        // On a cycle chart a change of period is handled as event 18, with the cycle length taken
        // from the record: the daily one from PPT_DAY up, the intraday one below. The title is
        // then not touched.
        if (wnd->GetObjPriceType() == kCyclePriceKind && p >= PPT_SECOND) {
            if (p >= PPT_DAY)
                cur.nDailyCycle = req.nDailyCycle;
            else
                cur.nIntradayCycle = req.nIntradayCycle;
            taken = 18;
        }
        takeAndRequest(taken, taken, reserved);
        return taken == 9 ? title(frame, cur) : 1;
    }
    case 10:
        cur.nPrdValue[p] = req.nPrdValue[p];
        takeAndRequest(10, 10, reserved);
        return title(frame, cur);
    case 11: {
        cur.nContinueState = req.nContinueState;
        DeleteTimerID(frameId);
        // Only state 1 is held to the limit, which is 100000 unless the profile says otherwise.
        // Reaching it is enough: a count of 99999 passes and 100000 is refused.
        if (cur.nContinueState == 1) {
            const int maxData =
                GetPrivateProfileInt(QStringLiteral("FASTMODE"), QStringLiteral("MaxData"), 100000, MainPropertyPath());
            if (cur.nTot[p] >= maxData) {
                MessageBeep(0xFFFFFFFF);
                DisplayUserMessage(QString::asprintf("최대 데이터 갯수인 %d를 초과 할수 없습니다", maxData), 1500);
                return -1;
            }
        }
        // State 0 goes back to an open range with the record's counts, and the frame asks by
        // itself; other states ask the host for an older page.
        if (cur.nContinueState == 0) {
            cur.dStartDate[p] = COMM_DATE_OPEN_START;
            cur.dEndDate[p] = COMM_DATE_OPEN_END;
            cur.nTot[p] = req.nTot[p];
            cur.nTotUser[p] = req.nTotUser[p];
            wnd->SetCommRequest(cur, 11);
            wnd->ReRequestCommData(0, 11, -1, -1);
        } else {
            // More data: the next page ends where the loaded range starts.
            cur.nTot[p] = DefaultTotCount(0, p);
            // The end must take the old start before the next line opens the start. A loaded range
            // from day 100 to day 200 turns into a request for what lies up to day 100.
            cur.dEndDate[p] = cur.dStartDate[p];
            cur.dStartDate[p] = COMM_DATE_OPEN_START;
            // Painting is held before the host is asked; this handler does not lift the hold.
            wnd->HoldChartPaint(1);
            notify(frameId, WORD(forwarded), &cur);
        }
        return 1;
    }
    // Events 14, 15 and 16 set the start, the end or both. 14 also opens the end, 15 keeps the
    // frame's start, and in all three the record's count replaces both nTot and nTotUser.
    case 14:
        cur.dStartDate[p] = req.dStartDate[p];
        cur.dEndDate[p] = COMM_DATE_OPEN_END;
        cur.nTot[p] = cur.nTotUser[p] = req.nTot[p];
        takeAndRequest(14, 14, -1);
        return 1;
    case 15:
        cur.dEndDate[p] = req.dEndDate[p];
        cur.nTot[p] = cur.nTotUser[p] = req.nTot[p];
        cur.nRealComm = req.nRealComm;
        takeAndRequest(15, 15, -1);
        return 1;
    case 16:
        cur.dStartDate[p] = req.dStartDate[p];
        cur.dEndDate[p] = req.dEndDate[p];
        cur.nTot[p] = cur.nTotUser[p] = req.nTot[p];
        takeAndRequest(16, 16, -1);
        return 1;
    case 17:
        DeleteTimerID(frameId);
        wnd->SetForceSpaceSize(0);
        // The new count is taken for daily and longer periods, or when the record's today flag is
        // 0. Otherwise the stored request stays and the frame just asks again.
        if (p >= PPT_DAY || req.nToday[p] == 0) {
            cur.nTot[p] = req.nTot[p];
            takeAndRequest(17, 17, -1);
        } else {
            wnd->ReRequestCommData(0, 17, -1, -1);
        }
        return 1;
    case 18:
        // The cycle length that fits the record's period type is taken; the other keeps its value.
        if (IsIntradayPeriod(p))
            cur.nIntradayCycle = req.nIntradayCycle;
        else
            cur.nDailyCycle = req.nDailyCycle;
        takeAndRequest(18, 18, -1);
        return 1;
    case 34:
        // lParam goes to the host as it came; it is not read as a record here.
        NotifyHost(frameId, WORD(forwarded), lParam);
        return 1;
    default:
        return 1;
    }
}
