#pragma once

// What is dropped on the control (0x82F): the drag ends with the screen point and a text
// naming an object, a frame or an item; the frame under the point takes it. Any program
// can send the message: a text naming a frame outside the list or an empty item is ignored
// with a log line. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartDropText.h"
#include "ChartHostLog.h"
#include "ChartScreenPoint.h"

#include "platform/Sound.h"

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnDataDropEvent(WPARAM wParam, LPARAM lParam)
{
    using chart_host::DropKind;
    const QString text = lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)) : QString();
    if (text.isEmpty())
        return -1;
    const int found = FrameIndexAtScreenPoint(chart_host::UnpackScreenPoint(DWORD(wParam)));
    if (found < 0)
        return -1;
    const chart_host::DropText drop = chart_host::ParseDropText(text, IsGraph);
    ChartFrame* frame = m_arChartManager[found];

    if (drop.kind == DropKind::Frame) {
        if (drop.name.isEmpty())
            return 0;
        const int source = chart_host::DroppedFrameIndex(drop, m_nChartFrameSize);
        if (source < 0) {
            qCWarning(lcChartHost) << "frame drop names no frame:" << text;
            return 0;
        }
        if (source == found)
            return 0;
        return SwapChartFrame(source, found, 1) == 1 ? 1 : 0;
    }

    ChartFrameWindow* window = frame->GetChartWnd();
    if (!window) {
        qCWarning(lcChartHost) << "drop on a frame without its chart window:" << text;
        return -1;
    }
    if (drop.kind != DropKind::Item) {
        if (drop.name.isEmpty()) {
            qCWarning(lcChartHost) << "drop names no object:" << text;
            return 1;
        }
        // Logic-file objects say whether their logic is one of the system's; market and
        // volume objects are not logic files.
        const bool logic = drop.kind != DropKind::Market && drop.kind != DropKind::Volume;
        const int system = logic ? window->GetSystemChartObj(drop.objectKind, drop.name) : 0;
        window->AddFMChartObject(ENObjectKindType(drop.objectKind), drop.yScale, drop.name, system);
        return 1;
    }

    if (drop.code.isEmpty()) {
        qCWarning(lcChartHost) << "item drop names no item:" << text;
        return -1;
    }
    if (window->CheckOverlapCode(drop.code, drop.market) == 1) {
        DisplayUserMessage(QStringLiteral("이미 존재하는 종목입니다"), 1000);
        MessageBeep(0xFFFFFFFF);
        return -1;
    }
    tagCommRequest request = window->GetCommRequest(1, 0, 0);
    window->StartRequestCode(drop.code, drop.itemName, drop.market, drop.group, 1, 0, -1);
    request.strCode = drop.code;
    request.strName = drop.itemName;
    request.nMarket = drop.market;
    request.nGubun = drop.group;
    request.nQueryType = 2;
    NotifyHost(frame->GetDlgCtrlID(), 3, reinterpret_cast<LPARAM>(&request));
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::DoDropEvent(QString text, CPoint screen)
{
    ChartFrame* frame = GetChartIndexManger(m_nCurrentChartIndex);
    if (ChartFrameWindow* window = frame && frame->GetSafeHwnd() ? frame->GetChartWnd() : nullptr)
        window->DoDropEvent(text, QPoint(screen.x, screen.y));
}
