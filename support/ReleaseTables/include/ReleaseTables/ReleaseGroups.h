#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

// The six group version tables of a release, in the builder's and the updater's order:
// "System.xml", "ImageSound.xml", "Map.xml", "Request.xml", "Modules.xml", "Config.xml".
KAVRA_EXPORT QStringList ReleaseGroupTables();

// The table name the builder uses when no group is chosen; the updater never fetches it.
KAVRA_EXPORT QString UngroupedTableName();

// The local version stamp of a build's output folder.
KAVRA_EXPORT QString VersionStampName();

// Writes the version as single-byte characters and nothing else (ten bytes for a
// well-formed version number); the file is replaced only once complete.
KAVRA_EXPORT bool WriteVersionStamp(const QString& path, const QString& version);
