#pragma once

// The call trace: while on, every call of a function of a form module (code whose file
// name begins with "Module") is logged at the trace level under the function's name and
// line, with the repr() of its arguments: "(1,'a')". The hook belongs to the calling
// thread's interpreter state, so it is one for all engines. Needs the interpreter lock.
namespace pyengine {

void SetCallTrace(bool on);

} // namespace pyengine
