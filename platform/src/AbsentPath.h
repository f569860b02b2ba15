#pragma once

#include <QString>

// ResolvePath of a clean absolute path that an open just found not there as written (no such
// file, or a component that is no folder): the walk starts at the folders above it, without
// looking at the path itself again (a read of a file not made yet looked at it twice).
QString ResolveAbsentPath(const QString& absolute);
