#pragma once

#include "platform/Export.h"

// The indicator kernels that are also compiled for processors with AVX2 (three-operand
// instructions, more registers free for the loops' running sums) take that build where the
// processor has it. Neither build fuses a multiplication into an addition, so both round every
// step alike: the values are the same to the bit whichever runs.
namespace formula {

// Whether this processor runs the AVX2 builds (and the system keeps their registers).
KAVRA_EXPORT bool ProcessorRunsWideKernels();

// Whether the kernels take their AVX2 builds now: on such a processor, unless the baseline
// builds were asked for.
KAVRA_EXPORT bool WideKernelsChosen();

// Runs every kernel in its baseline build (true) or lets each take its best build (false),
// so that both builds can be compared on one processor.
KAVRA_EXPORT void UseBaselineKernels(bool baseline); // test seam

} // namespace formula
