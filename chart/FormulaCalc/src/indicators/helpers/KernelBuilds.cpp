#include "FormulaCalc/KernelBuilds.h"

#include <atomic>

namespace formula {
namespace {

std::atomic<bool> g_baselineOnly{false};

bool ProcessorHasAvx2()
{
#if defined(__x86_64__) && defined(__GNUC__)
    // The check also asks the system whether it saves the wide registers.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

} // namespace

bool ProcessorRunsWideKernels()
{
    static const bool runs = ProcessorHasAvx2();
    return runs;
}

bool WideKernelsChosen()
{
    return ProcessorRunsWideKernels() && !g_baselineOnly.load(std::memory_order_relaxed);
}

void UseBaselineKernels(bool baseline)
{
    g_baselineOnly.store(baseline, std::memory_order_relaxed);
}

} // namespace formula
