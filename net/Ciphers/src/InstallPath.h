#pragma once

#include <QByteArray>
#include <QString>

namespace Ciphers {

// The folder that holds this library (the program folder).
QString libraryFolder();

// Maps a configured path to a local file name. A path with backslashes is in Windows form:
// the separators become "/", and a path from the root ("\master\public.pem", or one with
// a drive letter) lies below the installation root, the parent of the program folder.
// Any other path is a local path already.
QString localPath(const QByteArray& configuredPath);

} // namespace Ciphers
