// A sheet's own analysis engine: the real Python engine, made through the application with
// the sheet and released with it. It computes user indicators and strategies; the chart's
// own kinds keep their plain formulas, and nothing reaches the screen's engine.
#include "SheetModelFixture.h"

#include "RealPythonEngines.h"

#include "CommonKit/MiniDumper.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/MessageBox.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

class SheetScript : public SheetModelFixture {
protected:
    void SetUp() override
    {
        m_previousHook = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        UseRealPythonEngines(app);
        const auto destroy = app.destroyScript;
        // The chart (of the base fixture) outlives this fixture's members.
        app.destroyScript = [list = destroyed, destroy](IScript* engine) {
            *list << engine;
            destroy(engine);
        };
        MakePreview();
    }
    void TearDown() override { SetMessageBoxHook(m_previousHook); }

    // The engine runs the text as its module: 1 when it ran.
    static int RunIn(IScript* engine, const QString& text)
    {
        engine->SetScriptText(text);
        return engine->Run(0, QString());
    }
    // A user indicator of one line with that formula and arguments.
    static CChartPropData UserIndicator(const QString& formula, long arg0 = 0)
    {
        CChartPropData prop = *CChartBoxData::GetPropData(QStringLiteral("UserIndicator"));
        prop.m_lArgs[0] = arg0;
        prop.m_arrLines[0].m_strFormula = formula;
        return prop;
    }

    std::shared_ptr<QList<IScript*>> destroyed = std::make_shared<QList<IScript*>>();

private:
    MessageBoxHook m_previousHook;
};

TEST_F(SheetScript, EachSheetOwnsAnEngineOfItsOwnWithTheCatalogue)
{
    CSheet* first = SheetWithPanes(1);
    CSheet* second = SheetWithPanes(1);
    first->SetData(CountingBars(10));
    second->SetData(CountingBars(4));
    IScript* a = first->GetScriptAnal();
    IScript* b = second->GetScriptAnal();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, &script);

    // The catalogue's names and the sheet's own bars, newest first.
    EXPECT_EQ(RunIn(a, QStringLiteral("assert callable(MA) and callable(MACD) and callable(RSI)\n"
                                      "assert callable(CrossUp) and callable(CrossDown) and len(OBV()) == 9\n"
                                      "assert PyAnalysis.ma is ma and len(Close) == 10 and Close.get(0) == 10\n"
                                      "assert Open.get(9) == 1 and Volume.get(0) == 100 and Date.get(0) == 20240110\n"
                                      "assert max(3, 5) == 5\n")),
              1);
    EXPECT_EQ(RunIn(b, QStringLiteral("assert len(Close) == 4\n")), 1);
    // A name one sheet's user made is not the other sheet's.
    EXPECT_EQ(RunIn(a, QStringLiteral("made_in_first = 1\n")), 1);
    EXPECT_EQ(RunIn(b, QStringLiteral("made_in_first\n")), 0);
    EXPECT_EQ(RunIn(a, QStringLiteral("made_in_first\n")), 1);
    EXPECT_TRUE(script.text.isEmpty());

    // New bars reach the engine; the engine goes with its sheet.
    first->SetData(CountingBars(3));
    EXPECT_EQ(RunIn(first->GetScriptAnal(),
                    QStringLiteral("assert len(Close) == 3 and Close.get(0) == 3 and len(OBV()) == 2\n")),
              1);
    ASSERT_EQ(chart.DeleteSheet(second), 1);
    EXPECT_EQ(*destroyed, QList<IScript*>{b});
}

TEST_F(SheetScript, UserIndicatorLinesAreComputedInTheSheetsEngine)
{
    CSheet* sheet = SheetWithPanes(1);
    // Bar i (1 .. 10) has every price i and the volume 10 i.
    sheet->SetData(CountingBars(10));
    CSubFrame* pane = sheet->GetFrame(0);
    struct Case {
        const char* formula;
        long arg0;
        // Bars 1, 2, 3 and 10; empty when the line draws nothing.
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"Close * __nArg0 + Volume", 3, {13, 26, 39, 130}},
        {"  MA(Close, __nArg0)\r\n", 3, {kNone, kNone, 2, 9}},
        {"fast = MA(Close, 2)\nslow = MA(Close, 4)\nfast - slow", 0, {kNone, kNone, kNone, 1}},
        {"CrossUp(Close, 2.5)", 0, {kNone, 0, 1, 0}},
        {"Close.data[:2]", 0, {kNone, kNone, kNone, 10}},
        {"__nArg0", 7, {7, 7, 7, 7}},
        // Every bar closes higher: its volume is added.
        {"OBV()", 0, {kNone, 20, 50, 540}},
        // The chart's own column names read in Python too.
        {"close + open", 0, {2, 4, 6, 20}},
        // Errors draw nothing.
        {"[c for c in ]", 0, {}},
        {"undefined_name * 2", 0, {}},
        {"'a text'", 0, {}},
        {"x = 1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        CGraphBase* graph =
            pane->AppendGraph(pane->CreateGraphByProp(UserIndicator(QString::fromLatin1(c.formula), c.arg0), 0, 0));
        ASSERT_TRUE(graph);
        ASSERT_EQ(graph->Values().size(), 1);
        const QVector<double>& line = graph->Values()[0];
        if (c.expected.empty()) {
            EXPECT_TRUE(line.isEmpty());
        } else {
            ASSERT_EQ(line.size(), 10);
            const int bars[] = {0, 1, 2, 9};
            for (int k = 0; k < 4; ++k) {
                if (std::isnan(c.expected[size_t(k)]))
                    EXPECT_TRUE(std::isnan(line[bars[k]])) << "bar " << bars[k] + 1 << ": " << line[bars[k]];
                else
                    EXPECT_DOUBLE_EQ(line[bars[k]], c.expected[size_t(k)]) << "bar " << bars[k] + 1;
            }
        }
        pane->RemoveGraph(graph);
    }

    // A line computed again is written over its old values: bars the new value does not
    // reach draw nothing, and a copy taken before keeps what it had.
    CGraphBase* again = pane->AppendGraph(pane->CreateGraphByProp(UserIndicator(QStringLiteral("MA(Close, __nArg0)"), 2), 0, 0));
    ASSERT_TRUE(again);
    const QVector<double> shownBefore = again->Values().value(0);
    again->SetPropData(UserIndicator(QStringLiteral("MA(Close, __nArg0)"), 5));
    const QVector<double> longer = again->Values().value(0);
    ASSERT_EQ(longer.size(), 10);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::isnan(longer[i])) << "bar " << i + 1 << ": " << longer[i];
    EXPECT_DOUBLE_EQ(longer[4], 3.0);
    EXPECT_DOUBLE_EQ(shownBefore.value(1), 1.5);
    again->SetPropData(UserIndicator(QStringLiteral("__nArg0"), 4));
    EXPECT_EQ(again->Values().value(0), QVector<double>(10, 4.0));
    pane->RemoveGraph(again);

    // The chart's own kinds read their formulas themselves, with the same 0-based arguments.
    CGraphBase* ma = AddGraph(pane, "MA");
    ASSERT_TRUE(ma);
    ASSERT_EQ(ma->Values().size(), 2);
    EXPECT_TRUE(std::isnan(ma->Values()[0][3]));
    EXPECT_DOUBLE_EQ(ma->Values()[0][4], 3.0);
    EXPECT_TRUE(std::isnan(ma->Values()[1][9])) << "the second average takes 20 bars";
    EXPECT_TRUE(script.text.isEmpty()) << "a formula reached the screen's engine";
}

// A line whose text the time limit stopped is not run again with every new bar or redraw
// (each run would hold the terminal for the whole limit); other arguments make a new text.
TEST_F(SheetScript, ALineStoppedAtTheTimeLimitRunsAgainOnlyWhenItsTextChanges)
{
    QStringList reports;
    const auto previous = CMiniDumper::SetScriptErrorHandler([&](const QString& report) { reports << report; });
    const auto stops = [&] {
        return int(std::count_if(reports.begin(), reports.end(),
                                 [](const QString& r) { return r.contains(QLatin1String("TimeoutError")); }));
    };
    CSheet* sheet = SheetWithPanes(1);
    sheet->SetData(CountingBars(10));
    CSubFrame* pane = sheet->GetFrame(0);
    const QString spins = QStringLiteral("while __nArg0 >= 0:\n    pass\nClose");
    CGraphBase* graph = pane->AppendGraph(pane->CreateGraphByProp(UserIndicator(spins, 1), 0, 0));
    ASSERT_TRUE(graph);
    graph->Refresh();
    sheet->SetData(CountingBars(11));
    EXPECT_EQ(stops(), 1);
    EXPECT_TRUE(graph->Values().value(0).isEmpty());

    graph->SetPropData(UserIndicator(spins, -1));
    ASSERT_EQ(graph->Values().value(0).size(), 11);
    EXPECT_DOUBLE_EQ(graph->Values()[0][10], 11.0);
    graph->SetPropData(UserIndicator(spins, 1));
    EXPECT_TRUE(graph->Values().value(0).isEmpty());
    EXPECT_EQ(stops(), 1);
    CMiniDumper::SetScriptErrorHandler(previous);
}

TEST_F(SheetScript, AStrategyGraphMarksItsSignalsOnThePrices)
{
    CSheet* sheet = SheetWithPanes(1);
    CDataSet data;
    const double closes[] = {10, 9, 8, 7, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 10; ++i)
        data.m_bars << ChartBar{20240101 + i, closes[i], closes[i] + 1, closes[i] - 1, closes[i], 100};
    sheet->SetData(data);
    CSubFrame* pane = sheet->GetFrame(0);
    // Green candles, so that the red in the picture is the marks'.
    CChartPropData price = *CChartBoxData::GetPropData(QStringLiteral("PRICE"));
    price.m_arrLines[0].m_clrColor1 = price.m_arrLines[0].m_clrColor2 = CColorRes(RGB(0, 160, 0));
    ASSERT_TRUE(pane->AppendGraph(pane->CreateGraphByProp(price, 0, 0)));

    CSysTradeProp strategy;
    strategy.m_strName = QStringLiteral("GoldenCross");
    strategy.m_nArgValues[0] = 2;
    strategy.m_nArgValues[1] = 4;
    strategy.m_strTexts[0] = QStringLiteral("CrossUp(MA(Close, __nArg0), MA(Close, __nArg1))");
    strategy.m_strTexts[1] = QStringLiteral("CrossDown(MA(Close, __nArg0), MA(Close, __nArg1))");
    strategy.m_strTexts[2] = QStringLiteral("Close > 10");
    strategy.m_strTexts[3] = QStringLiteral("raise ValueError('no signal')");
    auto made = pane->CreateGraphByProp(*CChartBoxData::GetPropData(QStringLiteral("SysTrade")), 0, 0);
    ASSERT_TRUE(made && made->GetKind() == CGraphBase::kSysTrade);
    auto* trade = static_cast<CGraphSysTrade*>(made.get());
    ASSERT_EQ(trade->LoadSystem(strategy), 1);
    pane->AppendGraph(std::move(made));
    sheet->UpdateAxis(nullptr);

    // The short average (2) rises above the long one (4) on bar 7 (index 6) and never
    // falls below it; the close is above 10 on the last bar; a failing text gives nothing.
    const QVector<QVector<double>>& found = trade->Values();
    ASSERT_EQ(found.size(), CGraphSysTrade::kSignals);
    QVector<int> buys, sells, exits;
    for (int i = 0; i < 10; ++i) {
        if (found[CGraphSysTrade::kBuy].value(i) == 1)
            buys << i;
        if (found[CGraphSysTrade::kSell].value(i) == 1)
            sells << i;
        if (found[CGraphSysTrade::kBuyExit].value(i) == 1)
            exits << i;
    }
    EXPECT_EQ(buys, QVector<int>{6});
    EXPECT_TRUE(sells.isEmpty());
    EXPECT_EQ(exits, QVector<int>{9});
    EXPECT_TRUE(found[CGraphSysTrade::kSellExit].isEmpty());

    // The marks take no room of the price scale: it stays the bars' 5 .. 12.
    EXPECT_NEAR(pane->GetYAxis()->GetMin(), 5, 0.5);
    EXPECT_NEAR(pane->GetYAxis()->GetMax(), 12, 0.5);
    // A filled red triangle under bar 7's low, a hollow red one over bar 10's high.
    chart.resize(300, 200);
    const QImage picture = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const CRect area = pane->GraphRect();
    const double slot = double(area.Width()) / pane->GetXAxis()->GetShownSlots();
    auto redNear = [&](int bar, int top, int bottom) {
        int count = 0;
        const int x = int(area.left + (bar + 0.5) * slot);
        for (int y = std::max(0, top); y < std::min(picture.height(), bottom); ++y)
            for (int dx = -4; dx <= 4; ++dx)
                if (QColor(picture.pixel(x + dx, y)).red() > 200 && QColor(picture.pixel(x + dx, y)).green() < 80)
                    ++count;
        return count;
    };
    const int middle = (area.top + area.bottom) / 2;
    EXPECT_GT(redNear(6, middle, area.bottom), 10) << "no buy mark under bar 7";
    EXPECT_GT(redNear(9, area.top, area.top + 30), 3) << "no exit mark over bar 10";
    EXPECT_EQ(redNear(3, middle, area.bottom), 0) << "a mark where no signal holds";
}

} // namespace
