#pragma once

// Connects CommonKit's scriptable types to the Python engines: method arguments are
// unpacked, results handed back and event handlers run by the engine of the object. A
// bridge installed earlier (another engine library) keeps serving the engines that are
// not Python engines.
namespace pyengine {

void InstallScriptBridge();
void RemoveScriptBridge();

} // namespace pyengine
