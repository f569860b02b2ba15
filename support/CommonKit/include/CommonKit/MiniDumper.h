#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>

// The script-error reporter. A script engine hands it the report of each script error it
// met (the engine has logged it already); the main program decides how the user sees it
// by installing a handler. Without a handler the report's last line, which names the
// error, goes to the status bar.
class KAVRA_EXPORT CMiniDumper {
public:
    static void ScriptError(const QString& report);

    // The handler runs on the thread that reports. Returns the handler it replaces; an
    // empty function removes it.
    using ScriptErrorHandler = std::function<void(const QString& report)>;
    static ScriptErrorHandler SetScriptErrorHandler(ScriptErrorHandler handler); // test seam
};
