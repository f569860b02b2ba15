#pragma once

#include <QString>

// The names of the functions and built-in functions in the dictionary of the embedded
// interpreter's main module, in its order, each followed by a blank, after one leading
// blank. Empty when the interpreter runs no main module (not initialised in the process).
QString ReadPythonMainNames();
