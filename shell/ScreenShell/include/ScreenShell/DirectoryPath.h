#pragma once

#include <QString>

// Creates every missing folder of the path below its first piece (the drive, or the first
// folder below the root, which is never created); true when the path exists afterwards.
// "\" and "/" both separate; empty pieces are skipped.
bool MakeDirectoryPath(const QString& path);
