#pragma once

// The frames' data requests: reading and applying a frame's request record, sending every
// frame's request to the host (code 3 of message 0x827), the chart data event of a record
// applied to a frame, and the rebuild of the control for a list of items. Compiled once for
// both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"

#include "ChartKernel/MarketCodes.h"

#include "platform/Sound.h"

#include <QDate>

namespace chart_host_requests {

// The chart data event raised for a record applied with an event: a new period value
// with the today-only flag set raises the today-only event.
inline WPARAM DataEventWParam(ENChartDataEventType event, const tagCommRequest& request)
{
    const int p = request.nPeriodType;
    if (event == 10 && IsIntradayPeriod(p) && request.nToday[p] == 1)
        event = 17;
    return (WPARAM(DWORD(event) & 0xFFFF) << 16) | CHART_DATA_EVENT_REQUEST;
}

// The item codes of a list separated by "@": every piece before a separator counts, empty
// ones included; the piece after the last separator only when it is not empty.
inline QStringList SplitLinkCodes(const QString& codes)
{
    QStringList pieces = codes.split(QLatin1Char('@'));
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

// A cycle chart asks for whole years (daily periods) or whole days (intraday periods).
inline void SetCycleChartRange(tagCommRequest& req, ChartFrameWindow* wnd, const QDate& today)
{
    const int p = req.nPeriodType;
    if (p >= PPT_DAY && p < PERIOD_COUNT) {
        const int years = wnd->GetDailyCycleCount() > 0 ? wnd->GetDailyCycleCount() : 2;
        const double end = QString::asprintf("%04d%02d%02d", today.year(), today.month(), today.day()).toDouble();
        const double start = QString::asprintf("%04d0101", today.year() - years + 1).toDouble();
        if (start != 0.0 && end != 0.0) {
            req.dStartDate[p] = start;
            req.dEndDate[p] = end;
            req.nTot[p] = 0;
        }
    } else if (p >= PPT_SECOND && p <= PPT_HOUR) {
        req.dStartDate[p] = 0.0;
        req.dEndDate[p] = 0.0;
        req.nTot[p] = 0;
        if (wnd->GetIntradayCycleCount() < 2)
            wnd->SetIntradayCycleCount(2);
        req.nIntradayCycle = wnd->GetIntradayCycleCount();
    }
}

} // namespace chart_host_requests

template <class Interface> tagCommRequest CChartCtrlBase<Interface>::FrameCommInfo(ChartFrame* frame)
{
    if (!frame || !frame->GetChartWnd())
        return tagCommRequest();
    return frame->GetChartWnd()->GetCommRequest(1, 0, 0);
}

template <class Interface> tagCommRequest CChartCtrlBase<Interface>::GetChartCommInfoByID(int frameId)
{
    return FrameCommInfo(GetChartManger(frameId));
}

template <class Interface> tagCommRequest CChartCtrlBase<Interface>::GetChartCommInfoByIndex(int index)
{
    return FrameCommInfo(GetChartIndexManger(index));
}

template <class Interface> tagCommRequest CChartCtrlBase<Interface>::GetCurrentCommInfo()
{
    if (m_arChartManager.isEmpty())
        return tagCommRequest();
    const int index = m_nCurrentChartIndex < 0 || m_nCurrentChartIndex >= m_arChartManager.size() ? 0 : m_nCurrentChartIndex;
    return FrameCommInfo(m_arChartManager[index]);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetCommRequestByID(int frameId, tagCommRequest request, ENChartDataEventType event)
{
    ChartFrame* frame = GetChartManger(frameId);
    if (frame && frame->GetChartWnd())
        frame->GetChartWnd()->SetCommRequest(request, event);
}

template <class Interface> void CChartCtrlBase<Interface>::SetFrameTitle(ChartFrame* frame, const tagCommRequest& req, int value)
{
    QString title = req.strName;
    if constexpr (!IsGraph)
        title += GetMarketCateInfo(req.nMarket);
    frame->SetCodePeriodValue(req.strCode, title, req.nPeriodType, value);
}

template <class Interface> void CChartCtrlBase<Interface>::RequestAllChart(int frameId)
{
    const QDate today = QDate::currentDate();
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        if (!frame || !frame->GetChartWnd() || (frameId >= 0 && frame->GetDlgCtrlID() != frameId))
            continue;
        ChartFrameWindow* wnd = frame->GetChartWnd();
        tagCommRequest req = wnd->GetCommRequest(1, !IsGraph && frameId == -2 ? 1 : 0, 0);
        const int p = req.nPeriodType;
        SetFrameTitle(frame, req, IsValidPeriodType(p) ? req.nPrdValue[p] : -1);
        wnd->ReInitChartData(0, -1, -1);
        if (wnd->GetObjPriceType() == 17)
            chart_host_requests::SetCycleChartRange(req, wnd, today);
        NotifyHost(frame->GetDlgCtrlID(), CHART_HOST_REQUEST, reinterpret_cast<LPARAM>(&req));
    }
}

template <class Interface>
void CChartCtrlBase<Interface>::RequestAllChart(int frameId, ENChartDataEventType event, tagCommRequest request)
{
    if (ChartFrame* frame = GetChartManger(frameId)) {
        if (ChartFrameWindow* wnd = frame->GetChartWnd()) {
            wnd->SetCommRequest(request, event);
            if (event == 9 || event == 10) {
                frame->SetEventObserveStatus(0);
                wnd->InitEventHistoryData();
                if constexpr (!IsGraph)
                    wnd->InitSystemTrading();
            }
        }
    }
    if (m_hWnd.Get())
        ::SendMessage(m_hWnd.Get(), WM_CHART_DATA_EVENT, chart_host_requests::DataEventWParam(event, request),
                      reinterpret_cast<LPARAM>(&request));
}

template <class Interface>
void CChartCtrlBase<Interface>::RequestLinks(const char16_t* codes, short periodType, short periodValue, short)
{
    const QStringList list = chart_host_requests::SplitLinkCodes(codes ? QString::fromUtf16(codes) : QString());
    if (list.isEmpty()) {
        MessageBeep(0xFFFFFFFF);
        DisplayUserMessage(QStringLiteral("[ERROR]Code List Is Null"), 1000);
        return;
    }
    ReleaseAllFrames();
    tagCommRequest req;
    req.nPeriodType = periodType;
    for (int i = 0; i < list.size() && i < CHART_FRAME_MAX; ++i) {
        const int id = AddChartFrame(0);
        req.strCode = list[i];
        ChartFrame* frame = GetChartManger(id);
        if (!frame)
            continue;
        if (frame->GetChartWnd())
            frame->GetChartWnd()->StartRequestCode(req.strCode, req.strName, req.nMarket, req.nGubun, 1, 1, -1);
        m_nCurrentChartIndex = int(m_arChartManager.size()) - 1;
        ChangeFrameFocus(1, 0);
        SetFrameTitle(frame, req, periodValue);
        NotifyHost(id, CHART_HOST_REQUEST, reinterpret_cast<LPARAM>(&req));
    }
}
