#pragma once

#include <QString>

namespace kavra::platform::detail {

// Finds the built file that a configured Windows name stands for: the Windows suffix
// (".dll", ".exe") is dropped and builtSuffix (".so" or nothing) added; a name with a
// folder is looked up there (relative to the installation root) and then in the program
// folder, a bare name in the program folder. Case differences are resolved. Empty when
// no such file exists.
QString resolveBuiltFile(const QString& configuredName, const QString& windowsSuffix, const QString& builtSuffix);

} // namespace kavra::platform::detail
