/*
 * Looks a frame up by its id on every call and forwards the call to that frame's chart window; no
 * window pointer is kept between calls, so a frame replaced meanwhile is found anew. Setters drop
 * the call silently when the lookup gives null. Getters then answer a value that depends on the
 * method: 0 for the yes/no questions and AdjustAllDTList, -1 for sizes and for adding or inserting
 * records, DBL_MAX for a single price value, a default record for GetUserPrcBasic. CancelRequest
 * walks the frame list itself instead, because it also accepts an id that means every frame.
 */
#pragma once

// The host's direct data operations on a frame named by id: handed on unchanged, with the
// result of the frame or, without the frame, the default. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

template <class Interface> void CChartCtrlBase<Interface>::SetBaseMarketStartDT(int frameId, double time)
{
    // The host gets no sign when the id matches nothing and the time is dropped, so the frame has
    // to exist before its market times are set.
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
    // The 0 also covers a missing frame, so a host that must tell "not modified" from "no such
    // frame" has to check the id by other means.
    return wnd ? wnd->IsModifiedPrcData() : 0;
}

template <class Interface> int CChartCtrlBase<Interface>::GetRealPacketTotSize(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    // -1 keeps a missing frame apart from a frame whose size is really 0.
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

// A negative id reaches every frame that has a chart window; any other id reaches the frames whose
// control id equals it. With three frames, -1 cancels in all three, while 5 cancels just where
// GetDlgCtrlID() is 5. The second parameter is ignored: the window is given 1 whatever the host
// passes.
template <class Interface> void CChartCtrlBase<Interface>::CancelRequest(int frameId, int)
{
    // std::as_const keeps the range-for from detaching, that is copying, a shared Qt list just to
    // read it.
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetChartWnd() && (frameId < 0 || frame->GetDlgCtrlID() == frameId))
            frame->GetChartWnd()->CancelRequest(1);
}

template <class Interface> int CChartCtrlBase<Interface>::AdjustAllDTList(int frameId, int a, int b)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->AdjustAllDTList(a, b) : 0;
}

template <class Interface> void CChartCtrlBase<Interface>::ClearAllANALData(int frameId, int a, int b)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ClearAllANALData(a, b);
}

template <class Interface> int CChartCtrlBase<Interface>::AddUserSameDataPrcBasic(int frameId, int a, int b, int c, int d)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->AddUserSameDataPrcBasic(a, b, c, d) : -1;
}

// The record comes by value, so the host's own struct keeps its members whatever the window does
// with the copy. The plain integers after it are told apart by position alone; swapping two of
// them still compiles.
template <class Interface> int CChartCtrlBase<Interface>::AddUserDataPrcBasic(int frameId, tagPacketCoreData record, int a, int b, int c, int d)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->AddUserDataPrcBasic(record, a, b, c, d) : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::AddDeriveDataBasic(int frameId, tagPacketCoreData record, int a, int b, int c)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->AddDeriveDataBasic(record, a, b, c) : -1;
}

// The index stands before the record here and in InsertUserPrcBasic, while the adding methods
// start with the record.
template <class Interface> int CChartCtrlBase<Interface>::InsertDeriveDataBasic(int frameId, int index, tagPacketCoreData record, int a, int b)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->InsertDeriveDataBasic(index, record, a, b) : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::InsertUserPrcBasic(int frameId, int index, tagPacketCoreData record, int a, int b)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->InsertUserPrcBasic(index, record, a, b) : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::UpdateUserPrcBasic(int frameId, tagPacketCoreData record, int a)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->UpdateUserPrcBasic(record, a);
}

// Changes one column of a record, where UpdateUserPrcBasic hands over a whole one.
template <class Interface> void CChartCtrlBase<Interface>::UpdateUserPrcValue(int frameId, double value, ENPacketDataType column, int a)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->UpdateUserPrcValue(value, column, a);
}

template <class Interface> double CChartCtrlBase<Interface>::GetUserPrcValue(int frameId, ENPacketDataType column, int a, int b)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    // DBL_MAX marks "no value", since 0 could pass for a price. Callers must test for it before
    // calculating with the answer.
    return wnd ? wnd->GetUserPrcValue(column, a, b) : DBL_MAX;
}

template <class Interface> tagPacketCoreData CChartCtrlBase<Interface>::GetUserPrcBasic(int frameId, int a, int b)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    // A default record carries no failure code of its own, so the caller cannot learn from it for
    // certain whether the frame was found.
    return wnd ? wnd->GetUserPrcBasic(a, b) : tagPacketCoreData();
}
