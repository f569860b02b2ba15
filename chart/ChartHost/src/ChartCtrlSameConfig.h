/*
 * Copies one aspect of the focused frame, chosen by kind, to the other tied frames in a single
 * pass. The source's request is read once, and kinds 30 and 32 first write its look or drawings
 * out under a passing name; the loop then changes a copy of a frame's own request and writes it
 * back to that frame's window. Kinds 28, 29 and 31 end in a new data request to the host, kind 30
 * releases the frame and loads the template, and kind 32 works on drawings alone. Frames that
 * already match or cannot take the change are passed over.
 */
#pragma once

// The tied frames (their title bars' sync box checked) follow the focused frame in one
// respect: its item (28), its period (29), its whole configuration (30), its visible dates
// (31) or its drawings (32). Every changed frame is released and asked for its data again
// through the host.

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"

#include "platform/Sound.h"

namespace chart_host_same {

constexpr int kItem = 28;
constexpr int kPeriod = 29;
constexpr int kConfig = 30;
constexpr int kDates = 31;
constexpr int kDrawings = 32;
// A market whose items show intraday periods only when the host listed them.
constexpr int kListedIntradayMarket = 1013;
constexpr WORD kTodayChanged = 43;
inline const char16_t kReleaseAll[] = u"ALL";
// The passing template of kind 30 (removed at the end) and the drawings file of kind 32.
inline const char16_t kSameConfig[] = u"SameConfig";
inline const char16_t kSameDrawings[] = u"SameANAL";

} // namespace chart_host_same

// Gives 0 before any frame is touched when there are fewer than two frames, no source window, no
// second tied frame, no valid source period, or a look that could not be saved.
template <class Interface> int CChartCtrlBase<Interface>::MakeSameAllConfig(ENChartDataEventType kind)
{
    using namespace chart_host_same;
    const int frames = int(m_arChartManager.size());
    if (m_nChartFrameSize <= 1 || frames <= 1)
        return 0;
    // A focus index outside the list falls back to the first frame: with 3 frames, -1 and 3 both
    // give 0.
    const int sourceIndex = m_nCurrentChartIndex < 0 || m_nCurrentChartIndex >= frames ? 0 : m_nCurrentChartIndex;
    ChartFrame* source = m_arChartManager[sourceIndex];
    ChartFrameWindow* sourceWindow = source ? source->GetChartWnd() : nullptr;
    if (!sourceWindow)
        return 0;
    const bool tied = source->IsFrameSync() == 1;
    int taking = 0;
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetSafeHwnd() && (frame == source || (tied && frame->IsFrameSync() == 1)))
            ++taking;
    // An untied source is counted alone, so taking stays at 1 and the call ends with a beep. Past
    // this point the source is known to be tied, which is why the loop tests just the other
    // frames.
    if (taking <= 1) {
        MessageBeep(0xFFFFFFFF);
        return 0;
    }
    const tagCommRequest s = sourceWindow->GetCommRequest(1, 0, kind == kDates ? 1 : 0);
    const int sp = s.nPeriodType;
    // sp indexes the request's per-period arrays from here on, so an invalid type has to stop the
    // call first.
    if (!IsValidPeriodType(sp))
        return 0;
    // Types from 4 up count as value 1 whatever the array holds; below 4 the stored value goes
    // over. With sp = 2 and nPrdValue[2] = 5, v is 5; with sp = 5, v is 1.
    const int v = sp >= 4 ? 1 : s.nPrdValue[sp];
    // The source's look as a passing template with its event rules, or its drawings.
    QList<tagEventHistoryInfo> rules;
    int rulesOrder = -1;
    if (kind == kConfig) {
        // Without the template the tied frames would take the default look: none changes.
        if (!sourceWindow->SaveChartTempl(QString::fromUtf16(kSameConfig), QString())) {
            qCWarning(lcChartHost) << "MakeSameAllConfig: the source's look was not saved; no frame changed";
            return 0;
        }
        const int n = sourceWindow->GetEventHistorySize();
        rulesOrder = sourceWindow->GetEventHistoryOrder();
        for (int i = 0; i < n; ++i)
            rules.append(sourceWindow->GetEventHistoryData(i));
    } else if (kind == kDrawings) {
        sourceWindow->SaveANALToolsFile(QString::fromUtf16(kSameDrawings));
    }

    bool told = false;
    // However many frames are refused in one pass, the user gets one beep and the text of the
    // first refusal.
    const auto tellOnce = [&](const char* text) {
        if (told)
            return;
        told = true;
        MessageBeep(0xFFFFFFFF);
        DisplayUserMessage(QString::fromUtf8(text), 1000);
    };
    // Restarts a frame whose changed request is already in its window: the timer and the host's
    // hold on the frame go first, then its data, and the new request is sent last. The host
    // receives the address of the loop's local record, which is gone once that turn of the loop
    // ends.
    const auto reset = [&](ChartFrame* frame, ChartFrameWindow* window, tagCommRequest& t, bool trading) {
        const int id = frame->GetDlgCtrlID();
        DeleteTimerID(id);
        NotifyHost(id, CHART_HOST_FRAME_RELEASE, reinterpret_cast<LPARAM>(kReleaseAll));
        frame->SetEventObserveStatus(0);
        window->InitEventHistoryData();
        if (trading)
            window->InitSystemTrading();
        window->ReInitChartData(0, -1, 0);
        NotifyHost(id, CHART_HOST_REQUEST, reinterpret_cast<LPARAM>(&t));
    };
    // A frame with a negative nTotUser goes back to the default count of its period type. Both
    // arrays are read at p, so p must have its final value before the call.
    const auto defaultCount = [&](ChartFrameWindow* window, tagCommRequest& t, int p) {
        if (t.nTotUser[p] < 0 && t.nTot[p] != comm_request_defaults::kDefaultTot[p]) {
            t.nTot[p] = comm_request_defaults::kDefaultTot[p];
            window->SetCommRequest(t, 11);
        }
    };

    for (int i = 0; i < frames; ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (!frame || frame == source || frame->IsFrameSync() != 1)
            continue;
        ChartFrameWindow* window = frame->GetChartWnd();
        if (!window)
            continue;
        tagCommRequest t = window->GetCommRequest(1, 0, 0);
        int p = t.nPeriodType;
        if (!IsValidPeriodType(p))
            continue;
        if (kind == kItem) {
            if (window->CheckOverlapCode(s.strCode, s.nMarket) == 1)
                continue;
            t.strCode = s.strCode;
            t.strName = s.strName;
            t.nMarket = s.nMarket;
            t.nGubun = s.nGubun;
            t.nContinueState = 0;
            // The stored range belonged to the old item, so the new one starts without dates.
            t.dStartDate[p] = t.dEndDate[p] = 0;
            SetFrameTitle(frame, t, t.nPrdValue[p]);
            window->SetCommRequest(t, 5);
            defaultCount(window, t, p);
            reset(frame, window, t, true);
        } else if (kind == kPeriod) {
            // A frame at type 2, value 5 is skipped for a source at type 2, value 5 if nToday
            // agrees as well; from type 4 up nToday is not compared.
            if (p == sp && t.nPrdValue[p] == v && (p >= 4 || t.nToday[p] == s.nToday[sp]))
                continue;
            bool listed = true;
            if constexpr (!IsGraph)
                listed = static_cast<CChartCtrl*>(this)->Is_I_F_EnableMinTickCode(t.strCode) == 1;
            // The graph control refuses no frame here, because listed stays true for it.
            if (t.nMarket == kListedIntradayMarket && sp < 4 && t.strCode != s.strCode && !listed) {
                tellOnce("해당 주기를 지원히지 않는 종목 입니다");
                continue;
            }
            // p moves to the source's type here, so the title, the array entries and defaultCount
            // below all work on the new period.
            t.nPeriodType = p = sp;
            t.nPrdValue[p] = v;
            bool todayChanged = false;
            if (p < 4 && t.nToday[p] != s.nToday[sp]) {
                t.nToday[p] = s.nToday[sp];
                todayChanged = true;
            }
            t.nContinueState = 0;
            t.dStartDate[p] = t.dEndDate[p] = 0;
            SetFrameTitle(frame, t, v);
            window->SetCommRequest(t, 8);
            if (todayChanged)
                window->SetCommRequest(t, 17);
            defaultCount(window, t, p);
            reset(frame, window, t, true);
            // The high word carries nToday and the low word 6, so nToday 1 is sent as 65542. It
            // goes out after the data request made in reset.
            if (todayChanged)
                NotifyHost(frame->GetDlgCtrlID(), kTodayChanged, LPARAM((t.nToday[p] << 16) | 6));
        } else if (kind == kDates) {
            if (p != sp || t.nPrdValue[p] != v) {
                tellOnce("기간동기화는 동일 주기 & 주기값에서만 동작합니다");
                continue;
            }
            t.nContinueState = 0;
            if (t.nTot[p] == s.nTot[sp])
                continue;
            t.dStartDate[p] = s.dStartDate[sp];
            t.dEndDate[p] = s.dEndDate[sp];
            t.nTot[p] = s.nTot[sp];
            // defaultCount is not called for this kind: it would see the -1 and put the default in
            // place of the count just copied.
            t.nTotUser[p] = -1;
            window->SetCommRequest(t, 9);
            reset(frame, window, t, false);
        } else if (kind == kConfig) {
            const int id = frame->GetDlgCtrlID();
            frame->SetEventObserveStatus(0);
            window->InitEventHistoryData();
            window->InitSystemTrading();
            NotifyHost(id, CHART_HOST_FRAME_RELEASE, reinterpret_cast<LPARAM>(kReleaseAll));
            window->LoadChartTemplEvent(QString::fromUtf16(kSameConfig), kConfig, 0);
            if (!rules.isEmpty()) {
                window->SetEventHistoryOrder(rulesOrder);
                // The rule is taken by value because nChartIndex must name the receiving frame,
                // while the list stays unchanged for the next one.
                for (tagEventHistoryInfo rule : std::as_const(rules)) {
                    rule.nChartIndex = i;
                    window->AddEventHistoryData(rule);
                }
                frame->SetEventObserveStatus(1);
            }
        } else if (kind == kDrawings) {
            if (t.strCode != s.strCode)
                continue;
            window->LoadANALToolsFile(QString::fromUtf16(kSameDrawings));
            // The first argument is 1 when the source's period type is the higher: sp = 5 with p =
            // 4 gives 1, equal types give 0.
            window->ResetANALLists(sp > p ? 1 : 0, 1);
        }
    }

    // Tabs of a maximised control: one per frame, tied or not, so that a tab always names its
    // own frame.
    if (m_bChartFrameMax && kind != kDrawings) {
        m_bShowTabBar = 1;
        if (!RefillTabBar())
            return 0;
    }
    if (kind == kConfig) {
        sourceWindow->DeleteChartTempl(QString::fromUtf16(kSameConfig));
        update();
    }
    // 1 means that the pass ran, even if every tied frame was skipped.
    return 1;
}
