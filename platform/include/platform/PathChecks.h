#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringView>

// Whether a path, or a name put into one, holds a NUL character. No file's name does, and the
// system's calls end a path at it and would take the file its first part names: every reader,
// writer and resolution of the platform takes such a path for one that names no file, and a
// name holding one is never made into a path.
inline bool PathHoldsNul(QStringView path)
{
    return path.contains(QChar(u'\0'));
}

// Whether a Windows-form path names something, as ResolvePath maps it (each component
// matched without regard to case): what the resolution finds is told by the same look-ups,
// where QFileInfo(ResolvePath(path)) looked at the file once more and made a text of every
// folder above a missing one. A link is followed, as QFileInfo does; an empty path, or one
// holding a NUL character, names nothing.
KAVRA_EXPORT bool ResolvedPathExists(const QString& path);
// Whether it names a regular file (QFileInfo::isFile).
KAVRA_EXPORT bool ResolvedPathIsFile(const QString& path);
