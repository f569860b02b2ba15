// Formula texts of three lengths: tokenizing alone, and tokenizing with evaluation.
#include "BenchCases.h"
#include "ChartCalculator.h"

#include <vector>

namespace {

constexpr int kFormulaBars = 10000;

// A formula as a user writes a short one.
const QString kShort = QStringLiteral("(C - LOWEST(L, 14)) / (HIGHEST(H, 14) - LOWEST(L, 14)) * 100");

// A statement block as a typical strategy or indicator formula has it (about 300 characters);
// the suffix makes the variable names of each copy distinct.
QString TypicalBlock(const QString& suffix)
{
    return QStringLiteral("mid%1 = (HIGHEST(H, 20) + LOWEST(L, 20)) / 2;\r\n"
                          "rng%1 = HIGHEST(H, 20) - LOWEST(L, 20);\r\n"
                          "pos%1 = IF(rng%1 > 0, (C - LOWEST(L, 20)) / rng%1 * 100, 50);\r\n"
                          "trd%1 = SUM(C - C(1), 10) / 10;\r\n"
                          "vol%1 = SUM(V, 20) / 20;\r\n"
                          "sig%1 = IF(CROSSUP(C, mid%1) and trd%1 > 0 and V > vol%1, 1, IF(CROSSDOWN(C, mid%1), -1, 0));\r\n"
                          "pos%1 * 0.5 + sig%1 * 25 + ABS(trd%1) + IF(V > vol%1 * 2, 10, 0)")
            .arg(suffix);
}

// Copies of the typical block joined by ";" up to the longest formula the calculator takes
// (2047 characters once blanks are removed), topped up with a sum of closes.
QString LongestFormula()
{
    QString formula;
    for (int n = 0;; ++n) {
        const QString next = formula + (formula.isEmpty() ? "" : ";\r\n") + TypicalBlock(QString::number(n));
        if (QString(next).remove(' ').size() > 2000)
            break;
        formula = next;
    }
    formula += QStringLiteral(";\r\nC");
    while (QString(formula).remove(' ').size() + 2 <= CCalculator::kFormulaBufferSize - 1)
        formula += QStringLiteral("+C");
    return formula;
}

struct FormulaText {
    const char* name;
    QString text;
};

std::vector<FormulaText> Formulas()
{
    return {{"short", kShort}, {"typical", TypicalBlock("")}, {"longest", LongestFormula()}};
}

void Tokenize(benchmark::State& state, const std::string& key, const QString& formula)
{
    ChartCalculator chart(kFormulaBars);
    CCalculator& calculator = chart.calculator;
    const auto tokens = [&](std::vector<double>* codes) {
        // A fresh text starts as after a statement: no errors, no token before.
        calculator.InitErrorLists();
        calculator.m_eToken = TOKEN_SEMICOLON;
        calculator.SetCalcInfoFormular(formula);
        // The end of the text reads as a semicolon: stop once the read position gets there.
        int count = 0;
        while (*calculator.m_pszFormular != 0) {
            const EnTokenTable token = calculator.TokenFormular();
            if (token == TOKEN_ERROR)
                break;
            ++count;
            if (codes)
                codes->push_back(token == TOKEN_NUMBER ? calculator.m_dNumber : static_cast<double>(token));
        }
        return count;
    };
    std::vector<double> codes;
    tokens(&codes);
    if (calculator.GetParsingErrorCount() > 0) {
        state.SkipWithError((key + ": " + calculator.GetParsingErrorMsg(0).toStdString()).c_str());
        return;
    }
    if (!MatchesReference(state, key, codes.data(), static_cast<int>(codes.size()), 0))
        return;
    Measure measure(state);
    int count = 0;
    for (auto _ : state)
        count = tokens(nullptr);
    measure.Finish(count, "per_token");
    state.counters["tokens"] = count;
    state.counters["chars"] = static_cast<double>(QString(formula).remove(' ').size());
}

} // namespace

void TimeFormula(benchmark::State& state, const std::string& key, ChartCalculator& chart, const QString& formula)
{
    if (!chart.Check(state, key, formula))
        return;
    Measure measure(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.Run(formula));
    measure.Finish(chart.calculator.m_nDataCount);
}

void TimeFormula(benchmark::State& state, const std::string& key, int bars, const QString& formula)
{
    ChartCalculator chart(bars);
    TimeFormula(state, key, chart, formula);
}

void RegisterFormulaTextBenchmarks()
{
    for (const FormulaText& f : Formulas()) {
        const QString text = f.text;
        AddBench(std::string("Formula/Tokenize/") + f.name,
                 [text](benchmark::State& s, const std::string& k) { Tokenize(s, k, text); });
    }
    for (const FormulaText& f : Formulas()) {
        const QString text = f.text;
        AddBench(std::string("Formula/Evaluate/") + f.name + "/bars:" + std::to_string(kFormulaBars),
                 [text](benchmark::State& s, const std::string& k) { TimeFormula(s, k, kFormulaBars, text); })
                ->Unit(benchmark::kMicrosecond);
    }
}
