#pragma once

// The small input events the control acts on itself: the two-step frame focus of a press
// and a release, the frames' control events, the skinned buttons' tips and the keys it
// hands to the focused frame's chart window. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartCtrlConcern.h"
#include "ChartHostLog.h"
#include "ChartKeys.h"
#include "ChartScreenPoint.h"
#include "ChartTaskAllBar.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>

namespace chart_host {

// The record a skinned button sends with its tip: its window first; the graph control
// reads a request code second (675 hides).
struct tagSkinTipRequest {
    HWND hWnd = 0;
    int nCode = 0;
};
constexpr int kSkinTipHideCode = 675;
// The view-count edit of a frame's scroll bar.
constexpr int kViewCountEditId = 23073;

} // namespace chart_host

template <class Interface> void CChartCtrlBase<Interface>::HideTitleTip()
{
    if (m_wndTitleTip.IsShown()) {
        m_wndTitleTip.SetToolTip(CRect(), QString());
        m_wndTitleTip.Hide();
    }
    m_nToolTipOwnerID = 0;
}

template <class Interface> void CChartCtrlBase<Interface>::ShowToolTipWnd(int show)
{
    if (show == 0)
        HideTitleTip();
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnUserLButtonDown(WPARAM, LPARAM lParam)
{
    const CPoint point = chart_host::UnpackScreenPoint(DWORD(lParam));
    ChangeScrollBarPos(point);
    HideTitleTip();
    if (!IsGraph && (m_bChartFrameMax || m_nChartFrameSize < 2))
        return -1;
    const int index = FrameIndexAtScreenPoint(point);
    if (index >= 0 && index != m_nCurrentChartIndex) {
        // Marked at once, told to the host only by the release, which then always sees a
        // change (even when it ends on the pressed frame).
        m_nCurrentChartIndex = index;
        ChangeFrameFocus(0, 0);
        m_nCurrentChartIndex = -1;
    }
    return 0;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnMsgCtrlEvent(WPARAM wParam, LPARAM lParam)
{
    const int code = int(DWORD(wParam));
    const auto text = [lParam] {
        return lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)) : QString();
    };
    switch (code) {
    case 7:
    case 8:
        if constexpr (!IsGraph) {
            // The registry first; the task bar's favourites follow only a change.
            const QString entry = text();
            if (code == 7 ? RegisterConcIndica(entry) == 1 : UnRegisterConcIndica(entry) == 1)
                chart_host::TaskBarFavouriteChanged(m_pTaskBar, entry, code == 7);
        }
        break;
    case 11:
        if (lParam == 1)
            DisplayUserMessage(QStringLiteral("[추세선]연속그리기 해제"), 500);
        ChangeANALToolType(ENANALToolType(-1), 0, 0);
        break;
    case 25: {
        const int index = FocusedIndexInRange();
        ChartFrame* frame = m_arChartManager.value(index);
        ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
        if (!window || index >= m_nChartFrameSize)
            break;
        const tagCommRequest request = window->GetCommRequest(1, 0, 0);
        const int period = request.nPeriodType;
        frame->SetCodePeriodValue(QString(), request.strName + text(), period,
                                  IsValidPeriodType(period) ? request.nPrdValue[period] : -1);
        break;
    }
    case 26:
        // The bars follow a frame whose kinds changed: the tool bar's buttons, and the task
        // bar's chart-type marks, read again from the frame it already shows.
        if (m_pToolBar)
            m_pToolBar->ResetBtnStatus(-1);
        if (m_pTaskBar)
            m_pTaskBar->ChangeFrameWnd(nullptr, 1);
        break;
    default:
        break;
    }
    return 1;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnXSkinToolTip(WPARAM wParam, LPARAM lParam)
{
    const auto* request = reinterpret_cast<const chart_host::tagSkinTipRequest*>(lParam);
    if (!request)
        return -1;
    const bool hideAsked = IsGraph && request->nCode == chart_host::kSkinTipHideCode;
    if (hideAsked)
        m_nToolTipOwnerID = 0;
    if (m_nToolTipOwnerID != 0 && HWND(m_nToolTipOwnerID) == request->hWnd)
        return -1;
    if (!GetSafeHwnd())
        return -1;
    if (m_wndTitleTip.IsShown() || hideAsked) {
        // Another button's tip: this request only hides it; the next one shows its own.
        if (m_wndTitleTip.IsShown()) {
            m_wndTitleTip.SetToolTip(CRect(), QString());
            m_wndTitleTip.Hide();
        }
        if constexpr (IsGraph)
            m_nToolTipOwnerID = 0;
        return -1;
    }
    const QString given = wParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam)) : QString();
    const QString tipText = IsGraph ? given : given + QLatin1Char('\n');
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const QWidget* owner = m_nToolTipOwnerID ? qobject_cast<QWidget*>(WindowOwner(HWND(m_nToolTipOwnerID))) : nullptr;
    const int ownerHeight = owner ? owner->height() : 0;
    const QSize extent = fontMetrics().size(0, tipText);
    const CRect tip(cursor.x(), cursor.y() - 6 + ownerHeight, cursor.x() + extent.width(),
                    cursor.y() - 6 + ownerHeight + extent.height());
    m_wndTitleTip.SetToolTip(CRect(cursor.x() - 1, cursor.y() - 1, cursor.x() + 1, cursor.y() + 1), tipText);
    m_wndTitleTip.Show(tip, tipText, 0);
    m_nToolTipOwnerID = int(request->hWnd);
    m_strToolTipText = tipText;
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::DoTranslateMessage(int frameId, MSG* message)
{
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->DoTranslateMessage(message);
}

template <class Interface> bool CChartCtrlBase<Interface>::PreTranslateInput(QWidget* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (m_nToolTipOwnerID == 0 || WindowFromObject(receiver) == HWND(m_nToolTipOwnerID) || !m_wndTitleTip.IsShown())
            return false;
        HideTitleTip();
        return true;
    }
    if (event->type() != QEvent::KeyPress || m_nChartFrameSize <= 0)
        return false;
    const bool scrollIndexValid = m_nScrollBarFrameIndex >= 0 && m_nScrollBarFrameIndex < m_nChartFrameSize;
    ChartFrame* frame = m_arChartManager.value(scrollIndexValid ? m_nScrollBarFrameIndex : FocusedIndexInRange());
    QWidget* focus = QApplication::focusWidget();
    if (!frame || !focus)
        return false;
    if (GetDlgCtrlID(focus) == chart_host::kViewCountEditId) {
        // The view-count edit keeps its keys; its scroll bar answers them itself.
        return false;
    }
    ChartFrameWindow* window = frame->GetChartWnd();
    if (!window || !dynamic_cast<ChartFrameWindow*>(focus))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    MSG message{};
    message.hwnd = WindowFromObject(focus);
    message.message = WM_KEYDOWN;
    message.wParam = chart_host::ChartVirtualKey(key);
    message.lParam = KeyMessageData(key);
    window->DoTranslateMessage(&message);
    return chart_host::IsConsumedChartKey(UINT(message.wParam));
}
