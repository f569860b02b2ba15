#pragma once

// The host's direct data operations on a frame named by id: handed on unchanged, with the
// result of the frame or, without the frame, the default. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

template <class Interface> void CChartCtrlBase<Interface>::SetBaseMarketStartDT(int frameId, double time)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetBaseMarketStartDT(time);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBaseMarketEndDT(int frameId, double time)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetBaseMarketEndDT(time);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBaseMarketDSHogaDT(int frameId, double time)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetBaseMarketDSHogaDT(time);
}

template <class Interface> void CChartCtrlBase<Interface>::ClearHeadQueryData(int frameId)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ClearHeadQueryData();
}

template <class Interface> void CChartCtrlBase<Interface>::ClearCurrencyQueryData(int frameId)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ClearCurrencyQueryData();
}

template <class Interface> void CChartCtrlBase<Interface>::SetMainGMTBaseTime(int frameId, int base)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetMainGMTBaseTime(base);
}

template <class Interface> int CChartCtrlBase<Interface>::IsModifiedPrcData(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->IsModifiedPrcData() : 0;
}

template <class Interface> int CChartCtrlBase<Interface>::GetRealPacketTotSize(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetRealPacketTotSize() : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetRealPacketMemSize(int frameId, int which)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetRealPacketMemSize(which) : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowAllStatus(int frameId, int showAll)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetShowAllStatus(showAll);
}

template <class Interface> void CChartCtrlBase<Interface>::ClearAllChartData(int frameId, int redraw)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ClearAllChartData(redraw);
}

template <class Interface> int CChartCtrlBase<Interface>::IsDataShowAll(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->IsDataShowAll() : 0;
}

template <class Interface> void CChartCtrlBase<Interface>::SetEmptyChartKind(int frameId, int kind)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetEmptyChartKind(kind);
}

template <class Interface> void CChartCtrlBase<Interface>::SetEmptyDateTime(int frameId, double start, double end)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetEmptyDateTime(start, end);
}

template <class Interface> void CChartCtrlBase<Interface>::SetEmptyFillCount(int frameId, int before, int after)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetEmptyFillCount(before, after);
}

template <class Interface> void CChartCtrlBase<Interface>::SetLastViewSize(int frameId, int count)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetLastViewSize(count);
}

template <class Interface> void CChartCtrlBase<Interface>::SetMaxDataSize(int frameId, int count)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetMaxDataSize(count);
}

template <class Interface> int CChartCtrlBase<Interface>::GetMaxDataSize(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetMaxDataSize() : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetCurrentPriceIndex(int frameId, int index)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetCurrentPriceIndex(index);
}

template <class Interface> void CChartCtrlBase<Interface>::CancelRequest(int frameId, int)
{
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetChartWnd() && (frameId < 0 || frame->GetDlgCtrlID() == frameId))
            frame->GetChartWnd()->CancelRequest(1);
}
