#pragma once

// Real-time records and the market clock from the host: records go to every frame (each
// takes what concerns it), the clock opens the empty bars of second, minute and hour
// frames whose next bar began without a trade. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartCtrlReceive.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/TimeValues.h"

#include <QFile>

template <class Interface>
int CChartCtrlBase<Interface>::RegisterRealKey(int frameId, const char16_t* code, const char16_t* name,
                                               const char16_t* key, int market, short kind)
{
    using chart_host_receive::WideText;
    ChartFrameWindow* wnd = AnsweringWindow(frameId);
    if (!wnd)
        return 0;
    return wnd->RegisterRealKey(WideText(code), WideText(name), WideText(key), market, kind);
}

template <class Interface>
int CChartCtrlBase<Interface>::ReceiveReal(const char16_t* key, tagRealRecvData_NUM* records, int count, int value,
                                           const char16_t* text)
{
    using chart_host_receive::WideText;
    const QString code = WideText(key);
    if (code.isEmpty())
        return -1;
    const QString alternative = WideText(text);
    for (qsizetype i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (ChartFrameWindow* wnd = frame ? frame->GetChartWnd() : nullptr)
            wnd->ProcessRealData(code, records, count, value, alternative);
    }
    return 1;
}

template <class Interface>
int CChartCtrlBase<Interface>::ReceiveRealMarket(const char16_t* key, tagRealRecvData_NUM* records, int count, int kind)
{
    const QString code = chart_host_receive::WideText(key);
    for (qsizetype i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        ChartFrameWindow* wnd = frame && frame->GetSafeHwnd() ? frame->GetChartWnd() : nullptr;
        if (!wnd)
            continue;
        // Program trading feeds the three program-trading series of the frame.
        if (kind == 95) {
            for (int series = 0; series < 3; ++series)
                wnd->ProcessRealProgramTrade(series, records, count);
        } else {
            wnd->ProcessRealMarket(code, records, count, kind);
        }
    }
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::MatchCurrentDateTime(double dateTime, int value)
{
    if (m_arTimerID.isEmpty())
        return;
    m_dCurrentDateTime = dateTime;
    m_dOrgCurrentDateTime = dateTime;
    if (m_bFirstDateTimeMatch) {
        for (qsizetype i = 0; i < m_arChartManager.size(); ++i) {
            if (ChartFrameWindow* wnd = m_arChartManager[i] ? m_arChartManager[i]->GetChartWnd() : nullptr)
                wnd->InitForecastClose();
        }
        m_bFirstDateTimeMatch = FALSE;
    }
    if constexpr (!IsGraph)
        MakeLocalTimerData(value);
}

template <class Interface> int CChartCtrlBase<Interface>::MakeLocalTimerData(int value)
{
    const double now = m_dCurrentDateTime;
    const int focused = GetCurrentChartID();
    int made = 0;
    const QList<WORD> timers = m_arTimerID;
    for (const WORD id : timers) {
        ChartFrameWindow* wnd = FrameWindow(id);
        if (!wnd)
            continue;
        wnd->SetServerTime(now);
        const int period = wnd->GetPacketPeriodType();
        if (period < PPT_SECOND || period > PPT_HOUR)
            continue;
        wnd->MakeLocalTimerCompare(value, now);
        const int market = wnd->GetBaseMarketCode().toInt();
        if (IsIndustryMarket(market))
            continue;
        if (market != 1193 && wnd->GetBaseMarketStatus() != 0) {
            wnd->SetMarketStatusPending(1);
            continue;
        }
        const int unit = wnd->GetDataPeriodValue(period);
        if (wnd->IsEmptyTimerBar() == 0 || unit <= 0 || unit > 100000)
            continue;
        const int seconds = period == PPT_SECOND ? unit : period == PPT_MINUTE ? unit * 60 : unit * 3600;
        // A frame without records has no bar to follow: it waits for its first trade
        // instead of getting a bar at an undefined time on every tick.
        const double last = wnd->GetPacketLastDateTime(0);
        if (last == DBL_MAX)
            continue;
        const double next = CalcNextDateTime(last, seconds, period);
        if (next == DBL_MAX || next >= now + 1)
            continue;
        wnd->SetLastLocalBarTime(next);
        wnd->AddTimerBar(next, DBL_MAX, DBL_MAX, 0.0, 0.0, 0);
        if (id == focused)
            ++made;
    }
    return made;
}

template <class Interface> void CChartCtrlBase<Interface>::SetTimerLogicMode(int frameId, int market)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetTimerLogicMode(market);
}

template <class Interface> void CChartCtrlBase<Interface>::SetLoginToDate(int date)
{
    m_strLogInfoPath = GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("ChartLogInfo.log");
    if (QFile::exists(m_strLogInfoPath))
        QFile::remove(m_strLogInfoPath);
    m_nLoginDate = date;
    for (qsizetype i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        ChartFrameWindow* wnd = frame && frame->GetSafeHwnd() ? frame->GetChartWnd() : nullptr;
        if (wnd)
            wnd->SetLoginToDate(date);
    }
}
