#pragma once

#include "PyRunLimits/RunLimits.h"
#include "SheetScriptWire/SheetScriptWire.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
        // The values written: [first, last) of the count, and their version.
        std::uint32_t first = 0, last = 0, version = 0;
        sheetscript::Cause cause = sheetscript::Cause::Script;
        std::string report;
    };
    // Gives the bars (six columns of `count` doubles, newest first) to the formulas when their
    // generation is not the one bound, then computes the text over them. In Check mode the
    // values are not written; for a line (a key) only those that differ from the version
    // the sheet holds.
    Outcome Evaluate(const sheetscript::Evaluate& request, const double* const columns[sheetscript::kColumns],
                     double* answer);

private:
    bool Bind(const double* const columns[sheetscript::kColumns], std::uint32_t count, Outcome& outcome);
    // The pending error as the interpreter prints it; clears it.
    Outcome Failure();
    // The value's values, oldest bar first, NaN where none, into the answer; false for a
    // value that is neither a number nor a series.
    bool WriteValues(PyObject* value, const sheetscript::Evaluate& request, double* answer, Outcome& outcome);
    // The kept values of a line, for `more` bytes more: others are dropped, the longest
    // unused first, to stay within the budget; false when they would not fit even then.
    bool MakeRoom(std::uint32_t key, std::size_t more);

    pyengine::RunLimits m_limits;
    pyengine::RunLimits m_guardLimits;
    PyObject* m_module = nullptr;
    PyObject* m_analysis = nullptr; // PyAnalysis
    PyObject* m_setData = nullptr;  // PyAnalysis.setdata
    PyObject* m_bind = nullptr;      // the prelude's functions, held so that no text can swap them
    PyObject* m_eval = nullptr;
    PyObject* m_report = nullptr;
    bool m_bound = false;
    std::uint32_t m_generation = 0;

    // The last values answered for each line, so that a line computed again sends only what
    // changed (a redraw nothing, a new tick the newest bars), within a budget of memory.
    struct Kept {
        std::vector<double> values;
        std::uint32_t version = 0;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::uint32_t, Kept> m_kept;
    std::size_t m_keptBytes = 0;
    std::uint32_t m_lastVersion = 0;
    std::uint64_t m_uses = 0;

public:
    // The most memory kept of the lines' last values.
    static constexpr std::size_t kKeptBudget = std::size_t(128) << 20;
};

} // namespace sheethost
