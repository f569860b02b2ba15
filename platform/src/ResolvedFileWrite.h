#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// WriteFileAtomically for a path ResolvePath already gave (a writer that resolved it to read
// the file first; resolving it again looked at the folder again for a file not made yet),
// naming the file in the error text as `path`. `drops`, when given, gets the number of
// drops of kept settings files made so far, the write's own last one counted, once the file
// is replaced (0 when no reading is open).
bool WriteResolvedFileAtomically(const QString& resolvedPath, const QByteArray& bytes, QString* errorText,
                                 const QString& path, std::uint64_t* drops = nullptr);
