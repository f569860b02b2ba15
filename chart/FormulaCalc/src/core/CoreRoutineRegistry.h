#pragma once

#include "FormulaCalc/CoreRoutineCall.h"

#include <string_view>
#include <utility>
#include <vector>

namespace formula {

// A built indicator routine: the call that unpacks a CoreRoutineCall into the member's
// parameters, and the member's parameter shape, one letter a parameter: S a series, I a whole
// number (int, long or an enumeration), R a real number.
struct RoutineBinding {
    int (*invoke)(CCalculator& calculator, const CoreRoutineCall& call) = nullptr;
    const char* shape = "";
};

// Called once for each built routine while the library loads (FORMULA_CORE_ROUTINE).
bool RegisterCoreRoutine(const char* routine, RoutineBinding binding);
// The binding of a routine by its member name; null while the routine is not built.
const RoutineBinding* FindCoreRoutine(std::string_view routine);
std::vector<std::pair<std::string_view, RoutineBinding>> RegisteredCoreRoutines();

} // namespace formula
