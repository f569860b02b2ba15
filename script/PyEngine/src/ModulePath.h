#pragma once

namespace pyengine {

// Adds the folder that holds the engine library (the program folder) to the end of the
// interpreter's module path, so that a script imports the extension modules installed
// beside the engine (PyAnalysis). Needs the interpreter lock; false when the folder or the
// path cannot be had (the error is cleared: scripts without such imports still run).
bool AddEngineFolderToModulePath();

} // namespace pyengine
