#pragma once

#include "platform/Export.h"

#include <QString>

namespace chart_host {

// The chart-information folder "ChartInfo" for a current folder: beside the installation
// folder "Brightdesk Global", else beside a folder "ChartBox", else beside the current
// folder (in its parent). The names are found without regard to case and the result keeps
// the folder's real case; it takes the separator the folder uses ("\" or "/"). A folder
// without any separator sets found to false and gives the name below an empty folder.
KAVRA_EXPORT QString ChartInfoFolder(const QString& currentDir, bool* found = nullptr);

} // namespace chart_host
