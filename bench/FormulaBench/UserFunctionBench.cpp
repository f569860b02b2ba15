// User functions read from their files: chains of calls one inside the other, and one
// function called many times in a formula.
#include "BenchCases.h"
#include "ChartCalculator.h"

#include "ChartKernel/DBSubFUNCT.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kUserFunctionBars = 10000;
constexpr int kDepth = 50;

// A system chart folder whose function folder holds U1 .. U50: Uk(A) = U(k+1)(A) + k, and
// U50(A) = A * 2, so that calling U(51 - n) makes a chain of n calls.
class FunctionFolder {
public:
    FunctionFolder()
    {
        QDir(m_root.path()).mkpath(QStringLiteral("Logic/Function"));
        for (int k = 1; k <= kDepth; ++k) {
            CDBSubFUNCT function;
            function.m_name = QStringLiteral("U%1(A)").arg(k);
            function.m_formula = k < kDepth ? QStringLiteral("U%1(A) + %2").arg(k + 1).arg(k) : QStringLiteral("A * 2");
            const QString file = m_root.path() + QStringLiteral("/Logic/Function/U%1.bic").arg(k);
            QString problem;
            if (!WriteArchiveFile(file, function, &problem))
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file), qPrintable(problem));
        }
    }
    QString Path() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
};

const FunctionFolder& Folder()
{
    static const FunctionFolder folder;
    return folder;
}

void TimeUserFormula(benchmark::State& state, const std::string& key, const QString& formula)
{
    ChartCalculator chart(kUserFunctionBars);
    chart.calculator.SetPathChtSys(Folder().Path());
    TimeFormula(state, key, chart, formula);
}

} // namespace

void RegisterUserFunctionBenchmarks()
{
    for (int calls : {1, 10, 50}) {
        const QString chain = QStringLiteral("U%1(C)").arg(kDepth + 1 - calls);
        AddBench("UserFunction/Chain/calls:" + std::to_string(calls) + "/bars:" + std::to_string(kUserFunctionBars),
                 [chain](benchmark::State& s, const std::string& k) { TimeUserFormula(s, k, chain); })
                ->Unit(benchmark::kMicrosecond);
    }
    for (int calls : {10, 50}) {
        QStringList terms;
        for (int n = 0; n < calls; ++n)
            terms << QStringLiteral("U%1(C)").arg(kDepth);
        const QString repeated = terms.join('+');
        AddBench("UserFunction/Repeated/calls:" + std::to_string(calls) + "/bars:" + std::to_string(kUserFunctionBars),
                 [repeated](benchmark::State& s, const std::string& k) { TimeUserFormula(s, k, repeated); })
                ->Unit(benchmark::kMicrosecond);
    }
}
