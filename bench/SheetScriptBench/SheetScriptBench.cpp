// A user indicator written in Python against the formula calculator's own routine for the
// same indicator, side by side in the same iterations. The Python line is a chart sheet's
// user indicator graph computed in the sheet's analysis engine, the sheet's own script helper
// process as the terminal starts it, with PyAnalysis's vector functions ("MA(Close, 20)") or
// with a loop of plain Python; the routine is the calculator's simple moving average over the
// same closes. An iteration of the line lasts until its values have come back and are the
// graph's. Each case reports both times per bar and their ratio, x_routine (Python over the
// routine).
//
//   SheetScriptBench [benchmark options]   every case, timed
//   SheetScriptBench --smoke               every case once
// Exit status 1 when a Python line differs from the routine's values.
#include "ChartBox/ShChart.h"
#include "ChartBox/SheetAnalysis.h"
#include "ChartBox/SheetObjects.h"
#include "ChartKernel/Packet.h"
#include "FormulaCalc/Calculator.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "RecordingWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool g_smoke = false;
int g_failures = 0;
constexpr int kPeriod = 20;
// Room for the helper to start and answer.
constexpr int kAnswerMs = 60000;

// The user's formulas: with PyAnalysis's average, and the same average as a loop.
const char* const kVectorFormula = "MA(Close, 20)";
const char* const kLoopFormula = "closes = Close.data[::-1]\n"
                                 "averages = [float('nan')] * len(closes)\n"
                                 "total = 0.0\n"
                                 "for i, x in enumerate(closes):\n"
                                 "    total += x\n"
                                 "    if i >= 20:\n"
                                 "        total -= closes[i - 20]\n"
                                 "    if i >= 19:\n"
                                 "        averages[i] = total / 20\n"
                                 "averages[::-1]";

// Day bars of a seeded random walk in ticks of 10 around 50,000 (the second set differs in
// its last close only, as after a tick).
CDataSet RandomWalk(int count, double lastShift = 0)
{
    CDataSet data;
    data.m_strCode = QStringLiteral("BENCH");
    data.m_bars.reserve(count);
    std::uint64_t seed = 20240611;
    double close = 50000;
    for (int i = 0; i < count; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int step = int(seed >> 33) % 9 - 4;
        ChartBar bar;
        bar.date = 20000103 + i;
        bar.open = close;
        close = std::max(1000.0, close + 10.0 * step);
        bar.close = close;
        bar.high = std::max(bar.open, bar.close) + 10;
        bar.low = std::min(bar.open, bar.close) - 10;
        bar.volume = 1000 + double(seed >> 40 & 0xfff);
        data.m_bars << bar;
    }
    data.m_bars.last().close += lastShift;
    return data;
}

// A sheet chart with one pane, as a dialog's preview makes it: the sheet has its own analysis
// engine.
struct SheetChart {
    FakeScript script;
    FakeApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    CShChart chart;
    CSheet* sheet = nullptr;
    CSubFrame* pane = nullptr;

    SheetChart()
    {
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        RECT rect{0, 0, 600, 400};
        chart.SetRect(&rect);
        if (chart.Create(holder.hwnd, &form, CShChart::kSheetChartId) == 1 && (sheet = chart.AppendEmptySheet()))
            pane = chart.AppendEmptyFrame(sheet);
    }
    CGraphBase* AddUserIndicator(const char* formula)
    {
        CChartPropData prop = *CChartBoxData::GetPropData(QStringLiteral("UserIndicator"));
        prop.m_arrLines[0].m_strFormula = QString::fromLatin1(formula);
        CGraphBase* graph = pane->AppendGraph(pane->CreateGraphByProp(prop, 0, 0));
        return Answered() ? graph : nullptr;
    }
    // The values asked for have come and are the graph's.
    bool Answered() { return sheet->GetScriptAnal()->WaitForAnswers(kAnswerMs); }
};

// The calculator's simple average over the closes, as a chart pane's calculator runs it.
struct Routine {
    CCalculator calculator;
    CPacket close;
    CPacket output;

    explicit Routine(const CDataSet& data)
    {
        calculator.m_nDataCount = data.GetCount();
        for (const ChartBar& bar : data.m_bars)
            close.Add(bar.close);
        close.SetStartIndex(0);
    }
    int Run()
    {
        output = CPacket();
        return calculator.Basic_SMA(&close, &output, kPeriod, 0);
    }
};

void Fail(benchmark::State& state, const char* what)
{
    ++g_failures;
    state.SkipWithError(what);
}

// The Python line has the routine's values where the routine has one, none elsewhere.
bool SameValues(const QVector<double>& line, const Routine& routine)
{
    const int first = routine.output.GetStartIndex();
    if (line.size() != routine.calculator.m_nDataCount || first != kPeriod - 1)
        return false;
    for (int i = 0; i < line.size(); ++i) {
        const double expected = i < first ? std::nan("") : routine.output.GetValue(i);
        if (std::isnan(expected) != std::isnan(line[i]))
            return false;
        if (!std::isnan(expected) && std::abs(line[i] - expected) > 1e-9 * std::abs(expected))
            return false;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

// One case: each iteration computes the Python line (after new bars when `newBars`) and runs
// the routine, timed apart.
void Case(benchmark::State& state, const char* formula, bool newBars)
{
    const int bars = int(state.range(0));
    SheetChart sheet;
    if (!sheet.pane) {
        Fail(state, "no sheet chart");
        return;
    }
    const CDataSet data = RandomWalk(bars);
    const CDataSet ticked = RandomWalk(bars, 10);
    sheet.sheet->SetData(data);
    CGraphBase* graph = sheet.AddUserIndicator(formula);
    Routine routine(data);
    if (!graph || routine.Run() != 0) {
        Fail(state, "the sheet has no engine, or the routine refused the bars");
        return;
    }
    if (graph->Values().size() != 1 || !SameValues(graph->Values()[0], routine)) {
        Fail(state, "the Python line differs from the routine's");
        return;
    }
    Clock::duration python{}, native{};
    bool flip = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (newBars)
            sheet.sheet->SetData((flip = !flip) ? ticked : data);
        else
            graph->Refresh();
        if (!sheet.Answered()) {
            Fail(state, "the helper did not answer");
            return;
        }
        const auto middle = Clock::now();
        routine.Run();
        native += Clock::now() - middle;
        python += middle - start;
        benchmark::DoNotOptimize(routine.output.GetPacket());
        benchmark::DoNotOptimize(graph->Values().data());
    }
    const double iterations = double(state.iterations());
    const double pythonNs = std::chrono::duration<double, std::nano>(python).count();
    const double nativeNs = std::chrono::duration<double, std::nano>(native).count();
    state.counters["python_per_bar"] = benchmark::Counter(pythonNs / iterations / bars * 1e-9);
    state.counters["routine_per_bar"] = benchmark::Counter(nativeNs / iterations / bars * 1e-9);
    state.counters["x_routine"] = nativeNs > 0 ? pythonNs / nativeNs : 0;
}

void Register()
{
    struct Kind {
        const char* name;
        const char* formula;
        bool newBars;
    };
    for (const Kind& kind : {Kind{"SheetScript/VectorMA", kVectorFormula, false},
                             Kind{"SheetScript/VectorMA_NewBars", kVectorFormula, true},
                             Kind{"SheetScript/LoopMA", kLoopFormula, false}}) {
        auto* bench = benchmark::RegisterBenchmark(kind.name, [kind](benchmark::State& state) {
            Case(state, kind.formula, kind.newBars);
        });
        bench->ArgName("bars")->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
        if (g_smoke)
            bench->Iterations(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            g_smoke = true;
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    QApplication application(count, arguments.data());
    Register();
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_failures)
        std::fprintf(stderr, "%d case(s) failed their check\n", g_failures);
    return g_failures ? 1 : 0;
}
