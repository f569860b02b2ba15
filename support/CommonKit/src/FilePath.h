#pragma once

#include <QString>

namespace commonkit {
// Maps a path that may be in Windows form to a real file path.
QString ResolveFilePath(const QString& path);
}
