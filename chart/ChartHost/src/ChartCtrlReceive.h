#pragma once

// The answers the host hands back for a frame's request, the marks around a query and
// the frame's sizes and dates, each handed to the frame named by id; and the list of frames
// that take part in the local timer bars. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/HeadRecord.h"

#include "platform/Sound.h"

namespace chart_host_receive {

inline QString WideText(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// The head record is a block of 143 UTF-16 units; a host that ends it early with a zero is
// read up to there, never past the block.
inline QString HeadRecordText(const char16_t* record)
{
    qsizetype n = 0;
    while (record && n < HEAD_RECORD_UNITS && record[n] != u'\0')
        ++n;
    return record ? QString::fromUtf16(record, n) : QString();
}

} // namespace chart_host_receive

template <class Interface> ChartFrameWindow* CChartCtrlBase<Interface>::FrameWindow(int frameId)
{
    ChartFrame* frame = GetChartManger(frameId);
    return frame ? frame->GetChartWnd() : nullptr;
}

template <class Interface> int CChartCtrlBase<Interface>::ReceiveHeadQuery(int frameId, const char16_t* a, int b, const char16_t* c)
{
    ChartFrameWindow* wnd = AnsweringWindow(frameId);
    if (!wnd)
        return 0;
    return wnd->ReceiveHeadQuery(chart_host_receive::WideText(a), b, chart_host_receive::HeadRecordText(c));
}

template <class Interface>
int CChartCtrlBase<Interface>::ReceiveQuery(int frameId, const char16_t* code, const char16_t* name, const char16_t* realKey,
                                            int market, short kind, void* data, void* series1, void* series2,
                                            void* series3, int more, int last)
{
    using chart_host_receive::WideText;
    ChartFrameWindow* wnd = AnsweringWindow(frameId);
    if (!wnd)
        return -1;
    int result = wnd->ReceiveQuery(WideText(code), WideText(name), WideText(realKey), market, data, series1, series2,
                                   series3, kind, more, last);
    const int period = wnd->GetPacketPeriodType();
    if ((kind == 0 || kind == -100) && period >= PPT_SECOND && period <= PPT_HOUR)
        AddTimerID(frameId);
    if (ChartFrameWindow* focusWnd = FocusedPriceAnswerWindow(frameId, kind))
        result = focusWnd->GetPacketTotSize();
    return result;
}

template <class Interface> ChartFrameWindow* CChartCtrlBase<Interface>::AnsweringWindow(int frameId)
{
    ChartFrame* frame = GetChartManger(frameId);
    if (!frame)
        return nullptr;
    ChartFrameWindow* wnd = frame->GetChartWnd();
    if (!wnd) {
        MessageBeep(0xFFFFFFFF);
        DisplayUserMessage(QStringLiteral("[ERROR]Chart Handle Is Null"), 1000);
    }
    return wnd;
}

template <class Interface> ChartFrameWindow* CChartCtrlBase<Interface>::FocusedPriceAnswerWindow(int frameId, short kind)
{
    const int focused = m_nCurrentChartIndex < 0 || m_nCurrentChartIndex >= m_arChartManager.size() ? 0 : m_nCurrentChartIndex;
    ChartFrame* focus = GetChartIndexManger(focused);
    ChartFrameWindow* focusWnd = focus && focus->GetSafeHwnd() ? focus->GetChartWnd() : nullptr;
    if (!focusWnd || focus->GetDlgCtrlID() != frameId || kind > 2)
        return nullptr;
    const int priceKind = focusWnd->GetObjPriceType();
    return priceKind < 10 || priceKind == 15 || priceKind == 18 ? focusWnd : nullptr;
}

template <class Interface> void CChartCtrlBase<Interface>::SetQueryEvent(int frameId, int hold)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetQueryEvent(hold);
}

template <class Interface> void CChartCtrlBase<Interface>::SetMainQueryRecieved(int frameId, int received)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetMainQueryRecieved(received);
}

template <class Interface> void CChartCtrlBase<Interface>::SetRealCommStatus(int frameId, int state)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetRealCommStatus(state);
}

template <class Interface> void CChartCtrlBase<Interface>::DoQueryEventPrepare(int frameId, int a, int b, int c, int d)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->DoQueryEventPrepare(a, b, c, d);
}

template <class Interface>
void CChartCtrlBase<Interface>::DoQueryEventComplete(int frameId, int a, int b, int c, int d, ENDataParsingType parsing, int e)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->DoQueryEventComplete(a, b, c, d, parsing, e);
}

template <class Interface> int CChartCtrlBase<Interface>::GetPacketTotSize(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetPacketTotSize() : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetPacketViewSize(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetPacketViewSize() : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::SetPacketViewSize(int frameId, int count)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->SetPacketViewSize(count) : -1;
}

template <class Interface> double CChartCtrlBase<Interface>::GetStartDateTime(int frameId, int kind, int inView)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetStartDateTime(kind, inView) : DBL_MAX;
}

template <class Interface> double CChartCtrlBase<Interface>::GetEndDateTime(int frameId, int kind, int inView)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetEndDateTime(kind, inView) : DBL_MAX;
}

template <class Interface> void CChartCtrlBase<Interface>::AddTimerID(int frameId)
{
    DeleteTimerID(frameId);
    const WORD id = WORD(frameId);
    if (!m_arTimerID.contains(id))
        m_arTimerID.append(id);
}

template <class Interface> void CChartCtrlBase<Interface>::DeleteTimerID(int frameId)
{
    if (m_arTimerID.isEmpty())
        return;
    if (frameId < 0)
        m_arTimerID.clear();
    else
        m_arTimerID.removeOne(WORD(frameId));
}
