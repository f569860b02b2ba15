#pragma once

// The control's chart-event observation: the event bar's window and its requests, the rules
// the rule dialog applies to the frames, the notices of the panes (listed, shown as a timed
// message or added to the alarm list) and the timed message window itself.
// Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/ChartFrame.h"

#include "ChartEventBar.h"
#include "ChartHostLog.h"
#include "EventAlarmDlg.h"
#include "TimedMessageWindow.h"

#include "ChartKernel/EventHistoryInfo.h"
#include "ChartKernel/EventNoticeText.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/Sound.h"


namespace chart_host_events {

constexpr WPARAM kRebuild = 3, kApply = 4, kNotice = 5, kScope = 7, kMessage = 8, kAlarm = 9;
constexpr int kNoticeTime = 1500;
// The bar lies 3 pixels below the top of its area: the gap is the grip's.
constexpr int kBarGap = 3;

inline QString TextOf(LPARAM lParam)
{
    const auto* text = reinterpret_cast<const char16_t*>(lParam);
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace chart_host_events

template <class Interface> CChartEventBar* CChartCtrlBase<Interface>::CreateEventBar()
{
    if (m_pEventBar)
        return m_pEventBar;
    auto* bar = new CChartEventBar(this);
    bar->m_strPathChtSys = m_strPathChtSys;
    bar->m_strPathChtUser = m_strPathChtUser;
    bar->m_strChtTRNumber = m_strChtTRNumber;
    bar->m_nFXOrderChart = m_nFXOrderChart;
    if (!bar->CreateEventDlg(this)) {
        delete bar;
        return nullptr;
    }
    m_pEventBar = bar;
    FollowEventBarFrame();
    return bar;
}

template <class Interface> void CChartCtrlBase<Interface>::FollowEventBarFrame()
{
    if (!m_pEventBar)
        return;
    const bool focused = m_nCurrentChartIndex >= 0 && m_nCurrentChartIndex < m_arChartManager.size()
                         && m_arChartManager[m_nCurrentChartIndex];
    m_pEventBar->ChangeFrameWnd(focused ? dynamic_cast<QWidget*>(m_arChartManager[m_nCurrentChartIndex]->GetChartWnd())
                                        : nullptr);
}


template <class Interface> void CChartCtrlBase<Interface>::PlaceEventBar(const CRect& area)
{
    if (!m_pEventBar)
        return;
    if (area.IsRectEmpty() || m_nShowEventBar != 1) {
        m_pEventBar->hide();
        return;
    }
    m_pEventBar->setGeometry(area.left, area.top + chart_host_events::kBarGap, area.Width(),
                             std::max(0, area.Height() - chart_host_events::kBarGap));
    m_pEventBar->show();
    m_pEventBar->RedrawControls();
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartObsEvent(WPARAM code, LPARAM lParam)
{
    using namespace chart_host_events;
    if (!m_pEventBar)
        return -1;
    switch (code) {
    case kApply: {
        const auto* set = reinterpret_cast<const tagEventHistoryCate*>(lParam);
        for (ChartFrame* frame : std::as_const(m_arChartManager))
            if (frame && frame->GetChartWnd()) {
                frame->SetEventObserveStatus(0);
                frame->GetChartWnd()->InitEventHistoryData();
            }
        if (!set)
            return 0;
        for (const tagEventHistoryInfo& rule : set->arEventHistory) {
            // A record naming a frame the control does not have is left out.
            if (rule.nChartIndex < 0 || rule.nChartIndex >= m_arChartManager.size()) {
                qCWarning(lcChartHost) << "event rule for frame" << rule.nChartIndex << "of"
                                       << m_arChartManager.size() << "ignored";
                continue;
            }
            ChartFrame* frame = m_arChartManager[rule.nChartIndex];
            ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
            if (!window)
                continue;
            frame->SetEventObserveStatus(1);
            // The pane names its frame in the notices it sends.
            window->SetChartFrameName(frame->GetChartTitle());
            window->SetEventHistoryOrder(set->nEventOrder);
            window->AddEventHistoryData(rule);
            if (auto* widget = dynamic_cast<QWidget*>(window))
                ::SendMessage(WindowFromObject(widget), WM_SIZE, 0, 0x10001);
        }
        return 0;
    }
    case kNotice:
        m_pEventBar->AddEventText(TextOf(lParam));
        return 0;
    case kScope:
        SetEventTotChart(int(lParam));
        return 0;
    case kMessage:
        DisplayUserMessage(EventNoticeMessageText(TextOf(lParam)), kNoticeTime);
        MessageBeep(0);
        return 0;
    case kAlarm:
        DisplayEventAlarm(TextOf(lParam), 5);
        return 0;
    default:
        break;
    }
    // Code 3 and any other: the bar's frame titles and rule set made afresh from the frames.
    m_pEventBar->ClearFrameNames();
    tagEventHistoryCate set;
    for (int i = 0; i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
        if (!window)
            continue;
        m_pEventBar->AddFrameName(frame->GetChartTitle());
        if (i == 0)
            set.nEventOrder = window->GetEventHistoryOrder();
        for (int k = 0; k < window->GetEventHistorySize(); ++k) {
            tagEventHistoryInfo rule = window->GetEventHistoryData(k);
            rule.nChartIndex = i;
            set.arEventHistory.append(rule);
        }
    }
    m_pEventBar->m_EventCate = set;
    DisplayEventAlarm(QString(), 0);
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::DisplayEventAlarm(const QString& text, int show)
{
    if (!m_pEventAlarmDlg) {
        m_pEventAlarmDlg = new CEventAlaramDlg(this);
        m_pEventAlarmDlg->CreateAlarmDlg(this);
    }
    if (show == 0) {
        m_pEventAlarmDlg->hide();
        return;
    }
    if (!m_pEventAlarmDlg->isVisible()) {
        m_pEventAlarmDlg->show();
        m_pEventAlarmDlg->SetAlarmPos();
    }
    m_pEventAlarmDlg->AddAlarmMessage(text);
}

template <class Interface> void CChartCtrlBase<Interface>::DisplayUserMessage(const QString& text, int milliseconds)
{
    // Every message also goes to the log, shown or not.
    qCWarning(lcChartHost).noquote() << text;
    // A control nobody can see shows nothing; its frames covering it do not hide it.
    if (!OwnerCanBeSeen(this))
        return;
    if (!EnsureTimedMessageWindow(m_pMessageDlg, this))
        return;
    // An empty text only takes the message down; a new one replaces the one up.
    HideTimedMessageWindow(*m_pMessageDlg);
    if (text.isEmpty())
        return;
    CRect area = m_rcChartArea;
    if (area.IsRectEmpty())
        area = CRect(0, 0, width(), height());
    const QPoint origin = mapToGlobal(QPoint(area.left, area.top));
    m_pMessageDlg->StartMessageDlg(text, QRect(origin, QSize(area.Width(), area.Height())), milliseconds);
    m_pMessageDlg->show();
}
