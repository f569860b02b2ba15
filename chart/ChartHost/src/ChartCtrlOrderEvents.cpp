// The trading side's order notices and trade marks, handed to the main panes of the frames
// they concern. The control keeps only the six buy and sell figures.

#include "ChartHost/ChartCtrl.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

namespace {

ChartFrameWindow* WindowOf(ChartFrame* frame)
{
    // The window handle is tested as well as the pointer, so a frame object whose window is not
    // created yet, or is already destroyed, counts as absent and nothing is sent to it.
    return frame && frame->GetSafeHwnd() ? frame->GetChartWnd() : nullptr;
}

CBasicBlock* PaneOf(ChartFrame* frame)
{
    ChartFrameWindow* window = WindowOf(frame);
    // One null result covers a missing frame, a frame without a live window and a window without a
    // main pane, so callers need a single test.
    return window ? window->GetBasicBlock() : nullptr;
}

} // namespace

void CChartCtrl::DoOrderErrorEvent(int frameId, int code)
{
    if (CBasicBlock* pane = PaneOf(GetChartManger(frameId)))
        pane->DoOrderErrorEvent(code);
}

void CChartCtrl::DoOrderAcceptEvent(int frameId, int code, QString key)
{
    if (ChartFrameWindow* window = WindowOf(GetChartManger(frameId)))
        window->DoOrderAcceptEvent(code, key);
}

void CChartCtrl::DoOrderDeleteEvent(int frameId, int mode)
{
    // An id of 0 or more names one frame, and if it is unknown the call ends without touching the
    // others. A negative id, such as -1, sends the deletion to the main pane of every managed
    // frame that has one.
    if (frameId >= 0) {
        if (CBasicBlock* pane = PaneOf(GetChartManger(frameId)))
            pane->DoOrderDeleteEvent(mode);
        return;
    }
    for (ChartFrame* frame : m_arChartManager)
        if (CBasicBlock* pane = PaneOf(frame))
            pane->DoOrderDeleteEvent(mode);
}

int CChartCtrl::DoOrderAddEvent(QString code, tagOrderLinkInfo info)
{
    // Every frame that shows the item gets the order line; the answer is always 1.
    for (ChartFrame* frame : m_arChartManager) {
        ChartFrameWindow* window = WindowOf(frame);
        // The comparison is exact and case-sensitive. It uses the separate code argument;
        // info.strItemCode is not looked at here.
        if (window && window->GetBaseCode() == code)
            window->DoOrderAddEvent(info);
    }
    return 1;
}

void CChartCtrl::DoOrderAcceptReal(tagOrderLinkInfo info)
{
    for (ChartFrame* frame : m_arChartManager) {
        ChartFrameWindow* window = WindowOf(frame);
        // Here the order record itself names the item, so strItemCode must be filled in the same
        // form as the frame's base code.
        if (window && window->GetBaseCode() == info.strItemCode)
            window->DoOrderAcceptReal(info);
    }
}

void CChartCtrl::SetHogaOrderPrice(int frameId, int which, double price, double unit)
{
    if (CBasicBlock* pane = PaneOf(GetChartManger(frameId)))
        pane->SetHogaOrderPrice(which, price, unit);
}

void CChartCtrl::InitTradeListInfo(int frameId, int list, int redraw)
{
    ChartFrameWindow* window = WindowOf(GetChartManger(frameId));
    if (!window || !window->GetBasicBlock())
        return;
    window->GetBasicBlock()->InitTradeArray(list);
    // Only the value 1 repaints; with 0 or 2 the list is reset and the screen keeps its old
    // picture until the next redraw.
    if (redraw == 1)
        window->RedrawChart();
}

void CChartCtrl::SetTradeArray(int frameId, QList<CTradeItem>& list0, QList<CTradeItem>& list1)
{
    if (CBasicBlock* pane = PaneOf(GetChartManger(frameId)))
        pane->SetTradeArray(list0, list1);
}

void CChartCtrl::SetTradeArray(int frameId, QList<CTradeItem>& list, double from, int mode, int which)
{
    if (CBasicBlock* pane = PaneOf(GetChartManger(frameId)))
        pane->SetTradeArray(list, from, mode, which);
}

void CChartCtrl::AddTradeItem(int frameId, CTradeItem item, int list)
{
    if (CBasicBlock* pane = PaneOf(GetChartManger(frameId)))
        pane->AddTradeItem(item, list);
}

void CChartCtrl::SetTradeBuySelInfo(double a, double b, double c, double d, double e, double f)
{
    // The six figures are replaced together and belong to the control, not to a frame.
    // GetTradeBuySelInfo hands them back in the same order.
    m_tradeBuySelInfo = {{a, b, c, d, e, f}};
}

int CChartCtrl::GetTradeBuySelInfo(double& a, double& b, double& c, double& d, double& e, double& f)
{
    const double* v = m_tradeBuySelInfo.values;
    a = v[0], b = v[1], c = v[2], d = v[3], e = v[4], f = v[5];
    return 1;
}

int CChartCtrl::GetTradeArray(int frameId, int list, QList<CTradeItem>& out)
{
    CBasicBlock* pane = PaneOf(GetChartManger(frameId));
    // On 0 the caller's list is left as it was, so the result must be checked before the list is
    // read.
    if (!pane)
        return 0;
    pane->GetTradeArray(list, out);
    return 1;
}

void CChartCtrl::SetAmount1PointValue(int frameId, double value)
{
    if (ChartFrameWindow* window = WindowOf(GetChartManger(frameId)))
        window->SetAmount1PointValue(value);
}
