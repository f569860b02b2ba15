// The chart-event rules of the main pane on real-time data: the market-data rules on each
// main record before it changes the series, the formula rules on the newest bar after the
// recalculation (and on a timer bar), the clock's rules at each market time, each rule
// stored back with its result and reported to the pane.

#include "ChartWnd.h"
#include "ChartWndRealTick.h"

#include "ChartHost/ChartCtrlBase.h"

#include "ChartPaint/BasicBlock.h"

#include "platform/Window.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

constexpr int kFirstMarketRule = 26;
constexpr int kClockStartRule = 70, kClockEndRule = 71;

bool IsClockRule(int kind)
{
    return kind == kClockStartRule || kind == kClockEndRule;
}

bool IsChangeRule(int kind)
{
    return kind >= 60 && kind <= 63;
}

} // namespace

bool CChartWnd::SkipsEventRules() const
{
    auto* control = m_eOwnerType == ChartFrameOwner::Chart ? dynamic_cast<CChartCtrlBase<IChartCtrl>*>(m_pOwnerCtrl)
                                                           : nullptr;
    return control && control->GetEventTotChart() == 1 && m_bFrameFocus != 1;
}

double CChartWnd::ControlDateTime() const
{
    if (m_eOwnerType == ChartFrameOwner::Chart)
        if (auto* control = dynamic_cast<CChartCtrlBase<IChartCtrl>*>(m_pOwnerCtrl))
            return control->GetCurrentDateTime();
    if (auto* control = dynamic_cast<CChartCtrlBase<IGraphCtrl>*>(m_pOwnerCtrl))
        return control->GetCurrentDateTime();
    return DBL_MAX;
}

int CChartWnd::IsAllEventFired()
{
    if (!m_pBasicBlock)
        return 0;
    int rules = 0;
    for (int i = 0; i < m_pBasicBlock->GetEventHistorySize(); ++i) {
        const tagEventHistoryInfo rule = m_pBasicBlock->GetEventHistoryData(i);
        if (IsClockRule(rule.nEventKind))
            continue;
        if (rule.nExtra != 1)
            return 0;
        ++rules;
    }
    return rules > 0 ? 1 : 0;
}

int CChartWnd::CheckCompositeEvent(int check)
{
    const int allFired = IsAllEventFired();
    if (allFired != 1 || check != 1)
        return allFired;
    CBasicBlock* pane = m_pBasicBlock;
    const int n = pane->GetEventHistorySize();
    bool hasClockRule = false;
    for (int i = 0; i < n && !hasClockRule; ++i)
        hasClockRule = IsClockRule(pane->GetEventHistoryData(i).nEventKind);
    const int start = pane->GetEventHistoryTimeS(), end = pane->GetEventHistoryTimeE();
    if (hasClockRule && m_dServerTime != DBL_MAX && (start != -1 || end != -1)) {
        const int t = GetHour(m_dServerTime) * 100 + GetMinute(m_dServerTime);
        int state = -1;
        if (start == -1)
            state = t < end ? 1 : -1;
        else if (end == -1)
            state = t >= start ? 0 : -1;
        else
            state = start <= t && t < end ? 2 : -1;
        pane->SetEventTimeStatus(state);
    }
    const int state = pane->GetEventTimeStatus();
    int counted = 0;
    bool firedFound = false;
    QString firstText;
    int lastFrame = -1;
    for (int i = 0; i < n; ++i) {
        tagEventHistoryInfo rule = pane->GetEventHistoryData(i);
        lastFrame = rule.nChartIndex;
        if (rule.nEventKind == kClockStartRule) {
            counted += state == 0 || state == 2 ? 1 : 0;
            continue;
        }
        if (rule.nEventKind == kClockEndRule) {
            counted += state == 1 || state == 2 ? 1 : 0;
            continue;
        }
        if (rule.nExtra == 1) {
            ++counted;
            if (!firedFound)
                firstText = rule.strExtra;
            firedFound = true;
        }
        // Every rule fired once: all are armed again for the next round.
        rule.nExtra = 0;
        pane->SetEventHistoryData(i, rule);
    }
    if (counted < n || !firedFound)
        return 0;
    // A lone rule's own notice says it all; a set of rules that all fired gets one of its own.
    if (n > 1)
        SendCompositeNotice(CompositeEventText(firstText, counted, lastFrame, m_strItemCode));
    return 1;
}

QString CChartWnd::CompositeEventText(const QString& firstText, int counted, int frameIndex, const QString& code)
{
    // A rule's text is "time@content@frame": the frame's part is left out.
    QString text = firstText;
    if (text.count(QLatin1Char('@')) >= 2)
        text.truncate(text.lastIndexOf(QLatin1Char('@')));
    return (counted > 1 ? QStringLiteral("%1외 복합이벤트@%2_%3_") : QStringLiteral("%1 복합이벤트@%2_%3_"))
        .arg(text)
        .arg(frameIndex)
        .arg(code);
}

void CChartWnd::SendCompositeNotice(const QString& text)
{
    const HWND control = WindowFromObject(m_pOwnerCtrl);
    if (!control)
        return;
    // The control's event bar lists it with the rules' own notices (time, content).
    const std::u16string wide = text.toStdU16String();
    ::SendMessage(control, WM_CHART_OBS_EVENT, 5, reinterpret_cast<LPARAM>(wide.c_str()));
}

void CChartWnd::NotifyCompositeEvent(int allFired, int check)
{
    if (allFired == 1)
        CheckCompositeEvent(check);
}

void CChartWnd::StoreRuleResult(int i, tagEventHistoryInfo& rule, const QString& text)
{
    rule.strExtra = text;
    rule.nExtra = text.isEmpty() ? 0 : 1;
    m_pBasicBlock->SetEventHistoryData(i, rule);
    if (m_pBasicBlock->GetEventHistoryOrder() != 0 && rule.nOrderCheck == 1)
        m_pBasicBlock->SetEventHistoryResult(i, text);
}

void CChartWnd::CheckRealCompareRules(const RealTick& tick)
{
    CBasicBlock* pane = m_pBasicBlock;
    if (!tick.bMain || pane->GetEventHistorySize() <= 0 || SkipsEventRules())
        return;
    // The record as it came: the day's open, high and low, the day's volume and, as its last
    // value, the traded quantity of the trade.
    tagPacketCoreData bar;
    bar.dDateTime = tick.dtBar;
    bar.dOpen = tick.dOpenDay;
    bar.dHigh = tick.dHighDay;
    bar.dLow = tick.dLowDay;
    bar.dClose = tick.dClose;
    bar.dVolume = tick.dDayVolume;
    bar.dExtra = tick.dTickVolume;
    const double now = ControlDateTime();
    bool checked = false;
    for (int i = 0; i < pane->GetEventHistorySize(); ++i) {
        tagEventHistoryInfo rule = pane->GetEventHistoryData(i);
        if (rule.nEventKind < kFirstMarketRule || IsClockRule(rule.nEventKind))
            continue;
        QString text;
        const int same = pane->CheckSameEventHistoryExist(rule, i);
        if (same >= 0) {
            text = pane->GetEventHistoryData(same).strExtra;
        } else {
            // Rules of one change family compare with one stored change: the last of them
            // stores the new one.
            const int after = IsChangeRule(rule.nEventKind)
                                      && pane->CheckAfterSameEventHistoryExist(rule.nEventKind, i) == 1
                                  ? 0
                                  : 1;
            text = pane->CheckCOMEventHistory(rule, bar, QString(), tick.dTradeAmount, tick.dOpenInt, now, after);
        }
        StoreRuleResult(i, rule, text);
        checked = true;
    }
    if (checked)
        NotifyCompositeEvent(IsAllEventFired(), 1);
}

void CChartWnd::CheckFormulaRules(int drawType, double dateTime)
{
    CBasicBlock* pane = m_pBasicBlock;
    for (int i = 0; i < pane->GetEventHistorySize(); ++i) {
        tagEventHistoryInfo rule = pane->GetEventHistoryData(i);
        if (rule.nEventKind >= kFirstMarketRule)
            continue;
        const int same = pane->CheckSameEventHistoryExist(rule, i);
        // The pane's check reads the date-time from its second value.
        const QString text = same >= 0 ? pane->GetEventHistoryData(same).strExtra
                                       : pane->CheckFMEventHistory(rule, ENDataParsingType(drawType),
                                                                   m_dLastEventPrice, dateTime);
        StoreRuleResult(i, rule, text);
    }
}

void CChartWnd::CheckClockRules(double dNow)
{
    CBasicBlock* pane = m_pBasicBlock;
    if (!pane || pane->GetEventHistorySize() <= 0 || SkipsEventRules())
        return;
    const int start = pane->GetEventHistoryTimeS();
    const int end = pane->GetEventHistoryTimeE();
    if (start == -1 && end == -1)
        return;
    const int hm = GetHour(dNow) * 100 + GetMinute(dNow);
    const int second = GetSecond(dNow);
    const CPacketMemory* main = pane->GetPacket(0);
    tagPacketCoreData tick = main && main->GetPacketSize() > 0 ? main->GetLastBasic() : tagPacketCoreData();
    tick.dDateTime = dNow;
    for (int i = 0; i < pane->GetEventHistorySize(); ++i) {
        pane->SetEventTimeStatus(-1);
        tagEventHistoryInfo rule = pane->GetEventHistoryData(i);
        if (!IsClockRule(rule.nEventKind))
            continue;
        const QString text = pane->CheckCOMEventHistory(rule, tick, QString(), DBL_MAX, DBL_MAX, dNow, 0);
        if (start == -1 && end != -1 && hm <= end)
            pane->SetEventTimeStatus(1);
        else if (start != -1 && end == -1 && start <= hm)
            pane->SetEventTimeStatus(0);
        else if (start != -1 && end != -1 && start <= hm && hm <= end)
            pane->SetEventTimeStatus(2);
        // A clock rule fires at the full minute and stays fired.
        if (!text.isEmpty() && second == 0) {
            rule.strExtra = text;
            rule.nExtra = 1;
        } else {
            rule.strExtra.clear();
        }
        pane->SetEventHistoryData(i, rule);
        if (pane->GetEventHistoryOrder() != 0 && rule.nOrderCheck == 1)
            pane->SetEventHistoryResult(i, rule.strExtra);
    }
}
