#pragma once

// Python.h comes before every other header (it may set feature macros).
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdint>

// Limits on what one Run or call of an engine may spend, for engines that run text the user
// typed (a chart sheet's indicators and strategies): wall time, and the growth of the memory
// the interpreter hands out. Engines without limits (a screen's script) run as before.
namespace pyengine {

struct RunLimits {
    int milliseconds = 0;   // 0: no time limit
    std::int64_t bytes = 0; // 0: no memory limit
    bool IsSet() const { return milliseconds > 0 || bytes > 0; }
};

// Holds the code run while it lives to the limits; made and ended with the interpreter lock
// held, on the thread that runs the interpreter. When the time is up a TimeoutError is raised
// in the running code, and again at every line it runs after that, so that an "except" cannot
// keep it going; an allocation of the interpreter's allocator (Python's objects, PyAnalysis's
// series) that would take the memory past the limit fails (MemoryError). A guard without
// limits arms nothing; a guard made while another is armed adds nothing, whatever guards
// without limits lie between them. Code that spends its time inside one call of compiled
// code (a sleep, a loop inside a built-in or inside numpy) is stopped only when it comes back
// to the interpreter, and numpy's arrays are not the interpreter's memory: what must stop
// whatever it does runs in a process of its own, killed at its limit and capped in memory by
// the system (the chart sheets' scripts, script/SheetScriptHost).
class RunGuard {
public:
    explicit RunGuard(const RunLimits& limits);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // After the guarded code failed, before the error is reported: a MemoryError the limit
    // caused gets a message that names the limit.
    void ExplainError() const;

private:
    bool m_armed = false;
};

// Sets the MemoryError that names a memory limit of that many bytes.
void SetMemoryLimitError(std::int64_t bytes);

// Stops the watchdog thread, takes the memory hooks out and frees what they kept; the
// interpreter is about to end.
void EndRunLimits();

} // namespace pyengine
