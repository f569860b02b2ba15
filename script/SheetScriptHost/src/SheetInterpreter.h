#pragma once

#include "PyRunLimits/RunLimits.h"
#include "SheetScriptWire/SheetScriptWire.h"

#include <cstdint>
#include <string>

namespace sheethost {

// The helper's interpreter: Debian's Python 3.11 with PyAnalysis and the sheet's prelude,
// the bars of the sheet as six series, and the formulas run over them under the run limits.
class SheetInterpreter {
public:
    SheetInterpreter() = default;
    ~SheetInterpreter();
    SheetInterpreter(const SheetInterpreter&) = delete;
    SheetInterpreter& operator=(const SheetInterpreter&) = delete;

    // Starts the interpreter with the program folder (where PyAnalysis lies) on its module
    // path and runs the prelude. False, with what failed in `error`.
    bool Start(const std::string& programFolder, const pyengine::RunLimits& limits, std::string& error);

    // The outcome of one text: its values in `answer` (the oldest bar first), or the cause and
    // the interpreter's report.
    struct Outcome {
        bool ok = false;
        sheetscript::Cause cause = sheetscript::Cause::Script;
        std::string report;
    };
    // Gives the bars (six columns of `count` doubles, newest first) to the formulas when their
    // generation is not the one bound, then computes the text over them. In Check mode the
    // values are not written.
    Outcome Evaluate(const sheetscript::Evaluate& request, const double* const columns[sheetscript::kColumns],
                     double* answer);

private:
    bool Bind(const double* const columns[sheetscript::kColumns], std::uint32_t count, Outcome& outcome);
    // The pending error as the interpreter prints it; clears it.
    Outcome Failure();
    bool WriteValues(PyObject* value, std::uint32_t count, double* answer);

    pyengine::RunLimits m_limits;
    PyObject* m_module = nullptr;
    PyObject* m_newSeries = nullptr; // PyAnalysis.array
    PyObject* m_bind = nullptr;      // the prelude's functions, held so that no text can swap them
    PyObject* m_eval = nullptr;
    PyObject* m_report = nullptr;
    bool m_bound = false;
    std::uint32_t m_generation = 0;
};

} // namespace sheethost
