#pragma once

// The frame resize engine: one entry for every structural change of the frame set that a
// title bar, the tab bar, a function tool or the host asks for (focus, new layout, several
// periods of one item, maximise, restore, close, add). Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"
#include "ChartTabBar.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/MarketCodes.h"

#include "platform/Sound.h"

namespace chart_host_resize {

// The period of frame i for the multi-period kinds 9 (day, week, month, minute), 10 (day,
// week, month) and 11 (tick, minute; the graph control: tick, second, minute); -1 keeps
// the period of the frame before.
inline int MultiPeriodOf(int kind, int i, bool graph)
{
    if (kind == 9)
        return i < 3 ? 4 + i : 2;
    if (kind == 10)
        return i + 4;
    if (graph)
        return i < 3 ? i : -1;
    return i == 0 ? 0 : i == 1 ? 2 : -1;
}


// The copies of an FX order chart's order lines that the engine hands to the frames it makes
// or resets: each frame adds copies of its own (CopyTo), or the last one takes the list over
// and frees it (HandOver); whatever is left is freed by the frame it came from, on every way
// out of the engine.
class OrderLineCopies {
public:
    OrderLineCopies() = default;
    OrderLineCopies(const OrderLineCopies&) = delete;
    OrderLineCopies& operator=(const OrderLineCopies&) = delete;
    ~OrderLineCopies()
    {
        if (m_list && m_owner)
            m_owner->DeleteANALObjectLists(m_list);
    }
    void Take(ChartFrameWindow* owner, QList<CANALDraw*>* list)
    {
        m_owner = owner;
        m_list = list;
    }
    void CopyTo(ChartFrameWindow* window)
    {
        if (m_list && window)
            window->SetANALObjectLists(m_list, 0);
    }
    void HandOver(ChartFrameWindow* window)
    {
        if (!m_list || !window)
            return;
        window->SetANALObjectLists(m_list, 1);
        m_list = nullptr;
    }

private:
    ChartFrameWindow* m_owner = nullptr;
    QList<CANALDraw*>* m_list = nullptr;
};
} // namespace chart_host_resize

template <class Interface> int CChartCtrlBase<Interface>::FocusedIndexInRange() const
{
    const int index = qMax(m_nCurrentChartIndex, 0);
    return index < m_nChartFrameSize && index < m_arChartManager.size() ? index : 0;
}

template <class Interface> void CChartCtrlBase<Interface>::RenumberFrameTitles()
{
    // After a close in maximised mode every title tells its frame's new place ("%d - %s").
    for (int i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (!frame || !frame->GetSafeHwnd())
            continue;
        const QString title = frame->GetChartTitle();
        const int dash = title.indexOf(u'-');
        if (dash >= 0)
            frame->SetChartTitle(QStringLiteral("%1 - %2").arg(i + 1).arg(title.mid(dash + 1).trimmed()));
    }
}

template <class Interface> int CChartCtrlBase<Interface>::ResizeCommonEnd()
{
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetChartWnd())
            frame->GetChartWnd()->HoldChartPaint(0);
    return GetCurrentChartID();
}

template <class Interface> int CChartCtrlBase<Interface>::OnImpFrameResize(ENResizeObjectList kind, int param)
{
    if (m_arChartManager.isEmpty())
        return -1;
    tagCommRequest request;
    const int focusedIndex = FocusedIndexInRange();
    ChartFrame* focused = m_arChartManager[focusedIndex];
    ChartFrameWindow* focusedWnd = focused ? focused->GetChartWnd() : nullptr;
    const int before = m_nChartFrameSize;
    const bool changesSet = kind == 8 || kind == 9 || kind == 10 || kind == 11 || kind == 16;
    // An FX order chart's order lines go with the focused frame's item into the frames the
    // engine makes or resets; the copy list is the engine's until a frame takes it over.
    chart_host_resize::OrderLineCopies orderLines;
    if (changesSet) {
        if (kind == 16 && before >= 12) {
            MessageBeep(UINT(-1));
            DisplayUserMessage(QString::fromUtf16(u"더이상 차트를 추가할수 없습니다"), 1000);
            return -1;
        }
        if (focusedWnd) {
            request = focusedWnd->GetCommRequest(1, 0, 0);
            // The frames the engine resets load this file, so that they look like the focused one.
            focusedWnd->SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
            if constexpr (IsGraph)
                focusedWnd->SaveCommProperty();
            if (m_nFXOrderChart == 1)
                orderLines.Take(focusedWnd, focusedWnd->GetANALNewObjectList());
        }
    }
    const int p = request.nPeriodType;
    const bool validPeriod = IsValidPeriodType(p);
    auto titleOf = [&](const tagCommRequest& req) {
        QString title = req.strName;
        if constexpr (!IsGraph)
            title += GetMarketCateInfo(req.nMarket);
        return title;
    };
    auto followFocused = [&](ChartFrameWindow* window) {
        if (!focusedWnd || !window)
            return;
        window->SetANALItemLink(focusedWnd->IsANALItemLink());
        if constexpr (!IsGraph)
            window->SetANALPeriodChange(focusedWnd->IsANALPeriodChange());
    };
    auto todayOnly = [&](const tagCommRequest& req) {
        const int period = req.nPeriodType;
        return period >= 0 && period < PERIOD_INTRADAY_COUNT && req.nToday[period] == 1;
    };

    switch (int(kind)) {
    case 5:
        if (param == m_nCurrentChartIndex)
            break;
        m_nCurrentChartIndex = param;
        ResetFrameRatio();
        SendSize(0);
        ChangeFrameFocus(1, 0);
        break;
    case 8: {
        m_bChartFrameMax = FALSE;
        ChangeFrameSize(param, 0, 0);
        if (m_nChartFrameSize > before) {
            ChangeANALToolType(ANAL_TOOL_NONE, 0, 0);
            int value = 1;
            if (validPeriod) {
                request.dStartDate[p] = 0.0;
                value = request.nPrdValue[p];
            }
            for (int i = before; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i) {
                ChartFrame* frame = m_arChartManager[i];
                ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
                if (!window)
                    continue;
                frame->SetCodePeriodValue(request.strCode, titleOf(request), p, value);
                followFocused(window);
                window->StartRequestCode(request.strCode, request.strName, request.nMarket, request.nGubun, 1,
                                         IsGraph ? 1 : 100, -1);
                window->SetCommRequest(request, 0);
                CopyViewSize(focused, frame);
                NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_REQUEST, reinterpret_cast<LPARAM>(&request));
                orderLines.CopyTo(window);
            }
        }
        ChangeFrameFocus(1, 0);
        break;
    }
    case 9:
    case 10:
    case 11: {
        m_bChartFrameMax = FALSE;
        const int frames = kind == 9 ? 4 : kind == 10 ? 3 : (IsGraph ? 3 : 2);
        const int expected = kind == 9 ? 26 : kind == 10 ? 12 : (IsGraph ? 15 : 0);
        if (before < frames)
            ChangeANALToolType(ANAL_TOOL_NONE, 0, 0);
        if (before != frames || param != expected)
            ChangeFrameSize(param, 0, 0);
        int period = -1;
        for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i) {
            ChartFrame* frame = m_arChartManager[i];
            ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
            const int next = chart_host_resize::MultiPeriodOf(int(kind), i, IsGraph);
            if (next >= 0)
                period = next;
            if (!window || period < 0)
                continue;
            const int value = period == 1 ? 30 : 1;
            request.nPeriodType = period;
            request.nPrdValue[period] = value;
            const bool isFocused = i == m_nCurrentChartIndex;
            const bool unchanged
                = isFocused && window->GetPacketPeriodType() == period && window->GetDataPeriodValue(period) == value;
            if (!unchanged) {
                window->SetCommRequest(request, 0);
                frame->SetCodePeriodValue(request.strCode, titleOf(request), period, value);
            }
            if (!isFocused) {
                window->LoadChartStatus(0, 0, 1, 0);
                window->SetChartFrameType(m_nChartFrameType);
                window->ChangeDesignSampleData(period, 0);
                NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_REQUEST, reinterpret_cast<LPARAM>(&request));
            } else if (!unchanged) {
                NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_REQUEST_AGAIN, reinterpret_cast<LPARAM>(&request));
            }
            if (todayOnly(request))
                NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_TODAY_ONLY, 0x10006);
            if (!isFocused)
                orderLines.CopyTo(window);
        }
        ChangeFrameFocus(1, 0);
        break;
    }
    case 12: {
        const int previous = m_nCurrentChartIndex;
        m_nCurrentChartIndex = param;
        m_bChartFrameMax = TRUE;
        ResetFrameRatio();
        m_bShowTabBar = TRUE;
        // The tab bar lists every frame's title.
        if (!RefillTabBar())
            return -1;
        SendSize(0);
        if (previous != m_nCurrentChartIndex)
            ChangeFrameFocus(1, 0);
        break;
    }
    case 13: {
        const int previous = m_nCurrentChartIndex;
        m_bChartFrameMax = FALSE;
        // "기본크기" beside the tabs names no frame (-1): the focused frame stays focused.
        if (param >= 0 && param < m_arChartManager.size())
            m_nCurrentChartIndex = param;
        ResetFrameRatio();
        m_bShowTabBar = FALSE;
        SendSize(0);
        if (previous != m_nCurrentChartIndex)
            ChangeFrameFocus(1, 0);
        break;
    }
    case 14: {
        if (m_nChartFrameSize <= 1) {
            // The last frame stays: the screen that holds the control is closed instead,
            // by its host through the screen's frame.
            NotifyHost(0xFFFF, CHART_HOST_CLOSE_SCREEN, 0);
            return -1;
        }
        if (param == 100) {
            m_bChartFrameMax = FALSE;
            m_bShowTabBar = FALSE;
            // The tab bar empties with the frames.
            if (!m_pTabBar) {
                CreateDlgTabBar(1, 0);
                m_bShowTabBar = FALSE;
            }
            if (!m_pTabBar)
                return -1;
            m_pTabBar->InitTabItems();
            ChangeFrameSize(-1, 0, 0);
            NotifyHost(0xFFFF, CHART_HOST_MULTI_CHART, 0);
            update();
            break;
        }
        if (param < 0 || param >= m_arChartManager.size()) {
            qCWarning(lcChartHost) << "close: no frame at index" << param << "of" << m_arChartManager.size();
            return -1;
        }
        DeleteChartFrame(param);
        const int n = m_nChartFrameSize;
        if (n <= 1)
            m_bShowTabBar = FALSE;
        if (param >= n - 1) {
            m_nCurrentChartIndex = 0;
            ChangeFrameFocus(1, 0);
        } else if (param >= m_nCurrentChartIndex) {
            m_nCurrentChartIndex = qMax(m_nCurrentChartIndex - 1, 0);
            ChangeFrameFocus(1, 0);
        }
        if (m_bChartFrameMax) {
            m_bShowTabBar = TRUE;
            RenumberFrameTitles();
            // The tabs follow the renumbered titles.
            if (!RefillTabBar())
                return -1;
        }
        update();
        break;
    }
    case 16: {
        const int focusedWidth = focusedWnd ? focusedWnd->GetChartWidth() : -1;
        const int frameId = AddChartFrame(0);
        ChartFrame* added = GetChartManger(frameId);
        if (!added)
            return -1;
        ChartFrameWindow* window = added->GetChartWnd();
        followFocused(window);
        if (window)
            window->StartRequestCode(request.strCode, request.strName, request.nMarket, request.nGubun, 1,
                                     IsGraph ? 1 : 100, -1);
        m_nCurrentChartIndex = m_nChartFrameSize - 1;
        ChangeFrameFocus(1, 0);
        int value = 1;
        if (validPeriod) {
            request.dStartDate[p] = 0.0;
            value = request.nPrdValue[p];
        }
        if (window)
            window->SetCommRequest(request, 0);
        added->SetCodePeriodValue(request.strCode, titleOf(request), p, value);
        if (m_bChartFrameMax) {
            m_bShowTabBar = TRUE;
            // The new frame's tab, selected.
            if (!RefillTabBar())
                return -1;
            ResetFrameRatio();
            SendSize(0);
        }
        // A frame as wide as the focused one shows as many bars without being told.
        if (window && window->GetChartWidth() != focusedWidth)
            CopyViewSize(focused, added);
        NotifyHost(frameId, CHART_HOST_REQUEST, reinterpret_cast<LPARAM>(&request));
        if (todayOnly(request))
            NotifyHost(frameId, CHART_HOST_TODAY_ONLY, 0x10006);
        orderLines.HandOver(window);
        break;
    }
    default:
        break;
    }
    return ResizeCommonEnd();
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnMsgFrameResize(WPARAM wParam, LPARAM lParam)
{
    // A title tip over a frame that moves or goes would point at nothing.
    HideTitleTip();
    OnImpFrameResize(ENResizeObjectList(wParam), int(lParam));
    return 1;
}

template <class Interface>
bool CChartCtrlBase<Interface>::OnFrameLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_CHART_FRAME_RESIZE:
        result = OnMsgFrameResize(wParam, lParam);
        return true;
    case WM_CHART_BAR_RESIZE:
        result = OnMsgBarResize(wParam, lParam);
        return true;
    case WM_CHART_SPLITTER_MOVED:
        result = OnSplitterMoved(wParam, lParam);
        return true;
    case WM_CHART_FRAME_SYNC:
        result = OnFrameSync(wParam, lParam);
        return true;
    case WM_CHART_SCROLL_SYNC:
        result = OnScrollSync(wParam, lParam);
        return true;
    case WM_CHART_USER_LBUTTONUP:
        result = OnUserLButtonUp(wParam, lParam);
        return true;
    case WM_CHART_DATA_DROP:
        result = OnDataDropEvent(wParam, lParam);
        return true;
    default:
        return false;
    }
}
