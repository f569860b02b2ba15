#pragma once

// Compiling a kernel twice, as its baseline build and as one for processors with AVX2, and
// calling the one FormulaCalc/KernelBuilds.h chooses. The kernel's body is an always-inlined
// function, so that each build compiles all of its loop for its own processor.
#include "FormulaCalc/KernelBuilds.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define FORMULA_WIDE_KERNELS 1
// Only AVX2: without FMA the compiler cannot fuse a multiplication into an addition.
#define FORMULA_WIDE_BUILD __attribute__((target("avx2")))
#else
#define FORMULA_WIDE_KERNELS 0
#define FORMULA_WIDE_BUILD
#endif

#define FORMULA_KERNEL_BODY inline __attribute__((always_inline))
