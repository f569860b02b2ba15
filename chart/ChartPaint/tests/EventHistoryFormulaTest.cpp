// The price block's check of formula-object rules: an indicator against a value, its
// signal line or another line, and signal and region marks, on completed bars and on ticks.
#include "EventHistoryFixture.h"

#include "ChartDataStore/ObjectElement.h"

#include <gtest/gtest.h>

namespace {

// An event pane outside any frame whose price block watches one object.
struct WatchPane : EventPane {
    WatchPane(ENObjectKindType kind, const QString& name, int elements, bool signal = false) : EventPane(95, 98)
    {
        pane.SetFrameChartCount(0);
        object = new CObjectIndex(kind, 2, name);
        for (int e = 0; e < elements; ++e)
            object->AddObjElement(QStringLiteral("L%1").arg(e), PST_CLOSE);
        if (signal)
            object->AddObjSigElement(0);
        Block(0).m_arrObserveObject.append(object);
    }

    // The series of an element (100 the signal series): a new bar, or the last one updated.
    void Bar(int element, double value)
    {
        element == 100 ? object->AddObjSigLogicData(value) : object->AddObjLogicData(element, value);
    }
    void Update(int element, double value)
    {
        element == 100 ? object->UpdateObjSigLogicData(value) : object->UpdateObjLogicData(element, value);
    }

    QString Check(const tagEventHistoryInfo& rule, ENDataParsingType parsing)
    {
        return pane.CheckFMEventHistory(rule, parsing, 0.0, 20240105093000.0);
    }

    CObjectIndex* object;
};

tagEventHistoryInfo Watch(int kind, const QString& name, int valueType = 6, double value = 100)
{
    tagEventHistoryInfo rule = Rule(kind);
    rule.nObjectKind = OBJECT_KIND_INDICATOR;
    rule.strObjectName = name;
    rule.nLogicValueType = valueType;
    rule.dLogicValue = value;
    rule.nElmIndex1 = 0;
    rule.strElmName1 = QStringLiteral("MACD");
    rule.nElmIndex2 = 1;
    rule.strElmName2 = QStringLiteral("Osc");
    return rule;
}

const QString kHead = QStringLiteral("2024/01/05-09:30:00@");

TEST(EventHistoryFormula, CompletedBarsCompareWithTheBarBefore)
{
    // Kind, value type and value, the series of line A (and of line B or the signal), and
    // the text when the last bar fires. The rule names the object in another case: the
    // object is found all the same, and the text carries the rule's name.
    struct Case {
        const char* name;
        int kind, valueType;
        double value;
        std::vector<double> a, b;
        const char* expected;
    };
    const Case cases[] = {
        {"99 to 100 crosses 100", 0, 6, 100, {99, 100}, {}, "macd지표 100값 상향돌파"},
        {"100 to 101 starts at the value", 0, 6, 100, {100, 101}, {}, ""},
        {"a value with decimals", 1, 6, 100.5, {101, 100}, {}, "macd지표 100.500값 하향돌파"},
        {"the close of the bar (98)", 0, 0, 0, {97, 98}, {}, "macd지표 98(종가)값 상향돌파"},
        {"value type 7 never fires", 0, 7, 100, {99, 100}, {}, ""},
        {"line A above a value", 4, 6, 100, {99, 101}, {}, "macd지표 MACD선 100값 상향돌파"},
        {"above the signal line", 2, 6, 0, {1, 3}, {2, 2}, "macd지표 시그널선 상향돌파"},
        {"below the signal line", 3, 6, 0, {3, 1}, {2, 2}, "macd지표 시그널선 하향돌파"},
        {"touching the signal line from below", 2, 6, 0, {1, 2}, {2, 2}, "macd지표 시그널선 상향돌파"},
        {"line A crosses line B down", 7, 6, 0, {3, 1}, {2, 2}, "macd지표 MACD선 Osc선 데드크로스"},
        {"line A stays below line B", 6, 6, 0, {1, 1.5}, {2, 2}, ""},
        {"a trade signal", 8, 6, 0, {0, 1}, {}, "macd매매신호 발생"},
        {"a trade signal on two bars: a completed bar fires again", 8, 6, 0, {1, 1}, {}, "macd매매신호 발생"},
        {"a signal other than exactly 1", 8, 6, 0, {0, 0.5}, {}, ""},
    };
    for (const Case& c : cases) {
        const bool signal = c.kind == 2 || c.kind == 3;
        WatchPane f(OBJECT_KIND_INDICATOR, QStringLiteral("MACD"), signal ? 1 : 2, signal);
        for (size_t i = 0; i < c.a.size(); ++i) {
            f.Bar(0, c.a[i]);
            if (!c.b.empty())
                f.Bar(signal ? 100 : 1, c.b[i]);
        }
        const QString expected = *c.expected ? kHead + QString::fromUtf8(c.expected) : QString();
        EXPECT_EQ(f.Check(Watch(c.kind, QStringLiteral("macd"), c.valueType, c.value), DPT_APPENDED), expected)
            << c.name;
        EXPECT_EQ(f.window.Count(CBasicBlock::WM_CHART_OBS_EVENT), *c.expected ? 1 : 0) << c.name;
    }
}

TEST(EventHistoryFormula, TicksCompareWithTheValueKeptAtTheLastCheck)
{
    // Ticks of one bar that stay above the value fire once: the first check only keeps
    // its value, the next fires, and the one after starts above.
    WatchPane f(OBJECT_KIND_INDICATOR, QStringLiteral("MACD"), 1);
    f.Bar(0, 97);
    f.Bar(0, 99);
    const tagEventHistoryInfo rule = Watch(0, QStringLiteral("MACD"));
    EXPECT_EQ(f.Check(rule, DPT_LAST_BAR), QString()) << "nothing kept yet";
    f.Update(0, 101);
    EXPECT_EQ(f.Check(rule, DPT_LAST_BAR), kHead + QStringLiteral("MACD지표 100값 상향돌파"));
    f.Update(0, 102);
    EXPECT_EQ(f.Check(rule, DPT_LAST_BAR), QString());
    // A rule on another value keeps its own last value.
    EXPECT_EQ(f.Check(Watch(0, QStringLiteral("MACD"), 6, 101.5), DPT_LAST_BAR), QString());
    f.Update(0, 99);
    EXPECT_EQ(f.Check(Watch(1, QStringLiteral("MACD")), ENDataParsingType(4)), QString()) << "kind 1 keeps its own value";
    f.Update(0, 98);
    EXPECT_EQ(f.Check(Watch(1, QStringLiteral("MACD")), ENDataParsingType(4)), QString()) << "99 to 98 stays below";

    // A region on a completed bar compares with the bar before, on a tick with the value
    // kept at the previous tick; the region's name is not doubled in the text.
    WatchPane region(OBJECT_KIND_REGION, QStringLiteral("구간"), 1);
    tagEventHistoryInfo entered = Watch(9, QStringLiteral("구간"));
    entered.nObjectKind = OBJECT_KIND_REGION;
    region.Bar(0, 0);
    region.Bar(0, 1);
    EXPECT_EQ(region.Check(entered, DPT_APPENDED), kHead + QStringLiteral("구간 진입 발생"));
    EXPECT_EQ(region.Check(entered, DPT_LAST_BAR), QString()) << "nothing kept yet";
    region.Update(0, 0);
    EXPECT_EQ(region.Check(entered, DPT_LAST_BAR), QString()) << "left, not entered";
    region.Update(0, 1);
    EXPECT_EQ(region.Check(entered, DPT_LAST_BAR), kHead + QStringLiteral("구간 진입 발생"));
    tagEventHistoryInfo left = entered;
    left.nEventKind = 10;
    region.Bar(0, 0);
    EXPECT_EQ(region.Check(left, DPT_APPENDED), kHead + QStringLiteral("구간 이탈 발생"));
}

TEST(EventHistoryFormula, WhatTheCheckFindsAndWrites)
{
    WatchPane f(OBJECT_KIND_INDICATOR, QStringLiteral("MACD"), 1, true);
    f.Bar(0, 99);
    f.Bar(0, 100);
    // No observed object of that kind and name: nothing.
    tagEventHistoryInfo other = Watch(0, QStringLiteral("RSI"));
    EXPECT_EQ(f.Check(other, DPT_APPENDED), QString());
    other = Watch(0, QStringLiteral("MACD"));
    other.nObjectKind = OBJECT_KIND_SIGNAL;
    EXPECT_EQ(f.Check(other, DPT_APPENDED), QString());
    EXPECT_EQ(f.window.Count(CBasicBlock::WM_CHART_OBS_EVENT), 0);

    // Without a date-time the text carries the main series' last one; a named frame of
    // two charts adds its name in front and the chart's index behind.
    f.pane.SetFrameChartCount(2);
    f.pane.SetFrameChartIndex(1);
    f.pane.SetChartFrameName(QStringLiteral("Left"));
    EXPECT_EQ(f.pane.CheckFMEventHistory(Watch(0, QStringLiteral("MACD")), DPT_APPENDED, 0.0, DBL_MAX),
              QStringLiteral("2024/01/04-09:00:00@[Left] MACD지표 100값 상향돌파@1"));
    EXPECT_EQ(f.window.texts.last(), QStringLiteral("2024/01/04-09:00:00@[Left] MACD지표 100값 상향돌파@1"));

    // A one-line object watched on "Signal" reads its signal series as line A.
    tagEventHistoryInfo onSignal = Watch(4, QStringLiteral("MACD"));
    onSignal.strElmName1 = QStringLiteral("Signal");
    f.Bar(100, 90);
    f.Bar(100, 110);
    f.pane.SetFrameChartCount(0);
    EXPECT_EQ(f.Check(onSignal, DPT_APPENDED), kHead + QStringLiteral("MACD지표 Signal선 100값 상향돌파"));

    // An analysis chart checks nothing.
    f.pane.SetAnalysisChart(1);
    EXPECT_EQ(f.Check(Watch(0, QStringLiteral("MACD")), DPT_APPENDED), QString());
}

} // namespace
