#pragma once

// How a built indicator routine joins the core-function table: in the file that defines it,
//
//     int CCalculator::Basic_RSI(CPacket* input, CPacket* output, int period, int start) { ... }
//     FORMULA_CORE_ROUTINE(Basic_RSI);
//
// (FORMULA_CORE_ROUTINE_OVERLOAD for a routine that has overloads.)
// Every row of the table that names the routine then calls it; rows whose routine is not
// registered report "not built yet". CoreRoutineTableProblems() lists a routine whose
// parameters differ from what the table passes.

#include "FormulaCalc/Calculator.h"
#include "core/CoreRoutineRegistry.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace formula {

template <typename T> constexpr char RoutineParamShape()
{
    if constexpr (std::is_same_v<T, CPacket*>)
        return 'S';
    else if constexpr (std::is_same_v<T, double>)
        return 'R';
    else {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "an indicator routine takes series, numbers and kinds");
        return 'I';
    }
}

template <typename T> T RoutineArgument(const CoreRoutineParam& param)
{
    if constexpr (std::is_same_v<T, CPacket*>)
        return param.series;
    else if constexpr (std::is_same_v<T, double>)
        return param.real;
    else
        return static_cast<T>(param.integer);
}

template <auto Member> struct CoreRoutineBinder;

template <typename... Args, int (CCalculator::*Member)(Args...)> struct CoreRoutineBinder<Member> {
    static constexpr char shape[] = {RoutineParamShape<Args>()..., '\0'};

    static int invoke(CCalculator& calculator, const CoreRoutineCall& call)
    {
        return invokeWith(calculator, call, std::index_sequence_for<Args...>{});
    }

private:
    template <std::size_t... I>
    static int invokeWith(CCalculator& calculator, const CoreRoutineCall& call, std::index_sequence<I...>)
    {
        return (calculator.*Member)(RoutineArgument<Args>(call.params[I])...);
    }
};

} // namespace formula

#define FORMULA_CORE_ROUTINE_AT(member, address)                                                                 \
    [[maybe_unused]] static const bool formulaCoreRoutine_##member = formula::RegisterCoreRoutine(                  \
        #member, {&formula::CoreRoutineBinder<address>::invoke, formula::CoreRoutineBinder<address>::shape})

#define FORMULA_CORE_ROUTINE(member) FORMULA_CORE_ROUTINE_AT(member, &CCalculator::member)

// A routine with overloads (a column form beside the series form): the overload the table
// calls, named by its parameter types.
#define FORMULA_CORE_ROUTINE_OVERLOAD(member, ...)                                                                \
    FORMULA_CORE_ROUTINE_AT(member, static_cast<int (CCalculator::*)(__VA_ARGS__)>(&CCalculator::member))
