// Benchmarks of the chart data store and the formula calculator.
//
//   FormulaBench [benchmark options]   every case, timed; exit status 1 when a result differs
//   FormulaBench --smoke               every case once (a quick check of all results)
//   FormulaBench --write-references    records the current results as the references
#include "BenchCases.h"
#include "BenchSupport.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    BenchOptions options;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            options.smoke = true;
        else if (std::strcmp(argv[i], "--write-references") == 0)
            options.writeReferences = true;
        else
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    SetOptions(options);

    // The calculator reads user-function files through Qt's file classes.
    QCoreApplication application(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    std::string problem;
    if (!LoadReferences(&problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    RegisterStoreBenchmarks();
    RegisterFormulaTextBenchmarks();
    RegisterWindowBenchmarks();
    RegisterUserFunctionBenchmarks();
    RegisterRealTimeBenchmarks();
    RegisterIndicatorBenchmarks();
    RegisterOptimizerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (options.writeReferences && !SaveReferences(&problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    if (ReferenceFailures() > 0) {
        std::fprintf(stderr, "%d case(s) differ from their references\n", ReferenceFailures());
        return 1;
    }
    return 0;
}
