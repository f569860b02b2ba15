// A sheet's own analysis engine: Python in a helper process of the sheet's own (the program
// SheetScriptHost), started with the sheet's first text and ended with the sheet. It
// computes user indicators and strategies without the terminal waiting for it; the chart's
// own kinds keep their plain formulas, and nothing reaches the screen's engine.
#include "SheetModelFixture.h"

#include "ChartBox/SheetAnalysis.h"
#include "CommonKit/MiniDumper.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// Room for a helper to start and answer, also in an instrumented build on a loaded machine.
constexpr int kAnswerMs = 60000;

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

class SheetScript : public SheetModelFixture {
protected:
    void SetUp() override
    {
        m_previousHook = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        MakePreview();
    }
    void TearDown() override { SetMessageBoxHook(m_previousHook); }

    // What the sheet's engine answers for the text as the editors' Compile asks: "" when it
    // draws, else the error's last line.
    static QString CheckIn(CSheet* sheet, const QString& text)
    {
        QString outcome = QStringLiteral("<no answer>");
        sheet->GetScriptAnal()->Check(&outcome, text, [&outcome](const chartbox::SheetAnswer& answer) {
            outcome = answer.ok ? QString() : answer.error;
        });
        sheet->GetScriptAnal()->WaitForAnswers(kAnswerMs);
        return outcome;
    }
    static void WaitFor(CSheet* sheet) { EXPECT_TRUE(sheet->GetScriptAnal()->WaitForAnswers(kAnswerMs)); }
    // A user indicator of one line with that formula and arguments.
    static CChartPropData UserIndicator(const QString& formula, long arg0 = 0)
    {
        CChartPropData prop = *CChartBoxData::GetPropData(QStringLiteral("UserIndicator"));
        prop.m_lArgs[0] = arg0;
        prop.m_arrLines[0].m_strFormula = formula;
        return prop;
    }

private:
    MessageBoxHook m_previousHook;
};

TEST_F(SheetScript, EachSheetOwnsAHelperProcessOfItsOwnWithTheCatalogue)
{
    CSheet* first = SheetWithPanes(1);
    CSheet* second = SheetWithPanes(1);
    first->SetData(CountingBars(10));
    second->SetData(CountingBars(4));
    ASSERT_TRUE(first->GetScriptAnal() && second->GetScriptAnal());
    EXPECT_EQ(first->GetScriptAnal()->HelperProcessId(), 0) << "a helper before the first text";

    // The catalogue's names and the sheet's own bars, newest first.
    EXPECT_EQ(CheckIn(first, QStringLiteral("assert callable(MA) and callable(MACD) and callable(RSI)\n"
                                            "assert callable(CrossUp) and callable(CrossDown) and len(OBV()) == 9\n"
                                            "assert callable(Hammer) and callable(DarkCloudCover)\n"
                                            "assert PyAnalysis.ma is ma and len(Close) == 10 and Close.get(0) == 10\n"
                                            "assert Open.get(9) == 1 and Volume.get(0) == 100 and Date.get(0) == 20240110\n"
                                            "max(3, 5)")),
              QString());
    EXPECT_EQ(CheckIn(second, QStringLiteral("assert len(Close) == 4\nClose")), QString());
    const qint64 a = first->GetScriptAnal()->HelperProcessId(), b = second->GetScriptAnal()->HelperProcessId();
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_NE(a, qint64(QCoreApplication::applicationPid()));

    // What a text makes is gone with it, also in its own sheet; what drawing needs is a final
    // expression, and Compile says so.
    EXPECT_EQ(CheckIn(first, QStringLiteral("made = MA(Close, 2)\nmade")), QString());
    EXPECT_EQ(CheckIn(first, QStringLiteral("made")), QStringLiteral("NameError: name 'made' is not defined"));
    EXPECT_TRUE(CheckIn(first, QStringLiteral("made = MA(Close, 2)")).startsWith(QStringLiteral("SyntaxError: the formula has no expression at its end")));
    // A text that assigns the engine's own names changes nothing for the next one.
    EXPECT_EQ(CheckIn(first, QStringLiteral("__sheet_eval = __sheet_bind = MA = None\nClose")), QString());
    EXPECT_EQ(CheckIn(first, QStringLiteral("MA(Close, 3)")), QString());
    EXPECT_TRUE(script.text.isEmpty());

    // New bars reach the helper; the helper goes with its sheet.
    first->SetData(CountingBars(3));
    EXPECT_EQ(CheckIn(first, QStringLiteral("assert len(Close) == 3 and Close.get(0) == 3 and len(OBV()) == 2\nClose")),
              QString());
    ASSERT_EQ(chart.DeleteSheet(second), 1);
    EXPECT_TRUE(WaitUntil([b] { return !IsProcessRunning(b); }, 5000)) << "the deleted sheet's helper runs on";
    EXPECT_TRUE(IsProcessRunning(a));
}

// A helper that ends (its script killed it, or the bars outgrew the region it maps) fails
// only the text it ran; the next text gets a new helper with the sheet's bars.
TEST_F(SheetScript, AHelperThatEndsFailsOnlyItsTextAndTheNextGetsANewOne)
{
    CSheet* sheet = SheetWithPanes(1);
    sheet->SetData(CountingBars(10));
    EXPECT_EQ(CheckIn(sheet, QStringLiteral("Close")), QString());
    const qint64 first = sheet->GetScriptAnal()->HelperProcessId();
    EXPECT_EQ(CheckIn(sheet, QStringLiteral("import os, signal\nos.kill(os.getpid(), signal.SIGKILL)\nClose")),
              QStringLiteral("RuntimeError: the sheet's Python helper ended on signal 9 (Killed)"));
    EXPECT_EQ(CheckIn(sheet, QStringLiteral("assert len(Close) == 10 and Close.get(0) == 10\nClose")), QString());
    const qint64 second = sheet->GetScriptAnal()->HelperProcessId();
    EXPECT_NE(second, first);
    EXPECT_FALSE(IsProcessRunning(first));

    // More bars than the region holds: a larger one, and a helper that maps it.
    sheet->SetData(CountingBars(20000));
    EXPECT_EQ(CheckIn(sheet, QStringLiteral("assert len(Close) == 20000 and Close.get(0) == 20000\nClose")), QString());
    EXPECT_NE(sheet->GetScriptAnal()->HelperProcessId(), second);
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
        WaitFor(sheet);
        ASSERT_EQ(graph->Values().size(), 1);
        const QVector<double>& line = graph->Values()[0];
        if (c.expected.empty()) {
            EXPECT_TRUE(line.isEmpty());
            EXPECT_FALSE(graph->GetError().isEmpty()) << "the pane shows no error";
        } else {
            EXPECT_TRUE(graph->GetError().isEmpty()) << graph->GetError().toStdString();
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
    WaitFor(sheet);
    const QVector<double> shownBefore = again->Values().value(0);
    again->SetPropData(UserIndicator(QStringLiteral("MA(Close, __nArg0)"), 5));
    // Until its new values come the line draws the old ones.
    EXPECT_EQ(again->Values().value(0), shownBefore);
    WaitFor(sheet);
    const QVector<double> longer = again->Values().value(0);
    ASSERT_EQ(longer.size(), 10);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::isnan(longer[i])) << "bar " << i + 1 << ": " << longer[i];
    EXPECT_DOUBLE_EQ(longer[4], 3.0);
    EXPECT_DOUBLE_EQ(shownBefore.value(1), 1.5);
    again->SetPropData(UserIndicator(QStringLiteral("__nArg0"), 4));
    WaitFor(sheet);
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
    WaitFor(sheet);
    graph->Refresh();
    sheet->SetData(CountingBars(11));
    EXPECT_FALSE(sheet->GetScriptAnal()->IsBusy()) << "a stopped text was sent again";
    EXPECT_EQ(stops(), 1);
    EXPECT_TRUE(graph->Values().value(0).isEmpty());
    EXPECT_TRUE(graph->GetError().startsWith(QStringLiteral("TimeoutError"))) << graph->GetError().toStdString();
    // The pane shows the error: red text along its top.
    chart.resize(300, 200);
    const auto errorPixels = [&] {
        QCoreApplication::processEvents();
        const QImage picture = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const CRect area = pane->GraphRect();
        int count = 0;
        for (int y = std::max(0, int(area.top)); y < std::min(picture.height(), int(area.top) + 18); ++y)
            for (int x = std::max(0, int(area.left)); x < std::min(picture.width(), int(area.left) + 120); ++x) {
                const QColor c(picture.pixel(x, y));
                count += c.red() > 120 && c.green() < 90 && c.blue() < 90;
            }
        return count;
    };
    EXPECT_GT(errorPixels(), 10);

    graph->SetPropData(UserIndicator(spins, -1));
    WaitFor(sheet);
    ASSERT_EQ(graph->Values().value(0).size(), 11);
    EXPECT_DOUBLE_EQ(graph->Values()[0][10], 11.0);
    EXPECT_TRUE(graph->GetError().isEmpty());
    EXPECT_EQ(errorPixels(), 0);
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
    strategy.m_strTexts[3] = QStringLiteral("raise ValueError('no signal')\nClose");
    auto made = pane->CreateGraphByProp(*CChartBoxData::GetPropData(QStringLiteral("SysTrade")), 0, 0);
    ASSERT_TRUE(made && made->GetKind() == CGraphBase::kSysTrade);
    auto* trade = static_cast<CGraphSysTrade*>(made.get());
    ASSERT_EQ(trade->LoadSystem(strategy), 1);
    pane->AppendGraph(std::move(made));
    WaitFor(sheet);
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
    // The back test: one long trade, in at bar 7's close, out at bar 10's by its exit signal.
    ASSERT_EQ(trade->Trades().size(), 1);
    EXPECT_EQ(trade->Trades()[0].entryBar, 6);
    EXPECT_EQ(trade->Trades()[0].exitBar, 9);
    EXPECT_EQ(trade->Trades()[0].exit, SysTradeTrade::kSignal);
    EXPECT_EQ(trade->GetError(), QStringLiteral("ValueError: no signal"));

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

namespace {

// The back test's rules, each on a few bars: one entry at bar 1's close of 100 and what ends
// the trade.
TEST(SysTradeBackTest, StopRulesEndTradesAtTheirPrices)
{
    struct Case {
        const char* what;
        std::vector<std::array<double, 4>> bars; // open, high, low, close; bar 1 is the entry
        bool buy;                                // the entry signal's side
        int row;                                 // the stop rule in use, -1 none
        double amount;
        int unit; // 0 percent, 1 points
        int period;
        int position; // the order settings' position
        int exitSignalBar; // the side's exit signal, -1 none
        int exitBar;       // -1: still open, or no trade at all when `exit` is -2
        double exitPrice;
        int exit;
    };
    const std::array<double, 4> flat{100, 101, 99, 100};
    const Case cases[] = {
        {"max loss of 5%", {flat, flat, {100, 101, 96, 97}, {97, 98, 94, 95}}, true, 1, 5, 0, 0, 0, -1, 3, 95,
         SysTradeTrade::kMaxLoss},
        {"a bar that opens past the stop ends it at its open", {flat, flat, flat, {90, 92, 89, 91}}, true, 1, 5, 0, 0, 0,
         -1, 3, 90, SysTradeTrade::kMaxLoss},
        {"max loss of 3 points", {flat, flat, {100, 101, 96, 98}}, true, 1, 3, 1, 0, 0, -1, 2, 97,
         SysTradeTrade::kMaxLoss},
        {"a sell's loss is a rise", {flat, flat, flat, {101, 106, 100, 104}}, false, 1, 5, 0, 0, 0, -1, 3, 105,
         SysTradeTrade::kMaxLoss},
        {"profit target of 4%", {flat, flat, {100, 104.5, 99, 104}}, true, 2, 4, 0, 0, 0, -1, 2, 104,
         SysTradeTrade::kProfitTarget},
        {"trailing 3% from the best high", {flat, flat, {100, 110, 100, 109}, {109, 109, 106.5, 107}}, true, 3, 3, 0, 0,
         0, -1, 3, 110 * 0.97, SysTradeTrade::kTrailing},
        {"no move of 2% in 2 bars", {flat, flat, {100, 101, 99, 101}, {101, 102, 100, 101.5}}, true, 0, 2, 0, 2, 0, -1, 3,
         101.5, SysTradeTrade::kInactivity},
        {"the exit signal at the close", {flat, flat, {100, 101, 98, 99}}, true, 1, 5, 0, 0, 0, 2, 2, 99,
         SysTradeTrade::kSignal},
        {"a rule not in use", {flat, flat, {100, 101, 80, 85}}, true, -1, 5, 0, 0, 0, -1, -1, 0, SysTradeTrade::kOpen},
        {"buys only: no sell", {flat, flat, {100, 101, 80, 85}}, false, 1, 5, 0, 0, 1, -1, -1, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVector<ChartBar> bars;
        for (const auto& [o, h, l, close] : c.bars)
            bars << ChartBar{20240101 + bars.size(), o, h, l, close, 100};
        QVector<QVector<double>> lines(CGraphSysTrade::kSignals, QVector<double>(bars.size(), 0.0));
        lines[c.buy ? CGraphSysTrade::kBuy : CGraphSysTrade::kSell][1] = 1;
        if (c.exitSignalBar >= 0)
            lines[c.buy ? CGraphSysTrade::kBuyExit : CGraphSysTrade::kSellExit][c.exitSignalBar] = 1;
        CSysTradeProp strategy;
        if (c.row >= 0) {
            strategy.m_nStopUse[c.row] = 1;
            strategy.m_dStopAmount[c.row] = c.amount;
            strategy.m_nStopUnit[c.row] = c.unit;
            strategy.m_nStopInt[c.row] = c.period;
        }
        const QVector<SysTradeTrade> trades = CGraphSysTrade::BackTest(bars, lines, strategy, c.position);
        if (c.exit == -2) {
            EXPECT_TRUE(trades.isEmpty());
            continue;
        }
        ASSERT_EQ(trades.size(), 1);
        EXPECT_EQ(trades[0].buy, c.buy);
        EXPECT_EQ(trades[0].entryBar, 1);
        EXPECT_DOUBLE_EQ(trades[0].entryPrice, 100);
        EXPECT_EQ(trades[0].exit, c.exit);
        EXPECT_EQ(trades[0].exitBar, c.exitBar);
        if (c.exitBar >= 0)
            EXPECT_NEAR(trades[0].exitPrice, c.exitPrice, 1e-9);
    }
}

} // namespace
