#pragma once

#include <QByteArray>
#include <QString>

// WriteFileAtomically for a path ResolvePath already gave (a writer that resolved it to read
// the file first; resolving it again looked at the folder again for a file not made yet),
// naming the file in the error text as `path`.
bool WriteResolvedFileAtomically(const QString& resolvedPath, const QByteArray& bytes, QString* errorText,
                                 const QString& path);
