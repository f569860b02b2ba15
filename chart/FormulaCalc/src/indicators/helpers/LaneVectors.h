#pragma once

// Four bars' values in one vector, one bar a lane, for the kernels that take each bar's steps
// in a lane of its own: each lane rounds as the bar-by-bar form does, so that every value is
// the same to the bit. GCC and Clang apply the arithmetic operators lane by lane; the AVX2
// build (helpers/WideKernel.h) keeps such a vector in one register, the baseline build in two.
#include "indicators/helpers/WideKernel.h"

#include <limits>

namespace formula::indicators {

typedef double Lanes4 __attribute__((vector_size(32)));
typedef long long LaneMask4 __attribute__((vector_size(32)));

// The vectors are taken and handed by reference: a vector of four doubles passed by value
// would be passed differently by the two builds.
FORMULA_KERNEL_BODY void LoadLanes(Lanes4& v, const double* at)
{
    __builtin_memcpy(&v, at, sizeof v);
}

FORMULA_KERNEL_BODY void PutLanes(double* at, const Lanes4& v)
{
    __builtin_memcpy(at, &v, sizeof v);
}

// |v| lane by lane, as std::fabs makes it (the sign bit cleared).
FORMULA_KERNEL_BODY void MagnitudeLanes(Lanes4& v)
{
    v = reinterpret_cast<Lanes4>(reinterpret_cast<LaneMask4>(v) & std::numeric_limits<long long>::max());
}

// Whether any lane of the mask is set.
FORMULA_KERNEL_BODY bool AnyLane(const LaneMask4& mask)
{
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

} // namespace formula::indicators
