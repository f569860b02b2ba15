// The chart-event rules of a frame on real-time data: market-data rules on each main record
// before it changes the series, formula rules on the newest bar and on a timer bar, the
// clock's rules at each market time, and whether every rule has fired.

#include "ChartWindowFixture.h"
#include "ChartWndFixture.h"
#include "RealRecords.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartKernel/ChartMessages.h"

#include "ChartPaint/BlockChain.h"

#include <vector>

namespace {

tagEventHistoryInfo Rule(int kind, double value = DBL_MAX, double second = DBL_MAX, int enabled = 0)
{
    tagEventHistoryInfo rule;
    rule.nEventKind = kind;
    rule.dCommonValue1 = value;
    rule.dCommonValue2 = second;
    rule.nOrderCheck = enabled;
    return rule;
}


class RealAlerts : public ChartWndFixture {
protected:
    // A daily chart of VIC (a stock) whose last two bars closed at 42000 and 42100.
    void LoadDaily()
    {
        wnd->SetPeriodTypeValue(4, 1);
        wnd->SetRealItem(QStringLiteral("VIC"), QStringLiteral("Vingroup"), QStringLiteral("1001"), QStringLiteral("0"));
        wnd->SetTodayDate(20261218);
        pane->AddPacket(0, RealBar(20261217, 42000, 900));
        pane->AddPacket(0, RealBar(20261218, 42100, 1000));
        wnd->GetBlockChain()->InitPacketSize(2, 1);
        wnd->SetMainQueryRecieved(1);
    }
    // A 1-minute chart of VIC whose newest bar is 09:05 at 42000.
    void LoadMinute()
    {
        wnd->SetPeriodTypeValue(2, 1);
        wnd->SetPacketPeriodType(2);
        wnd->SetRealItem(QStringLiteral("VIC"), QStringLiteral("Vingroup"), QStringLiteral("1001"), QStringLiteral("0"));
        wnd->SetTodayDate(20261218);
        pane->AddPacket(0, RealBar(20261218090500.0, 42000));
        wnd->GetBlockChain()->InitPacketSize(1, 1);
        wnd->SetMainQueryRecieved(1);
    }
    // One record of today at that price (and time); its day volume grows by volume.
    void Tick(double price, double volume = 10, int time = 0)
    {
        accVolume += volume;
        tagRealRecvData_NUM r = Rec(20261218, time, price, volume, accVolume);
        ASSERT_EQ(wnd->ProcessRealData(QStringLiteral("VIC"), &r, 1, 0, QString()), 0);
    }
    int Alerts() const { return control.Count(WM_CHART_OBS_EVENT); }
    tagEventHistoryInfo Kept(int i) const { return pane->GetEventHistoryData(i); }
    double accVolume = 1000;
};

TEST_F(RealAlerts, MarketRulesMeetTheRealRecordBeforeItJoinsTheBar)
{
    // The newest bar closed at 42100 and the day's volume is 1000; each step is one record
    // of today and whether the rule stands fired after it.
    struct Step {
        double price, volume;
        bool fired;
    };
    struct Row {
        const char* what;
        tagEventHistoryInfo rule;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        // Compared with the bar as it stood: after the join the last close is the record's.
        {"price crossing up", Rule(52, 42150), {{42200, 10, true}, {42300, 10, false}, {42100, 10, false}}},
        {"price crossing down", Rule(53, 42050), {{42000, 10, true}, {42000, 10, false}}},
        {"day volume crossing up", Rule(64, 1015), {{42100, 10, false}, {42100, 10, true}, {42100, 10, false}}},
        {"traded quantity", Rule(65, 50), {{42100, 10, false}, {42100, 60, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MakeFrame();
        control.messages.clear();
        accVolume = 1000;
        LoadDaily();
        ASSERT_EQ(pane->AddEventHistoryData(row.rule), 0);
        int alerts = 0;
        for (const Step& step : row.steps) {
            SCOPED_TRACE(step.price);
            Tick(step.price, step.volume);
            // A lone rule that fired is every rule fired: it is armed again at once, its text kept.
            EXPECT_EQ(Kept(0).nExtra, 0);
            EXPECT_EQ(Kept(0).strExtra.isEmpty(), !step.fired);
            alerts += step.fired;
            EXPECT_EQ(Alerts(), alerts);
        }
    }
    // The text names the rule and the value it crossed.
    MakeFrame();
    LoadDaily();
    pane->AddEventHistoryData(Rule(52, 42150));
    Tick(42200);
    EXPECT_TRUE(Kept(0).strExtra.contains(QStringLiteral("현재가 42,150값 상향돌파"))) << Kept(0).strExtra.toStdString();
}

TEST_F(RealAlerts, EqualRealRulesShareOneTestAndOneAlert)
{
    LoadDaily();
    pane->AddEventHistoryData(Rule(52, 42150));
    // The same rule again (its enabled flag is not compared), then another value.
    pane->AddEventHistoryData(Rule(52, 42150, DBL_MAX, 1));
    pane->AddEventHistoryData(Rule(52, 42250));
    Tick(42200);
    EXPECT_EQ(Alerts(), 1);
    EXPECT_EQ(Kept(1).strExtra, Kept(0).strExtra);
    EXPECT_EQ(Kept(1).nExtra, 1);
    EXPECT_EQ(Kept(2).nExtra, 0);
    Tick(42300);
    EXPECT_EQ(Alerts(), 2);
    EXPECT_EQ(Kept(0).nExtra, 0);
    EXPECT_EQ(Kept(1).nExtra, 0);
    EXPECT_EQ(Kept(2).nExtra, 1);
}

TEST_F(RealAlerts, ChangeRulesOfOneFamilyShareOneStoredChangePerRealRecord)
{
    // The previous close is 42000: rule 61 fires when the change against it falls from at
    // least 200 to below, rule 60 when it rises from below 150 to at least 150.
    LoadMinute();
    pane->SetPrevClose(42000);
    pane->AddEventHistoryData(Rule(60, 150));
    pane->AddEventHistoryData(Rule(61, 200));
    Tick(42100, 10, 90510);  // stores the change 100 (no reference yet: nothing fires)
    EXPECT_EQ(Alerts(), 0);
    Tick(42250, 10, 90520);  // 100 -> 250: both rules tested against the stored 100
    EXPECT_EQ(Kept(0).nExtra, 1);
    EXPECT_EQ(Kept(1).nExtra, 0);
    Tick(42100, 10, 90530);  // 250 -> 100
    EXPECT_EQ(Kept(0).nExtra, 0);
    EXPECT_EQ(Kept(1).nExtra, 1);
}

TEST_F(RealAlerts, FormulaRulesOnTheRealBarClearAStaleResult)
{
    LoadDaily();
    // A formula rule whose object the chart does not show can never fire: a result left
    // from before is cleared by the next record, and with it the whole set's fired state.
    tagEventHistoryInfo formula = Rule(8);
    formula.nObjectKind = OBJECT_KIND_SIGNAL;
    formula.strObjectName = QStringLiteral("없는신호");
    pane->AddEventHistory(formula);
    tagEventHistoryInfo stale = Kept(0);
    stale.nExtra = 1;
    stale.strExtra = QStringLiteral("old");
    pane->SetEventHistoryData(0, stale);
    EXPECT_EQ(wnd->IsAllEventFired(), 1);
    Tick(42200);
    EXPECT_EQ(Kept(0).nExtra, 0);
    EXPECT_TRUE(Kept(0).strExtra.isEmpty());
    EXPECT_EQ(wnd->IsAllEventFired(), 0);
}

TEST_F(RealAlerts, TimerBarChecksTheFormulaRules)
{
    // The empty bar the clock opens checks the formula rules as a record does, the
    // market-data rules only with records.
    LoadMinute();
    tagEventHistoryInfo formula = Rule(8);
    formula.nObjectKind = OBJECT_KIND_SIGNAL;
    formula.strObjectName = QStringLiteral("없는신호");
    formula.nExtra = 1;
    formula.strExtra = QStringLiteral("old");
    pane->AddEventHistory(formula);
    tagEventHistoryInfo price = Rule(52, 1);
    price.nExtra = 1;
    price.strExtra = QStringLiteral("kept");
    pane->AddEventHistory(price);
    wnd->AddTimerBar(20261218090600.0, DBL_MAX, 0, 0, 0, 0);
    ASSERT_EQ(wnd->GetPacketTotSize(), 2);
    EXPECT_EQ(Kept(0).nExtra, 0);
    EXPECT_TRUE(Kept(0).strExtra.isEmpty());
    EXPECT_EQ(Kept(1).strExtra, QStringLiteral("kept"));
}

TEST(RealAlertsAllFired, EveryRuleButTheTimerClocksMustHaveFired)
{
    struct Row {
        const char* what;
        std::vector<std::pair<int, int>> rules;  // kind, fired
        int result;
    };
    const Row rows[] = {
        {"no rules", {}, 0},
        {"clock rules only", {{70, 1}, {71, 1}}, 0},
        {"one fired price rule", {{52, 1}}, 1},
        {"a price rule not fired", {{52, 1}, {53, 0}}, 0},
        {"a clock rule not fired counts for nothing", {{52, 1}, {70, 0}, {8, 1}}, 1},
        {"a formula rule not fired", {{52, 1}, {8, 0}}, 0},
    };
    HostStandIn host;
    ControlStandIn control(&host);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CChartManager frame;
        ASSERT_TRUE(frame.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &control, 100, ChartFrameOwner::Chart));
        frame.InitChartManager({}, {}, QStringLiteral("0501"), -1);
        CBasicBlock* pane = frame.GetChartWindow()->GetBasicBlock();
        for (auto [kind, fired] : row.rules) {
            tagEventHistoryInfo rule = Rule(kind);
            rule.nExtra = fired;
            pane->AddEventHistory(rule);
        }
        EXPECT_EQ(frame.GetChartWindow()->IsAllEventFired(), row.result);
    }
}

TEST_F(RealAlerts, TimerClockRulesSetTheWindowStateAndFireOnTheMinute)
{
    // Rules in list order and the market times handed down: the state the last rule leaves,
    // and whether the first rule stands fired.
    struct Row {
        const char* what;
        std::vector<tagEventHistoryInfo> rules;
        std::vector<std::pair<double, int>> times;  // market time, window state after it
        bool firstFired;
    };
    const tagEventHistoryInfo start = Rule(70, 9, 30), end = Rule(71, 15, 30);
    const Row rows[] = {
        {"both ends",
         {start, end},
         {{20261218090000.0, -1}, {20261218093000.0, 2}, {20261218153000.0, 2}, {20261218153100.0, -1}},
         true},
        {"only a start", {start}, {{20261218092959.0, -1}, {20261218093010.0, 0}, {20261218160000.0, 0}}, false},
        {"only an end", {end}, {{20261218090000.0, 1}, {20261218153000.0, 1}, {20261218153100.0, -1}}, true},
        {"a price rule last leaves no state", {start, Rule(52, 100)}, {{20261218093000.0, -1}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MakeFrame();
        for (const tagEventHistoryInfo& rule : row.rules)
            pane->AddEventHistoryData(rule);
        for (auto [time, state] : row.times) {
            SCOPED_TRACE(QString::number(time, 'f', 0).toStdString());
            wnd->SetServerTime(time);
            EXPECT_EQ(pane->GetServeDateTime(), time);
            EXPECT_EQ(pane->GetEventTimeStatus(), state);
        }
        EXPECT_EQ(Kept(0).nExtra, row.firstFired ? 1 : 0);
    }
    // The start rule fires at 09:30:00 only, and once.
    MakeFrame();
    pane->AddEventHistoryData(start);
    wnd->SetServerTime(20261218093010.0);
    EXPECT_EQ(Kept(0).nExtra, 0);
    wnd->SetServerTime(20261218093000.0);
    EXPECT_EQ(Kept(0).nExtra, 1);
    EXPECT_TRUE(Kept(0).strExtra.contains(QStringLiteral("이벤트 감시 시작  - 09시:30분")));
    const int alerts = Alerts();
    wnd->SetServerTime(20261218093000.0);
    EXPECT_EQ(Alerts(), alerts);
    EXPECT_TRUE(Kept(0).strExtra.isEmpty());
    EXPECT_EQ(Kept(0).nExtra, 1);  // the fired mark stays
}

// A chart control with its first frame: whether a frame evaluates rules follows the
// control's focused-frame setting.
TEST(RealAlertsControl, RealRulesOnlyOnTheFocusedFrameWhenTheControlSaysSo)
{
    RecordingWindow host;
    host.resize(500, 300);
    host.show();
    IChartCtrl* ctrl = MakeChartCtrl(&host);
    auto* chart = static_cast<CChartCtrl*>(ctrl);
    chart->InitChartCtrl(0);
    auto* frame = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
    ASSERT_NE(frame, nullptr);
    CChartWnd* wnd = frame->GetChartWindow();
    CBasicBlock* pane = wnd->GetBasicBlock();
    wnd->SetPeriodTypeValue(4, 1);
    wnd->SetRealItem(QStringLiteral("VIC"), QString(), QStringLiteral("1001"), QStringLiteral("0"));
    wnd->SetTodayDate(20261218);
    pane->AddPacket(0, RealBar(20261217, 42000));
    pane->AddPacket(0, RealBar(20261218, 42100));
    wnd->SetMainQueryRecieved(1);
    pane->AddEventHistoryData(Rule(52, 42150));
    pane->AddEventHistoryData(Rule(70, 9, 30));
    chart->SetEventTotChart(1);
    wnd->SetFrameFocus(0);
    tagRealRecvData_NUM up = Rec(20261218, 0, 42200, 10, 1010);
    wnd->ProcessRealData(QStringLiteral("VIC"), &up, 1, 0, QString());
    wnd->SetServerTime(20261218093000.0);
    EXPECT_TRUE(pane->GetEventHistoryData(0).strExtra.isEmpty());
    EXPECT_EQ(pane->GetEventHistoryData(1).nExtra, 0);

    wnd->SetFrameFocus(1);
    tagRealRecvData_NUM down = Rec(20261218, 0, 42100, 10, 1020);
    wnd->ProcessRealData(QStringLiteral("VIC"), &down, 1, 0, QString());
    wnd->ProcessRealData(QStringLiteral("VIC"), &up, 1, 0, QString());
    wnd->SetServerTime(20261218093000.0);
    // The price rule fired (and, the only one besides the clock's, was armed again at once).
    EXPECT_FALSE(pane->GetEventHistoryData(0).strExtra.isEmpty());
    EXPECT_EQ(pane->GetEventHistoryData(1).nExtra, 1);

    // Every frame evaluates them when the control leaves it to them.
    chart->SetEventTotChart(0);
    wnd->SetFrameFocus(0);
    wnd->ProcessRealData(QStringLiteral("VIC"), &down, 1, 0, QString());
    EXPECT_TRUE(pane->GetEventHistoryData(0).strExtra.isEmpty());
    DeleteChartCtrl(ctrl);
}

// A frame over system folders that define the indicator "Close" (the close itself).
class RealAlertsFormula : public ChartWindowFixture {};

TEST_F(RealAlertsFormula, AFormulaRuleFiresOnTheRealBarAndCarriesTheBarsDate)
{
    DefineIndicator(QStringLiteral("Close"), 4);
    window->SetPeriodTypeValue(4, 1);
    window->SetPacketPeriodType(4);
    window->SetRealItem(QStringLiteral("VIC"), QStringLiteral("Vingroup"), QStringLiteral("1001"), QStringLiteral("0"));
    window->SetTodayDate(20261218);
    pane->AddPacket(0, RealBar(20261217, 98));
    pane->AddPacket(0, RealBar(20261218, 99));
    window->GetBlockChain()->InitPacketSize(2, 1);
    window->SetMainQueryRecieved(1);
    // "Close" crossing up through 100 (value type 6: the rule's own value).
    tagEventHistoryInfo rule = Rule(0);
    rule.nObjectKind = OBJECT_KIND_INDICATOR;
    rule.strObjectName = QStringLiteral("Close");
    rule.nLogicValueType = 6;
    rule.dLogicValue = 100;
    ASSERT_EQ(pane->AddEventHistoryData(rule), 0);

    // Today's bar stays below the value, then the next day's first trade opens above it.
    tagRealRecvData_NUM today = Rec(20261218, 0, 99.5, 10, 110);
    window->ProcessRealData(QStringLiteral("VIC"), &today, 1, 0, QString());
    EXPECT_EQ(pane->GetEventHistoryData(0).nExtra, 0);
    window->SetTodayDate(20261219);
    tagRealRecvData_NUM next = Rec(20261219, 0, 101, 10, 10);
    window->ProcessRealData(QStringLiteral("VIC"), &next, 1, 0, QString());
    ASSERT_EQ(window->GetPacketTotSize(), 3);
    const tagEventHistoryInfo kept = pane->GetEventHistoryData(0);
    // Fired, and as the only rule armed again at once.
    EXPECT_EQ(kept.nExtra, 0);
    // The text is dated by the new bar, not by the price of the last check.
    EXPECT_TRUE(kept.strExtra.startsWith(QStringLiteral("2026/12/19"))) << kept.strExtra.toStdString();
    EXPECT_TRUE(kept.strExtra.contains(QStringLiteral("Close지표 100값 상향돌파"))) << kept.strExtra.toStdString();
}

} // namespace
