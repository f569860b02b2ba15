#pragma once

#include "ChartKernel/Packet.h"
#include "platform/Export.h"

#include <QStringList>

#include <functional>

class CCalculator;

// One value handed to an indicator routine: a series (an argument, the result or a work
// series), a whole number (a period, a moving-average kind, a line selector, a bar index or a
// flag) or a real number.
struct CoreRoutineParam {
    enum Kind : unsigned char { Series, Integer, Real };
    Kind kind = Integer;
    CPacket* series = nullptr;
    int integer = 0;
    double real = 0.0;
};

// A call of an indicator routine (a CCalculator::Basic_* member) with its parameters in the
// routine's own order.
struct CoreRoutineCall {
    static constexpr int kMaxParams = 8;

    const char* routine = nullptr;  // the member's name, "Basic_RSI"
    int formularType = -1;          // the core function being evaluated; -1 for none
    CPacket* output = nullptr;      // the series that becomes the result
    CPacket* scratch = nullptr;     // a work series the caller discards, when the call has one
    int paramCount = 0;
    CoreRoutineParam params[kMaxParams];
};

// Takes over every routine call of one calculator (tests record the calls with it).
using CoreRoutineInterceptor = std::function<int(CCalculator& calculator, const CoreRoutineCall& call)>;

// Disagreements between the core-function table and the routines that are built: a row whose
// routine is not built, a routine
// whose parameters differ from what the table passes, or a registered name that no row of
// the table calls. Empty when everything fits.
// test seam
KAVRA_EXPORT QStringList CoreRoutineTableProblems();
