/*
 * Forwards calls from the control to the chart window inside a frame: a method finds the frame,
 * checks that it and its window exist, then passes the call on. When nothing is found, text
 * getters return an empty QString, numeric getters and SetBaseMarketStatus return -1, and the void
 * methods do nothing. The passes over the list skip entries that cannot take the call, so one
 * unfinished frame does not stop the rest.
 */
#pragma once

// The frames' items and values read by index, by id or for the focused frame, and the
// passes over every frame (period values, recalculation, redraw). Compiled once for both
// controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

template <class Interface> QString CChartCtrlBase<Interface>::GetChartBaseCode(int index)
{
    // No range check is needed here: GetChartIndexManger returns null for a negative or too large
    // index.
    ChartFrame* frame = GetChartIndexManger(index);
    return frame && frame->GetChartWnd() ? frame->GetChartWnd()->GetBaseCode() : QString();
}

template <class Interface> QString CChartCtrlBase<Interface>::GetChartBaseName(int index)
{
    ChartFrame* frame = GetChartIndexManger(index);
    return frame && frame->GetChartWnd() ? frame->GetChartWnd()->GetBaseName() : QString();
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartBasePeriod(int index)
{
    ChartFrame* frame = GetChartIndexManger(index);
    return frame && frame->GetChartWnd() ? frame->GetChartWnd()->GetPacketPeriodType() : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::SetBaseMarketStatus(int index, int status)
{
    ChartFrame* frame = GetChartIndexManger(index);
    if (!frame || !frame->GetChartWnd())
        return -1;
    frame->GetChartWnd()->SetBaseMarketStatus(status);
    return 1;
}

template <class Interface> QString CChartCtrlBase<Interface>::GetBaseRealKey(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetBaseRealKey() : QString();
}

template <class Interface> int CChartCtrlBase<Interface>::GetDataPeriodValue(int period)
{
    // GetCurrentChartIndex turns a stale or negative focus into 0, so the first frame answers in
    // that case.
    ChartFrame* frame = GetChartIndexManger(GetCurrentChartIndex());
    if (!frame || !frame->GetSafeHwnd() || !frame->GetChartWnd())
        return -1;
    return frame->GetChartWnd()->GetDataPeriodValue(period);
}

template <class Interface> void CChartCtrlBase<Interface>::SetDataPeriodValue(int period, int value)
{
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetSafeHwnd() && frame->GetChartWnd())
            frame->GetChartWnd()->SetDataPeriodValue(period, value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetCyclePeriodCount(int frameId, int count)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    if (!wnd)
        return;
    // Relies on the period types being ordered, with the intraday ones below PPT_DAY. PPT_DAY
    // itself takes the daily branch.
    if (wnd->GetPacketPeriodType() >= PPT_DAY)
        wnd->SetDailyCycleCount(count);
    else
        wnd->SetIntradayCycleCount(count);
}

template <class Interface> void CChartCtrlBase<Interface>::CalculateChart()
{
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        if (!frame || !frame->GetChartWnd())
            continue;
        // The query event is cleared before the calculation and the redraw, so both run with it at
        // 0.
        frame->GetChartWnd()->SetQueryEvent(0);
        frame->GetChartWnd()->CalculateChart();
        frame->GetChartWnd()->RedrawChart();
    }
}

template <class Interface> void CChartCtrlBase<Interface>::RedrawChart()
{
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        if (!frame || !frame->GetChartWnd())
            continue;
        frame->GetChartWnd()->SetQueryEvent(0);
        frame->GetChartWnd()->RedrawChart();
    }
}
