#pragma once

#include "FormulaCalc/CoreRoutineCall.h"
#include "names/NameTable.h"

namespace formula {

struct RoutineBinding;

// Where one parameter of an indicator routine takes its value from.
struct ParamSource {
    enum Kind : unsigned char {
        Argument, // the formula's argument number `value` (from 0), converted by its kind
        Output,   // the result series
        Scratch,  // a work series that is discarded
        Selector, // the number of the core function being evaluated
        Start,    // the calculation start index
        LastBar,  // the number of bars minus 1
        Constant, // the number `value`
    };
    Kind kind = Constant;
    signed char value = 0;
};

// One routine call of a core function, made after `argumentsRead` arguments are read.
struct RoutineStage {
    const char* routine = nullptr;           // the member's name, "Basic_SMA"
    const RoutineBinding* binding = nullptr; // null while the routine is not built
    int argumentsRead = 0;
    int paramCount = 0;
    ParamSource params[CoreRoutineCall::kMaxParams];
};

// A row of the core-function table: the name, the kinds of the formula's arguments in order
// (s a series, i a whole number, r a real number, t a moving-average kind, x read and not
// used) and the routine calls. A row without stages names a group of lines and yields the
// empty series.
struct CoreFunctionRow {
    static constexpr int kMaxArguments = 6;

    const char16_t* name = nullptr;
    int argumentCount = 0;
    char kinds[kMaxArguments] = {};
    int stageCount = 0;
    RoutineStage stages[2];
};

// The row of a core function by its ENFormularType number (0 to CORE_FUNCTION_COUNT - 1).
const CoreFunctionRow& CoreFunction(int number);
// The core-function names, numbered by their rows.
const NameTable& CoreFunctionNames();

} // namespace formula
