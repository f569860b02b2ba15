#pragma once

#include "platform/Export.h"

#include <QString>

// Whether a Windows-form path names something, as ResolvePath maps it (each component
// matched without regard to case): what the resolution finds is told by the same look-ups,
// where QFileInfo(ResolvePath(path)) looked at the file once more and made a text of every
// folder above a missing one. A link is followed, as QFileInfo does; an empty path, or one
// holding a NUL character, names nothing.
KAVRA_EXPORT bool ResolvedPathExists(const QString& path);
// Whether it names a regular file (QFileInfo::isFile).
KAVRA_EXPORT bool ResolvedPathIsFile(const QString& path);
