#pragma once

#include "platform/Export.h"

#include <QString>

// The title of the LinkManager window the application object starts for a main program:
// "CM_" and the program's full path without blanks. Programs beside the terminal (the
// Launcher) find and close a leftover LinkManager by it.
KAVRA_EXPORT QString LinkManagerWindowTitle(const QString& programPath);
