// The indicator dialogs' records applied to an object of a special-chart block: what they
// set, when the object is calculated again over the chart's own bars, and the records that
// do not fit the object, which change nothing.
#include "SpecialSeriesPane.h"

#include "ChartPaint/PaneRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using special_series::kRenko;

tagFuctionParam Param(const char* name, double value)
{
    tagFuctionParam param;
    param.strName = QString::fromUtf8(name);
    param.dValue = value;
    return param;
}

// A dialog's line record; its base types 0 (oscillator) and 2 (bar) differ from an
// element's defaults.
tagLogicIndicaLine Line(const char* name, COLORREF colour, int style, int width, int drawType,
                        std::array<int, 5> subValues)
{
    tagLogicIndicaLine line;
    line.strName = QString::fromUtf8(name);
    line.crColor = colour;
    line.nStyle = style;
    line.nWidth = width;
    line.nDrawType = drawType;
    line.nSubValues = subValues;
    line.nOSCBase = 0;
    line.nBARBase = 2;
    return line;
}

std::vector<double> LineValues(const CObjectElement* element)
{
    std::vector<double> out;
    const CPacketMemory* packet = element ? element->GetElementPacket() : nullptr;
    for (int k = 0; packet && k < packet->GetPacketSize(); ++k)
        out.push_back(packet->GetValue(PDT_CLOSE, k));
    return out;
}

// A Renko chart of five bricks closing at 11, 12, 13, 11 and 10 (the price data: 10, 11.5,
// 12.2, 13.1, 11.9, 10.8, 9.9) with a selected indicator of the closes, named name, with the
// given lines and the parameter "기간" 5; after the calculation its first line holds one more
// value, 99, which only a new calculation takes away. The record matches the object as it
// is: applying it changes nothing that needs a calculation.
struct LogicPane : SpecialSeriesPane {
    explicit LogicPane(const QString& name = QStringLiteral("Test"), int lines = 1) : SpecialSeriesPane(kRenko)
    {
        UserAmount(1.0);
        Closes({10, 11.5, 12.2, 13.1, 11.9, 10.8, 9.9});
        object = new CObjectIndex(OBJECT_KIND_INDICATOR, 2, name);
        for (int i = 0; i < lines; ++i)
            object->AddObjElement(QStringLiteral("선%1").arg(i), PST_CLOSE)->SetLogicFormular(QStringLiteral("C"));
        object->SetLogicVarCount(1);
        object->SetLogicFuncParam(0, Param("기간", 5));
        block->AddChartObject(object);
        block->Calculate();
        object->AddObjLogicData(0, 99);
        block->m_nSelObject = 1;

        record.strName = name;
        record.nSettings[LIS_SIGNAL_STYLE] = LINE_STYLE_HIDDEN;
        record.nParamCount = 1;
        record.params[0] = Param("길이", 5);
        record.nLineCount = lines;
        for (int i = 0; i < lines; ++i) {
            record.lines[size_t(i)].strName = QStringLiteral("선%1").arg(i);
            record.lines[size_t(i)].nStyle = 0;
        }
        market.strName = name;
    }
    int Apply(int index = -1) { return block->ChangeLogicIndicaDB(&record, index); }
    int ApplyMarket(int index = -1) { return block->ChangeLogicMarketDB(&market, index); }
    // Whether the object kept its values: the 99 added after the first calculation is still
    // its first line's last value; a new calculation takes it away.
    bool Kept() const
    {
        const std::vector<double> values = LineValues(object->GetObjElement(0));
        return !values.empty() && values.back() == 99;
    }
    // Calculated again over the bricks: the closes of the bricks, not of the price data.
    bool RecalculatedOnBricks() const
    {
        return LineValues(object->GetObjElement(0)) == std::vector<double>{11, 12, 13, 11, 10};
    }

    CObjectIndex* object = nullptr;
    tagLogicIndicaDB record;
    tagLogicIndicaMarketDB market;
};

// A record for no object, or for another object, changes nothing and answers 0; the name is
// compared exactly.
TEST(SpecialToolsLogic, RecordsForNoObjectChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void(LogicPane&)> setUp;
        int index;
    };
    const Case cases[] = {
        {"the name differs by case", [](LogicPane& f) { f.record.strName = f.market.strName = QStringLiteral("test"); }, -1},
        {"nothing selected", [](LogicPane& f) { f.block->m_nSelObject = -1; }, -1},
        {"an index past the list", [](LogicPane&) {}, 2},
        {"the price object", [](LogicPane&) {}, 0},
    };
    for (const Case& c : cases) {
        LogicPane f;
        c.setUp(f);
        f.record.nSettings[LIS_DECIMALS] = 3;
        f.market.nDecimal = 3;
        EXPECT_EQ(f.Apply(c.index), 0) << c.what;
        EXPECT_EQ(f.ApplyMarket(c.index), 0) << c.what;
        EXPECT_EQ(f.object->GetObjFloatingPoint(), -1) << c.what;
        EXPECT_TRUE(f.Kept()) << c.what;
    }
    LogicPane f;
    EXPECT_EQ(f.block->ChangeLogicIndicaDB(nullptr, -1), 0);
    EXPECT_EQ(f.block->ChangeLogicMarketDB(nullptr, -1), 0);
    EXPECT_EQ(f.Apply(1), 1) << "the object by its index";
}

// The settings an indicator record writes into the object, its lines (a record of two lines
// on four elements sets the first two) and its base lines; without a change that needs a
// calculation the object keeps its values.
TEST(SpecialToolsLogic, WhatAnIndicatorRecordSets)
{
    LogicPane f(QStringLiteral("Test"), 4);
    auto& v = f.record.nSettings;
    v[LIS_DECIMALS] = 3;
    v[LIS_TITLE_MODE] = 2;
    v[LIS_SHOW_TITLE] = 0;
    v[LIS_FILL_BAND] = 1;
    v[LIS_UP_CLOUD] = 0x112233;
    v[LIS_DOWN_CLOUD] = 0x445566;
    v[LIS_PERIOD_SIGNAL] = 1;
    v[LIS_PRICE_RATIO] = 1;
    v[LIS_REGION_BOX] = 1;
    f.record.nLineCount = 2;
    for (int i = 0; i < 2; ++i)
        f.record.lines[size_t(i)] = Line("다른 이름", 0x0000F0 + COLORREF(i), 2, 3, 4, {1, 2, 3, 4, 5});
    f.record.nBaseCount = 2;
    f.record.bases[0].dValue = 30;
    f.record.bases[1].dValue = 70;
    f.object->GetObjElement(3)->SetLineColor(0xABCDEF);

    ASSERT_EQ(f.Apply(), 1);
    const CObjectIndex& o = *f.object;
    EXPECT_EQ(o.GetObjFloatingPoint(), 3);
    EXPECT_EQ(int(o.GetTitleObjDspType()), 2);
    EXPECT_EQ(o.IsShowTitleName(), 0);
    EXPECT_EQ(o.IsIchimokuFiilBand(), 1);
    EXPECT_EQ(o.GetIChimokuUpCloud(), COLORREF(0x112233));
    EXPECT_EQ(o.GetIChimokuDnCloud(), COLORREF(0x445566));
    EXPECT_EQ(o.IsN_MAPeriodSignal(), 1);
    EXPECT_EQ(o.IsN_MAPriceRatio(), 1);
    EXPECT_EQ(o.GetMARegionBox(), 1);
    for (int i = 0; i < 2; ++i) {
        const CObjectElement& e = *o.GetObjElement(i);
        EXPECT_EQ(e.GetElmLogicName(), QStringLiteral("선%1").arg(i)) << "an indicator keeps its line names";
        EXPECT_EQ(e.GetLineColor(), COLORREF(0x0000F0 + COLORREF(i)));
        EXPECT_EQ(e.GetLineStyle(), 2);
        EXPECT_EQ(e.GetLineWeight(), 3);
        EXPECT_EQ(int(e.GetElmIndicaType()), 4);
        EXPECT_EQ(e.GetSubInfo5(), 5);
        EXPECT_EQ(int(e.GetElmOSCBaseType()), 0);
        EXPECT_EQ(int(e.GetElmBARBaseType()), 2);
    }
    EXPECT_EQ(o.GetObjElementCount(), 4);
    EXPECT_EQ(o.GetObjElement(3)->GetLineColor(), COLORREF(0xABCDEF)) << "the lines past the record keep theirs";
    EXPECT_EQ(o.GetLogicBaseCount(), 2);
    EXPECT_EQ(o.GetLogicBaseParam(1).dValue, 70);
    EXPECT_EQ(o.GetObjSigElement(), nullptr) << "a hidden signal is not added";
    EXPECT_TRUE(f.Kept()) << "colours and pens need no calculation";
}

// What calculates the object again, over the chart's own bars (the bricks, not the price
// data): a parameter value, a signal added, shown again, or with another period or method,
// a moving average's lines; not a colour, a pen or a parameter's name.
TEST(SpecialToolsLogic, WhatCalculatesTheObjectAgain)
{
    struct Case {
        const char* what;
        std::function<void(LogicPane&)> change;
        bool recalculated;
    };
    const auto withSignal = [](LogicPane& f, int style, int period) {
        CObjectElement* signal = f.object->AddObjSigElement(0);
        signal->SetLineStyle(style);
        signal->SetSignalPeriod(9);
        f.record.nSettings[LIS_SIGNAL_STYLE] = 0;
        f.record.nSettings[LIS_SIGNAL_PERIOD] = period;
        f.record.nSettings[LIS_SIGNAL_CALC] = int(signal->GetSignalCalcType());
    };
    const Case cases[] = {
        {"nothing", [](LogicPane&) {}, false},
        {"a line colour", [](LogicPane& f) { f.record.lines[0].crColor = 0x00FF00; }, false},
        {"a parameter's name", [](LogicPane& f) { f.record.params[0].strName = QStringLiteral("기간2"); }, false},
        {"a parameter's value", [](LogicPane& f) { f.record.params[0].dValue = 6; }, true},
        {"a second parameter", [](LogicPane& f) { f.record.nParamCount = 2; f.record.params[1] = Param("폭", 1); }, true},
        {"a signal added", [](LogicPane& f) { f.record.nSettings[LIS_SIGNAL_STYLE] = 0; }, true},
        {"the signal's period 9 to 10", [&](LogicPane& f) { withSignal(f, 0, 10); }, true},
        {"the signal's colour", [&](LogicPane& f) { withSignal(f, 0, 9); f.record.nSettings[LIS_SIGNAL_COLOR] = 0xFF; }, false},
        {"the signal's method", [&](LogicPane& f) { withSignal(f, 0, 9); f.record.nSettings[LIS_SIGNAL_CALC] += 1; }, true},
        {"a hidden signal shown", [&](LogicPane& f) { withSignal(f, LINE_STYLE_HIDDEN, 9); }, true},
    };
    for (const Case& c : cases) {
        LogicPane f;
        c.change(f);
        EXPECT_EQ(f.Apply(), 1) << c.what;
        EXPECT_EQ(f.RecalculatedOnBricks(), c.recalculated) << c.what;
        EXPECT_EQ(f.Kept(), !c.recalculated) << c.what;
    }
}

// A moving average takes the record's lines: a new count rebuilds its lines after the
// record's names (keeping the parameters the record just set), a renamed line takes its new
// name; both calculate it again. Its signal is never added.
TEST(SpecialToolsLogic, MovingAveragesTakeTheRecordsLines)
{
    LogicPane f(QStringLiteral("가격이동평균"), 3);
    f.record.nSettings[LIS_SIGNAL_STYLE] = 0;
    f.record.nLineCount = 5;
    f.record.params[0] = Param("기간", 7);
    for (int i = 0; i < 5; ++i) {
        f.record.lines[size_t(i)].strName = QStringLiteral("%1일").arg(5 * (i + 1));
        f.record.lines[size_t(i)].crColor = COLORREF(i + 1);
    }
    ASSERT_EQ(f.Apply(), 1);
    ASSERT_EQ(f.object->GetObjElementCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.object->GetObjElement(i)->GetElmLogicName(), QStringLiteral("%1일").arg(5 * (i + 1)));
        EXPECT_EQ(f.object->GetObjElement(i)->GetLineColor(), COLORREF(i + 1));
    }
    EXPECT_EQ(f.object->GetLogicVarCount(), 1) << "the record's parameters stay";
    EXPECT_EQ(f.object->GetLogicFuncParam(0).dValue, 7);
    EXPECT_EQ(f.object->GetObjSigElement(), nullptr);
    EXPECT_FALSE(f.Kept());

    for (const char* name : {"거래량이동평균", "이평그물지표"}) {
        LogicPane g(QString::fromUtf8(name), 2);
        g.record.lines[1].strName = QStringLiteral("새 이름");
        ASSERT_EQ(g.Apply(), 1) << name;
        EXPECT_EQ(g.object->GetObjElement(1)->GetElmLogicName(), QStringLiteral("새 이름")) << name;
        EXPECT_FALSE(g.Kept()) << name << ": calculated again";
    }
}

// A record whose line, variable or base-line count does not fit the object is refused before
// anything is written: the object keeps its decimals, lines, parameters and values.
TEST(SpecialToolsLogic, RecordsThatDoNotFitChangeNothing)
{
    struct Case {
        const char* what;
        const char* name;
        std::function<void(LogicPane&)> change;
        bool market;
    };
    const Case cases[] = {
        {"more lines than elements", "Test", [](LogicPane& f) { f.record.nLineCount = 3; }, false},
        {"a negative line count", "Test", [](LogicPane& f) { f.record.nLineCount = -1; }, false},
        {"more than 25 lines", "가격이동평균", [](LogicPane& f) { f.record.nLineCount = 26; }, false},
        {"more than 10 variables", "Test", [](LogicPane& f) { f.record.nParamCount = 11; }, false},
        {"a negative variable count", "Test", [](LogicPane& f) { f.record.nParamCount = -2; }, false},
        {"more than 20 base lines", "Test", [](LogicPane& f) { f.record.nBaseCount = 21; }, false},
        {"a negative base-line count", "Test", [](LogicPane& f) { f.record.nBaseCount = -1; }, false},
        {"market: more lines than elements", "Test", [](LogicPane& f) { f.market.nLineCount = 3; }, true},
        {"market: a moving average's lines are not rebuilt", "가격이동평균",
         [](LogicPane& f) { f.market.nLineCount = 3; }, true},
        {"market: more than 5 lines", "Test", [](LogicPane& f) { f.market.nLineCount = 6; }, true},
        {"market: more than 20 base lines", "Test", [](LogicPane& f) { f.market.nBaseCount = 21; }, true},
    };
    for (const Case& c : cases) {
        LogicPane f(QString::fromUtf8(c.name), 2);
        f.record.nSettings[LIS_DECIMALS] = 3;
        f.record.params[0] = Param("기간", 8);
        f.record.lines[0].crColor = 0x00FF00;
        f.market.nDecimal = 3;
        f.market.lines[0].crColor = 0x00FF00;
        c.change(f);
        EXPECT_EQ(c.market ? f.ApplyMarket() : f.Apply(), 0) << c.what;
        EXPECT_EQ(f.object->GetObjFloatingPoint(), -1) << c.what;
        EXPECT_EQ(f.object->GetObjElementCount(), 2) << c.what;
        EXPECT_EQ(f.object->GetObjElement(0)->GetLineColor(), COLORREF(0)) << c.what;
        EXPECT_EQ(f.object->GetLogicFuncParam(0).dValue, 5) << c.what;
        EXPECT_TRUE(f.Kept()) << c.what;
    }
}

// A market-data record sets decimals, title and the lines' pens (not their base types), a
// moving average's line names always, and the base lines; it never calculates.
TEST(SpecialToolsLogic, WhatAMarketRecordSets)
{
    for (const char* name : {"Test", "거래량이동평균"}) {
        LogicPane f(QString::fromUtf8(name), 2);
        f.market.nDecimal = 2;
        f.market.nTitleMode = 1;
        f.market.bShowTitle = 0;
        f.market.nLineCount = 1;
        f.market.lines[0] = Line("새 이름", 0x123456, 3, 2, 1, {5, 4, 3, 2, 1});
        f.market.nBaseCount = 1;
        f.market.bases[0].dValue = 50;
        ASSERT_EQ(f.ApplyMarket(), 1) << name;
        const CObjectElement& e = *f.object->GetObjElement(0);
        EXPECT_EQ(f.object->GetObjFloatingPoint(), 2) << name;
        EXPECT_EQ(int(f.object->GetTitleObjDspType()), 1) << name;
        EXPECT_EQ(f.object->IsShowTitleName(), 0) << name;
        EXPECT_EQ(e.GetLineColor(), COLORREF(0x123456)) << name;
        EXPECT_EQ(e.GetLineStyle(), 3) << name;
        EXPECT_EQ(e.GetLineWeight(), 2) << name;
        EXPECT_EQ(int(e.GetElmIndicaType()), 1) << name;
        EXPECT_EQ(e.GetSubInfo1(), 5) << name;
        EXPECT_EQ(int(e.GetElmOSCBaseType()), 1) << name << ": the base types stay";
        EXPECT_EQ(int(e.GetElmBARBaseType()), 0) << name;
        const bool averages = QString::fromUtf8(name) != QStringLiteral("Test");
        EXPECT_EQ(e.GetElmLogicName(), averages ? QStringLiteral("새 이름") : QStringLiteral("선0")) << name;
        EXPECT_EQ(f.object->GetLogicBaseCount(), 1) << name;
        EXPECT_EQ(f.object->GetLogicBaseParam(0).dValue, 50) << name;
        EXPECT_TRUE(f.Kept()) << name << ": not calculated";
    }
}

// A special-chart pane hands the dialogs' records to its block's selected object.
TEST(SpecialToolsLogic, ThePaneHandsRecordsToItsSpecialBlock)
{
    LogicPane f;
    f.record.nSettings[LIS_DECIMALS] = 4;
    f.market.nDecimal = 4;
    f.market.nTitleMode = 2;
    EXPECT_EQ(f.pane.ChangeLogicIndicaDB(&f.record), 1);
    EXPECT_EQ(f.pane.ChangeLogicMarketDB(&f.market), 1);
    EXPECT_EQ(f.object->GetObjFloatingPoint(), 4);
    EXPECT_EQ(int(f.object->GetTitleObjDspType()), 2);
    f.block->m_nSelObject = -1;
    f.record.nSettings[LIS_DECIMALS] = 5;
    EXPECT_EQ(f.pane.ChangeLogicIndicaDB(&f.record), 0) << "nothing selected: nothing added either";
    EXPECT_EQ(f.pane.ChangeLogicMarketDB(&f.market), 0);
    EXPECT_EQ(f.block->m_arrObject.size(), 2);
    EXPECT_EQ(f.object->GetObjFloatingPoint(), 4);
}

} // namespace
