#pragma once

#include "FuzzSupport.h"

#include <QByteArray>

#include <fcntl.h>
#include <unistd.h>

// Writes bytes over the file at a native path through the system's calls, without a Qt file
// object per input: the file a target lays down for the reader under test to find.
inline void FuzzWriteFile(const char* path, const QByteArray& bytes)
{
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    FUZZ_CHECK(file >= 0);
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + at, std::size_t(bytes.size() - at));
        FUZZ_CHECK(written > 0);
        at += written;
    }
    ::close(file);
}
