#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include <sys/stat.h>

// The one way the platform replaces a file: the bytes go to a temporary file beside it (a
// name of its own in the same folder, only the owner may read it until it takes the old
// file's permissions), which is written whole, put on the disk and then renamed over the
// file. Until the rename the old file stays as it was, whatever happens to the process.
namespace atomicwrite {

struct Temporary {
    int file = -1;
    QByteArray temporary; // the temporary's name
    QByteArray final;     // the file replaced (a link's target)
    bool exists = false;  // whether a file was there
    struct stat existing {};
};

// Makes the temporary for `resolvedPath` (`path` names it in the error text).
bool Begin(const QString& resolvedPath, const QString& path, Temporary* temporary, QString* errorText);
// Writes every byte, or fails (a full disk, the file-size limit) and abandons the temporary.
bool Write(Temporary& temporary, const char* bytes, qsizetype size, const QString& path, QString* errorText);
// Puts the temporary on the disk and renames it over the file; `drops` as for
// WriteResolvedFileAtomically.
bool Finish(Temporary& temporary, const QString& resolvedPath, const QString& path, QString* errorText,
            std::uint64_t* drops = nullptr);
// Removes the temporary of a write that will not be finished.
void Abandon(Temporary& temporary);

} // namespace atomicwrite
