#pragma once

// The control object: construction, its window, destruction. Compiled once for both
// controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/ChartHostResources.h"

#include "ChartCtrlMessageMap.h"
#include "ChartHostLog.h"
// The event bar and the alarm list.
#include "ChartEventBar.h"
#include "EventAlarmDlg.h"
#include "MenuImages.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartPaint/BasicBlock.h"
#include "ResourceStore/MenuXP.h"

#include "platform/DlgCtrlId.h"
#include "platform/PreTranslateChain.h"
#include "platform/WinStyles.h"

#include <QImage>
#include <QMenu>

static_assert(WM_CHART_HOST_NOTIFY == WM_CHART_HOST_EVENT, "the control and its panes notify the host alike");

template <class Interface> CChartCtrlBase<Interface>::CChartCtrlBase() = default;

template <class Interface> CChartCtrlBase<Interface>::~CChartCtrlBase()
{
    // A control deleted without DestroyWindow still ends its frames.
    if (m_hWnd.Get())
        ::DestroyWindow(m_hWnd.Get());
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        DestroyFrame(frame);
    m_arChartManager.clear();
}

template <class Interface> BOOL CChartCtrlBase<Interface>::Create(DWORD style, const CRect& rect, QWidget* parent, UINT id)
{
    if (!CreateEx(0, style, rect, parent, id))
        return FALSE;
    m_pParentWnd = parent;
    return TRUE;
}

template <class Interface>
BOOL CChartCtrlBase<Interface>::CreateEx(DWORD exStyle, DWORD style, const CRect& rect, QWidget* parent, UINT id)
{
    chart_host::DllInstanceSwitcher resources;
    // A child window needs its parent, as the window system demands.
    if (m_hWnd.Get() || ((style & WS_CHILD) && !parent))
        return FALSE;
    setParent(parent);
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    SetDlgCtrlID(this, int(id));
    m_hWnd.Create(this, this);
    if (style & WS_VISIBLE)
        show();

    m_wndTitleTip.Create(this);
    m_wndTitleTip.SetControlToolTip(1);
    m_wndTitleTip.SetDelay(500);

    m_menuConfig = std::make_unique<QMenu>();
    m_menuConfig->setObjectName(QString::number(chart_host::kChartConfigMenuId));
    // The control's menus are drawn in the XP look.
    CMenuXP::EnableXPLook(this, TRUE);
    CMenuXP::ApplyXPLookToWindowMenu(this, m_menuConfig.get());

    // Keys for the focused frame's chart window and the end of a button's tip.
    CPreTranslateChain::Register(this, [this](QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslateInput(receiver, event);
    });

    m_imgMenu = chart_host::ResourceMaskedImages(chart_host::MenuImagesResource(), IsGraph ? QSize(16, 15) : QSize(16, 16),
                                                 chart_host::kMenuImagesMask);
    return TRUE;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd();
    case WM_NCDESTROY:
        hide();
        m_hWnd.Reset();
        return 0;
    case WM_SIZE:
        OnSize(UINT(wParam), LOWORD(DWORD_PTR(lParam)), HIWORD(DWORD_PTR(lParam)));
        return 0;
    case WM_COMMAND:
        // The chart control's workspace menu item; every other command goes on.
        if constexpr (!IsGraph)
            if (LOWORD(wParam) == chart_host::CMD_TOPBAR_POPUP_WORKS_SL && HIWORD(wParam) == 0)
                return OnTopbarPopupWorksSl();
        return DefWindowProc(m_hWnd.Get(), message, wParam, lParam);
    default: {
        LRESULT result = 0;
        if (OnFrameLayoutMessage(message, wParam, lParam, result))
            return result;
        if (const chart_host::CtrlMessageEntry* entry = chart_host::FindCtrlMessage<IsGraph>(message))
            return OnCtrlMessage(entry->handler, wParam, lParam);
        return DefWindowProc(m_hWnd.Get(), message, wParam, lParam);
    }
    }
}

template <class Interface> void CChartCtrlBase<Interface>::OnDestroy()
{
    DeleteTimerID(-1);
    if constexpr (!IsGraph)
        m_AdjustGaps.Clear();
    m_totProperty.m_charts.clear();

    m_nChartFrameSize = 0;
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        try {
            if constexpr (!IsGraph) {
                if (frame && frame->GetSafeHwnd() && frame->GetChartWnd())
                    if (CBasicBlock* pane = frame->GetChartWnd()->GetBasicBlock())
                        pane->SetChartCtrlDestroy(TRUE);
            }
            DestroyFrame(frame);
        } catch (...) {
            qCWarning(lcChartHost) << "a frame failed while the control was destroyed";
            break;
        }
    }
    m_arChartManager.clear();
    m_arChartManager.squeeze();

    DestroyChtCtrlBar();
    // The tab bar, when the bars' teardown left it.
    DestroyTabBar();
    if (m_pMessageDlg) {
        m_pMessageDlg->DestroyWindow();
        delete m_pMessageDlg;
        m_pMessageDlg = nullptr;
    }
    // The event alarm window and the event bar go with the control.
    delete m_pEventAlarmDlg;
    m_pEventAlarmDlg = nullptr;
    delete m_pEventBar;
    m_pEventBar = nullptr;
    m_imgMenu.clear();
}

template <class Interface> void CChartCtrlBase<Interface>::DestroyFrame(ChartFrame* frame)
{
    if (!frame)
        return;
    if (frame->GetSafeHwnd())
        frame->DestroyWindow();
    delete frame;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::NotifyHost(int frameId, WORD code, LPARAM lParam)
{
    const HWND host = HostHwnd();
    if (!host)
        return 0;
    return ::SendMessage(host, WM_CHART_HOST_NOTIFY, ChartHostWParam(frameId, code), lParam);
}

template <class Interface> void CChartCtrlBase<Interface>::SendSize(LPARAM lParam)
{
    if (m_hWnd.Get())
        ::SendMessage(m_hWnd.Get(), WM_SIZE, 0, lParam);
}
