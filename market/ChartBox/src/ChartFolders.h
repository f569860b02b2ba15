#pragma once

#include <QString>

namespace chartbox {

// The folders a chart control works in, from the installation's memory: the chart files
// the installation ships (its system and common folder, "Chart" in the data folder), the
// user's own chart folder ("Chart" in the user's folder) below the user's folder, and the
// program folder.
struct ChartFolders {
    QString system;
    QString common;
    QString userRoot;
    QString user;
    QString mainExe;
};

ChartFolders ChartFoldersFromMemory();

} // namespace chartbox
