// The chart's event rules: their admission, the duplicate tests the chart window walks
// them with, and the market-data test of a tick with the alert it sends.
#include "EventHistoryFixture.h"

#include "ChartDataStore/ObjectElement.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kAlertHead = QStringLiteral("2024/01/05-09:30:00@[005930-Kavra] ");

TEST(EventHistory, MarketRulesOneRowPerType)
{
    // Each rule fires on its tick and stays silent on the other one. Q and P are the last
    // two closes; a change rule (60-63) is first primed with a tick that stores its change
    // against the previous close of 100.
    struct Row {
        int type;
        double Q, P, fires, silent, T, second, prime;
        const char* name;
    };
    constexpr double X = DBL_MAX;
    const Row rows[] = {
        {26, 95, 98, 101, 99.5, X, X, X, "상한가 진입"},
        {27, 102, 102, 99, 100, X, X, X, "상한가 이탈"},
        {28, 102, 102, 99, 100.5, X, X, X, "하한가 진입"},
        {29, 95, 98, 101, 100, X, X, X, "하한가 이탈"},
        {30, 95, 98, 101, 99, X, X, X, "전일시가 상향돌파"},
        {31, 102, 98, 99, 100, X, X, X, "전일시가 하향돌파"},
        {32, 95, 98, 100, 99.9, X, X, X, "전일고가 상향돌파"},
        {33, 100, 101, 99, 100, X, X, X, "전일고가 하향돌파"},
        {34, 95, 98, 101, 99, X, X, X, "전일저가 상향돌파"},
        {35, 102, 102, 99, 101, X, X, X, "전일저가 하향돌파"},
        {36, 95, 98, 101, 99, X, X, X, "전일종가 상향돌파"},
        {37, 102, 102, 99, 101, X, X, X, "전일종가 하향돌파"},
        {38, 95, 98, 101, 99, X, X, X, "전일(고+저)/2 상향돌파"},
        {39, 102, 102, 99, 101, X, X, X, "전일(고+저)/2 하향돌파"},
        {40, 95, 98, 101, 99, X, X, X, "전일(시+종)/2 상향돌파"},
        {41, 102, 102, 99, 101, X, X, X, "전일(시+종)/2 하향돌파"},
        {42, 95, 98, 101, 99, X, X, X, "전일(시+고+저+종)/4 상향돌파"},
        {43, 102, 102, 99, 101, X, X, X, "전일(시+고+저+종)/4 하향돌파"},
        {44, 95, 98, 101, 99, X, X, X, "당일시가 상향돌파"},
        {45, 102, 102, 99, 101, X, X, X, "당일시가 하향돌파"},
        {46, 95, 98, 101, 99, X, X, X, "당일고가 상향돌파"},
        {47, 102, 102, 99, 101, X, X, X, "당일저가 하향돌파"},
        {48, 95, 98, 101, 99, X, X, X, "당일(고+저)/2 상향돌파"},
        {49, 102, 102, 99, 101, X, X, X, "당일(고+저)/2 하향돌파"},
        {50, 95, 98, 101, 99, X, X, X, "당일(시+고+저)/3 상향돌파"},
        {51, 102, 102, 99, 101, X, X, X, "당일(시+고+저)/3 하향돌파"},
        {52, 95, 98, 101, 99, 99.5, X, X, "현재가 99.50값 상향돌파"},
        {53, 95, 98, 95, 99, 97.5, X, X, "현재가 97.50값 하향돌파"},
        {54, 95, 98, 101, 99, 99.5, X, X, "시가 99.50값 상향돌파"},
        {55, 95, 98, 95, 99, 97.5, X, X, "시가 97.50값 하향돌파"},
        {56, 95, 98, 101, 99, 99.5, X, X, "고가 99.50값 상향돌파"},
        {57, 95, 98, 95, 99, 97.5, X, X, "고가 97.50값 하향돌파"},
        {58, 95, 98, 101, 99, 99.5, X, X, "저가 99.50값 상향돌파"},
        {59, 95, 98, 95, 99, 97.5, X, X, "저가 97.50값 하향돌파"},
        {60, 100, 100, 101, 100.6, 0.8, X, 100.5, "전일종가 대비 0.80값 상향돌파"},
        {61, 100, 100, 100.5, 101.3, 1.2, X, 101.5, "전일종가 대비 1.20값 하향돌파"},
        {62, 100, 100, 101, 100.6, 0.8, X, 100.5, "전일종가 대비율 0.80%값 상향돌파(1.00%)"},
        {63, 100, 100, 100.5, 101.3, 1.2, X, 101.5, "전일종가 대비율 1.20%값 하향돌파(0.50%)"},
        {64, 95, 98, 1500, 1499, 1500, X, X, "거래량 1,500값 상향돌파"},
        {65, 95, 98, 1500, 1499, 1500, X, X, "체결량 1,500값이상 발생1,500"},
        {66, 95, 98, 1299, 1098, -1200, X, X, "미결제약정 -1,200값이상 증가1,201"},
        {67, 95, 1500, 200, 300, 1200, X, X, "미결제약정 1,200값이상 감소1,300"},
        {68, 95, 98, 1500, 1499, 1500, X, X, "거래대금 1,500.00값 상향돌파"},
        {69, 95, 98, 100, 99, 10000, X, X, "체결거래대금 10,000값이상 발생10,000"},
        {70, 95, 98, 930, 931, 9, 30, X, "이벤트 감시 시작  - 09시:30분"},
        {71, 95, 98, 930, 929, 9, 30, X, "이벤트 감시 종료  - 09시:30분"},
    };
    for (const Row& row : rows) {
        const tagEventHistoryInfo rule = Rule(row.type, row.T, row.second);
        // The watch rules take the time from the tick, the others their close.
        const bool watch = row.type >= 70;
        for (const bool firing : {true, false}) {
            EventPane f(row.Q, row.P);
            f.pane.SetBaseCodeMarket(QStringLiteral("14"));
            if (row.prime != X)
                f.Tick(rule, row.prime, 930, 1);
            const double value = firing ? row.fires : row.silent;
            const QString alert = watch ? f.Tick(rule, 100, int(value)) : f.Tick(rule, value);
            if (!firing) {
                EXPECT_EQ(alert, QString()) << row.type << " at " << value;
                EXPECT_EQ(f.window.Count(CBasicBlock::WM_CHART_OBS_EVENT), 0) << row.type;
                continue;
            }
            EXPECT_EQ(alert, kAlertHead + QString::fromUtf8(row.name)) << row.type;
            const RecordingWindow::Message* sent = f.window.Last(CBasicBlock::WM_CHART_OBS_EVENT);
            ASSERT_NE(sent, nullptr) << row.type;
            EXPECT_EQ(sent->wParam, WPARAM(5)) << row.type;
            EXPECT_EQ(f.window.texts.last(), alert) << row.type;
        }
    }
    // Outside 26-71 nothing fires.
    EventPane f(95, 98);
    for (int type : {0, 25, 72})
        EXPECT_EQ(f.Tick(Rule(type, 99), 101), QString()) << type;
}

TEST(EventHistory, ChangeRulesShareTheReferenceTheLastOfTheirFamilyStores)
{
    // A rule 61 whose change is not stored yet fires nothing; storeChange 1 stores the
    // tick's change, and a later tick fires only when the change falls from at least T to
    // below it.
    EventPane f(100, 100);
    const tagEventHistoryInfo fall = Rule(61, 1.0);
    EXPECT_EQ(f.Tick(fall, 98.0), QString()) << "no stored change yet";
    EXPECT_EQ(f.Tick(fall, 98.0, 930, 1), QString()) << "stores 2";
    EXPECT_EQ(f.Tick(fall, 101.5), QString()) << "1.5: still at least T";
    EXPECT_EQ(f.Tick(fall, 100.5), kAlertHead + QStringLiteral("전일종가 대비 1.00값 하향돌파"));
    EXPECT_EQ(f.Tick(fall, 100.5, 930, 1), kAlertHead + QStringLiteral("전일종가 대비 1.00값 하향돌파"))
        << "stores 0.5 after testing against 2";
    EXPECT_EQ(f.Tick(fall, 100.2), QString()) << "from 0.5 there is no fall through 1";

    // A previous close of 0 gives no percentage: nothing is stored, so a later tick has
    // nothing to fall from.
    EventPane zero(100, 100);
    const tagEventHistoryInfo ratio = Rule(63, 1.2);
    zero.pane.SetPrevClose(0.0);
    EXPECT_EQ(zero.Tick(ratio, 100.0, 930, 1), QString());
    zero.pane.SetPrevClose(100.0);
    EXPECT_EQ(zero.Tick(ratio, 100.5), QString()) << "no stored percentage";

    // The chart window's family test: storeChange 1 only for the last rule of a family.
    EventPane walk(100, 100);
    for (const tagEventHistoryInfo& rule : {Rule(60, 1), Rule(36), Rule(61, 2), Rule(62, 1), Rule(70, 9, 30)})
        walk.pane.AddEventHistoryData(rule);
    struct Case {
        int type, index, expected;
    };
    for (const Case c : {Case{60, 0, 1}, Case{61, 2, 0}, Case{62, 3, 0}, Case{63, 0, 1}, Case{36, 0, 0},
                         Case{60, 4, 0}, Case{60, 9, 0}})
        EXPECT_EQ(walk.pane.CheckAfterSameEventHistoryExist(c.type, c.index), c.expected) << c.type << "@" << c.index;
}

TEST(EventHistory, AlertTextsCarryTheFrame)
{
    struct Case {
        const char* name;
        int count, index;
        const char* frameName;
        const char* expected;
    };
    const Case cases[] = {
        {"in a frame of two, unnamed", 2, 1, "", "2024/01/05-09:30:00@[005930-Kavra] 현재가 99.50값 상향돌파@1"},
        {"a named frame", 1, 0, "Left", "2024/01/05-09:30:00@[Left] 현재가 99.50값 상향돌파"},
        {"no frame", 0, 0, "", "2024/01/05-09:30:00@현재가 99.50값 상향돌파"},
    };
    for (const Case& c : cases) {
        EventPane f(95, 98);
        f.pane.SetFrameChartCount(c.count);
        f.pane.SetFrameChartIndex(c.index);
        f.pane.SetChartFrameName(QString::fromUtf8(c.frameName));
        EXPECT_EQ(f.Tick(Rule(52, 99.5), 101), QString::fromUtf8(c.expected)) << c.name;
    }
    // A tick with its own time keeps it; without a parent control the text is still
    // returned.
    EventPane f(95, 98);
    f.pane.SetParentCtrl(0);
    tagPacketCoreData tick;
    tick.dDateTime = 20240105101500.0;
    tick.dClose = 101;
    EXPECT_EQ(f.pane.CheckCOMEventHistory(Rule(52, 99.5), tick, QString(), 0, 0, 20240105093000.0, 0),
              QStringLiteral("2024/01/05-10:15:00@[005930-Kavra] 현재가 99.50값 상향돌파"));
    EXPECT_EQ(f.window.Count(CBasicBlock::WM_CHART_OBS_EVENT), 0);
}

TEST(EventHistory, AdmissionOfRules)
{
    // The open-interest rules need a futures or options market.
    struct Market {
        const char* market;
        int admitted;
    };
    for (const Market m : {Market{"1", 0}, Market{"14", 1}, Market{"25", 1}, Market{"134", 1}, Market{"1007", 1}}) {
        CSoundRecorder sounds;
        EventPane f(95, 98);
        f.pane.SetParentWnd(f.window.hwnd);
        f.pane.SetBaseCodeMarket(QString::fromLatin1(m.market));
        for (int type : {66, 67}) {
            const int index = f.pane.AddEventHistoryData(Rule(type, 10));
            EXPECT_EQ(index, m.admitted ? (type - 66) : -1) << m.market << " " << type;
        }
        EXPECT_EQ(f.pane.GetEventHistorySize(), m.admitted ? 2 : 0) << m.market;
        EXPECT_EQ(sounds.BeepCount(), m.admitted ? 0 : 2) << m.market;
        EXPECT_EQ(f.window.texts.count(QStringLiteral("선물/옵션이 아닌 경우에는 미결제약정을 추가할수 없습니다")),
                  m.admitted ? 0 : 2)
            << m.market;
    }

    // The watch rules set the window from hour and minute; an incomplete rule does not.
    EventPane f(95, 98);
    EXPECT_EQ(f.pane.AddEventHistoryData(Rule(70, 9, 30)), 0);
    EXPECT_EQ(f.pane.AddEventHistoryData(Rule(71, 15, 5)), 1);
    EXPECT_EQ(f.pane.AddEventHistoryData(Rule(70, 10)), 2);
    EXPECT_EQ(f.pane.GetEventHistoryTimeS(), 930);
    EXPECT_EQ(f.pane.GetEventHistoryTimeE(), 1505);
    f.pane.InitEventHistoryData();
    EXPECT_EQ(f.pane.GetEventHistorySize(), 0);
    EXPECT_EQ(f.pane.GetEventHistoryTimeS(), -1);

    // A watch rule whose 3rd field is set does not fire.
    tagEventHistoryInfo held = Rule(70, 9, 30);
    held.nExtra = 1;
    EXPECT_EQ(f.Tick(held, 100), QString());

    // The disabled events: -1 ignored, others kept in 16 bits.
    EXPECT_EQ(f.pane.AddDisableChartEvent(-1), -1);
    EXPECT_EQ(f.pane.AddDisableChartEvent(7), 0);
    EXPECT_EQ(f.pane.AddDisableChartEvent(0x10009), 1);
    EXPECT_EQ(f.pane.GetDisableChartEvent(1), 9);
    EXPECT_EQ(f.pane.IsDisableChartEvent(7), 1);
}

TEST(EventHistory, IndicatorRulesNeedTheirWatchedObject)
{
    // An indicator rule without a price block, or without the watched object its lines
    // need, is refused; an admitted line rule hides the lines it does not watch.
    PaneFixture bare(1);
    EXPECT_EQ(bare.pane.AddEventHistoryData([] {
        tagEventHistoryInfo r = Rule(4);
        r.nObjectKind = OBJECT_KIND_INDICATOR;
        r.strObjectName = QStringLiteral("MACD");
        return r;
    }()),
              -1);

    EventPane f(95, 98);
    const auto indicatorRule = [](int type) {
        tagEventHistoryInfo r = Rule(type);
        r.nObjectKind = OBJECT_KIND_INDICATOR;
        r.strObjectName = QStringLiteral("Nowhere");
        r.nElmIndex1 = 0;
        r.nElmIndex2 = 2;
        return r;
    };
    for (int type : {0, 4, 6})
        EXPECT_EQ(f.pane.AddEventHistoryData(indicatorRule(type)), -1) << type;
    EXPECT_EQ(f.pane.AddEventHistoryData(indicatorRule(2)), 0) << "a signal rule changes nothing";

    auto* watched = new CObjectIndex(OBJECT_KIND_INDICATOR, 2, QStringLiteral("Nowhere"));
    for (const char* line : {"A", "B", "C", "D"})
        watched->AddObjElement(QString::fromLatin1(line), PST_CLOSE)->SetLineStyle(0);
    watched->AddObjSigElement(0)->SetLineStyle(0);
    f.Block(0).m_arrObserveObject.append(watched);
    EXPECT_EQ(f.pane.AddEventHistoryData(indicatorRule(6)), 1);
    QList<int> styles;
    for (int e = 0; e < watched->GetObjElementCount(); ++e)
        styles.append(watched->GetObjElement(e)->GetLineStyle());
    EXPECT_EQ(styles, (QList<int>{0, 5, 0, 5})) << "lines A (0) and B (2) stay drawn";
    EXPECT_EQ(watched->GetObjSigElement()->GetLineStyle(), 0);
    EXPECT_EQ(f.pane.AddEventHistoryData(indicatorRule(1)), 2);
    EXPECT_EQ(watched->GetObjSigElement()->GetLineStyle(), 5) << "a value rule hides the signal line";
}

TEST(EventHistory, DuplicateTests)
{
    EventPane f(95, 98);
    EXPECT_EQ(f.pane.CheckEventHistoryExist(Rule(52, 100)), -1) << "empty history";
    EXPECT_EQ(f.pane.CheckAfterSameEventHistoryExist(60, -1), 0);

    tagEventHistoryInfo first = Rule(52, 100);
    first.nChartIndex = 1;
    first.strObjectName = QStringLiteral("Price");
    f.pane.AddEventHistoryData(Rule(36));
    f.pane.AddEventHistoryData(first);
    struct Case {
        const char* name;
        std::function<void(tagEventHistoryInfo&)> change;
        int exists, same;
    };
    const Case cases[] = {
        {"equal", [](tagEventHistoryInfo&) {}, 100, 1},
        {"the fields not compared: 2nd, 3rd, 4th, 8th, 10th",
         [](tagEventHistoryInfo& r) {
             r.nOrderCheck = 7;
             r.nExtra = 7;
             r.strExtra = QStringLiteral("fired");
             r.nElmIndex1 = 3;
             r.nElmIndex2 = 4;
         },
         100, 1},
        {"another condition: the key still matches", [](tagEventHistoryInfo& r) { r.dCommonValue1 = 101; }, 1, -1},
        {"another option", [](tagEventHistoryInfo& r) { r.nLogicValueType = 2; }, 1, -1},
        {"another line name", [](tagEventHistoryInfo& r) { r.strElmName2 = QStringLiteral("B"); }, 1, -1},
        {"the name in another case", [](tagEventHistoryInfo& r) { r.strObjectName = QStringLiteral("price"); }, -1, -1},
        {"another selection", [](tagEventHistoryInfo& r) { r.nChartIndex = 2; }, -1, -1},
        {"another type", [](tagEventHistoryInfo& r) { r.nEventKind = 53; }, -1, -1},
    };
    for (const Case& c : cases) {
        tagEventHistoryInfo rule = first;
        c.change(rule);
        EXPECT_EQ(f.pane.CheckEventHistoryExist(rule), c.exists) << c.name;
        EXPECT_EQ(f.pane.CheckSameEventHistoryExist(rule, 2), c.same) << c.name;
        EXPECT_EQ(f.pane.CheckSameEventHistoryExist(rule, 1), -1) << c.name << ": only the records before count";
    }

    // Past 100 records an equal one still reads 100, a key match its index.
    for (int i = 0; i < 120; ++i)
        f.pane.AddEventHistoryData(Rule(64, 1000 + i));
    EXPECT_EQ(f.pane.CheckEventHistoryExist(Rule(64, 1110)), 100);
    EXPECT_EQ(f.pane.CheckEventHistoryExist(Rule(64, 5)), 2);
}

} // namespace
