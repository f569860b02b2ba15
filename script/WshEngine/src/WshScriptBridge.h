#pragma once

// Connects CommonKit's scriptable types to the JScript engines: method arguments are
// unpacked, results handed back and event handlers run by the engine of the object. A
// bridge installed earlier (another engine library) keeps serving the other engines.
namespace wshengine {

void InstallScriptBridge();
void RemoveScriptBridge();

} // namespace wshengine
